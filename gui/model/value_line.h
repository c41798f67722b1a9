// value_line.h: CValueTextLine, a text line with up to six icon-annotated amounts
// (the label of buttons with costs), and the pieces it is drawn from.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "gui/model/icon_table.h"

/** Number of amounts of a value line. */
constexpr int32_t VALUELINE_COUNT = 6;
/** Icon of each amount: money, noble money, focus points, administration points, favours, diplomatic points. */
constexpr int32_t VALUELINE_ICONS[VALUELINE_COUNT] = {ICON_MONEY,        ICON_NOBLE_MONEY, ICON_FOCUS_POINTS,
                                                      ICON_ADMIN_POINTS, ICON_FAVORS,      ICON_DIPLOMATIC_POINTS};

// Styles: how the amounts are framed.
constexpr int32_t VALUELINE_STYLE_SPACED = 0;  // "text   (a, b)"
constexpr int32_t VALUELINE_STYLE_PERIOD = 1;  // "text (a, b)."
constexpr int32_t VALUELINE_STYLE_SUFFIX = 2;  // "text (a, b)suffix"
constexpr int32_t VALUELINE_STYLE_BARE = 3;    // "text a, b"

/** A text with amounts. */
class CValueTextLine {
public:
    std::string text;
    int32_t values[VALUELINE_COUNT] = {0, 0, 0, 0, 0, 0};
    std::string suffix;
    bool hasText = false;
    bool hasValues = false;
    int32_t style = VALUELINE_STYLE_SPACED;

    /** Empty texts, then clear. */
    void init();
    /** Copies another line. */
    void copy(const CValueTextLine& other);
    /** Empties the text and values, style 0 (the suffix stays). */
    void clear();
    /** clear (has text on), then the text. */
    void setText(const char* value);
    /** Appends to the text. */
    void appendText(const char* value);
    /** Sets all six values; has values goes on when any is non-zero. */
    void setValues(const int32_t (&amounts)[VALUELINE_COUNT]);
    /** Sets all six values, style 3, has values on. */
    void setValuesBare(const int32_t (&amounts)[VALUELINE_COUNT]);
    /** Appends the text, empties the suffix, sets values 1 to 4. */
    void setTextValues(const char* value, int32_t v1, int32_t v2, int32_t v3, int32_t v4);
    /** Appends the text, sets the suffix and style 2, sets values 1 to 4. */
    void setTextValuesSuffix(const char* value, int32_t v1, int32_t v2, int32_t v3, int32_t v4, const char* suffixText);

    // Drawing (gui/icon.cpp; needs the engine's text output).
    /** The line's width in the current font (drawn off-screen with rendering off when it has values). */
    int32_t getWidth() const;
    /** Draws the line at the text cursor. */
    void draw() const;
};

/** One piece of a drawn value line: literal text or an icon. */
struct CValueLinePiece {
    bool isIcon = false;
    int32_t icon = 0;
    std::string text;
};

/** The pieces of a value line, refilled in place: the first count items are in use, the
 *  items after them keep their memory for the next fill (drawing a line every frame then
 *  allocates nothing once the buffers have grown). */
struct CValueLinePieces {
    std::vector<CValueLinePiece> items;
    size_t count = 0;

    const CValueLinePiece* begin() const { return items.data(); }
    const CValueLinePiece* end() const { return items.data() + count; }
};

/** Fills out with the pieces a value line is drawn from, in order (adjacent texts merged). */
void valueLinePieces(const CValueTextLine& line, CValueLinePieces& out);
/** The pieces' texts with each icon written as "[icon N]"; for tests and logs. */
std::string valueLineDescribe(const CValueTextLine& line);
