// number.cpp: text-to-number conversions with range checks (see number.h).
#include "engine/core/number.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

/** Integer of the text's leading digits, clamped to the int32 range. */
int32_t numParseInt(const char* text)
{
    if (text == nullptr) return 0;
    const long long v = strtoll(text, nullptr, 10);
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

/** Float of the text's leading number, clamped to the float range. */
float numParseFloat(const char* text)
{
    if (text == nullptr) return 0.0f;
    const double v = strtod(text, nullptr);
    if (std::isnan(v)) return 0.0f;
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return static_cast<float>(v);
}
