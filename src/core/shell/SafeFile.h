#pragma once
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <functional>

class QIODevice;
class QImage;

/// Writes a file whole or not at all: the data goes to a temporary file of a name no one else
/// uses, made afresh in the target's folder, which replaces the target only when every byte is
/// written and on the disk. On failure the target stays as it was (absent, or its old bytes) and
/// the temporary file is removed. A folder, pipe or device under the target's name is refused,
/// never opened; a link to an ordinary file has that file replaced, as an editor does.
class SafeFile {
    Q_DECLARE_TR_FUNCTIONS(SafeFile)
public:
    /// Writes what `writer` puts into the device; `writer` answers false when it failed.
    /// Answers an empty text on success, else a message for the user.
    static QString Write(const QString& path, const std::function<bool(QIODevice&)>& writer);
    /// Writes `text` as UTF-8 with a byte-order mark, so spreadsheets read its Greek letters.
    static QString WriteText(const QString& path, const QString& text);
    /// Writes `image` as PNG.
    static QString WriteImage(const QString& path, const QImage& image);

    /// Writes `bytes`; answers an empty text on success, else why not as the end of a sentence
    /// ("the disk is full"). A replacement is always newer than the file it replaces, so a reader
    /// that knows a file by its length and time (QSettings does) sees the change.
    static QString WriteBytes(const QString& path, const QByteArray& bytes);
};
