/*
 * Measures in a window that stays responsive: a timer calls RunSlice, which steps the measurement
 * for a few milliseconds, shows the progress and hands control back to the event loop. Whether
 * that timer is active is the one record of a measurement running, and ShowState derives the
 * enabled buttons and boxes from it. The plot, the results, the saved table and the worksheet take
 * their figures from Measurement(): the one started here, or else the one the caller handed in.
 * Measure is the entry for callers; it rests the view's timer, opens the window and writes back
 * what State returns.
 */
#include "app/microview/frmMeasure.h"

#include "app/surface/Accessibility.h"
#include "app/surface/CenterForm.h"
#include "app/surface/MessageBox.h"
#include "app/surface/OptionsRows.h"
#include "app/surface/PictureBox.h"
#include "app/surface/SaveFileDialog.h"
#include "app/surface/StatusLine.h"
#include "app/surface/TextBox.h"
#include "app/surface/TextFit.h"
#include "app/surface/Toolkit.h"
#include "app/surface/Translated.h"
#include "app/surface/WorksheetPrinting.h"
#include "core/microview/ForceMeasurement.h"
#include "core/shell/SafeFile.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

using Toolkit::IndexedName;
using Toolkit::SetGeometryTwips;

namespace {
// The client area and its rows, in twips.
constexpr double ClientWidth = 9600;
constexpr double ClientHeight = 8400;
constexpr double Margin = 120;
constexpr double RowHeight = 300;
constexpr double LabelWidth = 3300;
// Each block starts from the bottom of the one above: the results at 1380 + 4200 + 120 = 5700, the
// buttons at 5700 + 1980 + 120 = 7800. With 420 for the buttons and 180 below them that makes
// 8400, so a change to one height needs a matching ClientHeight or the assertion stops the build.
constexpr double PlotTop = 1380, PlotHeight = 4200;
constexpr double ResultsTop = PlotTop + PlotHeight + 120, ResultsHeight = 1980;
constexpr double ButtonsTop = ResultsTop + ResultsHeight + 120, ButtonWidth = 1440, ButtonHeight = 420;
static_assert(ButtonsTop + ButtonHeight + 180 == ClientHeight, "the rows fill the window");
} // namespace

frmMeasure::frmMeasure(const GasSetup& setup, QSizeF box, const MeasurementState& state, QWidget* parent)
    : QDialog(parent), m_setup(setup), m_box(box), m_previous(state.Last)
{
    SetUpOptionsWindow(this, QStringLiteral("frmMeasure"),
                       TrText("frmMeasure", "Measure the force against the temperature"));
    BuildControls();
    m_slices = new QTimer(this);
    // An interval of 0 fires once the event loop has dealt with its waiting events, so a click on
    // Stop and the repaints get their turn between slices.
    m_slices->setInterval(0);
    connect(m_slices, &QTimer::timeout, this, &frmMeasure::RunSlice);
    connect(txtTemperatures, &TextBox::Change, this, &frmMeasure::txtTemperatures_Change);
    connect(txtSeconds, &TextBox::Change, this, &frmMeasure::txtSeconds_Change);
    connect(m_commands, &QButtonGroup::idClicked, this, &frmMeasure::cmdCommand_Click);
    connect(picPlot, &PictureBox::Paint, this, &frmMeasure::DrawPlot);
    // The boxes are filled only after the timer is made, because their Change handlers call
    // ShowState, which asks m_slices whether it is active.
    txtTemperatures->assignText(ForceMeasurement::TemperaturesText(state.Temperatures));
    txtSeconds->assignText(QString::number(state.Seconds, 'g', 10));
    ShowState();
    DrawPlot();
    Toolkit::ApplyAccessibility(this);
}

frmMeasure::~frmMeasure() = default;

// Blocks in exec until the window closes. The view's timer is started again only if it was active
// before, so a paused view stays paused. The gas is described once, by GasSetup::Of, before the
// window opens.
void frmMeasure::Measure(const Gas& sample, const ImageSurface& box, QTimer& timer, QWidget* parent,
                         MeasurementState& state)
{
    const bool running = timer.isActive();
    timer.stop();
    frmMeasure window(GasSetup::Of(sample), QSizeF(box.ScaleWidth(), box.ScaleHeight()), state, parent);
    window.exec();
    state = window.State();
    if (running)
        timer.start();
}

// A box whose text does not parse gives the default of a new MeasurementState, not the value the
// window was opened with. A measurement started here replaces the earlier one in Last, even if it
// was stopped.
MeasurementState frmMeasure::State() const
{
    MeasurementState s;
    s.Temperatures = ForceMeasurement::ParseTemperatures(txtTemperatures->Text()).value_or(s.Temperatures);
    s.Seconds = ForceMeasurement::ParseSeconds(txtSeconds->Text()).value_or(s.Seconds);
    if (m_measurement)
        s.Last = m_measurement;
    else
        s.Last = m_previous;
    return s;
}

// The temperatures and the time come from the boxes but the results from Measurement(), so they
// can differ when a box is edited after a run.
MeasurementWorksheet::Shown frmMeasure::Worksheet() const
{
    const MeasurementState s = State();
    MeasurementWorksheet::Shown w =
        MeasurementWorksheet::Shown::Of(Measurement(), m_setup, m_box, s.Temperatures, s.Seconds);
    // Device-independent size: an image 1200 pixels wide at a ratio of 2 counts as 600, which
    // keeps the screen's scaling out of the worksheet.
    w.PlotSize = picPlot->surface().image().deviceIndependentSize();
    return w;
}

void frmMeasure::BuildControls()
{
    // A label's top is given 30 twips below that of its box (150 against 120, 570 against 540).
    const auto label = [this](const QString& name, const TrText& caption, double top) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        Translated::SetText(l, caption);
        SetGeometryTwips(l, Margin, top, LabelWidth, RowHeight);
        return l;
    };
    lblTemperatures = label(QStringLiteral("lblTemperatures"), TrText("frmMeasure", "Temperatures (K):"), 150);
    txtTemperatures = BuildNumberBox(this, QStringLiteral("txtTemperatures"), false);
    Translated::SetToolTip(txtTemperatures,
                           TrText("frmMeasure", "The temperatures to measure at, in kelvin, with commas between"));
    SetGeometryTwips(txtTemperatures, Margin + LabelWidth, 120, ClientWidth - 2 * Margin - LabelWidth, RowHeight);
    lblSeconds = label(QStringLiteral("lblSeconds"), TrText("frmMeasure", "Simulated time at each (s):"), 570);
    txtSeconds = BuildNumberBox(this, QStringLiteral("txtSeconds"), false);
    Translated::SetToolTip(txtSeconds,
                           TrText("frmMeasure", "Seconds of simulated time the gas runs at each temperature"));
    SetGeometryTwips(txtSeconds, Margin + LabelWidth, 540, 1500, RowHeight);

    prgMeasure = new QProgressBar(this);
    prgMeasure->setObjectName(QStringLiteral("prgMeasure"));
    // Counted in thousandths, to which ShowState scales the measurement's progress.
    prgMeasure->setRange(0, 1000);
    prgMeasure->setTextVisible(false);
    SetGeometryTwips(prgMeasure, Margin, 960, 4500, RowHeight);
    lblState = new QLabel(this);
    lblState->setObjectName(QStringLiteral("lblState"));
    // The bar ends at 120 + 4500 = 4620; the text starts 120 further on, at 4740, and is 4740
    // wide, so it ends at 9480, the right margin.
    SetGeometryTwips(lblState, Margin + 4620, 960, ClientWidth - 2 * Margin - 4620, RowHeight);

    picPlot = new PictureBox(this, ImageSurface::ScaleMode::Pixels);
    picPlot->setObjectName(QStringLiteral("picPlot"));
    Translated::SetToolTip(
        picPlot,
        TrText("frmMeasure",
               "The mean force on each wall against the temperature, with its error, and the best line through 0"));
    SetGeometryTwips(picPlot, Margin, PlotTop, ClientWidth - 2 * Margin, PlotHeight);
    // The surface takes the size inside the box's frame, before the constructor draws the first
    // plot on it.
    picPlot->surface().resize(picPlot->contentsRect().width(), picPlot->contentsRect().height());

    txtResults = new QPlainTextEdit(this);
    txtResults->setObjectName(QStringLiteral("txtResults"));
    txtResults->setReadOnly(true);
    SetGeometryTwips(txtResults, Margin, ResultsTop, ClientWidth - 2 * Margin, ResultsHeight);

    // The position here is the Index that cmdCommand_Click switches on, so the captions, the tips
    // and the slots must keep one order. The macro only marks the words for the translation tools;
    // the lookup comes later, through TrText.
    const char* const captions[6] = {QT_TRANSLATE_NOOP("frmMeasure", "Measure"),
                                     QT_TRANSLATE_NOOP("frmMeasure", "Stop"),
                                     QT_TRANSLATE_NOOP("frmMeasure", "Save table..."),
                                     QT_TRANSLATE_NOOP("frmMeasure", "Close"),
                                     QT_TRANSLATE_NOOP("frmMeasure", "Print worksheet..."),
                                     QT_TRANSLATE_NOOP("frmMeasure", "Worksheet as PDF...")};
    const char* const tips[6] = {
        QT_TRANSLATE_NOOP("frmMeasure", "Click to run the gas at each temperature and measure the forces"),
        QT_TRANSLATE_NOOP("frmMeasure", "Click to stop the measurement, keeping the temperatures measured so far"),
        QT_TRANSLATE_NOOP("frmMeasure", "Click to save the table as comma-separated values"),
        QT_TRANSLATE_NOOP("frmMeasure", "Click to close this window"),
        QT_TRANSLATE_NOOP("frmMeasure", "Click to print a worksheet of the measurement for the pupils"),
        QT_TRANSLATE_NOOP("frmMeasure", "Click to save the worksheet of the measurement as a PDF")};
    // Measure, Stop, Save table, the worksheet's two, and Close at the right.
    const int slot[6] = {0, 1, 2, 5, 3, 4};
    m_commands = new QButtonGroup(this);
    for (int i = 0; i < 6; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(IndexedName("cmdCommand", i));
        Translated::SetText(b, TrText{"frmMeasure", captions[i]});
        Translated::SetToolTip(b, TrText{"frmMeasure", tips[i]});
        // A dialog's push buttons are auto-default unless told otherwise, and the focused one
        // would then take Enter. Turned off, Enter is left to Measure, the default button set
        // after the loop.
        b->setAutoDefault(false);
        // Slots 0 to 4 count from the left, 1560 twips apart: slot 4 starts at 6360 and ends at
        // 7800. Slot 5 is set from the right edge, at 9600 - 120 - 1440 = 8040.
        const double left = slot[i] < 5 ? Margin + slot[i] * (ButtonWidth + 120) : ClientWidth - Margin - ButtonWidth;
        SetGeometryTwips(b, left, ButtonsTop, ButtonWidth, ButtonHeight);
        m_commands->addButton(b, i);
        cmdCommand[size_t(i)] = b;
    }
    cmdCommand[0]->setDefault(true);
    Toolkit::SetFixedSizeTwips(this, ClientWidth, ClientHeight);
    FitTexts();
}

void frmMeasure::FitTexts()
{
    // A language whose words are longer takes room from the boxes and the gaps.
    TextFit::FitRow({lblTemperatures, txtTemperatures}, txtTemperatures);
    TextFit::FitRow({lblSeconds, txtSeconds});
    // Given in their order on the screen, not by index: Close is index 3 but stands last.
    TextFit::FitRow({cmdCommand[0], cmdCommand[1], cmdCommand[2], cmdCommand[4], cmdCommand[5], cmdCommand[3]});
}

// Marks this box alone; ShowState then reads both boxes to decide whether Measure can be clicked.
void frmMeasure::txtTemperatures_Change()
{
    ShowNumberValidity(txtTemperatures, ForceMeasurement::ParseTemperatures(txtTemperatures->Text()).has_value());
    ShowState();
}

void frmMeasure::txtSeconds_Change()
{
    ShowNumberValidity(txtSeconds, ForceMeasurement::ParseSeconds(txtSeconds->Text()).has_value());
    ShowState();
}

// The calls after the switch bring the buttons and the plot into line with what the case did, so a
// case need not refresh the window itself.
void frmMeasure::cmdCommand_Click(int Index)
{
    switch (Index) {
    case 0: {
        const auto temperatures = ForceMeasurement::ParseTemperatures(txtTemperatures->Text());
        const auto seconds = ForceMeasurement::ParseSeconds(txtSeconds->Text());
        // Checked again here, since the values are needed for the measurement; an unreadable box
        // leaves the shown results as they are.
        if (!temperatures || !seconds)
            return;
        // From here on Measurement() returns the new one and m_previous is no longer shown.
        // Nothing is measured yet: the first slice runs when control is back in the event loop.
        m_measurement = std::make_shared<ForceMeasurement>(m_setup, m_box, *temperatures, *seconds);
        m_slices->start();
        break;
    }
    case 1:
        // Cancelled but not released, so the points it has stay in the plot and can be saved.
        if (m_measurement)
            m_measurement->Cancel();
        m_slices->stop();
        break;
    case 2: SaveTable(); break;
    case 3: close(); break;
    case 4:
    case 5: PrintWorksheet(Index == 5); break;
    default: break;
    }
    ShowState();
    DrawPlot();
}

void frmMeasure::RunSlice()
{
    // A tick with nothing left to measure only stops the timer.
    if (!m_measurement || m_measurement->Done()) {
        m_slices->stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    const size_t before = m_measurement->Points().size();
    m_measurement->Step(m_sliceSnapshots);
    // The next slice as long as fits the time a slice may take.
    const double ms = std::max<qint64>(1, clock.elapsed());
    // Scales the count by the time the slice took: 2000 snapshots in 10 ms give 2000 * 30 / 10 =
    // 6000 for the next, and in 120 ms give 500. A slice under a millisecond counts as 1 ms, which
    // avoids a division by zero, and the limits keep one odd timing from making the next slice
    // tiny or endless.
    m_sliceSnapshots = std::clamp<int64_t>(int64_t(m_sliceSnapshots * SliceMilliseconds / ms), 100, 1000000);
    if (m_measurement->Done())
        m_slices->stop();
    ShowState();
    // The plot is redrawn only when a point was added or the measurement ended; the progress and
    // the results text are renewed after every slice.
    if (m_measurement->Points().size() != before || m_measurement->Done())
        DrawPlot();
}

// Works everything out afresh from the timer, the boxes and Measurement(), so it can be called
// after any change. The boxes are locked during a run, so they keep showing the values it was
// started with.
void frmMeasure::ShowState()
{
    const bool running = m_slices->isActive();
    const bool valid = ForceMeasurement::ParseTemperatures(txtTemperatures->Text())
                       && ForceMeasurement::ParseSeconds(txtSeconds->Text());
    cmdCommand[0]->setEnabled(!running && valid);
    cmdCommand[1]->setEnabled(running);
    const ForceMeasurement* shown = Measurement();
    cmdCommand[2]->setEnabled(!running && shown && !shown->Points().empty());
    cmdCommand[4]->setEnabled(!running);
    cmdCommand[5]->setEnabled(!running);
    txtTemperatures->setEnabled(!running);
    txtSeconds->setEnabled(!running);
    // Adding 0.5 rounds to the nearest thousandth: 0.3336 gives 334.1, shown as 334.
    prgMeasure->setValue(shown ? int(shown->Progress() * 1000 + 0.5) : 0);
    // Made again at every change of language, as the state is shown again then.
    if (!shown)
        lblState->setText(TrText("frmMeasure", "Ready").Shown());
    else if (const auto t = shown->Current(); t && running)
        lblState->setText(TrText("frmMeasure", "Measuring at %1 K...").Shown().arg(*t));
    else
        lblState->setText(shown->Cancelled() ? TrText("frmMeasure", "Stopped").Shown()
                                             : TrText("frmMeasure", "Done").Shown());
    if (shown)
        txtResults->setPlainText(shown->TableText());
}

void frmMeasure::DrawPlot()
{
    if (const ForceMeasurement* shown = Measurement()) {
        m_plot.Draw(*picPlot->Canvas(), *shown);
        return;
    }
    // Before a measurement: the axes for the temperatures asked for.
    const auto temperatures = ForceMeasurement::ParseTemperatures(txtTemperatures->Text());
    // Never stepped: it only carries the temperatures to the plot, hence the time of 0. Text that
    // does not parse gives the axes of the default temperatures.
    const ForceMeasurement empty(m_setup, m_box, temperatures.value_or(ForceMeasurement::DefaultTemperatures()), 0);
    m_plot.Draw(*picPlot->Canvas(), empty);
}

void frmMeasure::SaveTable()
{
    const ForceMeasurement* shown = Measurement();
    if (!shown || shown->Points().empty())
        return;
    const QString path = AskSaveFileInLastFolder(this, tr("Save table"), tr("forces and temperatures.csv"),
                                                 tr("Comma-separated values (*.csv)"));
    if (path.isEmpty())
        return;
    const QString problem = SafeFile::WriteText(path, shown->Csv());
    // WriteText answers with the text of the problem, empty when the file was written. The folder
    // is remembered only after that, so a failed save does not change it.
    if (!problem.isEmpty()) {
        MsgBox(problem, MsgButtons::OK, MsgIcon::Critical, tr("Save table"));
        return;
    }
    RememberSaveFolder(path);
    SetStatusText(tr("Saved %1").arg(QDir::toNativeSeparators(path)));
}

void frmMeasure::PrintWorksheet(bool pdf)
{
    // The drawing function refers to this local, so Output must be finished with it before this
    // method returns.
    const MeasurementWorksheet::Shown shown = Worksheet();
    const auto draw = [&shown](QPagedPaintDevice& device) { MeasurementWorksheet::Draw(shown, device); };
    WorksheetPrinting::Output(this, MeasurementWorksheet::FileName(), draw, pdf);
}

void frmMeasure::closeEvent(QCloseEvent* event)
{
    // A measurement does not go on behind a closed window.
    m_slices->stop();
    // The object is kept, so State can still hand its points to the caller after the window has
    // closed.
    if (m_measurement)
        m_measurement->Cancel();
    event->accept();
}

void frmMeasure::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // The new words must be in place before the rows are fitted to them. The state line has a
        // temperature filled into it, so ShowState builds it again.
        Translated::RenewTree(this);
        FitTexts();
        ShowState();
        DrawPlot();
    }
}

void frmMeasure::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    CenterForm(this);
}
