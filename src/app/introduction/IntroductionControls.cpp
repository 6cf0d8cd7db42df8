/*
 * Builds the widgets of the introduction window and later puts values worked out elsewhere into
 * them; it connects no signals and decides nothing about the lesson. BuildControls must run first,
 * since the other methods use the pointers it sets, and it ends with FitTexts, which needs the
 * finished rows. From then on the Show methods carry state from the caller to the widgets, while
 * AddPictureAndResults goes the other way and reads the picture's measures and the results text
 * for an export.
 */
#include "app/introduction/IntroductionControls.h"

#include "core/introduction/CollisionRun.h"
#include "core/introduction/IntroductionLayout.h"

#include "app/surface/HScrollBar.h"
#include "app/surface/PictureBox.h"
#include "app/surface/TextBox.h"
#include "app/surface/TextFit.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"
#include "core/surface/DisplaySize.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <iterator>
#include <utility>

// Checked at compile time: changing the form's size without the first entry of LargestWindows
// fails the build instead of leaving the screen fitted to an outdated size.
static_assert(DisplaySize::LargestWindows[0].width() == IntroductionLayout::FormWidth
                  && DisplaySize::LargestWindows[0].height() == IntroductionLayout::FormHeight,
              "the display size fits the screen to this window");

namespace {
// The rows of buttons beside the results, in twips: room for a pair to stand one above the other.
constexpr double PairPitch = 900;

// Lets the boxes of IntroductionLayout be used as they stand; their numbers count from the corner
// of the widget's parent.
void placeTwips(QWidget* w, const IntroductionLayout::TwipsBox& b)
{
    Toolkit::SetGeometryTwips(w, b.Left, b.Top, b.Width, b.Height);
}
} // namespace

void IntroductionControls::BuildControls(QWidget* form)
{
    Toolkit::SetFixedSizeTwips(form, IntroductionLayout::FormWidth, IntroductionLayout::FormHeight);

    fraDraw = new QGroupBox(form);
    fraDraw->setObjectName("fraDraw");
    placeTwips(fraDraw, IntroductionLayout::Frame);

    // Drawing on this surface is measured in twips, while its buffer is sized in pixels below.
    // AddPictureAndResults relies on having both measures.
    picIntroduction = new PictureBox(fraDraw, ImageSurface::ScaleMode::Twips);
    picIntroduction->setObjectName("picIntroduction");
    placeTwips(picIntroduction, IntroductionLayout::Picture);
    // The picture has its size from the start: the ground strip is measured when the window loads.
    const QSize inner = picIntroduction->contentsRect().size();
    // The inner size leaves out the border of the box and comes from the geometry just set, so
    // this has to follow placeTwips.
    picIntroduction->surface().resize(inner.width(), inner.height());
    DrawingSurface& pic = *picIntroduction->Canvas();
    pic.setBackColor(RGB(0, 0, 0));
    // With XOR on black a colour shows as itself, since c XOR 0 = c, and drawing the same shape a
    // second time turns it back to black. Moving shapes can thus be erased without redrawing the
    // rest.
    pic.setDrawMode(DrawModeXor);
    pic.setFillStyle(0);
    pic.Cls();

    txtIntro = new QPlainTextEdit(form);
    txtIntro->setObjectName("txtIntro");
    txtIntro->setReadOnly(true);
    // A bar that is always there keeps the width of the text, and so its line breaks, from
    // depending on whether a page needs scrolling.
    txtIntro->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Mouse moves over a text edit go to its viewport, so tracking is set there. Without tracking
    // Qt reports moves only while a button is held down.
    txtIntro->viewport()->setMouseTracking(true);
    placeTwips(txtIntro, IntroductionLayout::Text);

    BuildCommandButtons(form);
    BuildBoxes(form);

    Label1 = new QLabel(form);
    Translated::SetText(Label1, TrText("IntroductionControls", "Delay"));
    Label1->setObjectName("Label1");
    Toolkit::SetGeometryTwips(Label1, 5000, 4560, 600, 285);
    HScrSimulationDelay = new HScrollBar(form);
    HScrSimulationDelay->setObjectName("HScrSimulationDelay");
    HScrSimulationDelay->setRange(1, 5);
    HScrSimulationDelay->setValue(1);
    // Ends at 5640 + 3780 = 9420, the right edge shared by the buttons above and the results
    // controls below.
    Toolkit::SetGeometryTwips(HScrSimulationDelay, 5640, 4575, 3780, 255);

    BuildResults(form);

    Timer1 = new QTimer(form);
    Timer1->setObjectName("Timer1");
    // In milliseconds. The timer is only prepared here, not started.
    Timer1->setInterval(10);
    // Comes last because it works on rows made by all the builders above.
    FitTexts();
}

// Adjusts the rows to the length of their captions, which changes with the language. It takes the
// widgets as they are, so captions must be set before it runs.
void IntroductionControls::FitTexts()
{
    TextFit::FitRow({lblUnit, txtUnit, lblPage, txtPage, cmdCommand[CmdGoTo], cmdCommand[CmdOptions]});
    TextFit::FitRow({Label1, HScrSimulationDelay}, HScrSimulationDelay);
    TextFit::FitRow({lblReplay, lblReplayTime}, lblReplayTime);
    // Two buttons too long for one row stand one above the other, the column wide; each pair
    // has the room for that below it.
    const std::pair<QPushButton*, QPushButton*> pairs[] = {
        {cmdSaveData, cmdSavePicture}, {cmdOpenExperiment, cmdSaveExperiment}, {cmdPrintWorksheet, cmdWorksheetPdf}};
    // The index is also the row of the pair, so the order of `pairs` must match the `row` values
    // in BuildResults. A pair that FitRow could fit side by side is left as it is.
    for (int i = 0; i < 3; ++i) {
        if (TextFit::FitRow({pairs[i].first, pairs[i].second}))
            continue;
        // The second button starts 450 lower and ends at 825, which leaves 75 before the next pair
        // at 900. The last pair ends at 750 + 1800 + 825 = 3375 below ResultsTop, still beside the
        // results box, which is 3600 high.
        const double top = IntroductionLayout::ResultsTop + 750 + i * PairPitch;
        Toolkit::SetGeometryTwips(pairs[i].first, 5895, top, 3525, 375);
        Toolkit::SetGeometryTwips(pairs[i].second, 5895, top + 450, 3525, 375);
    }
}

// A button's position in `captions` is also its row in `place`, its id in m_commandGroup and its
// index in a CommandPanel. The order of all of these, and of the Cmd constants, must change
// together.
void IntroductionControls::BuildCommandButtons(QWidget* form)
{
    static const char* const captions[CommandPanel::Buttons] = {QT_TRANSLATE_NOOP("IntroductionControls", "Exit"),
                                                                "<<",
                                                                "<",
                                                                ">",
                                                                ">>",
                                                                QT_TRANSLATE_NOOP("IntroductionControls", "Simulation"),
                                                                QT_TRANSLATE_NOOP("IntroductionControls", "Go To"),
                                                                QT_TRANSLATE_NOOP("IntroductionControls", "Options"),
                                                                QT_TRANSLATE_NOOP("IntroductionControls", "Pause"),
                                                                QT_TRANSLATE_NOOP("IntroductionControls", "Step")};
    // Left, top and width in twips; every button is 375 high.
    static const int place[CommandPanel::Buttons][3] = {
        {8250, 5040, 1170}, {120, 5040, 700},   {900, 5040, 700},   {1680, 5040, 700},  {2460, 5040, 700},
        {5000, 4065, 1400}, {6960, 3585, 1170}, {8250, 3585, 1170}, {6510, 4065, 1400}, {8020, 4065, 1400}};
    m_commandGroup = new QButtonGroup(form);
    for (int i = 0; i < CommandPanel::Buttons; ++i) {
        cmdCommand[i] = new QPushButton(form);
        // The arrows are signs, the same in every language.
        if (captions[i][0] == '<' || captions[i][0] == '>')
            cmdCommand[i]->setText(QString::fromLatin1(captions[i]));
        else
            Translated::SetText(cmdCommand[i], TrText{"IntroductionControls", captions[i]});
        cmdCommand[i]->setObjectName(Toolkit::IndexedName("cmdCommand", i));
        cmdCommand[i]->setMouseTracking(true);
        m_commandGroup->addButton(cmdCommand[i], i);
        // For example, buttons 5, 8 and 9 form one row at 4065: they span 5000 to 6400, 6510 to
        // 7910 and 8020 to 9420, with gaps of 110.
        Toolkit::SetGeometryTwips(cmdCommand[i], place[i][0], place[i][1], place[i][2], 375);
    }
    // Pause and Step start disabled; ShowPanel later sets the state of every button, these two
    // included.
    cmdCommand[CmdPause]->setEnabled(false);
    cmdCommand[CmdStep]->setEnabled(false);
}

void IntroductionControls::BuildBoxes(QWidget* form)
{
    lblUnit = new QLabel(form);
    Translated::SetText(lblUnit, TrText("IntroductionControls", "Unit:"));
    lblUnit->setObjectName("lblUnit");
    lblUnit->setMouseTracking(true);
    Toolkit::SetGeometryTwips(lblUnit, 5000, 3630, 480, 285);
    lblPage = new QLabel(form);
    Translated::SetText(lblPage, TrText("IntroductionControls", "Page:"));
    lblPage->setObjectName("lblPage");
    Toolkit::SetGeometryTwips(lblPage, 5940, 3630, 560, 285);
    // Holds the addresses of the members, so the loop can store each new box in its own member
    // while setting both up alike.
    TextBox** boxes[2] = {&txtUnit, &txtPage};
    const char* names[2] = {"txtUnit", "txtPage"};
    const int left[2] = {5480, 6510};
    for (int i = 0; i < 2; ++i) {
        TextBox* box = *boxes[i] = new TextBox(form);
        box->setObjectName(names[i]);
        box->setText("88");
        // Limits typing to two characters, so a unit or page entered by hand goes up to 99.
        box->setMaxTypedLength(2);
        box->setMouseTracking(true);
        Toolkit::SetGeometryTwips(box, left[i], 3600, 400, 345);
    }
}

// The results box, the replay bar and the buttons start disabled, apart from cmdOpenExperiment,
// until ShowResultControls says what can be used.
void IntroductionControls::BuildResults(QWidget* form)
{
    txtResults = new QPlainTextEdit(form);
    txtResults->setObjectName("txtResults");
    txtResults->setReadOnly(true);
    // Unwrapped lines and the fixed-pitch font below keep the columns of the table aligned; a line
    // that is too long scrolls sideways.
    txtResults->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    Toolkit::SetFontPoints(txtResults, fixed, 7.5);
    Translated::SetToolTip(txtResults,
                           TrText("IntroductionControls",
                                  "Mass, velocity, momentum and kinetic energy before and after; select and copy"));
    txtResults->viewport()->setMouseTracking(true);
    txtResults->setEnabled(false);
    Toolkit::SetGeometryTwips(txtResults, 120, IntroductionLayout::ResultsTop, 5655, 3600);

    lblReplay = new QLabel(form);
    Translated::SetText(lblReplay, TrText("IntroductionControls", "&Replay:"));
    lblReplay->setObjectName("lblReplay");
    Toolkit::SetGeometryTwips(lblReplay, 5895, IntroductionLayout::ResultsTop, 1000, 285);
    lblReplayTime = new QLabel(form);
    lblReplayTime->setObjectName("lblReplayTime");
    Toolkit::SetGeometryTwips(lblReplayTime, 6900, IntroductionLayout::ResultsTop, 2520, 285);
    hsrReplay = new HScrollBar(form);
    hsrReplay->setObjectName("hsrReplay");
    // A single position, as there is no run to move through yet; ShowResultControls sets the real
    // range.
    hsrReplay->setRange(0, 0);
    Translated::SetToolTip(hsrReplay,
                           TrText("IntroductionControls", "Move through the recorded run (arrow keys, Home, End)"));
    hsrReplay->setMouseTracking(true);
    hsrReplay->setEnabled(false);
    // Gives the label's mnemonic a target: the letter after & in the caption, R in English, moves
    // the focus to the bar.
    lblReplay->setBuddy(hsrReplay);
    Toolkit::SetGeometryTwips(hsrReplay, 5895, IntroductionLayout::ResultsTop + 330, 3525, 255);

    // Each entry points at the member that receives its button. Entries must stay in pairs, left
    // button first, because the loop takes the column from the entry's position and only the
    // height from `row`.
    const struct {
        QPushButton** button;
        const char* name;
        const char* caption;
        const char* tip;
        int row;
    } buttons[] = {
        {&cmdSaveData, "cmdSaveData", QT_TRANSLATE_NOOP("IntroductionControls", "Save &data…"),
         QT_TRANSLATE_NOOP("IntroductionControls", "Save the run, tick by tick, and the results table as CSV"), 0},
        {&cmdSavePicture, "cmdSavePicture", QT_TRANSLATE_NOOP("IntroductionControls", "Save &picture…"),
         QT_TRANSLATE_NOOP("IntroductionControls", "Save the picture with its graphs as PNG"), 0},
        {&cmdOpenExperiment, "cmdOpenExperiment", QT_TRANSLATE_NOOP("IntroductionControls", "&Open set-up…"),
         QT_TRANSLATE_NOOP("IntroductionControls", "Open an experiment saved as a file, or a ready set-up"), 1},
        {&cmdSaveExperiment, "cmdSaveExperiment", QT_TRANSLATE_NOOP("IntroductionControls", "Save set-&up…"),
         QT_TRANSLATE_NOOP("IntroductionControls", "Save this set-up of the laboratory as a file, to open it again"),
         1},
        {&cmdPrintWorksheet, "cmdPrintWorksheet", QT_TRANSLATE_NOOP("IntroductionControls", "Print &worksheet…"),
         QT_TRANSLATE_NOOP("IntroductionControls", "Print a worksheet of this run for the pupils"), 2},
        {&cmdWorksheetPdf, "cmdWorksheetPdf", QT_TRANSLATE_NOOP("IntroductionControls", "Worksheet as PD&F…"),
         QT_TRANSLATE_NOOP("IntroductionControls", "Save the worksheet of this run as a PDF"), 2}};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        const auto& b = buttons[i];
        QPushButton* button = *b.button = new QPushButton(form);
        Translated::SetText(button, TrText{"IntroductionControls", b.caption});
        button->setObjectName(b.name);
        Translated::SetToolTip(button, TrText{"IntroductionControls", b.tip});
        button->setMouseTracking(true);
        button->setEnabled(false);
        // Even entries go left and odd ones right. Entry 3, cmdSaveExperiment in row 1, lands at
        // 7720 and at ResultsTop + 750 + 900 = ResultsTop + 1650. The left button ends at 5895 +
        // 1700 = 7595, 125 before the right one.
        Toolkit::SetGeometryTwips(button, i % 2 ? 7720 : 5895, IntroductionLayout::ResultsTop + 750 + b.row * PairPitch,
                                  1700, 375);
    }
    // A file may be opened from any page.
    cmdOpenExperiment->setEnabled(true);
}

// Sets the enabled state of every button on each call, but a caption only where the panel gives
// one: an empty caption keeps the text already shown. Captions arrive as source texts and are
// looked up under the IntroductionControls context.
void IntroductionControls::ShowPanel(const CommandPanel& panel)
{
    for (int i = 0; i < CommandPanel::Buttons; ++i) {
        cmdCommand[i]->setEnabled(panel.Enabled[size_t(i)]);
        if (!panel.Caption[size_t(i)].isEmpty()) {
            const QByteArray source = panel.Caption[size_t(i)].toUtf8();
            Translated::SetText(cmdCommand[i], TrText{"IntroductionControls", source.constData()});
        }
    }
}

void IntroductionControls::ShowPageNumbers(int unit, int page)
{
    txtUnit->setText(QString::number(unit));
    txtPage->setText(QString::number(page));
}

void IntroductionControls::ShowIntroText(const QString& text)
{
    // replace() changes a string in place, so it runs on a copy and the caller's text stays as it
    // is. Only the pair of carriage return and line feed is changed.
    txtIntro->setPlainText(QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Blue text for a valid entry, grey for one that is not. Only the colour changes; what was typed
// stays in the box.
void IntroductionControls::ShowBoxValid(TextBox* box, bool valid)
{
    box->setForeColor(valid ? QColor(0, 0, 255) : QColor(100, 100, 100));
}

void IntroductionControls::ShowResultsText(const QString& text)
{
    if (text.isEmpty())
        txtResults->clear();
    else
        txtResults->setPlainText(text);
}

// Replay governs the bar, its label and the saving of data, while SavePicture governs the four
// buttons that need the laboratory at rest. cmdOpenExperiment is left alone and so keeps its
// enabled state.
void IntroductionControls::ShowResultControls(const CollisionResultControls& c)
{
    txtResults->setEnabled(c.ResultsEnabled);
    // Setting the range and value would otherwise be reported as if the user had moved the bar,
    // and would start a replay step nobody asked for.
    hsrReplay->blockSignals(true);
    hsrReplay->setRange(0, c.ReplayMax);
    // The bar rests at the end of the run. The range has to be set first, as a Qt slider cuts a
    // value to its range: with 0 to 0 still in force, 120 would become 0.
    hsrReplay->setValue(c.ReplayMax);
    hsrReplay->setLargeChange(10);
    hsrReplay->blockSignals(false);
    hsrReplay->setEnabled(c.Replay);
    lblReplay->setEnabled(c.Replay);
    lblReplayTime->setText(c.TimeText);
    cmdSaveData->setEnabled(c.Replay);
    // What is saved or printed is the laboratory as it stands, not a run half way.
    for (QPushButton* b : {cmdSavePicture, cmdSaveExperiment, cmdPrintWorksheet, cmdWorksheetPdf})
        b->setEnabled(c.SavePicture);
}

// Fills in only the picture's measures and the results; the other fields of `shown` are left to
// the caller.
void IntroductionControls::AddPictureAndResults(CollisionExport::Shown& shown) const
{
    const ImageSurface& pic = picIntroduction->surface();
    shown.PictureSize = QSize(pic.pixelWidth(), pic.pixelHeight());
    shown.PixelRatio = pic.devicePixelRatio();
    // Twips per pixel: a surface 4500 twips wide on 300 pixels gives 15. The lower bound of 1
    // avoids a division by zero while the surface has no pixels.
    shown.TwipsX = pic.ScaleWidth() / std::max(1, pic.pixelWidth());
    shown.TwipsY = pic.ScaleHeight() / std::max(1, pic.pixelHeight());
    shown.Results = txtResults->toPlainText();
    // Goes along with the text because the table's columns line up only in a fixed-pitch font.
    shown.ResultsFont = txtResults->font();
}
