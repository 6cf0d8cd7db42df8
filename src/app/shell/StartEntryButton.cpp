/*
 * Sizes and paints a card-like button. sizeHint and paintEvent each work out the same vertical
 * stack of picture, name and line, so a change to the spacing in one needs the matching change in
 * the other. Both take their fonts from titleFont and lineFont, which scale with the display size,
 * and painting draws the image that picture() caches.
 */
#include "app/shell/StartEntryButton.h"

#include "app/surface/Toolkit.h"
#include "core/surface/DisplaySize.h"

#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace {

const QColor Heading(26, 79, 139);
const QColor Rim(169, 188, 208);
const QColor Pressed(226, 236, 247);

} // namespace

StartEntryButton::StartEntryButton(StartPicture::Kind picture, QWidget* parent)
    : QAbstractButton(parent), m_kind(picture)
{
    // Makes Qt repaint when the pointer enters or leaves, which paintEvent needs to show its
    // underMouse() state.
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
}

void StartEntryButton::setLine(const QString& line)
{
    m_line = line;
    setAccessibleDescription(line);
    // The line's width is part of sizeHint, so the layout has to ask again; the repaint alone
    // would keep the old width.
    updateGeometry();
    update();
}

QFont StartEntryButton::titleFont() const
{
    QFont f = font();
    f.setBold(true);
    // Only weight and size are replaced, the family stays the widget's own. At a factor of 1.5, 13
    // points become 19.5.
    f.setPointSizeF(TitlePoints * DisplaySize::Factor());
    return f;
}

QFont StartEntryButton::lineFont() const
{
    QFont f = font();
    f.setBold(false);
    f.setPointSizeF(LinePoints * DisplaySize::Factor());
    return f;
}

const QImage& StartEntryButton::picture() const
{
    const int side = Toolkit::PixelsX(PictureSide);
    const double dpr = devicePixelRatioF();
    // The size is compared in device-independent pixels, so the pixel ratio needs its own test: a
    // side of 180 at ratio 2 is 360 real pixels. Rounding with toSize keeps a fractional ratio
    // from forcing a new picture at each paint.
    if (m_picture.isNull() || m_picture.deviceIndependentSize().toSize() != QSize(side, side)
        || m_picture.devicePixelRatio() != dpr)
        m_picture = StartPicture::Image(m_kind, QSize(side, side), dpr, DisplaySize::Factor());
    return m_picture;
}

QSize StartEntryButton::sizeHint() const
{
    const int margin = Toolkit::PixelsX(Margin);
    const int side = Toolkit::PixelsX(PictureSide);
    const QFontMetrics title(titleFont()), line(lineFont());
    const int width = std::max({side, title.horizontalAdvance(text()), line.horizontalAdvance(m_line)});
    // Words get room of their own from the rounded rim.
    return QSize(std::max(side + 2 * margin, width + 4 * margin), side + 3 * margin + title.height() + line.height());
}

void StartEntryButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int margin = Toolkit::PixelsX(Margin);
    // The card is inset by two rims because the pen straddles its outline: the focus border, three
    // rims wide, reaches 1.5 rims outward and still fits inside the widget.
    const double rim = std::max(1.0, DisplaySize::Factor());
    // The card; it darkens a little while pressed, and its rim thickens under the pointer and
    // with the focus.
    const QRectF card = QRectF(rect()).adjusted(2 * rim, 2 * rim, -2 * rim, -2 * rim);
    QPainterPath shape;
    shape.addRoundedRect(card, margin, margin);
    p.fillPath(shape, isDown() ? Pressed : QColor(Qt::white));
    const bool lit = hasFocus() || underMouse();
    p.setPen(QPen(lit ? Heading : Rim, (hasFocus() ? 3 : lit ? 2 : 1) * rim));
    p.drawPath(shape);

    const QImage& pic = picture();
    const QSizeF side = pic.deviceIndependentSize();
    const QPointF at((width() - side.width()) / 2, margin);
    p.drawImage(at, pic);

    const QFontMetrics title(titleFont()), line(lineFont());
    const int textTop = int(at.y() + side.height()) + margin;
    p.setPen(isEnabled() ? Heading : palette().color(QPalette::Disabled, QPalette::WindowText));
    p.setFont(titleFont());
    p.drawText(QRect(0, textTop, width(), title.height()), Qt::AlignHCenter | Qt::AlignVCenter, text());
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    p.setFont(lineFont());
    p.drawText(QRect(0, textTop + title.height() + margin / 2, width(), line.height()),
               Qt::AlignHCenter | Qt::AlignVCenter, m_line);
}

void StartEntryButton::keyPressEvent(QKeyEvent* e)
{
    // The numeric keypad's Enter carries KeypadModifier, so that one is masked out; Enter with
    // Ctrl, Shift or Alt goes on to the base class.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(e);
}

void StartEntryButton::changeEvent(QEvent* e)
{
    QAbstractButton::changeEvent(e);
    // A new font comes with a new display size: the card takes its new size.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::ApplicationFontChange)
        updateGeometry();
}
