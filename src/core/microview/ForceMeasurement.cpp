/*
 * Measures the force on three walls over a list of temperatures, in slices. Step drives the run:
 * it opens a temperature with StartTemperature, feeds each snapshot's impulses into one
 * ForceSeries per wall once settling is over, and closes it with FinishTemperature, which adds a
 * point and moves m_next on. m_started and m_run carry a half-run temperature from one call to the
 * next. Fit, TableText and Csv read finished points alone, so they can be called while the run is
 * still going.
 */
#include "core/microview/ForceMeasurement.h"

#include "core/microview/ForceFormat.h"
#include "core/microview/WallImpulses.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

std::vector<int16_t> ForceMeasurement::DefaultTemperatures() { return {290, 300, 310, 320, 330}; }

std::optional<std::vector<int16_t>> ForceMeasurement::ParseTemperatures(const QString& text)
{
    // A run of separators counts as one, so "290, 300 310" gives three parts, and blanks at either
    // end give none.
    const QStringList parts = text.split(QRegularExpression(QStringLiteral("[,;\\s]+")), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > MaxTemperatures)
        return std::nullopt;
    std::vector<int16_t> out;
    for (const QString& p : parts) {
        bool ok = false;
        const int t = p.toInt(&ok);
        // The range is checked on the int, before the cast to int16_t could wrap a large number
        // into a valid one.
        if (!ok || t < LowestTemperature || t > HighestTemperature)
            return std::nullopt;
        out.push_back(int16_t(t));
    }
    return out;
}

QString ForceMeasurement::TemperaturesText(const std::vector<int16_t>& temperatures)
{
    QStringList parts;
    for (int16_t t : temperatures)
        parts << QString::number(t);
    return parts.join(QStringLiteral(", "));
}

std::optional<double> ForceMeasurement::ParseSeconds(const QString& text)
{
    bool ok = false;
    const double s = QLocale::c().toDouble(text.trimmed(), &ok);
    // Written as a negated range so that NaN, which fails both comparisons, is refused too.
    if (!ok || !(s >= ShortestSeconds && s <= LongestSeconds))
        return std::nullopt;
    return s;
}

ForceMeasurement::ForceMeasurement(const GasSetup& setup, QSizeF box, std::vector<int16_t> temperatures, double seconds)
    : m_setup(setup), m_box(box), m_temperatures(std::move(temperatures)), m_seconds(seconds),
      m_gasBox(float(box.width()), float(box.height()))
{}

ForceMeasurement::~ForceMeasurement() = default;

void ForceMeasurement::StartTemperature()
{
    // Overwrites the temperature in the stored setup, so Setup() shows the one started last.
    m_setup.Temperature = m_temperatures[m_next];
    m_setup.AtRest = false;
    for (int w = 0; w < 3; ++w) {
        m_samples[size_t(w)] = std::make_unique<Gas>();
        m_setup.ApplyToBox(*m_samples[size_t(w)], m_gasBox, int16_t(w));
        m_forces[size_t(w)].Reset();
    }
    const double dt = m_setup.TimeStep > 0 ? double(m_setup.TimeStep) : 1.0;
    // Both counts round up to whole snapshots. With a time step of 0.5 and 20000 seconds, 600
    // snapshots settle and m_total is 40600.
    m_settle = int64_t(std::ceil(Settle / dt));
    m_total = m_settle + int64_t(std::ceil(m_seconds / dt));
    m_run = 0;
    m_started = true;
}

void ForceMeasurement::FinishTemperature()
{
    Point p;
    p.Temperature = m_temperatures[m_next];
    for (int w = 0; w < 3; ++w) {
        const ForceSeries& f = m_forces[size_t(w)];
        p.Mean[size_t(w)] = f.Mean().value_or(0);
        p.Error[size_t(w)] = f.StandardError();
        p.Strikes[size_t(w)] = f.Strikes();
        // The three series are fed the same time step at each snapshot; the value kept is the top
        // wall's.
        p.Seconds = f.Time();
    }
    m_points.push_back(p);
    // m_next moves on only after its temperature is stored, and clearing m_started makes Step
    // build fresh samples for the next one.
    ++m_next;
    m_started = false;
}

bool ForceMeasurement::Step(int64_t snapshots)
{
    // The budget may span temperatures: with 1000 snapshots asked for and 400 left at this one, it
    // is finished and the next gets 600. A cancelled temperature never reaches FinishTemperature,
    // so it leaves no partial point.
    while (!Done() && snapshots > 0) {
        if (!m_started)
            StartTemperature();
        const double dt = m_setup.TimeStep;
        const int64_t n = std::min(snapshots, m_total - m_run);
        for (int64_t k = 0; k < n; ++k, ++m_run) {
            const WallImpulses w = WallImpulses::Step(m_samples[0].get(), m_samples[1].get(), m_samples[2].get());
            // Settling snapshots still step the samples; only their impulses are dropped.
            if (m_run < m_settle)
                continue;
            m_forces[0].Add(w.FLeft, dt, w.Strikes[0]);
            m_forces[1].Add(w.FRight, dt, w.Strikes[1]);
            m_forces[2].Add(w.FTop, dt, w.Strikes[2]);
        }
        snapshots -= n;
        if (m_run >= m_total)
            FinishTemperature();
    }
    return Done();
}

double ForceMeasurement::Progress() const
{
    if (m_temperatures.empty())
        return 1;
    double done = double(m_points.size());
    // The running temperature counts by its share of snapshots, settling included: two of five
    // finished and the third half run give 2.5 / 5 = 0.5.
    if (m_started && m_total > 0)
        done += double(m_run) / double(m_total);
    return std::min(1.0, done / double(m_temperatures.size()));
}

std::optional<int16_t> ForceMeasurement::Current() const
{
    if (Done())
        return std::nullopt;
    return m_temperatures[m_next];
}

ForceMeasurement::Line ForceMeasurement::Fit(int wall) const
{
    if (wall < 0 || wall > 2 || m_points.empty())
        return {};
    bool weighted = true;
    // One missing or zero error makes all of this wall's points count alike, since 1 / error^2
    // would have no usable value there. Each wall is judged on its own.
    for (const Point& p : m_points)
        weighted = weighted && p.Error[size_t(wall)] && *p.Error[size_t(wall)] > 0;
    // k = sum(w T F) / sum(w T^2), its error 1 / sqrt(sum(w T^2)) with w = 1 / error^2; with
    // unknown errors w = 1 and the error from the scatter about the line.
    double tf = 0, tt = 0;
    for (const Point& p : m_points) {
        const double w = weighted ? 1 / std::pow(*p.Error[size_t(wall)], 2) : 1.0;
        tf += w * p.Temperature * p.Mean[size_t(wall)];
        tt += w * double(p.Temperature) * p.Temperature;
    }
    if (!(tt > 0))
        return {};
    Line line;
    line.Slope = tf / tt;
    if (weighted) {
        // For a single point at 300 K with mean 3 and error 0.3, tt is 1e6, the slope 0.01 and its
        // error 0.001, which is 0.3 / 300.
        line.Error = 1 / std::sqrt(tt);
    } else if (m_points.size() > 1) {
        // One degree of freedom goes to the slope, so a lone point gets no error. Points (100,
        // 1.1) and (200, 1.9) give slope 490 / 50000 = 0.0098, scatter 0.0144 + 0.0036 = 0.018 and
        // error sqrt(0.018 / 1 / 50000) = 0.0006.
        double scatter = 0;
        for (const Point& p : m_points)
            scatter += std::pow(p.Mean[size_t(wall)] - *line.Slope * p.Temperature, 2);
        line.Error = std::sqrt(scatter / double(m_points.size() - 1) / tt);
    }
    return line;
}

QString ForceMeasurement::TableText() const
{
    QStringList out;
    out << tr("T (K): <Fleft>, <Fright>, <Ftop>");
    for (const Point& p : m_points) {
        QStringList walls;
        for (int w = 0; w < 3; ++w)
            walls << ForceFormat::Mean(p.Mean[size_t(w)], p.Error[size_t(w)]);
        out << QStringLiteral("%1: %2").arg(p.Temperature).arg(walls.join(QStringLiteral(", ")));
    }
    if (!m_points.empty()) {
        QStringList slopes;
        for (int w = 0; w < 3; ++w) {
            const Line l = Fit(w);
            slopes << (l.Slope ? ForceFormat::Mean(*l.Slope, l.Error) : QStringLiteral("–"));
        }
        out << tr("k (per K): %1").arg(slopes.join(QStringLiteral(", ")));
    }
    return out.join(QLatin1Char('\n'));
}

QString ForceMeasurement::Csv() const
{
    // Nine significant digits bring every figure back as the program had it.
    const QLocale c = QLocale::c();
    // The C locale writes a decimal point whatever the user's locale, so no number brings a comma
    // of its own into a row.
    const auto n = [&c](double v) { return c.toString(v, 'g', 9); };
    const auto e = [&n](const std::optional<double>& v) { return v ? n(*v) : QString(); };
    const QString unit = ForceFormat::Unit();
    QStringList out;
    out << tr("T (K),Fleft (%1),error of Fleft (%1),hits on the left,Fright (%1),error of Fright (%1),"
              "hits on the right,Ftop (%1),error of Ftop (%1),hits on the top,time at T (s)")
               .arg(unit);
    for (const Point& p : m_points) {
        QStringList line{QString::number(p.Temperature)};
        for (int w = 0; w < 3; ++w)
            line << n(p.Mean[size_t(w)]) << e(p.Error[size_t(w)]) << QString::number(p.Strikes[size_t(w)]);
        line << n(p.Seconds);
        out << line.join(QLatin1Char(','));
    }
    QStringList slope{tr("k (%1 per K)").arg(unit)};
    for (int w = 0; w < 3; ++w) {
        const Line l = Fit(w);
        // The empty cell stands under the wall's hits, and the one added after the loop under the
        // time, so this row has the same eleven columns as the header. Without points the slope
        // cells stay empty as well.
        slope << (l.Slope ? n(*l.Slope) : QString()) << e(l.Error) << QString();
    }
    slope << QString();
    out << slope.join(QLatin1Char(','));
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
