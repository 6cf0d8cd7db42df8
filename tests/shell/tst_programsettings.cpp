/*
 * Checks how the language, display size and speed settings are written to the settings file and
 * read back by Restore(). Each test gets a temporary folder of its own as XDG_CONFIG_HOME, so the
 * user's real settings stay out of it. A setter changes the value in memory and leaves the writing
 * to go on behind it; restart() then wipes the values in memory but keeps the file, so what
 * restore() shows afterwards has come from the file. A test that looks at the file or the warnings
 * right after a change calls WaitForWrites() first. Warnings are gathered in m_warnings, except in
 * the test that reads standard error.
 */
#include "shell/ProgramSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <thread>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

// The choices kept across runs: read back as written, nothing written until a change, and a
// file that cannot be used gives the defaults and one warning, at once.
class tst_ProgramSettings : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init() and cleanup() around each test, and around each row of a test with a
    // _data slot, so no row sees the file or warnings of another.
    void init();
    void cleanup();

    void pathIsTheUsersConfigurationPlace();
    void roundTrip();
    void rapidChangesAreEachRead();
    void choiceDoesNotWaitForTheDisk();
    void nothingWrittenUntilAChange();
    void badFileGivesDefaults_data();
    void badFileGivesDefaults();
    void unwritablePlaceWarnsOnce_data();
    void unwritablePlaceWarnsOnce();
    void damagedFileIsReplacedByAChange();
    void warningIsOneLineOnStandardError();
    void firstStartSpeaksTheUsersLanguage_data();
    void firstStartSpeaksTheUsersLanguage();

private:
    // Back to the start of a run: nothing chosen, nothing read.
    void restart();
    // Reads the settings as the program starts them for a user who reads English.
    static void restore() { ProgramSettings::Restore(QStringList{QStringLiteral("en-GB")}); }
    void write(const QByteArray& text);

    // Stands in for the user's configuration folder. Made anew in init(); resetting it in
    // cleanup() deletes the folder with all that a test left there.
    std::unique_ptr<QTemporaryDir> m_home;
    // The warnings since init(), one entry for each call of the output, so its size is the number
    // of warnings given.
    QStringList m_warnings;
};

void tst_ProgramSettings::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    // Set before anything asks for ProgramSettings::Path(), which has to lead into this test's
    // folder.
    qputenv("XDG_CONFIG_HOME", m_home->path().toLocal8Bit());
    m_warnings.clear();
    // The output is in place before restart(), so a warning given while going back to the defaults
    // would be counted too and fail the tests that expect none.
    ProgramSettings::SetWarningOutput([this](const QString& line) { m_warnings << line; });
    restart();
}

void tst_ProgramSettings::cleanup()
{
    // A write still under way needs the folder and may give a warning, so it has to end before the
    // output is changed and the folder deleted.
    ProgramSettings::WaitForWrites();
    // A folder left unreadable could not be removed.
    chmod(QFile::encodeName(ProgramSettings::Path()).constData(), 0600);
    // The output set in init() holds `this`; it is dropped here so that it cannot outlive the test
    // object.
    ProgramSettings::SetWarningOutput({});
    m_home.reset();
}

void tst_ProgramSettings::restart()
{
    QFile::remove(m_home->path() + "/absent");
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    // Restored from a place with no file: every choice at its default.
    qputenv("XDG_CONFIG_HOME", (m_home->path() + "/absent").toLocal8Bit());
    restore();
    // Points back to the test's own folder, where any settings file still lies as it was; the next
    // restore() reads that one.
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(ProgramSettings::Language(), int(ProgramLanguage::English));
    QCOMPARE(DisplaySize::Current(), DisplaySize::Normal);
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Normal);
}

// Puts `text` at the settings file's place as it is, making the folder if needed and replacing
// what was there. The file closes on return, so its bytes can be read by the restore() that
// follows.
void tst_ProgramSettings::write(const QByteArray& text)
{
    QVERIFY(QDir().mkpath(QFileInfo(ProgramSettings::Path()).absolutePath()));
    QFile f(ProgramSettings::Path());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

// The path is compared twice: with the one Qt itself gives for a user's native settings, and with
// the spelled out place below XDG_CONFIG_HOME.
void tst_ProgramSettings::pathIsTheUsersConfigurationPlace()
{
    const QSettings qt(QSettings::NativeFormat, QSettings::UserScope, "Nimbulo", "Nimbulo");
    QCOMPARE(ProgramSettings::Path(), qt.fileName());
    QCOMPARE(ProgramSettings::Path(), m_home->path() + "/Nimbulo/Nimbulo.conf");
}

void tst_ProgramSettings::roundTrip()
{
    ProgramSettings::setLanguage(ProgramLanguage::Greek);
    ProgramSettings::setSize(DisplaySize::Projector);
    ProgramSettings::setSpeed(SimulationSpeed::Fastest);
    // Without this the values would still be in memory, and the checks would pass even if nothing
    // had been stored.
    restart();
    restore();
    QCOMPARE(ProgramSettings::Language(), int(ProgramLanguage::Greek));
    QCOMPARE(DisplaySize::Current(), DisplaySize::Projector);
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Fastest);
    // A later change keeps the others as they are.
    ProgramSettings::setSize(DisplaySize::Large);
    restart();
    restore();
    QCOMPARE(ProgramSettings::Language(), int(ProgramLanguage::Greek));
    QCOMPARE(DisplaySize::Current(), DisplaySize::Large);
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Fastest);
    QVERIFY(m_warnings.isEmpty());
}

void tst_ProgramSettings::rapidChangesAreEachRead()
{
    // The file's time ticks coarsely: changes of the same length made within one tick must still
    // be read as they are, not as a reader remembers the file.
    for (int i = 0; i < 40; ++i) {
        // Even passes choose Projector and odd ones Large. Each call is thus a real change that
        // gets written, and a reader still holding the previous file would show the wrong size
        // from the second pass on.
        const DisplaySize::Size size = i % 2 ? DisplaySize::Large : DisplaySize::Projector;
        ProgramSettings::setSize(size);
        // No WaitForWrites() comes before this: a start that follows a change at once must read
        // that change as well.
        restart();
        restore();
        QCOMPARE(DisplaySize::Current(), size);
    }
    QVERIFY(m_warnings.isEmpty());
}

void tst_ProgramSettings::choiceDoesNotWaitForTheDisk()
{
    // A pipe where the new file is made holds its writing until someone reads it, as a busy disk
    // would, only longer.
    const QString path = ProgramSettings::Path();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray fresh = QFile::encodeName(path + ".new");
    // Opening a pipe for writing blocks until a reader opens it. The pipe has to bear the very
    // name under which the new file is written, or the writer would pass it by and the reader
    // would wait in its own open.
    QCOMPARE(mkfifo(fresh.constData(), 0600), 0);
    QByteArray received;
    std::thread reader([&] {
        // The reader comes after 1000 ms, so a setSize() that did the writing itself would take
        // about that long, far over the 250 ms allowed below.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        QFile f(QFile::decodeName(fresh));
        if (f.open(QIODevice::ReadOnly))
            received = f.readAll();
    });
    QElapsedTimer clock;
    clock.start();
    ProgramSettings::setSize(DisplaySize::Projector);
    const qint64 choosing = clock.elapsed();
    ProgramSettings::WaitForWrites();
    // `received` is filled on the reader's thread and may be looked at only after this join.
    reader.join();
    QVERIFY2(choosing < 250, qPrintable(QString::number(choosing)));
    // One change writes all three choices: English is 1 and Normal speed is 1, both from
    // restart(), and Projector is 2.
    QCOMPARE(received, QByteArray("[Options]\nLanguage=1\nSize=2\nSpeed=1\n"));
}

void tst_ProgramSettings::nothingWrittenUntilAChange()
{
    const QString folder = QFileInfo(ProgramSettings::Path()).absolutePath();
    restore();
    // Choosing what is already chosen is no change.
    ProgramSettings::setLanguage(ProgramLanguage::English);
    ProgramSettings::setSize(DisplaySize::Normal);
    ProgramSettings::setSpeed(SimulationSpeed::Normal);
    // 7 is no language: it must cause neither a write nor, by the check at the end, a warning.
    ProgramSettings::setLanguage(7);
    // A write wrongly begun would otherwise show up only after the folder has been looked for.
    ProgramSettings::WaitForWrites();
    QVERIFY(!QFileInfo::exists(folder));

    // Reading a stored file leaves it byte for byte, with nothing beside it.
    write("[Options]\nSize=2\n");
    restore();
    QFile f(ProgramSettings::Path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[Options]\nSize=2\n"));
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Nimbulo.conf"});

    // The first real change. The file is written with the size read from it before, so Size is
    // still Projector beside the new speed.
    ProgramSettings::setSpeed(SimulationSpeed::Slow);
    ProgramSettings::WaitForWrites();
    const QSettings s(ProgramSettings::Path(), QSettings::IniFormat);
    QCOMPARE(s.value("Options/Speed").toInt(), int(SimulationSpeed::Slow));
    QCOMPARE(s.value("Options/Size").toInt(), int(DisplaySize::Projector));
    QVERIFY(m_warnings.isEmpty());
}

void tst_ProgramSettings::badFileGivesDefaults_data()
{
    QTest::addColumn<QString>("kind"); // "text", "folder", "pipe", "device", "unreadable"
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("warning"); // a word the one line carries; empty: no line

    // The numbers are the expected language, size and speed. The defaults are 1, 0, 1 here,
    // because restore() starts the program for a reader of English.
    QTest::newRow("stored") << "text" << QByteArray("[Options]\nLanguage=1\nSize=1\nSpeed=0\n") << 1 << 1 << 0 << "";
    QTest::newRow("as designed stored") << "text" << QByteArray("[Options]\nLanguage=0\n") << 0 << 0 << 1 << "";
    // Without a language of its own the file leaves the user's, English here.
    QTest::newRow("some stored") << "text" << QByteArray("[Options]\nSpeed=2\n") << 1 << 0 << 2 << "";
    QTest::newRow("empty") << "text" << QByteArray() << 1 << 0 << 1 << "";
    // Values are judged one by one: Language=2 is kept, while Size=3 and Speed=-1 fall back to 0
    // and 1, and a single warning names both.
    QTest::newRow("out of range") << "text" << QByteArray("[Options]\nLanguage=2\nSize=3\nSpeed=-1\n") << 2 << 0 << 1
                                  << "Size, Speed";
    QTest::newRow("not numbers") << "text" << QByteArray("[Options]\nLanguage=Greek\nSize=1.5\nSpeed=3\n") << 1 << 0
                                 << 3 << "Language, Size";
    // A damaged file is dropped whole: the good line Size=2 before the bad one does not count, and
    // the size is 0.
    QTest::newRow("damaged") << "text" << QByteArray("[Options]\nSize=2\nSize\n") << 1 << 0 << 1 << "damaged";
    // The length is given because the text holds a zero byte, at which a plain string would end.
    QTest::newRow("binary") << "text" << QByteArray("\xff\xfe\x00\x01\x02", 5) << 1 << 0 << 1 << "damaged";
    // 102400 semicolons are only a comment in an INI file, so it is the length alone that has the
    // file refused.
    QTest::newRow("too large") << "text" << QByteArray(100 * 1024, ';') << 1 << 0 << 1 << "too large";
    QTest::newRow("folder") << "folder" << QByteArray() << 1 << 0 << 1 << "folder";
    QTest::newRow("pipe") << "pipe" << QByteArray() << 1 << 0 << 1 << "pipe";
    QTest::newRow("device") << "device" << QByteArray() << 1 << 0 << 1 << "device";
    QTest::newRow("unreadable") << "unreadable" << QByteArray("[Options]\nSize=2\n") << 1 << 0 << 1 << "may not read";
}

void tst_ProgramSettings::badFileGivesDefaults()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, text);
    QFETCH(int, language);
    QFETCH(int, size);
    QFETCH(int, speed);
    QFETCH(QString, warning);
    const QString path = ProgramSettings::Path();
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray name = QFile::encodeName(path);
    if (kind == "text" || kind == "unreadable")
        write(text);
    else if (kind == "folder")
        QVERIFY(QDir().mkpath(path));
    else if (kind == "pipe")
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link("/dev/zero", path));
    if (kind == "unreadable") {
        if (geteuid() == 0)
            QSKIP("root reads every file; the folder, pipe and device rows stand for it");
        QCOMPARE(chmod(name.constData(), 0), 0);
    }
    // Something else is stored beforehand, to see the defaults come back.
    DisplaySize::setCurrent(DisplaySize::Large);
    SimulationSpeed::setCurrent(SimulationSpeed::Fast);
    QElapsedTimer clock;
    clock.start();
    restore();
    // Opening a pipe to read waits for a writer, and /dev/zero has no end, so a restore() that
    // simply read what it found would not be back in time.
    QVERIFY(clock.elapsed() < 2000);
    QCOMPARE(ProgramSettings::Language(), language);
    QCOMPARE(int(DisplaySize::Current()), size);
    QCOMPARE(int(SimulationSpeed::Current()), speed);
    if (warning.isEmpty()) {
        QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    } else {
        QCOMPARE(m_warnings.size(), 1);
        QVERIFY2(m_warnings[0].contains(warning), qPrintable(m_warnings[0]));
        QVERIFY(m_warnings[0].contains(path));
        QVERIFY(!m_warnings[0].contains('\n'));
    }
}

void tst_ProgramSettings::unwritablePlaceWarnsOnce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("warning");
    QTest::newRow("folder at the file's place") << "folder" << "folder";
    QTest::newRow("pipe at the file's place") << "pipe" << "pipe";
    QTest::newRow("file at the folder's place") << "parent" << "folder cannot be made";
}

void tst_ProgramSettings::unwritablePlaceWarnsOnce()
{
    QFETCH(QString, kind);
    QFETCH(QString, warning);
    const QString path = ProgramSettings::Path();
    const QString folder = QFileInfo(path).absolutePath();
    // A plain file takes the folder's name here, so the folder cannot be made; in the other rows
    // the folder is there and the settings file's own place is taken.
    if (kind == "parent") {
        QFile f(folder);
        QVERIFY(f.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(folder));
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
        else
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    QElapsedTimer clock;
    clock.start();
    ProgramSettings::setSize(DisplaySize::Projector);
    ProgramSettings::setSpeed(SimulationSpeed::Slow);
    // English is already chosen, so this is no change. The size and the speed are, and the two
    // failed writes must still give one warning between them.
    ProgramSettings::setLanguage(ProgramLanguage::English);
    ProgramSettings::WaitForWrites();
    QVERIFY(clock.elapsed() < 2000);
    // The choices hold for this run all the same.
    QCOMPARE(DisplaySize::Current(), DisplaySize::Projector);
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Slow);
    QCOMPARE(ProgramSettings::Language(), int(ProgramLanguage::English));
    QCOMPARE(m_warnings.size(), 1);
    QVERIFY2(m_warnings[0].contains(warning), qPrintable(m_warnings[0]));
}

void tst_ProgramSettings::damagedFileIsReplacedByAChange()
{
    // Speed=3 is a good line in a damaged file. It must be gone after the change too, which is why
    // the last check expects Normal speed.
    write("[Options]\nSpeed=3\nSize\n\xff");
    restore();
    QCOMPARE(m_warnings.size(), 1);
    ProgramSettings::setSize(DisplaySize::Large);
    restart();
    // Only the warnings of the next restore() matter, which reads the file the change has written.
    m_warnings.clear();
    restore();
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QCOMPARE(DisplaySize::Current(), DisplaySize::Large);
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Normal);
}

void tst_ProgramSettings::warningIsOneLineOnStandardError()
{
    // With no output set, warnings go to standard error, which is caught below through a pipe.
    ProgramSettings::SetWarningOutput({});
    // A folder where the file belongs.
    QVERIFY(QDir().mkpath(ProgramSettings::Path()));
    int fds[2];
    QCOMPARE(pipe(fds), 0);
    // Text still in the buffer belongs to the old standard error and must not land in the pipe.
    std::fflush(stderr);
    const int saved = dup(2);
    // No check stands between here and the dup2() that puts standard error back: a failing one
    // would return early and leave it in the pipe. Nobody reads meanwhile, so the warning has to
    // fit the pipe's buffer.
    dup2(fds[1], 2);
    restore();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    // With descriptor 2 put back, this is the last writing end. Once it is closed, read() gives 0
    // if no warning came, rather than waiting for one.
    close(fds[1]);
    char text[2048];
    const ssize_t n = read(fds[0], text, sizeof text);
    close(fds[0]);
    QVERIFY(n > 0);
    const QString line = QString::fromLocal8Bit(text, int(n));
    QVERIFY2(line.startsWith("nimbulo: the settings in ") && line.endsWith(".\n") && line.count('\n') == 1,
             qPrintable(line));
}

void tst_ProgramSettings::firstStartSpeaksTheUsersLanguage_data()
{
    QTest::addColumn<QStringList>("userLanguages"); // as the system locale gives them, in order
    QTest::addColumn<QByteArray>("stored");         // the settings file; empty: none
    QTest::addColumn<int>("language");
    QTest::newRow("Greek") << QStringList{"el-GR", "el"} << QByteArray() << int(ProgramLanguage::Greek);
    QTest::newRow("Greek, no country") << QStringList{"el"} << QByteArray() << int(ProgramLanguage::Greek);
    QTest::newRow("Greek of Cyprus") << QStringList{"el_CY"} << QByteArray() << int(ProgramLanguage::Greek);
    QTest::newRow("English") << QStringList{"en-US", "en"} << QByteArray() << int(ProgramLanguage::English);
    // The first language named decides: German is not spoken by the program, so it starts in
    // English although Greek comes later in the list.
    QTest::newRow("German before Greek") << QStringList{"de-DE", "el-GR"} << QByteArray() << int(ProgramLanguage::English);
    QTest::newRow("no language named") << QStringList() << QByteArray() << int(ProgramLanguage::English);
    QTest::newRow("Greek, other choices kept") << QStringList{"el-GR"} << QByteArray("[Options]\nSize=1\n")
                                               << int(ProgramLanguage::Greek);
    // Once chosen, a language stays, "As designed" too, whatever the user's.
    QTest::newRow("as designed kept") << QStringList{"el-GR"} << QByteArray("[Options]\nLanguage=0\n")
                                      << int(ProgramLanguage::AsDesigned);
    QTest::newRow("English kept") << QStringList{"el-GR"} << QByteArray("[Options]\nLanguage=1\n")
                                  << int(ProgramLanguage::English);
    QTest::newRow("Greek kept") << QStringList{"en-US"} << QByteArray("[Options]\nLanguage=2\n")
                                << int(ProgramLanguage::Greek);
}

void tst_ProgramSettings::firstStartSpeaksTheUsersLanguage()
{
    QFETCH(QStringList, userLanguages);
    QFETCH(QByteArray, stored);
    QFETCH(int, language);
    if (!stored.isEmpty())
        write(stored);
    ProgramSettings::Restore(userLanguages);
    QCOMPARE(ProgramSettings::Language(), language);
    // The whole program speaks it: the translators of that language, and only those, answer.
    const QString oblique = QCoreApplication::translate("CollisionOptionsControls", "Πλάγια");
    // One text is Greek in the source and the other English, so the pair tells the three languages
    // apart: "As designed" gives Πλάγια and Elastic, English gives Oblique and Elastic, Greek
    // gives Πλάγια and Ελαστική.
    QCOMPARE(oblique, language == ProgramLanguage::English ? QStringLiteral("Oblique") : QStringLiteral("Πλάγια"));
    QCOMPARE(QCoreApplication::translate("CollisionOptionsControls", "Elastic"),
             language == ProgramLanguage::Greek ? QStringLiteral("Ελαστική") : QStringLiteral("Elastic"));
    // Taking up the user's language is no choice, so it leaves no file behind.
    if (stored.isEmpty())
        QVERIFY(!QFileInfo::exists(ProgramSettings::Path()));
    QVERIFY(m_warnings.isEmpty());
    // A choice made then is what the next start reads, "As designed" included.
    ProgramSettings::setLanguage(ProgramLanguage::AsDesigned);
    // Loads English translators in between, so "As designed" has to come from the file and not
    // from memory.
    restart();
    ProgramSettings::Restore(userLanguages);
    QCOMPARE(ProgramSettings::Language(), int(ProgramLanguage::AsDesigned));
}

// Runs with a QCoreApplication and needs no display, so no test here may make a widget.
QTEST_GUILESS_MAIN(tst_ProgramSettings)
#include "tst_programsettings.moc"
