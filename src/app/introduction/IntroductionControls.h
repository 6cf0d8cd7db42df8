#pragma once
#include "core/introduction/CollisionExport.h"
#include "core/introduction/CommandPanel.h"

struct CollisionResultControls;
class HScrollBar;
class PictureBox;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QWidget;
class TextBox;

/// The controls of the Introduction window, built in their places (twips) with their names and
/// first captions. `IntroductionEvents` passes on their mouse moves.
struct IntroductionControls {
    /// Builds every control on `form`.
    void BuildControls(QWidget* form);

    /// The command buttons' enabled state and, where the panel names one, their caption.
    void ShowPanel(const CommandPanel& panel);
    /// Gives the texts that a language makes longer the room they need (see TextFit).
    void FitTexts();
    /// The unit and page boxes' numbers.
    void ShowPageNumbers(int unit, int page);
    /// The page's explanation, its paragraphs joined by CR LF.
    void ShowIntroText(const QString& text);
    /// A unit or page box in blue when it names a page of the book, else in grey.
    static void ShowBoxValid(TextBox* box, bool valid);
    /// The results table's text; an empty text clears the box.
    void ShowResultsText(const QString& text);
    /// The results box, the replay bar and the save buttons as `c` has them.
    void ShowResultControls(const CollisionResultControls& c);
    /// The picture's size and scale and the results table as shown, for an export of the
    /// laboratory.
    void AddPictureAndResults(CollisionExport::Shown& shown) const;

    QGroupBox* fraDraw = nullptr;
    PictureBox* picIntroduction = nullptr;
    QPlainTextEdit* txtIntro = nullptr;
    QPushButton* cmdCommand[CommandPanel::Buttons]{};
    QButtonGroup* m_commandGroup = nullptr;
    QLabel* lblUnit = nullptr;
    TextBox* txtUnit = nullptr;
    QLabel* lblPage = nullptr;
    TextBox* txtPage = nullptr;
    QLabel* Label1 = nullptr;
    HScrollBar* HScrSimulationDelay = nullptr;
    QTimer* Timer1 = nullptr;

    // Below the book: what a collision run leaves for a worksheet.
    QPlainTextEdit* txtResults = nullptr;
    QLabel* lblReplay = nullptr;
    QLabel* lblReplayTime = nullptr;
    HScrollBar* hsrReplay = nullptr;
    QPushButton* cmdSaveData = nullptr;
    QPushButton* cmdSavePicture = nullptr;
    // The set-up kept as a file, and the worksheet of the run on paper.
    QPushButton* cmdOpenExperiment = nullptr;
    QPushButton* cmdSaveExperiment = nullptr;
    QPushButton* cmdPrintWorksheet = nullptr;
    QPushButton* cmdWorksheetPdf = nullptr;

private:
    void BuildCommandButtons(QWidget* form);
    void BuildBoxes(QWidget* form);
    void BuildResults(QWidget* form);
};
