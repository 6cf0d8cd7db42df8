#pragma once
#include "introduction/CommandPanel.h"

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
/// first captions. The window's own event filter sees their mouse moves.
struct IntroductionControls {
    /// Builds every control on `form`, which also filters their events.
    void BuildControls(QWidget* form);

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

private:
    void BuildCommandButtons(QWidget* form);
    void BuildBoxes(QWidget* form);
    void BuildResults(QWidget* form);
};
