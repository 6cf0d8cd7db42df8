#pragma once
#include <QImage>
#include <QMediaPlayer>
#include <QString>
#include <QWidget>

class QTimer;
class QVideoFrame;
class QVideoSink;

/// A media clip embedded in a window: plays one video file and shows its frames, scaled to fit
/// with the picture's proportions kept. When the file cannot be played it shows which file and
/// why instead, and asking it to play does nothing.
class MediaClip : public QWidget {
    Q_OBJECT
public:
    explicit MediaClip(QWidget* parent = nullptr);

    /// Loads the media backend, which takes tens of milliseconds the first time; the program
    /// does it while its splash shows, so that opening the clip's window later is quick.
    static void PreloadBackend();

    /// Embeds the clip in `file`, replacing any clip embedded before; shows its first picture
    /// but plays nothing yet. A file that is no ordinary file, or whose header declares pictures
    /// too large to show, is never given to the player.
    void CreateEmbed(const QString& file);
    /// Performs a verb of the clip: 0 plays it, from the start again once it has ended.
    /// Other verbs, and any verb on a clip that cannot be played, do nothing.
    void DoVerb(int verb);

    /// The file the clip was made from.
    QString SourceDoc() const { return m_file; }
    /// Whether the clip could not be played.
    bool failed() const { return !m_errorText.isEmpty(); }
    /// What the frame says when the clip cannot be played; empty while all is well.
    QString errorText() const { return m_errorText; }
    /// What the frame says under a clip that plays but was cut short; empty for a whole clip.
    QString noticeText() const { return m_noticeText; }

    /// The player, or null when no media backend is available.
    QMediaPlayer* player() const { return m_player; }
    /// Receives every decoded frame of the clip.
    QVideoSink* videoSink() const { return m_sink; }
    /// The picture shown now, at the size it is drawn from.
    QImage picture() const { return m_picture; }

    /// The largest picture, in pixels across and down, that a clip may declare.
    static constexpr int MaxSide = 4096;
    /// How long a clip may take to deliver its first picture, in milliseconds.
    static constexpr int FirstPictureTimeout = 5000;

    /// Turns a decoded frame into a picture of at most `fit` pixels (proportions kept, never
    /// larger than the frame), reading the frame's planes directly after checking that each
    /// holds as many bytes as the frame's size needs. Returns a null image, and the reason in
    /// `problem`, for a frame it cannot read.
    static QImage FrameToImage(const QVideoFrame& frame, QSize fit, QString* problem = nullptr);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void showFrame(const QVideoFrame& frame);
    void reportError(QMediaPlayer::Error error, const QString& errorString);
    void checkLoaded(QMediaPlayer::MediaStatus status);
    void fail(const QString& reason);
    QString refusalOf(const QString& file);

    QMediaPlayer* m_player = nullptr;
    QVideoSink* m_sink = nullptr;
    QTimer* m_firstPicture = nullptr;
    QString m_file;
    QString m_errorText;
    QString m_noticeText;
    QImage m_picture;
};
