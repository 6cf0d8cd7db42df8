/*
 * Keeps the clock, the recorded ticks and the cursor time of one run, and derives from them what
 * the window's controls and texts show. The caller drives it: Start, then Advance and RecordTick
 * in turn until IsOver. Replay then takes its ticks from the record and leaves the clock alone.
 */
#include "core/introduction/CollisionRun.h"

#include "core/introduction/CollisionGraphs.h"
#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionResults.h"
#include "core/introduction/CollisionScene.h"

#include <cmath>

CollisionRun::CollisionRun() : m_cursorTime(std::nanf("")) {}

// Only forgets the cursor's time; nothing is erased from the picture, and the clock keeps its
// value.
void CollisionRun::Clear()
{
    m_record.Clear();
    HideCursor();
}

void CollisionRun::Start(CollisionLab& lab)
{
    m_time = 0;
    Clear();
    m_record.Add(lab, 0);
}

float CollisionRun::Advance(const CollisionLab& lab)
{
    m_time = m_time + lab.CollisionTimeStep();
    return m_time;
}

// A contact time of 0.1 s ends the run at 0.2 s; a contact time of 0 ends it at once.
bool CollisionRun::IsOver(const CollisionLab& lab) const { return 2 * lab.ContactTime() <= m_time; }

// NaN marks "no cursor" because 0 is a valid cursor time; it needs isnan, since NaN equals
// nothing, itself included.
bool CollisionRun::HasCursor() const { return !std::isnan(m_cursorTime); }

void CollisionRun::HideCursor() { m_cursorTime = std::nanf(""); }

void CollisionRun::RedrawCursor(CollisionGraphs& graphs) const
{
    if (HasCursor())
        graphs.DrawTimeCursor(m_cursorTime);
}

CollisionTick CollisionRun::ShowRecordedTick(int Index, CollisionScene& scene, CollisionGraphs& graphs)
{
    const CollisionTick tick = m_record.Row(Index);
    // An enlarged graph has the picture to itself: the bodies follow unseen until it closes.
    const bool bodiesShown = graphs.ZoomState() == CollisionGraphs::Zoom::None;
    // Drawn in XOR: drawing the bodies where they stand rubs them out.
    if (bodiesShown)
        scene.DrawBodies();
    scene.ShowTick(tick);
    if (bodiesShown)
        scene.DrawBodies();
    // The old cursor must be drawn again before m_cursorTime changes, to rub it out as with the
    // bodies.
    RedrawCursor(graphs);
    m_cursorTime = tick.T;
    graphs.DrawTimeCursor(m_cursorTime);
    return tick;
}

QString CollisionRun::ResultsText(CollisionLab& lab, float T, bool collision, bool simulationAllowed) const
{
    // A recorded run keeps its results available even where no new one may start.
    if (!collision || (!simulationAllowed && m_record.IsEmpty()))
        return QString();
    return CollisionResults::At(lab, T).Text();
}

CollisionResultControls CollisionRun::Controls(bool collision, bool idle) const
{
    CollisionResultControls c;
    c.ResultsEnabled = collision;
    // Start alone records one tick, which leaves nothing to move between. With 41 ticks the bar
    // runs from 0 to 40.
    c.Replay = collision && idle && m_record.Count() > 1;
    c.SavePicture = collision && idle;
    if (c.Replay) {
        c.ReplayMax = m_record.Count() - 1;
        c.TimeText = TimeText(m_record.Row(c.ReplayMax).T);
    }
    return c;
}

QString CollisionRun::TimeText(float T) { return QStringLiteral("t = %1 s").arg(double(T), 0, 'f', 3); }

// Page 1 with a restitution of 0.5 gives "collision-page1-e0.5.csv".
QString CollisionRun::DataFileName(int16_t page, float restitution)
{
    return QStringLiteral("collision-page%1-e%2.csv").arg(page).arg(double(restitution));
}

QString CollisionRun::PictureFileName(int16_t page) { return QStringLiteral("collision-page%1.png").arg(page); }
