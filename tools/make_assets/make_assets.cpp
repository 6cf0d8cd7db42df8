// Renders the files that lie beside the program:
//   pot_t1.bmp   a closed container of gas, behind the particle demonstration on page 8
//   pot_t2.bmp   an open beaker of liquid, behind the particle demonstration on page 6
//   nimbuloo.avi a short clip of a hot-air balloon rising over a landscape (MPEG-4 Part 2)
// Usage: make_assets [output folder]   (ffmpeg must be on the PATH for the clip)

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRadialGradient>
#include <QStringList>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// ---------------------------------------------------------------- the two containers

// The demonstration works in twips on a picture whose pixel is 15 twips.
constexpr double TwipsPerPixel = 15.0;
// Twips to picture pixels as a fraction, not rounded: 1000 twips become 66.67, 4425 become 295.
double px(double twips) { return twips / TwipsPerPixel; }

constexpr int PotWidth = 300;  // 4500 twips: the demonstration spans 0..4480
constexpr int PotHeight = 320; // 4800 twips: room below the floor at 4425
// Both containers share this interior, x from 66.67 to 232 with the floor at y 295, so the two
// pictures keep the same walls and floor. Moving one of these values moves both pictures against
// the demonstration's own coordinates.
const double InnerLeft = px(1000);
const double InnerRight = px(3480);
const double InnerBottom = px(4425);
// Walls are drawn outside the interior, so a different thickness leaves the space inside
// unchanged.
constexpr double WallThickness = 6;

void drawBench(QPainter& p)
{
    // 295 + 6 + 2 = 303: two pixels of black stay between the container's floor and the bench,
    // whose ten pixels end at 313, inside the 320 of the picture.
    const double top = InnerBottom + WallThickness + 2;
    QLinearGradient g(0, top, 0, top + 10);
    g.setColorAt(0, QColor(120, 96, 70));
    g.setColorAt(1, QColor(60, 45, 32));
    p.fillRect(QRectF(20, top, PotWidth - 40, 10), g);
}

// A wall piece with a lit edge, so the container reads as solid against the black picture.
void drawWall(QPainter& p, const QRectF& r, const QColor& base, bool vertical)
{
    // The shading runs across the thin side of the piece: left to right for an upright wall, top
    // to bottom for a floor or lid. The light edge is therefore on the left or on top.
    QLinearGradient g =
        vertical ? QLinearGradient(r.left(), 0, r.right(), 0) : QLinearGradient(0, r.top(), 0, r.bottom());
    g.setColorAt(0, base.lighter(160));
    g.setColorAt(0.45, base);
    g.setColorAt(1, base.darker(170));
    p.fillRect(r, g);
}

QImage gasContainer()
{
    QImage img(PotWidth, PotHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // 2100 twips are y 140, the ceiling of the gas; the lid itself lies above it, from 134 to 140.
    const double lidBottom = px(2100);
    const QColor steel(120, 130, 145);
    const double outerLeft = InnerLeft - WallThickness;
    const double outerRight = InnerRight + WallThickness;

    drawBench(p);
    // Each side wall runs from 134, the top of the lid, to 301, the underside of the floor. The
    // extra two thicknesses in the height close the corners.
    drawWall(p,
             QRectF(outerLeft, lidBottom - WallThickness, WallThickness, InnerBottom - lidBottom + 2 * WallThickness),
             steel, true);
    drawWall(p,
             QRectF(InnerRight, lidBottom - WallThickness, WallThickness, InnerBottom - lidBottom + 2 * WallThickness),
             steel, true);
    drawWall(p, QRectF(outerLeft, InnerBottom, outerRight - outerLeft, WallThickness), steel, false);
    // Drawn after the side walls so that it covers their upper ends, and three pixels wider on
    // either side.
    drawWall(p, QRectF(outerLeft - 3, lidBottom - WallThickness, outerRight - outerLeft + 6, WallThickness), steel,
             false);

    // Bolts along the lid.
    p.setPen(Qt::NoPen);
    // Ten bolts, 18 pixels apart, from x 66.67 to 228.67; the limit keeps the last one clear of
    // the right end.
    for (double x = outerLeft + 6; x < outerRight - 3; x += 18) {
        p.setBrush(QColor(190, 198, 210));
        p.drawEllipse(QPointF(x, lidBottom - WallThickness / 2), 1.6, 1.6);
    }

    // A pressure gauge on a short pipe above the lid: the gas pushes on every wall.
    const QPointF gauge(px(2900), lidBottom - 34);
    // The pipe starts 10 below the gauge's centre, inside the face of radius 13 that is painted
    // later, so no gap shows between them. It ends at y 134, on top of the lid.
    p.fillRect(QRectF(gauge.x() - 2.5, gauge.y() + 10, 5, lidBottom - WallThickness - gauge.y() - 10),
               steel.darker(120));
    QRadialGradient face(gauge, 14);
    face.setColorAt(0, QColor(250, 250, 240));
    face.setColorAt(1, QColor(200, 200, 190));
    p.setBrush(face);
    p.setPen(QPen(QColor(90, 95, 105), 2.5));
    p.drawEllipse(gauge, 13, 13);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // Nine ticks clockwise over 270 degrees: k = 0 at 225 (lower left), k = 4 at 90 (straight up),
    // k = 8 at -45 (lower right). The sine is negated because y grows downwards.
    for (int k = 0; k <= 8; ++k) {
        const double a = qDegreesToRadians(225.0 - k * 33.75);
        const QPointF dir(std::cos(a), -std::sin(a));
        p.drawLine(gauge + dir * 8.5, gauge + dir * 11);
    }
    // Same angle convention as the ticks: 110 degrees lies a little left of straight up, about 43
    // % of the way along the scale.
    const double needle = qDegreesToRadians(110.0);
    p.setPen(QPen(QColor(200, 20, 20), 1.5));
    p.drawLine(gauge, gauge + QPointF(std::cos(needle), -std::sin(needle)) * 9);
    p.setBrush(QColor(40, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(gauge, 1.5, 1.5);
    return img;
}

// Built on the same interior and bench as gasContainer, but without a lid. The liquid is painted
// before the glass, so the walls cover the soft edges of the liquid and the ends of its surface
// line.
QImage liquidBeaker()
{
    QImage img(PotWidth, PotHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    const double surface = px(2600);
    const double rimTop = px(1500);
    const QColor glass(150, 180, 200);
    const double outerLeft = InnerLeft - WallThickness;
    const double outerRight = InnerRight + WallThickness;

    drawBench(p);

    // The liquid, darker with depth; the meniscus climbs a little at the glass.
    QPainterPath liquid;
    // The edge starts 4 pixels up the glass and is level 14 pixels further in. The control point
    // lies at the height of the surface, so the curve runs into the straight part without a kink;
    // the right side mirrors this.
    liquid.moveTo(InnerLeft, surface - 4);
    liquid.quadTo(InnerLeft + 6, surface, InnerLeft + 14, surface);
    liquid.lineTo(InnerRight - 14, surface);
    liquid.quadTo(InnerRight - 6, surface, InnerRight, surface - 4);
    liquid.lineTo(InnerRight, InnerBottom);
    liquid.lineTo(InnerLeft, InnerBottom);
    liquid.closeSubpath();
    // Above `surface` the gradient keeps its first colour, so the raised rim at the glass matches
    // the top of the liquid.
    QLinearGradient depth(0, surface, 0, InnerBottom);
    depth.setColorAt(0, QColor(10, 40, 95));
    depth.setColorAt(1, QColor(0, 12, 45));
    p.fillPath(liquid, depth);
    p.setPen(QPen(QColor(90, 150, 220), 1.2));
    p.setBrush(Qt::NoBrush);
    // Repeats only the upper edge of `liquid`; stroking that path itself would also outline the
    // sides and the floor. A change to the meniscus has to be made in both paths.
    QPainterPath surfaceLine;
    surfaceLine.moveTo(InnerLeft, surface - 4);
    surfaceLine.quadTo(InnerLeft + 6, surface, InnerLeft + 14, surface);
    surfaceLine.lineTo(InnerRight - 14, surface);
    surfaceLine.quadTo(InnerRight - 6, surface, InnerRight, surface - 4);
    p.drawPath(surfaceLine);

    // Glass walls with a lip at the rim and a spout on the left.
    drawWall(p, QRectF(outerLeft, rimTop, WallThickness, InnerBottom - rimTop), glass, true);
    drawWall(p, QRectF(InnerRight, rimTop, WallThickness, InnerBottom - rimTop), glass, true);
    drawWall(p, QRectF(outerLeft, InnerBottom, outerRight - outerLeft, WallThickness), glass, false);
    p.setPen(Qt::NoPen);
    p.setBrush(glass.lighter(130));
    // The left lip stands out 5 pixels past the wall as the spout, the right one only 3.
    p.drawRoundedRect(QRectF(outerLeft - 5, rimTop - 3, WallThickness + 5, 5), 2, 2);
    p.drawRoundedRect(QRectF(InnerRight, rimTop - 3, WallThickness + 3, 5), 2, 2);

    // Graduation marks on the outside of the right wall.
    p.setPen(QPen(QColor(200, 220, 235), 1));
    int n = 0;
    // Eighteen marks from y 285 up to 115. Every fifth, starting with the lowest, is 8 pixels
    // long, the others 4.
    for (double y = InnerBottom - 10; y > rimTop + 12; y -= 10, ++n)
        p.drawLine(QPointF(outerRight + 2, y), QPointF(outerRight + (n % 5 == 0 ? 10 : 6), y));
    return img;
}

// ---------------------------------------------------------------- the balloon clip

constexpr int ClipWidth = 320; // the clip frame is 321 x 225 pixels; even sizes suit the codec
constexpr int ClipHeight = 224;
constexpr int FramesPerSecond = 25;
constexpr double ClipSeconds = 15.0;
// The y where the sky's gradient ends; the bands of hills are placed relative to it.
constexpr double Horizon = 150;

// Eases from 0 to 1 with no slope at either end. The clamp matters because clipFrame passes values
// up to 1.15, for which the bare polynomial would fall back to about 0.93.
double smoothstep(double s)
{
    s = std::clamp(s, 0.0, 1.0);
    return s * s * (3 - 2 * s);
}

// Cheap deterministic wobble for hill outlines.
double ridge(double x, double a, double b, double c)
{
    // The weights add up to 1, so the result stays within -1..1; the hill outlines rely on that to
    // keep within their height.
    return std::sin(x * a + c) * 0.6 + std::sin(x * b + 2 * c) * 0.4;
}

void drawSky(QPainter& p)
{
    QLinearGradient sky(0, 0, 0, Horizon);
    sky.setColorAt(0, QColor(52, 102, 186));
    sky.setColorAt(0.7, QColor(130, 175, 225));
    sky.setColorAt(1, QColor(205, 222, 238));
    // Reaches 10 below the horizon, to y 160. The farthest hills begin no lower than 154, so sky
    // and hills together cover the whole frame.
    p.fillRect(QRectF(0, 0, ClipWidth, Horizon + 10), sky);

    // The glow fades to nothing at radius 30, the radius of the ellipse, so no rim shows.
    QRadialGradient sun(QPointF(34, 30), 30);
    sun.setColorAt(0, QColor(255, 252, 225, 255));
    sun.setColorAt(0.25, QColor(255, 245, 190, 230));
    sun.setColorAt(1, QColor(255, 245, 190, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sun);
    p.drawEllipse(QPointF(34, 30), 30, 30);
}

// Each puff is an x offset, a y offset and a radius in units of `size`. The cloud reaches about
// 1.7 sizes to the left of `cx` and 1.55 to the right, which the margin in drawClouds must exceed.
void drawCloud(QPainter& p, double cx, double cy, double size, int alpha)
{
    static const double puffs[][3] = {
        {-1.0, 0.15, 0.55}, {-0.45, -0.15, 0.75}, {0.2, -0.25, 0.85}, {0.8, 0.05, 0.6}, {0.1, 0.25, 0.7}};
    p.setPen(Qt::NoPen);
    for (const auto& f : puffs) {
        const QPointF c(cx + f[0] * size, cy + f[1] * size);
        const double r = f[2] * size;
        // The gradient's centre sits above the puff's, which leaves the top white and the
        // underside greyer.
        QRadialGradient g(c - QPointF(0, r * 0.3), r * 1.2);
        g.setColorAt(0, QColor(255, 255, 255, alpha));
        g.setColorAt(1, QColor(225, 232, 242, alpha));
        p.setBrush(g);
        p.drawEllipse(c, r * 1.25, r * 0.8);
    }
}

// Positions follow from `t` alone, with speeds in pixels per second; nothing is carried over
// between frames, so they can be drawn in any order.
void drawClouds(QPainter& p, double t)
{
    struct Cloud {
        double x, y, size, speed;
        int alpha;
    };
    static const Cloud clouds[] = {
        {110, 44, 16, 2.0, 235}, {215, 24, 12, 1.4, 215}, {250, 70, 10, 2.6, 225}, {110, 88, 8, 1.0, 200}};
    const double span = ClipWidth + 80;
    for (const Cloud& c : clouds) {
        // Keeps x in -40..360, so a cloud jumps back only while out of sight: the largest reaches
        // 27 pixels to the left and 25 to the right. Within the clip none gets that far; the one
        // starting at 250 ends near 289.
        const double x = std::fmod(c.x + c.speed * t + 40, span) - 40;
        drawCloud(p, x, c.y, c.size, c.alpha);
    }
}

void drawHills(QPainter& p)
{
    // Fills from a wavy outline down to the bottom of the frame. The outline stays between `base -
    // height` and `base`; the middle band, for instance, lies between 146 and 172.
    auto band = [&](double base, double height, double a, double b, double phase, QColor top, QColor bottom) {
        QPainterPath path;
        path.moveTo(0, ClipHeight);
        for (int x = 0; x <= ClipWidth; x += 4)
            path.lineTo(x, base - height * (0.5 + 0.5 * ridge(x, a, b, phase)));
        path.lineTo(ClipWidth, ClipHeight);
        path.closeSubpath();
        QLinearGradient g(0, base - height, 0, ClipHeight);
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        p.fillPath(path, g);
    };
    // Farthest first, as each nearer band paints over the lower part of the one behind it.
    band(Horizon + 4, 34, 0.021, 0.047, 0.7, QColor(128, 158, 170), QColor(150, 175, 170));
    band(Horizon + 22, 26, 0.030, 0.071, 2.1, QColor(96, 150, 84), QColor(70, 120, 60));
    band(Horizon + 48, 16, 0.018, 0.053, 4.0, QColor(88, 160, 64), QColor(48, 110, 40));

    // A few trees on the near meadow and a path through it.
    p.setPen(QPen(QColor(196, 180, 130), 3, Qt::SolidLine, Qt::RoundCap));
    QPainterPath track;
    track.moveTo(30, ClipHeight);
    track.cubicTo(70, 205, 150, 214, 205, 196);
    // drawCloud leaves its white brush set; with it, drawPath would also fill the area between the
    // curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(track);
    p.setPen(Qt::NoPen);
    // Each pair is the top centre of a trunk, which goes 7 pixels down from there; the crown is
    // painted over its upper end.
    static const double trees[][2] = {{18, 192}, {150, 188}, {176, 195}, {232, 186}, {292, 198}, {306, 190}};
    for (const auto& tr : trees) {
        p.fillRect(QRectF(tr[0] - 1, tr[1], 2, 7), QColor(80, 55, 30));
        QRadialGradient crown(QPointF(tr[0] - 2, tr[1] - 4), 8);
        crown.setColorAt(0, QColor(70, 130, 50));
        crown.setColorAt(1, QColor(25, 70, 25));
        p.setBrush(crown);
        p.drawEllipse(QPointF(tr[0], tr[1] - 2), 5, 6);
    }
}

// Half-width of the envelope at height y (0 at the crown, grows downwards), for sphere radius r.
double envelopeHalfWidth(double y, double r, double throat)
{
    // Circle part: with r = 20 and y = 8 the half-width is sqrt(400 - 144) = 16. The max keeps
    // rounding, or a y above the crown, from giving the root of a negative number.
    if (y <= r)
        return std::sqrt(std::max(0.0, r * r - (r - y) * (r - y)));
    // Below the widest point a quarter cosine narrows from r to the throat over 1.15 r. It starts
    // without slope, so it joins the circle smoothly; further down the width stays at the throat.
    const double s = std::min(1.0, (y - r) / (1.15 * r));
    return throat + (r - throat) * std::cos(s * M_PI / 2);
}

// The balloon with its crown at (cx, top); `spin` turns the gores slowly about the vertical axis.
void drawBalloon(QPainter& p, double cx, double top, double scale, double spin, bool burning, double t)
{
    // The proportions here, 20 and 1.15 × 20 for the envelope, 10 for the ropes and 7 for the
    // basket, are repeated in balloonTotalHeight and must change together with it.
    const double r = 20 * scale;
    const double throat = 4.5 * scale;
    const double envelopeHeight = r + 1.15 * r;
    const int steps = 40;

    // Down the right side, then back up the left, sampled at the same 41 heights the gores use, so
    // that their edges agree with the outline.
    QPainterPath outline;
    for (int i = 0; i <= steps; ++i) {
        const double y = envelopeHeight * i / steps;
        const QPointF pt(cx + envelopeHalfWidth(y, r, throat), top + y);
        i == 0 ? outline.moveTo(pt) : outline.lineTo(pt);
    }
    for (int i = steps; i >= 0; --i) {
        const double y = envelopeHeight * i / steps;
        outline.lineTo(cx - envelopeHalfWidth(y, r, throat), top + y);
    }
    outline.closeSubpath();

    // Gores: twelve panels around the envelope, each seen between two meridians.
    static const QColor colours[] = {QColor(214, 40, 40), QColor(250, 200, 40), QColor(30, 90, 190)};
    // Twelve is a multiple of the three colours, so the pattern also closes where the last gore
    // meets the first.
    const int gores = 12;
    p.save();
    p.setClipPath(outline);
    // An undercoat, so that the soft seams between neighbouring gores show red and not the
    // landscape.
    p.fillPath(outline, colours[0]);
    for (int j = 0; j < gores; ++j) {
        // Angles are measured from the side facing the viewer, and only -90..90 degrees can be
        // seen. A gore from 75 to 105 is cut at 90; one from 120 to 150 ends up with a1 below a0
        // and is skipped.
        double a0 = std::remainder(spin + j * 2 * M_PI / gores, 2 * M_PI);
        double a1 = a0 + 2 * M_PI / gores;
        a0 = std::max(a0, -M_PI / 2);
        a1 = std::min(a1, M_PI / 2);
        if (a1 <= a0)
            continue;
        QPainterPath gore;
        for (int i = 0; i <= steps; ++i) {
            const double y = envelopeHeight * i / steps;
            // The sine projects the meridian onto the picture: a gore from 0 to 30 degrees takes
            // half of the half-width, one from 60 to 90 only about 13 %.
            const QPointF pt(cx + envelopeHalfWidth(y, r, throat) * std::sin(a0), top + y);
            i == 0 ? gore.moveTo(pt) : gore.lineTo(pt);
        }
        for (int i = steps; i >= 0; --i) {
            const double y = envelopeHeight * i / steps;
            gore.lineTo(cx + envelopeHalfWidth(y, r, throat) * std::sin(a1), top + y);
        }
        gore.closeSubpath();
        p.fillPath(gore, colours[j % 3]);
    }
    // Sunlight from the upper right.
    QRadialGradient light(QPointF(cx + 0.35 * r, top + 0.55 * r), 1.7 * r);
    light.setColorAt(0, QColor(255, 255, 255, 90));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 30, 120));
    p.fillPath(outline, light);
    // Drops the clip to the envelope; otherwise the ropes, flame and basket below it would not
    // appear.
    p.restore();
    p.setPen(QPen(QColor(60, 20, 20, 160), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    // Load ring, ropes and basket.
    const double ringY = top + envelopeHeight;
    const double basketTop = ringY + 10 * scale;
    const double basketW = 9 * scale;
    const double basketH = 7 * scale;
    p.setPen(QPen(QColor(70, 50, 35), 0.8));
    p.drawLine(QPointF(cx - throat, ringY), QPointF(cx - basketW / 2, basketTop));
    p.drawLine(QPointF(cx + throat, ringY), QPointF(cx + basketW / 2, basketTop));
    p.drawLine(QPointF(cx - throat * 0.4, ringY), QPointF(cx - basketW / 6, basketTop));
    p.drawLine(QPointF(cx + throat * 0.4, ringY), QPointF(cx + basketW / 6, basketTop));
    p.fillRect(QRectF(cx - throat, ringY - 1, 2 * throat, 2), QColor(60, 40, 30));

    if (burning) {
        // Between 0.6 and 1. The phase moves on by 41 / 25 = 1.64 radians per frame, so the
        // flame's height differs clearly from one frame to the next.
        const double flicker = 0.8 + 0.2 * std::sin(t * 41.0);
        QPainterPath flame;
        const double fy = basketTop - 1;
        flame.moveTo(cx - 2 * scale, fy);
        // At full flicker the tip is 9 × scale above the burner, just about at the load ring.
        flame.quadTo(cx - 2.5 * scale, fy - 5 * scale * flicker, cx, fy - 9 * scale * flicker);
        flame.quadTo(cx + 2.5 * scale, fy - 5 * scale * flicker, cx + 2 * scale, fy);
        flame.closeSubpath();
        QLinearGradient fg(0, fy, 0, fy - 9 * scale);
        fg.setColorAt(0, QColor(60, 120, 255, 230));
        fg.setColorAt(0.3, QColor(255, 230, 90, 240));
        fg.setColorAt(1, QColor(255, 120, 20, 0));
        p.fillPath(flame, fg);
    }

    QLinearGradient wicker(cx - basketW / 2, 0, cx + basketW / 2, 0);
    wicker.setColorAt(0, QColor(150, 100, 50));
    wicker.setColorAt(1, QColor(100, 65, 30));
    const QRectF basket(cx - basketW / 2, basketTop, basketW, basketH);
    p.fillRect(basket, wicker);
    p.setPen(QPen(QColor(70, 45, 20), 0.6));
    p.drawRect(basket);
    p.drawLine(QPointF(basket.left(), basket.top() + basketH / 2), QPointF(basket.right(), basket.top() + basketH / 2));
}

// From crown to basket floor: 60 pixels at scale 1, 45 at 0.75. clipFrame uses it to turn the
// height of the basket floor into that of the crown.
double balloonTotalHeight(double scale) { return (20 + 1.15 * 20 + 10 + 7) * scale; }

// A frame depends on `t` alone. The new image starts with undefined pixels, so sky and hills must
// cover all of it; the order of the calls is back to front.
QImage clipFrame(double t)
{
    QImage img(ClipWidth, ClipHeight, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    drawSky(p);
    drawClouds(p, t);
    drawHills(p);

    // On the meadow for the first seconds while the burner heats the air, then up and away
    // with the wind, which blows stronger higher up.
    const double liftOff = 2.0;
    // 0 until lift-off and 1 at the end; t = 8.5 gives 0.5. The lower limit also keeps the power
    // for `cx` from getting a negative base, which would give NaN.
    const double s = std::clamp((t - liftOff) / (ClipSeconds - liftOff), 0.0, 1.0);
    // The factor ends the climb early, at s = 0.87 or about 13.3 s; from then on the balloon only
    // drifts and bobs.
    const double rise = smoothstep(s * 1.15);
    const double scale = 1.0 - 0.25 * rise;
    const double ground = 199;
    // The bobbing is multiplied by `rise`, so it grows from nothing and there is no jump at
    // lift-off. At full height the basket floor is near y 71 and the crown near 26.
    const double basketBottom = ground - 128 * rise + (t > liftOff ? 1.5 * std::sin((t - liftOff) * 1.3) * rise : 0);
    // From 78 to 253, slowly at first: halfway through the flight it has covered only 38 % of the
    // way.
    const double cx = 78 + 175 * std::pow(s, 1.4);
    // Steadily until 3 s, then for the first 0.9 s of every fourth second: at 4, 8 and 12.
    const bool burning = t < liftOff + 1.0 || std::fmod(t, 4.0) < 0.9;

    // Shadow on the ground, fainter and wider as the balloon climbs.
    const double shadowX = cx + 40 * rise;
    p.setPen(Qt::NoPen);
    // Opacity goes from 130 down to 20, so a faint shadow remains at full height.
    p.setBrush(QColor(20, 50, 15, int(110 * (1 - rise) + 20)));
    p.drawEllipse(QPointF(shadowX, ground + 1), 12 + 10 * rise, 2.5 + rise);

    drawBalloon(p, cx, basketBottom - balloonTotalHeight(scale), scale, 0.35 * t, burning, t);
    return img;
}

bool writeClip(const QString& file)
{
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Raw video has no header: the size, rate and first pixel format, given before the input, must
    // match the bytes written below. The second pixel format is for the output. Standard input
    // carries the frames, so a question about overwriting could not be answered there; -y avoids
    // it.
    ffmpeg.start(QStringLiteral("ffmpeg"), {"-y",
                                            "-loglevel",
                                            "error",
                                            "-f",
                                            "rawvideo",
                                            "-pix_fmt",
                                            "rgb24",
                                            "-video_size",
                                            QStringLiteral("%1x%2").arg(ClipWidth).arg(ClipHeight),
                                            "-framerate",
                                            QString::number(FramesPerSecond),
                                            "-i",
                                            "-",
                                            "-an",
                                            "-c:v",
                                            "mpeg4",
                                            "-q:v",
                                            "3",
                                            "-g",
                                            QString::number(FramesPerSecond),
                                            "-pix_fmt",
                                            "yuv420p",
                                            "-fflags",
                                            "+bitexact",
                                            "-flags:v",
                                            "+bitexact",
                                            file});
    if (!ffmpeg.waitForStarted()) {
        std::fprintf(stderr, "make_assets: ffmpeg could not be started\n");
        return false;
    }
    // 375 frames; the last one shows t = 14.96.
    const int frames = int(ClipSeconds * FramesPerSecond);
    for (int f = 0; f < frames; ++f) {
        const QImage frame = clipFrame(double(f) / FramesPerSecond).convertToFormat(QImage::Format_RGB888);
        // Row by row, because QImage pads rows to a multiple of 4 bytes. 320 pixels make 960 bytes
        // and need no padding, but a width of 321 would, and the extra byte would shift the rows
        // that follow.
        for (int y = 0; y < frame.height(); ++y)
            ffmpeg.write(reinterpret_cast<const char*>(frame.constScanLine(y)), qint64(frame.width()) * 3);
        // No event loop runs here, so without this wait the frames, 215,040 bytes apiece, would
        // pile up in memory.
        ffmpeg.waitForBytesWritten(-1);
    }
    // The end of its input tells ffmpeg to finish the file; without it the unlimited wait below
    // would not return.
    ffmpeg.closeWriteChannel();
    ffmpeg.waitForFinished(-1);
    // The exit code means something only after a normal exit, hence both tests. They alone decide
    // the result, as the writes above are not checked.
    return ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

bool saveBmp(const QImage& img, const QString& file)
{
    if (img.convertToFormat(QImage::Format_RGB888).save(file, "BMP"))
        return true;
    std::fprintf(stderr, "make_assets: could not write %s\n", qPrintable(file));
    return false;
}

} // namespace

// The exit code is 0 only when everything asked for was written. The first argument is taken as
// the folder, so --frames comes after it.
int main(int argc, char** argv)
{
    // No GUI application is needed: the pictures are painted into QImage without any text, which
    // works without a display.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QDir out(args.size() > 1 ? args.at(1) : QStringLiteral("assets"));
    if (!out.exists() && !QDir().mkpath(out.path())) {
        std::fprintf(stderr, "make_assets: no folder %s\n", qPrintable(out.path()));
        return 1;
    }
    bool ok = saveBmp(gasContainer(), out.filePath(QStringLiteral("pot_t1.bmp")));
    // The call stands before `&& ok` so that it runs even when the first picture failed.
    ok = saveBmp(liquidBeaker(), out.filePath(QStringLiteral("pot_t2.bmp"))) && ok;
    // The stills take the place of the clip, so this mode does without ffmpeg; both container
    // pictures are written either way.
    if (args.contains(QStringLiteral("--frames"))) {
        // Stills of the clip for looking at.
        for (double t : {0.0, 2.5, 7.5, 14.9})
            clipFrame(t).save(out.filePath(QStringLiteral("frame_%1.png").arg(t)));
    } else {
        ok = writeClip(out.filePath(QStringLiteral("nimbuloo.avi"))) && ok;
    }
    return ok ? 0 : 1;
}
