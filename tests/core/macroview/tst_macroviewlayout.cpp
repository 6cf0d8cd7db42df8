#include "core/macroview/MacroViewLayout.h"

#include <QtTest>

using namespace MacroViewLayout;

// Where the Macroscopic View puts its frame and controls, at its designed size and enlarged.
class tst_MacroViewLayout : public QObject {
    Q_OBJECT
private slots:
    void place_data();
    void place();
};

void tst_MacroViewLayout::place_data()
{
    QTest::addColumn<QSizeF>("client");
    // The caption and frame round the client area.
    QTest::addColumn<QSizeF>("chrome");
    QTest::addColumn<double>("scale");
    const QSizeF designed(ClientWidth, ClientHeight);
    const QSizeF mdi(120, 405);
    QTest::newRow("designed, in the main window") << designed << mdi << 1.0;
    QTest::newRow("designed, a window without a frame") << designed << QSizeF(0, 0) << 1.0;
    QTest::newRow("smaller than designed") << QSizeF(5000, 4000) << mdi << 1.0;
    // Only wider or only taller: the frame cannot grow without leaving its proportions.
    QTest::newRow("wider only") << QSizeF(12000, ClientHeight) << mdi << 1.0;
    QTest::newRow("taller only") << QSizeF(ClientWidth, 12000) << mdi << 1.0;
    QTest::newRow("twice the extra room across and down")
        << QSizeF(ClientWidth + MovieWidth, ClientHeight + MovieHeight) << mdi << 2.0;
    // Maximised in the main window on a 1920 × 1080 screen: the height sets the size.
    QTest::newRow("maximised on a wide screen") << QSizeF(28800, 14700) << mdi
                                                << (14700 - (ClientHeight - MovieHeight)) / MovieHeight;
    // On a tall screen the width does.
    QTest::newRow("maximised on a tall screen") << QSizeF(15000, 24000) << mdi
                                                << (15000 - (ClientWidth - MovieWidth)) / MovieWidth;
}

void tst_MacroViewLayout::place()
{
    QFETCH(QSizeF, client);
    QFETCH(QSizeF, chrome);
    QFETCH(double, scale);
    const QSizeF outer = client + chrome;
    QCOMPARE(MovieScale(client), scale);
    const Boxes b = Place(outer, client);

    // The clip's frame keeps its proportions; designed, it has its designed size.
    QCOMPARE(b.movie.width(), MovieWidth * scale);
    QCOMPARE(b.movie.height(), MovieHeight * scale);
    if (scale == 1.0)
        QCOMPARE(b.movie.size(), QSizeF(MovieWidth, MovieHeight));
    // It and the rows under it are centred across and a third of the free height down.
    QCOMPARE(b.movie.left() + b.movie.width() / 2, outer.width() / 2);
    const double block = b.exit.bottom() - b.movie.top();
    QVERIFY(qAbs(b.movie.top() - (outer.height() - block) / 3) < 1e-6);

    // The bar right under the frame and as wide: a step back, the position, a step on, the time.
    const double gap = ButtonHeight / 3;
    QCOMPARE(b.stepBack.top(), b.movie.bottom() + gap);
    QCOMPARE(b.stepBack.left(), b.movie.left());
    QCOMPARE(b.position.left(), b.stepBack.right() + Spacing);
    QCOMPARE(b.stepForward.left(), b.position.right() + Spacing);
    QCOMPARE(b.time.left(), b.stepForward.right() + Spacing);
    QCOMPARE(b.time.right(), b.movie.right());
    for (const QRectF& r : {b.position, b.stepForward, b.time})
        QCOMPARE(r.top(), b.stepBack.top());
    QVERIFY(b.position.width() > 2 * StepWidth);

    // The buttons under it: Exit under the frame's right end, Play 250 twips before it; Pause
    // under the left end and Loop in the room between.
    QCOMPARE(b.exit.top(), b.stepBack.bottom() + gap);
    QCOMPARE(b.exit.right(), b.movie.right());
    QCOMPARE(b.play.right() + ButtonGap, b.exit.left());
    QCOMPARE(b.pause.left(), b.movie.left());
    QCOMPARE(b.loop.left(), b.pause.right() + Spacing);
    QCOMPARE(b.loop.right() + Spacing, b.play.left());
    for (const QRectF& r : {b.play, b.pause, b.loop})
        QCOMPARE(r.top(), b.exit.top());
    // The controls keep their size.
    for (const QRectF& r : {b.exit, b.play, b.pause})
        QCOMPARE(r.size(), QSizeF(ButtonWidth, ButtonHeight));
    QCOMPARE(b.stepBack.size(), QSizeF(StepWidth, ButtonHeight));

    // Everything inside the client area, unless the area is smaller than designed.
    if (client.width() >= ClientWidth && client.height() >= ClientHeight) {
        const QRectF area(QPointF(0, 0), client);
        for (const QRectF& r : {b.movie, b.stepBack, b.position, b.stepForward, b.time, b.pause, b.loop, b.play, b.exit})
            QVERIFY2(area.contains(r), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
    }
}

QTEST_APPLESS_MAIN(tst_MacroViewLayout)
#include "tst_macroviewlayout.moc"
