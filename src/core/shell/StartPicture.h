#pragma once
#include "core/surface/DrawingSurface.h"

#include <QImage>
#include <QSize>
#include <cstdint>

/// The small pictures of the start page, drawn by the program in the hand of the book's
/// pictures: an open book, molecules flying in a box and striking its wall, the balloon rising
/// over the fields. They hold no words, so they read the same in every language.
class StartPicture {
public:
    enum Kind : int16_t { Book = 0, Molecules = 1, Balloon = 2 };
    static constexpr int Count = 3;

    /// Draws the picture over the whole of `surface`, which it paints itself, in copy mode;
    /// the surface's pen, fill, mode and width are as before when it is done.
    static void Draw(Kind kind, DrawingSurface& surface);
    /// The picture as an image of `size` logical pixels, `devicePixelRatio` device pixels to
    /// each, its lines `lineScale` times as wide as at Normal size.
    static QImage Image(Kind kind, QSize size, double devicePixelRatio = 1.0, double lineScale = 1.0);
};
