#include "app/macroview/MediaClip.h"

#include "app/macroview/MediaBackend.h"
#include "core/macroview/AviHeader.h"
#include "core/macroview/ClipTime.h"
#include "core/macroview/FrameConverter.h"
#include "core/shell/FileCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMediaMetaData>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

#include <algorithm>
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
        if (!QFileInfo::exists(file) && !QFileInfo(file).isSymLink())
            return QCoreApplication::translate("MediaClip", "The file does not exist.");
        QString problem;
        const QByteArray head = FileCheck::ReadStart(file, HeadBytes, &problem);
        if (!problem.isEmpty())
            return sentence(problem);
        const qint64 size = QFileInfo(file).size();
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
    if (pages <= 0 || pageSize <= 0)
        return true;
    return width * height * 4 * FramesInFlight <= qint64(pages) * pageSize / 2;
}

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

// The converter's name for a pixel format of the player; formats that differ only in what
// their fourth byte means are read alike.
FrameConverter::PixelFormat converterFormat(QVideoFrameFormat::PixelFormat format)
{
    using F = FrameConverter::PixelFormat;
    switch (format) {
    case QVideoFrameFormat::Format_YUV420P: return F::YUV420P;
    case QVideoFrameFormat::Format_YV12: return F::YV12;
    case QVideoFrameFormat::Format_YUV422P: return F::YUV422P;
    case QVideoFrameFormat::Format_NV12: return F::NV12;
    case QVideoFrameFormat::Format_NV21: return F::NV21;
    case QVideoFrameFormat::Format_UYVY: return F::UYVY;
    case QVideoFrameFormat::Format_YUYV: return F::YUYV;
    case QVideoFrameFormat::Format_Y8: return F::Y8;
    case QVideoFrameFormat::Format_ARGB8888:
    case QVideoFrameFormat::Format_ARGB8888_Premultiplied:
    case QVideoFrameFormat::Format_XRGB8888: return F::XRGB32;
    case QVideoFrameFormat::Format_BGRA8888:
    case QVideoFrameFormat::Format_BGRA8888_Premultiplied:
    case QVideoFrameFormat::Format_BGRX8888: return F::BGRX32;
    case QVideoFrameFormat::Format_ABGR8888:
    case QVideoFrameFormat::Format_XBGR8888: return F::XBGR32;
    case QVideoFrameFormat::Format_RGBA8888:
    case QVideoFrameFormat::Format_RGBX8888: return F::RGBX32;
    default: return F::Unknown;
    }
}

} // namespace

QImage MediaClip::FrameToImage(const QVideoFrame& source, QSize fit, QString* problem)
{
    auto refuse = [problem](const QString& why) {
        if (problem)
            *problem = why;
        return QImage();
    };
    QVideoFrame frame(source);
    FrameConverter::Frame planes;
    planes.width = frame.width();
    planes.height = frame.height();
    if (const QString why = pictureSizeProblem(planes.width, planes.height); !why.isEmpty())
        return refuse(why);
    planes.format = converterFormat(frame.pixelFormat());
    if (planes.format == FrameConverter::PixelFormat::Unknown)
        return refuse(
            QCoreApplication::translate("MediaClip", "Its pictures are stored in a form this window cannot show (%1).")
                .arg(QVideoFrameFormat::pixelFormatToString(frame.pixelFormat())));
    if (!frame.map(QVideoFrame::ReadOnly))
        return refuse(QCoreApplication::translate("MediaClip", "Its pictures cannot be read from the player."));
    planes.planeCount = frame.planeCount();
    for (int i = 0; i < std::min(planes.planeCount, 3); ++i)
        // A plane stored bottom-up has a negative stride, and its mapped size is negative too.
        planes.planes[i] = {frame.bits(i), frame.bytesPerLine(i), frame.mappedBytes(i)};
    const QVideoFrameFormat format = frame.surfaceFormat();
    planes.range = format.colorRange() == QVideoFrameFormat::ColorRange_Full ? FrameConverter::Range::Full
                                                                             : FrameConverter::Range::Studio;
    planes.matrix = format.colorSpace() == QVideoFrameFormat::ColorSpace_BT709 ? FrameConverter::Matrix::BT709
                                                                               : FrameConverter::Matrix::BT601;
    QImage image;
    const FrameConverter::Result result = FrameConverter::ToImage(planes, fit, image);
    frame.unmap();
    switch (result) {
    case FrameConverter::Result::Done: return image;
    case FrameConverter::Result::NoMemory:
        return refuse(QCoreApplication::translate("MediaClip", "There is not enough memory for its pictures."));
    default:
        return refuse(QCoreApplication::translate(
                          "MediaClip", "Its decoded pictures hold fewer bytes than their size of %1×%2 pixels needs.")
                          .arg(planes.width)
                          .arg(planes.height));
    }
}

MediaClip::MediaClip(QWidget* parent)
    : QWidget(parent), m_sink(new QVideoSink(this)), m_firstPicture(new QTimer(this)), m_seekWait(new QTimer(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (!MediaBackend().isEmpty()) {
        m_player = new QMediaPlayer(this);
        QuietMediaLibraries();
        m_player->setVideoSink(m_sink);
        connect(m_player, &QMediaPlayer::errorOccurred, this, &MediaClip::reportError);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaClip::checkLoaded);
        connect(m_player, &QMediaPlayer::mediaStatusChanged, this, &MediaClip::followStatus);
        connect(m_player, &QMediaPlayer::playbackStateChanged, this, &MediaClip::FilmChange);
        connect(m_player, &QMediaPlayer::durationChanged, this, &MediaClip::FilmChange);
    }
    // A seek whose frame never comes (a place the file does not hold) leaves the frame shown.
    m_seekWait->setSingleShot(true);
    m_seekWait->setInterval(1000);
    connect(m_seekWait, &QTimer::timeout, this, [this] {
        m_soughtTime = -1;
        m_ended = m_player && m_player->mediaStatus() == QMediaPlayer::EndOfMedia;
        playIfAsked();
        emit FilmChange();
    });
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MediaClip::showFrame);
    m_firstPicture->setSingleShot(true);
    m_firstPicture->setInterval(FirstPictureTimeout);
    connect(m_firstPicture, &QTimer::timeout, this, [this] {
        if (failed() || !m_picture.isNull())
            return;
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

void MediaClip::CreateEmbed(const QString& file)
{
    m_file = file;
    m_errorText.clear();
    m_noticeText.clear();
    m_picture = QImage();
    m_shownTime = 0;
    m_soughtTime = -1;
    m_ended = false;
    m_playWhenShown = false;
    m_seekWait->stop();
    m_firstPicture->stop();
    update();
    emit FilmChange();
    if (m_player)
        m_player->setSource(QUrl());
    if (const QString why = refusalOf(file); !why.isEmpty()) {
        fail(why);
        return;
    }
    // A clip cut short still plays its beginning; the frame says why it ends early.
    const qint64 size = QFileInfo(file).size();
    if (const qint64 declared = AviHeader::Read(FileCheck::ReadStart(file, 12)).declaredSize; declared > size)
        m_noticeText =
            QCoreApplication::translate(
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
        m_player->pause();
        m_firstPicture->start();
    }
}

void MediaClip::DoVerb(int verb)
{
    if (verb != 0 || failed() || m_file.isEmpty() || !m_player || playing())
        return;
    // Held on a place just sought, the player may still report the end it stood at before; it
    // plays from that place once its frame is shown.
    if (m_soughtTime >= 0 && m_seekHeld) {
        m_playWhenShown = true;
        emit FilmChange();
        return;
    }
    if (m_ended)
        m_player->setPosition(0);
    m_ended = false;
    m_framesSincePlay = 0;
    m_player->play();
    if (m_picture.isNull())
        m_firstPicture->start();
}

void MediaClip::playIfAsked()
{
    if (!m_playWhenShown || failed() || !m_player)
        return;
    m_playWhenShown = false;
    m_ended = false;
    m_framesSincePlay = 0;
    m_player->play();
}

void MediaClip::Pause()
{
    m_playWhenShown = false;
    if (playing())
        m_player->pause();
}

bool MediaClip::playing() const
{
    return m_player && !failed() && (m_playWhenShown || m_player->playbackState() == QMediaPlayer::PlayingState);
}

bool MediaClip::ended() const { return m_player && !failed() && m_ended; }

bool MediaClip::seekable() const
{
    return m_player && !failed() && !m_file.isEmpty() && m_player->isSeekable() && duration() > 0;
}

qint64 MediaClip::duration() const { return m_player && !failed() ? std::max<qint64>(0, m_player->duration()) : 0; }

double MediaClip::framesPerSecond() const
{
    return m_player ? m_player->metaData().value(QMediaMetaData::VideoFrameRate).toDouble() : 0;
}

qint64 MediaClip::time() const
{
    if (m_soughtTime >= 0)
        return m_soughtTime;
    if (ended())
        return duration();
    return m_shownTime;
}

void MediaClip::Seek(qint64 ms)
{
    if (!seekable())
        return;
    // The start of the frame that is on there: a place past the last frame's start shows none.
    const double rate = framesPerSecond();
    const qint64 to = ClipTime::StartOf(ClipTime::FrameAt(ms, duration(), rate), rate);
    m_soughtTime = to;
    m_seekWait->start();
    m_ended = false;
    m_seekHeld = m_player->playbackState() != QMediaPlayer::PlayingState;
    if (m_seekHeld)
        seekHeld(to);
    else
        m_player->setPosition(to);
    emit FilmChange();
}

void MediaClip::seekHeld(qint64 to)
{
    // Held, the player shows a frame sought near the end and then no other until it has been
    // stopped; stopped and held again, it shows the frame sought every time.
    m_player->stop();
    m_player->setPosition(to);
    m_player->pause();
}

void MediaClip::StepFrames(int steps)
{
    if (!seekable())
        return;
    Pause();
    Seek(ClipTime::Step(time(), duration(), framesPerSecond(), steps));
}

void MediaClip::followStatus(QMediaPlayer::MediaStatus status)
{
    // The end a held player reports while the frame sought is on its way is the one it stood at
    // before the seek.
    if (status == QMediaPlayer::EndOfMedia && !(m_soughtTime >= 0 && m_seekHeld)) {
        m_soughtTime = -1;
        m_ended = true;
        // Started again from the event loop, as a click on Play would.
        if (m_loop && m_framesSincePlay > 0)
            QTimer::singleShot(0, this, [this] {
                if (m_loop && ended())
                    DoVerb(0);
            });
    }
    emit FilmChange();
}

void MediaClip::showFrame(const QVideoFrame& frame)
{
    if (failed() || !frame.isValid())
        return;
    QString problem;
    QImage picture = FrameToImage(frame, size() * devicePixelRatioF(), &problem);
    if (picture.isNull()) {
        fail(problem);
        return;
    }
    m_picture = std::move(picture);
    m_firstPicture->stop();
    if (frame.startTime() >= 0)
        m_shownTime = frame.startTime() / 1000;
    // The frame sought, or one after it, has come; an earlier one was on its way before.
    if (m_soughtTime >= 0 && m_shownTime >= m_soughtTime) {
        m_soughtTime = -1;
        m_seekWait->stop();
        playIfAsked();
    }
    ++m_framesSincePlay;
    update();
    emit FilmChange();
}

// The decoder may find a picture size the header did not declare.
void MediaClip::checkLoaded(QMediaPlayer::MediaStatus status)
{
    if (failed() || (status != QMediaPlayer::LoadedMedia && status != QMediaPlayer::BufferedMedia))
        return;
    const QSize resolution = m_player->metaData().value(QMediaMetaData::Resolution).toSize();
    if (resolution.isValid() && !resolution.isEmpty())
        if (const QString why = pictureSizeProblem(resolution.width(), resolution.height()); !why.isEmpty())
            fail(why);
}

void MediaClip::fail(const QString& reason)
{
    m_errorText = QCoreApplication::translate("MediaClip", "The clip\n%1\ncannot be played:\n%2")
                      .arg(QDir::toNativeSeparators(m_file), reason);
    m_picture = QImage();
    m_firstPicture->stop();
    m_soughtTime = -1;
    m_playWhenShown = false;
    m_seekWait->stop();
    if (m_player) {
        m_player->stop();
        // Let go of the file and the decoder's buffers now.
        QTimer::singleShot(0, m_player, [player = m_player, source = m_player->source()] {
            if (player->source() == source)
                player->setSource(QUrl());
        });
    }
    update();
    emit FilmChange();
}

void MediaClip::reportError(QMediaPlayer::Error error, const QString& errorString)
{
    if (error == QMediaPlayer::NoError || failed())
        return;
    QString text = reasonOf(error, m_file);
    if (!errorString.isEmpty())
        text += QStringLiteral("\n(%1)").arg(errorString);
    fail(text);
}

void MediaClip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (failed()) {
        p.setPen(Qt::white);
        p.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, m_errorText);
        return;
    }
    if (!m_picture.isNull()) {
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

void MediaClip::PreloadBackend()
{
    if (MediaBackend().isEmpty())
        return;
    QMediaPlayer player;
    QuietMediaLibraries();
}
