/*
 * Reads an AVI's picture size and format out of its RIFF chunks. `Read` checks the 12-byte file
 * header, then a `Walker` goes through the chunks, calling itself for the nested header lists and
 * filling the `AviHeader` it refers to. The order of chunks matters: a stream's `strh` decides
 * whether the `strf` after it is taken as a picture format.
 */
#include "core/macroview/AviHeader.h"

#include <QtEndian>
#include <cstdlib>

namespace {

quint32 u32(const QByteArray& b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

struct Walker {
    const QByteArray& data;
    AviHeader& header;
    bool inVideoStream = false;
    bool mainSizeOnly = true;

    // Walks the chunks in [begin, end), descending into the header lists.
    void walk(qsizetype begin, qsizetype end, int depth)
    {
        qsizetype at = begin;
        while (at + 8 <= end) {
            const QByteArray id = data.mid(at, 4);
            const qint64 size = u32(data, at + 4);
            const qsizetype body = at + 8;
            // A size running past the enclosing range is cut to it, so the field checks below also
            // hold for a truncated file.
            const qsizetype bodyEnd = qsizetype(qMin<qint64>(body + size, end));
            if (id == "LIST" && body + 4 <= end) {
                const QByteArray type = data.mid(body, 4);
                if (type == "movi")
                    return; // the pictures themselves: the header is over
                if ((type == "hdrl" || type == "strl") && depth < 3) {
                    // A new list forgets the previous stream's kind, so a `strf` counts only after
                    // a `vids` header of its own.
                    inVideoStream = false;
                    walk(body + 4, bodyEnd, depth + 1);
                }
            } else if (id == "avih" && body + 40 <= bodyEnd && mainSizeOnly) {
                header.width = u32(data, body + 32);
                header.height = u32(data, body + 36);
                header.hasPictureSize = true;
            } else if (id == "strh" && body + 4 <= bodyEnd) {
                inVideoStream = data.mid(body, 4) == "vids";
            } else if (id == "strf" && inVideoStream && body + 20 <= bodyEnd) {
                // A bitmap header gives a negative height for rows stored top-down. Widening to 64
                // bits first lets even the lowest 32-bit value be negated.
                header.width = std::abs(qint64(qint32(u32(data, body + 4))));
                header.height = std::abs(qint64(qint32(u32(data, body + 8))));
                header.bitsPerPixel = qFromLittleEndian<quint16>(data.constData() + body + 14);
                header.compression = u32(data, body + 16);
                header.hasPictureSize = true;
                // From here on a later `avih` can't replace the stream's own size.
                mainSizeOnly = false;
                inVideoStream = false;
            }
            // RIFF pads odd chunks to an even length: a chunk at 12 with size 5 has its body at 20
            // and the next chunk at 26.
            at = body + size + (size & 1);
        }
    }
};

} // namespace

AviHeader AviHeader::Read(const QByteArray& start)
{
    AviHeader header;
    if (start.size() < 12 || !start.startsWith("RIFF") || start.mid(8, 4) != "AVI ")
        return header;
    header.isAvi = true;
    header.declaredSize = qint64(u32(start, 4)) + 8;
    Walker walker{start, header};
    walker.walk(12, start.size(), 0);
    return header;
}
