/*
 * Checks that FrameConverter::ToImage reads raw video frames of many pixel formats into the right
 * colours and refuses frames whose description cannot hold a picture. Both tests are table-driven:
 * Qt Test runs the _data slot first, then the slot of the same name once for each row. pixels()
 * gets real bytes through Planes, which owns them and fills in a Frame pointing at them, then
 * compares the picture's size and chosen points. refusals() cares only about sizes and counts, so
 * it builds its Frame by hand over one shared buffer and compares the result code.
 */
#include "core/macroview/FrameConverter.h"

#include <QtTest>

using Format = FrameConverter::PixelFormat;
using Range = FrameConverter::Range;
using Matrix = FrameConverter::Matrix;
using Result = FrameConverter::Result;

namespace {

// The planes of a frame as rows of bytes, laid out in memory top-down or bottom-up.
struct Planes {
    // Owns the bytes that frame.planes points into, so this object must outlive every use of
    // `frame`.
    QByteArrayList data;
    FrameConverter::Frame frame;

    // rowsOfPlanes gives the rows in picture order, top row first, even when bottomUp is set;
    // strides has one entry for each plane. Range and matrix are left for the caller to set.
    Planes(Format format, int width, int height, const QByteArrayList& rowsOfPlanes, const QList<int>& strides,
           bool bottomUp = false)
    {
        frame.format = format;
        frame.width = width;
        frame.height = height;
        frame.planeCount = int(rowsOfPlanes.size());
        for (int i = 0; i < frame.planeCount; ++i) {
            const QByteArray& plane = rowsOfPlanes[i];
            const int stride = strides[i];
            // A plane has to be a whole number of strides long, padding included: a bottom-up copy
            // takes only whole rows, and a remainder would be lost.
            const int rows = int(plane.size()) / stride;
            QByteArray stored = plane;
            if (bottomUp) {
                stored.clear();
                // Whole strides are copied from the last row to the first, so padding moves with
                // its row and the bytes within a row keep their order.
                for (int r = rows - 1; r >= 0; --r)
                    stored += plane.mid(qsizetype(r) * stride, stride);
            }
            data << stored;
        }
        // The pointers are taken from the copies in `data`, not from the caller's list, whose
        // bytes are in the wrong order when the frame is bottom-up.
        for (int i = 0; i < frame.planeCount; ++i) {
            const auto* bits = reinterpret_cast<const uchar*>(data[i].constData());
            const qint64 stride = strides[i];
            const qint64 rows = data[i].size() / stride;
            // Bottom-up, `bits` points at the picture's first row, which lies last, and both
            // stride and byte count are negative. With 8 bytes and a stride of 4, bits is at
            // offset 4, the stride is -4 and the count -8; one stride on leads to offset 0, the
            // second row.
            frame.planes[i] = bottomUp ? FrameConverter::Plane{bits + (rows - 1) * stride, -stride, -data[i].size()}
                                       : FrameConverter::Plane{bits, stride, data[i].size()};
        }
    }
};

// Taking ints lets the tables write bytes as 0 to 255; a list of char would reject values such as
// 240 as narrowing where char is signed.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray b;
    for (int v : values)
        b += char(uchar(v));
    return b;
}

} // namespace

// Each format read by hand: the colours below were worked out from the fixed-point formulas,
// e.g. studio-range BT.601 Y 81, U 90, V 240 is pure red and Y 41, U 240, V 110 pure blue.
class tst_FrameConverter : public QObject {
    Q_OBJECT
private slots:
    void pixels_data();
    void pixels();
    void refusals_data();
    void refusals();
};

void tst_FrameConverter::pixels_data()
{
    // Enums travel as int and pixels() casts them back. The values streamed into a row must follow
    // these columns in order and type.
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("frameSize");
    QTest::addColumn<QByteArrayList>("planes");
    QTest::addColumn<QList<int>>("strides");
    QTest::addColumn<bool>("bottomUp");
    QTest::addColumn<int>("range");
    QTest::addColumn<int>("matrix");
    QTest::addColumn<QSize>("fit");
    QTest::addColumn<QSize>("size");
    // Points of the picture and the colours they must have.
    QTest::addColumn<QList<QPoint>>("at");
    QTest::addColumn<QList<QRgb>>("colours");

    const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), grey = qRgb(128, 128, 128);
    const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
    const int studio = int(Range::Studio), full = int(Range::Full);
    const int bt601 = int(Matrix::BT601), bt709 = int(Matrix::BT709);
    const QSize big(100, 100), wide(4, 2), row(4, 1), one(1, 1);
    // Four points reach both rows and both halves of a 4 × 2 frame, so a wrong stride or a wrong
    // chroma column shows up as a wrong colour.
    const QList<QPoint> halves{{0, 0}, {1, 1}, {2, 0}, {3, 1}};
    const QList<QPoint> four{{0, 0}, {1, 0}, {2, 0}, {3, 0}};

    // 4 × 2 frames: the left half red, the right half blue; the first one's rows are padded, so
    // the stride is what finds the second row.
    QTest::newRow("YUV 4:2:0") << int(Format::YUV420P) << wide
                               << QByteArrayList{bytes({81, 81, 41, 41, 0, 0, 81, 81, 41, 41, 0, 0}), bytes({90, 240}),
                                                 bytes({240, 110})}
                               << QList<int>{6, 2, 2} << false << studio << bt601 << big << wide << halves
                               << QList<QRgb>{red, red, blue, blue};
    // Same colours as the row above with the last two planes exchanged. Read in the wrong order, Y
    // 81 with U 240 and V 90 would turn the red half mostly blue.
    QTest::newRow("YV12 holds V before U")
        << int(Format::YV12) << wide
        << QByteArrayList{bytes({81, 81, 41, 41, 81, 81, 41, 41}), bytes({240, 110}), bytes({90, 240})}
        << QList<int>{4, 2, 2} << false << studio << bt601 << big << wide << halves
        << QList<QRgb>{red, red, blue, blue};
    // Half as wide but full height: the second row has colours of its own.
    QTest::newRow("YUV 4:2:2") << int(Format::YUV422P) << wide
                               << QByteArrayList{bytes({81, 81, 41, 41, 126, 126, 126, 126}), bytes({90, 240, 128, 128}),
                                                 bytes({240, 110, 128, 128})}
                               << QList<int>{4, 2, 2} << false << studio << bt601 << big << wide
                               << QList<QPoint>{{1, 0}, {2, 0}, {0, 1}, {3, 1}} << QList<QRgb>{red, blue, grey, grey};
    // One chroma row serves both luma rows: the pair 90, 240 colours the left 2 × 2 block and 240,
    // 110 the right one.
    QTest::newRow("NV12") << int(Format::NV12) << wide
                          << QByteArrayList{bytes({81, 81, 41, 41, 81, 81, 41, 41}), bytes({90, 240, 240, 110})}
                          << QList<int>{4, 4} << false << studio << bt601 << big << wide << halves
                          << QList<QRgb>{red, red, blue, blue};
    QTest::newRow("NV21 pairs V before U")
        << int(Format::NV21) << wide << QByteArrayList{bytes({81, 81, 41, 41, 81, 81, 41, 41}), bytes({240, 90, 110, 240})}
        << QList<int>{4, 4} << false << studio << bt601 << big << wide << halves << QList<QRgb>{red, red, blue, blue};
    // Two pixels share U and V: the first takes the first Y, the second the other.
    QTest::newRow("UYVY") << int(Format::UYVY) << row << QByteArrayList{bytes({128, 16, 128, 235, 90, 81, 240, 81})}
                          << QList<int>{8} << false << studio << bt601 << big << row << four
                          << QList<QRgb>{black, white, red, red};
    // Luma comes first here: 16, 128, 235, 128 is Y, U, Y, V, so the neutral pair 128, 128 is
    // shared by a black and a white pixel.
    QTest::newRow("YUYV") << int(Format::YUYV) << row << QByteArrayList{bytes({16, 128, 235, 128, 41, 240, 41, 110})}
                          << QList<int>{8} << false << studio << bt601 << big << row << four
                          << QList<QRgb>{black, white, blue, blue};
    // Grey values pass through unchanged although the range says studio: 77 stays 77, where studio
    // scaling would make it about 71.
    QTest::newRow("grey") << int(Format::Y8) << row << QByteArrayList{bytes({0, 77, 200, 255})} << QList<int>{4}
                          << false << studio << bt601 << big << row << four
                          << QList<QRgb>{black, qRgb(77, 77, 77), qRgb(200, 200, 200), white};
    const QSize pair(2, 1);
    const QList<QPoint> two{{0, 0}, {1, 0}};
    // The four layouts below must all give these two colours. The filler byte is 9, a value found
    // in neither colour, so reading it as a component would show.
    const QList<QRgb> twoColours{qRgb(10, 20, 30), qRgb(200, 150, 100)};
    QTest::newRow("XRGB") << int(Format::XRGB32) << pair << QByteArrayList{bytes({9, 10, 20, 30, 9, 200, 150, 100})}
                          << QList<int>{8} << false << studio << bt601 << big << pair << two << twoColours;
    QTest::newRow("BGRX") << int(Format::BGRX32) << pair << QByteArrayList{bytes({30, 20, 10, 9, 100, 150, 200, 9})}
                          << QList<int>{8} << false << studio << bt601 << big << pair << two << twoColours;
    QTest::newRow("XBGR") << int(Format::XBGR32) << pair << QByteArrayList{bytes({9, 30, 20, 10, 9, 100, 150, 200})}
                          << QList<int>{8} << false << studio << bt601 << big << pair << two << twoColours;
    QTest::newRow("RGBX") << int(Format::RGBX32) << pair << QByteArrayList{bytes({10, 20, 30, 9, 200, 150, 100, 9})}
                          << QList<int>{8} << false << studio << bt601 << big << pair << two << twoColours;

    // The colour spaces, one pixel each (the formulas' halves round down).
    const auto yuv = [](int y, int u, int v) { return QByteArrayList{bytes({y}), bytes({u}), bytes({v})}; };
    const QList<int> ones{1, 1, 1};
    const QList<QPoint> origin{{0, 0}};
    // Studio luma runs from 16 to 235, so 16 must land on 0 and, in the next row, 235 on 255.
    QTest::newRow("studio BT.601 black") << int(Format::YUV420P) << one << yuv(16, 128, 128) << ones << false << studio
                                         << bt601 << big << one << origin << QList<QRgb>{black};
    QTest::newRow("studio BT.601 white") << int(Format::YUV420P) << one << yuv(235, 128, 128) << ones << false << studio
                                         << bt601 << big << one << origin << QList<QRgb>{white};
    // (126 - 16) × 255 / 219 is about 128.1, which gives 128; without the offset and the scale it
    // would stay 126.
    QTest::newRow("studio BT.601 mid-grey") << int(Format::YUV420P) << one << yuv(126, 128, 128) << ones << false
                                            << studio << bt601 << big << one << origin << QList<QRgb>{grey};
    // Full range leaves luma as it is: V is 72 above neutral, so red is 100 + 1.402 × 72, about
    // 201, green 100 - 0.714 × 72, about 49, and blue stays 100.
    QTest::newRow("full BT.601") << int(Format::YUV420P) << one << yuv(100, 128, 200) << ones << false << full << bt601
                                 << big << one << origin << QList<QRgb>{qRgb(201, 49, 100)};
    // Luma 100 scales to about 97.8 and red becomes 97.8 + 1.793 × 72, about 227. Exact arithmetic
    // puts green near 59.4, while the fixed-point result is 60, so changing the precision of the
    // coefficients can shift a component by one.
    QTest::newRow("studio BT.709") << int(Format::YUV420P) << one << yuv(100, 128, 200) << ones << false << studio
                                   << bt709 << big << one << origin << QList<QRgb>{qRgb(227, 60, 98)};
    // U is 68 below neutral, so blue would be 100 - 1.856 × 68, about -26. It has to be clamped to
    // 0; cut to a byte it would wrap round to a bright blue.
    QTest::newRow("full BT.709, blue held at nothing") << int(Format::YUV420P) << one << yuv(100, 60, 128) << ones
                                                       << false << full << bt709 << big << one << origin
                                                       << QList<QRgb>{qRgb(100, 113, 0)};

    // Stored bottom-up, the frame's first row lies last in memory.
    QTest::newRow("bottom-up") << int(Format::YUV420P) << wide
                               << QByteArrayList{bytes({81, 81, 41, 41, 235, 235, 235, 235}), bytes({90, 240}),
                                                 bytes({240, 110})}
                               << QList<int>{4, 2, 2} << true << studio << bt601 << big << wide
                               << QList<QPoint>{{0, 0}, {3, 0}, {0, 1}} << QList<QRgb>{red, blue, qRgb(255, 179, 178)};
    // Shrunk, each pixel takes the frame's pixel it falls on: columns 0 and 2 of four.
    QTest::newRow("shrunk to fit") << int(Format::Y8) << wide << QByteArrayList{bytes({10, 20, 30, 40, 50, 60, 70, 80})}
                                   << QList<int>{4} << false << studio << bt601 << QSize(2, 2) << QSize(2, 1) << two
                                   << QList<QRgb>{qRgb(10, 10, 10), qRgb(30, 30, 30)};
    // The fit is an upper bound only: a 2 × 2 frame offered 400 × 400 keeps its size.
    QTest::newRow("never larger than the frame") << int(Format::Y8) << QSize(2, 2) << QByteArrayList{bytes({10, 20, 30, 40})}
                                                 << QList<int>{2} << false << studio << bt601 << QSize(400, 400)
                                                 << QSize(2, 2) << QList<QPoint>{{1, 1}}
                                                 << QList<QRgb>{qRgb(40, 40, 40)};
    // An empty fit is no error: the picture still gets one pixel, taken from the frame's first
    // column.
    QTest::newRow("at least one pixel") << int(Format::Y8) << row << QByteArrayList{bytes({10, 20, 30, 40})}
                                        << QList<int>{4} << false << studio << bt601 << QSize(0, 0) << one << origin
                                        << QList<QRgb>{qRgb(10, 10, 10)};
}

void tst_FrameConverter::pixels()
{
    QFETCH(int, format);
    QFETCH(QSize, frameSize);
    QFETCH(QByteArrayList, planes);
    QFETCH(QList<int>, strides);
    QFETCH(bool, bottomUp);
    QFETCH(int, range);
    QFETCH(int, matrix);
    QFETCH(QSize, fit);
    QFETCH(QSize, size);
    QFETCH(QList<QPoint>, at);
    QFETCH(QList<QRgb>, colours);
    Planes frame(Format(format), frameSize.width(), frameSize.height(), planes, strides, bottomUp);
    frame.frame.range = Range(range);
    frame.frame.matrix = Matrix(matrix);

    QImage picture;
    // A failed QCOMPARE leaves the function, so the checks below run only on a converted picture.
    QCOMPARE(int(FrameConverter::ToImage(frame.frame, fit, picture)), int(Result::Done));
    // The size is checked before any point is read, as a point outside the picture has no valid
    // pixel.
    QCOMPARE(picture.size(), size);
    // `at` and `colours` run in parallel. The comparison includes alpha, which qRgb sets to 255,
    // so the picture must be opaque at these points.
    for (int i = 0; i < at.size(); ++i)
        QVERIFY2(picture.pixel(at[i]) == colours[i],
                 qPrintable(QStringLiteral("at (%1,%2): %3, not %4")
                                .arg(at[i].x())
                                .arg(at[i].y())
                                .arg(QColor(picture.pixel(at[i])).name(), QColor(colours[i]).name())));
}

void tst_FrameConverter::refusals_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("planeCount");
    // Stride of the first plane; refusals() derives the strides of the others from it.
    QTest::addColumn<int>("stride");
    // Bytes in each plane beyond the stride times the rows before the last and the last row.
    QTest::addColumn<int>("spare");
    QTest::addColumn<bool>("nullPlane");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("result");
    // Each plane of an 8 × 4 frame, or of the size given, holds exactly what it needs when
    // `spare` is 0: the last row needs its own bytes only, not a whole stride.
    QTest::newRow("exactly enough") << int(Format::YUV420P) << 3 << 12 << 0 << false << QSize(8, 4) << int(Result::Done);
    // The shortage applies to every plane: luma needs 3 × 12 + 8 = 44 bytes and is given 43, each
    // chroma plane needs 6 + 4 = 10 and is given 9.
    QTest::newRow("a byte short") << int(Format::YUV420P) << 3 << 12 << -1 << false << QSize(8, 4)
                                  << int(Result::TooFewBytes);
    // Eight pixels of four bytes need 32 bytes a row. The spare 100 bring the count to 225, well
    // above 4 × 32, so only the stride can be the reason to refuse.
    QTest::newRow("rows shorter than a row of pixels")
        << int(Format::XRGB32) << 1 << 31 << 100 << false << QSize(8, 4) << int(Result::TooFewBytes);
    QTest::newRow("a plane missing") << int(Format::NV12) << 1 << 8 << 0 << false << QSize(8, 4)
                                     << int(Result::TooFewBytes);
    // The plane count must match exactly: the extra plane is well formed, yet the frame is
    // refused.
    QTest::newRow("a plane more") << int(Format::Y8) << 2 << 8 << 0 << false << QSize(8, 4) << int(Result::TooFewBytes);
    QTest::newRow("a plane without bytes") << int(Format::YUV420P) << 3 << 8 << 0 << true << QSize(8, 4)
                                           << int(Result::TooFewBytes);
    // Zero bytes are needed and zero are given, so the empty size itself must be refused, unlike
    // an empty fit.
    QTest::newRow("no pixels") << int(Format::Y8) << 1 << 8 << 0 << false << QSize(0, 0) << int(Result::TooFewBytes);
    // Stride and byte count would do for four bytes a pixel, so the format alone decides, and it
    // has a result code of its own.
    QTest::newRow("unknown format") << int(Format::Unknown) << 1 << 32 << 0 << false << QSize(8, 4)
                                    << int(Result::UnknownFormat);
}

void tst_FrameConverter::refusals()
{
    QFETCH(int, format);
    QFETCH(int, planeCount);
    QFETCH(int, stride);
    QFETCH(int, spare);
    QFETCH(bool, nullPlane);
    QFETCH(QSize, size);
    QFETCH(int, result);
    // Rows and bytes a row of each plane needs, for the formats used above.
    const int w = size.width(), h = size.height();
    // Halves round up, so an odd last column or row still has its chroma sample.
    const int cw = (w + 1) / 2, ch = (h + 1) / 2;
    QList<int> rows{h, ch, ch}, rowBytes{w, cw, cw};
    if (Format(format) == Format::NV12)
        rowBytes[1] = 2 * cw;
    if (Format(format) == Format::XRGB32 || Format(format) == Format::Unknown)
        rowBytes[0] = 4 * w;
    // Planes may share this buffer because pixel values are not checked here. It is larger than
    // the biggest count claimed below, 225 bytes; a short plane is short only in its `bytes`
    // field.
    QByteArray memory(4096, char(128));
    FrameConverter::Frame frame;
    frame.format = Format(format);
    frame.width = w;
    frame.height = h;
    frame.planeCount = planeCount;
    for (int i = 0; i < planeCount; ++i) {
        // A chroma stride never falls below its own row, so a row of the table that sets a narrow
        // stride tests the first plane only.
        const int planeStride = i == 0 ? stride : std::max(rowBytes[i], stride / 2);
        frame.planes[i].bits = nullPlane && i == 2 ? nullptr : reinterpret_cast<const uchar*>(memory.constData());
        frame.planes[i].stride = planeStride;
        // Without the lower bound of 0, a frame of no rows would count minus one stride, here -8
        // bytes.
        frame.planes[i].bytes = qint64(planeStride) * std::max(0, rows[i] - 1) + rowBytes[i] + spare;
    }
    // Starts as a real picture, so that the last check proves a refusal clears it; an empty one
    // would pass even if ToImage never touched it.
    QImage picture(4, 4, QImage::Format_RGB32);
    QCOMPARE(int(FrameConverter::ToImage(frame, QSize(100, 100), picture)), result);
    // Holds both ways: null after a refusal, not null after Done.
    QCOMPARE(picture.isNull(), result != int(Result::Done));
}

// No application object is created, as converting into a QImage needs none. The moc output is
// included below because the Q_OBJECT class is declared in this source and not in a header.
QTEST_APPLESS_MAIN(tst_FrameConverter)
#include "tst_frameconverter.moc"
