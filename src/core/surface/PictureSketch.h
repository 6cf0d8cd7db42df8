#pragma once
#include "core/surface/DrawingSurface.h"

#include <QString>
#include <utility>
#include <vector>

/// The colours of the program's own pictures.
namespace SketchColour {
constexpr Color Sky = RGB(176, 214, 250);
constexpr Color SkyHigh = RGB(120, 175, 235);
constexpr Color Grass = RGB(90, 160, 70);
constexpr Color Paper = RGB(250, 248, 240);
constexpr Color Ink = RGB(30, 30, 40);
constexpr Color Envelope = RGB(215, 50, 40);
constexpr Color EnvelopeStripe = RGB(250, 200, 60);
constexpr Color Basket = RGB(140, 90, 40);
constexpr Color Rope = RGB(90, 60, 30);
constexpr Color Flame = RGB(255, 150, 0);
constexpr Color WallGrey = RGB(130, 130, 140);
constexpr Color MoleculeBlue = RGB(60, 110, 220);
constexpr Color MoleculeRed = RGB(220, 60, 50);
constexpr Color Velocity = RGB(0, 140, 0);
constexpr Color ForceRed = RGB(200, 0, 0);
constexpr Color LiftBlue = RGB(0, 70, 200);
constexpr Color NetPurple = RGB(140, 0, 160);
constexpr Color Water = RGB(120, 170, 240);
constexpr Color Glass = RGB(225, 240, 255);
} // namespace SketchColour

/// The pen the program's pictures are drawn with: a picture is laid out on a square of
/// `DesignSize` twips and drawn stretched to the surface's scale, so it fills a picture box of
/// any size; circles, labels and the balloon keep their shape at the smaller of the two stretches.
class PictureSketch {
public:
    /// Side of the square the pictures are laid out on, in twips.
    static constexpr float DesignSize = 4500;

    explicit PictureSketch(DrawingSurface& s);

    /// Design twips to the surface's scale.
    float X(float x) const { return m_s.ScaleLeft() + x * m_sx; }
    float Y(float y) const { return m_s.ScaleTop() + y * m_sy; }

    /// The whole picture in one colour.
    void background(Color c);
    void box(float x1, float y1, float x2, float y2, Color c);
    void frame(float x1, float y1, float x2, float y2, Color c, int width = 1);
    void line(float x1, float y1, float x2, float y2, Color c, int width = 1);
    void dashed(float x1, float y1, float x2, float y2, Color c, float dash = 120);
    void disc(float x, float y, float r, Color fill, Color outline);
    void ring(float x, float y, float r, Color c, int width = 1);
    /// A filled triangle, as a fan of lines from its first corner; dense enough for any scale.
    void triangle(float ax, float ay, float bx, float by, float cx, float cy, Color c);
    void arrow(float x1, float y1, float x2, float y2, Color c, int width = 3, float head = 170);
    /// A molecule's velocity arrow from (x, y) at angle `a` (radians), `speed` long, turned round
    /// along each axis where it would leave the box the molecule flies in.
    void velocityArrow(float x, float y, float a, float speed, float left, float top, float right, float bottom);
    enum Align { Left, Centre, Right };
    /// A label of the book's words, in the current language, whose box has its vertical middle
    /// at y; a text longer than the picture has room for is set smaller to fit.
    void label(float x, float y, const QString& words, Color c, Align align = Centre, float points = 8);
    /// A label on a patch of `paper`, readable over lines.
    void patchLabel(float x, float y, const QString& words, Color c, Color paper, float points = 8);
    /// A small hot-air balloon with its crown at (cx, top), `size` times the common one (an
    /// envelope of 1800 twips across).
    void balloon(float cx, float top, float size = 1.0f);
    /// From the crown to the bottom of the basket.
    float balloonHeight(float size = 1.0f) const { return 900 * size * 3.4f; }
    /// Sky, a darker band at the top and, if asked, grass along the bottom.
    void sky(bool ground = true);
    void molecule(float x, float y, Color c, float r = 90) { disc(x, y, r, c, SketchColour::Ink); }

private:
    DrawingSurface& m_s;
    float m_sx, m_sy, m_scale;
};

/// Places that look scattered but are the same at every drawing: a number in [0, 1) for `i` and
/// `salt`; the program's shared random numbers stay untouched.
float Scatter(int i, int salt);

/// Places spread over a rectangle, one in each of `cols` x `rows` cells and shifted a little
/// within it, never nearer the cell's edge than `keepOut` of it, so that no two molecules overlap.
std::vector<std::pair<float, float>> Spread(float left, float top, float right, float bottom, int cols, int rows,
                                            int salt, float keepOut = 0.3f);

/// Marks the words of a picture: tools/book_ts.py gathers them into the book's translations,
/// and a label shows them in the current language.
constexpr const char* pictureWords(const char* asDesigned) { return asDesigned; }
