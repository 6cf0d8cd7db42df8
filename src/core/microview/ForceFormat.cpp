#include "core/microview/ForceFormat.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

int ForceFormat::Decimals(double v, int digits)
{
    v = std::fabs(v);
    if (!(v > 0) || !std::isfinite(v))
        return 0;
    const int exponent = int(std::floor(std::log10(v)));
    return std::min(digits - 1 - exponent, MaxDecimals);
}

QString ForceFormat::Fixed(double v, int decimals)
{
    if (!std::isfinite(v))
        v = 0;
    // Fewer than no decimals: the digits before the point are rounded too (1523 to 1520).
    if (decimals < 0) {
        const double step = std::pow(10.0, -decimals);
        v = std::round(v / step) * step;
        decimals = 0;
    }
    QString s = QLocale::c().toString(v, 'f', decimals);
    // A value that rounds to nothing has no sign.
    if (s.startsWith(QLatin1Char('-')) && IsZero(s))
        s.remove(0, 1);
    return s;
}

bool ForceFormat::IsZero(const QString& s)
{
    return std::all_of(s.begin(), s.end(),
                       [](QChar c) { return c == QLatin1Char('-') || c == QLatin1Char('0') || c == QLatin1Char('.'); });
}

QString ForceFormat::Number(double v)
{
    // Too small for the decimals shown (a current force long after the last hit): a plain 0.
    const QString s = Fixed(v, Decimals(v));
    return IsZero(s) ? QStringLiteral("0") : s;
}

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
