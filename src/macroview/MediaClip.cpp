#include "macroview/MediaClip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// The size an AVI file says it has in its RIFF header, or -1 when it is no AVI file. A file
// smaller than that was cut short, by an interrupted copy or download.
qint64 declaredAviSize(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = f.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "AVI ")
        return -1;
    return qint64(qFromLittleEndian<quint32>(head.constData() + 4)) + 8;
}

// Why the player gave up, in words a pupil can act on. The backend says little more than
// "could not open" for a missing file and for one that is no clip, so the file itself tells.
QString reasonOf(QMediaPlayer::Error error, const QString& file)
{
    const QFileInfo info(file);
    switch (error) {
    case QMediaPlayer::ResourceError:
    case QMediaPlayer::FormatError:
        if (!info.exists())
            return QStringLiteral("The file does not exist.");
        if (!info.isFile() || !info.isReadable())
            return QStringLiteral("The file cannot be read.");
        if (const qint64 declared = declaredAviSize(file); declared > info.size())
            return QStringLiteral("The file is incomplete: it holds only %1 of its %2 bytes.").arg(info.size()).arg(declared);
        return QStringLiteral("The file is not a video clip this player can show.");
    case QMediaPlayer::AccessDeniedError: return QStringLiteral("The file may not be read.");
    case QMediaPlayer::NetworkError: return QStringLiteral("The file could not be reached.");
    case QMediaPlayer::NoError: break;
    }
    return QStringLiteral("The media player failed.");
}

} // namespace

MediaClip::MediaClip(QWidget* parent)
    : QWidget(parent)
    , m_player(new QMediaPlayer(this))
    , m_sink(new QVideoSink(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, &MediaClip::showFrame);
    connect(m_player, &QMediaPlayer::errorOccurred, this, &MediaClip::reportError);
}

void MediaClip::CreateEmbed(const QString& file)
{
    m_file = file;
    m_errorText.clear();
    m_noticeText.clear();
    // A clip cut short still plays its beginning; the frame says why it ends early.
    if (const qint64 declared = declaredAviSize(file); declared > QFileInfo(file).size())
        m_noticeText = QStringLiteral("The clip file is incomplete: it holds %1 of its %2 bytes, so only its beginning plays.")
                           .arg(QFileInfo(file).size())
                           .arg(declared);
    m_picture = QImage();
    update();
    if (!m_player->isAvailable()) {
        m_errorText = QStringLiteral("The clip\n%1\ncannot be played:\nno media player is available on this system.")
                          .arg(QDir::toNativeSeparators(file));
        return;
    }
    m_player->setSource(QUrl::fromLocalFile(file));
    // Paused at the start, the clip shows its first picture until it is played.
    if (!failed())
        m_player->pause();
}

void MediaClip::DoVerb(int verb)
{
    if (verb != 0 || failed() || m_file.isEmpty())
        return;
    if (m_player->playbackState() == QMediaPlayer::PlayingState)
        return;
    if (m_player->mediaStatus() == QMediaPlayer::EndOfMedia)
        m_player->setPosition(0);
    m_player->play();
}

void MediaClip::showFrame(const QVideoFrame& frame)
{
    if (failed() || !frame.isValid())
        return;
    m_picture = frame.toImage();
    update();
}

void MediaClip::reportError(QMediaPlayer::Error error, const QString& errorString)
{
    if (error == QMediaPlayer::NoError)
        return;
    QString text = QStringLiteral("The clip\n%1\ncannot be played:\n%2")
                       .arg(QDir::toNativeSeparators(m_file), reasonOf(error, m_file));
    if (!errorString.isEmpty())
        text += QStringLiteral("\n(%1)").arg(errorString);
    m_errorText = text;
    m_picture = QImage();
    m_player->stop();
    update();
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
    QMediaPlayer player;
}
