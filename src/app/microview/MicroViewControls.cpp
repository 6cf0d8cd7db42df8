/*
 * Builds every control of the microscopic view's form: three gas samples, a force chart and
 * readings under each, the balloon with its indicators, and the parameter bars, check boxes and
 * buttons. BuildControls runs the build steps in a fixed order, since later steps use widgets made
 * by earlier ones. All positions are twips computed at compile time from a few base sizes, with
 * static asserts that tie the sums to the client area. The widgets belong to their Qt parents,
 * while the members only point at them. After the build, just the balloon picture is still worked
 * on here, by an overlay that runs when its box is painted.
 */
#include "app/microview/MicroViewControls.h"

#include "app/surface/HScrollBar.h"
#include "app/surface/PictureBox.h"
#include "app/surface/TextFit.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"
#include "core/experiment/Experiment.h"
#include "core/microview/StaticShape.h"
#include "core/model/GasSetup.h"
#include "core/surface/DisplaySize.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Red marks the two force indicators, and white is the ground of each drawing box.
constexpr Color Red = RGB(255, 0, 0);
constexpr Color White = RGB(255, 255, 255);

// Layout, in twips: three columns of samples with the force on each wall under its sample,
// a fourth column for the balloon's movement and the totals, the controls below.
constexpr float Margin = 120;
constexpr float Gap = 120;
constexpr float FrameTitle = 330;
constexpr float SampleWidth = 4840;
constexpr float SampleHeight = 4800;
constexpr float MacroWidth = 3800;
// The samples end at 120 + 4800 = 4920, so the force frames start at 5010. Later heights chain
// from this one, and a change to SampleHeight moves everything below it.
constexpr float CalcTop = Margin + SampleHeight + 90;
constexpr float ChartHeight = 900;
constexpr float LineHeight = 240;
// A chart, then the current force on a line and the mean on two.
constexpr float CalcHeight = FrameTitle + ChartHeight + 45 + 3 * LineHeight + 45;
// CalcHeight is 330 + 900 + 45 + 720 + 45 = 2040, which puts the controls at 5010 + 2040 + 90 =
// 7140. The totals frame starts at this same height in the fourth column.
constexpr float ControlsTop = CalcTop + CalcHeight + 90;
constexpr float BarRowPitch = 480;
constexpr float BarHeight = 255;
constexpr float BarLabelWidth = 1000;
// What the value label and a gap of 40 leave of a sample's width: 4840 - 1000 - 40 = 3800. A bar
// therefore ends flush with the sample above it.
constexpr float BarWidth = SampleWidth - BarLabelWidth - 40;
// Two rows of bars lie above the check boxes: 7140 + 2 * 480 = 8100.
constexpr float CheckTop = ControlsTop + 2 * BarRowPitch;
constexpr float CheckRowPitch = 360;
// Check box columns: the longest caption gets the widest column.
constexpr float CheckColumn[4] = {0, 2900, 5400, 7800};
// Each width stops 40 short of the next column, for example 2900 + 2460 = 5360 before 5400. The
// last box ends at 7800 + 2000 = 9800 from the first column, which is 9920 on the form, and the
// speed frame begins at 10040. Columns and widths must be changed together.
constexpr float CheckWidth[4] = {2860, 2460, 2360, 2000};
constexpr float SpeedHeight = 660;
constexpr float ButtonWidth = 1500;
constexpr float FileButtonWidth = 2200;
constexpr float ButtonHeight = 420;
// Two rows of check boxes and a gap of 150 give 8100 + 720 + 150 = 8970.
constexpr float ButtonsTop = CheckTop + 2 * CheckRowPitch + 150;
constexpr float IndicatorThickness = 240;
// Room for two readings of two lines each: 330 + 960 + 60 + 90 = 1440.
constexpr float TotalsHeight = FrameTitle + 4 * LineHeight + 60 + 90;
// The button row needs 8970 + 420 + 240 = 9630 twips of height. A taller sample, chart or row
// stops the build here instead of pushing the buttons out of the window.
static_assert(ButtonsTop + ButtonHeight + 2 * Margin <= MicroViewControls::ClientHeight,
              "the controls fit the client area");
// The fourth column is checked by itself, because the totals do not share the rows of the other
// controls: 7140 + 1440 + 120 = 8700.
static_assert(ControlsTop + TotalsHeight + Margin <= MicroViewControls::ClientHeight, "the totals fit the client area");
// An equality, not a limit: 120 + 14520 + 360 + 3800 + 120 = 18920. Comparing floats exactly works
// because these are whole numbers small enough for a float to hold without rounding.
static_assert(Margin + 3 * SampleWidth + 3 * Gap + MacroWidth + Margin == MicroViewControls::ClientWidth,
              "the frames fill the width");
// The same client size is also written in DisplaySize's table, so a change of either must be made
// in both.
static_assert(DisplaySize::LargestWindows[1].width() == MicroViewControls::ClientWidth
                  && DisplaySize::LargestWindows[1].height() == MicroViewControls::ClientHeight,
              "the display size fits the screen to this window");

// Columns 0 to 2 hold the samples, column 3 the balloon.
float columnLeft(int i) { return Margin + i * (SampleWidth + Gap); }

// The parent decides whose coordinates the label's later geometry is in: a force frame for the
// readings, the form itself for the parameter values.
QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, const TrText& tip)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    // Texts such as "<Fx> =" are shown as they are, never read as markup.
    l->setTextFormat(Qt::PlainText);
    Translated::SetToolTip(l, tip);
    return l;
}

// The box starts off, and its place is given later by the table in BuildChecks.
QCheckBox* makeCheck(QWidget* parent, const QString& name, const TrText& caption, const TrText& tip)
{
    auto* c = new QCheckBox(parent);
    Translated::SetText(c, caption);
    c->setObjectName(name);
    Translated::SetToolTip(c, tip);
    c->setChecked(false);
    return c;
}

// The range is set before the value, since a start value outside the range in force could be
// clipped. The bar gets its geometry later, from the table in BuildBars.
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
void sizeSurface(PictureBox* box) { box->surface().resize(box->contentsRect().width(), box->contentsRect().height()); }

} // namespace

// Keep the order: it is the order of the controls among their siblings.
void MicroViewControls::BuildControls(QWidget* form)
{
    // Qt also takes its default Tab order from the order of creation, so moving a step changes how
    // the keyboard walks the form. BuildMacroShapes needs the box that BuildMacroView makes and
    // sizes, and FitTexts needs the buttons of two earlier steps, so it comes last.
    BuildSamples(form);
    BuildCalculations(form);
    BuildBars(form);
    BuildChecks(form);
    BuildCommandButtons(form);
    BuildSpeed(form);
    BuildMacroView(form);
    BuildMacroShapes();
    FitTexts();
}

// Each list is handed over as one row, so the four speeds are fitted together and the two file
// buttons together. The pointers must already be set by BuildSpeed and BuildCommandButtons.
void MicroViewControls::FitTexts()
{
    TextFit::FitRow({optSpeed[0], optSpeed[1], optSpeed[2], optSpeed[3]});
    TextFit::FitRow({cmdOpenExperiment, cmdSaveExperiment});
}

void MicroViewControls::BuildSamples(QWidget* form)
{
    // QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the source text in
    // the array. The lookup happens through TrText, whose context must be the same
    // "MicroViewControls", or no translation is found.
    const char* const wallNames[3] = {QT_TRANSLATE_NOOP("MicroViewControls", "Left Wall"),
                                      QT_TRANSLATE_NOOP("MicroViewControls", "Right Wall"),
                                      QT_TRANSLATE_NOOP("MicroViewControls", "Top Wall")};
    // Index 0 is the left wall, 1 the right and 2 the top. The charts, the readings and the
    // magnifiers over the balloon follow this order, but the calculation frames do not.
    for (int i = 0; i < 3; ++i) {
        QGroupBox* f = new QGroupBox(form);
        Translated::SetText(f, TrText{"MicroViewControls", wallNames[i]});
        f->setObjectName(Toolkit::IndexedName("fraDraw", i));
        Toolkit::SetGeometryTwips(f, columnLeft(i), Margin, SampleWidth, SampleHeight);
        fraDraw[size_t(i)] = f;

        // The box is a child of its frame, so its position counts from the frame's corner. It is
        // 4840 - 240 = 4600 wide and 4800 - 330 - 120 = 4350 high.
        auto* pic = new PictureBox(f, ImageSurface::ScaleMode::Twips);
        pic->setObjectName(Toolkit::IndexedName("picDraw", i));
        Translated::SetToolTip(pic, TrText("MicroViewControls", "Microscopic view of gas molecules' movement"));
        Toolkit::SetGeometryTwips(pic, Margin, FrameTitle, SampleWidth - 2 * Margin,
                                  SampleHeight - FrameTitle - Margin);
        // This has to follow SetGeometryTwips, because the surface takes its size from the box's
        // interior as it is at this moment.
        sizeSurface(pic);
        DrawingSurface* s = pic->Canvas();
        s->setBackColor(White);
        // In Xor mode, drawing the same shape twice in the same place brings back what was under
        // it. A molecule can thus be wiped by drawing it again, without clearing the sample, as
        // long as both drawings match exactly.
        s->setDrawMode(DrawModeXor);
        s->Cls();
        m_picDraw[size_t(i)] = pic;
    }
}

// Makes the frames first, then the charts and labels inside them, and last the list of force
// labels. The frames are numbered differently from the samples, so the walls go through wallFrames
// instead of using the sample's index directly.
void MicroViewControls::BuildCalculations(QWidget* form)
{
    // The force on each wall under its sample, as a chart over its readings; the totals under
    // the balloon.
    const char* const calcNames[4] = {QT_TRANSLATE_NOOP("MicroViewControls", "Calculations of Totals"),
                                      QT_TRANSLATE_NOOP("MicroViewControls", "Left Wall Calculations"),
                                      QT_TRANSLATE_NOOP("MicroViewControls", "Top Wall Calculations"),
                                      QT_TRANSLATE_NOOP("MicroViewControls", "Right Wall Calculations")};
    // Frame 0 holds the totals, and 1, 2 and 3 are left, top and right. The object names carry
    // these numbers too.
    for (int i = 0; i < 4; ++i) {
        fraCalculations[size_t(i)] = new QGroupBox(form);
        Translated::SetText(fraCalculations[size_t(i)], TrText{"MicroViewControls", calcNames[i]});
        fraCalculations[size_t(i)]->setObjectName(Toolkit::IndexedName("fraCalculations", i));
    }
    // Frame of the wall of sample 0, 1 and 2.
    const std::array<QGroupBox*, 3> wallFrames = {fraCalculations[1], fraCalculations[3], fraCalculations[2]};
    // Each frame takes the column of its sample, so frame 3, the right wall, stands in column 1
    // and frame 2, the top wall, in column 2.
    for (int i = 0; i < 3; ++i)
        Toolkit::SetGeometryTwips(wallFrames[size_t(i)], columnLeft(i), CalcTop, SampleWidth, CalcHeight);
    Toolkit::SetGeometryTwips(fraCalculations[0], columnLeft(3), ControlsTop, MacroWidth, TotalsHeight);

    // These tips are in sample order, left, right and top, unlike calcNames above. The tip for the
    // top wall mentions no predicted force.
    const char* const chartTips[3] = {
        QT_TRANSLATE_NOOP("MicroViewControls",
                          "Force on the left wall in time: a spike for each hit, the mean and its error, the force "
                          "kinetic theory predicts (dashed) and, on the right, the force now"),
        QT_TRANSLATE_NOOP("MicroViewControls",
                          "Force on the right wall in time: a spike for each hit, the mean and its error, the force "
                          "kinetic theory predicts (dashed) and, on the right, the force now"),
        QT_TRANSLATE_NOOP("MicroViewControls", "Force on the top wall in time: a spike for each hit, the mean and its "
                                               "error and, on the right, the force now")};
    const float innerWidth = SampleWidth - 2 * Margin;
    for (int i = 0; i < 3; ++i) {
        // The chart is scaled in pixels, whereas the samples above it are scaled in twips. Drawing
        // code cannot carry coordinates from one to the other.
        auto* chart = new PictureBox(wallFrames[size_t(i)], ImageSurface::ScaleMode::Pixels);
        chart->setObjectName(Toolkit::IndexedName("picForceChart", i));
        Translated::SetToolTip(chart, TrText{"MicroViewControls", chartTips[i]});
        Toolkit::SetGeometryTwips(chart, Margin, FrameTitle, innerWidth, ChartHeight);
        sizeSurface(chart);
        chart->Canvas()->setBackColor(White);
        chart->Canvas()->Cls();
        picForceChart[size_t(i)] = chart;
    }
    // The readings start at 330 + 900 + 45 = 1275. The current force takes one line, to 1515, and
    // the mean two, to 1995, which leaves the 45 at the bottom that CalcHeight allows for.
    const float readingTop = FrameTitle + ChartHeight + 45;
    const auto placePair = [&](QLabel* current, QLabel* mean) {
        Toolkit::SetGeometryTwips(current, Margin, readingTop, innerWidth, LineHeight);
        Toolkit::SetGeometryTwips(mean, Margin, readingTop + LineHeight, innerWidth, 2 * LineHeight);
    };
    const char* const currentTips[2] = {QT_TRANSLATE_NOOP("MicroViewControls", "Current value of force on left wall"),
                                        QT_TRANSLATE_NOOP("MicroViewControls", "Current value of force on right wall")};
    const char* const meanTips[2] = {QT_TRANSLATE_NOOP("MicroViewControls", "Mean value of force on left wall"),
                                     QT_TRANSLATE_NOOP("MicroViewControls", "Mean value of force on right wall")};
    // Only the side walls have a horizontal force, so there are two Fx pairs, for samples 0 and 1.
    // The top wall has a vertical force and gets its single Fy pair below.
    for (int i = 0; i < 2; ++i) {
        QGroupBox* f = wallFrames[size_t(i)];
        lblCurrentFx[size_t(i)] = makeLabel(f, Toolkit::IndexedName("lblCurrentFx", i), QString(),
                                            TrText{"MicroViewControls", currentTips[i]});
        lblMeanFx[size_t(i)] =
            makeLabel(f, Toolkit::IndexedName("lblMeanFx", i), QString(), TrText{"MicroViewControls", meanTips[i]});
        placePair(lblCurrentFx[size_t(i)], lblMeanFx[size_t(i)]);
    }
    // Frame 2 is the top wall's frame, the same one as wallFrames[2].
    lblCurrentFy = makeLabel(fraCalculations[2], QStringLiteral("lblCurrentFy"), QString(),
                             TrText("MicroViewControls", "Current value of force on top wall"));
    lblMeanFy = makeLabel(fraCalculations[2], QStringLiteral("lblMeanFy"), QString(),
                          TrText("MicroViewControls", "Mean value of force on top wall"));
    placePair(lblCurrentFy, lblMeanFy);
    lblFxMeanTotal = makeLabel(fraCalculations[0], QStringLiteral("lblFxMeanTotal"), QString(),
                               TrText("MicroViewControls", "Mean value (in time) of horizontal force"));
    lblFyMeanTotal = makeLabel(fraCalculations[0], QStringLiteral("lblFyMeanTotal"), QString(),
                               TrText("MicroViewControls", "Mean value (in time) of vertical force"));
    const float totalsWidth = MacroWidth - 2 * Margin;
    // The first total runs from 300 to 780 and the second from 840 to 1320, leaving 120 free at
    // the bottom of the 1440 high frame.
    Toolkit::SetGeometryTwips(lblFxMeanTotal, Margin, FrameTitle - 30, totalsWidth, 2 * LineHeight);
    Toolkit::SetGeometryTwips(lblFyMeanTotal, Margin, FrameTitle + 2 * LineHeight + 30, totalsWidth, 2 * LineHeight);
    // The order is a contract with whoever fills the texts by index: current left, right and top,
    // then the means in the same wall order, then the horizontal and vertical totals. The mean of
    // a wall is thus three places after its current force, as with 1 and 4 for the right wall.
    m_forceLabels = {lblCurrentFx[0], lblCurrentFx[1], lblCurrentFy,   lblMeanFx[0],
                     lblMeanFx[1],    lblMeanFy,       lblFxMeanTotal, lblFyMeanTotal};
    for (int i = 0; i < WallForceStats::ForceTextCount; ++i) {
        // Opaque: a new value repaints the label alone, not the frame behind it.
        m_forceLabels[size_t(i)]->setAutoFillBackground(true);
    }
}

// Creates each bar with its label first and places them afterwards from a table. The order among
// siblings and the place on the form can therefore be changed independently.
void MicroViewControls::BuildBars(QWidget* form)
{
    // The parameters, in three columns of scroll bars, each with its value to the left.
    using G = GasExperiment;
    // The limits come from GasExperiment, so the bars offer the ranges the experiment defines and
    // hold no copy of them. Only the start values are written here, and each has to lie within its
    // range.
    HScrMass = makeBar(form, QStringLiteral("HScrMass"), G::MassRange.Low, G::MassRange.High, 1);
    lblMass = makeLabel(form, QStringLiteral("lblMass"), QString(), TrText("MicroViewControls", "Molecules' mass"));
    HScrRadius = makeBar(form, QStringLiteral("HScrRadius"), G::RadiusRange.Low, G::RadiusRange.High, 10);
    lblRadius =
        makeLabel(form, QStringLiteral("lblRadius"), QString(), TrText("MicroViewControls", "Molecules' radius"));
    // The temperature limits come from GasSetup instead, and 293 K is about room temperature.
    HScrTemp =
        makeBar(form, QStringLiteral("HScrTemp"), GasSetup::GasTemperatures[0], GasSetup::GasTemperatures[1], 293);
    // A click beside the slider, or a page key, moves the temperature by 10 K.
    HScrTemp->setLargeChange(10);
    lblTemp =
        makeLabel(form, QStringLiteral("lblTemp"), QString(), TrText("MicroViewControls", "Temperature of sample (K)"));
    HScrdt = makeBar(form, QStringLiteral("HScrdt"), G::TimeStepRange.Low, G::TimeStepRange.High, 1);
    lbldt =
        makeLabel(form, QStringLiteral("lbldt"), QString(), TrText("MicroViewControls", "Time \"step\" of simulation"));
    const char* const countTips[2] = {QT_TRANSLATE_NOOP("MicroViewControls", "# of columns of molecules"),
                                      QT_TRANSLATE_NOOP("MicroViewControls", "# of rows of molecules")};
    // Index 0 counts the columns of molecules and index 1 the rows, both starting at 5, which
    // makes 25 molecules.
    for (int i = 0; i < 2; ++i) {
        HScrNoOfMolecules[size_t(i)] = makeBar(form, Toolkit::IndexedName("HScrNoOfMolecules", i),
                                               G::MoleculesRange.Low, G::MoleculesRange.High, 5);
        lblNoOfMolecules[size_t(i)] = makeLabel(form, Toolkit::IndexedName("lblNoOfMolecules", i), QString(),
                                                TrText{"MicroViewControls", countTips[i]});
    }
    // Column and row are places in the grid of bars, not twips. The time step, at column 1 and row
    // 1, lands at left 5080 and top 7140 + 480 = 7620, with its bar 1040 further right.
    const struct {
        QLabel* label;
        HScrollBar* bar;
        int column;
        int row;
    } bars[] = {{lblTemp, HScrTemp, 0, 0},
                {lblMass, HScrMass, 0, 1},
                {lblRadius, HScrRadius, 1, 0},
                {lbldt, HScrdt, 1, 1},
                {lblNoOfMolecules[0], HScrNoOfMolecules[0], 2, 0},
                {lblNoOfMolecules[1], HScrNoOfMolecules[1], 2, 1}};
    for (const auto& b : bars) {
        const float left = columnLeft(b.column);
        const float top = ControlsTop + b.row * BarRowPitch;
        Toolkit::SetGeometryTwips(b.label, left, top, BarLabelWidth, BarHeight);
        Toolkit::SetGeometryTwips(b.bar, left + BarLabelWidth + 40, top, BarWidth, BarHeight);
    }
}

// The boxes are created in one order and laid out in another: the table at the end decides the
// places, while the order of creation stays that of the siblings.
void MicroViewControls::BuildChecks(QWidget* form)
{
    chkFilledMolecules =
        makeCheck(form, QStringLiteral("chkFilledMolecules"), TrText("MicroViewControls", "\"Compact\" molecules"),
                  TrText("MicroViewControls", "Check to draw solid molecules"));
    ChkRandomDrawColor =
        makeCheck(form, QStringLiteral("ChkRandomDrawColor"), TrText("MicroViewControls", "Random Draw  Color"),
                  TrText("MicroViewControls", "Check to draw molecules in random colors"));
    ChkPerturbation =
        makeCheck(form, QStringLiteral("ChkPerturbation"), TrText("MicroViewControls", "Perturbation"),
                  TrText("MicroViewControls", "Check to introduce perturbation in the molecules' movement"));
    ChkLeaveTrail = makeCheck(form, QStringLiteral("ChkLeaveTrail"), TrText("MicroViewControls", "Track movement"),
                              TrText("MicroViewControls", "Check to make molecules' paths visible"));
    ChkObserveSingleMolecule =
        makeCheck(form, QStringLiteral("ChkObserveSingleMolecule"), TrText("MicroViewControls", "Observe Molecule"),
                  TrText("MicroViewControls", "Check to observe a single molecules of the sample"));
    chkDrawCenterLine =
        makeCheck(form, QStringLiteral("chkDrawCenterLine"), TrText("MicroViewControls", "Draw molecule distance"),
                  TrText("MicroViewControls", "Check to draw molecules' current distance from lattice positions"));
    chkDrawGrid = makeCheck(form, QStringLiteral("chkDrawGrid"), TrText("MicroViewControls", "Draw Grid"),
                            TrText("MicroViewControls", "Check to draw lattice grid"));
    ChkPhaseChanges = makeCheck(form, QStringLiteral("ChkPhaseChanges"), TrText("MicroViewControls", "Down to 50 K"),
                                TrText("MicroViewControls", "Check to let the temperature go down to 50 K, below the "
                                                            "boiling point (200 K) and the melting point (100 K)"));
    // The look of the molecules on the first row, their paths and the physics on the second.
    QCheckBox* const checks[2][4] = {
        {chkFilledMolecules, ChkRandomDrawColor, ChkObserveSingleMolecule, ChkPerturbation},
        {chkDrawCenterLine, chkDrawGrid, ChkLeaveTrail, ChkPhaseChanges}};
    // Row 1, column 2 is the box for tracks, at 120 + 5400 = 5520 across and 8100 + 360 = 8460
    // down. The null test lets a place in the table be left empty with nullptr.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            if (checks[r][c])
                Toolkit::SetGeometryTwips(checks[r][c], columnLeft(0) + CheckColumn[c], CheckTop + r * CheckRowPitch,
                                          CheckWidth[c], BarHeight);
}

void MicroViewControls::BuildCommandButtons(QWidget* form)
{
    // The settings' files at the left of the row, the running of the gas at its right.
    const struct {
        // The address of the member pointer, so that the loop below can store the new button in
        // the class as well as set it up.
        QPushButton** button;
        const char* name;
        TrText caption, tip;
    } files[] = {{&cmdOpenExperiment, "cmdOpenExperiment", TrText("MicroViewControls", "&Open set-up..."),
                  TrText("MicroViewControls", "Click to open an experiment saved as a file, or a ready set-up")},
                 {&cmdSaveExperiment, "cmdSaveExperiment", TrText("MicroViewControls", "Save set-&up..."),
                  TrText("MicroViewControls", "Click to save these settings as a file, to open them again")}};
    // An ampersand in a caption marks the Alt key of the button, here O and U. The two buttons
    // stand at 120 and 120 + 2400 = 2520.
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = *files[i].button = new QPushButton(form);
        b->setObjectName(QLatin1String(files[i].name));
        Translated::SetText(b, files[i].caption);
        Translated::SetToolTip(b, files[i].tip);
        Toolkit::SetGeometryTwips(b, columnLeft(0) + i * (FileButtonWidth + 200), ButtonsTop, FileButtonWidth,
                                  ButtonHeight);
    }
    m_commands = new QButtonGroup(form);
    const char* const captions[CommandCount] = {
        QT_TRANSLATE_NOOP("MicroViewControls", "Exit"), QT_TRANSLATE_NOOP("MicroViewControls", "Simulate"),
        QT_TRANSLATE_NOOP("MicroViewControls", "Clear history"), QT_TRANSLATE_NOOP("MicroViewControls", "Measure...")};
    // Place on the form, from left to right, to index in cmdCommand: Simulate, Clear history,
    // Measure and, at the far right, Exit. The indices themselves stay fixed, because they are
    // also the ids in the button group and part of the object names.
    const int order[CommandCount] = {1, 2, 3, 0};
    const float buttonsRight = columnLeft(2) + SampleWidth;
    const float buttonGap = 200;
    for (int i = 0; i < CommandCount; ++i) {
        cmdCommand[size_t(i)] = new QPushButton(form);
        Translated::SetText(cmdCommand[size_t(i)], TrText{"MicroViewControls", captions[i]});
        cmdCommand[size_t(i)]->setObjectName(Toolkit::IndexedName("cmdCommand", i));
        // The id given here is what the group reports on a click, so it has to equal the button's
        // index.
        m_commands->addButton(cmdCommand[size_t(i)], i);
    }
    for (int k = 0; k < CommandCount; ++k) {
        // Counted back from the right edge at 10040 + 4840 = 14880. With four buttons, the first
        // starts at 14880 - 6000 - 600 = 8280 and the last at 14880 - 1500 = 13380, so the row
        // ends flush with the third sample.
        const float left = buttonsRight - (CommandCount - k) * ButtonWidth - (CommandCount - 1 - k) * buttonGap;
        Toolkit::SetGeometryTwips(cmdCommand[size_t(order[k])], left, ButtonsTop, ButtonWidth, ButtonHeight);
    }
    Translated::SetToolTip(cmdCommand[0], TrText("MicroViewControls", "Click to exit"));
    Translated::SetToolTip(cmdCommand[2],
                           TrText("MicroViewControls", "Click to restart calculations of mean force values"));
    Translated::SetToolTip(
        cmdCommand[3],
        TrText("MicroViewControls", "Click to measure the mean force on each wall at a list of temperatures"));
}

// Fills one frame with an option button per pace. Being children of the same frame, the buttons
// exclude each other without a button group. None is switched on here.
void MicroViewControls::BuildSpeed(QWidget* form)
{
    // The pace, beside the check boxes.
    fraSpeed = new QGroupBox(form);
    Translated::SetText(fraSpeed, TrText("MicroViewControls", "Simulation Speed"));
    fraSpeed->setObjectName(QStringLiteral("fraSpeed"));
    Toolkit::SetGeometryTwips(fraSpeed, columnLeft(2), CheckTop - 60, SampleWidth, SpeedHeight);
    const char* const speedTips[SimulationSpeed::PaceCount] = {
        QT_TRANSLATE_NOOP("MicroViewControls", "Click to run the simulation slowly, to follow single molecules"),
        QT_TRANSLATE_NOOP("MicroViewControls", "Click to run the simulation one step per picture shown"),
        QT_TRANSLATE_NOOP("MicroViewControls", "Click to run the simulation four times faster"),
        QT_TRANSLATE_NOOP("MicroViewControls", "Click to run the simulation as fast as the computer can")};
    // With four paces, the 4600 inside the frame give each button 1150, of which 1110 is used and
    // 40 is left as a gap.
    const float optionWidth = (SampleWidth - 2 * Margin) / SimulationSpeed::PaceCount;
    for (int i = 0; i < SimulationSpeed::PaceCount; ++i) {
        auto* o = new QRadioButton(fraSpeed);
        // The caption comes from SimulationSpeed, so its translation is looked up in that context,
        // while the tip belongs to this one.
        Translated::SetText(o, TrText{"SimulationSpeed", SimulationSpeed::CaptionSource(SimulationSpeed::Pace(i))});
        o->setObjectName(Toolkit::IndexedName("optSpeed", i));
        Translated::SetToolTip(o, TrText{"MicroViewControls", speedTips[i]});
        // Every button starts out of the Tab order. The handler below gives Tab to the one
        // switched on and takes it from the one switched off, so Tab cannot reach the group until
        // a pace has been chosen.
        o->setFocusPolicy(Qt::ClickFocus);
        Toolkit::SetGeometryTwips(o, Margin + i * optionWidth, FrameTitle - 30, optionWidth - 40, BarHeight);
        optSpeed[size_t(i)] = o;
        // One of a group of option buttons: Tab reaches the group at the one that is on, the
        // arrows moving within.
        QObject::connect(o, &QRadioButton::toggled, o,
                         [o](bool on) { o->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); });
    }
}

// Makes the balloon's box, the two force indicators and the drift picture. The balloon itself is
// added by BuildMacroShapes, which relies on the box having its size and surface by then.
void MicroViewControls::BuildMacroView(QWidget* form)
{
    fraMacroView = new QGroupBox(form);
    Translated::SetText(fraMacroView, TrText("MicroViewControls", "Macroscopic Movement"));
    fraMacroView->setObjectName(QStringLiteral("fraMacroView"));
    // Beside the samples, as tall as they and the charts under them: the balloon over its grid
    // with the two bars, and under them the net force and the path of the drift.
    const float frameHeight = CalcTop + CalcHeight - Margin;
    Toolkit::SetGeometryTwips(fraMacroView, columnLeft(3), Margin, MacroWidth, frameHeight);
    // The vertical indicator stands left of the balloon, so the box begins at 120 + 240 + 60 = 420
    // and is 3800 - 420 - 120 = 3260 wide.
    const float macroLeft = Margin + IndicatorThickness + 60;
    const float macroWidth = MacroWidth - macroLeft - Margin;
    const float macroHeight = 3800;
    // Under the box and the horizontal indicator: 330 + 3800 + 60 + 240 + 90 = 4520. The frame is
    // 6930 high, so the drift picture gets the remaining 6930 - 4520 - 120 = 2290, and a taller
    // balloon box takes its room from there.
    const float driftTop = FrameTitle + macroHeight + 60 + IndicatorThickness + 90;
    picMacroView = new PictureBox(fraMacroView, ImageSurface::ScaleMode::Twips);
    picMacroView->setObjectName(QStringLiteral("picMacroView"));
    Translated::SetToolTip(picMacroView,
                           TrText("MicroViewControls", "Macroscopic view of Nimbulo's direction of movement"));
    Toolkit::SetGeometryTwips(picMacroView, macroLeft, FrameTitle, macroWidth, macroHeight);
    sizeSurface(picMacroView);
    picMacroView->Canvas()->setBackColor(White);
    picMacroView->Canvas()->Cls();

    picForceYIndicator = new PictureBox(fraMacroView, ImageSurface::ScaleMode::Pixels);
    picForceYIndicator->setObjectName(QStringLiteral("picForceYIndicator"));
    Translated::SetToolTip(picForceYIndicator, TrText("MicroViewControls", "Vertical force indicator"));
    // The vertical indicator shares the top and height of the balloon's box, and the horizontal
    // one its left and width, so each bar runs along a full side of it.
    Toolkit::SetGeometryTwips(picForceYIndicator, Margin, FrameTitle, IndicatorThickness, macroHeight);
    picForceXIndicator = new PictureBox(fraMacroView, ImageSurface::ScaleMode::Pixels);
    picForceXIndicator->setObjectName(QStringLiteral("picForceXIndicator"));
    Translated::SetToolTip(picForceXIndicator, TrText("MicroViewControls", "Horizontal force indicator"));
    Toolkit::SetGeometryTwips(picForceXIndicator, macroLeft, FrameTitle + macroHeight + 60, macroWidth,
                              IndicatorThickness);
    // Line and fill are both red, so that a bar drawn on either indicator has no outline of
    // another colour.
    for (PictureBox* box : {picForceXIndicator, picForceYIndicator}) {
        sizeSurface(box);
        DrawingSurface* s = box->Canvas();
        s->setBackColor(White);
        s->setForeColor(Red);
        s->setFillStyle(0);
        s->setFillColor(Red);
        s->Cls();
    }
    picDrift = new PictureBox(fraMacroView, ImageSurface::ScaleMode::Pixels);
    picDrift->setObjectName(QStringLiteral("picDrift"));
    Translated::SetToolTip(
        picDrift, TrText("MicroViewControls",
                         "The net force on the balloon, and the way it has moved since the history was cleared"));
    Toolkit::SetGeometryTwips(picDrift, Margin, driftTop, MacroWidth - 2 * Margin, frameHeight - driftTop - Margin);
    sizeSurface(picDrift);
    picDrift->Canvas()->setBackColor(White);
    picDrift->Canvas()->Cls();
}
// The balloon and the three magnifiers over the walls whose gas the samples show.
void MicroViewControls::BuildMacroShapes()
{
    // Taken from the surface and not from the constants, because the box's border makes the
    // interior smaller than 3260 by 3800.
    const float W = picMacroView->surface().ScaleWidth();
    const float H = picMacroView->surface().ScaleHeight();
    // The sizes depend on the height alone, which keeps the balloon's proportions whatever the
    // width. For a height of 3800 the body is 1748 by 2204, centred at 2052, with its top at 950.
    const float bodyWidth = H * 0.46f, bodyHeight = H * 0.58f;
    const float cx = W / 2, cy = H * 0.54f;
    const float lensRadius = H * 0.13f;
    // A handle is as long as the lens radius, so its tip lies two radii from the lens centre. At
    // 3260 by 3800 the left lens is centred at 756 and its tip reaches 756 - 699 = 57, just inside
    // the box. Larger lenses or a narrower box would cut the handles off.
    const float handle = lensRadius * 1.0f;
    // The sine and cosine of 45 degrees, so the diagonal directions below have length 1 and a
    // handle keeps its length when multiplied out.
    const float d = 0.7071f;

    auto* body = new StaticShape(picMacroView, QStringLiteral("Nimbulo"), StaticShape::Kind::Oval,
                                 QRectF(cx - bodyWidth / 2, cy - bodyHeight / 2, bodyWidth, bodyHeight));
    body->setFillStyle(0);
    body->setFillColor(RGB(255, 150, 40));
    body->setBorderColor(RGB(170, 60, 0));
    body->setBorderWidth(2);

    // Places 1 to 3 are the left, right and top of the balloon, and place 0 is an unused filler.
    // The loop index can then serve as the number in the object names; magnifier i belongs to
    // sample i - 1.
    const QPointF centres[4] = {{}, {cx - bodyWidth / 2, cy}, {cx + bodyWidth / 2, cy}, {cx, cy - bodyHeight / 2}};
    // Each handle leaves its lens away from the balloon: down-left, down-right and up-right.
    const QPointF handleDir[4] = {{}, {-d, d}, {d, d}, {d, -d}};
    for (int i = 1; i <= 3; ++i) {
        const QPointF c = centres[i];
        auto* lens = new StaticShape(picMacroView, Toolkit::IndexedName("Magnifier", i), StaticShape::Kind::Circle,
                                     QRectF(c.x() - lensRadius, c.y() - lensRadius, 2 * lensRadius, 2 * lensRadius));
        lens->setBorderColor(RGB(40, 40, 40));
        lens->setBorderWidth(2);
        // The handle starts on the rim of the lens, not at its centre, so no line crosses the
        // glass.
        const QPointF from = c + handleDir[i] * lensRadius;
        const QPointF to = from + handleDir[i] * handle;
        // For a line the rectangle carries a start point and a signed extent. The left handle has
        // a negative width and the top one a negative height, so normalising the rectangle would
        // turn them the wrong way.
        auto* grip = new StaticShape(picMacroView, Toolkit::IndexedName("Handle", i), StaticShape::Kind::Line,
                                     QRectF(from, QSizeF(to.x() - from.x(), to.y() - from.y())));
        grip->setBorderColor(RGB(90, 50, 20));
        grip->setBorderWidth(3);
        const float side = lensRadius * 0.7f;
        // A square of 0.7 radius has a half diagonal of about 0.49 radius, so it stays well inside
        // the lens.
        auto* glass = new StaticShape(picMacroView, Toolkit::IndexedName("mirror", i), StaticShape::Kind::Square,
                                      QRectF(c.x() - side / 2, c.y() - side / 2, side, side));
        glass->setFillStyle(0);
        glass->setFillColor(RGB(200, 200, 200));
        glass->setBorderColor(RGB(40, 40, 40));
    }
    // Called once the shapes exist, because the overlay collects them when it first paints its
    // picture and does not look again until the size or pixel ratio changes.
    LayShapesOverGrid();
}

void MicroViewControls::LayShapesOverGrid()
{
    // The shapes never change: they are painted once into a transparent picture, which every
    // frame lays over the grid. A new display size makes the box a new size in pixels, and the
    // picture is painted again at its scale.
    // The shapes were placed on the box as it was built: they keep their places in it whatever
    // the box's frame, whose edges do not grow with the display size, leaves of it in twips.
    const QSizeF built(picMacroView->surface().ScaleWidth(), picMacroView->surface().ScaleHeight());
    // The built size is captured by value, since the function runs long after this method has
    // returned. It also uses this object's members, so the object has to live as long as the box
    // can be painted.
    picMacroView->setOverlay([this, built](QPainter& p) {
        // Twips of the original box per pixel of the present one: 3260 twips over 400 pixels give
        // 8.15. A larger box gives a smaller figure, which is how the shapes grow with it.
        const double tx = built.width() / picMacroView->surface().pixelWidth();
        const double ty = built.height() / picMacroView->surface().pixelHeight();
        const qreal dpr = p.device()->devicePixelRatioF();
        // The picture is held in device pixels to stay sharp on a scaled screen: a box of 400 by
        // 466 at a ratio of 1.5 needs 600 by 699.
        const QSize size = picMacroView->contentsRect().size() * dpr;
        // The ratio is compared as well as the size, because both decide how the shapes are
        // scaled. A change to a shape's colour or place alone does not pass this test and would
        // not show.
        if (m_balloonPicture.size() != size || m_balloonPicture.devicePixelRatio() != dpr) {
            m_balloonPicture = QImage(size, QImage::Format_ARGB32_Premultiplied);
            // With the ratio set, painting into the picture and drawing it both work in the box's
            // own pixels, so neither step has to multiply by it.
            m_balloonPicture.setDevicePixelRatio(dpr);
            m_balloonPicture.fill(Qt::transparent);
            // This painter ends with the block, before the picture is drawn below.
            QPainter shapes(&m_balloonPicture);
            // The children come in order of creation, so the body is painted first, then each
            // lens, handle and glass over it. Creating them in another order would change what
            // covers what.
            for (const StaticShape* s : picMacroView->findChildren<StaticShape*>(QString(), Qt::FindDirectChildrenOnly))
                s->paint(shapes, tx, ty);
        }
        p.drawImage(QPointF(0, 0), m_balloonPicture);
    });
}
