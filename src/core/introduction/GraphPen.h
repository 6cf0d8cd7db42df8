#pragma once
#include "core/surface/DrawingSurface.h"

#include <QSizeF>
#include <QString>

/// How the laboratory's graphs write on their picture: small labels whose power of ten reads at
/// every size, and points set on whole pixels. Lengths are in twips of the picture.
class GraphPen {
public:
    explicit GraphPen(DrawingSurface& canvas) : m_canvas(canvas) {}

    /// One pixel of the picture.
    float PixelTwips() const;
    /// The box a label's text needs.
    QSizeF LabelSize(const QString& text) const;
    /// Writes `text` with its top at y; a power of ten's digits at the same size as the rest,
    /// raised, so that they read at every size.
    void PrintLabel(float x, float y, const QString& text, Color color) const;
    /// `label` ("x (m)") with the power of ten its values are written in ("x (10³ m)").
    static QString WithPower(QString label, int power);
    /// A picture x or y moved onto a whole pixel, so that the point set at the end of one
    /// segment and the start of the next meet on the same pixel and the XOR pen leaves a
    /// curve unbroken.
    float SnapX(float x) const;
    float SnapY(float y) const;

private:
    DrawingSurface& m_canvas;
};
