/*
 * Builds the widgets of the collision options dialog at fixed places in twips: two columns of
 * frames above a row of buttons. BuildControls fixes the size of the dialog and then runs the
 * builders in turn. Their order matters, because BuildCollisionTypes puts its panels into the
 * frame that BuildGraphs made, and because Qt's default Tab order follows the order of creation.
 * The struct only keeps pointers; the widgets made here have the form or a frame in it as parent,
 * so Qt deletes them with the dialog.
 */
#include "app/introduction/CollisionOptionsControls.h"

#include "app/surface/ColorSwatch.h"
#include "app/surface/OptionsRows.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using Toolkit::IndexedName;
using Toolkit::SetGeometryTwips;

namespace {
// Client area and the grid of the two columns, in twips.
constexpr double ClientWidth = 7215;
// The bottom buttons start at 4560 and are 375 high, so they end at 4935 and leave a margin of 75.
constexpr double ClientHeight = 5010;
// A column of frames: its left edge and width.
struct Column {
    double left, width;
};
// The left column runs from 120 to 3840 and the right one from 3960 to 7095. That leaves 120
// between them and 120 at either edge of the 7215 wide client area.
constexpr Column LeftColumn{120, 3720};
constexpr Column RightColumn{3960, 3135};
// Rows inside the bodies' frame: row n starts at 540 + 360n. The sixth (n = 5) starts at 2340 and
// ends at 2640, within the frame's height of 2760.
constexpr double RowTop = 540;
constexpr double RowStep = 360;
constexpr double BoxHeight = 300;

// The place is in twips from the corner of `parent`, not of the dialog. The height of 285 fits the
// steps of 300 at which the callers stack these boxes.
QCheckBox* BuildCheck(const TrText& caption, const char* name, QWidget* parent, double l, double t, double w)
{
    QCheckBox* c = new QCheckBox(parent);
    Translated::SetText(c, caption);
    c->setObjectName(QLatin1String(name));
    SetGeometryTwips(c, l, t, w, 285);
    return c;
}
} // namespace

// Meant to run once on a new form: a second call would add a second set of widgets and overwrite
// the pointers to the first.
void CollisionOptionsControls::BuildControls(QDialog* form)
{
    Toolkit::SetFixedSizeTwips(form, ClientWidth, ClientHeight);
    BuildBodies(form);
    BuildGraphs(form);
    BuildCollisionTypes(form);
    BuildVectorsAndModel(form);
    BuildColoursAndCommands(form);
}

// Works through all rows of body 1 before it starts on body 2, so the boxes are created, and by
// default visited with Tab, down one body and then down the other.
void CollisionOptionsControls::BuildBodies(QWidget* form)
{
    // Parameters of the bodies: a row per quantity, body 1 left, body 2 right.
    fraCollisionData = new QGroupBox(form);
    Translated::SetText(fraCollisionData, TrText("CollisionOptionsControls", "Parameters of Bodies"));
    fraCollisionData->setObjectName(QStringLiteral("fraCollisionData"));
    SetGeometryTwips(fraCollisionData, LeftColumn.left, 60, LeftColumn.width, 2760);

    // These arrays and the captions and units below share one row index, so a row that is moved in
    // one must move in all of them, and in CollisionOptionFields too. The names are stems;
    // IndexedName adds the body's index, 0 or 1.
    const char* rowLabelNames[RowCount] = {"lblm", "lblR", "lblx", "lbly", "lblux", "lbluy"};
    const char* boxNames[RowCount] = {"txtm", "txtR", "txtx", "txty", "txtux", "txtuy"};
    const QString rowCaptions[RowCount] = {QStringLiteral("m="), QStringLiteral("R="),  QStringLiteral("x="),
                                           QStringLiteral("y="), QStringLiteral("υx="), QStringLiteral("υy=")};
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves it unchanged. The
    // lookup comes later through Translated, under the same context name.
    const char* const units[RowCount] = {QT_TRANSLATE_NOOP("CollisionOptionsControls", "kgr"),
                                         "m",
                                         "m",
                                         "m",
                                         QT_TRANSLATE_NOOP("CollisionOptionsControls", "m/sec"),
                                         QT_TRANSLATE_NOOP("CollisionOptionsControls", "m/sec")};
    const char* const titles[2] = {QT_TRANSLATE_NOOP("CollisionOptionsControls", "First body:"),
                                   QT_TRANSLATE_NOOP("CollisionOptionsControls", "Second Body:")};

    for (int body = 0; body < 2; ++body) {
        // A body's block is 1710 wide, up to the end of its unit label (1110 + 600). The first
        // therefore ends at 1830, 90 before the second, and the second at 3630, inside the frame's
        // 3720.
        const double x = body == 0 ? 120 : 1920;
        lblTitle[body] = new QLabel(fraCollisionData);
        Translated::SetText(lblTitle[body], TrText{"CollisionOptionsControls", titles[body]});
        lblTitle[body]->setObjectName(IndexedName("lblTitle", body));
        SetGeometryTwips(lblTitle[body], x, 240, 1700, 255);
        for (int row = 0; row < RowCount; ++row) {
            const double top = RowTop + row * RowStep;
            QLabel* label = new QLabel(rowCaptions[row], fraCollisionData);
            label->setObjectName(IndexedName(rowLabelNames[row], body));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            SetGeometryTwips(label, x, top, 390, BoxHeight);
            // The two bodies' labels of a row lie next to each other: row 2 of the second body is
            // 2 * 2 + 1 = 5.
            m_rowLabels[row * 2 + body] = label;

            TextBox* box =
                BuildNumberBox(fraCollisionData, IndexedName(boxNames[row], body), row != CollisionOptionFields::RowUy);
            SetGeometryTwips(box, x + 420, top, 660, BoxHeight);
            m_boxes[row][body] = box;

            // Units are numbered body by body, unlike the row labels: 0 to 5 for the first body
            // and 6 to 11 for the second, so row 4 of the second is 6 + 4 = 10.
            const int u = 6 * body + row;
            lblUnits[u] = new QLabel(fraCollisionData);
            // Rows 1 to 3 are in metres, whose sign is left untranslated; mass and the two
            // velocity components go through the translation.
            if (row == 0 || row >= 4)
                Translated::SetText(lblUnits[u], TrText{"CollisionOptionsControls", units[row]});
            else
                lblUnits[u]->setText(QString::fromLatin1(units[row]));
            lblUnits[u]->setObjectName(IndexedName("lblUnits", u));
            SetGeometryTwips(lblUnits[u], x + 1110, top, 600, BoxHeight);
        }
    }
}

// These check boxes stand in the same area as the panels of BuildCollisionTypes, and neither set
// is hidden here; the code that shows the dialog has to choose between them. chkProportional ends
// at 240 + 2190 = 2430, exactly where picCollType2 begins.
void CollisionOptionsControls::BuildGraphs(QWidget* form)
{
    // Graphs, or on the page of collision forms the two kinds of classification.
    fraGraphs = new QGroupBox(form);
    Translated::SetText(fraGraphs, TrText("CollisionOptionsControls", "Graphs selection"));
    fraGraphs->setObjectName(QStringLiteral("fraGraphs"));
    SetGeometryTwips(fraGraphs, LeftColumn.left, 2880, LeftColumn.width, 1560);
    // Narrow enough to leave the elasticity beside them on the side-view page.
    chkGraphS = BuildCheck(TrText("CollisionOptionsControls", "Distance"), "chkGraphS", fraGraphs, 240, 270, 2160);
    chkGraphU = BuildCheck(TrText("CollisionOptionsControls", "Velocity"), "chkGraphU", fraGraphs, 240, 570, 2160);
    chkGraphF = BuildCheck(TrText("CollisionOptionsControls", "Force"), "chkGraphF", fraGraphs, 240, 870, 2160);
    // Its longer caption takes the room up to the elasticity.
    chkProportional = BuildCheck(TrText("CollisionOptionsControls", "Proportional Graphs"), "chkProportional",
                                 fraGraphs, 240, 1170, 2190);
}

void CollisionOptionsControls::BuildCollisionTypes(QWidget* form)
{
    // Each pair of radio buttons gets a parent of its own, because ungrouped radio buttons with
    // the same parent exclude one another in Qt: in one shared panel, checking Elastic would clear
    // Central.
    auto optionPicture = [this](const char* name, double l) {
        QWidget* pic = new QWidget(fraGraphs);
        pic->setObjectName(QLatin1String(name));
        SetGeometryTwips(pic, l, 300, 1620, 1020);
        return pic;
    };
    picCollType1 = optionPicture("picCollType1", 240);
    picCollType2 = optionPicture("picCollType2", 2430);
    // Replaces the size given by the helper. At 1620 wide the panel would reach 4050, past the
    // frame's 3720; at 1260 it ends at 3690. The extra height makes room for the row of `e`, which
    // ends at 1020.
    SetGeometryTwips(picCollType2, 2430, 300, 1260, 1080);
    const char* const type1[2] = {QT_TRANSLATE_NOOP("CollisionOptionsControls", "Central"),
                                  QT_TRANSLATE_NOOP("CollisionOptionsControls", "Πλάγια")};
    const char* const type2[2] = {QT_TRANSLATE_NOOP("CollisionOptionsControls", "Elastic"),
                                  QT_TRANSLATE_NOOP("CollisionOptionsControls", "Plastic")};
    for (int i = 0; i < 2; ++i) {
        OptType1[i] = new QRadioButton(picCollType1);
        Translated::SetText(OptType1[i], TrText{"CollisionOptionsControls", type1[i]});
        OptType1[i]->setObjectName(IndexedName("OptType1", i));
        SetGeometryTwips(OptType1[i], 0, 360 * i, 1560, 285);
        OptType2[i] = new QRadioButton(picCollType2);
        Translated::SetText(OptType2[i], TrText{"CollisionOptionsControls", type2[i]});
        OptType2[i]->setObjectName(IndexedName("OptType2", i));
        SetGeometryTwips(OptType2[i], 0, 360 * i, 1560, 285);
    }
    // One button of each pair is checked from the start, so neither question is ever without an
    // answer. The groups do not exist yet, so they report nothing.
    OptType1[0]->setChecked(true);
    OptType2[0]->setChecked(true);
    m_type1Group = new QButtonGroup(form);
    m_type2Group = new QButtonGroup(form);
    for (int i = 0; i < 2; ++i) {
        // The id is the array index, so the group's checkedId() can be used directly as an index.
        // Without an explicit id Qt would hand out negative ones.
        m_type1Group->addButton(OptType1[i], i);
        m_type2Group->addButton(OptType2[i], i);
    }
    lble = new QLabel(QStringLiteral("e="), picCollType2);
    lble->setObjectName(QStringLiteral("lble"));
    lble->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetGeometryTwips(lble, 0, 720, 390, BoxHeight);
    txte = BuildNumberBox(picCollType2, QStringLiteral("txte"), false);
    // Agrees with the Elastic button checked above. The typing limit of four leaves room for a
    // value such as 0.75.
    txte->setText(QStringLiteral("1"));
    txte->setMaxTypedLength(4);
    Translated::SetToolTip(txte,
                           TrText("CollisionOptionsControls", "Coefficient of restitution: 1 elastic, 0 plastic"));
    lble->setBuddy(txte);
    SetGeometryTwips(txte, 420, 720, 660, BoxHeight);
}

// Stacks two frames in the right column: the vectors from 60 to 1260 and the model from 1320 to
// 2520, with the colours following at 2580, so the gaps are 60 each.
void CollisionOptionsControls::BuildVectorsAndModel(QWidget* form)
{
    fraVisualisationOption = new QGroupBox(form);
    Translated::SetText(fraVisualisationOption, TrText("CollisionOptionsControls", "View vectors"));
    fraVisualisationOption->setObjectName(QStringLiteral("fraVisualisationOption"));
    SetGeometryTwips(fraVisualisationOption, RightColumn.left, 60, RightColumn.width, 1200);
    QWidget* vectors = fraVisualisationOption;
    chkShowVelocities =
        BuildCheck(TrText("CollisionOptionsControls", "Velocity"), "chkShowVelocities", vectors, 240, 270, 2700);
    chkShowForces = BuildCheck(TrText("CollisionOptionsControls", "Force"), "chkShowForces", vectors, 240, 570, 2700);
    chkShowMomenta =
        BuildCheck(TrText("CollisionOptionsControls", "Momentum"), "chkShowMomenta", vectors, 240, 870, 2700);
    // Momentum is the one vector shown at first; the other two boxes keep Qt's unchecked default.
    chkShowMomenta->setChecked(true);

    fraModel = new QGroupBox(form);
    Translated::SetText(fraModel, TrText("CollisionOptionsControls", "Mathematical Model"));
    fraModel->setObjectName(QStringLiteral("fraModel"));
    SetGeometryTwips(fraModel, RightColumn.left, 1320, RightColumn.width, 1200);
    const char* const models[3] = {QT_TRANSLATE_NOOP("CollisionOptionsControls", "Linear Model"),
                                   QT_TRANSLATE_NOOP("CollisionOptionsControls", "u=f(t), continuous"),
                                   QT_TRANSLATE_NOOP("CollisionOptionsControls", "u=f(t), F=f(t), continuous")};
    // No button group is needed for the choice to be exclusive, since the three share fraModel as
    // parent. Their tops are 270, 570 and 870, and the last ends at 1155, inside the frame's 1200.
    for (int i = 0; i < 3; ++i) {
        optModel[i] = new QRadioButton(fraModel);
        Translated::SetText(optModel[i], TrText{"CollisionOptionsControls", models[i]});
        optModel[i]->setObjectName(IndexedName("optModel", i));
        SetGeometryTwips(optModel[i], 240, 270 + 300 * i, 2820, 285);
    }
    optModel[0]->setChecked(true);
}

// The colour frame ends at 2580 + 1860 = 4440, level with the graphs' frame on the left (2880 +
// 1560), which leaves 120 above the buttons.
void CollisionOptionsControls::BuildColoursAndCommands(QDialog* form)
{
    // Colours: caption, swatch, and a small button that opens the picker.
    fraColors = new QGroupBox(form);
    Translated::SetText(fraColors, TrText("CollisionOptionsControls", "Color Selection"));
    fraColors->setObjectName(QStringLiteral("fraColors"));
    SetGeometryTwips(fraColors, RightColumn.left, 2580, RightColumn.width, 1860);
    // Fills the three arrays as well as returning the group. The captions are four because each of
    // those arrays has four places; a new colour needs both changed.
    m_colorButtonGroup = BuildColourRows(
        form, fraColors,
        {TrText("CollisionOptionsControls", "Body 1:"), TrText("CollisionOptionsControls", "Body 2:"),
         TrText("CollisionOptionsControls", "velocities:"), TrText("CollisionOptionsControls", "Forces:")},
        {300, 375, 240, 2640}, lblColorSelection, lblCurrentColor, cmdColorSelection);

    // Buttons along the bottom.
    m_commandGroup = BuildCommandRow(form, cmdCommand);
    // The indexes run against the reading order: button 2 is at the left, then 1, then 0. Button 0
    // ends at 5955 + 1140 = 7095, flush with the right column.
    SetGeometryTwips(cmdCommand[2], LeftColumn.left, 4560, 1680, 375);
    SetGeometryTwips(cmdCommand[1], 4680, 4560, 1140, 375);
    SetGeometryTwips(cmdCommand[0], 5955, 4560, 1140, 375);
}
