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
#include <cstring>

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
    m_lastCircle = {};
    const QSize device(int(std::lround(m_width * m_dpr)), int(std::lround(m_height * m_dpr)));
    if (m_image.size() != device)
        m_image = QImage(device, QImage::Format_RGB32);
    m_imageWidth = m_image.width();
    m_imageHeight = m_image.height();
    m_bytesPerLine = m_image.bytesPerLine();
    m_wide.clear();
    m_blockShift = 0;
    while (((m_imageWidth - 1) >> m_blockShift) >= BlockRows || ((m_imageHeight - 1) >> m_blockShift) >= BlockRows)
        ++m_blockShift;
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
    m_dirtyBlocks.fill(0);
    return was;
}

QRegion ImageSurface::takeDirtyRegion()
{
    // Sixteen blocks a row make at most eight runs; kept off the heap, as every frame asks for it.
    std::array<QRect, BlockRows * 8> parts;
    int count = 0;
    const int block = 1 << m_blockShift;
    const QRect logical(0, 0, m_width, m_height);
    for (int row = 0; row < BlockRows; ++row) {
        unsigned bits = m_dirtyBlocks[size_t(row)];
        for (int column = 0; bits;) {
            // A run of changed blocks along the row is one rectangle.
            const int skip = __builtin_ctz(bits);
            const int run = __builtin_ctz(~(bits >> skip));
            column += skip;
            const QRect device(column * block, row * block, run * block, block);
            // The logical pixels holding any part of those device pixels, at any pixel ratio.
            const int left = int(std::floor(device.left() / m_dpr)), top = int(std::floor(device.top() / m_dpr));
            const int right = int(std::ceil((device.right() + 1) / m_dpr)),
                      bottom = int(std::ceil((device.bottom() + 1) / m_dpr));
            if (const QRect part = QRect(left, top, right - left, bottom - top) & logical; !part.isEmpty())
                parts[size_t(count++)] = part;
            bits >>= skip + run;
            column += run;
        }
    }
    takeDirty();
    QRegion region;
    if (m_dpr == 1.0) {
        // Rows of runs, each row's from left to right, apart: already the region's own form.
        region.setRects(parts.data(), count);
    } else {
        // At other ratios neighbouring rows may share a line of logical pixels.
        for (int k = 0; k < count; ++k)
            region += parts[size_t(k)];
    }
    return region;
}

void ImageSurface::markDirty()
{
    noteChange();
    m_dirtyBlocks.fill(quint16(0xFFFF));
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
        LastCircle& last = m_lastCircle;
        if (!last.sprite || last.radius != radius || last.pen != penColour || last.filled != filled
            || (filled && last.fill != m_fillColor) || last.width != width)
            last = {&circleSprite({r, pen(), fill(), width, filled}), radius, penColour, m_fillColor, width, filled};
        const Sprite& sprite = *last.sprite;
        const QPoint at = c + sprite.offset;
        // The blocks are marked where the sprite reaches the picture.
        noteChange();
        xorBlit(sprite, at);
        return;
    }
    drawFigure(boundsOf(c.x() - r, c.y() - r, c.x() + r, c.y() + r, width + 2), [&](QPainter& p) {
        p.setPen(QPen(QColor::fromRgb(pen()), width));
        p.setBrush(filled ? QBrush(QColor::fromRgb(fill())) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(c), r, r);
    });
}

size_t ImageSurface::SpriteKeyHash::operator()(const SpriteKey& k) const
{
    // A multiply mixes the few bits that differ (mostly the colours); the library's hash of a
    // double costs more than the lookup it serves. Radii are never negative, so no -0 arises.
    quint64 radius;
    std::memcpy(&radius, &k.radius, sizeof radius);
    quint64 h =
        radius ^ (quint64(k.pen) << 3) ^ (quint64(k.fill) << 29) ^ (quint64(k.width) << 55) ^ (k.filled ? 1u : 0u);
    h *= 0x9E3779B97F4A7C15ull;
    return size_t(h ^ (h >> 29));
}

const ImageSurface::Sprite& ImageSurface::circleSprite(const SpriteKey& key)
{
    // A molecule is erased and drawn again with the same sprite; with random colours each has
    // its own, so the recent ones are kept at hand by their hash.
    const size_t hash = SpriteKeyHash()(key);
    Recent& recent = m_recent[hash % m_recent.size()];
    if (recent.sprite && recent.key == key)
        return *recent.sprite;
    auto it = m_sprites.find(key);
    if (it != m_sprites.end()) {
        recent = {key, &it->second};
        return it->second;
    }
    if (m_sprites.size() > 512) {
        m_sprites.clear();
        m_recent.fill({});
        m_lastCircle = {};
    }
    const int half = int(std::ceil(key.radius)) + key.width + 2;
    Sprite sprite;
    sprite.image = QImage(2 * half + 1 + 3, 2 * half + 1, QImage::Format_RGB32);
    sprite.image.fill(0);
    sprite.offset = QPoint(-half, -half);
    {
        QPainter p(&sprite.image);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor::fromRgb(key.pen), key.width));
        p.setBrush(key.filled ? QBrush(QColor::fromRgb(key.fill)) : QBrush(Qt::NoBrush));
        p.drawEllipse(QPointF(half, half), key.radius, key.radius);
    }
    // Only the colour is XOR-ed, so the blit need not mask each pixel; the black around the
    // figure XORs nothing, so only the box it covers is laid on the picture.
    for (int y = 0; y < sprite.image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(sprite.image.scanLine(y));
        for (int x = 0; x < sprite.image.width(); ++x) {
            row[x] &= 0x00FFFFFFu;
            if (row[x])
                sprite.covered |= QRect(x, y, 1, 1);
        }
    }
    // Elements of the map stay where they are until it is cleared, which happens above.
    Sprite* made = &m_sprites.emplace(key, std::move(sprite)).first->second;
    made->blocks = (made->covered.width() + 3) / 4;
    made->stride = made->image.bytesPerLine() / qsizetype(sizeof(QRgb));
    made->first = reinterpret_cast<const QRgb*>(made->image.constBits()) + made->covered.top() * made->stride
                  + made->covered.left();
    m_recent[hash % m_recent.size()] = {key, made};
    return *made;
}

namespace {

// XORs `rows` rows of `blocks` blocks of four pixels from s onto t; `Blocks` is their count
// when known in advance, 0 otherwise.
template <int Blocks>
void xorBlocks(QRgb* t, qsizetype stride, const QRgb* s, qsizetype sourceStride, int rows, int blocks)
{
    using Block = quint32 __attribute__((vector_size(16)));
    const int across = Blocks ? Blocks : blocks;
    for (; rows > 0; --rows, t += stride, s += sourceStride) {
        for (int k = 0; k < across; ++k) {
            Block pixels, figure;
            std::memcpy(&pixels, t + 4 * k, sizeof pixels);
            std::memcpy(&figure, s + 4 * k, sizeof figure);
            pixels ^= figure;
            std::memcpy(t + 4 * k, &pixels, sizeof pixels);
        }
    }
}

} // namespace

void ImageSurface::xorBlit(const Sprite& sprite, QPoint at)
{
    // A circle too small to cover a pixel changes nothing, and marks no block.
    if (sprite.covered.isEmpty())
        return;
    const QRect covered = sprite.covered.translated(at);
    if (covered.left() >= 0 && covered.top() >= 0 && covered.left() + 4 * sprite.blocks <= m_imageWidth
        && covered.bottom() < m_imageHeight) {
        // Wholly inside, as molecules mostly are: the covered box in blocks of four pixels, black
        // and all, which XOR nothing. A molecule's stretches are a few pixels long, and going
        // stretch by stretch costs more than the pixels.
        const qsizetype stride = m_bytesPerLine / qsizetype(sizeof(QRgb));
        QRgb* const t = reinterpret_cast<QRgb*>(m_image.bits()) + qsizetype(covered.top()) * stride + covered.left();
        const int rows = covered.height();
        markInside(covered.left(), covered.top(), covered.right(), covered.bottom());
        // A molecule's box is a few blocks wide; with their count fixed each row is a few moves.
        switch (sprite.blocks) {
        case 1: xorBlocks<1>(t, stride, sprite.first, sprite.stride, rows, 1); break;
        case 2: xorBlocks<2>(t, stride, sprite.first, sprite.stride, rows, 2); break;
        case 3: xorBlocks<3>(t, stride, sprite.first, sprite.stride, rows, 3); break;
        case 4: xorBlocks<4>(t, stride, sprite.first, sprite.stride, rows, 4); break;
        default: xorBlocks<0>(t, stride, sprite.first, sprite.stride, rows, sprite.blocks); break;
        }
        return;
    }
    // Cut by the picture's edge: the covered box's part inside it, pixel by pixel.
    const QRect target = covered & QRect(0, 0, m_imageWidth, m_imageHeight);
    if (target.isEmpty())
        return;
    markInside(target.left(), target.top(), target.right(), target.bottom());
    const qsizetype stride = m_bytesPerLine / qsizetype(sizeof(QRgb));
    QRgb* t = reinterpret_cast<QRgb*>(m_image.bits()) + qsizetype(target.top()) * stride + target.left();
    const QRgb* s =
        sprite.first + qsizetype(target.top() - covered.top()) * sprite.stride + (target.left() - covered.left());
    for (int y = target.height(); y > 0; --y, t += stride, s += sprite.stride)
        for (int x = 0; x < target.width(); ++x)
            t[x] ^= s[x];
}

namespace {

// Bresenham's walk from a to b, XOR-ing `bits` into each pixel once, skipping the pixels
// outside the picture.
void walkXorLineChecked(uchar* base, qsizetype bytesPerLine, int w, int h, QPoint a, QPoint b, QRgb bits)
{
    int x = a.x(), y = a.y();
    const int endX = b.x(), endY = b.y();
    const int dx = std::abs(endX - x), dy = -std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1, stepY = y < endY ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        if (x >= 0 && y >= 0 && x < w && y < h)
            reinterpret_cast<QRgb*>(base + qsizetype(y) * bytesPerLine)[x] ^= bits;
        if (x == endX && y == endY)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += stepX;
        }
        if (e2 <= dx) {
            err += dx;
            y += stepY;
        }
    }
}

// The fixed-point walk between two ends inside the picture, which it never leaves. The sum's
// upper half only ever grows by its growth's upper half (1 on a diagonal, else 0) plus the carry
// out of the lower half, so the pointer moves by a step and, on a carry, one more along the
// shorter axis: fewer instructions a pixel than working out each pixel's place afresh.
void walkXorLineInside(uchar* base, qsizetype bytesPerLine, const ThinLineWalk& walk, QRgb bits)
{
    const qsizetype stride = bytesPerLine / qsizetype(sizeof(QRgb));
    const qsizetype major = walk.alongX ? walk.majorStep : walk.majorStep * stride;
    const qsizetype minor = walk.alongX ? walk.minorStep * stride : walk.minorStep;
    const qsizetype step = major + qsizetype(walk.growth >> 32) * minor;
    const quint32 growth = quint32(walk.growth);
    QRgb* pixel = reinterpret_cast<QRgb*>(base + qsizetype(walk.from.y()) * bytesPerLine) + walk.from.x();
    quint32 fraction = quint32(walk.sumAt(0));
    for (int n = walk.length; n >= 0; --n) {
        *pixel ^= bits;
        const quint32 next = fraction + growth;
        pixel += step + (minor & -qsizetype(next < fraction));
        fraction = next;
    }
}

// The same walk for a line that leaves the picture: the steps along the longer axis are cut to
// the picture first, and each pixel then tests only its place along the shorter one.
void walkXorLineClipped(uchar* base, qsizetype bytesPerLine, int w, int h, const ThinLineWalk& walk, QRgb bits)
{
    const int majorFrom = walk.alongX ? walk.from.x() : walk.from.y();
    const int minorFrom = walk.alongX ? walk.from.y() : walk.from.x();
    const int majorLimit = walk.alongX ? w : h, minorLimit = walk.alongX ? h : w;
    // Pixel i lies at majorFrom + i * majorStep along the longer axis.
    const int first = std::max(walk.majorStep > 0 ? -majorFrom : majorFrom - (majorLimit - 1), 0);
    const int last = std::min(walk.majorStep > 0 ? majorLimit - 1 - majorFrom : majorFrom, walk.length);
    const qsizetype stride = bytesPerLine / qsizetype(sizeof(QRgb));
    QRgb* const pixels = reinterpret_cast<QRgb*>(base);
    quint64 sum = walk.sumAt(first);
    for (int i = first; i <= last; ++i, sum += walk.growth) {
        const int minor = minorFrom + int(sum >> 32) * walk.minorStep;
        if (unsigned(minor) >= unsigned(minorLimit))
            continue;
        const int major = majorFrom + i * walk.majorStep;
        const int x = walk.alongX ? major : minor, y = walk.alongX ? minor : major;
        pixels[qsizetype(y) * stride + x] ^= bits;
    }
}

} // namespace

void ImageSurface::xorThinLine(QPoint a, QPoint b, QRgb pen)
{
    const QRgb bits = pen & 0x00FFFFFFu;
    if (!bits)
        return;
    const int w = m_imageWidth, h = m_imageHeight;
    // One pointer to the picture: asking for a scan line per pixel checks it for sharing each time.
    uchar* const base = m_image.bits();
    const qsizetype bytesPerLine = m_bytesPerLine;
    const auto inside = [w, h](QPoint p) { return p.x() >= 0 && p.y() >= 0 && p.x() < w && p.y() < h; };
    const ThinLineWalk walk(a, b);
    const int left = std::min(a.x(), b.x()), top = std::min(a.y(), b.y());
    const int right = std::max(a.x(), b.x()), bottom = std::max(a.y(), b.y());
    const bool within = inside(a) && inside(b);
    if (within)
        markInside(left, top, right, bottom);
    else
        markBlocks(left, top, right, bottom);
    // Longer lines than any picture holds would need more bits for the walk's sums.
    if (!walk.exact())
        walkXorLineChecked(base, bytesPerLine, w, h, a, b, bits);
    else if (within)
        walkXorLineInside(base, bytesPerLine, walk, bits);
    else
        walkXorLineClipped(base, bytesPerLine, w, h, walk, bits);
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
        markInside(laid.left(), laid.top(), laid.right(), laid.bottom());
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
