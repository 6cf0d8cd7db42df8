#pragma once
#include "core/surface/ImageSurface.h"

#include <QFrame>
#include <functional>

/// A picture box: a widget that shows an off-screen drawing surface. Drawing marks the box for
/// repainting; repaints of all boxes are gathered and made at most once per display frame,
/// never once per figure.
class PictureBox : public QFrame {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, ImageSurface::ScaleMode mode = ImageSurface::ScaleMode::Twips);

    ImageSurface& surface() { return m_surface; }
    const ImageSurface& surface() const { return m_surface; }
    /// The surface as the model sees it.
    DrawingSurface* Canvas() { return &m_surface; }

    /// 0 none, 1 single line.
    void setBorderStyle(int style);
    /// Draws on top of the picture at every repaint (static shapes that stay in front).
    void setOverlay(std::function<void(QPainter&)> overlay) { m_overlay = std::move(overlay); }
    /// Shows the picture now (tests and screenshots); normal drawing needs no call.
    void flush();
    /// Shows what every box drew since its last repaint in the coming frame, not a frame
    /// interval later: for drawing that itself comes once a frame.
    static void ShowDrawnNow();
    /// A new scale for the surface and its lines (the display size changed); the drawing is
    /// lost, and `redrawIfLost` or the next resize asks for it again.
    void setTwipsPerPixel(double x, double y);
    /// Emits `Paint` if the drawing was lost and not asked for since.
    void redrawIfLost();

    /// Milliseconds between two repaints of the screen at most.
    static constexpr int FrameInterval = 16;

signals:
    /// The picture was lost (resized) and must be drawn again.
    void Paint();
    void Click();
    /// Button: 1 left, 2 right, 4 middle; x and y in scale units.
    void MouseDown(int button, int shift, float x, float y);
    void MouseUp(int button, int shift, float x, float y);
    void MouseMove(int button, int shift, float x, float y);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;

private:
    // Rows of the picture copied to the screen at a time when only parts of it changed.
    static constexpr int CopyBand = 32;
    void syncSurfaceSize();
    QPointF toScale(QPointF widgetPos) const;

    ImageSurface m_surface;
    std::function<void(QPainter&)> m_overlay;
    bool m_lost = false;
};
