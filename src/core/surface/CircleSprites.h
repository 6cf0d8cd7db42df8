#pragma once
#include "core/surface/DrawingSurface.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <unordered_map>

/// The circles of a picture's XOR pen as ready-made pictures: molecules are drawn and erased
/// thousands of times a second, each with the circle it had, so every circle is drawn by the
/// painter once and then only XOR-ed on, four pixels at a time.
class CircleSprites {
public:
    /// What a sprite is drawn with.
    struct Key {
        double radius; // device pixels
        QRgb pen;
        QRgb fill;
        int width;
        bool filled;
        bool operator==(const Key& o) const
        {
            return radius == o.radius && pen == o.pen && fill == o.fill && width == o.width && filled == o.filled;
        }
    };
    struct Sprite {
        // Three black columns wider than the figure needs, so that its covered box can be read
        // in whole blocks of four pixels.
        QImage image;
        QPoint offset; // of the top-left corner from the centre pixel
        // The box the figure covers.
        QRect covered;
        // The blocks of four pixels across the covered box, and the box's first pixel in `image`.
        int blocks = 0;
        const QRgb* first = nullptr;
        qsizetype stride = 0; // pixels from one row of `image` to the next

        /// XORs the covered stretches onto `picture` (`width` x `height` device pixels, rows
        /// `bytesPerLine` apart) with the top-left corner at `at`. Answers the box of pixels it
        /// reached, empty when none.
        QRect xorOnto(QImage& picture, int width, int height, qsizetype bytesPerLine, QPoint at) const;
    };

    /// The sprite of a circle asked for with `radius` (scale units), the colours, the pen's width
    /// and the fill: the last one again when asked alike, as a molecule is erased and drawn again
    /// with it; otherwise the one of `keyOf()`, drawn when it is new.
    template <class KeyOf>
    const Sprite& circle(float radius, Color pen, Color fill, int width, bool filled, KeyOf keyOf)
    {
        LastCircle& last = m_last;
        if (!last.sprite || last.radius != radius || last.pen != pen || last.filled != filled
            || (filled && last.fill != fill) || last.width != width)
            last = {&find(keyOf()), radius, pen, fill, width, filled};
        return *last.sprite;
    }
    /// Forgets the last circle: at another scale the same radius is another sprite.
    void forgetLast() { m_last = {}; }

private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    const Sprite& find(const Key& key);

    std::unordered_map<Key, Sprite, KeyHash> m_sprites;
    struct Recent {
        Key key;
        const Sprite* sprite;
    };
    std::array<Recent, 64> m_recent{};
    // The last circle's sprite by what the circle was asked with. Forgotten when the scale
    // changes or the sprites are dropped.
    struct LastCircle {
        const Sprite* sprite = nullptr;
        float radius = 0; // scale units
        Color pen = 0, fill = 0;
        int width = 0;
        bool filled = false;
    };
    LastCircle m_last;
};
