/*
 * Plays a clip in a widget by turning decoded frames into RGB images and painting them, or
 * painting words when it cannot. CreateEmbed checks the file's header before the player gets it,
 * then pauses on the first picture; DoVerb starts playback. Frames come from the sink to
 * showFrame, through FrameToImage, into m_picture, which paintEvent draws. The same size check is
 * applied to the header, the player's metadata and the frames. A problem found on the way goes to
 * fail, after which frames and errors are ignored until CreateEmbed opens a clip again.
 */
#include "macroview/MediaClip.h"

#include "macroview/AviHeader.h"
#include "macroview/MediaBackend.h"
#include "shell/FileCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <unistd.h>

namespace {

// Enough of the file's start for its RIFF header and header list.
constexpr qint64 HeadBytes = 64 * 1024;

// "it is a pipe, not a file" as a sentence of its own.
QString sentence(const QString& phrase)
{
    if (phrase.isEmpty())
        return phrase;
    return phrase.at(0).toUpper() + phrase.mid(1) + QLatin1Char('.');
}

// Why the player gave up, in words a pupil can act on. The backend says little more than
// "could not open" for a missing file and for one that is no clip, so the file itself tells.
QString reasonOf(QMediaPlayer::Error error, const QString& file)
{
    switch (error) {
    case QMediaPlayer::ResourceError:
    case QMediaPlayer::FormatError: {
        // exists() follows links and is false for one whose target is gone; such a link goes on to
        // ReadStart instead of being called missing.
        if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
            return QCoreApplication::translate("MediaClip", "The file does not exist.");
        QString problem;
        const QByteArray head = FileCheck::ReadStart(file, HeadBytes, &problem);
        if (!problem.isEmpty())
            return sentence(problem);
        const qint64 size = QFileInfo(file).size();
        // A file that is no AVI has a declaredSize of -1, which is below any real size, so it
        // falls through to the general message.
        if (const qint64 declared = AviHeader::Read(head).declaredSize; declared > size)
            return QCoreApplication::translate("MediaClip", "The file is incomplete: it holds only %1 of its %2 bytes.")
                .arg(size)
                .arg(declared);
        return QCoreApplication::translate("MediaClip", "The file is not a video clip this player can show.");
    }
    case QMediaPlayer::AccessDeniedError: return QCoreApplication::translate("MediaClip", "The file may not be read.");
    case QMediaPlayer::NetworkError: return QCoreApplication::translate("MediaClip", "The file could not be reached.");
    case QMediaPlayer::NoError: break;
    }
    return QCoreApplication::translate("MediaClip", "The media player failed.");
}

// Whether frames of `width` × `height` pixels, a few of them at a time in the decoder and on
// their way to the screen, fit in half of this machine's memory.
bool framesFitInMemory(qint64 width, qint64 height)
{
    constexpr qint64 FramesInFlight = 8;
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    // Where the system does not tell its memory, the size limit alone decides.
    if (pages <= 0 || pageSize <= 0)
        return true;
    // Four bytes a pixel: 1920×1080 needs 1920 * 1080 * 4 * 8 = 66,355,200 bytes, so the machine
    // must have at least twice that.
    return width * height * 4 * FramesInFlight <= qint64(pages) * pageSize / 2;
}

// Returns an empty string when the size is acceptable. The order matters: zero and negative sizes
// go first, and the side limit comes before the memory check, which multiplies the two sides and
// needs them bounded.
QString pictureSizeProblem(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return QCoreApplication::translate("MediaClip", "Its pictures are %1×%2 pixels: there is nothing to show.")
            .arg(width)
            .arg(height);
    if (width > MediaClip::MaxSide || height > MediaClip::MaxSide)
        return QCoreApplication::translate("MediaClip",
                                           "Its pictures are %1×%2 pixels; this window shows clips of at most %3×%3.")
            .arg(width)
            .arg(height)
            .arg(MediaClip::MaxSide);
    if (!framesFitInMemory(width, height))
        return QCoreApplication::translate("MediaClip",
                                           "Its pictures are %1×%2 pixels, too large for this computer's memory.")
            .arg(width)
            .arg(height);
    return QString();
}

// ---------------------------------------------------------------- frame conversion

struct Planes {
    // Start of each plane's first row, and the step in bytes to the next row, which may be
    // negative.
    const uchar* bits[3] = {};
    int stride[3] = {};
};

// The conversion overshoots for strong colours; without the clamp the value would wrap round to a
// wrong shade.
inline uchar clamp255(int v)
{
    return uchar(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Y'CbCr to RGB in 8.8 fixed point, for the two colour spaces a clip of this kind uses.
struct YuvToRgb {
    bool full = false;
    bool bt709 = false;
    QRgb operator()(int y, int u, int v) const
    {
        // Chroma is stored around 128, so grey has d and e of 0 and red, green and blue come out
        // equal.
        const int d = u - 128;
        const int e = v - 128;
        if (full) {
            // Full range uses luma as it is; adding 128 before the shift by 8 rounds to the
            // nearest value.
            const int c = y << 8;
            return bt709 ? qRgb(clamp255((c + 403 * e + 128) >> 8), clamp255((c - 48 * d - 120 * e + 128) >> 8),
                                clamp255((c + 475 * d + 128) >> 8))
                         : qRgb(clamp255((c + 359 * e + 128) >> 8), clamp255((c - 88 * d - 183 * e + 128) >> 8),
                                clamp255((c + 454 * d + 128) >> 8));
        }
        // Limited range runs from 16 for black to 235 for white, and 298/256 stretches it to 0 to
        // 255: y = 235 gives 298 * 219 = 65262, and (65262 + 128) >> 8 = 255.
        const int c = 298 * (y - 16);
        return bt709 ? qRgb(clamp255((c + 459 * e + 128) >> 8), clamp255((c - 55 * d - 136 * e + 128) >> 8),
                            clamp255((c + 541 * d + 128) >> 8))
                     : qRgb(clamp255((c + 409 * e + 128) >> 8), clamp255((c - 100 * d - 208 * e + 128) >> 8),
                            clamp255((c + 516 * d + 128) >> 8));
    }
};

// How one pixel format lays out its planes: bytes per row and rows of each plane.
struct Layout {
    // rowBytes counts the pixel bytes a row needs without padding, so a plane's stride may be
    // larger but not smaller. Entries beyond `planes` stay 0.
    int planes = 0;
    qint64 rowBytes[3] = {};
    qint64 rows[3] = {};
};

// Gives false for a format that convert has no case for. A format added here needs its case there
// too, since convert's default branch reads four bytes a pixel.
bool layoutOf(QVideoFrameFormat::PixelFormat format, qint64 w, qint64 h, Layout& l)
{
    // Halved chroma sizes round up, so an odd last column or row still has its sample: 5 pixels
    // need 3, and x = 4 reads index 2.
    const qint64 cw = (w + 1) / 2;
    const qint64 ch = (h + 1) / 2;
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P:
    case QVideoFrameFormat::Format_YV12: l = {3, {w, cw, cw}, {h, ch, ch}}; return true;
    case QVideoFrameFormat::Format_YUV422P: l = {3, {w, cw, cw}, {h, h, h}}; return true;
    case QVideoFrameFormat::Format_NV12:
    case QVideoFrameFormat::Format_NV21: l = {2, {w, 2 * cw, 0}, {h, ch, 0}}; return true;
    case QVideoFrameFormat::Format_UYVY:
    // Two pixels share four bytes, so a row of 5 pixels takes 3 groups, or 12 bytes.
    case QVideoFrameFormat::Format_YUYV: l = {1, {4 * cw, 0, 0}, {h, 0, 0}}; return true;
    case QVideoFrameFormat::Format_Y8: l = {1, {w, 0, 0}, {h, 0, 0}}; return true;
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888:
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888:
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888:
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888: l = {1, {4 * w, 0, 0}, {h, 0, 0}}; return true;
    default: return false;
    }
}

// Byte offsets of red, green and blue in a pixel of a 32-bit format.
void rgbOffsets(QVideoFrameFormat::PixelFormat format, int& r, int& g, int& b)
{
    switch (format) {
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888: r = 1, g = 2, b = 3; return;
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888: r = 2, g = 1, b = 0; return;
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888: r = 3, g = 2, b = 1; return;
    // The RGBA and RGBX orders. YUV formats land here too, but convert does not use the offsets
    // for them.
    default: r = 0, g = 1, b = 2; return;
    }
}

// Scales and converts in one pass, taking the nearest source pixel, so only pixels that will be
// shown are computed. The planes must already have been checked against layoutOf, as nothing is
// checked here. A null image means that its memory could not be had.
QImage convert(QVideoFrameFormat::PixelFormat format, const Planes& p, int w, int h, QSize out, const YuvToRgb& yuv)
{
    QImage image(out, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    int r = 0, g = 1, b = 2;
    rgbOffsets(format, r, g, b);
    for (int oy = 0; oy < out.height(); ++oy) {
        // Stays below h because oy is below the output height: 480 rows shown in 240 take row 478
        // for the last one, oy = 239. The 64-bit product cannot overflow.
        const int y = int(qint64(oy) * h / out.height());
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(oy));
        const uchar* row0 = p.bits[0] + qint64(y) * p.stride[0];
        for (int ox = 0; ox < out.width(); ++ox) {
            const int x = int(qint64(ox) * w / out.width());
            switch (format) {
            case QVideoFrameFormat::Format_YUV420P:
            case QVideoFrameFormat::Format_YV12: {
                // One chroma sample serves a block of 2×2 pixels. For YV12 the second plane holds
                // V and the third U, so the two are swapped in the call below.
                const int u = p.bits[1][qint64(y / 2) * p.stride[1] + x / 2];
                const int v = p.bits[2][qint64(y / 2) * p.stride[2] + x / 2];
                line[ox] = format == QVideoFrameFormat::Format_YV12 ? yuv(row0[x], v, u) : yuv(row0[x], u, v);
                break;
            }
            case QVideoFrameFormat::Format_YUV422P:
                // Chroma is halved across but not down, hence y and not y / 2.
                line[ox] = yuv(row0[x], p.bits[1][qint64(y) * p.stride[1] + x / 2], p.bits[2][qint64(y) * p.stride[2] + x / 2]);
                break;
            case QVideoFrameFormat::Format_NV12:
            case QVideoFrameFormat::Format_NV21: {
                // Chroma pairs are interleaved, so x / 2 picks the pair and the factor 2 turns it
                // into bytes; NV12 stores U first, NV21 V first.
                const uchar* c = p.bits[1] + qint64(y / 2) * p.stride[1] + (x / 2) * 2;
                line[ox] = format == QVideoFrameFormat::Format_NV12 ? yuv(row0[x], c[0], c[1]) : yuv(row0[x], c[1], c[0]);
                break;
            }
            case QVideoFrameFormat::Format_UYVY:
            case QVideoFrameFormat::Format_YUYV: {
                // Start of the four-byte group holding this pixel and its neighbour. The group
                // shares U and V, and x & 1 picks the luma: in UYVY byte 1 or 3, in YUYV byte 0 or
                // 2.
                const uchar* q = row0 + (x / 2) * 4;
                line[ox] = format == QVideoFrameFormat::Format_UYVY ? yuv(q[1 + (x & 1) * 2], q[0], q[2])
                                                                    : yuv(q[(x & 1) * 2], q[1], q[3]);
                break;
            }
            case QVideoFrameFormat::Format_Y8: line[ox] = qRgb(row0[x], row0[x], row0[x]); break;
            default: {
                const uchar* q = row0 + qint64(x) * 4;
                // The alpha byte is ignored; the picture is drawn as opaque.
                line[ox] = qRgb(q[r], q[g], q[b]);
                break;
            }
            }
        }
    }
    return image;
}

} // namespace

// Gives a new image no larger than the frame, or a null one with the reason in `problem`, which
// may be null. Size and format are checked before mapping, and the mapped planes before a pixel is
// read.
QImage MediaClip::FrameToImage(const QVideoFrame& source, QSize fit, QString* problem)
{
    auto refuse = [problem](const QString& why) {
        if (problem)
            *problem = why;
        return QImage();
    };
    // map() is not const, so it is called on a copy, which shares the frame's data.
    QVideoFrame frame(source);
    const int w = frame.width();
    const int h = frame.height();
    if (const QString why = pictureSizeProblem(w, h); !why.isEmpty())
        return refuse(why);
    Layout layout;
    if (!layoutOf(frame.pixelFormat(), w, h, layout))
        return refuse(
            QCoreApplication::translate("MediaClip", "Its pictures are stored in a form this window cannot show (%1).")
                .arg(QVideoFrameFormat::pixelFormatToString(frame.pixelFormat())));
    if (!frame.map(QVideoFrame::ReadOnly))
        return refuse(QCoreApplication::translate("MediaClip", "Its pictures cannot be read from the player."));
    Planes planes;
    // The player's own plane count, strides and sizes are held against what the format needs; the
    // loop stops at the first plane that falls short.
    bool fits = frame.planeCount() == layout.planes;
    for (int i = 0; fits && i < layout.planes; ++i) {
        // A plane stored bottom-up has a negative stride: its rows run downwards in memory from
        // the first, and the mapped size is negative too.
        const qint64 stride = frame.bytesPerLine(i);
        planes.bits[i] = frame.bits(i);
        planes.stride[i] = int(stride);
        // The last row need not be padded: 10 rows of 100 bytes at a stride of 128 need 128 * 9 +
        // 100 = 1252 bytes.
        fits = planes.bits[i] && qAbs(stride) >= layout.rowBytes[i]
            && qAbs(qint64(frame.mappedBytes(i))) >= qAbs(stride) * (layout.rows[i] - 1) + layout.rowBytes[i];
    }
    QImage image;
    if (fits) {
        // Shrinks to `fit` but does not enlarge: 640×480 into 320×320 gives 320×240. An empty
        // `fit` counts as 1×1.
        QSize out = QSize(w, h).scaled(fit.boundedTo(QSize(w, h)).expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
        // Keeping the proportions can round a side to 0, as when 1000×1 goes into 100×100; convert
        // needs at least one pixel each way.
        out = out.expandedTo(QSize(1, 1));
        const QVideoFrameFormat format = frame.surfaceFormat();
        YuvToRgb yuv;
        yuv.full = format.colorRange() == QVideoFrameFormat::ColorRange_Full;
        yuv.bt709 = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709;
        image = convert(frame.pixelFormat(), planes, w, h, out, yuv);
    }
    // The image holds its own pixels by now, so the frame is released before any of the returns
    // below.
    frame.unmap();
    if (!fits)
        return refuse(QCoreApplication::translate(
                          "MediaClip", "Its decoded pictures hold fewer bytes than their size of %1×%2 pixels needs.")
                          .arg(w)
                          .arg(h));
    if (image.isNull())
        return refuse(QCoreApplication::translate("MediaClip", "There is not enough memory for its pictures."));
    return image;
}

// Makes the player only when a backend was chosen, so SelectMediaBackend has to run before the
// first MediaClip is constructed. The sink and the timer exist either way.
MediaClip::MediaClip(QWidget* parent)
    : QWidget(parent)
    , m_sink(new QVideoSink(this))
    , m_firstPicture(new QTimer(this))
{
    // Qt then does not clear the background, so paintEvent must cover the whole widget itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!MediaBackend().isEmpty()) {
        m_player = new QMediaPlayer(this);
        // Must follow the player's construction: it only finds a library that is already loaded,
        // and it tries just once in the process.
        QuietMediaLibraries();
        m_player->setVideoSink(m_sink);
        connect(m_player, &QMediaPlayer::errorOccurred, this, &MediaClip::reportError);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaClip::checkLoaded);
    }
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MediaClip::showFrame);
    m_firstPicture->setSingleShot(true);
    m_firstPicture->setInterval(FirstPictureTimeout);
    connect(m_firstPicture, &QTimer::timeout, this, [this] {
        // The time is up, but a failure already shown or a picture that did arrive needs no
        // further message.
        if (failed() || !m_picture.isNull())
            return;
        // The header is read again to tell an AVI without any video format from a clip whose
        // pictures do not decode.
        const AviHeader header = AviHeader::Read(FileCheck::ReadStart(m_file, HeadBytes));
        fail(header.isAvi && !header.hasPictureSize
                 ? QCoreApplication::translate(
                     "MediaClip", "The file is not a video clip this player can show: it holds no pictures.")
                 : QCoreApplication::translate("MediaClip", "It yields no picture: it cannot be shown."));
    });
}

// Why the player is not even given the file, or an empty string.
QString MediaClip::refusalOf(const QString& file)
{
    if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
        return QCoreApplication::translate("MediaClip", "The file does not exist.");
    QString problem;
    const QByteArray head = FileCheck::ReadStart(file, HeadBytes, &problem);
    if (!problem.isEmpty())
        return sentence(problem);
    const AviHeader header = AviHeader::Read(head);
    // Without a size in the header there is nothing to judge here; the player gets the file, and
    // checkLoaded and showFrame check what it finds.
    if (!header.isAvi || !header.hasPictureSize)
        return QString();
    if (const QString why = pictureSizeProblem(header.width, header.height); !why.isEmpty())
        return why;
    // The backend hands these frames over as 32-bit pictures of 24-bit rows, upside down: they
    // cannot be read safely, whatever reads them.
    if (header.compression == 0 && header.bitsPerPixel == 24)
        return QCoreApplication::translate(
            "MediaClip", "It holds uncompressed 24-bit pictures, which the media player on this system cannot show.");
    return QString();
}

// Replaces whatever was shown before. The old error, notice, picture and timer go first, and the
// player lets go of its old source, so a refused file leaves nothing of the previous clip behind.
void MediaClip::CreateEmbed(const QString& file)
{
    m_file = file;
    m_errorText.clear();
    m_noticeText.clear();
    m_picture = QImage();
    m_firstPicture->stop();
    update();
    if (m_player)
        m_player->setSource(QUrl());
    // Comes before the test for a player, so a bad file is reported as such even where no player
    // exists.
    if (const QString why = refusalOf(file); !why.isEmpty()) {
        fail(why);
        return;
    }
    // A clip cut short still plays its beginning; the frame says why it ends early.
    const qint64 size = QFileInfo(file).size();
    // Twelve bytes are enough for the declared size. A file of 3000 bytes declaring 5000 gets the
    // notice; one longer than declared does not.
    if (const qint64 declared = AviHeader::Read(FileCheck::ReadStart(file, 12)).declaredSize; declared > size)
        m_noticeText
            = QCoreApplication::translate(
                  "MediaClip", "The clip file is incomplete: it holds %1 of its %2 bytes, so only its beginning plays.")
                  .arg(size)
                  .arg(declared);
    if (!m_player) {
        m_errorText = QCoreApplication::translate(
                          "MediaClip", "The clip\n%1\ncannot be played:\nno media player is available on this system.")
                          .arg(QDir::toNativeSeparators(file));
        return;
    }
    m_player->setSource(QUrl::fromLocalFile(file));
    // Paused at the start, the clip shows its first picture until it is played.
    if (!failed()) {
        // Skipped when setSource has already led to a failure, as reportError can run during that
        // call.
        m_player->pause();
        m_firstPicture->start();
    }
}

// Only verb 0, play, does anything. A clip already playing goes on undisturbed, one that has ended
// starts again from the beginning, and a paused one continues.
void MediaClip::DoVerb(int verb)
{
    if (verb != 0 || failed() || m_file.isEmpty() || !m_player)
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        return;
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
    m_player->play();
    // Gives a clip that has shown nothing so far a fresh time limit from the moment it is played.
    if (m_picture.isNull())
        m_firstPicture->start();
}

// An invalid frame is passed over without replacing the last picture or counting as a failure.
void MediaClip::showFrame(const QVideoFrame& frame)
{
    if (failed() || !frame.isValid())
        return;
    QString problem;
    // The widget's size is in logical pixels; multiplied by the ratio it gives the screen's, so
    // 320×240 at a ratio of 2 asks for up to 640×480.
    QImage picture = FrameToImage(frame, size() * devicePixelRatioF(), &problem);
    if (picture.isNull()) {
        fail(problem);
        return;
    }
    m_picture = std::move(picture);
    m_firstPicture->stop();
    update();
}

// The decoder may find a picture size the header did not declare.
void MediaClip::checkLoaded(QMediaPlayer::MediaStatus status)
{
    if (failed() || (status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferedMedia))
        return;
    // Metadata may lack the resolution; the frames' own size is then checked in showFrame.
    const QSize resolution = m_player->metaData().value(QMediaMetaData::Resolution).toSize();
    if (resolution.isValid() && !resolution.isEmpty())
        if (const QString why = pictureSizeProblem(resolution.width(), resolution.height()); !why.isEmpty())
            fail(why);
}

// Puts the reason on the screen in place of the picture and stops the player. It can be reached
// from the player's own signals, so the source is not cleared here but later, from the event loop.
void MediaClip::fail(const QString& reason)
{
    m_errorText = QCoreApplication::translate("MediaClip", "The clip\n%1\ncannot be played:\n%2")
                      .arg(QDir::toNativeSeparators(m_file), reason);
    m_picture = QImage();
    m_firstPicture->stop();
    if (m_player) {
        m_player->stop();
        // Let go of the file and the decoder's buffers now.
        QTimer::singleShot(0, m_player, [player = m_player, source = m_player->source()] {
            // A different clip may have been opened before this runs; its source then no longer
            // matches and is left alone.
            if (player->source() == source)
                player->setSource(QUrl());
        });
    }
    update();
}

void MediaClip::reportError(QMediaPlayer::Error error, const QString& errorString)
{
    // The first failure keeps its message; errors that follow from it do not overwrite it.
    if (error == QMediaPlayer::NoError || failed())
        return;
    // The file is examined for the cause first; the backend's own words are added in brackets on a
    // line below.
    QString text = reasonOf(error, m_file);
    if (!errorString.isEmpty())
        text += QStringLiteral("\n(%1)").arg(errorString);
    fail(text);
}

void MediaClip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // An error takes the whole area, so neither the picture nor the notice is drawn with it.
    if (failed()) {
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, m_errorText);
        return;
    }
    if (!m_picture.isNull()) {
        // Fits the picture to the widget as it is now, which may have been resized since the frame
        // was converted. The rest stays black: 320×240 in a widget of 400×240 starts at x = 40.
        const QSize fitted = m_picture.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, m_picture);
    }
    if (!m_noticeText.isEmpty()) {
        // A dark strip along the lower edge keeps the words readable over any picture.
        const QRect strip(0, height() - height() / 5, width(), height() / 5);
        p.fillRect(strip, QColor(0, 0, 0, 190));
        p.setPen(Qt::white);
        p.drawText(strip.adjusted(6, 2, -6, -2), Qt::AlignCenter | Qt::TextWordWrap, m_noticeText);
    }
}

// Constructing a player makes Qt load the backend, which stays loaded after this short-lived one
// is gone, so the first clip need not wait for it.
void MediaClip::PreloadBackend()
{
    if (MediaBackend().isEmpty())
        return;
    QMediaPlayer player;
    QuietMediaLibraries();
}
