#pragma once
#include "core/surface/DrawingSurface.h"

#include <QObject>
#include <QRectF>

class QPainter;

/// A fixed decoration inside a picture box: a rectangle, square, oval, circle or line, placed in
/// the box's twips. Nothing moves it once placed; the box paints it in front of its picture.
class StaticShape : public QObject {
    Q_OBJECT
public:
    enum class Kind { Rectangle, Square, Oval, Circle, Line };

    /// A figure in the box `Left`, `Top`, `Width`, `Height` (twips); a line runs from the
    /// top-left to the bottom-right corner of that box, or the other diagonal with a negative
    /// width or height.
    StaticShape(QObject* parent, const QString& name, Kind kind, QRectF twips);

    Kind kind() const { return m_kind; }
    QRectF geometry() const { return m_twips; }
    Color BorderColor() const { return m_borderColor; }
    void setBorderColor(Color v) { m_borderColor = v; }
    int BorderWidth() const { return m_borderWidth; }
    void setBorderWidth(int v) { m_borderWidth = v; }
    /// 0 solid interior in FillColor, 1 transparent.
    int FillStyle() const { return m_fillStyle; }
    void setFillStyle(int v) { m_fillStyle = v; }
    Color FillColor() const { return m_fillColor; }
    void setFillColor(Color v) { m_fillColor = v; }

    /// Paints the figure; the painter's unit is one logical pixel of the box's interior.
    void paint(QPainter& p, double twipsPerPixelX, double twipsPerPixelY) const;

private:
    Kind m_kind;
    QRectF m_twips;
    Color m_borderColor = RGB(0, 0, 0);
    int m_borderWidth = 1;
    int m_fillStyle = 1;
    Color m_fillColor = RGB(0, 0, 0);
};
