// font.cpp: the font cache: opening fonts, making glyphs, measuring and printing strings.
#include "engine/gfx/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/file.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"

CEngineFontCache fontCache;

namespace {

/** Name of the default font (from "data/fonts/fonts.ini"); fallback of fonts that fail. */
std::string fontDefaultName = FONT_DEFAULT_NAME;
/** SDL_ttf was started by fontInit. */
bool fontTtfStarted = false;
/** One-time notices of the quote simulation (printing and measuring). */
bool fontQuoteNoticePrint = false;
bool fontQuoteNoticeMeasure = false;

/** Bytes of the typographic quotes that are drawn as straight quotes (single, double). */
constexpr uint8_t FONT_QUOTE_SINGLE_LEFT = 145;
constexpr uint8_t FONT_QUOTE_SINGLE_RIGHT = 146;
constexpr uint8_t FONT_QUOTE_DOUBLE_LEFT = 147;
constexpr uint8_t FONT_QUOTE_DOUBLE_RIGHT = 148;
/** The first byte that makes a glyph (space); bytes below are control bytes. */
constexpr uint8_t FONT_FIRST_GLYPH = 32;

/** Key of the font index: name and size. */
std::string fontKey(const std::string& name, int32_t size) { return name + '\x1f' + std::to_string(size); }

/** Maps the typographic quotes to straight ones; sets *simulated when it did. */
uint8_t fontSimulateQuote(uint8_t byte, bool* simulated)
{
    if (byte == FONT_QUOTE_SINGLE_LEFT || byte == FONT_QUOTE_SINGLE_RIGHT) {
        *simulated = true;
        return '\'';
    }
    if (byte == FONT_QUOTE_DOUBLE_LEFT || byte == FONT_QUOTE_DOUBLE_RIGHT) {
        *simulated = true;
        return '"';
    }
    return byte;
}

/** The byte a text byte is drawn as (typographic quotes as straight ones). The first
 *  simulated quote logs a notice naming the caller, once per flag. */
uint8_t fontTextByte(char c, bool& noticeShown, const char* caller)
{
    bool simulated = false;
    const uint8_t byte = fontSimulateQuote(static_cast<uint8_t>(c), &simulated);
    if (simulated && !noticeShown) {
        noticeShown = true;
        logNotice("[%s] Used extended ASCII simulator ('\"), assumed the font does not have those implemented.\n",
                  caller);
    }
    return byte;
}

/** Logs and clears a pending platform error with the given format (one %s). */
void fontLogPendingError(bool warning, const char* what)
{
    const char* error = SDL_GetError();
    if (error == nullptr || error[0] == '\0') return;
    if (warning) logWarning("%s(\"%s\")\n", what, error);
    else logNotice("%s(\"%s\")\n", what, error);
    SDL_ClearError();
}

/** Closes a slot's font and frees its glyphs; the slot becomes free. */
void fontCloseSlot(CEngineFontCache::CFont& slot)
{
    for (CEngineFontCache::CGlyph& glyph : slot.glyphs) {
        if (glyph.status == FONT_GLYPH_READY) fontCache.unload(glyph);
        const int32_t imageId = glyph.imageId;  // the image slot is filled again by the next font here
        glyph = CEngineFontCache::CGlyph();
        glyph.imageId = imageId;
    }
    if (slot.font != nullptr) TTF_CloseFont(slot.font);
    slot.font = nullptr;
    slot.loaded = 0;
}

/** Removes the index entries that lead to a slot. */
void fontForgetSlot(int32_t slot)
{
    for (auto it = fontCache.index.begin(); it != fontCache.index.end();) {
        if (it->second == slot) it = fontCache.index.erase(it);
        else ++it;
    }
}

/** The first slot from 0 that holds no font; -1 when all are taken. */
int32_t fontFirstFreeSlot()
{
    for (int32_t i = 0; i < FONT_SLOT_COUNT; i++)
        if (!fontCache.fonts[i].loaded) return i;
    return -1;
}

/** Whether an image id still is a glyph image that a glyph may fill again. */
bool fontIsGlyphImage(int32_t id)
{
    return id > 0 && id < static_cast<int32_t>(engineImages.size()) &&
           engineImages[static_cast<size_t>(id)].specialType == IMAGE_SPECIAL_FONT &&
           engineImages[static_cast<size_t>(id)].status == IMAGE_STATUS_LOADED;
}

}  // namespace

// [SECTION] Paths and settings

/** Path of a font name: "data/fonts/" + name, plus ".ttf" when the name has no ".". */
std::string fontPathOf(const char* name)
{
    std::string path = FONT_FOLDER;
    path += name != nullptr ? name : "";
    if (name == nullptr || std::strchr(name, '.') == nullptr) path += ".ttf";
    return path;
}

/** Reads "<path>.settings.ini" [font]; defaults when the file is missing. */
CFontSettings fontReadSettings(const std::string& fontPath)
{
    CFontSettings settings;
    const std::string file = fontPath + ".settings.ini";
    if (!fExists(file.c_str())) return settings;
    settings.overrideAdvanceWithWidth = iniGetInt(file.c_str(), "font", "overrideAdvanceWithWidth", "1");
    settings.centerLetterJ = iniGetInt(file.c_str(), "font", "centerLetter_J", "0") != 0 ? 1 : 0;
    return settings;
}

/** Lines are moved by one unit toward the font's centre when its ascent and descent do
 *  not add up to its size (sizes of 10 and more only). */
int32_t fontVerticalOffset(int32_t size, int32_t ascent, int32_t descent)
{
    const int32_t d = size - ascent + descent + 1;
    if (d == 0 || size < 10) return 0;
    return d > 0 ? 1 : -1;
}

// [SECTION] Start-up and slots

/** Starts SDL_ttf and opens the default font into slot 1. */
void fontInit()
{
    if (!fontTtfStarted) {
        if (TTF_Init() == 0) fontTtfStarted = true;
        else logError("[font] fontInit - TTF_Init failed (%s).\n", TTF_GetError());
    }
    SDL_version compiled;
    SDL_TTF_VERSION(&compiled);
    const SDL_version* linked = TTF_Linked_Version();
    logNotice("SDL_TTF_version - CompiledVersion: %d.%d.%d  LinkedVersion: %d.%d.%d\n", compiled.major, compiled.minor,
              compiled.patch, linked->major, linked->minor, linked->patch);
    fontLogPendingError(true, "SDL_TTF");

    char name[256];
    std::snprintf(name, sizeof(name), "%s", iniGetString(FONT_INI_FILE, "default", "font", FONT_DEFAULT_NAME));
    int32_t size = iniGetInt(FONT_INI_FILE, "default", "size", FONT_DEFAULT_SIZE);
    if (size < 1 || size > FONT_SIZE_MAX) {
        logError("[font] fontInit - default size %d outside 1..%d, using %s\n", size, FONT_SIZE_MAX, FONT_DEFAULT_SIZE);
        size = std::atoi(FONT_DEFAULT_SIZE);
    }
    fontDefaultName = name;

    fontForgetSlot(FONT_DEFAULT_SLOT);
    if (createFont(FONT_DEFAULT_SLOT, name, size)) fontCache.index[fontKey(name, size)] = FONT_DEFAULT_SLOT;
    else logError("[font] fontInit - the default font '%s' (size %d) could not be opened.\n", name, size);
    fontCache.selectFont(FONT_DEFAULT_SLOT);
}

/** Closes every font and shuts SDL_ttf down. */
void fontQuit()
{
    for (CEngineFontCache::CFont& slot : fontCache.fonts) {
        if (slot.loaded || slot.font != nullptr) fontCloseSlot(slot);
        slot = CEngineFontCache::CFont();  // glyph image ids are not kept past the run
    }
    fontCache.index.clear();
    fontCache.current = FONT_DEFAULT_SLOT;
    if (fontTtfStarted) TTF_Quit();
    fontTtfStarted = false;
}

/** Opens a font file at a size into a slot record; the slot stays unloaded on failure. */
void LoadFont(CEngineFontCache::CFont& slot, const char* name, int32_t size, uint8_t renderMode)
{
    slot.name = name != nullptr ? name : "";
    slot.size = size;
    slot.loaded = 0;
    const std::string path = fontPathOf(name);
    slot.font = fontTtfStarted && size > 0 ? TTF_OpenFont(path.c_str(), size) : nullptr;
    fontLogPendingError(false, "[font][create] SDL_TTF");
    if (slot.font == nullptr) return;

    const CFontSettings settings = fontReadSettings(path);
    slot.overrideAdvanceWithWidth = settings.overrideAdvanceWithWidth;
    slot.glyphs[FONT_LETTER_J].centre = settings.centerLetterJ;
    slot.verticalOffset = fontVerticalOffset(size, TTF_FontAscent(slot.font), TTF_FontDescent(slot.font));
    slot.renderMode = renderMode;
    slot.loaded = 1;
}

/** Opens a font into a slot (a font already there is closed first); 1 when it opened. */
int32_t createFont(int32_t slot, const char* name, int32_t size)
{
    if (static_cast<uint32_t>(slot) >= static_cast<uint32_t>(FONT_SLOT_COUNT)) {
        logError("[font] createFont - invalid id\n");
        return 0;
    }
    CEngineFontCache::CFont& record = fontCache.fonts[slot];
    if (record.loaded || record.font != nullptr) {
        fontCloseSlot(record);
        fontForgetSlot(slot);
    }
    LoadFont(record, name, size, fontCache.renderMode);
    return record.loaded;
}

/** Selects the font of a name and size; a font that cannot be opened is served by the
 *  default font at that size, and the answer is remembered so it is not tried again. */
int32_t setFont(const char* name, int32_t size)
{
    std::string wanted = name != nullptr ? name : "";
    if (wanted.empty()) {
        const CEngineFontCache::CFont& current = fontCache.fonts[fontCache.current];
        wanted = current.loaded ? current.name : fontDefaultName;
    }
    const std::string key = fontKey(wanted, size);
    const auto found = fontCache.index.find(key);
    if (found != fontCache.index.end()) {
        if (found->second < 0) return 0;
        if (fontCache.fonts[found->second].loaded) return fontCache.selectFont(found->second);
        fontCache.index.erase(found);
    }

    const int32_t slot = fontFirstFreeSlot();
    if (slot < 0) return 0;  // every slot holds a font: the current one stays
    if (createFont(slot, wanted.c_str(), size)) {
        fontCache.index[key] = slot;
        return fontCache.selectFont(slot);
    }

    // The font did not open: the slot stays free and the default font serves the request.
    int32_t fallback = -1;
    if (wanted != fontDefaultName && setFont(fontDefaultName.c_str(), size)) fallback = fontCache.current;
    else if (fontCache.fonts[FONT_DEFAULT_SLOT].loaded) fallback = FONT_DEFAULT_SLOT;
    logWarning("[font] setFont - '%s' (size %d) could not be opened, the default font is used.\n", wanted.c_str(),
               size);
    fontCache.index[key] = fallback;
    if (fallback < 0) return 0;
    return fontCache.selectFont(fallback);
}

/** Drops every made glyph of every font; they are made again on their next use. */
void fontUnloadAll()
{
    logNotice("[font] Unload cache, all fonts, all glyphs.\n");
    for (CEngineFontCache::CFont& slot : fontCache.fonts)
        for (CEngineFontCache::CGlyph& glyph : slot.glyphs)
            if (glyph.status == FONT_GLYPH_READY) fontCache.unload(glyph);
}

// [SECTION] The cache

/** Makes a slot current and its size the line height. */
int32_t CEngineFontCache::selectFont(int32_t slot)
{
    if (static_cast<uint32_t>(slot) >= static_cast<uint32_t>(FONT_SLOT_COUNT)) {
        logError("[font] setFont - invalid id\n");
        return 0;
    }
    current = slot;
    textCursor.lineHeight = fonts[slot].size;
    return 1;
}

/** The glyph of a byte in the current font, made on first use; nullptr without a font. */
CEngineFontCache::CGlyph* CEngineFontCache::glyphOf(uint8_t byte)
{
    CFont& font = fonts[current];
    if (!font.loaded) return nullptr;
    CGlyph& glyph = font.glyphs[byte];
    if (glyph.status == FONT_GLYPH_NOT_MADE && byte >= FONT_FIRST_GLYPH) glyph.create(font, byte);
    return &glyph;
}

/** Width of the text in the current font. */
int32_t CEngineFontCache::getStringLen(const char* text)
{
    if (text == nullptr || !fonts[current].loaded) return 0;
    const int32_t highest = fonts[current].highestCharacter;
    int32_t width = 0;
    for (const char* p = text; *p != '\0'; p++) {
        const uint8_t byte = fontTextByte(*p, fontQuoteNoticeMeasure, "CEngineFontCache::getStringLen");
        if (byte > highest) {
            logFatalError("[error] fontCache: getStringLen invalid character (out of range)! (%d)\n", byte);
            return 0;
        }
        if (byte < FONT_FIRST_GLYPH) continue;
        const CGlyph* glyph = glyphOf(byte);
        if (glyph != nullptr && glyph->status == FONT_GLYPH_READY) width += glyph->advance;
    }
    return width;
}

/** Draws the text from x on the line at y; the pen moves by each glyph's advance. */
void CEngineFontCache::printChar(const char* text, int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue,
                                 int32_t alpha)
{
    if (text == nullptr || !fonts[current].loaded) return;
    CFont& font = fonts[current];
    font.penX = x;
    for (const char* p = text; *p != '\0'; p++) {
        const uint8_t byte = fontTextByte(*p, fontQuoteNoticePrint, "CEngineFontCache::printChar");
        if (byte > font.highestCharacter) {
            logFatalError("[CEngineFontCache::printChar] invalid character (out of range)! (%d)\n", byte);
            continue;
        }
        if (byte < FONT_FIRST_GLYPH) continue;
        const CGlyph* glyph = glyphOf(byte);
        if (glyph == nullptr || glyph->status != FONT_GLYPH_READY) continue;
        const int32_t drawX = font.penX - (glyph->centre ? glyph->width / 2 : 0);
        if (byte > FONT_FIRST_GLYPH) glyph->render(drawX, y, red, green, blue, alpha);
        font.penX += glyph->advance;
    }
}

/** Draws each glyph at its eight neighbours at the distance; the pen moves once per glyph. */
void CEngineFontCache::printCharOutlined(const char* text, int32_t x, int32_t y, int32_t red, int32_t green,
                                         int32_t blue, int32_t alpha, int32_t distance)
{
    if (text == nullptr || !fonts[current].loaded) return;
    static const int32_t steps[8][2] = {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}};
    CFont& font = fonts[current];
    font.penX = x;
    for (const char* p = text; *p != '\0'; p++) {
        bool simulated = false;
        const uint8_t byte = fontSimulateQuote(static_cast<uint8_t>(*p), &simulated);
        if (byte < FONT_FIRST_GLYPH) continue;
        const CGlyph* glyph = glyphOf(byte);
        if (glyph == nullptr || glyph->status != FONT_GLYPH_READY) continue;
        const int32_t drawX = font.penX - (glyph->centre ? glyph->width / 2 : 0);
        if (byte > FONT_FIRST_GLYPH)
            for (const auto& step : steps)
                glyph->render(drawX + step[0] * distance, y + step[1] * distance, red, green, blue, alpha);
        font.penX += glyph->advance;
    }
}

/** Draws the text count times, stepping (dx, dy) from (x, y) before each copy. */
void CEngineFontCache::printOutline(const char* text, int32_t x, int32_t dx, int32_t y, int32_t dy, int32_t count,
                                    int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    for (int32_t i = 1; i <= count; i++) printChar(text, x + dx * i, y + dy * i, red, green, blue, alpha);
}

/** Frees a glyph's pixels (its own copy and its image's) and textures; status 0. The glyph
 *  keeps its image slot and fills it again when it is made next. */
void CEngineFontCache::unload(CGlyph& glyph)
{
    if (glyph.status != FONT_GLYPH_READY) {
        logWarning("[CEngineFontCache] unload() status=%d (should be 2)\n", glyph.status);
        if (fontIsGlyphImage(glyph.imageId) && !engineImages[static_cast<size_t>(glyph.imageId)].pixels.empty())
            logWarning("[CEngineFontCache] unload() possible memory leak (imageId exists)?\n");
        if (!glyph.pixels.empty()) logWarning("[CEngineFontCache] unload() memory leak (image buffer)?\n");
    }
    if (fontIsGlyphImage(glyph.imageId)) {
        gImageReleaseTextures(glyph.imageId);
        gFreeImagePixels(glyph.imageId);
    }
    glyph.pixels.clear();
    glyph.pixels.shrink_to_fit();
    glyph.status = FONT_GLYPH_NOT_MADE;
}

// [SECTION] Glyphs

/** Renders the glyph of one byte with SDL_ttf in white and gives it to a glyph image. */
void CEngineFontCache::CGlyph::create(const CFont& font, uint8_t byte)
{
    if (status != FONT_GLYPH_NOT_MADE) {
        logError("[CEngineFontCache::CGlyph::create] glyph (#%d) status=%d (should be 0)!\n", byte, status);
        return;
    }
    width = height = minx = maxx = miny = maxy = advance = 0;
    pixels.clear();
    if (byte < FONT_FIRST_GLYPH || font.font == nullptr) return;

    const SDL_Color white = {255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (font.renderMode == 1) {
        surface = TTF_RenderGlyph_Blended(font.font, byte, white);
    } else {
        SDL_Surface* plain = TTF_RenderGlyph_Solid(font.font, byte, white);
        if (plain != nullptr) {
            surface = SDL_ConvertSurfaceFormat(plain, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(plain);
        }
    }
    if (surface == nullptr) {
        status = FONT_GLYPH_FAILED;
        SDL_ClearError();
        logNotice("[font][CEngineFontCache::CGlyph::create] glyph (#%d) Failed (probably glyph not found).\n", byte);
        return;
    }
    if (surface->format->BytesPerPixel != 4) {
        status = FONT_GLYPH_FAILED;
        logError("[font][CEngineFontCache::CGlyph::create] invalid BPP (%d).\n", surface->format->BytesPerPixel);
        SDL_FreeSurface(surface);
        return;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (rgba == nullptr) {
        status = FONT_GLYPH_FAILED;
        logError("[font][CEngineFontCache::CGlyph::create] glyph (#%d) conversion failed (%s).\n", byte,
                 SDL_GetError());
        SDL_ClearError();
        return;
    }

    width = rgba->w;
    height = rgba->h;
    int glyphMinx = 0, glyphMaxx = 0, glyphMiny = 0, glyphMaxy = 0, glyphAdvance = 0;
    if (TTF_GlyphMetrics(font.font, byte, &glyphMinx, &glyphMaxx, &glyphMiny, &glyphMaxy, &glyphAdvance) == 0) {
        minx = glyphMinx;
        maxx = glyphMaxx;
        miny = glyphMiny;
        maxy = glyphMaxy;
        advance = glyphAdvance;
    }
    if (font.overrideAdvanceWithWidth) advance = width;

    // The glyph's own copy runs bottom-up, the image's top-down.
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> topDown(rowBytes * static_cast<size_t>(height));
    pixels.resize(topDown.size());
    SDL_LockSurface(rgba);
    for (int32_t row = 0; row < height; row++) {
        const uint8_t* src = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
        std::memcpy(&topDown[static_cast<size_t>(row) * rowBytes], src, rowBytes);
        std::memcpy(&pixels[static_cast<size_t>(height - 1 - row) * rowBytes], src, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);

    if (fontIsGlyphImage(imageId)) gImageReleaseTextures(imageId);
    else imageId = gCreateGlyphImage(font.atlasId);
    if (imageId > 0) gSetImagePixels(imageId, width, height, std::move(topDown));
    status = FONT_GLYPH_READY;
}

/** Draws a ready glyph's image in the colour; the drawing colour is restored afterwards. */
void CEngineFontCache::CGlyph::render(int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue,
                                      int32_t alpha) const
{
    if (status == FONT_GLYPH_NOT_MADE) {
        logError("[font][CEngineFontCache::CGlyph::render] - status=0! - ABORTED\n");
        return;
    }
    if (status != FONT_GLYPH_READY || imageId <= 0 || width <= 0 || height <= 0) return;
    const int32_t oldR = gGetVariable(GFX_VAR_COLOR_R, 0);
    const int32_t oldG = gGetVariable(GFX_VAR_COLOR_G, 0);
    const int32_t oldB = gGetVariable(GFX_VAR_COLOR_B, 0);
    const int32_t oldA = gGetVariable(GFX_VAR_COLOR_A, 0);
    gSetColorRGBA(red, green, blue, alpha);
    gBlit(imageId, x, y);
    gSetColorRGBA(oldR, oldG, oldB, oldA);
}
