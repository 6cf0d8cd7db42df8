#pragma once
#include "introduction/CollisionLab.h"
#include "introduction/ParticleDemo.h"
#include "surface/Toolkit.h"
#include "surface/DrawingSurface.h"

#include <QString>
#include <QWidget>
#include <cstdint>

class HScrollBar;
class PictureBox;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class TextBox;

/// The Introduction: a tutorial of five units of pages, turned with arrow buttons or by typing
/// a unit and page. Unit 3 holds the two-body collision laboratory: the window checks the
/// set-up, replays the predicted collision on its timer and draws the bodies, their arrows and
/// the distance, velocity and force graphs on `picIntroduction`.
class frmIntroduction : public QWidget {
    Q_OBJECT
public:
    /// `programFolder` is where the demonstration's pictures are looked for: the program's own
    /// folder unless a test points elsewhere.
    explicit frmIntroduction(QWidget* parent = nullptr, const QString& programFolder = Toolkit::AppPath());
    ~frmIntroduction() override;

    // Window events.
    void Form_Load();
    void Form_Resize();
    void Form_Unload(int16_t& Cancel);
    void Form_MouseMove(int Button, int Shift, float X, float Y);

    void cmdCommand_Click(int Index);
    void cmdCommand_MouseMove(int Index, int Button, int Shift, float X, float Y);
    void txtUnit_Change();
    void txtPage_Change();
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

    // What the window shows, for whoever drives it.
    int16_t UnitNo() const { return m_unitNo; }
    int16_t PageNo() const { return m_pageNo; }
    int16_t PagesPerUnit(int unit) const { return unit >= 1 && unit <= 5 ? m_pagesPerUnit[unit] : 0; }
    QString PageCaption(int unit, int page) const;
    /// The page's explanation as the window holds it (paragraphs joined by CR LF).
    QString IntroText() const { return m_introText; }
    float SimulationTime() const { return m_simulationTime; }
    int16_t RunFinished() const { return m_runFinished; }
    int16_t GraphCount() const { return m_graphCount; }
    int16_t GraphKind(int slot) const { return m_graphKind[slot]; }
    int16_t GraphZoomed() const { return m_graphZoomed; }
    int16_t SelectedGraph() const { return m_selectedGraph; }
    int16_t ContactZoom() const { return m_contactZoom; }
    float GraphTop(int slot) const { return m_graphTop[slot]; }
    float GraphBottom(int slot) const { return m_graphBottom[slot]; }
    float GraphLeft(int slot) const { return m_graphLeft[slot]; }
    float GraphRight(int slot) const { return m_graphRight[slot]; }
    float GraphOriginY(int slot) const { return m_graphOriginY[slot]; }
    float GraphOriginX(int slot) const { return m_graphOriginX[slot]; }
    float GraphScaleT(int slot) const { return m_graphScaleT[slot]; }
    float GraphScaleV(int slot) const { return m_graphScaleV[slot]; }
    float ScreenX(int b) const { return m_screenX[b]; }
    float ScreenY(int b) const { return m_screenY[b]; }
    float ScreenRadius(int b) const { return m_screenRadius[b]; }
    float GroundTop() const { return m_groundTop; }
    const CollisionLab& lab() const { return m_lab; }
    ParticleDemo& demo() { return m_demo; }
    PictureBox* picture() const { return picIntroduction; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void InitialisePages();
    void ShowFirstPage();
    void ResetExperiment();
    void ShowPage();
    void ShowOptions();
    void GoToPage();
    void SetUpParticleDemonstration();
    void ShowNextParticleSnapshot();
    bool PageHasLaboratory() const;

    // The collision check and run.
    void CheckInitialConditions();
    void StartSimulation();
    void StartCollisionRun();
    void ShowNextCollisionSnapshot();
    void StopSimulation();

    // The drawing.
    void CalculateViewScale();
    void ScreenXOf(float x, float& result) const;
    void ScreenYOf(float y, float& result) const;
    void RedrawScene();
    void DrawBodies();
    void DrawVectors();
    void DrawVectorPair(float V1x, float V2x, float V1y, float V2y, float Scale, Color Colour);
    void DrawArrow(int16_t Component, float X, float Y, float Offset, float Radius, float Scale, float Value,
                   Color Colour);
    void SelectGraphs();
    void LayoutGraphs(int16_t Count);
    void SetGraphRange(int16_t Graph, int16_t Kind, float T0, float T1);
    void SetValueRange(int16_t Kind, int16_t Graph);
    void DrawGraphFrames(int16_t Count);
    void StartGraph(int16_t Slot);
    void ExtendGraph(int16_t Slot, bool jumps);
    void ExtendGraphs();
    float SnapX(float x) const;
    float SnapY(float y) const;
    void RedrawGraphs();
    void DrawEnlargedGraph(float T0, float T1);
    DrawingSurface& Canvas() const;

    CollisionLab m_lab;
    ParticleDemo m_demo;
    QString m_programFolder;

    // Controls.
    QGroupBox* fraDraw = nullptr;
    PictureBox* picIntroduction = nullptr;
    QPlainTextEdit* txtIntro = nullptr;
    QPushButton* cmdCommand[10]{};
    QButtonGroup* m_commandGroup = nullptr;
    QLabel* lblUnit = nullptr;
    TextBox* txtUnit = nullptr;
    QLabel* lblPage = nullptr;
    TextBox* txtPage = nullptr;
    QLabel* Label1 = nullptr;
    HScrollBar* HScrSimulationDelay = nullptr;
    QTimer* Timer1 = nullptr;

    // Book.
    int16_t m_unitNo = 0, m_pageNo = 0;
    /// The page on the screen, whose laboratory the buttons and the timer drive.
    int16_t m_shownUnit = 0, m_shownPage = 0;
    int16_t m_pagesPerUnit[6]{};
    QString m_pageCaption[6][9];
    QString m_introText;
    int16_t m_paintEnabled = -1;
    int16_t m_runFinished = 0;
    bool m_shown = false;

    // Run.
    float m_simulationTime = 0;
    /// The time of the bodies' positions on the picture.
    float m_shownTime = 0;
    float m_currentX[3]{}, m_currentY[3]{};

    // Bodies' view; arrays indexed by body 1..2.
    float m_viewScaleX = 1, m_viewOffsetX = 0, m_viewScaleY = -1, m_viewOffsetY = 0;
    float m_screenX[3]{}, m_screenY[3]{}, m_screenRadius[3]{};
    Color m_groundColor = 0;
    float m_groundLeft = 0, m_groundTop = 0, m_groundRight = 0, m_groundBottom = 0;

    // Graphs; slots 1..3 in list order, slot 4 the enlarged one.
    int16_t m_graphCount = 0;
    int16_t m_graphKind[5]{};
    Color m_axisColor = 0, m_gridColor = 0;
    float m_graphMargin = 0;
    float m_graphLeft[5]{}, m_graphRight[5]{}, m_graphTop[5]{}, m_graphBottom[5]{};
    Color m_graphLineColor[5][3]{};
    float m_timeMin[5]{}, m_timeMax[5]{}, m_valueMin[5]{}, m_valueMax[5]{};
    float m_shownTimeMin[5]{}, m_shownTimeMax[5]{}, m_shownValueMin[5]{}, m_shownValueMax[5]{};
    float m_graphScaleT[5]{}, m_graphOriginX[5]{}, m_graphScaleV[5]{}, m_graphOriginY[5]{};
    float m_graphStep[5]{}, m_graphTime[5]{};
    float m_graphLastValue[5][3]{};
    int16_t m_forceJump[3]{};
    int16_t m_graphZoomed = 0;
    int16_t m_selectedGraph = 0;
    int16_t m_contactZoom = 0;
};
