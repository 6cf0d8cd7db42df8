#include "introduction/frmIntroduction.h"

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
#include "surface/TextBox.h"
#include "surface/Toolkit.h"

#include <QButtonGroup>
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
const QString Crlf = QStringLiteral("\r\n");

int buttonsOf(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

frmIntroduction::frmIntroduction(QWidget* parent, const QString& programFolder, const Book& book)
    : QWidget(parent), m_givenBook(book), m_programFolder(programFolder)
{
    setObjectName("frmIntroduction");
    setWindowTitle("Introduction");
    setWindowIcon(Toolkit::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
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
}

DrawingSurface& frmIntroduction::Canvas() const { return *picIntroduction->Canvas(); }

// ---------------------------------------------------------------------------------------------
// Window events

void frmIntroduction::Form_Load()
{
    InitialisePages();
    ShowFirstPage();
    SetAllDefaults(Canvas().BackColor());
    ResetExperiment();
}

void frmIntroduction::Form_Resize()
{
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
    Cancel = 0;
    // Unloading the window ends any run with it.
    Timer1->stop();
    m_demo.Stop();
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
    Form_MouseMove(buttonsOf(e->buttons()), shiftOf(e->modifiers()), float(Toolkit::TwipsX(int(e->position().x()))),
                   float(Toolkit::TwipsY(int(e->position().y()))));
}

bool frmIntroduction::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange && watched == parentWidget()) {
        Form_Resize();
        return false;
    }
    if (event->type() == QEvent::MouseMove) {
        auto* me = static_cast<QMouseEvent*>(event);
        const int button = buttonsOf(me->buttons()), shift = shiftOf(me->modifiers());
        const float x = float(Toolkit::TwipsX(int(me->position().x())));
        const float y = float(Toolkit::TwipsY(int(me->position().y())));
        for (int i = 0; i < CommandPanel::Buttons; ++i)
            if (watched == cmdCommand[i])
                cmdCommand_MouseMove(i, button, shift, x, y);
        if (watched == txtIntro->viewport())
            txtIntro_MouseMove(button, shift, x, y);
        else if (watched == txtUnit)
            txtUnit_MouseMove(button, shift, x, y);
        else if (watched == txtPage)
            txtPage_MouseMove(button, shift, x, y);
        else if (watched == lblUnit)
            lblUnit_MouseMove(button, shift, x, y);
    } else if (event->type() == QEvent::MouseButtonRelease && watched == lblPage) {
        lblPage_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void frmIntroduction::Form_MouseMove(int, int, float, float) { SetStatusText("Introduction"); }

void frmIntroduction::cmdCommand_MouseMove(int Index, int, int, float, float)
{
    SetStatusText(CommandPanel::Hint(Index, m_run, ShownLaboratory(), ShownView()));
}

void frmIntroduction::txtIntro_MouseMove(int, int, float, float) { SetStatusText("Explanation"); }
void frmIntroduction::txtUnit_MouseMove(int, int, float, float) { SetStatusText("select unit"); }
void frmIntroduction::txtPage_MouseMove(int, int, float, float) { SetStatusText("Select page"); }
void frmIntroduction::lblUnit_MouseMove(int, int, float, float) { SetStatusText("Select Unit"); }
void frmIntroduction::lblPage_Click() { SetStatusText("Select Page"); }
void frmIntroduction::picIntroduction_MouseMove(int, int, float, float) { SetStatusText("Visualisation"); }
void frmIntroduction::picIntroduction_Click() {}

// ---------------------------------------------------------------------------------------------
// The book

void frmIntroduction::InitialisePages() { m_book = m_givenBook; }

void frmIntroduction::ShowFirstPage()
{
    m_runFinished = 0;
    txtUnit->setText("1");
    txtPage->setText("1");
    GoToPage();
}

void frmIntroduction::ResetExperiment()
{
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
    case CmdPause:
        if (m_run == Run::Running)
            setRun(Run::Paused);
        else if (m_run == Run::Paused)
            setRun(Run::Running);
        else if (m_run == Run::Stepping)
            Timer1_Timer();
        return;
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
    int16_t unit = m_unitNo, page = m_pageNo;
    m_book.TurnPage(how, unit, page);
    if (unit == m_unitNo && page == m_pageNo)
        return;
    txtUnit->setText(QString::number(unit));
    txtPage->setText(QString::number(page));
    SetAllDefaults(Canvas().BackColor());
    GoToPage();
}

// Typing only selects; the page changes on "Go To". Each box checks the other only when its own
// text is valid, so a page box not checked again against a new unit keeps "Go To" as it was.
void frmIntroduction::txtUnit_Change()
{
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
    m_goToAllowed = v;
    ApplyButtons();
}

void frmIntroduction::GoToPage()
{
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
        PagePicture::Draw(m_book.PictureOf(m_shownUnit, m_shownPage), Canvas());
    if (lab == Laboratory::ParticleDemonstration)
        SetUpParticleDemonstration();
    txtIntro->setPlainText(QString(m_introText).replace(Crlf, QStringLiteral("\n")));
    // Nothing to start on a page without a laboratory: a run could never end there.
    m_simulationAllowed = lab == Laboratory::ParticleDemonstration;
    ApplyButtons();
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
    m_demo.Setup(m_shownPage, &Canvas(), m_programFolder, ParticleDemoSetUp::FromStore(Store()));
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
    m_run = run;
    if (CommandPanel::For(run, ShownLaboratory(), m_simulationAllowed, m_goToAllowed, ShownView()).TimerOn)
        Timer1->start();
    else
        Timer1->stop();
    ApplyButtons();
}

void frmIntroduction::ApplyButtons()
{
    const CommandPanel panel =
        CommandPanel::For(m_run, ShownLaboratory(), m_simulationAllowed, m_goToAllowed, ShownView());
    for (int i = 0; i < CommandPanel::Buttons; ++i) {
        cmdCommand[i]->setEnabled(panel.Enabled[size_t(i)]);
        if (!panel.Caption[size_t(i)].isEmpty())
            cmdCommand[i]->setText(panel.Caption[size_t(i)]);
    }
}

void frmIntroduction::CheckInitialConditions()
{
    int16_t code = 0;
    m_lab.setPage(m_shownPage);
    m_lab.setSetUp(CollisionSetUp::FromStore(Store()));
    m_lab.PredictCollision(code);
    CalculateViewScale();
    RedrawScene();
    m_simulationAllowed = code == CollisionLab::Collides;
    ApplyButtons();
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
    m_graphs->StartRun(2 * m_lab.ContactTime());
    setRun(Run::Running);
}

void frmIntroduction::ShowNextCollisionSnapshot()
{
    m_scene->DrawBodies();
    m_simulationTime = m_simulationTime + m_lab.CollisionTimeStep();
    m_scene->MoveTo(m_simulationTime);
    m_scene->DrawBodies();
    m_graphs->ExtendGraphs();
}

void frmIntroduction::Timer1_Timer()
{
    if (m_run == Run::Idle)
        return;
    const Laboratory lab = ShownLaboratory();
    if (lab == Laboratory::ParticleDemonstration) {
        ShowNextParticleSnapshot();
    } else if (lab == Laboratory::Collision) {
        ShowNextCollisionSnapshot();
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
    m_runFinished = -1;
    setRun(Run::Idle);
}

void frmIntroduction::HScrSimulationDelay_Change()
{
    const double v = HScrSimulationDelay->Value();
    Timer1->setInterval(CLng(v * v * 10));
}

// ---------------------------------------------------------------------------------------------
// The picture

void frmIntroduction::CalculateViewScale()
{
    m_scene->setPage(m_shownPage);
    m_scene->CalculateViewScale();
}

void frmIntroduction::RedrawScene()
{
    m_scene->setDisplay(CollisionDisplay::FromStore(Store()));
    m_scene->RedrawScene();
}

void frmIntroduction::SelectGraphs() { m_graphs->SelectGraphs(CollisionDisplay::FromStore(Store()), m_shownPage); }

void frmIntroduction::RedrawGraphs()
{
    m_simulationTime = 0;
    m_graphs->RedrawGraphs();
}

void frmIntroduction::picIntroduction_Paint()
{
    if (!m_paintEnabled)
        return;
    const Laboratory lab = ShownLaboratory();
    if (lab == Laboratory::None) {
        Canvas().Cls();
        PagePicture::Draw(m_book.PictureOf(m_shownUnit, m_shownPage), Canvas());
    } else if (lab == Laboratory::ParticleDemonstration) {
        m_demo.Redraw();
    } else if (lab == Laboratory::Collision) {
        m_scene->RedrawScene();
        if (m_shownPage == 2 && m_runFinished)
            RedrawGraphs();
    }
}

void frmIntroduction::picIntroduction_MouseUp(int Button, int, float, float Y)
{
    const Laboratory lab = ShownLaboratory();
    if (lab == Laboratory::ParticleDemonstration) {
        // Lifting the partition lets the two kinds of molecules mix.
        m_demo.RemovePartition();
    } else if (lab == Laboratory::Collision) {
        const bool canEnlarge = m_shownPage == 2 && m_runFinished;
        if (m_graphs->MouseUp(Button, Y, canEnlarge) == CollisionGraphs::Click::RepaintPicture)
            picIntroduction_Paint();
    }
}
