/*
 * Converts a figure's box from twips to pixels and draws it with a pen and brush made from the
 * stored style, leaving the painter's state as it was.
 */
#include "core/microview/StaticShape.h"

#include <QPainter>
#include <algorithm>

namespace {

// Red sits in the lowest byte, so 255 gives pure red.
QColor toQColor(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

} // namespace

StaticShape::StaticShape(QObject* parent, const QString& name, Kind kind, QRectF twips)
    : QObject(parent), m_kind(kind), m_twips(twips)
{
    setObjectName(name);
}

void StaticShape::paint(QPainter& p, double twipsPerPixelX, double twipsPerPixelY) const
{
    const QRectF px(m_twips.x() / twipsPerPixelX, m_twips.y() / twipsPerPixelY, m_twips.width() / twipsPerPixelX,
                    m_twips.height() / twipsPerPixelY);
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(toQColor(m_borderColor), m_borderWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Any style but 0 leaves the interior unpainted.
    p.setBrush(m_fillStyle == 0 ? QBrush(toQColor(m_fillColor)) : QBrush(Qt::NoBrush));
    // A square or circle keeps the shorter side and sits in the middle of its box.
    const double side = std::min(std::abs(px.width()), std::abs(px.height()));
    const QRectF centred(px.center().x() - side / 2, px.center().y() - side / 2, side, side);
    switch (m_kind) {
    case Kind::Rectangle: p.drawRect(px.normalized()); break;
    case Kind::Square: p.drawRect(centred); break;
    case Kind::Oval: p.drawEllipse(px.normalized()); break;
    case Kind::Circle: p.drawEllipse(centred); break;
    // Not normalized like the rectangle and oval: a negative width or height is what selects the
    // other diagonal.
    case Kind::Line: p.drawLine(px.topLeft(), px.bottomRight()); break;
    }
    p.restore();
}
