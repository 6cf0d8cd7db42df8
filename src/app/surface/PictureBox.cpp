#include "app/surface/PictureBox.h"

#include "app/surface/Toolkit.h"
#include "core/surface/DisplaySize.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <vector>

namespace {

// One timer for every picture box: whatever was drawn since the last frame is shown together.
class FrameScheduler {
public:
    static FrameScheduler& instance()
    {
        static FrameScheduler s;
        return s;
    }
    void request(PictureBox* box)
    {
        m_pending.push_back(box);
        if (!m_timer) {
            m_timer = new QTimer;
            m_timer->setSingleShot(true);
            m_timer->setInterval(PictureBox::FrameInterval);
            QObject::connect(m_timer, &QTimer::timeout, [this] { flush(); });
        }
        if (!m_timer->isActive())
            m_timer->start();
    }
    void flush()
    {
        if (m_timer)
            m_timer->stop();
        // The boxes of this frame; the two lists trade places, so neither is allocated again.
        std::vector<QPointer<PictureBox>>& boxes = m_flushing;
        boxes.swap(m_pending);
        // Only what was drawn on is painted again, as one rectangle around it: the display server
        // is handed each rectangle of a window's repainted region as an image of its own, and
        // a picture's changed blocks are many. The border and the rest of the picture stay.
        for (const QPointer<PictureBox>& b : boxes) {
            if (!b)
                continue;
            const QRect changed = b->surface().takeDirtyRegion().boundingRect();
            if (!changed.isEmpty())
                b->update(changed.translated(b->contentsRect().topLeft()));
        }
        boxes.clear();
    }

private:
    std::vector<QPointer<PictureBox>> m_pending, m_flushing;
    QTimer* m_timer = nullptr;
};

} // namespace

PictureBox::PictureBox(QWidget* parent, ImageSurface::ScaleMode mode)
    : QFrame(parent), m_surface(1, 1, mode, Toolkit::TwipsPerPixelX(), Toolkit::TwipsPerPixelY())
{
    m_surface.setLineScale(DisplaySize::Factor());
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    m_surface.setChangedCallback([this] { FrameScheduler::instance().request(this); });
}

void PictureBox::ShowDrawnNow() { FrameScheduler::instance().flush(); }

void PictureBox::setBorderStyle(int style)
{
    setFrameStyle(style ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    syncSurfaceSize();
}

void PictureBox::flush()
{
    m_surface.takeDirty();
    repaint();
}

void PictureBox::setTwipsPerPixel(double x, double y)
{
    if (m_surface.twipsPerPixelX() == x && m_surface.twipsPerPixelY() == y)
        return;
    m_surface.setTwipsPerPixel(x, y);
    m_surface.setLineScale(DisplaySize::Factor());
    m_lost = true;
}

void PictureBox::redrawIfLost()
{
    syncSurfaceSize();
    if (!m_lost)
        return;
    m_lost = false;
    emit Paint();
}

void PictureBox::syncSurfaceSize()
{
    const QSize inner = contentsRect().size();
    const double dpr = devicePixelRatioF();
    if (inner.width() == m_surface.pixelWidth() && inner.height() == m_surface.pixelHeight()
        && dpr == m_surface.devicePixelRatio())
        return;
    if (dpr != m_surface.devicePixelRatio())
        m_surface.setDevicePixelRatio(dpr);
    m_surface.resize(inner.width(), inner.height());
    m_lost = false;
    emit Paint();
}

void PictureBox::resizeEvent(QResizeEvent* e)
{
    QFrame::resizeEvent(e);
    syncSurfaceSize();
}

bool PictureBox::event(QEvent* e)
{
    if (e->type() == Toolkit::DisplaySizeChanging())
        setTwipsPerPixel(Toolkit::TwipsPerPixelX(), Toolkit::TwipsPerPixelY());
    else if (e->type() == Toolkit::DisplaySizeChanged())
        redrawIfLost();
    return QFrame::event(e);
}

void PictureBox::paintEvent(QPaintEvent* e)
{
    // A new frame of the picture leaves the border as it was.
    if (!contentsRect().contains(e->rect()))
        QFrame::paintEvent(e);
    QPainter p(this);
    const QRect inner = contentsRect();
    const QImage& picture = m_surface.image();
    if (e->region().rectCount() <= 1 || picture.devicePixelRatio() != 1.0) {
        p.drawImage(inner.topLeft(), picture);
    } else {
        // Under a clip of many rectangles the painter copies row by row, and hands a copy of
        // more than a few dozen rows to its threads, which costs more than the copy: each part
        // of the region is copied on its own, a band of rows at a time.
        for (const QRect& part : e->region()) {
            const QRect r = part & inner;
            for (int top = r.top(); top <= r.bottom(); top += CopyBand) {
                const QRect band(r.left(), top, r.width(), std::min(CopyBand, r.bottom() + 1 - top));
                p.drawImage(band.topLeft(), picture, band.translated(-inner.topLeft()));
            }
        }
    }
    if (m_overlay) {
        p.translate(inner.topLeft());
        p.setClipRect(QRect(QPoint(0, 0), inner.size()));
        m_overlay(p);
    }
}

QPointF PictureBox::toScale(QPointF pos) const
{
    return m_surface.fromLogical(pos - QPointF(contentsRect().topLeft()));
}

void PictureBox::mousePressEvent(QMouseEvent* e)
{
    const QPointF s = toScale(e->position());
    emit MouseDown(Toolkit::ButtonOf(e->button()), Toolkit::ShiftOf(e->modifiers()), float(s.x()), float(s.y()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e)
{
    const QPointF s = toScale(e->position());
    emit MouseUp(Toolkit::ButtonOf(e->button()), Toolkit::ShiftOf(e->modifiers()), float(s.x()), float(s.y()));
    // A click is the left button, as everywhere else in the program.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit Click();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e)
{
    const QPointF s = toScale(e->position());
    emit MouseMove(Toolkit::ButtonsOf(e->buttons()), Toolkit::ShiftOf(e->modifiers()), float(s.x()), float(s.y()));
}
