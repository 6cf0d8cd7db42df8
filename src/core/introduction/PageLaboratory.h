#pragma once
#include "core/introduction/Book.h"
#include "core/introduction/CollisionExport.h"
#include "core/introduction/CollisionGraphs.h"
#include "core/introduction/CollisionLab.h"
#include "core/introduction/CollisionRun.h"
#include "core/introduction/CollisionScene.h"
#include "core/introduction/CommandPanel.h"
#include "core/introduction/ParticleDemo.h"

#include <QString>
#include <cstdint>
#include <optional>

class DrawingSurface;

/// The laboratory of the page the Introduction shows, and its run: the collision laboratory
/// with its picture, graphs and record, or the particle demonstration. It checks the set-up,
/// starts, ticks, pauses and stops the run and replays a finished one; the window shows what
/// it answers on its controls and drives it from its timer and buttons.
class PageLaboratory {
public:
    /// Draws on `canvas`; the demonstration's pictures are looked for in `programFolder`.
    PageLaboratory(DrawingSurface& canvas, const QString& programFolder);

    /// A page is shown with laboratory `lab`: no run has ended on it, its graphs are at their
    /// size, nothing is recorded, and only the demonstration may start before a check.
    void ShowPage(int16_t page, Laboratory lab);
    Laboratory ShownLaboratory() const { return m_laboratory; }
    /// Places the demonstration's molecules in front of the page's `picture`.
    void SetUpParticleDemonstration(const QString& picture);
    /// The collision set-up of the options checked (`PredictCollision`) and drawn; answers the
    /// check's code, `CollisionLab::Collides` when the run may start.
    int16_t CheckInitialConditions();
    /// The set-up of the options back to the window's first one, the ground under the bodies.
    void ResetExperiment();

    /// Starts the page's run. Answers whether the demonstration was set up afresh after a
    /// finished run, so that its words are shown again.
    bool StartSimulation();
    /// One tick of the run; answers whether it ended there.
    bool Tick();
    /// Ends the run, as "Finish" does.
    void StopSimulation();
    /// Ends the run without marking it finished, as closing the window does.
    void Halt();
    /// "Pause" ("Continue") and "Step" ("Run") move the run to their state; each answers whether
    /// it changed. While stepping "Pause" is "Next", and the owner ticks instead.
    bool Pause();
    bool Step();

    /// Shows recorded tick `Index` of a finished collision run; answers its time, in seconds,
    /// or none while a run goes on or nothing was recorded.
    std::optional<float> Replay(int Index);

    /// The picture again, after it was cleared.
    void Paint();
    /// The mouse let go over the picture: the partition is lifted, or a graph is enlarged or
    /// closed.
    void MouseUp(int Button, float Y);

    void SelectGraphs();

    // What the controls show.
    CommandPanel Panel(bool goToAllowed, BookText::View opens) const;
    CollisionResultControls ResultControls() const;
    /// The results table at its time (set, or the run's last tick); empty where there is none.
    QString ResultsText()
    {
        return m_collisionRun.ResultsText(m_lab, m_resultsTime, IsCollision(), m_simulationAllowed);
    }
    float ResultsTime() const { return m_resultsTime; }
    void setResultsTime(float T) { m_resultsTime = T; }
    /// The laboratory as the picture shows it; the window adds the picture and the results.
    CollisionExport::Shown Shown() const;
    /// A run ended and left a record, for the worksheet.
    bool Ran() const { return m_runFinished != 0 && !m_collisionRun.Record().IsEmpty(); }

    Run RunState() const { return m_run; }
    /// The page's laboratory may be started: its check passed and no run ended since.
    bool SimulationAllowed() const { return m_simulationAllowed; }
    int16_t RunFinished() const { return m_runFinished; }
    /// Seconds into the collision run.
    float SimulationTime() const { return m_collisionRun.Time(); }
    const CollisionRecord& Record() const { return m_collisionRun.Record(); }
    CollisionLab& Lab() { return m_lab; }
    const CollisionLab& Lab() const { return m_lab; }
    const CollisionScene& Scene() const { return m_scene; }
    const CollisionGraphs& Graphs() const { return m_graphs; }
    ParticleDemo& Demo() { return m_demo; }

private:
    /// Starts the collision run at time 0, its first tick recorded.
    void StartCollisionRun();
    /// One tick of the collision run: the bodies move on, the graphs grow and the tick is
    /// recorded; the results table follows it.
    void ShowNextCollisionSnapshot();
    void CalculateViewScale();
    void RedrawScene();
    void RedrawGraphs();

    bool IsCollision() const { return m_laboratory == Laboratory::Collision; }

    DrawingSurface& m_canvas;
    QString m_programFolder;
    CollisionLab m_lab;
    ParticleDemo m_demo;
    CollisionScene m_scene;
    CollisionGraphs m_graphs;
    /// The collision run's time, its recorded ticks and the graphs' time cursor.
    CollisionRun m_collisionRun;

    int16_t m_page = 0;
    Laboratory m_laboratory = Laboratory::None;
    /// The demonstration's picture, kept for a new start after a finished run.
    QString m_picture;
    Run m_run = Run::Idle;
    bool m_simulationAllowed = false;
    int16_t m_runFinished = 0;
    /// The time the results table shows, in seconds.
    float m_resultsTime = 0;
};
