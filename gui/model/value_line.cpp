// value_line.cpp: CValueTextLine content and the order in which its parts are drawn.
#include "gui/model/value_line.h"

#include "gui/model/format.h"

#include <string_view>

/** Empty texts, then clear. */
void CValueTextLine::init()
{
    text.clear();
    suffix.clear();
    clear();
}

/** Copies another line. */
void CValueTextLine::copy(const CValueTextLine& other)
{
    if (this != &other) *this = other;
}

/** Empties the text and values; the suffix stays. */
void CValueTextLine::clear()
{
    text.clear();
    for (int32_t& v : values) v = 0;
    hasText = false;
    hasValues = false;
    style = VALUELINE_STYLE_SPACED;
}

/** clear, then the text. */
void CValueTextLine::setText(const char* value)
{
    clear();
    hasText = true;
    text = value ? value : "";
}

/** Appends to the text. */
void CValueTextLine::appendText(const char* value)
{
    text += value ? value : "";
    hasText = true;
}

/** Sets all six values. */
void CValueTextLine::setValues(const int32_t (&amounts)[VALUELINE_COUNT])
{
    for (int32_t i = 0; i < VALUELINE_COUNT; ++i) {
        values[i] = amounts[i];
        if (amounts[i] != 0) hasValues = true;
    }
}

/** Sets all six values, style 3, has values on. */
void CValueTextLine::setValuesBare(const int32_t (&amounts)[VALUELINE_COUNT])
{
    for (int32_t i = 0; i < VALUELINE_COUNT; ++i) values[i] = amounts[i];
    style = VALUELINE_STYLE_BARE;
    hasValues = true;
}

/** Appends the text, empties the suffix, sets values 1 to 4. */
void CValueTextLine::setTextValues(const char* value, int32_t v1, int32_t v2, int32_t v3, int32_t v4)
{
    appendText(value);
    suffix.clear();
    values[0] = v1;
    values[1] = v2;
    values[2] = v3;
    values[3] = v4;
    if (v1 || v2 || v3 || v4) hasValues = true;
}

/** Appends the text, sets the suffix and style 2, sets values 1 to 4. */
void CValueTextLine::setTextValuesSuffix(const char* value, int32_t v1, int32_t v2, int32_t v3, int32_t v4,
                                         const char* suffixText)
{
    setTextValues(value, v1, v2, v3, v4);
    suffix = suffixText ? suffixText : "";
    style = VALUELINE_STYLE_SUFFIX;
}

namespace {
/** The next piece of out, emptied (an item left from an earlier fill is reused). */
CValueLinePiece& nextPiece(CValueLinePieces& out)
{
    if (out.count == out.items.size()) out.items.emplace_back();
    CValueLinePiece& piece = out.items[out.count++];
    piece.isIcon = false;
    piece.icon = 0;
    piece.text.clear();
    return piece;
}

/** The text piece at the end of out, started when the last piece is an icon or there is none. */
std::string& lastText(CValueLinePieces& out)
{
    if (out.count > 0 && !out.items[out.count - 1].isIcon) return out.items[out.count - 1].text;
    return nextPiece(out).text;
}

/** Appends literal text, merging with a text piece before it. */
void addText(CValueLinePieces& out, std::string_view text)
{
    if (!text.empty()) lastText(out).append(text.data(), text.size());
}
}  // namespace

/** The pieces: text, then the framed amounts with their icons, then the suffix in style 2. */
void valueLinePieces(const CValueTextLine& line, CValueLinePieces& out)
{
    out.count = 0;
    addText(out, line.text);
    if (line.hasValues) {
        if (line.style == VALUELINE_STYLE_SPACED) addText(out, "  ");
        addText(out, line.style == VALUELINE_STYLE_BARE ? " " : " (");
        bool printed = false;
        for (int32_t i = 0; i < VALUELINE_COUNT; ++i) {
            if (line.values[i] == 0) continue;
            if (printed) addText(out, ", ");
            formatThousandsAppend(lastText(out), line.values[i]);
            CValueLinePiece& icon = nextPiece(out);
            icon.isIcon = true;
            icon.icon = VALUELINE_ICONS[i];
            printed = true;
        }
        if (line.style != VALUELINE_STYLE_BARE) addText(out, ")");
        if (line.style == VALUELINE_STYLE_PERIOD) addText(out, ".");
    }
    if (line.style == VALUELINE_STYLE_SUFFIX) addText(out, line.suffix);
}

/** The pieces as one text with "[icon N]" marks. */
std::string valueLineDescribe(const CValueTextLine& line)
{
    CValueLinePieces pieces;
    valueLinePieces(line, pieces);
    std::string out;
    for (const CValueLinePiece& piece : pieces)
        out += piece.isIcon ? "[icon " + std::to_string(piece.icon) + "]" : piece.text;
    return out;
}
