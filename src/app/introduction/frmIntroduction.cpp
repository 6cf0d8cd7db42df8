/*
 * Drives the tutorial window: it turns clicks, typed numbers, timer ticks and mouse moves into
 * calls on the book, the page choice and the page's laboratory, and copies their answers into the
 * controls. A page number travels through the boxes: ShowPageNumbers() fills them, their Change
 * handlers update m_choice, and ShowPage() copies that choice into m_shownUnit and m_shownPage,
 * which the rest of the window works with. A run lives in m_laboratory; after its state changes,
 * ShowRun() brings the timer, the buttons and the result controls into line. Construction has a
 * fixed order: controls, event relay, laboratory, connections, then Form_Load().
 */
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

// Two of these in a row leave an empty line between paragraphs of the explanation.
const QString Crlf = QStringLiteral("\r\n");

} // namespace

frmIntroduction::frmIntroduction(QWidget* parent, const QString& programFolder, const Book& book)
    : QWidget(parent), m_givenBook(book)
{
    setObjectName("frmIntroduction");
    Translated::SetWindowTitle(this, TrText("frmIntroduction", "Introduction"));
    setWindowIcon(Toolkit::ProgramIcon());
    // The object deletes itself once a close is accepted, so a pointer to the window must not be
    // used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    // Without tracking, Qt sends move events only while a button is held, and the status line
    // would not follow the bare mouse.
    setMouseTracking(true);
    // Canvas() dereferences picIntroduction, so the controls must exist before the laboratory is
    // given its surface; likewise m_events must exist before ConnectMouseMoves() connects to it.
    BuildControls(this);
    m_events = new IntroductionEvents(*this, this);
    m_laboratory = std::make_unique<PageLaboratory>(Canvas(), programFolder);
    // The connections come before Form_Load() because loading selects the first page through the
    // text boxes, and m_choice is set only by their Change handlers.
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
    // The return key arrives as a signal without a key code, so it is passed on as 13, the code
    // txtUnit_KeyPress() tests for.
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

// These signals come from m_events, which relays what happens on the controls and on the window's
// frame, so that the handlers can stay members of the window.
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
    // Starts from a fresh copy of the given book; this has to come first because showing a page
    // looks it up in m_book.
    InitialisePages();
    ShowFirstPage();
    SetAllDefaults(Canvas().BackColor());
    ResetExperiment();
}

void frmIntroduction::Form_Resize()
{
    // Inside the main window it is the surrounding sub-window that gets minimised, not this
    // widget, so its state is the one to ask. A window on its own is its own frame.
    const QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!frame)
        frame = this;
    // A minimised window only resets the status line; centring is left for when it is restored.
    if (frame->isMinimized()) {
        SetStatusText(tr("The Nimbulon - A Phyludic game"));
        return;
    }
    CenterForm(this);
}

void frmIntroduction::Form_Unload(int16_t& Cancel)
{
    // Closing is not refused: Cancel stays 0, and closeEvent() turns that into an accepted event.
    Cancel = 0;
    // Unloading the window ends any run with it.
    Timer1->stop();
    // The timer is stopped first, so no further tick reaches a laboratory that has been halted.
    m_laboratory->Halt();
    SetStatusText(tr("The Nimbulon - A Phyludic game"));
}

void frmIntroduction::closeEvent(QCloseEvent* e)
{
    int16_t cancel = 0;
    Form_Unload(cancel);
    e->setAccepted(!cancel);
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
    // Fitting follows the renewal because the new language's texts may need a different amount of
    // room.
    FitTexts();
    ShowPageWords();
    // The graphs' legends are drawn again when nothing moves on the picture; a run draws its
    // own as it goes.
    if (RunState() == Run::Idle && ShownLaboratory() == Laboratory::Collision) {
        Canvas().Cls();
        picIntroduction_Paint();
    }
    // The table is text put together by the laboratory, so it is built again, and for the time
    // last shown rather than for 0; a replayed or running table keeps its place.
    ShowResults(m_laboratory->ResultsTime());
}

void frmIntroduction::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Resizes before the first show are ignored; showEvent() makes the first call to Form_Resize()
    // itself.
    if (m_shown)
        Form_Resize();
}

void frmIntroduction::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Only the first show goes on, so the frame is watched once and a window shown again later is
    // not centred from here.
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
    // Qt's pixel position and flags are converted to twips and to the button and shift numbers
    // that the mouse handlers take.
    Form_MouseMove(Toolkit::ButtonsOf(e->buttons()), Toolkit::ShiftOf(e->modifiers()),
                   float(Toolkit::TwipsX(int(e->position().x()))), float(Toolkit::TwipsY(int(e->position().y()))));
}

void frmIntroduction::Form_MouseMove(int, int, float, float) { SetStatusText(tr("Introduction")); }

void frmIntroduction::cmdCommand_MouseMove(int Index, int, int, float, float)
{
    // The hint is worked out at each move, since one button can mean different things: the
    // simulation button starts or ends a run, or opens a view, depending on the state and the
    // page.
    SetStatusText(CommandPanel::Hint(Index, RunState(), ShownLaboratory(), ShownView()));
}

void frmIntroduction::txtIntro_MouseMove(int, int, float, float) { SetStatusText(tr("Explanation")); }
void frmIntroduction::txtUnit_MouseMove(int, int, float, float) { SetStatusText(tr("select unit")); }
void frmIntroduction::txtPage_MouseMove(int, int, float, float) { SetStatusText(tr("Select page")); }
void frmIntroduction::lblUnit_MouseMove(int, int, float, float) { SetStatusText(tr("Select Unit")); }
void frmIntroduction::lblPage_Click() { SetStatusText(tr("Select Page")); }
void frmIntroduction::picIntroduction_MouseMove(int, int, float, float) { SetStatusText(tr("Visualisation")); }
// A click does nothing by itself; the picture answers the release of the button, in
// picIntroduction_MouseUp().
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
    ShowPageNumbers(1, 1);
    GoToPage();
}

void frmIntroduction::ResetExperiment() { m_laboratory->ResetExperiment(); }

void frmIntroduction::cmdCommand_Click(int Index)
{
    switch (Index) {
    case CmdExit:
        // The sub-window is closed rather than this widget, so that the frame goes along with its
        // contents.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
        return;
    case CmdPreviousUnit: TurnPage(Book::Turn::PreviousUnit); return;
    case CmdPreviousPage: TurnPage(Book::Turn::PreviousPage); return;
    case CmdNextPage: TurnPage(Book::Turn::NextPage); return;
    case CmdNextUnit: TurnPage(Book::Turn::NextUnit); return;
    // One button has three uses. During a run it ends the run; when idle on a laboratory page
    // whose set-up is allowed it starts one; on a page without a laboratory it opens the view the
    // page names. A laboratory page whose set-up is refused falls through all three and nothing
    // happens.
    case CmdSimulation:
        if (RunState() != Run::Idle)
            StopSimulation();
        else if (m_laboratory->SimulationAllowed() && ShownLaboratory() != Laboratory::None)
            StartSimulation();
        else if (ShownLaboratory() == Laboratory::None)
            OpenPageView();
        return;
    case CmdGoTo:
        // Only a page of the book is shown, whatever the boxes hold, and never during a run.
        if (RunState() == Run::Idle && m_book.Contains(UnitNo(), PageNo()))
            GoToPage();
        return;
    case CmdOptions:
        if (RunState() == Run::Idle)
            ShowOptions();
        return;
    // In the Stepping state this button advances the run by a single tick, using the timer's own
    // handler. In the other states it asks the laboratory to pause, and the controls are renewed
    // only if that was accepted.
    case CmdPause:
        if (RunState() == Run::Stepping)
            Timer1_Timer();
        else if (m_laboratory->Pause())
            ShowRun();
        return;
    case CmdStep:
        if (m_laboratory->Step())
            ShowRun();
        return;
    default: return;
    }
}

// Turning works from the page the boxes select and is ignored during a run.
void frmIntroduction::TurnPage(Book::Turn how)
{
    if (RunState() != Run::Idle)
        return;
    int16_t unit = UnitNo(), page = PageNo();
    m_book.TurnPage(how, unit, page);
    // If the turn leads nowhere, for instance because Book::TurnPage left both numbers alone, the
    // method stops here, before the defaults would replace the set-up of the present page.
    if (unit == UnitNo() && page == PageNo())
        return;
    // This must precede GoToPage(), which takes no arguments and finds the new page through the
    // boxes and m_choice.
    ShowPageNumbers(unit, page);
    // Only turning with the arrow buttons sets the defaults for the new page; "Go To" and
    // ShowBookPage() keep the parameters as they stand in the store.
    SetAllDefaults(Canvas().BackColor());
    GoToPage();
}

void frmIntroduction::ShowBookPage(int16_t unit, int16_t page)
{
    // Tested before the run is stopped, so that asking for an unknown page leaves a running
    // experiment alone.
    if (!m_book.Contains(unit, page))
        return;
    // The guide asked for this page: a run on the old page ends as "Finish" would end it.
    if (RunState() != Run::Idle)
        StopSimulation();
    ShowPageNumbers(unit, page);
    GoToPage();
}

void frmIntroduction::txtUnit_Change()
{
    // The choice gets both texts whichever box has changed. Its answer marks this box, while
    // GoToAllowed() reaches the "Go To" button through ApplyButtons().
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
    // While this is 0, picIntroduction_Paint() returns at once. Clearing the picture may cause a
    // repaint, and m_shownUnit and m_shownPage still name the old page until ShowPage() runs, so
    // the old drawing would come back. Any value other than 0 means painting is on.
    m_paintEnabled = 0;
    Canvas().setPicture(QImage());
    m_paintEnabled = -1;
    ShowPage();
}

void frmIntroduction::ShowPage()
{
    // Typing in the boxes selects the next page only; the laboratory stays with this one.
    m_shownUnit = UnitNo();
    m_shownPage = PageNo();
    const Laboratory lab = m_book.LaboratoryOf(m_shownUnit, m_shownPage);
    // The laboratory learns of the page before anything else is shown, because ShownLaboratory(),
    // the button panel and the results all answer from it.
    m_laboratory->ShowPage(m_shownPage, lab);
    Canvas().Cls();
    if (lab == Laboratory::ParticleDemonstration)
        m_laboratory->SetUpParticleDemonstration(m_book.Page(m_shownUnit, m_shownPage).Picture);
    ShowWords();
    ApplyButtons();
    ShowResults(0);
    ApplyResultControls();
    if (lab == Laboratory::Collision) {
        SelectGraphs();
        // Kept for last because it may open a message box, which waits for the reader: by then the
        // page behind it is complete. It renews the buttons and results again, since its check
        // decides whether a run is allowed.
        CheckInitialConditions();
    }
}

// A language change must not disturb a run: only the words are shown again.
void frmIntroduction::ShowPageWords()
{
    // Guards the lookups in ShowWords() against numbers outside the book, such as the 0 and 0 the
    // members start with.
    if (m_book.Contains(m_shownUnit, m_shownPage))
        ShowWords();
}

void frmIntroduction::ShowWords()
{
    // The text is fetched anew each time instead of being extended, so the note on a missing
    // picture is added once, however often the words are shown.
    m_introText = m_book.Text(m_shownUnit, m_shownPage);
    // A missing picture does not stop the demonstration, but the reader is told why it is plain.
    if (ShownLaboratory() == Laboratory::ParticleDemonstration && !demo().PictureProblem().isEmpty())
        m_introText += Crlf + Crlf + demo().PictureProblem();
    // A page without a caption of its own leaves the frame's title as it is.
    if (const auto caption = m_book.FrameCaption(m_shownUnit, m_shownPage))
        fraDraw->setTitle(*caption);
    // The labels of a drawn picture are words of the page too.
    if (ShownLaboratory() == Laboratory::None)
        PagePicture::Draw(m_book.DrawingOf(m_shownUnit, m_shownPage), Canvas());
    ShowIntroText(m_introText);
}

void frmIntroduction::OpenPageView()
{
    const BookText::View view = ShownView();
    // Nothing opens when no navigator was set or the page names no view.
    if (!m_navigator || view == BookText::View::None)
        return;
    // With None ruled out above, any view other than Macroscopic opens the microscopic one.
    m_navigator->openView(view == BookText::View::Macroscopic ? View::MacroView : View::MicroView);
}

void frmIntroduction::ShowOptions()
{
    const Laboratory lab = ShownLaboratory();
    // Written before a dialog is made, since the collision dialog reads the store when it opens.
    Store().CurrentPage = m_shownPage;
    if (lab == Laboratory::ParticleDemonstration) {
        frmLGOptions dialog(this);
        dialog.exec();
        GoToPage();
    } else if (lab == Laboratory::Collision) {
        frmCollisionOptions dialog(Canvas().BackColor(), this);
        dialog.exec();
        // Runs whatever exec() returned. On a collision page it leads through ShowPage() to
        // CheckInitialConditions(), so changed parameters are checked before a run can start.
        GoToPage();
        SelectGraphs();
    }
}

// ---------------------------------------------------------------------------------------------
// The run

void frmIntroduction::ShowRun()
{
    // The timer is started nowhere else: the panel derived from the run state says whether it
    // should tick. A method that changes the run state therefore has to come through here, or the
    // timer and the buttons would disagree with the laboratory.
    if (m_laboratory->Panel(m_choice.GoToAllowed(), ShownView()).TimerOn)
        Timer1->start();
    else
        Timer1->stop();
    ApplyButtons();
    ApplyResultControls();
}

void frmIntroduction::ApplyButtons() { ShowPanel(m_laboratory->Panel(m_choice.GoToAllowed(), ShownView())); }

void frmIntroduction::CheckInitialConditions()
{
    const int16_t code = m_laboratory->CheckInitialConditions();
    // Must follow the check, whose outcome the panel shows, and precede the focus changes below,
    // because Qt ignores setFocus() on a disabled button.
    ApplyButtons();
    ShowResults(0);
    ApplyResultControls();
    // "Options" has the focus when the set-up is refused, so the reader can go straight to
    // correcting it; an allowed set-up moves the focus on to "Simulation".
    cmdCommand[CmdOptions]->setFocus();
    if (m_laboratory->SimulationAllowed()) {
        cmdCommand[CmdSimulation]->setFocus();
        return;
    }
    const QString prompt = CollisionLab::ResultPrompt(code, m_shownPage);
    // An empty prompt means there is nothing to tell for this code on this page, and no box
    // appears.
    if (!prompt.isEmpty())
        MsgBox(prompt, MsgButtons::OK, MsgIcon::Critical, tr("Simulation Results"));
}

void frmIntroduction::StartSimulation()
{
    const Laboratory lab = ShownLaboratory();
    if (lab != Laboratory::Collision && lab != Laboratory::ParticleDemonstration)
        return;
    // The words are renewed after the start, not before, because ShowWords() reads the
    // demonstration's PictureProblem() at that moment.
    if (m_laboratory->StartSimulation())
        ShowPageWords();
    ShowRun();
    if (lab == Laboratory::Collision)
        ShowResults(0);
}

void frmIntroduction::Timer1_Timer()
{
    // A tick that arrives when no run is on, from the timer or from a direct call, has no effect.
    if (RunState() == Run::Idle)
        return;
    // The answer is kept until the table has been brought up to date, so the last tick's results
    // are on show before ShowRun() switches to the ended state.
    const bool ended = m_laboratory->Tick();
    // The results table follows the collision run tick by tick.
    if (ShownLaboratory() == Laboratory::Collision)
        ShowResults(m_laboratory->ResultsTime());
    if (ended)
        ShowRun();
}

void frmIntroduction::StopSimulation()
{
    m_laboratory->StopSimulation();
    ShowRun();
}

void frmIntroduction::ShowResults(float T)
{
    // The time is stored in the laboratory before the text is asked for, because ResultsText()
    // takes no time of its own; RetranslateShown() later reads the same time back.
    m_laboratory->setResultsTime(T);
    ShowResultsText(m_laboratory->ResultsText());
}

void frmIntroduction::ApplyResultControls() { ShowResultControls(m_laboratory->ResultControls()); }

void frmIntroduction::hsrReplay_Change()
{
    // When the laboratory has no tick to replay it returns nothing, and the time label and the
    // table stay as they are. Otherwise both use the time it returned, not the bar's position, so
    // they agree.
    if (const auto T = m_laboratory->Replay(hsrReplay->Value())) {
        lblReplayTime->setText(CollisionRun::TimeText(*T));
        ShowResults(*T);
    }
}

void frmIntroduction::cmdSaveData_Click()
{
    CollisionFiles::SaveData(this, m_laboratory->Lab(), record(), m_shownPage);
}

void frmIntroduction::cmdSavePicture_Click() { CollisionFiles::SavePicture(this, m_laboratory->Lab(), ExportShown()); }

void frmIntroduction::cmdOpenExperiment_Click()
{
    if (m_navigator)
        m_navigator->openExperiment();
}

void frmIntroduction::cmdSaveExperiment_Click()
{
    // On a page without the collision laboratory there is no set-up, and no file dialog is opened.
    if (const auto lab = LaboratorySetUp())
        CollisionFiles::SaveExperiment(this, *lab);
}

void frmIntroduction::cmdPrintWorksheet_Click() { PrintWorksheet(false); }
void frmIntroduction::cmdWorksheetPdf_Click() { PrintWorksheet(true); }

void frmIntroduction::PrintWorksheet(bool pdf)
{
    // Only the presence of a set-up matters here; the worksheet itself is made from the
    // laboratory.
    if (!LaboratorySetUp())
        return;
    if (RunState() != Run::Idle) {
        MsgBox(tr("The worksheet shows a whole run: print it when the run has ended, or before it starts."),
               MsgButtons::OK, MsgIcon::None, tr("Worksheet"));
        return;
    }
    // Idle covers both a run that has ended and one not yet started, so the worksheet is told
    // separately which of the two it shows.
    const bool ran = m_laboratory->Ran();
    CollisionFiles::PrintWorksheet(this, m_laboratory->Lab(),
                                   {m_shownUnit, m_shownPage, fraDraw->title(), ExportShown(), ran}, pdf);
}

std::optional<LaboratoryExperiment> frmIntroduction::LaboratorySetUp() const
{
    // A run leaves the set-up it started from in the store.
    if (ShownLaboratory() != Laboratory::Collision)
        return std::nullopt;
    // Uses the page on the screen rather than the one the boxes select, so a number typed but not
    // yet gone to does not end up in the experiment.
    return LaboratoryExperiment::FromStore(Store(), m_shownUnit, m_shownPage);
}

void frmIntroduction::OpenLaboratory(const LaboratoryExperiment& experiment)
{
    // The store is filled first because showing the page checks the set-up. ShowBookPage() does
    // not set the defaults as TurnPage() does, so the experiment's values survive.
    experiment.ApplyTo(Store());
    ShowBookPage(experiment.Unit, experiment.Page);
}

CollisionExport::Shown frmIntroduction::ExportShown() const
{
    // The laboratory supplies its own part, and the picture and results are then added from the
    // window's controls.
    CollisionExport::Shown shown = m_laboratory->Shown();
    AddPictureAndResults(shown);
    return shown;
}

void frmIntroduction::HScrSimulationDelay_Change()
{
    const double v = HScrSimulationDelay->Value();
    // The interval in milliseconds is ten times the square of the bar's value: 1 gives 10 ms, 5
    // gives 250 ms and 10 gives 1000 ms. Steps are thus fine at short delays and coarse at long
    // ones. Qt applies a new interval to a timer that is already running.
    Timer1->setInterval(CLng(v * v * 10));
}

// ---------------------------------------------------------------------------------------------
// The picture

void frmIntroduction::SelectGraphs() { m_laboratory->SelectGraphs(); }

void frmIntroduction::picIntroduction_Paint()
{
    // GoToPage() switches painting off while it exchanges the picture.
    if (!m_paintEnabled)
        return;
    if (ShownLaboratory() == Laboratory::None) {
        // Cleared first, so that repeated paints do not draw over one another.
        Canvas().Cls();
        PagePicture::Draw(m_book.DrawingOf(m_shownUnit, m_shownPage), Canvas());
    } else {
        m_laboratory->Paint();
    }
}

// Only the button and the height of the release are passed on; the horizontal position plays no
// part.
void frmIntroduction::picIntroduction_MouseUp(int Button, int, float, float Y) { m_laboratory->MouseUp(Button, Y); }
