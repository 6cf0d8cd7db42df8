#pragma once
#include <QByteArray>
#include <QString>

class QFile;

/// Looks at a data file the program is about to read (a picture, the clip) without ever blocking
/// on it: a pipe, a device, a folder or a link that loops is named as what it is and never read.
namespace FileCheck {

/// Why `path` is no readable ordinary file, as the end of a sentence ("it is a folder, not a
/// file"); empty when it is one. Follows links to their end.
QString ProblemOf(const QString& path);

/// The same without asking whether the program may read it: why what is at `path` is no
/// ordinary file, for a file about to be replaced.
QString KindProblemOf(const QString& path);

/// Reads at most `maxBytes` from the start of `path`, opened so that it cannot block, and only
/// if it is still an ordinary file once open; `problem` gets the reason when nothing is read.
QByteArray ReadStart(const QString& path, qint64 maxBytes, QString* problem = nullptr);

/// Opens `path` for reading into `file` the same way; false, and the reason in `problem`, when
/// it is no ordinary file or cannot be opened.
bool Open(QFile& file, const QString& path, QString* problem = nullptr);

} // namespace FileCheck
