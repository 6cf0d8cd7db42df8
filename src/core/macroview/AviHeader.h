#pragma once
#include <QByteArray>
#include <QtGlobal>

/// What the start of an AVI file says about it, read without the media library: how long the
/// file should be and how large its pictures are. The clip window checks these before the
/// player is given the file, so that a crafted header cannot make it allocate without bound.
struct AviHeader {
    /// Reads the RIFF header and the header list at the start of a file (the first few kilobytes
    /// are enough); a file that is no AVI gives `isAvi` false.
    static AviHeader Read(const QByteArray& start);

    bool isAvi = false;
    /// The file's size as its RIFF header states it, in bytes; a smaller file was cut short.
    qint64 declaredSize = -1;
    /// Whether a video stream's format was found; `width` and `height` are then its picture
    /// size in pixels (from the stream format, else the main header).
    bool hasPictureSize = false;
    qint64 width = 0;
    qint64 height = 0;
    /// Bits per pixel and the compression code of the video stream (0 for uncompressed).
    int bitsPerPixel = 0;
    quint32 compression = 0;
};
