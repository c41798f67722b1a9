// value_line.cpp: CValueTextLine content and the order in which its parts are drawn.
#include "gui/model/value_line.h"

#include "gui/model/format.h"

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
/** Appends literal text, merging with a text piece before it. */
void addText(std::vector<CValueLinePiece>& pieces, const std::string& text)
{
    if (text.empty()) return;
    if (!pieces.empty() && !pieces.back().isIcon) {
        pieces.back().text += text;
        return;
    }
    CValueLinePiece piece;
    piece.text = text;
    pieces.push_back(std::move(piece));
}
}  // namespace

/** The pieces: text, then the framed amounts with their icons, then the suffix in style 2. */
std::vector<CValueLinePiece> valueLinePieces(const CValueTextLine& line)
{
    std::vector<CValueLinePiece> pieces;
    addText(pieces, line.text);
    if (line.hasValues) {
        if (line.style == VALUELINE_STYLE_SPACED) addText(pieces, "  ");
        addText(pieces, line.style == VALUELINE_STYLE_BARE ? " " : " (");
        bool printed = false;
        for (int32_t i = 0; i < VALUELINE_COUNT; ++i) {
            if (line.values[i] == 0) continue;
            if (printed) addText(pieces, ", ");
            addText(pieces, formatThousands(line.values[i]));
            CValueLinePiece icon;
            icon.isIcon = true;
            icon.icon = VALUELINE_ICONS[i];
            pieces.push_back(icon);
            printed = true;
        }
        if (line.style != VALUELINE_STYLE_BARE) addText(pieces, ")");
        if (line.style == VALUELINE_STYLE_PERIOD) addText(pieces, ".");
    }
    if (line.style == VALUELINE_STYLE_SUFFIX) addText(pieces, line.suffix);
    return pieces;
}

/** The pieces as one text with "[icon N]" marks. */
std::string valueLineDescribe(const CValueTextLine& line)
{
    std::string out;
    for (const CValueLinePiece& piece : valueLinePieces(line))
        out += piece.isIcon ? "[icon " + std::to_string(piece.icon) + "]" : piece.text;
    return out;
}
