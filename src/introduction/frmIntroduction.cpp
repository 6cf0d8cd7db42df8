/*
 * Runs a window that pages through a book and, on some pages, hosts a laboratory: a two-body
 * collision or a particle demonstration. Typing in the unit and page boxes only selects; GoToPage
 * and ShowPage turn the selection into the shown page with its text, picture and laboratory. The
 * command buttons change the run state through setRun, which drives the timer, and a tick advances
 * the running laboratory by one snapshot. The scene and the graphs share one CollisionLab, while
 * the recorded ticks feed the replay bar and the saved data. Set-up values are read from the
 * parameter store when a laboratory page is shown.
 */
#include "introduction/frmIntroduction.h"

#include "introduction/CollisionResults.h"
#include "introduction/SafeFile.h"
#include "introduction/PagePicture.h"
#include "introduction/frmCollisionOptions.h"
#include "microview/frmLGOptions.h"

#include "shell/GlobDef.h"
#include "shell/MDIMain.h"
#include "shell/ParameterStore.h"
#include "shell/StatusLine.h"
#include "surface/Accessibility.h"
#include "surface/HScrollBar.h"
#include "surface/MessageBox.h"
#include "surface/PictureBox.h"
#include "surface/SaveFileDialog.h"
#include "surface/TextBox.h"
#include "surface/Toolkit.h"

#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cmath>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString TitleLine = QStringLiteral("The Nimbulon - A Phyludic game");
// Line end used in m_introText; ShowPage turns it into a plain newline for the text box.
const QString Crlf = QStringLiteral("\r\n");

} // namespace

frmIntroduction::frmIntroduction(QWidget* parent, const QString& programFolder, const Book& book)
    : QWidget(parent), m_givenBook(book), m_programFolder(programFolder), m_cursorTime(std::nanf(""))
{
    setObjectName("frmIntroduction");
    setWindowTitle("Introduction");
    setWindowIcon(Toolkit::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    // The order matters: the scene and the graphs take the canvas of a picture box that must exist
    // by now, and the handlers must be connected before Form_Load, whose writes to the unit and
    // page boxes reach m_unitNo and m_pageNo only through them.
    BuildControls(this);
    m_scene = std::make_unique<CollisionScene>(m_lab, Canvas());
    m_graphs = std::make_unique<CollisionGraphs>(m_lab, Canvas());
    ConnectHandlers();
    Form_Load();
    Toolkit::ApplyAccessibility(this);
}

frmIntroduction::~frmIntroduction() = default;

void frmIntroduction::ConnectHandlers()
{
    connect(m_commandGroup, &QButtonGroup::idClicked, this, &frmIntroduction::cmdCommand_Click);
    connect(txtUnit, &TextBox::Change, this, &frmIntroduction::txtUnit_Change);
    connect(txtPage, &TextBox::Change, this, &frmIntroduction::txtPage_Change);
    connect(HScrSimulationDelay, &HScrollBar::Change, this, &frmIntroduction::HScrSimulationDelay_Change);
    connect(Timer1, &QTimer::timeout, this, &frmIntroduction::Timer1_Timer);
    connect(picIntroduction, &PictureBox::Paint, this, &frmIntroduction::picIntroduction_Paint);
    connect(picIntroduction, &PictureBox::Click, this, &frmIntroduction::picIntroduction_Click);
    connect(picIntroduction, &PictureBox::MouseUp, this, &frmIntroduction::picIntroduction_MouseUp);
    connect(picIntroduction, &PictureBox::MouseMove, this, &frmIntroduction::picIntroduction_MouseMove);
    connect(hsrReplay, &HScrollBar::Change, this, &frmIntroduction::hsrReplay_Change);
    connect(cmdSaveData, &QPushButton::clicked, this, &frmIntroduction::cmdSaveData_Click);
    connect(cmdSavePicture, &QPushButton::clicked, this, &frmIntroduction::cmdSavePicture_Click);
}

DrawingSurface& frmIntroduction::Canvas() const { return *picIntroduction->Canvas(); }

// ---------------------------------------------------------------------------------------------
// Window events

void frmIntroduction::Form_Load()
{
    // The book comes first because the box handlers check their text against it. ResetExperiment
    // comes last so that its body values stand over whatever the earlier steps left in the store.
    InitialisePages();
    ShowFirstPage();
    SetAllDefaults(Canvas().BackColor());
    ResetExperiment();
}

void frmIntroduction::Form_Resize()
{
    // Inside the MDI area the minimised state belongs to the sub-window, not to this widget;
    // standing alone, the widget is its own frame.
    const QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame)
        frame = this;
    if (frame->isMinimized()) {
        SetStatusText(TitleLine);
        return;
    }
    CenterForm(this);
}

void frmIntroduction::Form_Unload(int16_t& Cancel)
{
    // Leaves closeEvent on its accepting path; a non-zero value here would keep the window open.
    Cancel = 0;
    // Unloading the window ends any run with it.
    Timer1->stop();
    m_demo.Stop();
    // Set directly instead of through setRun, so no buttons or result controls are refreshed while
    // the window goes away.
    m_run = Run::Idle;
    SetStatusText(TitleLine);
}

void frmIntroduction::closeEvent(QCloseEvent* e)
{
    int16_t cancel = 0;
    Form_Unload(cancel);
    if (cancel)
        e->ignore();
    else
        e->accept();
}

void frmIntroduction::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    if (m_shown)
        Form_Resize();
}

void frmIntroduction::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (m_shown)
        return;
    // Set on the first show only. Until then resizeEvent skips Form_Resize, and later shows
    // neither install the filter nor centre the window again.
    m_shown = true;
    // Minimising the sub-window hides this widget without resizing it: its frame tells.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->installEventFilter(this);
    Form_Resize();
}

void frmIntroduction::mouseMoveEvent(QMouseEvent* e)
{
    // Moves that a control passed on are that control's; only the bare window says its name.
    if (childAt(e->position().toPoint()))
        return;
    Form_MouseMove(Toolkit::ButtonsOf(e->buttons()), Toolkit::ShiftOf(e->modifiers()), float(Toolkit::TwipsX(int(e->position().x()))),
                   float(Toolkit::TwipsY(int(e->position().y()))));
}

bool frmIntroduction::eventFilter(QObject* watched, QEvent* event)
{
    // Returning false lets the sub-window go on to handle its own state change.
    if (event->type() == QEvent::WindowStateChange && watched == parentWidget()) {
        Form_Resize();
        return false;
    }
    // Hover texts for the child controls come from here, not from signals. The position is
    // converted from pixels to twips for the handlers' signature.
    if (event->type() == QEvent::MouseMove) {
        auto* me = static_cast<QMouseEvent*>(event);
        const int button = Toolkit::ButtonsOf(me->buttons()), shift = Toolkit::ShiftOf(me->modifiers());
        const float x = float(Toolkit::TwipsX(int(me->position().x())));
        const float y = float(Toolkit::TwipsY(int(me->position().y())));
        for (int i = 0; i < CommandPanel::Buttons; ++i)
            if (watched == cmdCommand[i])
                cmdCommand_MouseMove(i, button, shift, x, y);
        // A QPlainTextEdit receives its mouse moves on the viewport, so the viewport is compared
        // and not the edit itself.
        if (watched == txtIntro->viewport())
            txtIntro_MouseMove(button, shift, x, y);
        else if (watched == txtUnit)
            txtUnit_MouseMove(button, shift, x, y);
        else if (watched == txtPage)
            txtPage_MouseMove(button, shift, x, y);
        else if (watched == lblUnit)
            lblUnit_MouseMove(button, shift, x, y);
        else if (watched == txtResults->viewport())
            txtResults_MouseMove();
        else if (watched == hsrReplay)
            hsrReplay_MouseMove();
        else if (watched == cmdSaveData)
            cmdSaveData_MouseMove();
        else if (watched == cmdSavePicture)
            cmdSavePicture_MouseMove();
    } else if (event->type() == QEvent::MouseButtonRelease && watched == lblPage) {
        // A QLabel has no click signal; the release of a mouse button over it stands in for one.
        lblPage_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void frmIntroduction::Form_MouseMove(int, int, float, float) { SetStatusText("Introduction"); }

void frmIntroduction::cmdCommand_MouseMove(int Index, int, int, float, float)
{
    // The hint depends on the run state as well as on the button, since one button can do
    // different things, such as start and stop.
    SetStatusText(CommandPanel::Hint(Index, m_run, ShownLaboratory(), ShownView()));
}

void frmIntroduction::txtIntro_MouseMove(int, int, float, float) { SetStatusText("Explanation"); }
void frmIntroduction::txtUnit_MouseMove(int, int, float, float) { SetStatusText("select unit"); }
void frmIntroduction::txtPage_MouseMove(int, int, float, float) { SetStatusText("Select page"); }
void frmIntroduction::lblUnit_MouseMove(int, int, float, float) { SetStatusText("Select Unit"); }
void frmIntroduction::lblPage_Click() { SetStatusText("Select Page"); }
void frmIntroduction::picIntroduction_MouseMove(int, int, float, float) { SetStatusText("Visualisation"); }
void frmIntroduction::picIntroduction_Click() {}
void frmIntroduction::txtResults_MouseMove()
{
    SetStatusText("Results: mass, velocity, momentum and kinetic energy before and after the collision");
}
void frmIntroduction::hsrReplay_MouseMove() { SetStatusText("Replay the recorded run (arrow keys, Home, End)"); }
void frmIntroduction::cmdSaveData_MouseMove() { SetStatusText("Save the run and the results table as CSV"); }
void frmIntroduction::cmdSavePicture_MouseMove() { SetStatusText("Save the picture with its graphs as PNG"); }

// ---------------------------------------------------------------------------------------------
// The book

void frmIntroduction::InitialisePages() { m_book = m_givenBook; }

// Writing the boxes fires their change handlers, which store 1 and 1 in m_unitNo and m_pageNo;
// GoToPage then shows that selection.
void frmIntroduction::ShowFirstPage()
{
    m_runFinished = 0;
    txtUnit->setText("1");
    txtPage->setText("1");
    GoToPage();
}

void frmIntroduction::ResetExperiment()
{
    // Bodies are numbered from 1. Body 1 starts at x = 0 with 100 and body 2 at x = 100 with 50,
    // so along x the gap closes at 100 - 50 = 50. Radii, y positions and y velocities are not
    // written here.
    ParameterStore& s = Store();
    for (int i = 1; i <= 2; ++i)
        s.BodyColor(i) = s.DefaultBodyColor(i);
    s.BodyMass(1) = 10;
    s.BodyMass(2) = 15;
    s.BodyUx(1) = 100;
    s.BodyUx(2) = 50;
    s.BodyX(1) = 0;
    s.BodyX(2) = 100;
    s.VelocityColor = s.DefaultVelocityColor;
    s.ForceColor = s.DefaultForceColor;
    m_scene->ResetGround();
}

void frmIntroduction::cmdCommand_Click(int Index)
{
    switch (Index) {
    case CmdExit:
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
        return;
    case CmdPreviousUnit: TurnPage(Book::Turn::PreviousUnit); return;
    case CmdPreviousPage: TurnPage(Book::Turn::PreviousPage); return;
    case CmdNextPage: TurnPage(Book::Turn::NextPage); return;
    case CmdNextUnit: TurnPage(Book::Turn::NextUnit); return;
    // One button with three uses: it stops a run in any state but Idle, starts one when the set-up
    // allows it, and on a page without a laboratory opens the view that belongs to the page. On a
    // laboratory page whose set-up is not allowed it does nothing.
    case CmdSimulation:
        if (m_run != Run::Idle)
            StopSimulation();
        else if (m_simulationAllowed && ShownLaboratory() != Laboratory::None)
            StartSimulation();
        else if (ShownLaboratory() == Laboratory::None)
            OpenPageView();
        return;
    case CmdGoTo:
        // Only a page of the book is shown, whatever the boxes hold, and never during a run.
        if (m_run == Run::Idle && m_book.Contains(m_unitNo, m_pageNo))
            GoToPage();
        return;
    case CmdOptions:
        if (m_run == Run::Idle)
            ShowOptions();
        return;
    // Pause and Running swap; while stepping, the same button calls the timer handler by hand, so
    // one press is one tick.
    case CmdPause:
        if (m_run == Run::Running)
            setRun(Run::Paused);
        else if (m_run == Run::Paused)
            setRun(Run::Running);
        else if (m_run == Run::Stepping)
            Timer1_Timer();
        return;
    // Switches stepping on from a running or paused run, and from stepping back to running. It
    // does not itself advance the run.
    case CmdStep:
        if (m_run == Run::Running || m_run == Run::Paused)
            setRun(Run::Stepping);
        else if (m_run == Run::Stepping)
            setRun(Run::Running);
        return;
    default: return;
    }
}

void frmIntroduction::TurnPage(Book::Turn how)
{
    if (m_run != Run::Idle)
        return;
    // Turning starts from the last valid selection in the boxes, not from the shown page: with
    // page 2 shown and a valid 4 typed, the book is asked to turn from 4. An unchanged result
    // means there is nowhere to turn, and the page stays as it is.
    int16_t unit = m_unitNo, page = m_pageNo;
    m_book.TurnPage(how, unit, page);
    if (unit == m_unitNo && page == m_pageNo)
        return;
    // The unit goes first because the page box checks its text against m_unitNo. Written the other
    // way round, the new page would be checked against the old unit.
    txtUnit->setText(QString::number(unit));
    txtPage->setText(QString::number(page));
    // Done on a page turn but not on "Go To", which shows the page with the store as it stands.
    SetAllDefaults(Canvas().BackColor());
    GoToPage();
}

// Typing only selects; the page changes on "Go To". Each box checks the other only when its own
// text is valid, so a page box not checked again against a new unit keeps "Go To" as it was.
void frmIntroduction::txtUnit_Change()
{
    // A result of 0 marks text that is no unit of the book. The box turns grey and m_unitNo keeps
    // the last valid unit; valid text is blue.
    const int16_t unit = m_book.UnitOfText(txtUnit->Text());
    txtUnit->setForeColor(unit ? QColor(0, 0, 255) : QColor(100, 100, 100));
    if (!unit) {
        setGoToAllowed(false);
        return;
    }
    m_unitNo = unit;
    if (m_book.PageOfText(m_unitNo, txtPage->Text()))
        setGoToAllowed(true);
}

void frmIntroduction::txtPage_Change()
{
    // The page is checked against m_unitNo, the last valid unit, even while the unit box itself
    // holds invalid text.
    const int16_t page = m_book.PageOfText(m_unitNo, txtPage->Text());
    txtPage->setForeColor(page ? QColor(0, 0, 255) : QColor(100, 100, 100));
    if (!page) {
        setGoToAllowed(false);
        return;
    }
    m_pageNo = page;
    if (m_book.UnitOfText(txtUnit->Text()))
        setGoToAllowed(true);
}

void frmIntroduction::setGoToAllowed(bool v)
{
    // Kept as a member because ApplyButtons works out every button again from the whole state,
    // also when only the run changes.
    m_goToAllowed = v;
    ApplyButtons();
}

void frmIntroduction::GoToPage()
{
    // 0 means off and -1 on. A Paint signal raised while the picture is replaced returns at once;
    // m_shownUnit and m_shownPage still name the old page then and would bring its drawing back.
    m_paintEnabled = 0;
    Canvas().setPicture(QImage());
    m_paintEnabled = -1;
    m_runFinished = 0;
    ShowPage();
}

void frmIntroduction::ShowPage()
{
    // Typing in the boxes selects the next page only; the laboratory stays with this one.
    m_shownUnit = m_unitNo;
    m_shownPage = m_pageNo;
    m_graphs->ClearZoom();
    const Laboratory lab = ShownLaboratory();
    m_introText = m_book.Text(m_shownUnit, m_shownPage);
    Canvas().Cls();
    if (const auto caption = m_book.FrameCaption(m_shownUnit, m_shownPage))
        fraDraw->setTitle(*caption);
    if (lab == Laboratory::None)
        PagePicture::Draw(m_book.DrawingOf(m_shownUnit, m_shownPage), Canvas());
    // Must come before the text is shown, as it may append a note about a missing picture to
    // m_introText.
    if (lab == Laboratory::ParticleDemonstration)
        SetUpParticleDemonstration();
    txtIntro->setPlainText(QString(m_introText).replace(Crlf, QStringLiteral("\n")));
    // Nothing to start on a page without a laboratory: a run could never end there.
    m_simulationAllowed = lab == Laboratory::ParticleDemonstration;
    ApplyButtons();
    // The old run belongs to the page just left. NaN in m_cursorTime means that no time cursor is
    // on the picture.
    m_record.Clear();
    m_cursorTime = std::nanf("");
    // On a collision page this empties the table, since the record is empty and no run is allowed
    // yet; CheckInitialConditions fills it once the set-up proves good.
    ShowResults(0);
    ApplyResultControls();
    // Left to the end because the check moves the focus and may open a message box, which should
    // stand over a finished page.
    if (lab == Laboratory::Collision) {
        SelectGraphs();
        CheckInitialConditions();
    }
}

void frmIntroduction::OpenPageView()
{
    MDIMain* main = MainWindow();
    const BookText::View view = ShownView();
    if (!main || view == BookText::View::None)
        return;
    // The Contents menu's items: 1 the Macroscopic View, 2 the Microscopic View.
    main->mnuContentsItem_Click(view == BookText::View::Macroscopic ? 1 : 2);
}

void frmIntroduction::SetUpParticleDemonstration()
{
    ParticleDemoSetUp setUp = ParticleDemoSetUp::FromStore(Store());
    // All values come from the store except the picture, which belongs to the page.
    setUp.Picture = m_book.Page(m_shownUnit, m_shownPage).Picture;
    m_demo.Setup(m_shownPage, &Canvas(), m_programFolder, setUp);
    // A missing picture does not stop the demonstration, but the reader is told why it is plain.
    if (!m_demo.PictureProblem().isEmpty())
        m_introText += Crlf + Crlf + m_demo.PictureProblem();
}

void frmIntroduction::ShowNextParticleSnapshot() { m_demo.Step(); }

void frmIntroduction::ShowOptions()
{
    const Laboratory lab = ShownLaboratory();
    Store().CurrentPage = m_shownPage;
    if (lab == Laboratory::ParticleDemonstration) {
        frmLGOptions dialog(this);
        dialog.exec();
        // The page is shown again whether the dialog ended with Ok or Cancel, so the set-up is
        // read anew and an earlier run is discarded.
        GoToPage();
    } else if (lab == Laboratory::Collision) {
        frmCollisionOptions dialog(Canvas().BackColor(), this);
        dialog.exec();
        GoToPage();
        SelectGraphs();
    }
}

// ---------------------------------------------------------------------------------------------
// The run

void frmIntroduction::setRun(Run run)
{
    // The new state must be in place first: the timer, the buttons and the result controls below
    // are all derived from it.
    m_run = run;
    if (CommandPanel::For(run, ShownLaboratory(), m_simulationAllowed, m_goToAllowed, ShownView()).TimerOn)
        Timer1->start();
    else
        Timer1->stop();
    ApplyButtons();
    ApplyResultControls();
}

void frmIntroduction::ApplyButtons()
{
    const CommandPanel panel =
        CommandPanel::For(m_run, ShownLaboratory(), m_simulationAllowed, m_goToAllowed, ShownView());
    for (int i = 0; i < CommandPanel::Buttons; ++i) {
        cmdCommand[i]->setEnabled(panel.Enabled[size_t(i)]);
        // An empty caption means that the button keeps the text it has.
        if (!panel.Caption[size_t(i)].isEmpty())
            cmdCommand[i]->setText(panel.Caption[size_t(i)]);
    }
}

void frmIntroduction::CheckInitialConditions()
{
    int16_t code = 0;
    // The prediction works on the page and set-up held by the laboratory, so both are handed over
    // first. It reports through `code`, and only Collides permits a run.
    m_lab.setPage(m_shownPage);
    m_lab.setSetUp(CollisionSetUp::FromStore(Store()));
    m_lab.PredictCollision(code);
    // The options dialog shows the kind of the set-up the laboratory last predicted.
    if (code == CollisionLab::Collides)
        Store().CollisionType1 = m_lab.Kind();
    CalculateViewScale();
    RedrawScene();
    m_simulationAllowed = code == CollisionLab::Collides;
    ApplyButtons();
    // Now that m_simulationAllowed is decided, this fills the table for time 0 or leaves it empty.
    ShowResults(0);
    ApplyResultControls();
    // Options takes the focus as the place to mend a set-up that gives no collision; with a good
    // one the focus moves on to the start button. Both wait until ApplyButtons has enabled them.
    cmdCommand[CmdOptions]->setFocus();
    if (m_simulationAllowed) {
        cmdCommand[CmdSimulation]->setFocus();
        return;
    }
    const QString prompt = CollisionLab::ResultPrompt(code, m_shownPage);
    if (!prompt.isEmpty())
        MsgBox(prompt, MsgButtons::OK, MsgIcon::Critical, "Simulation Results");
}

void frmIntroduction::StartSimulation()
{
    const Laboratory lab = ShownLaboratory();
    if (lab == Laboratory::Collision) {
        StartCollisionRun();
    } else if (lab == Laboratory::ParticleDemonstration) {
        m_demo.Start();
        setRun(Run::Running);
    }
}

void frmIntroduction::StartCollisionRun()
{
    m_simulationTime = 0;
    m_cursorTime = std::nanf("");
    // A run lasts twice the contact time, which puts the collision in its middle: contact at 1.2 s
    // gives a run of 2.4 s.
    m_graphs->StartRun(2 * m_lab.ContactTime());
    m_record.Clear();
    // The start is recorded as row 0, so one tick is enough to give the two rows that a replay
    // needs.
    m_record.Add(m_lab, 0);
    setRun(Run::Running);
    ShowResults(0);
}

void frmIntroduction::ShowNextCollisionSnapshot()
{
    // Drawing the bodies a second time in the same place takes them off again, as they are XOR-ed
    // onto the picture. The order must stay draw, move, draw, or a trail is left behind. Graphs
    // and record follow the move so that they take the new moment.
    m_scene->DrawBodies();
    m_simulationTime = m_simulationTime + m_lab.CollisionTimeStep();
    m_scene->MoveTo(m_simulationTime);
    m_scene->DrawBodies();
    m_graphs->ExtendGraphs();
    m_record.Add(m_lab, m_simulationTime);
    ShowResults(m_simulationTime);
}

void frmIntroduction::Timer1_Timer()
{
    // A tick that arrives after the run has ended must not move anything.
    if (m_run == Run::Idle)
        return;
    const Laboratory lab = ShownLaboratory();
    if (lab == Laboratory::ParticleDemonstration) {
        ShowNextParticleSnapshot();
    } else if (lab == Laboratory::Collision) {
        ShowNextCollisionSnapshot();
        // The end is tested after the step, so the last row may lie up to one step late. With
        // contact at 1 s and a step of 0.3 s, 1.8 is still short of 2 and the run stops at 2.1.
        if (2 * m_lab.ContactTime() <= m_simulationTime) {
            StopSimulation();
            m_simulationTime = 0;
        }
    }
}

void frmIntroduction::StopSimulation()
{
    m_demo.Stop();
    // A new run needs the page shown again, which checks the set-up anew.
    m_simulationAllowed = false;
    // Set for a run broken off by the user as well as for a completed one; on page 2 it lets the
    // graphs be redrawn and enlarged.
    m_runFinished = -1;
    // Comes last because setRun derives the buttons from m_simulationAllowed.
    setRun(Run::Idle);
}

void frmIntroduction::ShowResults(float T)
{
    // After a run m_simulationAllowed is false, but the record is not empty, and that keeps the
    // table alive for the replay. The table is computed from the laboratory for time T, not read
    // from the record.
    if (ShownLaboratory() != Laboratory::Collision || (!m_simulationAllowed && m_record.IsEmpty())) {
        txtResults->clear();
        return;
    }
    txtResults->setPlainText(CollisionResults::At(m_lab, T).Text());
}

void frmIntroduction::ApplyResultControls()
{
    const bool collision = ShownLaboratory() == Laboratory::Collision;
    // A single row is only the start, so there is nothing to replay. With 8 rows the bar runs from
    // 0 to 7 and stands at 7, the state in which the run ended.
    const bool replay = collision && m_run == Run::Idle && m_record.Count() > 1;
    txtResults->setEnabled(collision);
    // Without the block, setting the range or value could call hsrReplay_Change and redraw bodies
    // and cursor. That is also why the time label is written by hand below.
    hsrReplay->blockSignals(true);
    hsrReplay->setRange(0, replay ? m_record.Count() - 1 : 0);
    hsrReplay->setValue(replay ? m_record.Count() - 1 : 0);
    hsrReplay->setLargeChange(10);
    hsrReplay->blockSignals(false);
    hsrReplay->setEnabled(replay);
    lblReplay->setEnabled(replay);
    lblReplayTime->setText(replay ? QStringLiteral("t = %1 s").arg(double(m_record.Row(m_record.Count() - 1).T), 0, 'f', 3)
                                  : QString());
    cmdSaveData->setEnabled(replay);
    cmdSavePicture->setEnabled(collision && m_run == Run::Idle);
}

void frmIntroduction::hsrReplay_Change()
{
    if (m_run != Run::Idle || m_record.IsEmpty() || ShownLaboratory() != Laboratory::Collision)
        return;
    const CollisionTick tick = m_record.Row(hsrReplay->Value());
    // An enlarged graph has the picture to itself: the bodies follow unseen until it closes.
    const bool bodiesShown = m_graphs->ZoomState() == CollisionGraphs::Zoom::None;
    if (bodiesShown)
        m_scene->DrawBodies();
    // The scene follows the tick even when the bodies are hidden, so they stand in the right place
    // once the enlarged graph closes.
    m_scene->ShowTick(tick);
    if (bodiesShown)
        m_scene->DrawBodies();
    if (!std::isnan(m_cursorTime))
        m_graphs->DrawTimeCursor(m_cursorTime);
    // The cursor is drawn like the bodies: the call above, with the old time, removes it and the
    // next one sets it at the new time. On the first move after a run there is no old cursor.
    m_cursorTime = tick.T;
    m_graphs->DrawTimeCursor(m_cursorTime);
    lblReplayTime->setText(QStringLiteral("t = %1 s").arg(double(tick.T), 0, 'f', 3));
    ShowResults(tick.T);
}

QString frmIntroduction::AskSavePath(const QString& title, const QString& defaultName, const QString& filter)
{
    // Falls back to the home folder when the system names no documents folder or the named one
    // does not exist.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    return AskSaveFileName(this, title, QDir(folder).filePath(defaultName), filter);
}

void frmIntroduction::cmdSaveData_Click()
{
    if (m_record.IsEmpty())
        return;
    // Page 2 with a restitution of 0.5 suggests collision-page2-e0.5.csv.
    const QString name = QStringLiteral("collision-page%1-e%2.csv").arg(m_shownPage).arg(double(m_lab.Restitution()));
    const QString path = AskSavePath("Save data", name, "Comma-separated values (*.csv)");
    if (path.isEmpty())
        return;
    QString problem = SafeFile::WriteText(path, m_record.Csv());
    // The table beside the run, named after it.
    const QFileInfo run(path);
    // completeBaseName drops only the last suffix, so collision-page2-e0.5.csv gives
    // collision-page2-e0.5-results.csv; baseName would stop at the first dot and lose the ".5".
    const QString tablePath = run.dir().filePath(run.completeBaseName() + QStringLiteral("-results.csv"));
    // The table is written only after the run was saved, and for the time of the last recorded
    // row. If it fails, the run's own file remains.
    if (problem.isEmpty()) {
        const CollisionResults table = CollisionResults::At(m_lab, m_record.Row(m_record.Count() - 1).T);
        problem = SafeFile::WriteText(tablePath, table.Csv());
    }
    if (!problem.isEmpty()) {
        MsgBox(problem, MsgButtons::OK, MsgIcon::Critical, "Save data");
        return;
    }
    SetStatusText(QStringLiteral("Saved %1 and %2").arg(QDir::toNativeSeparators(path), QFileInfo(tablePath).fileName()));
}

void frmIntroduction::cmdSavePicture_Click()
{
    // No recorded run is needed: ApplyResultControls enables this button on a collision page
    // whenever no run is going.
    const QString name = QStringLiteral("collision-page%1.png").arg(m_shownPage);
    const QString path = AskSavePath("Save picture", name, "PNG pictures (*.png)");
    if (path.isEmpty())
        return;
    const QString problem = SafeFile::WriteImage(path, picIntroduction->surface().image());
    if (!problem.isEmpty()) {
        MsgBox(problem, MsgButtons::OK, MsgIcon::Critical, "Save picture");
        return;
    }
    SetStatusText(QStringLiteral("Saved %1").arg(QDir::toNativeSeparators(path)));
}

void frmIntroduction::HScrSimulationDelay_Change()
{
    const double v = HScrSimulationDelay->Value();
    // The delay grows with the square of the bar, in milliseconds: 1 gives 10, 5 gives 250 and 10
    // gives 1000. Short delays can thus be set finely, and a running timer takes the new interval
    // over.
    Timer1->setInterval(CLng(v * v * 10));
}

// ---------------------------------------------------------------------------------------------
// The picture

void frmIntroduction::CalculateViewScale()
{
    // The scene must know the page before it works out the scale.
    m_scene->setPage(m_shownPage);
    m_scene->CalculateViewScale();
}

void frmIntroduction::RedrawScene()
{
    CollisionDisplay display = CollisionDisplay::FromStore(Store());
    // The momentum colour is not taken from the store but derived from the current background.
    display.MomentumColor = CollisionDisplay::MomentumColorOn(Canvas().BackColor());
    m_scene->setDisplay(display);
    m_scene->RedrawScene();
}

void frmIntroduction::SelectGraphs() { m_graphs->SelectGraphs(CollisionDisplay::FromStore(Store()), m_shownPage); }

void frmIntroduction::RedrawGraphs()
{
    // Reached from the paint handler only with m_runFinished set. GoToPage clears that flag before
    // a new run can start, so the clock of a run under way is not reset here.
    m_simulationTime = 0;
    m_graphs->RedrawGraphs();
}

void frmIntroduction::picIntroduction_Paint()
{
    if (!m_paintEnabled)
        return;
    const Laboratory lab = ShownLaboratory();
    if (lab == Laboratory::None) {
        // These pages hold no state of their own, so the drawing is simply made again from the
        // book.
        Canvas().Cls();
        PagePicture::Draw(m_book.DrawingOf(m_shownUnit, m_shownPage), Canvas());
    } else if (lab == Laboratory::ParticleDemonstration) {
        m_demo.Redraw();
    } else if (lab == Laboratory::Collision) {
        m_scene->RedrawScene();
        if (m_shownPage == 2 && m_runFinished)
            RedrawGraphs();
        // The picture was cleared: a time cursor is drawn afresh.
        if (!std::isnan(m_cursorTime))
            m_graphs->DrawTimeCursor(m_cursorTime);
    }
}

void frmIntroduction::picIntroduction_MouseUp(int Button, int, float, float Y)
{
    const Laboratory lab = ShownLaboratory();
    if (lab == Laboratory::ParticleDemonstration) {
        // Lifting the partition lets the two kinds of molecules mix.
        m_demo.RemovePartition();
    } else if (lab == Laboratory::Collision) {
        // Graphs can be enlarged only on page 2 and once a run has stopped, the same condition
        // under which the paint handler redraws them.
        const bool canEnlarge = m_shownPage == 2 && m_runFinished;
        // RepaintPicture asks for the whole picture, which brings the cursor back with it. Drawn
        // means the graphs have already drawn themselves and only the time cursor has to be added
        // on top.
        const CollisionGraphs::Click click = m_graphs->MouseUp(Button, Y, canEnlarge);
        if (click == CollisionGraphs::Click::RepaintPicture)
            picIntroduction_Paint();
        else if (click == CollisionGraphs::Click::Drawn && !std::isnan(m_cursorTime))
            m_graphs->DrawTimeCursor(m_cursorTime);
    }
}
