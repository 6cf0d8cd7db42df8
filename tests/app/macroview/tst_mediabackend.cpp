#include "app/macroview/MediaBackend.h"
#include "app/macroview/MediaClip.h"
#include "app/macroview/frmMacroView.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>
#include <cstring>

// Whatever QT_MEDIA_BACKEND says, the backend is chosen before the application object exists
// and the clip window either plays or says why. Each case runs in a process of its own, started
// with that environment: the choice is made once per process.
class tst_MediaBackend : public QObject {
    Q_OBJECT
private slots:
    void backendChoice_data();
    void backendChoice();
};

void tst_MediaBackend::backendChoice_data()
{
    QTest::addColumn<bool>("set");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("notice");
    QTest::newRow("unset") << false << "" << "";
    QTest::newRow("ffmpeg") << true << "ffmpeg" << "";
    QTest::newRow("empty") << true << "" << "nimbulo: QT_MEDIA_BACKEND=\"\" is not used; the clip plays with ffmpeg.\n";
    QTest::newRow("gstreamer") << true << "gstreamer"
                               << "nimbulo: QT_MEDIA_BACKEND=\"gstreamer\" is not used; the clip plays with ffmpeg.\n";
    QTest::newRow("bogus") << true << "bogus" << "nimbulo: QT_MEDIA_BACKEND=\"bogus\" is not used; the clip plays with ffmpeg.\n";
}

void tst_MediaBackend::backendChoice()
{
    QFETCH(bool, set);
    QFETCH(QString, value);
    QFETCH(QString, notice);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_MEDIA_BACKEND"));
    if (set)
        env.insert(QStringLiteral("QT_MEDIA_BACKEND"), value);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--play-clip")});
    QVERIFY(child.waitForFinished(30000));
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    const QString err = QString::fromUtf8(child.readAllStandardError());
    QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(out + err));
    QVERIFY2(child.exitCode() == 0, qPrintable(out + err));
    QCOMPARE(out, QStringLiteral("ffmpeg: the clip plays\n"));
    // One line of notice, and nothing else from the program or the media libraries.
    QCOMPARE(err, notice);
}

// The child: the clip window of the program's own clip, until it shows a picture or says why.
static int playClip(int argc, char** argv)
{
    QApplication app(argc, argv);
    frmMacroView w;
    w.show();
    MediaClip* clip = w.clip();
    const bool done = QTest::qWaitFor([clip] { return clip->failed() || !clip->picture().isNull(); }, 10000);
    if (!done || clip->failed()) {
        std::printf("%s: %s\n", qPrintable(MediaBackend()), done ? qPrintable(clip->errorText()) : "no picture, no word");
        return 1;
    }
    std::printf("%s: the clip plays\n", qPrintable(MediaBackend()));
    return 0;
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--play-clip") == 0)
        return playClip(argc, argv);
    QCoreApplication app(argc, argv);
    tst_MediaBackend test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mediabackend.moc"
