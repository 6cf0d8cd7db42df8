/*
 * Writes go to a temporary file that replaces the target only on commit, so a failed save keeps
 * the old file. The text and image savers pass Write a callback that fills the device; an empty
 * result means success, otherwise it is the user's message.
 */
#include "introduction/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

QString SafeFile::Write(const QString& path, const std::function<bool(QIODevice&)>& writer)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (QFileInfo(path).isDir())
        return tr("Could not save \"%1\": a folder of that name is there.").arg(shown);
    QSaveFile file(path);
    // Never write into the target itself, even where the folder forbids a temporary file.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return tr("Could not save \"%1\": %2.").arg(shown, file.errorString());
    if (!writer(file)) {
        // Read the reason before cancelWriting, which sets an error of its own.
        const QString reason
            = file.error() != QFileDevice::NoError ? file.errorString() : tr("the data could not be written");
        file.cancelWriting();
        file.commit();
        return tr("Could not save \"%1\": %2.").arg(shown, reason);
    }
    if (!file.commit())
        return tr("Could not save \"%1\": %2.").arg(shown, file.errorString());
    return QString();
}

QString SafeFile::WriteText(const QString& path, const QString& text)
{
    return Write(path, [&text](QIODevice& device) {
        const QByteArray bytes = QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
        // Compares bytes, not characters: "é" makes 5, three of them the byte order mark.
        return device.write(bytes) == bytes.size();
    });
}

QString SafeFile::WriteImage(const QString& path, const QImage& image)
{
    return Write(path, [&image](QIODevice& device) { return !image.isNull() && image.save(&device, "PNG"); });
}
