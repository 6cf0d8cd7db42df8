#include "core/support/HostileFiles.h"
#include "app/support/OffscreenScreen.h"
#include "core/macroview/ClipTime.h"
#include "app/macroview/MediaClip.h"
#include "app/macroview/frmMacroView.h"
#include "core/shell/FilePath.h"
#include "app/surface/OptionChoices.h"
#include "core/surface/DisplaySize.h"
#include "app/surface/Toolkit.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSlider>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

// The clip lies beside the test executables, as it lies beside the program.
class tst_MacroView : public QObject {
    Q_OBJECT
public:
    // Room for the Projector size to be twice Normal.
    static void initMain() { UseOffscreenScreen(3840, 2160); }

private slots:
    void clipPath_data();
    void clipPath();
    void framesArriveAfterPlay();
    void playAgainAfterTheEnd();
    void unplayableClip_data();
    void unplayableClip();
    void truncatedClip_data();
    void truncatedClip();
    void layout_data();
    void layout();
    void exitClosesTheWindow();
    void hostileClip_data();
    void hostileClip();
    void uncompressedClipPlays();
    void frameConversion_data();
    void frameConversion();
    void frameSteps_data();
    void frameSteps();
    void spacePlaysAndHolds_data();
    void spacePlaysAndHolds();
    void positionBar();
    void stepsAtTheEnd();
    void loop_data();
    void loop();
    void followsTheDisplaySize_data();
    void followsTheDisplaySize();

private:
    // The most memory the process has held since the last reset, in megabytes.
    static qint64 peakMegabytes()
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                return line.mid(6).trimmed().split(' ').value(0).toLongLong() / 1024;
        return -1;
    }
    static void resetPeak()
    {
        QFile clear(QStringLiteral("/proc/self/clear_refs"));
        if (clear.open(QIODevice::WriteOnly))
            clear.write("5");
    }

    // Sky at the top of the frame and meadow at the bottom: a picture of the clip is shown.
    static bool showsLandscape(MediaClip* clip)
    {
        const QImage shown = clip->grab().toImage();
        const QColor sky = shown.pixelColor(shown.width() / 2, 5);
        const QColor meadow = shown.pixelColor(shown.width() / 2, shown.height() - 8);
        return sky.blue() > sky.red() + 40 && meadow.green() > meadow.blue() + 20;
    }
    // The message is on the frame, in light text on the dark ground.
    static bool showsWords(MediaClip* clip)
    {
        const QImage shown = clip->grab().toImage();
        int light = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                light += qGray(shown.pixel(x, y)) > 128;
        return light > 50;
    }
    static QPushButton* button(QWidget* w, int index)
    {
        return w->findChild<QPushButton*>(Toolkit::IndexedName("cmdCommand", index));
    }
    static QString timeText(QWidget* w) { return w->findChild<QLabel*>(QStringLiteral("lblTime"))->text(); }
    // A clip that cannot be played leaves the film's controls disabled and its keys without
    // effect; Play and Exit stay as they are.
    static bool filmControlsIdle(QWidget* w)
    {
        for (int i = 2; i <= 4; ++i)
            if (button(w, i)->isEnabled())
                return false;
        for (const char* name : {"sldPosition", "chkLoop", "lblTime"})
            if (w->findChild<QWidget*>(QString::fromLatin1(name))->isEnabled())
                return false;
        return button(w, 0)->isEnabled() && button(w, 1)->isEnabled();
    }

    // The start of the latest frame the clip was given, in milliseconds; frames come queued from
    // the decoder, and die with the watcher.
    struct FrameWatch : QObject {
        qint64 latest = -1;
        // The earliest since `restart`.
        qint64 earliest = -1;
        int count = 0;
        explicit FrameWatch(MediaClip* clip)
        {
            connect(clip->videoSink(), &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& f) {
                if (!f.isValid())
                    return;
                latest = f.startTime() / 1000;
                earliest = earliest < 0 ? latest : std::min(earliest, latest);
                ++count;
            });
        }
        void restart() { earliest = -1; }
    };

    // The shipped clip in a window of its own, active, loaded and at rest on its first frame.
    static bool openClip(frmMacroView& w)
    {
        w.show();
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            return false;
        return QTest::qWaitFor([&w] { return w.clip()->seekable() && !w.clip()->picture().isNull(); }, 5000)
               && w.clip()->duration() == 15000;
    }
};

void tst_MacroView::clipPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder without separator") << "/opt/nimbulo" << "/opt/nimbulo/nimbuloo.avi";
    QTest::newRow("folder with separator") << "/opt/nimbulo/" << "/opt/nimbulo/nimbuloo.avi";
    QTest::newRow("root folder") << "/" << "/nimbuloo.avi";
    QTest::newRow("drive root") << "C:\\" << "C:\\nimbuloo.avi";
}

void tst_MacroView::clipPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    frmMacroView w(nullptr, folder);
    QCOMPARE(w.ClipPath(), path);
    QCOMPARE(w.clip()->SourceDoc(), path);
}

void tst_MacroView::framesArriveAfterPlay()
{
    frmMacroView w;
    QVERIFY2(QFile::exists(w.ClipPath()), qPrintable(w.ClipPath()));
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MediaClip* clip = w.findChild<MediaClip*>(QStringLiteral("oleMovie"));
    QVERIFY(clip);
    QVERIFY2(!clip->failed(), qPrintable(clip->errorText()));
    QVERIFY2(clip->noticeText().isEmpty(), qPrintable(clip->noticeText()));

    QObject receiver; // frames come queued from the decoder; they die with the receiver
    QSet<qint64> times;
    QSize frameSize;
    connect(clip->videoSink(), &QVideoSink::videoFrameChanged, &receiver, [&](const QVideoFrame& f) {
        times.insert(f.startTime());
        frameSize = f.size();
    });
    // Until Play the clip rests on its first picture.
    QTRY_VERIFY_WITH_TIMEOUT(showsLandscape(clip), 3000);
    QTest::qWait(300);
    const int beforePlay = int(times.size());
    QVERIFY2(beforePlay <= 2, "the clip must not run before Play");
    QVERIFY(clip->player()->position() < 100);

    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QCOMPARE(clip->player()->playbackState(), QMediaPlayer::PlayingState);
    QTRY_VERIFY_WITH_TIMEOUT(times.size() >= beforePlay + 10, 5000);
    QCOMPARE(frameSize, QSize(320, 224));
    const qint64 latest = *std::max_element(times.cbegin(), times.cend());
    QVERIFY(latest >= 300000); // microseconds: the clip advances
    QVERIFY(showsLandscape(clip));
}

void tst_MacroView::playAgainAfterTheEnd()
{
    frmMacroView w;
    w.show();
    MediaClip* clip = w.clip();
    QVERIFY2(!clip->failed(), qPrintable(clip->errorText()));
    QMediaPlayer* player = clip->player();
    QTRY_VERIFY_WITH_TIMEOUT(player->duration() > 10000, 3000);
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    player->setPosition(player->duration() - 400);
    QTRY_COMPARE_WITH_TIMEOUT(player->mediaStatus(), QMediaPlayer::EndOfMedia, 5000);
    QTRY_VERIFY(player->playbackState() != QMediaPlayer::PlayingState);

    QObject receiver;
    qint64 earliest = -1;
    connect(clip->videoSink(), &QVideoSink::videoFrameChanged, &receiver, [&](const QVideoFrame& f) {
        if (earliest < 0 || f.startTime() < earliest)
            earliest = f.startTime();
    });
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
    QTRY_VERIFY_WITH_TIMEOUT(earliest >= 0 && earliest < 1000000, 5000);
}

void tst_MacroView::unplayableClip_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << QByteArray() << false << "does not exist";
    QTest::newRow("not a video") << QByteArray("RIFF this is no clip at all", 27).repeated(40) << true
                                 << "not a video clip";
    QTest::newRow("empty file") << QByteArray() << true << "not a video clip";
}

void tst_MacroView::unplayableClip()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, present);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (present) {
        QFile f(dir.filePath(QStringLiteral("nimbuloo.avi")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }

    frmMacroView w(nullptr, dir.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MediaClip* clip = w.clip();
    QTRY_VERIFY_WITH_TIMEOUT(clip->failed(), 3000);
    QVERIFY2(clip->errorText().contains(w.ClipPath()), qPrintable(clip->errorText()));
    QVERIFY(clip->errorText().contains(QStringLiteral("cannot be played")));
    QVERIFY2(clip->errorText().contains(reason), qPrintable(clip->errorText()));

    QVERIFY(filmControlsIdle(&w));

    QObject receiver;
    int frames = 0;
    connect(clip->videoSink(), &QVideoSink::videoFrameChanged, &receiver, [&] { ++frames; });
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Left, Qt::Key_Space})
        QTest::keyClick(&w, key);
    QTest::qWait(200);
    QVERIFY(clip->player()->playbackState() != QMediaPlayer::PlayingState);
    QCOMPARE(frames, 0);
    QVERIFY(w.isVisible());

    QVERIFY(showsWords(clip));
}

void tst_MacroView::truncatedClip_data()
{
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<int>("minFrames");
    // Cut inside the header, the file is no clip at all; cut later, its beginning still plays.
    QTest::newRow("cut inside the header") << 2048 << false << 0;
    QTest::newRow("cut after the header") << 8192 << true << 0;
    QTest::newRow("cut in half") << -2 << true << 20;
}

void tst_MacroView::truncatedClip()
{
    QFETCH(int, kept);
    QFETCH(bool, playable);
    QFETCH(int, minFrames);
    QFile whole(JoinPath(Toolkit::AppPath(), QStringLiteral("nimbuloo.avi")));
    QVERIFY(whole.open(QIODevice::ReadOnly));
    const QByteArray clipData = whole.readAll();
    if (kept < 0)
        kept = int(clipData.size()) / -kept;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile cut(dir.filePath(QStringLiteral("nimbuloo.avi")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(clipData.left(kept));
    cut.close();

    QMdiArea area;
    auto* w = new frmMacroView(nullptr, dir.path());
    QMdiSubWindow* sub = area.addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    sub->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    MediaClip* clip = w->clip();
    // How much of the file is there, and how much should be, in so many words.
    const QString said = QStringLiteral("%1 of its %2 bytes").arg(kept).arg(clipData.size());
    if (playable) {
        QTest::qWait(300);
        QVERIFY2(!clip->failed(), qPrintable(clip->errorText()));
        QVERIFY2(clip->noticeText().contains(said), qPrintable(clip->noticeText()));
        QVERIFY(clip->noticeText().contains(QStringLiteral("incomplete")));
    } else {
        QTRY_VERIFY_WITH_TIMEOUT(clip->failed(), 3000);
        QVERIFY2(clip->errorText().contains(w->ClipPath()), qPrintable(clip->errorText()));
        QVERIFY2(clip->errorText().contains(said), qPrintable(clip->errorText()));
        QVERIFY(clip->errorText().contains(QStringLiteral("incomplete")));
    }

    QObject receiver;
    int frames = 0;
    connect(clip->videoSink(), &QVideoSink::videoFrameChanged, &receiver, [&] { ++frames; });
    QTest::mouseClick(button(w, 1), Qt::LeftButton);
    if (playable) {
        // What the file holds plays to its end; Play then starts it again.
        QTRY_VERIFY_WITH_TIMEOUT(frames >= minFrames, 5000);
        // A clip of a few frames has ended by itself already, or does so at once; a seek after its
        // end would leave it stopped before its end.
        if (clip->player()->duration() > 1000)
            clip->player()->setPosition(clip->player()->duration() - 300);
        QTRY_COMPARE_WITH_TIMEOUT(clip->player()->mediaStatus(), QMediaPlayer::EndOfMedia, 5000);
        // Sent past what the file holds and stepped there, the film stays usable: from its start
        // it plays again.
        clip->Seek(clip->duration() - 100);
        QTest::keyClick(w, Qt::Key_Left);
        QTest::keyClick(w, Qt::Key_Right);
        QTest::qWait(300);
        QVERIFY2(!clip->failed(), qPrintable(clip->errorText()));
        // Played at once after the seek, while the held player may still report the end it stood
        // at, it plays what the file holds (a clip of a frame or two comes to its end again).
        const int before = frames;
        clip->Seek(0);
        QTest::mouseClick(button(w, 1), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(frames >= before + std::min(minFrames, 6), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(clip->player()->playbackState() == QMediaPlayer::PlayingState || clip->ended(), 5000);
        QTest::mouseClick(button(w, 1), Qt::LeftButton);
    } else {
        QTest::qWait(200);
        QCOMPARE(frames, 0);
    }
    // The words are on the frame in white, under the picture's lower edge when it plays.
    const QImage shown = clip->grab().toImage();
    int white = 0;
    for (int y = playable ? shown.height() * 3 / 4 : 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            white += c.red() > 220 && c.green() > 220 && c.blue() > 220;
        }
    QVERIFY(white > 50);

    QPointer<QMdiSubWindow> guard(sub);
    QTest::mouseClick(button(w, 0), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
}

void tst_MacroView::layout_data()
{
    QTest::addColumn<bool>("inMdi");
    // What is done to the window's frame: nothing, pulled larger or smaller, maximised, and
    // maximised and restored.
    QTest::addColumn<QString>("state");
    QTest::addColumn<bool>("enlarged");
    QTest::newRow("own window") << false << "" << false;
    QTest::newRow("own window, pulled larger") << false << "larger" << true;
    QTest::newRow("child of the main window") << true << "" << false;
    QTest::newRow("child, pulled larger") << true << "larger" << true;
    QTest::newRow("child, pulled smaller") << true << "smaller" << false;
    QTest::newRow("child, maximised") << true << "maximised" << true;
    QTest::newRow("child, maximised and restored") << true << "restored" << false;
}

void tst_MacroView::layout()
{
    QFETCH(bool, inMdi);
    QFETCH(QString, state);
    QFETCH(bool, enlarged);
    QMdiArea area;
    auto* w = new frmMacroView;
    QWidget* outer = w;
    if (inMdi) {
        area.resize(1400, 1000);
        outer = area.addSubWindow(w);
        area.show();
    }
    outer->show();
    QVERIFY(QTest::qWaitForWindowExposed(outer));
    const QSize designedView(Toolkit::PixelsX(6105), Toolkit::PixelsY(5055));
    QCOMPARE(w->size(), designedView);
    const QSize designed = outer->size();
    if (inMdi)
        QVERIFY((outer->windowFlags() & Qt::WindowMaximizeButtonHint) && !(outer->windowFlags() & Qt::WindowMinimizeButtonHint));
    if (state == "larger" || state == "smaller") {
        outer->resize(designed + (state == "larger" ? QSize(180, 120) : QSize(-60, -40)));
        QTRY_COMPARE(outer->size(), state == "larger" ? designed + QSize(180, 120) : designed);
    } else if (state == "maximised" || state == "restored") {
        outer->showMaximized();
        QTRY_VERIFY(outer->isMaximized());
    }
    if (state == "restored") {
        outer->showNormal();
        QTRY_VERIFY(!outer->isMaximized());
        QTRY_COMPARE(outer->size(), designed);
    }
    // A window manager adds its frame some time after the window shows (and after it was
    // pulled larger); the layout follows it.
    const auto at = [w](const char* name) { return w->findChild<QWidget*>(QString::fromLatin1(name))->geometry(); };
    if (!inMdi && QGuiApplication::platformName() != QLatin1String("offscreen")) {
        QTRY_VERIFY(w->frameGeometry().size() != w->size());
        QTRY_VERIFY(qAbs(2 * at("picMovie").left() + at("picMovie").width() - w->frameGeometry().width()) <= 2);
    }
    QCoreApplication::processEvents();
    const QSize outerSize = inMdi ? outer->size() : w->frameGeometry().size();

    const QRect pic = at("picMovie");
    const QRect exitButton = button(w, 0)->geometry(), play = button(w, 1)->geometry(), pause = button(w, 2)->geometry();
    const QRect back = button(w, 3)->geometry(), on = button(w, 4)->geometry();
    const QRect slider = at("sldPosition"), time = at("lblTime"), loop = at("chkLoop");
    // Designed, the frame has its designed size; enlarged, it is larger with the same proportions.
    const QSize designedPicture(Toolkit::PixelsX(4815), Toolkit::PixelsY(3375));
    if (enlarged) {
        QVERIFY2(pic.width() > designedPicture.width() + 20, qPrintable(QString::number(pic.width())));
        QVERIFY(qAbs(pic.width() * 3375.0 / 4815.0 - pic.height()) <= 1.5);
    } else {
        QCOMPARE(pic.size(), designedPicture);
        QCOMPARE(w->size(), designedView);
    }
    QCOMPARE(w->findChild<QWidget*>(QStringLiteral("oleMovie"))->size(), pic.size());

    // The frame and the rows under it centred across, a third of the free height from the top.
    QVERIFY2(qAbs(2 * pic.left() + pic.width() - outerSize.width()) <= 2,
             qPrintable(QStringLiteral("frame at %1 of %2, window %3 wide").arg(pic.left()).arg(pic.width()).arg(outerSize.width())));
    const int block = exitButton.bottom() + 1 - pic.top();
    QVERIFY2(qAbs(3 * pic.top() - (outerSize.height() - block)) <= 3, qPrintable(QString::number(pic.top())));
    // The position bar right under the frame and as wide: a frame back, the bar, a frame on, the time.
    const int gap = exitButton.height() / 3;
    QVERIFY(qAbs(slider.top() - (pic.bottom() + 1) - gap) <= 1);
    QCOMPARE(back.left(), pic.left());
    QVERIFY(back.right() < slider.left() && slider.right() < on.left() && on.right() < time.left());
    QVERIFY(qAbs(time.right() - pic.right()) <= 1);
    for (const QRect& r : {back, on, time})
        QCOMPARE(r.top(), slider.top());
    // The buttons under it: Exit under the frame's right end, Play 250 twips before it; Pause
    // and Loop under its left end.
    QVERIFY(qAbs(exitButton.right() - pic.right()) <= 1);
    QVERIFY(qAbs(exitButton.top() - (slider.bottom() + 1) - gap) <= 1);
    QVERIFY(qAbs(exitButton.left() - (play.right() + 1) - Toolkit::PixelsX(250)) <= 1);
    QCOMPARE(pause.left(), pic.left());
    QVERIFY(pause.right() < loop.left() && loop.right() < play.left());
    for (const QRect& r : {play, pause, loop})
        QCOMPARE(r.top(), exitButton.top());
    for (const QRect& r : {pic, exitButton, play, pause, back, on, slider, time, loop})
        QVERIFY(QRect(QPoint(0, 0), w->size()).contains(r));
    if (!inMdi)
        delete w;
}

void tst_MacroView::exitClosesTheWindow()
{
    QMdiArea area;
    auto* w = new frmMacroView;
    QMdiSubWindow* sub = area.addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    sub->show();
    QPointer<QMdiSubWindow> guard(sub);
    QTest::mouseClick(button(w, 1), Qt::LeftButton);
    QTest::mouseClick(button(w, 0), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(area.subWindowList().isEmpty());
}

void tst_MacroView::hostileClip_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("pipe") << "pipe" << "It is a pipe, not a file.";
    QTest::newRow("device") << "device" << "It is a device, not a file.";
    QTest::newRow("folder") << "folder" << "It is a folder, not a file.";
    QTest::newRow("symlink loop") << "loop" << "It is a link that leads back to itself.";
    QTest::newRow("dangling link") << "dangling" << "It is a link to a file that does not exist.";
    QTest::newRow("truncated") << "truncated" << "The file is incomplete: it holds only 2048 of its";
    QTest::newRow("garbage") << "garbage" << "The file is not a video clip this player can show";
    QTest::newRow("RIFF header with noise") << "riffnoise" << "The file is not a video clip this player can show";
    QTest::newRow("0x0") << "zero" << "Its pictures are 0×0 pixels: there is nothing to show.";
    QTest::newRow("16000x16000 declared") << "huge"
                                          << "Its pictures are 16000×16000 pixels; this window shows clips of at most 4096×4096.";
    QTest::newRow("uncompressed 24-bit") << "uncompressed" << "It holds uncompressed 24-bit pictures";
    QTest::newRow("frames shorter than declared") << "short frames" << "It yields no picture";
}

// Each file that is no clip, or lies about its pictures, leaves the window usable and says why,
// without the player reading past what it holds or the process growing without bound.
void tst_MacroView::hostileClip()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("nimbuloo.avi"));
    const QByteArray name = QFile::encodeName(path);
    auto write = [&](const QByteArray& data) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(data);
    };
    if (kind == "pipe") {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (kind == "device") {
        QCOMPARE(symlink("/dev/zero", name.constData()), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("nimbuloo.avi")));
    } else if (kind == "loop") {
        QCOMPARE(symlink(name.constData(), name.constData()), 0);
    } else if (kind == "dangling") {
        QCOMPARE(symlink(QFile::encodeName(dir.filePath(QStringLiteral("gone.avi"))).constData(), name.constData()), 0);
    } else if (kind == "truncated") {
        QFile whole(JoinPath(Toolkit::AppPath(), QStringLiteral("nimbuloo.avi")));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        write(whole.read(2048));
    } else if (kind == "garbage") {
        write(HostileFiles::Noise(200000, 7));
    } else if (kind == "riffnoise") {
        write(HostileFiles::RiffWithNoise(200000, 11));
    } else if (kind == "zero") {
        write(HostileFiles::UncompressedAvi(0, 0, 3));
    } else if (kind == "huge") {
        write(HostileFiles::UncompressedAvi(16000, 16000, 2, 24, 4096));
    } else if (kind == "uncompressed") {
        write(HostileFiles::UncompressedAvi(320, 224, 25));
    } else if (kind == "short frames") {
        write(HostileFiles::UncompressedAvi(320, 224, 10, 32, 1000));
    }

    resetPeak();
#if defined(__SANITIZE_ADDRESS__)
    const qint64 before = peakMegabytes();
#endif
    QMdiArea area;
    auto* w = new frmMacroView(nullptr, dir.path());
    QMdiSubWindow* sub = area.addSubWindow(w);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    sub->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    MediaClip* clip = w->clip();
    QTRY_VERIFY_WITH_TIMEOUT(clip->failed(), MediaClip::FirstPictureTimeout + 3000);
    QVERIFY2(clip->errorText().contains(w->ClipPath()), qPrintable(clip->errorText()));
    QVERIFY2(clip->errorText().contains(reason), qPrintable(clip->errorText()));

    QVERIFY(filmControlsIdle(w));

    // Play and the film's keys do nothing more; the buttons still answer and the words are on
    // the frame.
    QObject receiver;
    int frames = 0;
    connect(clip->videoSink(), &QVideoSink::videoFrameChanged, &receiver, [&] { ++frames; });
    QTest::mouseClick(button(w, 1), Qt::LeftButton);
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Left})
        QTest::keyClick(w, key);
    QTest::qWait(300);
    QVERIFY(clip->player()->playbackState() != QMediaPlayer::PlayingState);
    QVERIFY(clip->picture().isNull());
    QVERIFY(showsWords(clip));
    const qint64 peak = peakMegabytes();
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds up to 256 MB of freed memory back before reusing it.
    QVERIFY2(peak - before < 300 + 256, qPrintable(QStringLiteral("%1 MB more at the peak").arg(peak - before)));
#else
    QVERIFY2(peak < 300, qPrintable(QStringLiteral("%1 MB at the peak").arg(peak)));
#endif

    QPointer<QMdiSubWindow> guard(sub);
    QTest::mouseClick(button(w, 0), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
}

// An uncompressed 32-bit clip whose frames hold all their rows is a clip like any other: it plays.
void tst_MacroView::uncompressedClipPlays()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile f(dir.filePath(QStringLiteral("nimbuloo.avi")));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(HostileFiles::UncompressedAvi(320, 224, 25, 32));
    f.close();
    frmMacroView w(nullptr, dir.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MediaClip* clip = w.clip();
    QTRY_VERIFY_WITH_TIMEOUT(!clip->picture().isNull() || clip->failed(), 5000);
    QVERIFY2(!clip->failed(), qPrintable(clip->errorText()));
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(clip->player()->mediaStatus() == QMediaPlayer::EndOfMedia || clip->failed(), 5000);
    QVERIFY2(!clip->failed(), qPrintable(clip->errorText()));
    QVERIFY(showsLandscape(clip));
}

void tst_MacroView::frameConversion_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QSize>("fit");
    QTest::addColumn<QSize>("size");
    // Studio-range red, green and blue of the usual colour space, and plain bytes for RGB.
    QTest::newRow("YUV 4:2:0, full size") << int(QVideoFrameFormat::Format_YUV420P) << QSize(64, 32) << QSize(64, 32);
    QTest::newRow("YUV 4:2:0, shrunk to fit") << int(QVideoFrameFormat::Format_YUV420P) << QSize(16, 16) << QSize(16, 8);
    QTest::newRow("YV12") << int(QVideoFrameFormat::Format_YV12) << QSize(64, 32) << QSize(64, 32);
    QTest::newRow("NV12") << int(QVideoFrameFormat::Format_NV12) << QSize(64, 32) << QSize(64, 32);
    QTest::newRow("BGRA") << int(QVideoFrameFormat::Format_BGRA8888) << QSize(64, 32) << QSize(64, 32);
    QTest::newRow("XRGB") << int(QVideoFrameFormat::Format_XRGB8888) << QSize(64, 32) << QSize(64, 32);
    QTest::newRow("never larger than the frame") << int(QVideoFrameFormat::Format_RGBX8888) << QSize(640, 320) << QSize(64, 32);
}

// Frames are turned into pictures plane by plane: the left half red, the right half blue.
void tst_MacroView::frameConversion()
{
    QFETCH(int, format);
    QFETCH(QSize, fit);
    QFETCH(QSize, size);
    const auto pixelFormat = QVideoFrameFormat::PixelFormat(format);
    QVideoFrame frame(QVideoFrameFormat(QSize(64, 32), pixelFormat));
    QVERIFY(frame.map(QVideoFrame::WriteOnly));
    struct Yuv { uchar y, u, v; };
    const Yuv red{81, 90, 240}, blue{41, 240, 110};
    for (int row = 0; row < 32; ++row)
        for (int x = 0; x < 64; ++x) {
            const Yuv c = x < 32 ? red : blue;
            const bool isRed = x < 32;
            uchar* p0 = frame.bits(0) + row * frame.bytesPerLine(0);
            switch (pixelFormat) {
            case QVideoFrameFormat::Format_YUV420P:
            case QVideoFrameFormat::Format_YV12: {
                p0[x] = c.y;
                const bool yv = pixelFormat == QVideoFrameFormat::Format_YV12;
                frame.bits(yv ? 2 : 1)[row / 2 * frame.bytesPerLine(yv ? 2 : 1) + x / 2] = c.u;
                frame.bits(yv ? 1 : 2)[row / 2 * frame.bytesPerLine(yv ? 1 : 2) + x / 2] = c.v;
                break;
            }
            case QVideoFrameFormat::Format_YUV422P:
                p0[x] = c.y;
                frame.bits(1)[row * frame.bytesPerLine(1) + x / 2] = c.u;
                frame.bits(2)[row * frame.bytesPerLine(2) + x / 2] = c.v;
                break;
            case QVideoFrameFormat::Format_NV12:
                p0[x] = c.y;
                frame.bits(1)[row / 2 * frame.bytesPerLine(1) + x / 2 * 2] = c.u;
                frame.bits(1)[row / 2 * frame.bytesPerLine(1) + x / 2 * 2 + 1] = c.v;
                break;
            case QVideoFrameFormat::Format_BGRA8888: {
                const uchar px[4] = {uchar(isRed ? 0 : 255), 0, uchar(isRed ? 255 : 0), 255};
                memcpy(p0 + 4 * x, px, 4);
                break;
            }
            case QVideoFrameFormat::Format_XRGB8888: {
                const uchar px[4] = {255, uchar(isRed ? 255 : 0), 0, uchar(isRed ? 0 : 255)};
                memcpy(p0 + 4 * x, px, 4);
                break;
            }
            default: {
                const uchar px[4] = {uchar(isRed ? 255 : 0), 0, uchar(isRed ? 0 : 255), 255};
                memcpy(p0 + 4 * x, px, 4);
                break;
            }
            }
        }
    frame.unmap();

    QString problem;
    const QImage image = MediaClip::FrameToImage(frame, fit, &problem);
    QVERIFY2(!image.isNull(), qPrintable(problem));
    QCOMPARE(image.size(), size);
    for (const QPoint at : {QPoint(0, 0), QPoint(size.width() / 2 - 1, size.height() - 1)}) {
        const QColor c = image.pixelColor(at);
        QVERIFY2(c.red() > 240 && c.green() < 15 && c.blue() < 15, qPrintable(c.name()));
    }
    for (const QPoint at : {QPoint(size.width() / 2, 0), QPoint(size.width() - 1, size.height() - 1)}) {
        const QColor c = image.pixelColor(at);
        QVERIFY2(c.blue() > 240 && c.green() < 15 && c.red() < 15, qPrintable(c.name()));
    }
}

void tst_MacroView::frameSteps_data()
{
    // How the user steps: with the buttons, or with the arrows wherever the focus is.
    QTest::addColumn<QString>("by");
    QTest::newRow("buttons") << "";
    QTest::newRow("arrows on the film") << "oleMovie";
    QTest::newRow("arrows on the position bar") << "sldPosition";
    QTest::newRow("arrows on a button") << "cmdCommand(1)";
}

// One frame on or back at a time, from the clip's start: the shipped clip has a frame every
// 40 ms, and stepping stops at its first frame.
void tst_MacroView::frameSteps()
{
    QFETCH(QString, by);
    frmMacroView w;
    QVERIFY(openClip(w));
    MediaClip* clip = w.clip();
    QCOMPARE(timeText(&w), QStringLiteral("00:00.0 / 00:15.0"));
    QWidget* focus = by.isEmpty() ? nullptr : w.findChild<QWidget*>(by);
    if (focus) {
        focus->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), focus);
    }
    FrameWatch frames(clip);
    auto step = [&](int n) {
        for (int i = 0; i < std::abs(n); ++i) {
            if (focus)
                QTest::keyClick(QApplication::focusWidget(), n > 0 ? Qt::Key_Right : Qt::Key_Left);
            else
                QTest::mouseClick(button(&w, n > 0 ? 4 : 3), Qt::LeftButton);
        }
    };
    step(3);
    QTRY_COMPARE(frames.latest, qint64(120));
    QCOMPARE(clip->time(), qint64(120));
    QCOMPARE(timeText(&w), QStringLiteral("00:00.1 / 00:15.0"));
    QVERIFY(!clip->playing());
    step(-1);
    QTRY_COMPARE(frames.latest, qint64(80));
    // Held partway, the film can be continued.
    QCOMPARE(button(&w, 2)->text(), QStringLiteral("Continue"));
    QVERIFY(button(&w, 2)->isEnabled());
    step(-5);
    QTRY_COMPARE(frames.latest, qint64(0));
    QTest::qWait(200);
    QCOMPARE(frames.latest, qint64(0));
    QCOMPARE(timeText(&w), QStringLiteral("00:00.0 / 00:15.0"));
    QCOMPARE(button(&w, 2)->text(), QStringLiteral("Pause"));
    QVERIFY(!button(&w, 2)->isEnabled());
    // The focus stayed where it was.
    if (focus)
        QCOMPARE(QApplication::focusWidget(), focus);
}

void tst_MacroView::spacePlaysAndHolds_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("the film has the focus") << "oleMovie";
    QTest::newRow("the position bar has it") << "sldPosition";
}

// Space plays, and holds a film that plays; Pause and Continue do the same. A click on a button
// leaves the focus on the film, so Space goes on doing so.
void tst_MacroView::spacePlaysAndHolds()
{
    QFETCH(QString, focus);
    frmMacroView w;
    QVERIFY(openClip(w));
    MediaClip* clip = w.clip();
    QWidget* f = w.findChild<QWidget*>(focus);
    f->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), f);
    QTest::keyClick(f, Qt::Key_Space);
    QVERIFY(clip->playing());
    QCOMPARE(button(&w, 2)->text(), QStringLiteral("Pause"));
    QVERIFY(button(&w, 2)->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(clip->time() >= 400, 5000);
    QTest::keyClick(f, Qt::Key_Space);
    QVERIFY(!clip->playing());
    QTRY_COMPARE(button(&w, 2)->text(), QStringLiteral("Continue"));
    // A frame already on its way still comes; then the film stands still.
    QTest::qWait(150);
    const qint64 heldAt = clip->time();
    QTest::qWait(300);
    QCOMPARE(clip->time(), heldAt);
    QVERIFY(timeText(&w).startsWith(ClipTime::Text(heldAt)));

    // Continue plays on from where the film was held.
    FrameWatch frames(clip);
    QTest::mouseClick(button(&w, 2), Qt::LeftButton);
    QVERIFY(clip->playing());
    QTRY_VERIFY_WITH_TIMEOUT(frames.count >= 3, 5000);
    QVERIFY2(frames.latest >= heldAt && frames.latest < heldAt + 2000, qPrintable(QString::number(frames.latest)));
    QCOMPARE(QApplication::focusWidget(), f);
    QTest::mouseClick(button(&w, 2), Qt::LeftButton);
    QVERIFY(!clip->playing());

    // On a check box Space ticks it, as everywhere: the film stays held.
    auto* loop = w.findChild<QCheckBox*>(QStringLiteral("chkLoop"));
    loop->setFocus(Qt::TabFocusReason);
    QTest::keyClick(loop, Qt::Key_Space);
    QVERIFY(loop->isChecked());
    QVERIFY(clip->Loop());
    QVERIFY(!clip->playing());
}

// The position bar shows where the film is and moves it there, held or playing.
void tst_MacroView::positionBar()
{
    frmMacroView w;
    QVERIFY(openClip(w));
    MediaClip* clip = w.clip();
    auto* bar = w.findChild<QSlider*>(QStringLiteral("sldPosition"));
    QCOMPARE(bar->maximum(), 15000);
    QCOMPARE(bar->value(), 0);
    FrameWatch frames(clip);
    bar->setValue(7010);
    // The frame that is on at that place: the one from 7000 ms.
    QTRY_COMPARE(frames.latest, qint64(7000));
    QCOMPARE(timeText(&w), QStringLiteral("00:07.0 / 00:15.0"));
    QCOMPARE(bar->value(), 7000);
    QVERIFY(!clip->playing());
    // A click on the bar goes to the moment under the pointer.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 4, bar->height() / 2));
    QTRY_VERIFY(frames.latest < 5000);
    QVERIFY2(qAbs(frames.latest - 3750) < 1000, qPrintable(QString::number(frames.latest)));
    QVERIFY(!clip->playing());

    // Dragged while the film plays, it plays on from where it is let go.
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QVERIFY(clip->playing());
    bar->setSliderDown(true);
    bar->setSliderPosition(3000);
    bar->setSliderPosition(12000);
    bar->setSliderDown(false);
    QTRY_VERIFY_WITH_TIMEOUT(frames.latest >= 12200, 5000);
    QVERIFY2(frames.latest < 14000, qPrintable(QString::number(frames.latest)));
    QVERIFY(clip->playing());
    QTRY_VERIFY(bar->value() >= 12200);
}

// Near its end and after it the film still steps: the player shows a frame sought close to the
// end and then, held, no other until it is stopped and held again.
void tst_MacroView::stepsAtTheEnd()
{
    frmMacroView w;
    QVERIFY(openClip(w));
    MediaClip* clip = w.clip();
    FrameWatch frames(clip);
    w.findChild<QSlider*>(QStringLiteral("sldPosition"))->setValue(14960);
    QTRY_COMPARE(frames.latest, qint64(14960));
    for (qint64 expected : {14920, 14880, 14840}) {
        QTest::keyClick(&w, Qt::Key_Left);
        QTRY_COMPARE(frames.latest, expected);
    }
    QTest::keyClick(&w, Qt::Key_Right);
    QTRY_COMPARE(frames.latest, qint64(14880));

    // Played to its end, it stands at its length and steps back from its last frame.
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(clip->ended(), 5000);
    QCOMPARE(timeText(&w), QStringLiteral("00:15.0 / 00:15.0"));
    QCOMPARE(w.findChild<QSlider*>(QStringLiteral("sldPosition"))->value(), 15000);
    QVERIFY(!button(&w, 2)->isEnabled());
    QTest::keyClick(&w, Qt::Key_Left);
    QTRY_COMPARE(frames.latest, qint64(14920));
    QVERIFY(!clip->ended());
    // Play then plays from there.
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(clip->ended(), 5000);
    // Sent back to the start from its end and played at once, while the held player may still
    // report the end it stood at: the time is the start's, and it plays from there.
    frames.restart();
    w.findChild<QSlider*>(QStringLiteral("sldPosition"))->setValue(0);
    QTest::keyClick(w.clip(), Qt::Key_Space);
    QVERIFY(clip->playing());
    QTRY_COMPARE(frames.earliest, qint64(0));
    QVERIFY(!clip->ended());
    QTRY_VERIFY_WITH_TIMEOUT(frames.latest >= 200 && frames.latest < 2000, 5000);
    QVERIFY(clip->playing());
    QVERIFY2(timeText(&w).startsWith(QStringLiteral("00:0")), qPrintable(timeText(&w)));
}

void tst_MacroView::loop_data()
{
    QTest::addColumn<bool>("loop");
    QTest::newRow("loop") << true;
    QTest::newRow("no loop") << false;
}

// With Loop ticked the film starts again at its end, and on until Loop is taken off.
void tst_MacroView::loop()
{
    QFETCH(bool, loop);
    frmMacroView w;
    QVERIFY(openClip(w));
    MediaClip* clip = w.clip();
    auto* box = w.findChild<QCheckBox*>(QStringLiteral("chkLoop"));
    if (loop)
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    QCOMPARE(clip->Loop(), loop);
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    clip->Seek(14600);
    FrameWatch frames(clip);
    QTRY_VERIFY_WITH_TIMEOUT(frames.latest >= 14900, 5000);
    if (loop) {
        QTRY_VERIFY_WITH_TIMEOUT(frames.latest >= 0 && frames.latest < 1000, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(frames.latest >= 400, 5000);
        QVERIFY(clip->playing());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
        QVERIFY(!clip->Loop());
        clip->Seek(14600);
    }
    QTRY_VERIFY_WITH_TIMEOUT(clip->ended(), 5000);
    const int count = frames.count;
    QTest::qWait(500);
    QCOMPARE(frames.count, count);
    QVERIFY(!clip->playing());
}

void tst_MacroView::followsTheDisplaySize_data()
{
    QTest::addColumn<bool>("enlarged");
    QTest::newRow("at its designed size") << false;
    QTest::newRow("made larger") << true;
}

// A film window at its designed size takes the designed size of the new display size; one made
// larger grows by as much as everything else, and comes back to its size.
void tst_MacroView::followsTheDisplaySize()
{
    QFETCH(bool, enlarged);
    QMdiArea area;
    area.resize(3600, 2000);
    auto* w = new frmMacroView;
    QMdiSubWindow* sub = area.addSubWindow(w);
    area.show();
    sub->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    if (enlarged) {
        sub->resize(sub->size() + QSize(200, 140));
        QTRY_COMPARE(w->size(), QSize(Toolkit::PixelsX(6105), Toolkit::PixelsY(5055)) + QSize(200, 140));
    }
    const QSize atNormal = w->size();
    OptionChoices::instance().chooseSize(DisplaySize::Projector);
    const double k = DisplaySize::Factor();
    QVERIFY2(k > 1.9, qPrintable(QString::number(k)));
    const QSize designed(Toolkit::PixelsX(6105), Toolkit::PixelsY(5055));
    if (enlarged) {
        QVERIFY2(qAbs(w->width() - atNormal.width() * k) <= 2 && qAbs(w->height() - atNormal.height() * k) <= 2,
                 qPrintable(QStringLiteral("%1x%2").arg(w->width()).arg(w->height())));
    } else {
        QCOMPARE(w->size(), designed);
    }
    // The layout follows: the frame in proportion, inside the window.
    const QRect pic = w->findChild<QWidget*>(QStringLiteral("picMovie"))->geometry();
    QVERIFY(qAbs(pic.width() * 3375.0 / 4815.0 - pic.height()) <= 1.5);
    QVERIFY(pic.width() >= Toolkit::PixelsX(4815));
    QVERIFY(QRect(QPoint(0, 0), w->size()).contains(button(w, 0)->geometry()));
    OptionChoices::instance().chooseSize(DisplaySize::Normal);
    QVERIFY(qAbs(w->width() - atNormal.width()) <= 2 && qAbs(w->height() - atNormal.height()) <= 2);
}

QTEST_MAIN(tst_MacroView)
#include "tst_macroview.moc"
