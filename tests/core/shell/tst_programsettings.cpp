#include "core/shell/ProgramSettings.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <thread>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Started again from this test as "--change <count>", the executable is a copy of the program:
// it reads the settings as the program does at its start, says "ready", makes `count` changes,
// each written before the next, then one more that its end must wait for, says "ending" and ends.
int RunCopy(int count)
{
    ProgramSettings::Restore();
    std::printf("ready\n");
    std::fflush(stdout);
    for (int i = 0; i < count; ++i) {
        ProgramSettings::setSize(i % 2 ? DisplaySize::Large : DisplaySize::Projector);
        ProgramSettings::WaitForWrites();
    }
    ProgramSettings::setSpeed(SimulationSpeed::Current() == SimulationSpeed::Slow ? SimulationSpeed::Fast
                                                                                  : SimulationSpeed::Slow);
    std::printf("ending\n");
    std::fflush(stdout);
    return 0;
}

// Settings as a copy writes them, whole.
bool Whole(const QByteArray& bytes)
{
    static const QRegularExpression whole(QStringLiteral("\\A\\[Options\\]\nLanguage=0\nSize=[0-2]\nSpeed=[0-3]\n\\z"));
    return whole.match(QString::fromLatin1(bytes)).hasMatch();
}

} // namespace

// The choices kept across runs: read back as written, nothing written until a change, and a
// file that cannot be used gives the defaults and one warning, at once.
class tst_ProgramSettings : public QObject {
    Q_OBJECT
private slots:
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
    void twoCopiesNeverShowAPartOfTheFile();
    void plantedFilesBesideAreNeverOpened_data();
    void plantedFilesBesideAreNeverOpened();
    void killedCopiesLeaveAWholeFile();
    void firstStartSpeaksTheUsersLanguage_data();
    void firstStartSpeaksTheUsersLanguage();

private:
    // Back to the start of a run: nothing chosen, nothing read.
    void restart();
    // Reads the settings as the program starts them for a user who reads English.
    static void restore() { ProgramSettings::Restore(QStringList{QStringLiteral("en-GB")}); }
    void write(const QByteArray& text);
    // A copy of the program, started on the same settings.
    std::unique_ptr<QProcess> startCopy(int changes);

    std::unique_ptr<QTemporaryDir> m_home;
    QStringList m_warnings;
};

void tst_ProgramSettings::init()
{
    m_home = std::make_unique<QTemporaryDir>();
    QVERIFY(m_home->isValid());
    qputenv("XDG_CONFIG_HOME", m_home->path().toLocal8Bit());
    m_warnings.clear();
    ProgramSettings::SetWarningOutput([this](const QString& line) { m_warnings << line; });
    restart();
}

void tst_ProgramSettings::cleanup()
{
    ProgramSettings::WaitForWrites();
    // A folder left unreadable could not be removed.
    chmod(QFile::encodeName(ProgramSettings::Path()).constData(), 0600);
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
    qputenv("XDG_CONFIG_HOME", saved);
    QCOMPARE(ProgramSettings::Language(), int(ProgramLanguage::English));
    QCOMPARE(DisplaySize::Current(), DisplaySize::Normal);
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Normal);
}

void tst_ProgramSettings::write(const QByteArray& text)
{
    QVERIFY(QDir().mkpath(QFileInfo(ProgramSettings::Path()).absolutePath()));
    QFile f(ProgramSettings::Path());
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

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
        const DisplaySize::Size size = i % 2 ? DisplaySize::Large : DisplaySize::Projector;
        ProgramSettings::setSize(size);
        restart();
        restore();
        QCOMPARE(DisplaySize::Current(), size);
    }
    QVERIFY(m_warnings.isEmpty());
}

void tst_ProgramSettings::choiceDoesNotWaitForTheDisk()
{
    // The writing thread held for a second, as a busy disk would hold it, only longer: a folder
    // where the file belongs makes it warn, and the warning takes its time.
    const QString path = ProgramSettings::Path();
    QVERIFY(QDir().mkpath(path));
    ProgramSettings::SetWarningOutput([this](const QString& line) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        m_warnings << line;
    });
    QElapsedTimer clock;
    clock.start();
    ProgramSettings::setSize(DisplaySize::Projector);
    ProgramSettings::setSpeed(SimulationSpeed::Slow);
    const qint64 choosing = clock.elapsed();
    ProgramSettings::WaitForWrites();
    QVERIFY2(choosing < 250, qPrintable(QString::number(choosing)));
    QVERIFY(clock.elapsed() >= 1000);
    QCOMPARE(m_warnings.size(), 1);
    // Once the way is clear, the latest choices are all written.
    QVERIFY(QDir().rmdir(path));
    ProgramSettings::setLanguage(ProgramLanguage::Greek);
    ProgramSettings::WaitForWrites();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[Options]\nLanguage=2\nSize=2\nSpeed=0\n"));
}

void tst_ProgramSettings::nothingWrittenUntilAChange()
{
    const QString folder = QFileInfo(ProgramSettings::Path()).absolutePath();
    restore();
    // Choosing what is already chosen is no change.
    ProgramSettings::setLanguage(ProgramLanguage::English);
    ProgramSettings::setSize(DisplaySize::Normal);
    ProgramSettings::setSpeed(SimulationSpeed::Normal);
    ProgramSettings::setLanguage(7);
    ProgramSettings::WaitForWrites();
    QVERIFY(!QFileInfo::exists(folder));

    // Reading a stored file leaves it byte for byte, with nothing beside it.
    write("[Options]\nSize=2\n");
    restore();
    QFile f(ProgramSettings::Path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("[Options]\nSize=2\n"));
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"Nimbulo.conf"});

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

    QTest::newRow("stored") << "text" << QByteArray("[Options]\nLanguage=1\nSize=1\nSpeed=0\n") << 1 << 1 << 0 << "";
    QTest::newRow("as designed stored") << "text" << QByteArray("[Options]\nLanguage=0\n") << 0 << 0 << 1 << "";
    // Without a language of its own the file leaves the user's, English here.
    QTest::newRow("some stored") << "text" << QByteArray("[Options]\nSpeed=2\n") << 1 << 0 << 2 << "";
    QTest::newRow("empty") << "text" << QByteArray() << 1 << 0 << 1 << "";
    QTest::newRow("out of range") << "text" << QByteArray("[Options]\nLanguage=2\nSize=3\nSpeed=-1\n") << 2 << 0 << 1
                                  << "Size, Speed";
    QTest::newRow("not numbers") << "text" << QByteArray("[Options]\nLanguage=Greek\nSize=1.5\nSpeed=3\n") << 1 << 0
                                 << 3 << "Language, Size";
    QTest::newRow("damaged") << "text" << QByteArray("[Options]\nSize=2\nSize\n") << 1 << 0 << 1 << "damaged";
    QTest::newRow("binary") << "text" << QByteArray("\xff\xfe\x00\x01\x02", 5) << 1 << 0 << 1 << "damaged";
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
    write("[Options]\nSpeed=3\nSize\n\xff");
    restore();
    QCOMPARE(m_warnings.size(), 1);
    ProgramSettings::setSize(DisplaySize::Large);
    restart();
    m_warnings.clear();
    restore();
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QCOMPARE(DisplaySize::Current(), DisplaySize::Large);
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Normal);
}

void tst_ProgramSettings::warningIsOneLineOnStandardError()
{
    ProgramSettings::SetWarningOutput({});
    // A folder where the file belongs.
    QVERIFY(QDir().mkpath(ProgramSettings::Path()));
    int fds[2];
    QCOMPARE(pipe(fds), 0);
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(fds[1], 2);
    restore();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    close(fds[1]);
    char text[2048];
    const ssize_t n = read(fds[0], text, sizeof text);
    close(fds[0]);
    QVERIFY(n > 0);
    const QString line = QString::fromLocal8Bit(text, int(n));
    QVERIFY2(line.startsWith("nimbulo: the settings in ") && line.endsWith(".\n") && line.count('\n') == 1,
             qPrintable(line));
}

std::unique_ptr<QProcess> tst_ProgramSettings::startCopy(int changes)
{
    auto copy = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home->path());
    copy->setProcessEnvironment(env);
    copy->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--change"), QString::number(changes)});
    return copy;
}

// A classroom runs several copies under one account: while two change the settings over and
// over, a third reading them finds the whole of an old or a new file every time, and no copy
// warns of anything.
void tst_ProgramSettings::twoCopiesNeverShowAPartOfTheFile()
{
    write("[Options]\nLanguage=0\nSize=0\nSpeed=1\n");
    const QString path = ProgramSettings::Path();
    const auto first = startCopy(3000);
    const auto second = startCopy(3000);
    QVERIFY(first->waitForStarted() && second->waitForStarted());
    int reads = 0, empty = 0, partial = 0, missing = 0, restores = 0;
    QByteArray wrong;
    while (first->state() != QProcess::NotRunning || second->state() != QProcess::NotRunning) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            ++missing;
        } else {
            const QByteArray bytes = f.readAll();
            ++reads;
            if (bytes.isEmpty())
                ++empty;
            else if (!Whole(bytes) && ++partial == 1)
                wrong = bytes;
        }
        // The program's own reading, with QSettings, now and then.
        if (reads % 64 == 0) {
            ProgramSettings::Restore();
            ++restores;
        }
        if (reads % 16 == 0)
            QCoreApplication::processEvents();
    }
    qInfo("%d reads (%d through QSettings): %d empty, %d partial, %d without a file", reads, restores, empty,
          partial, missing);
    for (QProcess* copy : {first.get(), second.get()}) {
        QCOMPARE(copy->exitStatus(), QProcess::NormalExit);
        QCOMPARE(copy->exitCode(), 0);
        QCOMPARE(QString::fromLocal8Bit(copy->readAllStandardError()), QString());
        QCOMPARE(copy->readAllStandardOutput(), QByteArray("ready\nending\n"));
    }
    QVERIFY2(reads >= 1000, "the copies ended before the reading could catch them at work");
    QCOMPARE(empty, 0);
    QVERIFY2(partial == 0, wrong.constData());
    QCOMPARE(missing, 0);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(Whole(f.readAll()));
    QCOMPARE(QDir(QFileInfo(path).absolutePath()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"Nimbulo.conf"});
}

void tst_ProgramSettings::plantedFilesBesideAreNeverOpened_data()
{
    QTest::addColumn<bool>("links");
    QTest::newRow("links beside the file") << true;
    QTest::newRow("pipes beside the file") << false;
}

// Links and pipes at every name a writer might take beside the settings: a link is never
// followed (the file it leads to keeps its bytes), a pipe never opened (it would hold the
// program at its end), and the program ends at once.
void tst_ProgramSettings::plantedFilesBesideAreNeverOpened()
{
    QFETCH(bool, links);
    const QString path = ProgramSettings::Path();
    const QString folder = QFileInfo(path).absolutePath();
    const QString elsewhere = m_home->path() + "/elsewhere";
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(elsewhere));
    write("[Options]\nLanguage=0\nSize=0\nSpeed=1\n");
    QStringList names{"Nimbulo.conf.new", "Nimbulo.conf.tmp", "Nimbulo.conf.lock", "Nimbulo.conf~",
                      "Nimbulo.conf.bak", ".Nimbulo.conf.swp", "Nimbulo.conf.new~", "Nimbulo.ini"};
    // And as many in the shape a temporary file's name takes, a dot and six letters or digits.
    QRandomGenerator random(28);
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    for (int i = 0; i < 200; ++i) {
        QString name = QStringLiteral("Nimbulo.conf.");
        for (int k = 0; k < 6; ++k)
            name += letters[random.bounded(int(letters.size()))];
        names << name;
    }
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray at = QFile::encodeName(folder + '/' + names[i]);
        if (links) {
            const QString target = elsewhere + QStringLiteral("/target-%1").arg(i);
            QFile t(target);
            QVERIFY(t.open(QIODevice::WriteOnly));
            t.write("not the settings\n");
            t.close();
            QCOMPARE(symlink(QFile::encodeName(target).constData(), at.constData()), 0);
        } else {
            QCOMPARE(mkfifo(at.constData(), 0600), 0);
        }
    }

    const auto copy = startCopy(20);
    QVERIFY(copy->waitForStarted());
    while (!copy->readAllStandardOutput().contains("ending"))
        QVERIFY2(copy->waitForReadyRead(10000), "the copy was held before its end");
    QElapsedTimer ending;
    ending.start();
    QVERIFY2(copy->waitForFinished(10000), "the copy was held at its end");
    qInfo("the copy ended %lld ms after its last change", ending.elapsed());
    QVERIFY2(ending.elapsed() < 1000, qPrintable(QString::number(ending.elapsed())));
    QCOMPARE(copy->exitCode(), 0);
    QCOMPARE(QString::fromLocal8Bit(copy->readAllStandardError()), QString());

    for (int i = 0; i < names.size(); ++i) {
        const QString at = folder + '/' + names[i];
        struct stat st;
        QCOMPARE(lstat(QFile::encodeName(at).constData(), &st), 0);
        if (links) {
            QVERIFY(S_ISLNK(st.st_mode));
            QCOMPARE(QFileInfo(at).symLinkTarget(), elsewhere + QStringLiteral("/target-%1").arg(i));
            QFile t(elsewhere + QStringLiteral("/target-%1").arg(i));
            QVERIFY(t.open(QIODevice::ReadOnly));
            QCOMPARE(t.readAll(), QByteArray("not the settings\n"));
        } else {
            QVERIFY(S_ISFIFO(st.st_mode));
        }
    }
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).size(),
             names.size() + 1);
    QVERIFY(!QFileInfo(path).isSymLink());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(Whole(f.readAll()));
}

// Two copies killed at random moments while they write, again and again: the file is always
// whole. What a killed copy was writing stays beside it under a name of its own.
void tst_ProgramSettings::killedCopiesLeaveAWholeFile()
{
    write("[Options]\nLanguage=0\nSize=0\nSpeed=1\n");
    const QString path = ProgramSettings::Path();
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    const int runs = 150;
    int whole = 0;
    QString firstDamage;
    for (int run = 0; run < runs; ++run) {
        const auto first = startCopy(1000000);
        const auto second = startCopy(1000000);
        for (QProcess* copy : {first.get(), second.get()})
            QVERIFY(copy->waitForStarted() && copy->waitForReadyRead(10000));
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(20000)));
        // Both at once: neither can mend what the other left.
        first->kill();
        second->kill();
        QVERIFY(first->waitForFinished(10000) && second->waitForFinished(10000));
        QFile f(path);
        const QByteArray bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
        if (Whole(bytes))
            ++whole;
        else if (firstDamage.isEmpty())
            firstDamage = QStringLiteral("run %1 left \"%2\"").arg(run).arg(QString::fromLatin1(bytes));
    }
    const int left = int(QDir(QFileInfo(path).absolutePath())
                             .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                             .size())
        - 1;
    qInfo("seed %u: %d of %d runs with both copies killed left the file whole; %d temporary files left beside it",
          seed, whole, runs, left);
    QVERIFY2(whole == runs, qPrintable(firstDamage));
    // The program reads and writes on beside them.
    ProgramSettings::Restore();
    ProgramSettings::setSpeed(SimulationSpeed::Fastest);
    restart();
    ProgramSettings::Restore();
    QCOMPARE(SimulationSpeed::Current(), SimulationSpeed::Fastest);
    QVERIFY2(m_warnings.isEmpty(), qPrintable(m_warnings.join('\n')));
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
    QCOMPARE(oblique, language == ProgramLanguage::English ? QStringLiteral("Oblique") : QStringLiteral("Πλάγια"));
    QCOMPARE(QCoreApplication::translate("CollisionOptionsControls", "Elastic"),
             language == ProgramLanguage::Greek ? QStringLiteral("Ελαστική") : QStringLiteral("Elastic"));
    if (stored.isEmpty())
        QVERIFY(!QFileInfo::exists(ProgramSettings::Path()));
    QVERIFY(m_warnings.isEmpty());
    // A choice made then is what the next start reads, "As designed" included.
    ProgramSettings::setLanguage(ProgramLanguage::AsDesigned);
    restart();
    ProgramSettings::Restore(userLanguages);
    QCOMPARE(ProgramSettings::Language(), int(ProgramLanguage::AsDesigned));
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--change") == 0)
        return RunCopy(QByteArray(argv[2]).toInt());
    tst_ProgramSettings test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_programsettings.moc"
