// Lines and points wider than a pixel are laid span by span with no painter; every picture must
// stay pixel for pixel what the painter drew before, at every size the pictures are shown at.
#include "core/surface/ImageSurface.h"
#include "core/surface/WideLineSpans.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>
#include <cmath>

namespace {

QRect boundsOf(QPointF a, QPointF b, double margin)
{
    return QRect(QPoint(int(std::floor(std::min(a.x(), b.x()) - margin)), int(std::floor(std::min(a.y(), b.y()) - margin))),
                 QPoint(int(std::ceil(std::max(a.x(), b.x()) + margin)), int(std::ceil(std::max(a.y(), b.y()) + margin))));
}

// How the surface drew a line or a point of a wide pen with the painter: in XOR mode into a black
// box of the figure's bounds, XOR-ed on afterwards; in copy mode on the picture, within a reach
// around the bounds. Coordinates in device pixels.
void paintedFigure(QImage& picture, QPointF a, QPointF b, double width, QRgb pen, bool xorMode)
{
    const QRect bounds = boundsOf(a, b, width + 2);
    const auto paint = [&](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(QColor::fromRgb(pen), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        if (a == b)
            p.drawPoint(a);
        else
            p.drawLine(a, b);
    };
    if (!xorMode) {
        const QRect reach = bounds.adjusted(-8, -8, 8, 8) & picture.rect();
        if (reach.isEmpty())
            return;
        // Figures come in device pixels: the painter must not scale them by the pixel ratio.
        const double ratio = picture.devicePixelRatio();
        picture.setDevicePixelRatio(1);
        {
            QPainter p(&picture);
            p.setClipRect(reach);
            paint(p);
        }
        picture.setDevicePixelRatio(ratio);
        return;
    }
    const QRect box = bounds & picture.rect();
    if (box.isEmpty())
        return;
    QImage scratch(box.size(), QImage::Format_RGB32);
    scratch.fill(0);
    {
        QPainter p(&scratch);
        p.setClipRect(0, 0, box.width(), box.height());
        p.translate(-box.left(), -box.top());
        paint(p);
    }
    for (int y = 0; y < box.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        QRgb* t = reinterpret_cast<QRgb*>(picture.scanLine(box.top() + y)) + box.left();
        for (int x = 0; x < box.width(); ++x)
            t[x] ^= s[x] & 0x00FFFFFFu;
    }
}

QPoint firstDifference(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QPoint(x, y);
    return QPoint(-1, -1);
}

enum Figures { Molecules, LongLines, Points, SlantsAndLevels };

} // namespace

class tst_WideLines : public QObject {
    Q_OBJECT
private slots:
    void asThePainterDrewThem_data();
    void asThePainterDrewThem();
    void spansOfAPointLieInItsPen_data();
    void spansOfAPointLieInItsPen();
};

// Display factors of Normal, Large, Projector and of what fits a screen; the pen widths the
// program draws with (1 to 3); one and more device pixels to a pixel. `width` is the pen in
// device pixels, a half rounded down at each size.
void tst_WideLines::asThePainterDrewThem_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("xorMode");
    QTest::addColumn<int>("figures");
    struct Size {
        const char* name;
        double factor, ratio;
        int drawWidth;
        double width;
    };
    const Size sizes[] = {
        {"Normal, wall", 1.0, 1.0, 2, 2.0},          {"Normal, 3", 1.0, 1.0, 3, 3.0},
        {"Large, 2", 1.5, 1.0, 2, 3.0},              {"Large, 3", 1.5, 1.0, 3, 4.0},
        {"fits 1920 x 1080, 2", 1.47, 1.0, 2, 3.0},  {"fits 1.8, 1", 1.8, 1.0, 1, 2.0},
        {"fits 1.8, 3", 1.8, 1.0, 3, 5.0},           {"Projector, 1", 2.0, 1.0, 1, 2.0},
        {"Projector, 2", 2.0, 1.0, 2, 4.0},          {"Projector, 3", 2.0, 1.0, 3, 6.0},
        {"Normal at 1.25 dpr, 1", 1.0, 1.25, 1, 1.25}, {"Large at 1.25 dpr, 2", 1.5, 1.25, 2, 3.75},
        {"Projector at 2 dpr, 1", 2.0, 2.0, 1, 4.0},
    };
    const std::pair<const char*, int> kinds[] = {
        {"molecules' lines", Molecules}, {"long lines off the edges", LongLines}, {"points", Points},
        {"level, upright and diagonal", SlantsAndLevels}};
    for (const Size& s : sizes)
        for (const auto& [kindName, kind] : kinds)
            for (bool xorMode : {true, false})
                QTest::addRow("%s, %s, %s", s.name, kindName, xorMode ? "XOR" : "copy")
                    << s.factor << s.ratio << s.drawWidth << s.width << xorMode << kind;
}

void tst_WideLines::asThePainterDrewThem()
{
    QFETCH(double, factor);
    QFETCH(double, ratio);
    QFETCH(int, drawWidth);
    QFETCH(double, width);
    QFETCH(bool, xorMode);
    QFETCH(int, figures);
    // A picture of the view's at that size, in twips, as the picture boxes make it.
    ImageSurface s(int(std::lround(150 * factor)), int(std::lround(120 * factor)), ImageSurface::ScaleMode::Twips,
                   15 / factor, 15 / factor, ratio);
    s.setLineScale(factor);
    QRandomGenerator rng(uint(1000 * factor + 100 * ratio + 10 * drawWidth + figures));
    // A varied background, so that a pixel laid twice or missed shows.
    s.setDrawMode(DrawModeCopy);
    for (int i = 0; i < 30; ++i)
        s.Line(float(rng.generateDouble() * s.ScaleWidth()), float(rng.generateDouble() * s.ScaleHeight()),
               float(rng.generateDouble() * s.ScaleWidth()), float(rng.generateDouble() * s.ScaleHeight()),
               Color(rng.bounded(0x1000000)), LineBox::BoxFilled);
    s.setDrawMode(xorMode ? DrawModeXor : DrawModeCopy);
    s.setDrawWidth(int16_t(drawWidth));
    QImage expected = s.image().copy();
    const QImage start = expected.copy();
    const float W = s.ScaleWidth(), H = s.ScaleHeight();
    const auto anywhere = [&](float size, float beyond) { return float(rng.generateDouble() * (size + 2 * beyond) - beyond); };
    for (int i = 0; i < 300; ++i) {
        float x1 = anywhere(W, 300), y1 = anywhere(H, 300), x2 = x1, y2 = y1;
        switch (figures) {
        case Molecules: // from a molecule to its site, now and then across the edge
            x2 = x1 + anywhere(1500, 0) - 750;
            y2 = y1 + anywhere(1500, 0) - 750;
            break;
        case LongLines:
            x1 = anywhere(W, 3 * W);
            y1 = anywhere(H, 3 * H);
            x2 = anywhere(W, 3 * W);
            y2 = anywhere(H, 3 * H);
            break;
        case Points:
            break;
        case SlantsAndLevels: { // on whole and half twips, level, upright or at 45 degrees
            x1 = std::round(x1 * 2) / 2;
            y1 = std::round(y1 * 2) / 2;
            const float d = float(rng.bounded(-600, 600));
            const int k = rng.bounded(4);
            x2 = x1 + (k == 1 ? 0 : d);
            y2 = y1 + (k == 0 ? 0 : (k == 3 ? -d : d));
            break;
        }
        }
        const Color pen = Color(rng.bounded(0x1000000));
        const QPointF a = s.toDevice(x1, y1), b = s.toDevice(x2, y2);
        const QRgb rgb = qRgb(pen & 0xFF, (pen >> 8) & 0xFF, (pen >> 16) & 0xFF);
        // An XOR figure is drawn twice now and then, as a molecule is erased.
        for (int times = xorMode && rng.bounded(3) == 0 ? 2 : 1; times > 0; --times) {
            if (figures == Points)
                s.PSet(x1, y1, pen);
            else
                s.Line(x1, y1, x2, y2, pen);
            paintedFigure(expected, a, b, width, rgb, xorMode);
        }
        if (s.image() != expected)
            QFAIL(qPrintable(QStringLiteral("figure %1 from (%2, %3) to (%4, %5) differs first at (%6, %7)")
                                 .arg(i).arg(a.x(), 0, 'g', 17).arg(a.y(), 0, 'g', 17).arg(b.x(), 0, 'g', 17)
                                 .arg(b.y(), 0, 'g', 17).arg(firstDifference(s.image(), expected).x())
                                 .arg(firstDifference(s.image(), expected).y())));
    }
    QVERIFY(expected != start);
}

// A point of a round pen covers what a disc of the pen's width would, give or take the outline's
// flattening: everything within the width's half less a third of a pixel, nothing beyond the
// half and a third. Catches a tracer that lost a side or a cap, which the painter would never do.
void tst_WideLines::spansOfAPointLieInItsPen_data()
{
    QTest::addColumn<double>("width");
    for (double w : {1.25, 2.0, 3.0, 4.0, 6.0})
        QTest::addRow("%g pixels", w) << w;
}

void tst_WideLines::spansOfAPointLieInItsPen()
{
    QFETCH(double, width);
    WideLineSpans tracer;
    QRandomGenerator rng(5);
    for (int i = 0; i < 200; ++i) {
        const QPointF c(10 + rng.generateDouble() * 20, 10 + rng.generateDouble() * 20);
        tracer.tracePoint(c, width, QPoint(0, 0), QRect(0, 0, 40, 40));
        QSet<QPoint> covered;
        int previousRow = -1;
        for (const WideLineSpans::Span& span : tracer.spans()) {
            QVERIFY(span.length > 0);
            QVERIFY(span.y >= previousRow);
            previousRow = span.y;
            for (int x = span.x; x < span.x + span.length; ++x) {
                QVERIFY2(!covered.contains(QPoint(x, span.y)), "a pixel laid twice");
                covered.insert(QPoint(x, span.y));
            }
        }
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                const double d = std::hypot(x + 0.5 - c.x(), y + 0.5 - c.y());
                if (d < width / 2 - 1.0 / 3)
                    QVERIFY2(covered.contains(QPoint(x, y)), "a pixel well inside the pen left out");
                if (d > width / 2 + 1.0 / 3)
                    QVERIFY2(!covered.contains(QPoint(x, y)), "a pixel well outside the pen laid");
            }
    }
}

QTEST_GUILESS_MAIN(tst_WideLines)
#include "tst_widelines.moc"
