#pragma once
#include "core/microview/WallForceStats.h"
#include "core/shell/SimulationSpeed.h"

#include <QImage>
#include <array>

class HScrollBar;
class PictureBox;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

/// The controls of the Microscopic View, built in their places (twips) with their names, first
/// captions and tips, and the balloon with its magnifiers over the grid behind it.
struct MicroViewControls {
    /// The client area, in twips.
    static constexpr float ClientWidth = 18920;
    static constexpr float ClientHeight = 9630;

    /// Builds every control on `form`.
    void BuildControls(QWidget* form);
    /// Gives the texts that a language makes longer the room they need (see TextFit).
    void FitTexts();

    std::array<QGroupBox*, 3> fraDraw{};
    std::array<PictureBox*, 3> m_picDraw{};
    HScrollBar* HScrMass = nullptr;
    QLabel* lblMass = nullptr;
    HScrollBar* HScrRadius = nullptr;
    QLabel* lblRadius = nullptr;
    HScrollBar* HScrTemp = nullptr;
    QLabel* lblTemp = nullptr;
    HScrollBar* HScrdt = nullptr;
    QLabel* lbldt = nullptr;
    std::array<HScrollBar*, 2> HScrNoOfMolecules{};
    std::array<QLabel*, 2> lblNoOfMolecules{};
    QCheckBox* chkFilledMolecules = nullptr;
    QCheckBox* ChkRandomDrawColor = nullptr;
    QCheckBox* ChkPerturbation = nullptr;
    QCheckBox* ChkLeaveTrail = nullptr;
    QCheckBox* ChkObserveSingleMolecule = nullptr;
    QCheckBox* chkDrawCenterLine = nullptr;
    QCheckBox* chkDrawGrid = nullptr;
    QCheckBox* ChkPhaseChanges = nullptr;
    /// Exit, Simulate, Clear history and Measure.
    static constexpr int CommandCount = 4;
    std::array<QPushButton*, CommandCount> cmdCommand{};
    QButtonGroup* m_commands = nullptr;
    /// The settings kept as a file.
    QPushButton* cmdOpenExperiment = nullptr;
    QPushButton* cmdSaveExperiment = nullptr;
    std::array<QGroupBox*, 4> fraCalculations{};
    std::array<QLabel*, 2> lblCurrentFx{};
    std::array<QLabel*, 2> lblMeanFx{};
    QLabel* lblCurrentFy = nullptr;
    QLabel* lblMeanFy = nullptr;
    QLabel* lblFxMeanTotal = nullptr;
    QLabel* lblFyMeanTotal = nullptr;
    QGroupBox* fraMacroView = nullptr;
    PictureBox* picMacroView = nullptr;
    PictureBox* picForceXIndicator = nullptr;
    PictureBox* picForceYIndicator = nullptr;
    /// The force–time chart of the wall of sample 0, 1 and 2.
    std::array<PictureBox*, 3> picForceChart{};
    /// The net force's arrow and the balloon's path.
    PictureBox* picDrift = nullptr;
    QGroupBox* fraSpeed = nullptr;
    std::array<QRadioButton*, SimulationSpeed::PaceCount> optSpeed{};

    /// The force labels in the order of `WallForceStats::ForceText`.
    std::array<QLabel*, WallForceStats::ForceTextCount> m_forceLabels{};

private:
    void BuildSamples(QWidget* form);
    void BuildCalculations(QWidget* form);
    void BuildBars(QWidget* form);
    void BuildChecks(QWidget* form);
    void BuildCommandButtons(QWidget* form);
    void BuildSpeed(QWidget* form);
    void BuildMacroView(QWidget* form);
    void BuildMacroShapes();
    void LayShapesOverGrid();

    QImage m_balloonPicture;
};
