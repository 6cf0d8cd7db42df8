#pragma once
#include "app/introduction/CollisionOptionsControls.h"
#include "app/surface/CommonDialog.h"
#include "core/introduction/CollisionOptionFields.h"
#include "core/surface/DrawingSurface.h"

#include <QDialog>
#include <cstdint>

/// The parameters of the two-body collision experiment: masses, radii, start positions and
/// velocities, graphs, vectors, force model and colours. Reads the parameter store when it
/// opens and writes it only on Ok.
class frmCollisionOptions : public QDialog, private CollisionOptionsControls {
    Q_OBJECT
public:
    /// `pictureBackground` is the background of the Introduction's picture: the stored colours
    /// are XOR-ed with it, so it is undone on the way in and redone on the way out.
    explicit frmCollisionOptions(Color pictureBackground, QWidget* parent = nullptr);

    /// The set of text boxes holding an invalid number, bit 2^(2 kind + index) each.
    float InvalidFields() const { return m_validity.InvalidFields(); }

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
    void connectHandlers();
    /// The boxes of the bodies, their captions and units.
    void connectBodyRows();
    /// The frames' hints, the check boxes and the force models.
    void connectFramesAndOptions();
    /// The coefficient of restitution and the two kinds of classification.
    void connectCollisionTypes();
    /// Shows the hint of `handler` while the mouse moves over `w`.
    void watchMouseMove(QWidget* w, void (frmCollisionOptions::*handler)());
    /// The change handler shared by the six text-box arrays.
    void FieldChange(Row row, int Index);
    /// Shows `body` (1 or 2) in its column of boxes.
    void ShowBody(int body, const CollisionBody& b);
    Color shownColour(float stored) const;
    float storedColour(Color shown) const;
    /// Selects the elasticity option that shows e, or none for a value in between.
    void ShowElasticity(float e);

    Color m_background;
    CollisionOptionFields m_validity;
    CommonDialog CMDcolors;
    bool m_shown = false;
};
