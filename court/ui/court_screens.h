// court_screens.h: drawing calls of the court screens that other modules use: crests,
// the ruler's preview, the Empire window's Court, Ministries and Laws tabs, the Noble
// Houses window, and the selections and views the in-game frame reads and clears. The screens'
// own parts are in court/ui/politics_screens.h.
#pragma once

#include <cstdint>

struct CRichText;

// [SECTION] House crests (house_crest.cpp)

/** Draws the house's crest (1..7) into the square (x, y, size, size): the shield's field
 *  in the base colour, the rank's outline in the outline colour, the figure in the dark
 *  colour (24-pixel pictures at size 24, 32-pixel ones below 32, else 128). With
 *  hasTooltip the square carries the tooltip. */
void houseDrawCrest(int32_t house, int32_t x, int32_t y, int32_t size, const CRichText& tooltip, bool hasTooltip);
/** houseDrawCrest with the text as tooltip when it is not empty. */
void houseDrawCrestWithTooltip(int32_t house, int32_t x, int32_t y, int32_t size, const CRichText& text);
/** Draws the house's crest at (x, y), size x size, without a tooltip. */
void houseDrawCrestPlain(int32_t house, int32_t x, int32_t y, int32_t size);
/** The favors icon scaled to size x size in the house's base colour. */
void houseDrawFavorsIcon(int32_t house, int32_t x, int32_t y, int32_t size);

/** Draws the portrait of a ruler who is no person yet (the dynasty page's preview) with
 *  its frame's top-left corner at (x, y): sex 1 female, age class 1 adult or 2 old, the
 *  portrait seed and the Royal House's colour scheme (its uniform). The frame is
 *  PORTRAIT_FRAME_W x PORTRAIT_FRAME_H (court/ui/portrait.h). Creates no record and
 *  draws nothing from the game's dice. */
void portraitDrawPreview(int32_t sex, int32_t ageClass, int32_t portraitSeed, int32_t houseScheme, int32_t x,
                         int32_t y);

/** The noble houses window (in-game screen 12), once per frame. */
void noblesTabScreen();
/** The Court tab of the Empire window (the 24 seats and the courtier window). */
void courtTab();
/** The Ministries tab of the Empire window (six ministries and the minister window). */
void ministriesTab();
/** The Laws tab of the Empire window (the law tree, the Edicts page, the reforms). */
void lawScreen();

/** The open person of the Empire window's current tab: the courtier (Court tab), the
 *  minister (Ministries tab); 0 on other tabs or when none is open. */
int32_t empireWindowSelection();
/** Opens (or with 0 closes) the person window of the Empire window's current tab (all
 *  of them close at a new game and the end of a turn). */
void empireWindowSetSelection(int32_t person);
/** The selected member of the house screen (the member card); 0 none. */
int32_t nobleHousesSelection();
/** Sets the selected member (0 closes the card and the rename). */
void nobleHousesSetSelection(int32_t person);

// [SECTION] Views the Escape rule reads and closes (game/ui/screens_table.cpp)

/** The audience tab's decision panel: the queue index it shows (SELECTED_AUDIENCE), 0
 *  while the card list is shown. */
int32_t audienceDecisionSelection();
/** Sets the audience the decision panel shows; 0 closes the panel. */
void audienceDecisionSetSelection(int32_t index);
/** The courtier whose window the Court tab shows; 0 none. */
int32_t courtierWindowSelection();
/** Opens (0 closes) the courtier window on its first page. */
void courtierWindowSetSelection(int32_t person);
/** The minister whose window the Ministries tab shows; 0 none. */
int32_t ministerWindowSelection();
/** Opens (0 closes) the minister window on its first page. */
void ministerWindowSetSelection(int32_t person);

/** The scenario events' developer panel: a page of fifteen event ids, each defined one
 *  with a "Trigger Event" button that brings it to the next audience day. */
void scenarioDevPanel();
/** The developer panel's page back to its first event id. */
void scenarioDevPanelReset();
/** Prints the scenario events scheduled to trigger by themselves ("Events scheduled to
 *  auto trigger:" and one line each). */
void scenarioDevPrintSchedule();
