// font.h: the font cache: TrueType fonts opened with SDL_ttf, one glyph image per byte.
//
// Up to 256 fonts (a font file at one pixel size) are kept open for the run and found by
// name and size through a hash index. Each font holds 256 glyphs, one per byte value (text
// is 8-bit: one byte is one glyph); a glyph is rendered by SDL_ttf the first time it is
// needed, becomes a small engine image and is drawn with gBlit in the requested colour.
// A font that cannot be opened leaves its slot free and the request falls back to the
// default font of "data/fonts/fonts.ini" at the same size.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

/** Number of font slots of the cache. */
constexpr int32_t FONT_SLOT_COUNT = 256;
/** Glyphs per font: one per byte value. */
constexpr int32_t FONT_GLYPH_COUNT = 256;
/** Highest byte a font draws. */
constexpr int32_t FONT_HIGHEST_CHARACTER = 255;
/** Folder of the font files and their settings files. */
constexpr const char* FONT_FOLDER = "data/fonts/";
/** The file naming the default font. */
constexpr const char* FONT_INI_FILE = "data/fonts/fonts.ini";
/** Default font name and size when "data/fonts/fonts.ini" does not name one. */
constexpr const char* FONT_DEFAULT_NAME = "arial";
constexpr const char* FONT_DEFAULT_SIZE = "16";
/** The default font's size read from the font table is kept in 1..FONT_SIZE_MAX (the
 *  screens ask for 35 at most). */
constexpr int32_t FONT_SIZE_MAX = 256;
/** Slot of the default font opened by fontInit. */
constexpr int32_t FONT_DEFAULT_SLOT = 1;
/** Byte of the letter "j" (its glyph can be centred by the font's settings file). */
constexpr int32_t FONT_LETTER_J = 106;

/** Glyph status values. */
constexpr int32_t FONT_GLYPH_NOT_MADE = 0;
constexpr int32_t FONT_GLYPH_READY = 2;
constexpr int32_t FONT_GLYPH_FAILED = -1;

/** The one font cache. */
class CEngineFontCache {
public:
    struct CFont;

    /** One glyph of a font: metrics from SDL_ttf and the engine image that draws it. */
    struct CGlyph {
        int32_t status = FONT_GLYPH_NOT_MADE;  ///< 0 not made, 2 ready, -1 failed
        int32_t width = 0;
        int32_t height = 0;
        int32_t minx = 0;
        int32_t maxx = 0;
        int32_t miny = 0;
        int32_t maxy = 0;
        int32_t advance = 0;
        uint8_t centre = 0;           ///< drawn half its width further left
        std::vector<uint8_t> pixels;  ///< RGBA copy, rows bottom-up
        int32_t imageId = 0;          ///< glyph image (special type FONT (GLYPH)), 0 none

        /** Renders the glyph of one byte in the given font (status must be 0). */
        void create(const CFont& font, uint8_t byte);
        /** Draws a ready glyph at (x, y) in the colour (clamped); the drawing colour is
         *  restored afterwards. */
        void render(int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue, int32_t alpha) const;
    };

    /** One font slot: a font file opened at one pixel size. */
    struct CFont {
        int32_t size = 0;
        int32_t loaded = 0;
        TTF_Font* font = nullptr;
        std::string name;
        int32_t penX = 0;
        int32_t highestCharacter = FONT_HIGHEST_CHARACTER;
        int32_t atlasId = 0;
        CGlyph glyphs[FONT_GLYPH_COUNT];
        uint8_t renderMode = 1;
        int32_t verticalOffset = 0;
        int32_t overrideAdvanceWithWidth = 1;
    };

    uint8_t renderMode = 1;  ///< 1 anti-aliased ("blended") glyphs, 0 plain
    CFont fonts[FONT_SLOT_COUNT];
    int32_t current = FONT_DEFAULT_SLOT;  ///< the current font's slot
    /** Name and size of every font asked for -> the slot that serves it (also fallbacks). */
    std::unordered_map<std::string, int32_t> index;

    /** Makes a slot current and its size the text cursor's line height; 0 for a bad slot. */
    int32_t selectFont(int32_t slot);
    /** Width of the text in the current font (sum of the advances); control bytes count 0. */
    int32_t getStringLen(const char* text);
    /** Draws the text's glyphs from x on the line at y in the colour. */
    void printChar(const char* text, int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue, int32_t alpha);
    /** Draws each glyph at its eight neighbours at the distance (the pen moves once per glyph). */
    void printCharOutlined(const char* text, int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue,
                           int32_t alpha, int32_t distance);
    /** Draws the text count times, the first copy at (x + dx, y + dy), each next one (dx, dy) further. */
    void printOutline(const char* text, int32_t x, int32_t dx, int32_t y, int32_t dy, int32_t count, int32_t red,
                      int32_t green, int32_t blue, int32_t alpha);
    /** Frees a glyph's image and pixel copy and sets it back to not made. */
    void unload(CGlyph& glyph);

    /** The glyph of a byte in the current font, made when needed; nullptr without a font. */
    CGlyph* glyphOf(uint8_t byte);
};

/** The one font cache. */
extern CEngineFontCache fontCache;

/** Starts SDL_ttf and opens the default font of "data/fonts/fonts.ini" into slot 1. */
void fontInit();
/** Closes every font and shuts SDL_ttf down. */
void fontQuit();
/** Opens a font file into a slot record (see fontPathOf); the slot stays unloaded on failure. */
void LoadFont(CEngineFontCache::CFont& slot, const char* name, int32_t size, uint8_t renderMode);
/** Opens a font into slot 0..255; 1 when the slot now holds a font, else 0. */
int32_t createFont(int32_t slot, const char* name, int32_t size);
/** Selects the font of this name and size, opening it when needed (empty name: the current
 *  font's name). A font that cannot be opened is served by the default font at that size. */
int32_t setFont(const char* name, int32_t size);
/** Drops every made glyph of every font (the fonts stay open); called after a resolution change. */
void fontUnloadAll();

/** Path of a font name: "data/fonts/" + name, plus ".ttf" when the name has no ".". */
std::string fontPathOf(const char* name);

/** Settings of one font file read from "<path>.settings.ini" [font]. */
struct CFontSettings {
    int32_t overrideAdvanceWithWidth = 1;
    uint8_t centerLetterJ = 0;
};
/** Reads the settings file of a font path; defaults when the file is missing. */
CFontSettings fontReadSettings(const std::string& fontPath);

/** Vertical offset of a font's lines from its size, ascent and descent (descent negative). */
int32_t fontVerticalOffset(int32_t size, int32_t ascent, int32_t descent);
