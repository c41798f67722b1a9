// richtext.cpp: building CRichText: text runs with continuation, colours, numbers, images.
#include "gui/model/richtext.h"

#include "engine/core/color.h"

#include "gui/model/format.h"
#include "gui/model/gui_services.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace {

/** Pushes a command run; it ends text continuation. */
void pushRun(CRichText& rt, uint8_t op, int32_t a, int32_t b, int32_t c, int32_t d, const char* text)
{
    CRichTextRun run;
    run.op = op;
    run.a = a;
    run.b = b;
    run.c = c;
    run.d = d;
    if (text) run.text = text;
    rt.runs.push_back(std::move(run));
    rt.continueText = false;
    rt.hasContent = true;
}

/** Appends text of a known length, extending the last text run while continuation is on. */
void appendText(CRichText& rt, const char* text, size_t len) { richTextAppendBytes(rt, rt.runs, text, len); }

/** Clear, then append the text: the one text run that gives, written over the first run
 *  so that its memory is reused (setting texts into one object allocates nothing). */
void setText(CRichText& rt, const char* text, size_t len)
{
    rt.runs.resize(1);
    CRichTextRun& run = rt.runs.front();
    run.op = RICHTEXT_OP_TEXT;
    run.a = run.b = run.c = run.d = 0;
    run.text.assign(text, len);
    rt.continueText = true;
    rt.hasContent = true;
    rt.signMode = RICHTEXT_SIGN_NONE;
    rt.numberColor = true;
}

}  // namespace

// [SECTION] construction and content

/** Resets to the constructed state. */
void richTextInit(CRichText& rt) { rt = CRichText(); }

/** Copies all runs and flags of other. */
void richTextCopy(CRichText& rt, const CRichText& other)
{
    if (&rt != &other) rt = other;
}

/** Removes all runs and resets the modes. */
void richTextClear(CRichText& rt)
{
    rt.runs.clear();
    rt.continueText = false;
    rt.hasContent = false;
    rt.signMode = RICHTEXT_SIGN_NONE;
    rt.numberColor = true;
}

/** Clear, then append the text; a null text counts as empty. */
void richTextSet(CRichText& rt, const char* text)
{
    if (!text) text = "";
    setText(rt, text, std::char_traits<char>::length(text));
}

/** Clear, then append the string. */
void richTextSetString(CRichText& rt, const std::string& text) { setText(rt, text.data(), text.size()); }

/** Appends text; a null text counts as empty. */
void richTextAppend(CRichText& rt, const char* text)
{
    if (!text) text = "";
    appendText(rt, text, std::char_traits<char>::length(text));
}

/** Same as richTextAppend. */
void richTextAppendTextRun(CRichText& rt, const char* text) { richTextAppend(rt, text); }

/** richTextAppend with a string (embedded bytes kept as they are). */
void richTextAppendString(CRichText& rt, const std::string& text) { appendText(rt, text.data(), text.size()); }

/** Same as richTextAppendString. */
void richTextAppendStringRun(CRichText& rt, const std::string& text) { richTextAppendString(rt, text); }

/** printf-style formatting, then append; a null format appends nothing. A short text is
 *  formatted on the stack and appended straight away (no temporary string). */
void richTextPrintf(CRichText& rt, const char* format, ...)
{
    if (!format) return;
    char small[512];
    std::string spill;
    va_list args;
    va_start(args, format);
    const std::string_view text = textFormatInto(small, sizeof small, spill, format, args);
    va_end(args);
    appendText(rt, text.data(), text.size());
}

/** Appends "\n". */
void richTextNewLine(CRichText& rt) { richTextAppend(rt, "\n"); }

/** Appends copies of all runs of other and takes over its continue-text flag. */
void richTextAppendRich(CRichText& rt, const CRichText& other)
{
    if (&rt == &other) {
        const CRichText copy = other;
        richTextAppendRich(rt, copy);
        return;
    }
    rt.runs.insert(rt.runs.end(), other.runs.begin(), other.runs.end());
    rt.continueText = other.continueText;
    if (other.hasContent) rt.hasContent = true;
}

/** Sets the sign mode. */
void richTextSetSignMode(CRichText& rt, int32_t mode) { rt.signMode = mode; }

/** Numbers are no longer wrapped in colour 3. */
void richTextNumberColorOff(CRichText& rt) { rt.numberColor = false; }

/** Numbers are wrapped in colour 3 again. */
void richTextNumberColorOn(CRichText& rt) { rt.numberColor = true; }

// [SECTION] colours

/** Text colour r, g, b. */
void richTextAppendColor(CRichText& rt, int32_t r, int32_t g, int32_t b)
{
    pushRun(rt, RICHTEXT_OP_RGB, 0, colorClampByte(r), colorClampByte(g), colorClampByte(b), nullptr);
}

/** Text colour back to white. */
void richTextColorReset(CRichText& rt) { richTextAppendColor(rt, 255, 255, 255); }

/** Text colour of a colour id (16 bits). */
void richTextSetColorId(CRichText& rt, int32_t colorId)
{
    pushRun(rt, RICHTEXT_OP_COLORID, colorId & 0xffff, 0, 0, 0, nullptr);
}

/** Same as richTextSetColorId. */
void richTextColor(CRichText& rt, int32_t colorId) { richTextSetColorId(rt, colorId); }

/** Colour id, the text, colour reset. */
void richTextAppendColored(CRichText& rt, int32_t colorId, const char* text)
{
    richTextSetColorId(rt, colorId);
    richTextAppend(rt, text);
    richTextColorReset(rt);
}

/** Colour id, the value with thousands separators, colour reset. The number is drawn in
 *  the colour asked for: the number colouring and sign mode do not replace it. */
void richTextAppendIntColored(CRichText& rt, int32_t colorId, int32_t value)
{
    richTextSetColorId(rt, colorId);
    richTextAppendString(rt, formatThousands(value));
    richTextColorReset(rt);
}

/** Colour 7, "\n", the text, "\n", colour reset. */
void richTextAppendHighlightLine(CRichText& rt, const char* text)
{
    richTextSetColorId(rt, COLID_LIGHTBLUE);
    richTextAppend(rt, "\n");
    richTextAppend(rt, text);
    richTextAppend(rt, "\n");
    richTextColorReset(rt);
}

/** The highlighted "Not implemented yet" line. */
void richTextAppendNotImplemented(CRichText& rt)
{
    richTextAppendHighlightLine(
        rt, "Not implemented yet (this mechanic/feature is not implemented yet or only partially implemented).");
}

/** Grey "---" line, then the text, colour reset. */
void richTextAppendNote(CRichText& rt, const char* text)
{
    richTextAppendColor(rt, 200, 200, 200);
    richTextAppend(rt, "---\n");
    richTextAppend(rt, text);
    richTextColorReset(rt);
}

/** Grey "\nHotkey: [key]". */
void richTextAppendHotkey(CRichText& rt, const char* key)
{
    richTextAppendColor(rt, 200, 200, 200);
    richTextAppend(rt, "\nHotkey: [");
    richTextAppend(rt, key);
    richTextAppend(rt, "]");
    richTextColorReset(rt);
}

/** "(", the text in grey, ")". */
void richTextAppendParenthesized(CRichText& rt, const char* text)
{
    richTextAppend(rt, "(");
    richTextSetColorId(rt, COLID_GREY);
    richTextAppend(rt, text);
    richTextColorReset(rt);
    richTextAppend(rt, ")");
}

/** "\n <text> " (the text is never read as a format). */
void richTextAppendListItem(CRichText& rt, const char* text)
{
    richTextAppend(rt, "\n ");
    richTextAppend(rt, text);
    richTextAppend(rt, " ");
}

/** A list item followed by the value signed. */
void richTextAppendListItemValue(CRichText& rt, const char* text, int32_t value)
{
    richTextAppendListItem(rt, text);
    richTextAppendIntSigned(rt, value);
}

// [SECTION] numbers

/** A number's text coloured by the number colouring and the sign mode. */
void richTextAppendValue(CRichText& rt, float value, const char* text, bool plus)
{
    bool colored = rt.numberColor;
    if (rt.numberColor) richTextSetColorId(rt, COLID_GREY);
    if (rt.signMode == RICHTEXT_SIGN_GOODPLUS) {
        richTextSetColorId(rt, COLID_GREY);
        if (value < 0) richTextSetColorId(rt, COLID_RED);
        else if (value > 0) richTextSetColorId(rt, COLID_GREEN);
        colored = true;
    } else if (rt.signMode == RICHTEXT_SIGN_GOODMINUS) {
        richTextSetColorId(rt, COLID_GREY);
        if (value < 0) richTextSetColorId(rt, COLID_GREEN);
        else if (value > 0) richTextSetColorId(rt, COLID_RED);
        colored = true;
    } else if (rt.signMode == RICHTEXT_SIGN_WARNING) {
        richTextSetColorId(rt, COLID_YELLOW);
        colored = true;
    }
    if (plus && value >= 0) richTextAppend(rt, "+");
    richTextAppend(rt, text);
    if (colored) richTextColorReset(rt);
}

/** formatThousands of the value. */
void richTextAppendInt(CRichText& rt, int32_t value)
{
    richTextAppendValue(rt, static_cast<float>(value), formatThousands(value).c_str(), false);
}

/** formatThousands with "+" for 0 and above. */
void richTextAppendIntSigned(CRichText& rt, int32_t value)
{
    richTextAppendValue(rt, static_cast<float>(value), formatThousands(value).c_str(), true);
}

/** "%.2f". */
void richTextAppendFloat(CRichText& rt, float value)
{
    richTextAppendValue(rt, value, formatFloat2(value).c_str(), false);
}

/** "%.2f" with "+" for 0 and above. */
void richTextAppendFloatSigned(CRichText& rt, float value)
{
    richTextAppendValue(rt, value, formatFloat2(value).c_str(), true);
}

/** "%d%%". */
void richTextAppendPercent(CRichText& rt, int32_t value)
{
    richTextAppendValue(rt, static_cast<float>(value), textFormat("%d%%", value).c_str(), false);
}

/** "%+d%%". */
void richTextAppendPercentSigned(CRichText& rt, int32_t value)
{
    richTextAppendValue(rt, static_cast<float>(value), textFormat("%+d%%", value).c_str(), false);
}

/** "%.2f%%". */
void richTextAppendPercentFloat(CRichText& rt, float value)
{
    richTextAppendValue(rt, value, textFormat("%.2f%%", static_cast<double>(value)).c_str(), false);
}

/** "%+.2f%%". */
void richTextAppendPercentFloatSigned(CRichText& rt, float value)
{
    richTextAppendValue(rt, value, textFormat("%+.2f%%", static_cast<double>(value)).c_str(), false);
}

/** "x%.2f". */
void richTextAppendMultiplier(CRichText& rt, float value)
{
    richTextAppendValue(rt, value, textFormat("x%.2f", static_cast<double>(value)).c_str(), false);
}

/** The decimal digits as plain text. */
void richTextAppendIntPlain(CRichText& rt, int32_t value) { richTextAppendString(rt, std::to_string(value)); }

/** "%+.2f" coloured by its sign, ignoring the modes. */
void richTextAppendFloatSignColored(CRichText& rt, float value)
{
    richTextSetColorId(rt, value > 0 ? COLID_GREEN : value < 0 ? COLID_RED : COLID_GREY);
    richTextAppendString(rt, textFormat("%+.2f", static_cast<double>(value)));
    richTextColorReset(rt);
}

// [SECTION] images, icons and crests

/** The image file inline, square size. */
void richTextAppendImage(CRichText& rt, const char* file, int32_t size)
{
    pushRun(rt, RICHTEXT_OP_IMAGE, size, 0, 0, 0, file);
}

/** The image file inline, tinted. */
void richTextAppendTintedImage(CRichText& rt, const char* file, int32_t size, int32_t r, int32_t g, int32_t b)
{
    pushRun(rt, RICHTEXT_OP_TINTEDIMAGE, size, colorClampByte(r), colorClampByte(g), colorClampByte(b), file);
}

/** An interface icon. */
void richTextAppendIcon(CRichText& rt, int32_t iconId) { pushRun(rt, RICHTEXT_OP_ICON, iconId, 0, 0, 0, nullptr); }

/** An owner's crest. */
void richTextAppendOwnerCrest(CRichText& rt, int32_t owner)
{
    pushRun(rt, RICHTEXT_OP_OWNERCREST, owner, 0, 0, 0, nullptr);
}

/** A house's crest. */
void richTextAppendHouseCrest(CRichText& rt, int32_t house)
{
    pushRun(rt, RICHTEXT_OP_HOUSECREST, house, 0, 0, 0, nullptr);
}

/** Owner crest and name for a valid owner slot. */
void richTextAppendOwnerCrestName(CRichText& rt, int32_t owner)
{
    if (owner < 0 || owner >= GUI_OWNER_SLOTS) return;
    richTextAppendOwnerCrest(rt, owner);
    richTextAppendString(rt, guiOwnerName(owner));
}

/** House crest and name for houses 0 to 7. */
void richTextAppendHouseCrestName(CRichText& rt, int32_t house)
{
    if (house < 0 || house > GUI_HOUSE_LAST) return;
    richTextAppendHouseCrest(rt, house);
    richTextAppendString(rt, guiHouseName(house));
}

/** All text runs joined. */
std::string richTextPlain(const CRichText& rt)
{
    std::string out;
    for (const CRichTextRun& run : rt.runs)
        if (run.op == RICHTEXT_OP_TEXT) out += run.text;
    return out;
}
