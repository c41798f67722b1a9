// number.h: text-to-number conversions with range checks.
//
// They read like the C library's atoi/atof (leading blanks skipped, digits up to the
// first other character, 0 when there are none) but never overflow: values beyond the
// type's range are clamped to it, and a float that is not a number reads as 0.
#pragma once
#include <cstdint>

/** Integer of the text's leading digits, clamped to the int32 range; 0 for none/null. */
int32_t numParseInt(const char* text);
/** Float of the text's leading number, clamped to the float range; 0 for none/NaN/null. */
float numParseFloat(const char* text);
