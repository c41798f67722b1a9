// throne_room.h: the decisions of the audience screen without drawing: where the cards
// of the day stand and how they page, the band colour of an audience type, the closing
// mark of an option, and what the two throne-room actions (the officials review and the
// banquet) cost and give.
#pragma once
#include <cstdint>
#include <string>

// [SECTION] the card list

/** Cards per page and per row. */
constexpr int32_t AUDIENCE_CARDS_PER_PAGE = 18;
constexpr int32_t AUDIENCE_CARDS_PER_ROW = 9;
/** Size of an audience card's hover rectangle, and of the card itself. */
constexpr int32_t AUDIENCE_CARD_HOVER_W = 125;
constexpr int32_t AUDIENCE_CARD_HOVER_H = 188;
constexpr int32_t AUDIENCE_CARD_W = 122;
/** Height of a card's coloured band (the portrait starts below it). */
constexpr int32_t AUDIENCE_CARD_BAND_H = 20;

/** Pages of n cards (0 for none). */
int32_t audienceListPages(int32_t n);
/** The j-th card shown (from 0) of a list of n cards, at content x and zone top:
 *  row j / 9 and column j mod 9, moved right by (9 - n) x 64 when n <= 8 and down by 128
 *  when n < 10. */
void audienceCardPlace(int32_t j, int32_t n, int32_t contentX, int32_t zoneTop, int32_t* x, int32_t* y);
/** The first and last number (k from 1) of the cards on a page. */
void audiencePageRange(int32_t page, int32_t* first, int32_t* last);

// [SECTION] cards and options

/** A band colour: red, green, blue, or a palette colour when colorId is above 0. */
struct CAudienceBand {
    int32_t r = 0, g = 0, b = 0;
    int32_t colorId = 0;
};
/** The band colour of an audience type (types outside 1..49 as "Visiting"). */
CAudienceBand audienceBandColor(int32_t type);
/** Splits an option's text into the text and its closing mark: a last ".", "!" or "?"
 *  is cut off and becomes the mark; otherwise the mark is ".". */
std::string audienceOptionText(const char* text, char* mark);

// [SECTION] officials review

/** Focus and administrative costs of the two reviews. */
constexpr int32_t AUDIENCE_REVIEW_GOVERNORS_FOCUS = 1;
constexpr int32_t AUDIENCE_REVIEW_GOVERNORS_ADMIN = 100;
constexpr int32_t AUDIENCE_REVIEW_COURTIERS_FOCUS = 3;
constexpr int32_t AUDIENCE_REVIEW_COURTIERS_ADMIN = 300;
/** Scenario events of the two reviews. */
constexpr int32_t AUDIENCE_REVIEW_GOVERNORS_EVENT = 44;
constexpr int32_t AUDIENCE_REVIEW_COURTIERS_EVENT = 43;

/** A review's administrative cost: doubled while fewer than 2 audiences passed since the
 *  last review (audience number - last review number below 2). */
int32_t audienceReviewAdminCost(int32_t baseCost, int32_t audienceNumber, int32_t lastReviewNumber);
/** Whether a review button is disabled: a cost that the stock does not cover (a zero cost
 *  never blocks), or a review already requested. */
bool audienceReviewDisabled(int32_t focusCost, int32_t adminCost, float focusPoints, int32_t adminPoints,
                            bool requested);

// [SECTION] banquet

/** The banquet kinds. */
enum EAudienceBanquet { AUDIENCE_BANQUET_MODEST = 0, AUDIENCE_BANQUET_DECENT = 1, AUDIENCE_BANQUET_LAVISH = 2 };
/** Focus points every banquet costs. */
constexpr int32_t AUDIENCE_BANQUET_FOCUS = 3;

/** The Royal House's cost of a banquet: C, 2C or 4C (C the average house income x 5), held
 *  in 0..INT32_MAX. */
int32_t audienceBanquetCost(EAudienceBanquet kind, int32_t averageIncomeTimesFive);
/** The grandness a banquet kind brings with the palace bonus B: B + 1, B + 3, B + 5. */
int32_t audienceBanquetKindGrandness(EAudienceBanquet kind, int32_t palaceBonus);
/** The Emperor is too tired for a banquet: focus points below 0. */
bool audienceBanquetTired(float focusPoints);
/** Whether a banquet button is disabled: tired, focus points below 3, or the Royal House's
 *  wealth below the cost. */
bool audienceBanquetDisabled(EAudienceBanquet kind, int32_t averageIncomeTimesFive, float focusPoints,
                             int32_t royalWealth);

// [SECTION] developer strip

/** Colour id of the audiences-this-season bar: 6, 8 above 8, 9 above 24, 5 above 40. */
int32_t audienceDevBarColor(int32_t audienceNumber);

// [SECTION] the speakers of the throne room
