// audience_screen.h: the Audience tab of the Empire window: the throne room with its
// figures, the day's audiences as cards, and the two throne-room actions (the officials
// review and the banquet), both prepared for the next audience day.
//
// Immediate-mode like every screen: drawn and its clicks read once per frame. Viewing
// changes nothing of the game but the "audience not viewed" flag the End Turn button reads;
// purchases happen only on clicks.
#pragma once
#include "gui/model/richtext.h"

#include <cstdint>

/** Sub-sub-tabs of the audience tab. */
constexpr int32_t AUDIENCE_TAB_LIST = 0;
constexpr int32_t AUDIENCE_TAB_REVIEW = 100;
constexpr int32_t AUDIENCE_TAB_BANQUET = 200;
/** GUI ids of the card list's page arrows ("<", ">") and of the audience decision panel's
 *  "Prev" and "Next" buttons and its "Do not auto close" box. */
constexpr int32_t AUDIENCEID_PAGE_BACK = 98;
constexpr int32_t AUDIENCEID_PAGE_ON = 99;
constexpr int32_t AUDIENCEID_DECISION_PREV = 101;
constexpr int32_t AUDIENCEID_DECISION_NEXT = 102;
constexpr int32_t AUDIENCEID_DECISION_KEEP_OPEN = 103;
/** Width of an option button of the decision panel (its id is the option's number). */
constexpr int32_t AUDIENCE_OPTION_W = 710;

/** The state of the screen (not saved). */
struct CAudienceScreenState {
    int32_t page = 1;             ///< card-list page, 18 cards a page
    uint8_t openedThisFrame = 0;  ///< a card was clicked in this frame
};
extern CAudienceScreenState audienceScreenState;

/** The whole tab, once per frame (the Empire window's Audience tab). */
void audienceScreen();
/** The throne room: background and figures in the small window's content rectangle. */
void audienceDrawThroneRoom(int32_t x, int32_t y, int32_t w, int32_t h);
/** One audience card at (x, y) (queue index), highlighted when raised. */
void audienceTypeLabel(int32_t x, int32_t y, int32_t index, bool highlighted);
/** The day's cards (sub-sub-tab 0, nothing selected), 18 a page. */
void audienceCardList();
/** The decision panel of SELECTED_AUDIENCE. */
void audienceDrawDecision();
/** The officials-review view (sub-sub-tab 100). */
void audienceReviewOfficials();
/** One review button; true when it was bought in this frame. */
bool audienceRequestReview(const char* label, int32_t focusCost, int32_t adminCost, int32_t event1, int32_t event2,
                           int32_t event3);
/** The banquet organizer (sub-sub-tab 200). */
void audienceBanquetDialog();
/** The tooltip of the banquet buttons. */
void audienceBanquetTooltip(CRichText& rt, int32_t grandness, int32_t bonus);
/** The developer strip under the screen. */
void audienceDrawDevPanel();
/** Resets the screen's state (the card page; the screens' tests start from it). */
void audienceScreenReset();
