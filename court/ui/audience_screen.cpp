// audience_screen.cpp: the throne room, its action buttons, the officials review and the
// banquet organizer (see audience_screen.h).
#include "court/ui/audience_screen.h"

#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/throne_room.h"
#include "court/ui/court_screens.h"
#include "court/ui/official_cards.h"
#include "empire/model/empire_services.h"
#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "game/model/app_values.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/progress.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/model/dev_cheats.h"
#include "menus/ui/dev_panel.h"

#include <algorithm>
#include <cstdio>
#include <vector>

// Draws the throne room and runs the actions started from it: asking for a review of officials,
// ordering a banquet and opening a queued audience. audienceScreen draws the room and buttons each
// frame, then inGameSubSubTab picks what goes on top: the review box, the banquet box, or the
// audience list with its decision panel. The boxes check costs against the shared game record,
// take payment there and leave flags such as reviewRequested and banquetOrganized, which later
// frames read to stop a second order. The selected audience index is shared too, with 0 meaning
// none. Room pictures and their filled columns are looked up once and kept in function statics.
CAudienceScreenState audienceScreenState;

namespace {

constexpr const char* ROOM_FOLDER = "data/images/big/audience/";
constexpr int32_t ROOM_W = 1260;
constexpr int32_t ROOM_H = 600;
// Figures use just the top 256 rows of their pictures, both when figureColumns scans them and when
// they are drawn.
constexpr int32_t FIGURE_H = 256;
constexpr const char* ICON_MANAGE = "data/images/big/audience/audiencebutton_manage.png";
constexpr const char* ICON_FEAST = "data/images/big/audience/audiencebutton_feast.png";
/** GUI ids of the screen. */
constexpr int32_t ID_REVIEW = 1;
constexpr int32_t ID_BANQUET = 2;
constexpr int32_t ID_DEV_BANQUET = 3;

/** A figure of the room: its picture, where it stands and when. */
struct CRoomFigure {
    const char* file;
    // Horizontal shift in pixels from the middle of the room to where the left edge of the cropped
    // picture lands; negative is to the left.
    int32_t offset;
    int8_t day;  ///< 1 on audience days, 0 on other days, -1 always
};
// Drawn in table order, so later entries cover earlier ones: the throne has to stay ahead of the
// emperor sitting at the same offset. The emperor's entry holds a name without an ending and
// cannot be loaded as it stands; audienceDrawThroneRoom swaps in the full name.
const CRoomFigure FIGURES[] = {
    {"audience_throne.png", -118, -1},
    {"audience_emperor", -118, 1},  // "_m.png" or "_f.png" by the ruler
    {"audience_guard_6_left.png", -238, 1},
    {"audience_guard_6_right.png", 2, 1},
    {"audience_guard_golem_1_left.png", -528, 1},
    {"audience_guard_golem_1_right.png", 292, 1},
    {"audience_guard_golem_1_left.png", -658, 1},
    {"audience_guard_golem_1_right.png", 422, 1},
    {"audience_guard_1_left.png", -258, 0},
    {"audience_guard_1_right.png", 22, 0},
    {"audience_guard_golem_no_shield_1_left.png", -528, 0},
    {"audience_guard_golem_no_shield_1_right.png", 292, 0},
    {"audience_guard_golem_no_shield_1_left.png", -658, 0},
    {"audience_guard_golem_no_shield_1_right.png", 422, 0},
};

/** The image id of a room picture, looked up once. */
int32_t roomImage(const char* file)
{
    struct CEntry {
        const char* file;
        int32_t id;
    };
    // Room for 24 names. The room asks for at most 16 different pointers: the background, 13
    // figures and two emperor pictures. Past 24 the lookup falls through to id 0, so enlarge this
    // when adding many pictures.
    static CEntry cache[24] = {};
    for (CEntry& e : cache) {
        // Compares addresses, not text, which is quick but needs names that live as long as the
        // program, such as string literals. The same text at another address merely takes a second
        // slot.
        if (e.file == file) return e.id;
        // Slots fill from the front, so the first one without a name marks the end of the used
        // part and takes the new picture.
        if (!e.file) {
            char path[128];
            std::snprintf(path, sizeof(path), "%s%s", ROOM_FOLDER, file);
            e.file = file;
            e.id = gGetImageIdFromFilename(path);
            return e.id;
        }
    }
    return 0;
}

/** The columns of a figure picture that hold anything (alpha above 0 in its top 256
 *  rows), found once per picture: the rest of its 1260 columns is left undrawn. */
void figureColumns(int32_t id, int32_t* first, int32_t* end)
{
    struct CEntry {
        int32_t id, first, end;
    };
    static std::vector<CEntry> known;
    for (const CEntry& e : known) {
        if (e.id == id) {
            *first = e.first;
            *end = e.end;
            return;
        }
    }
    // Starts as the full width, so a picture whose pixels cannot be read is drawn uncropped. That
    // result is remembered like any other.
    CEntry e{id, 0, ROOM_W};
    const uint8_t* px = nullptr;
    int32_t w = 0, h = 0;
    if (id > 0 && graphics_internal_assureImageIsLoaded(id) && gGetImagePixels(id, &px, &w, &h) && px && w > 0) {
        // An inside-out range, first at the right edge and end at 0, which the first visible pixel
        // turns into a real one. Visible pixels in columns 300 to 499 give first 300 and end 500;
        // end is one past the last column.
        e.first = w;
        e.end = 0;
        for (int32_t y = 0; y < std::min(h, FIGURE_H); y++) {
            for (int32_t x = 0; x < w; x++) {
                // Four bytes per pixel with alpha last: in a picture 1260 wide, the pixel at x 2,
                // y 1 has its alpha at (1260 + 2) * 4 + 3 = 5051.
                if (px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] == 0)
                    continue;
                e.first = std::min(e.first, x);
                e.end = std::max(e.end, x + 1);
            }
        }
        // Nothing visible was found, so the range becomes empty and the caller skips the figure.
        if (e.end <= e.first) e.first = e.end = 0;
    }
    known.push_back(e);
    *first = e.first;
    *end = e.end;
}

/** A 52 x 52 action button with an icon and its text as tooltip; true on a click. */
bool roomButton(int32_t id, int32_t x, int32_t y, const char* tooltip, const char* icon, bool greyed)
{
    // Greying changes the colour alone; the button still reports clicks, so the banquet box can be
    // opened after a banquet is ordered. The colour is reset right after the button to keep it off
    // later ones.
    if (greyed) guiSetButtonColorByName("GUI-disabledbutton");
    const bool clicked = guiButton(id, x, y, 52, 52, "");
    guiButtonColorReset();
    setTooltipText(id, tooltip);
    gSetColor(255, 255, 255);
    // The 48 pixel icon sits 2 pixels inside the 52 pixel button on each side.
    gBlitFileScaled(icon, x + 2, y + 2, 48, 48);
    return clicked;
}

/** The Emperor's focus points and the administrative points, through the kit's stocks. */
float focusPoints() { return game.focusPoints; }

}  // namespace

// [SECTION] the room

/** See audience_screen.h. */
void audienceDrawThroneRoom(int32_t x, int32_t y, int32_t w, int32_t h)
{
    // The room is drawn 3 pixels up and left of the given rectangle and 5 pixels larger each way.
    // Figures are placed from the centre of this enlarged area.
    const int32_t W = w + 5, H = h + 5, left = x - 3, top = y - 3, centre = left + W / 2;
    // The room is cut from the middle of its pictures; a room wider than the pictures
    // stretches them instead of reading outside them.
    const int32_t e = std::max(0, (ROOM_W - W) / 2), f = std::max(0, (ROOM_H - H) / 2);
    gSetColor(255, 255, 255);
    // With W 800 and H 500, e is 230 and f is 50, so columns 230 to 1030 and rows 50 to 550 are
    // shown at their own size. With W 1400, e is 0 and all 1260 columns are stretched.
    gBlitPart(roomImage("audience_bg.png"), left, top, W, H, e, f, ROOM_W - e, ROOM_H - f);
    const bool day = game.audienceDayFlag != 0;
    for (const CRoomFigure& fig : FIGURES) {
        // A figure marked -1 passes on any day; the others must match today's kind.
        if (fig.day >= 0 && (fig.day == 1) != day) continue;
        const char* file = fig.file;
        // The emperor is recognised by offset and day together, since the throne shares the
        // offset. Moving the emperor in the table means changing this test as well.
        if (fig.offset == -118 && fig.day == 1)
            file = game.rulerIsEmpress ? "audience_emperor_f.png" : "audience_emperor_m.png";
        // Only the figure's own columns within the room's crop (the same picture, less to fill).
        const int32_t id = roomImage(file);
        int32_t first = 0, end = 0;
        figureColumns(id, &first, &end);
        // Keeps the part of the figure that is also inside the room's crop; an empty overlap is
        // skipped below.
        const int32_t sx1 = std::max(first, e), sx2 = std::min(end, ROOM_W - e);
        if (sx2 <= sx1) continue;
        const int32_t span = ROOM_W - 2 * e;
        // Maps source columns to the screen at the background's horizontal scale. With W 800, e
        // and span are 230 and 800, so a figure filling columns 300 to 500 at offset -118 starts
        // at centre - 118 + 70 and is 200 wide. Both edges are mapped and then subtracted, so the
        // width follows their rounding.
        const int32_t dx1 = centre + fig.offset + (sx1 - e) * W / span,
                      dx2 = centre + fig.offset + (sx2 - e) * W / span;
        gBlitPart(id, dx1, top, dx2 - dx1, FIGURE_H, sx1, 0, sx2, FIGURE_H);
    }
}

/** See audience_screen.h. */
void audienceScreen()
{
    iWindowSmall(0, iWindowContent.x, iWindowContent.y, iWindowContent.w, iWindowContent.h);
    // A copy, so later changes to iWindowCurrent do not move the buttons or the countdown.
    const IWindowRect room = iWindowCurrent;
    audienceDrawThroneRoom(room.x, room.y, room.w, room.h);
    const int32_t W = room.w + 5, centre = room.x - 3 + W / 2;

    // Action buttons.
    int32_t bx = room.x + 5;
    const int32_t by = room.y + 5;
    // Each button toggles its own box: a second click goes back to the list, while a click with
    // the other box open switches straight over.
    if (roomButton(ID_REVIEW, bx, by, "Review imperial officials", ICON_MANAGE, false))
        inGameSubSubTab = inGameSubSubTab == AUDIENCE_TAB_REVIEW ? AUDIENCE_TAB_LIST : AUDIENCE_TAB_REVIEW;
    bx += 54;
    if (roomButton(ID_BANQUET, bx, by, "Organize Banquet", ICON_FEAST, game.banquetOrganized != 0))
        inGameSubSubTab = inGameSubSubTab == AUDIENCE_TAB_BANQUET ? AUDIENCE_TAB_LIST : AUDIENCE_TAB_BANQUET;
    bx += 54;
    if (devMode && !ingameCleanScreen) {
        const bool scheduled = game.banquetOrganized != 0;
        // Disables the next widget, so it has to come directly before the button. The click test
        // checks scheduled again, so a planned banquet is not overwritten.
        if (scheduled) guiDisableNext();
        if (roomButton(ID_DEV_BANQUET, bx, by, scheduled ? "DEV - Already scheduled!" : "DEV - Banquet", ICON_FEAST,
                       false) &&
            !scheduled) {
            game.banquetOrganized = 1;
            // Costs neither wealth nor focus. The saved bonus is used up as in a bought banquet: a
            // bonus of 2 gives grandness 5 and leaves 0.
            game.banquetGrandness = game.banquetBonusNext + 3;
            game.banquetBonusNext = 0;
        }
    }

    // On days without an audience the wait is shown over the room: on turn 10 with the next
    // audience on turn 13 it reads "3 turns".
    if (!game.audienceDayFlag) {
        // In its own colour, outline and sizes; the room goes on in the window's style.
        const CTextStyleScope keepStyle;
        tSetColorByName("audience-blue");
        tSetEffect(TEXT_EFFECT_OUTLINE);
        tSetFontSize(22);
        const char* line = "Next audience in";
        tSetPosition(centre - tGetStringLen(line) / 2, iWindowContent.y + 250);
        tPrint(line);
        char turns[32];
        std::snprintf(turns, sizeof(turns), "%d turns", game.nextAudienceTurn - game.turn);
        // The size is set before the text is measured, so the centring fits the larger letters.
        tSetFontSize(30);
        tSetPosition(centre - tGetStringLen(turns) / 2, iWindowContent.y + 250 + 26);
        tPrint(turns);
    }

    // The two boxes return early, so the audience is not marked as viewed and openedThisFrame
    // stays as it is while one of them is open.
    if (inGameSubSubTab == AUDIENCE_TAB_REVIEW) {
        audienceReviewOfficials();
        return;
    }
    if (inGameSubSubTab == AUDIENCE_TAB_BANQUET) {
        audienceBanquetDialog();
        return;
    }
    if (inGameSubSubTab != AUDIENCE_TAB_LIST) return;
    // A selection made while the list is drawn is picked up by the checks below in the same frame,
    // which is why input may need blocking there.
    if (SELECTED_AUDIENCE == 0) audienceCardList();
    tSetColorById(COLID_WHITE);
    tSetFontSize(16);
    tSetPosition(iWindowContent.x + 8, iWindowContent.y + 8);
    // A selection the queue does not hold is dropped (none selected is no error).
    if (SELECTED_AUDIENCE != 0 && (SELECTED_AUDIENCE < 0 || SELECTED_AUDIENCE >= audienceQueueCount())) {
        logError("Illegal audience id %d (SELECTED_AUDIENCE) - zeroed\n", SELECTED_AUDIENCE);
        SELECTED_AUDIENCE = 0;
    } else if (SELECTED_AUDIENCE > 0) {
        // The click that opened the panel must not pick an option under the mouse.
        const bool opened = audienceScreenState.openedThisFrame != 0;
        if (opened) guiBlockInput(true);
        audienceDrawDecision();
        if (opened) guiBlockInput(false);
    }
    // Cleared once the panel has been drawn, so the block on input lasts for a single frame.
    audienceScreenState.openedThisFrame = 0;
    game.audienceNotViewed = 0;  // the audience of this turn has been viewed
    audienceDrawDevPanel();
}

// [SECTION] officials review

/** See audience_screen.h. */
bool audienceRequestReview(const char* label, int32_t f, int32_t a, int32_t e1, int32_t e2, int32_t e3)
{
    // One tip is shared by all calls and cleared at the start of each, so its contents hold only
    // until the next call.
    static CRichText tip;
    richTextClear(tip);
    richTextAppend(tip, "Imperial officials will be reviewed during the nearest audience.");
    for (int32_t e : {e1, e2, e3})
        if (e != 0) tooltipAutoAudienceEffectBulleted(tip.hasContent, 0, tip, AE_TRIGGEREVENT, e, 0, 0, 0);
    // reviewRequested is read anew on each call. When the first review button is bought, the
    // second one drawn in that frame already sees the request.
    if (audienceReviewDisabled(f, a, focusPoints(), game.adminPoints, game.reviewRequested != 0))
        guiActionButtonDisableNext("");
    // Drawing the button and testing for the click are one step; without a click nothing is paid
    // and no event is queued.
    if (!guiActionButtonCostsRich(label, 0, 0, f, a, tip)) return false;
    game.adminPoints -= a;
    game.focusPoints -= static_cast<float>(f);
    // Queues the events for the next audience; a 0 in any of the three places means no event.
    for (int32_t e : {e1, e2, e3})
        if (e != 0) scenarioTriggerNextAudience(e);
    game.reviewRequested = 1;
    return true;
}

/** See audience_screen.h. */
void audienceReviewOfficials()
{
    const int32_t chancellor = personnelFindByOffice(OFFICE_CHANCELLOR);
    const bool requested = game.reviewRequested != 0;
    const char* text = requested ? "Review of imperial official is already planned for the next audience. "
                                 : "Ready to shake things up a bit my liege? I guess some officials overstayed their "
                                   "welcome and shall be replaced with someone more competent, loyal and eloquent.";
    // Closing the box changes the tab for the next frame; the rest of this one is still drawn.
    if (officialSalaryBox(chancellor, OFFICIALCARD_MODE_SPEAKER, "Review imperial officials", text))
        inGameSubSubTab = AUDIENCE_TAB_LIST;
    if (requested) return;
    const int32_t number = game.audienceNumber, last = game.lastReviewAudience;
    // The focus price is fixed, while the administrative price is worked out from the current
    // audience number and that of the last review.
    audienceRequestReview("Review governors", AUDIENCE_REVIEW_GOVERNORS_FOCUS,
                          audienceReviewAdminCost(AUDIENCE_REVIEW_GOVERNORS_ADMIN, number, last),
                          AUDIENCE_REVIEW_GOVERNORS_EVENT, 0, 0);
    audienceRequestReview("Review courtiers", AUDIENCE_REVIEW_COURTIERS_FOCUS,
                          audienceReviewAdminCost(AUDIENCE_REVIEW_COURTIERS_ADMIN, number, last),
                          AUDIENCE_REVIEW_COURTIERS_EVENT, 0, 0);
}

// [SECTION] banquet

/** See audience_screen.h. */
void audienceBanquetTooltip(CRichText& rt, int32_t grandness, int32_t bonus)
{
    // Replaces whatever the shared tip held, so the same object can serve each banquet button in
    // turn.
    richTextSet(rt, "Banquet will be organized during the next audience. Heads of all noble houses will attend which "
                    "will give you an opportunity to talk with them on various topics in favorable conditions.");
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, "The possible outcome of the conversation depend on how impressed by the banquet the noble is. "
                       "How impressed a noble is depends on the banquet grandness and on a random factor (so "
                       "organizing a very grand banquet does not guarantee everyone will be impressed).");
    richTextAppend(rt, "\n\n");
    // The two numbers are separate parts: grandness is that of the banquet kind with the palace
    // bonus, and bonus is the saved extra. With 5 and 2, the banquet is stored with 7.
    richTextAppend(rt, "Banquet grandness ");
    richTextAppendInt(rt, grandness);
    richTextAppend(rt, " (from extra musicians, cooks, etc hired ");
    richTextAppendIntSigned(rt, bonus);
    richTextAppend(rt, ")");
}

/** See audience_screen.h. */
void audienceBanquetDialog()
{
    const int32_t feastMaster = personnelFindByOffice(OFFICE_FEAST_MASTER);
    const bool organized = game.banquetOrganized != 0;
    const bool tired = audienceBanquetTired(focusPoints());
    const char* text = nullptr;
    // An order already given comes before tiredness, so a ruler tired after ordering still reads
    // that the banquet is being prepared.
    if (organized) {
        text = "Banquet is already being organized, as you instructed my liege. We will be ready during the next "
               "audience. If I might suggest your majesty to rest before the event since talking with all those "
               "noble guest might be quite exhausting. ";
    } else if (tired) {
        text = "Your majesty looks very tired. I must dare to decline any order to organize any event, even if this "
               "impudence would cost me my life! Wellbeing of your majesty is a top priority for me which I value "
               "above my life.";
    } else {
        text = "Do your majesty wishes us to organize a grand banquet for nobility?";
    }
    if (officialSalaryBox(feastMaster, OFFICIALCARD_MODE_SPEAKER, "Banquet", text)) inGameSubSubTab = AUDIENCE_TAB_LIST;
    if (organized) return;
    // Five turns of average noble income, the base from which the price of each kind is worked
    // out.
    const int32_t c = houseAverageIncomeTimesRounded(5.0f);
    // The palace bonus is worked out for the buttons; it is stored only with a banquet bought.
    const int32_t palace = game.projectState[PROJECT_PALACE_EXPANSION] == PROJECTSTATE_COMPLETED ? 1 : 0;
    const int32_t bonus = game.banquetBonusNext;
    const struct {
        const char* label;
        EAudienceBanquet kind;
    } kinds[] = {{"Modest Banquet", AUDIENCE_BANQUET_MODEST},
                 {"Decent Banquet", AUDIENCE_BANQUET_DECENT},
                 {"Lavish Banquet", AUDIENCE_BANQUET_LAVISH}};
    // -1 means nothing was bought, so even a grandness of 0 would count as a purchase.
    int32_t bought = -1;
    static CRichText tip;
    for (const auto& k : kinds) {
        const int32_t grandness = audienceBanquetKindGrandness(k.kind, palace);
        const int32_t cost = audienceBanquetCost(k.kind, c);
        audienceBanquetTooltip(tip, grandness, bonus);
        // Wealth and focus are read again for each kind, so a purchase earlier in the loop already
        // counts against the later buttons.
        if (audienceBanquetDisabled(k.kind, c, focusPoints(), houseGetWealth(HOUSE_ROYAL)))
            guiActionButtonDisableNext("");
        if (guiActionButtonCostsRich(k.label, 0, cost, AUDIENCE_BANQUET_FOCUS, 0, tip)) {
            // Payment is taken at the click, while the banquet itself is recorded after the loop.
            houseAddWealth(HOUSE_ROYAL, -cost);
            game.focusPoints -= static_cast<float>(AUDIENCE_BANQUET_FOCUS);
            bought = grandness;
        }
    }
    if (bought >= 0) {
        game.banquetOrganized = 1;
        game.banquetPalaceBonus = palace;
        // The saved bonus goes into this banquet and is then cleared, so it cannot count twice.
        // Opening the box without buying leaves it untouched.
        game.banquetGrandness = bonus + bought;
        game.banquetBonusNext = 0;
    }
}

// [SECTION] developer strip

/** See audience_screen.h. */
void audienceDrawDevPanel()
{
    // When the developer panel is not shown, nothing below is drawn and no cheat can be clicked.
    if (!devMiniCheatPanel(true)) return;
    tSetFontSize(12);
    tPrintf("AudN:#%d/40 (this season:#%d) ", game.audienceNumber, game.seasonAudience);
    guiProgressBarColorById(audienceDevBarColor(game.audienceNumber));
    // Progress towards 40 audiences as a percentage: audience 10 gives 25. The cast to float keeps
    // the division from dropping the fraction.
    guiProgressBar(100.0f * static_cast<float>(game.audienceNumber) / 40.0f, tGetX(), tGetY() + 4, 100, 8);
    // Moves past the bar, 100 pixels wide plus a gap of 4, so the next text does not cover it.
    tSetCursor(tGetX() + 104, tGetY());
    tPrintf("relativeMoney[ 1k=%d (%d) ] ", scaleByTurnRounded(1000), scaleByTurn(1000));
    tPrintf("getAvgNobleIncomePerTurn[ 1 turn=%d (%d) ] ", houseAverageIncomeTimesRounded(1.0f),
            houseAverageIncomeTimes(1.0f));
    tNewLine();
    char label[64];
    std::snprintf(label, sizeof(label), "Audience next turn (%d)", devTurnsToNextAudience());
    if (guiButtonId9Auto(label)) devCheatAudienceNextTurn();
    if (guiButtonId9Auto("Audience each turn (frequency=1)")) devCheatAudienceEvery(AUDIENCEFREQUENCY_EVERY_TURN);
    if (guiButtonId9Auto("Audience each turn (frequency=3)")) devCheatAudienceEvery(AUDIENCEFREQUENCY_THIRD_TURN);
    // Leaves for the full developer panel at its audience page; the scenario strip below is still
    // drawn this frame.
    if (guiButtonId9Auto("DevPanel (Audience)")) {
        inGameScreenId = INGAME_SCREEN_DEV_PANEL;
        inGameSubTab = DEVCHEATS_AUDIENCES;
    }
    guiNextLine();
    scenarioDevPanel();
}

/** See audience_screen.h. */
void audienceScreenReset() { audienceScreenState = CAudienceScreenState(); }

/** See court_screens.h. */
int32_t audienceDecisionSelection() { return SELECTED_AUDIENCE; }

/** See court_screens.h. */
void audienceDecisionSetSelection(int32_t index) { SELECTED_AUDIENCE = index; }
