// color.h: the selected colour (palette by colId or named from "data/color.ini") and
// the named integer variables of "data/variable.ini".
//
// Drawing and text calls read the selected colour's red, green and blue. Named colours
// and variables are read once and cached for the run. The colour image lookup
// (colorFromImage) needs the image table and lives in engine/gfx/engine_color_image.h.
#pragma once
#include <algorithm>
#include <cstdint>

/** File of the named colours (section = name, keys r, g, b). */
constexpr const char* COLOR_FILE = "data/color.ini";
/** File of the named variables (section = name, key v). */
constexpr const char* VARIABLE_FILE = "data/variable.ini";

/** A colour component clamped to 0..255. */
inline uint8_t colorClampByte(int32_t value) { return static_cast<uint8_t>(std::clamp(value, 0, 255)); }

/** Defines palette colour id (0..65535) and selects it. */
void colorDefine(int32_t id, int32_t red, int32_t green, int32_t blue);
/** Selects palette colour id; an undefined id goes to the fallback selector. */
void colorSelectById(int32_t id);
/** Selects a named colour, reading it from data/color.ini on first use (missing: black,
 *  and the name is logged once, as a warning). */
void colorSelectByName(const char* name);
/** Whether data/color.ini has the named colour (its section with a key "r"). */
bool colorNameDefined(const char* name);
/** Logs once per name that a colour the code asks for is not in data/color.ini. */
void colorLogMissingName(const char* name);
/** Empties the palette; nothing is selected. */
void colorResetPalette();
/** Components of the selected colour (low byte); 0 when nothing is selected. */
uint8_t colorCurrentR();
uint8_t colorCurrentG();
uint8_t colorCurrentB();

/** Handles an id the palette does not hold (the interface kit's fixed colour table
 *  defines ids 1 to 34 through colorDefine). */
using ColorFallbackFn = void (*)(int32_t id);
/** Installs the selector of ids the palette does not hold (none: such ids are logged). */
void colorSetFallbackSelector(ColorFallbackFn fallback);

/** The named variable (read from data/variable.ini on first use; missing: 0). */
int32_t variableGet(const char* name);
/** Empties the variable cache (a later variableGet reads the file again). */
void variableClearCache();
/** Empties the text-loader cache (nothing fills it; kept for the developer tools). */
void textloaderClearCache();

/** Empties every colour cache and selection (tests). */
void colorResetAll();
