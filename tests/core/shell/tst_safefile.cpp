// Saving whole or not at all, on a real full disk and against everything that can stand where
// the file goes: a save that fails says why and leaves the old file as it was.
#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionRecord.h"
#include "core/introduction/CollisionResults.h"
#include "core/shell/SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

class tst_SafeFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fullDiskKeepsTheOldFile_data();
    void fullDiskKeepsTheOldFile();
    void refusedSaveSaysWhy_data();
    void refusedSaveSaysWhy();
    void replacementKeepsWhatTheFileWas();

private:
    // A small file system mounted on `folder`, seen by this process alone; skips the test
    // where mounting is not allowed.
    bool mountSmallDisk(const QString& folder, const QByteArray& options);

    QString m_mountProblem;
    QStringList m_mounted;
    // Each test's folder; a small disk is mounted on it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// Fills the file system of `folder` with one file until it takes no more, then frees `room`
// bytes of it again.
bool fillUp(const QString& folder, qint64 room)
{
    const int fd = open(QFile::encodeName(folder + "/filler").constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    const QByteArray chunk(4096, 'f');
    qint64 size = 0;
    for (ssize_t n; (n = write(fd, chunk.constData(), size_t(chunk.size()))) > 0;)
        size += n;
    const bool full = errno == ENOSPC && ftruncate(fd, std::max<qint64>(0, size - room)) == 0;
    close(fd);
    return full;
}

// A run of the laboratory's default set-up as its record, with as many ticks as make `bytes`.
QString recordText(int bytes)
{
    CollisionLab lab;
    lab.setPage(1);
    CollisionRecord record;
    QString text;
    for (int k = 0; text.toUtf8().size() < bytes; text = record.Csv())
        for (const int batch = k + 20; k < batch; ++k)
            record.Add(lab, float(k) * lab.CollisionTimeStep());
    return text;
}

// The results table of that run, as many times over as make `bytes`.
QString resultsText(int bytes)
{
    CollisionLab lab;
    lab.setPage(1);
    const QString table = CollisionResults::At(lab, 1).Csv();
    QString text;
    while (text.toUtf8().size() < bytes)
        text += table;
    return text;
}

// Noise does not compress: a picture of about `bytes` as PNG.
QImage noisePicture(int bytes)
{
    const int side = int(std::sqrt(bytes / 3.0)) + 1;
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(2024);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

} // namespace

void tst_SafeFile::initTestCase()
{
    // Mounts made in a namespace of this process's own are gone with it, however it ends.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        m_mountProblem = QString::fromLocal8Bit(strerror(errno));
}

void tst_SafeFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_SafeFile::cleanup()
{
    for (const QString& folder : std::as_const(m_mounted))
        umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
    m_mounted.clear();
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_dir.reset();
}

bool tst_SafeFile::mountSmallDisk(const QString& folder, const QByteArray& options)
{
    if (m_mountProblem.isEmpty()
        && mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", options.startsWith("ro") ? MS_RDONLY : 0,
                 options.constData())
               != 0)
        m_mountProblem = QString::fromLocal8Bit(strerror(errno));
    if (!m_mountProblem.isEmpty())
        return false;
    m_mounted << folder;
    return true;
}

void tst_SafeFile::fullDiskKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind"); // "record", "results", "picture"
    QTest::addColumn<int>("bytes");
    QTest::addColumn<bool>("replacing");
    for (const char* kind : {"record", "results", "picture"})
        for (int bytes : {6 * 1024, 64 * 1024})
            for (bool replacing : {false, true})
                QTest::addRow("%s, %d KB, %s", kind, bytes / 1024, replacing ? "replacing" : "new")
                    << kind << bytes << replacing;
}

// With 4 KB left, as a pupil's full disk was: the save says so and leaves the old file or none.
void tst_SafeFile::fullDiskKeepsTheOldFile()
{
    QFETCH(QString, kind);
    QFETCH(int, bytes);
    QFETCH(bool, replacing);
    const QTemporaryDir& dir = *m_dir;
    if (!mountSmallDisk(dir.path(), "size=256k"))
        QSKIP(qPrintable("a full disk is made by mounting a small file system, which needs root: " + m_mountProblem));
    const QString path = dir.filePath(kind == "picture" ? "lab.png" : "lab.csv");
    const QByteArray old = QByteArray("old bytes of an earlier save\n").repeated(70);
    if (replacing) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(old), old.size());
    }
    QVERIFY(fillUp(dir.path(), 4096));
    struct statvfs disk;
    QCOMPARE(statvfs(QFile::encodeName(dir.path()).constData(), &disk), 0);
    QVERIFY(qint64(disk.f_bavail) * qint64(disk.f_frsize) < bytes);

    const QString text = kind == "record" ? recordText(bytes) : resultsText(bytes);
    const QImage picture = noisePicture(bytes);
    auto save = [&] { return kind == "picture" ? SafeFile::WriteImage(path, picture) : SafeFile::WriteText(path, text); };
    QCOMPARE(save(), QStringLiteral("Could not save \"%1\": the disk is full.").arg(path));
    const QStringList left = replacing ? QStringList{"filler", QFileInfo(path).fileName()} : QStringList{"filler"};
    QCOMPARE(entries(dir.path()), left);
    if (replacing)
        QCOMPARE(readAll(path), old);

    // With room again, the same save goes through whole.
    QVERIFY(QFile::remove(dir.filePath("filler")));
    QCOMPARE(save(), QString());
    if (kind == "picture") {
        QVERIFY(QFileInfo(path).size() >= bytes);
        QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), picture);
    } else {
        QVERIFY(text.toUtf8().size() >= bytes);
        QCOMPARE(readAll(path), "\xEF\xBB\xBF" + text.toUtf8());
    }
    QCOMPARE(entries(dir.path()), QStringList{QFileInfo(path).fileName()});
}

void tst_SafeFile::refusedSaveSaysWhy_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no such folder") << "missing" << "the folder was not found";
    QTest::newRow("a folder of that name") << "folder" << "it is a folder, not a file";
    QTest::newRow("a pipe of that name") << "pipe" << "it is a pipe, not a file";
    QTest::newRow("a link to a device") << "device" << "it is a device, not a file";
    QTest::newRow("a link to nowhere") << "dangling" << "it is a link to a file that does not exist";
    QTest::newRow("a link that loops") << "loop" << "it is a link that leads back to itself";
    QTest::newRow("a read-only disk") << "read-only" << "the folder cannot be written";
    QTest::newRow("no room for another file") << "no names" << "the disk is full";
    QTest::newRow("a folder it may not write") << "unwritable folder" << "the folder cannot be written";
    QTest::newRow("a file it may not change") << "unwritable file" << "the program may not change it";
}

// Whatever stands in the way is named, left as it was, and never opened: a pipe would hold
// the save for ever, a device or a link's far end would be overwritten.
void tst_SafeFile::refusedSaveSaysWhy()
{
    QFETCH(QString, what);
    QFETCH(QString, reason);
    const QTemporaryDir& dir = *m_dir;
    QString path = dir.filePath("lab.csv");
    const QByteArray name = QFile::encodeName(path);
    if (what == "missing") {
        path = dir.filePath("nowhere/lab.csv");
    } else if (what == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("lab.csv"));
    } else if (what == "pipe") {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
    } else if (what == "device") {
        QCOMPARE(symlink("/dev/null", name.constData()), 0);
    } else if (what == "dangling") {
        QCOMPARE(symlink(QFile::encodeName(dir.filePath("far/away.csv")).constData(), name.constData()), 0);
    } else if (what == "loop") {
        QCOMPARE(symlink(name.constData(), name.constData()), 0);
    } else if (what == "read-only" || what == "no names") {
        if (!mountSmallDisk(dir.path(), what == "read-only" ? "ro,size=64k" : "size=64k,nr_inodes=2"))
            QSKIP(qPrintable("this needs a small file system of its own, which needs root: " + m_mountProblem));
        if (what == "no names") {
            // The folder itself takes one; the other goes to the file that is there already.
            QFile f(dir.filePath("other.csv"));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
    } else {
        if (geteuid() == 0)
            QSKIP("root may write into any folder and change any file; the read-only disk stands for it");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old\n");
        f.close();
        QVERIFY(QFile::setPermissions(what == "unwritable file" ? path : dir.path(),
                                      QFile::ReadOwner | QFile::ExeOwner));
    }
    const QStringList before = entries(dir.path());

    const QString message = SafeFile::WriteText(path, QStringLiteral("t (s),x1 (m)\n0,1\n"));
    QCOMPARE(message, QStringLiteral("Could not save \"%1\": %2.").arg(path, reason));
    QCOMPARE(entries(dir.path()), before);
    struct stat st;
    if (what == "pipe") {
        QCOMPARE(lstat(name.constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    } else if (what == "device") {
        QCOMPARE(stat("/dev/null", &st), 0);
        QVERIFY(S_ISCHR(st.st_mode));
    } else if (what == "dangling") {
        QVERIFY(!QFileInfo::exists(dir.filePath("far")));
    } else if (what == "unwritable file") {
        QCOMPARE(readAll(path), QByteArray("old\n"));
    }
}

// The new file takes the old one's permissions and place: a link stays a link to the file it
// leads to, and the new file is always later than the old, even one dated ahead.
void tst_SafeFile::replacementKeepsWhatTheFileWas()
{
    const QTemporaryDir& dir = *m_dir;
    const QString path = dir.filePath("lab.csv");
    const QString target = dir.filePath("kept/lab.csv");
    QVERIFY(QDir(dir.path()).mkdir("kept"));
    QFile f(target);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("old\n");
    QVERIFY(f.flush());
    const QDateTime ahead = QDateTime::currentDateTime().addSecs(3600);
    QVERIFY(f.setFileTime(ahead, QFileDevice::FileModificationTime));
    f.close();
    QCOMPARE(chmod(QFile::encodeName(target).constData(), 0640), 0);
    QVERIFY(QFile::link(target, path));

    QCOMPARE(SafeFile::WriteText(path, QStringLiteral("new\n")), QString());
    QCOMPARE(QFileInfo(path).symLinkTarget(), target);
    QCOMPARE(readAll(target), QByteArray("\xEF\xBB\xBFnew\n"));
    struct stat st;
    QCOMPARE(stat(QFile::encodeName(target).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0640));
    QVERIFY2(QFileInfo(target).lastModified() > ahead, qPrintable(QFileInfo(target).lastModified().toString()));
    QCOMPARE(entries(dir.filePath("kept")), QStringList{"lab.csv"});

    // A new file is made as the user's other files are.
    const mode_t mask = umask(022);
    QCOMPARE(SafeFile::WriteText(dir.filePath("new.csv"), QStringLiteral("1\n")), QString());
    umask(mask);
    QCOMPARE(stat(QFile::encodeName(dir.filePath("new.csv")).constData(), &st), 0);
    QCOMPARE(st.st_mode & 07777, mode_t(0644));
}

QTEST_GUILESS_MAIN(tst_SafeFile)
#include "tst_safefile.moc"
