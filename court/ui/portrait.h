// portrait.h: the portrait widget of a person (frame, office bar, background, face,
// house crest, honorary titles, stats area and traits), an owner's portrait frame and the
// office bar; and the person card's stats area and trait icons under it.
//
// Everything draws at the text cursor or at given layout positions, once per frame, and
// reads the person and house records without changing them: no person is created and the
// game's dice are never drawn (faces use their own generator, court/model/portrait_plan.h).
#pragma once
#include "court/model/portrait_plan.h"
#include "gui/model/richtext.h"

#include <cstdint>

/** The portrait frame and the Empire's background behind a face. */
constexpr const char* PORTRAIT_FRAME_FILE = "data/images/portrait/portraitframe.png";
constexpr const char* PORTRAIT_BG_EMPIRE = "data/images/portrait/alien/alien-empire-bg.png";
/** Size of the portrait frame. */
constexpr int32_t PORTRAIT_FRAME_W = 122;
constexpr int32_t PORTRAIT_FRAME_H = 166;
/** Size of the office bar images (drawn 6 pixels left of the bar's x). */
constexpr int32_t OFFICEBAR_W = 96;
constexpr int32_t OFFICEBAR_H = 13;
/** Width of the bar's slanted left end (the label stays right of it). */
constexpr int32_t OFFICEBAR_SLANT = 6;

// [SECTION] the face

/** A person's look: what the face depends on, taken from the person and house records. */
class CPortraitLook {
public:
    /** The look of a person (index into the personnel vector; 0 or a bad index: nobody). */
    explicit CPortraitLook(int32_t iPerson);
    /** Draws the face 96 x 96 at (x, y) at the alpha of the current drawing colour. */
    void draw(int32_t x, int32_t y) const;

private:
    CPortraitSubject subject_;
    bool valid_ = false;
};

// [SECTION] the widget

/** The office bar code of a person (its office, or minister, diplomat position, Advisor,
 *  Inspector, on mission, traitor; later ones win). */
int32_t personnelOfficeBarCode(int32_t iPerson);
/** The full portrait widget of a person at the text cursor. */
void portraitDraw(int32_t iPerson);
/** An owner's portrait at the text cursor: frame, bar ("EMPIRE", "REBEL" or "ALIEN"),
 *  background and face (the ruler, the rebel leader, or the owner's picture). */
void portraitDrawFrame(int32_t owner);
/** The office bar at (x - 6, y) and its label right-aligned to x + 85, in the bar's text
 *  colour at font size 9 and the effect in force; the text style is put back after it. */
void portraitDrawOfficeBar(int32_t code, int32_t ministry, int32_t sex, int32_t x, int32_t y);

// [SECTION] stats area and traits (personnel_card.cpp)

/** The stats area of a person at (x + 13, y + 128), with the name above when withName. */
void personnelDrawStatsArea(int32_t iPerson, int32_t x, int32_t y, bool withName);
/** Writes the rating line of an attribute: name, icon, base, the rating word, and a
 *  "Total" line when the total differs; then a blank line. */
void personnelStatRatingWord(CRichText& rt, const char* name, int32_t icon, int32_t base, int32_t total);
/** The trait icon row of a person from (x, y - 4), with a tooltip per trait. */
void personnelTraitsTooltip(int32_t iPerson, int32_t x, int32_t y, int32_t width);
/** Draws a trait's background (white when plain) and icon, 18 x 18; ids 1..31. */
void personnelExDrawTraitIcon(int32_t trait, bool plain, int32_t x, int32_t y);
/** The trait's name. */
const char* traitGetName(int32_t trait);
