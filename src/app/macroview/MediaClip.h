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

    /// Holds a clip that plays at the frame it shows; anything else stays as it is.
    void Pause();
    /// Shows the frame that is on at `ms` of the clip. A clip that plays plays on from there; one
    /// at rest stays at rest on that frame.
    void Seek(qint64 ms);
    /// Holds the clip and shows the frame `steps` frames on from the one shown (back for a
    /// negative count), no further than the clip's first and last frame.
    void StepFrames(int steps);
    /// Whether the clip starts again by itself each time it reaches its end.
    bool Loop() const { return m_loop; }
    void setLoop(bool v) { m_loop = v; }

    /// Whether the clip plays now (or will as soon as the frame just sought is shown).
    bool playing() const;
    /// Whether it has played to its end and stopped there.
    bool ended() const;
    /// Whether it can be moved about in: it plays and its length is known.
    bool seekable() const;
    /// The time of the frame shown, in milliseconds of the clip: the place sought while its
    /// frame is on its way, and the clip's length once it has ended.
    qint64 time() const;
    /// The clip's length in milliseconds; 0 while unknown.
    qint64 duration() const;
    /// Frames a second, as the clip states it; 0 while unknown.
    double framesPerSecond() const;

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

signals:
    /// The clip began or stopped playing, showed another frame, ended or failed.
    void FilmChange();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void showFrame(const QVideoFrame& frame);
    void followStatus(QMediaPlayer::MediaStatus status);
    void playIfAsked();
    void seekHeld(qint64 to);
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
    // The start of the frame shown, and where a seek was sent until its frame comes, in ms.
    qint64 m_shownTime = 0;
    qint64 m_soughtTime = -1;
    QTimer* m_seekWait = nullptr;
    // Whether the last seek was made held; whether the clip played to its end and stands there;
    // whether it plays as soon as the frame sought is shown.
    bool m_seekHeld = false;
    bool m_ended = false;
    bool m_playWhenShown = false;
    bool m_loop = false;
    // Frames shown since the clip last began to play: a clip that ends at once does not loop.
    int m_framesSincePlay = 0;
};
