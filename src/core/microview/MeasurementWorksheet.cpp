/*
 * Lays out the worksheet on one page, from the gas's settings down to the questions with room for
 * answers. Shown::Of first settles whether the data come from a finished measurement or from what
 * is asked for; Draw then works down the page in millimetres, moving a running y past each block,
 * so a block's place depends on those drawn before it. The table helpers only build rows from
 * Shown, and the page draws them. Without a measurement the layout stays the same, with empty
 * force cells.
 */
#include "core/microview/MeasurementWorksheet.h"

#include "core/microview/ForceFormat.h"
#include "core/microview/ForceMeasurement.h"
#include "core/microview/MeasurementPlot.h"
#include "core/shell/Numeric.h"
#include "core/shell/WorksheetPage.h"
#include "core/surface/ImageSurface.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <algorithm>
#include <memory>

namespace {

using Table = WorksheetPage::Table;

Table gasTable(const MeasurementWorksheet::Shown& s, double width)
{
    Table t;
    t.Widths = {width - 22, 22};
    // The time is written in the C locale with up to 10 significant digits, so 0.5 keeps its
    // decimal point in every language.
    t.Rows = {{MeasurementWorksheet::tr("molecules' mass m"), QString::number(s.Gas.MoleculesMass)},
              {MeasurementWorksheet::tr("molecules' radius R"), QString::number(s.Gas.Radius)},
              {MeasurementWorksheet::tr("molecules in each sample"),
               QStringLiteral("%1 × %2").arg(s.Gas.Columns).arg(s.Gas.Rows)},
              {MeasurementWorksheet::tr("time step dt"), FloatText(s.Gas.TimeStep)},
              {MeasurementWorksheet::tr("perturbation"),
               s.Gas.Perturbation ? MeasurementWorksheet::tr("on") : MeasurementWorksheet::tr("off")},
              {MeasurementWorksheet::tr("simulated time at each temperature (s)"),
               QLocale::c().toString(s.Seconds, 'g', 10)}};
    return t;
}

// The order left, right, top must match the wall indices 0, 1 and 2 by which measuredTable reads
// the means, errors and fits.
QStringList walls()
{
    return {MeasurementWorksheet::tr("<Fleft>"), MeasurementWorksheet::tr("<Fright>"),
            MeasurementWorksheet::tr("<Ftop>")};
}

Table predictionTable(const std::vector<int16_t>& temperatures, double width)
{
    Table t;
    t.Header = QStringList{MeasurementWorksheet::tr("T (K)")} + walls();
    // The wall columns share what the 18 for T leaves: a width of 87 gives (87 - 18) / 3 = 23
    // each.
    const double column = (width - 18) / 3;
    t.Widths = {18, column, column, column};
    t.RowHeight = 7;
    for (int16_t T : temperatures)
        t.Rows.append({QString::number(T), QString(), QString(), QString()});
    return t;
}

Table measuredTable(const MeasurementWorksheet::Shown& s, double width)
{
    Table t;
    t.Header = QStringList{MeasurementWorksheet::tr("T (K)")} + walls();
    t.Widths = {width - 3 * 40, 40, 40, 40};
    // With no measurement the lookup below searches this empty list, finds nothing and leaves the
    // force cells blank.
    const std::vector<ForceMeasurement::Point> none;
    const auto& points = s.Measurement ? s.Measurement->Points() : none;
    for (int16_t T : s.Temperatures) {
        QStringList row{QString::number(T)};
        // A temperature asked for but not measured still gets its row, with three blank cells.
        const auto p = std::find_if(points.begin(), points.end(),
                                    [T](const ForceMeasurement::Point& q) { return q.Temperature == T; });
        for (int w = 0; w < 3; ++w)
            row << (p != points.end() ? ForceFormat::Mean(p->Mean[size_t(w)], p->Error[size_t(w)]) : QString());
        t.Rows.append(row);
    }
    // The best line through 0 of each wall, F = k T.
    QStringList slopes{MeasurementWorksheet::tr("k (per K)")};
    for (int w = 0; w < 3; ++w) {
        const ForceMeasurement::Line l = s.Measurement ? s.Measurement->Fit(w) : ForceMeasurement::Line{};
        slopes << (l.Slope ? ForceFormat::Mean(*l.Slope, l.Error) : QString());
    }
    t.Rows.append(slopes);
    return t;
}

} // namespace

QStringList MeasurementWorksheet::Questions()
{
    return {tr("Does the force grow in proportion to the temperature in kelvin? Compare F(330 K) / F(290 K) with "
               "330 / 290 = 1.14."),
            tr("Why does a hotter gas push harder on the walls of its container?")};
}

QString MeasurementWorksheet::FileName() { return QStringLiteral("gas-worksheet.pdf"); }

// Takes all the settings from one source, so measured forces are not printed beside a gas or
// temperatures changed since. The measurement is held by pointer, not copied, so it must outlive
// the Shown. PlotSize keeps its default unless the caller sets it afterwards.
MeasurementWorksheet::Shown MeasurementWorksheet::Shown::Of(const ForceMeasurement* last, const GasSetup& gas,
                                                            QSizeF box, const std::vector<int16_t>& temperatures,
                                                            double seconds)
{
    Shown w;
    w.Measurement = last;
    w.Gas = last ? last->Setup() : gas;
    w.Box = last ? last->Box() : box;
    w.Temperatures = last ? last->Temperatures() : temperatures;
    w.Seconds = last ? last->Seconds() : seconds;
    return w;
}

void MeasurementWorksheet::Draw(const Shown& s, QPagedPaintDevice& device)
{
    WorksheetPage page(device);
    const double W = page.Size().width();
    double y = page.Text(tr("Worksheet: the force of a gas and its temperature"), QRectF(0, 0, W, 0), 15, true) + 1;
    y +=
        page.Text(tr("The Microscopic View's measurement: the mean force of the gas on each wall, at each temperature"),
                  QRectF(0, y, W, 0), 9);
    y += 4;
    page.WritingLines({tr("Name:"), tr("Class:"), tr("Date:")}, {80, 40, 44}, y);
    y += page.LineHeight(9) + 6;

    const double gap = 6, half = (W - gap) / 2;
    // The two halves run down separately from the same y; the taller one decides where the next
    // block starts.
    double ly = y + page.Text(tr("1. The gas"), QRectF(0, y, half, 0), 11, true) + 1;
    ly += page.DrawTable(gasTable(s, half), QPointF(0, ly));
    double ry = y
                + page.Text(tr("2. Your prediction of each mean force (%1)").arg(ForceFormat::Unit()),
                            QRectF(half + gap, y, half, 0), 11, true)
                + 1;
    ry += page.DrawTable(predictionTable(s.Temperatures, half), QPointF(half + gap, ry));
    y = std::max(ly, ry) + 6;

    // A measurement without a single point counts as not made here, so the pupil is told to copy
    // the values.
    y +=
        page.Text(s.Measurement && !s.Measurement->Points().empty() ? tr("3. The measurement")
                                                                    : tr("3. The measurement: copy it from the screen"),
                  QRectF(0, y, W, 0), 11, true)
        + 1;
    y += page.DrawTable(measuredTable(s, W), QPointF(0, y)) + 4;

    // The plot drawn afresh at print resolution: about 300 dots an inch across the page.
    const double ratio = std::max(2.0, W / 25.4 * 300 / std::max(1.0, s.PlotSize.width()));
    ImageSurface plot(int(s.PlotSize.width()), int(s.PlotSize.height()), ImageSurface::ScaleMode::Pixels, 15, 15,
                      ratio);
    MeasurementPlot drawer;
    if (s.Measurement) {
        drawer.Draw(plot, *s.Measurement);
    } else {
        const ForceMeasurement empty(s.Gas, s.Box, s.Temperatures, 0);
        drawer.Draw(plot, empty);
    }
    y += page.Picture(plot.image(), QRectF(0, y, W, 80)).height() + 5;

    y += page.Text(tr("4. Questions"), QRectF(0, y, W, 0), 11, true) + 1;
    const QStringList questions = Questions();
    for (int i = 0; i < questions.size(); ++i) {
        y += page.Text(QStringLiteral("%1. %2").arg(i + 1).arg(questions[i]), QRectF(0, y, W, 0), 9) + 1;
        // y moves down 7 before each line, which leaves that much room to write above it.
        for (int l = 0; l < 2; ++l) {
            y += 7;
            page.WritingLine(QPointF(0, y), W);
        }
        y += 3;
    }
}
