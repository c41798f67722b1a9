// color.cpp: palette, named colours and named variables (see color.h).
#include "engine/core/color.h"

#include <string>
#include <vector>

#include "engine/core/ini.h"
#include "engine/core/log.h"

namespace {

/** Largest palette id. */
constexpr int32_t COLOR_ID_MAX = 65535;

struct CPaletteEntry {
    int32_t r = 0, g = 0, b = 255;
    uint8_t defined = 0;
};
struct CNamedColor {
    std::string name;
    int32_t r = 0, g = 0, b = 0;
    uint8_t valid = 1;
};
struct CVariable {
    std::string name;
    int32_t value = 0;
    uint8_t valid = 1;
};
struct CTextLoaderEntry {
    std::string a, b, c;
};

enum : uint8_t { COLOR_MODE_PALETTE = 0, COLOR_MODE_NAMED = 1 };

/** The palette and the caches. */
struct CColorState {
    std::vector<CPaletteEntry> palette;
    std::vector<CNamedColor> namedColors;
    std::vector<CVariable> variables;
    std::vector<CTextLoaderEntry> textLoader;
};

/** The colour state, made on first use and never destroyed (safe during static
 *  destruction at exit). */
CColorState& colorState()
{
    static CColorState* const state = new CColorState();
    return *state;
}

int32_t g_lastVariable = -1;
int32_t g_textLoaderSelected = -1;
uint8_t g_mode = COLOR_MODE_PALETTE;
int32_t g_selectedId = -1;
int32_t g_selectedNamed = -1;
ColorFallbackFn g_fallback = nullptr;

/** The selected colour's components; false when nothing is selected. */
bool colorSelected(int32_t* r, int32_t* g, int32_t* b)
{
    const CColorState& st = colorState();
    if (g_mode == COLOR_MODE_NAMED) {
        if (g_selectedNamed < 0 || g_selectedNamed >= static_cast<int32_t>(st.namedColors.size())) return false;
        const CNamedColor& c = st.namedColors[static_cast<size_t>(g_selectedNamed)];
        *r = c.r, *g = c.g, *b = c.b;
        return true;
    }
    if (g_selectedId < 0 || g_selectedId >= static_cast<int32_t>(st.palette.size())) return false;
    const CPaletteEntry& c = st.palette[static_cast<size_t>(g_selectedId)];
    *r = c.r, *g = c.g, *b = c.b;
    return true;
}

}  // namespace

/** Defines a palette colour and selects it. */
void colorDefine(int32_t id, int32_t red, int32_t green, int32_t blue)
{
    if (id < 0 || id > COLOR_ID_MAX) {
        logError("[colorDefine] colId out of range (%d)\n", id);
        return;
    }
    std::vector<CPaletteEntry>& palette = colorState().palette;
    if (static_cast<int32_t>(palette.size()) <= id) palette.resize(static_cast<size_t>(id) + 1);
    palette[static_cast<size_t>(id)] = CPaletteEntry{red, green, blue, 1};
    g_mode = COLOR_MODE_PALETTE;
    g_selectedId = id;
}

/** Selects a palette colour, or hands an undefined id to the fallback selector. */
void colorSelectById(int32_t id)
{
    const std::vector<CPaletteEntry>& palette = colorState().palette;
    if (id >= 0 && id < static_cast<int32_t>(palette.size()) && palette[static_cast<size_t>(id)].defined) {
        g_mode = COLOR_MODE_PALETTE;
        g_selectedId = id;
        return;
    }
    if (g_fallback != nullptr) g_fallback(id);
    else logError("[colorSelectById] colId %d is not defined\n", id);
}

/** Selects a named colour. */
void colorSelectByName(const char* name)
{
    g_mode = COLOR_MODE_NAMED;
    g_selectedNamed = -1;
    if (name == nullptr) name = "";
    std::vector<CNamedColor>& named = colorState().namedColors;
    for (size_t i = 0; i < named.size(); ++i) {
        if (named[i].name == name) {
            g_selectedNamed = static_cast<int32_t>(i);
            return;
        }
    }
    CNamedColor c;
    c.name = name;
    if (!colorNameDefined(name)) colorLogMissingName(name);
    c.r = iniGetInt(COLOR_FILE, name, "r");
    c.g = iniGetInt(COLOR_FILE, name, "g");
    c.b = iniGetInt(COLOR_FILE, name, "b");
    named.push_back(c);
    g_selectedNamed = static_cast<int32_t>(named.size()) - 1;
}

/** See color.h. */
bool colorNameDefined(const char* name)
{
    const char* r = iniGetString(COLOR_FILE, name != nullptr ? name : "", "r", "");
    return r != nullptr && r[0] != '\0';
}

/** See color.h. */
void colorLogMissingName(const char* name)
{
    logWarning("[color] \"%s\" is not in %s: drawn black\n", name != nullptr ? name : "", COLOR_FILE);
}

/** Empties the palette. */
void colorResetPalette()
{
    colorState().palette.clear();
    g_mode = COLOR_MODE_PALETTE;
    g_selectedId = -1;
}

/** Red of the selected colour. */
uint8_t colorCurrentR()
{
    int32_t r = 0, g = 0, b = 0;
    return colorSelected(&r, &g, &b) ? colorClampByte(r) : 0;
}

/** Green of the selected colour. */
uint8_t colorCurrentG()
{
    int32_t r = 0, g = 0, b = 0;
    return colorSelected(&r, &g, &b) ? colorClampByte(g) : 0;
}

/** Blue of the selected colour. */
uint8_t colorCurrentB()
{
    int32_t r = 0, g = 0, b = 0;
    return colorSelected(&r, &g, &b) ? colorClampByte(b) : 0;
}

/** Installs the selector of ids the palette does not hold. */
void colorSetFallbackSelector(ColorFallbackFn fallback) { g_fallback = fallback; }

/** The named variable, cached after the first read. */
int32_t variableGet(const char* name)
{
    if (name == nullptr) name = "";
    std::vector<CVariable>& variables = colorState().variables;
    for (size_t i = 0; i < variables.size(); ++i) {
        if (variables[i].name == name) {
            g_lastVariable = static_cast<int32_t>(i);
            return variables[i].value;
        }
    }
    CVariable v;
    v.name = name;
    v.value = iniGetInt(VARIABLE_FILE, name, "v");
    variables.push_back(v);
    g_lastVariable = static_cast<int32_t>(variables.size()) - 1;
    return v.value;
}

/** Empties the variable cache. */
void variableClearCache()
{
    colorState().variables.clear();
    g_lastVariable = -1;
}

/** Empties the text-loader cache. */
void textloaderClearCache()
{
    colorState().textLoader.clear();
    g_textLoaderSelected = -1;
}

/** Empties every colour cache and selection. */
void colorResetAll()
{
    colorResetPalette();
    colorState().namedColors.clear();
    g_selectedNamed = -1;
    variableClearCache();
    textloaderClearCache();
}
