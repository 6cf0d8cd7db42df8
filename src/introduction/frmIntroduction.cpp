#include "introduction/frmIntroduction.h"

#include "introduction/frmCollisionOptions.h"
#include "microview/frmLGOptions.h"

#include "shell/GlobDef.h"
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
#include <algorithm>
#include <cmath>

namespace {

const QString TitleLine = QStringLiteral("The Nimbulon - A Phyludic game");
const QString Crlf = QStringLiteral("\r\n");

// The window's client area and the places of its controls, in twips.
constexpr double FormWidth = 9540, FormHeight = 5520;

int buttonsOf(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}

int shiftOf(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}

QString unit3Page1Text()
{
    return QStringLiteral(
               "Collisions are observed frequently in nature in every scale of observation. A collision can "
               "only macroscopically be described as a contact of bodies. In reality, repulsive forces cause "
               "a decrease/increase in veloctities of colliding bodies  and change their trajectories.")
           + Crlf
           + QStringLiteral(
               "In every collision the momentum is conserved, since this phenomenon is governed by internal "
               "forces. If, additionaly, kinetic energy is also conserved, then we have an elastic collision. "
               "If, after colliding, bodies stick together then we refer to a plastic collision. In this case "
               "kinetic energy is NOT conserved.")
           + QStringLiteral(
               "Of course there is the semi-elastic (or semi-plastic) collision, during which the bodies do "
               "not stick together, but the system's kinetic energy is not conserved.");
}

QString unit3Page2Text()
{
    return QStringLiteral(
               "In what follows we will experiment with the elastic collision, during which both the momentum "
               "and the kinetic energy of the system are conserved. By using these two principles we may "
               "derive appropriate equations in order to calculate the velocities after the collision. "
               "Specifically, these equations are:")
           + Crlf + QStringLiteral("V1=(m2\u03C52+\u03C51(m1-m2))/mtot and") + Crlf
           + QStringLiteral("V2=(m1\u03C51+\u03C52(m2-m1))/mtot") + Crlf + QStringLiteral("where mtot=m1+m2");
}

} // namespace

frmIntroduction::frmIntroduction(QWidget* parent, const QString& programFolder)
    : QWidget(parent), m_programFolder(programFolder)
{
    setObjectName("frmIntroduction");
    setWindowTitle("Introduction");
    setWindowIcon(Toolkit::ProgramIcon());
    setAttribute(Qt::WA_DeleteOnClose);
    setMouseTracking(true);
    BuildControls();
    Form_Load();
    Toolkit::ApplyAccessibility(this);
}

frmIntroduction::~frmIntroduction() = default;

void frmIntroduction::BuildControls()
{
    setFixedSize(Toolkit::PixelsX(FormWidth), Toolkit::PixelsY(FormHeight));

    fraDraw = new QGroupBox(this);
    fraDraw->setObjectName("fraDraw");
    Toolkit::SetGeometryTwips(fraDraw, 120, 60, 4755, 4845);

    picIntroduction = new PictureBox(fraDraw, ImageSurface::ScaleMode::Twips);
    picIntroduction->setObjectName("picIntroduction");
    Toolkit::SetGeometryTwips(picIntroduction, 120, 270, 4515, 4515);
    // The picture has its size from the start: the ground strip is measured when the window loads.
    const QSize inner = picIntroduction->contentsRect().size();
    picIntroduction->surface().resize(inner.width(), inner.height());
    DrawingSurface& pic = *picIntroduction->Canvas();
    pic.setBackColor(RGB(0, 0, 0));
    pic.setDrawMode(DrawModeXor);
    pic.setFillStyle(0);
    pic.Cls();

    txtIntro = new QPlainTextEdit(this);
    txtIntro->setObjectName("txtIntro");
    txtIntro->setReadOnly(true);
    txtIntro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtIntro->viewport()->setMouseTracking(true);
    Toolkit::SetGeometryTwips(txtIntro, 5000, 135, 4420, 3330);

    static const char* const captions[10] = {"Exit", "<<", "<", ">", ">>", "Simulation",
                                             "Go To", "Options", "Pause", "Step"};
    m_commandGroup = new QButtonGroup(this);
    for (int i = 0; i < 10; ++i) {
        cmdCommand[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        cmdCommand[i]->setObjectName(Toolkit::IndexedName("cmdCommand", i));
        cmdCommand[i]->setMouseTracking(true);
        cmdCommand[i]->installEventFilter(this);
        m_commandGroup->addButton(cmdCommand[i], i);
    }
    Toolkit::SetGeometryTwips(cmdCommand[6], 6960, 3585, 1170, 375);
    Toolkit::SetGeometryTwips(cmdCommand[7], 8250, 3585, 1170, 375);
    Toolkit::SetGeometryTwips(cmdCommand[5], 5000, 4065, 1400, 375);
    Toolkit::SetGeometryTwips(cmdCommand[8], 6510, 4065, 1400, 375);
    Toolkit::SetGeometryTwips(cmdCommand[9], 8020, 4065, 1400, 375);
    Toolkit::SetGeometryTwips(cmdCommand[1], 120, 5040, 700, 375);
    Toolkit::SetGeometryTwips(cmdCommand[2], 900, 5040, 700, 375);
    Toolkit::SetGeometryTwips(cmdCommand[3], 1680, 5040, 700, 375);
    Toolkit::SetGeometryTwips(cmdCommand[4], 2460, 5040, 700, 375);
    Toolkit::SetGeometryTwips(cmdCommand[0], 8250, 5040, 1170, 375);
    cmdCommand[8]->setEnabled(false);
    cmdCommand[9]->setEnabled(false);

    lblUnit = new QLabel("Unit:", this);
    lblUnit->setObjectName("lblUnit");
    lblUnit->setMouseTracking(true);
    lblUnit->installEventFilter(this);
    Toolkit::SetGeometryTwips(lblUnit, 5000, 3630, 480, 285);
    txtUnit = new TextBox(this);
    txtUnit->setObjectName("txtUnit");
    txtUnit->setText("88");
    txtUnit->setMaxTypedLength(2);
    txtUnit->setMouseTracking(true);
    txtUnit->installEventFilter(this);
    Toolkit::SetGeometryTwips(txtUnit, 5480, 3600, 400, 345);

    lblPage = new QLabel("Page:", this);
    lblPage->setObjectName("lblPage");
    lblPage->installEventFilter(this);
    Toolkit::SetGeometryTwips(lblPage, 5940, 3630, 560, 285);
    txtPage = new TextBox(this);
    txtPage->setObjectName("txtPage");
    txtPage->setText("88");
    txtPage->setMaxTypedLength(2);
    txtPage->setMouseTracking(true);
    txtPage->installEventFilter(this);
    Toolkit::SetGeometryTwips(txtPage, 6510, 3600, 400, 345);

    Label1 = new QLabel("Delay", this);
    Label1->setObjectName("Label1");
    Toolkit::SetGeometryTwips(Label1, 5000, 4560, 600, 285);
    HScrSimulationDelay = new HScrollBar(this);
    HScrSimulationDelay->setObjectName("HScrSimulationDelay");
    HScrSimulationDelay->setRange(1, 5);
    HScrSimulationDelay->setValue(1);
    Toolkit::SetGeometryTwips(HScrSimulationDelay, 5640, 4575, 3780, 255);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(10);

    txtIntro->viewport()->installEventFilter(this);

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
    Timer1->stop();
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
        for (int i = 0; i < 10; ++i)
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
    switch (Index) {
    case 0: SetStatusText("Exit introduction"); break;
    case 1: SetStatusText("Go to previous unit"); break;
    case 2: SetStatusText("Go to previous page"); break;
    case 3: SetStatusText("Go to next page"); break;
    case 4: SetStatusText("Go to next unit"); break;
    case 5:
        SetStatusText(cmdCommand[5]->text() == "Simulation" ? "Simulation of phenomenon" : "Stop simulation");
        break;
    case 6: SetStatusText("Go to Unit and/or Page"); break;
    case 7: SetStatusText("Define collision parameters"); break;
    case 8: {
        const QString caption = cmdCommand[8]->text();
        if (caption == "Continue")
            SetStatusText("Resume simulation");
        else if (caption == "Pause")
            SetStatusText("Pause simulation");
        else if (caption == "Next")
            SetStatusText("Next snapshot of simulation process");
        else
            SetStatusText(QString());
        break;
    }
    case 9:
        SetStatusText(cmdCommand[9]->text() == "Step" ? "Activate step by step simulation"
                                                      : "Deactivate step by step simulation");
        break;
    default: break;
    }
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

void frmIntroduction::InitialisePages()
{
    for (int i = 1; i <= 5; ++i)
        m_pagesPerUnit[i] = int16_t((i % 2) * 3 + ((i - 1) % 2) * 4);
    m_pagesPerUnit[2] = 8;
    m_pagesPerUnit[3] = 3;
    for (int u = 1; u <= 5; ++u)
        for (int p = 1; p <= 8; ++p)
            m_pageCaption[u][p] = QStringLiteral("Unit:") + QString::number(u) + QStringLiteral(" , Page:")
                                  + QString::number(p);
}

QString frmIntroduction::PageCaption(int unit, int page) const
{
    if (unit < 1 || unit > 5 || page < 1 || page > 8)
        return QString();
    return m_pageCaption[unit][page];
}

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

    const DrawingSurface& pic = Canvas();
    m_groundColor = RGB(192, 0, 0) ^ pic.BackColor();
    m_groundLeft = pic.ScaleLeft();
    m_groundRight = pic.ScaleWidth() + pic.ScaleLeft();
    m_groundTop = float((double(pic.ScaleHeight()) + pic.ScaleTop()) * 0.95);
    m_groundBottom = pic.ScaleHeight() + pic.ScaleTop();
}

void frmIntroduction::cmdCommand_Click(int Index)
{
    int unit = m_unitNo, page = m_pageNo;
    switch (Index) {
    case 0:
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
        return;
    case 1:
        if (unit > 1) {
            --unit;
            page = 1;
        }
        break;
    case 2:
        if (page > 1) {
            --page;
        } else if (unit > 1) {
            --unit;
            page = PagesPerUnit(unit);
        }
        break;
    case 3:
        if (page < PagesPerUnit(unit)) {
            ++page;
        } else if (unit < 5) {
            ++unit;
            page = 1;
        }
        break;
    case 4:
        if (unit < 5) {
            ++unit;
            page = 1;
        }
        break;
    case 5:
        if (cmdCommand[5]->text() == "Simulation") {
            for (int i = 1; i <= 7; ++i)
                cmdCommand[i]->setEnabled(false);
            cmdCommand[8]->setEnabled(true);
            cmdCommand[9]->setEnabled(true);
            // A run always starts running, whatever mode the previous one ended in.
            cmdCommand[8]->setText("Pause");
            cmdCommand[9]->setText("Step");
            m_graphZoomed = 0;
            m_contactZoom = 0;
            StartSimulation();
        } else {
            StopSimulation();
        }
        return;
    case 6:
        // Only a page of the book is shown, whatever the boxes hold.
        if (m_unitNo < 1 || m_unitNo > 5 || m_pageNo < 1 || m_pageNo > PagesPerUnit(m_unitNo))
            return;
        GoToPage();
        return;
    case 7: ShowOptions(); return;
    case 8: {
        const QString caption = cmdCommand[8]->text();
        if (caption == "Pause") {
            Timer1->stop();
            cmdCommand[8]->setText("Continue");
        } else if (caption == "Continue") {
            Timer1->start();
            cmdCommand[8]->setText("Pause");
        } else if (caption == "Next") {
            Timer1_Timer();
        }
        return;
    }
    case 9:
        if (cmdCommand[9]->text() == "Step") {
            Timer1->stop();
            cmdCommand[8]->setText("Next");
            cmdCommand[9]->setText("Restore");
        } else {
            Timer1->start();
            cmdCommand[8]->setText("Pause");
            cmdCommand[9]->setText("Step");
        }
        return;
    default: return;
    }

    if (unit == m_unitNo && page == m_pageNo)
        return;
    txtUnit->setText(QString::number(unit));
    txtPage->setText(QString::number(page));
    SetAllDefaults(Canvas().BackColor());
    GoToPage();
}

void frmIntroduction::txtUnit_Change()
{
    // A unit 0 reads as a number but is no unit of the book.
    const QString text = txtUnit->Text();
    if (IsValidNumber(5, text, 5) && CInt(Val(text)) >= 1) {
        txtUnit->setForeColor(QColor(0, 0, 255));
        m_unitNo = CInt(Val(text));
        const QString pageText = txtPage->Text();
        if (IsValidNumber(5, pageText, PagesPerUnit(m_unitNo)) && CInt(Val(pageText)) >= 1)
            cmdCommand[6]->setEnabled(true);
    } else {
        txtUnit->setForeColor(QColor(100, 100, 100));
        cmdCommand[6]->setEnabled(false);
    }
}

void frmIntroduction::txtPage_Change()
{
    const QString text = txtPage->Text();
    if (IsValidNumber(5, text, PagesPerUnit(m_unitNo)) && CInt(Val(text)) >= 1) {
        txtPage->setForeColor(QColor(0, 0, 255));
        m_pageNo = CInt(Val(text));
        const QString unitText = txtUnit->Text();
        if (IsValidNumber(5, unitText, 5) && CInt(Val(unitText)) >= 1)
            cmdCommand[6]->setEnabled(true);
    } else {
        txtPage->setForeColor(QColor(100, 100, 100));
        cmdCommand[6]->setEnabled(false);
    }
}

void frmIntroduction::GoToPage()
{
    m_paintEnabled = 0;
    Canvas().setPicture(QImage());
    m_paintEnabled = -1;
    cmdCommand[5]->setEnabled(true);
    m_runFinished = 0;
    ShowPage();
}

bool frmIntroduction::PageHasLaboratory() const
{
    return (m_shownUnit == 2 && (m_shownPage == 6 || m_shownPage == 8)) || (m_shownUnit == 3 && (m_shownPage == 1 || m_shownPage == 2));
}

void frmIntroduction::ShowPage()
{
    // Typing in the boxes selects the next page only; the laboratory stays with this one.
    m_shownUnit = m_unitNo;
    m_shownPage = m_pageNo;
    m_introText = PageCaption(m_shownUnit, m_shownPage);
    Canvas().Cls();
    if (m_shownUnit == 2 && (m_shownPage == 6 || m_shownPage == 8))
        SetUpParticleDemonstration();
    if (m_shownUnit == 3 && m_shownPage == 1) {
        fraDraw->setTitle("Collision Forms (view from above)");
        m_introText = unit3Page1Text();
    } else if (m_shownUnit == 3 && m_shownPage == 2) {
        fraDraw->setTitle("Experiment (Side view) / Graphs");
        m_introText = unit3Page2Text();
    }
    txtIntro->setPlainText(QString(m_introText).replace(Crlf, QStringLiteral("\n")));
    if (m_shownUnit == 3 && (m_shownPage == 1 || m_shownPage == 2)) {
        SelectGraphs();
        CheckInitialConditions();
    } else if (!PageHasLaboratory()) {
        // Nothing to start here: a run could never end on a page without a laboratory.
        cmdCommand[5]->setEnabled(false);
    }
}

void frmIntroduction::SetUpParticleDemonstration()
{
    fraDraw->setTitle(QString());
    m_demo.Setup(m_shownPage, &Canvas(), m_programFolder, ParticleDemoSetUp::FromStore(Store()));
    // A missing picture does not stop the demonstration, but the reader is told why it is plain.
    if (!m_demo.PictureProblem().isEmpty())
        m_introText += Crlf + Crlf + m_demo.PictureProblem();
}

void frmIntroduction::ShowNextParticleSnapshot()
{
    m_demo.Step();
}

void frmIntroduction::ShowOptions()
{
    Store().CurrentPage = m_pageNo;
    if (m_unitNo == 2 && (m_pageNo == 6 || m_pageNo == 8)) {
        frmLGOptions dialog(this);
        dialog.exec();
        GoToPage();
    } else if (m_unitNo == 3 && (m_pageNo == 1 || m_pageNo == 2)) {
        frmCollisionOptions dialog(Canvas().BackColor(), this);
        dialog.exec();
        GoToPage();
        SelectGraphs();
    }
}

// ---------------------------------------------------------------------------------------------
// The collision check and run

void frmIntroduction::CheckInitialConditions()
{
    int16_t code = 0;
    m_lab.setPage(m_shownPage);
    m_lab.setSetUp(CollisionSetUp::FromStore(Store()));
    m_lab.PredictCollision(code);
    CalculateViewScale();
    RedrawScene();
    cmdCommand[5]->setEnabled(false);
    cmdCommand[7]->setFocus();
    if (code == 0) {
        cmdCommand[5]->setEnabled(true);
        cmdCommand[5]->setFocus();
        return;
    }
    const QString prompt = CollisionLab::ResultPrompt(code, m_shownPage);
    if (!prompt.isEmpty())
        MsgBox(prompt, MsgButtons::OK, MsgIcon::Critical, "Simulation Results");
}

void frmIntroduction::StartSimulation()
{
    if (m_shownUnit == 3 && (m_shownPage == 1 || m_shownPage == 2)) {
        StartCollisionRun();
    } else if (m_shownUnit == 2 && (m_shownPage == 6 || m_shownPage == 8)) {
        cmdCommand[5]->setText("Finish");
        cmdCommand[5]->setEnabled(true);
        m_demo.Start();
        Timer1->start();
    }
}

void frmIntroduction::StartCollisionRun()
{
    m_simulationTime = 0;
    for (int b = 1; b <= 2; ++b)
        m_currentX[b] = Store().BodyX(b);
    const float runEnd = 2 * m_lab.ContactTime();
    for (int16_t g = 1; g <= m_graphCount; ++g)
        SetGraphRange(g, m_graphKind[g], 0, runEnd);
    for (int16_t g = 1; g <= m_graphCount; ++g)
        StartGraph(g);
    DrawGraphFrames(m_graphCount);
    Timer1->start();
}

void frmIntroduction::ShowNextCollisionSnapshot()
{
    DrawBodies();
    m_simulationTime = m_simulationTime + m_lab.CollisionTimeStep();
    for (int16_t b = 1; b <= 2; ++b) {
        m_currentX[b] = m_lab.EvaluateMotion(1, 1, b, m_simulationTime);
        ScreenXOf(m_currentX[b], m_screenX[b]);
        if (m_shownPage == 1) {
            m_currentY[b] = m_lab.EvaluateMotion(2, 1, b, m_simulationTime);
            ScreenYOf(m_currentY[b], m_screenY[b]);
        }
    }
    m_shownTime = m_simulationTime;
    DrawBodies();
    ExtendGraphs();
}

void frmIntroduction::Timer1_Timer()
{
    if (m_shownUnit == 2 && (m_shownPage == 6 || m_shownPage == 8)) {
        ShowNextParticleSnapshot();
    } else if (m_shownUnit == 3 && (m_shownPage == 1 || m_shownPage == 2)) {
        ShowNextCollisionSnapshot();
        if (2 * m_lab.ContactTime() <= m_simulationTime) {
            StopSimulation();
            m_simulationTime = 0;
        }
    }
}

void frmIntroduction::StopSimulation()
{
    Timer1->stop();
    m_demo.Stop();
    cmdCommand[5]->setText("Simulation");
    for (int i = 1; i <= 7; ++i)
        cmdCommand[i]->setEnabled(true);
    cmdCommand[5]->setEnabled(false);
    cmdCommand[8]->setEnabled(false);
    cmdCommand[9]->setEnabled(false);
    m_runFinished = -1;
}

void frmIntroduction::HScrSimulationDelay_Change()
{
    const double v = HScrSimulationDelay->Value();
    Timer1->setInterval(CLng(v * v * 10));
}

// ---------------------------------------------------------------------------------------------
// The bodies

void frmIntroduction::CalculateViewScale()
{
    const ParameterStore& s = Store();
    const DrawingSurface& pic = Canvas();
    // Both bodies, where they start and where they end, with their size.
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    bool first = true;
    for (int b = 1; b <= 2; ++b) {
        const double r = s.BodyRadius(b);
        const double xs[2] = {s.BodyX(b), m_lab.EndX(b)};
        const double ys[2] = {s.BodyY(b), m_lab.EndY(b)};
        for (int e = 0; e < 2; ++e) {
            xmin = first ? xs[e] - r : std::min(xmin, xs[e] - r);
            xmax = first ? xs[e] + r : std::max(xmax, xs[e] + r);
            ymin = first ? ys[e] - r : std::min(ymin, ys[e] - r);
            ymax = first ? ys[e] + r : std::max(ymax, ys[e] + r);
            first = false;
        }
    }
    // Bodies without size at one place still need a window onto the world.
    if (!(xmax - xmin > 0)) {
        xmin -= 1;
        xmax += 1;
    }
    if (!(ymax - ymin > 0)) {
        ymin -= 1;
        ymax += 1;
    }
    m_viewScaleX = float(pic.ScaleWidth() / (xmax - xmin));
    m_viewOffsetX = float(pic.ScaleLeft() - double(m_viewScaleX) * xmin);
    m_viewScaleY = float(pic.ScaleHeight() / (ymin - ymax));
    m_viewOffsetY = float(pic.ScaleTop() - double(m_viewScaleY) * ymax);
    for (int b = 1; b <= 2; ++b) {
        ScreenXOf(s.BodyX(b), m_screenX[b]);
        float edge = 0;
        ScreenXOf(s.BodyX(b) + s.BodyRadius(b), edge);
        m_screenRadius[b] = edge - m_screenX[b];
        if (m_shownPage == 2)
            m_screenY[b] = m_groundTop - m_screenRadius[b];
        else
            ScreenYOf(s.BodyY(b), m_screenY[b]);
        m_currentX[b] = s.BodyX(b);
        m_currentY[b] = s.BodyY(b);
    }
    m_shownTime = 0;
}

void frmIntroduction::ScreenXOf(float x, float& result) const
{
    result = float(double(m_viewScaleX) * x + m_viewOffsetX);
}

void frmIntroduction::ScreenYOf(float y, float& result) const
{
    result = float(double(m_viewScaleY) * y + m_viewOffsetY);
}

void frmIntroduction::RedrawScene()
{
    DrawingSurface& pic = Canvas();
    pic.Cls();
    if (m_shownPage == 2) {
        pic.setFillColor(m_groundColor);
        pic.Line(m_groundLeft, m_groundTop, m_groundRight, m_groundBottom, m_groundColor, LineBox::BoxFilled);
    }
    DrawBodies();
}

void frmIntroduction::DrawBodies()
{
    DrawingSurface& pic = Canvas();
    for (int b = 1; b <= 2; ++b) {
        const Color colour = StoredColor(Store().BodyColor(b));
        pic.setFillColor(colour);
        pic.Circle(m_screenX[b], m_screenY[b], m_screenRadius[b], colour);
    }
    pic.setFillColor(RGB(0, 0, 0));
    DrawVectors();
}

void frmIntroduction::DrawVectors()
{
    const ParameterStore& s = Store();
    // The arrows belong to the moment the bodies are shown at, also when the picture is drawn
    // again after a run.
    const float t = m_shownTime;
    if (s.ShowVelocities) {
        DrawVectorPair(m_lab.EvaluateMotion(1, 2, 1, t), m_lab.EvaluateMotion(1, 2, 2, t),
                       m_lab.EvaluateMotion(2, 2, 1, t), m_lab.EvaluateMotion(2, 2, 2, t), m_lab.MaxVelocity(),
                       StoredColor(s.VelocityColor));
    }
    if (s.ShowForces) {
        DrawVectorPair(m_lab.EvaluateMotion(1, 3, 1, t), m_lab.EvaluateMotion(1, 3, 2, t),
                       m_lab.EvaluateMotion(2, 3, 1, t), m_lab.EvaluateMotion(2, 3, 2, t), m_lab.MaxForce(),
                       StoredColor(s.ForceColor));
    }
}

void frmIntroduction::DrawVectorPair(float V1x, float V2x, float V1y, float V2y, float Scale, Color Colour)
{
    float value[3][3] = {{0, 0, 0}, {0, V1x, V2x}, {0, V1y, V2y}};
    if (m_shownPage == 2)
        value[2][1] = value[2][2] = 0;
    for (int16_t component = 1; component <= 2; ++component)
        for (int b = 1; b <= 2; ++b)
            DrawArrow(component, m_screenX[b], m_screenY[b], 0, m_screenRadius[b], Scale, value[component][b], Colour);
}

void frmIntroduction::DrawArrow(int16_t Component, float X, float Y, float Offset, float Radius, float Scale,
                                float Value, Color Colour)
{
    // A scale of no size has nothing to measure against: no arrow rather than an endless one.
    if (Value == 0 || !(Scale > 0) || !std::isfinite(Value))
        return;
    DrawingSurface& pic = Canvas();
    const float length = float(double(Value) * 250 / Scale);
    const float s = float(Sgn(Value));
    const float x0 = X + Offset * Radius, y0 = Y;
    if (Component == 1) {
        const float tip = x0 + length;
        pic.Line(x0, y0, tip, y0, Colour);
        pic.LineStep(tip, y0, -50 * s, -50, Colour);
        pic.LineStep(tip, y0, -50 * s, 50, Colour);
    } else {
        const float tip = y0 - length;
        pic.Line(x0, y0, x0, tip, Colour);
        pic.LineStep(x0, tip, 50, 50 * s, Colour);
        pic.LineStep(x0, tip, -50, 50 * s, Colour);
    }
}

// ---------------------------------------------------------------------------------------------
// The graphs

void frmIntroduction::SelectGraphs()
{
    const ParameterStore& s = Store();
    m_graphCount = 0;
    const int16_t wanted[3] = {s.GraphDistance, s.GraphVelocity, s.GraphForce};
    for (int16_t kind = 1; kind <= 3; ++kind)
        if (wanted[kind - 1])
            m_graphKind[++m_graphCount] = kind;
    if (m_graphCount > 0)
        LayoutGraphs(m_graphCount);
    // The view from above has no graphs.
    if (m_shownPage == 1)
        m_graphCount = 0;
}

void frmIntroduction::LayoutGraphs(int16_t Count)
{
    const DrawingSurface& pic = Canvas();
    const Color back = pic.BackColor();
    m_axisColor = RGB(0, 0, 255) ^ back;
    m_gridColor = RGB(120, 120, 120) ^ back;
    m_graphMargin = float(0.02 * pic.ScaleWidth());
    const double H = 3 * (double(pic.ScaleTop()) + pic.ScaleHeight()) / int16_t(4 * Count);
    for (int g = 1; g <= Count; ++g) {
        const int k = m_graphZoomed ? 4 : g;
        m_graphLeft[k] = pic.ScaleLeft() + m_graphMargin;
        m_graphRight[k] = pic.ScaleWidth() + pic.ScaleLeft() - m_graphMargin;
        m_graphTop[k] = m_graphZoomed ? pic.ScaleTop() + m_graphMargin
                                      : float((g - 1) * H + pic.ScaleTop() + m_graphMargin);
        m_graphBottom[k] = float(m_graphTop[k] + H - m_graphMargin);
        for (int slot : {g, k}) {
            m_graphLineColor[slot][1] = StoredColor(Store().BodyColor(1));
            m_graphLineColor[slot][2] = StoredColor(Store().BodyColor(2));
        }
    }
}

void frmIntroduction::SetGraphRange(int16_t Graph, int16_t Kind, float T0, float T1)
{
    const int g = Graph;
    m_timeMin[g] = Min(T0, T1);
    m_timeMax[g] = Max(T0, T1);
    SetValueRange(Kind, Graph);
    const double w = double(m_graphRight[g]) - m_graphLeft[g];
    const double h = double(m_graphBottom[g]) - m_graphTop[g];
    const double T = double(m_timeMax[g]) - m_timeMin[g];
    const double V = double(m_valueMax[g]) - m_valueMin[g];
    m_shownTimeMin[g] = m_timeMin[g];
    m_shownTimeMax[g] = m_timeMax[g];
    m_shownValueMin[g] = m_valueMin[g];
    m_shownValueMax[g] = m_valueMax[g];
    if (Store().ProportionalGraphs && w > 0 && h > 0) {
        if (std::fabs(float(V)) < std::fabs(float(T * h / w))) {
            const double middle = (double(m_valueMin[g]) + m_valueMax[g]) / 2;
            m_shownValueMin[g] = float(middle - T * h / (2 * w));
            m_shownValueMax[g] = float(middle + T * h / (2 * w));
        } else {
            const double middle = (double(m_timeMin[g]) + m_timeMax[g]) / 2;
            m_shownTimeMin[g] = float(middle - w * V / (2 * h));
            m_shownTimeMax[g] = float(middle + w * V / (2 * h));
        }
    }
    // A graph over no time or of a constant value still gets a box-filling scale.
    if (!(m_shownTimeMax[g] > m_shownTimeMin[g])) {
        m_shownTimeMin[g] -= 1;
        m_shownTimeMax[g] += 1;
    }
    if (!(m_shownValueMax[g] > m_shownValueMin[g])) {
        m_shownValueMin[g] -= 1;
        m_shownValueMax[g] += 1;
    }
    m_graphScaleT[g] = float(w / (double(m_shownTimeMax[g]) - m_shownTimeMin[g]));
    m_graphOriginX[g] = float(m_graphLeft[g] - double(m_shownTimeMin[g]) * m_graphScaleT[g]);
    m_graphScaleV[g] = float(-h / (double(m_shownValueMax[g]) - m_shownValueMin[g]));
    m_graphOriginY[g] = float(m_graphBottom[g] - double(m_shownValueMin[g]) * m_graphScaleV[g]);
}

void frmIntroduction::SetValueRange(int16_t Kind, int16_t Graph)
{
    const int g = Graph;
    m_graphStep[g] = float((double(m_timeMax[g]) - m_timeMin[g]) / 100);
    float low = m_lab.EvaluateMotion(1, Kind, 1, m_timeMin[g]);
    float high = low;
    for (int16_t b = 1; b <= 2; ++b) {
        // Both bodies from the first point on, so that every plotted point lies in the box.
        for (int k = 0; k <= 100; ++k) {
            const float v = m_lab.EvaluateMotion(1, Kind, b, float(m_timeMin[g] + double(k) * m_graphStep[g]));
            low = Min(low, v);
            high = Max(high, v);
        }
    }
    if (low < 0 && high < 0)
        high = 0;
    if (low > 0 && high > 0)
        low = 0;
    m_valueMin[g] = low;
    m_valueMax[g] = high;
}

void frmIntroduction::DrawGraphFrames(int16_t Count)
{
    DrawingSurface& pic = Canvas();
    for (int g = 1; g <= Count; ++g) {
        const int k = m_graphZoomed ? 4 : g;
        const float left = m_graphLeft[k], right = m_graphRight[k], top = m_graphTop[k], bottom = m_graphBottom[k];
        const float ox = m_graphOriginX[k], oy = m_graphOriginY[k];
        const float G = Max(std::fabs(top - oy) / 5, std::fabs(bottom - oy) / 5);
        if (G > 0 && std::isfinite(G)) {
            // A square grid through the origin, inside the box only.
            const double first = std::ceil((left - ox) / G), last = std::floor((right - ox) / G);
            for (double n = std::max(first, -1000.0); n <= std::min(last, 1000.0); ++n)
                if (n != 0)
                    pic.Line(float(ox + n * G), top, float(ox + n * G), bottom, m_gridColor);
            const double high = std::ceil((top - oy) / G), low = std::floor((bottom - oy) / G);
            for (double n = std::max(high, -1000.0); n <= std::min(low, 1000.0); ++n)
                if (n != 0)
                    pic.Line(left, float(oy + n * G), right, float(oy + n * G), m_gridColor);
        }
        if (top <= oy && oy <= bottom)
            pic.Line(left, oy, right, oy, m_axisColor);
        if (left <= ox && ox <= right)
            pic.Line(ox, top, ox, bottom, m_axisColor);
    }
}

void frmIntroduction::StartGraph(int16_t Slot)
{
    m_graphTime[Slot] = m_timeMin[Slot];
    const int16_t kind = Slot == 4 ? m_graphKind[m_selectedGraph] : m_graphKind[Slot];
    for (int16_t b = 1; b <= 2; ++b) {
        m_graphLastValue[Slot][b] = m_lab.EvaluateMotion(1, kind, b, m_graphTime[Slot]);
        m_forceJump[b] = 0;
    }
}

void frmIntroduction::ExtendGraph(int16_t Slot, bool jumps)
{
    DrawingSurface& pic = Canvas();
    const int k = Slot;
    const int16_t kind = Slot == 4 ? m_graphKind[m_selectedGraph] : m_graphKind[Slot];
    const float t = m_graphTime[k];
    const float next = t + m_graphStep[k];
    const float px = SnapX(float(double(t) * m_graphScaleT[k] + m_graphOriginX[k]));
    const float pxNext = SnapX(float(double(next) * m_graphScaleT[k] + m_graphOriginX[k]));
    const float py0 = SnapY(m_graphOriginY[k]);
    for (int16_t b = 1; b <= 2; ++b) {
        const Color colour = m_graphLineColor[k][b];
        const float py = SnapY(float(double(m_graphLastValue[k][b]) * m_graphScaleV[k] + m_graphOriginY[k]));
        pic.PSet(px, py, colour);
        const float v = m_lab.EvaluateMotion(1, kind, b, next);
        m_graphLastValue[k][b] = v;
        const float pyNext = SnapY(float(double(v) * m_graphScaleV[k] + m_graphOriginY[k]));
        if (!jumps) {
            pic.Line(px, py, pxNext, pyNext, colour);
            continue;
        }
        // The force of the linear and constant models jumps between 0 and its contact value:
        // rises and falls are drawn upright.
        if (v != 0) {
            if (m_forceJump[b]) {
                pic.Line(px, py, pxNext, pyNext, colour);
            } else {
                pic.Line(px, py, px, pyNext, colour);
                m_forceJump[b] = -1;
            }
        } else if (m_forceJump[b]) {
            if (Store().CollisionModel == 0)
                pic.PSet(px, py0, colour);
            else
                pic.Line(px, py, px, py0, colour);
            m_forceJump[b] = 0;
        } else {
            pic.Line(px, py, pxNext, pyNext, colour);
        }
    }
    m_graphTime[k] = next;
}

// The points of a curve are set on whole pixels, so that the point set at the end of one segment
// and the start of the next meet on the same pixel and the XOR pen leaves the curve unbroken.
float frmIntroduction::SnapX(float x) const
{
    const ImageSurface& pic = picIntroduction->surface();
    const double dpr = pic.devicePixelRatio();
    const double device = std::floor(pic.toDevice(x, 0).x()) + 0.25;
    return float(pic.fromLogical(QPointF(device / dpr, 0)).x());
}

float frmIntroduction::SnapY(float y) const
{
    const ImageSurface& pic = picIntroduction->surface();
    const double dpr = pic.devicePixelRatio();
    const double device = std::floor(pic.toDevice(0, y).y()) + 0.25;
    return float(pic.fromLogical(QPointF(0, device / dpr)).y());
}

void frmIntroduction::ExtendGraphs()
{
    const bool jumpModel = Store().CollisionModel != 2;
    for (int16_t g = 1; g <= m_graphCount; ++g)
        ExtendGraph(g, g == 3 && jumpModel);
}

void frmIntroduction::RedrawGraphs()
{
    m_simulationTime = 0;
    for (int16_t g = 1; g <= m_graphCount; ++g)
        StartGraph(g);
    DrawGraphFrames(m_graphCount);
    for (int i = 0; i < CollisionLab::RunSteps; ++i)
        ExtendGraphs();
}

void frmIntroduction::picIntroduction_Paint()
{
    if (!m_paintEnabled)
        return;
    if (m_shownUnit == 2 && (m_shownPage == 6 || m_shownPage == 8)) {
        m_demo.Redraw();
        return;
    }
    if (m_shownUnit != 3)
        return;
    if (m_shownPage == 1) {
        RedrawScene();
    } else if (m_shownPage == 2) {
        RedrawScene();
        if (m_runFinished)
            RedrawGraphs();
    }
}

void frmIntroduction::picIntroduction_MouseUp(int Button, int, float, float Y)
{
    if (m_shownUnit == 2 && (m_shownPage == 6 || m_shownPage == 8)) {
        // Lifting the partition lets the two kinds of molecules mix.
        m_demo.RemovePartition();
        return;
    }
    if (m_shownUnit != 3 || (m_shownPage != 1 && m_shownPage != 2))
        return;
    if (Button == 2) {
        if (!m_graphZoomed)
            return;
        if (!m_contactZoom) {
            m_contactZoom = -1;
            const float tc = m_lab.ContactTime(), dt = m_lab.CollisionTimeStep();
            DrawEnlargedGraph(float(tc - 12 * double(dt) / 2), float(tc + 36 * double(dt) / 2));
            return;
        }
        // Back from the contact to the whole run.
        m_graphZoomed = 0;
    } else if (Button != 1) {
        return;
    } else if (m_graphZoomed) {
        m_graphZoomed = 0;
        m_contactZoom = 0;
        picIntroduction_Paint();
        return;
    }

    if (m_shownPage != 2 || !m_runFinished || m_graphCount <= 1)
        return;
    if (m_contactZoom) {
        m_contactZoom = 0;
    } else {
        int16_t found = 0;
        for (int16_t g = 1; g <= m_graphCount && !found; ++g)
            if (m_graphTop[g] <= Y && Y <= m_graphBottom[g])
                found = g;
        if (!found)
            return;
        m_selectedGraph = found;
    }
    m_graphZoomed = 1;
    DrawEnlargedGraph(0, 2 * m_lab.ContactTime());
}

void frmIntroduction::DrawEnlargedGraph(float T0, float T1)
{
    Canvas().Cls();
    LayoutGraphs(1);
    SetGraphRange(4, m_graphKind[m_selectedGraph], T0, T1);
    DrawGraphFrames(1);
    StartGraph(4);
    const bool jumps = m_graphKind[m_selectedGraph] == 3 && Store().CollisionModel != 2;
    for (int i = 0; i < CollisionLab::RunSteps; ++i)
        ExtendGraph(4, jumps);
}
