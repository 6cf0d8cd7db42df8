/*
 * Draws the same line twice, once with a QPainter on a white image and once through ImageSurface,
 * and demands that the two 100 x 80 pictures be equal pixel for pixel. A table of chosen lines and
 * a run of random level and upright ones go through this pair of helpers. A separate case lays a
 * slanted XOR line over the right edge twice, which must bring back the blank picture.
 */
#include "core/surface/ImageSurface.h"

#include <QPainter>
#include <QtTest>
#include <random>

// Straight one-pixel lines in copy mode are set without a painter; they must set exactly the
// pixels a painter sets, and thin XOR lines crossing the edge must still erase themselves.
class tst_StraightLines : public QObject {
    Q_OBJECT
private slots:
    void copyLinesMatchThePainter_data();
    void copyLinesMatchThePainter();
    void randomCopyLinesMatchThePainter();
    void xorLineAcrossTheEdgeErases();
};

namespace {

QImage painted(QPointF a, QPointF b)
{
    QImage img(100, 80, QImage::Format_RGB32);
    img.fill(qRgb(255, 255, 255));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(0, 0, 255), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(a, b);
    return img;
}

QImage surfaced(QPointF a, QPointF b)
{
    ImageSurface s(100, 80, ImageSurface::ScaleMode::Pixels);
    s.setDrawMode(DrawModeCopy);
    // Cls has to leave the same white that painted() fills in, or even a line wholly outside the
    // picture would compare unequal.
    s.Cls();
    s.Line(float(a.x()), float(a.y()), float(b.x()), float(b.y()), RGB(0, 0, 255));
    return s.image();
}

} // namespace

void tst_StraightLines::copyLinesMatchThePainter_data()
{
    QTest::addColumn<QPointF>("a");
    QTest::addColumn<QPointF>("b");
    QTest::newRow("horizontal, whole pixels") << QPointF(10, 20) << QPointF(60, 20);
    QTest::newRow("horizontal, halves") << QPointF(10.5, 20.5) << QPointF(60.5, 20.5);
    QTest::newRow("horizontal, backwards") << QPointF(60.3, 7.9) << QPointF(2.2, 7.9);
    QTest::newRow("vertical, fractions") << QPointF(33.4, 1.7) << QPointF(33.4, 70.2);
    QTest::newRow("vertical, leaves the picture") << QPointF(99.9, -40) << QPointF(99.9, 200);
    QTest::newRow("horizontal, left of the picture") << QPointF(-300, 40) << QPointF(-5, 40);
    // Rows run from 0 to 79, so y = 80 lies just past the last one and tries the clipping there.
    QTest::newRow("horizontal, under the picture") << QPointF(0, 80) << QPointF(100, 80);
    QTest::newRow("one pixel long") << QPointF(5.5, 5) << QPointF(6.5, 5);
}

void tst_StraightLines::copyLinesMatchThePainter()
{
    QFETCH(QPointF, a);
    QFETCH(QPointF, b);
    QCOMPARE(surfaced(a, b), painted(a, b));
}

void tst_StraightLines::randomCopyLinesMatchThePainter()
{
    // The fixed seed gives the same lines on every run, so a failure can be repeated.
    std::mt19937 g(11);
    std::uniform_real_distribution<double> d(-10, 110);
    for (int i = 0; i < 400; ++i) {
        // The ends range from -10 to 110 and the shared coordinate from -8 to 88, so lines may
        // cross the picture's edges or miss it.
        const double p1 = d(g), p2 = d(g), q = d(g) * 0.8;
        if (std::fabs(p1 - p2) < 1)
            continue;
        const bool vertical = i % 2;
        const QPointF a = vertical ? QPointF(q, p1) : QPointF(p1, q);
        const QPointF b = vertical ? QPointF(q, p2) : QPointF(p2, q);
        QVERIFY2(surfaced(a, b) == painted(a, b), qPrintable(QStringLiteral("(%1,%2)-(%3,%4)")
                                                                 .arg(a.x()).arg(a.y()).arg(b.x()).arg(b.y())));
    }
}

void tst_StraightLines::xorLineAcrossTheEdgeErases()
{
    ImageSurface s(100, 80, ImageSurface::ScaleMode::Pixels);
    s.setDrawMode(DrawModeXor);
    s.Cls();
    const QImage blank = s.image();
    s.Line(104.6f, 30.2f, 60.0f, 12.0f, RGB(255, 0, 0));
    // Without this check the final comparison would also pass if neither call drew anything.
    QVERIFY(s.image() != blank);
    // The part inside the picture is drawn up to its edge.
    int onEdge = 0;
    for (int y = 0; y < 80; ++y)
        onEdge += (s.image().pixel(99, y) & 0xFFFFFF) != 0xFFFFFF;
    // The line rises about 0.41 pixel per column, so it sets one pixel in column 99, near row 28.
    QCOMPARE(onEdge, 1);
    s.Line(104.6f, 30.2f, 60.0f, 12.0f, RGB(255, 0, 0));
    QCOMPARE(s.image(), blank);
}

QTEST_MAIN(tst_StraightLines)
#include "tst_straightlines.moc"
