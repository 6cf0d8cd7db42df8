/*
 * Edits the settings of a collision, its two bodies, elasticity, force model, graphs, vectors and
 * colours, between the parameter store and a dialog. The constructor builds the controls, connects
 * them and only then loads the stored values, so loading already passes through the change
 * handlers. A changed number is checked, its validity is recorded in m_validity, and the first
 * command button is enabled or disabled to match. The restitution box and the elastic and plastic
 * options keep each other in step. AcceptValues copies the controls back to the store, while
 * DefaultValues changes the controls alone.
 */
#include "app/introduction/frmCollisionOptions.h"

#include "app/surface/Accessibility.h"
#include "app/surface/CenterForm.h"
#include "app/surface/ColorSwatch.h"
#include "app/surface/ControlEvents.h"
#include "app/surface/OptionsRows.h"
#include "app/surface/StatusLine.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"
#include "core/introduction/CollisionSetUp.h"
#include "core/shell/Numeric.h"
#include "core/shell/ParameterStore.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using Fields = CollisionOptionFields;

namespace {
// The y boxes are out of play on the side-view page.
const QColor OutOfPlayColour(110, 110, 110);

// Boxes and labels count the bodies from 0 but the hints from 1, so index 0 gives "1".
QString BodyNumber(int Index) { return QString::number(Index + 1); }
} // namespace

// The background is cut to its low 24 bits because shownColour and storedColour XOR with it;
// higher bits would end up in the colours.
frmCollisionOptions::frmCollisionOptions(Color pictureBackground, QWidget* parent)
    : QDialog(parent), m_background(pictureBackground & 0xFFFFFF)
{
    SetUpOptionsWindow(this, QStringLiteral("frmCollisionOptions"),
                       TrText("frmCollisionOptions", "Παράμετροι Ελαστικής Κρούσης"));
    // The connections take the controls' pointers, so building must come first. Form_Load follows
    // the connections because its texts are meant to run the change handlers.
    BuildControls(this);
    connectHandlers();
    Form_Load();
    Toolkit::ApplyAccessibility(this);
}

void frmCollisionOptions::connectHandlers()
{
    connectBodyRows();
    connectFramesAndOptions();
    ConnectOptionsRows(this, lblColorSelection, lblCurrentColor, cmdColorSelection, m_colorButtonGroup, cmdCommand,
                       m_commandGroup);
    connectCollisionTypes();
}

// For a control whose hint needs no index. Each call makes a watcher of its own, owned by the
// dialog, since a shared one could not tell its widgets apart without the index.
void frmCollisionOptions::watchMouseMove(QWidget* w, void (frmCollisionOptions::*handler)())
{
    auto* ev = new ControlEvents(this);
    ev->watch(w);
    connect(ev, &ControlEvents::MouseMove, this, handler);
}

void frmCollisionOptions::connectBodyRows()
{
    using F = frmCollisionOptions;
    // The three tables run in the order m, R, x, y, ux, uy, which must stay the row order of
    // m_boxes and m_rowLabels. Swapping two entries in `changes` would check a box against another
    // quantity's rule.
    void (F::*changes[RowCount])(int) = {&F::txtm_Change, &F::txtR_Change,  &F::txtx_Change,
                                         &F::txty_Change, &F::txtux_Change, &F::txtuy_Change};
    void (F::*boxMoves[RowCount])(int) = {&F::txtm_MouseMove, &F::txtR_MouseMove,  &F::txtx_MouseMove,
                                          &F::txty_MouseMove, &F::txtux_MouseMove, &F::txtuy_MouseMove};
    void (F::*labelMoves[RowCount])(int) = {&F::lblm_MouseMove, &F::lblR_MouseMove,  &F::lblx_MouseMove,
                                            &F::lbly_MouseMove, &F::lblux_MouseMove, &F::lbluy_MouseMove};
    for (int row = 0; row < RowCount; ++row) {
        auto* boxEvents = new ControlEvents(this);
        auto* labelEvents = new ControlEvents(this);
        for (int i = 0; i < 2; ++i) {
            const auto handler = changes[row];
            // The signal does not say which body it belongs to, so the lambda keeps the handler
            // and the body's index by value; both loop variables are gone when the signal arrives.
            connect(m_boxes[row][i], &TextBox::Change, this, [this, handler, i] { (this->*handler)(i); });
            boxEvents->watch(m_boxes[row][i], i);
            // The row labels lie in one flat array, two to a row: row 3 of the second body is 3 *
            // 2 + 1 = 7.
            labelEvents->watch(m_rowLabels[row * 2 + i], i);
        }
        connect(boxEvents, &ControlEvents::MouseMove, this, boxMoves[row]);
        connect(labelEvents, &ControlEvents::MouseMove, this, labelMoves[row]);
    }

    // The unit labels are ordered by body and then by quantity, unlike the row labels, so their
    // index is taken apart in lblUnits_MouseMove.
    auto* unitEvents = new ControlEvents(this);
    for (int u = 0; u < 12; ++u)
        unitEvents->watch(lblUnits[u], u);
    connect(unitEvents, &ControlEvents::MouseMove, this, &F::lblUnits_MouseMove);
}

void frmCollisionOptions::connectFramesAndOptions()
{
    using F = frmCollisionOptions;
    watchMouseMove(fraCollisionData, &F::fraCollisionData_MouseMove);
    watchMouseMove(fraGraphs, &F::fraGraphs_MouseMove);
    watchMouseMove(fraVisualisationOption, &F::fraVisualisationOption_MouseMove);
    watchMouseMove(fraModel, &F::fraModel_MouseMove);
    watchMouseMove(fraColors, &F::fraColors_MouseMove);
    watchMouseMove(chkGraphS, &F::chkGraphS_MouseMove);
    watchMouseMove(chkGraphU, &F::chkGraphU_MouseMove);
    watchMouseMove(chkGraphF, &F::chkGraphF_MouseMove);
    watchMouseMove(chkProportional, &F::chkProportional_MouseMove);
    watchMouseMove(chkShowForces, &F::chkShowForces_MouseMove);
    watchMouseMove(chkShowVelocities, &F::chkShowVelocities_MouseMove);

    // One watcher serves the three options, and the index given to watch() reaches the handler as
    // its argument.
    auto* modelEvents = new ControlEvents(this);
    for (int i = 0; i < 3; ++i)
        modelEvents->watch(optModel[i], i);
    connect(modelEvents, &ControlEvents::MouseMove, this, &F::optModel_MouseMove);
}

void frmCollisionOptions::connectCollisionTypes()
{
    using F = frmCollisionOptions;
    connect(txte, &TextBox::Change, this, &F::txte_Change);
    // idClicked comes from clicks and not from setChecked, so options ticked by LoadValues or
    // ShowElasticity do not run these handlers and overwrite the boxes.
    connect(m_type1Group, &QButtonGroup::idClicked, this, &F::OptType1_Click);
    connect(m_type2Group, &QButtonGroup::idClicked, this, &F::OptType2_Click);
    watchMouseMove(lble, &F::lble_MouseMove);
    watchMouseMove(txte, &F::txte_MouseMove);
    auto* type1Events = new ControlEvents(this);
    auto* type2Events = new ControlEvents(this);
    for (int i = 0; i < 2; ++i) {
        type1Events->watch(OptType1[i], i);
        type2Events->watch(OptType2[i], i);
    }
    connect(type1Events, &ControlEvents::MouseMove, this, &F::OptType1_MouseMove);
    connect(type2Events, &ControlEvents::MouseMove, this, &F::OptType2_MouseMove);
}

// The store holds a colour XORed with the picture's background, and the swatches show it with that
// undone. With background 0xFFFFFF a shown 0x0000FF is stored as 0xFFFF00, and the same XOR brings
// 0x0000FF back. A float holds every 24-bit whole number exactly, so nothing is lost in storing.
Color frmCollisionOptions::shownColour(float stored) const { return StoredColor(stored) ^ m_background; }
float frmCollisionOptions::storedColour(Color shown) const { return float((shown & 0xFFFFFF) ^ m_background); }

void frmCollisionOptions::Form_Load()
{
    // Loading comes before the page's adjustments, so the grey given to the y boxes below is
    // applied after the change handlers have run.
    LoadValues();
    const int16_t page = Store().CurrentPage;
    // The hidden check boxes keep their loaded state, and AcceptValues still writes them back, so
    // hiding them does not reset the graph settings.
    if (page == 1) {
        chkGraphS->hide();
        chkGraphU->hide();
        chkGraphF->hide();
        chkProportional->hide();
        Translated::SetText(fraGraphs, TrText("frmCollisionOptions", "Κατηγοριοποίηση Κρούσεων"));
    }
    if (page == 2) {
        // The disabled boxes keep their texts, which AcceptValues still reads and stores with the
        // other rows.
        for (Row row : {Fields::RowY, Fields::RowUy}) {
            for (TextBox* box : m_boxes[row]) {
                box->setForeColor(OutOfPlayColour);
                box->setEnabled(false);
            }
        }
        // The side view is always central; how elastic it is can still be chosen.
        picCollType1->hide();
    }
}

void frmCollisionOptions::LoadValues()
{
    const ParameterStore& s = Store();
    const CollisionSetUp setUp = CollisionSetUp::FromStore(s);
    // Bodies count from 1 in the store and the set-up, but from 0 in the control arrays.
    for (int body = 1; body <= 2; ++body) {
        ShowBody(body, setUp.Body(body));
        lblCurrentColor[body - 1]->setBackColor(shownColour(s.BodyColor(body)));
    }
    chkGraphS->setChecked(s.GraphDistance == 1);
    chkGraphU->setChecked(s.GraphVelocity == 1);
    chkGraphF->setChecked(s.GraphForce == 1);
    chkProportional->setChecked(s.ProportionalGraphs == 1);
    chkShowVelocities->setChecked(s.ShowVelocities == 1);
    chkShowForces->setChecked(s.ShowForces == 1);
    chkShowMomenta->setChecked(s.ShowMomenta == 1);
    // A stored model outside 0 to 2 would index past the options, so it ticks none of them here.
    if (s.CollisionModel >= 0 && s.CollisionModel < 3)
        optModel[s.CollisionModel]->setChecked(true);
    lblCurrentColor[2]->setBackColor(shownColour(s.VelocityColor));
    lblCurrentColor[3]->setBackColor(shownColour(s.ForceColor));
    // The e box is loaded before the validity is forgotten, like the body boxes; the option
    // the store names wins over a stale number.
    txte->assignText(FloatText(setUp.Restitution));
    m_validity.Forget();
    // Any stored value other than 1 counts as 0, which keeps the index inside the two buttons.
    const int16_t type1 = s.CollisionType1 == 1 ? 1 : 0;
    OptType1[type1]->setChecked(true);
    // The option is chosen from the stored number itself, not from its text in the box.
    ShowElasticity(setUp.Restitution);
}

// Ticks the option that matches `e`, or neither for a partly elastic collision. The kind serves as
// the index into OptType2, so Elastic and Plastic must stay the indices of their buttons. The
// box's text is left alone, so someone typing 0 on the way to 0.5 is not interrupted.
void frmCollisionOptions::ShowElasticity(float e)
{
    const CollisionElasticity kind = CollisionSetUp::ElasticityOf(e);
    if (kind == PartlyElastic) {
        // An exclusive group keeps one button checked; it lets go only while not exclusive.
        m_type2Group->setExclusive(false);
        for (QRadioButton* b : OptType2)
            b->setChecked(false);
        // Without this, a later click could leave both options ticked.
        m_type2Group->setExclusive(true);
    } else {
        OptType2[kind]->setChecked(true);
    }
}

// An invalid text is recorded against the e box, whose index is 0 as there is only one, and leaves
// the options as they were. Only a valid number moves them.
void frmCollisionOptions::txte_Change()
{
    const bool valid = ShowNumberValidity(txte, Fields::IsValidRestitution(txte->text()));
    SetFieldValidity(Fields::Restitution.Code, 0, valid);
    if (valid)
        ShowElasticity(float(Val(txte->text())));
}

// Writing the number is enough: the box's change handler checks it and ticks the option. The
// exchange ends there, because ticking from code raises no idClicked.
void frmCollisionOptions::OptType2_Click(int Index)
{
    if (Index == Elastic || Index == Plastic)
        txte->assignText(Index == Elastic ? QStringLiteral("1") : QStringLiteral("0"));
}

// On page 1 a click replaces the numbers of both bodies with a ready arrangement, including any
// typed by hand; on other pages it leaves them alone. The index is checked before the cast, so
// only the two known kinds reach Ready. The store stays unchanged until AcceptValues.
void frmCollisionOptions::OptType1_Click(int Index)
{
    if (Store().CurrentPage != 1 || (Index != Central && Index != Oblique))
        return;
    const CollisionSetUp ready = CollisionSetUp::Ready(CollisionKind(Index));
    for (int body = 1; body <= 2; ++body)
        ShowBody(body, ready.Body(body));
}

// Fills one body's column; `body` is 1 or 2. The texts must come in the row order of m_boxes, as
// both are read with the same `row`.
void frmCollisionOptions::ShowBody(int body, const CollisionBody& b)
{
    const Fields::BodyTexts texts = Fields::TextsOf(b);
    for (int row = 0; row < RowCount; ++row)
        m_boxes[row][body - 1]->assignText(texts[row]);
}

// The common path of the twelve body boxes. The row chooses the rule and the index the body, and
// the two together name the entry in m_validity, so the second body's mass is recorded apart from
// the first's. A bad mass in one is not cancelled by a good one in the other.
void frmCollisionOptions::FieldChange(Row row, int Index)
{
    const Fields::Kind& kind = Fields::KindOf(row);
    TextBox* box = m_boxes[row][Index];
    const bool valid = Fields::IsValid(row, box->text());
    SetFieldValidity(kind.Code, int16_t(Index), ShowNumberValidity(box, valid, kind.ColourWhileEnabledOnly));
}

void frmCollisionOptions::txtm_Change(int Index) { FieldChange(Fields::RowMass, Index); }
void frmCollisionOptions::txtR_Change(int Index) { FieldChange(Fields::RowRadius, Index); }
void frmCollisionOptions::txtx_Change(int Index) { FieldChange(Fields::RowX, Index); }
void frmCollisionOptions::txty_Change(int Index) { FieldChange(Fields::RowY, Index); }
void frmCollisionOptions::txtux_Change(int Index) { FieldChange(Fields::RowUx, Index); }
void frmCollisionOptions::txtuy_Change(int Index) { FieldChange(Fields::RowUy, Index); }

// The button depends on all recorded fields, not just this one: with a bad radius and a bad e,
// correcting the radius still leaves it disabled.
void frmCollisionOptions::SetFieldValidity(int16_t kind, int16_t index, bool valid)
{
    m_validity.SetValidity(kind, index, valid);
    cmdCommand[0]->setEnabled(m_validity.NoneInvalid());
}

// Copies every box, swatch and option it reads into the store without checking the numbers, so the
// fields must be valid beforehand; that is the condition SetFieldValidity ties to cmdCommand[0].
void frmCollisionOptions::AcceptValues()
{
    ParameterStore& s = Store();
    for (int body = 1; body <= 2; ++body) {
        const int i = body - 1;
        Fields::BodyTexts texts;
        for (int row = 0; row < RowCount; ++row)
            texts[row] = m_boxes[row][i]->text();
        CollisionSetUp::BodyToStore(s, body, Fields::BodyOf(texts));
        // The swatch holds the colour as shown, so it goes back through the XOR before it is
        // stored.
        s.BodyColor(body) = storedColour(lblCurrentColor[i]->BackColor());
    }
    s.ShowVelocities = chkShowVelocities->isChecked() ? 1 : 0;
    s.ShowForces = chkShowForces->isChecked() ? 1 : 0;
    s.ShowMomenta = chkShowMomenta->isChecked() ? 1 : 0;
    s.GraphDistance = chkGraphS->isChecked() ? 1 : 0;
    s.GraphVelocity = chkGraphU->isChecked() ? 1 : 0;
    s.GraphForce = chkGraphF->isChecked() ? 1 : 0;
    s.ProportionalGraphs = chkProportional->isChecked() ? 1 : 0;
    // Model 0 stands when no option is ticked, which can happen after LoadValues met a number out
    // of range.
    s.CollisionModel = 0;
    for (int i = 0; i < 3; ++i) {
        if (optModel[i]->isChecked()) {
            s.CollisionModel = int16_t(i);
            break;
        }
    }
    s.VelocityColor = storedColour(lblCurrentColor[2]->BackColor());
    s.ForceColor = storedColour(lblCurrentColor[3]->BackColor());
    // Only the number is stored; the elastic or plastic option is worked out from it again at the
    // next loading.
    CollisionSetUp::RestitutionToStore(s, Fields::RestitutionOf(txte->text()));
}

// Puts the defaults into the controls and only reads the store, so the stored settings stay until
// AcceptValues runs.
void frmCollisionOptions::DefaultValues()
{
    // Row by row, body 1 before body 2 in each, as the boxes' change handlers expect.
    const Fields::BodyTexts defaults[2] = {Fields::DefaultTexts(1), Fields::DefaultTexts(2)};
    for (int row = 0; row < RowCount; ++row)
        for (int i = 0; i < 2; ++i)
            m_boxes[row][i]->assignText(defaults[i][row]);
    // The default collision is elastic: e goes back to 1 and "Elastic" is ticked with it.
    txte->assignText(Fields::DefaultRestitutionText());
    chkShowVelocities->setChecked(true);
    chkShowForces->setChecked(true);
    chkShowMomenta->setChecked(true);
    chkGraphS->setChecked(true);
    chkGraphU->setChecked(true);
    chkGraphF->setChecked(true);
    chkProportional->setChecked(false);
    optModel[0]->setChecked(true);
    // The default colours are kept in stored form like the current ones, so they need the same
    // conversion before a swatch can show them.
    const ParameterStore& s = Store();
    lblCurrentColor[0]->setBackColor(shownColour(s.DefaultBodyColor(1)));
    lblCurrentColor[1]->setBackColor(shownColour(s.DefaultBodyColor(2)));
    lblCurrentColor[2]->setBackColor(shownColour(s.DefaultVelocityColor));
    lblCurrentColor[3]->setBackColor(shownColour(s.DefaultForceColor));
}

void frmCollisionOptions::cmdCommand_Click(int Index) { AnswerCommand(this, Index); }

// The index follows the swatches: 0 and 1 are the bodies, 2 the velocity vectors and 3 the force
// vectors. LoadValues and AcceptValues rely on the same order.
void frmCollisionOptions::cmdColorSelection_Click(int Index) { ChooseRowColour(lblCurrentColor, Index, CMDcolors); }

void frmCollisionOptions::lblColorSelection_Click(int Index) { cmdColorSelection_Click(Index); }
void frmCollisionOptions::lblCurrentColor_Click(int Index) { cmdColorSelection_Click(Index); }

// Centres the window again after each change of size, but not while minimised, when it sets the
// status text instead.
void frmCollisionOptions::Form_Resize()
{
    if (windowState() & Qt::WindowMinimized)
        SetStatusText(tr("The Nimbulon - A Phyludic game"));
    else
        CenterForm(this);
}

// Qt can send a resize before the window is first shown; m_shown holds the centring back until
// showEvent has run.
void frmCollisionOptions::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    if (m_shown)
        Form_Resize();
}

// Only the first showing centres the window from here. Showing it again after hiding leaves it in
// its place.
void frmCollisionOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        Form_Resize();
    }
}

// Minimising need not bring a resize event, so the change of state is followed as well. Qt sends
// this event after the state has changed, so Form_Resize reads the new one.
void frmCollisionOptions::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && m_shown)
        Form_Resize();
}

// Status hints.

void frmCollisionOptions::fraCollisionData_MouseMove() { SetStatusText(tr("Παράμετροι κρούσης")); }
void frmCollisionOptions::fraGraphs_MouseMove() { SetStatusText(tr("Επιλογή Γραφικών Παραστάσεων")); }
void frmCollisionOptions::fraVisualisationOption_MouseMove() { SetStatusText(tr("Διακόπτες Απεικόνισης Διανυσμάτων")); }
void frmCollisionOptions::fraModel_MouseMove()
{
    SetStatusText(tr("Επιλογές Μαθηματικού Μοντέλου Δυνάμεων που αναπτύσσονται κατά την κρούση"));
}
void frmCollisionOptions::fraColors_MouseMove() { SetStatusText(tr("Επιλογές Χρωματικής Απεικόνισης")); }
void frmCollisionOptions::chkGraphS_MouseMove() { SetStatusText(tr("Έλεγχος γραφικής παράστασης μετατοπίσεων")); }
void frmCollisionOptions::chkGraphU_MouseMove() { SetStatusText(tr("Έλεγχος γραφικής παράστασης ταχυτήτων")); }
void frmCollisionOptions::chkGraphF_MouseMove() { SetStatusText(tr("Έλεγχος γραφικής παράστασης δυνάμεων")); }
void frmCollisionOptions::chkProportional_MouseMove()
{
    SetStatusText(tr("Διατήρηση αναλογίας αξόνων γραφικών παραστάσεων"));
}
void frmCollisionOptions::chkShowForces_MouseMove() { SetStatusText(tr("Έλεγχος απεικόνισης δυνάμεων")); }
void frmCollisionOptions::chkShowVelocities_MouseMove() { SetStatusText(tr("Έλεγχος απεικόνισης ταχυτήτων")); }

// An index without a case leaves the previous hint standing.
void frmCollisionOptions::optModel_MouseMove(int Index)
{
    switch (Index) {
    case 0: SetStatusText(tr("Γραμμική προσέγγιση συναρτήσεων ταχύτητας/δύναμης")); break;
    case 1: SetStatusText(tr("Συνέχεια Συνάρτησης Ταχύτητας")); break;
    case 2: SetStatusText(tr("Συνέχεια Συνάρτησης Ταχύτητας/Δύναμης")); break;
    default: break;
    }
}

void frmCollisionOptions::lblColorSelection_MouseMove(int Index)
{
    switch (Index) {
    case 0: SetStatusText(tr("Επιλογή χρώματος 1ου σώματος")); break;
    case 1: SetStatusText(tr("Επιλογή χρώματος 2ου σώματος")); break;
    case 2: SetStatusText(tr("Επιλογή χρώματος διανυσμάτων ταχύτητας")); break;
    case 3: SetStatusText(tr("Επιλογή χρώματος διανυσμάτων δύναμης")); break;
    default: break;
    }
}

// The button, the label and the click handlers share one index per colour row, so the label's
// hints serve the button too.
void frmCollisionOptions::cmdColorSelection_MouseMove(int Index) { lblColorSelection_MouseMove(Index); }

void frmCollisionOptions::lblCurrentColor_MouseMove(int Index)
{
    switch (Index) {
    case 0: SetStatusText(tr("Τρέχον χρώμα 1ου σώματος")); break;
    case 1: SetStatusText(tr("Τρέχον χρώμα 2ου σώματος")); break;
    case 2: SetStatusText(tr("Τρέχον χρώμα διανυσμάτων ταχύτητας")); break;
    case 3: SetStatusText(tr("Τρέχον χρώμα διανυσμάτων δύναμης")); break;
    default: break;
    }
}

void frmCollisionOptions::cmdCommand_MouseMove(int Index) { ShowOptionsButtonHint(int16_t(Index)); }

void frmCollisionOptions::lblm_MouseMove(int Index) { SetStatusText(tr("Μάζα %1ου σώματος").arg(BodyNumber(Index))); }
void frmCollisionOptions::lblR_MouseMove(int Index) { SetStatusText(tr("Ακτίνα %1ου σώματος").arg(BodyNumber(Index))); }
void frmCollisionOptions::lblx_MouseMove(int Index)
{
    SetStatusText(tr("Αρχική θέση (x-άξονας) %1ου σώματος").arg(BodyNumber(Index)));
}
void frmCollisionOptions::lbly_MouseMove(int Index)
{
    SetStatusText(tr("Αρχική θέση (y-άξονας) %1ου σώματος").arg(BodyNumber(Index)));
}
void frmCollisionOptions::lblux_MouseMove(int Index)
{
    SetStatusText(tr("Ταχύτητα %1ου σώματος στον x-άξονα").arg(BodyNumber(Index)));
}
void frmCollisionOptions::lbluy_MouseMove(int Index)
{
    SetStatusText(tr("Ταχύτητα %1ου σώματος στον y-άξονα").arg(BodyNumber(Index)));
}

// The labels run through six quantities for body 1 and then for body 2. Index 7 gives 7 / 6 + 1 =
// 2 and 7 % 6 = 1, the radius of the second body.
void frmCollisionOptions::lblUnits_MouseMove(int Index)
{
    const QString n = QString::number(Index / 6 + 1);
    QString hint;
    switch (Index % 6) {
    case 0: hint = tr("Μάζα %1ου σώματος (σε kgr)").arg(n); break;
    case 1: hint = tr("Ακτίνα %1ου σώματος (σε m)").arg(n); break;
    case 2: hint = tr("Αρχική θέση (x-άξονας) %1ου σώματος (σε m)").arg(n); break;
    case 3: hint = tr("Αρχική θέση (y-άξονας) %1ου σώματος (σε m)").arg(n); break;
    case 4: hint = tr("Ταχύτητα %1ου σώματος στον x-άξονα (σε m/sec)").arg(n); break;
    case 5: hint = tr("Ταχύτητα %1ου σώματος στον y-άξονα (σε m/sec)").arg(n); break;
    default: break;
    }
    // The remainder alone would accept an index outside the labels: 12 would give the mass of a
    // body 3, and -6 that of a body 0. Such an index clears the hint.
    if (Index < 0 || Index > 11)
        hint.clear();
    SetStatusText(hint);
}

// Each arg() fills the lowest numbered placeholder left, so the body must come before the limit.
// The bracket excludes 0 and includes 999. The limits in these hints are only text; the check is
// made by Fields::IsValid, so a changed range must be changed in both.
void frmCollisionOptions::txtm_MouseMove(int Index)
{
    SetStatusText(tr("Εισαγωγή μάζας %1ου σώματος (0,%2]").arg(BodyNumber(Index)).arg(999));
}
void frmCollisionOptions::txtR_MouseMove(int Index)
{
    SetStatusText(tr("Εισαγωγή ακτίνας %1ου σώματος (0,%2]").arg(BodyNumber(Index)).arg(100));
}
// One arg() fills both places of %2, so the range reads [-999,999], with both ends allowed.
void frmCollisionOptions::txtx_MouseMove(int Index)
{
    SetStatusText(tr("Εισαγωγή αρχικής θέσης (x-άξονας) %1ου σώματος [-%2,%2]").arg(BodyNumber(Index)).arg(999));
}
void frmCollisionOptions::txty_MouseMove(int Index)
{
    SetStatusText(tr("Εισαγωγή αρχικής θέσης (y-άξονας) %1ου σώματος [-%2,%2]").arg(BodyNumber(Index)).arg(999));
}
void frmCollisionOptions::txtux_MouseMove(int Index)
{
    SetStatusText(tr("Εισαγωγή ταχύτητας %1ου σώματος στον x-άξονα [-%2,%2]").arg(BodyNumber(Index)).arg(100));
}
void frmCollisionOptions::txtuy_MouseMove(int Index)
{
    SetStatusText(tr("Εισαγωγή ταχύτητας %1ου σώματος στον y-άξονα [-%2,%2]").arg(BodyNumber(Index)).arg(100));
}

void frmCollisionOptions::lble_MouseMove() { SetStatusText(tr("Συντελεστής αποκατάστασης e")); }
// Both ends of the range belong to it, and they are the values the plastic and elastic options
// write into the box.
void frmCollisionOptions::txte_MouseMove()
{
    SetStatusText(tr("Εισαγωγή συντελεστή αποκατάστασης e [0,1]: 1 ελαστική, 0 πλαστική κρούση"));
}
void frmCollisionOptions::OptType1_MouseMove(int Index)
{
    SetStatusText(Index == 0 ? tr("Κεντρική κρούση: έτοιμη διάταξη") : tr("Πλάγια κρούση: έτοιμη διάταξη"));
}
void frmCollisionOptions::OptType2_MouseMove(int Index)
{
    SetStatusText(Index == 0 ? tr("Ελαστική κρούση (e=1)") : tr("Πλαστική κρούση (e=0)"));
}
