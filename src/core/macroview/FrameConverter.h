#pragma once
#include <QImage>
#include <QSize>
#include <QtGlobal>
#include <cstdint>

/// Turns one decoded video frame, handed over as plain planes of bytes, into an RGB picture.
/// It never reads past what a plane holds: a frame whose planes are shorter than its size needs
/// is refused before a byte is read. The picture may be smaller than the frame; each of its
/// pixels then takes the frame's pixel it falls on.
class FrameConverter {
public:
    /// How a frame lays its pixels out in memory.
    enum class PixelFormat : int16_t {
        Unknown,
        /// Y, U and V planes, the colour planes half as wide and half as high.
        YUV420P,
        /// The same with V before U.
        YV12,
        /// Y, U and V planes, the colour planes half as wide.
        YUV422P,
        /// A Y plane and one plane of U,V pairs, half as wide and half as high.
        NV12,
        /// The same with V,U pairs.
        NV21,
        /// One plane of U Y V Y for each two pixels.
        UYVY,
        /// One plane of Y U Y V for each two pixels.
        YUYV,
        /// Grey only.
        Y8,
        /// One plane of four bytes a pixel, in the order the name gives; X is a byte not read
        /// (alpha or padding).
        XRGB32,
        BGRX32,
        XBGR32,
        RGBX32,
    };
    /// Whether Y runs over 16..235 (studio range) or over 0..255 (full range).
    enum class Range : int16_t { Studio, Full };
    /// The colour space of the Y'CbCr values.
    enum class Matrix : int16_t { BT601, BT709 };

    /// One plane: its first row, the bytes from one row to the next (negative for a plane stored
    /// bottom-up, whose rows run downwards in memory from the first) and how many bytes it holds.
    struct Plane {
        const uchar* bits = nullptr;
        qint64 stride = 0;
        qint64 bytes = 0;
    };

    /// A frame of `width` × `height` pixels in `planeCount` planes.
    struct Frame {
        PixelFormat format = PixelFormat::Unknown;
        int width = 0;
        int height = 0;
        int planeCount = 0;
        Plane planes[3];
        Range range = Range::Studio;
        Matrix matrix = Matrix::BT601;
    };

    enum class Result : int16_t { Done, UnknownFormat, TooFewBytes, NoMemory };

    /// The planes a format has; 0 for an unknown one.
    static int PlaneCount(PixelFormat format);

    /// Makes `picture` from `frame`: `fit` bounds its size, which keeps the frame's proportions,
    /// is never larger than the frame and at least 1 × 1. Anything but Done leaves `picture`
    /// null.
    static Result ToImage(const Frame& frame, QSize fit, QImage& picture);
};
