/*
 * A dialog that edits the number of molecule rows and columns and the colours of the two kinds,
 * kept in the ParameterStore. The constructor builds the controls, connects them, lays them out
 * and then loads the stored values, an order that matters because each step uses the widgets of
 * the first. Typing runs through validate, which records the invalid fields as bits and enables
 * the first command button while there are none. The store changes in AcceptValues; DefaultValues
 * touches just the controls.
 */
#include "app/microview/frmLGOptions.h"

#include "app/surface/Accessibility.h"
#include "app/surface/ColorSwatch.h"
#include "app/surface/ControlEvents.h"
#include "app/surface/OptionsRows.h"
#include "app/surface/PictureBox.h"
#include "app/surface/StatusLine.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"
#include "core/shell/Numeric.h"
#include "core/shell/ParameterStore.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using Toolkit::IndexedName;
using Toolkit::SetGeometryTwips;

namespace {
// These limits serve the validation and the status hints. The range labels and the texts in
// DefaultValues repeat them as literals, so they have to be changed together.
constexpr int16_t MaxRows = 6;
constexpr int16_t MaxColumns = 5;

// Window sizes in twips. Heights are outer heights: the caption and borders take the allowance.
// The width is the design's unless the caption needs more.
constexpr double DesignedClientWidth = 3255;
constexpr double DesignedOuterHeight = 3975;
constexpr double CompactOuterHeight = 3495;
constexpr double NonClientHeight = 405;
constexpr double ButtonHeight = 375;
} // namespace

frmLGOptions::frmLGOptions(QWidget* parent) : QDialog(parent)
{
    SetUpOptionsWindow(this, QStringLiteral("frmLGOptions"), TrText("frmLGOptions", "Parameters of Gas Molecules"));
    // Must be known before buildControls and layOut, which both derive their positions from it.
    m_clientWidth = CaptionRoomTwips(this, DesignedClientWidth);
    buildControls();
    connectHandlers();
    // The full layout comes first; Form_Load may replace it with the compact one.
    layOut(false);
    Form_Load();
    Toolkit::ApplyAccessibility(this);
}

void frmLGOptions::buildControls()
{
    fraOptions = new QGroupBox(this);
    fraOptions->setObjectName(QStringLiteral("fraOptions"));

    // The macro just marks the strings for translation and leaves them as they are; they are
    // looked up when TrText is given to SetText.
    const char* const titles[2] = {QT_TRANSLATE_NOOP("frmLGOptions", "# of rows"),
                                   QT_TRANSLATE_NOOP("frmLGOptions", "# of columns")};
    TextBox* boxes[2];
    const char* boxNames[2] = {"txtNoOfRows", "txtNoOfColumns"};
    // The boxes take MaxRows and MaxColumns at most.
    const char* const ranges[2] = {QT_TRANSLATE_NOOP("frmLGOptions", "1 to 6"),
                                   QT_TRANSLATE_NOOP("frmLGOptions", "1 to 5")};
    // Two equal columns share the width. At the designed 3255 each is (3255 - 255) / 2 = 1500
    // wide, so they start at 180 and 1680.
    const double column = (m_clientWidth - 255) / 2;
    for (int i = 0; i < 2; ++i) {
        const double left = 180 + column * i;
        lblTitle[i] = new QLabel(fraOptions);
        Translated::SetText(lblTitle[i], TrText{"frmLGOptions", titles[i]});
        lblTitle[i]->setObjectName(IndexedName("lblTitle", i));
        SetGeometryTwips(lblTitle[i], left, 240, column - 120, 255);
        boxes[i] = BuildNumberBox(fraOptions, QLatin1String(boxNames[i]), true);
        SetGeometryTwips(boxes[i], left, 510, 600, 300);
        // What the box takes, beside it, not only in the status line.
        lblRange[i] = new QLabel(fraOptions);
        lblRange[i]->setObjectName(IndexedName("lblRange", i));
        Translated::SetText(lblRange[i], TrText{"frmLGOptions", ranges[i]});
        // Starts 60 twips after the 600-wide box and ends level with the title: 660 + 720 = 1380 =
        // 1500 - 120 in the designed width.
        SetGeometryTwips(lblRange[i], left + 660, 540, column - 780, 255);
    }
    txtNoOfRows = boxes[0];
    txtNoOfColumns = boxes[1];

    m_colorButtonGroup = BuildColourRows(
        this, fraOptions, {TrText("frmLGOptions", "First kind:"), TrText("frmLGOptions", "Second kind:")},
        {1080, 420, 180, 2700}, lblColorSelection, lblCurrentColor, cmdColorSelection);

    // An empty picture box kept from the design; nothing draws on it. It sits low enough to
    // stay inside the frame when the frame is shortened for the compact layout.
    chk3DLiquidSurface = new PictureBox(fraOptions);
    chk3DLiquidSurface->setObjectName(QStringLiteral("chk3DLiquidSurface"));
    // Painted in the window's own colour so that the empty box does not stand out from its
    // surroundings.
    const QColor face = palette().color(QPalette::Window);
    chk3DLiquidSurface->Canvas()->setBackColor(RGB(face.red(), face.green(), face.blue()));
    chk3DLiquidSurface->Canvas()->Cls();
    // Its bottom edge is at 2040, inside the compact frame's height of 2580 - 480 = 2100.
    SetGeometryTwips(chk3DLiquidSurface, 180, 1860, 2820, 180);

    m_commandGroup = BuildCommandRow(this, cmdCommand);
}

void frmLGOptions::connectHandlers()
{
    using F = frmLGOptions;
    connect(txtNoOfRows, &TextBox::Change, this, &F::txtNoOfRows_Change);
    connect(txtNoOfColumns, &TextBox::Change, this, &F::txtNoOfColumns_Change);
    ConnectOptionsRows(this, lblColorSelection, lblCurrentColor, cmdColorSelection, m_colorButtonGroup, cmdCommand,
                       m_commandGroup);

    // One watcher serves both titles and passes on the index each was registered with, which picks
    // the hint.
    auto* titleEvents = new ControlEvents(this);
    for (int i = 0; i < 2; ++i)
        titleEvents->watch(lblTitle[i], i);
    connect(titleEvents, &ControlEvents::MouseMove, this, &F::lblTitle_MouseMove);

    // The text boxes get a watcher each, as their handlers take no index to tell them apart.
    auto* rowsEvents = new ControlEvents(this);
    rowsEvents->watch(txtNoOfRows);
    connect(rowsEvents, &ControlEvents::MouseMove, this, &F::txtNoOfRows_MouseMove);
    auto* columnsEvents = new ControlEvents(this);
    columnsEvents->watch(txtNoOfColumns);
    connect(columnsEvents, &ControlEvents::MouseMove, this, &F::txtNoOfColumns_MouseMove);
}

void frmLGOptions::layOut(bool compact)
{
    // Equals DesignedOuterHeight - CompactOuterHeight (3975 - 3495 = 480), so the buttons rise by
    // as much as the window shrinks and the margin below them stays the same.
    const double lift = compact ? 480 : 0;
    // The frame ends above "Default values" so that the lifted button does not cover it.
    SetGeometryTwips(fraOptions, 60, 0, m_clientWidth - 120, 2580 - lift);
    SetGeometryTwips(cmdCommand[2], 60, 2640 - lift, m_clientWidth - 120, ButtonHeight);
    SetGeometryTwips(cmdCommand[0], 60, 3120 - lift, 1380, ButtonHeight);
    // Measured from the right edge, so the button keeps its margin of 60 when a long caption
    // widens the window.
    SetGeometryTwips(cmdCommand[1], m_clientWidth - 60 - 1380, 3120 - lift, 1380, ButtonHeight);
    const double outer = compact ? CompactOuterHeight : DesignedOuterHeight;
    // The size set is the client area's: 3975 - 405 = 3570 in full, 3495 - 405 = 3090 when
    // compact. The lowest buttons end 75 above it in both.
    Toolkit::SetFixedSizeTwips(this, m_clientWidth, outer - NonClientHeight);
}

void frmLGOptions::Form_Load()
{
    LoadValues();
    if (Store().CurrentPage == 8)
        layOut(true);
}

void frmLGOptions::LoadValues()
{
    const ParameterStore& s = Store();
    txtNoOfRows->assignText(QString::number(s.MoleculeRows));
    txtNoOfColumns->assignText(QString::number(s.MoleculeColumns));
    // The store counts the kinds from 1, the swatches from 0.
    lblCurrentColor[0]->setBackColor(StoredColor(s.MoleculeColor(1)));
    lblCurrentColor[1]->setBackColor(StoredColor(s.MoleculeColor(2)));
    // Cleared last, so the form opens with no field marked invalid, whatever the assignments above
    // set off.
    m_InvalidFields = 0;
}

void frmLGOptions::validate(TextBox* box, InvalidField field, int16_t maximum)
{
    // ShowNumberValidity hands back the verdict it displays, so the box's look and the field's bit
    // come from the same check.
    SetFieldValidity(field, ShowNumberValidity(box, IsValidNumber(1, box->text(), maximum)));
}

void frmLGOptions::txtNoOfRows_Change() { validate(txtNoOfRows, RowsInvalid, MaxRows); }
void frmLGOptions::txtNoOfColumns_Change() { validate(txtNoOfColumns, ColumnsInvalid, MaxColumns); }

// Each InvalidField must be a single bit of its own. The tests of the current bit keep repeated
// calls harmless: if the fields were 1 and 2, adding 1 twice would give 2 and blame the other
// field.
void frmLGOptions::SetFieldValidity(InvalidField field, bool valid)
{
    const int16_t bit = field;
    if (valid && (m_InvalidFields & bit))
        m_InvalidFields = int16_t(m_InvalidFields - bit);
    else if (!valid && !(m_InvalidFields & bit))
        m_InvalidFields = int16_t(m_InvalidFields + bit);
    // One valid field is not enough: with bits 1 and 2 both set, correcting the first leaves 2 and
    // the button stays disabled.
    cmdCommand[0]->setEnabled(m_InvalidFields == 0);
}

void frmLGOptions::AcceptValues()
{
    // Expects both fields to be valid already, as the texts are converted here without another
    // range check.
    ParameterStore& s = Store();
    s.MoleculeRows = CInt(Val(txtNoOfRows->text()));
    s.MoleculeColumns = CInt(Val(txtNoOfColumns->text()));
    // A float holds whole numbers up to 16777216 exactly, so a 24-bit colour loses nothing when
    // stored this way.
    s.MoleculeColor(1) = float(lblCurrentColor[0]->BackColor());
    s.MoleculeColor(2) = float(lblCurrentColor[1]->BackColor());
}

void frmLGOptions::DefaultValues()
{
    // The numbers are the maximums of the two fields. Nothing reaches the store yet, so the user
    // can still leave the old values in place.
    txtNoOfRows->assignText(QStringLiteral("6"));
    txtNoOfColumns->assignText(QStringLiteral("5"));
    const ParameterStore& s = Store();
    lblCurrentColor[0]->setBackColor(StoredColor(s.DefaultMoleculeColor(1)));
    lblCurrentColor[1]->setBackColor(StoredColor(s.DefaultMoleculeColor(2)));
}

void frmLGOptions::cmdCommand_Click(int Index) { AnswerCommand(this, Index); }

// Clicks on a row's caption and on its swatch are forwarded here too, so the three parts of a row
// act alike.
void frmLGOptions::cmdColorSelection_Click(int Index) { ChooseRowColour(lblCurrentColor, Index, CMDColors); }

void frmLGOptions::lblColorSelection_Click(int Index) { cmdColorSelection_Click(Index); }
void frmLGOptions::lblCurrentColor_Click(int Index) { cmdColorSelection_Click(Index); }

// Status hints.

void frmLGOptions::lblTitle_MouseMove(int Index)
{
    // An index other than 0 or 1 leaves the status text as it was.
    if (Index == 0)
        SetStatusText(tr("Πλήθος σειρών μορίων"));
    else if (Index == 1)
        SetStatusText(tr("Πλήθος στηλών μορίων"));
}

// The limit is filled in after translation, so translated texts must keep the %1.
void frmLGOptions::txtNoOfRows_MouseMove() { SetStatusText(tr("Εισαγωγή πλήθους σειρών μορίων (1,%1]").arg(MaxRows)); }

void frmLGOptions::txtNoOfColumns_MouseMove()
{
    SetStatusText(tr("Εισαγωγή πλήθους στηλών μορίων (1,%1]").arg(MaxColumns));
}

void frmLGOptions::lblColorSelection_MouseMove(int Index)
{
    if (Index == 0)
        SetStatusText(tr("Επιλογή χρώματος 1ης ομάδας μορίων"));
    else if (Index == 1)
        SetStatusText(tr("Επιλογή χρώματος 2ης ομάδας μορίων"));
}

// The button shares its caption's hint, while the swatch has its own about the current colour.
void frmLGOptions::cmdColorSelection_MouseMove(int Index) { lblColorSelection_MouseMove(Index); }

void frmLGOptions::lblCurrentColor_MouseMove(int Index)
{
    if (Index == 0)
        SetStatusText(tr("Τρέχον χρώμα 1ης ομάδας μορίων"));
    else if (Index == 1)
        SetStatusText(tr("Τρέχον χρώμα 2ης ομάδας μορίων"));
}

void frmLGOptions::cmdCommand_MouseMove(int Index) { ShowOptionsButtonHint(int16_t(Index)); }
