// text.h: the text output cursor: screens print text like a terminal placed anywhere.
//
// A screen sets a position, chooses font, size, colour and effect, and prints (formatted)
// text; the cursor moves right as text is printed and a line feed returns it to the left
// margin one line lower. A wrapped block breaks printed text at blanks between a left and a
// right edge, and the widest x reached is tracked so that callers can measure text (often
// with drawing switched off). Positions are layout units.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/log.h"

/** Size of the tPrintf buffer; longer formatted texts are cut to it. */
constexpr int32_t TEXT_PRINTF_BUFFER = 65536;
/** Depth of the position stack. */
constexpr int32_t TEXT_POSITION_STACK = 32;

/** Text effects. */
constexpr int32_t TEXT_EFFECT_NONE = 0;
constexpr int32_t TEXT_EFFECT_OUTLINE = 1;
constexpr int32_t TEXT_EFFECT_SHADOW = 2;
constexpr int32_t TEXT_EFFECT_BLOCKSHADOW = 3;

/** Codes of tGetParam. */
constexpr int32_t TEXT_PARAM_RED = -999;
constexpr int32_t TEXT_PARAM_GREEN = -998;
constexpr int32_t TEXT_PARAM_BLUE = -997;
constexpr int32_t TEXT_PARAM_ALPHA = -996;
constexpr int32_t TEXT_PARAM_EFFECT = -995;
constexpr int32_t TEXT_PARAM_WIDESTX = -994;

/** The one text state. */
struct CTextCursor {
    uint8_t red = 255, green = 255, blue = 255, alpha = 255;
    uint8_t shadowRed = 0, shadowGreen = 0, shadowBlue = 0, shadowAlpha = 255;
    int32_t effect = TEXT_EFFECT_NONE;
    int32_t effectDistance = 1;
    int32_t marginX = 0;
    int32_t marginY = 0;
    int32_t lineHeight = 16;  ///< the current font's size
    int32_t x = 0;
    int32_t y = 0;
    uint8_t wrapOn = 0;
    int32_t wrapLeft = 0;
    int32_t wrapRight = 0;
    int32_t widestX = 0;
    int32_t lineSpacing = 0;
    /** Serials (textStyleSerial) of the last calls that set the effect, the text colour
     *  and the font size: the layout record tells from them whether a text's style was set
     *  by the window it stands in or came from something drawn before that window. */
    uint64_t effectSet = 0;
    uint64_t colorSet = 0;
    uint64_t sizeSet = 0;
    /** The effect is none because the drawing asked for plain text (tSetEffectPlain, or a
     *  plain style put in force), not because a tSetEffect (TEXT_EFFECT_NONE) reset it: the
     *  layout record tells a text drawn plain on purpose from one that lost its window's
     *  effect to a reset. */
    bool effectPlain = false;
};
extern CTextCursor textCursor;

/** Counts the calls that set the text style (effect, colours, alpha, font or size); each
 *  such call takes the next number. Never lowered. */
extern uint64_t textStyleSerial;

/** The style part of the text state: colours, effect and font size, with the serials of
 *  the calls that set them. */
struct CTextStyle {
    uint8_t red = 255, green = 255, blue = 255, alpha = 255;
    uint8_t shadowRed = 0, shadowGreen = 0, shadowBlue = 0, shadowAlpha = 255;
    int32_t effect = 0;
    int32_t fontSize = 0;
    uint64_t effectSet = 0, colorSet = 0, sizeSet = 0;
    bool effectPlain = true;  ///< see CTextCursor::effectPlain (the default style is the plain one)
};

/** Saved cursor positions of tSavePosition / tRestorePosition. */
struct CTextPositionStack {
    int32_t x[TEXT_POSITION_STACK] = {};
    int32_t y[TEXT_POSITION_STACK] = {};
    int32_t depth = 0;
};
extern CTextPositionStack textPositionStack;

// [SECTION] Position and layout

/** Margin and cursor to (x, y). */
void tSetPosition(int32_t x, int32_t y);
/** Cursor to (x, y); the margin stays. */
void tSetCursor(int32_t x, int32_t y);
/** Back to the margin, one line lower. */
void tNewLine();
int32_t tGetX();
int32_t tGetY();
/** Extra layout units between lines. */
void tSetLineSpacing(int32_t n);
/** The current font's size plus the line spacing. */
int32_t tGetLineHeight();
/** The current font's size. */
int32_t tGetFontSize();
/** The current font's name (a copy that the next call overwrites). */
const char* tGetFontName();
/** Pushes the cursor position (32 deep; a push on a full stack replaces the top). */
void tSavePosition();
/** Pops a position and applies it as tSetPosition does. */
void tRestorePosition();
/** Opens a wrapped block between left and right; widest x starts at left. */
void tBeginMeasure(int32_t left, int32_t right);
/** Closes the wrapped block. */
void tEndMeasure();
/** Reads a text parameter (TEXT_PARAM_ codes); 0 and an error for other codes. */
int32_t tGetParam(int32_t code, int32_t spare);

// [SECTION] Font

/** Selects the font of this name and size. */
void tSetFont(const char* name, int32_t size);
/** The current font at another size. */
void tSetFontSize(int32_t size);
/** Width of the text in the current font, regardless of line feeds and wrapping. */
int32_t tGetStringLen(const char* text);
int32_t tGetStringLenString(const std::string& text);

// [SECTION] Colours and effect

/** Text colour, each clamped to 0..255; alpha unchanged. */
void tSetColor(int32_t red, int32_t green, int32_t blue);
/** Text colour from a named colour of "data/color.ini". */
void tSetColorByName(const char* name);
/** Text colour from the palette. */
void tSetColorById(int32_t colId);
/** Shadow colour: the low byte of each value. */
void tSetShadowColor(int32_t red, int32_t green, int32_t blue);
void tSetShadowColorById(int32_t colId);
/** Alpha of the text and of the shadow. */
void tSetAlpha(int32_t alpha);
/** Text colour (times the brightness) and a shadow of a third of it. */
void tSetColorAndShadow(int32_t red, int32_t green, int32_t blue, float brightness);
void tSetColorByNameAndShadow(const char* name, float brightness);
void tSetColorByIdAndShadow(int32_t colId, float brightness);
/** 0 none, 1 outline, 2 diagonal shadow, 3 block shadow; other values draw nothing. A
 *  text that is plain because its own drawing says so takes tSetEffectPlain instead: a
 *  tSetEffect (TEXT_EFFECT_NONE) only resets, and the layout guard faults a text in a
 *  window whose frame gives an effect that a reset left plain. */
void tSetEffect(int32_t effect);
/** No effect, as the text's own style: the texts that follow are plain on purpose (dark
 *  text on a light box, a line its screen draws plain). */
void tSetEffectPlain();

// [SECTION] Style

/** The current style (colours, effect, font size and their serials). */
CTextStyle tGetStyle();
/** Puts a style taken by tGetStyle back as it was, serials included (the font keeps its
 *  name; only its size changes back). */
void tSetStyle(const CTextStyle& style);
/** Puts a style in force as one call of its own: its colours, effect and size (the font
 *  keeps its name; a size of 0 keeps the current one), the effect, the colour and the size
 *  all taking one new serial, which it returns (a window beginning its texts from the
 *  style its frame gives). */
uint64_t tApplyStyle(const CTextStyle& style);

/** Keeps the text style of a stretch of drawing: whatever the stretch sets (colours,
 *  effect, font size) is put back as it was when the scope ends. The one way a helper
 *  that prints in a style of its own (a value in a box, a badge, a card's name) gives the
 *  line back in the style it found, so that every card of a window looks like the first
 *  and the text after a badge goes on in its window's style. */
class CTextStyleScope {
public:
    CTextStyleScope() : saved(tGetStyle()) {}
    ~CTextStyleScope() { tSetStyle(saved); }
    CTextStyleScope(const CTextStyleScope&) = delete;
    CTextStyleScope& operator=(const CTextStyleScope&) = delete;

private:
    CTextStyle saved;
};

// [SECTION] Printing

/** Formats with printf rules (cut to 65536 bytes) and prints; a null format prints nothing. */
void tPrintf(const char* format, ...) VK_PRINTF(1, 2);
/** Prints the text unchanged. */
void tPrint(const char* text);
void tPrintString(const std::string& text);
/** Draws an image at the cursor (0 for w or h: the image's own) and moves the cursor by w. */
void tDrawImage(int32_t imageId, int32_t w, int32_t h);
void tDrawImageSquare(int32_t imageId, int32_t size);
void tDrawImageFile(const char* path, int32_t size);
void tDrawImageFileSized(const char* path, int32_t w, int32_t h);
