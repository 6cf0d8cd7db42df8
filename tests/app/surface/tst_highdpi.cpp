#include "app/surface/PictureBox.h"
#include "app/surface/Toolkit.h"

#include <QApplication>
#include <QScreen>
#include <QtTest>

// On a screen with two device pixels to each logical pixel: twips still count logical pixels,
// a picture box draws into twice the pixels and shows them one to one, and XOR stays exact.

class tst_HighDpi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void twipsFollowTheLogicalDpi();
    void pictureHasTwiceThePixelsAndShowsThemUnscaled();
    void backgroundPictureKeepsItsSizeAndEdges();
    void copyAndXorPenLandOnTheSamePixels_data();
    void copyAndXorPenLandOnTheSamePixels();
    void xorDrawingStaysExact_data();
    void xorDrawingStaysExact();
    void mouseReportsScaleUnits();

private:
    // A box of 1440 x 960 twips (one inch by two thirds), shown.
    static std::unique_ptr<PictureBox> shownBox(ImageSurface::ScaleMode mode = ImageSurface::ScaleMode::Twips)
    {
        auto box = std::make_unique<PictureBox>(nullptr, mode);
        box->setBorderStyle(0);
        box->resize(Toolkit::PixelsX(1440), Toolkit::PixelsY(960));
        box->show();
        if (!QTest::qWaitForWindowExposed(box.get()))
            qWarning("the picture box was not shown");
        return box;
    }
};

void tst_HighDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void tst_HighDpi::twipsFollowTheLogicalDpi()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    QVERIFY(screen);
    QCOMPARE(Toolkit::TwipsPerPixelX(), 1440.0 / screen->logicalDotsPerInchX());
    QCOMPARE(Toolkit::TwipsPerPixelY(), 1440.0 / screen->logicalDotsPerInchY());
    // An inch of twips is as many logical pixels as the screen has to the inch, not device pixels.
    QCOMPARE(Toolkit::PixelsX(1440), qRound(screen->logicalDotsPerInchX()));
    // The screen's size in twips is its logical size.
    QCOMPARE(Toolkit::ScreenWidth(), float(screen->geometry().width() * Toolkit::TwipsPerPixelX()));
}

void tst_HighDpi::pictureHasTwiceThePixelsAndShowsThemUnscaled()
{
    auto box = shownBox();
    QCOMPARE(box->devicePixelRatioF(), 2.0);
    const QImage& image = box->surface().image();
    QCOMPARE(image.size(), box->size() * 2);
    QCOMPARE(image.devicePixelRatio(), 2.0);
    // The scale is unchanged: the box spans its twips.
    QCOMPARE(box->surface().ScaleWidth(), float(box->width() * Toolkit::TwipsPerPixelX()));

    // A line one logical pixel wide, centred on a logical pixel's edge, covers the second half
    // of one logical pixel and the first half of the next: detail that survives only if the
    // picture reaches the screen one device pixel to one.
    DrawingSurface& s = *box->Canvas();
    s.setBackColor(RGB(255, 255, 255));
    s.Cls();
    s.setDrawMode(DrawModeCopy);
    const float logicalPixel = float(Toolkit::TwipsPerPixelX());
    s.Line(logicalPixel, 0, logicalPixel, s.ScaleHeight(), RGB(0, 0, 0));
    s.Line(6 * logicalPixel, 0, 6 * logicalPixel, s.ScaleHeight(), RGB(0, 0, 0));
    box->flush();
    const QImage shown = box->grab().toImage();
    QCOMPARE(shown.devicePixelRatio(), 2.0);
    QCOMPARE(shown.size(), image.size());
    const QImage expected = image.convertToFormat(shown.format());
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            QVERIFY2(shown.pixel(x, y) == expected.pixel(x, y), qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
    const QColor white(Qt::white), black(Qt::black);
    QCOMPARE(QColor(shown.pixel(0, 5)), white);
    QCOMPARE(QColor(shown.pixel(1, 5)), black);
    QCOMPARE(QColor(shown.pixel(2, 5)), black);
    QCOMPARE(QColor(shown.pixel(3, 5)), white);
    QCOMPARE(QColor(shown.pixel(10, 5)), white);
    QCOMPARE(QColor(shown.pixel(11, 5)), black);
    QCOMPARE(QColor(shown.pixel(12, 5)), black);
    QCOMPARE(QColor(shown.pixel(13, 5)), white);
}

// A bitmap is drawn at its designed size, each of its pixels two by two device pixels, with no
// blended colours at its edges.
void tst_HighDpi::backgroundPictureKeepsItsSizeAndEdges()
{
    QImage checker(8, 8, QImage::Format_RGB32);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checker.setPixel(x, y, (x + y) % 2 ? qRgb(255, 0, 0) : qRgb(0, 0, 255));
    auto box = shownBox();
    box->surface().setPicture(checker);
    box->surface().setBackColor(RGB(0, 255, 0));
    box->surface().Cls();
    const QImage& image = box->surface().image();
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) {
            const QRgb expected = x >= 16 || y >= 16 ? qRgb(0, 255, 0) : checker.pixel(x / 2, y / 2);
            QVERIFY2(image.pixel(x, y) == expected, qPrintable(QStringLiteral("(%1,%2)").arg(x).arg(y)));
        }
}

void tst_HighDpi::copyAndXorPenLandOnTheSamePixels_data()
{
    QTest::addColumn<int>("figure");
    QTest::newRow("circle") << 0;
    QTest::newRow("wide line") << 1;
    QTest::newRow("filled box") << 2;
    QTest::newRow("polygon") << 3;
}

// A figure drawn with the copy pen and the same figure drawn with the XOR pen, on the same
// background, show the same picture.
void tst_HighDpi::copyAndXorPenLandOnTheSamePixels()
{
    QFETCH(int, figure);
    auto box = shownBox();
    DrawingSurface& s = *box->Canvas();
    const Color back = RGB(10, 20, 30), colour = RGB(250, 200, 100);
    auto draw = [&](Color pen) {
        s.setForeColor(pen);
        s.setFillColor(pen);
        s.setFillStyle(figure == 3 ? 0 : 1);
        s.setDrawWidth(figure == 1 ? 3 : 1);
        switch (figure) {
        case 0: s.Circle(700, 450, 300, pen); break;
        case 1: s.Line(100, 100, 1300, 700, pen); break;
        case 2: s.Line(200, 150, 900, 800, pen, LineBox::BoxFilled); break;
        default: {
            const QPoint quad[4] = {{5, 5}, {60, 10}, {50, 50}, {10, 40}};
            s.setPolyFillMode(2);
            s.Polygon(quad, 4);
        }
        }
    };
    s.setBackColor(back);
    s.Cls();
    s.setDrawMode(DrawModeCopy);
    draw(colour);
    const QImage copied = box->surface().image().copy();
    s.Cls();
    s.setDrawMode(DrawModeXor);
    draw(colour ^ back);
    QCOMPARE(box->surface().image(), copied);
}

void tst_HighDpi::xorDrawingStaysExact_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("fillStyle");
    QTest::newRow("thin outline") << 1 << 1;
    QTest::newRow("wide outline") << 3 << 1;
    QTest::newRow("filled, wide") << 2 << 0;
}

void tst_HighDpi::xorDrawingStaysExact()
{
    QFETCH(int, width);
    QFETCH(int, fillStyle);
    auto box = shownBox();
    DrawingSurface& s = *box->Canvas();
    s.setBackColor(RGB(20, 40, 60));
    s.Cls();
    // Something to draw over: a copy-mode box and a line.
    s.setDrawMode(DrawModeCopy);
    s.Line(100, 100, 700, 500, RGB(200, 180, 0), LineBox::BoxFilled);
    s.Line(0, 900, 1400, 0, RGB(0, 200, 90));
    const QImage before = box->surface().image().copy();

    s.setDrawMode(DrawModeXor);
    s.setDrawWidth(int16_t(width));
    s.setFillStyle(int16_t(fillStyle));
    s.setFillColor(RGB(90, 0, 200));
    auto figures = [&] {
        s.Circle(500, 400, 210, RGB(255, 128, 7));
        s.Circle(503.3f, 401.7f, 47, RGB(1, 255, 64));
        s.Line(10, 10, 1300, 830, RGB(255, 255, 255));
        s.Line(200, 600, 900, 880, RGB(77, 0, 255), LineBox::Box);
        s.PSet(333, 444, RGB(255, 0, 0));
    };
    figures();
    const QImage drawn = box->surface().image().copy();
    QVERIFY(drawn != before);
    figures();
    QCOMPARE(box->surface().image(), before);
    box->flush();
    QCOMPARE(box->grab().toImage().convertToFormat(QImage::Format_RGB32), before.convertToFormat(QImage::Format_RGB32));
}

void tst_HighDpi::mouseReportsScaleUnits()
{
    auto box = shownBox(ImageSurface::ScaleMode::Twips);
    float x = -1, y = -1;
    int button = 0;
    connect(box.get(), &PictureBox::MouseUp, box.get(), [&](int b, int, float px, float py) {
        button = b;
        x = px;
        y = py;
    });
    QTest::mouseClick(box.get(), Qt::RightButton, Qt::NoModifier, QPoint(20, 30));
    QCOMPARE(button, 2);
    // Logical pixels times twips per logical pixel, whatever the device pixels.
    QCOMPARE(x, float(20 * Toolkit::TwipsPerPixelX()));
    QCOMPARE(y, float(30 * Toolkit::TwipsPerPixelY()));
}

int main(int argc, char** argv)
{
    // Two device pixels to the logical pixel, before the application reads the screens.
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    tst_HighDpi test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_highdpi.moc"
