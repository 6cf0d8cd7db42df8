/*
 * Carries the shown page's laboratory through its run, sending each request to the collision
 * objects or to the particle demonstration according to m_laboratory. ShowPage comes first, since
 * the rest relies on the page and laboratory it stores; then the set-up is checked or the
 * molecules are placed, StartSimulation leaves Idle, and Tick moves the run on until it ends. The
 * collision lab is shared: the scene and graphs are built on it, and the run is handed it at each
 * tick.
 */
#include "core/introduction/PageLaboratory.h"

#include "core/introduction/CollisionSetUp.h"
#include "core/shell/ParameterStore.h"
#include "core/surface/DrawingSurface.h"

// The scene and the graphs are given m_lab, which is declared before them and so is built earlier
// and destroyed later; keep the members in that order.
PageLaboratory::PageLaboratory(DrawingSurface& canvas, const QString& programFolder)
    : m_canvas(canvas), m_programFolder(programFolder), m_scene(m_lab, canvas), m_graphs(m_lab, canvas)
{}

void PageLaboratory::ShowPage(int16_t page, Laboratory lab)
{
    m_page = page;
    m_laboratory = lab;
    m_runFinished = 0;
    m_graphs.ClearZoom();
    // Nothing to start on a page without a laboratory: a run could never end there.
    m_simulationAllowed = lab == Laboratory::ParticleDemonstration;
    m_collisionRun.Clear();
}

void PageLaboratory::SetUpParticleDemonstration(const QString& picture)
{
    m_picture = picture;
    ParticleDemoSetUp setUp = ParticleDemoSetUp::FromStore(Store());
    setUp.Picture = picture;
    // Setup takes pages 6 and 8 only and changes nothing on another; where it succeeds it also
    // draws the molecules at once.
    m_demo.Setup(m_page, &m_canvas, m_programFolder, setUp);
}

int16_t PageLaboratory::CheckInitialConditions()
{
    int16_t code = 0;
    m_lab.setPage(m_page);
    m_lab.setSetUp(CollisionSetUp::FromStore(Store()));
    m_lab.PredictCollision(code);
    // The options dialog shows the kind of the set-up the laboratory last predicted.
    if (code == CollisionLab::Collides)
        Store().CollisionType1 = m_lab.Kind();
    // The scene is scaled and drawn whatever the code, so a set-up without a collision is still
    // seen; just the permission to start depends on it.
    CalculateViewScale();
    RedrawScene();
    m_simulationAllowed = code == CollisionLab::Collides;
    return code;
}

void PageLaboratory::ResetExperiment()
{
    // This changes the stored options; the laboratory takes them over at the next
    // CheckInitialConditions, which reads the store.
    CollisionSetUp::ResetStore(Store());
    m_scene.ResetGround();
}

// Does not test m_simulationAllowed, which is for the caller to ask first. On a page without a
// laboratory neither branch applies and the run state stays as it is.
bool PageLaboratory::StartSimulation()
{
    bool setUpAgain = false;
    if (IsCollision()) {
        StartCollisionRun();
    } else if (m_laboratory == Laboratory::ParticleDemonstration) {
        // After a finished run the molecules start again from their lattice, the partition
        // standing.
        if (m_runFinished) {
            m_runFinished = 0;
            SetUpParticleDemonstration(m_picture);
            setUpAgain = true;
        }
        m_demo.Start();
        m_run = Run::Running;
    }
    return setUpAgain;
}

void PageLaboratory::StartCollisionRun()
{
    m_collisionRun.Start(m_lab);
    m_graphs.StartRun(2 * m_lab.ContactTime());
    m_run = Run::Running;
    m_resultsTime = 0;
}

bool PageLaboratory::Tick()
{
    // Only Idle refuses a tick. In any other state the owner decides when to call, which lets it
    // move a stepped run on by hand.
    if (m_run == Run::Idle)
        return false;
    if (m_laboratory == Laboratory::ParticleDemonstration) {
        m_demo.Step();
    } else if (IsCollision()) {
        ShowNextCollisionSnapshot();
        // Asked after the snapshot, so the last tick is drawn and recorded before the run stops.
        // The demonstration has no such end and goes on until StopSimulation or Halt.
        if (m_collisionRun.IsOver(m_lab)) {
            StopSimulation();
            // The run's clock goes back to 0, but m_resultsTime keeps the time of the last tick,
            // so the results table stays at the end of the run.
            m_collisionRun.setTime(0);
            return true;
        }
    }
    return false;
}

void PageLaboratory::ShowNextCollisionSnapshot()
{
    // Drawn in XOR: the bodies are rubbed out where they stand and drawn where they move to.
    m_scene.DrawBodies();
    // The move must stay between the two DrawBodies calls: the first erases only while the bodies
    // still stand where they were last drawn.
    m_scene.MoveTo(m_collisionRun.Advance(m_lab));
    m_scene.DrawBodies();
    m_graphs.ExtendGraphs();
    m_collisionRun.RecordTick(m_lab);
    m_resultsTime = m_collisionRun.Time();
}

void PageLaboratory::StopSimulation()
{
    m_demo.Stop();
    // A new collision run needs the page shown again, which checks the set-up anew; the
    // demonstration has nothing to check and may start again at once.
    m_simulationAllowed = m_laboratory == Laboratory::ParticleDemonstration;
    // Serves as true: the tests in this class ask only whether it is nonzero.
    m_runFinished = -1;
    m_run = Run::Idle;
}

bool PageLaboratory::Pause()
{
    const Run before = m_run;
    m_run = CommandPanel::AfterPause(m_run);
    return m_run != before;
}

bool PageLaboratory::Step()
{
    const Run before = m_run;
    m_run = CommandPanel::AfterStep(m_run);
    return m_run != before;
}

void PageLaboratory::Halt()
{
    m_demo.Stop();
    m_run = Run::Idle;
}

std::optional<float> PageLaboratory::Replay(int Index)
{
    if (m_run != Run::Idle || m_collisionRun.Record().IsEmpty() || !IsCollision())
        return std::nullopt;
    return m_collisionRun.ShowRecordedTick(Index, m_scene, m_graphs).T;
}

void PageLaboratory::Paint()
{
    if (m_laboratory == Laboratory::ParticleDemonstration) {
        m_demo.Redraw();
    } else if (IsCollision()) {
        m_scene.RedrawScene();
        // MouseUp lets a graph be enlarged under this same condition, so the two must change
        // together.
        if (m_page == 2 && m_runFinished)
            RedrawGraphs();
        // The picture was cleared: a time cursor is drawn afresh.
        m_collisionRun.RedrawCursor(m_graphs);
    }
}

void PageLaboratory::MouseUp(int Button, float Y)
{
    if (m_laboratory == Laboratory::ParticleDemonstration) {
        // Lifting the partition lets the two kinds of molecules mix.
        m_demo.RemovePartition();
    } else if (IsCollision()) {
        const bool canEnlarge = m_page == 2 && m_runFinished;
        const CollisionGraphs::Click click = m_graphs.MouseUp(Button, Y, canEnlarge);
        // Paint also brings the cursor back; where the graphs are already drawn, the cursor alone
        // is missing.
        if (click == CollisionGraphs::Click::RepaintPicture)
            Paint();
        else if (click == CollisionGraphs::Click::Drawn)
            m_collisionRun.RedrawCursor(m_graphs);
    }
}

void PageLaboratory::CalculateViewScale()
{
    m_scene.setPage(m_page);
    m_scene.CalculateViewScale();
}

void PageLaboratory::RedrawScene()
{
    CollisionDisplay display = CollisionDisplay::FromStore(Store());
    // The momentum colour depends on the canvas's present background, so it is set anew over what
    // the store gave.
    display.MomentumColor = CollisionDisplay::MomentumColorOn(m_canvas.BackColor());
    m_scene.setDisplay(display);
    m_scene.RedrawScene();
}

void PageLaboratory::SelectGraphs() { m_graphs.SelectGraphs(CollisionDisplay::FromStore(Store()), m_page); }

void PageLaboratory::RedrawGraphs()
{
    m_collisionRun.setTime(0);
    m_graphs.RedrawGraphs();
}

CommandPanel PageLaboratory::Panel(bool goToAllowed, BookText::View opens) const
{
    return CommandPanel::For(m_run, m_laboratory, m_simulationAllowed, goToAllowed, opens);
}

CollisionResultControls PageLaboratory::ResultControls() const
{
    return m_collisionRun.Controls(IsCollision(), m_run == Run::Idle);
}

CollisionExport::Shown PageLaboratory::Shown() const
{
    CollisionExport::Shown shown;
    shown.Page = m_page;
    shown.Display = m_scene.Display();
    shown.BackColor = m_canvas.BackColor();
    shown.RunFinished = m_runFinished != 0;
    shown.ShownTime = m_scene.ShownTime();
    shown.CursorTime = m_collisionRun.CursorTime();
    // A pointer to this object's own graphs, so the answer must not be used after the laboratory
    // is gone.
    shown.Graphs = &m_graphs;
    return shown;
}
