/*
 * Drives the options dialog through its widgets, found by object name, and checks what reaches the
 * parameter store. A typical case opens the dialog, types or clicks, then compares box colours,
 * the InvalidFields bits, button states or stored values. The store, the colour picker's
 * responder, the status text and the program language are shared by the whole process: init puts
 * the first three back, and the two cases that switch language restore it themselves. Store values
 * a case wants shown must be set before open(). The last case carries the accepted values on into
 * the particle demo.
 */
#include "app/support/OptionsDialogTesting.h"

#include "core/introduction/Book.h"
#include "core/introduction/ParticleDemo.h"
#include "core/introduction/ParticleDemoSetUp.h"
#include "app/microview/frmLGOptions.h"
#include "core/shell/ParameterStore.h"
#include "core/shell/ProgramLanguage.h"
#include "app/surface/StatusLine.h"
#include "app/surface/CommonDialog.h"
#include "core/surface/ImageSurface.h"
#include "app/surface/PictureBox.h"
#include "app/surface/TextFit.h"
#include "app/surface/Toolkit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using Toolkit::IndexedName;

namespace {
// Text colours of a box: Blue while its entry is accepted, Grey while it is refused. BlueColour
// below is the same blue as a Color, the type that swatches and the store comparisons use.
const QColor Blue(0, 0, 255);
const QColor Grey(100, 100, 100);
const Color Red = RGB(255, 0, 0);
const Color BlueColour = RGB(0, 0, 255);
const Color Green = RGB(0, 255, 0);

// Measured from the parent widget, so two results can be compared only when both widgets have the
// same parent.
double TopTwips(QWidget* w) { return Toolkit::TwipsY(w->y()); }
// QRect::bottom() is the last row inside the widget, so one is added to get the edge: y 10 with
// height 20 has bottom() 29 and gives 30 pixels, which may equal the top of a widget directly
// below.
double BottomTwips(QWidget* w) { return Toolkit::TwipsY(w->geometry().bottom() + 1); }
// Within the pixel that a twips position rounds to.
bool AtTwips(double actual, double expected) { return qAbs(actual - expected) <= Toolkit::TwipsPerPixelY() / 2 + 1e-9; }
} // namespace

// QtTest runs init and cleanup around each case and each data row, so a case may leave the store
// changed and the dialog open.
class tst_LGOptions : public QObject {
    Q_OBJECT
private slots:
    // The font comes before any dialog is built, because the caption and layout checks measure
    // text and positions that depend on it.
    void initTestCase() { Toolkit::ApplyProgramFont(); }
    void init()
    {
        // Replacing the whole store has to come first: done later, it would wipe the page number
        // set below.
        Store() = ParameterStore{};
        SetGasDefaults();
        // Page 6 has the taller layout. A case that wants page 8 overrides this before it calls
        // open().
        Store().CurrentPage = 6;
        // Drops the responder left by the case before, whose lambda may hold references to locals
        // that no longer exist.
        SetColorPickerResponder({});
        SetStatusText(QString());
    }
    // Runs after a failed check too, so no dialog stays on screen into the next case.
    void cleanup() { dialog.reset(); }

    void openingWithStartUpValues();
    void fixedDialogBorder();
    void captionAndRangesShowWhole_data();
    void captionAndRangesShowWhole();
    void validation_data();
    void validation();
    void bothInvalidNeedBothCorrections();
    void typedLengthLimit();
    void colours();
    void cancelledPickerKeepsSwatch();
    void pickerTitleInEachLanguage_data();
    void pickerTitleInEachLanguage();
    void defaultValuesThenCancelThenOk();
    void okStoresReadNumbers_data();
    void okStoresReadNumbers();
    void closingDiscards();
    void pageEightLayout();
    void modalRunAnsweredByCode();
    void hints_data();
    void hints();
    void particleDemoFollowsOk();

private:
    // May be called repeatedly in one case. The new dialog is built before the assignment destroys
    // the old one, and widget pointers taken from the old one are then dangling.
    void open()
    {
        dialog = std::make_unique<frmLGOptions>();
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    }
    // This and the helpers below look the control up on each call, so after a second open() they
    // reach the new dialog's controls.
    TextBox* rows() { return control<TextBox>(dialog.get(), "txtNoOfRows"); }
    TextBox* columns() { return control<TextBox>(dialog.get(), "txtNoOfColumns"); }
    // Index 0 is Ok, 1 is Cancel and 2 is Default values.
    QPushButton* button(int i) { return control<QPushButton>(dialog.get(), IndexedName("cmdCommand", i)); }
    // Swatches count from 0 but the store's colours from 1: swatch(0) shows MoleculeColor(1),
    // swatch(1) shows MoleculeColor(2).
    Color swatch(int i) { return control<ColorSwatch>(dialog.get(), IndexedName("lblCurrentColor", i))->BackColor(); }

    // Stays alive after the dialog closes, so that a case can still read result() and isVisible();
    // null until open() is called.
    std::unique_ptr<frmLGOptions> dialog;
};

void tst_LGOptions::captionAndRangesShowWhole_data()
{
    QTest::addColumn<int>("language");
    // The rows range comes first, then the columns range, in the order of the boxes array that the
    // case walks.
    QTest::addColumn<QStringList>("ranges");
    QTest::newRow("as designed") << int(ProgramLanguage::AsDesigned) << QStringList{"1 to 6", "1 to 5"};
    QTest::newRow("English") << int(ProgramLanguage::English) << QStringList{"1 to 6", "1 to 5"};
    QTest::newRow("Greek") << int(ProgramLanguage::Greek) << QStringList{"1 έως 6", "1 έως 5"};
}

// A title bar writes the caption in bold beside the window's icon and its close box, each at
// least a line high and wide, with a margin at each end; each box says what it takes.
void tst_LGOptions::captionAndRangesShowWhole()
{
    QFETCH(int, language);
    QFETCH(QStringList, ranges);
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Language(language)));
    // The language outlives the case, and a failing check returns early; the guard restores it on
    // either way out.
    const auto back = qScopeGuard([] { ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned); });
    for (const int page : {6, 8}) {
        // Set before open(), since the layout differs between the two pages.
        Store().CurrentPage = int16_t(page);
        open();
        QFont bold = dialog->font();
        bold.setBold(true);
        const QFontMetrics m(bold);
        // Four line heights are one for the icon, one for the close box and one for the margin at
        // each end: with a line of 16 pixels, 64 are needed beyond the caption.
        QVERIFY2(dialog->width() >= m.horizontalAdvance(dialog->windowTitle()) + 4 * m.height(),
                 qPrintable(QStringLiteral("%1 pixels for \"%2\"").arg(dialog->width()).arg(dialog->windowTitle())));
        const TextBox* boxes[2] = {rows(), columns()};
        for (int i = 0; i < 2; ++i) {
            auto* range = control<QLabel>(dialog.get(), IndexedName("lblRange", i));
            QCOMPARE(range->text(), ranges[i]);
            QVERIFY(range->isVisible());
            QVERIFY(TextFit::Fits(range));
            // Beside its box, on the box's line, inside the frame.
            QVERIFY(range->x() > boxes[i]->geometry().right());
            QVERIFY(range->geometry().center().y() > boxes[i]->y() && range->geometry().center().y() < boxes[i]->geometry().bottom());
            QVERIFY(range->geometry().right() < control<QGroupBox>(dialog.get(), "fraOptions")->width());
            // The rows range must end before the columns box begins; the columns range has no
            // further box to run into.
            QVERIFY(i == 1 || range->geometry().right() < boxes[1]->x());
        }
        dialog.reset();
    }
}

// Opens twice: once on the values that init leaves, once on values set here, so a dialog that
// showed fixed numbers would fail the second half.
void tst_LGOptions::openingWithStartUpValues()
{
    open();
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Parameters of Gas Molecules"));
    QVERIFY(dialog->isModal());
    QCOMPARE(rows()->text(), QStringLiteral("6"));
    QCOMPARE(columns()->text(), QStringLiteral("5"));
    QCOMPARE(rows()->foreColor(), Blue);
    QCOMPARE(columns()->foreColor(), Blue);
    QCOMPARE(swatch(0), Red);
    QCOMPARE(swatch(1), BlueColour);
    QVERIFY(button(0)->isEnabled());
    QVERIFY(button(0)->isDefault());
    QCOMPARE(button(2)->text(), QStringLiteral("Default values"));
    QCOMPARE(control<QLabel>(dialog.get(), "lblTitle(1)")->text(), QStringLiteral("# of columns"));
    QCOMPARE(control<QLabel>(dialog.get(), "lblColorSelection(1)")->text(), QStringLiteral("Second kind:"));
    // The empty box is a picture box in the frame, below the colours, that nothing draws on.
    const PictureBox* empty = control<PictureBox>(dialog.get(), "chk3DLiquidSurface");
    QCOMPARE(empty->parentWidget(), control<QWidget>(dialog.get(), "fraOptions"));
    QVERIFY(empty->isVisible());
    QVERIFY(empty->y() > control<QWidget>(dialog.get(), "lblCurrentColor(1)")->geometry().bottom());
    // Comparing with the top left pixel asks for one flat colour without saying which.
    const QImage picture = empty->surface().image();
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            QCOMPARE(picture.pixel(x, y), picture.pixel(0, 0));

    // Values other than the defaults are shown as stored.
    Store().MoleculeRows = 2;
    // Zero is shown as "0", not as an empty box.
    Store().MoleculeColumns = 0;
    // Colours are stored as float, which holds whole numbers up to 16777216 exactly, so a 24-bit
    // colour survives the round trip.
    Store().MoleculeColor(1) = float(Green);
    open();
    QCOMPARE(rows()->text(), QStringLiteral("2"));
    QCOMPARE(columns()->text(), QStringLiteral("0"));
    QCOMPARE(swatch(0), Green);
}

// Needs a shown dialog: windowHandle() is null until the native window exists.
void tst_LGOptions::fixedDialogBorder()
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

// The bit column is what InvalidFields() must return when this box alone is refused: 1 for rows, 4
// for columns. The rows sit on both sides of the limits, 6 and 7 rows, 5 and 6 columns, and "004"
// passes because its value counts, not its length.
void tst_LGOptions::validation_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("bit");
    QTest::newRow("seven rows") << "txtNoOfRows" << "7" << false << 1;
    QTest::newRow("six rows") << "txtNoOfRows" << "6" << true << 1;
    QTest::newRow("no rows") << "txtNoOfRows" << "0" << true << 1;
    QTest::newRow("empty rows") << "txtNoOfRows" << "" << false << 1;
    QTest::newRow("fraction of a row") << "txtNoOfRows" << "2.5" << false << 1;
    QTest::newRow("decimal comma in rows") << "txtNoOfRows" << "2,5" << false << 1;
    QTest::newRow("trailing comma in rows") << "txtNoOfRows" << "2," << false << 1;
    QTest::newRow("decimal comma in columns") << "txtNoOfColumns" << "3,0" << false << 4;
    QTest::newRow("negative rows") << "txtNoOfRows" << "-1" << false << 1;
    QTest::newRow("letter in rows") << "txtNoOfRows" << "x" << false << 1;
    QTest::newRow("six columns") << "txtNoOfColumns" << "6" << false << 4;
    QTest::newRow("five columns") << "txtNoOfColumns" << "5" << true << 4;
    QTest::newRow("padded columns") << "txtNoOfColumns" << "004" << true << 4;
    QTest::newRow("blank splits columns") << "txtNoOfColumns" << "1 2" << false << 4;
}

void tst_LGOptions::validation()
{
    QFETCH(QString, name);
    QFETCH(QString, typed);
    QFETCH(bool, valid);
    QFETCH(int, bit);
    open();
    TextBox* b = control<TextBox>(dialog.get(), name);
    retype(b, typed);
    QCOMPARE(b->foreColor(), valid ? Blue : Grey);
    QCOMPARE(button(0)->isEnabled(), valid);
    // Compares the whole mask, so a bit wrongly set for the untouched box fails as well.
    QCOMPARE(int(dialog->InvalidFields()), valid ? 0 : bit);
    // Cancel and Default values stay available; Default values mends the box.
    QVERIFY(button(1)->isEnabled() && button(2)->isEnabled());
    // The defaults, 6 rows and 5 columns, are themselves within the limits, so this click clears
    // either box's bit and enables Ok again.
    QTest::mouseClick(button(2), Qt::LeftButton);
    QCOMPARE(b->foreColor(), Blue);
    QVERIFY(button(0)->isEnabled());
}

void tst_LGOptions::bothInvalidNeedBothCorrections()
{
    open();
    retype(rows(), "9");
    retype(columns(), "9");
    // Both bits together: 1 for rows plus 4 for columns.
    QCOMPARE(int(dialog->InvalidFields()), 5);
    // Mending the columns takes away only their bit, 5 down to 1, so Ok has to stay disabled until
    // the rows are mended too.
    retype(columns(), "3");
    QCOMPARE(columns()->foreColor(), Blue);
    QCOMPARE(rows()->foreColor(), Grey);
    QVERIFY(!button(0)->isEnabled());
    retype(rows(), "4");
    QVERIFY(button(0)->isEnabled());
    QTest::mouseClick(button(0), Qt::LeftButton);
    QCOMPARE(Store().MoleculeRows, int16_t(4));
    QCOMPARE(Store().MoleculeColumns, int16_t(3));
}

// A box takes three characters and drops the rest. The limit does not replace the range check:
// "12345" is cut to "123", which is still above 5 and turns grey.
void tst_LGOptions::typedLengthLimit()
{
    open();
    retype(rows(), "0001");
    QCOMPARE(rows()->text(), QStringLiteral("000"));
    retype(columns(), "12345");
    QCOMPARE(columns()->text(), QStringLiteral("123"));
    QCOMPARE(columns()->foreColor(), Grey);
}

// Reaches the picker in three ways, by button, swatch and caption, and checks that a picked colour
// enters the store with Ok and not with Cancel.
void tst_LGOptions::colours()
{
    QList<Color> starts;
    QStringList titles;
    // Answers in place of the picker: it gets the title and the starting colour and returns the
    // choice. Both responders in this case append to the same two lists, which are compared at the
    // end.
    SetColorPickerResponder([&](const QString& title, Color start) {
        titles << title;
        starts << start;
        return std::optional<Color>(Green);
    });
    open();
    clickButton(dialog.get(), "cmdColorSelection(0)");
    QCOMPARE(swatch(0), Green);
    QCOMPARE(swatch(1), BlueColour);
    // Cancel of the options dialog keeps the stored colour.
    clickButton(dialog.get(), "cmdCommand(1)");
    QCOMPARE(StoredColor(Store().MoleculeColor(1)), Red);

    open();
    QCOMPARE(swatch(0), Red);
    // The swatch itself is clickable, and so is the caption used further down.
    QTest::mouseClick(control<QLabel>(dialog.get(), "lblCurrentColor(1)"), Qt::LeftButton);
    QCOMPARE(swatch(1), Green);
    SetColorPickerResponder([&](const QString& title, Color start) {
        titles << title;
        starts << start;
        return std::optional<Color>(RGB(10, 20, 30));
    });
    QTest::mouseClick(control<QLabel>(dialog.get(), "lblColorSelection(0)"), Qt::LeftButton);
    QCOMPARE(swatch(0), RGB(10, 20, 30));
    clickButton(dialog.get(), "cmdCommand(0)");
    QCOMPARE(StoredColor(Store().MoleculeColor(1)), RGB(10, 20, 30));
    QCOMPARE(StoredColor(Store().MoleculeColor(2)), Green);
    // Ok writes the current colours and must leave the defaults alone, or Default values would
    // later bring back the picked colour.
    QCOMPARE(StoredColor(Store().DefaultMoleculeColor(1)), Red);

    // One title for each of the three picks. The third start is Red rather than Green because the
    // first pick was lost with the cancelled dialog.
    QCOMPARE(titles, QStringList(3, QStringLiteral("VOZ Color Selection")));
    // The picker starts from the colour the swatch shows.
    QCOMPARE(starts, (QList<Color>{Red, BlueColour, Red}));
}

void tst_LGOptions::pickerTitleInEachLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("as designed") << int(ProgramLanguage::AsDesigned) << "VOZ Color Selection";
    QTest::newRow("English") << int(ProgramLanguage::English) << "Choose a colour";
    QTest::newRow("Greek") << int(ProgramLanguage::Greek) << "Επιλέξτε ένα χρώμα";
}

void tst_LGOptions::pickerTitleInEachLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QVERIFY(ProgramLanguage::setCurrent(ProgramLanguage::Language(language)));
    const auto back = qScopeGuard([] { ProgramLanguage::setCurrent(ProgramLanguage::AsDesigned); });
    // Stays empty if the click never reaches the picker, so the comparison below fails in that
    // case too.
    QString asked;
    SetColorPickerResponder([&](const QString& t, Color) -> std::optional<Color> {
        asked = t;
        return std::nullopt;
    });
    open();
    clickButton(dialog.get(), "cmdColorSelection(1)");
    QCOMPARE(asked, title);
}

void tst_LGOptions::cancelledPickerKeepsSwatch()
{
    // Captured by reference, so changing it alters what the installed responder returns next;
    // while it holds no value, the picker counts as cancelled.
    std::optional<Color> answer;
    SetColorPickerResponder([&](const QString&, Color) { return answer; });
    open();
    clickButton(dialog.get(), "cmdColorSelection(0)");
    QCOMPARE(swatch(0), Red);
    answer = Green;
    clickButton(dialog.get(), "cmdColorSelection(0)");
    // Cancelling after a successful pick shows that neither the second swatch takes over the
    // earlier answer nor the first one loses it.
    answer.reset();
    clickButton(dialog.get(), "cmdColorSelection(1)");
    QCOMPARE(swatch(1), BlueColour);
    QCOMPARE(swatch(0), Green);
}

// Default values changes only what the dialog shows. The first pass ends with Cancel and must
// leave the store as it was; the second ends with Ok and must write the defaults.
void tst_LGOptions::defaultValuesThenCancelThenOk()
{
    // A reference to the shared store, so the later comparisons see what Ok has written.
    ParameterStore& s = Store();
    s.MoleculeRows = 2;
    s.MoleculeColumns = 3;
    s.MoleculeColor(1) = float(RGB(1, 1, 1));
    s.MoleculeColor(2) = float(RGB(2, 2, 2));
    // The defaults are read from the store, not built in.
    s.DefaultMoleculeColor(2) = float(RGB(0, 99, 0));
    open();
    QCOMPARE(rows()->text(), QStringLiteral("2"));
    clickButton(dialog.get(), "cmdCommand(2)");
    QCOMPARE(rows()->text(), QStringLiteral("6"));
    QCOMPARE(columns()->text(), QStringLiteral("5"));
    QCOMPARE(swatch(0), Red);
    QCOMPARE(swatch(1), RGB(0, 99, 0));
    clickButton(dialog.get(), "cmdCommand(1)");
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(s.MoleculeRows, int16_t(2));
    QCOMPARE(s.MoleculeColumns, int16_t(3));
    QCOMPARE(StoredColor(s.MoleculeColor(1)), RGB(1, 1, 1));
    QCOMPARE(StoredColor(s.MoleculeColor(2)), RGB(2, 2, 2));

    open();
    clickButton(dialog.get(), "cmdCommand(2)");
    clickButton(dialog.get(), "cmdCommand(0)");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(s.MoleculeRows, int16_t(6));
    QCOMPARE(s.MoleculeColumns, int16_t(5));
    QCOMPARE(StoredColor(s.MoleculeColor(1)), Red);
    QCOMPARE(StoredColor(s.MoleculeColor(2)), RGB(0, 99, 0));
    QCOMPARE(s.ShowLiquidSurface, int16_t(-1));
}

// Entries that pass although they are not bare digits. The number at the front is what gets
// stored, so "2#" gives 2, and "#", with no number at all, gives 0.
void tst_LGOptions::okStoresReadNumbers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("plain") << "3" << 3;
    QTest::newRow("zero passes") << "0" << 0;
    QTest::newRow("leading blank") << " 4" << 4;
    QTest::newRow("plus sign") << "+5" << 5;
    QTest::newRow("trailing symbol") << "2#" << 2;
    QTest::newRow("symbol only") << "#" << 0;
}

void tst_LGOptions::okStoresReadNumbers()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    open();
    retype(rows(), typed);
    QVERIFY(button(0)->isEnabled());
    // Return in a box presses Ok, the dialog's default button, so this covers the keyboard route
    // to storing.
    QTest::keyClick(rows(), Qt::Key_Return);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(int(Store().MoleculeRows), stored);
}

// The window's close and the Escape key both act as Cancel: the typed number is dropped and the
// store keeps the 6 rows from init.
void tst_LGOptions::closingDiscards()
{
    open();
    retype(rows(), "1");
    dialog->close();
    QCOMPARE(Store().MoleculeRows, int16_t(6));
    open();
    retype(rows(), "2");
    QTest::keyClick(rows(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(Store().MoleculeRows, int16_t(6));
}

void tst_LGOptions::pageEightLayout()
{
    open();
    // Kept now because the second open() destroys this dialog.
    const int designedHeight = dialog->height();
    QVERIFY(AtTwips(TopTwips(button(2)), 2640));
    QVERIFY(AtTwips(TopTwips(button(0)), 3120));
    QVERIFY(AtTwips(TopTwips(button(1)), 3120));
    QWidget* frame = control<QWidget>(dialog.get(), "fraOptions");
    QVERIFY(BottomTwips(frame) <= TopTwips(button(2)));
    QVERIFY(dialog->rect().contains(button(1)->geometry()));
    // Default values spans the frame, while Ok and Cancel share the line below it.
    QCOMPARE(button(2)->width(), frame->width());

    Store().CurrentPage = 8;
    open();
    QVERIFY(AtTwips(TopTwips(button(2)), 2160));
    QVERIFY(AtTwips(TopTwips(button(0)), 2640));
    QVERIFY(AtTwips(TopTwips(button(1)), 2640));
    // The dialog shrinks by as much as the buttons move up: 2640 - 2160 and 3120 - 2640 are both
    // 480 twips, or 32 pixels at 15 twips each.
    QCOMPARE(designedHeight - dialog->height(), Toolkit::PixelsY(480));
    // Looked up again, because the earlier pointer belonged to the dialog that open() has just
    // replaced.
    frame = control<QWidget>(dialog.get(), "fraOptions");
    QVERIFY(BottomTwips(frame) <= TopTwips(button(2)));
    QVERIFY(dialog->rect().contains(button(0)->geometry()));
    QVERIFY(dialog->rect().contains(button(1)->geometry()));
    // Everything in the frame is still in view, the empty picture box included.
    for (const char* n : {"txtNoOfRows", "txtNoOfColumns", "lblCurrentColor(1)", "cmdColorSelection(1)", "chk3DLiquidSurface"}) {
        QWidget* w = control<QWidget>(dialog.get(), n);
        QVERIFY2(frame->rect().contains(w->geometry()), n);
    }
}

void tst_LGOptions::modalRunAnsweredByCode()
{
    // Built here rather than through open(), as exec() shows the dialog and runs its event loop
    // itself.
    frmLGOptions d;
    // exec() does not return until the dialog closes, so the input is queued beforehand and runs
    // once its loop starts. Passing &d as context drops the call if the dialog is gone by then.
    QTimer::singleShot(0, &d, [&d] {
        retype(control<TextBox>(&d, "txtNoOfColumns"), "2");
        QTest::keyClick(control<TextBox>(&d, "txtNoOfColumns"), Qt::Key_Return);
    });
    QCOMPARE(d.exec(), int(QDialog::Accepted));
    QCOMPARE(Store().MoleculeColumns, int16_t(2));
}

// "previous" marks a control without a hint of its own: pointing at it must leave the status text
// as it was.
void tst_LGOptions::hints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::newRow("rows title") << "lblTitle(0)" << "Πλήθος σειρών μορίων";
    QTest::newRow("columns title") << "lblTitle(1)" << "Πλήθος στηλών μορίων";
    QTest::newRow("rows box") << "txtNoOfRows" << "Εισαγωγή πλήθους σειρών μορίων (1,6]";
    QTest::newRow("columns box") << "txtNoOfColumns" << "Εισαγωγή πλήθους στηλών μορίων (1,5]";
    QTest::newRow("first caption") << "lblColorSelection(0)" << "Επιλογή χρώματος 1ης ομάδας μορίων";
    QTest::newRow("second button") << "cmdColorSelection(1)" << "Επιλογή χρώματος 2ης ομάδας μορίων";
    QTest::newRow("first button") << "cmdColorSelection(0)" << "Επιλογή χρώματος 1ης ομάδας μορίων";
    QTest::newRow("first swatch") << "lblCurrentColor(0)" << "Τρέχον χρώμα 1ης ομάδας μορίων";
    QTest::newRow("second swatch") << "lblCurrentColor(1)" << "Τρέχον χρώμα 2ης ομάδας μορίων";
    QTest::newRow("Ok") << "cmdCommand(0)" << "Accept parameter values and exit";
    QTest::newRow("Cancel") << "cmdCommand(1)" << "Cancel changes and exit";
    QTest::newRow("Default values") << "cmdCommand(2)" << "Default values for all parameters";
    QTest::newRow("empty box") << "chk3DLiquidSurface" << "previous";
    QTest::newRow("frame") << "fraOptions" << "previous";
}

void tst_LGOptions::hints()
{
    QFETCH(QString, name);
    QFETCH(QString, hint);
    open();
    // Set after open(), so that nothing shown while opening can replace it before the pointer
    // moves.
    SetStatusText(QStringLiteral("previous"));
    QWidget* w = control<QWidget>(dialog.get(), name);
    QVERIFY(w);
    // The frame is pointed at in its empty lower right corner.
    pointAt(w, qobject_cast<QGroupBox*>(w) ? QPoint(w->width() - 4, w->height() - 4) : QPoint(-1, -1));
    QCOMPARE(StatusText(), hint);
}

// Follows four rows, three columns and a picked second colour from the dialog through the store
// into the demo's molecules.
void tst_LGOptions::particleDemoFollowsOk()
{
    Store().CurrentPage = 8;
    SetColorPickerResponder([](const QString&, Color) -> std::optional<Color> { return Green; });
    open();
    retype(rows(), "4");
    retype(columns(), "3");
    clickButton(dialog.get(), "cmdColorSelection(1)");
    clickButton(dialog.get(), "cmdCommand(0)");

    // The Introduction's picture: 300 x 320 pixels of 15 twips, black, in XOR mode.
    ImageSurface canvas(300, 320);
    canvas.setBackColor(0);
    canvas.setDrawMode(DrawModeXor);
    // A directory with nothing in it: Setup must succeed without finding files there.
    QTemporaryDir empty;
    ParticleDemo demo;
    // Has to follow the Ok click, since the typed values are not in the store before it.
    ParticleDemoSetUp setUp = ParticleDemoSetUp::FromStore(Store());
    setUp.Picture = Book().Page(2, 8).Picture;
    QVERIFY(demo.Setup(8, &canvas, empty.path(), setUp));
    // 4 rows of 3 columns make 12, so molecule 12 is the last one placed.
    QCOMPARE(demo.NoOfMolecules(), int16_t(12));
    // Row 4 of 4, (4425 - 2100) / 4 down; column 3 of 3, the last of the right half's two places.
    QCOMPARE(demo.Molecules(12)->Xcoord(), 3170.0f);
    // A row is 2325 / 4 = 581.25 high, and the middle of the fourth is 2100 + 3.5 x 581.25 =
    // 4134.375.
    QCOMPARE(demo.Molecules(12)->Ycoord(), 4134.375f);
    // Molecule 1 has the first colour, left at its default, and molecule 12 the second, picked
    // above.
    QCOMPARE(demo.Molecules(1)->color(), RGB(255, 0, 0));
    QCOMPARE(demo.Molecules(12)->color(), Green);
}

// Creates the QApplication that must exist before any widget. The moc file is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(tst_LGOptions)
#include "tst_lgoptions.moc"
