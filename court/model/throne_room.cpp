// throne_room.cpp: card places, band colours, option marks, review and banquet rules
// of the audience screen (see throne_room.h).
#include "court/model/throne_room.h"

#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "engine/core/color_ids.h"

#include <algorithm>
#include <cstring>

// [SECTION] the card list

/** See throne_room.h. */
int32_t audienceListPages(int32_t n)
{
    // The guard matters for negative counts: -35 would give -18 / 18 = -1 pages. With 0 pages,
    // audienceCardList still raises its page to 1 and simply finds no card to draw.
    if (n <= 0) return 0;
    // Rounds up in whole numbers: 18 cards give 35 / 18 = 1 page, 19 give 36 / 18 = 2.
    return (n + AUDIENCE_CARDS_PER_PAGE - 1) / AUDIENCE_CARDS_PER_PAGE;
}

/** See throne_room.h. */
void audienceCardPlace(int32_t j, int32_t n, int32_t contentX, int32_t zoneTop, int32_t* x, int32_t* y)
{
    // j counts from 0 on the page shown, not through the whole list; a running index would put the
    // second page's cards in row 2 and below. The column counts from 1, so the first card stands
    // at contentX + 125 - 65 = contentX + 60.
    const int32_t row = j / AUDIENCE_CARDS_PER_ROW, column = j % AUDIENCE_CARDS_PER_ROW + 1;
    int32_t px = contentX + AUDIENCE_CARD_HOVER_W * column - 65;
    // 64 is about half the 125 pixel card step, so a short row stays roughly centred: one card
    // moves right by 512, eight by 64. n is the whole list's count, so a last page holding a
    // single card of 19 is not moved.
    if (n <= 8) px += (AUDIENCE_CARDS_PER_ROW - n) * 64;
    int32_t py = zoneTop + 190 * row;
    // Up to nine cards fill a single row, which is lowered; nine cards get this drop but no
    // sideways move.
    if (n < 10) py += 128;
    if (x) *x = px;
    if (y) *y = py;
}

/** See throne_room.h. */
void audiencePageRange(int32_t page, int32_t* first, int32_t* last)
{
    // Page 2 gives 19 to 36. The last number may exceed the cards there are, since the caller's
    // loop ends with the queue. Page 0 would give -17 to 0, which matches no card.
    if (first) *first = AUDIENCE_CARDS_PER_PAGE * page - (AUDIENCE_CARDS_PER_PAGE - 1);
    if (last) *last = AUDIENCE_CARDS_PER_PAGE * page;
}

// [SECTION] cards and options

namespace {
// The trailing 0 marks a direct colour: audienceTypeLabel asks the palette only when colorId is
// above 0.
CAudienceBand rgb(int32_t r, int32_t g, int32_t b) { return CAudienceBand{r, g, b, 0}; }
CAudienceBand colorId(int32_t id) { return CAudienceBand{0, 0, 0, id}; }
}  // namespace

/** See throne_room.h. */
CAudienceBand audienceBandColor(int32_t type)
{
    // Tested ahead of the switch because the ministries are a range of types sharing one colour.
    if (type >= AUDIENCETYPE_MINISTRY_FIRST && type <= AUDIENCETYPE_MINISTRY_LAST) return rgb(250, 100, 0);
    switch (type) {
    case AUDIENCETYPE_CORONATION: return rgb(200, 0, 0);
    case AUDIENCETYPE_TEST:
    case AUDIENCETYPE_TIP: return rgb(150, 100, 80);
    case AUDIENCETYPE_REFORM:
    case AUDIENCETYPE_SPECIAL: return rgb(150, 170, 0);
    case AUDIENCETYPE_EVENT:
    case AUDIENCETYPE_EVENT_B: return rgb(150, 200, 0);
    case AUDIENCETYPE_SCENARIO_ASSASSIN:
    case AUDIENCETYPE_ASSASSIN:
    case AUDIENCETYPE_SCENARIO_SABOTAGE:
    case AUDIENCETYPE_SABOTAGE: return rgb(200, 50, 50);
    case AUDIENCETYPE_DEBATE:
    case AUDIENCETYPE_REPORTER: return rgb(180, 200, 0);
    case AUDIENCETYPE_SCENARIO_MANAGEMENT:
    case AUDIENCETYPE_MANAGEMENT: return rgb(50, 100, 100);
    case AUDIENCETYPE_EXPLORER:
    case AUDIENCETYPE_ARCHAEOLOGY: return rgb(50, 200, 200);
    case AUDIENCETYPE_DIPLOMACY:
    case AUDIENCETYPE_AMBASSADOR: return rgb(50, 100, 200);
    case AUDIENCETYPE_ESPIONAGE: return rgb(250, 100, 100);
    case AUDIENCETYPE_COURT: return rgb(50, 200, 0);
    case AUDIENCETYPE_HOUSE_FAVOR: return rgb(75, 150, 150);
    case AUDIENCETYPE_NOBLE: return rgb(90, 180, 180);
    case AUDIENCETYPE_SPY: return rgb(255, 75, 75);
    case AUDIENCETYPE_FAMILY:
    case AUDIENCETYPE_SERVANT: return rgb(150, 100, 255);
    case AUDIENCETYPE_ACTION: return rgb(250, 200, 0);
    case AUDIENCETYPE_SHIP_DESIGNER: return rgb(90, 200, 0);
    case AUDIENCETYPE_GRAND_POLITICS: return colorId(COLID_LOYALTY);
    case AUDIENCETYPE_BANQUET:
    case AUDIENCETYPE_TOURNAMENT:
    case AUDIENCETYPE_CELEBRATION: return colorId(COLID_CYAN);
    case AUDIENCETYPE_REBELLION:
    case AUDIENCETYPE_REBELLION_LATE:
    case AUDIENCETYPE_TRIBUNAL: return colorId(COLID_CORAL);
    case AUDIENCETYPE_REBEL:
    case AUDIENCETYPE_AMBASSADOR_PEACE: return colorId(COLID_RED);
    case AUDIENCETYPE_LOYALIST: return colorId(COLID_LIGHTBLUE);
    case AUDIENCETYPE_BOUNTY_HUNTER: return colorId(COLID_YELLOW);
    case AUDIENCETYPE_TRIBUNAL_HOUSE:
    case AUDIENCETYPE_PRISONER: return colorId(COLID_BROWN);
    case AUDIENCETYPE_AMBASSADOR_WAR: return colorId(COLID_WHITE);
    default: return rgb(150, 100, 0);  // visiting, summoned and anything unknown
    }
}

/** See throne_room.h. */
std::string audienceOptionText(const char* text, char* mark)
{
    std::string t = text ? text : "";
    char m = '.';
    // The empty test must come first, as back() on an empty string is undefined. One mark at most
    // is cut: "Wait..." becomes "Wait.." with the mark ".".
    if (!t.empty() && (t.back() == '.' || t.back() == '!' || t.back() == '?')) {
        m = t.back();
        t.pop_back();
    }
    if (mark) *mark = m;
    return t;
}

// [SECTION] officials review

/** See throne_room.h. */
int32_t audienceReviewAdminCost(int32_t baseCost, int32_t audienceNumber, int32_t lastReviewNumber)
{
    // Widened to 64 bits so that the subtraction cannot overflow. After a review at audience 5,
    // audience 6 pays double and audience 7 the base cost; a last number above the current one
    // also doubles.
    const int64_t since = static_cast<int64_t>(audienceNumber) - lastReviewNumber;
    return since < 2 ? baseCost * 2 : baseCost;
}

/** See throne_room.h. */
bool audienceReviewDisabled(int32_t focusCost, int32_t adminCost, float focusPoints, int32_t adminPoints,
                            bool requested)
{
    // A stock equal to the cost is enough. Checking for a zero cost first lets a free review
    // through even when the focus points are negative.
    if (focusCost != 0 && focusPoints < static_cast<float>(focusCost)) return true;
    if (adminCost != 0 && adminPoints < adminCost) return true;
    return requested;
}

// [SECTION] banquet

/** See throne_room.h. */
int32_t audienceBanquetCost(EAudienceBanquet kind, int32_t c)
{
    // The 64-bit factor makes the product below 64-bit too: a lavish banquet at c = 600000000
    // comes to 2400000000 and is then held at INT32_MAX, where 32 bits would overflow. Modest
    // keeps the factor 1.
    int64_t factor = 1;
    if (kind == AUDIENCE_BANQUET_DECENT) factor = 2;
    if (kind == AUDIENCE_BANQUET_LAVISH) factor = 4;
    // Worked out in 64 bits and kept in 0..INT32_MAX: no income makes a banquet pay the
    // Royal House.
    return static_cast<int32_t>(std::clamp<int64_t>(factor * c, 0, INT32_MAX));
}

/** See throne_room.h. */
int32_t audienceBanquetKindGrandness(EAudienceBanquet kind, int32_t palaceBonus)
{
    switch (kind) {
    case AUDIENCE_BANQUET_DECENT: return palaceBonus + 3;
    case AUDIENCE_BANQUET_LAVISH: return palaceBonus + 5;
    // Modest banquets take this branch, as would a value outside the enum.
    default: return palaceBonus + 1;
    }
}

/** See throne_room.h. */
bool audienceBanquetTired(float focusPoints) { return focusPoints < 0.0f; }

/** See throne_room.h. */
bool audienceBanquetDisabled(EAudienceBanquet kind, int32_t c, float focusPoints, int32_t royalWealth)
{
    if (audienceBanquetTired(focusPoints) || focusPoints < static_cast<float>(AUDIENCE_BANQUET_FOCUS)) return true;
    // Wealth equal to the cost suffices. A negative c makes the cost 0, yet a Royal House in debt
    // is still refused.
    return royalWealth < audienceBanquetCost(kind, c);
}

// [SECTION] developer strip

/** See throne_room.h. */
int32_t audienceDevBarColor(int32_t n)
{
    // Tested from the highest bound down, so the first match decides; reversing the order would
    // turn everything above 8 yellow. The bounds are exclusive: 40 is still orange, 24 yellow and
    // 8 green.
    if (n > 40) return COLID_RED;
    if (n > 24) return COLID_ORANGE;
    if (n > 8) return COLID_YELLOW;
    return COLID_GREEN;
}

// [SECTION] the speakers of the throne room

/** See throne_room.h. */
void audienceSpeakersEnsure()
{
    // The chancellor is also the subject of scenario events that name no other office.
    personnelFindOrCreateByOffice(OFFICE_CHANCELLOR);
    personnelFindOrCreateByOffice(OFFICE_FEAST_MASTER);
}
