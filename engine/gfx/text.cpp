// text.cpp: the text output cursor: positions, wrapping, colours, effects and printing.
#include "engine/gfx/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/core/color.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/font.h"
#include "engine/gfx/image.h"
#include "engine/gfx/layout_record.h"

CTextCursor textCursor;
CTextPositionStack textPositionStack;
uint64_t textStyleSerial = 0;

namespace {

/** Raises the widest x to the cursor's x. */
void textTrackWidest(int32_t x) { textCursor.widestX = std::max(textCursor.widestX, x); }

/** Prints one run (a whole line or one word) at the cursor: effect passes in the shadow
 *  colour, the text pass in the text colour, then the cursor moves by the run's width. */
void textPrintRun(const char* run)
{
    if (run[0] == '\0') return;
    const CTextCursor& c = textCursor;
    const int32_t x = c.x;
    const int32_t y = c.y + fontCache.fonts[fontCache.current].verticalOffset;
    const int32_t d = c.effectDistance;
    switch (c.effect) {
    case TEXT_EFFECT_OUTLINE:
        fontCache.printCharOutlined(run, x, y, c.shadowRed, c.shadowGreen, c.shadowBlue, c.shadowAlpha, d);
        break;
    case TEXT_EFFECT_SHADOW:
        fontCache.printOutline(run, x, d, y, d, 1, c.shadowRed, c.shadowGreen, c.shadowBlue, c.shadowAlpha);
        break;
    case TEXT_EFFECT_BLOCKSHADOW:
        fontCache.printOutline(run, x, d, y, 0, 1, c.shadowRed, c.shadowGreen, c.shadowBlue, c.shadowAlpha);
        fontCache.printOutline(run, x, d, y, d, 1, c.shadowRed, c.shadowGreen, c.shadowBlue, c.shadowAlpha);
        fontCache.printOutline(run, x, 0, y, d, 1, c.shadowRed, c.shadowGreen, c.shadowBlue, c.shadowAlpha);
        break;
    default: break;
    }
    if (c.effect >= TEXT_EFFECT_NONE && c.effect <= TEXT_EFFECT_BLOCKSHADOW)
        fontCache.printChar(run, x, y, c.red, c.green, c.blue, c.alpha);
    if (layoutRecording()) layoutRecordText(run, x, c.y, y);
    textCursor.x += fontCache.getStringLen(run);
    textTrackWidest(textCursor.x);
}

/** Prints one line (no line feeds); in a wrapped block, word by word with line breaks. */
void textPrintLine(std::string& line)
{
    if (!textCursor.wrapOn) {
        textPrintRun(line.c_str());
        return;
    }
    size_t start = 0;
    while (true) {
        const size_t blank = line.find(' ', start);
        const bool last = blank == std::string::npos;
        const size_t end = last ? line.size() : blank;
        const char saved = line[end];
        line[end] = '\0';
        const char* word = line.c_str() + start;
        if (textCursor.x + fontCache.getStringLen(word) > textCursor.wrapRight) {
            if (layoutRecording()) layoutRecordLineBreak(textCursor.y);
            tNewLine();
            tSetPosition(textCursor.wrapLeft, textCursor.y);
        }
        textPrintRun(word);
        line[end] = saved;
        if (last) break;
        textPrintRun(" ");
        start = end + 1;
    }
}

/** Prints a text: each piece before a line feed as a line followed by a new line, then
 *  the piece after the last line feed. */
void textPrint(const char* text, size_t length)
{
    if (text == nullptr || length == 0) return;
    // One line buffer for the whole run: it keeps its memory, so steady frames print
    // without heap allocations. Printing a line never prints text again, so it is not
    // in use twice at once.
    static std::string line;
    size_t start = 0;
    while (true) {
        const void* found = std::memchr(text + start, '\n', length - start);
        const size_t end = found != nullptr ? static_cast<size_t>(static_cast<const char*>(found) - text) : length;
        line.assign(text + start, end - start);
        textPrintLine(line);
        if (found == nullptr) break;
        tNewLine();
        start = end + 1;
    }
}

/** Slots of the image id cache of textImageIdOf (a power of two). */
constexpr uint32_t TEXT_IMAGE_CACHE_SLOTS = 64;
/** Image ids of recently drawn files, each in the slot of its path's hash; 0 empty. */
int32_t textImageCache[TEXT_IMAGE_CACHE_SLOTS] = {};

/** The image id of a file path, as gGetImageIdFromFilename gives it. Files drawn every
 *  frame (icons, crests) are found in a small cache by a hash of the characters, without
 *  building a string key; a cached id counts only while its record still carries that path,
 *  so images freed or tables rebuilt are looked up again. */
int32_t textImageIdOf(const char* path)
{
    if (path == nullptr || path[0] == '\0') return gGetImageIdFromFilename(path);
    uint32_t hash = 2166136261u;  // FNV-1a
    for (const char* p = path; *p != '\0'; p++) hash = (hash ^ static_cast<uint8_t>(*p)) * 16777619u;
    int32_t& cached = textImageCache[hash & (TEXT_IMAGE_CACHE_SLOTS - 1)];
    if (cached > 0 && cached < static_cast<int32_t>(engineImages.size())) {
        const CEngineImage& image = engineImages[static_cast<size_t>(cached)];
        if (image.status != IMAGE_STATUS_FREE && image.name == path) return cached;
    }
    const int32_t id = gGetImageIdFromFilename(path);
    if (id > 0) cached = id;
    return id;
}

}  // namespace

// [SECTION] Position and layout

/** Margin and cursor to (x, y); widest x follows. */
void tSetPosition(int32_t x, int32_t y)
{
    if (layoutRecording()) layoutRecordCursorMove(textCursor.x, textCursor.y, x, y);
    textCursor.marginX = x;
    textCursor.x = x;
    textCursor.marginY = y;
    textCursor.y = y;
    textTrackWidest(x);
}

/** Cursor to (x, y), the margin stays; widest x follows. */
void tSetCursor(int32_t x, int32_t y)
{
    if (layoutRecording()) layoutRecordCursorMove(textCursor.x, textCursor.y, x, y);
    textCursor.x = x;
    textCursor.y = y;
    textTrackWidest(x);
}

/** Back to the margin x, one line (height + spacing) lower. */
void tNewLine()
{
    textCursor.x = textCursor.marginX;
    textCursor.y += textCursor.lineHeight + textCursor.lineSpacing;
    textTrackWidest(textCursor.marginX);
}

/** The cursor x. */
int32_t tGetX() { return textCursor.x; }

/** The cursor y. */
int32_t tGetY() { return textCursor.y; }

/** Extra layout units between lines. */
void tSetLineSpacing(int32_t n) { textCursor.lineSpacing = n; }

/** The current font's size plus the line spacing. */
int32_t tGetLineHeight() { return tGetFontSize() + textCursor.lineSpacing; }

/** The current font's size. */
int32_t tGetFontSize() { return fontCache.fonts[fontCache.current].size; }

/** The current font's name, copied into a static text. */
const char* tGetFontName()
{
    static std::string name;
    name = fontCache.fonts[fontCache.current].name;
    return name.c_str();
}

/** Pushes the cursor; a full stack warns and replaces its top entry. */
void tSavePosition()
{
    CTextPositionStack& s = textPositionStack;
    if (s.depth >= TEXT_POSITION_STACK) {
        logWarning("[engine] tSavePosition() stack exceeded! Maximum 32 nesting supported.\n");
        s.x[TEXT_POSITION_STACK - 1] = textCursor.x;
        s.y[TEXT_POSITION_STACK - 1] = textCursor.y;
        return;
    }
    s.x[s.depth] = textCursor.x;
    s.y[s.depth] = textCursor.y;
    s.depth++;
}

/** Pops a position and applies it with tSetPosition; an empty stack warns and applies the first entry. */
void tRestorePosition()
{
    CTextPositionStack& s = textPositionStack;
    if (s.depth <= 0) {
        logWarning("[engine] tRestorePosition() invalid stack! Too many tRestorePosition() compared "
                   "tSavePosition()?\n");
        tSetPosition(s.x[0], s.y[0]);
        return;
    }
    s.depth--;
    tSetPosition(s.x[s.depth], s.y[s.depth]);
}

/** Opens a wrapped block between left and right; widest x starts at left. */
void tBeginMeasure(int32_t left, int32_t right)
{
    textCursor.wrapOn = 1;
    textCursor.wrapLeft = left;
    textCursor.wrapRight = right;
    textCursor.widestX = left;
}

/** Closes the wrapped block. */
void tEndMeasure() { textCursor.wrapOn = 0; }

/** A text parameter by its TEXT_PARAM_ code; other codes log and give 0. */
int32_t tGetParam(int32_t code, int32_t spare)
{
    switch (code) {
    case TEXT_PARAM_RED: return textCursor.red;
    case TEXT_PARAM_GREEN: return textCursor.green;
    case TEXT_PARAM_BLUE: return textCursor.blue;
    case TEXT_PARAM_ALPHA: return textCursor.alpha;
    case TEXT_PARAM_EFFECT: return textCursor.effect;
    case TEXT_PARAM_WIDESTX: return textCursor.widestX;
    default: logError("[tGetParam] invalid param requested (%d,%d)\n", code, spare); return 0;
    }
}

// [SECTION] Font

/** Selects the font of this name and size. */
void tSetFont(const char* name, int32_t size)
{
    setFont(name, size);
    textCursor.sizeSet = ++textStyleSerial;
}

/** The current font at another size. */
void tSetFontSize(int32_t size)
{
    setFont("", size);
    textCursor.sizeSet = ++textStyleSerial;
}

/** Width of the text in the current font. */
int32_t tGetStringLen(const char* text) { return fontCache.getStringLen(text); }

/** Width of the string in the current font. */
int32_t tGetStringLenString(const std::string& text) { return fontCache.getStringLen(text.c_str()); }

// [SECTION] Colours and effect

/** Text colour, each component clamped to 0..255; alpha unchanged. */
void tSetColor(int32_t red, int32_t green, int32_t blue)
{
    textCursor.red = colorClampByte(red);
    textCursor.green = colorClampByte(green);
    textCursor.blue = colorClampByte(blue);
    textCursor.colorSet = ++textStyleSerial;
}

/** Shadow colour: the low byte of each value; alpha unchanged. */
void tSetShadowColor(int32_t red, int32_t green, int32_t blue)
{
    textCursor.shadowRed = static_cast<uint8_t>(red & 0xff);
    textCursor.shadowGreen = static_cast<uint8_t>(green & 0xff);
    textCursor.shadowBlue = static_cast<uint8_t>(blue & 0xff);
}

/** Text colour from a named colour; alpha unchanged. */
void tSetColorByName(const char* name)
{
    colorSelectByName(name != nullptr ? name : "");
    tSetColor(colorCurrentR(), colorCurrentG(), colorCurrentB());
}

/** Text colour from a colour id of the palette; alpha unchanged. */
void tSetColorById(int32_t colId)
{
    colorSelectById(colId);
    tSetColor(colorCurrentR(), colorCurrentG(), colorCurrentB());
}

/** Shadow colour from a colour id of the palette. */
void tSetShadowColorById(int32_t colId)
{
    colorSelectById(colId);
    tSetShadowColor(colorCurrentR(), colorCurrentG(), colorCurrentB());
}

/** Alpha of the text and of the shadow. */
void tSetAlpha(int32_t alpha)
{
    textCursor.alpha = colorClampByte(alpha);
    textCursor.shadowAlpha = colorClampByte(alpha);
    textCursor.colorSet = ++textStyleSerial;
}

/** Text colour times the brightness (at most 255) and a shadow of a third of it. */
void tSetColorAndShadow(int32_t red, int32_t green, int32_t blue, float brightness)
{
    int32_t c[3] = {red, green, blue};
    if (brightness != 1.0f)
        for (int32_t& v : c)
            v = static_cast<int32_t>(std::clamp(static_cast<float>(v) * brightness, -16777216.0f, 255.0f));
    tSetColor(c[0], c[1], c[2]);
    tSetShadowColor(c[0] / 3, c[1] / 3, c[2] / 3);
}

/** tSetColorAndShadow with a named colour. */
void tSetColorByNameAndShadow(const char* name, float brightness)
{
    colorSelectByName(name != nullptr ? name : "");
    tSetColorAndShadow(colorCurrentR(), colorCurrentG(), colorCurrentB(), brightness);
}

/** tSetColorAndShadow with a colour id. */
void tSetColorByIdAndShadow(int32_t colId, float brightness)
{
    colorSelectById(colId);
    tSetColorAndShadow(colorCurrentR(), colorCurrentG(), colorCurrentB(), brightness);
}

/** The text effect: 0 none, 1 outline, 2 diagonal shadow, 3 block shadow. */
void tSetEffect(int32_t effect)
{
    textCursor.effect = effect;
    textCursor.effectSet = ++textStyleSerial;
    textCursor.effectPlain = false;
}

/** No effect, noted as the text's own plain style. */
void tSetEffectPlain()
{
    tSetEffect(TEXT_EFFECT_NONE);
    textCursor.effectPlain = true;
}

// [SECTION] Style

/** The current style. */
CTextStyle tGetStyle()
{
    const CTextCursor& c = textCursor;
    CTextStyle s;
    s.red = c.red;
    s.green = c.green;
    s.blue = c.blue;
    s.alpha = c.alpha;
    s.shadowRed = c.shadowRed;
    s.shadowGreen = c.shadowGreen;
    s.shadowBlue = c.shadowBlue;
    s.shadowAlpha = c.shadowAlpha;
    s.effect = c.effect;
    s.fontSize = tGetFontSize();
    s.effectSet = c.effectSet;
    s.colorSet = c.colorSet;
    s.sizeSet = c.sizeSet;
    s.effectPlain = c.effectPlain;
    return s;
}

/** The style back as it was taken, the serials of the calls that set it included. */
void tSetStyle(const CTextStyle& s)
{
    if (tGetFontSize() != s.fontSize) setFont("", s.fontSize);
    CTextCursor& c = textCursor;
    c.red = s.red;
    c.green = s.green;
    c.blue = s.blue;
    c.alpha = s.alpha;
    c.shadowRed = s.shadowRed;
    c.shadowGreen = s.shadowGreen;
    c.shadowBlue = s.shadowBlue;
    c.shadowAlpha = s.shadowAlpha;
    c.effect = s.effect;
    c.effectSet = s.effectSet;
    c.colorSet = s.colorSet;
    c.sizeSet = s.sizeSet;
    c.effectPlain = s.effectPlain;
}

/** The style as a call of its own: one new serial for its effect, colour and size. */
uint64_t tApplyStyle(const CTextStyle& s)
{
    CTextStyle applied = s;
    if (applied.fontSize <= 0) applied.fontSize = tGetFontSize();
    applied.effectSet = applied.colorSet = applied.sizeSet = ++textStyleSerial;
    tSetStyle(applied);
    return textStyleSerial;
}

// [SECTION] Printing

/** Formats into the 65536-byte buffer (longer texts are cut) and prints. */
void tPrintf(const char* format, ...)
{
    if (format == nullptr) return;
    static char buffer[TEXT_PRINTF_BUFFER];
    va_list args;
    va_start(args, format);
    const int written = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (written <= 0) return;
    textPrint(buffer, std::min(static_cast<size_t>(written), sizeof(buffer) - 1));
}

/** Prints the text unchanged. */
void tPrint(const char* text)
{
    if (text == nullptr) return;
    textPrint(text, std::strlen(text));
}

/** Prints the string unchanged. */
void tPrintString(const std::string& text) { textPrint(text.c_str(), std::strlen(text.c_str())); }

/** Draws an image at the cursor (0 for w or h: its own size) and moves the cursor by w. */
void tDrawImage(int32_t imageId, int32_t w, int32_t h)
{
    if (imageId == 0) {
        logError("[tDrawImage] Image Id=0!\n");
        return;
    }
    if (w == 0) w = gGetImageVariable(IMAGE_VAR_WIDTH, imageId, 0, 0);
    if (h == 0) h = gGetImageVariable(IMAGE_VAR_HEIGHT, imageId, 0, 0);
    gBlitScaled(imageId, textCursor.x, textCursor.y, w, h);
    // A picture in a line of text tells something, as its words do.
    if (layoutRecording()) layoutRecordPicture(textCursor.x, textCursor.y, w, h, "icon");
    textCursor.x += w;
    textTrackWidest(textCursor.x);
}

/** tDrawImage at size x size. */
void tDrawImageSquare(int32_t imageId, int32_t size) { tDrawImage(imageId, size, size); }

/** An image looked up by file name, drawn at size x size. */
void tDrawImageFile(const char* path, int32_t size) { tDrawImageFileSized(path, size, size); }

/** An image looked up by file name, drawn at w x h. */
void tDrawImageFileSized(const char* path, int32_t w, int32_t h) { tDrawImage(textImageIdOf(path), w, h); }
