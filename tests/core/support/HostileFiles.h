#pragma once
// Files made to break a program that reads them: clips with lying headers, noise, and the
// things that are not files at all. Every one is made here; none is shipped.
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QString>
#include <QtEndian>

namespace HostileFiles {

inline QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

inline QByteArray chunk(const char* id, const QByteArray& data)
{
    QByteArray c = QByteArray(id, 4) + le32(quint32(data.size())) + data;
    if (data.size() & 1)
        c += '\0';
    return c;
}

inline QByteArray list(const char* type, const QByteArray& content)
{
    return QByteArray("LIST", 4) + le32(quint32(content.size() + 4)) + QByteArray(type, 4) + content;
}

/// An uncompressed AVI of `frames` pictures, `bits` per pixel (24 or 32), each declared
/// `width` × `height`: sky blue above, meadow green below. With `frameBytes` >= 0 each frame
/// holds only that many bytes, whatever the header says.
inline QByteArray UncompressedAvi(int width, int height, int frames, int bits = 24, qint64 frameBytes = -1)
{
    const qint64 stride = (qint64(width) * bits / 8 + 3) / 4 * 4;
    const qint64 imageBytes = frameBytes >= 0 ? frameBytes : stride * height;
    QByteArray avih = le32(40000) + le32(quint32(imageBytes * 25)) + le32(0) + le32(0x10) + le32(quint32(frames))
        + le32(0) + le32(1) + le32(quint32(imageBytes)) + le32(quint32(width)) + le32(quint32(height))
        + QByteArray(16, '\0');
    QByteArray strh = QByteArray("vids", 4) + le32(0) + le32(0) + le16(0) + le16(0) + le32(0) + le32(1) + le32(25)
        + le32(0) + le32(quint32(frames)) + le32(quint32(imageBytes)) + le32(0xffffffff) + le32(0) + le16(0)
        + le16(0) + le16(quint16(width)) + le16(quint16(height));
    QByteArray strf = le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(quint16(bits))
        + le32(0) + le32(quint32(imageBytes)) + le32(0) + le32(0) + le32(0) + le32(0);
    const QByteArray hdrl = list("hdrl", chunk("avih", avih) + list("strl", chunk("strh", strh) + chunk("strf", strf)));

    // Rows bottom-up, blue-green-red: the lower half meadow, the upper half sky.
    QByteArray picture(int(imageBytes), '\0');
    const int bytesPerPixel = bits / 8;
    for (qint64 i = 0; i + bytesPerPixel <= imageBytes; i += bytesPerPixel) {
        const qint64 row = i / qMax<qint64>(stride, 1);
        const bool meadow = row < height / 2;
        picture[i] = char(meadow ? 40 : 230);
        picture[i + 1] = char(meadow ? 170 : 150);
        picture[i + 2] = char(meadow ? 50 : 60);
    }
    QByteArray movi;
    QByteArray index;
    for (int f = 0; f < frames; ++f) {
        index += QByteArray("00db", 4) + le32(0x10) + le32(quint32(4 + movi.size())) + le32(quint32(picture.size()));
        movi += chunk("00db", picture);
    }
    const QByteArray body = QByteArray("AVI ", 4) + hdrl + list("movi", movi) + chunk("idx1", index);
    return QByteArray("RIFF", 4) + le32(quint32(body.size())) + body;
}

/// `bytes` bytes of seeded noise.
inline QByteArray Noise(int bytes, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray noise(bytes, '\0');
    for (char& c : noise)
        c = char(random.bounded(256));
    return noise;
}

/// A RIFF AVI header that tells the truth about the file's length, followed by noise.
inline QByteArray RiffWithNoise(int bytes, quint32 seed)
{
    const QByteArray noise = Noise(bytes, seed);
    return QByteArray("RIFF", 4) + le32(quint32(noise.size() + 4)) + QByteArray("AVI ", 4) + noise;
}

/// A bitmap file header declaring a `width` × `height` picture of 24 bits, with all its rows.
inline bool WriteLargeBitmap(const QString& path, int width, int height)
{
    const qint64 stride = (qint64(width) * 3 + 3) / 4 * 4;
    const qint64 size = 54 + stride * height;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    const QByteArray head = QByteArray("BM", 2) + le32(quint32(size)) + le32(0) + le32(54) + le32(40)
        + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(24) + le32(0) + le32(quint32(stride * height))
        + le32(2835) + le32(2835) + le32(0) + le32(0);
    f.write(head);
    // Rows of zeros, written sparsely: the file is whole but takes no room on disk.
    return f.resize(size);
}

} // namespace HostileFiles
