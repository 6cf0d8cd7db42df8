/*
 * Opens the gas window afresh for each test, drives it through its own controls or by calling its
 * tick and drawing methods directly, and compares labels, pixels, molecules and statistics with
 * expected values. Controls are found by object name, so those names are part of what is tested.
 * Tests that call the tick method themselves get repeatable runs, because the shared random
 * generator is seeded before the window is built; tests that start the timer wait on conditions
 * instead of counting ticks. Labels, bars and grid are drawn per frame, so a test either waits for
 * a frame or calls the Show and Draw methods itself.
 */
#include "core/microview/StaticShape.h"
#include "core/shell/SimulationSpeed.h"
#include "core/microview/ForceFormat.h"
#include "core/microview/ForceMeasurement.h"
#include "app/microview/frmMeasure.h"
#include "app/microview/frmMicroView.h"
#include "core/model/SharedRandom.h"
#include "core/shell/Numeric.h"
#include "app/surface/HScrollBar.h"
#include "app/surface/PictureBox.h"
#include "app/surface/SaveFileDialog.h"
#include "app/surface/TextBox.h"
#include "app/surface/Toolkit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

// Every private slot except init, cleanup and the _data functions is run by Qt Test as a test,
// once per row where a _data function of the same name exists. The slots share nothing but m_w and
// the process-wide random generator and pace.
class tst_MicroView : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void afterOpening();
    void wallLinesAreBlack();
    void controlTexts_data();
    void controlTexts();
    void forceLabelsStartWithTheirCaptions();
    void parameterBarsReachTheSamples();
    void draggingAppliesContinuouslyExceptMass();
    void timeStepEnds_data();
    void timeStepEnds();
    void simulatePauseSimulate();
    void rowsChangedWhileRunning();
    void ticksCollectEachWallsImpulse();
    void checkBoxesSetEverySample_data();
    void checkBoxesSetEverySample();
    void observeMoleculeDisablesColourOptions();
    void repaintRedrawsOnlyItsSample();
    void exitReleasesSamplesAndStops();
    void exitClosesTheSubWindow();

    void firstTickMeansEqualCurrents_data();
    void firstTickMeansEqualCurrents();
    void labelsFollowWithinAFrame();
    void equalAndOppositeForcesDoNotDrift();
    void constantTopForce();
    void clearHistoryRestartsScale();
    void countGoesPast32Bits();
    void macroGridAndBalloon();

    void speedOptions_data();
    void speedOptions();
    void everyPaceStepsTheSameTicks_data();
    void everyPaceStepsTheSameTicks();
    void indicatorsWaitForTheFrame();
    void indicatorsDrawnPerFrameMatchPerTick();

    void chartsAndArrowFollowTheGas();
    void measureFromTheView();
    void phaseChangesWithinReach();

private:
    // Looks through the whole tree of children, not just direct ones, for an object of type T with
    // this name. A miss ends the whole run through qFatal, so callers use the result without a
    // null check. It needs a live m_w, which is why a test that has reset the window must not call
    // it.
    template <class T> T* child(const QString& name)
    {
        T* c = m_w->findChild<T*>(name);
        if (!c)
            qFatal("no control %s", qPrintable(name));
        return c;
    }
    QString text(const QString& name) { return child<QLabel>(name)->text(); }
    // Clicks 8 pixels from the left edge, on the box itself. A check box reacts only over its
    // indicator and text, so a click in the middle of a wide one with a short caption could miss.
    void click(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }
    // Pixels of the surface's picture in a colour.
    static int countColour(const ImageSurface& s, QRgb colour, QRect area = QRect());

    // Built by init and released by cleanup. Some tests reset it and build another in between, so
    // pointers and references to controls or surfaces taken earlier must not be used after that.
    std::unique_ptr<frmMicroView> m_w;
};

// Compares pixel by pixel on the red, green and blue bits alone; the alpha byte is masked off on
// both sides, so the image's format does not matter.
int tst_MicroView::countColour(const ImageSurface& s, QRgb colour, QRect area)
{
    const QImage& img = s.image();
    // The null test has to come before the clipping. An area wholly outside the picture becomes
    // empty when clipped and must count 0 pixels, not be taken for the default that means the
    // whole picture.
    if (area.isNull())
        area = img.rect();
    area &= img.rect();
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if ((img.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF))
                ++n;
    return n;
}

void tst_MicroView::init()
{
    // Seeded before the window is constructed, because building the samples may already draw
    // random numbers. everyPaceStepsTheSameTicks repeats this seed and this order to get the same
    // gas again.
    SharedRandom::seed(7);
    m_w = std::make_unique<frmMicroView>();
    m_w->show();
    // Waits until the window is really on screen, so that the mouse and key events and the
    // painting that follow reach a shown window.
    QVERIFY(QTest::qWaitForWindowExposed(m_w.get()));
}

// The generator and the pace live outside the window and outlast it. Without putting them back, a
// test that picked another pace would change the timer interval the next test finds when it opens
// its window.
void tst_MicroView::cleanup()
{
    m_w.reset();
    SharedRandom::useClock();
    SimulationSpeed::setCurrent(SimulationSpeed::Normal);
}

// Fixes the state right after opening, before any click or tick: labels, timer, scales, the three
// samples with their molecules, and the first picture. Other tests count from these values, for
// example m=10 plus one click giving m=11.
void tst_MicroView::afterOpening()
{
    QCOMPARE(m_w->windowTitle(), QString("Microscopic View of Gas"));
    QCOMPARE(text("lblMass"), QString("m=10"));
    QCOMPARE(text("lblRadius"), QString("R=70"));
    QCOMPARE(text("lblTemp"), QString("T=293"));
    QCOMPARE(child<QLabel>("lblTemp")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QCOMPARE(text("lbldt"), QString("dt=0.1"));
    QCOMPARE(text("lblNoOfMolecules(0)"), QString("Nx=3"));
    QCOMPARE(text("lblNoOfMolecules(1)"), QString("Ny=3"));
    QCOMPARE(child<QPushButton>("cmdCommand(1)")->text(), QString("Simulate"));
    QVERIFY(child<QPushButton>("cmdCommand(1)")->toolTip().isEmpty());
    QVERIFY(!m_w->SimulationTimer()->isActive());
    // Normal pace: a tick for every displayed frame.
    QCOMPARE(m_w->SimulationTimer()->interval(), SimulationSpeed::TimerInterval(SimulationSpeed::Normal));
    QVERIFY(child<QRadioButton>("optSpeed(1)")->isChecked());
    QCOMPARE(m_w->SimulationTimer()->timerType(), Qt::PreciseTimer);
    // A new window starts both bar scales at 1, whereas clearing the history sets them to 0.
    // equalAndOppositeForcesDoNotDrift relies on the 1.
    QCOMPARE(m_w->MaxFx(), 1.0f);
    QCOMPARE(m_w->MaxFy(), 1.0f);

    for (int i = 0; i < 3; ++i) {
        const Gas* g = m_w->Sample(i);
        QVERIFY(g);
        const ImageSurface& s = m_w->picDraw(i)->surface();
        QCOMPARE(g->Wall(), int16_t(i));
        // Samples 0 and 1 have an upright wall a third of the way in from the left and from the
        // right edge, and sample 2 a level wall a third of the way down. The region beyond the
        // wall is therefore a third of each picture.
        const float wc = i == 0 ? s.ScaleWidth() / 3 : i == 1 ? 2 * s.ScaleWidth() / 3 : s.ScaleHeight() / 3;
        QCOMPARE(g->WallCoord(), wc);
        QCOMPARE(g->MoleculesMass(), int16_t(10));
        QCOMPARE(g->radius(), int16_t(70));
        QCOMPARE(g->Temperature(), int16_t(293));
        QCOMPARE(g->MaxV(), int16_t(294));
        QCOMPARE(g->TimeStep(), 0.1f);
        QCOMPARE(g->ColumnsOfMolecules(), int16_t(3));
        QCOMPARE(g->RowsOfMolecules(), int16_t(3));
        // Three columns by three rows. Molecules are numbered from 1, so the loop below runs from
        // 1 to 9 and not from 0.
        QCOMPARE(g->NoOfMolecules(), int16_t(9));
        QCOMPARE(g->SolidLiquidTemperature(), int16_t(100));
        QCOMPARE(g->LiquidGasTemperature(), int16_t(200));
        QCOMPARE(g->EquilibriumTemperature(), int16_t(165));
        QCOMPARE(g->MoleculesKapaX() + g->MoleculesKapaY() + g->LatticeKapaX() + g->LatticeKapaY(), 0);
        QCOMPARE(g->ExternalForceX() + g->ExternalForceY(), 0);
        QVERIFY(!g->FilledMolecules() && !g->RandomDrawColor() && !g->GridOn() && !g->Perturbation()
                && !g->LeaveTrail() && !g->DrawCenterLine() && !g->ObserveSingleMolecule());
        for (int k = 1; k <= 9; ++k) {
            const Particle* p = g->Molecules(k);
            QVERIFY(p);
            // Built at its site, at the thermal speed, with the window's mass.
            QCOMPARE(p->Xcoord(), p->OriginalXCenter());
            // Only the size of the speed along x is fixed; its sign may differ from molecule to
            // molecule, hence the absolute value.
            QCOMPARE(std::fabs(p->Vx()), 294.0f);
            QCOMPARE(p->mass(), 10.0f);
        }
        // Drawn: the region beyond the wall grey and the molecules red on white.
        QVERIFY(countColour(s, qRgb(200, 200, 200)) > s.pixelWidth() * s.pixelHeight() / 4);
        // Asks for more than ten red pixels per molecule on average over the nine. The grey check
        // before it asks for a quarter of the picture where the region takes a third, which leaves
        // room for molecules and lines drawn over it.
        QVERIFY(countColour(s, qRgb(255, 0, 0)) > 9 * 10);
        // Drawing must leave the surface in XOR mode, in which drawing the same figure a second
        // time takes it away again.
        QVERIFY(s.DrawMode() == DrawModeXor);
    }
}

// One row per control: its object name, the caption it must show and its tool tip. An empty
// caption stands for a control that shows no text, such as a picture, and an empty tip means that
// no tip may be set.
void tst_MicroView::controlTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("tip");
    QTest::newRow("left frame") << "fraDraw(0)" << "Left Wall" << "";
    QTest::newRow("right frame") << "fraDraw(1)" << "Right Wall" << "";
    QTest::newRow("top frame") << "fraDraw(2)" << "Top Wall" << "";
    for (int i = 0; i < 3; ++i)
        QTest::addRow("picture %d", i) << Toolkit::IndexedName("picDraw", i) << ""
                                       << "Microscopic view of gas molecules' movement";
    QTest::newRow("mass") << "lblMass" << "m=10" << "Molecules' mass";
    QTest::newRow("radius") << "lblRadius" << "R=70" << "Molecules' radius";
    QTest::newRow("temperature") << "lblTemp" << "T=293" << "Temperature of sample (K)";
    QTest::newRow("time step, quoted") << "lbldt" << "dt=0.1" << "Time \"step\" of simulation";
    QTest::newRow("columns") << "lblNoOfMolecules(0)" << "Nx=3" << "# of columns of molecules";
    QTest::newRow("rows") << "lblNoOfMolecules(1)" << "Ny=3" << "# of rows of molecules";
    QTest::newRow("compact, quoted") << "chkFilledMolecules" << "\"Compact\" molecules" << "Check to draw solid molecules";
    QTest::newRow("random colour, two blanks") << "ChkRandomDrawColor" << "Random Draw  Color"
                                               << "Check to draw molecules in random colors";
    QTest::newRow("perturbation") << "ChkPerturbation" << "Perturbation"
                                  << "Check to introduce perturbation in the molecules' movement";
    QTest::newRow("trail") << "ChkLeaveTrail" << "Track movement" << "Check to make molecules' paths visible";
    QTest::newRow("observe") << "ChkObserveSingleMolecule" << "Observe Molecule"
                             << "Check to observe a single molecules of the sample";
    QTest::newRow("bond") << "chkDrawCenterLine" << "Draw molecule distance"
                          << "Check to draw molecules' current distance from lattice positions";
    QTest::newRow("grid") << "chkDrawGrid" << "Draw Grid" << "Check to draw lattice grid";
    QTest::newRow("exit") << "cmdCommand(0)" << "Exit" << "Click to exit";
    QTest::newRow("clear") << "cmdCommand(2)" << "Clear history" << "Click to restart calculations of mean force values";
    QTest::newRow("totals") << "fraCalculations(0)" << "Calculations of Totals" << "";
    QTest::newRow("left calculations") << "fraCalculations(1)" << "Left Wall Calculations" << "";
    QTest::newRow("top calculations") << "fraCalculations(2)" << "Top Wall Calculations" << "";
    QTest::newRow("right calculations") << "fraCalculations(3)" << "Right Wall Calculations" << "";
    // The readings say from the start what they say while the gas runs.
    const QString none = QStringLiteral(" = –\nin 0 s, 0 hits");
    // Current values start at 0, but a mean over no time has no value, so the means show a dash
    // instead of a number together with 0 s and 0 hits.
    QTest::newRow("left current") << "lblCurrentFx(0)" << "Fleft = 0 units" << "Current value of force on left wall";
    QTest::newRow("right current") << "lblCurrentFx(1)" << "Fright = 0 units" << "Current value of force on right wall";
    QTest::newRow("left mean") << "lblMeanFx(0)" << "<Fleft>" + none << "Mean value of force on left wall";
    QTest::newRow("right mean") << "lblMeanFx(1)" << "<Fright>" + none << "Mean value of force on right wall";
    QTest::newRow("top current") << "lblCurrentFy" << "Ftop = 0 units" << "Current value of force on top wall";
    QTest::newRow("top mean") << "lblMeanFy" << "<Ftop>" + none << "Mean value of force on top wall";
    QTest::newRow("horizontal total") << "lblFxMeanTotal" << "<Fhorizontal>" + none
                                      << "Mean value (in time) of horizontal force";
    QTest::newRow("vertical total") << "lblFyMeanTotal" << "<Fvertical>" + none << "Mean value (in time) of vertical force";
    const QString chart = QStringLiteral(
        "Force on the %1 wall in time: a spike for each hit, the mean and its error, the force kinetic theory "
        "predicts (dashed) and, on the right, the force now");
    QTest::newRow("left chart") << "picForceChart(0)" << "" << chart.arg("left");
    QTest::newRow("right chart") << "picForceChart(1)" << "" << chart.arg("right");
    // The top chart's tip leaves out the dashed prediction, in step with
    // chartsAndArrowFollowTheGas, which expects a prediction for charts 0 and 1 and none for chart
    // 2.
    QTest::newRow("top chart, no prediction")
        << "picForceChart(2)" << ""
        << "Force on the top wall in time: a spike for each hit, the mean and its error and, on the right, the force now";
    QTest::newRow("drift") << "picDrift" << ""
                           << "The net force on the balloon, and the way it has moved since the history was cleared";
    QTest::newRow("measure") << "cmdCommand(3)" << "Measure..."
                             << "Click to measure the mean force on each wall at a list of temperatures";
    QTest::newRow("phase changes") << "ChkPhaseChanges" << "Down to 50 K"
                                   << "Check to let the temperature go down to 50 K, below the boiling point (200 K) "
                                      "and the melting point (100 K)";
    QTest::newRow("macro frame") << "fraMacroView" << "Macroscopic Movement" << "";
    QTest::newRow("macro picture") << "picMacroView" << "" << "Macroscopic view of Nimbulo's direction of movement";
    QTest::newRow("horizontal bar") << "picForceXIndicator" << "" << "Horizontal force indicator";
    QTest::newRow("vertical bar") << "picForceYIndicator" << "" << "Vertical force indicator";
    QTest::newRow("speed frame") << "fraSpeed" << "Simulation Speed" << "";
    QTest::newRow("slow") << "optSpeed(0)" << "Slow" << "Click to run the simulation slowly, to follow single molecules";
    QTest::newRow("normal") << "optSpeed(1)" << "Normal" << "Click to run the simulation one step per picture shown";
    QTest::newRow("fast") << "optSpeed(2)" << "Fast" << "Click to run the simulation four times faster";
    QTest::newRow("fastest") << "optSpeed(3)" << "Fastest" << "Click to run the simulation as fast as the computer can";
}

// Checks one control per row for its text, its tip and its place in the window. The caption is
// read from the title of a group box or from the "text" property of anything else that has one; a
// control with neither leaves the string empty and so matches an empty caption.
void tst_MicroView::controlTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QString, tip);
    QWidget* c = child<QWidget>(name);
    QString shown;
    if (auto* f = qobject_cast<QGroupBox*>(c))
        shown = f->title();
    else if (c->metaObject()->indexOfProperty("text") >= 0)
        shown = c->property("text").toString();
    QCOMPARE(shown, caption);
    QCOMPARE(c->toolTip(), tip);
    // Asks whether the control would be visible once the window is, so a control hidden by itself
    // or by a parent inside the window fails here.
    QVERIFY(c->isVisibleTo(m_w.get()));
    // Inside the window and not hidden under a neighbour of the same parent.
    QVERIFY(m_w->rect().contains(QRect(c->mapTo(m_w.get(), QPoint(0, 0)), c->size())));
    // Compares geometries only among direct children of one parent, as these share a coordinate
    // system. Siblings without an object name are passed over, as are hidden ones.
    for (QWidget* sibling : c->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (sibling != c && !sibling->objectName().isEmpty() && sibling->isVisibleTo(m_w.get()))
            QVERIFY2(!sibling->geometry().intersects(c->geometry()), qPrintable(sibling->objectName()));
}

void tst_MicroView::forceLabelsStartWithTheirCaptions()
{
    // Labels are laid out as plain text: a reading such as "<Fleft> =" is not taken for markup.
    QLabel* mean = child<QLabel>("lblMeanFx(0)");
    QCOMPARE(mean->textFormat(), Qt::PlainText);
    // Read as markup, "<Fleft>" would be an unknown tag and vanish from the layout, leaving a size
    // hint narrower than the caption. A hint wider than the caption shows that the characters
    // themselves are laid out.
    QVERIFY(mean->sizeHint().width() > mean->fontMetrics().horizontalAdvance("<Fleft> ="));
    // Waiting a frame shows nothing new before the first tick.
    QTest::qWait(2 * PictureBox::FrameInterval);
    // The readings must still be the opening ones: a frame that passes without a tick has no new
    // figures to write.
    QCOMPARE(text("lblFyMeanTotal"), QString("<Fvertical> = –\nin 0 s, 0 hits"));
    QCOMPARE(text("lblCurrentFy"), QString("Ftop = 0 units"));
}

// Uses real mouse and key events on the bars, then checks the label, the sample's own value and,
// for mass and radius, a molecule's copy, since a change has to arrive at all three levels.
void tst_MicroView::parameterBarsReachTheSamples()
{
    // A click on the right arrow adds the small change, a click in the trough the large one.
    auto* mass = child<HScrollBar>("HScrMass");
    // Four pixels from the right edge is on the arrow, so the mass goes up by the small change,
    // from 10 to 11.
    QTest::mouseClick(mass, Qt::LeftButton, {}, QPoint(mass->width() - 4, mass->height() / 2));
    QCOMPARE(text("lblMass"), QString("m=11"));
    auto* temp = child<HScrollBar>("HScrTemp");
    QCOMPARE(temp->LargeChange(), 10);
    // Thirty pixels from the right edge is left of the arrow but right of the thumb, which sits
    // near the left end at 293 in a range of 290 to 330. The click therefore adds the large
    // change: 293 + 10 = 303.
    QTest::mouseClick(temp, Qt::LeftButton, {}, QPoint(temp->width() - 30, temp->height() / 2));
    QCOMPARE(text("lblTemp"), QString("T=303"));
    QCOMPARE(child<QLabel>("lblTemp")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    auto* radius = child<HScrollBar>("HScrRadius");
    QTest::keyClick(radius, Qt::Key_End);
    QCOMPARE(text("lblRadius"), QString("R=150"));
    for (int i = 0; i < 3; ++i) {
        const Gas* g = m_w->Sample(i);
        QCOMPARE(g->MoleculesMass(), int16_t(11));
        // Looks at the last molecule, so that a loop over the molecules that stops one short is
        // noticed.
        QCOMPARE(g->Molecules(9)->mass(), 11.0f);
        QCOMPARE(g->Temperature(), int16_t(303));
        // The speed grows as the square root of the temperature: 294 x sqrt(303 / 293); the
        // envelope's reference temperature keeps its fraction of it, 165 x 303 / 293.
        QCOMPARE(g->MaxV(), int16_t(299));
        // The products are 298.97 for the speed and 170.6 for the reference temperature, so both
        // results are rounded to the nearest whole number; cutting them off would give 298 and
        // 170.
        QCOMPARE(g->EquilibriumTemperature(), int16_t(171));
        QCOMPARE(g->radius(), int16_t(150));
        QCOMPARE(g->Molecules(1)->radius(), int16_t(150));
    }
    // The ranges of the bars.
    QCOMPARE(mass->Min(), 1);
    QCOMPARE(mass->Max(), 500);
    QCOMPARE(radius->Min(), 10);
    QCOMPARE(radius->Max(), 150);
    QCOMPARE(temp->Min(), 290);
    QCOMPARE(temp->Max(), 330);
    // Columns and rows each go from 1 to 5, so a sample holds between 1 and 25 molecules.
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(child<HScrollBar>(Toolkit::IndexedName("HScrNoOfMolecules", i))->Min(), 1);
        QCOMPARE(child<HScrollBar>(Toolkit::IndexedName("HScrNoOfMolecules", i))->Max(), 5);
    }
}

// Holding the slider down and moving its position imitates a drag without mouse events. Radius and
// columns must take effect while the slider is still held, mass only once it is let go.
void tst_MicroView::draggingAppliesContinuouslyExceptMass()
{
    auto* radius = child<HScrollBar>("HScrRadius");
    radius->setSliderDown(true);
    radius->setSliderPosition(120);
    QCOMPARE(text("lblRadius"), QString("R=120"));
    QCOMPARE(m_w->Sample(2)->radius(), int16_t(120));
    radius->setSliderDown(false);
    // Letting go must leave the bar at the dragged position and not jump back to the value before
    // the drag.
    QCOMPARE(radius->value(), 120);

    auto* columns = child<HScrollBar>("HScrNoOfMolecules(0)");
    columns->setSliderDown(true);
    columns->setSliderPosition(2);
    QCOMPARE(text("lblNoOfMolecules(0)"), QString("Nx=2"));
    // Two columns by three rows make six molecules. Molecule 6 is fetched as well, to show that
    // the array was rebuilt up to its new end and not just the count changed.
    QCOMPARE(m_w->Sample(1)->NoOfMolecules(), int16_t(6));
    QVERIFY(m_w->Sample(1)->Molecules(6));
    columns->setSliderDown(false);

    auto* mass = child<HScrollBar>("HScrMass");
    mass->setSliderDown(true);
    mass->setSliderPosition(300);
    // Still held down: the label and the samples must both keep the old mass of 10.
    QCOMPARE(text("lblMass"), QString("m=10"));
    QCOMPARE(m_w->Sample(0)->MoleculesMass(), int16_t(10));
    mass->setSliderDown(false);
    // The release applies the position reached, 300, in one step.
    QCOMPARE(text("lblMass"), QString("m=300"));
    QCOMPARE(m_w->Sample(0)->MoleculesMass(), int16_t(300));
}

// The Home and End keys take the bar to the two ends of its range. The label column also fixes how
// many digits are shown: two for 0.01 but one for 0.5.
void tst_MicroView::timeStepEnds_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("label");
    QTest::addColumn<float>("dt");
    QTest::newRow("lowest") << int(Qt::Key_Home) << "dt=0.01" << 0.01f;
    QTest::newRow("highest") << int(Qt::Key_End) << "dt=0.5" << 0.5f;
}

void tst_MicroView::timeStepEnds()
{
    QFETCH(int, key);
    QFETCH(QString, label);
    QFETCH(float, dt);
    QTest::keyClick(child<HScrollBar>("HScrdt"), Qt::Key(key));
    QCOMPARE(text("lbldt"), label);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_w->Sample(i)->TimeStep(), dt);
}

// Runs the simulation with its real timer through start, pause and restart. The number of ticks
// reached in a given time depends on the machine, so the test waits for a count and later compares
// only with values read while paused.
void tst_MicroView::simulatePauseSimulate()
{
    auto* run = child<QPushButton>("cmdCommand(1)");
    QTest::mouseClick(run, Qt::LeftButton);
    QCOMPARE(run->text(), QString("Pause"));
    QCOMPARE(run->toolTip(), QString("Click to pause simulation"));
    QVERIFY(m_w->SimulationTimer()->isActive());
    QTRY_VERIFY(m_w->NoOfSnapshots() >= 20);
    // Kept for the check after the restart, which clears the sums but not the scale of the bars.
    // The "Clear history" button differs here: it takes the scale back to 0 too, as
    // clearHistoryRestartsScale shows.
    const float maxFy = m_w->MaxFy();

    QTest::mouseClick(run, Qt::LeftButton);
    QCOMPARE(run->text(), QString("Simulate"));
    QCOMPARE(run->toolTip(), QString("Click to begin simulation"));
    QVERIFY(!m_w->SimulationTimer()->isActive());
    const int64_t counted = m_w->NoOfSnapshots();
    const float x = m_w->Sample(0)->Molecules(1)->Xcoord();
    const float gridY = m_w->GridOffsetY();
    // Runs the event loop for longer than one 16 ms interval of the normal pace, so a timer still
    // running would add a tick and be caught below.
    QTest::qWait(30);
    // Paused: nothing moves and the count stands.
    QCOMPARE(m_w->NoOfSnapshots(), counted);
    QCOMPARE(m_w->Sample(0)->Molecules(1)->Xcoord(), x);
    QCOMPARE(m_w->GridOffsetY(), gridY);

    // Simulating again restarts the means but keeps the bars' scale and the molecules.
    QTest::mouseClick(run, Qt::LeftButton);
    QCOMPARE(run->text(), QString("Pause"));
    // The count and the sums must be 0 at once after the click, before the first tick of the new
    // run.
    QCOMPARE(m_w->NoOfSnapshots(), int64_t(0));
    QCOMPARE(m_w->SumFLeft() + m_w->SumFRight() + m_w->SumFTop() + m_w->SumFBottom(), 0.0);
    QCOMPARE(m_w->MaxFy(), maxFy);
    QCOMPARE(m_w->Sample(0)->Molecules(1)->Xcoord(), x);
    QTRY_VERIFY(m_w->NoOfSnapshots() > 0);
    QVERIFY(m_w->NoOfSnapshots() < counted + 1000);
}

// Changes the number of rows between two ticks of a running timer. Every sample is rebuilt with
// new molecules, so a pointer to a molecule taken before the change must not be kept.
void tst_MicroView::rowsChangedWhileRunning()
{
    QTest::mouseClick(child<QPushButton>("cmdCommand(1)"), Qt::LeftButton);
    QTRY_VERIFY(m_w->NoOfSnapshots() > 5);
    // End takes the bar to 5 rows; with the 3 columns kept, each sample then holds 15 molecules.
    QTest::keyClick(child<HScrollBar>("HScrNoOfMolecules(1)"), Qt::Key_End);
    QCOMPARE(text("lblNoOfMolecules(1)"), QString("Ny=5"));
    for (int i = 0; i < 3; ++i) {
        const Gas* g = m_w->Sample(i);
        QCOMPARE(g->RowsOfMolecules(), int16_t(5));
        QCOMPARE(g->NoOfMolecules(), int16_t(15));
        // The positions are read before the event loop runs again. Once a tick has come, the
        // molecules have left their sites and this comparison no longer holds.
        for (int k = 1; k <= 15; ++k) {
            QVERIFY(g->Molecules(k));
            // Rebuilt: every molecule back at its site.
            QCOMPARE(g->Molecules(k)->Xcoord(), g->Molecules(k)->OriginalXCenter());
            QCOMPARE(g->Molecules(k)->Ycoord(), g->Molecules(k)->OriginalYCenter());
        }
    }
    // The next ticks step the rebuilt samples.
    const int64_t before = m_w->NoOfSnapshots();
    QTRY_VERIFY(m_w->NoOfSnapshots() > before + 3);
    // After more than three ticks the last molecule of the new arrangement must have moved, which
    // shows that the added molecules are stepped along with the old ones.
    QVERIFY(m_w->Sample(2)->Molecules(15)->Ycoord() != m_w->Sample(2)->Molecules(15)->OriginalYCenter());
}

// Calls the tick method 400 times in a row without starting the timer, so the run is the same each
// time.
void tst_MicroView::ticksCollectEachWallsImpulse()
{
    // Simulate does this when it is clicked; a test that steps by hand has to start the counters
    // itself.
    m_w->InitialiseCounters();
    for (int t = 0; t < 400; ++t)
        m_w->SimulationTimer_Timer();
    QCOMPARE(m_w->NoOfSnapshots(), int64_t(400));
    // Each sample adds only to its own wall; nothing strikes the bottom.
    QVERIFY(m_w->SumFLeft() < 0);
    QVERIFY(m_w->SumFRight() > 0);
    QVERIFY(m_w->SumFTop() < 0);
    QCOMPARE(m_w->SumFBottom(), 0.0);
    // A strike gives at most twice a molecule's speed; nine molecules cannot give more per tick.
    const double most = 400.0 * 9 * 2 * 2 * 294;
    // The limit is 400 ticks times 9 molecules times twice 294, with one more factor of two as
    // room: 4,233,600. A wall's sum beyond it would mean that strikes are counted more than once.
    QVERIFY(std::fabs(m_w->SumFLeft()) < most && m_w->SumFRight() < most && std::fabs(m_w->SumFTop()) < most);
    // The grid followed the totals.
    QVERIFY(m_w->GridOffsetY() != 0.0f);
}

// The flag column is an index into the array that flagOf builds in the test below, so the two
// orders must be kept in step. The redraws column tells whether the click alone must draw the
// samples anew.
void tst_MicroView::checkBoxesSetEverySample_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("redraws");
    QTest::newRow("compact molecules") << "chkFilledMolecules" << 0 << true;
    QTest::newRow("random colours") << "ChkRandomDrawColor" << 1 << true;
    QTest::newRow("molecule distance") << "chkDrawCenterLine" << 2 << true;
    QTest::newRow("grid") << "chkDrawGrid" << 3 << true;
    QTest::newRow("track movement") << "ChkLeaveTrail" << 4 << false;
    QTest::newRow("perturbation") << "ChkPerturbation" << 5 << false;
}

void tst_MicroView::checkBoxesSetEverySample()
{
    QFETCH(QString, name);
    QFETCH(int, flag);
    QFETCH(bool, redraws);
    // Reads all six settings of a sample and picks the one the row asks for, so a single test body
    // serves every check box.
    const auto flagOf = [flag](const Gas* g) {
        const bool flags[] = {g->FilledMolecules(), g->RandomDrawColor(), g->DrawCenterLine(),
                              g->GridOn(),          g->LeaveTrail(),      g->Perturbation()};
        return flags[flag];
    };
    // The surfaces count the figures drawn on them. A count that differs after the click shows
    // that something was drawn, without looking at pixels, which random colours would make hard to
    // compare.
    long figures[3];
    for (int i = 0; i < 3; ++i)
        figures[i] = m_w->picDraw(i)->surface().figureCount();
    QCheckBox* box = child<QCheckBox>(name);
    click(box);
    QVERIFY(box->isChecked());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(flagOf(m_w->Sample(i)));
        // Checked in both directions: options that alter the picture must draw at once, while the
        // track and perturbation options must not draw anything until the molecules move.
        QCOMPARE(m_w->picDraw(i)->surface().figureCount() != figures[i], redraws);
    }
    click(box);
    // The second click has to clear the setting in every sample, not only take the tick out of the
    // box.
    for (int i = 0; i < 3; ++i)
        QVERIFY(!flagOf(m_w->Sample(i)));
}

void tst_MicroView::observeMoleculeDisablesColourOptions()
{
    QCheckBox* filled = child<QCheckBox>("chkFilledMolecules");
    QCheckBox* random = child<QCheckBox>("ChkRandomDrawColor");
    QCheckBox* observe = child<QCheckBox>("ChkObserveSingleMolecule");
    // Checked before the observing starts, so that the end of the test can show that disabling the
    // option neither cleared the box nor lost the setting in the samples.
    click(filled);
    click(observe);
    QVERIFY(!filled->isEnabled());
    QVERIFY(!random->isEnabled());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(m_w->Sample(i)->ObserveSingleMolecule());
        // Molecule 1 is the one observed and turns blue; molecule 2 stands for the others and
        // stays red.
        QCOMPARE(m_w->Sample(i)->Molecules(1)->color(), RGB(0, 0, 255));
        QCOMPARE(m_w->Sample(i)->Molecules(2)->color(), RGB(255, 0, 0));
    }
    // A disabled option cannot be clicked.
    click(random);
    QVERIFY(!random->isChecked());
    click(observe);
    QVERIFY(filled->isEnabled());
    QVERIFY(random->isEnabled());
    QVERIFY(filled->isChecked());
    for (int i = 0; i < 3; ++i) {
        QVERIFY(!m_w->Sample(i)->ObserveSingleMolecule());
        QVERIFY(m_w->Sample(i)->FilledMolecules());
        QCOMPARE(m_w->Sample(i)->Molecules(1)->color(), RGB(255, 0, 0));
    }
}

// Sends the paint signal for the middle picture by hand and uses the figure counts to tell which
// surfaces were drawn on. The outer two counts must stand exactly, or one picture's repaint would
// cost three.
void tst_MicroView::repaintRedrawsOnlyItsSample()
{
    long figures[3];
    for (int i = 0; i < 3; ++i)
        figures[i] = m_w->picDraw(i)->surface().figureCount();
    emit m_w->picDraw(1)->Paint();
    QCOMPARE(m_w->picDraw(0)->surface().figureCount(), figures[0]);
    // The wall region, the wall and nine molecules.
    QVERIFY(m_w->picDraw(1)->surface().figureCount() >= figures[1] + 11);
    QCOMPARE(m_w->picDraw(2)->surface().figureCount(), figures[2]);
}

// Starts the simulation and leaves by the Exit button while it runs. The window object itself
// stays alive, since m_w owns it, so the state after the exit can still be looked at.
void tst_MicroView::exitReleasesSamplesAndStops()
{
    QTest::mouseClick(child<QPushButton>("cmdCommand(1)"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>("cmdCommand(0)"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        QVERIFY(!m_w->Sample(i));
    QVERIFY(!m_w->isVisible());
    QVERIFY(!m_w->SimulationTimer()->isActive());
    // Whatever still arrives finds no sample and does no harm.
    m_w->SimulationTimer_Timer();
    m_w->picDraw_Paint(0);
    QTest::keyClick(child<HScrollBar>("HScrNoOfMolecules(0)"), Qt::Key_End);
    // Starting set the count to 0 and the one direct call after the exit made it 1: a tick without
    // samples is still counted, and the timer added none of its own.
    QCOMPARE(m_w->NoOfSnapshots(), int64_t(1));
}

// Hosts the view in an MDI area, as a window inside a larger one, and checks that Exit also takes
// away the frame around it. The window made by init is not needed and goes first.
void tst_MicroView::exitClosesTheSubWindow()
{
    m_w.reset();
    QMdiArea area;
    area.resize(1280, 1000);
    // The area owns the view through the sub-window, so it is held by QPointer, which turns null
    // by itself when the object is deleted. That is how the checks at the end can see the
    // deletion.
    QPointer<frmMicroView> view = new frmMicroView;
    QPointer<QMdiSubWindow> sub = area.addSubWindow(view);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    area.show();
    sub->show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    QCOMPARE(sub->windowIcon().isNull(), false);
    // Uses findChild on the view, as child() would search m_w, which is empty in this test.
    QTest::mouseClick(view->findChild<QPushButton*>("cmdCommand(1)"), Qt::LeftButton);
    QTest::qWait(10);
    QTest::mouseClick(view->findChild<QPushButton*>("cmdCommand(0)"), Qt::LeftButton);
    // A window that closes itself with WA_DeleteOnClose is deleted later, from the event loop, so
    // this has to wait and cannot compare at once.
    QTRY_VERIFY(!sub);
    QVERIFY(!view);
    QVERIFY(area.subWindowList().isEmpty());
}

// Impulses for one tick, one per wall. The rows cover strikes on all walls, a tick without any and
// a strike on one wall alone, which give a horizontal strike count of 2, 0 and 1.
void tst_MicroView::firstTickMeansEqualCurrents_data()
{
    QTest::addColumn<float>("left");
    QTest::addColumn<float>("right");
    QTest::addColumn<float>("top");
    QTest::newRow("strikes on every wall") << -588.0f << 590.5f << -600.25f;
    QTest::newRow("no strike") << 0.0f << 0.0f << 0.0f;
    QTest::newRow("one wall") << -1176.8f << 0.0f << 0.0f;
}

// Feeds the impulses straight into UpdateForceIndicators, past the gas, so that each expected
// figure can be worked out from the row.
void tst_MicroView::firstTickMeansEqualCurrents()
{
    QFETCH(float, left);
    QFETCH(float, right);
    QFETCH(float, top);
    // Some history that a new start must forget.
    m_w->UpdateForceIndicators(-10, 10, -10, 0);
    m_w->UpdateForceIndicators(-30, 70, -90, 0);
    m_w->InitialiseCounters();
    const float bottom = 0;
    m_w->UpdateForceIndicators(left, right, top, bottom);
    // Writes the labels now; otherwise they would wait for the next frame and still hold their old
    // text.
    m_w->ShowForceLabels();
    const WallForceStats& s = m_w->Statistics();
    QCOMPARE(text("lblCurrentFx(0)"), "Fleft = " + ForceFormat::WithUnit(s.Force(WallForceStats::Left).Current()));
    QCOMPARE(text("lblCurrentFx(1)"), "Fright = " + ForceFormat::WithUnit(s.Force(WallForceStats::Right).Current()));
    QCOMPARE(text("lblCurrentFy"), "Ftop = " + ForceFormat::WithUnit(s.Force(WallForceStats::Top).Current()));
    // The first tick's means are its impulses per second of the time step, the earlier ticks
    // forgotten.
    const double dt = m_w->Sample(0)->TimeStep();
    // Cuts the reading out of a label: what follows " = ", up to the line break. From "<Fleft> =
    // -2940 ± … units" and a second line it keeps "-2940 ± … units".
    const auto mean = [&](const char* name) { return text(name).section(" = ", 1).section('\n', 0, 0); };
    // In the first row the left mean is -588 / 0.1 = -5880. The error is passed as nullopt because
    // it cannot be told from a single tick.
    QCOMPARE(mean("lblMeanFx(0)"), ForceFormat::Mean(left / dt, std::nullopt));
    QCOMPARE(mean("lblMeanFx(1)"), ForceFormat::Mean(right / dt, std::nullopt));
    QCOMPARE(mean("lblMeanFy"), ForceFormat::Mean(top / dt, std::nullopt));
    QCOMPARE(mean("lblFxMeanTotal"), ForceFormat::Mean((double(left) + right) / dt, std::nullopt));
    QCOMPARE(mean("lblFyMeanTotal"), ForceFormat::Mean(top / dt, std::nullopt));
    // A strike is a wall's impulse that is not zero, and the horizontal total counts the left and
    // right walls separately, even within one tick.
    QCOMPARE(s.Force(WallForceStats::Horizontal).Strikes(), int64_t((left != 0) + (right != 0)));

    // The second tick halves the mean; the current force decays.
    m_w->UpdateForceIndicators(bottom, bottom, bottom, bottom);
    m_w->ShowForceLabels();
    // An empty tick adds time but no impulse, so -588 is now spread over 0.2 s and the mean
    // becomes -2940.
    QCOMPARE(mean("lblMeanFx(0)"), ForceFormat::Mean(left / (2 * dt), std::nullopt));
    // Compared with "at most" and not "less than", because in the row without strikes both sides
    // are 0.
    QVERIFY(std::fabs(s.Force(WallForceStats::Left).Current()) <= std::fabs(left / dt));
}

// Does not call ShowForceLabels: the labels must follow an update by themselves, within the frame
// that the update asks for.
void tst_MicroView::labelsFollowWithinAFrame()
{
    m_w->InitialiseCounters();
    const float l = -294, r = 0, t = -12.5f, b = 0;
    m_w->UpdateForceIndicators(l, r, t, b);
    // A strike of -294 in a step of 0.1 s: -294 (1 - e^-0.1) / 0.1 = -279.8 now, -2940 per second
    // on average.
    QTRY_COMPARE_WITH_TIMEOUT(text("lblCurrentFx(0)"), QString("Fleft = -280 units"), 500);
    // After one tick the error is still open and shows as dots, and the 0.1 s of simulated time is
    // shown as a whole number of seconds, hence 0. The top wall's -12.5 over 0.1 s gives the -125
    // of the next line.
    QCOMPARE(text("lblMeanFx(0)"), QString("<Fleft> = -2940 ± … units\nin 0 s, 1 hits"));
    QCOMPARE(text("lblMeanFy"), QString("<Ftop> = -125 ± … units\nin 0 s, 1 hits"));
}

// Left and right get impulses of the same size but opposite sign, growing from 150 to 750, so
// every tick has a horizontal total of 0 while each wall's own mean is far from 0.
void tst_MicroView::equalAndOppositeForcesDoNotDrift()
{
    const ImageSurface& bar = child<PictureBox>("picForceXIndicator")->surface();
    for (int t = 0; t < 5; ++t) {
        const float left = -150.0f * (t + 1), right = 150.0f * (t + 1), none = 0;
        m_w->UpdateForceIndicators(left, right, none, none);
    }
    m_w->ShowForceIndicators();
    m_w->ShowForceLabels();
    // Five snapshots of 0.1 s: 2250 on the right wall, as much the other way on the left.
    QVERIFY2(text("lblFxMeanTotal").startsWith("<Fhorizontal> = 0 ± … units\n"), qPrintable(text("lblFxMeanTotal")));
    // 150 x (1 + 2 + 3 + 4 + 5) = 2250, over 0.5 s, is 4500.
    QVERIFY2(text("lblMeanFx(1)").startsWith("<Fright> = 4500 ± … units\n"), qPrintable(text("lblMeanFx(1)")));
    QCOMPARE(m_w->GridOffsetX(), 0.0f);
    // The total stayed 0, so the scale keeps the 1 the window opened with; it has not been through
    // InitialiseCounters, which would have made it 0.
    QCOMPARE(m_w->MaxFx(), 1.0f);
    // Only the black middle line: no red on either side of it.
    QCOMPARE(countColour(bar, qRgb(255, 0, 0)), 0);
    // The middle line must be unbroken over the full height of this one column of pixels, while
    // nine tenths of the bar stay white.
    const int mid = bar.pixelWidth() / 2;
    QCOMPARE(countColour(bar, qRgb(0, 0, 0), QRect(mid, 0, 1, bar.pixelHeight())), bar.pixelHeight());
    QVERIFY(countColour(bar, qRgb(255, 255, 255)) > bar.pixelWidth() * bar.pixelHeight() * 9 / 10);
}

// The same push on the top wall at each tick. The running total is -100, -200, -300, -400 and its
// scale twice that size, so the bar keeps its length while the grid moves faster and faster.
void tst_MicroView::constantTopForce()
{
    const ImageSurface& bar = child<PictureBox>("picForceYIndicator")->surface();
    const float W = bar.ScaleWidth(), H = bar.ScaleHeight();
    const float none = 0, top = -100;
    float previous = m_w->GridOffsetY();
    for (int t = 1; t <= 4; ++t) {
        m_w->UpdateForceIndicators(none, none, top, none);
        m_w->ShowForceIndicators();
        // Twice the size of the running total: 200 after the first tick and 800 after the fourth,
        // replacing the opening value of 1.
        QCOMPARE(m_w->MaxFy(), 200.0f * t);
        // The bar value is -0.25: from the middle upwards, a quarter of the box long.
        QCOMPARE(m_w->SquarePoints(0), QPoint(0, CLng(H / 2.0)));
        QCOMPARE(m_w->SquarePoints(1), QPoint(CLng(W), CLng(H / 2.0)));
        QCOMPARE(m_w->SquarePoints(2), QPoint(CLng(W), CLng(0.25 * H)));
        // The four corners go round the bar from the middle line to its end and back. With y
        // growing downwards, an end at a quarter of the height lies above the middle, which means
        // an upward force.
        QCOMPARE(m_w->SquarePoints(3), QPoint(0, CLng(0.25 * H)));
        // Falling by 0.01, 0.02, 0.03 ...
        QVERIFY2(std::fabs((previous - m_w->GridOffsetY()) - 0.01f * t) < 1e-5f, qPrintable(QString::number(t)));
        previous = m_w->GridOffsetY();
    }
    QCOMPARE(m_w->GridOffsetX(), 0.0f);
    const int x = bar.pixelWidth() / 2;
    // The bar runs from a quarter to half of the height. The three rows looked at lie inside it
    // (0.375), above it (0.1) and below it (0.75).
    QCOMPARE(bar.image().pixel(x, int(H * 0.375)) & 0xFFFFFF, qRgb(255, 0, 0) & 0xFFFFFF);
    QCOMPARE(bar.image().pixel(x, int(H * 0.1)) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
    QCOMPARE(bar.image().pixel(x, int(H * 0.75)) & 0xFFFFFF, qRgb(255, 255, 255) & 0xFFFFFF);
    m_w->ShowForceLabels();
    // -100 every 0.1 s is -1000 a second; after 0.4 s the current force has come to
    // -1000 (1 - e^-0.4) = -329.7.
    QVERIFY(text("lblFyMeanTotal").startsWith("<Fvertical> = -1000 ± … units\n"));
    QVERIFY(text("lblMeanFy").startsWith("<Ftop> = -1000 ± … units\n"));
    QCOMPARE(text("lblCurrentFy"), QString("Ftop = -330 units"));
}

// After the button the numbers are 0 at once, but what is on screen stays until a tick brings
// something new. The test keeps copies of the pictures and texts from before and compares them
// afterwards.
void tst_MicroView::clearHistoryRestartsScale()
{
    PictureBox* xBar = child<PictureBox>("picForceXIndicator");
    PictureBox* yBar = child<PictureBox>("picForceYIndicator");
    const float l = -50, r = 80, t = -100, none = 0;
    for (int k = 0; k < 3; ++k)
        m_w->UpdateForceIndicators(l, r, t, none);
    m_w->ShowForceIndicators();
    m_w->DrawMacroGrid();
    m_w->ShowForceLabels();
    // Three ticks with a horizontal total of 80 - 50 = 30 give 90, and three of -100 give -300;
    // each scale is twice the size of its total.
    QCOMPARE(m_w->MaxFx(), 2 * 90.0f);
    QCOMPARE(m_w->MaxFy(), 2 * 300.0f);
    const QString means = text("lblMeanFx(1)");
    // Deep copies, so that later drawing on the surfaces cannot change the pictures kept for
    // comparison.
    const QImage xBefore = xBar->surface().image().copy(), yBefore = yBar->surface().image().copy();
    const QImage gridBefore = child<PictureBox>("picMacroView")->surface().image().copy();
    const float gridY = m_w->GridOffsetY();

    QTest::mouseClick(child<QPushButton>("cmdCommand(2)"), Qt::LeftButton);
    QCOMPARE(m_w->NoOfSnapshots(), int64_t(0));
    // The scale must drop to 0, or the next bar would be measured against the large totals of the
    // cleared history and come out too short.
    QCOMPARE(m_w->MaxFx(), 0.0f);
    QCOMPARE(m_w->MaxFy(), 0.0f);
    QCOMPARE(m_w->SumFLeft() + m_w->SumFRight() + m_w->SumFTop(), 0.0);
    // Labels, bars and grid keep their picture until the next tick.
    QTest::qWait(2 * PictureBox::FrameInterval);
    QCOMPARE(text("lblMeanFx(1)"), means);
    QCOMPARE(xBar->surface().image(), xBefore);
    QCOMPARE(yBar->surface().image(), yBefore);
    QCOMPARE(child<PictureBox>("picMacroView")->surface().image(), gridBefore);
    QCOMPARE(m_w->GridOffsetY(), gridY);

    // A zero total leaves its normaliser at 0 and its bar as it was; the other starts afresh.
    m_w->UpdateForceIndicators(none, none, t, none);
    m_w->ShowForceIndicators();
    QCOMPARE(m_w->MaxFx(), 0.0f);
    QCOMPARE(xBar->surface().image(), xBefore);
    QCOMPARE(m_w->MaxFy(), 200.0f);
    // With the history gone, a single -100 against a scale of 200 gives the same quarter-height
    // bar as the first tick in constantTopForce.
    QCOMPARE(m_w->SquarePoints(2).y(), CLng(0.25 * yBar->surface().ScaleHeight()));
}

// Sets the count to the largest 32-bit value, 2147483647, instead of ticking that often. The next
// two updates must give 2147483648 and 2147483649; a 32-bit count could not hold them.
void tst_MicroView::countGoesPast32Bits()
{
    m_w->InitialiseCounters();
    m_w->setNoOfSnapshots(std::numeric_limits<int32_t>::max());
    const float left = -2147483648.0f, none = 0;
    m_w->UpdateForceIndicators(left, none, none, none);
    QCOMPARE(m_w->NoOfSnapshots(), int64_t(1) << 31);
    // A 64-bit sum holds this impulse of -2^31 exactly, so no rounding enters the comparison.
    QCOMPARE(m_w->SumFLeft(), double(left));
    m_w->UpdateForceIndicators(none, none, none, none);
    QCOMPARE(m_w->NoOfSnapshots(), (int64_t(1) << 31) + 1);
}

// Draws the grid at chosen offsets and finds its lines by counting black pixels, then checks where
// the shapes stand and that they cover the grid.
void tst_MicroView::macroGridAndBalloon()
{
    PictureBox* macro = child<PictureBox>("picMacroView");
    const ImageSurface& s = macro->surface();
    // Counts the black pixels in the column at a given distance from the left, converted from
    // twips to pixels. An upright grid line fills nearly the whole column; elsewhere just the
    // crossing level lines show.
    const auto column = [&](float twips) {
        const int x = int(std::floor(twips / Toolkit::TwipsPerPixelX()));
        return countColour(s, qRgb(0, 0, 0), QRect(x, 0, 1, s.pixelHeight()));
    };
    m_w->setGridOffsetX(0);
    m_w->setGridOffsetY(0);
    m_w->DrawMacroGrid();
    // With no offset the lines stand at multiples of 200, so 400 is on one and 500 midway between
    // two.
    QVERIFY(column(400) > s.pixelHeight() * 9 / 10);
    QVERIFY(column(500) < s.pixelHeight() / 4);
    // Lines every 200 twips, across the whole box.
    const int rows = countColour(s, qRgb(0, 0, 0), QRect(s.pixelWidth() / 2 + 3, 0, 1, s.pixelHeight()));
    // Down a column between upright lines, each level line gives one black pixel, so the count is
    // the height divided by 200, give or take one at the edges.
    QVERIFY(std::abs(rows - int(s.ScaleHeight() / 200)) <= 1);
    m_w->setGridOffsetX(100);
    m_w->DrawMacroGrid();
    // Half a spacing of offset moves the lines to 300, 500 and so on, and leaves 400 in a gap.
    QVERIFY(column(400) < s.pixelHeight() / 4);
    QVERIFY(column(300) > s.pixelHeight() * 9 / 10);

    // The balloon and its three magnifiers, over its left, right and top wall.
    const StaticShape* body = macro->findChild<StaticShape*>("Nimbulo");
    QVERIFY(body);
    const QRectF b = body->geometry();
    // The first entry is a filler: the magnifiers are named from 1, so the wall points are placed
    // at 1 for left, 2 for right and 3 for top.
    const QPointF walls[4] = {{}, {b.left(), b.center().y()}, {b.right(), b.center().y()}, {b.center().x(), b.top()}};
    for (int i = 1; i <= 3; ++i) {
        const StaticShape* lens = macro->findChild<StaticShape*>(Toolkit::IndexedName("Magnifier", i));
        const StaticShape* handle = macro->findChild<StaticShape*>(Toolkit::IndexedName("Handle", i));
        const StaticShape* glass = macro->findChild<StaticShape*>(Toolkit::IndexedName("mirror", i));
        QVERIFY(lens && handle && glass);
        QVERIFY(QLineF(lens->geometry().center(), walls[i]).length() < 1);
        // The glass must lie within its lens and the lens within the picture, so that nothing is
        // cut off at the edge.
        QVERIFY(lens->geometry().contains(glass->geometry()));
        QVERIFY(QRectF(0, 0, s.ScaleWidth(), s.ScaleHeight()).contains(lens->geometry()));
    }
    // The shapes stay in front of the grid: the balloon's colour shows where a line passes.
    const float cx = float(b.center().x());
    // Shifts the grid by the distance between the balloon's centre and the nearest multiple of
    // 200, at most 100 either way, so that an upright line passes through the centre. A centre at
    // 1234, for example, gives 1200 - 1234 = -34.
    m_w->setGridOffsetX(200 * std::round(cx / 200) - cx);
    m_w->DrawMacroGrid();
    macro->flush();
    const QPoint centre(int(cx / Toolkit::TwipsPerPixelX()), int(b.center().y() / Toolkit::TwipsPerPixelY()));
    // grab() renders the widget with its child shapes, while s.image() below is the grid's drawing
    // alone. Comparing the two at one point tells what lies in front.
    const QImage shown = macro->grab().toImage();
    int lineUnderBalloon = 0;
    for (int dx = -1; dx <= 1; ++dx) {
        const QPoint p = centre + QPoint(dx, 0);
        // The grabbed picture includes the widget's frame, so the point is moved by the corner of
        // the contents; the surface's own image starts at the contents and needs no shift.
        QCOMPARE(QColor(shown.pixel(p + macro->contentsRect().topLeft())), QColor(255, 150, 40));
        lineUnderBalloon += (s.image().pixel(p) & 0xFFFFFF) == 0;
    }
    // Rounding to pixels may put the line one column to either side, so three columns are looked
    // at and one black pixel is enough. Without this check the colour test would also pass with no
    // line there.
    QVERIFY(lineUnderBalloon > 0);
}

// The timer interval in milliseconds for each pace. Normal has no row because it is the pace every
// window here opens with; its 16 ms are checked at the end of the test.
void tst_MicroView::speedOptions_data()
{
    QTest::addColumn<int>("pace");
    QTest::addColumn<int>("interval");
    QTest::newRow("slow") << 0 << 50;
    QTest::newRow("fast") << 2 << 4;
    QTest::newRow("fastest, the 1 ms timer") << 3 << 1;
}

void tst_MicroView::speedOptions()
{
    QFETCH(int, pace);
    QFETCH(int, interval);
    QTest::mouseClick(child<QPushButton>("cmdCommand(1)"), Qt::LeftButton);
    auto* option = child<QRadioButton>(Toolkit::IndexedName("optSpeed", pace));
    // Clicks near the left edge to hit the button itself, as click() does for check boxes.
    QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(8, option->height() / 2));
    QVERIFY(option->isChecked());
    QVERIFY(!child<QRadioButton>("optSpeed(1)")->isChecked());
    // A running simulation takes the pace at once and keeps running.
    QVERIFY(m_w->SimulationTimer()->isActive());
    QCOMPARE(m_w->SimulationTimer()->interval(), interval);
    QCOMPARE(int(SimulationSpeed::Current()), pace);
    // Remembered while the program runs: a view opened later starts at the same pace.
    m_w.reset();
    // The new window has to take its pace from SimulationSpeed, as nothing else of the old one is
    // left.
    m_w = std::make_unique<frmMicroView>();
    QVERIFY(child<QRadioButton>(Toolkit::IndexedName("optSpeed", pace))->isChecked());
    QCOMPARE(m_w->SimulationTimer()->interval(), interval);
    QTest::mouseClick(child<QRadioButton>("optSpeed(1)"), Qt::LeftButton, {}, QPoint(8, 5));
    QCOMPARE(m_w->SimulationTimer()->interval(), 16);
}

void tst_MicroView::everyPaceStepsTheSameTicks_data()
{
    QTest::addColumn<int>("pace");
    QTest::newRow("slow") << 0;
    QTest::newRow("fastest") << 3;
}

// The pace may change when ticks come but not what they do. A timed run is stopped at some count
// n, then the same gas is stepped n times by hand and every figure is compared.
void tst_MicroView::everyPaceStepsTheSameTicks()
{
    QFETCH(int, pace);
    child<QRadioButton>(Toolkit::IndexedName("optSpeed", pace))->click();
    auto* run = child<QPushButton>("cmdCommand(1)");
    run->click();
    // The timer may go past 12 before the pause, so the exact count is read afterwards and used
    // for the second run.
    QTRY_VERIFY(m_w->NoOfSnapshots() >= 12);
    run->click();
    const int64_t n = m_w->NoOfSnapshots();
    const double sums[3] = {m_w->SumFLeft(), m_w->SumFRight(), m_w->SumFTop()};
    QPointF at[3];
    for (int i = 0; i < 3; ++i)
        at[i] = QPointF(m_w->Sample(i)->Molecules(5)->Xcoord(), m_w->Sample(i)->Molecules(5)->Ycoord());
    const float gridY = m_w->GridOffsetY();

    // The same window stepped tick by tick, with no timer: every figure agrees.
    m_w.reset();
    // The seed must be set again before the window is built, as in init; otherwise the second gas
    // would start elsewhere in the random sequence and no figure would agree.
    SharedRandom::seed(7);
    m_w = std::make_unique<frmMicroView>();
    // Takes the place of the click on Simulate, which restarts the counters in the first run.
    m_w->InitialiseCounters();
    for (int64_t t = 0; t < n; ++t)
        m_w->SimulationTimer_Timer();
    QCOMPARE(m_w->SumFLeft(), sums[0]);
    QCOMPARE(m_w->SumFRight(), sums[1]);
    QCOMPARE(m_w->SumFTop(), sums[2]);
    QCOMPARE(m_w->GridOffsetY(), gridY);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(QPointF(m_w->Sample(i)->Molecules(5)->Xcoord(), m_w->Sample(i)->Molecules(5)->Ycoord()), at[i]);
}

void tst_MicroView::indicatorsWaitForTheFrame()
{
    const ImageSurface& bar = child<PictureBox>("picForceYIndicator")->surface();
    const ImageSurface& grid = child<PictureBox>("picMacroView")->surface();
    // Measures how many figures one drawing of the grid takes by drawing it once, so the checks
    // below do not depend on the number of lines.
    const long oneGrid = [&] {
        const long before = grid.figureCount();
        m_w->DrawMacroGrid();
        return grid.figureCount() - before;
    }();
    // Lets any frame still due from opening the window and from the drawing above pass, so that
    // the counts taken next stay still until the ticks come.
    QTest::qWait(3 * PictureBox::FrameInterval);
    const long barBefore = bar.figureCount(), gridBefore = grid.figureCount();
    const QString label = text("lblMeanFy");
    // The loop does not return to the event loop, so no frame can be shown in between, however
    // long the forty ticks take.
    for (int t = 0; t < 40; ++t)
        m_w->SimulationTimer_Timer();
    // Forty ticks counted, nothing of them drawn yet.
    QCOMPARE(m_w->NoOfSnapshots(), int64_t(40));
    QCOMPARE(bar.figureCount(), barBefore);
    QCOMPARE(grid.figureCount(), gridBefore);
    QCOMPARE(text("lblMeanFy"), label);
    // The next frame draws the latest tick once.
    QTRY_VERIFY(grid.figureCount() > gridBefore);
    // Forty ticks must add exactly one grid, not forty.
    QCOMPARE(grid.figureCount(), gridBefore + oneGrid);
    QVERIFY(bar.figureCount() > barBefore);
    // The label gets a wait of its own, as it need not be written in the same moment as the grid.
    QTRY_VERIFY(text("lblMeanFy") != label);
    QTest::qWait(3 * PictureBox::FrameInterval);
    // Three more frames without a tick must draw nothing further: a frame draws when there is
    // something new, not each time it comes round.
    QCOMPARE(grid.figureCount(), gridBefore + oneGrid);
}

void tst_MicroView::indicatorsDrawnPerFrameMatchPerTick()
{
    // All that one frame shows of the forces: both bars, the grid, the eight readings and one
    // corner of the vertical bar. Two runs agree when all of these are equal, the pictures pixel
    // by pixel.
    struct Shown {
        QImage x, y, grid;
        QStringList texts;
        QPoint corner;
        bool operator==(const Shown& o) const
        {
            return x == o.x && y == o.y && grid == o.grid && texts == o.texts && corner == o.corner;
        }
    };
    // Writes the labels first, since they would otherwise wait for a frame, and copies the
    // pictures so that later ticks cannot alter what was kept.
    const auto shown = [this] {
        m_w->ShowForceLabels();
        Shown s;
        s.x = child<PictureBox>("picForceXIndicator")->surface().image().copy();
        s.y = child<PictureBox>("picForceYIndicator")->surface().image().copy();
        s.grid = child<PictureBox>("picMacroView")->surface().image().copy();
        for (const char* name : {"lblCurrentFx(0)", "lblCurrentFx(1)", "lblCurrentFy", "lblMeanFx(0)", "lblMeanFx(1)",
                                 "lblMeanFy", "lblFxMeanTotal", "lblFyMeanTotal"})
            s.texts << text(name);
        s.corner = m_w->SquarePoints(2);
        return s;
    };
    // The same seeded run with every drawing option, its indicators drawn after each tick or
    // only every sixteenth, as frames come at the fastest pace; "Clear history" halfway, then a
    // horizontal total that rises and falls again, so that the bar shrinks. What every frame
    // shows is kept.
    constexpr int TicksPerFrame = 16;
    // Builds a new window with the same seed for each run, so the drawing of the indicators is the
    // one difference between them. With 23 x 16 = 368 ticks it returns 23 frames.
    const auto run = [&](bool everyTick) {
        m_w.reset();
        SharedRandom::seed(11);
        m_w = std::make_unique<frmMicroView>();
        for (const char* name : {"chkFilledMolecules", "ChkRandomDrawColor", "chkDrawCenterLine", "chkDrawGrid",
                                 "ChkLeaveTrail", "ChkPerturbation"})
            child<QCheckBox>(name)->setChecked(true);
        std::vector<Shown> frames;
        for (int t = 1; t <= 23 * TicksPerFrame; ++t) {
            // The gas runs for 330 ticks. Ten pushes of 5000 then raise the horizontal total by
            // 50000, and 28 of -3000 take off 84000, so the bar also has to shrink and change
            // sides.
            if (t <= 330) {
                m_w->SimulationTimer_Timer();
            } else {
                const float none = 0, push = t <= 340 ? 5000.0f : -3000.0f;
                m_w->UpdateForceIndicators(none, push, none, none);
            }
            // Tick 170 falls between the frames at 160 and 176, so the history is cleared while
            // ticks are waiting to be drawn.
            if (t == 170)
                m_w->ClearHistory();
            if (everyTick || t % TicksPerFrame == 0)
                m_w->ShowForceIndicators();
            if (t % TicksPerFrame == 0)
                frames.push_back(shown());
        }
        return frames;
    };
    // The run drawn per frame comes second, so m_w below is its window, and its statistics are
    // compared with the last frame of the run drawn per tick.
    const std::vector<Shown> perTick = run(true);
    const std::vector<Shown> perFrame = run(false);
    QCOMPARE(perFrame.size(), perTick.size());
    for (size_t f = 0; f < perTick.size(); ++f)
        QVERIFY2(perFrame[f] == perTick[f], qPrintable(QStringLiteral("frame %1").arg(f)));
    // What a frame shows is the latest tick: its bar, its mean, the grid at its offsets.
    const Shown& last = perTick.back();
    const ImageSurface& yBar = child<PictureBox>("picForceYIndicator")->surface();
    // The bar's value is counted from the middle of the box, so adding one half turns it into a
    // share of the height from the top: -0.25 becomes a quarter of the way down.
    QCOMPARE(last.corner.y(), CLng((*m_w->Statistics().BarY() + 0.5) * yBar.ScaleHeight()));
    // Index 4 is "lblMeanFx(1)" in the list of names in shown, so the two have to be changed
    // together.
    QCOMPARE(last.texts[4], m_w->Statistics().Text(WallForceStats::MeanRight));
    QVERIFY(countColour(yBar, qRgb(255, 0, 0)) > 0);
    m_w->DrawMacroGrid();
    QCOMPARE(child<PictureBox>("picMacroView")->surface().image(), last.grid);
}

// Each sample's wall line, where it runs along the grey box's edge, is black from end to end;
// no pixel is the dark grey an XOR of the two would give.
void tst_MicroView::wallLinesAreBlack()
{
    for (int i = 0; i < 3; ++i) {
        const ImageSurface& s = m_w->picDraw(i)->surface();
        const QImage& img = s.image();
        // 55 is 200 XOR 255, the shade that comes out when grey 200 is inverted.
        QCOMPARE(countColour(s, qRgb(55, 55, 55)), 0);
        const float wc = m_w->Sample(i)->WallCoord();
        const bool across = i == 2;
        // The wall's place is in the surface's scale units and is converted to a pixel row for the
        // top wall or a pixel column for the other two.
        const int at = across ? int(wc * img.height() / s.ScaleHeight()) : int(wc * img.width() / s.ScaleWidth());
        const int length = across ? img.width() : img.height();
        for (int along = 0; along < length; ++along) {
            // A strip of four pixels across the line, from two before the wall to one after it. At
            // every step along the wall at least two of them must be black, which allows for
            // rounding of the line's position but not for a gap.
            const QRect band = across ? QRect(along, at - 2, 1, 4) : QRect(at - 2, along, 4, 1);
            if (countColour(s, qRgb(0, 0, 0), band) < 2)
                QFAIL(qPrintable(QStringLiteral("sample %1: the wall line is not black at %2").arg(i).arg(along)));
        }
    }
}

void tst_MicroView::chartsAndArrowFollowTheGas()
{
    // Two thousand ticks of the start options, as if the timer ran: 200 s of simulated time.
    for (int t = 0; t < 2000; ++t)
        m_w->SimulationTimer_Timer();
    // Draws once after all the ticks; the charts must have kept the hits of every tick up to then,
    // not just the latest.
    m_w->ShowForceIndicators();
    const QRgb spike = qRgb(235, 120, 120), prediction = qRgb(0, 160, 0);
    for (int i = 0; i < 3; ++i) {
        const ImageSurface& chart = m_w->findChild<PictureBox*>(Toolkit::IndexedName("picForceChart", i))->surface();
        // Hits on every wall, each a spike, and the running mean under them.
        QVERIFY2(countColour(chart, spike) > 20, qPrintable(QString::number(i)));
        // Drawn smooth where the mean still moves: its colour give or take the smoothing.
        int nearMean = 0;
        for (int y = 0; y < chart.image().height(); ++y)
            for (int x = 0; x < chart.image().width(); ++x) {
                // Picks out pixels that are clearly blue by ranges rather than by one exact
                // colour, because smoothing mixes the line with its background.
                const QColor c = chart.image().pixelColor(x, y);
                nearMean += c.blue() > 150 && c.red() < 60 && c.green() < 90;
            }
        QVERIFY2(nearMean > 100, qPrintable(QString::number(nearMean)));
        // Kinetic theory's prediction for the left and right walls only.
        QCOMPARE(countColour(chart, prediction) > 20, i < 2);
        // The prediction held by the displays must be present for the same walls for which its
        // line is found in the picture.
        QCOMPARE(m_w->Displays().Prediction(i).has_value(), i < 2);
    }
    // The prediction from the molecules' speeds lies near the measured mean.
    const double measured = *m_w->Statistics().Force(WallForceStats::Left).Mean();
    // The mean comes from chance strikes, so it is only asked to lie within 30 percent of the
    // prediction.
    QVERIFY2(std::fabs(*m_w->Displays().Prediction(0) / measured - 1) < 0.3, qPrintable(QString::number(measured)));
    // The net force points up, where the top wall is pushed; the balloon has risen.
    const QPointF arrow = m_w->Displays().Drift().ArrowTip() - m_w->Displays().Drift().ArrowBase();
    // Screen coordinates grow downwards, so a negative y points up. The arrow must be more than 5
    // long in that direction and closer to upright than to level.
    QVERIFY(arrow.y() < -5 && std::fabs(arrow.x()) < -arrow.y());
    QVERIFY(m_w->Statistics().DriftY() < 0);
    QVERIFY(countColour(child<PictureBox>("picDrift")->surface(), qRgb(200, 0, 0)) > 10);

    // Clear history: from the next tick the charts start empty and the path starts again.
    QTest::mouseClick(child<QPushButton>("cmdCommand(2)"), Qt::LeftButton);
    // Clearing leaves the pictures standing until a tick, so one tick is needed before the drawing
    // can show the new start.
    m_w->SimulationTimer_Timer();
    m_w->ShowForceIndicators();
    const ImageSurface& left = child<PictureBox>("picForceChart(0)")->surface();
    // Fewer than five spike pixels and not none, because this one tick may itself have brought a
    // hit.
    QVERIFY(countColour(left, spike) < 5);
    QVERIFY(m_w->Displays().Drift().PathLength() <= 1);
    // The clock restarted too: after one tick it holds exactly one time step.
    QCOMPARE(m_w->Statistics().Clock(), double(m_w->Sample(0)->TimeStep()));
}

// Opens the measuring window while the simulation runs, works it through to a saved table and
// checks that the view stops meanwhile and goes on afterwards.
void tst_MicroView::measureFromTheView()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("table.csv");
    // Answers the request for a file name with a fixed path instead of opening a dialog. It refers
    // to a local variable, so it is taken away again before the test ends.
    SetSaveFileResponder([&](const QString&, const QString&) { return path; });
    QTest::mouseClick(child<QPushButton>("cmdCommand(1)"), Qt::LeftButton);
    QVERIFY(m_w->SimulationTimer()->isActive());
    // The window opens modal: it is worked from inside its own loop.
    bool measured = false;
    // Has to be queued before the click that opens the window: that click does not return until
    // the window closes, and this function is run by the window's own event loop.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<frmMeasure*>(QApplication::activeModalWidget());
        // A failed check inside this function leaves just the function and not the test. The flag
        // set near its end and checked after the window closes shows that all its steps were
        // reached.
        QVERIFY(d);
        // The view rests meanwhile.
        QVERIFY(!m_w->SimulationTimer()->isActive());
        auto* temperatures = d->findChild<TextBox*>("txtTemperatures");
        auto* seconds = d->findChild<TextBox*>("txtSeconds");
        auto* start = d->findChild<QPushButton*>("cmdCommand(0)");
        QCOMPARE(temperatures->Text(), QString("290, 300, 310, 320, 330"));
        // A list it cannot read holds the start back.
        temperatures->setText("300, hot");
        QVERIFY(!start->isEnabled());
        temperatures->setText("300, 330");
        seconds->setText("1000");
        QVERIFY(start->isEnabled());
        QTest::mouseClick(start, Qt::LeftButton);
        // The measurement is first absent and then unfinished, so both are waited for, with a
        // longer limit than usual for 1000 s of simulated time at each of two temperatures.
        QTRY_VERIFY_WITH_TIMEOUT(d->Measurement() && d->Measurement()->Done(), 20000);
        QCOMPARE(d->Measurement()->Points().size(), size_t(2));
        // The gas measured is the view's: its time step, on boxes of its pictures' size.
        QCOMPARE(d->Measurement()->Points()[0].Temperature, int16_t(300));
        QVERIFY(d->findChild<QPlainTextEdit*>("txtResults")->toPlainText().startsWith("T (K): "));
        QTest::mouseClick(d->findChild<QPushButton*>("cmdCommand(2)"), Qt::LeftButton);
        measured = true;
        QTest::mouseClick(d->findChild<QPushButton*>("cmdCommand(3)"), Qt::LeftButton);
    });
    QTest::mouseClick(child<QPushButton>("cmdCommand(3)"), Qt::LeftButton);
    SetSaveFileResponder(nullptr);
    QVERIFY(measured);
    // The view runs on; the table was saved whole.
    QVERIFY(m_w->SimulationTimer()->isActive());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).trimmed().split('\n');
    // Four lines: the two rows for 300 and 330 with one line before and one after them. Trimming
    // removes the final line break, which would otherwise count as a fifth, empty line.
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[1].startsWith("300,") && lines[2].startsWith("330,"));
}

// Takes the temperature down to 50 through the wider range and back again, and follows the change
// from free molecules to molecules held at their sites and back to free ones.
void tst_MicroView::phaseChangesWithinReach()
{
    auto* temp = child<HScrollBar>("HScrTemp");
    auto* wide = child<QCheckBox>("ChkPhaseChanges");
    QVERIFY(!wide->isChecked());
    QCOMPARE(temp->Min(), 290);
    click(wide);
    QCOMPARE(temp->Min(), 50);
    QCOMPARE(temp->Max(), 330);
    // Widening the range must not move the bar: the temperature stays at 293 until the user
    // changes it.
    QCOMPARE(temp->Value(), 293);
    // Cooled a kelvin at a time, as the arrow key does: the springs reach the molecules at once.
    temp->setFocus();
    // 243 key presses, one for each kelvin from 293 down to 50, so every temperature in between is
    // applied in turn, those at 200 and 100 included.
    for (int t = 293; t > 50; --t)
        QTest::keyClick(temp, Qt::Key_Left);
    QCOMPARE(text("lblTemp"), QString("T=50"));
    QCOMPARE(child<QLabel>("lblTemp")->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(m_w->Sample(i)->MoleculesKapaX(), int16_t(50));
        // The value is checked in a molecule as well as in its sample, since the molecules keep
        // their own copy and must get each change.
        QCOMPARE(m_w->Sample(i)->Molecules(5)->KapaX(), 50.0f);
    }
    // No prediction for molecules bound to their sites.
    m_w->SimulationTimer_Timer();
    QVERIFY(!m_w->Displays().Prediction(0));
    // Back to the gas's range: the bar moves to 290, and the molecules fly free again.
    click(wide);
    QCOMPARE(temp->Min(), 290);
    // 50 lies outside the narrow range, so raising the minimum pushes the bar up to 290, and that
    // change has to reach the label and the samples as a move by hand would.
    QCOMPARE(text("lblTemp"), QString("T=290"));
    QCOMPARE(child<QLabel>("lblTemp")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(m_w->Sample(i)->Molecules(5)->KapaX(), 0.0f);
}

// Supplies main() with a QApplication and runs the test slots. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(tst_MicroView)
#include "tst_microview.moc"
