/*
 * Turns clip milliseconds into display text and into frame numbers and back. `Step` joins the
 * frame methods: `FrameAt` finds the current frame, `LastFrame` bounds the target and `StartOf`
 * gives its time, all on the length from `FrameLength`.
 */
#include "core/macroview/ClipTime.h"

#include <algorithm>
#include <cmath>

QString ClipTime::Text(qint64 ms)
{
    // 61250 ms gives 612 tenths, shown as 01:01.2.
    const qint64 tenths = std::max<qint64>(0, ms) / 100;
    return QStringLiteral("%1:%2.%3")
        .arg(tenths / 600, 2, 10, QLatin1Char('0'))
        .arg(tenths / 10 % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}

QString ClipTime::PositionText(qint64 position, qint64 duration)
{
    return QStringLiteral("%1 / %2").arg(Text(position), Text(duration));
}

double ClipTime::FrameLength(double framesPerSecond)
{
    const bool isRate = std::isfinite(framesPerSecond) && framesPerSecond > 0 && framesPerSecond <= 1000;
    return 1000.0 / (isRate ? framesPerSecond : UsualRate);
}

qint64 ClipTime::LastFrame(qint64 duration, double framesPerSecond)
{
    if (duration <= 0)
        return 0;
    // Every frame that starts before the clip's end is shown.
    return std::max<qint64>(0, qint64(std::ceil(double(duration) / FrameLength(framesPerSecond))) - 1);
}

qint64 ClipTime::FrameAt(qint64 ms, qint64 duration, double framesPerSecond)
{
    // The added millisecond undoes the rounding in `StartOf`: at 30 frames a second frame 1 starts
    // at 33.33 and is sought at 33; 34 / 33.33 gives frame 1 again, where 33 would give 0 and
    // stepping forward would stick.
    const qint64 frame = qint64(std::floor(double(std::max<qint64>(0, ms) + 1) / FrameLength(framesPerSecond)));
    return std::min(frame, LastFrame(duration, framesPerSecond));
}

qint64 ClipTime::StartOf(qint64 frame, double framesPerSecond)
{
    return qint64(std::floor(double(std::max<qint64>(0, frame)) * FrameLength(framesPerSecond)));
}

qint64 ClipTime::Step(qint64 ms, qint64 duration, double framesPerSecond, int steps)
{
    const qint64 to = FrameAt(ms, duration, framesPerSecond) + steps;
    return StartOf(std::clamp<qint64>(to, 0, LastFrame(duration, framesPerSecond)), framesPerSecond);
}
