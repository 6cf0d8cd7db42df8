#pragma once
#include <QImage>
#include <QMediaPlayer>
#include <QString>
#include <QWidget>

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
    /// but plays nothing yet.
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

    QMediaPlayer* player() const { return m_player; }
    /// Receives every decoded frame of the clip.
    QVideoSink* videoSink() const { return m_sink; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void showFrame(const QVideoFrame& frame);
    void reportError(QMediaPlayer::Error error, const QString& errorString);

    QMediaPlayer* m_player = nullptr;
    QVideoSink* m_sink = nullptr;
    QString m_file;
    QString m_errorText;
    QString m_noticeText;
    QImage m_picture;
};
