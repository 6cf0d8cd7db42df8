/*
 * Runs the movie window through its own buttons and watches the MediaClip inside it: button 1
 * plays, button 0 closes. Frames are observed at the clip's video sink and pictures by grabbing
 * the widget, so both the decoding and what is shown are checked. Good, missing, foreign and
 * shortened clips are tried, the bad ones from a temporary folder handed to the window's
 * constructor. Further cases check how the clip's path is put together, the layout alone and
 * inside an MDI area, and that closing destroys the subwindow. Decoding takes its own time, so
 * most results are awaited with a timeout.
 */
#include "macroview/MediaClip.h"
#include "macroview/frmMacroView.h"
#include "shell/GlobDef.h"
#include "surface/Toolkit.h"

#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>
#include <QtTest>

#include <algorithm>

// The clip lies beside the test executables, as it lies beside the program.
class tst_MacroView : public QObject {
    Q_OBJECT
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

private:
    // Sky at the top of the frame and meadow at the bottom: a picture of the clip is shown.
    static bool showsLandscape(MediaClip* clip)
    {
        // Samples one pixel near the top and one near the bottom of the middle column. A black or
        // grey frame fails, since its channels are equal and both tests ask for a clear lead of
        // one colour.
        const QImage shown = clip->grab().toImage();
        const QColor sky = shown.pixelColor(shown.width() / 2, 5);
        const QColor meadow = shown.pixelColor(shown.width() / 2, shown.height() - 8);
        return sky.blue() > sky.red() + 40 && meadow.green() > meadow.blue() + 20;
    }
    static QPushButton* button(QWidget* w, int index)
    {
        // The buttons are found by object name, made from a base name and an index; a button that
        // is not there gives a null pointer.
        return w->findChild<QPushButton*>(Toolkit::IndexedName("cmdCommand", index));
    }
};

void tst_MacroView::clipPath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");
    QTest::newRow("folder without separator") << "/opt/nimbulo" << "/opt/nimbulo/nimbuloo.avi";
    QTest::newRow("folder with separator") << "/opt/nimbulo/" << "/opt/nimbulo/nimbuloo.avi";
    QTest::newRow("root folder") << "/" << "/nimbuloo.avi";
    // A trailing backslash counts as a separator too, so no slash may be put after it.
    QTest::newRow("drive root") << "C:\\" << "C:\\nimbuloo.avi";
}

void tst_MacroView::clipPath()
{
    QFETCH(QString, folder);
    QFETCH(QString, path);
    // The window is not shown and only paths are compared, so these folders need not exist.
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
    // A notice is what a shortened clip gets, so the whole one must have none.
    QVERIFY2(clip->noticeText().isEmpty(), qPrintable(clip->noticeText()));

    QObject receiver; // frames come queued from the decoder; they die with the receiver
    // Keyed by start time, so a frame delivered twice counts once.
    QSet<qint64> times;
    QSize frameSize;
    connect(clip->videoSink(), &QVideoSink::videoFrameChanged, &receiver, [&](const QVideoFrame& f) {
        times.insert(f.startTime());
        frameSize = f.size();
    });
    // Until Play the clip rests on its first picture.
    QTRY_VERIFY_WITH_TIMEOUT(showsLandscape(clip), 3000);
    // Gives a clip that wrongly runs by itself time to deliver more than the two frames allowed
    // below.
    QTest::qWait(300);
    const int beforePlay = int(times.size());
    QVERIFY2(beforePlay <= 2, "the clip must not run before Play");
    QVERIFY(clip->player()->position() < 100);

    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QCOMPARE(clip->player()->playbackState(), QMediaPlayer::PlayingState);
    // Ten new start times are needed beyond those seen before Play: with one seen, the set must
    // reach eleven.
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
    // The duration is known only once the clip is loaded, and the seek below is reckoned from it;
    // with a duration still at 0 it would ask for -400.
    QTRY_VERIFY_WITH_TIMEOUT(player->duration() > 10000, 3000);
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    // Jumps to 400 ms before the end, so that the test need not sit through the clip.
    player->setPosition(player->duration() - 400);
    QTRY_COMPARE_WITH_TIMEOUT(player->mediaStatus(), QMediaPlayer::EndOfMedia, 5000);
    QTRY_VERIFY(player->playbackState() != QMediaPlayer::PlayingState);

    QObject receiver;
    // -1 means no frame yet. Keeping the smallest time makes a late frame from the first run
    // harmless.
    qint64 earliest = -1;
    connect(clip->videoSink(), &QVideoSink::videoFrameChanged, &receiver, [&](const QVideoFrame& f) {
        if (earliest < 0 || f.startTime() < earliest)
            earliest = f.startTime();
    });
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QCOMPARE(player->playbackState(), QMediaPlayer::PlayingState);
    // Frame times are in microseconds, so this asks for a frame from the first second. The clip
    // lasts over ten seconds, so a frame from near its end cannot satisfy it.
    QTRY_VERIFY_WITH_TIMEOUT(earliest >= 0 && earliest < 1000000, 5000);
}

void tst_MacroView::unplayableClip_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("reason");
    // With present false no file is written at all, which sets this row apart from the empty file
    // below.
    QTest::newRow("missing") << QByteArray() << false << "does not exist";
    // Begins with the RIFF mark that AVI files carry, so the first four bytes alone do not give it
    // away.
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
        // The file is closed when this block ends, so its contents are on disk before the window
        // opens it.
        QFile f(dir.filePath(QStringLiteral("nimbuloo.avi")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(contents);
    }

    frmMacroView w(nullptr, dir.path());
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    MediaClip* clip = w.clip();
    QTRY_VERIFY_WITH_TIMEOUT(clip->failed(), 3000);
    // The message must name the file, say that it cannot be played and give the reason expected
    // for this row.
    QVERIFY2(clip->errorText().contains(w.ClipPath()), qPrintable(clip->errorText()));
    QVERIFY(clip->errorText().contains(QStringLiteral("cannot be played")));
    QVERIFY2(clip->errorText().contains(reason), qPrintable(clip->errorText()));

    QObject receiver;
    int frames = 0;
    // Counting begins before the clicks, and the wait after them leaves time for a stray frame to
    // arrive.
    connect(clip->videoSink(), &QVideoSink::videoFrameChanged, &receiver, [&] { ++frames; });
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QTest::mouseClick(button(&w, 1), Qt::LeftButton);
    QTest::qWait(200);
    QVERIFY(clip->player()->playbackState() != QMediaPlayer::PlayingState);
    QCOMPARE(frames, 0);
    QVERIFY(w.isVisible());

    // The message is on the frame, in light text on the dark ground.
    const QImage shown = clip->grab().toImage();
    int light = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            light += qGray(shown.pixel(x, y)) > 128;
    QVERIFY(light > 50);
}

void tst_MacroView::truncatedClip_data()
{
    // A positive number is the count of bytes kept; a negative one is a divisor of the clip's
    // size, so -2 keeps half.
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
    // From here on kept is a byte count in every row; a clip of 1001 bytes with -2 gives 500. The
    // text looked for below relies on this.
    if (kept < 0)
        kept = int(clipData.size()) / -kept;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile cut(dir.filePath(QStringLiteral("nimbuloo.avi")));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(clipData.left(kept));
    // Closing flushes the bytes; otherwise the window could open a file shorter than intended.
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
        // Failure is looked for after a pause, because a retrying check that the clip has not
        // failed would pass at once, before a late error.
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
        // Clamped at 0 because a short remnant may last under 300 ms: 200 ms would otherwise give
        // -100.
        clip->player()->setPosition(std::max<qint64>(0, clip->player()->duration() - 300));
        QTRY_COMPARE_WITH_TIMEOUT(clip->player()->mediaStatus(), QMediaPlayer::EndOfMedia, 5000);
        QTest::mouseClick(button(w, 1), Qt::LeftButton);
    } else {
        QTest::qWait(200);
        QCOMPARE(frames, 0);
    }
    // The words are on the frame in white, under the picture's lower edge when it plays.
    const QImage shown = clip->grab().toImage();
    int white = 0;
    // For a playable clip only the bottom quarter is searched, in a frame 224 high from row 168
    // down; a failed clip is searched whole.
    for (int y = playable ? shown.height() * 3 / 4 : 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QColor c = shown.pixelColor(x, y);
            white += c.red() > 220 && c.green() > 220 && c.blue() > 220;
        }
    QVERIFY(white > 50);

    // The guard turns null when the subwindow is deleted. Its content w goes with it, so w must
    // not be touched after the click.
    QPointer<QMdiSubWindow> guard(sub);
    QTest::mouseClick(button(w, 0), Qt::LeftButton);
    QTRY_VERIFY(guard.isNull());
}

void tst_MacroView::layout_data()
{
    QTest::addColumn<bool>("inMdi");
    // Inside the main window the child can be maximised along with its neighbours.
    QTest::addColumn<QString>("state");
    QTest::newRow("own window") << false << "";
    QTest::newRow("child of the main window") << true << "";
    QTest::newRow("child, maximised") << true << "maximised";
    QTest::newRow("child, maximised and restored") << true << "restored";
}

void tst_MacroView::layout()
{
    QFETCH(bool, inMdi);
    QFETCH(QString, state);
    QMdiArea area;
    auto* w = new frmMacroView;
    // The widget whose outer size the layout is measured against: the window itself, or the
    // subwindow around it.
    QWidget* outer = w;
    if (inMdi) {
        area.resize(1000, 800);
        outer = area.addSubWindow(w);
        area.show();
    }
    outer->show();
    QVERIFY(QTest::qWaitForWindowExposed(outer));
    if (inMdi) {
        // The border is fixed: pulling at the frame leaves it, and the layout, as designed.
        const QSize designed = outer->size();
        outer->resize(designed + QSize(60, 40));
        // Lets any pending resize or layout work finish before the size is compared.
        QCoreApplication::processEvents();
        QCOMPARE(outer->size(), designed);
        QVERIFY(!(outer->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Both named states maximise first; "restored" then goes back and must find the designed
        // size again.
        if (!state.isEmpty()) {
            outer->showMaximized();
            QTRY_VERIFY(outer->isMaximized());
        }
        if (state == "restored") {
            outer->showNormal();
            QTRY_VERIFY(!outer->isMaximized());
            QTRY_COMPARE(outer->size(), designed);
        }
        QCoreApplication::processEvents();
    }
    // Both sizes include the title bar and borders, since the centring below is reckoned on the
    // outer size.
    const QSize outerSize = inMdi ? outer->size() : w->frameGeometry().size();

    const QRect pic = w->findChild<QWidget*>(QStringLiteral("picMovie"))->geometry();
    const QRect exitButton = button(w, 0)->geometry();
    const QRect play = button(w, 1)->geometry();
    QCOMPARE(pic.size(), QSize(Toolkit::PixelsX(4815), Toolkit::PixelsY(3375)));
    // Holds when maximised as well: the subwindow grows, the form inside keeps its size.
    QCOMPARE(w->size(), QSize(Toolkit::PixelsX(6105), Toolkit::PixelsY(4455)));

    // Centred across, a third of the free height from the top.
    QVERIFY(qAbs(2 * pic.left() + pic.width() - outerSize.width()) <= 2);
    // The same for a third: with heights 324 and 225 the free 99 put the top at 33. The slack of 3
    // is one pixel of top.
    QVERIFY(qAbs(3 * pic.top() - (outerSize.height() - pic.height())) <= 3);
    // Both buttons under the clip's right end, in one row, 250 twips apart.
    QVERIFY(qAbs((exitButton.right()) - pic.right()) <= 1);
    // QRect::bottom() is the last row inside, so 1 is added to reach the first row below. The gap
    // is a third of the button's height, 8 pixels for a button of 24.
    QVERIFY(qAbs(exitButton.top() - (pic.bottom() + 1) - exitButton.height() / 3) <= 1);
    QCOMPARE(play.top(), exitButton.top());
    QVERIFY(qAbs(exitButton.left() - (play.right() + 1) - Toolkit::PixelsX(250)) <= 1);
    QVERIFY(QRect(QPoint(0, 0), w->size()).contains(exitButton));
    QVERIFY(QRect(QPoint(0, 0), w->size()).contains(play));
    // Standing alone the form has no parent to delete it; in the MDI case it goes with the area.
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
    // Play comes first, so that closing is tried on a clip that has just been started.
    QTest::mouseClick(button(w, 1), Qt::LeftButton);
    QTest::mouseClick(button(w, 0), Qt::LeftButton);
    // Deletion on close is deferred to the event loop, hence the retrying check.
    QTRY_VERIFY(guard.isNull());
    QVERIFY(area.subWindowList().isEmpty());
}

QTEST_MAIN(tst_MacroView)
#include "tst_macroview.moc"
