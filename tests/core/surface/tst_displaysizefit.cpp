// The factor each size is shown at on a screen: the chosen one where the largest windows fit,
// as large as fits where they do not, never below Normal.
#include "core/surface/DisplaySize.h"

#include <QtTest>

class tst_DisplaySizeFit : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void factorsOnScreens_data();
    void factorsOnScreens();
    void tightestWindowAndSideDecide_data();
    void tightestWindowAndSideDecide();
};

void tst_DisplaySizeFit::cleanup()
{
    DisplaySize::setScreenRoom(QSize(), QSize(), 15);
    DisplaySize::setCurrent(DisplaySize::Normal);
}

void tst_DisplaySizeFit::factorsOnScreens_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("chrome");
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<double>("normal");
    QTest::addColumn<double>("large");
    QTest::addColumn<double>("projector");
    // At 96 dpi the Microscopic View is 1261 x 642 pixels at Normal, 1277 x 736 with 16 x 94 round it.
    const QSize chrome(16, 94);
    QTest::newRow("no screen known") << QSize() << chrome << 15.0 << 1.0 << 1.5 << 2.0;
    QTest::newRow("3840 x 2160, room for twice") << QSize(3840, 2160) << chrome << 15.0 << 1.0 << 1.5 << 2.0;
    // 1080 / 736 = 1.467: below Large too (1920 / 1277 = 1.503).
    QTest::newRow("1920 x 1080, the height caps") << QSize(1920, 1080) << chrome << 15.0 << 1.0 << 1.46 << 1.46;
    // 1200 / 736 = 1.630, but 1920 / 1277 = 1.503.
    QTest::newRow("1920 x 1200, Large fits") << QSize(1920, 1200) << chrome << 15.0 << 1.0 << 1.5 << 1.5;
    // 1600 / 1277 = 1.253.
    QTest::newRow("1600 x 2000, the width caps") << QSize(1600, 2000) << chrome << 15.0 << 1.0 << 1.25 << 1.25;
    QTest::newRow("1024 x 768, only Normal fits") << QSize(1024, 768) << chrome << 15.0 << 1.0 << 1.0 << 1.0;
    QTest::newRow("800 x 600, smaller than Normal") << QSize(800, 600) << chrome << 15.0 << 1.0 << 1.0 << 1.0;
    // At 120 dpi: 1576.7 x 802.5 pixels, 920.5 high with 118 round it; 1350 / 920.5 = 1.467.
    QTest::newRow("120 dpi, 2400 x 1350") << QSize(2400, 1350) << QSize(20, 118) << 12.0 << 1.0 << 1.46 << 1.46;
    QTest::newRow("no chrome, 2524 x 1284: exactly twice") << QSize(2524, 1284) << QSize(0, 0) << 15.0 << 1.0 << 1.5 << 2.0;
}

void tst_DisplaySizeFit::factorsOnScreens()
{
    QFETCH(QSize, available);
    QFETCH(QSize, chrome);
    QFETCH(double, twipsPerPixel);
    QFETCH(double, normal);
    QFETCH(double, large);
    QFETCH(double, projector);
    DisplaySize::setScreenRoom(available, chrome, twipsPerPixel);
    const double expected[DisplaySize::SizeCount] = {normal, large, projector};
    for (int s = 0; s < DisplaySize::SizeCount; ++s) {
        DisplaySize::setCurrent(DisplaySize::Size(s));
        QCOMPARE(DisplaySize::Factor(), expected[s]);
        // The menu's own figure stays.
        QCOMPARE(DisplaySize::FactorOf(DisplaySize::Size(s)), 1.0 + 0.5 * s);
    }
}

void tst_DisplaySizeFit::tightestWindowAndSideDecide_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("chrome");
    QTest::addColumn<double>("factor");
    // Two windows, 100 x 200 and 200 x 100 pixels at 15 twips a pixel.
    QTest::newRow("a square screen: each window's longer side") << QSize(500, 500) << QSize(0, 0) << 2.5;
    QTest::newRow("a wide screen: the tall window") << QSize(900, 300) << QSize(0, 0) << 1.5;
    QTest::newRow("a tall screen: the wide window") << QSize(300, 900) << QSize(0, 0) << 1.5;
    QTest::newRow("chrome grows with the windows") << QSize(500, 500) << QSize(50, 0) << 2.0;
    // 333 / 200 = 1.665.
    QTest::newRow("rounded down to a hundredth") << QSize(333, 333) << QSize(0, 0) << 1.66;
}

void tst_DisplaySizeFit::tightestWindowAndSideDecide()
{
    QFETCH(QSize, available);
    QFETCH(QSize, chrome);
    QFETCH(double, factor);
    QCOMPARE(DisplaySize::FitFactor(available, chrome, 15, {QSizeF(1500, 3000), QSizeF(3000, 1500)}), factor);
}

QTEST_APPLESS_MAIN(tst_DisplaySizeFit)
#include "tst_displaysizefit.moc"
