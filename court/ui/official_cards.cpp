// official_cards.cpp: official cards, race cards, the official picker and the salary box
// (see official_cards.h).
#include "court/ui/official_cards.h"

#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/ui/court_ui_util.h"
#include "court/ui/portrait.h"
#include "engine/core/color.h"
#include "engine/core/color_ids.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/gui_services.h"
#include "gui/model/icon_table.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/model/military_services.h"

#include <algorithm>
#include <cstdio>

// Draws person cards, race cards and the salary popup, and runs the row of cards from which one
// official is chosen. officialCard is the shared piece: the picker calls it for the row and again
// for the raised card, and the salary popup puts one in its corner. Picker state lives in
// officialPicker, so a frame has to run the hover pass, then the draw pass, then
// officialPickerEnd. The crest helpers serve both kinds of card and place everything from the
// card's top left corner.
COfficialPicker officialPicker;

namespace {

constexpr const char* HONOR_TITLE_FILE = "data/images/portrait/courthonortitle.bmp";
constexpr const char* INFLUENCE_FILE = "data/images/portrait/courtinfluence.bmp";

/** An owner's crest scaled into a square, tinted unless full-colour, at an alpha. */
void ownerCrestAt(int32_t owner, int32_t x, int32_t y, int32_t size, bool large, int32_t alpha)
{
    // The record is static and refilled on each call, so the file reference below points into it
    // and holds only until the next crest is fetched.
    static CGuiOwnerCrest crest;
    if (!guiOwnerCrest(owner, crest)) return;
    const std::string& file = large ? crest.largeFile : crest.smallFile;
    // White leaves a full-colour image as it is; other crests are tinted with the owner's own
    // colour.
    if (crest.fullColor) gSetColorRGBA(255, 255, 255, alpha);
    else gSetColorRGBA(crest.r, crest.g, crest.b, alpha);
    gBlitFileScaled(file.c_str(), x, y, size, size);
    // Back to white, or the next image drawn would take on this owner's tint.
    gSetColor(255, 255, 255);
}

/** The tooltip of a courtier's influence box. */
void influenceTooltip(const CPersonnel& p, CRichText& rt)
{
    richTextAppend(rt, "Courtier's influence, rank and position");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "Influence in the Imperial Court: ");
    richTextAppendInt(rt, p.influence);
    richTextNewLine(rt);
    const int32_t seat = p.courtSeat;
    // Seats 0 to 7 are rank 1, 8 to 15 rank 2 and the rest rank 3, so seat 7 gives 1, seat 8 gives
    // 2 and seat 16 gives 3. personnel_card.cpp takes the rank from courtRankOfSeat, so a change
    // to these bounds needs checking there as well.
    const int32_t rank = seat < 8 ? 1 : (seat <= 15 ? 2 : 3);
    richTextAppend(rt, "Imperial Court rank: ");
    richTextAppendColored(rt, COLID_GREY, courtRankGetName(rank));
    richTextNewLine(rt);
    richTextAppend(rt, "All statistics impact ");
    char buf[32];
    std::snprintf(buf, sizeof(buf), "x%.2f", static_cast<double>(p.getCourtRankWeight()));
    richTextAppendColored(rt, COLID_GREY, buf);
    richTextAppend(rt, " due to court rank.");
    richTextAppend(rt, "\n");
    // The four positions are tested one by one and don't exclude each other: a minister who is
    // also Advisor gets two lines. The flag records that at least one was written.
    bool position = false;
    if (p.ministry) {
        richTextNewLine(rt);
        richTextAppend(rt, "Position: ");
        richTextAppend(rt, "Minister of ");
        richTextAppendColored(rt, departmentGetColor(p.ministry), departmentGetName(p.ministry));
        position = true;
    }
    if (p.diplomatPosition) {
        richTextNewLine(rt);
        richTextAppend(rt, "Position: ");
        richTextAppend(rt, "Diplomat to ");
        richTextAppendColored(rt, COLID_CADETBLUE, diplomatGetPositionName(p.diplomatPosition));
        position = true;
    }
    if (p.titles[TITLE_ADVISOR]) {
        richTextNewLine(rt);
        richTextAppend(rt, "Position: ");
        richTextAppendColored(rt, COLID_BROWN, "Advisor");
        position = true;
    }
    if (p.titles[TITLE_INSPECTOR]) {
        richTextNewLine(rt);
        richTextAppend(rt, "Position: ");
        richTextAppendColored(rt, COLID_SALMON, "Inspector");
        position = true;
    }
    // The office weight belongs to the person, not to a single position, so it's printed once
    // after the whole list.
    if (position) {
        richTextNewLine(rt);
        richTextAppend(rt, "All statistics impact ");
        std::snprintf(buf, sizeof(buf), "x%.2f", static_cast<double>(p.getOfficeWeight()));
        richTextAppendColored(rt, COLID_GREY, buf);
        richTextAppend(rt, " due to position held.");
        richTextNewLine(rt);
    }
    richTextNewLine(rt);
    richTextAppendNote(rt,
                       "Courtiers influence moves them to the top of the rank in the Imperial Court. The higher rank "
                       "courtiers' statistics have higher impact on the overall court performance than those at the "
                       "bottom.");
}

}  // namespace

// [SECTION] picker

/** See official_cards.h. */
void officialPickerInit(int32_t selected, int32_t cardMode) { officialPickerInit(officialPicker, selected, cardMode); }

/** See official_cards.h. */
void officialPickerCard(int32_t id, int32_t pass, int32_t x, int32_t y, bool showVacant)
{
    // Pass 1 only records the hover and draws nothing. The whole row has to go through it before
    // pass 2, because the draw test reads the picker to decide which cards stay in the row.
    if (pass == 1) {
        officialPickerHoverTest(officialPicker, id, x, y, showVacant, engineInput.mouseX, engineInput.mouseY);
    } else if (officialPickerDrawnInRow(officialPicker, id, showVacant)) {
        officialCard(id, x, y, officialPicker.cardMode, false, showVacant);
    }
}

/** See official_cards.h. */
int32_t officialPickerEnd(bool* picked)
{
    bool raise = false;
    int32_t raisedId = 0;
    // Copied before the decision call, which is handed the picker and may change it, so the raised
    // card still appears where it was hovered.
    const int32_t hx = officialPicker.hoverX, hy = officialPicker.hoverY;
    const int32_t selected = officialPickerEndDecide(officialPicker, engineInput.mouseReleased != 0, engineInput.mouseX,
                                                     engineInput.mouseY, &raise, &raisedId);
    if (raise) {
        layoutRecordFree(true);  // raised over its neighbours on purpose
        officialCard(raisedId, hx, hy, officialPicker.cardMode, true, false);
        layoutRecordFree(false);
    }
    // The click that picked a card is used up here, so that other controls don't react to it in
    // the same frame.
    if (officialPicker.picked) guiBlockInputThisFrame();
    // A caller that only wants the id may pass null.
    if (picked) *picked = officialPicker.picked;
    return selected;
}

// [SECTION] cards

/** See official_cards.h. */
void officialCard(int32_t iPerson, int32_t x, int32_t y, int32_t mode, bool highlighted, bool showVacant)
{
    // Two stacked fills make a glow: the outer one reaches one pixel further on each side, so its
    // fainter rim stays visible around the stronger inner one.
    if (highlighted) {
        gFill(x - 2, y - 2, 126, 174, 255, 255, 255, 100);
        gFill(x - 1, y - 1, 124, 172, 255, 255, 255, 200);
    }
    // With no valid person, either the empty frame with its word is drawn or nothing, and the text
    // position below the card isn't set. This test also guards the personnel index further down.
    if (!courtPersonValid(iPerson)) {
        if (showVacant) {
            // The frame stands where a person's frame would (portraitDraw lowers it by 5).
            gBlitFile(PORTRAIT_FRAME_FILE, x, y);
            tSetFontSize(16);
            tSetColor(230, 230, 230);
            // Centred on x + 58: a word 40 pixels wide starts at x + 38. The font size is set
            // first because the measured width depends on it.
            tSetPosition(x + 58 - tGetStringLen("Vacant") / 2, y + 125);
            tPrint("Vacant");
        }
        return;
    }
    const CPersonnel& p = personnel[static_cast<size_t>(iPerson)];
    // portraitDraw lowers the frame by 5, so starting 5 higher puts it exactly at y.
    tSetPosition(x, y - 5);
    portraitDraw(iPerson);
    const int32_t titles = courtHonoraryTitlesHeld(p);
    if (titles > 0) {
        // One honorary title gives a white marker, two or more a yellow one.
        if (titles >= 2) gSetColorById(COLID_YELLOW);
        else gSetColor(255, 255, 255);
        gBlitFile(HONOR_TITLE_FILE, x + 84, y + 13);
        gSetColor(255, 255, 255);
    }
    tSetFontSize(10);
    tSetPosition(x + 108, y + 11);
    const bool influenceShown = mode != OFFICIALCARD_MODE_AUDIENCE && mode != OFFICIALCARD_MODE_OFFICIALS_A &&
                                mode != OFFICIALCARD_MODE_OFFICIALS_B;
    if (p.courtier && influenceShown) {
        gBlitFile(INFLUENCE_FILE, x + 85, y + 10);
        char text[24];
        std::snprintf(text, sizeof(text), "%d", p.influence);
        tSetColor(255, 255, 255);
        // Right-aligned so that the number ends at x + 108 whatever its length: 18 pixels of text
        // start at x + 90.
        tSetPosition(x + 108 - tGetStringLen(text), y + 11);
        tPrint(text);
        if (courtMouseIn(x + 85, y + 10, 28, 13)) {
            static CRichText tip;
            // The static text keeps its content between frames, so it must be emptied before it is
            // filled again.
            richTextClear(tip);
            influenceTooltip(p, tip);
            tooltipAreaRich(x + 85, y + 10, 28, 13, tip);
        }
    } else if ((mode == OFFICIALCARD_MODE_OFFICIALS_A || mode == OFFICIALCARD_MODE_OFFICIALS_B) &&
               (p.office == OFFICE_GOVERNOR || p.office == OFFICE_DIPLOMAT || p.office == OFFICE_XENO_EXPERT)) {
        raceCardCrest(1, x, y);
    }
    if (p.summoned) {
        // The current drawing alpha is passed on, so the crest fades together with the card. A 72
        // pixel square at x + 24 is centred on x + 60, the middle of a 120 pixel card.
        int32_t alpha = gGetVariable(GFX_VAR_COLOR_A, 0);
        ownerCrestAt(1, x + 24, y + variableGet("audiencecrest:y") - 5, 72, true, alpha);
    }
    // Leaves the text position just under the card, in the small font, for whatever the caller
    // prints next.
    tSetPosition(x, y + 170);
    fontSizeSmall();
}

/** See official_cards.h. */
void raceCardCrest(int32_t owner, int32_t x, int32_t y)
{
    // Owner 0 and numbers past the table draw nothing, which also keeps the owners index below in
    // range.
    if (owner < 1 || owner >= OWNER_SLOTS) return;
    const int32_t cx = x + variableGet("officialracecrest:x");
    const int32_t cy = y + variableGet("officialracecrest:y") - (owner == OWNER_EMPIRE ? 4 : 0);
    ownerCrestAt(owner, cx, cy, 30, false, 255);
    if (courtMouseIn(cx, cy, 30, 30)) tooltipArea(cx, cy, 30, 30, owners[owner].name);
}

/** See official_cards.h. */
void raceCardLargeCrest(int32_t owner, int32_t x, int32_t y)
{
    if (owner < 1 || owner >= OWNER_SLOTS) return;
    const int32_t alpha = gGetVariable(GFX_VAR_COLOR_A, 0);
    // Both sizes are centred on x + 60: 24 + 72 / 2 and 38 + 44 / 2. The smaller crest sits 11
    // pixels lower, measured at its centre.
    if (owner == OWNER_EMPIRE) ownerCrestAt(owner, x + 24, y + variableGet("audiencecrest:y") - 5, 72, true, alpha);
    else ownerCrestAt(owner, x + 38, y + variableGet("audiencecrest:y") + 20, 44, true, alpha);
}

/** See official_cards.h. */
void raceNameColour(int32_t r, int32_t g, int32_t b, int32_t* outR, int32_t* outG, int32_t* outB)
{
    r = std::clamp(r, 0, 255), g = std::clamp(g, 0, 255), b = std::clamp(b, 0, 255);
    const float light =
        0.299f * static_cast<float>(r) + 0.587f * static_cast<float>(g) + 0.114f * static_cast<float>(b);
    float t = 0.0f;
    // Mixing towards white by t raises the lightness to light + t * (255 - light), because the
    // three weights add up to 1; solving for the target gives this t. Black has lightness 0, so t
    // is 170 / 255 and each channel becomes 170. The divisor can't be zero, as light is below the
    // target here.
    if (light < RACE_NAME_LIGHTNESS) t = (RACE_NAME_LIGHTNESS - light) / (255.0f - light);
    const auto towardsWhite = [t](int32_t c) {
        // Adding 0.5 rounds to the nearest whole number. A channel at 255 stays there, and t = 0
        // returns the colour unchanged.
        return static_cast<int32_t>(static_cast<float>(c) + t * static_cast<float>(255 - c) + 0.5f);
    };
    *outR = towardsWhite(r);
    *outG = towardsWhite(g);
    *outB = towardsWhite(b);
}

/** See official_cards.h. */
void raceTypeLabel(int32_t owner, int32_t x, int32_t y, int32_t mode)
{
    tSetPosition(x, y);
    // The frame is drawn before the owner is checked, so a number out of range still gets a frame
    // but no name, crest or lines.
    portraitDrawFrame(owner);
    if (owner < 0 || owner >= OWNER_SLOTS) return;
    const COwner& o = owners[owner];
    const int32_t sizes[4] = {RACE_NAME_SIZE, 12, 10, 9};
    // Takes the first size at which the name fits into 110 pixels. If none fits, the loop ends
    // with 9 still set.
    for (int32_t s : sizes) {
        tSetFontSize(s);
        if (tGetStringLen(o.name) <= 110) break;
    }
    {
        // The name in the race's colour with a black shadow; the effect and colours around
        // it are back after it (the card's lines and the window go on in their own).
        const CTextStyleScope keepStyle;
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetShadowColor(0, 0, 0);
        int32_t r = 0, g = 0, b = 0;
        raceNameColour(o.colour[0][0], o.colour[0][1], o.colour[0][2], &r, &g, &b);
        tSetColor(r, g, b);
        tSetPosition(x + 61 - tGetStringLen(o.name) / 2, y + RACE_NAME_Y);
        tPrint(o.name);
    }
    if (mode == OFFICIALCARD_MODE_AUDIENCE) {
        raceCardLargeCrest(owner, x, y);
    } else {
        raceCardCrest(owner, x, y);
        tSetFontSize(12);
        tSetColor(255, 255, 255);
        // Based on the largest name size, so the lines start at y + 128 even when a long name was
        // printed smaller.
        int32_t ly = y + RACE_NAME_Y + RACE_NAME_SIZE;  // the lines start below the name
        auto line = [&](const char* text) {
            tSetPosition(x + 61 - tGetStringLen(text) / 2, ly);
            tPrint(text);
            ly += 13;
        };
        // Each line moves ly down by 13, so lines that don't apply leave no gap: a civilized major
        // race has them at y + 128 and y + 141.
        if (o.civilized) line("Civilized");
        if (o.majorRace) line("Major race");
        if (!o.civilized) line("Xeno");
    }
    tSetFontSize(12);
    gSetColor(255, 255, 255);
    tSetColor(0, 0, 0);
    tSetAlpha(255);
}

/** See official_cards.h. */
bool officialSalaryBox(int32_t iPerson, int32_t mode, const char* title, const char* text)
{
    // Centres the 800 pixel box: a content area 1280 wide starting at 0 gives bx = 240.
    const int32_t bx = iWindowContent.x + iWindowContent.w / 2 - 400, cy = iWindowContent.y;
    guiPopupBox(bx, cy + 43, 800, 520);
    // The close button is read first, but the content is still drawn in that frame and the result
    // returned at the end.
    const bool closed = guiPopupBoxClose();
    officialCard(iPerson, bx + 10, cy + 53, mode);
    // Black on the light box: plain (an outline in black smears the letters).
    tSetEffectPlain();
    tSetColor(0, 0, 0);
    fontSizeSmall();
    if (courtPersonValid(iPerson) && personnel[static_cast<size_t>(iPerson)].salary > 0) {
        tSetPosition(bx + 10, cy + 231);
        // The tooltip area runs from this mark to the text position after the icon, so the mark
        // has to come before both.
        tooltipMarkOrigin();
        tPrintf(" Salary: %d", personnel[static_cast<size_t>(iPerson)].salary);
        iDrawIcon(ICON_MONEY);
        tooltipAreaFromOrigin("Salary paid from the imperial treasury.");
    }
    tSetColor(0, 0, 0);
    tSetPosition(bx + 158, cy + 53);
    // A null or empty title is skipped and the text moves up into its place.
    if (title && title[0]) {
        tSetFontSize(18);
        tPrintf("%s\n\n", title);
    }
    fontSizeSmall();
    // Wraps the text in a column 600 wide, which ends 42 pixels short of the box's right edge.
    tBeginMeasure(bx + 158, bx + 158 + 600);
    tPrint(text ? text : "");
    tEndMeasure();
    tNewLine();
    tNewLine();
    return closed;
}
