// format.h: the program's shared text formatting (printf-style text, thousands separators).
//
// Every result is an owned string: a caller may keep as many as it likes, for as
// long as it likes. Player or data text is passed as an argument ("%s"), never as
// the format.
#pragma once
#include "engine/core/log.h"

#include <cstdarg>
#include <cstdint>
#include <string>
#include <string_view>

/** printf-style formatting into a new string; a null format gives "". */
std::string textFormat(const char* format, ...) VK_PRINTF(1, 2);
/** textFormat with a va_list. */
std::string textFormatV(const char* format, va_list args) VK_PRINTF(1, 0);
/** Formats into the caller's buffer small when the text fits, else into spill (which then
 *  owns it); returns the text. A failed format gives an empty text. */
std::string_view textFormatInto(char* small, size_t smallSize, std::string& spill, const char* format, va_list args)
    VK_PRINTF(4, 0);
/** The value with "," between groups of three digits, "-" in front when negative. */
std::string formatThousands(int32_t value);
/** formatThousands for the whole int64 range (INT64_MIN included). */
std::string formatThousands64(int64_t value);
/** Appends formatThousands64 of the value to out (no new string: out keeps its memory). */
void formatThousandsAppend(std::string& out, int64_t value);
/** A translated text with its numbers filled in safely (the text is never a format): each
 *  "%d" becomes the value, "%%" becomes "%"; anything else is kept as it is. */
std::string textWithInt(const char* text, int32_t value);
/** The same with "%s" filled by a text. */
std::string textWithString(const char* text, const std::string& value);
/** "%.2f" of the value. */
std::string formatFloat2(float value);
