#pragma once
#include "surface/CommonDialog.h"
#include "surface/DrawingSurface.h"

#include <QDialog>
#include <array>
#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class ColorSwatch;
class TextBox;

/// The parameters of the two-body collision experiment: masses, radii, start positions and
/// velocities, graphs, vectors, force model and colours. Reads the parameter store when it
/// opens and writes it only on Ok.
class frmCollisionOptions : public QDialog {
    Q_OBJECT
public:
    /// `pictureBackground` is the background of the Introduction's picture: the stored colours
    /// are XOR-ed with it, so it is undone on the way in and redone on the way out.
    explicit frmCollisionOptions(Color pictureBackground, QWidget* parent = nullptr);

    /// The set of text boxes holding an invalid number, bit 2^(2 kind + index) each.
    float InvalidFields() const { return m_InvalidFields; }

    void Form_Load();
    void Form_Resize();
    void LoadValues();
    void AcceptValues();
    void DefaultValues();
    /// Records whether the text box of `kind` and `index` is valid and enables Ok when none is invalid.
    void SetFieldValidity(int16_t kind, int16_t index, bool valid);

    void txtm_Change(int Index);
    void txtR_Change(int Index);
    void txtx_Change(int Index);
    void txty_Change(int Index);
    void txtux_Change(int Index);
    void txtuy_Change(int Index);
    /// The coefficient of restitution: checked like the other boxes; 1 selects "Elastic", 0
    /// "Plastic", a value in between neither.
    void txte_Change();
    /// "Elastic" writes 1 into the e box, "Plastic" 0.
    void OptType2_Click(int Index);
    /// On the view from above, loads the ready set-up of the chosen kind into the body boxes.
    void OptType1_Click(int Index);

    void cmdCommand_Click(int Index);
    void cmdColorSelection_Click(int Index);
    void lblColorSelection_Click(int Index);
    void lblCurrentColor_Click(int Index);

    void fraCollisionData_MouseMove();
    void fraGraphs_MouseMove();
    void fraVisualisationOption_MouseMove();
    void fraModel_MouseMove();
    void fraColors_MouseMove();
    void chkGraphS_MouseMove();
    void chkGraphU_MouseMove();
    void chkGraphF_MouseMove();
    void chkProportional_MouseMove();
    void chkShowForces_MouseMove();
    void chkShowVelocities_MouseMove();
    void optModel_MouseMove(int Index);
    void lblColorSelection_MouseMove(int Index);
    void cmdColorSelection_MouseMove(int Index);
    void lblCurrentColor_MouseMove(int Index);
    void cmdCommand_MouseMove(int Index);
    void lblm_MouseMove(int Index);
    void lblR_MouseMove(int Index);
    void lblx_MouseMove(int Index);
    void lbly_MouseMove(int Index);
    void lblux_MouseMove(int Index);
    void lbluy_MouseMove(int Index);
    void lblUnits_MouseMove(int Index);
    void txtm_MouseMove(int Index);
    void txtR_MouseMove(int Index);
    void txtx_MouseMove(int Index);
    void txty_MouseMove(int Index);
    void txtux_MouseMove(int Index);
    void txtuy_MouseMove(int Index);
    void lble_MouseMove();
    void txte_MouseMove();
    void OptType1_MouseMove(int Index);
    void OptType2_MouseMove(int Index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    /// One row of text boxes: their kind, check and handler.
    struct Field {
        std::array<TextBox*, 2> box{};
        int16_t kind = 0;
        int16_t flags = 0;
        int16_t maximum = 0;
        /// Only enabled boxes of this row take the valid colour.
        bool colourWhileEnabledOnly = false;
    };
    enum Row { RowMass, RowRadius, RowX, RowY, RowUx, RowUy, RowCount };

    void buildControls();
    void connectHandlers();
    /// The change handler shared by the six text-box arrays.
    void FieldChange(Row row, int Index);
    Color shownColour(float stored) const;
    float storedColour(Color shown) const;
    /// Selects the elasticity option that shows e, or none for a value in between.
    void ShowElasticity(float e);

    Color m_background;
    float m_InvalidFields = 0;
    CommonDialog CMDcolors;

    std::array<Field, RowCount> m_fields;
    std::array<QLabel*, RowCount * 2> m_rowLabels{};
    QGroupBox* fraCollisionData = nullptr;
    std::array<QLabel*, 2> lblTitle{};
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
    bool m_shown = false;
};
