#include "core/surface/CircleSprites.h"

#include <QPainter>
#include <cmath>
#include <cstring>

size_t CircleSprites::KeyHash::operator()(const Key& k) const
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

const CircleSprites::Sprite& CircleSprites::find(const Key& key)
{
    // A molecule is erased and drawn again with the same sprite; with random colours each has
    // its own, so the recent ones are kept at hand by their hash.
    const size_t hash = KeyHash()(key);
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
        m_last = {};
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

QRect CircleSprites::Sprite::xorOnto(QImage& picture, int width, int height, qsizetype bytesPerLine, QPoint at) const
{
    // A circle too small to cover a pixel changes nothing, and marks no block.
    if (covered.isEmpty())
        return QRect();
    const QRect box = covered.translated(at);
    const qsizetype pictureStride = bytesPerLine / qsizetype(sizeof(QRgb));
    if (box.left() >= 0 && box.top() >= 0 && box.left() + 4 * blocks <= width && box.bottom() < height) {
        // Wholly inside, as molecules mostly are: the covered box in blocks of four pixels, black
        // and all, which XOR nothing. A molecule's stretches are a few pixels long, and going
        // stretch by stretch costs more than the pixels.
        QRgb* const t = reinterpret_cast<QRgb*>(picture.bits()) + qsizetype(box.top()) * pictureStride + box.left();
        const int rows = box.height();
        // A molecule's box is a few blocks wide; with their count fixed each row is a few moves.
        switch (blocks) {
        case 1: xorBlocks<1>(t, pictureStride, first, stride, rows, 1); break;
        case 2: xorBlocks<2>(t, pictureStride, first, stride, rows, 2); break;
        case 3: xorBlocks<3>(t, pictureStride, first, stride, rows, 3); break;
        case 4: xorBlocks<4>(t, pictureStride, first, stride, rows, 4); break;
        default: xorBlocks<0>(t, pictureStride, first, stride, rows, blocks); break;
        }
        return box;
    }
    // Cut by the picture's edge: the covered box's part inside it, pixel by pixel.
    const QRect target = box & QRect(0, 0, width, height);
    if (target.isEmpty())
        return QRect();
    QRgb* t = reinterpret_cast<QRgb*>(picture.bits()) + qsizetype(target.top()) * pictureStride + target.left();
    const QRgb* s = first + qsizetype(target.top() - box.top()) * stride + (target.left() - box.left());
    for (int y = target.height(); y > 0; --y, t += pictureStride, s += stride)
        for (int x = 0; x < target.width(); ++x)
            t[x] ^= s[x];
    return target;
}
