#pragma once
#include "core/introduction/CollisionRecord.h"

#include <QString>
#include <cstdint>

class CollisionGraphs;
class CollisionLab;
class CollisionScene;

/// What the replay bar, the results table and the save buttons show, from the state of a run.
struct CollisionResultControls {
    /// The results box takes part: the page has the collision laboratory.
    bool ResultsEnabled = false;
    /// A finished run can be replayed and its data saved.
    bool Replay = false;
    bool SavePicture = false;
    /// The replay bar's last position, where it stands after a run; 0 without a replay.
    int ReplayMax = 0;
    /// The time the bar points at, or an empty text without a replay.
    QString TimeText;
};

/// One run of the collision laboratory as the window steps it: the time into the run, the ticks
/// it recorded for replay and saving, and where the graphs' time cursor stands.
class CollisionRun {
public:
    CollisionRun();

    /// Forgets the recorded ticks and the time cursor, as a newly shown page does.
    void Clear();
    /// Starts at time 0 with the first tick of `lab` recorded.
    void Start(CollisionLab& lab);
    /// Moves the time on by one of `lab`'s time steps; answers the new time, in seconds.
    float Advance(const CollisionLab& lab);
    /// Records the state of `lab` at the current time.
    void RecordTick(CollisionLab& lab) { m_record.Add(lab, m_time); }
    /// Whether the run went through twice the contact time, where it ends.
    bool IsOver(const CollisionLab& lab) const;

    /// Seconds into the run.
    float Time() const { return m_time; }
    void setTime(float T) { m_time = T; }
    const CollisionRecord& Record() const { return m_record; }

    /// The time the graphs' time cursor is drawn at, in seconds; NaN while none is drawn.
    float CursorTime() const { return m_cursorTime; }
    bool HasCursor() const;
    void setCursorTime(float T) { m_cursorTime = T; }
    void HideCursor();
    /// Draws the time cursor again on a picture that was cleared, if one is drawn.
    void RedrawCursor(CollisionGraphs& graphs) const;

    /// Shows recorded tick `Index` (held to the record): the bodies move there, unless an
    /// enlarged graph hides them, and the time cursor moves to its time. Answers the tick.
    CollisionTick ShowRecordedTick(int Index, CollisionScene& scene, CollisionGraphs& graphs);

    /// The results text T seconds into the run of `lab`; empty off the collision laboratory and
    /// where neither a run may start nor one was recorded.
    QString ResultsText(CollisionLab& lab, float T, bool collision, bool simulationAllowed) const;
    /// The result controls on a page with (`collision`) or without the laboratory, with the run
    /// going on or not (`idle`).
    CollisionResultControls Controls(bool collision, bool idle) const;
    /// The replay bar's caption for a time in seconds.
    static QString TimeText(float T);

    /// The names the save dialogs suggest.
    static QString DataFileName(int16_t page, float restitution);
    static QString PictureFileName(int16_t page);

private:
    float m_time = 0;
    CollisionRecord m_record;
    float m_cursorTime;
};
