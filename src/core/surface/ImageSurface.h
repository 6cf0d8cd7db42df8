#pragma once
#include "core/surface/CircleSprites.h"
#include "core/surface/DirtyBlocks.h"
#include "core/surface/DrawingSurface.h"
#include "core/surface/WideFigures.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <algorithm>
#include <array>
#include <functional>
#include <vector>

class QPainter;

/// A drawing surface realised on an off-screen image, usable with no window at all.
///
/// XOR figures are exact: every pixel of a figure is XOR-ed exactly once (where an outline meets
/// its fill, where a wide line overlaps itself), so drawing the same figure twice restores the
/// picture. Lines and points are walked or laid span by span; circles are laid from sprites; the
/// other figures are drawn in copy mode into a black scratch image that is XOR-ed on once.
class ImageSurface : public DrawingSurface {
public:
    /// The scale units of the surface: twips (1440 to the inch) or logical pixels.
    enum class ScaleMode { Twips, Pixels };

    /// A surface of `width` x `height` logical pixels; twips are counted at
    /// `twipsPerPixel` twips to a logical pixel (15 at 96 dots per inch).
    explicit ImageSurface(int width = 1, int height = 1, ScaleMode mode = ScaleMode::Twips,
                          double twipsPerPixelX = 15.0, double twipsPerPixelY = 15.0, double devicePixelRatio = 1.0);
    // A surface keeps a pointer into its own sprite cache.
    ImageSurface(const ImageSurface&) = delete;
    ImageSurface& operator=(const ImageSurface&) = delete;

    /// Changes the size in logical pixels, keeping the scale mode; the picture is cleared.
    void resize(int width, int height);
    void setScaleMode(ScaleMode mode);
    /// Twips to a logical pixel along x and y; the scale is recomputed.
    void setTwipsPerPixel(double x, double y);
    double twipsPerPixelX() const { return m_twipsX; }
    double twipsPerPixelY() const { return m_twipsY; }
    /// How much wider than DrawWidth lines are drawn (the display size's factor); 1 by default.
    void setLineScale(double scale);
    double lineScale() const { return m_lineScale; }
    /// Device pixels per logical pixel; the picture is cleared.
    void setDevicePixelRatio(double ratio);
    double devicePixelRatio() const { return m_dpr; }
    int pixelWidth() const { return m_width; }
    int pixelHeight() const { return m_height; }

    /// The picture as drawn so far.
    const QImage& image() const { return m_image; }

    /// Called once when the picture changes after the last `takeDirty`.
    void setChangedCallback(std::function<void()> callback);
    /// Whether anything was drawn since the last call; clears the mark.
    bool takeDirty();
    /// The logical pixels that may have changed since the last `takeDirty` or call, in blocks a
    /// few dozen pixels across; clears the mark. Empty when nothing on the picture changed.
    QRegion takeDirtyRegion();

    /// Counts of the figures drawn, for tests that must see that nothing was drawn twice.
    long figureCount() const { return m_figures; }
    /// Figures refused on all surfaces since the program started because a coordinate or radius
    /// was not a finite number: a NaN or an infinity that reached a drawing call.
    static long NonFiniteInputs();

    // Final, so that the surface's own figures reach them without a virtual call.
    float ScaleLeft() const final { return 0.0f; }
    float ScaleTop() const final { return 0.0f; }
    float ScaleWidth() const final { return m_scaleWidth; }
    float ScaleHeight() const final { return m_scaleHeight; }

    Color BackColor() const override { return m_backColor; }
    void setBackColor(Color c) override { m_backColor = c & 0xFFFFFF; }
    Color ForeColor() const override { return m_foreColor; }
    void setForeColor(Color c) override { m_foreColor = c & 0xFFFFFF; }
    int16_t DrawMode() const override { return m_drawMode; }
    void setDrawMode(int16_t mode) override { m_drawMode = mode; }
    int16_t DrawWidth() const override { return m_drawWidth; }
    void setDrawWidth(int16_t width) override;
    int16_t FillStyle() const override { return m_fillStyle; }
    void setFillStyle(int16_t style) override { m_fillStyle = style; }
    Color FillColor() const override { return m_fillColor; }
    void setFillColor(Color c) override { m_fillColor = c & 0xFFFFFF; }
    float CurrentX() const override { return m_currentX; }
    float CurrentY() const override { return m_currentY; }

    void Cls() override;
    void Line(float x1, float y1, float x2, float y2, std::optional<Color> color = std::nullopt,
              LineBox box = LineBox::None) override;
    void Circle(float x, float y, float radius, std::optional<Color> color = std::nullopt) override;
    void PSet(float x, float y, Color color) override;
    void setPicture(const QImage& picture) override;
    void setPolyFillMode(int mode) override { m_polyFillMode = mode; }
    void Polygon(const QPoint* points, int count) override;
    void Print(float x, float y, const QString& text) override;
    float TextWidth(const QString& text) const override;
    float TextHeight(const QString& text) const override;
    float FontSize() const override { return m_fontSize; }
    void setFontSize(float points) override;

    /// Device-pixel position of a point given in scale units.
    QPointF toDevice(float x, float y) const
    {
        return QPointF(ClampCoord((double(x) - ScaleLeft()) * m_devPerUnitX),
                       ClampCoord((double(y) - ScaleTop()) * m_devPerUnitY));
    }
    /// Scale units of a point given in logical pixels.
    QPointF fromLogical(QPointF p) const;

private:
    // Device coordinates far outside any picture are clamped, so a painter never sees huge numbers.
    static double ClampCoord(double v) { return std::clamp(v, -1.0e6, 1.0e6); }
    void recomputeScale();
    // A figure's line width in device pixels.
    double penWidth() const { return m_penWidth; }
    void updatePenWidth();
    // The program's font at FontSize, sized in logical pixels of this surface.
    QFont printFont() const;
    // A change anywhere on the picture, or only within `box` (device pixels).
    void markDirty();
    void markDirty(QRect box) { markDirty(box.left(), box.top(), box.right(), box.bottom()); }
    // Inline and without QRect's library calls: every molecule's figure passes here.
    void markDirty(int left, int top, int right, int bottom)
    {
        noteChange();
        m_blocks.mark(left, top, right, bottom);
    }
    void noteChange()
    {
        ++m_figures;
        if (!m_dirty) {
            m_dirty = true;
            if (m_changed)
                m_changed();
        }
    }
    // Device pixels around a figure's bounds that a copy-mode painter may still reach.
    static constexpr int CopyReach = 8;
    // Draws one figure: straight onto the picture in copy mode, through the scratch in XOR mode.
    void drawFigure(QRect bounds, const std::function<void(QPainter&)>& paint);
    // A one-pixel line XOR-ed straight into the picture, each pixel once.
    void xorThinLine(QPoint a, QPoint b, QRgb pen);
    // A one-pixel horizontal or vertical line, at least a pixel long, set straight into the picture.
    void copyStraightLine(QPointF a, QPointF b, QRgb pen);
    // A line (or a point at `a`) of the pen's width, when wider than a pixel and near the picture.
    bool drawWide(QPointF a, QPointF b, bool point, QRgb pen);

    int m_width;
    int m_height;
    ScaleMode m_mode;
    double m_twipsX; // twips per logical pixel
    double m_twipsY;
    double m_dpr;           // device pixels per logical pixel
    float m_scaleWidth = 0; // scale units
    float m_scaleHeight = 0;
    double m_devPerUnitX = 1; // device pixels per scale unit
    double m_devPerUnitY = 1;

    Color m_backColor = RGB(255, 255, 255);
    Color m_foreColor = 0;
    Color m_fillColor = 0;
    int16_t m_drawMode = DrawModeCopy;
    int16_t m_drawWidth = 1; // logical pixels
    double m_lineScale = 1;
    double m_penWidth = 1; // device pixels
    int m_penPixels = 1;
    int16_t m_fillStyle = 1;
    int m_polyFillMode = 1;
    float m_fontSize = 8.25f; // points
    float m_currentX = 0;     // scale units
    float m_currentY = 0;

    QImage m_image;
    // The picture's size in device pixels and its row length, asked for by every figure: kept
    // here, as QImage answers each from its library.
    int m_imageWidth = 0, m_imageHeight = 0;
    qsizetype m_bytesPerLine = 0;
    QImage m_scratch;
    QImage m_picture;
    WideFigures m_wide;
    CircleSprites m_sprites;
    bool m_dirty = false;
    DirtyBlocks m_blocks;
    long m_figures = 0;
    std::function<void()> m_changed;
};
