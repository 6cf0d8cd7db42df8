/*
 * Picks a round step for a graph axis, lists the tick values and writes their labels. The step
 * that Step returns suits Values, PowerOfTen and Label, and the power from PowerOfTen suits Label
 * and TenToThe. Nothing is kept between calls.
 */
#include "core/surface/GraphTicks.h"

#include <algorithm>
#include <cmath>

namespace {
// Indexed by digit value, with the minus sign at 10; TenToThe and Lowered rely on this order.
const QString Raised = QStringLiteral("⁰¹²³⁴⁵⁶⁷⁸⁹⁻");
} // namespace

double GraphTicks::Step(double length, const std::function<double(double)>& spacing)
{
    length = std::fabs(length);
    if (!(length > 0) || !std::isfinite(length))
        return 0;
    // From the step whose ticks would stand one unit (twip) apart, upwards.
    int power = int(std::floor(std::log10(1 / length)));
    for (int tries = 0; tries < 80; ++tries, ++power)
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            // With a length of 100 and a constant spacing of 600, step 5 gives only 500, so 10 is
            // returned.
            const double step = mantissa * std::pow(10.0, power);
            if (step * length >= spacing(step))
                return step;
        }
    return 0;
}

std::vector<double> GraphTicks::Values(double low, double high, double step)
{
    std::vector<double> ticks;
    if (!(step > 0) || !std::isfinite(low) || !std::isfinite(high) || high < low)
        return ticks;
    // A hair of rounding at either end still counts the tick there.
    const double first = std::ceil(low / step - 1e-9), last = std::floor(high / step + 1e-9);
    // Too many ticks give an empty list, not a shortened one.
    if (last - first > 1000)
        return ticks;
    // Multiplying a whole k keeps rounding errors from adding up along the axis.
    for (double k = first; k <= last; ++k)
        ticks.push_back(k == 0 ? 0.0 : k * step);
    return ticks;
}

int GraphTicks::PowerOfTen(double largest, double step)
{
    largest = std::fabs(largest);
    if (!(largest > 0) || !std::isfinite(largest) || (largest >= 1e-2 && largest < 1e4) || !(step > 0))
        return 0;
    // A largest value of 25000 with step 5000 gives 3, so Label writes 15000 as 15.
    return int(std::floor(std::log10(step) + 1e-9));
}

QString GraphTicks::Label(double value, double step, int power)
{
    const double unit = std::pow(10.0, power);
    const double shown = value / unit, shownStep = step / unit;
    // A shown step of 0.05 gives 2 decimals, one of 20 gives none.
    const int decimals = std::clamp(-int(std::floor(std::log10(shownStep) + 1e-9)), 0, 9);
    double rounded = std::round(shown * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    if (rounded == 0)
        rounded = 0; // no "-0"
    return QString::number(rounded, 'f', decimals);
}

QString GraphTicks::TenToThe(int power)
{
    QString text = QStringLiteral("10");
    if (power < 0)
        text += Raised[10];
    for (const QChar c : QString::number(std::abs(power)))
        text += Raised[c.digitValue()];
    return text;
}

bool GraphTicks::IsRaised(QChar c) { return Raised.contains(c); }

QChar GraphTicks::Lowered(QChar c)
{
    const int i = int(Raised.indexOf(c));
    if (i < 0)
        return c;
    return i == 10 ? QLatin1Char('-') : QChar(QLatin1Char('0').unicode() + i);
}
