#pragma once
#include "core/introduction/CollisionOptionFields.h"

#include <array>

class ColorSwatch;
class QButtonGroup;
class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;
class TextBox;

/// The controls of the collision options, built in their places (twips) with their names, first
/// captions, tips and typing limits, in the order the Tab key visits them.
struct CollisionOptionsControls {
    using Row = CollisionOptionFields::Row;
    static constexpr int RowCount = CollisionOptionFields::RowCount;

    /// Builds every control on `form` and gives it its fixed size.
    void BuildControls(QDialog* form);

    QGroupBox* fraCollisionData = nullptr;
    std::array<QLabel*, 2> lblTitle{};
    /// The number boxes, [row][body - 1].
    std::array<std::array<TextBox*, 2>, RowCount> m_boxes{};
    /// The captions beside them, row * 2 + body - 1.
    std::array<QLabel*, RowCount * 2> m_rowLabels{};
    std::array<QLabel*, 12> lblUnits{};
    QGroupBox* fraGraphs = nullptr;
    QCheckBox* chkGraphS = nullptr;
    QCheckBox* chkGraphU = nullptr;
    QCheckBox* chkGraphF = nullptr;
    QCheckBox* chkProportional = nullptr;
    QWidget* picCollType1 = nullptr;
    QWidget* picCollType2 = nullptr;
    std::array<QRadioButton*, 2> OptType1{};
    std::array<QRadioButton*, 2> OptType2{};
    QButtonGroup* m_type1Group = nullptr;
    QButtonGroup* m_type2Group = nullptr;
    QLabel* lble = nullptr;
    TextBox* txte = nullptr;
    QGroupBox* fraVisualisationOption = nullptr;
    QCheckBox* chkShowVelocities = nullptr;
    QCheckBox* chkShowForces = nullptr;
    QCheckBox* chkShowMomenta = nullptr;
    QGroupBox* fraModel = nullptr;
    std::array<QRadioButton*, 3> optModel{};
    QGroupBox* fraColors = nullptr;
    std::array<QLabel*, 4> lblColorSelection{};
    std::array<QPushButton*, 4> cmdColorSelection{};
    std::array<ColorSwatch*, 4> lblCurrentColor{};
    std::array<QPushButton*, 3> cmdCommand{};
    QButtonGroup* m_commandGroup = nullptr;
    QButtonGroup* m_colorButtonGroup = nullptr;

private:
    void BuildBodies(QWidget* form);
    void BuildGraphs(QWidget* form);
    /// The two kinds of classification that stand in the graphs' frame on the view from above.
    void BuildCollisionTypes(QWidget* form);
    void BuildVectorsAndModel(QWidget* form);
    void BuildColoursAndCommands(QDialog* form);
};
