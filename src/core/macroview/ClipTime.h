#pragma once
#include <QString>
#include <QtGlobal>

/// The clip's clock as the Macroscopic View shows it: times as minutes, seconds and tenths, and
/// the arithmetic of stepping through the clip one frame at a time. Times are in milliseconds
/// of the clip; a frame is known by its number, counting from 0 at the clip's start.
class ClipTime {
public:
    /// Frames a second taken for a clip whose rate is unknown or no rate at all.
    static constexpr double UsualRate = 25;

    /// `ms` as "mm:ss.s": tenths are cut, not rounded, so the end shows only once it is reached;
    /// a negative time shows as the start.
    static QString Text(qint64 ms);
    /// "position / duration", both as `Text` writes them.
    static QString PositionText(qint64 position, qint64 duration);

    /// How long one frame lasts at `framesPerSecond`, in milliseconds; a rate that is no rate
    /// (not above 0, not finite, or above 1000 frames a second) counts as `UsualRate`.
    static double FrameLength(double framesPerSecond);
    /// The number of the last frame of a clip `duration` long (0 when the clip has no length).
    static qint64 LastFrame(qint64 duration, double framesPerSecond);
    /// The frame shown at `ms`, within the clip. A frame's start given to the millisecond
    /// below it still counts as that frame.
    static qint64 FrameAt(qint64 ms, qint64 duration, double framesPerSecond);
    /// Where the player goes to show frame `frame`: its start, rounded down to the millisecond,
    /// since the player shows the first frame that starts at or after the place it is sent to.
    static qint64 StartOf(qint64 frame, double framesPerSecond);
    /// The place `steps` frames on from the frame shown at `ms` (back for a negative count),
    /// held within the clip's first and last frame.
    static qint64 Step(qint64 ms, qint64 duration, double framesPerSecond, int steps);
};
