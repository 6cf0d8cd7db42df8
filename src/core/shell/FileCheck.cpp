/*
 * Checks that a path leads to a regular file the process may read before its contents are touched,
 * and words each refusal as a translated phrase. An empty phrase means no problem, and the checks
 * pass that convention up from one to the next. Both ways of reading go through one opener, which
 * checks the path, opens it without waiting, then checks the open descriptor again. Whoever
 * receives that descriptor must close it or hand it over.
 */
#include "core/shell/FileCheck.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString kindProblem(mode_t mode)
{
    if (S_ISREG(mode))
        return QString();
    if (S_ISDIR(mode))
        return QCoreApplication::translate("FileCheck", "it is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("FileCheck", "it is a pipe, not a file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("FileCheck", "it is a device, not a file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("FileCheck", "it is a socket, not a file");
    return QCoreApplication::translate("FileCheck", "it is not an ordinary file");
}

QString errnoProblem(int error, const QByteArray& name)
{
    switch (error) {
    case ENOENT: {
        // stat follows links, so a dangling link also ends in ENOENT; lstat looks at the link
        // itself and tells the two cases apart.
        struct stat link;
        if (lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
            return QCoreApplication::translate("FileCheck", "it is a link to a file that does not exist");
        return QCoreApplication::translate("FileCheck", "the file was not found");
    }
    case ELOOP: return QCoreApplication::translate("FileCheck", "it is a link that leads back to itself");
    case EACCES:
    case EPERM: return QCoreApplication::translate("FileCheck", "the program may not read it");
    case ENOTDIR: return QCoreApplication::translate("FileCheck", "the file was not found");
    default:
        return QCoreApplication::translate("FileCheck", "the file cannot be read (%1)")
            .arg(QString::fromLocal8Bit(strerror(error)));
    }
}

// Opens `path` without blocking, and only if it is still an ordinary file once open (a file
// swapped for a pipe since the look cannot hang us), its length in bytes in `size`; -1, with the
// reason in `why`, otherwise.
int openOrdinary(const QString& path, QString& why, qint64* size = nullptr)
{
    why = FileCheck::ProblemOf(path);
    if (!why.isEmpty())
        return -1;
    const QByteArray name = QFile::encodeName(path);
    // O_NONBLOCK lets the open of a pipe without a writer return at once, and O_NOCTTY keeps a
    // terminal from becoming the controlling one.
    const int fd = open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        why = errnoProblem(errno, name);
        return -1;
    }
    struct stat st;
    // fstat asks about the descriptor, not the name, so the answer holds for what was really
    // opened even if the path now leads elsewhere.
    if (fstat(fd, &st) != 0)
        why = errnoProblem(errno, name);
    else if (!S_ISREG(st.st_mode))
        why = kindProblem(st.st_mode);
    else {
        if (size)
            *size = st.st_size;
        return fd;
    }
    close(fd);
    return -1;
}

} // namespace

namespace FileCheck {

QString KindProblemOf(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st;
    if (stat(name.constData(), &st) != 0)
        return errnoProblem(errno, name);
    return kindProblem(st.st_mode);
}

QString ProblemOf(const QString& path)
{
    if (const QString kind = KindProblemOf(path); !kind.isEmpty())
        return kind;
    const QByteArray name = QFile::encodeName(path);
    if (access(name.constData(), R_OK) != 0)
        return errnoProblem(errno, name);
    return QString();
}

QByteArray ReadStart(const QString& path, qint64 maxBytes, QString* problem)
{
    QString why;
    QByteArray data;
    qint64 size = 0;
    if (const int fd = openOrdinary(path, why, &size); fd >= 0) {
        // The smaller of limit and size is reserved: with maxBytes 4096, a 100-byte file takes 100
        // bytes. An empty file gives empty data and an empty reason.
        data.resize(qsizetype(qMin<qint64>(maxBytes, size)));
        qsizetype got = 0;
        // One read may deliver less than asked, so the loop goes on from `got`; a signal's
        // interruption is retried, while end of file or another error stops it.
        while (got < data.size()) {
            const ssize_t n = read(fd, data.data() + got, size_t(data.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            got += n;
        }
        // If the file shrank from 100 to 60 bytes after fstat, this drops the 40 bytes never
        // filled.
        data.truncate(got);
        close(fd);
    }
    if (problem)
        *problem = why;
    return data;
}

} // namespace FileCheck

bool FileCheck::Open(QFile& file, const QString& path, QString* problem)
{
    QString why;
    if (const int fd = openOrdinary(path, why); fd >= 0) {
        // With AutoCloseHandle, `file` closes the descriptor itself once this succeeds.
        if (file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
            return true;
        why = QCoreApplication::translate("FileCheck", "the file cannot be read");
        close(fd);
    }
    if (problem)
        *problem = why;
    return false;
}
