// military_widgets.h: the small widgets the military screens share: ship pictures tinted
// in their owner's colour, ship icons and a design's row of them with their tooltips,
// ability lists, a design's summary line, the wide button and the arrow selector of the
// military screen, and the mouse test that keeps tooltip texts from being built for
// areas the mouse is not over.
#pragma once
#include <cstdint>
#include <functional>

#include "gui/model/richtext.h"

/** Size of the ship icons of a design's row. */
constexpr int32_t SHIPICON_ROW_SIZE = 32;
/** The wide button of the military screen. */
constexpr int32_t MILITARY_WIDE_BUTTON_W = 500;
constexpr int32_t MILITARY_WIDE_BUTTON_H = 32;

/** True while the mouse lies in x..x + w - 1, y..y + h - 1. */
bool militaryMouseIn(int32_t x, int32_t y, int32_t w, int32_t h);

/** Where a printed piece began (militaryTipBegin, then print, then militaryTipEnd). */
struct CMilitaryTip {
    int32_t x = 0, y = 0;
};
/** Marks the text cursor. */
CMilitaryTip militaryTipBegin();
/** Attaches a tooltip to what was printed since the mark: on one line its width, over
 *  several lines the window's width to their bottom. fill builds the text only while the
 *  mouse is over the area. */
void militaryTipEnd(const CMilitaryTip& mark, const std::function<void(CRichText&)>& fill);

// [SECTION] Ship pictures

/** Draws the picture of a hull class (image number 0 draws picture 1 without the mask)
 *  for an owner at (x, y), size x size: the hull, then its mask in the owner's colour;
 *  with dim the hull is tinted grey 100, 100, 100 and the mask left out. */
void shipImageLoad(int32_t imageNumber, int32_t owner, int32_t x, int32_t y, int32_t size, bool dim = false);
/** A ship model's picture at the text cursor (advancing it) with its tooltip: the
 *  description without production lines when full, else the name and class. */
void shipDrawIcon(int32_t ship, int32_t size, bool full);
/** The ship pictures of a design's filled slots, 32 pixels each, with full tooltips. */
void squadronDrawShipIcons(int32_t design);
/** squadronDrawShipIcons of a design index. */
void squadronDrawShipIconsOf(int32_t design);

// [SECTION] Lines of text with tooltips

/** "%s: %s" of a label and a ship system's value with the system's help as tooltip, then
 *  a new line; nothing when the value is 0. */
void shipSystemLine(int32_t ship, const char* label, int32_t system);
/** The ship model's abilities at the text cursor, each with its tooltip: " * name", one a
 *  line, or comma-separated in the compact form; Datalink, Encrypted Datalink and
 *  Tactical Net left out with skipDataLink. */
void shipAbilitiesDraw(int32_t ship, bool skipDataLink, bool compact);
/** The design's shared and enemy abilities (scopes 3..5), one a line, with tooltips. */
void squadronAbilitiesDraw(int32_t design);
/** "No squadron selected." for 0; else the owner's crest, the age or "New Design ", the
 *  tonnage, a new line and the design's ship pictures. */
void squadronSummaryLine(int32_t design);

// [SECTION] Buttons

/** A 500 x 32 button centred in the current window at the text cursor's height; the
 *  cursor moves below it. True when clicked. */
bool militaryWideButton(const char* caption, const CRichText& tooltip);
/** A box (black at alpha 150, grey 50 border) with "<" and ">" buttons at its edges when
 *  wanted (GUI ids id and id + 1), each disabled when its flag is off; -1 or +1 when one
 *  was clicked, else 0. The text cursor is left at the box's centre. */
int32_t militaryArrowSelector(int32_t x, int32_t y, int32_t w, int32_t h, bool leftEnabled, bool rightEnabled,
                              bool withButtons, int32_t id);
