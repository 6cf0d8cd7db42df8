#include "core/support/PictureCompare.h"
#include "core/help/GuidePages.h"
#include "core/shell/StartEntries.h"
#include "core/shell/StartPicture.h"
#include "core/surface/ImageSurface.h"

#include <QSet>
#include <QtTest>
#include <algorithm>
#include <cmath>

using PictureCompare::ColourSpread;
using PictureCompare::MeanDifference;

// The start page's pictures and what its entries open.
class tst_StartPicture : public QObject {
    Q_OBJECT
private slots:
    void everyPictureDraws_data();
    void everyPictureDraws();
    void picturesDiffer();
    void entries();
};

void tst_StartPicture::everyPictureDraws_data()
{
    QTest::addColumn<int>("kind");
    const char* const names[StartPicture::Count] = {"book", "molecules", "balloon"};
    for (int k = 0; k < StartPicture::Count; ++k)
        QTest::newRow(names[k]) << k;
}

void tst_StartPicture::everyPictureDraws()
{
    QFETCH(int, kind);
    const auto picture = StartPicture::Kind(kind);
    // As a window's picture box holds it: black, in XOR mode, a pen of its own.
    ImageSurface s(160, 160);
    s.setBackColor(RGB(0, 0, 0));
    s.setDrawMode(DrawModeXor);
    s.setForeColor(RGB(1, 2, 3));
    s.setFillColor(RGB(4, 5, 6));
    s.setFillStyle(0);
    s.setDrawWidth(1);
    s.Cls();
    StartPicture::Draw(picture, s);
    const QImage small = s.image().copy();
    // Not blank, not one colour; its own background covers the box to the corners.
    const auto [share, colours] = ColourSpread(small);
    QVERIFY2(colours >= 6, qPrintable(QString::number(colours)));
    QVERIFY2(share < 0.9, qPrintable(QString::number(share)));
    for (const QPoint corner : {QPoint(0, 0), QPoint(159, 0), QPoint(0, 159), QPoint(159, 159)})
        QVERIFY(small.pixel(corner) != qRgb(0, 0, 0));
    // The surface is left as it was set.
    QCOMPARE(s.DrawMode(), int16_t(DrawModeXor));
    QCOMPARE(s.ForeColor(), RGB(1, 2, 3));
    QCOMPARE(s.FillColor(), RGB(4, 5, 6));
    QCOMPARE(s.FillStyle(), int16_t(0));
    QCOMPARE(s.DrawWidth(), int16_t(1));
    // The same every time.
    QCOMPARE(StartPicture::Image(picture, QSize(160, 160)), StartPicture::Image(picture, QSize(160, 160)));
    QVERIFY(StartPicture::Image(picture, QSize(160, 160)) != StartPicture::Image(picture, QSize(160, 160), 1.0, 2.0));

    // Drawn twice as large with lines twice as wide, as at the Projector size, it is the same
    // picture: brought back to the small size it differs from it by little.
    const QImage large = StartPicture::Image(picture, QSize(320, 320), 1.0, 2.0);
    QCOMPARE(large.size(), QSize(320, 320));
    const QImage back = large.scaled(160, 160, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(small.format());
    const double difference = MeanDifference(back, StartPicture::Image(picture, QSize(160, 160)));
    QVERIFY2(difference < 10, qPrintable(QString::number(difference)));
    // On a screen of two device pixels to one it is drawn as sharp, at the same logical size.
    const QImage sharp = StartPicture::Image(picture, QSize(160, 160), 2.0);
    QCOMPARE(sharp.size(), QSize(320, 320));
    QCOMPARE(sharp.devicePixelRatio(), 2.0);
}

void tst_StartPicture::picturesDiffer()
{
    QList<QImage> images;
    for (int k = 0; k < StartPicture::Count; ++k)
        images << StartPicture::Image(StartPicture::Kind(k), QSize(120, 120));
    for (int a = 0; a < images.size(); ++a)
        for (int b = a + 1; b < images.size(); ++b)
            QVERIFY2(MeanDifference(images[a], images[b]) > 20, qPrintable(QStringLiteral("%1 and %2").arg(a).arg(b)));
}

// Each view has one entry, with a picture of its own; "Where to start" is the guide's first page.
void tst_StartPicture::entries()
{
    QSet<int> views, pictures;
    QSet<QString> lines;
    for (const StartEntries::Entry& e : StartEntries::Views()) {
        views << int(e.view);
        pictures << e.picture;
        lines << QString::fromLatin1(e.line);
        QVERIFY(int(e.view) >= 0 && int(e.view) < 3);
    }
    QCOMPARE(views.size(), 3);
    QCOMPARE(pictures.size(), StartPicture::Count);
    QCOMPARE(lines, (QSet<QString>{"Read the book", "Watch the molecules", "Watch the balloon fly"}));
    // The book first, as a lesson begins.
    QCOMPARE(StartEntries::Views().front().view, View::Introduction);
    // "Where to start" opens the guide's first page, which every language has.
    QCOMPARE(GuidePages::HomePage(), GuidePages::Names().first());
    for (GuideLanguage language : {GuideLanguage::English, GuideLanguage::Greek})
        QVERIFY(!GuidePages::Html(language, GuidePages::HomePage()).isEmpty());
}

QTEST_MAIN(tst_StartPicture)
#include "tst_startpicture.moc"
