#include "core/shell/SafeFile.h"

#include "core/shell/FileCheck.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// What the system's answer means to the user.
QString causeOf(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT: return SafeFile::tr("the disk is full");
    case EACCES:
    case EPERM:
    case EROFS: return SafeFile::tr("the folder cannot be written");
    case ENOENT:
    case ENOTDIR: return SafeFile::tr("the folder was not found");
    default: return SafeFile::tr("the file cannot be written (%1)").arg(QString::fromLocal8Bit(strerror(error)));
    }
}

// Every byte to `fd`; 0, or the system's reason why not. Written here rather than through the
// device's buffer: Qt 6.4 commits a file whose buffered data did not all reach the disk.
int writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return 0;
}

} // namespace

QString SafeFile::Write(const QString& path, const std::function<bool(QIODevice&)>& writer)
{
    // Made in memory first: a writer that fails leaves nothing on the disk, and the disk's own
    // failures are all met in one place.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QString problem = writer(buffer) ? WriteBytes(path, buffer.data()) : tr("the data could not be written");
    if (problem.isEmpty())
        return problem;
    return tr("Could not save \"%1\": %2.").arg(QDir::toNativeSeparators(path), problem);
}

QString SafeFile::WriteText(const QString& path, const QString& text)
{
    return Write(path, [&text](QIODevice& device) {
        const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
        return device.write(bytes) == bytes.size();
    });
}

QString SafeFile::WriteImage(const QString& path, const QImage& image)
{
    return Write(path, [&image](QIODevice& device) { return !image.isNull() && image.save(&device, "PNG"); });
}

QString SafeFile::WriteBytes(const QString& path, const QByteArray& bytes)
{
    const QFileInfo target(path);
    if (target.exists() || target.isSymLink())
        if (const QString kind = FileCheck::KindProblemOf(path); !kind.isEmpty())
            return kind;
    if (target.exists() && !target.isWritable())
        return tr("the program may not change it");
    const QDateTime replaced = target.exists() ? target.lastModified() : QDateTime();

    QSaveFile file(path);
    // Never write into the target itself, even where the folder forbids a temporary file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return causeOf(errno);
    int error = writeAll(file.handle(), bytes);
    // A file's time ticks coarsely: one written within the same tick as the old is set later.
    if (!error && replaced.isValid() && file.fileTime(QFileDevice::FileModificationTime) <= replaced
        && !file.setFileTime(replaced.addMSecs(1), QFileDevice::FileModificationTime))
        error = errno;
    // Some file systems find out only here that the disk is full.
    if (!error && fsync(file.handle()) != 0)
        error = errno;
    if (error) {
        // The temporary file goes with `file`, the target untouched.
        file.cancelWriting();
        return causeOf(error);
    }
    if (!file.commit())
        return causeOf(errno);
    return QString();
}
