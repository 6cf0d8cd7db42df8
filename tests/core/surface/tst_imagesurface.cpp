#include "core/surface/ImageSurface.h"

#include <QPoint>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>
#include <cmath>
#include <vector>

namespace {

// The colours a picture shows, as packed values.
Color pixel(const ImageSurface& s, int x, int y)
{
    const QRgb p = s.image().pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

QSet<Color> coloursOf(const ImageSurface& s)
{
    QSet<Color> set;
    for (int y = 0; y < s.image().height(); ++y)
        for (int x = 0; x < s.image().width(); ++x)
            set.insert(pixel(s, x, y));
    return set;
}

// A picture with a varied background, so that a stray XOR shows anywhere.
void paintNoise(ImageSurface& s, QRandomGenerator& rng)
{
    s.setDrawMode(DrawModeCopy);
    s.setDrawWidth(1);
    for (int i = 0; i < 40; ++i)
        s.Line(float(rng.generateDouble() * s.ScaleWidth()), float(rng.generateDouble() * s.ScaleHeight()),
               float(rng.generateDouble() * s.ScaleWidth()), float(rng.generateDouble() * s.ScaleHeight()),
               Color(rng.bounded(0x1000000)), LineBox::BoxFilled);
}

// A whole or half unit a little beyond a picture of `size` units on either side, now and then
// much further.
float nearPicture(QRandomGenerator& rng, float size)
{
    const float far = rng.bounded(20) == 0 ? 3 * size : 0.2f * size;
    return std::round(float(rng.generateDouble() * (size + 2 * far) - far) * 2) / 2;
}

enum Figure { LineFigure, StepFigure, FromCurrent, BoxOutline, BoxFilledWithPen, CircleFigure, PointFigure, PolygonFigure, FigureKinds };

void drawRandomFigure(ImageSurface& s, int kind, QRandomGenerator& rng)
{
    const auto rx = [&] { return float(rng.generateDouble() * (s.ScaleWidth() + 400) - 200); };
    const auto ry = [&] { return float(rng.generateDouble() * (s.ScaleHeight() + 400) - 200); };
    const Color pen = Color(rng.bounded(0x1000000));
    switch (kind) {
    case LineFigure: s.Line(rx(), ry(), rx(), ry(), pen); break;
    case StepFigure: s.LineStep(rx(), ry(), float(rng.bounded(-900, 900)), float(rng.bounded(-900, 900)), pen); break;
    case FromCurrent: s.LineTo(rx(), ry(), pen); break;
    case BoxOutline: s.Line(rx(), ry(), rx(), ry(), pen, LineBox::Box); break;
    case BoxFilledWithPen: s.Line(rx(), ry(), rx(), ry(), pen, LineBox::BoxFilled); break;
    case CircleFigure: s.Circle(rx(), ry(), float(rng.bounded(0, 900)), pen); break;
    case PointFigure: s.PSet(rx(), ry(), pen); break;
    case PolygonFigure: {
        QPoint pts[5];
        for (QPoint& p : pts)
            p = QPoint(int(rng.bounded(-10, s.pixelWidth() + 10)), int(rng.bounded(-10, s.pixelHeight() + 10)));
        s.setPolyFillMode(rng.bounded(2) ? 2 : 1);
        s.Polygon(pts, 5);
        break;
    }
    }
}

} // namespace

class tst_ImageSurface : public QObject {
    Q_OBJECT
private slots:
    void scaleInTwipsAndPixels();
    void xorTwiceRestores_data();
    void xorTwiceRestores();
    void xorFigureTouchesEachPixelOnce_data();
    void xorFigureTouchesEachPixelOnce();
    void copyModeLeavesMarks();
    void lineForms();
    void clsShowsBackgroundAndPicture();
    void windingPolygonFillsOverlap();
    void nonFiniteCoordinatesDrawNothing();
    void changeIsReportedOncePerFrame();
    void highDensityXorStaysExact();
    void thinXorFiguresAsRecorded_data();
    void thinXorFiguresAsRecorded();
    void linesWidenWithTheLineScale_data();
    void linesWidenWithTheLineScale();
    void aCircleAfterAChangeIsDrawnAnew_data();
    void aCircleAfterAChangeIsDrawnAnew();
    void circlesAtTheEdgesAsOnALargerPicture();
    void onlyTheDirtyRegionChanges_data();
    void onlyTheDirtyRegionChanges();
};

void tst_ImageSurface::scaleInTwipsAndPixels()
{
    ImageSurface twips(200, 100, ImageSurface::ScaleMode::Twips, 15, 15);
    QCOMPARE(twips.ScaleWidth(), 3000.0f);
    QCOMPARE(twips.ScaleHeight(), 1500.0f);
    QCOMPARE(twips.toDevice(1500, 750), QPointF(100, 50));
    ImageSurface pixels(200, 100, ImageSurface::ScaleMode::Pixels);
    QCOMPARE(pixels.ScaleWidth(), 200.0f);
    QCOMPARE(pixels.toDevice(20, 10), QPointF(20, 10));
}

void tst_ImageSurface::xorTwiceRestores_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fillStyle");
    QTest::addColumn<double>("lineScale");
    const char* names[] = {"line", "relative line", "line from current position", "box", "filled box",
                           "circle", "point", "polygon"};
    for (int kind = 0; kind < FigureKinds; ++kind)
        for (int width = 1; width <= 3; ++width)
            for (int fill = 0; fill <= 1; ++fill)
                for (double scale : {1.0, 1.5, 2.0})
                    QTest::addRow("%s, width %d, fill style %d, lines x%.1f", names[kind], width, fill, scale)
                        << kind << width << fill << scale;
}

void tst_ImageSurface::xorTwiceRestores()
{
    QFETCH(int, kind);
    QFETCH(int, width);
    QFETCH(int, fillStyle);
    QFETCH(double, lineScale);
    QRandomGenerator rng(uint(kind * 100 + width * 10 + fillStyle));
    ImageSurface s(160, 120);
    paintNoise(s, rng);
    s.setLineScale(lineScale);
    s.setDrawMode(DrawModeXor);
    s.setDrawWidth(int16_t(width));
    s.setFillStyle(int16_t(fillStyle));
    for (int i = 0; i < 60; ++i) {
        s.setFillColor(Color(rng.bounded(0x1000000)));
        const QImage before = s.image().copy();
        const float cx = s.CurrentX(), cy = s.CurrentY();
        QRandomGenerator figure = rng;
        drawRandomFigure(s, kind, figure);
        // The same figure again, from the same current position.
        s.Line(cx, cy, cx, cy, 0);
        figure = rng;
        drawRandomFigure(s, kind, figure);
        rng = figure;
        QVERIFY2(s.image() == before, qPrintable(QString("figure %1 did not erase").arg(i)));
    }
}

void tst_ImageSurface::xorFigureTouchesEachPixelOnce_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("width 1") << 1;
    QTest::newRow("width 2") << 2;
    QTest::newRow("width 3") << 3;
}

void tst_ImageSurface::xorFigureTouchesEachPixelOnce()
{
    // On a plain background b, a figure of pen p and fill f may only show b^p, b^f or b.
    // A pixel XOR-ed by both would show b^p^f; one XOR-ed twice by the pen would show b.
    QFETCH(int, width);
    const Color b = RGB(255, 255, 255), p = RGB(0, 0, 255), f = RGB(255, 0, 0);
    ImageSurface s(200, 200, ImageSurface::ScaleMode::Pixels);
    s.setBackColor(b);
    s.Cls();
    s.setDrawMode(DrawModeXor);
    s.setDrawWidth(int16_t(width));
    s.setFillStyle(0);
    s.setFillColor(f);
    s.Circle(60, 60, 40, p);
    s.Line(120, 20, 190, 90, p, LineBox::Box);
    QSet<Color> seen = coloursOf(s);
    QCOMPARE(seen, QSet<Color>({b, b ^ p, b ^ f}));

    // A wide line shows one pen colour over its whole width, round caps included.
    ImageSurface t(100, 100, ImageSurface::ScaleMode::Pixels);
    t.setBackColor(b);
    t.Cls();
    t.setDrawMode(DrawModeXor);
    t.setDrawWidth(int16_t(width));
    t.Line(10, 50, 90, 52, p);
    QCOMPARE(coloursOf(t), QSet<Color>({b, b ^ p}));
    // The outline really is drawn, and the fill really is inside it.
    QCOMPARE(pixel(s, 60, 60), b ^ f);
    QCOMPARE(pixel(s, 60, 20), b ^ p);
}

void tst_ImageSurface::copyModeLeavesMarks()
{
    ImageSurface s(100, 100, ImageSurface::ScaleMode::Pixels);
    s.setBackColor(RGB(255, 255, 255));
    s.Cls();
    s.setDrawMode(DrawModeCopy);
    s.Line(10, 10, 90, 10, RGB(0, 0, 0));
    s.Line(10, 10, 90, 10, RGB(0, 0, 0));
    QCOMPARE(pixel(s, 50, 10), RGB(0, 0, 0));
    s.PSet(30, 70, RGB(1, 2, 3));
    QCOMPARE(pixel(s, 30, 70), RGB(1, 2, 3));
    s.setFillStyle(0);
    s.setFillColor(RGB(0, 200, 0));
    s.Circle(50, 50, 10, RGB(200, 0, 0));
    QCOMPARE(pixel(s, 50, 50), RGB(0, 200, 0));
    QCOMPARE(pixel(s, 50, 40), RGB(200, 0, 0));
}

void tst_ImageSurface::lineForms()
{
    ImageSurface s(100, 100, ImageSurface::ScaleMode::Pixels);
    s.setBackColor(RGB(255, 255, 255));
    s.Cls();
    s.setForeColor(RGB(9, 9, 9));
    s.LineStep(10, 20, 30, 0);
    QCOMPARE(s.CurrentX(), 40.0f);
    QCOMPARE(s.CurrentY(), 20.0f);
    QCOMPARE(pixel(s, 25, 20), RGB(9, 9, 9));
    s.LineTo(40, 60);
    QCOMPARE(pixel(s, 40, 45), RGB(9, 9, 9));
    s.LineToStep(-20, 0, RGB(7, 7, 7));
    QCOMPARE(s.CurrentX(), 20.0f);
    QCOMPARE(pixel(s, 30, 60), RGB(7, 7, 7));
    // An outlined box keeps its inside; a box filled with the pen fills it.
    s.setFillStyle(1);
    s.Line(60, 60, 90, 90, RGB(1, 1, 1), LineBox::Box);
    QCOMPARE(pixel(s, 75, 75), RGB(255, 255, 255));
    QCOMPARE(pixel(s, 60, 75), RGB(1, 1, 1));
    s.Line(60, 60, 90, 90, RGB(2, 2, 2), LineBox::BoxFilled);
    QCOMPARE(pixel(s, 75, 75), RGB(2, 2, 2));
    // With fill style 0 the box's inside takes the fill colour.
    s.setFillStyle(0);
    s.setFillColor(RGB(3, 3, 3));
    s.Line(5, 70, 30, 95, RGB(1, 1, 1), LineBox::Box);
    QCOMPARE(pixel(s, 17, 82), RGB(3, 3, 3));
}

void tst_ImageSurface::clsShowsBackgroundAndPicture()
{
    ImageSurface s(50, 40, ImageSurface::ScaleMode::Pixels);
    s.setBackColor(RGB(10, 20, 30));
    s.Line(0, 0, 49, 39, RGB(255, 0, 0));
    s.Cls();
    QCOMPARE(coloursOf(s), QSet<Color>({RGB(10, 20, 30)}));
    QCOMPARE(s.CurrentX(), 0.0f);
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    s.setPicture(picture);
    s.Cls();
    QCOMPARE(pixel(s, 5, 5), RGB(1, 2, 3));
    QCOMPARE(pixel(s, 30, 30), RGB(10, 20, 30));
    s.setPicture(QImage());
    s.Cls();
    QCOMPARE(pixel(s, 5, 5), RGB(10, 20, 30));

    // On a denser screen the picture keeps its size in twips.
    ImageSurface dense(50, 40, ImageSurface::ScaleMode::Twips, 7.5, 7.5);
    dense.setPicture(picture);
    dense.Cls();
    const QPointF corner = dense.toDevice(20 * 15 - 1, 10 * 15 - 1);
    QCOMPARE(pixel(dense, int(corner.x()), int(corner.y())), RGB(1, 2, 3));
    const QPointF beyond = dense.toDevice(20 * 15 + 8, 10 * 15 + 8);
    QCOMPARE(pixel(dense, int(beyond.x()), int(beyond.y())), RGB(255, 255, 255));
}

void tst_ImageSurface::windingPolygonFillsOverlap()
{
    // A star drawn as one self-crossing outline: winding fills its centre, alternate does not.
    const QPoint star[5] = {{50, 5}, {79, 95}, {2, 38}, {98, 38}, {21, 95}};
    ImageSurface s(100, 100, ImageSurface::ScaleMode::Pixels);
    s.setBackColor(RGB(255, 255, 255));
    s.Cls();
    s.setFillStyle(0);
    s.setFillColor(RGB(255, 0, 0));
    s.setForeColor(RGB(255, 0, 0));
    s.setPolyFillMode(2);
    s.Polygon(star, 5);
    QCOMPARE(pixel(s, 50, 55), RGB(255, 0, 0));
    s.Cls();
    s.setPolyFillMode(1);
    s.Polygon(star, 5);
    QCOMPARE(pixel(s, 50, 55), RGB(255, 255, 255));
}

void tst_ImageSurface::nonFiniteCoordinatesDrawNothing()
{
    ImageSurface s(50, 50);
    s.setDrawMode(DrawModeXor);
    const QImage before = s.image().copy();
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const long refusedBefore = ImageSurface::NonFiniteInputs();
    s.Line(0, 0, inf, 10, RGB(255, 0, 0));
    s.Circle(nan, 10, 100, RGB(255, 0, 0));
    s.Circle(10, 10, inf, RGB(255, 0, 0));
    s.PSet(nan, nan, RGB(255, 0, 0));
    QCOMPARE(s.image(), before);
    // Every refused figure is counted once, so a test of a whole window can see that none came.
    QCOMPARE(ImageSurface::NonFiniteInputs(), refusedBefore + 4);
    s.Line(0, 0, 10, 10, RGB(255, 0, 0));
    s.Circle(10, 10, 5, RGB(255, 0, 0));
    s.PSet(3, 3, RGB(255, 0, 0));
    QCOMPARE(ImageSurface::NonFiniteInputs(), refusedBefore + 4);
    // Huge but finite coordinates are clipped, not wrapped into the picture.
    s.Line(-3e30f, 200, 3e30f, 200, RGB(255, 0, 0));
    QVERIFY(s.image() != before);
}

void tst_ImageSurface::changeIsReportedOncePerFrame()
{
    ImageSurface s(50, 50);
    int calls = 0;
    // A new surface is already drawn (cleared), so whoever starts watching hears of it at once.
    s.setChangedCallback([&] { ++calls; });
    QCOMPARE(calls, 1);
    s.takeDirty();
    for (int i = 0; i < 100; ++i)
        s.PSet(float(i), float(i), RGB(1, 1, 1));
    QCOMPARE(calls, 2);
    QVERIFY(s.takeDirty());
    QVERIFY(!s.takeDirty());
    s.PSet(1, 1, 0);
    QCOMPARE(calls, 3);
}

void tst_ImageSurface::highDensityXorStaysExact()
{
    // At two device pixels to a logical one, figures are drawn at full density and still erase.
    ImageSurface s(80, 60, ImageSurface::ScaleMode::Twips, 15, 15, 2.0);
    QCOMPARE(s.image().size(), QSize(160, 120));
    QCOMPARE(s.ScaleWidth(), 1200.0f);
    QRandomGenerator rng(7);
    paintNoise(s, rng);
    s.setDrawMode(DrawModeXor);
    s.setFillStyle(0);
    const QImage before = s.image().copy();
    for (int w = 1; w <= 3; ++w) {
        s.setDrawWidth(int16_t(w));
        s.setFillColor(RGB(0, 255, 0));
        s.Circle(600, 450, 70, RGB(255, 0, 0));
        s.Line(10, 10, 1100, 800, RGB(0, 0, 255));
        s.Line(10, 10, 1100, 800, RGB(0, 0, 255));
        s.Circle(600, 450, 70, RGB(255, 0, 0));
    }
    QCOMPARE(s.image(), before);
}

// Thin XOR lines, XOR circles and points by the thousand, with ends on half pixels, across the
// edges and beyond them: the picture hashes were recorded before these figures got their fast
// paths, and may not change by a bit.
void tst_ImageSurface::thinXorFiguresAsRecorded_data()
{
    QTest::addColumn<bool>("twips");
    QTest::addColumn<uint>("expected");
    QTest::newRow("pixels, ends on halves") << false << 0x93dccfecu;
    QTest::newRow("twips, the view's picture size") << true << 0xf53c86a0u;
}

void tst_ImageSurface::thinXorFiguresAsRecorded()
{
    QFETCH(bool, twips);
    QFETCH(uint, expected);
    ImageSurface s(302, 286, twips ? ImageSurface::ScaleMode::Twips : ImageSurface::ScaleMode::Pixels);
    s.setBackColor(RGB(255, 255, 255));
    s.Cls();
    s.setDrawMode(DrawModeXor);
    QRandomGenerator rng(20260418u);
    // Whole and half units (pixels, or twips of which 7.5 make half a pixel) a little beyond the
    // picture on every side, sometimes much further.
    const float W = s.ScaleWidth(), H = s.ScaleHeight(), unit = twips ? 15.0f : 1.0f;
    const auto coord = [&](float size) { return nearPicture(rng, size); };
    for (int i = 0; i < 6000; ++i) {
        const Color pen = Color(rng.bounded(0x1000000));
        switch (rng.bounded(4)) {
        case 0:
        case 1: s.Line(coord(W), coord(H), coord(W), coord(H), pen); break;
        case 2:
            s.setFillStyle(rng.bounded(2) ? 0 : 1);
            s.setFillColor(pen);
            s.Circle(coord(W), coord(H), float(rng.bounded(0, 16)) * unit + (rng.bounded(2) ? 0.5f * unit : 0), pen);
            break;
        default:
            s.setDrawMode(rng.bounded(2) ? DrawModeCopy : DrawModeXor);
            s.PSet(coord(W), coord(H), pen);
            s.setDrawMode(DrawModeXor);
            break;
        }
    }
    uint32_t h = 2166136261u;
    for (int y = 0; y < s.image().height(); ++y) {
        const auto* b = s.image().constScanLine(y);
        for (int i = 0; i < s.image().width() * 4; ++i) {
            h ^= b[i];
            h *= 16777619u;
        }
    }
    if (h != expected)
        qWarning("new hash 0x%08x", h);
    QCOMPARE(h, uint32_t(expected));
}

void tst_ImageSurface::linesWidenWithTheLineScale_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("lineScale");
    QTest::addColumn<int>("pixels"); // rows a level line covers
    QTest::newRow("Normal, 1") << 1 << 1.0 << 1;
    QTest::newRow("Normal, 3") << 3 << 1.0 << 3;
    QTest::newRow("Large, 1") << 1 << 1.5 << 1;
    QTest::newRow("Large, 2") << 2 << 1.5 << 3;
    QTest::newRow("Projector, 1") << 1 << 2.0 << 2;
    QTest::newRow("Projector, 3") << 3 << 2.0 << 6;
}

void tst_ImageSurface::linesWidenWithTheLineScale()
{
    QFETCH(int, width);
    QFETCH(double, lineScale);
    QFETCH(int, pixels);
    for (int16_t mode : {int16_t(DrawModeCopy), int16_t(DrawModeXor)}) {
        ImageSurface s(100, 100, ImageSurface::ScaleMode::Pixels);
        s.setBackColor(RGB(0, 0, 0));
        s.Cls();
        s.setLineScale(lineScale);
        s.setDrawMode(mode);
        s.setDrawWidth(int16_t(width));
        s.Line(10, 50, 90, 50, RGB(255, 255, 255));
        int covered = 0;
        for (int y = 0; y < 100; ++y)
            covered += pixel(s, 50, y) != 0;
        QCOMPARE(covered, pixels);
    }
}

void tst_ImageSurface::aCircleAfterAChangeIsDrawnAnew_data()
{
    // What changes between two circles asked for with the same centre, radius and colour.
    QTest::addColumn<int>("change");
    QTest::newRow("twips to a pixel") << 0;
    QTest::newRow("device pixel ratio") << 1;
    QTest::newRow("line scale") << 2;
    QTest::newRow("fill colour") << 3;
    QTest::newRow("fill style") << 4;
    QTest::newRow("draw width") << 5;
}

void tst_ImageSurface::aCircleAfterAChangeIsDrawnAnew()
{
    // A surface that has just drawn the circle must not reuse its figure once the scale, the
    // width or the fill differ: it draws what a surface with the new settings from the start does.
    QFETCH(int, change);
    const auto apply = [change](ImageSurface& s) {
        switch (change) {
        case 0: s.setTwipsPerPixel(10, 10); break;
        case 1: s.setDevicePixelRatio(2); break;
        case 2: s.setLineScale(2); break;
        case 3: s.setFillColor(RGB(0, 200, 0)); break;
        case 4: s.setFillStyle(1); break;
        default: s.setDrawWidth(3); break;
        }
    };
    const auto prepare = [](ImageSurface& s) {
        s.setBackColor(RGB(255, 255, 255));
        s.setFillStyle(0);
        s.setFillColor(RGB(200, 0, 0));
        s.setDrawMode(DrawModeXor);
    };
    ImageSurface before(120, 90), fresh(120, 90);
    prepare(before);
    before.Circle(600, 600, 150, RGB(0, 0, 255));
    apply(before);
    before.Cls();
    before.Circle(600, 600, 150, RGB(0, 0, 255));
    prepare(fresh);
    apply(fresh);
    fresh.Cls();
    fresh.Circle(600, 600, 150, RGB(0, 0, 255));
    QCOMPARE(before.image(), fresh.image());
}

void tst_ImageSurface::circlesAtTheEdgesAsOnALargerPicture()
{
    // A circle crossing the right or bottom edge, or just inside it, shows on the picture what
    // the same circle shows on a larger picture, where it lies wholly inside; the picture's last
    // rows and columns are where a figure laid in blocks could overrun.
    const int W = 61, H = 47;
    for (int16_t fill : {int16_t(0), int16_t(1)}) {
        for (int r = 1; r <= 9; r += 4) {
            for (int offset = -r - 4; offset <= r + 4; ++offset) {
                for (int edge = 0; edge < 3; ++edge) {
                    ImageSurface small(W, H, ImageSurface::ScaleMode::Pixels), large(W + 24, H + 24, ImageSurface::ScaleMode::Pixels);
                    for (ImageSurface* s : {&small, &large}) {
                        s->setBackColor(RGB(250, 240, 230));
                        s->Cls();
                        s->setDrawMode(DrawModeXor);
                        s->setFillStyle(fill);
                        s->setFillColor(RGB(10, 200, 30));
                        // The right edge, the bottom edge, and the last corner of the picture.
                        const float x = edge != 1 ? float(W - 1 + offset) : float(W / 2);
                        const float y = edge != 0 ? float(H - 1 + offset) : float(H / 2);
                        s->Circle(x, y, float(r), RGB(200, 20, 90));
                    }
                    const QImage expected = large.image().copy(0, 0, W, H);
                    if (small.image() != expected)
                        QFAIL(qPrintable(QStringLiteral("radius %1, %2, offset %3, fill style %4")
                                             .arg(r).arg(edge == 0 ? "right edge" : edge == 1 ? "bottom edge" : "corner")
                                             .arg(offset).arg(fill)));
                }
            }
        }
    }
}

void tst_ImageSurface::onlyTheDirtyRegionChanges_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("pixel ratio 1") << 1.0;
    QTest::newRow("pixel ratio 1.5") << 1.5;
    QTest::newRow("pixel ratio 2") << 2.0;
}

void tst_ImageSurface::onlyTheDirtyRegionChanges()
{
    // Between two frames, every pixel that changed lies in the region the surface reports, or
    // the screen would keep a stale one; and a few molecules do not report the whole picture.
    QFETCH(double, ratio);
    ImageSurface s(302, 286, ImageSurface::ScaleMode::Twips, 15, 15, ratio);
    QRandomGenerator rng(20261220u);
    paintNoise(s, rng);
    const auto logicalOf = [ratio](int x, int y) { return QPoint(int(std::floor(x / ratio)), int(std::floor(y / ratio))); };
    struct Molecule {
        float x, y, cx, cy;
        Color pen;
    };
    std::vector<Molecule> shown;
    s.takeDirtyRegion();
    QImage before = s.image().copy();
    qint64 moleculeArea = 0, moleculeFrames = 0;
    for (int frame = 0; frame < 400; ++frame) {
        const bool onlyMolecules = frame % 2 == 0;
        s.setDrawMode(DrawModeXor);
        s.setDrawWidth(1);
        for (int i = 0; i < 6; ++i) {
            if (!shown.empty() && rng.bounded(2)) {
                // Erased as a molecule is: its line, its circle and then a trail point in copy mode.
                const Molecule m = shown.back();
                shown.pop_back();
                s.Line(m.x, m.y, m.cx, m.cy, m.pen);
                s.Circle(m.x, m.y, 90, m.pen);
                s.setDrawMode(DrawModeCopy);
                s.PSet(m.x, m.y, m.pen);
                s.setDrawMode(DrawModeXor);
            } else {
                const float x = nearPicture(rng, s.ScaleWidth()), y = nearPicture(rng, s.ScaleHeight());
                const Molecule m{x, y, x + float(rng.bounded(-300, 300)), y + float(rng.bounded(-300, 300)),
                                 Color(rng.bounded(1, 0x1000000))};
                s.Line(m.x, m.y, m.cx, m.cy, m.pen);
                s.setFillStyle(int16_t(rng.bounded(2)));
                s.setFillColor(m.pen);
                s.Circle(m.x, m.y, 90, m.pen);
                shown.push_back(m);
            }
        }
        if (!onlyMolecules) {
            s.setDrawMode(rng.bounded(3) ? DrawModeXor : DrawModeCopy);
            s.setDrawWidth(int16_t(rng.bounded(1, 4)));
            drawRandomFigure(s, int(rng.bounded(int(FigureKinds))), rng);
        }
        // As a frame does.
        const QRegion dirty = s.takeDirtyRegion();
        const QImage& after = s.image();
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y) && !dirty.contains(logicalOf(x, y)))
                    QFAIL(qPrintable(QStringLiteral("frame %1: pixel %2,%3 changed outside the region").arg(frame).arg(x).arg(y)));
        if (onlyMolecules) {
            for (const QRect& r : dirty)
                moleculeArea += qint64(r.width()) * r.height();
            ++moleculeFrames;
        }
        before = after.copy();
    }
    QVERIFY2(moleculeArea < moleculeFrames * s.pixelWidth() * s.pixelHeight() / 2,
             qPrintable(QStringLiteral("%1 of %2 pixels a frame").arg(moleculeArea / moleculeFrames).arg(s.pixelWidth() * s.pixelHeight())));
}

QTEST_APPLESS_MAIN(tst_ImageSurface)
#include "tst_imagesurface.moc"
