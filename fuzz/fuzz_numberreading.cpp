// The dialogs' number reading: a text that passes the check converts to a finite number, to an
// integer without overflow, and a float written back passes the same check.
#include "core/shell/Numeric.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const double v = Val(text);
    if (!std::isfinite(v))
        std::abort();
    const int16_t i = CInt(v);
    if (std::fabs(v) <= 32767 && std::fabs(double(i) - v) > 0.5)
        std::abort();
    if (IsValidNumber(10, text, 999)) {
        const float f = float(v);
        const QString shown = FloatText(f);
        if (!IsValidNumber(10, shown, 999) || std::fabs(Val(shown) - f) > 1e-3 * std::max(1.0, std::fabs(double(f))))
            std::abort();
    }
    return 0;
}
