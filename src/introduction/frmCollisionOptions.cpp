/*
 * Lets the user edit the bodies, the restitution, the force model, the colours and the view
 * switches of a collision, and holds the edits in the controls until AcceptValues writes them to
 * the shared store. The constructor fills the field table, builds the controls, connects them and
 * loads the store, in that order. Each change of a number is checked and sets or clears one bit in
 * a shared mask; that step enables the first command button when the mask is zero and disables it
 * otherwise. The e box and the elasticity buttons follow each other, and mouse moves put hints on
 * the status line.
 */
#include "introduction/frmCollisionOptions.h"

#include "introduction/CollisionSetUp.h"
#include "shell/GlobDef.h"
#include "shell/ParameterStore.h"
#include "shell/StatusLine.h"
#include "surface/Accessibility.h"
#include "surface/ColorSwatch.h"
#include "surface/ControlEvents.h"
#include "surface/OptionsRows.h"
#include "surface/TextBox.h"
#include "surface/Toolkit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cfloat>

using Toolkit::IndexedName;
using Toolkit::SetGeometryTwips;

namespace {
// The y boxes are out of play on the side-view page.
const QColor OutOfPlayColour(110, 110, 110);

// Client area and the grid of the two columns, in twips.
constexpr double ClientWidth = 7215;
// The command buttons are the lowest controls: they start at 4560 and are 375 high, so they end at
// 4935 and leave 75 twips below them.
constexpr double ClientHeight = 5010;
// A column of frames: its left edge and width.
struct Column {
    double left, width;
};
// The left column ends at 120 + 3720 = 3840 and the right one starts at 3960, a gap of 120. The
// right one ends at 7095, again 120 short of the client width, so widening one column means moving
// or narrowing the other.
constexpr Column LeftColumn{120, 3720};
constexpr Column RightColumn{3960, 3135};
// Tops count from the frame's own edge: row 5 starts at 540 + 5 * 360 = 2340 and ends at 2640,
// inside the frame's height of 2760. A seventh row would start at 2700 and be cut off.
constexpr double RowTop = 540;
constexpr double RowStep = 360;
constexpr double BoxHeight = 300;

// Control indices count from 0, while the hints, like the store's accessors, count the bodies from
// 1.
QString BodyNumber(int Index) { return QString::number(Index + 1); }

// The coefficient of restitution's box: its kind code for the validity bit, and its check.
// Kind 1 takes bit 2^2, free between the mass bits; a kind past 10 would need a bit of 2^24 or
// more, where the float set of bits no longer holds the low bits exactly.
constexpr int16_t RestitutionKind = 1;
// The e box has no entry in m_fields, so txte_Change passes these flags and this maximum to the
// check itself.
constexpr int16_t RestitutionFlags = 9;
constexpr int16_t RestitutionMaximum = 1;

// Loading forgets which boxes were invalid, so a box loaded out of range can reach Ok with a
// number beyond a 32-bit float; it is held at the largest float rather than becoming infinite.
float ToSingle(double v)
{
    // The test has to come before the cast, because C++ leaves the conversion of a double beyond
    // float's range undefined. A value of 1e39, above the limit of about 3.4e38, comes back as
    // FLT_MAX.
    if (v > FLT_MAX)
        return FLT_MAX;
    if (v < -FLT_MAX)
        return -FLT_MAX;
    return float(v);
}
} // namespace

// Masking the background to 24 bits keeps the XOR in shownColour and storedColour within the red,
// green and blue bytes. Both use this one copy, so a colour that is loaded and accepted unchanged
// converts back to itself.
frmCollisionOptions::frmCollisionOptions(Color pictureBackground, QWidget* parent)
    : QDialog(parent), m_background(pictureBackground & 0xFFFFFF)
{
    SetUpOptionsWindow(this, QStringLiteral("frmCollisionOptions"), QStringLiteral("Παράμετροι Ελαστικής Κρούσης"));
    setFixedSize(Toolkit::PixelsX(ClientWidth), Toolkit::PixelsY(ClientHeight));

    // Each entry holds the two boxes, the kind, the flags, the maximum and whether colouring
    // depends on the box being enabled. The boxes are empty here and buildControls fills them in,
    // so these lines must run first; run later, they would wipe the pointers. The body kinds are
    // even, which leaves kind 1 free for the e box.
    m_fields[RowMass] = {{}, 0, 9, 999, false};
    m_fields[RowRadius] = {{}, 2, 9, 100, false};
    m_fields[RowX] = {{}, 4, 10, 999, false};
    m_fields[RowY] = {{}, 6, 10, 999, true};
    m_fields[RowUx] = {{}, 8, 10, 100, false};
    m_fields[RowUy] = {{}, 10, 10, 100, true};

    buildControls();
    // Connecting after building means that the pointers used in the connections exist, and that
    // the first texts and checks set while building reach no handler of this dialog.
    connectHandlers();
    // Loading runs with the handlers attached, so LoadValues has to clear whatever they record
    // about validity before it ends.
    Form_Load();
    Toolkit::ApplyAccessibility(this);
}

// Creates the controls as children of the dialog or of its frames, so Qt deletes them together
// with the dialog. Positions of controls inside a frame are measured from that frame, not from the
// dialog.
void frmCollisionOptions::buildControls()
{
    // Parameters of the bodies: a row per quantity, body 1 left, body 2 right.
    fraCollisionData = new QGroupBox(QStringLiteral("Parameters of Bodies"), this);
    fraCollisionData->setObjectName(QStringLiteral("fraCollisionData"));
    SetGeometryTwips(fraCollisionData, LeftColumn.left, 60, LeftColumn.width, 2760);

    // These tables use the row numbers of m_fields, and so do the tables in connectHandlers and
    // DefaultValues. A row that is added or moved must change in all of them together.
    const char* rowLabelNames[RowCount] = {"lblm", "lblR", "lblx", "lbly", "lblux", "lbluy"};
    const char* boxNames[RowCount] = {"txtm", "txtR", "txtx", "txty", "txtux", "txtuy"};
    const QString rowCaptions[RowCount] = {QStringLiteral("m="), QStringLiteral("R="), QStringLiteral("x="),
                                           QStringLiteral("y="), QStringLiteral("υx="), QStringLiteral("υy=")};
    const QString units[RowCount] = {QStringLiteral("kgr"), QStringLiteral("m"), QStringLiteral("m"),
                                     QStringLiteral("m"), QStringLiteral("m/sec"), QStringLiteral("m/sec")};
    const QString titles[2] = {QStringLiteral("First body:"), QStringLiteral("Second Body:")};

    for (int body = 0; body < 2; ++body) {
        // The second body starts at 1920, and its last cell, the unit, ends at 1920 + 1110 + 600 =
        // 3630, inside the frame's width of 3720.
        const double x = body == 0 ? 120 : 1920;
        lblTitle[body] = new QLabel(titles[body], fraCollisionData);
        lblTitle[body]->setObjectName(IndexedName("lblTitle", body));
        SetGeometryTwips(lblTitle[body], x, 240, 1700, 255);
        for (int row = 0; row < RowCount; ++row) {
            const double top = RowTop + row * RowStep;
            QLabel* label = new QLabel(rowCaptions[row], fraCollisionData);
            label->setObjectName(IndexedName(rowLabelNames[row], body));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            SetGeometryTwips(label, x, top, 390, BoxHeight);
            // Row labels lie in pairs by row, but the units below lie body by body. The second
            // body's υx label is entry 4 * 2 + 1 = 9, while its unit is entry 6 * 1 + 4 = 10.
            // connectHandlers and lblUnits_MouseMove depend on these two layouts.
            m_rowLabels[row * 2 + body] = label;

            TextBox* box = BuildNumberBox(fraCollisionData, IndexedName(boxNames[row], body), row != RowUy);
            SetGeometryTwips(box, x + 420, top, 660, BoxHeight);
            m_fields[row].box[body] = box;

            const int u = 6 * body + row;
            lblUnits[u] = new QLabel(units[row], fraCollisionData);
            lblUnits[u]->setObjectName(IndexedName("lblUnits", u));
            SetGeometryTwips(lblUnits[u], x + 1110, top, 600, BoxHeight);
        }
    }

    // Graphs, or on the page of collision forms the two kinds of classification.
    fraGraphs = new QGroupBox(QStringLiteral("Graphs selection"), this);
    fraGraphs->setObjectName(QStringLiteral("fraGraphs"));
    SetGeometryTwips(fraGraphs, LeftColumn.left, 2880, LeftColumn.width, 1560);
    auto check = [](const QString& caption, const char* name, QWidget* parent, double l, double t, double w) {
        QCheckBox* c = new QCheckBox(caption, parent);
        c->setObjectName(QLatin1String(name));
        SetGeometryTwips(c, l, t, w, 285);
        return c;
    };
    // Narrow enough to leave the elasticity beside them on the side-view page.
    chkGraphS = check(QStringLiteral("Distance"), "chkGraphS", fraGraphs, 240, 270, 2160);
    chkGraphU = check(QStringLiteral("Velocity"), "chkGraphU", fraGraphs, 240, 570, 2160);
    chkGraphF = check(QStringLiteral("Force"), "chkGraphF", fraGraphs, 240, 870, 2160);
    chkProportional = check(QStringLiteral("Proportional Graphs"), "chkProportional", fraGraphs, 240, 1170, 2160);

    // Each pair of radio buttons gets a plain widget as its container, so that hiding the
    // container takes the whole pair away in one step, as Form_Load does with picCollType1.
    auto optionPicture = [this](const char* name, double l) {
        QWidget* pic = new QWidget(fraGraphs);
        pic->setObjectName(QLatin1String(name));
        SetGeometryTwips(pic, l, 300, 1620, 1020);
        return pic;
    };
    // This container covers the same place as the graph check boxes, both starting 240 from the
    // left. Form_Load therefore hides one or the other: the check boxes on page 1, this container
    // on page 2.
    picCollType1 = optionPicture("picCollType1", 240);
    picCollType2 = optionPicture("picCollType2", 2430);
    // The width set by the helper would reach 2430 + 1620 = 4050, past the frame's 3720; at 1260
    // it ends at 3690. The height of 1080 leaves 60 below the e box, which ends at 720 + 300 =
    // 1020.
    SetGeometryTwips(picCollType2, 2430, 300, 1260, 1080);
    const QString type1[2] = {QStringLiteral("Central"), QStringLiteral("Πλάγια")};
    const QString type2[2] = {QStringLiteral("Elastic"), QStringLiteral("Plastic")};
    for (int i = 0; i < 2; ++i) {
        OptType1[i] = new QRadioButton(type1[i], picCollType1);
        OptType1[i]->setObjectName(IndexedName("OptType1", i));
        SetGeometryTwips(OptType1[i], 0, 360 * i, 1560, 285);
        OptType2[i] = new QRadioButton(type2[i], picCollType2);
        OptType2[i]->setObjectName(IndexedName("OptType2", i));
        SetGeometryTwips(OptType2[i], 0, 360 * i, 1560, 285);
    }
    OptType1[0]->setChecked(true);
    OptType2[0]->setChecked(true);
    m_type1Group = new QButtonGroup(this);
    m_type2Group = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        // The ids given here are what idClicked later reports. They must equal the array indices,
        // because the click handlers compare them with the enum values for the kinds of collision.
        m_type1Group->addButton(OptType1[i], i);
        m_type2Group->addButton(OptType2[i], i);
    }
    // The restitution shares a container with the elastic and plastic buttons, so it stays usable
    // on page 2, where the other container is hidden.
    lble = new QLabel(QStringLiteral("e="), picCollType2);
    lble->setObjectName(QStringLiteral("lble"));
    lble->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetGeometryTwips(lble, 0, 720, 390, BoxHeight);
    txte = BuildNumberBox(picCollType2, QStringLiteral("txte"), false);
    // Only a starting text, set before any handler is connected; LoadValues replaces it.
    txte->setText(QStringLiteral("1"));
    // Four characters are enough for a value such as 0.25.
    txte->setMaxTypedLength(4);
    txte->setToolTip(QStringLiteral("Coefficient of restitution: 1 elastic, 0 plastic"));
    lble->setBuddy(txte);
    SetGeometryTwips(txte, 420, 720, 660, BoxHeight);

    // Vectors.
    fraVisualisationOption = new QGroupBox(QStringLiteral("View vectors"), this);
    fraVisualisationOption->setObjectName(QStringLiteral("fraVisualisationOption"));
    SetGeometryTwips(fraVisualisationOption, RightColumn.left, 60, RightColumn.width, 1200);
    chkShowVelocities = check(QStringLiteral("Velocity"), "chkShowVelocities", fraVisualisationOption, 240, 270, 2700);
    chkShowForces = check(QStringLiteral("Force"), "chkShowForces", fraVisualisationOption, 240, 570, 2700);
    chkShowMomenta = check(QStringLiteral("Momentum"), "chkShowMomenta", fraVisualisationOption, 240, 870, 2700);
    chkShowMomenta->setChecked(true);

    // Force model.
    fraModel = new QGroupBox(QStringLiteral("Mathematical Model"), this);
    fraModel->setObjectName(QStringLiteral("fraModel"));
    SetGeometryTwips(fraModel, RightColumn.left, 1320, RightColumn.width, 1200);
    // The index of a button is the number AcceptValues stores as the model, and CollisionSetUp
    // casts that number to ForceModel. The order of these captions must follow that enum.
    const QString models[3] = {QStringLiteral("Linear Model"), QStringLiteral("u=f(t), continuous"),
                               QStringLiteral("u=f(t), F=f(t), continuous")};
    for (int i = 0; i < 3; ++i) {
        optModel[i] = new QRadioButton(models[i], fraModel);
        optModel[i]->setObjectName(IndexedName("optModel", i));
        SetGeometryTwips(optModel[i], 240, 270 + 300 * i, 2820, 285);
    }
    // LoadValues checks a button only for a stored model from 0 to 2, so this choice stands when
    // the store holds another number.
    optModel[0]->setChecked(true);

    // Colours: caption, swatch, and a small button that opens the picker.
    fraColors = new QGroupBox(QStringLiteral("Color Selection"), this);
    fraColors->setObjectName(QStringLiteral("fraColors"));
    SetGeometryTwips(fraColors, RightColumn.left, 2580, RightColumn.width, 1860);
    // The order of these captions fixes the colour indices for the rest of the dialog: 0 and 1 are
    // the bodies, 2 the velocities, 3 the forces. Loading, accepting, the defaults and the hints
    // all count on it.
    m_colorButtonGroup = BuildColourRows(this, fraColors,
                                         {QStringLiteral("Body 1:"), QStringLiteral("Body 2:"),
                                          QStringLiteral("velocities:"), QStringLiteral("Forces:")},
                                         {300, 375, 240, 2640}, lblColorSelection, lblCurrentColor,
                                         cmdColorSelection);

    // Buttons along the bottom.
    m_commandGroup = BuildCommandRow(this, cmdCommand);
    // Button 2 lines up with the left column, and button 0 ends at 5955 + 1140 = 7095, the right
    // edge of the right column.
    SetGeometryTwips(cmdCommand[2], LeftColumn.left, 4560, 1680, 375);
    SetGeometryTwips(cmdCommand[1], 4680, 4560, 1140, 375);
    SetGeometryTwips(cmdCommand[0], 5955, 4560, 1140, 375);
}

void frmCollisionOptions::connectHandlers()
{
    using F = frmCollisionOptions;
    // Tables of member pointers let one loop connect every row. Entry n must belong to
    // m_fields[n], or an edit would be checked against the limits of another quantity.
    void (F::*changes[RowCount])(int) = {&F::txtm_Change, &F::txtR_Change, &F::txtx_Change,
                                         &F::txty_Change, &F::txtux_Change, &F::txtuy_Change};
    void (F::*boxMoves[RowCount])(int) = {&F::txtm_MouseMove, &F::txtR_MouseMove, &F::txtx_MouseMove,
                                          &F::txty_MouseMove, &F::txtux_MouseMove, &F::txtuy_MouseMove};
    void (F::*labelMoves[RowCount])(int) = {&F::lblm_MouseMove, &F::lblR_MouseMove, &F::lblx_MouseMove,
                                            &F::lbly_MouseMove, &F::lblux_MouseMove, &F::lbluy_MouseMove};
    for (int row = 0; row < RowCount; ++row) {
        // Each row has one watcher for its two boxes and one for its two labels. The number passed
        // to watch comes back with the signal and tells the handler which body is meant.
        auto* boxEvents = new ControlEvents(this);
        auto* labelEvents = new ControlEvents(this);
        for (int i = 0; i < 2; ++i) {
            // The lambda needs its own copies of the handler and the index, since both are local
            // to the loop and gone by the time a box changes.
            const auto handler = changes[row];
            connect(m_fields[row].box[i], &TextBox::Change, this, [this, handler, i] { (this->*handler)(i); });
            boxEvents->watch(m_fields[row].box[i], i);
            labelEvents->watch(m_rowLabels[row * 2 + i], i);
        }
        connect(boxEvents, &ControlEvents::MouseMove, this, boxMoves[row]);
        connect(labelEvents, &ControlEvents::MouseMove, this, labelMoves[row]);
    }

    auto* unitEvents = new ControlEvents(this);
    for (int u = 0; u < 12; ++u)
        unitEvents->watch(lblUnits[u], u);
    connect(unitEvents, &ControlEvents::MouseMove, this, &F::lblUnits_MouseMove);

    // Connects handlers that need no index to the same MouseMove signal; Qt allows a slot to take
    // fewer arguments than the signal carries.
    auto single = [this](QWidget* w, void (F::*handler)()) {
        auto* ev = new ControlEvents(this);
        ev->watch(w);
        connect(ev, &ControlEvents::MouseMove, this, handler);
    };
    single(fraCollisionData, &F::fraCollisionData_MouseMove);
    single(fraGraphs, &F::fraGraphs_MouseMove);
    single(fraVisualisationOption, &F::fraVisualisationOption_MouseMove);
    single(fraModel, &F::fraModel_MouseMove);
    single(fraColors, &F::fraColors_MouseMove);
    single(chkGraphS, &F::chkGraphS_MouseMove);
    single(chkGraphU, &F::chkGraphU_MouseMove);
    single(chkGraphF, &F::chkGraphF_MouseMove);
    single(chkProportional, &F::chkProportional_MouseMove);
    single(chkShowForces, &F::chkShowForces_MouseMove);
    single(chkShowVelocities, &F::chkShowVelocities_MouseMove);

    auto* modelEvents = new ControlEvents(this);
    for (int i = 0; i < 3; ++i)
        modelEvents->watch(optModel[i], i);
    connect(modelEvents, &ControlEvents::MouseMove, this, &F::optModel_MouseMove);

    ConnectOptionsRows(this, lblColorSelection, lblCurrentColor, cmdColorSelection, m_colorButtonGroup, cmdCommand,
                       m_commandGroup);

    connect(txte, &TextBox::Change, this, &F::txte_Change);
    // idClicked is sent for a click by the user but not for setChecked. LoadValues can therefore
    // check a button without OptType1_Click replacing the numbers just loaded, and ShowElasticity
    // can follow the typing without OptType2_Click rewriting the e box.
    connect(m_type1Group, &QButtonGroup::idClicked, this, &F::OptType1_Click);
    connect(m_type2Group, &QButtonGroup::idClicked, this, &F::OptType2_Click);
    single(lble, &F::lble_MouseMove);
    single(txte, &F::txte_MouseMove);
    auto* type1Events = new ControlEvents(this);
    auto* type2Events = new ControlEvents(this);
    for (int i = 0; i < 2; ++i) {
        type1Events->watch(OptType1[i], i);
        type2Events->watch(OptType2[i], i);
    }
    connect(type1Events, &ControlEvents::MouseMove, this, &F::OptType1_MouseMove);
    connect(type2Events, &ControlEvents::MouseMove, this, &F::OptType2_MouseMove);
}

// The swatches hold colours as seen, the store holds them XORed with the background. XOR undoes
// itself, so one operation serves both directions: on a background of 0xFFFFFF a stored 0x0000FF
// shows as 0xFFFF00, and that is stored as 0x0000FF again.
Color frmCollisionOptions::shownColour(float stored) const { return StoredColor(stored) ^ m_background; }
// A float holds whole numbers exactly up to 2^24, so a colour cut to 24 bits loses nothing. With a
// higher byte left in, the low bits could be rounded away.
float frmCollisionOptions::storedColour(Color shown) const { return float((shown & 0xFFFFFF) ^ m_background); }

// Fills the controls and then fits the dialog to the current page. A hidden or disabled control
// keeps its value, so AcceptValues still writes back the graph switches on page 1 and the y values
// on page 2 as they were loaded.
void frmCollisionOptions::Form_Load()
{
    LoadValues();
    const int16_t page = Store().CurrentPage;
    if (page == 1) {
        chkGraphS->hide();
        chkGraphU->hide();
        chkGraphF->hide();
        chkProportional->hide();
        fraGraphs->setTitle(QStringLiteral("Κατηγοριοποίηση Κρούσεων"));
    }
    if (page == 2) {
        for (Row row : {RowY, RowUy}) {
            for (TextBox* box : m_fields[row].box) {
                // This grey marks a box as out of play, not as wrong. The y rows are the ones
                // flagged in m_fields to be coloured only while enabled, and FieldChange passes
                // that flag on with each check.
                box->setForeColor(OutOfPlayColour);
                box->setEnabled(false);
            }
        }
        // The side view is always central; how elastic it is can still be chosen.
        picCollType1->hide();
    }
}

// Copies the store into the controls and writes nothing back. Bodies count from 1 in the store and
// from 0 in the control arrays, hence the two indices in the loop.
void frmCollisionOptions::LoadValues()
{
    const ParameterStore& s = Store();
    for (int body = 1; body <= 2; ++body) {
        const int i = body - 1;
        m_fields[RowMass].box[i]->assignText(QString::number(s.BodyMass(body)));
        m_fields[RowRadius].box[i]->assignText(FloatText(s.BodyRadius(body)));
        m_fields[RowX].box[i]->assignText(FloatText(s.BodyX(body)));
        m_fields[RowY].box[i]->assignText(FloatText(s.BodyY(body)));
        m_fields[RowUx].box[i]->assignText(FloatText(s.BodyUx(body)));
        m_fields[RowUy].box[i]->assignText(FloatText(s.BodyUy(body)));
        lblCurrentColor[i]->setBackColor(shownColour(s.BodyColor(body)));
    }
    chkGraphS->setChecked(s.GraphDistance == 1);
    chkGraphU->setChecked(s.GraphVelocity == 1);
    chkGraphF->setChecked(s.GraphForce == 1);
    chkProportional->setChecked(s.ProportionalGraphs == 1);
    chkShowVelocities->setChecked(s.ShowVelocities == 1);
    chkShowForces->setChecked(s.ShowForces == 1);
    chkShowMomenta->setChecked(s.ShowMomenta == 1);
    if (s.CollisionModel >= 0 && s.CollisionModel < 3)
        optModel[s.CollisionModel]->setChecked(true);
    lblCurrentColor[2]->setBackColor(shownColour(s.VelocityColor));
    lblCurrentColor[3]->setBackColor(shownColour(s.ForceColor));
    // The e box is loaded before the validity is forgotten, like the body boxes; the option
    // the store names wins over a stale number.
    const CollisionSetUp setUp = CollisionSetUp::FromStore(s);
    txte->assignText(FloatText(setUp.Restitution));
    // Must stay after the last assignText of this method, because a text set later could leave its
    // bit in the mask.
    m_InvalidFields = 0;
    // Any stored number other than 1 selects the first button, so the index cannot leave the array
    // of two.
    const int16_t type1 = s.CollisionType1 == 1 ? 1 : 0;
    OptType1[type1]->setChecked(true);
    ShowElasticity(setUp.Restitution);
}

// Makes the elastic and plastic buttons agree with e. A value that counts as partly elastic
// belongs to neither, so both are cleared and the number in the box is all that describes it.
void frmCollisionOptions::ShowElasticity(float e)
{
    const CollisionElasticity kind = CollisionSetUp::ElasticityOf(e);
    if (kind == PartlyElastic) {
        // An exclusive group keeps one button checked; it lets go only while not exclusive.
        m_type2Group->setExclusive(false);
        for (QRadioButton* b : OptType2)
            b->setChecked(false);
        // Back to exclusive, so that the next click again leaves just one of the two checked.
        m_type2Group->setExclusive(true);
    } else {
        // The kind serves directly as an array index here, which works only while Elastic and
        // Plastic are the numbers 0 and 1.
        OptType2[kind]->setChecked(true);
    }
}

// Checks e at each change and lets the buttons follow. A text that fails the check leaves the
// buttons alone, so they go on showing the last valid value.
void frmCollisionOptions::txte_Change()
{
    const bool valid = ShowNumberValidity(txte, IsValidNumber(RestitutionFlags, txte->text(), RestitutionMaximum));
    // Kind 1 with index 0 gives bit 2 * 1 + 0 = 2, which lies between the mass bits 0 and 1 and
    // the radius bits 4 and 5.
    SetFieldValidity(RestitutionKind, 0, valid);
    if (valid)
        ShowElasticity(float(Val(txte->text())));
}

// Turns a click into a number in the e box. AcceptValues reads that box and not these buttons, so
// a click that left the text alone would have no effect on what is stored.
void frmCollisionOptions::OptType2_Click(int Index)
{
    if (Index == Elastic || Index == Plastic)
        txte->assignText(Index == Elastic ? QStringLiteral("1") : QStringLiteral("0"));
}

// Fills the twelve body boxes with a ready arrangement for a central or an oblique collision. The
// restitution, the force model and the colours stay as they are, and the store does not change
// until the values are accepted.
void frmCollisionOptions::OptType1_Click(int Index)
{
    // The index is tested before the cast below, so that no other number is passed on as a
    // CollisionKind.
    if (Store().CurrentPage != 1 || (Index != Central && Index != Oblique))
        return;
    const CollisionSetUp ready = CollisionSetUp::Ready(CollisionKind(Index));
    for (int body = 1; body <= 2; ++body) {
        const CollisionBody& b = ready.Body(body);
        const int i = body - 1;
        m_fields[RowMass].box[i]->assignText(QString::number(b.Mass));
        m_fields[RowRadius].box[i]->assignText(FloatText(b.Radius));
        m_fields[RowX].box[i]->assignText(FloatText(b.X));
        m_fields[RowY].box[i]->assignText(FloatText(b.Y));
        m_fields[RowUx].box[i]->assignText(FloatText(b.Ux));
        m_fields[RowUy].box[i]->assignText(FloatText(b.Uy));
    }
}

// The common check behind all twelve body boxes: the row supplies the limits and the kind, the
// index tells the body, and the result ends up as one bit of the mask.
void frmCollisionOptions::FieldChange(Row row, int Index)
{
    const Field& f = m_fields[row];
    TextBox* box = f.box[Index];
    // A mass is stored as a whole number: one that would be stored as 0 is no mass at all.
    const bool massless = row == RowMass && CInt(Val(box->text())) < 1;
    // The mass test goes first because the limits work on the number as typed. A mass of 0.4 lies
    // above zero and below 999, yet as a whole number it is 0.
    const bool valid = !massless && IsValidNumber(f.flags, box->text(), f.maximum);
    SetFieldValidity(f.kind, int16_t(Index), ShowNumberValidity(box, valid, f.colourWhileEnabledOnly));
}

// The table in connectHandlers needs one handler with an index for each row. These six add only
// the row and leave the work to FieldChange.
void frmCollisionOptions::txtm_Change(int Index) { FieldChange(RowMass, Index); }
void frmCollisionOptions::txtR_Change(int Index) { FieldChange(RowRadius, Index); }
void frmCollisionOptions::txtx_Change(int Index) { FieldChange(RowX, Index); }
void frmCollisionOptions::txty_Change(int Index) { FieldChange(RowY, Index); }
void frmCollisionOptions::txtux_Change(int Index) { FieldChange(RowUx, Index); }
void frmCollisionOptions::txtuy_Change(int Index) { FieldChange(RowUy, Index); }

// Records whether one box is valid. Each box owns one bit of m_InvalidFields, found from its kind
// and the body's index, so several wrong boxes can be remembered at once and corrected in any
// order.
void frmCollisionOptions::SetFieldValidity(int16_t kind, int16_t index, bool valid)
{
    // The radius of the second body has kind 2 and index 1, so its bit is 2 * 2 + 1 = 5, with the
    // value 32. The highest one in use is the second body's υy with kind 10, bit 21.
    const int32_t bit = int32_t(1) << (2 * kind + index);
    const int32_t fields = CLng(m_InvalidFields);
    // The mask is a float, so bits are added and subtracted instead of set and cleared. Testing
    // the bit first keeps this correct: a second wrong keystroke in the same box would otherwise
    // add 32 twice and give 64, which is a different bit.
    if (valid && (fields & bit))
        m_InvalidFields -= float(bit);
    else if (!valid && !(fields & bit))
        m_InvalidFields += float(bit);
    // Runs after each check, also when the bit did not change, so the button follows the whole
    // mask and not just the box being edited: correcting one of two wrong boxes is not enough to
    // enable it.
    cmdCommand[0]->setEnabled(m_InvalidFields == 0);
}

// Writes the controls to the shared store, including those that are hidden or disabled. It does
// not test the body numbers against their limits again; that is left to the checks made while
// typing.
void frmCollisionOptions::AcceptValues()
{
    ParameterStore& s = Store();
    for (int body = 1; body <= 2; ++body) {
        const int i = body - 1;
        // The same conversion as in FieldChange, so a mass that passed the check there as 1 or
        // more is stored as that whole number.
        s.BodyMass(body) = CInt(Val(m_fields[RowMass].box[i]->text()));
        s.BodyRadius(body) = ToSingle(Val(m_fields[RowRadius].box[i]->text()));
        s.BodyX(body) = ToSingle(Val(m_fields[RowX].box[i]->text()));
        s.BodyY(body) = ToSingle(Val(m_fields[RowY].box[i]->text()));
        s.BodyUx(body) = ToSingle(Val(m_fields[RowUx].box[i]->text()));
        s.BodyUy(body) = ToSingle(Val(m_fields[RowUy].box[i]->text()));
        // The swatch holds the colour as seen, so it has to be converted back before it is stored.
        // Storing it directly would apply the background once more at the next loading.
        s.BodyColor(body) = storedColour(lblCurrentColor[i]->BackColor());
    }
    s.ShowVelocities = chkShowVelocities->isChecked() ? 1 : 0;
    s.ShowForces = chkShowForces->isChecked() ? 1 : 0;
    s.ShowMomenta = chkShowMomenta->isChecked() ? 1 : 0;
    s.GraphDistance = chkGraphS->isChecked() ? 1 : 0;
    s.GraphVelocity = chkGraphU->isChecked() ? 1 : 0;
    s.GraphForce = chkGraphF->isChecked() ? 1 : 0;
    s.ProportionalGraphs = chkProportional->isChecked() ? 1 : 0;
    // Model 0 is stored if no button is checked; otherwise the loop replaces it with the index of
    // the checked one.
    s.CollisionModel = 0;
    for (int i = 0; i < 3; ++i) {
        if (optModel[i]->isChecked()) {
            s.CollisionModel = int16_t(i);
            break;
        }
    }
    s.VelocityColor = storedColour(lblCurrentColor[2]->BackColor());
    s.ForceColor = storedColour(lblCurrentColor[3]->BackColor());
    // Holds e between 0 and 1 even if the box was loaded out of range: 1.5 is stored as 1 and -0.2
    // as 0.
    const float e = float(qBound(0.0, Val(txte->text()), 1.0));
    s.CollisionRestitution = e;
    // The kind is worked out from the very number stored above, so the two entries in the store
    // cannot disagree.
    s.CollisionType2 = CollisionSetUp::ElasticityOf(e);
}

// Puts the default values into the controls only. The store keeps the old ones until AcceptValues
// runs, so the user can still turn back.
void frmCollisionOptions::DefaultValues()
{
    // One line per row of m_fields, body 1 before body 2. The centres start 100 m apart and the
    // radii take up 20, so 80 m remain between the bodies. The first gains on the second at 100 -
    // 50 = 50 m/s, and they touch after 80 / 50 = 1.6 s.
    const char* defaults[RowCount][2] = {{"10", "15"}, {"10", "10"}, {"0", "100"},
                                         {"0", "0"},   {"100", "50"}, {"0", "0"}};
    for (int row = 0; row < RowCount; ++row)
        for (int i = 0; i < 2; ++i)
            m_fields[row].box[i]->assignText(QLatin1String(defaults[row][i]));
    chkShowVelocities->setChecked(true);
    chkShowForces->setChecked(true);
    chkShowMomenta->setChecked(true);
    chkGraphS->setChecked(true);
    chkGraphU->setChecked(true);
    chkGraphF->setChecked(true);
    chkProportional->setChecked(false);
    optModel[0]->setChecked(true);
    const ParameterStore& s = Store();
    // The store keeps its default colours in the stored form too, so they go through the same
    // conversion as the loaded ones.
    lblCurrentColor[0]->setBackColor(shownColour(s.DefaultBodyColor(1)));
    lblCurrentColor[1]->setBackColor(shownColour(s.DefaultBodyColor(2)));
    lblCurrentColor[2]->setBackColor(shownColour(s.DefaultVelocityColor));
    lblCurrentColor[3]->setBackColor(shownColour(s.DefaultForceColor));
}

void frmCollisionOptions::cmdCommand_Click(int Index) { AnswerCommand(this, Index); }

void frmCollisionOptions::cmdColorSelection_Click(int Index) { ChooseRowColour(lblCurrentColor, Index, CMDcolors); }

// A click on the caption or on the swatch does the same as the small button of that row.
void frmCollisionOptions::lblColorSelection_Click(int Index) { cmdColorSelection_Click(Index); }
void frmCollisionOptions::lblCurrentColor_Click(int Index) { cmdColorSelection_Click(Index); }

// Centres the window whenever it is not minimised, and puts the program's line on the status bar
// when it is. The three event handlers below decide when this runs.
void frmCollisionOptions::Form_Resize()
{
    if (windowState() & Qt::WindowMinimized)
        SetStatusText(QStringLiteral("The Nimbulon - A Phyludic game"));
    else
        CenterForm(this);
}

void frmCollisionOptions::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // Resize events can come before the window is first shown, for example from the fixed size set
    // in the constructor. Until then there is nothing to place, and showEvent does the centring.
    if (m_shown)
        Form_Resize();
}

void frmCollisionOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first showing centres the dialog. If it is hidden and shown again, it is not moved
    // by this handler.
    if (!m_shown) {
        m_shown = true;
        Form_Resize();
    }
}

void frmCollisionOptions::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // Minimising and restoring arrive as a change of window state. The size of this dialog is
    // fixed, so a resize event alone could not be relied on to report them.
    if (event->type() == QEvent::WindowStateChange && m_shown)
        Form_Resize();
}

// Status hints.

void frmCollisionOptions::fraCollisionData_MouseMove() { SetStatusText(QStringLiteral("Παράμετροι κρούσης")); }
void frmCollisionOptions::fraGraphs_MouseMove() { SetStatusText(QStringLiteral("Επιλογή Γραφικών Παραστάσεων")); }
void frmCollisionOptions::fraVisualisationOption_MouseMove()
{
    SetStatusText(QStringLiteral("Διακόπτες Απεικόνισης Διανυσμάτων"));
}
void frmCollisionOptions::fraModel_MouseMove()
{
    SetStatusText(QStringLiteral("Επιλογές Μαθηματικού Μοντέλου Δυνάμεων που αναπτύσσονται κατά την κρούση"));
}
void frmCollisionOptions::fraColors_MouseMove() { SetStatusText(QStringLiteral("Επιλογές Χρωματικής Απεικόνισης")); }
void frmCollisionOptions::chkGraphS_MouseMove()
{
    SetStatusText(QStringLiteral("Έλεγχος γραφικής παράστασης μετατοπίσεων"));
}
void frmCollisionOptions::chkGraphU_MouseMove() { SetStatusText(QStringLiteral("Έλεγχος γραφικής παράστασης ταχυτήτων")); }
void frmCollisionOptions::chkGraphF_MouseMove() { SetStatusText(QStringLiteral("Έλεγχος γραφικής παράστασης δυνάμεων")); }
void frmCollisionOptions::chkProportional_MouseMove()
{
    SetStatusText(QStringLiteral("Διατήρηση αναλογίας αξόνων γραφικών παραστάσεων"));
}
void frmCollisionOptions::chkShowForces_MouseMove() { SetStatusText(QStringLiteral("Έλεγχος απεικόνισης δυνάμεων")); }
void frmCollisionOptions::chkShowVelocities_MouseMove()
{
    SetStatusText(QStringLiteral("Έλεγχος απεικόνισης ταχυτήτων"));
}

void frmCollisionOptions::optModel_MouseMove(int Index)
{
    switch (Index) {
    case 0: SetStatusText(QStringLiteral("Γραμμική προσέγγιση συναρτήσεων ταχύτητας/δύναμης")); break;
    case 1: SetStatusText(QStringLiteral("Συνέχεια Συνάρτησης Ταχύτητας")); break;
    case 2: SetStatusText(QStringLiteral("Συνέχεια Συνάρτησης Ταχύτητας/Δύναμης")); break;
    default: break;
    }
}

// The cases follow the order of the colour rows. An index outside 0 to 3 leaves the hint that is
// already on the status line.
void frmCollisionOptions::lblColorSelection_MouseMove(int Index)
{
    switch (Index) {
    case 0: SetStatusText(QStringLiteral("Επιλογή χρώματος 1ου σώματος")); break;
    case 1: SetStatusText(QStringLiteral("Επιλογή χρώματος 2ου σώματος")); break;
    case 2: SetStatusText(QStringLiteral("Επιλογή χρώματος διανυσμάτων ταχύτητας")); break;
    case 3: SetStatusText(QStringLiteral("Επιλογή χρώματος διανυσμάτων δύναμης")); break;
    default: break;
    }
}

// The small button shares the caption's hint about choosing a colour, while the swatch has its own
// about the current colour.
void frmCollisionOptions::cmdColorSelection_MouseMove(int Index) { lblColorSelection_MouseMove(Index); }

void frmCollisionOptions::lblCurrentColor_MouseMove(int Index)
{
    switch (Index) {
    case 0: SetStatusText(QStringLiteral("Τρέχον χρώμα 1ου σώματος")); break;
    case 1: SetStatusText(QStringLiteral("Τρέχον χρώμα 2ου σώματος")); break;
    case 2: SetStatusText(QStringLiteral("Τρέχον χρώμα διανυσμάτων ταχύτητας")); break;
    case 3: SetStatusText(QStringLiteral("Τρέχον χρώμα διανυσμάτων δύναμης")); break;
    default: break;
    }
}

void frmCollisionOptions::cmdCommand_MouseMove(int Index) { ShowOptionsButtonHint(int16_t(Index)); }

void frmCollisionOptions::lblm_MouseMove(int Index)
{
    SetStatusText(QStringLiteral("Μάζα ") + BodyNumber(Index) + QStringLiteral("ου σώματος"));
}
void frmCollisionOptions::lblR_MouseMove(int Index)
{
    SetStatusText(QStringLiteral("Ακτίνα ") + BodyNumber(Index) + QStringLiteral("ου σώματος"));
}
void frmCollisionOptions::lblx_MouseMove(int Index)
{
    SetStatusText(QStringLiteral("Αρχική θέση (x-άξονας) ") + BodyNumber(Index) + QStringLiteral("ου σώματος"));
}
void frmCollisionOptions::lbly_MouseMove(int Index)
{
    SetStatusText(QStringLiteral("Αρχική θέση (y-άξονας) ") + BodyNumber(Index) + QStringLiteral("ου σώματος"));
}
void frmCollisionOptions::lblux_MouseMove(int Index)
{
    SetStatusText(QStringLiteral("Ταχύτητα ") + BodyNumber(Index) + QStringLiteral("ου σώματος στον x-άξονα"));
}
void frmCollisionOptions::lbluy_MouseMove(int Index)
{
    SetStatusText(QStringLiteral("Ταχύτητα ") + BodyNumber(Index) + QStringLiteral("ου σώματος στον y-άξονα"));
}

void frmCollisionOptions::lblUnits_MouseMove(int Index)
{
    // Undoes the layout 6 * body + row from buildControls. Index 7 gives 7 / 6 + 1 = 2 and 7 % 6 =
    // 1, so the hint is for the radius of the second body.
    const QString n = QString::number(Index / 6 + 1);
    QString hint;
    switch (Index % 6) {
    case 0: hint = QStringLiteral("Μάζα ") + n + QStringLiteral("ου σώματος (σε kgr)"); break;
    case 1: hint = QStringLiteral("Ακτίνα ") + n + QStringLiteral("ου σώματος (σε m)"); break;
    case 2: hint = QStringLiteral("Αρχική θέση (x-άξονας) ") + n + QStringLiteral("ου σώματος (σε m)"); break;
    case 3: hint = QStringLiteral("Αρχική θέση (y-άξονας) ") + n + QStringLiteral("ου σώματος (σε m)"); break;
    case 4: hint = QStringLiteral("Ταχύτητα ") + n + QStringLiteral("ου σώματος στον x-άξονα (σε m/sec)"); break;
    case 5: hint = QStringLiteral("Ταχύτητα ") + n + QStringLiteral("ου σώματος στον y-άξονα (σε m/sec)"); break;
    default: break;
    }
    // The remainder alone would accept indices beyond the twelve units: 12 has the remainder 0 and
    // would speak of the mass of a third body. Such an index gives an empty hint instead.
    if (Index < 0 || Index > 11)
        hint.clear();
    SetStatusText(hint);
}

void frmCollisionOptions::txtm_MouseMove(int Index)
{
    // The bounds in the hints of the number boxes repeat the maxima set in the constructor, 999
    // for mass and position and 100 for radius and velocity. Change both places together.
    SetStatusText(QStringLiteral("Εισαγωγή μάζας ") + BodyNumber(Index) + QStringLiteral("ου σώματος (0,")
                  + QString::number(999) + QStringLiteral("]"));
}
void frmCollisionOptions::txtR_MouseMove(int Index)
{
    SetStatusText(QStringLiteral("Εισαγωγή ακτίνας ") + BodyNumber(Index) + QStringLiteral("ου σώματος (0,")
                  + QString::number(100) + QStringLiteral("]"));
}
void frmCollisionOptions::txtx_MouseMove(int Index)
{
    // Positions and velocities may be negative, so their hints show a range from minus the maximum
    // to the maximum, where mass and radius start above 0.
    SetStatusText(QStringLiteral("Εισαγωγή αρχικής θέσης (x-άξονας) ") + BodyNumber(Index)
                  + QStringLiteral("ου σώματος [-") + QString::number(999) + QStringLiteral(",")
                  + QString::number(999) + QStringLiteral("]"));
}
void frmCollisionOptions::txty_MouseMove(int Index)
{
    SetStatusText(QStringLiteral("Εισαγωγή αρχικής θέσης (y-άξονας) ") + BodyNumber(Index)
                  + QStringLiteral("ου σώματος [-") + QString::number(999) + QStringLiteral(",")
                  + QString::number(999) + QStringLiteral("]"));
}
void frmCollisionOptions::txtux_MouseMove(int Index)
{
    SetStatusText(QStringLiteral("Εισαγωγή ταχύτητας ") + BodyNumber(Index) + QStringLiteral("ου σώματος στον x-άξονα [-")
                  + QString::number(100) + QStringLiteral(",") + QString::number(100) + QStringLiteral("]"));
}
void frmCollisionOptions::txtuy_MouseMove(int Index)
{
    SetStatusText(QStringLiteral("Εισαγωγή ταχύτητας ") + BodyNumber(Index) + QStringLiteral("ου σώματος στον y-άξονα [-")
                  + QString::number(100) + QStringLiteral(",") + QString::number(100) + QStringLiteral("]"));
}

void frmCollisionOptions::lble_MouseMove() { SetStatusText(QStringLiteral("Συντελεστής αποκατάστασης e")); }
void frmCollisionOptions::txte_MouseMove()
{
    SetStatusText(QStringLiteral("Εισαγωγή συντελεστή αποκατάστασης e [0,1]: 1 ελαστική, 0 πλαστική κρούση"));
}
void frmCollisionOptions::OptType1_MouseMove(int Index)
{
    // The hint speaks of a ready arrangement because a click on these buttons on page 1 overwrites
    // the numbers in the body boxes.
    SetStatusText(Index == 0 ? QStringLiteral("Κεντρική κρούση: έτοιμη διάταξη") : QStringLiteral("Πλάγια κρούση: έτοιμη διάταξη"));
}
void frmCollisionOptions::OptType2_MouseMove(int Index)
{
    // The values of e named here are the ones OptType2_Click writes into the e box.
    SetStatusText(Index == 0 ? QStringLiteral("Ελαστική κρούση (e=1)") : QStringLiteral("Πλαστική κρούση (e=0)"));
}
