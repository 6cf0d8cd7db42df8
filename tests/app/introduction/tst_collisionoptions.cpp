/*
 * Works the collision options dialog as a user would and then compares the process-wide Store()
 * with what was entered. init() fills the store with defaults for page 2, a test adjusts it, and
 * open() builds a dialog that loads from it, so the store has to be ready before open(). Ok writes
 * the store, while Cancel, the close box and Escape leave it alone. Page 1 is the view from above
 * with its y boxes in play; page 2 is the side view, where they are disabled. Invalid boxes are
 * kept as a set of bits, and Ok is enabled while none is set.
 */
#include "app/support/OptionsDialogTesting.h"

#include "core/introduction/CollisionSetUp.h"
#include "app/introduction/frmCollisionOptions.h"
#include "core/shell/Numeric.h"
#include "core/shell/ParameterStore.h"
#include "app/surface/StatusLine.h"
#include "app/surface/CommonDialog.h"
#include "app/surface/Toolkit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

using Toolkit::IndexedName;

namespace {
// The text colour tells the state of a box: blue for a valid text, grey for a refused one.
const QColor Blue(0, 0, 255);
const QColor Grey(100, 100, 100);
// Slightly different from Grey, so a disabled box is not mistaken for an invalid one.
const QColor OutOfPlay(110, 110, 110);

// The store as the Introduction leaves it when it loads: defaults, and current colours copied
// from the default ones.
void PrepareStore(Color background, int16_t page)
{
    // Starts from an empty store, so no value written by an earlier test survives in a field that
    // the defaults might not cover.
    Store() = ParameterStore{};
    // Colours are stored combined with the background by exclusive or, so the defaults depend on
    // it and the dialog must be opened with the same one.
    SetAllDefaults(background);
    ParameterStore& s = Store();
    s.BodyColor(1) = s.DefaultBodyColor(1);
    s.BodyColor(2) = s.DefaultBodyColor(2);
    s.VelocityColor = s.DefaultVelocityColor;
    s.ForceColor = s.DefaultForceColor;
    s.CurrentPage = page;
    s.CollisionType1 = 0;
    s.CollisionType2 = 0;
    // Matches the elastic type set above it; the two describe the same choice and have to agree.
    s.CollisionRestitution = 1;
}

// Every field the dialog may write, for comparing two stores.
QString Describe(const ParameterStore& s)
{
    // Joined into one text so that a single comparison covers the whole store. Colours pass
    // through StoredColor() because QString::number() keeps six significant digits of a
    // floating-point value: 16777215 would become 1.67772e+07, and near colours would look equal.
    QStringList out;
    for (int i = 1; i <= 2; ++i)
        out << QString::number(s.BodyMass(i)) << QString::number(s.BodyRadius(i)) << QString::number(s.BodyX(i))
            << QString::number(s.BodyY(i)) << QString::number(s.BodyUx(i)) << QString::number(s.BodyUy(i))
            << QString::number(StoredColor(s.BodyColor(i)));
    out << QString::number(s.ShowVelocities) << QString::number(s.ShowForces) << QString::number(s.GraphDistance)
        << QString::number(s.GraphVelocity) << QString::number(s.GraphForce)
        << QString::number(s.ProportionalGraphs) << QString::number(s.CollisionModel)
        << QString::number(StoredColor(s.VelocityColor)) << QString::number(StoredColor(s.ForceColor))
        << QString::number(s.CollisionType1) << QString::number(s.CollisionType2)
        << QString::number(s.CollisionRestitution) << QString::number(s.ShowMomenta);
    return out.join(' ');
}

// A store far from the defaults in every field the dialog shows.
void Unusual(ParameterStore& s)
{
    // The numbers differ from the defaults for both bodies, for example 7 and 300 against masses
    // of 10 and 15, so a field that is not loaded or not restored shows up.
    s.BodyMass(1) = 7;
    s.BodyMass(2) = 300;
    s.BodyRadius(1) = 2.5f;
    s.BodyRadius(2) = 40;
    s.BodyX(1) = -20;
    // Five characters long, more than the x box lets a user type, but a loaded value is not bound
    // by that limit.
    s.BodyX(2) = 350.5f;
    s.BodyY(1) = 3.5f;
    s.BodyY(2) = -7;
    s.BodyUx(1) = 12.25f;
    s.BodyUx(2) = -9;
    s.BodyUy(1) = -0.5f;
    s.BodyUy(2) = 4;
    s.ShowVelocities = 0;
    s.ShowForces = 0;
    s.GraphDistance = 0;
    s.GraphVelocity = 0;
    s.GraphForce = 1;
    s.ProportionalGraphs = 1;
    s.CollisionModel = 2;
    // A colour has 24 bits, and a float holds whole numbers of that size exactly, so nothing is
    // lost. RGB(1, 2, 3) is 1 + 512 + 196608 = 197121.
    s.BodyColor(1) = float(RGB(1, 2, 3));
    s.BodyColor(2) = float(RGB(4, 5, 6));
    s.VelocityColor = float(RGB(7, 8, 9));
    s.ForceColor = float(RGB(10, 11, 12));
}
} // namespace

class tst_CollisionOptions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Toolkit::ApplyProgramFont(); }
    void init()
    {
        // Tests that need the y boxes or the collision kinds set page 1 themselves before open().
        PrepareStore(0, 2);
        // Drops the responder of an earlier test, which may refer to variables that no longer
        // exist.
        SetColorPickerResponder({});
        SetStatusText(QString());
    }
    // Destroys the dialog before init() rewrites the store for the next test.
    void cleanup() { dialog.reset(); }

    void windowDesign();
    void fixedDialogBorder();
    void invalidTextGreysAndDisablesOk_data();
    void invalidTextGreysAndDisablesOk();
    void twoInvalidBoxesNeedBothCorrections();
    void yJudgedOnItsOwnText();
    void pageTwoKeepsYBoxesOutOfPlay();
    void pageOneStoresHiddenGraphSwitches_data();
    void pageOneStoresHiddenGraphSwitches();
    void typingLimits_data();
    void typingLimits();
    void defaultValuesThenCancelThenOk();
    void closeBoxAndEscapeDiscard();
    void enterAcceptsOnlyWhenValid();
    void collisionTypesAtEveryOpening();
    void restitutionKeepsOtherBoxesInvalid();
    void restitution_data();
    void restitution();
    void readySetUps_data();
    void readySetUps();
    void momentumSwitchStored();
    void defaultColoursOnAnyBackground_data();
    void defaultColoursOnAnyBackground();
    void colourPicker();
    void storedConversions_data();
    void storedConversions();
    void pastedTextsNeverBreak();
    void loadedValuesWithoutExponent_data();
    void loadedValuesWithoutExponent();
    void hints_data();
    void hints();
    void minimisedWritesTitleLine();

private:
    void open(Color background = 0)
    {
        // The new dialog is built before the assignment destroys the old one. Pointers to controls
        // of the old dialog are dead after this, so boxes have to be looked up again after each
        // open().
        dialog = std::make_unique<frmCollisionOptions>(background);
        dialog->show();
        // A failure here returns from open() and not from the test that called it, though the test
        // is marked as failed.
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    TextBox* box(const QString& name) { return control<TextBox>(dialog.get(), name); }
    // In cmdCommand, index 0 is Ok, 1 is Cancel and 2 is Default values.
    QPushButton* ok() { return control<QPushButton>(dialog.get(), "cmdCommand(0)"); }
    // Indexes 0 and 1 are the two bodies, 2 the velocity vectors and 3 the force vectors.
    Color swatch(int i) { return control<ColorSwatch>(dialog.get(), IndexedName("lblCurrentColor", i))->BackColor(); }

    std::unique_ptr<frmCollisionOptions> dialog;
};

void tst_CollisionOptions::windowDesign()
{
    open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Παράμετροι Ελαστικής Κρούσης"));
    QVERIFY(dialog->isModal());
    QCOMPARE(dialog->width(), Toolkit::PixelsX(7215));
    QCOMPARE(dialog->height(), Toolkit::PixelsY(5010));
    QVERIFY(!(dialog->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QVERIFY(!dialog->windowIcon().isNull());
    // Name and title alternate in one list, so the loop below goes in steps of two.
    const QStringList captions = {"fraCollisionData", "Parameters of Bodies", "fraVisualisationOption", "View vectors",
                                  "fraModel", "Mathematical Model", "fraColors", "Color Selection",
                                  "fraGraphs", "Graphs selection"};
    for (int i = 0; i < captions.size(); i += 2)
        QCOMPARE(control<QGroupBox>(dialog.get(), captions[i])->title(), captions[i + 1]);
    QCOMPARE(control<QRadioButton>(dialog.get(), "OptType1(1)")->text(), QStringLiteral("Πλάγια"));
    QCOMPARE(control<QLabel>(dialog.get(), "lbluy(1)")->text(), QStringLiteral("υy="));
    QCOMPARE(control<QLabel>(dialog.get(), "lblUnits(10)")->text(), QStringLiteral("m/sec"));
    QCOMPARE(control<QLabel>(dialog.get(), "lblTitle(1)")->text(), QStringLiteral("Second Body:"));
    QCOMPARE(control<QLabel>(dialog.get(), "lblColorSelection(2)")->text(), QStringLiteral("velocities:"));
    QVERIFY(control<QCheckBox>(dialog.get(), "chkShowMomenta")->isChecked());
    // As the default button, Ok is what Enter presses in any of the boxes;
    // enterAcceptsOnlyWhenValid() relies on it.
    QVERIFY(ok()->isDefault());
    QCOMPARE(ok()->text(), QStringLiteral("Ok"));
    // Mass on the left, body 2 to the right of body 1, rows top to bottom.
    QVERIFY(box("txtm(1)")->x() > box("txtm(0)")->x());
    QVERIFY(box("txtuy(0)")->y() > box("txtm(0)")->y());
    // Centred horizontally, a tenth of the free height from the top.
    const double left = (Toolkit::ScreenWidth() - Toolkit::TwipsX(dialog->frameGeometry().width())) / 2;
    QVERIFY(qAbs(dialog->frameGeometry().x() - Toolkit::PixelsX(left)) <= 1);
}

void tst_CollisionOptions::fixedDialogBorder()
{
    open();
    QCOMPARE(dialog->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = dialog->windowFlags();
    QVERIFY(flags & Qt::MSWindowsFixedSizeDialogHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint)));
    // What the window manager is told: one size only.
    QVERIFY(dialog->windowHandle());
    QCOMPARE(dialog->windowHandle()->minimumSize(), dialog->windowHandle()->maximumSize());
    QCOMPARE(dialog->windowHandle()->minimumSize(), dialog->size());
}

void tst_CollisionOptions::invalidTextGreysAndDisablesOk_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("invalid");
    QTest::addColumn<QString>("valid");
    // The bit of a box is 4 * row + body, with the rows m, R, x, y, ux, uy counted from 0.
    // txtuy(1) is row 5, body 1, and so has bit 21.
    QTest::addColumn<int>("bit");
    QTest::newRow("mass letter") << "txtm(0)" << "1a" << "12" << 0;
    QTest::newRow("mass negative") << "txtm(1)" << "-3" << "999" << 1;
    // A mass stored as 0 is refused where it is typed.
    QTest::newRow("mass 0") << "txtm(0)" << "0" << "1" << 0;
    // Masses are stored as whole numbers, so the check looks at the rounded value: 0.4 becomes 0
    // and is refused, while 0.6 becomes 1.
    QTest::newRow("mass 0.4, stored as 0") << "txtm(1)" << "0.4" << "0.6" << 1;
    // A half goes to the even neighbour, so 0.5 becomes 0 and is refused, and 1.5 becomes 2.
    QTest::newRow("mass 0.5, stored as 0 (half to even)") << "txtm(0)" << "0.5" << "1.5" << 0;
    // The limit itself is allowed: 100 passes and 101 does not.
    QTest::newRow("radius over 100") << "txtR(0)" << "101" << "100" << 4;
    QTest::newRow("radius two points") << "txtR(1)" << "1.." << "1.5" << 5;
    // A minus is accepted as the first character and nowhere else.
    QTest::newRow("x minus not first") << "txtx(0)" << "3-" << "-99" << 8;
    QTest::newRow("x letter") << "txtx(1)" << "x" << "0" << 9;
    // An exponent is refused although the text is a number, which is why loaded values have to be
    // written without one.
    QTest::newRow("y letter") << "txty(0)" << "1e5" << "-12" << 12;
    // An empty box is invalid and is not read as 0.
    QTest::newRow("y empty") << "txty(1)" << "" << "7" << 13;
    QTest::newRow("ux over 100") << "txtux(0)" << "101" << "-1" << 16;
    QTest::newRow("ux letter") << "txtux(1)" << "a" << "50" << 17;
    // The lower limit is inclusive too, and half a unit beyond it is enough to be refused.
    QTest::newRow("uy under -100") << "txtuy(0)" << "-100.5" << "-100" << 20;
    QTest::newRow("uy two points") << "txtuy(1)" << "1.2.3" << "1.2" << 21;
    // Comma and point are both decimal signs, so one of each counts as two.
    QTest::newRow("radius comma and point") << "txtR(1)" << "1,." << "1,5" << 5;
    QTest::newRow("uy comma fraction under -100") << "txtuy(0)" << "-100,5" << "-99,5" << 20;
}

void tst_CollisionOptions::invalidTextGreysAndDisablesOk()
{
    QFETCH(QString, name);
    QFETCH(QString, invalid);
    QFETCH(QString, valid);
    QFETCH(int, bit);
    Store().CurrentPage = 1; // every box in play
    open();
    TextBox* b = box(name);
    QVERIFY(b);
    QCOMPARE(b->foreColor(), Blue);
    QVERIFY(ok()->isEnabled());
    retype(b, invalid);
    // The refused text stays in the box as typed: it is marked and not corrected or undone.
    QCOMPARE(b->text(), invalid);
    QCOMPARE(b->foreColor(), Grey);
    QVERIFY(!ok()->isEnabled());
    // Exactly one bit may be set. Bit 20, for instance, gives 1048576, which a float holds
    // exactly.
    QCOMPARE(dialog->InvalidFields(), float(1 << bit));
    retype(b, valid);
    QCOMPARE(b->foreColor(), Blue);
    QVERIFY(ok()->isEnabled());
    // A valid text has to clear its bit completely, or Ok would stay disabled for good.
    QCOMPARE(dialog->InvalidFields(), 0.0f);
}

void tst_CollisionOptions::twoInvalidBoxesNeedBothCorrections()
{
    open();
    retype(box("txtm(0)"), "abc");
    retype(box("txtR(1)"), "200");
    // Mass of body 1 has bit 0 and radius of body 2 has bit 5, so the set is 1 + 32 = 33.
    QVERIFY(!ok()->isEnabled());
    retype(box("txtR(1)"), "20");
    QCOMPARE(box("txtR(1)")->foreColor(), Blue);
    // Correcting the radius takes 32 away and leaves 1, so Ok waits for the mass.
    QVERIFY(!ok()->isEnabled());
    retype(box("txtm(0)"), "12");
    QVERIFY(ok()->isEnabled());
    // The same box made invalid twice is still one correction away.
    retype(box("txtx(1)"), "a");
    // The box has bit 9, worth 512. Adding it a second time would give 1024, and the one
    // correction that follows would leave 512 behind; the bit must be set once however many
    // invalid texts come.
    retype(box("txtx(1)"), "b");
    retype(box("txtx(1)"), "5");
    QVERIFY(ok()->isEnabled());
}

void tst_CollisionOptions::yJudgedOnItsOwnText()
{
    Store().CurrentPage = 1;
    open();
    retype(box("txtx(0)"), "zz");
    // x and y of a body have separate bits, 8 and 12 here. The valid y must turn blue while x
    // beside it is still wrong, and the second half tries it the other way round.
    retype(box("txty(0)"), "12");
    QCOMPARE(box("txty(0)")->foreColor(), Blue);
    QCOMPARE(box("txtx(0)")->foreColor(), Grey);
    QVERIFY(!ok()->isEnabled());
    retype(box("txtx(0)"), "5");
    retype(box("txty(0)"), "q");
    QCOMPARE(box("txty(0)")->foreColor(), Grey);
    QCOMPARE(box("txtx(0)")->foreColor(), Blue);
    QVERIFY(!ok()->isEnabled());
    retype(box("txty(0)"), "999");
    QVERIFY(ok()->isEnabled());
}

void tst_CollisionOptions::pageTwoKeepsYBoxesOutOfPlay()
{
    // Gives the y values something other than 0, so that keeping them can be told apart from
    // clearing them.
    Unusual(Store());
    Store().CurrentPage = 2;
    const QStringList yBoxes = {"txty(0)", "txty(1)", "txtuy(0)", "txtuy(1)"};
    open();
    QVERIFY(!control<QWidget>(dialog.get(), "picCollType1")->isVisible());
    // The side view is always central, but how elastic it is can be chosen beside the graphs.
    QVERIFY(control<QWidget>(dialog.get(), "picCollType2")->isVisible());
    QVERIFY(control<QWidget>(dialog.get(), "chkGraphS")->isVisible());
    QCOMPARE(control<QGroupBox>(dialog.get(), "fraGraphs")->title(), QStringLiteral("Graphs selection"));
    for (const QString& n : yBoxes) {
        // Disabled and in their own colour, so they can neither be edited nor look invalid.
        QVERIFY2(!box(n)->isEnabled(), qPrintable(n));
        QCOMPARE(box(n)->foreColor(), OutOfPlay);
    }
    // A box out of play still shows the loaded value, since Ok reads it back from there or keeps
    // it unchanged.
    QCOMPARE(box("txty(0)")->text(), QStringLiteral("3.5"));
    // Ok stores the y values as they were loaded.
    clickButton(dialog.get(), "cmdCommand(0)");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // These four would be 0 if Ok skipped or reset the disabled boxes, and page 1 would then find
    // its set-up changed.
    QCOMPARE(Store().BodyY(1), 3.5f);
    QCOMPARE(Store().BodyY(2), -7.0f);
    QCOMPARE(Store().BodyUy(1), -0.5f);
    QCOMPARE(Store().BodyUy(2), 4.0f);

    // Default values do not bring them back into play.
    open();
    // Default values rewrites the texts of these boxes to 0, but must not enable them or paint
    // them blue as it does with boxes in play.
    clickButton(dialog.get(), "cmdCommand(2)");
    for (const QString& n : yBoxes) {
        QVERIFY(!box(n)->isEnabled());
        QCOMPARE(box(n)->foreColor(), OutOfPlay);
        QCOMPARE(box(n)->text(), QStringLiteral("0"));
    }
    QVERIFY(ok()->isEnabled());
}

void tst_CollisionOptions::pageOneStoresHiddenGraphSwitches_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<int>("velocity");
    QTest::addColumn<int>("force");
    QTest::addColumn<int>("proportional");
    QTest::newRow("alternating") << 1 << 0 << 1 << 0;
    // The opposite of the row before, so each of the four switches is tried both on and off.
    QTest::newRow("the other way") << 0 << 1 << 0 << 1;
}

void tst_CollisionOptions::pageOneStoresHiddenGraphSwitches()
{
    QFETCH(int, distance);
    QFETCH(int, velocity);
    QFETCH(int, force);
    QFETCH(int, proportional);
    ParameterStore& s = Store();
    // The graph switches are hidden on this page, yet Ok stores all settings at once, so the
    // hidden ones have to carry their loaded values through.
    s.CurrentPage = 1;
    s.GraphDistance = int16_t(distance);
    s.GraphVelocity = int16_t(velocity);
    s.GraphForce = int16_t(force);
    s.ProportionalGraphs = int16_t(proportional);
    open();
    for (const char* n : {"chkGraphS", "chkGraphU", "chkGraphF", "chkProportional"})
        QVERIFY2(!control<QWidget>(dialog.get(), n)->isVisible(), n);
    QVERIFY(control<QWidget>(dialog.get(), "OptType1(0)")->isVisible());
    QVERIFY(control<QWidget>(dialog.get(), "OptType2(1)")->isVisible());
    // The same frame serves both pages: here it holds the kinds of collision, and on page 2 the
    // graph switches, so its title changes as well.
    QCOMPARE(control<QGroupBox>(dialog.get(), "fraGraphs")->title(), QStringLiteral("Κατηγοριοποίηση Κρούσεων"));
    // Cleared first, so that only the loaded switches can bring the values back.
    s.GraphDistance = s.GraphVelocity = s.GraphForce = s.ProportionalGraphs = 7;
    clickButton(dialog.get(), "cmdCommand(0)");
    // A 7 left in any of these would mean that Ok had not written the switch.
    QCOMPARE(int(s.GraphDistance), distance);
    QCOMPARE(int(s.GraphVelocity), velocity);
    QCOMPARE(int(s.GraphForce), force);
    QCOMPARE(int(s.ProportionalGraphs), proportional);
}

void tst_CollisionOptions::typingLimits_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // The minus counts as one of the three characters, so two digits are left: -999 ends as -99.
    QTest::newRow("x stops at three") << "txtx(0)" << "-999" << "-99";
    QTest::newRow("ux stops at three") << "txtux(1)" << "-100" << "-10";
    QTest::newRow("mass stops at three") << "txtm(0)" << "1234" << "123";
    // Cut off after the point, the text is still accepted, since a number may end in one.
    QTest::newRow("radius stops at three") << "txtR(1)" << "12.5" << "12.";
    // The uy boxes have no limit on length, so their lowest value can be typed in full, which the
    // ux boxes do not allow.
    QTest::newRow("uy takes all") << "txtuy(0)" << "-100" << "-100";
    QTest::newRow("uy takes a long text") << "txtuy(1)" << "-99.99999" << "-99.99999";
}

void tst_CollisionOptions::typingLimits()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Store().CurrentPage = 1;
    open();
    retype(box(name), typed);
    QCOMPARE(box(name)->text(), shown);
    // What the limit leaves must be valid as well, so a user who types too much is not left with a
    // grey box.
    QCOMPARE(box(name)->foreColor(), Blue);
    QVERIFY(ok()->isEnabled());
}

void tst_CollisionOptions::defaultValuesThenCancelThenOk()
{
    Unusual(Store());
    Store().CurrentPage = 1;
    // A snapshot taken before the dialog opens, to be compared after Cancel.
    const QString before = Describe(Store());
    open();
    QCOMPARE(box("txtm(1)")->text(), QStringLiteral("300"));
    // Default values fills the controls and does not touch the store, which is what makes the
    // Cancel below harmless.
    clickButton(dialog.get(), "cmdCommand(2)");
    QCOMPARE(box("txtm(1)")->text(), QStringLiteral("15"));
    QCOMPARE(box("txtx(1)")->text(), QStringLiteral("100"));
    QCOMPARE(box("txtux(0)")->text(), QStringLiteral("100"));
    QVERIFY(control<QRadioButton>(dialog.get(), "optModel(0)")->isChecked());
    clickButton(dialog.get(), "cmdCommand(1)");
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    // Covers the whole store and not just the boxes looked at above, so a field written too early
    // is found wherever it is.
    QCOMPARE(Describe(Store()), before);

    open();
    // The same step again, this time kept: Ok has to write each default over the unusual values
    // still in the store.
    clickButton(dialog.get(), "cmdCommand(2)");
    clickButton(dialog.get(), "cmdCommand(0)");
    const ParameterStore& s = Store();
    // Boxes are numbered from 0 and bodies in the store from 1, so txtm(0) is BodyMass(1).
    QCOMPARE(s.BodyMass(1), int16_t(10));
    QCOMPARE(s.BodyMass(2), int16_t(15));
    QCOMPARE(s.BodyRadius(1), 10.0f);
    QCOMPARE(s.BodyRadius(2), 10.0f);
    QCOMPARE(s.BodyX(1), 0.0f);
    QCOMPARE(s.BodyX(2), 100.0f);
    QCOMPARE(s.BodyY(1), 0.0f);
    QCOMPARE(s.BodyY(2), 0.0f);
    QCOMPARE(s.BodyUx(1), 100.0f);
    QCOMPARE(s.BodyUx(2), 50.0f);
    QCOMPARE(s.BodyUy(1), 0.0f);
    QCOMPARE(s.BodyUy(2), 0.0f);
    for (int16_t v : {s.ShowVelocities, s.ShowForces, s.GraphDistance, s.GraphVelocity, s.GraphForce})
        QCOMPARE(v, int16_t(1));
    QCOMPARE(s.ProportionalGraphs, int16_t(0));
    QCOMPARE(s.CollisionModel, int16_t(0));
    // The current colours have to return to the default ones, after Unusual() had changed all
    // four.
    QCOMPARE(s.BodyColor(1), s.DefaultBodyColor(1));
    QCOMPARE(s.BodyColor(2), s.DefaultBodyColor(2));
    QCOMPARE(s.VelocityColor, s.DefaultVelocityColor);
    QCOMPARE(s.ForceColor, s.DefaultForceColor);
}

void tst_CollisionOptions::closeBoxAndEscapeDiscard()
{
    Store().CurrentPage = 1;
    const QString before = Describe(Store());
    open();
    retype(box("txtm(0)"), "55");
    // The close box counts as Cancel, although nothing was pressed.
    dialog->close();
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(Describe(Store()), before);

    open();
    retype(box("txtR(0)"), "3");
    // Sent to the edited box and not to the dialog, because the key has to pass through the box to
    // close the window.
    QTest::keyClick(box("txtR(0)"), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Describe(Store()), before);
}

void tst_CollisionOptions::enterAcceptsOnlyWhenValid()
{
    Store().CurrentPage = 1;
    open();
    retype(box("txtm(0)"), "x");
    // Enter presses the default button, and that is disabled while the mass is invalid, so nothing
    // may happen.
    QTest::keyClick(box("txtm(0)"), Qt::Key_Return);
    QVERIFY(dialog->isVisible());
    retype(box("txtm(0)"), "42");
    QTest::keyClick(box("txtm(0)"), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(Store().BodyMass(1), int16_t(42));
}

void tst_CollisionOptions::collisionTypesAtEveryOpening()
{
    Store().CurrentPage = 1;
    // The first round ends with Cancel and the second with Ok, from the same starting store, so
    // the two differ in the button alone.
    for (int round = 0; round < 2; ++round) {
        open();
        QVERIFY(control<QRadioButton>(dialog.get(), "OptType1(0)")->isChecked());
        QVERIFY(control<QRadioButton>(dialog.get(), "OptType2(0)")->isChecked());
        QCOMPARE(control<QRadioButton>(dialog.get(), "OptType1(0)")->text(), QStringLiteral("Central"));
        QCOMPARE(control<QRadioButton>(dialog.get(), "OptType2(0)")->text(), QStringLiteral("Elastic"));
        clickButton(dialog.get(), "OptType1(1)");
        clickButton(dialog.get(), "OptType2(1)");
        QVERIFY(control<QRadioButton>(dialog.get(), "OptType1(1)")->isChecked());
        // The two groups are independent of each other and of the force model.
        QVERIFY(control<QRadioButton>(dialog.get(), "OptType2(1)")->isChecked());
        // Radio buttons of one parent exclude each other, so three independent choices need three
        // separate parents.
        QVERIFY(control<QRadioButton>(dialog.get(), "optModel(0)")->isChecked());
        clickButton(dialog.get(), round == 0 ? "cmdCommand(1)" : "cmdCommand(0)");
        // The kind is the laboratory's verdict on the set-up, not stored by the dialog; the
        // elasticity is stored by Ok only.
        QCOMPARE(Store().CollisionType1, int16_t(0));
        // Cancel leaves 0 in the first round; Ok stores 1, plastic, in the second.
        QCOMPARE(Store().CollisionType2, int16_t(round == 0 ? 0 : 1));
        if (round == 0)
            continue;
        // Plastic means a restitution of 0, and Ok has to store it together with the type.
        QCOMPARE(Store().CollisionRestitution, 0.0f);
        // Puts elastic back, so that the opening after the loop is tested against a known store.
        Store().CollisionType2 = 0;
        Store().CollisionRestitution = 1;
    }
    open();
    QVERIFY(control<QRadioButton>(dialog.get(), "OptType1(0)")->isChecked());
    QVERIFY(control<QRadioButton>(dialog.get(), "OptType2(0)")->isChecked());
    // The selection follows the store.
    Store().CollisionType1 = 1;
    // The restitution is still 1 from the loop, yet Plastic is expected below: when the dialog
    // loads, the stored type selects the option and not the stored number.
    Store().CollisionType2 = 1;
    open();
    QVERIFY(control<QRadioButton>(dialog.get(), "OptType1(1)")->isChecked());
    QVERIFY(control<QRadioButton>(dialog.get(), "OptType2(1)")->isChecked());
}

// The e box's validity bit lives beside the others in the float set of bits: its coming and
// going must not wash out the bit of another invalid box.
void tst_CollisionOptions::restitutionKeepsOtherBoxesInvalid()
{
    // A float holds 24 significant bits. Were the e box given the value 2^24, then 2^24 + 1 would
    // round to 2^24 and the mass box's bit 0 would be lost.
    open();
    retype(box("txtm(0)"), "x");
    QVERIFY(!ok()->isEnabled());
    // Now both boxes are invalid: 7 lies above the limit of 1.
    retype(box("txte"), "7");
    QVERIFY(!ok()->isEnabled());
    retype(box("txte"), "0.5");
    // The e box is right again, but the bit of the mass has to be there still, so Ok stays
    // disabled.
    QVERIFY(!ok()->isEnabled());
    retype(box("txtm(0)"), "12");
    QVERIFY(ok()->isEnabled());
    QCOMPARE(dialog->InvalidFields(), 0.0f);
}

void tst_CollisionOptions::restitution_data()
{
    QTest::addColumn<int>("page");
    // Pairs of a verb and its argument, carried out from left to right: "click" takes a control's
    // name and "type" a text for the e box.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("checked");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<int>("storedType");
    QTest::addColumn<float>("storedE");
    // checked: 0 "Elastic", 1 "Plastic", -1 neither.
    QTest::newRow("opens elastic") << 1 << "" << "1" << 0 << true << 0 << 1.0f;
    // Choosing an option writes its number into the box: 0 for Plastic and 1 for Elastic.
    QTest::newRow("Plastic writes 0") << 1 << "click OptType2(1)" << "0" << 1 << true << 1 << 0.0f;
    QTest::newRow("Elastic after Plastic writes 1") << 2 << "click OptType2(1) click OptType2(0)" << "1" << 0
                                                    << true << 0 << 1.0f;
    // A number between the two has a type of its own, 2, and leaves both options clear.
    QTest::newRow("0.5 selects neither") << 1 << "type 0.5" << "0.5" << -1 << true << 2 << 0.5f;
    // No digit is needed before the point, and the text stays as typed although the stored number
    // is 0.75.
    QTest::newRow("0.5 on the side view") << 2 << "type .75" << ".75" << -1 << true << 2 << 0.75f;
    QTest::newRow("typed 0 selects Plastic") << 1 << "type 0" << "0" << 1 << true << 1 << 0.0f;
    // The option follows the value and not the spelling, and the box keeps "1.0" without being
    // rewritten to "1".
    QTest::newRow("typed 1.0 selects Elastic") << 1 << "type 1.0" << "1.0" << 0 << true << 0 << 1.0f;
    // A refused text leaves the option as it was, here Elastic. The stored columns of such rows
    // are not reached, because the test ends at the disabled Ok.
    QTest::newRow("above 1 is refused") << 1 << "type 1.5" << "1.5" << 0 << false << 0 << 1.0f;
    QTest::newRow("negative is refused") << 2 << "type -0.5" << "-0.5" << 0 << false << 0 << 1.0f;
    QTest::newRow("a letter is refused") << 1 << "type e" << "e" << 0 << false << 0 << 1.0f;
    QTest::newRow("Default values after 0.5 give Elastic") << 1 << "type 0.5 click cmdCommand(2)" << "1" << 0 << true
                                                          << 0 << 1.0f;
    QTest::newRow("Default values after Plastic on the side view") << 2 << "click OptType2(1) click cmdCommand(2)"
                                                                   << "1" << 0 << true << 0 << 1.0f;
}

// The e box is checked like the other boxes, follows the two options and leads them.
void tst_CollisionOptions::restitution()
{
    QFETCH(int, page);
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(int, checked);
    QFETCH(bool, okEnabled);
    QFETCH(int, storedType);
    QFETCH(float, storedE);
    Store().CurrentPage = int16_t(page);
    open();
    TextBox* e = box("txte");
    QVERIFY(e->isVisible());
    // "click OptType2(1) click OptType2(0)" gives four words and so two steps; an empty action
    // gives none, and the dialog is judged as it opened.
    const QStringList words = action.split(' ', Qt::SkipEmptyParts);
    for (int i = 0; i + 1 < words.size(); i += 2) {
        if (words[i] == "click")
            clickButton(dialog.get(), words[i + 1]);
        else
            retype(e, words[i + 1]);
    }
    QCOMPARE(e->text(), text);
    QCOMPARE(e->foreColor(), okEnabled ? QColor(0, 0, 255) : QColor(100, 100, 100));
    QCOMPARE(control<QRadioButton>(dialog.get(), "OptType2(0)")->isChecked(), checked == 0);
    QCOMPARE(control<QRadioButton>(dialog.get(), "OptType2(1)")->isChecked(), checked == 1);
    QCOMPARE(ok()->isEnabled(), okEnabled);
    // Nothing can be stored while Ok is disabled, so the rest does not apply.
    if (!okEnabled)
        return;
    clickButton(dialog.get(), "cmdCommand(0)");
    QCOMPARE(int(Store().CollisionType2), storedType);
    QCOMPARE(Store().CollisionRestitution, storedE);
    // Opened again, the dialog shows what was stored.
    open();
    // Compared as numbers, because the box may spell the value differently from what was typed, as
    // with .75. The values in the table are exact in a float, so no tolerance is needed.
    QCOMPARE(Val(box("txte")->text()), double(storedE));
    QCOMPARE(control<QRadioButton>(dialog.get(), "OptType2(0)")->isChecked(), checked == 0);
    QCOMPARE(control<QRadioButton>(dialog.get(), "OptType2(1)")->isChecked(), checked == 1);
    // Reads the store the way the laboratory's set-up does, so the number must arrive there too
    // and not just in the dialog.
    QCOMPARE(CollisionSetUp::FromStore(Store()).Restitution, storedE);
}

void tst_CollisionOptions::readySetUps_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("texts");
    // m, R, x, y, ux, uy of body 1 then body 2.
    QTest::newRow("central") << 0 << QStringList{"10", "10", "0", "0", "100", "0", "15", "10", "100", "0", "50", "0"};
    QTest::newRow("oblique") << 1 << QStringList{"10", "10", "0", "0", "100", "0", "15", "10", "100", "10", "0", "0"};
}

// On the view from above, choosing a kind loads a ready set-up of that kind; Ok stores it.
void tst_CollisionOptions::readySetUps()
{
    QFETCH(int, kind);
    QFETCH(QStringList, texts);
    Unusual(Store());
    Store().CurrentPage = 1;
    // Stores the other kind, 0 for 1 and 1 for 0, so the click below really changes the selection.
    Store().CollisionType1 = int16_t(1 - kind);
    open();
    clickButton(dialog.get(), QStringLiteral("OptType1(%1)").arg(kind));
    const char* rows[] = {"txtm", "txtR", "txtx", "txty", "txtux", "txtuy"};
    // Each body has six texts, so y of body 2 is 6 * 1 + 3 = 9, the tenth entry: "0" for central
    // and "10" for oblique.
    for (int b = 0; b < 2; ++b)
        for (int r = 0; r < 6; ++r)
            QCOMPARE(box(QStringLiteral("%1(%2)").arg(rows[r]).arg(b))->text(), texts[6 * b + r]);
    QVERIFY(ok()->isEnabled());
    clickButton(dialog.get(), "cmdCommand(0)");
    const CollisionSetUp s = CollisionSetUp::FromStore(Store());
    // The set-up the program itself calls ready for this kind, to show that the dialog took its
    // numbers from the same place as the table.
    const CollisionSetUp ready = CollisionSetUp::Ready(CollisionKind(kind));
    QCOMPARE(s.Body2.Y, ready.Body2.Y);
    QCOMPARE(s.Body2.Ux, ready.Body2.Ux);
    QCOMPARE(s.Body1.Mass, ready.Body1.Mass);

    // The side view has no kinds to choose: nothing there loads a set-up.
    Unusual(Store());
    Store().CurrentPage = 2;
    open();
    const QString before = box("txtx(1)")->text();
    // The options are hidden on this page and cannot be clicked, so the handler is called
    // directly; it has to look at the page before loading anything.
    dialog->OptType1_Click(kind);
    QCOMPARE(box("txtx(1)")->text(), before);
}

void tst_CollisionOptions::momentumSwitchStored()
{
    // Both starting values are tried, so a switch that always loads or stores the same state fails
    // in one of the rounds.
    for (int shown : {0, 1}) {
        Store().ShowMomenta = int16_t(shown);
        open();
        auto* c = control<QCheckBox>(dialog.get(), "chkShowMomenta");
        QCOMPARE(c->isChecked(), shown == 1);
        c->click();
        clickButton(dialog.get(), "cmdCommand(0)");
        // One click turns the loaded state round: 0 is stored as 1, and 1 as 0.
        QCOMPARE(int(Store().ShowMomenta), 1 - shown);
    }
    // "Default values" ticks it with the other switches; Cancel keeps the store.
    Store().ShowMomenta = 0;
    open();
    clickButton(dialog.get(), "cmdCommand(2)");
    // The store still holds 0 here; the tick shows in the dialog alone until Ok.
    QVERIFY(control<QCheckBox>(dialog.get(), "chkShowMomenta")->isChecked());
    clickButton(dialog.get(), "cmdCommand(1)");
    QCOMPARE(int(Store().ShowMomenta), 0);
}

void tst_CollisionOptions::defaultColoursOnAnyBackground_data()
{
    QTest::addColumn<int>("background");
    // Exclusive or with 0 changes nothing, so black alone would not notice a dialog that forgot
    // the background. White and teal do.
    QTest::newRow("black") << 0;
    QTest::newRow("white") << RGB(255, 255, 255);
    QTest::newRow("dark teal") << RGB(12, 90, 100);
}

void tst_CollisionOptions::defaultColoursOnAnyBackground()
{
    QFETCH(int, background);
    // Store and dialog get the same background; with two different ones the swatches would show
    // other colours.
    PrepareStore(background, 2);
    open(background);
    // The swatch shows the real colour, with the background taken out again, so the four expected
    // values are the same in each row.
    QCOMPARE(swatch(0), RGB(80, 255, 80));
    QCOMPARE(swatch(1), RGB(255, 255, 80));
    QCOMPARE(swatch(2), RGB(255, 255, 175));
    QCOMPARE(swatch(3), RGB(255, 0, 0));
    // The label really shows the colour.
    QCOMPARE(control<QLabel>(dialog.get(), "lblCurrentColor(2)")->palette().color(QPalette::Window), rgb(255, 255, 175));

    // A chosen colour goes back into the store against the same background.
    SetColorPickerResponder([](const QString&, Color) { return std::optional<Color>(RGB(0, 128, 0)); });
    clickButton(dialog.get(), "cmdColorSelection(3)");
    // The chosen colour is shown as the picker returned it; the background comes in when Ok stores
    // it.
    QCOMPARE(swatch(3), RGB(0, 128, 0));
    // Default values show the defaults again, not the stored current colours.
    Store().DefaultForceColor = float(RGB(9, 9, 9) ^ background);
    // The changed default is read when the button is pressed, not when the dialog opens, so the
    // swatch has to show the new one.
    clickButton(dialog.get(), "cmdCommand(2)");
    QCOMPARE(swatch(3), RGB(9, 9, 9));
    clickButton(dialog.get(), "cmdColorSelection(3)");
    clickButton(dialog.get(), "cmdCommand(0)");
    // On the teal background RGB(12, 90, 100), the green RGB(0, 128, 0) is stored as RGB(12, 218,
    // 100), each part combined by exclusive or.
    QCOMPARE(StoredColor(Store().ForceColor), RGB(0, 128, 0) ^ background);
    // The colours that nobody chose go through the same conversion both ways and must come back
    // unchanged.
    QCOMPARE(StoredColor(Store().VelocityColor), StoredColor(Store().DefaultVelocityColor));
    QCOMPARE(StoredColor(Store().BodyColor(2)), RGB(255, 255, 80) ^ background);
}

void tst_CollisionOptions::colourPicker()
{
    QList<Color> starts;
    QStringList titles;
    // Empty stands for a cancelled picker; the steps below change it between clicks.
    std::optional<Color> answer;
    // Refers to the three variables above by reference. That is sound while this test runs, and
    // init() removes the responder before the next one.
    SetColorPickerResponder([&](const QString& title, Color start) {
        titles << title;
        starts << start;
        return answer;
    });
    open();
    // Cancelled before any choice: the swatch keeps its colour rather than turning black.
    clickButton(dialog.get(), "cmdColorSelection(0)");
    QCOMPARE(swatch(0), RGB(80, 255, 80));
    answer = RGB(1, 2, 3);
    // The picker opens from the button, the caption and the swatch alike; each of the three is
    // used once before the last cancel.
    QTest::mouseClick(control<QLabel>(dialog.get(), "lblColorSelection(1)"), Qt::LeftButton);
    QCOMPARE(swatch(1), RGB(1, 2, 3));
    answer = RGB(40, 50, 60);
    QTest::mouseClick(control<QLabel>(dialog.get(), "lblCurrentColor(2)"), Qt::LeftButton);
    QCOMPARE(swatch(2), RGB(40, 50, 60));
    // Cancelled after a choice: still unchanged, not the picker's last colour.
    answer.reset();
    clickButton(dialog.get(), "cmdColorSelection(3)");
    QCOMPARE(swatch(3), RGB(255, 0, 0));
    // One entry per click, so this also shows that no click opened the picker twice or not at all.
    QCOMPARE(titles, QStringList(4, QStringLiteral("VOZ Color Selection")));
    // The picker starts from the colour the swatch shows, the one a choice replaces.
    QCOMPARE(starts, (QList<Color>{RGB(80, 255, 80), RGB(255, 255, 80), RGB(255, 255, 175), RGB(255, 0, 0)}));

    // At the next opening too, whatever it returned before.
    open();
    answer.reset();
    // A new dialog loads its colours from the store, and nothing was accepted before, so the
    // picker starts from the default again.
    clickButton(dialog.get(), "cmdColorSelection(0)");
    QCOMPARE(starts.last(), RGB(80, 255, 80));
}

void tst_CollisionOptions::storedConversions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    // Halves go to the even neighbour: 2.5 becomes 2, while 3.5 in the next row becomes 4.
    QTest::newRow("mass 2.5 to even") << "txtm(0)" << "2.5" << 2.0;
    QTest::newRow("mass 3.5 to even") << "txtm(1)" << "3.5" << 4.0;
    QTest::newRow("mass 0.6 to 1") << "txtm(0)" << "0.6" << 1.0;
    // Blanks inside a number are skipped, so "1 2" is 12 and not 1.
    QTest::newRow("mass with a blank") << "txtm(0)" << "1 2" << 12.0;
    // A point without digits passes the check and is read as 0; so does the lone minus further
    // down.
    QTest::newRow("radius lone point") << "txtR(0)" << "." << 0.0;
    QTest::newRow("radius with a decimal comma") << "txtR(1)" << "5,5" << 5.5;
    QTest::newRow("mass 2,5 to even") << "txtm(1)" << "2,5" << 2.0;
    // The digit before the decimal sign may be missing even after a minus.
    QTest::newRow("ux with a decimal comma") << "txtux(1)" << "-,5" << -0.5;
    QTest::newRow("uy negative with a decimal comma") << "txtuy(1)" << "-12,75" << -12.75;
    QTest::newRow("x lone minus") << "txtx(0)" << "-" << 0.0;
    QTest::newRow("x negative fraction") << "txtx(1)" << "-.5" << -0.5;
    QTest::newRow("ux plus sign") << "txtux(0)" << "+7" << 7.0;
    // The box holds less than 100, but the nearest float is 100 exactly, and that is what gets
    // stored.
    QTest::newRow("uy many digits") << "txtuy(1)" << "99.999999999" << 100.0;
    QTest::newRow("uy blanks inside") << "txtuy(0)" << "- 1 2 . 5" << -12.5;
}

void tst_CollisionOptions::storedConversions()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    Store().CurrentPage = 1;
    open();
    retype(box(name), typed);
    QVERIFY2(ok()->isEnabled(), "the text passes the check");
    clickButton(dialog.get(), "cmdCommand(0)");
    // The boxes count bodies from 0 and the store from 1.
    const int i = name.endsWith("(0)") ? 1 : 2;
    const ParameterStore& s = Store();
    // The y boxes have no row in the table and so no branch here; a new row for them would need
    // one, or it would be compared with 0.
    double value = 0;
    if (name.startsWith("txtm"))
        value = s.BodyMass(i);
    else if (name.startsWith("txtR"))
        value = s.BodyRadius(i);
    else if (name.startsWith("txtx"))
        value = s.BodyX(i);
    else if (name.startsWith("txtux"))
        value = s.BodyUx(i);
    else if (name.startsWith("txtuy"))
        value = s.BodyUy(i);
    // The store keeps single precision, so the expected number is rounded to float first. The
    // masses are whole numbers and unaffected.
    QCOMPARE(value, double(float(stored)));
}

void tst_CollisionOptions::pastedTextsNeverBreak()
{
    Store().CurrentPage = 1;
    open();
    TextBox* uy = box("txtuy(0)");
    // Replaces the whole text through the clipboard and the real shortcut, so the paste takes the
    // path a user's would.
    auto paste = [uy](const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        uy->selectAll();
        QTest::keyClick(uy, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(uy->text(), text);
    };
    // Far beyond what a double can hold, so the check has to refuse it as too large without
    // failing on the overflow.
    paste(QString(1000, '9'));
    QCOMPARE(uy->foreColor(), Grey);
    QVERIFY(!ok()->isEnabled());
    // So small that it becomes 0 as a double, which lies within the limits.
    paste(QStringLiteral("0.") + QString(500, '0') + QStringLiteral("1"));
    QCOMPARE(uy->foreColor(), Blue);
    // Long but harmless: the 400 zeros in front do not change the value of -99.5, so length alone
    // is no ground for refusal.
    paste(QStringLiteral("-") + QString(400, '0') + QStringLiteral("99.5"));
    QCOMPARE(uy->foreColor(), Blue);
    // A long paste into a limited box is refused as a whole.
    QGuiApplication::clipboard()->setText(QStringLiteral("12345"));
    box("txtm(0)")->selectAll();
    QTest::keyClick(box("txtm(0)"), Qt::Key_V, Qt::ControlModifier);
    // The default mass is still there: the paste was neither taken nor cut to its first three
    // characters.
    QCOMPARE(box("txtm(0)")->text(), QStringLiteral("10"));
    QVERIFY(ok()->isEnabled());
    clickButton(dialog.get(), "cmdCommand(0)");
    // The last text pasted into uy is stored by its value, the leading zeros gone.
    QCOMPARE(Store().BodyUy(1), -99.5f);
    QCOMPARE(Store().BodyMass(1), int16_t(10));
}

void tst_CollisionOptions::loadedValuesWithoutExponent_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("text");
    // The usual short form would be 1e-05, and the box refuses the letter e, so an untouched
    // dialog would open with Ok disabled.
    QTest::newRow("tiny") << 1e-5f << "0.00001";
    QTest::newRow("tiny negative") << -2.5e-7f << "-0.00000025";
    QTest::newRow("at the limit") << -100.0f << "-100";
    // The nearest float is slightly more than 0.1; the box has to show the short form and not the
    // digits behind it.
    QTest::newRow("fraction") << 0.1f << "0.1";
}

void tst_CollisionOptions::loadedValuesWithoutExponent()
{
    QFETCH(float, value);
    QFETCH(QString, text);
    Store().CurrentPage = 1;
    Store().BodyUy(1) = value;
    // The ux box takes three typed characters, but a longer loaded text such as -0.00000025 must
    // appear uncut.
    Store().BodyUx(2) = value;
    open();
    QCOMPARE(box("txtuy(0)")->text(), text);
    QCOMPARE(box("txtuy(0)")->foreColor(), Blue);
    QCOMPARE(box("txtux(1)")->text(), text);
    QCOMPARE(box("txtux(1)")->foreColor(), Blue);
    QVERIFY(ok()->isEnabled());
    clickButton(dialog.get(), "cmdCommand(0)");
    // Opening and accepting without an edit must not change a value, so the text has to lead back
    // to exactly the same float.
    QCOMPARE(Store().BodyUy(1), value);
    QCOMPARE(Store().BodyUx(2), value);
}

void tst_CollisionOptions::hints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    // The graph switches are in view on page 2, the y boxes in play on page 1.
    QTest::addColumn<int>("page");
    QTest::newRow("frame of bodies") << "fraCollisionData" << "Παράμετροι κρούσης" << 1;
    QTest::newRow("graphs frame") << "fraGraphs" << "Επιλογή Γραφικών Παραστάσεων" << 1;
    QTest::newRow("vectors frame") << "fraVisualisationOption" << "Διακόπτες Απεικόνισης Διανυσμάτων" << 1;
    QTest::newRow("model frame") << "fraModel"
                                 << "Επιλογές Μαθηματικού Μοντέλου Δυνάμεων που αναπτύσσονται κατά την κρούση" << 1;
    QTest::newRow("colours frame") << "fraColors" << "Επιλογές Χρωματικής Απεικόνισης" << 1;
    QTest::newRow("distance graph") << "chkGraphS" << "Έλεγχος γραφικής παράστασης μετατοπίσεων" << 2;
    QTest::newRow("velocity graph") << "chkGraphU" << "Έλεγχος γραφικής παράστασης ταχυτήτων" << 2;
    QTest::newRow("force graph") << "chkGraphF" << "Έλεγχος γραφικής παράστασης δυνάμεων" << 2;
    QTest::newRow("proportional") << "chkProportional" << "Διατήρηση αναλογίας αξόνων γραφικών παραστάσεων" << 2;
    QTest::newRow("show forces") << "chkShowForces" << "Έλεγχος απεικόνισης δυνάμεων" << 1;
    QTest::newRow("show velocities") << "chkShowVelocities" << "Έλεγχος απεικόνισης ταχυτήτων" << 1;
    QTest::newRow("linear model") << "optModel(0)" << "Γραμμική προσέγγιση συναρτήσεων ταχύτητας/δύναμης" << 1;
    QTest::newRow("continuous velocity") << "optModel(1)" << "Συνέχεια Συνάρτησης Ταχύτητας" << 1;
    QTest::newRow("continuous force") << "optModel(2)" << "Συνέχεια Συνάρτησης Ταχύτητας/Δύναμης" << 1;
    QTest::newRow("colour caption") << "lblColorSelection(1)" << "Επιλογή χρώματος 2ου σώματος" << 1;
    QTest::newRow("colour button") << "cmdColorSelection(3)" << "Επιλογή χρώματος διανυσμάτων δύναμης" << 1;
    QTest::newRow("velocity button") << "cmdColorSelection(2)" << "Επιλογή χρώματος διανυσμάτων ταχύτητας" << 1;
    QTest::newRow("swatch body 1") << "lblCurrentColor(0)" << "Τρέχον χρώμα 1ου σώματος" << 1;
    QTest::newRow("swatch forces") << "lblCurrentColor(3)" << "Τρέχον χρώμα διανυσμάτων δύναμης" << 1;
    QTest::newRow("Ok") << "cmdCommand(0)" << "Accept parameter values and exit" << 1;
    QTest::newRow("Cancel") << "cmdCommand(1)" << "Cancel changes and exit" << 1;
    QTest::newRow("Default values") << "cmdCommand(2)" << "Default values for all parameters" << 1;
    QTest::newRow("mass label 2") << "lblm(1)" << "Μάζα 2ου σώματος" << 1;
    QTest::newRow("radius label 1") << "lblR(0)" << "Ακτίνα 1ου σώματος" << 1;
    QTest::newRow("x label") << "lblx(1)" << "Αρχική θέση (x-άξονας) 2ου σώματος" << 1;
    QTest::newRow("y label") << "lbly(0)" << "Αρχική θέση (y-άξονας) 1ου σώματος" << 1;
    QTest::newRow("ux label") << "lblux(0)" << "Ταχύτητα 1ου σώματος στον x-άξονα" << 1;
    QTest::newRow("uy label") << "lbluy(1)" << "Ταχύτητα 2ου σώματος στον y-άξονα" << 1;
    // Units are numbered straight through both bodies as 6 * body + row, so 7 is the radius of
    // body 2 and 10 its ux.
    QTest::newRow("units mass 1") << "lblUnits(0)" << "Μάζα 1ου σώματος (σε kgr)" << 1;
    QTest::newRow("units radius 2") << "lblUnits(7)" << "Ακτίνα 2ου σώματος (σε m)" << 1;
    QTest::newRow("units x 1") << "lblUnits(2)" << "Αρχική θέση (x-άξονας) 1ου σώματος (σε m)" << 1;
    QTest::newRow("units y 2") << "lblUnits(9)" << "Αρχική θέση (y-άξονας) 2ου σώματος (σε m)" << 1;
    QTest::newRow("units ux 2") << "lblUnits(10)" << "Ταχύτητα 2ου σώματος στον x-άξονα (σε m/sec)" << 1;
    QTest::newRow("units uy 1") << "lblUnits(5)" << "Ταχύτητα 1ου σώματος στον y-άξονα (σε m/sec)" << 1;
    // The hint names the accepted range; a round bracket leaves the end out and a square one
    // includes it, so 0 is no valid mass.
    QTest::newRow("mass box") << "txtm(0)" << "Εισαγωγή μάζας 1ου σώματος (0,999]" << 1;
    QTest::newRow("radius box") << "txtR(1)" << "Εισαγωγή ακτίνας 2ου σώματος (0,100]" << 1;
    QTest::newRow("x box") << "txtx(1)" << "Εισαγωγή αρχικής θέσης (x-άξονας) 2ου σώματος [-999,999]" << 1;
    QTest::newRow("y box") << "txty(0)" << "Εισαγωγή αρχικής θέσης (y-άξονας) 1ου σώματος [-999,999]" << 1;
    QTest::newRow("ux box") << "txtux(0)" << "Εισαγωγή ταχύτητας 1ου σώματος στον x-άξονα [-100,100]" << 1;
    QTest::newRow("uy box") << "txtuy(1)" << "Εισαγωγή ταχύτητας 2ου σώματος στον y-άξονα [-100,100]" << 1;
    // A label without a hint of its own leaves the frame's hint unwritten.
    QTest::newRow("body heading") << "lblTitle(0)" << "previous" << 1;
    // Has no hint either, so the status line has to keep what it showed before.
    QTest::newRow("momentum") << "chkShowMomenta" << "previous" << 1;
}

void tst_CollisionOptions::hints()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    QFETCH(int, page);
    // Set before open(), as the page decides which controls can be pointed at.
    Store().CurrentPage = int16_t(page);
    open();
    // A known text in the line tells a control that writes nothing from one that writes an empty
    // hint.
    SetStatusText(QStringLiteral("previous"));
    QWidget* w = control<QWidget>(dialog.get(), name);
    QVERIFY(w);
    // Frames are pointed at in their empty lower right corner.
    pointAt(w, qobject_cast<QGroupBox*>(w) ? QPoint(w->width() - 4, w->height() - 4) : QPoint(-1, -1));
    QCOMPARE(StatusText(), hint);
}

void tst_CollisionOptions::minimisedWritesTitleLine()
{
    open();
    // Emptied first, so the title checked below can have come from the minimising alone.
    SetStatusText(QString());
    dialog->setWindowState(Qt::WindowMinimized);
    QCOMPARE(StatusText(), QStringLiteral("The Nimbulon - A Phyludic game"));
}

QTEST_MAIN(tst_CollisionOptions)
#include "tst_collisionoptions.moc"
