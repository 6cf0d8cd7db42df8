#pragma once
#include "core/microview/ForceMeasurement.h"
#include "core/microview/MeasurementPlot.h"
#include "core/microview/MeasurementWorksheet.h"
#include "core/model/GasSetup.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QSizeF>
#include <array>
#include <memory>

class Gas;
class ImageSurface;
class PictureBox;
class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class TextBox;

/// What the measurement window is opened with, and what it leaves when it closes: the
/// temperatures (kelvin) and the simulated time at each (seconds), the last measurement made.
struct MeasurementState {
    std::vector<int16_t> Temperatures = ForceMeasurement::DefaultTemperatures();
    double Seconds = ForceMeasurement::DefaultSeconds;
    std::shared_ptr<const ForceMeasurement> Last;
};

/// "Measure": the mean force on each wall of the Microscopic View's gas at a list of
/// temperatures, each run for a chosen simulated time without drawing, in slices between
/// which the progress shows and Stop is heard; then the plot of force against temperature with
/// each wall's best line through the origin, the table, and the table saved as CSV.
class frmMeasure : public QDialog {
    Q_OBJECT
public:
    /// Measures the gas of `setup` (the view's molecules, time step and perturbation) on boxes
    /// of `box` (twips), the size of the view's pictures, at the temperatures and for the time
    /// `state` gives; its last measurement shows until a new one starts.
    frmMeasure(const GasSetup& setup, QSizeF box, const MeasurementState& state = {}, QWidget* parent = nullptr);
    ~frmMeasure() override;
    /// Measures the gas of `sample` as it is set now, on boxes of `box`'s size, while the view's
    /// `timer` rests: it goes on when the window closes if it ran before. `state` gives what
    /// the window opens with and takes what it leaves.
    static void Measure(const Gas& sample, const ImageSurface& box, QTimer& timer, QWidget* parent,
                        MeasurementState& state);
    /// The temperatures and time the window shows (as far as they read), and its measurement.
    MeasurementState State() const;
    /// The worksheet of what the window shows.
    MeasurementWorksheet::Shown Worksheet() const;

    /// The measurement running or shown; null before the first.
    const ForceMeasurement* Measurement() const { return m_measurement ? m_measurement.get() : m_previous.get(); }

    void txtTemperatures_Change();
    void txtSeconds_Change();
    /// 0 Measure, 1 Stop, 2 Save table, 3 Close, 4 Print worksheet, 5 Worksheet as PDF.
    void cmdCommand_Click(int Index);

    /// Milliseconds of measuring between two looks at the window.
    static constexpr int SliceMilliseconds = 30;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildControls();
    void FitTexts();
    void RunSlice();
    void ShowState();
    void DrawPlot();
    void SaveTable();
    void PrintWorksheet(bool pdf);

    GasSetup m_setup;
    QSizeF m_box;
    std::shared_ptr<ForceMeasurement> m_measurement;
    // The measurement of an earlier opening, shown until one starts here.
    std::shared_ptr<const ForceMeasurement> m_previous;
    MeasurementPlot m_plot;
    QTimer* m_slices = nullptr;
    // Snapshots a slice runs, grown or shrunk so that it lasts about SliceMilliseconds.
    int64_t m_sliceSnapshots = 2000;

    QLabel* lblTemperatures = nullptr;
    TextBox* txtTemperatures = nullptr;
    QLabel* lblSeconds = nullptr;
    TextBox* txtSeconds = nullptr;
    QProgressBar* prgMeasure = nullptr;
    QLabel* lblState = nullptr;
    PictureBox* picPlot = nullptr;
    QPlainTextEdit* txtResults = nullptr;
    std::array<QPushButton*, 6> cmdCommand{};
    QButtonGroup* m_commands = nullptr;
};
