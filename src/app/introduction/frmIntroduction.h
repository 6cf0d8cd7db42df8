#pragma once
#include "app/introduction/IntroductionControls.h"
#include "app/surface/Toolkit.h"
#include "core/experiment/Experiment.h"
#include "core/introduction/Book.h"
#include "core/introduction/CollisionExport.h"
#include "core/introduction/PageChoice.h"
#include "core/introduction/PageLaboratory.h"
#include "core/shell/ViewNavigator.h"
#include "core/surface/DrawingSurface.h"

#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

class IntroductionEvents;
class PictureBox;

/// The Introduction: a tutorial of five units of pages, turned with arrow buttons or by typing
/// a unit and page. Unit 3 holds the two-body collision laboratory: the window checks the
/// set-up, replays the predicted collision on its timer and shows the bodies, their arrows and
/// the distance, velocity and force graphs on `picIntroduction`. The pages are a `Book`, what the
/// boxes select a `PageChoice`, the page's laboratory and its run a `PageLaboratory`; the
/// window turns events into their calls and shows what they answer.
class frmIntroduction : public QWidget, private IntroductionControls {
    Q_OBJECT
public:
    /// `programFolder` is where the demonstration's pictures are looked for: the program's own
    /// folder unless a test points elsewhere. `book` is the book the window shows.
    explicit frmIntroduction(QWidget* parent = nullptr, const QString& programFolder = Toolkit::AppPath(),
                             const Book& book = Book::Shipped());
    ~frmIntroduction() override;
    /// What "Simulation" on a page of the gas asks to open its view; none (a window on its
    /// own, in a test) opens nothing.
    void setNavigator(ViewNavigator* navigator) { m_navigator = navigator; }

    // Window events.
    void Form_Load();
    void Form_Resize();
    void Form_Unload(int16_t& Cancel);
    void Form_MouseMove(int Button, int Shift, float X, float Y);

    void cmdCommand_Click(int Index);
    void cmdCommand_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void txtUnit_Change();
    void txtPage_Change();
    /// Enter (13) runs "Go To" while it is enabled.
    void txtUnit_KeyPress(int KeyAscii);
    void txtPage_KeyPress(int KeyAscii);
    void txtIntro_MouseMove(int Button, int Shift, float X, float Y);
    void txtUnit_MouseMove(int Button, int Shift, float X, float Y);
    void txtPage_MouseMove(int Button, int Shift, float X, float Y);
    void lblUnit_MouseMove(int Button, int Shift, float X, float Y);
    void lblPage_Click();
    void picIntroduction_MouseMove(int Button, int Shift, float X, float Y);
    void picIntroduction_Click();
    void picIntroduction_MouseUp(int Button, int Shift, float X, float Y);
    void picIntroduction_Paint();
    void HScrSimulationDelay_Change();
    /// One tick of whichever laboratory runs; also the "Next" button's single step.
    void Timer1_Timer();
    /// Shows the recorded tick the replay bar points at: bodies, arrows, table and time cursor.
    void hsrReplay_Change();
    /// Writes the recorded run and the results table as CSV, through a file dialog.
    void cmdSaveData_Click();
    /// Writes the picture with its graphs as PNG, through a file dialog.
    void cmdSavePicture_Click();
    /// Opens an experiment file through the main window, which gives each view its part.
    void cmdOpenExperiment_Click();
    void cmdSaveExperiment_Click();
    void cmdPrintWorksheet_Click();
    void cmdWorksheetPdf_Click();
    void txtResults_MouseMove();
    void hsrReplay_MouseMove();
    void cmdSaveData_MouseMove();
    void cmdSavePicture_MouseMove();

    /// Shows a page of the book as "Go To" does, ending a run first; a page outside the book
    /// changes nothing.
    void ShowBookPage(int16_t unit, int16_t page);

    const CollisionRecord& record() const { return m_laboratory->Record(); }

    /// The laboratory's set-up as the page shows it; none on a page without the laboratory.
    std::optional<LaboratoryExperiment> LaboratorySetUp() const;
    /// Shows the experiment's page with its set-up, as "Go To" after its "Ok" would, ending a
    /// run first.
    void OpenLaboratory(const LaboratoryExperiment& experiment);

    // What the window shows, for whoever drives it.
    /// The unit and page the boxes select ("Go To" shows them).
    int16_t UnitNo() const { return m_choice.UnitNo(); }
    int16_t PageNo() const { return m_choice.PageNo(); }
    int16_t PagesPerUnit(int unit) const { return m_book.PagesPerUnit(unit); }
    QString PageCaption(int unit, int page) const { return m_book.PageCaption(unit, page); }
    /// The page's explanation as the window holds it (paragraphs joined by CR LF).
    QString IntroText() const { return m_introText; }
    /// Seconds into the collision run.
    float SimulationTime() const { return m_laboratory->SimulationTime(); }
    int16_t RunFinished() const { return m_laboratory->RunFinished(); }
    Run RunState() const { return m_laboratory->RunState(); }
    const Book& book() const { return m_book; }
    const CollisionLab& lab() const { return m_laboratory->Lab(); }
    const CollisionScene& scene() const { return m_laboratory->Scene(); }
    const CollisionGraphs& graphs() const { return m_laboratory->Graphs(); }
    ParticleDemo& demo() { return m_laboratory->Demo(); }
    PictureBox* picture() const { return picIntroduction; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void ConnectHandlers();
    void ConnectMouseMoves();
    void InitialisePages();
    /// Opens the view the shown page names through the main window, as its Contents menu does.
    void OpenPageView();
    void ShowFirstPage();
    void ResetExperiment();
    void ShowPage();
    /// The shown page's caption, text and drawn picture again, in the current language; a run
    /// and the laboratory's picture go on untouched.
    void ShowPageWords();
    /// The page's caption, explanation and drawn picture, on any page the boxes may name.
    void ShowWords();
    void ShowOptions();
    void GoToPage();
    void TurnPage(Book::Turn how);
    /// The laboratory of the page on the picture.
    Laboratory ShownLaboratory() const { return m_laboratory->ShownLaboratory(); }
    BookText::View ShownView() const { return m_book.ViewOf(m_shownUnit, m_shownPage); }
    /// The timer, the buttons and the result controls as the run state has them.
    void ShowRun();
    /// The buttons' captions and enabled state from the run state.
    void ApplyButtons();

    // The collision check and run.
    void CheckInitialConditions();
    void StartSimulation();
    void StopSimulation();
    /// The results table T seconds into the run, or an empty box when there is none.
    void ShowResults(float T);
    /// The texts made here, not kept by their controls, in the current language.
    void RetranslateShown();
    /// The replay bar and the save buttons from the run state and the record.
    void ApplyResultControls();
    /// The laboratory as the picture shows it, for a file or a worksheet.
    CollisionExport::Shown ExportShown() const;
    /// The worksheet of the laboratory as it stands, on the printer or as a PDF.
    void PrintWorksheet(bool pdf);

    void SelectGraphs();
    DrawingSurface& Canvas() const;

    Book m_book;
    /// The book as it was given, which the window starts from each time it loads.
    Book m_givenBook;
    std::unique_ptr<PageLaboratory> m_laboratory;
    ViewNavigator* m_navigator = nullptr;
    IntroductionEvents* m_events = nullptr;

    // The book.
    /// The unit and page the boxes select, and whether "Go To" may show them.
    PageChoice m_choice;
    /// The page on the screen, whose laboratory the buttons and the timer drive.
    int16_t m_shownUnit = 0, m_shownPage = 0;
    QString m_introText;
    int16_t m_paintEnabled = -1;
    bool m_shown = false;
};
