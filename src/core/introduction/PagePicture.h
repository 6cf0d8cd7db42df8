#pragma once
#include "core/surface/DrawingSurface.h"
#include "core/surface/PictureSketch.h"

#include <QString>
#include <QStringList>

/// The pictures of the Introduction's pages that hold no laboratory, drawn by the program on
/// the page's picture box: a balloon with its forces, molecules in a solid, a liquid and a gas,
/// a molecule bouncing off a wall, impulses adding up to a force, and so on.
///
/// Each picture is laid out on a square of `DesignSize` twips and stretched to the surface's
/// scale, so it fills a picture box of any size; labels grow with it. A picture covers the
/// whole surface (it paints its own background) and is drawn in copy mode; the surface's
/// pen, fill, mode, width and font size are as before when it is done.
class PagePicture {
public:
    /// Side of the square the pictures are laid out on, in twips: the Introduction's picture.
    static constexpr float DesignSize = PictureSketch::DesignSize;

    /// Every picture there is, in the order of the book.
    static QStringList Names();
    static bool Exists(const QString& name);

    /// Draws the picture `name` over the whole of `surface`. An unknown name draws nothing,
    /// answers false and, when `problem` is given, says there is no such picture.
    static bool Draw(const QString& name, DrawingSurface& surface, QString* problem = nullptr);
};
