// Any text with any flags and maximum: the check answers, and whatever it accepts reads as a
// number within the maximum.
#include "core/shell/Numeric.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 4)
        return 0;
    int16_t flags, maximum;
    std::memcpy(&flags, data, 2);
    std::memcpy(&maximum, data + 2, 2);
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 4), qsizetype(size - 4));
    const bool valid = IsValidNumber(flags, text, maximum);
    if (valid && flags != 0) {
        const double v = Val(text);
        if (!std::isfinite(v) || std::fabs(v) > maximum)
            std::abort();
    }
    return 0;
}
