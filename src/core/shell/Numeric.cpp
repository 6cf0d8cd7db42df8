/*
 * Reads numbers from typed text, writes them out again, narrows them to integers and does small
 * plane geometry. IsValidNumber first looks at the characters, then has Val read the text and
 * compares the result with the limit, so the check and the later reading agree on the value. CInt
 * and CLng clamp instead of wrapping, and FloatText answers "0" for a value that is not finite.
 * Nothing here keeps state between calls.
 */
#include "core/shell/Numeric.h"

#include <cmath>
#include <limits>

namespace {
constexpr double Pi = 3.14159;

// What a number may have inside it: blanks, tabs and line feeds; a carriage return ends it.
bool isBlank(QChar c) { return c == ' ' || c == '\t' || c == '\n'; }
// A comma is read as the decimal point too, as many pupils write it.
bool isPoint(QChar c) { return c == '.' || c == ','; }
} // namespace

float Distance(int32_t x1, int32_t x2, int32_t y1, int32_t y2)
{
    // Widened before subtracting, because the difference of two 32-bit coordinates can overflow 32
    // bits.
    const double dx = double(x1) - double(x2);
    const double dy = double(y1) - double(y2);
    return float(std::sqrt(dx * dx + dy * dy));
}

float Angle(float dx, float dy)
{
    if (dx > 0)
        return float(std::atan(double(dy) / double(dx)));
    if (dx < 0)
        return float(std::atan(double(dy) / double(dx)) + Pi);
    if (dy > 0)
        return float(Pi / 2);
    if (dy < 0)
        return float(3 * Pi / 2);
    return 0.0f;
}

float Max(float a, float b) { return a > b ? a : b; }
float Min(float a, float b) { return a > b ? b : a; }

double Val(const QString& text)
{
    int i = 0;
    const int n = text.size();
    auto skip = [&] {
        while (i < n && isBlank(text[i]))
            ++i;
    };
    skip();
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    double value = 0;
    double scale = 1;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = text[i];
        if (isBlank(c))
            continue;
        if (isPoint(c) && !point) {
            point = true;
            continue;
        }
        // A second point ends the number here too, so "1.2.3" reads as 1.2.
        if (c < '0' || c > '9')
            break;
        const int digit = c.unicode() - '0';
        if (point) {
            // "1,25" grows from 1 to 1 + 2 * 0.1, then to 1.2 + 5 * 0.01.
            scale /= 10;
            value += digit * scale;
        } else {
            value = value * 10 + digit;
        }
    }
    // Enough digits overflow to infinity, which becomes the largest double.
    if (!std::isfinite(value))
        value = std::numeric_limits<double>::max();
    return negative ? -value : value;
}

bool IsValidNumber(int16_t flags, const QString& text, int16_t maximum)
{
    if (flags == 0)
        return true;
    if (text.isEmpty())
        return false;
    bool point = false;
    for (int i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
            return false;
        if (c == '-' && (i != 0 || !(flags & 2)))
            return false;
        if (isPoint(c)) {
            if (point || !(flags & 8))
                return false;
            point = true;
        }
    }
    return std::fabs(Val(text)) <= double(maximum);
}

int16_t CInt(double v)
{
    // NaN fails both range checks below and would reach the cast, whose result is then undefined.
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r > 32767)
        return 32767;
    if (r < -32768)
        return -32768;
    return int16_t(r);
}

int32_t CLng(double v)
{
    if (std::isnan(v))
        return 0;
    const double r = std::nearbyint(v);
    if (r > 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (r < -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return int32_t(r);
}

int16_t Sgn(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

QString FloatText(float v)
{
    if (!std::isfinite(v))
        return QStringLiteral("0");
    // Zero has no finite logarithm, so it must not reach the exponent below.
    if (v == 0)
        return QStringLiteral("0");
    // Seven significant digits, written out in full.
    const int exponent = int(std::floor(std::log10(std::fabs(double(v)))));
    const int decimals = std::max(0, 6 - exponent);
    double shown = v;
    // 12345678 has exponent 7 and unit 10, so it shows as 12345680.
    if (exponent > 6) {
        const double unit = std::pow(10.0, exponent - 6);
        shown = std::nearbyint(double(v) / unit) * unit;
    }
    QString s = QString::number(shown, 'f', std::min(decimals, 60));
    // Zeros are cut only behind a point; otherwise "1000000" would shrink to "1".
    if (s.contains('.')) {
        while (s.endsWith('0'))
            s.chop(1);
        if (s.endsWith('.'))
            s.chop(1);
    }
    if (s == "-0")
        s = "0";
    return s;
}
