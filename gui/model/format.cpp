// format.cpp: printf-style text into owned strings and numbers with thousands separators.
#include "gui/model/format.h"

#include <cstdio>
#include <vector>

/** printf-style formatting into a new string; a null format gives "". */
std::string textFormat(const char* format, ...)
{
    if (!format) return std::string();
    va_list args;
    va_start(args, format);
    std::string out = textFormatV(format, args);
    va_end(args);
    return out;
}

/** textFormat with a va_list: measures first, then formats into a string of that size. */
std::string textFormatV(const char* format, va_list args)
{
    if (!format) return std::string();
    char small[256];
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n < 0) return std::string();
    if (n < static_cast<int>(sizeof small)) return std::string(small, static_cast<size_t>(n));
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    return std::string(big.data(), static_cast<size_t>(n));
}

/** Formats into small when it fits, else into spill; see format.h. */
std::string_view textFormatInto(char* small, size_t smallSize, std::string& spill, const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(small, smallSize, format, copy);
    va_end(copy);
    if (n < 0) return std::string_view();
    if (static_cast<size_t>(n) < smallSize) return std::string_view(small, static_cast<size_t>(n));
    spill = textFormatV(format, args);
    return spill;
}

/** The value with "," between groups of three digits, "-" in front when negative. */
std::string formatThousands(int32_t value) { return formatThousands64(value); }

/** formatThousandsAppend into a new string. */
std::string formatThousands64(int64_t value)
{
    std::string out;
    formatThousandsAppend(out, value);
    return out;
}

/** Thousands separators over the magnitude (as unsigned, so INT64_MIN has one too). */
void formatThousandsAppend(std::string& out, int64_t value)
{
    const bool negative = value < 0;
    uint64_t magnitude = negative ? 0u - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[32];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    const size_t needed = out.size() + static_cast<size_t>(n + n / 3 + 1);
    if (out.capacity() < needed) out.reserve(needed);
    if (negative) out.push_back('-');
    for (int i = n - 1; i >= 0; --i) {
        out.push_back(digits[i]);
        if (i > 0 && i % 3 == 0) out.push_back(',');
    }
}

/** "%.2f" of the value. */
std::string formatFloat2(float value) { return textFormat("%.2f", static_cast<double>(value)); }

namespace {
/** Each marker (a two-byte "%d" or "%s") of the text becomes the value; "%%" becomes "%". */
std::string textWithValue(const char* text, char marker, const std::string& value)
{
    std::string out;
    if (text == nullptr) return out;
    for (const char* c = text; *c != 0; ++c) {
        if (c[0] == '%' && c[1] == marker) {
            out += value;
            ++c;
        } else if (c[0] == '%' && c[1] == '%') {
            out += '%';
            ++c;
        } else {
            out += *c;
        }
    }
    return out;
}
}  // namespace

/** Each "%d" of the text becomes the value and "%%" becomes "%". */
std::string textWithInt(const char* text, int32_t value) { return textWithValue(text, 'd', std::to_string(value)); }

/** Each "%s" of the text becomes the value and "%%" becomes "%". */
std::string textWithString(const char* text, const std::string& value) { return textWithValue(text, 's', value); }
