#include "core/surface/ImageSurface.h"

#include "core/surface/ThinLineWalk.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

QRgb toRgb(Color c) { return qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

std::atomic<long> nonFiniteInputs{0};

// Whether every value is a finite number; a figure with any other is refused and counted.
template <class... T> bool allFinite(T... values)
{
    if ((std::isfinite(double(values)) && ...))
        return true;
    nonFiniteInputs.fetch_add(1, std::memory_order_relaxed);
    return false;
}

// std::lround for the coordinates a picture holds (clamped to a million), without a library call:
// the fraction of a double is exact, so halves go away from zero just the same.
inline int roundHalfAway(double v)
{
    const int whole = int(v);
    const double fraction = v - whole;
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

QRect boundsOf(double x1, double y1, double x2, double y2, double margin)
{
    const int left = int(std::floor(std::min(x1, x2) - margin));
    const int top = int(std::floor(std::min(y1, y2) - margin));
    const int right = int(std::ceil(std::max(x1, x2) + margin));
    const int bottom = int(std::ceil(std::max(y1, y2) + margin));
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

long ImageSurface::NonFiniteInputs() { return nonFiniteInputs.load(std::memory_order_relaxed); }

ImageSurface::ImageSurface(int width, int height, ScaleMode mode, double twipsPerPixelX, double twipsPerPixelY,
                           double devicePixelRatio)
    : m_width(std::max(1, width)), m_height(std::max(1, height)), m_mode(mode), m_twipsX(twipsPerPixelX),
      m_twipsY(twipsPerPixelY), m_dpr(devicePixelRatio)
{
    updatePenWidth();
    recomputeScale();
}

void ImageSurface::resize(int width, int height)
{
    m_width = std::max(1, width);
    m_height = std::max(1, height);
    recomputeScale();
}

void ImageSurface::setScaleMode(ScaleMode mode)
{
    m_mode = mode;
    recomputeScale();
}

void ImageSurface::setTwipsPerPixel(double x, double y)
{
    m_twipsX = x;
    m_twipsY = y;
    recomputeScale();
}

void ImageSurface::setLineScale(double scale)
{
    m_lineScale = std::isfinite(scale) && scale > 0 ? scale : 1.0;
    updatePenWidth();
}

void ImageSurface::updatePenWidth()
{
    // Whole logical pixels, a half rounded down: at one and a half times, a line one pixel wide
    // stays one pixel wide and one two wide grows to three. Kept, since every figure asks.
    m_penWidth = std::max(1.0, std::floor(m_drawWidth * m_lineScale + 0.25)) * m_dpr;
    m_penPixels = int(std::lround(m_penWidth));
}

void ImageSurface::setDevicePixelRatio(double ratio)
{
    m_dpr = ratio > 0 ? ratio : 1.0;
    updatePenWidth();
    recomputeScale();
}

void ImageSurface::recomputeScale()
{
    const double unitsX = m_mode == ScaleMode::Twips ? m_twipsX : 1.0;
    const double unitsY = m_mode == ScaleMode::Twips ? m_twipsY : 1.0;
    m_scaleWidth = float(m_width * unitsX);
    m_scaleHeight = float(m_height * unitsY);
    m_devPerUnitX = m_dpr / unitsX;
    m_devPerUnitY = m_dpr / unitsY;
    m_sprites.forgetLast();
    const QSize device(int(std::lround(m_width * m_dpr)), int(std::lround(m_height * m_dpr)));
    if (m_image.size() != device)
        m_image = QImage(device, QImage::Format_RGB32);
    m_imageWidth = m_image.width();
    m_imageHeight = m_image.height();
    m_bytesPerLine = m_image.bytesPerLine();
    m_wide.clear();
    m_blocks.setPictureSize(m_imageWidth, m_imageHeight);
    m_image.setDevicePixelRatio(m_dpr);
    Cls();
}

void ImageSurface::setDrawWidth(int16_t width)
{
    m_drawWidth = std::clamp<int16_t>(width, 1, 32);
    updatePenWidth();
}

void ImageSurface::setChangedCallback(std::function<void()> callback)
{
    m_changed = std::move(callback);
    if (m_dirty && m_changed)
        m_changed();
}

bool ImageSurface::takeDirty()
{
    const bool was = m_dirty;
    m_dirty = false;
    m_blocks.clear();
    return was;
}

QRegion ImageSurface::takeDirtyRegion()
{
    const QRegion region = m_blocks.region(QSize(m_width, m_height), m_dpr);
    takeDirty();
    return region;
}

void ImageSurface::markDirty()
{
    noteChange();
    m_blocks.markAll();
}

QPointF ImageSurface::fromLogical(QPointF p) const
{
    return QPointF(ScaleLeft() + p.x() * m_dpr / m_devPerUnitX, ScaleTop() + p.y() * m_dpr / m_devPerUnitY);
}

void ImageSurface::Cls()
{
    m_image.fill(toRgb(m_backColor));
    if (!m_picture.isNull()) {
        // Pictures are made at 15 twips to a pixel; they keep their size in scale units on
        // screens of any density, so what is drawn over them still lines up.
        const double scale = (m_mode == ScaleMode::Twips ? 15.0 / m_twipsX : 1.0) * m_dpr;
        // The scale is in device pixels: the painter must not apply the pixel ratio again.
        m_image.setDevicePixelRatio(1.0);
        {
            QPainter p(&m_image);
            if (scale == 1.0) {
                p.drawImage(QPointF(0, 0), m_picture);
            } else {
                // Whole multiples keep every picture pixel a sharp block; other scales are smoothed.
                p.setRenderHint(QPainter::SmoothPixmapTransform, scale != std::floor(scale));
                p.drawImage(QRectF(0, 0, m_picture.width() * scale, m_picture.height() * scale), m_picture);
            }
        }
        m_image.setDevicePixelRatio(m_dpr);
    }
    m_currentX = 0;
    m_currentY = 0;
    markDirty();
}

void ImageSurface::setPicture(const QImage& picture)
{
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
}

void ImageSurface::drawFigure(QRect bounds, const std::function<void(QPainter&)>& paint)
{
    if (m_drawMode != DrawModeXor) {
        // A glyph may reach a little past its text's box: a figure is painted, and reported
        // changed, within a margin around its bounds, as the XOR scratch below is within them.
        const QRect reach = bounds.adjusted(-CopyReach, -CopyReach, CopyReach, CopyReach) & m_image.rect();
        markDirty(reach);
        if (reach.isEmpty())
            return;
        // Figures come in device pixels; a painter on a picture with a pixel ratio would scale
        // them once more, so it paints while the picture counts plain pixels.
        m_image.setDevicePixelRatio(1.0);
        {
            QPainter p(&m_image);
            p.setRenderHint(QPainter::Antialiasing, false);
            p.setClipRect(reach);
            paint(p);
        }
        m_image.setDevicePixelRatio(m_dpr);
        return;
    }
    bounds &= m_image.rect();
    markDirty(bounds);
    if (bounds.isEmpty())
        return;
    if (m_scratch.width() < bounds.width() || m_scratch.height() < bounds.height())
        m_scratch = QImage(std::max(m_scratch.width(), bounds.width()), std::max(m_scratch.height(), bounds.height()),
                           QImage::Format_RGB32);
    const int w = bounds.width(), h = bounds.height();
    for (int y = 0; y < h; ++y)
        std::fill_n(reinterpret_cast<QRgb*>(m_scratch.scanLine(y)), w, QRgb(0));
    {
        QPainter p(&m_scratch);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setClipRect(0, 0, w, h);
        p.translate(-bounds.left(), -bounds.top());
        paint(p);
    }
    for (int y = 0; y < h; ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(m_scratch.constScanLine(y));
        QRgb* t = reinterpret_cast<QRgb*>(m_image.scanLine(bounds.top() + y)) + bounds.left();
        for (int x = 0; x < w; ++x)
            t[x] ^= s[x] & 0x00FFFFFFu;
    }
}

void ImageSurface::Line(float x1, float y1, float x2, float y2, std::optional<Color> color, LineBox box)
{
    m_currentX = x2;
    m_currentY = y2;
    if (!allFinite(x1, y1, x2, y2))
        return;
    const QPointF a = toDevice(x1, y1), b = toDevice(x2, y2);
    const double width = penWidth();
    if (box == LineBox::None && m_drawMode == DrawModeXor && width <= 1.0) {
        // Walking a line far outside the picture would take long; such lines go the general way.
        // Lines that leave it by less than its own size (a molecule crossing the edge) are walked.
        const int w = m_imageWidth, h = m_imageHeight;
        const auto near = [w, h](QPointF p) {
            const int x = qRound(p.x()), y = qRound(p.y());
            return x >= -w && x < 2 * w && y >= -h && y < 2 * h;
        };
        if (near(a) && near(b)) {
            const QPoint from(roundHalfAway(a.x()), roundHalfAway(a.y())),
                to(roundHalfAway(b.x()), roundHalfAway(b.y()));
            // The blocks are marked where the line reaches the picture.
            noteChange();
            xorThinLine(from, to, toRgb(color.value_or(m_foreColor)) & 0x00FFFFFFu);
            return;
        }
    }
    if (box == LineBox::None && width > 1.0 && drawWide(a, b, a == b, toRgb(color.value_or(m_foreColor))))
        return;
    const QColor pen = QColor::fromRgb(toRgb(color.value_or(m_foreColor)));
    const QRect bounds = boundsOf(a.x(), a.y(), b.x(), b.y(), width + 2);
    if (box == LineBox::None && m_drawMode != DrawModeXor && width == 1.0 && (a.x() == b.x() || a.y() == b.y())
        && std::fabs(a.x() - b.x()) + std::fabs(a.y() - b.y()) >= 1.0) {
        markDirty(boundsOf(a.x(), a.y(), b.x(), b.y(), 1));
        copyStraightLine(a, b, pen.rgb());
        return;
    }
    if (box == LineBox::None) {
        drawFigure(bounds, [&](QPainter& p) {
            p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            if (a == b)
                p.drawPoint(a);
            else
                p.drawLine(a, b);
        });
        return;
    }
    const QRectF rect = QRectF(a, b).normalized();
    const bool filledWithPen = box == LineBox::BoxFilled;
    const bool interior = filledWithPen || m_fillStyle == 0;
    const QColor fill = filledWithPen ? pen : QColor::fromRgb(toRgb(m_fillColor));
    drawFigure(bounds, [&](QPainter& p) {
        if (interior)
            p.fillRect(rect, fill);
        p.setPen(QPen(pen, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect);
    });
}

void ImageSurface::Circle(float x, float y, float radius, std::optional<Color> color)
{
    m_currentX = x;
    m_currentY = y;
    if (!allFinite(x, y, radius))
        return;
    const Color penColour = color.value_or(m_foreColor);
    const bool filled = m_fillStyle == 0;
    const int width = m_penPixels;
    // Centres sit on whole device pixels, as on any raster display.
    const QPointF d = toDevice(x, y);
    const QPoint c(roundHalfAway(d.x()), roundHalfAway(d.y()));
    const double r = std::min(std::fabs(double(radius)) * m_devPerUnitX, 1.0e6);
    const auto pen = [&] { return toRgb(penColour); };
    const auto fill = [&] { return filled ? toRgb(m_fillColor) : 0; };
    if (m_drawMode == DrawModeXor && r < 200) {
        // Molecules are drawn and erased thousands of times a second: blit a cached picture.
        const CircleSprites::Sprite& sprite = m_sprites.circle(radius, penColour, m_fillColor, width, filled, [&] {
            return CircleSprites::Key{r, pen(), fill(), width, filled};
        });
        const QPoint at = c + sprite.offset;
        // The blocks are marked where the sprite reaches the picture.
        noteChange();
        if (const QRect laid = sprite.xorOnto(m_image, m_imageWidth, m_imageHeight, m_bytesPerLine, at);
            !laid.isEmpty())
            m_blocks.markInside(laid.left(), laid.top(), laid.right(), laid.bottom());
        return;
    }
    drawFigure(boundsOf(c.x() - r, c.y() - r, c.x() + r, c.y() + r, width + 2), [&](QPainter& p) {
        p.setPen(QPen(QColor::fromRgb(pen()), width));
        p.setBrush(filled ? QBrush(QColor::fromRgb(fill())) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(c), r, r);
    });
}

void ImageSurface::xorThinLine(QPoint a, QPoint b, QRgb pen)
{
    const QRgb bits = pen & 0x00FFFFFFu;
    if (!bits)
        return;
    const int w = m_imageWidth, h = m_imageHeight;
    const auto inside = [w, h](QPoint p) { return p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h; };
    const int left = std::min(a.x(), b.x()), top = std::min(a.y(), b.y());
    const int right = std::max(a.x(), b.x()), bottom = std::max(a.y(), b.y());
    if (inside(a) && inside(b))
        m_blocks.markInside(left, top, right, bottom);
    else
        m_blocks.mark(left, top, right, bottom);
    // One pointer to the picture: asking for a scan line per pixel checks it for sharing each time.
    XorThinLine(m_image.bits(), m_bytesPerLine, w, h, a, b, bits);
}

void ImageSurface::copyStraightLine(QPointF a, QPointF b, QRgb pen)
{
    // The pixels a painter sets for such a line: the one under each point of it, ends included.
    const bool vertical = a.x() == b.x();
    const double across = std::floor(vertical ? a.x() : a.y());
    const double from = std::floor(std::min(vertical ? a.y() : a.x(), vertical ? b.y() : b.x()));
    const double to = std::floor(std::max(vertical ? a.y() : a.x(), vertical ? b.y() : b.x()));
    const int along = vertical ? m_image.height() : m_image.width();
    if (across < 0 || across >= (vertical ? m_image.width() : m_image.height()) || to < 0 || from >= along)
        return;
    const int first = int(std::max(from, 0.0)), last = int(std::min(to, double(along - 1)));
    uchar* const base = m_image.bits();
    const qsizetype bytesPerLine = m_image.bytesPerLine();
    const QRgb value = pen | 0xFF000000u;
    if (vertical) {
        for (int y = first; y <= last; ++y)
            reinterpret_cast<QRgb*>(base + qsizetype(y) * bytesPerLine)[int(across)] = value;
    } else {
        std::fill_n(reinterpret_cast<QRgb*>(base + qsizetype(across) * bytesPerLine) + first, last - first + 1, value);
    }
}

void ImageSurface::PSet(float x, float y, Color color)
{
    m_currentX = x;
    m_currentY = y;
    if (!allFinite(x, y))
        return;
    const QPointF c = toDevice(x, y);
    const double width = penWidth();
    if (width <= 1.0) {
        // Trails set one pixel per molecule and step: no painter for that.
        const int px = int(std::floor(c.x())), py = int(std::floor(c.y()));
        markDirty(px, py, px, py);
        if (px >= 0 && py >= 0 && px < m_imageWidth && py < m_imageHeight) {
            const QRgb pen = toRgb(color);
            QRgb& t = reinterpret_cast<QRgb*>(m_image.bits() + qsizetype(py) * m_bytesPerLine)[px];
            t = m_drawMode == DrawModeXor ? t ^ (pen & 0x00FFFFFFu) : pen;
        }
        return;
    }
    if (drawWide(c, c, true, toRgb(color)))
        return;
    const QColor pen = QColor::fromRgb(toRgb(color));
    drawFigure(boundsOf(c.x(), c.y(), c.x(), c.y(), width + 2), [&](QPainter& p) {
        p.setPen(QPen(pen, width, Qt::SolidLine, Qt::RoundCap));
        p.drawPoint(c);
    });
}

bool ImageSurface::drawWide(QPointF a, QPointF b, bool point, QRgb pen)
{
    // Further out the painter cuts the outline to its coordinate limit first, which is not
    // followed here; such figures take the painter.
    constexpr double Far = 16000;
    const double width = penWidth();
    if (std::max({std::fabs(a.x()), std::fabs(a.y()), std::fabs(b.x()), std::fabs(b.y())}) + width >= Far)
        return false;
    // The painter's box for the figure, as drawFigure sets it up.
    const QRect bounds = boundsOf(a.x(), a.y(), b.x(), b.y(), width + 2);
    noteChange();
    const QRect laid =
        m_drawMode == DrawModeXor
            ? m_wide.xorFigure(m_image, a, b, point, width, pen, bounds & m_image.rect())
            : m_wide.copyFigure(m_image, a, b, point, width, pen,
                                bounds.adjusted(-CopyReach, -CopyReach, CopyReach, CopyReach) & m_image.rect());
    if (!laid.isEmpty())
        m_blocks.markInside(laid.left(), laid.top(), laid.right(), laid.bottom());
    return true;
}

void ImageSurface::Polygon(const QPoint* points, int count)
{
    if (!points || count < 2)
        return;
    QPolygonF poly;
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (int i = 0; i < count; ++i) {
        const QPointF p(ClampCoord(points[i].x() * m_dpr), ClampCoord(points[i].y() * m_dpr));
        poly << p;
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    const QColor pen = QColor::fromRgb(toRgb(m_foreColor));
    const QColor fill = QColor::fromRgb(toRgb(m_fillColor));
    const bool filled = m_fillStyle == 0;
    const Qt::FillRule rule = m_polyFillMode == 2 ? Qt::WindingFill : Qt::OddEvenFill;
    const double width = penWidth();
    drawFigure(boundsOf(minX, minY, maxX, maxY, width + 2), [&](QPainter& p) {
        p.setPen(QPen(pen, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(filled ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawPolygon(poly, rule);
    });
}

void ImageSurface::setFontSize(float points)
{
    if (std::isfinite(points))
        m_fontSize = std::clamp(points, 1.0f, 200.0f);
}

QFont ImageSurface::printFont() const
{
    // A point is 20 twips on every screen, so a label keeps its size beside what is drawn in twips.
    QFont font = QGuiApplication::font();
    font.setPixelSize(std::max(1, int(std::lround(m_fontSize * 20.0 / m_twipsY))));
    return font;
}

namespace {
// Fonts need the GUI application; a surface in a program without one writes no text.
bool CanWrite() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }
} // namespace

float ImageSurface::TextWidth(const QString& text) const
{
    if (!CanWrite())
        return 0;
    return float(QFontMetricsF(printFont()).horizontalAdvance(text) * m_dpr / m_devPerUnitX);
}

float ImageSurface::TextHeight(const QString&) const
{
    if (!CanWrite())
        return 0;
    return float(QFontMetricsF(printFont()).height() * m_dpr / m_devPerUnitY);
}

void ImageSurface::Print(float x, float y, const QString& text)
{
    m_currentX = x;
    m_currentY = y;
    if (!allFinite(x, y) || !CanWrite())
        return;
    QFont font = printFont();
    font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * m_dpr))));
    // Like the other XOR figures, XOR text is not smoothed: it shows the pen's own colour.
    if (m_drawMode == DrawModeXor)
        font.setStyleStrategy(QFont::NoAntialias);
    const QFontMetricsF metrics(font);
    const QPointF d = toDevice(x, y);
    const QColor pen = QColor::fromRgb(toRgb(m_foreColor));
    const double w = metrics.horizontalAdvance(text), h = metrics.height();
    m_currentX = x + TextWidth(text);
    drawFigure(boundsOf(d.x(), d.y(), d.x() + w, d.y() + h, 2), [&](QPainter& p) {
        p.setPen(pen);
        p.setFont(font);
        p.drawText(QPointF(d.x(), d.y() + metrics.ascent()), text);
    });
}
