#pragma once
#include <QCoreApplication>
#include <QString>
#include <functional>

class QIODevice;
class QImage;

/// Writes a file whole or not at all: the data goes to a temporary file in the target's
/// folder, which replaces the target only when everything was written. On failure the old
/// file stays as it was and no partial file is left behind.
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
};
