/*
 * Converts a raw video frame to an RGB32 picture, scaling it down in the same pass. `ToImage` gets
 * the plane sizes from `layoutOf`, compares them with what the frame holds, chooses the output
 * size and passes both to `convert`. That loop works on raw pointers without bounds checks, so it
 * relies on `ToImage` having accepted the frame first.
 */
#include "core/macroview/FrameConverter.h"

namespace {

using Format = FrameConverter::PixelFormat;

// Needed because valid bytes can combine to a colour outside RGB, giving sums below 0 or above
// 255.
inline uchar clamp255(int v) { return uchar(v < 0 ? 0 : v > 255 ? 255 : v); }

// Y'CbCr to RGB in 8.8 fixed point, for the two colour spaces a clip of this kind uses.
struct YuvToRgb {
    bool full = false;
    bool bt709 = false;
    QRgb operator()(int y, int u, int v) const
    {
        // Colour differences are stored with 128 as zero, so grey has d = e = 0. The factors are
        // scaled by 256; adding 128 before the shift by 8 rounds to nearest.
        const int d = u - 128;
        const int e = v - 128;
        if (full) {
            const int c = y << 8;
            return bt709 ? qRgb(clamp255((c + 403 * e + 128) >> 8), clamp255((c - 48 * d - 120 * e + 128) >> 8),
                                clamp255((c + 475 * d + 128) >> 8))
                         : qRgb(clamp255((c + 359 * e + 128) >> 8), clamp255((c - 88 * d - 183 * e + 128) >> 8),
                                clamp255((c + 454 * d + 128) >> 8));
        }
        // 298 / 256 stretches studio range to full: y = 16 gives 0, and y = 235 gives 298 * 219 =
        // 65262, which rounds to 255.
        const int c = 298 * (y - 16);
        return bt709 ? qRgb(clamp255((c + 459 * e + 128) >> 8), clamp255((c - 55 * d - 136 * e + 128) >> 8),
                            clamp255((c + 541 * d + 128) >> 8))
                     : qRgb(clamp255((c + 409 * e + 128) >> 8), clamp255((c - 100 * d - 208 * e + 128) >> 8),
                            clamp255((c + 516 * d + 128) >> 8));
    }
};

// How one pixel format lays out its planes: bytes per row and rows of each plane.
struct Layout {
    int planes = 0;
    qint64 rowBytes[3] = {};
    qint64 rows[3] = {};
};

bool layoutOf(Format format, qint64 w, qint64 h, Layout& l)
{
    // Halves round up so that an odd last column or row has its colour sample: a width of 5 needs
    // 3, read at x / 2 = 0 to 2.
    const qint64 cw = (w + 1) / 2;
    const qint64 ch = (h + 1) / 2;
    switch (format) {
    case Format::YUV420P:
    case Format::YV12: l = {3, {w, cw, cw}, {h, ch, ch}}; return true;
    case Format::YUV422P: l = {3, {w, cw, cw}, {h, h, h}}; return true;
    case Format::NV12:
    case Format::NV21: l = {2, {w, 2 * cw, 0}, {h, ch, 0}}; return true;
    case Format::UYVY:
    // Two pixels share four bytes, so a row of 5 pixels still takes 12.
    case Format::YUYV: l = {1, {4 * cw, 0, 0}, {h, 0, 0}}; return true;
    case Format::Y8: l = {1, {w, 0, 0}, {h, 0, 0}}; return true;
    case Format::XRGB32:
    case Format::BGRX32:
    case Format::XBGR32:
    case Format::RGBX32: l = {1, {4 * w, 0, 0}, {h, 0, 0}}; return true;
    case Format::Unknown: break;
    }
    return false;
}

// Byte offsets of red, green and blue in a pixel of a 32-bit format.
void rgbOffsets(Format format, int& r, int& g, int& b)
{
    switch (format) {
    case Format::XRGB32: r = 1, g = 2, b = 3; return;
    case Format::BGRX32: r = 2, g = 1, b = 0; return;
    case Format::XBGR32: r = 3, g = 2, b = 1; return;
    // Serves `RGBX32`, and also the YUV and grey formats, for which the offsets go unused.
    default: r = 0, g = 1, b = 2; return;
    }
}

QImage convert(const FrameConverter::Frame& f, QSize out, const YuvToRgb& yuv)
{
    QImage image(out, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    const Format format = f.format;
    const int w = f.width, h = f.height;
    const uchar* const bits[3] = {f.planes[0].bits, f.planes[1].bits, f.planes[2].bits};
    const qint64 stride[3] = {f.planes[0].stride, f.planes[1].stride, f.planes[2].stride};
    int r = 0, g = 1, b = 2;
    rgbOffsets(format, r, g, b);
    for (int oy = 0; oy < out.height(); ++oy) {
        // Rounding down keeps the source row below `h`: 1080 rows shown in 360 end at 359 * 1080 /
        // 360 = 1077. The 64-bit product can't overflow.
        const int y = int(qint64(oy) * h / out.height());
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(oy));
        const uchar* row0 = bits[0] + qint64(y) * stride[0];
        for (int ox = 0; ox < out.width(); ++ox) {
            const int x = int(qint64(ox) * w / out.width());
            switch (format) {
            case Format::YUV420P:
            case Format::YV12: {
                const int u = bits[1][qint64(y / 2) * stride[1] + x / 2];
                const int v = bits[2][qint64(y / 2) * stride[2] + x / 2];
                // In `YV12` plane 1 holds V, so the two samples change places.
                line[ox] = format == Format::YV12 ? yuv(row0[x], v, u) : yuv(row0[x], u, v);
                break;
            }
            case Format::YUV422P:
                line[ox] = yuv(row0[x], bits[1][qint64(y) * stride[1] + x / 2], bits[2][qint64(y) * stride[2] + x / 2]);
                break;
            case Format::NV12:
            case Format::NV21: {
                const uchar* c = bits[1] + qint64(y / 2) * stride[1] + (x / 2) * 2;
                line[ox] = format == Format::NV12 ? yuv(row0[x], c[0], c[1]) : yuv(row0[x], c[1], c[0]);
                break;
            }
            case Format::UYVY:
            case Format::YUYV: {
                // Goes to the four-byte group holding the pixel: x = 5 starts at byte 8, and its Y
                // is the group's byte 3 in `UYVY` or byte 2 in `YUYV`.
                const uchar* q = row0 + (x / 2) * 4;
                line[ox] =
                    format == Format::UYVY ? yuv(q[1 + (x & 1) * 2], q[0], q[2]) : yuv(q[(x & 1) * 2], q[1], q[3]);
                break;
            }
            case Format::Y8: line[ox] = qRgb(row0[x], row0[x], row0[x]); break;
            default: {
                const uchar* q = row0 + qint64(x) * 4;
                line[ox] = qRgb(q[r], q[g], q[b]);
                break;
            }
            }
        }
    }
    return image;
}

} // namespace

int FrameConverter::PlaneCount(PixelFormat format)
{
    Layout layout;
    // The number of planes doesn't depend on the size, so 1 x 1 will do.
    return layoutOf(format, 1, 1, layout) ? layout.planes : 0;
}

FrameConverter::Result FrameConverter::ToImage(const Frame& frame, QSize fit, QImage& picture)
{
    // Cleared first, so each early return leaves a null picture.
    picture = QImage();
    const int w = frame.width;
    const int h = frame.height;
    Layout layout;
    if (!layoutOf(frame.format, w, h, layout))
        return Result::UnknownFormat;
    bool fits = w > 0 && h > 0 && frame.planeCount == layout.planes;
    for (int i = 0; fits && i < layout.planes; ++i) {
        const Plane& p = frame.planes[i];
        // The last row needs only its pixels, not a whole stride: 480 rows of 640 bytes at stride
        // 704 take 704 * 479 + 640 = 337856 bytes. Magnitudes are compared, so a negative stride
        // passes the same test.
        fits = p.bits && qAbs(p.stride) >= layout.rowBytes[i]
               && qAbs(p.bytes) >= qAbs(p.stride) * (layout.rows[i] - 1) + layout.rowBytes[i];
    }
    if (!fits)
        return Result::TooFewBytes;
    // Limiting `fit` to the frame's size prevents enlargement: 1920 x 1080 with a fit of 640 x 640
    // becomes 640 x 360.
    QSize out = QSize(w, h).scaled(fit.boundedTo(QSize(w, h)).expandedTo(QSize(1, 1)), Qt::KeepAspectRatio);
    // Keeping proportions can round a side to 0, as when 1000 x 1 is fitted to 100 x 100; this
    // makes it 100 x 1.
    out = out.expandedTo(QSize(1, 1));
    YuvToRgb yuv;
    yuv.full = frame.range == Range::Full;
    yuv.bt709 = frame.matrix == Matrix::BT709;
    picture = convert(frame, out, yuv);
    return picture.isNull() ? Result::NoMemory : Result::Done;
}
