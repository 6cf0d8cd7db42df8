/*
 * Builds a fixed-size window in which three gas samples, for the left, right and top wall, are
 * stepped by one timer, and shows the forces they report. A tick adds the forces to the statistics
 * and only requests a display; the drawing follows in an event filter on the top-level window or,
 * when nothing else repaints, from two single-shot timers. The bars and check boxes write straight
 * into the samples. Controls and connections must exist before the start values are set, because
 * setting them runs the handlers. Exit leaves the samples null, so the handlers check for that.
 */
#include "microview/frmMicroView.h"

#include "microview/StaticShape.h"
#include "model/GasSetup.h"
#include "shell/GlobDef.h"
#include "surface/Accessibility.h"
#include "surface/HScrollBar.h"
#include "surface/PictureBox.h"
#include "surface/Toolkit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cmath>

namespace {

constexpr Color Red = RGB(255, 0, 0);
constexpr Color Black = RGB(0, 0, 0);
constexpr Color White = RGB(255, 255, 255);

// Layout, in twips.
constexpr float Margin = 120;
constexpr float Gap = 120;
constexpr float FrameTitle = 330;
constexpr float SampleWidth = 4840;
constexpr float SampleHeight = 4800;
// Each row starts where the one above ends plus a gap, so a changed height moves everything below
// it: here 120 + 4800 + 90 = 5010, and the controls start at 5010 + 660 + 150 = 5820. The
// assertions below fail the build when the sum no longer meets the client size.
constexpr float CalcTop = Margin + SampleHeight + 90;
constexpr float CalcHeight = 660;
constexpr float ControlsTop = CalcTop + CalcHeight + 150;
constexpr float BarRowPitch = 480;
constexpr float BarHeight = 255;
constexpr float BarLabelWidth = 1000;
constexpr float BarWidth = SampleWidth - BarLabelWidth - 40;
constexpr float CheckTop = ControlsTop + 3 * BarRowPitch;
constexpr float CheckRowPitch = 360;
// Check box columns: the longest caption gets the widest column.
constexpr float CheckColumn[4] = {0, 2900, 5400, 7800};
// Each box ends 40 twips before the next column starts (2900 + 2460 = 5360, next at 5400). The
// last ends at 7800 + 2000 = 9800, the right edge of the second sample column, so the boxes stay
// clear of the macroscopic frame in the third.
constexpr float CheckWidth[4] = {2860, 2460, 2360, 2000};
constexpr float TotalsTop = CheckTop + 2 * CheckRowPitch + 120;
constexpr float ButtonWidth = 1500;
constexpr float ButtonHeight = 420;
// Reaches from the top of the controls to the bottom of the totals frame, 8100 + 660 - 5820 =
// 2940, so that the two frames end on one line.
constexpr float MacroHeight = TotalsTop + CalcHeight - ControlsTop;
constexpr float IndicatorThickness = 240;
constexpr float SpeedTop = TotalsTop + CalcHeight + 90;
static_assert(SpeedTop + CalcHeight + Margin == frmMicroView::ClientHeight, "the controls fill the client area");
static_assert(Margin + 3 * SampleWidth + 2 * Gap + Margin == frmMicroView::ClientWidth, "the frames fill the width");

// Columns count from 0: they start at 120, 5080 and 10040, and the last ends at 14880, one margin
// short of the client width.
float columnLeft(int i) { return Margin + i * (SampleWidth + Gap); }

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    // Texts such as "<Fx> =" are shown as they are, never read as markup.
    l->setTextFormat(Qt::PlainText);
    l->setToolTip(tip);
    return l;
}

QCheckBox* makeCheck(QWidget* parent, const QString& name, const QString& caption, const QString& tip)
{
    auto* c = new QCheckBox(caption, parent);
    c->setObjectName(name);
    c->setToolTip(tip);
    c->setChecked(false);
    return c;
}

HScrollBar* makeBar(QWidget* parent, const QString& name, int min, int max, int start)
{
    auto* b = new HScrollBar(parent);
    b->setObjectName(name);
    b->setRange(min, max);
    b->setValue(start);
    return b;
}

// The surface's size follows the box's interior at once, so the samples can be laid out on it
// before the window is first shown.
void sizeSurface(PictureBox* box)
{
    box->surface().resize(box->contentsRect().width(), box->contentsRect().height());
}

} // namespace

frmMicroView::frmMicroView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMicroView"));
    setWindowTitle(QStringLiteral("Microscopic View of Gas"));
    setWindowIcon(Toolkit::ProgramIcon());
    setFixedSize(Toolkit::PixelsX(ClientWidth), Toolkit::PixelsY(ClientHeight));

    // The controls come first: the shapes are placed by the size of the macroscopic picture's
    // surface, which is set while the controls are built.
    BuildControls();
    BuildMacroShapes();

    // The timer is only set up here; it runs from the click on Simulate until Pause or the closing
    // of the window.
    m_SimulationTimer = new QTimer(this);
    m_SimulationTimer->setObjectName(QStringLiteral("SimulationTimer"));
    // At its fastest the simulation runs as fast as ticks come; a coarse timer would deliver far
    // fewer, and at the slower paces it would beat unevenly against the frames.
    m_SimulationTimer->setTimerType(Qt::PreciseTimer);
    m_SimulationTimer->setInterval(SimulationSpeed::TimerInterval(SimulationSpeed::Current()));

    // These two are the fallback for a time when no picture repaints. Their interval is twice the
    // normal one, so that a paint pass usually comes first, shows the figures and stops them.
    m_labelFrame = new QTimer(this);
    m_labelFrame->setSingleShot(true);
    m_labelFrame->setInterval(2 * LabelInterval);
    m_indicatorFrame = new QTimer(this);
    m_indicatorFrame->setSingleShot(true);
    m_indicatorFrame->setInterval(2 * PictureBox::FrameInterval);

    // The index is captured by value, since the loop variable is gone by the time the signal
    // arrives.
    for (int i = 0; i < 3; ++i)
        connect(m_picDraw[size_t(i)], &PictureBox::Paint, this, [this, i] { picDraw_Paint(i); });
    connect(HScrMass, &HScrollBar::Change, this, &frmMicroView::HScrMass_Change);
    connect(HScrRadius, &HScrollBar::Change, this, &frmMicroView::HScrRadius_Change);
    connect(HScrRadius, &HScrollBar::Scroll, this, &frmMicroView::HScrRadius_Scroll);
    connect(HScrTemp, &HScrollBar::Change, this, &frmMicroView::HScrTemp_Change);
    connect(HScrTemp, &HScrollBar::Scroll, this, &frmMicroView::HScrTemp_Scroll);
    connect(HScrdt, &HScrollBar::Change, this, &frmMicroView::HScrdt_Change);
    connect(HScrdt, &HScrollBar::Scroll, this, &frmMicroView::HScrdt_Scroll);
    for (int i = 0; i < 2; ++i) {
        connect(HScrNoOfMolecules[size_t(i)], &HScrollBar::Change, this, [this, i] { HScrNoOfMolecules_Change(i); });
        connect(HScrNoOfMolecules[size_t(i)], &HScrollBar::Scroll, this, [this, i] { HScrNoOfMolecules_Scroll(i); });
    }
    connect(chkFilledMolecules, &QCheckBox::toggled, this, &frmMicroView::chkFilledMolecules_Click);
    connect(ChkRandomDrawColor, &QCheckBox::toggled, this, &frmMicroView::ChkRandomDrawColor_Click);
    connect(chkDrawCenterLine, &QCheckBox::toggled, this, &frmMicroView::chkDrawCenterLine_Click);
    connect(chkDrawGrid, &QCheckBox::toggled, this, &frmMicroView::chkDrawGrid_Click);
    connect(ChkLeaveTrail, &QCheckBox::toggled, this, &frmMicroView::ChkLeaveTrail_Click);
    connect(ChkPerturbation, &QCheckBox::toggled, this, &frmMicroView::ChkPerturbation_Click);
    connect(ChkObserveSingleMolecule, &QCheckBox::toggled, this, &frmMicroView::ChkObserveSingleMolecule_Click);
    connect(m_commands, &QButtonGroup::idClicked, this, &frmMicroView::cmdCommand_Click);
    connect(m_SimulationTimer, &QTimer::timeout, this, &frmMicroView::SimulationTimer_Timer);
    connect(m_labelFrame, &QTimer::timeout, this, &frmMicroView::ShowForceLabels);
    connect(m_indicatorFrame, &QTimer::timeout, this, &frmMicroView::ShowForceIndicators);
    // One of a group of option buttons: the one that comes on carries the choice, and Tab
    // reaches the group at it, the arrows moving within.
    for (int i = 0; i < SimulationSpeed::PaceCount; ++i)
        connect(optSpeed[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            optSpeed[size_t(i)]->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
            if (on)
                optSpeed_Click(i);
        });

    // Has to follow the connections: the start values reach the samples and the labels through the
    // handlers connected above.
    Form_Load();
    Toolkit::ApplyAccessibility(this);
}

// The samples go first: they draw on the picture boxes, which the widget tree releases later.
frmMicroView::~frmMicroView() = default;

void frmMicroView::BuildControls()
{
    const QString wallNames[3] = {QStringLiteral("Left Wall"), QStringLiteral("Right Wall"), QStringLiteral("Top Wall")};
    for (int i = 0; i < 3; ++i) {
        QGroupBox* f = new QGroupBox(wallNames[i], this);
        f->setObjectName(Toolkit::IndexedName("fraDraw", i));
        Toolkit::SetGeometryTwips(f, columnLeft(i), Margin, SampleWidth, SampleHeight);
        fraDraw[size_t(i)] = f;

        auto* pic = new PictureBox(f, ImageSurface::ScaleMode::Twips);
        pic->setObjectName(Toolkit::IndexedName("picDraw", i));
        pic->setToolTip(QStringLiteral("Microscopic view of gas molecules' movement"));
        Toolkit::SetGeometryTwips(pic, Margin, FrameTitle, SampleWidth - 2 * Margin, SampleHeight - FrameTitle - Margin);
        // The surface needs its final size now, because InitialiseProgram takes the wall
        // coordinates of each sample from it before the window has been shown.
        sizeSurface(pic);
        DrawingSurface* s = pic->Canvas();
        s->setBackColor(White);
        // With exclusive-or drawing, a shape drawn a second time in the same place and colour
        // takes itself off again and brings back what was beneath it.
        s->setDrawMode(DrawModeXor);
        s->Cls();
        m_picDraw[size_t(i)] = pic;
    }

    // The force on each wall, under its sample; the totals beside the buttons.
    const QString calcNames[4] = {QStringLiteral("Calculations of Totals"), QStringLiteral("Left Wall Calculations"),
                                  QStringLiteral("Top Wall Calculations"), QStringLiteral("Right Wall Calculations")};
    for (int i = 0; i < 4; ++i) {
        fraCalculations[size_t(i)] = new QGroupBox(calcNames[i], this);
        fraCalculations[size_t(i)]->setObjectName(Toolkit::IndexedName("fraCalculations", i));
    }
    // The frames are numbered totals, left, top, right, while the samples stand left, right, top.
    // Hence frame 3 goes under the second sample and frame 2 under the third; placing them by
    // index would put the readings under the wrong walls.
    Toolkit::SetGeometryTwips(fraCalculations[1], columnLeft(0), CalcTop, SampleWidth, CalcHeight);
    Toolkit::SetGeometryTwips(fraCalculations[3], columnLeft(1), CalcTop, SampleWidth, CalcHeight);
    Toolkit::SetGeometryTwips(fraCalculations[2], columnLeft(2), CalcTop, SampleWidth, CalcHeight);
    Toolkit::SetGeometryTwips(fraCalculations[0], columnLeft(0), TotalsTop, SampleWidth, CalcHeight);

    // Two labels share the frame with a margin before, between and after them: (4840 - 360) / 2 =
    // 2240, so the second runs from 2480 to 4720 of 4840.
    const float labelWidth = (SampleWidth - 3 * Margin) / 2;
    const float labelTop = FrameTitle - 30;
    const auto placePair = [&](QLabel* current, QLabel* mean) {
        Toolkit::SetGeometryTwips(current, Margin, labelTop, labelWidth, BarHeight);
        Toolkit::SetGeometryTwips(mean, 2 * Margin + labelWidth, labelTop, labelWidth, BarHeight);
    };
    const QString sides[2] = {QStringLiteral("left"), QStringLiteral("right")};
    for (int i = 0; i < 2; ++i) {
        // Maps side 0 to frame 1 and side 1 to frame 3, the left and right wall in the numbering
        // of the frames.
        QGroupBox* f = fraCalculations[i == 0 ? 1 : 3];
        lblCurrentFx[size_t(i)] = makeLabel(f, Toolkit::IndexedName("lblCurrentFx", i), QStringLiteral("  Fx ="),
                                            QStringLiteral("Current value of force on %1 wall").arg(sides[i]));
        lblMeanFx[size_t(i)] = makeLabel(f, Toolkit::IndexedName("lblMeanFx", i), QStringLiteral("<Fx> ="),
                                         QStringLiteral("Mean value of force on %1 wall").arg(sides[i]));
        placePair(lblCurrentFx[size_t(i)], lblMeanFx[size_t(i)]);
    }
    lblCurrentFy = makeLabel(fraCalculations[2], QStringLiteral("lblCurrentFy"), QStringLiteral("  Fy ="),
                             QStringLiteral("Current value of force on top wall"));
    lblMeanFy = makeLabel(fraCalculations[2], QStringLiteral("lblMeanFy"), QStringLiteral("<Fy> ="),
                          QStringLiteral("Mean value of force on top wall"));
    placePair(lblCurrentFy, lblMeanFy);
    lblFxMeanTotal = makeLabel(fraCalculations[0], QStringLiteral("lblFxMeanTotal"), QStringLiteral("<Fx> ="),
                               QStringLiteral("Mean value (in time) of horizontal force"));
    lblFyMeanTotal = makeLabel(fraCalculations[0], QStringLiteral("lblFyMeanTotal"), QStringLiteral("<Fy> ="),
                               QStringLiteral("Mean value (in time) of vertical force"));
    placePair(lblFxMeanTotal, lblFyMeanTotal);
    // The order must be that of WallForceStats::ForceText, because ShowForceLabels uses one index
    // for both the label and its text.
    m_forceLabels = {lblCurrentFx[0], lblCurrentFx[1], lblCurrentFy, lblMeanFx[0],
                     lblMeanFx[1],    lblMeanFy,       lblFxMeanTotal, lblFyMeanTotal};
    for (int i = 0; i < WallForceStats::ForceTextCount; ++i) {
        // Opaque: a new value repaints the label alone, not the frame behind it.
        m_forceLabels[size_t(i)]->setAutoFillBackground(true);
    }

    // The parameters, in two columns of scroll bars, each with its value to the left.
    HScrMass = makeBar(this, QStringLiteral("HScrMass"), 1, 500, 1);
    lblMass = makeLabel(this, QStringLiteral("lblMass"), QString(), QStringLiteral("Molecules' mass"));
    HScrRadius = makeBar(this, QStringLiteral("HScrRadius"), 10, 150, 10);
    lblRadius = makeLabel(this, QStringLiteral("lblRadius"), QString(), QStringLiteral("Molecules' radius"));
    // The upper end of this range also matters elsewhere: InitialiseProgram sets the samples'
    // equilibrium temperature to half of it.
    HScrTemp = makeBar(this, QStringLiteral("HScrTemp"), 290, 330, 293);
    HScrTemp->setLargeChange(10);
    lblTemp = makeLabel(this, QStringLiteral("lblTemp"), QString(), QStringLiteral("Temperature of sample (K)"));
    HScrdt = makeBar(this, QStringLiteral("HScrdt"), 1, 50, 1);
    lbldt = makeLabel(this, QStringLiteral("lbldt"), QString(), QStringLiteral("Time \"step\" of simulation"));
    const QString countTips[2] = {QStringLiteral("# of columns of molecules"), QStringLiteral("# of rows of molecules")};
    for (int i = 0; i < 2; ++i) {
        HScrNoOfMolecules[size_t(i)] = makeBar(this, Toolkit::IndexedName("HScrNoOfMolecules", i), 1, 5, 5);
        lblNoOfMolecules[size_t(i)] = makeLabel(this, Toolkit::IndexedName("lblNoOfMolecules", i), QString(), countTips[i]);
    }
    // One row for each parameter, with its label, bar, column and row, so that a new parameter
    // needs only an entry here to be placed. Rows 0 to 2 fit above the check boxes, which start
    // three row pitches down.
    const struct {
        QLabel* label;
        HScrollBar* bar;
        int column;
        int row;
    } bars[] = {{lblMass, HScrMass, 0, 0},         {lblRadius, HScrRadius, 0, 1},
                {lblTemp, HScrTemp, 0, 2},         {lbldt, HScrdt, 1, 0},
                {lblNoOfMolecules[0], HScrNoOfMolecules[0], 1, 1}, {lblNoOfMolecules[1], HScrNoOfMolecules[1], 1, 2}};
    for (const auto& b : bars) {
        const float left = columnLeft(b.column);
        const float top = ControlsTop + b.row * BarRowPitch;
        Toolkit::SetGeometryTwips(b.label, left, top, BarLabelWidth, BarHeight);
        Toolkit::SetGeometryTwips(b.bar, left + BarLabelWidth + 40, top, BarWidth, BarHeight);
    }

    chkFilledMolecules = makeCheck(this, QStringLiteral("chkFilledMolecules"), QStringLiteral("\"Compact\" molecules"),
                                   QStringLiteral("Check to draw solid molecules"));
    ChkRandomDrawColor = makeCheck(this, QStringLiteral("ChkRandomDrawColor"), QStringLiteral("Random Draw  Color"),
                                   QStringLiteral("Check to draw molecules in random colors"));
    ChkPerturbation = makeCheck(this, QStringLiteral("ChkPerturbation"), QStringLiteral("Perturbation"),
                                QStringLiteral("Check to introduce perturbation in the molecules' movement"));
    ChkLeaveTrail = makeCheck(this, QStringLiteral("ChkLeaveTrail"), QStringLiteral("Track movement"),
                              QStringLiteral("Check to make molecules' paths visible"));
    ChkObserveSingleMolecule = makeCheck(this, QStringLiteral("ChkObserveSingleMolecule"), QStringLiteral("Observe Molecule"),
                                         QStringLiteral("Check to observe a single molecules of the sample"));
    chkDrawCenterLine = makeCheck(this, QStringLiteral("chkDrawCenterLine"), QStringLiteral("Draw molecule distance"),
                                  QStringLiteral("Check to draw molecules' current distance from lattice positions"));
    chkDrawGrid = makeCheck(this, QStringLiteral("chkDrawGrid"), QStringLiteral("Draw Grid"),
                            QStringLiteral("Check to draw lattice grid"));
    // The look of the molecules on the first row, their paths and the physics on the second.
    QCheckBox* const checks[2][4] = {{chkFilledMolecules, ChkRandomDrawColor, ChkObserveSingleMolecule, ChkPerturbation},
                                     {chkDrawCenterLine, chkDrawGrid, ChkLeaveTrail, nullptr}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            if (checks[r][c])
                Toolkit::SetGeometryTwips(checks[r][c], columnLeft(0) + CheckColumn[c], CheckTop + r * CheckRowPitch,
                                          CheckWidth[c], BarHeight);

    m_commands = new QButtonGroup(this);
    const QString captions[3] = {QStringLiteral("Exit"), QStringLiteral("Simulate"), QStringLiteral("Clear history")};
    // The buttons stand as Simulate, Clear history, Exit from left to right, but keep their
    // indexes 1, 2 and 0. Those indexes are the ids that cmdCommand_Click switches on, so the
    // order on screen can change without touching the handler.
    const int order[3] = {1, 2, 0};
    const float buttonsRight = columnLeft(1) + SampleWidth;
    const float buttonGap = (SampleWidth - 3 * ButtonWidth) / 3;
    for (int i = 0; i < 3; ++i) {
        cmdCommand[size_t(i)] = new QPushButton(captions[i], this);
        cmdCommand[size_t(i)]->setObjectName(Toolkit::IndexedName("cmdCommand", i));
        m_commands->addButton(cmdCommand[size_t(i)], i);
    }
    for (int k = 0; k < 3; ++k) {
        // Counted back from the right edge: the last button (k = 2) starts one width before it,
        // the first (k = 0) three widths and two gaps. With a gap of 340 / 3, about 113 twips, the
        // row begins one gap inside the column.
        const float left = buttonsRight - (3 - k) * ButtonWidth - (2 - k) * buttonGap;
        Toolkit::SetGeometryTwips(cmdCommand[size_t(order[k])], left, TotalsTop + (CalcHeight - ButtonHeight) / 2 + 60,
                                  ButtonWidth, ButtonHeight);
    }
    cmdCommand[0]->setToolTip(QStringLiteral("Click to exit"));
    cmdCommand[2]->setToolTip(QStringLiteral("Click to restart calculations of mean force values"));

    // The pace, under the button that starts the simulation.
    fraSpeed = new QGroupBox(QStringLiteral("Simulation Speed"), this);
    fraSpeed->setObjectName(QStringLiteral("fraSpeed"));
    Toolkit::SetGeometryTwips(fraSpeed, columnLeft(1), SpeedTop, SampleWidth, CalcHeight);
    // In the order of the Pace values, since the same index picks the tip, the caption and the
    // pace. The third tip's "four times" is the ratio of the Normal and Fast intervals, 16 and 4
    // ms.
    const QString speedTips[SimulationSpeed::PaceCount] = {
        QStringLiteral("Click to run the simulation slowly, to follow single molecules"),
        QStringLiteral("Click to run the simulation one step per picture shown"),
        QStringLiteral("Click to run the simulation four times faster"),
        QStringLiteral("Click to run the simulation as fast as the computer can")};
    const float optionWidth = (SampleWidth - 2 * Margin) / SimulationSpeed::PaceCount;
    for (int i = 0; i < SimulationSpeed::PaceCount; ++i) {
        auto* o = new QRadioButton(SimulationSpeed::Caption(SimulationSpeed::Pace(i)), fraSpeed);
        o->setObjectName(Toolkit::IndexedName("optSpeed", i));
        o->setToolTip(speedTips[i]);
        // Each button starts out of the Tab order; the toggled handler gives Tab focus to the one
        // that becomes checked.
        o->setFocusPolicy(Qt::ClickFocus);
        Toolkit::SetGeometryTwips(o, Margin + i * optionWidth, FrameTitle - 30, optionWidth - 40, BarHeight);
        optSpeed[size_t(i)] = o;
    }

    fraMacroView = new QGroupBox(QStringLiteral("Macroscopic Movement"), this);
    fraMacroView->setObjectName(QStringLiteral("fraMacroView"));
    Toolkit::SetGeometryTwips(fraMacroView, columnLeft(2), ControlsTop, SampleWidth, MacroHeight);
    // The vertical indicator takes the strip to the left, the horizontal one the strip below. That
    // leaves the picture 4840 - 420 - 120 = 4300 twips wide and 2940 - 330 - 120 - 240 - 60 = 2190
    // high, and each indicator as long as the side it runs along.
    const float macroLeft = Margin + IndicatorThickness + 60;
    const float macroWidth = SampleWidth - macroLeft - Margin;
    const float macroHeight = MacroHeight - FrameTitle - Margin - IndicatorThickness - 60;
    picMacroView = new PictureBox(fraMacroView, ImageSurface::ScaleMode::Twips);
    picMacroView->setObjectName(QStringLiteral("picMacroView"));
    picMacroView->setToolTip(QStringLiteral("Macroscopic view of Nimbulo's direction of movement"));
    Toolkit::SetGeometryTwips(picMacroView, macroLeft, FrameTitle, macroWidth, macroHeight);
    sizeSurface(picMacroView);
    picMacroView->Canvas()->setBackColor(White);
    picMacroView->Canvas()->Cls();

    // The indicators are scaled in pixels, unlike the other pictures, because DrawSquare computes
    // their corners as whole pixels.
    picForceYIndicator = new PictureBox(fraMacroView, ImageSurface::ScaleMode::Pixels);
    picForceYIndicator->setObjectName(QStringLiteral("picForceYIndicator"));
    picForceYIndicator->setToolTip(QStringLiteral("Vertical force indicator"));
    Toolkit::SetGeometryTwips(picForceYIndicator, Margin, FrameTitle, IndicatorThickness, macroHeight);
    picForceXIndicator = new PictureBox(fraMacroView, ImageSurface::ScaleMode::Pixels);
    picForceXIndicator->setObjectName(QStringLiteral("picForceXIndicator"));
    picForceXIndicator->setToolTip(QStringLiteral("Horizontal force indicator"));
    Toolkit::SetGeometryTwips(picForceXIndicator, macroLeft, FrameTitle + macroHeight + 60, macroWidth, IndicatorThickness);
    // The colours are set once here. DrawSquare names only the black of its zero line and leaves
    // the bar itself to these settings.
    for (PictureBox* box : {picForceXIndicator, picForceYIndicator}) {
        sizeSurface(box);
        DrawingSurface* s = box->Canvas();
        s->setBackColor(White);
        s->setForeColor(Red);
        s->setFillStyle(0);
        s->setFillColor(Red);
        s->Cls();
    }
}

// The balloon and the three magnifiers over the walls whose gas the samples show.
void frmMicroView::BuildMacroShapes()
{
    const float W = picMacroView->surface().ScaleWidth();
    const float H = picMacroView->surface().ScaleHeight();
    // All sizes come from the height, not the width, so the figure keeps its proportions when the
    // picture gets wider. For H = 2000 the body is 920 by 1160 and a lens has a radius of 260.
    const float bodyWidth = H * 0.46f, bodyHeight = H * 0.58f;
    const float cx = W / 2, cy = H * 0.54f;
    const float lensRadius = H * 0.13f;
    const float handle = lensRadius * 1.0f;
    // Half the square root of 2, so that a step of d both across and down has length 1. The handle
    // directions below are therefore unit vectors, and multiplying one by a radius gives exactly
    // that distance.
    const float d = 0.7071f;

    auto* body = new StaticShape(picMacroView, QStringLiteral("Nimbulo"), StaticShape::Kind::Oval,
                                 QRectF(cx - bodyWidth / 2, cy - bodyHeight / 2, bodyWidth, bodyHeight));
    body->setFillStyle(0);
    body->setFillColor(RGB(255, 150, 40));
    body->setBorderColor(RGB(170, 60, 0));
    body->setBorderWidth(2);

    // Entry 0 is unused, so that the indexes 1 to 3 match the names of the shapes: left, right and
    // top of the body.
    const QPointF centres[4] = {{}, {cx - bodyWidth / 2, cy}, {cx + bodyWidth / 2, cy}, {cx, cy - bodyHeight / 2}};
    // Each handle leaves its lens away from the balloon: down-left, down-right and up-right.
    const QPointF handleDir[4] = {{}, {-d, d}, {d, d}, {d, -d}};
    for (int i = 1; i <= 3; ++i) {
        const QPointF c = centres[i];
        auto* lens = new StaticShape(picMacroView, Toolkit::IndexedName("Magnifier", i), StaticShape::Kind::Circle,
                                     QRectF(c.x() - lensRadius, c.y() - lensRadius, 2 * lensRadius, 2 * lensRadius));
        lens->setBorderColor(RGB(40, 40, 40));
        lens->setBorderWidth(2);
        // The handle starts on the rim, one radius from the centre, and runs on in the same
        // direction, so it does not cross the lens.
        const QPointF from = c + handleDir[i] * lensRadius;
        const QPointF to = from + handleDir[i] * handle;
        // For a line the rectangle carries a start point and a signed extent: the width is
        // negative for handle 1 and the height for handle 3. Normalising the rectangle would make
        // those two slope the other way.
        auto* grip = new StaticShape(picMacroView, Toolkit::IndexedName("Handle", i), StaticShape::Kind::Line,
                                     QRectF(from, QSizeF(to.x() - from.x(), to.y() - from.y())));
        grip->setBorderColor(RGB(90, 50, 20));
        grip->setBorderWidth(3);
        // The half diagonal of the square is about 0.35 * 1.414 = 0.49 of the radius, so it lies
        // well inside the lens.
        const float side = lensRadius * 0.7f;
        auto* glass = new StaticShape(picMacroView, Toolkit::IndexedName("mirror", i), StaticShape::Kind::Square,
                                      QRectF(c.x() - side / 2, c.y() - side / 2, side, side));
        glass->setFillStyle(0);
        glass->setFillColor(RGB(200, 200, 200));
        glass->setBorderColor(RGB(40, 40, 40));
    }

    // Twips per pixel, which the shapes need to paint themselves on a pixel image. They are worked
    // out once and copied into the callback, which runs long after this method has returned; the
    // fixed window size keeps them valid.
    const double tx = picMacroView->surface().ScaleWidth() / picMacroView->surface().pixelWidth();
    const double ty = picMacroView->surface().ScaleHeight() / picMacroView->surface().pixelHeight();
    // The shapes never change: they are painted once into a transparent picture, which every
    // frame lays over the grid.
    picMacroView->setOverlay([this, tx, ty](QPainter& p) {
        const qreal dpr = p.device()->devicePixelRatioF();
        // The size is in device pixels: at a ratio of 2 an interior of 280 by 140 needs an image
        // of 560 by 280. The picture is made again when the size or the ratio changes, for example
        // on a move to another screen.
        const QSize size = picMacroView->contentsRect().size() * dpr;
        if (m_balloonPicture.size() != size || m_balloonPicture.devicePixelRatio() != dpr) {
            m_balloonPicture = QImage(size, QImage::Format_ARGB32_Premultiplied);
            m_balloonPicture.setDevicePixelRatio(dpr);
            // A new QImage holds undefined pixels; without the fill they would cover the grid.
            m_balloonPicture.fill(Qt::transparent);
            QPainter shapes(&m_balloonPicture);
            // Children are listed in the order they were created, so the body is painted first and
            // the lenses, handles and squares lie on top of it. Creating the shapes in another
            // order would change what covers what.
            for (const StaticShape* s : picMacroView->findChildren<StaticShape*>(QString(), Qt::FindDirectChildrenOnly))
                s->paint(shapes, tx, ty);
        }
        p.drawImage(QPointF(0, 0), m_balloonPicture);
    });
}

// Null for an index out of range and also once DestroySample has run, so a caller must check even
// a valid index.
const Gas* frmMicroView::Sample(int Index) const
{
    return Index >= 0 && Index < 3 ? m_Sample[size_t(Index)].get() : nullptr;
}

PictureBox* frmMicroView::picDraw(int Index) const
{
    return Index >= 0 && Index < 3 ? m_picDraw[size_t(Index)] : nullptr;
}

// Skips samples that are not there, which lets every handler run unchanged before the samples are
// made and after Exit has released them.
void frmMicroView::ForEachSample(const std::function<void(Gas&)>& f)
{
    for (auto& s : m_Sample)
        if (s)
            f(*s);
}

// Makes sure the handler runs even when the bar already stands at the value and so has no change
// to report. The mass bar, for instance, is built at 1; if the start mass is 1 too, only the
// direct call fills the label and sets the samples.
void frmMicroView::SetBarValue(HScrollBar* bar, int value, const std::function<void()>& handler)
{
    if (bar->value() == value)
        handler();
    else
        bar->setValue(value);
}

void frmMicroView::Form_Load() { InitialiseProgram(); }

void frmMicroView::InitialiseProgram()
{
    // Starting at 1 instead of 0 lets the first tick draw both bars, since the statistics give no
    // bar value while a normaliser is 0. A first total of 0.2 gives 0.2 / (2 * 1) = 0.1; once
    // twice the total passes 1, the normaliser grows with it.
    m_stats.setMaxFx(1.0f);
    m_stats.setMaxFy(1.0f);
    const GasSetup start;
    // All three samples are made before any start value is set, because the handlers pass each
    // value to whichever samples exist and would silently miss a later one.
    for (int i = 0; i < 3; ++i) {
        auto gas = std::make_unique<Gas>();
        gas->setCanvas(m_picDraw[size_t(i)]->Canvas());
        gas->setWall(int16_t(i));
        gas->setSolidLiquidTemperature(start.SolidLiquidTemperature);
        gas->setLiquidGasTemperature(start.LiquidGasTemperature);
        // Half of the bar's upper end, 330 / 2 = 165, and not a value the bar can reach.
        gas->setEquilibriumTemperature(CInt(HScrTemp->Max() / 2.0));
        m_Sample[size_t(i)] = std::move(gas);
    }
    for (int i = 0; i < 3; ++i)
        m_Sample[size_t(i)]->setWallCoord(GasSetup::WallCoordFor(int16_t(i), m_picDraw[size_t(i)]->surface()));
    chkFilledMolecules->setChecked(false);
    SetBarValue(HScrMass, start.MoleculesMass, [this] { HScrMass_Change(); });
    SetBarValue(HScrRadius, start.Radius, [this] { HScrRadius_Change(); });
    ForEachSample([](Gas& g) {
        g.setExternalForceX(0);
        g.setExternalForceY(0);
    });
    SetBarValue(HScrTemp, start.Temperature, [this] { HScrTemp_Change(); });
    // The bar counts hundredths: a time step of 0.05 becomes position 5, and HScrdt_Change divides
    // by 100 again.
    SetBarValue(HScrdt, CInt(start.TimeStep * 100.0), [this] { HScrdt_Change(); });
    chkDrawGrid->setChecked(false);
    ForEachSample([](Gas& g) {
        g.setMoleculesKapaX(0);
        g.setMoleculesKapaY(0);
        g.setLatticeKapaX(0);
        g.setLatticeKapaY(0);
    });
    ChkPerturbation->setChecked(start.Perturbation);
    // The pace chosen last, in this window or another, holds while the program runs.
    optSpeed[size_t(SimulationSpeed::Current())]->setChecked(true);
    m_SimulationTimer->setInterval(SimulationSpeed::TimerInterval(SimulationSpeed::Current()));
    // The counts come last because their handler builds and draws the molecules, which should find
    // mass, radius, temperature and the rest in place. The second call builds them anew with the
    // rows as well.
    SetBarValue(HScrNoOfMolecules[0], start.Columns, [this] { HScrNoOfMolecules_Change(0); });
    SetBarValue(HScrNoOfMolecules[1], start.Rows, [this] { HScrNoOfMolecules_Change(1); });
}

// Leaves the three pointers null rather than dangling; the tick, the paint handler and
// ForEachSample all test for that.
void frmMicroView::DestroySample()
{
    for (auto& s : m_Sample)
        s.reset();
}

// Inside an MDI area the view sits in a sub-window. Closing or centring only the view would leave
// that frame behind, so both go through this method.
QWidget* frmMicroView::OuterWindow()
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        return sub;
    return this;
}

void frmMicroView::cmdCommand_Click(int Index)
{
    switch (Index) {
    case 0:
        // The samples go first, while the window is still open. A tick or paint that arrives
        // before the close is finished finds null pointers and does nothing with them.
        DestroySample();
        OuterWindow()->close();
        break;
    case 1: {
        QPushButton* b = cmdCommand[1];
        // The caption is the only record of whether the simulation runs. Changing the words on the
        // button means changing these comparisons and the assignments below with them.
        if (b->text() == QLatin1String("Simulate")) {
            b->setToolTip(QStringLiteral("Click to pause simulation"));
            // Each start, also after a pause, begins new sums and means but keeps the bars' scale.
            // If an earlier total of 200 left the normaliser at 400, a new total of 50 shows as 50
            // / 800 = 0.0625.
            InitialiseCounters();
            b->setText(QStringLiteral("Pause"));
            m_SimulationTimer->start();
        } else if (b->text() == QLatin1String("Pause")) {
            b->setToolTip(QStringLiteral("Click to begin simulation"));
            m_SimulationTimer->stop();
            b->setText(QStringLiteral("Simulate"));
        }
        break;
    }
    case 2:
        // Unlike a new start, this also resets the normalisers, so the bars find their scale again
        // from the next force.
        ClearHistory();
        break;
    default:
        break;
    }
}

void frmMicroView::SimulationTimer_Timer()
{
    float FLeft = 0, FRight = 0, FTop = 0, FBottom = 0;
    // Each sample reports four forces, but only the one for its own wall counts; the others land
    // in these variables, which are overwritten and not read. Adding them in would mix in walls
    // that the sample does not stand for.
    float scratch1 = 0, scratch2 = 0, scratch3 = 0;
    if (m_Sample[0])
        m_Sample[0]->ShowNextSnapshot(FLeft, scratch1, scratch2, scratch3);
    if (m_Sample[1])
        m_Sample[1]->ShowNextSnapshot(scratch1, FRight, scratch2, scratch3);
    if (m_Sample[2])
        m_Sample[2]->ShowNextSnapshot(scratch1, scratch2, FTop, scratch3);
    // No sample watches the bottom wall: its force stays 0. The grid is drawn with the frame.
    UpdateForceIndicators(FLeft, FRight, FTop, FBottom);
}

void frmMicroView::picDraw_Paint(int Index)
{
    // A paint can arrive when there is no sample, during construction or after Exit; the box then
    // keeps what it has.
    if (Index >= 0 && Index < 3 && m_Sample[size_t(Index)])
        m_Sample[size_t(Index)]->DrawGas();
}

void frmMicroView::HScrMass_Change()
{
    const int v = HScrMass->Value();
    lblMass->setText(QStringLiteral("m=%1").arg(v));
    // The bar ends at 500, so the value fits the 16-bit parameter. A wider range for any of these
    // bars must stay below 32768.
    ForEachSample([v](Gas& g) { g.setMoleculesMass(int16_t(v)); });
}

void frmMicroView::HScrRadius_Change()
{
    const int v = HScrRadius->Value();
    lblRadius->setText(QStringLiteral("R=%1").arg(v));
    ForEachSample([v](Gas& g) { g.setRadius(int16_t(v)); });
}

void frmMicroView::HScrRadius_Scroll() { HScrRadius_Change(); }

void frmMicroView::HScrTemp_Change()
{
    const int t = HScrTemp->Value();
    lblTemp->setText(QStringLiteral("T=%1").arg(t));
    ForEachSample([t](Gas& g) { g.setTemperature(int16_t(t)); });
    // Red for a gas, blue for a solid, black for a liquid.
    QColor colour = Qt::black;
    // Both limits belong to the outer states: a temperature equal to the upper one counts as gas,
    // one equal to the lower as solid. The first sample speaks for all, since InitialiseProgram
    // gives the three the same limits; without it the text stays black.
    if (const Gas* g = m_Sample[0].get()) {
        if (t >= g->LiquidGasTemperature())
            colour = QColor(255, 0, 0);
        else if (t <= g->SolidLiquidTemperature())
            colour = QColor(0, 0, 255);
    }
    QPalette pal = lblTemp->palette();
    pal.setColor(QPalette::WindowText, colour);
    lblTemp->setPalette(pal);
}

void frmMicroView::HScrTemp_Scroll() { HScrTemp_Change(); }

void frmMicroView::HScrdt_Change()
{
    const float dt = float(HScrdt->Value() / 100.0);
    ForEachSample([dt](Gas& g) { g.setTimeStep(dt); });
    // The label shows the step read back from the sample, not the one just sent, so it tells what
    // the simulation works with. Without a sample the old text stays.
    if (const Gas* g = m_Sample[0].get())
        lbldt->setText(QStringLiteral("dt=") + FloatText(g->TimeStep()));
}

void frmMicroView::HScrdt_Scroll() { HScrdt_Change(); }

void frmMicroView::HScrNoOfMolecules_Change(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    // The order matters: the molecules go while the old counts still hold, then the new count is
    // set, and only then are molecules built and drawn. A change of the counts therefore restarts
    // every sample from its initial arrangement.
    ForEachSample([](Gas& g) { g.DestroyMolecules(); });
    const int v = HScrNoOfMolecules[size_t(Index)]->Value();
    if (Index == 0)
        ForEachSample([v](Gas& g) { g.setColumnsOfMolecules(int16_t(v)); });
    else
        ForEachSample([v](Gas& g) { g.setRowsOfMolecules(int16_t(v)); });
    // Adding the index to 'x' gives 'x' for the columns and 'y' for the rows, as in "Nx=5" and
    // "Ny=4".
    lblNoOfMolecules[size_t(Index)]->setText(QStringLiteral("N%1=%2").arg(QChar('x' + Index)).arg(v));
    ForEachSample([](Gas& g) {
        g.InitialiseParticles();
        g.DrawGas();
    });
}

void frmMicroView::HScrNoOfMolecules_Scroll(int Index) { HScrNoOfMolecules_Change(Index); }

void frmMicroView::chkFilledMolecules_Click()
{
    const bool on = chkFilledMolecules->isChecked();
    ForEachSample([on](Gas& g) { g.setFilledMolecules(on); });
    // Redrawn at once, so that the choice also shows while the simulation is paused. All samples
    // get the setting before the first is drawn.
    ForEachSample([](Gas& g) { g.DrawGas(); });
}

void frmMicroView::ChkRandomDrawColor_Click()
{
    const bool on = ChkRandomDrawColor->isChecked();
    ForEachSample([on](Gas& g) { g.setRandomDrawColor(on); });
    ForEachSample([](Gas& g) { g.DrawGas(); });
}

void frmMicroView::chkDrawCenterLine_Click()
{
    const bool on = chkDrawCenterLine->isChecked();
    ForEachSample([on](Gas& g) { g.setDrawCenterLine(on); });
    ForEachSample([](Gas& g) { g.DrawGas(); });
}

void frmMicroView::chkDrawGrid_Click()
{
    const bool on = chkDrawGrid->isChecked();
    // The handler asks for no redraw of its own, unlike those for the look of the molecules.
    ForEachSample([on](Gas& g) { g.setGridOn(on); });
}

void frmMicroView::ChkLeaveTrail_Click()
{
    const bool on = ChkLeaveTrail->isChecked();
    ForEachSample([on](Gas& g) { g.setLeaveTrail(on); });
}

void frmMicroView::ChkPerturbation_Click()
{
    const bool on = ChkPerturbation->isChecked();
    ForEachSample([on](Gas& g) { g.setPerturbation(on); });
}

void frmMicroView::ChkObserveSingleMolecule_Click()
{
    // The colour options mean nothing while one molecule is followed.
    if (ChkObserveSingleMolecule->isChecked()) {
        // The boxes are disabled, not unchecked, so the user's choices are still there when the
        // single molecule is let go.
        chkFilledMolecules->setEnabled(false);
        ChkRandomDrawColor->setEnabled(false);
        ForEachSample([](Gas& g) { g.setObserveSingleMolecule(true); });
    } else {
        ForEachSample([](Gas& g) { g.setObserveSingleMolecule(false); });
        chkFilledMolecules->setEnabled(true);
        ChkRandomDrawColor->setEnabled(true);
    }
}

void frmMicroView::optSpeed_Click(int Index)
{
    // The pace is kept for the whole program, so a window opened later starts with it; only this
    // window's timer is changed here.
    SimulationSpeed::setCurrent(SimulationSpeed::FromIndex(Index));
    // A running timer takes the new pace at once.
    m_SimulationTimer->setInterval(SimulationSpeed::TimerInterval(SimulationSpeed::Current()));
}

void frmMicroView::RequestForceFrame()
{
    m_forceTextsPending = true;
    // A timer already running is not started again. Ticks that come closer together than the
    // interval would otherwise push the timeout ahead of them, and it would not fire while the
    // simulation runs.
    if (!m_labelFrame->isActive())
        m_labelFrame->start();
    if (!m_indicatorFrame->isActive())
        m_indicatorFrame->start();
}

void frmMicroView::ShowForceLabels()
{
    // This also runs from the event filter, where the fallback timer may still be waiting;
    // stopping it avoids a second, needless pass. Restarting the clock opens the next waiting
    // period.
    m_labelFrame->stop();
    m_labelClock.start();
    m_forceTextsPending = false;
    // Before the first tick the labels keep their captions.
    if (m_stats.Text(WallForceStats::CurrentLeft).isEmpty())
        return;
    for (int i = 0; i < WallForceStats::ForceTextCount; ++i)
        m_forceLabels[size_t(i)]->setText(m_stats.Text(WallForceStats::ForceText(i)));
}

// The bars and the grid are drawn just before the window paints a frame of the pictures, so that
// one pass paints them all; the labels take their texts then too, but only a few times a second:
// numbers that change with every frame cannot be read. When no picture changes, timers show them
// on their own.
void frmMicroView::WatchPaintingWindow()
{
    // Qt sends the update request for a whole window to its top-level widget, so that one is
    // watched, not this view. When the view is docked into another window the filter moves along;
    // otherwise the old window would go on triggering the drawing.
    QWidget* top = window();
    if (top == m_paintingWindow)
        return;
    if (m_paintingWindow)
        m_paintingWindow->removeEventFilter(this);
    m_paintingWindow = top;
    top->installEventFilter(this);
}

bool frmMicroView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && watched == m_paintingWindow) {
        ShowForceIndicators();
        // The clock is invalid until the labels have been shown once, so the first figures appear
        // without a wait. If the period is not over, the pending mark stays set and a later frame
        // or the timer shows them.
        if (m_forceTextsPending && (!m_labelClock.isValid() || m_labelClock.elapsed() >= LabelInterval))
            ShowForceLabels();
    }
    // The event is passed on, not consumed: the window still has to do the painting for which the
    // pictures were just prepared.
    return QWidget::eventFilter(watched, event);
}

void frmMicroView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A new parent can mean a new top-level window, and the filter has to follow it.
    if (event->type() == QEvent::ParentChange)
        WatchPaintingWindow();
}

void frmMicroView::UpdateForceIndicators(const float& FLeft, const float& FRight, const float& FTop, const float& FBottom)
{
    // Every tick enters the statistics, even when several fall between two frames; only the
    // display skips the ones in between.
    m_stats.AddSnapshot(FLeft, FRight, FTop, FBottom);
    RequestForceFrame();
}

void frmMicroView::ShowForceIndicators()
{
    m_indicatorFrame->stop();
    // Without a new tick there is nothing to draw. The check also ends the chain when the update
    // at the bottom causes another update request: the mark is cleared by then.
    if (!m_stats.takeChanged())
        return;
    // Each is drawn from scratch: the latest tick alone decides what it shows, and a picture that
    // would come out as it stands is left alone (a growing total keeps its bar at a quarter).
    const auto unchanged = [](const Drawn& d, PictureBox* box, float a, float b) {
        // The figure count noted after the last drawing must still hold, so anything else drawn on
        // the surface since forces a new picture. The values are compared exactly on purpose:
        // totals of 300 and then 310 give 300 / 1200 and 310 / 1240, both 0.25.
        return d.figures == box->surface().figureCount() && d.a == a && d.b == b;
    };
    const auto bar = [&](int16_t Indicator, PictureBox* box, Drawn& d, std::optional<float> value) {
        if (!value)
            return;
        if (unchanged(d, box, *value, 0)) {
            // The corner points are shared by both bars. Restoring them leaves the member as a
            // real drawing would have left it.
            m_SquarePoints = d.corners;
            return;
        }
        DrawSquare(Indicator, box, *value);
        // Noted after the drawing, because drawing changes the figure count; a count taken before
        // it would not match the next time.
        d = {box->surface().figureCount(), *value, 0, m_SquarePoints};
    };
    bar(1, picForceXIndicator, m_drawnBarX, m_stats.BarX());
    bar(0, picForceYIndicator, m_drawnBarY, m_stats.BarY());
    // The grid always has an offset, so unlike the bars it needs no test for a missing value.
    if (!unchanged(m_drawnGrid, picMacroView, m_stats.GridOffsetX(), m_stats.GridOffsetY())) {
        DrawMacroGrid();
        m_drawnGrid = {picMacroView->surface().figureCount(), m_stats.GridOffsetX(), m_stats.GridOffsetY(), {}};
    }
    // Shown in the pass that is about to paint, not one frame later.
    for (PictureBox* box : {picForceXIndicator, picForceYIndicator, picMacroView})
        if (box->surface().takeDirty())
            box->update(box->contentsRect());
}

void frmMicroView::DrawSquare(int16_t Indicator, PictureBox* box, float& value)
{
    DrawingSurface& s = *box->Canvas();
    const double W = s.ScaleWidth(), H = s.ScaleHeight();
    QPoint zeroFrom, zeroTo;
    if (Indicator == 0) {
        // A value of 0 lies in the middle. With H = 100, a value of 0.25 gives mid = 50 and end =
        // 75, and -0.25 gives end = 25. As values stay within -0.5 to 0.5, the bar ends inside the
        // box.
        const int32_t mid = CLng(H / 2), end = CLng((value + 0.5) * H), w = CLng(W);
        m_SquarePoints = {QPoint(0, mid), QPoint(w, mid), QPoint(w, end), QPoint(0, end)};
        zeroFrom = QPoint(0, mid);
        zeroTo = QPoint(w, mid);
    } else {
        // The same for the horizontal bar, with the axes exchanged: for any indicator but 0 the
        // value runs along the width.
        const int32_t mid = CLng(W / 2), end = CLng((value + 0.5) * W), h = CLng(H);
        m_SquarePoints = {QPoint(mid, 0), QPoint(mid, h), QPoint(end, h), QPoint(end, 0)};
        zeroFrom = QPoint(mid, 0);
        zeroTo = QPoint(mid, h);
    }
    // The old bar is wiped first, since the new one may be shorter or lie on the other side of the
    // middle.
    s.Cls();
    s.setDrawWidth(1);
    s.setPolyFillMode(2);
    s.Polygon(m_SquarePoints.data(), 4);
    s.setDrawWidth(3);
    // Drawn after the bar, so that the zero line stays visible on top of its edge, and also marks
    // the place when the value is 0 and the bar has no extent.
    s.Line(float(zeroFrom.x()), float(zeroFrom.y()), float(zeroTo.x()), float(zeroTo.y()), Black);
}

void frmMicroView::DrawMacroGrid()
{
    DrawingSurface& s = *picMacroView->Canvas();
    s.Cls();
    const float L = s.ScaleLeft(), T = s.ScaleTop(), W = s.ScaleWidth(), H = s.ScaleHeight();
    // One spacing more on each side covers an offset of up to 200 either way. For W = 4300 the
    // last line is at 4400; shifted by 200 it stands at 4200, still within one spacing of the
    // edge, so no gap opens.
    const int xEnd = CInt(double(W) + 200), yEnd = CInt(double(H) + 200);
    for (int x = -200; x <= xEnd; x += 200)
        s.LineStep(x - m_stats.GridOffsetX(), T, 0, H, s.ForeColor());
    for (int y = -200; y <= yEnd; y += 200)
        s.LineStep(L, y - m_stats.GridOffsetY(), W, 0, s.ForeColor());
}

void frmMicroView::InitialiseCounters() { m_stats.InitialiseCounters(); }

// Neither this nor InitialiseCounters marks the statistics as changed, so the bars, the grid and
// the labels keep their last look until the next tick.
void frmMicroView::ClearHistory() { m_stats.ClearHistory(); }

void frmMicroView::Form_Resize() { CenterForm(this); }

void frmMicroView::Form_Unload(int& Cancel)
{
    Cancel = 0;
    // An unloaded window's timer stops with it.
    m_SimulationTimer->stop();
    // The fallback timers stop as well, so that no display pass follows the closing of the window.
    m_labelFrame->stop();
    m_indicatorFrame->stop();
}

void frmMicroView::closeEvent(QCloseEvent* event)
{
    int Cancel = 0;
    // Cancel is passed by reference and decides below whether the window may close; a reason to
    // keep it open would be reported by setting it to non-zero in Form_Unload.
    Form_Unload(Cancel);
    if (Cancel)
        event->ignore();
    else
        event->accept();
}

void frmMicroView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmMicroView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Needed besides changeEvent: a view created with its parent gets no parent change, and by the
    // time it is shown its top-level window is known.
    WatchPaintingWindow();
    // Inside the main window the sub-window is what moves; centre it once it holds the view.
    if (OuterWindow() != m_centredFrame) {
        // Remembered so that hiding and showing the view again leaves it where the user has moved
        // it; only a new outer window is centred.
        m_centredFrame = OuterWindow();
        Form_Resize();
    }
}
