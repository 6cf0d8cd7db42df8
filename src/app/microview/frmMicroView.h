#pragma once
#include "app/microview/MicroViewControls.h"
#include "app/microview/frmMeasure.h"
#include "core/experiment/Experiment.h"
#include "core/microview/ForceDisplays.h"
#include "core/microview/MacroIndicators.h"
#include "core/microview/WallForceStats.h"
#include "core/model/Gas.h"
#include "core/shell/SimulationSpeed.h"
#include "core/shell/ViewNavigator.h"

#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class HScrollBar;
class PictureBox;
class ReadingsPacer;
class QTimer;

/// The Microscopic View: three gas samples, magnified pieces of the balloon's left, right and
/// top wall, stepped together from a timer. The impulses their molecules give the walls are
/// summed into current and mean forces, two force bars and a grid that drifts behind the
/// balloon's picture, so that the balloon is seen to move the way the net force pushes it.
/// The controls are `MicroViewControls`; the window connects their events to its handlers.
class frmMicroView : public QWidget, private MicroViewControls {
    Q_OBJECT
public:
    explicit frmMicroView(QWidget* parent = nullptr);
    ~frmMicroView() override;
    /// Whom "Open set-up..." asks to open an experiment; none (a window on its own, in a test)
    /// opens only the gas's part of a file here.
    void setNavigator(ViewNavigator* navigator) { m_navigator = navigator; }

    /// The view's settings, its pace and what its measurement measures.
    GasExperiment Settings() const;
    /// Sets every control to the experiment's value as the user would, the pace and what the
    /// measurement measures; the last measurement, of another gas, is forgotten.
    void ApplySettings(const GasExperiment& gas);
    /// "Measure...": the measurement window, with the temperatures and time it measured last.
    void Measure() { cmdCommand_Click(3); }
    const MeasurementState& Measurement() const { return m_measurement; }
    void cmdOpenExperiment_Click();
    void cmdSaveExperiment_Click();
    /// The worksheet of the last measurement (or of the one to make) on the printer or as a PDF.
    void PrintWorksheet(bool pdf);

    /// Sample 0 (left wall), 1 (right wall) or 2 (top wall); null once released.
    const Gas* Sample(int Index) const;
    PictureBox* picDraw(int Index) const;
    QTimer* SimulationTimer() const { return m_SimulationTimer; }

    // Force statistics since the last start or clear.
    const WallForceStats& Statistics() const { return m_stats; }
    int64_t NoOfSnapshots() const { return m_stats.NoOfSnapshots(); }
    void setNoOfSnapshots(int64_t v) { m_stats.setNoOfSnapshots(v); }
    double SumFLeft() const { return m_stats.SumFLeft(); }
    double SumFRight() const { return m_stats.SumFRight(); }
    double SumFTop() const { return m_stats.SumFTop(); }
    double SumFBottom() const { return m_stats.SumFBottom(); }
    float MaxFx() const { return m_stats.MaxFx(); }
    float MaxFy() const { return m_stats.MaxFy(); }
    /// How far the grid behind the balloon has been shifted, in twips.
    float GridOffsetX() const { return m_stats.GridOffsetX(); }
    void setGridOffsetX(float v) { m_stats.setGridOffsetX(v); }
    float GridOffsetY() const { return m_stats.GridOffsetY(); }
    void setGridOffsetY(float v) { m_stats.setGridOffsetY(v); }
    /// Corner `i` (0 to 3) of the force bar drawn last, in the indicator's pixels.
    QPoint SquarePoints(int i) const { return m_indicators.SquarePoints(i); }

    /// The charts, the predictions they show and the drift.
    const ForceDisplays& Displays() const { return m_displays; }

    void Form_Load();
    void Form_Resize();
    void Form_Unload(int& Cancel);
    void InitialiseProgram();
    void DestroySample();

    void cmdCommand_Click(int Index);
    void SimulationTimer_Timer();
    void picDraw_Paint(int Index);
    void HScrMass_Change();
    void HScrRadius_Change();
    void HScrRadius_Scroll();
    void HScrTemp_Change();
    void HScrTemp_Scroll();
    void HScrdt_Change();
    void HScrdt_Scroll();
    void HScrNoOfMolecules_Change(int Index);
    void HScrNoOfMolecules_Scroll(int Index);
    void chkFilledMolecules_Click();
    void ChkRandomDrawColor_Click();
    void chkDrawCenterLine_Click();
    void chkDrawGrid_Click();
    void ChkLeaveTrail_Click();
    void ChkPerturbation_Click();
    void ChkObserveSingleMolecule_Click();
    /// Lets the temperature bar go down below the phase temperatures, or back to the gas.
    void ChkPhaseChanges_Click();
    void optSpeed_Click(int Index);
    /// Shows a pace chosen elsewhere (the Options menu, another view) and runs at it.
    void ShowSpeed(SimulationSpeed::Pace pace);

    /// Counts one tick's forces. What they show (the texts, the two bars and the grid's drift)
    /// is drawn with the next frame of the pictures, exactly as the latest tick left it.
    void UpdateForceIndicators(const float& FLeft, const float& FRight, const float& FTop, const float& FBottom);
    /// Redraws the grid behind the balloon at the current offsets.
    void DrawMacroGrid();
    /// Draws the two bars of the latest tick, the grid, the charts and the drift, if a tick came
    /// since they were last drawn. Called as the window paints a frame; ticks come far faster
    /// than frames.
    void ShowForceIndicators();
    /// Restarts the count and the sums, keeping the bars' scale and the grid.
    void InitialiseCounters();
    /// Restarts the count, the sums and the bars' scale.
    void ClearHistory();
    /// Writes the force texts of the latest tick into their labels. Ticks come far faster than
    /// the screen is refreshed, so the labels take their texts with a frame of the pictures, at
    /// most once every `LabelInterval` milliseconds.
    void ShowForceLabels();
    static constexpr int LabelInterval = 80;

    /// The client area, in twips.
    static constexpr float ClientWidth = MicroViewControls::ClientWidth;
    static constexpr float ClientHeight = MicroViewControls::ClientHeight;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ConnectHandlers();
    QWidget* OuterWindow();
    // Applies f to every sample still held, in index order.
    void ForEachSample(const std::function<void(Gas&)>& f);
    // Sets a scroll bar as the user would; a value it already holds is applied all the same.
    void SetBarValue(HScrollBar* bar, int value, const std::function<void()>& handler);
    // The charts and the drift, as the latest tick left the statistics.
    void DrawForceDisplays();

    std::array<std::unique_ptr<Gas>, 3> m_Sample;
    ViewNavigator* m_navigator = nullptr;
    MeasurementState m_measurement;

    WallForceStats m_stats;
    ForceDisplays m_displays;
    // The strikes of the tick whose forces are being counted.
    std::optional<WallForceStats::Strikes> m_tickStrikes;
    MacroIndicators m_indicators;

    QTimer* m_SimulationTimer = nullptr;

    ReadingsPacer* m_pacer = nullptr;
    QPointer<QWidget> m_centredFrame;
};
