/*
 * Runs three samples of gas, one for each picture box, and turns the blows on their walls into
 * readings. A timer tick steps the samples together, then gives the wall forces to m_stats and two
 * of the samples to m_displays; the pacer decides when the labels and the indicators are drawn
 * from these, so drawing need not follow every tick. The controls act on the samples through their
 * change handlers, and the set-up goes through the same handlers. The widgets, the timer and the
 * pacer must therefore exist before the handlers are connected, and the handlers before the
 * starting values are loaded.
 */
#include "app/microview/frmMicroView.h"

#include "app/microview/MicroViewSettings.h"
#include "app/microview/ReadingsPacer.h"
#include "app/microview/frmMeasure.h"
#include "app/surface/Accessibility.h"
#include "app/surface/CenterForm.h"
#include "app/surface/ExperimentFiles.h"
#include "app/surface/HScrollBar.h"
#include "app/surface/OptionChoices.h"
#include "app/surface/PictureBox.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"
#include "core/microview/WallImpulses.h"
#include "core/model/GasSetup.h"
#include "core/shell/Numeric.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <utility>

// The order matters: ConnectHandlers needs the controls and the timer, and Form_Load needs the
// connections, because it sets the bars and relies on their handlers to reach the samples.
// Form_Load also writes the labels, which reports to the pacer.
frmMicroView::frmMicroView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmMicroView"));
    Translated::SetWindowTitle(this, TrText("frmMicroView", "Microscopic View of Gas"));
    setWindowIcon(Toolkit::ProgramIcon());
    Toolkit::SetFixedSizeTwips(this, ClientWidth, ClientHeight);

    BuildControls(this);

    m_SimulationTimer = new QTimer(this);
    m_SimulationTimer->setObjectName(QStringLiteral("SimulationTimer"));
    // At its fastest the simulation runs as fast as ticks come; a coarse timer would deliver far
    // fewer, and at the slower paces it would beat unevenly against the frames.
    m_SimulationTimer->setTimerType(Qt::PreciseTimer);
    m_SimulationTimer->setInterval(SimulationSpeed::TimerInterval(SimulationSpeed::Current()));

    // The pacer gets the two drawing methods as callbacks, the indicators first and the labels
    // second. Each of them reports back to the pacer when it has drawn.
    m_pacer = new ReadingsPacer(
        this, LabelInterval, [this] { ShowForceIndicators(); }, [this] { ShowForceLabels(); });

    ConnectHandlers();

    Form_Load();
    Toolkit::ApplyAccessibility(this);
}

// The samples go first: they draw on the picture boxes, which the widget tree releases later.
frmMicroView::~frmMicroView() = default;

void frmMicroView::ConnectHandlers()
{
    for (int i = 0; i < 3; ++i)
        connect(m_picDraw[size_t(i)], &PictureBox::Paint, this, [this, i] { picDraw_Paint(i); });
    // The mass follows Change alone; the other bars also answer Scroll, with the same work.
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
    connect(ChkPhaseChanges, &QCheckBox::toggled, this, &frmMicroView::ChkPhaseChanges_Click);
    // The three charts and the drift picture are drawn together, so a Paint from one of them
    // renews all four.
    for (PictureBox* box : {picForceChart[0], picForceChart[1], picForceChart[2], picDrift})
        connect(box, &PictureBox::Paint, this, &frmMicroView::DrawForceDisplays);
    connect(m_commands, &QButtonGroup::idClicked, this, &frmMicroView::cmdCommand_Click);
    connect(cmdOpenExperiment, &QPushButton::clicked, this, &frmMicroView::cmdOpenExperiment_Click);
    connect(cmdSaveExperiment, &QPushButton::clicked, this, &frmMicroView::cmdSaveExperiment_Click);
    connect(m_SimulationTimer, &QTimer::timeout, this, &frmMicroView::SimulationTimer_Timer);
    // The pace is shared between the views, so a choice made elsewhere arrives here and ShowSpeed
    // follows it.
    connect(&OptionChoices::instance(), &OptionChoices::speedChanged, this, &frmMicroView::ShowSpeed);
    // One of a group of option buttons: the one that comes on carries the choice.
    for (int i = 0; i < SimulationSpeed::PaceCount; ++i)
        connect(optSpeed[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                optSpeed_Click(i);
        });
}

// Null for an index outside 0 to 2, and for all three once DestroySample has run.
const Gas* frmMicroView::Sample(int Index) const
{
    return Index >= 0 && Index < 3 ? m_Sample[size_t(Index)].get() : nullptr;
}

PictureBox* frmMicroView::picDraw(int Index) const
{
    return Index >= 0 && Index < 3 ? m_picDraw[size_t(Index)] : nullptr;
}

// Skips samples that are gone, so the handlers of the controls may still be called after
// DestroySample.
void frmMicroView::ForEachSample(const std::function<void(Gas&)>& f)
{
    for (auto& s : m_Sample)
        if (s)
            f(*s);
}

// A bar emits nothing when it is set to the value it already has, so the handler is then called by
// hand; otherwise the connected Change signal runs it. Either way the samples receive the value.
// The value must lie within the bar's range, since one beyond it is cut to the range's end and may
// then bring no change.
void frmMicroView::SetBarValue(HScrollBar* bar, int value, const std::function<void()>& handler)
{
    if (bar->value() == value)
        handler();
    else
        bar->setValue(value);
}

void frmMicroView::Form_Load() { InitialiseProgram(); }

// Makes the samples first, then sends each starting value through its control so that the label,
// the bar and the samples agree. The molecule counts come last, because their handler builds the
// lattice, which should find the mass, radius, temperature and time step already set.
void frmMicroView::InitialiseProgram()
{
    m_stats.setMaxFx(1.0f);
    m_stats.setMaxFy(1.0f);
    const GasSetup start;
    for (int i = 0; i < 3; ++i) {
        auto gas = std::make_unique<Gas>();
        gas->setCanvas(m_picDraw[size_t(i)]->Canvas());
        // The index serves as the wall number too, so sample, picture box and wall go by the same
        // number.
        gas->setWall(int16_t(i));
        gas->setSolidLiquidTemperature(start.SolidLiquidTemperature);
        gas->setLiquidGasTemperature(start.LiquidGasTemperature);
        gas->setEquilibriumTemperature(CInt(HScrTemp->Max() / 2.0));
        gas->setSpringsFollowPhase(true);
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
    // The bar counts hundredths: a time step of 0.05 stands at 5, which HScrdt_Change divides by
    // 100 again.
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
    // Set directly as well, because a button that is already on emits no signal when it is checked
    // again.
    m_SimulationTimer->setInterval(SimulationSpeed::TimerInterval(SimulationSpeed::Current()));
    // Each of these calls builds the molecules anew. The first still works with the rows the
    // samples had before; the second leaves the lattice with both counts right.
    SetBarValue(HScrNoOfMolecules[0], start.Columns, [this] { HScrNoOfMolecules_Change(0); });
    SetBarValue(HScrNoOfMolecules[1], start.Rows, [this] { HScrNoOfMolecules_Change(1); });
    // The readings say from the start what they will say once the gas runs.
    ShowForceLabels();
    DrawForceDisplays();
}

void frmMicroView::DestroySample()
{
    for (auto& s : m_Sample)
        s.reset();
}

// In the main window the view sits inside a sub-window, and it is that frame which has to be
// closed or centred; standing alone, the view is its own window.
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
        DestroySample();
        OuterWindow()->close();
        break;
    case 1: {
        // The timer is the state; the caption and the hint follow it.
        QPushButton* b = cmdCommand[1];
        // The counters restart at every start, also after a pause, so the readings of a run do not
        // mix with those before it. This comes before the timer starts, so that no tick is lost
        // from them.
        if (!m_SimulationTimer->isActive()) {
            Translated::SetToolTip(b, TrText("MicroViewControls", "Click to pause simulation"));
            InitialiseCounters();
            Translated::SetText(b, TrText("MicroViewControls", "Pause"));
            m_SimulationTimer->start();
        } else {
            Translated::SetToolTip(b, TrText("MicroViewControls", "Click to begin simulation"));
            m_SimulationTimer->stop();
            Translated::SetText(b, TrText("MicroViewControls", "Simulate"));
        }
        break;
    }
    case 2: ClearHistory(); break;
    case 3:
        // The first sample stands for all three, as the controls give them the same settings.
        // Measure rests the timer while its window is open and leaves the temperatures, the time
        // and the last measurement in m_measurement for the next opening.
        if (m_Sample[0])
            frmMeasure::Measure(*m_Sample[0], m_picDraw[0]->surface(), *m_SimulationTimer, this, m_measurement);
        break;
    default: break;
    }
}

GasExperiment frmMicroView::Settings() const
{
    return MicroViewSettings::Read(*this, SimulationSpeed::Current(), m_measurement);
}

// Takes the pace through OptionChoices, so the other open views change with this one. The last
// measurement is dropped, since it was made with the settings being replaced.
void frmMicroView::ApplySettings(const GasExperiment& gas)
{
    MicroViewSettings::Apply(*this, gas);
    OptionChoices::instance().chooseSpeed(gas.Speed);
    m_measurement = {gas.MeasureTemperatures, gas.MeasureSeconds, nullptr};
}

void frmMicroView::cmdOpenExperiment_Click()
{
    // With a navigator the whole opening is left to it. Without one, only the gas part of the
    // experiment is applied, and a file without that part changes nothing here.
    if (m_navigator) {
        m_navigator->openExperiment();
        return;
    }
    if (const auto e = ExperimentFiles::AskAndRead(this); e && e->Gas)
        ApplySettings(*e->Gas);
}

void frmMicroView::cmdSaveExperiment_Click() { MicroViewSettings::Save(this, Settings()); }

void frmMicroView::PrintWorksheet(bool pdf)
{
    if (m_Sample[0])
        MicroViewSettings::PrintWorksheet(this, *m_Sample[0], m_picDraw[0]->surface(), m_measurement, pdf);
}

void frmMicroView::SimulationTimer_Timer()
{
    // The three samples advance in one step, and the forces on the four walls come back together.
    const WallImpulses tick = WallImpulses::Step(m_Sample[0].get(), m_Sample[1].get(), m_Sample[2].get());
    // The grid is drawn with the frame.
    m_tickStrikes = tick.Strikes;
    // The strikes must be stored before this call, which takes them out of m_tickStrikes and
    // leaves it empty.
    UpdateForceIndicators(tick.FLeft, tick.FRight, tick.FTop, tick.FBottom);
    m_displays.AddSnapshot(m_Sample[0].get(), m_Sample[1].get());
    // A tick a frame or slower: the frame shows it at once, in the same wake-up.
    if (m_SimulationTimer->interval() >= PictureBox::FrameInterval)
        PictureBox::ShowDrawnNow();
}

// Redraws the molecules where they are, without moving them; nothing is drawn once the sample is
// gone.
void frmMicroView::picDraw_Paint(int Index)
{
    if (Index >= 0 && Index < 3 && m_Sample[size_t(Index)])
        m_Sample[size_t(Index)]->DrawGas();
}

void frmMicroView::HScrMass_Change()
{
    const int v = HScrMass->Value();
    lblMass->setText(QStringLiteral("m=%1").arg(v));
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
    // The temperature goes through GasSetup and not a plain setter, so a change by the bar and one
    // made elsewhere through GiveTemperature act alike.
    ForEachSample([t](Gas& g) { GasSetup().GiveTemperature(g, int16_t(t)); });
    // Red for a gas, blue for a solid, black for a liquid.
    const Gas::Phase phase = m_Sample[0] ? m_Sample[0]->PhaseAt(int16_t(t)) : Gas::Phase::Liquid;
    // With no sample left the phase counts as liquid, so the text is black.
    const QColor colour = phase == Gas::Phase::Gaseous ? QColor(255, 0, 0)
                          : phase == Gas::Phase::Solid ? QColor(0, 0, 255)
                                                       : QColor(Qt::black);
    // A copy of the label's palette is changed and given back, which keeps its other colours.
    QPalette pal = lblTemp->palette();
    pal.setColor(QPalette::WindowText, colour);
    lblTemp->setPalette(pal);
}

void frmMicroView::HScrTemp_Scroll() { HScrTemp_Change(); }

void frmMicroView::HScrdt_Change()
{
    const float dt = float(HScrdt->Value() / 100.0);
    ForEachSample([dt](Gas& g) { g.setTimeStep(dt); });
    // Shows the step the first sample reports after it was set, not the bar's figure, so the label
    // agrees with what the simulation uses.
    if (const Gas* g = m_Sample[0].get())
        lbldt->setText(QStringLiteral("dt=") + FloatText(g->TimeStep()));
}

void frmMicroView::HScrdt_Scroll() { HScrdt_Change(); }

void frmMicroView::HScrNoOfMolecules_Change(int Index)
{
    if (Index < 0 || Index > 1)
        return;
    // The old molecules go before the count changes, as they were made for the old lattice. New
    // ones are then made and drawn at once, so a paused view shows them too.
    ForEachSample([](Gas& g) { g.DestroyMolecules(); });
    const int v = HScrNoOfMolecules[size_t(Index)]->Value();
    if (Index == 0)
        ForEachSample([v](Gas& g) { g.setColumnsOfMolecules(int16_t(v)); });
    else
        ForEachSample([v](Gas& g) { g.setRowsOfMolecules(int16_t(v)); });
    // Adding the index to 'x' gives x for the columns and y for the rows: 5 columns read "Nx=5".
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
    // Drawn at once, so the change is seen while the simulation is paused.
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

// Only sets the option, with no drawing here; the grid follows when the samples are next drawn.
// The trail and the perturbation are handled the same way.
void frmMicroView::chkDrawGrid_Click()
{
    const bool on = chkDrawGrid->isChecked();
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
        // The two boxes are only disabled and keep their ticks, so the earlier choice is there
        // again when they are enabled.
        chkFilledMolecules->setEnabled(false);
        ChkRandomDrawColor->setEnabled(false);
        ForEachSample([](Gas& g) { g.setObserveSingleMolecule(true); });
    } else {
        ForEachSample([](Gas& g) { g.setObserveSingleMolecule(false); });
        chkFilledMolecules->setEnabled(true);
        ChkRandomDrawColor->setEnabled(true);
    }
}

// Unticking raises the lower end of the bar to the lowest gas temperature. A bar standing below
// that is moved up to it, and the Change this causes runs HScrTemp_Change, which gives the samples
// the new temperature.
void frmMicroView::ChkPhaseChanges_Click()
{
    // A value the bar's range moves is applied as the user's: warmed, the molecules fly again.
    HScrTemp->setRange(ChkPhaseChanges->isChecked() ? GasSetup::LowestTemperature : GasSetup::GasTemperatures[0],
                       GasSetup::GasTemperatures[1]);
}

// The choice can come back here through speedChanged and ShowSpeed. That checks a button which is
// already on and so emits nothing, which ends the round.
void frmMicroView::optSpeed_Click(int Index)
{
    // The menu's choice and every other open view follow.
    OptionChoices::instance().chooseSpeed(SimulationSpeed::FromIndex(Index));
    // A running timer takes the new pace at once.
    m_SimulationTimer->setInterval(SimulationSpeed::TimerInterval(SimulationSpeed::Current()));
}

// The pace is also the index of its button. Checking it in a view that showed another pace runs
// optSpeed_Click there with the same pace, so the views still agree. The interval is set here as
// well, for the case where the button was already on.
void frmMicroView::ShowSpeed(SimulationSpeed::Pace pace)
{
    optSpeed[size_t(pace)]->setChecked(true);
    m_SimulationTimer->setInterval(SimulationSpeed::TimerInterval(pace));
}

void frmMicroView::ShowForceLabels()
{
    // Labels are also written outside the pacer's rhythm, at the start and after a change of
    // language, so the pacer is told each time.
    m_pacer->LabelsShown();
    for (int i = 0; i < WallForceStats::ForceTextCount; ++i)
        m_forceLabels[size_t(i)]->setText(m_stats.Text(WallForceStats::ForceText(i)));
}

void frmMicroView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Placed in another parent, the view may be painted by a different window, and the pacer has
    // to watch that one.
    if (event->type() == QEvent::ParentChange)
        m_pacer->WatchPaintingWindow();
    if (event->type() == QEvent::LanguageChange) {
        Translated::RenewTree(this);
        FitTexts();
        // The texts kept in m_stats are made again first, because ShowForceLabels only copies them
        // to the labels.
        m_stats.RenewTexts();
        ShowForceLabels();
    }
}

void frmMicroView::UpdateForceIndicators(const float& FLeft, const float& FRight, const float& FTop,
                                         const float& FBottom)
{
    // A snapshot lasts the samples' time step; forces handed in without a tick count a strike
    // for each wall that has one.
    const float dt = m_Sample[0] ? m_Sample[0]->TimeStep() : 0.0f;
    // The exchange hands over the tick's strikes and leaves none behind, so a later call without a
    // tick cannot count them again. Without a sample the snapshot lasts 0.
    m_stats.AddSnapshot(FLeft, FRight, FTop, FBottom, dt, std::exchange(m_tickStrikes, std::nullopt));
    // Asks for a drawing and does not draw here, so many ticks between two frames can share one.
    m_pacer->Request();
}

void frmMicroView::ShowForceIndicators()
{
    m_pacer->IndicatorsShown();
    // With nothing new in the statistics the indicators and the charts stay as they are, which
    // spares the drawing.
    if (!m_stats.takeChanged())
        return;
    m_indicators.Show(m_stats, picForceXIndicator->surface(), picForceYIndicator->surface(), picMacroView->surface());
    DrawForceDisplays();
    // Shown in the pass that is about to paint, not one frame later.
    for (PictureBox* box : {picForceXIndicator, picForceYIndicator, picMacroView, picForceChart[0], picForceChart[1],
                            picForceChart[2], picDrift})
        if (box->surface().takeDirty())
            box->update(box->contentsRect());
}

// The offsets come from m_stats, so the grid is drawn where the statistics have moved it.
void frmMicroView::DrawMacroGrid()
{
    MacroIndicators::DrawMacroGrid(*picMacroView->Canvas(), m_stats.GridOffsetX(), m_stats.GridOffsetY());
}

void frmMicroView::DrawForceDisplays()
{
    m_displays.Draw(m_stats, {picForceChart[0]->Canvas(), picForceChart[1]->Canvas(), picForceChart[2]->Canvas()},
                    *picDrift->Canvas());
}

// Restarts the counters and the means but leaves the histories to ClearHistory, so pausing and
// starting again does not clear them.
void frmMicroView::InitialiseCounters()
{
    m_stats.InitialiseCounters();
    m_displays.RestartMeans();
}

void frmMicroView::ClearHistory()
{
    m_stats.ClearHistory();
    m_displays.Clear();
}

void frmMicroView::Form_Resize() { CenterForm(this); }

// Sets Cancel to 0, so closing is not refused here. The timer and the pacer are stopped so that
// neither calls into a view that is closed.
void frmMicroView::Form_Unload(int& Cancel)
{
    Cancel = 0;
    // An unloaded window's timer stops with it.
    m_SimulationTimer->stop();
    m_pacer->Stop();
}

void frmMicroView::closeEvent(QCloseEvent* event)
{
    int Cancel = 0;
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
    // Asked again at showing, as the window that paints the view may have changed since the pacer
    // last looked.
    m_pacer->WatchPaintingWindow();
    // Inside the main window the sub-window is what moves; centre it once it holds the view.
    if (OuterWindow() != m_centredFrame) {
        // The frame is remembered, so hiding and showing the view in the same one does not centre
        // it again from here; a new frame does.
        m_centredFrame = OuterWindow();
        Form_Resize();
    }
}
