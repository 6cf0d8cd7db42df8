#include "app/introduction/frmIntroduction.h"

#include "app/introduction/CollisionFiles.h"
#include "app/introduction/IntroductionEvents.h"
#include "app/introduction/frmCollisionOptions.h"
#include "app/microview/frmLGOptions.h"
#include "core/introduction/PagePicture.h"

#include "app/surface/Accessibility.h"
#include "app/surface/CenterForm.h"
#include "app/surface/HScrollBar.h"
#include "app/surface/MessageBox.h"
#include "app/surface/PictureBox.h"
#include "app/surface/StatusLine.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"
#include "core/shell/Numeric.h"
#include "core/shell/ParameterStore.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString Crlf = QStringLiteral("\r\n");

} // namespace

frmIntroduction::frmIntroduction(QWidget* parent, const QString& programFolder, const Book& book)
    : QWidget(parent), m_givenBook(book), m_programFolder(programFolder)
{
    setObjectName("frmIntroduction");
    Translated::SetWindowTitle(this, TrText("frmIntroduction", "Introduction"));
    setWindowIcon(Toolkit::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    BuildControls(this);
    m_events = new IntroductionEvents(*this, this);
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
    connect(txtUnit, &QLineEdit::returnPressed, this, [this] { txtUnit_KeyPress(13); });
    connect(txtPage, &QLineEdit::returnPressed, this, [this] { txtPage_KeyPress(13); });
    connect(HScrSimulationDelay, &HScrollBar::Change, this, &frmIntroduction::HScrSimulationDelay_Change);
    connect(Timer1, &QTimer::timeout, this, &frmIntroduction::Timer1_Timer);
    connect(picIntroduction, &PictureBox::Paint, this, &frmIntroduction::picIntroduction_Paint);
    connect(picIntroduction, &PictureBox::Click, this, &frmIntroduction::picIntroduction_Click);
    connect(picIntroduction, &PictureBox::MouseUp, this, &frmIntroduction::picIntroduction_MouseUp);
    connect(picIntroduction, &PictureBox::MouseMove, this, &frmIntroduction::picIntroduction_MouseMove);
    connect(hsrReplay, &HScrollBar::Change, this, &frmIntroduction::hsrReplay_Change);
    connect(cmdSaveData, &QPushButton::clicked, this, &frmIntroduction::cmdSaveData_Click);
    connect(cmdSavePicture, &QPushButton::clicked, this, &frmIntroduction::cmdSavePicture_Click);
    connect(cmdOpenExperiment, &QPushButton::clicked, this, &frmIntroduction::cmdOpenExperiment_Click);
    connect(cmdSaveExperiment, &QPushButton::clicked, this, &frmIntroduction::cmdSaveExperiment_Click);
    connect(cmdPrintWorksheet, &QPushButton::clicked, this, &frmIntroduction::cmdPrintWorksheet_Click);
    connect(cmdWorksheetPdf, &QPushButton::clicked, this, &frmIntroduction::cmdWorksheetPdf_Click);
    ConnectMouseMoves();
}

void frmIntroduction::ConnectMouseMoves()
{
    using E = IntroductionEvents;
    using F = frmIntroduction;
    connect(m_events, &E::FrameStateChange, this, &F::Form_Resize);
    connect(m_events, &E::cmdCommandMouseMove, this, &F::cmdCommand_MouseMove);
    connect(m_events, &E::txtIntroMouseMove, this, &F::txtIntro_MouseMove);
    connect(m_events, &E::txtUnitMouseMove, this, &F::txtUnit_MouseMove);
    connect(m_events, &E::txtPageMouseMove, this, &F::txtPage_MouseMove);
    connect(m_events, &E::lblUnitMouseMove, this, &F::lblUnit_MouseMove);
    connect(m_events, &E::lblPageClick, this, &F::lblPage_Click);
    connect(m_events, &E::txtResultsMouseMove, this, &F::txtResults_MouseMove);
    connect(m_events, &E::hsrReplayMouseMove, this, &F::hsrReplay_MouseMove);
    connect(m_events, &E::cmdSaveDataMouseMove, this, &F::cmdSaveData_MouseMove);
    connect(m_events, &E::cmdSavePictureMouseMove, this, &F::cmdSavePicture_MouseMove);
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
        SetStatusText(tr("The Nimbulon - A Phyludic game"));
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
    SetStatusText(tr("The Nimbulon - A Phyludic game"));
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

void frmIntroduction::changeEvent(QEvent* e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        RetranslateShown();
}

void frmIntroduction::RetranslateShown()
{
    // A run goes on: only texts change, and a picture of a page without a laboratory.
    Translated::RenewTree(this);
    FitTexts();
    ShowPageWords();
    // The graphs' legends are drawn again when nothing moves on the picture; a run draws its
    // own as it goes.
    if (m_run == Run::Idle && ShownLaboratory() == Laboratory::Collision) {
        Canvas().Cls();
        picIntroduction_Paint();
    }
    ShowResults(m_resultsTime);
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
        m_events->watchFrame(sub);
    Form_Resize();
}

void frmIntroduction::mouseMoveEvent(QMouseEvent* e)
{
    // Moves that a control passed on are that control's; only the bare window says its name.
    if (childAt(e->position().toPoint()))
        return;
    Form_MouseMove(Toolkit::ButtonsOf(e->buttons()), Toolkit::ShiftOf(e->modifiers()),
                   float(Toolkit::TwipsX(int(e->position().x()))), float(Toolkit::TwipsY(int(e->position().y()))));
}

void frmIntroduction::Form_MouseMove(int, int, float, float) { SetStatusText(tr("Introduction")); }

void frmIntroduction::cmdCommand_MouseMove(int Index, int, int, float, float)
{
    SetStatusText(CommandPanel::Hint(Index, m_run, ShownLaboratory(), ShownView()));
}

void frmIntroduction::txtIntro_MouseMove(int, int, float, float) { SetStatusText(tr("Explanation")); }
void frmIntroduction::txtUnit_MouseMove(int, int, float, float) { SetStatusText(tr("select unit")); }
void frmIntroduction::txtPage_MouseMove(int, int, float, float) { SetStatusText(tr("Select page")); }
void frmIntroduction::lblUnit_MouseMove(int, int, float, float) { SetStatusText(tr("Select Unit")); }
void frmIntroduction::lblPage_Click() { SetStatusText(tr("Select Page")); }
void frmIntroduction::picIntroduction_MouseMove(int, int, float, float) { SetStatusText(tr("Visualisation")); }
void frmIntroduction::picIntroduction_Click() {}
void frmIntroduction::txtResults_MouseMove()
{
    SetStatusText(tr("Results: mass, velocity, momentum and kinetic energy before and after the collision"));
}
void frmIntroduction::hsrReplay_MouseMove() { SetStatusText(tr("Replay the recorded run (arrow keys, Home, End)")); }
void frmIntroduction::cmdSaveData_MouseMove() { SetStatusText(tr("Save the run and the results table as CSV")); }
void frmIntroduction::cmdSavePicture_MouseMove() { SetStatusText(tr("Save the picture with its graphs as PNG")); }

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
    CollisionSetUp::ResetStore(Store());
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
        if (m_run == Run::Idle && m_book.Contains(UnitNo(), PageNo()))
            GoToPage();
        return;
    case CmdOptions:
        if (m_run == Run::Idle)
            ShowOptions();
        return;
    case CmdPause:
        if (m_run == Run::Stepping)
            Timer1_Timer();
        else if (CommandPanel::AfterPause(m_run) != m_run)
            setRun(CommandPanel::AfterPause(m_run));
        return;
    case CmdStep:
        if (CommandPanel::AfterStep(m_run) != m_run)
            setRun(CommandPanel::AfterStep(m_run));
        return;
    default: return;
    }
}

void frmIntroduction::TurnPage(Book::Turn how)
{
    if (m_run != Run::Idle)
        return;
    int16_t unit = UnitNo(), page = PageNo();
    m_book.TurnPage(how, unit, page);
    if (unit == UnitNo() && page == PageNo())
        return;
    txtUnit->setText(QString::number(unit));
    txtPage->setText(QString::number(page));
    SetAllDefaults(Canvas().BackColor());
    GoToPage();
}

void frmIntroduction::ShowBookPage(int16_t unit, int16_t page)
{
    if (!m_book.Contains(unit, page))
        return;
    // The guide asked for this page: a run on the old page ends as "Finish" would end it.
    if (m_run != Run::Idle)
        StopSimulation();
    txtUnit->setText(QString::number(unit));
    txtPage->setText(QString::number(page));
    GoToPage();
}

void frmIntroduction::txtUnit_Change()
{
    ShowBoxValid(txtUnit, m_choice.setUnitText(m_book, txtUnit->Text(), txtPage->Text()));
    ApplyButtons();
}

void frmIntroduction::txtPage_Change()
{
    ShowBoxValid(txtPage, m_choice.setPageText(m_book, txtUnit->Text(), txtPage->Text()));
    ApplyButtons();
}

void frmIntroduction::txtUnit_KeyPress(int KeyAscii)
{
    // Enter in either box is "Go To", as far as the button may be pressed.
    if (KeyAscii == 13 && cmdCommand[CmdGoTo]->isEnabled())
        cmdCommand_Click(CmdGoTo);
}

void frmIntroduction::txtPage_KeyPress(int KeyAscii) { txtUnit_KeyPress(KeyAscii); }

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
    m_shownUnit = UnitNo();
    m_shownPage = PageNo();
    m_graphs->ClearZoom();
    const Laboratory lab = ShownLaboratory();
    m_introText = m_book.Text(m_shownUnit, m_shownPage);
    Canvas().Cls();
    if (const auto caption = m_book.FrameCaption(m_shownUnit, m_shownPage))
        fraDraw->setTitle(*caption);
    if (lab == Laboratory::None)
        PagePicture::Draw(m_book.DrawingOf(m_shownUnit, m_shownPage), Canvas());
    if (lab == Laboratory::ParticleDemonstration)
        SetUpParticleDemonstration();
    txtIntro->setPlainText(QString(m_introText).replace(Crlf, QStringLiteral("\n")));
    // Nothing to start on a page without a laboratory: a run could never end there.
    m_simulationAllowed = lab == Laboratory::ParticleDemonstration;
    ApplyButtons();
    m_collisionRun.Clear();
    ShowResults(0);
    ApplyResultControls();
    if (lab == Laboratory::Collision) {
        SelectGraphs();
        CheckInitialConditions();
    }
}

// A language change must not disturb a run: only the words are shown again.
void frmIntroduction::ShowPageWords()
{
    if (!m_book.Contains(m_shownUnit, m_shownPage))
        return;
    m_introText = m_book.Text(m_shownUnit, m_shownPage);
    if (ShownLaboratory() == Laboratory::ParticleDemonstration && !m_demo.PictureProblem().isEmpty())
        m_introText += Crlf + Crlf + m_demo.PictureProblem();
    if (const auto caption = m_book.FrameCaption(m_shownUnit, m_shownPage))
        fraDraw->setTitle(*caption);
    // The labels of a drawn picture are words of the page too.
    if (ShownLaboratory() == Laboratory::None)
        PagePicture::Draw(m_book.DrawingOf(m_shownUnit, m_shownPage), Canvas());
    txtIntro->setPlainText(QString(m_introText).replace(Crlf, QStringLiteral("\n")));
}

void frmIntroduction::OpenPageView()
{
    const BookText::View view = ShownView();
    if (!m_navigator || view == BookText::View::None)
        return;
    m_navigator->openView(view == BookText::View::Macroscopic ? View::MacroView : View::MicroView);
}

void frmIntroduction::SetUpParticleDemonstration()
{
    ParticleDemoSetUp setUp = ParticleDemoSetUp::FromStore(Store());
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
    if (CommandPanel::For(run, ShownLaboratory(), m_simulationAllowed, m_choice.GoToAllowed(), ShownView()).TimerOn)
        Timer1->start();
    else
        Timer1->stop();
    ApplyButtons();
    ApplyResultControls();
}

void frmIntroduction::ApplyButtons()
{
    ShowPanel(CommandPanel::For(m_run, ShownLaboratory(), m_simulationAllowed, m_choice.GoToAllowed(), ShownView()));
}

void frmIntroduction::CheckInitialConditions()
{
    int16_t code = 0;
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
    ShowResults(0);
    ApplyResultControls();
    cmdCommand[CmdOptions]->setFocus();
    if (m_simulationAllowed) {
        cmdCommand[CmdSimulation]->setFocus();
        return;
    }
    const QString prompt = CollisionLab::ResultPrompt(code, m_shownPage);
    if (!prompt.isEmpty())
        MsgBox(prompt, MsgButtons::OK, MsgIcon::Critical, tr("Simulation Results"));
}

void frmIntroduction::StartSimulation()
{
    const Laboratory lab = ShownLaboratory();
    if (lab == Laboratory::Collision) {
        StartCollisionRun();
    } else if (lab == Laboratory::ParticleDemonstration) {
        // After a finished run the molecules start again from their lattice, the partition
        // standing.
        if (m_runFinished) {
            m_runFinished = 0;
            SetUpParticleDemonstration();
            ShowPageWords();
        }
        m_demo.Start();
        setRun(Run::Running);
    }
}

void frmIntroduction::StartCollisionRun()
{
    m_collisionRun.Start(m_lab);
    m_graphs->StartRun(2 * m_lab.ContactTime());
    setRun(Run::Running);
    ShowResults(0);
}

void frmIntroduction::ShowNextCollisionSnapshot()
{
    m_scene->DrawBodies();
    m_scene->MoveTo(m_collisionRun.Advance(m_lab));
    m_scene->DrawBodies();
    m_graphs->ExtendGraphs();
    m_collisionRun.RecordTick(m_lab);
    ShowResults(m_collisionRun.Time());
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
        if (m_collisionRun.IsOver(m_lab)) {
            StopSimulation();
            m_collisionRun.setTime(0);
        }
    }
}

void frmIntroduction::StopSimulation()
{
    m_demo.Stop();
    // A new collision run needs the page shown again, which checks the set-up anew; the
    // demonstration has nothing to check and may start again at once.
    m_simulationAllowed = ShownLaboratory() == Laboratory::ParticleDemonstration;
    m_runFinished = -1;
    setRun(Run::Idle);
}

void frmIntroduction::ShowResults(float T)
{
    m_resultsTime = T;
    ShowResultsText(
        m_collisionRun.ResultsText(m_lab, T, ShownLaboratory() == Laboratory::Collision, m_simulationAllowed));
}

void frmIntroduction::ApplyResultControls()
{
    ShowResultControls(m_collisionRun.Controls(ShownLaboratory() == Laboratory::Collision, m_run == Run::Idle));
}

void frmIntroduction::hsrReplay_Change()
{
    if (m_run != Run::Idle || m_collisionRun.Record().IsEmpty() || ShownLaboratory() != Laboratory::Collision)
        return;
    const CollisionTick tick = m_collisionRun.ShowRecordedTick(hsrReplay->Value(), *m_scene, *m_graphs);
    lblReplayTime->setText(CollisionRun::TimeText(tick.T));
    ShowResults(tick.T);
}

void frmIntroduction::cmdSaveData_Click()
{
    CollisionFiles::SaveData(this, m_lab, m_collisionRun.Record(), m_shownPage);
}

void frmIntroduction::cmdSavePicture_Click() { CollisionFiles::SavePicture(this, m_lab, ExportShown()); }

void frmIntroduction::cmdOpenExperiment_Click()
{
    if (m_navigator)
        m_navigator->openExperiment();
}

void frmIntroduction::cmdSaveExperiment_Click()
{
    if (const auto lab = LaboratorySetUp())
        CollisionFiles::SaveExperiment(this, *lab);
}

void frmIntroduction::cmdPrintWorksheet_Click() { PrintWorksheet(false); }
void frmIntroduction::cmdWorksheetPdf_Click() { PrintWorksheet(true); }

void frmIntroduction::PrintWorksheet(bool pdf)
{
    if (!LaboratorySetUp())
        return;
    const bool ran = m_runFinished != 0 && !m_collisionRun.Record().IsEmpty();
    CollisionFiles::PrintWorksheet(this, m_lab, {m_shownUnit, m_shownPage, fraDraw->title(), ExportShown(), ran}, pdf);
}

std::optional<LaboratoryExperiment> frmIntroduction::LaboratorySetUp() const
{
    if (ShownLaboratory() != Laboratory::Collision || m_run != Run::Idle)
        return std::nullopt;
    return LaboratoryExperiment::FromStore(Store(), m_shownUnit, m_shownPage);
}

void frmIntroduction::OpenLaboratory(const LaboratoryExperiment& experiment)
{
    experiment.ApplyTo(Store());
    ShowBookPage(experiment.Unit, experiment.Page);
}

CollisionExport::Shown frmIntroduction::ExportShown() const
{
    CollisionExport::Shown shown;
    shown.Page = m_shownPage;
    shown.Display = m_scene->Display();
    shown.BackColor = Canvas().BackColor();
    shown.RunFinished = m_runFinished != 0;
    shown.ShownTime = m_scene->ShownTime();
    shown.CursorTime = m_collisionRun.CursorTime();
    shown.Graphs = m_graphs.get();
    const ImageSurface& pic = picIntroduction->surface();
    shown.PictureSize = QSize(pic.pixelWidth(), pic.pixelHeight());
    shown.PixelRatio = pic.devicePixelRatio();
    shown.TwipsX = pic.ScaleWidth() / std::max(1, pic.pixelWidth());
    shown.TwipsY = pic.ScaleHeight() / std::max(1, pic.pixelHeight());
    shown.Results = txtResults->toPlainText();
    shown.ResultsFont = txtResults->font();
    return shown;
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
    CollisionDisplay display = CollisionDisplay::FromStore(Store());
    display.MomentumColor = CollisionDisplay::MomentumColorOn(Canvas().BackColor());
    m_scene->setDisplay(display);
    m_scene->RedrawScene();
}

void frmIntroduction::SelectGraphs() { m_graphs->SelectGraphs(CollisionDisplay::FromStore(Store()), m_shownPage); }

void frmIntroduction::RedrawGraphs()
{
    m_collisionRun.setTime(0);
    m_graphs->RedrawGraphs();
}

void frmIntroduction::picIntroduction_Paint()
{
    if (!m_paintEnabled)
        return;
    const Laboratory lab = ShownLaboratory();
    if (lab == Laboratory::None) {
        Canvas().Cls();
        PagePicture::Draw(m_book.DrawingOf(m_shownUnit, m_shownPage), Canvas());
    } else if (lab == Laboratory::ParticleDemonstration) {
        m_demo.Redraw();
    } else if (lab == Laboratory::Collision) {
        m_scene->RedrawScene();
        if (m_shownPage == 2 && m_runFinished)
            RedrawGraphs();
        // The picture was cleared: a time cursor is drawn afresh.
        m_collisionRun.RedrawCursor(*m_graphs);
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
        const CollisionGraphs::Click click = m_graphs->MouseUp(Button, Y, canEnlarge);
        if (click == CollisionGraphs::Click::RepaintPicture)
            picIntroduction_Paint();
        else if (click == CollisionGraphs::Click::Drawn)
            m_collisionRun.RedrawCursor(*m_graphs);
    }
}
