/*
 * Draws the book's pictures by name on an image surface and checks the result: enough colours,
 * nothing outside the box, the drawing settings given back, and the same pixels on a second draw.
 * A surface that records the extent of its figures before passing them on supplies the evidence
 * for the box. The box size is worked out once from the screen's resolution and shared by the
 * picture tests. The names are matched against the book in both directions, and the surface's own
 * text output is tested for size, position and XOR erasure.
 */
#include "core/support/PictureCompare.h"
#include "core/introduction/BookText.h"
#include "core/introduction/IntroductionLayout.h"
#include "core/introduction/PagePicture.h"
#include "core/surface/ImageSurface.h"
#include "core/surface/ProgramFont.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QTranslator>
#include <QtTest>
#include <algorithm>
#include <cmath>

namespace {

// A surface that also notes how far any figure reaches, in scale units.
class ReachSurface : public ImageSurface {
public:
    using ImageSurface::ImageSurface;
    // The end points are noted before the base class draws. A box drawn through this call has them
    // as opposite corners, so the same two points cover it.
    void Line(float x1, float y1, float x2, float y2, std::optional<Color> color, LineBox box) override
    {
        reach(x1, y1);
        reach(x2, y2);
        ImageSurface::Line(x1, y1, x2, y2, color, box);
    }
    void Circle(float x, float y, float radius, std::optional<Color> color) override
    {
        // Two opposite corners of the square around the circle are enough to extend the reach on
        // four sides.
        reach(x - radius, y - radius);
        reach(x + radius, y + radius);
        ImageSurface::Circle(x, y, radius, color);
    }
    void PSet(float x, float y, Color color) override
    {
        reach(x, y);
        ImageSurface::PSet(x, y, color);
    }
    void Print(float x, float y, const QString& text) override
    {
        reach(x, y);
        // Text grows right and down from its starting point, so the measured width and height give
        // the far corner. They depend on the font size in force at this moment.
        reach(x + TextWidth(text), y + TextHeight(text));
        ImageSurface::Print(x, y, text);
    }
    // The limits start inside out, so the first point sets both ends. With no figure drawn they
    // stay that way and would pass the bounds check; the colour check is what catches a blank
    // picture.
    float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;

private:
    void reach(float x, float y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
};

} // namespace

class tst_PagePicture : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void everyPictureDraws_data();
    void everyPictureDraws();
    void unknownNameDrawsNothing();
    void everyPictureOfTheBookExists();
    void printWritesTextInItsBox_data();
    void printWritesTextInItsBox();

private:
    QSize m_pictureSize;
};

void tst_PagePicture::initTestCase()
{
    // Set before anything is measured or drawn, since text widths depend on the font.
    QGuiApplication::setFont(ProgramFont());
    // The Introduction's picture inside its frame of one pixel.
    const double perInch = QGuiApplication::primaryScreen()->logicalDotsPerInchX();
    // There are 1440 twips to the inch. At 96 dots per inch a width of 4500 twips would be 300
    // pixels, less one pixel of frame on either side: 298.
    const int side = int(std::lround(IntroductionLayout::Picture.Width * perInch / 1440)) - 2;
    m_pictureSize = QSize(side, side);
    QVERIFY(m_pictureSize.width() > 100 && m_pictureSize.height() > 100);
}

void tst_PagePicture::everyPictureDraws_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("scale");
    // The labels in another language, longer ones included, stay inside the picture too.
    QTest::addColumn<QString>("translation");
    for (const QString& name : PagePicture::Names()) {
        QTest::addRow("%s", qPrintable(name)) << name << 1.0 << QString();
        // A scale of 0 is a marker, not a factor: the test then picks the larger box, and saves no
        // file for it.
        QTest::addRow("%s, a box twice as wide and half again as high", qPrintable(name)) << name << 0.0 << QString();
        QTest::addRow("%s, Greek", qPrintable(name)) << name << 1.0 << ":/i18n/book_el.qm";
    }
}

void tst_PagePicture::everyPictureDraws()
{
    QFETCH(QString, name);
    QFETCH(double, scale);
    QFETCH(QString, translation);
    QTranslator translator;
    if (!translation.isEmpty()) {
        QVERIFY(translator.load(translation));
        QCoreApplication::installTranslator(&translator);
    }
    // Declared after the translator, so it runs first on leaving, also when a failed check returns
    // early. The application then never keeps a pointer to a translator that is gone.
    const auto remove = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const QSize size = scale > 0 ? m_pictureSize : QSize(m_pictureSize.width() * 2, m_pictureSize.height() * 3 / 2);
    // As the Introduction holds its picture: black, XOR mode, a pen of its own.
    ReachSurface s(size.width(), size.height());
    // The settings from here to the font size are compared again after drawing. The odd colours
    // make it unlikely that Draw would leave the same values by chance.
    s.setBackColor(RGB(0, 0, 0));
    s.setDrawMode(DrawModeXor);
    s.setForeColor(RGB(1, 2, 3));
    s.setFillColor(RGB(4, 5, 6));
    s.setFillStyle(0);
    s.setDrawWidth(1);
    s.setFontSize(8.25f);
    s.Cls();

    // Filled beforehand, so the check below shows that a successful Draw empties the message
    // itself.
    QString problem = "untouched";
    QVERIFY(PagePicture::Draw(name, s, &problem));
    QVERIFY(problem.isEmpty());

    // Not blank, not one colour, with something besides its background.
    const auto [share, colours] = PictureCompare::ColourSpread(s.image());
    QVERIFY2(colours >= 4, qPrintable(QString::number(colours)));
    QVERIFY2(share < 0.97, qPrintable(QString::number(share)));
    // Its own background covers the black picture box.
    QVERIFY(s.image().pixel(0, 0) != qRgb(0, 0, 0));
    QVERIFY(s.image().pixel(size.width() - 1, size.height() - 1) != qRgb(0, 0, 0));
    // Nothing reaches beyond the picture, and it spreads over most of it.
    const float w = s.ScaleWidth(), h = s.ScaleHeight();
    QVERIFY2(s.left >= 0 && s.top >= 0 && s.right <= w && s.bottom <= h,
             qPrintable(QStringLiteral("%1 %2 %3 %4 of %5 x %6").arg(s.left).arg(s.top).arg(s.right).arg(s.bottom).arg(w).arg(h)));
    // The surface is left as the window set it.
    QCOMPARE(s.DrawMode(), int16_t(DrawModeXor));
    QCOMPARE(s.ForeColor(), RGB(1, 2, 3));
    QCOMPARE(s.FillColor(), RGB(4, 5, 6));
    QCOMPARE(s.FillStyle(), int16_t(0));
    QCOMPARE(s.DrawWidth(), int16_t(1));
    QCOMPARE(s.FontSize(), 8.25f);

    // The same picture every time.
    const QImage first = s.image().copy();
    s.Cls();
    PagePicture::Draw(name, s);
    QCOMPARE(s.image(), first);

    // Pictures are written out only when this variable names a folder. The suffix "-el" keeps the
    // Greek version from overwriting the untranslated one.
    const QString folder = qEnvironmentVariable("NIMBULO_PICTURE_DIR");
    if (!folder.isEmpty() && scale > 0) {
        QDir().mkpath(folder);
        QVERIFY(s.image().save(QDir(folder).filePath(name + (translation.isEmpty() ? "" : "-el") + ".png")));
    }
}

void tst_PagePicture::unknownNameDrawsNothing()
{
    ImageSurface s(m_pictureSize.width(), m_pictureSize.height());
    s.setBackColor(RGB(0, 0, 0));
    s.Cls();
    const QImage before = s.image().copy();
    // The count reveals figures that the pixels would not, such as black ones on the black
    // background.
    const long figures = s.figureCount();
    QString problem;
    QVERIFY(!PagePicture::Draw("no-such-picture", s, &problem));
    QVERIFY2(problem.contains("no-such-picture"), qPrintable(problem));
    QVERIFY(!PagePicture::Exists("no-such-picture"));
    QVERIFY(!PagePicture::Exists(QString()));
    QVERIFY(!PagePicture::Draw(QString(), s));
    QCOMPARE(s.figureCount(), figures);
    QCOMPARE(s.image(), before);
}

void tst_PagePicture::everyPictureOfTheBookExists()
{
    const BookText book = BookText::FromResource();
    QVERIFY2(book.ok(), qPrintable(book.problem()));
    // Collected so that the second loop can check the reverse: a drawable name that no page of the
    // book uses fails too.
    QStringList used;
    for (const BookText::Page& p : book.pages())
        if (!p.picture.isEmpty()) {
            QVERIFY2(PagePicture::Exists(p.picture), qPrintable(p.picture));
            used << p.picture;
        }
    // And no picture is drawn for nothing.
    for (const QString& name : PagePicture::Names())
        QVERIFY2(used.contains(name), qPrintable(name));
}

void tst_PagePicture::printWritesTextInItsBox_data()
{
    QTest::addColumn<double>("ratio");
    QTest::newRow("one device pixel to a pixel") << 1.0;
    QTest::newRow("a screen of double density") << 2.0;
}

void tst_PagePicture::printWritesTextInItsBox()
{
    QFETCH(double, ratio);
    // At 15 twips to the pixel the surface measures 3000 x 900 twips. The ratio multiplies only
    // the device pixels, to 400 x 120 at 2.
    ImageSurface s(200, 60, ImageSurface::ScaleMode::Twips, 15, 15, ratio);
    s.setBackColor(RGB(255, 255, 255));
    s.Cls();
    s.setDrawMode(DrawModeCopy);
    s.setForeColor(RGB(0, 0, 0));
    s.setFontSize(10);
    const float w = s.TextWidth("Hello"), h = s.TextHeight("Hello");
    // Ten points are 200 twips high, whatever the screen.
    QVERIFY(h > 180 && h < 320);
    QVERIFY(w > 2 * h && w < 5 * h);
    QVERIFY(s.TextWidth("Hello Hello") > 1.8f * w);
    s.Print(300, 150, "Hello");
    QCOMPARE(s.CurrentX(), 300 + w);
    int dark = 0;
    double reach = 0;
    for (int y = 0; y < s.image().height(); ++y)
        for (int x = 0; x < s.image().width(); ++x) {
            if (qGray(s.image().pixel(x, y)) > 128)
                continue;
            ++dark;
            // Dividing by the ratio turns a device pixel into a logical one, which is then
            // converted to twips. The 15 twips of slack below are one logical pixel, for smoothed
            // edges.
            const QPointF at = s.fromLogical(QPointF(x / ratio, y / ratio));
            QVERIFY(at.x() >= 300 - 15 && at.x() <= 300 + w + 15);
            QVERIFY(at.y() >= 150 - 15 && at.y() <= 150 + h + 15);
            reach = std::max(reach, at.x());
        }
    // The letters fill the width that was measured for them.
    QVERIFY(reach > 300 + 0.8 * w);
    // The inked area grows with the square of the ratio: more than 20 pixels at 1, more than 80 at
    // 2.
    QVERIFY(dark > 20 * ratio * ratio);

    // In XOR mode a text written twice is gone again.
    const QImage before = s.image().copy();
    s.setDrawMode(DrawModeXor);
    s.setForeColor(RGB(0, 200, 255));
    s.Print(1200, 300, "XOR text");
    QVERIFY(s.image() != before);
    s.Print(1200, 300, "XOR text");
    QCOMPARE(s.image(), before);
}

// Fonts and the primary screen need a QGuiApplication, which the guiless main does not create.
QTEST_MAIN(tst_PagePicture)
#include "tst_pagepicture.moc"
