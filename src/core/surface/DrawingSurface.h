#pragma once
#include "core/surface/SurfaceScale.h"

#include <QSizeF>
#include <QString>
#include <cstdint>
#include <optional>

class QImage;
class QPoint;

/// A colour packed as red + 256*green + 65536*blue.
using Color = int32_t;

constexpr Color RGB(int r, int g, int b) { return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16); }

/// How `Line` treats its two points.
enum class LineBox { None, Box, BoxFilled };

/// The drawing modes the program uses, as `DrawMode` holds them.
enum PenMode : int16_t { DrawModeXor = 7, DrawModeCopy = 13 };

/// The picture-box drawing operations that every picture of the program is drawn with.
/// Coordinates, lengths and radii are in the surface's own scale units; the interior spans
/// ScaleLeft..ScaleLeft+ScaleWidth rightwards and ScaleTop..ScaleTop+ScaleHeight downwards.
class DrawingSurface : public SurfaceScale {
public:
    virtual ~DrawingSurface() = default;

    virtual Color BackColor() const = 0;
    /// Sets the background; takes effect at the next Cls.
    virtual void setBackColor(Color c) = 0;
    virtual Color ForeColor() const = 0;
    virtual void setForeColor(Color c) = 0;
    virtual int16_t DrawMode() const = 0;
    /// 7: each pixel becomes pixel XOR pen; 13: plain copy.
    virtual void setDrawMode(int16_t mode) = 0;
    virtual int16_t DrawWidth() const = 0;
    /// Pen width in pixels, 1 to 3.
    virtual void setDrawWidth(int16_t width) = 0;
    virtual int16_t FillStyle() const = 0;
    /// 0: circle and box interiors filled with FillColor; 1: outline only.
    virtual void setFillStyle(int16_t style) = 0;
    virtual Color FillColor() const = 0;
    virtual void setFillColor(Color c) = 0;

    /// Where the previous figure ended, in scale units.
    virtual float CurrentX() const = 0;
    virtual float CurrentY() const = 0;

    /// Clears the interior to BackColor (and the background picture, if any).
    virtual void Cls() = 0;

    /// A segment from (x1,y1) to (x2,y2) in `color` (ForeColor when not given); with a box
    /// form, the rectangle with the two points as opposite corners: `Box` outlined with the
    /// interior per FillStyle, `BoxFilled` filled with the pen colour. The end point becomes
    /// the current position.
    virtual void Line(float x1, float y1, float x2, float y2, std::optional<Color> color = std::nullopt,
                      LineBox box = LineBox::None) = 0;

    /// A full circle, interior per FillStyle; the centre becomes the current position.
    virtual void Circle(float x, float y, float radius, std::optional<Color> color = std::nullopt) = 0;

    /// Sets one pixel (XOR-ed with it in mode 7).
    virtual void PSet(float x, float y, Color color) = 0;

    /// The background image of the interior; a null image removes it. Shown from the next Cls.
    virtual void setPicture(const QImage& picture) = 0;

    /// 1 alternate, 2 winding: the fill rule of `Polygon`.
    virtual void setPolyFillMode(int mode) = 0;
    /// A polygon with vertices in device pixels, outlined with ForeColor at DrawWidth and
    /// filled with FillColor when FillStyle is 0.
    virtual void Polygon(const QPoint* points, int count) = 0;

    /// Writes one line of `text` in ForeColor with the top-left corner of its box at (x, y), in
    /// the program's font at FontSize; the current position moves to the end of the text.
    virtual void Print(float x, float y, const QString& text) = 0;
    /// Width of `text` as Print writes it, in scale units.
    virtual float TextWidth(const QString& text) const = 0;
    /// Height of a line of `text` as Print writes it, in scale units.
    virtual float TextHeight(const QString& text) const = 0;
    virtual float FontSize() const = 0;
    /// Size of the letters that Print writes, in points (a point is 20 twips).
    virtual void setFontSize(float points) = 0;

    // Convenience forms of Line.

    /// Second point given relative to the first.
    void LineStep(float x1, float y1, float dx, float dy, std::optional<Color> color = std::nullopt)
    {
        Line(x1, y1, x1 + dx, y1 + dy, color);
    }
    /// From the current position.
    void LineTo(float x2, float y2, std::optional<Color> color = std::nullopt)
    {
        Line(CurrentX(), CurrentY(), x2, y2, color);
    }
    /// From the current position, the end relative to it.
    void LineToStep(float dx, float dy, std::optional<Color> color = std::nullopt)
    {
        const float x = CurrentX(), y = CurrentY();
        Line(x, y, x + dx, y + dy, color);
    }
};
