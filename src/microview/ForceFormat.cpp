/*
 * Turns doubles into text for force readings. Number and Mean ask Decimals how many places the
 * magnitude needs and hand the count to Fixed, which prints in the C locale, so the decimal point
 * stays a point whatever the system language.
 */
#include "microview/ForceFormat.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

int ForceFormat::Decimals(double v, int digits)
{
    v = std::fabs(v);
    if (!(v > 0) || !std::isfinite(v))
        return 0;
    // For 0.0123 and 3 digits the exponent is -2, giving 3 - 1 + 2 = 4 decimals; for 1234 it is 3,
    // and the count is held at 0.
    const int exponent = int(std::floor(std::log10(v)));
    return std::max(0, digits - 1 - exponent);
}

QString ForceFormat::Fixed(double v, int decimals)
{
    // Infinity and NaN are printed as zero.
    if (!std::isfinite(v))
        v = 0;
    QString s = QLocale::c().toString(v, 'f', decimals);
    // A value that rounds to nothing has no sign.
    if (s.startsWith(QLatin1Char('-'))
        && std::all_of(s.begin() + 1, s.end(), [](QChar c) { return c == QLatin1Char('0') || c == QLatin1Char('.'); }))
        s.remove(0, 1);
    return s;
}

QString ForceFormat::Number(double v) { return Fixed(v, Decimals(v)); }

QString ForceFormat::Unit() { return tr("units"); }

QString ForceFormat::WithUnit(double v) { return Number(v) + QLatin1Char(' ') + Unit(); }

QString ForceFormat::Mean(std::optional<double> mean, std::optional<double> error)
{
    if (!mean || !std::isfinite(*mean))
        return QStringLiteral("–");
    if (!error || !std::isfinite(*error))
        return QStringLiteral("%1 ± … %2").arg(Number(*mean), Unit());
    const double e = std::fabs(*error);
    const int decimals = Decimals(std::max(std::fabs(*mean), e));
    // An error smaller than the last digit shown still shows its first digit.
    const int errorDecimals = e > 0 ? std::max(decimals, Decimals(e, 1)) : decimals;
    return QStringLiteral("%1 ± %2 %3").arg(Fixed(*mean, decimals), Fixed(e, errorDecimals), Unit());
}

QString ForceFormat::Coverage(double seconds, int64_t strikes)
{
    return tr("in %1 s, %2 hits").arg(QString::number(std::llround(std::max(0.0, seconds)))).arg(strikes);
}
