// richtext.h: CRichText, the text of tooltips and panels: coloured runs, images, icons, crests.
//
// Plain data: built by appending, inspected by tests without any window, drawn later
// at the text cursor by richTextDraw (gui/tooltip.cpp). Numbers are formatted with
// thousands separators or two decimals and coloured by their sign according to the
// object's sign mode.
#pragma once
#include "engine/core/color_ids.h"
#include "engine/core/log.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Run kinds.
constexpr uint8_t RICHTEXT_OP_TEXT = 0;          // text printed at the text cursor
constexpr uint8_t RICHTEXT_OP_RGB = 2;           // b, c, d = text colour r, g, b
constexpr uint8_t RICHTEXT_OP_COLORID = 3;       // a = colour id
constexpr uint8_t RICHTEXT_OP_IMAGE = 4;         // text = file, a = square size
constexpr uint8_t RICHTEXT_OP_TINTEDIMAGE = 5;   // text = file, a = size, b, c, d = tint
constexpr uint8_t RICHTEXT_OP_ICON = 100;        // a = icon id
constexpr uint8_t RICHTEXT_OP_OWNERCREST = 101;  // a = owner
constexpr uint8_t RICHTEXT_OP_HOUSECREST = 102;  // a = house

// Sign modes.
constexpr int32_t RICHTEXT_SIGN_NONE = 0;       // numbers in colour 3 (when number colouring is on)
constexpr int32_t RICHTEXT_SIGN_WARNING = 1;    // all numbers in colour 8
constexpr int32_t RICHTEXT_SIGN_GOODPLUS = 2;   // positive green, negative red
constexpr int32_t RICHTEXT_SIGN_GOODMINUS = 3;  // positive red, negative green

/** One run of a rich text. */
struct CRichTextRun {
    uint8_t op = RICHTEXT_OP_TEXT;
    int32_t a = 0;
    int32_t b = 0;
    int32_t c = 0;
    int32_t d = 0;
    std::string text;
};

/** A text built of runs; a default-constructed one is empty (as after richTextInit). */
struct CRichText {
    std::vector<CRichTextRun> runs;
    bool continueText = false;  // the last run is a text run the next text append extends
    int32_t signMode = RICHTEXT_SIGN_NONE;
    bool numberColor = true;  // numbers are drawn in colour 3
    bool hasContent = false;  // something was appended since the last clear
};

// [SECTION] construction and content
/** Resets to the constructed state: no runs, continue text off, sign mode 0, number colouring on. */
void richTextInit(CRichText& rt);
/** Copies all runs and flags of other. */
void richTextCopy(CRichText& rt, const CRichText& other);
/** Removes all runs; continue text and has content off, sign mode 0, number colouring on. */
void richTextClear(CRichText& rt);
/** Clear, then append the text. */
void richTextSet(CRichText& rt, const char* text);
/** Clear, then append the string. */
void richTextSetString(CRichText& rt, const std::string& text);
/** Appends text, extending the last text run while continuation is on. */
void richTextAppend(CRichText& rt, const char* text);
/** Same as richTextAppend. */
void richTextAppendTextRun(CRichText& rt, const char* text);
/** richTextAppend with a string. */
void richTextAppendString(CRichText& rt, const std::string& text);
/** Same as richTextAppendString. */
void richTextAppendStringRun(CRichText& rt, const std::string& text);
/** printf-style formatting, then richTextAppend; a null format appends nothing. */
void richTextPrintf(CRichText& rt, const char* format, ...) VK_PRINTF(2, 3);
/** Appends "\n". */
void richTextNewLine(CRichText& rt);
/** Appends copies of all runs of other and takes over its continue-text flag. */
void richTextAppendRich(CRichText& rt, const CRichText& other);
/** Sets the sign mode (RICHTEXT_SIGN_); it stays until the next clear. */
void richTextSetSignMode(CRichText& rt, int32_t mode);
/** Numbers are no longer wrapped in colour 3. */
void richTextNumberColorOff(CRichText& rt);
/** Numbers are wrapped in colour 3 again. */
void richTextNumberColorOn(CRichText& rt);

// [SECTION] colours
/** Text colour r, g, b for what follows (clamped to 0..255). */
void richTextAppendColor(CRichText& rt, int32_t r, int32_t g, int32_t b);
/** Text colour back to white. */
void richTextColorReset(CRichText& rt);
/** Text colour of a colour id for what follows. */
void richTextSetColorId(CRichText& rt, int32_t colorId);
/** Same as richTextSetColorId. */
void richTextColor(CRichText& rt, int32_t colorId);
/** Colour id, the text, colour reset. */
void richTextAppendColored(CRichText& rt, int32_t colorId, const char* text);
/** Colour id, the value with thousands separators (in that colour whatever the modes), colour reset. */
void richTextAppendIntColored(CRichText& rt, int32_t colorId, int32_t value);
/** Colour 7, a line break, the text, a line break, colour reset. */
void richTextAppendHighlightLine(CRichText& rt, const char* text);
/** The highlighted "Not implemented yet" line. */
void richTextAppendNotImplemented(CRichText& rt);
/** Grey "---" separator line, then the text, colour reset. */
void richTextAppendNote(CRichText& rt, const char* text);
/** Grey "Hotkey: [key]" on a new line. */
void richTextAppendHotkey(CRichText& rt, const char* key);
/** "(", the text in grey, ")". */
void richTextAppendParenthesized(CRichText& rt, const char* text);
/** "\n <text> ". */
void richTextAppendListItem(CRichText& rt, const char* text);
/** "\n <text> " and the value signed. */
void richTextAppendListItemValue(CRichText& rt, const char* text, int32_t value);

// [SECTION] numbers
/** A number's text coloured by the number colouring and sign mode; "+" before it when plus and value >= 0. */
void richTextAppendValue(CRichText& rt, float value, const char* text, bool plus);
/** formatThousands of the value. */
void richTextAppendInt(CRichText& rt, int32_t value);
/** formatThousands with "+" for 0 and above. */
void richTextAppendIntSigned(CRichText& rt, int32_t value);
/** "%.2f". */
void richTextAppendFloat(CRichText& rt, float value);
/** "%.2f" with "+" for 0 and above. */
void richTextAppendFloatSigned(CRichText& rt, float value);
/** "%d%%". */
void richTextAppendPercent(CRichText& rt, int32_t value);
/** "%+d%%". */
void richTextAppendPercentSigned(CRichText& rt, int32_t value);
/** "%.2f%%". */
void richTextAppendPercentFloat(CRichText& rt, float value);
/** "%+.2f%%". */
void richTextAppendPercentFloatSigned(CRichText& rt, float value);
/** "x%.2f". */
void richTextAppendMultiplier(CRichText& rt, float value);
/** The decimal digits as plain text (no separators, no colour). */
void richTextAppendIntPlain(CRichText& rt, int32_t value);
/** "%+.2f" in green above 0, red below, grey at 0 (ignores the modes). */
void richTextAppendFloatSignColored(CRichText& rt, float value);

// [SECTION] images, icons and crests
/** The image file inline, square size. */
void richTextAppendImage(CRichText& rt, const char* file, int32_t size);
/** The image file inline, tinted r, g, b. */
void richTextAppendTintedImage(CRichText& rt, const char* file, int32_t size, int32_t r, int32_t g, int32_t b);
/** An interface icon. */
void richTextAppendIcon(CRichText& rt, int32_t iconId);
/** An owner's crest. */
void richTextAppendOwnerCrest(CRichText& rt, int32_t owner);
/** A house's crest. */
void richTextAppendHouseCrest(CRichText& rt, int32_t house);
/** Owner crest and name for 0 <= owner < 31; nothing otherwise. */
void richTextAppendOwnerCrestName(CRichText& rt, int32_t owner);
/** House crest and name for 0 <= house <= 7; nothing otherwise. */
void richTextAppendHouseCrestName(CRichText& rt, int32_t house);

/** All text runs joined (colours, images and icons left out); for tests and logs. */
std::string richTextPlain(const CRichText& rt);

// [SECTION] text appending shared with CRichTextBlock
/** Appends len bytes of text to a rich text or rich-text block: the last entry grows while
 *  continuation is on and it is a text entry (kind 0), else a new text entry is added. */
template <class Owner, class Entry>
void richTextAppendBytes(Owner& owner, std::vector<Entry>& entries, const char* text, size_t len)
{
    if (owner.continueText && !entries.empty() && entries.back().op == RICHTEXT_OP_TEXT) {
        entries.back().text.append(text, len);
    } else {
        Entry entry;
        entry.op = RICHTEXT_OP_TEXT;
        entry.text.assign(text, len);
        entries.push_back(std::move(entry));
    }
    owner.continueText = true;
    owner.hasContent = true;
}
