// layout_guard.h: checks of where a frame put its texts, controls and pictures, read
// from the drawing record (engine/gfx/layout_record.h) that the guard installs for the
// tests.
//
// A frame is cut into layers: what is drawn before the first window, each window (a big
// window, a modal box, the quick menu) with what is drawn inside it, what is drawn after
// a window was ended, and the overlays meant to lie over everything (the active tooltip,
// the frame's status corner). Within a layer:
//  - a text, a control or a picture stays inside the panel or window it starts in (the
//    last one drawn before it that holds its top left corner; the screen when there is
//    none; a window or small window is what lies inside its border line; a box framed
//    by an outline or drawn with an image is a panel), and a control's own label (its
//    text and icons) stays inside the control;
//  - no text covers another text, no control another control, no text reaches partly
//    into a control it does not label, no picture (a crest, an icon) covers a text or
//    another picture nor a text a picture, a picture lies on a control only as its face
//    (wholly inside it) or holds it whole and no control is drawn over a picture, no
//    letter (its descender and effect included) lies on a bar (a progress bar), and no
//    panel is drawn over what was drawn before it in the same layer (an outline only
//    over what its line crosses);
//  - a small window drawn under a bevelled button (under a window's tabs) begins its border
//    line past the button's shadow and the rows kept clear after it (GUI_BEVEL_ROOM_BELOW);
//  - a row printed at set places (the cursor put at a column along the line) does not
//    wrap: its continuation would stand at the block's left edge, under the row's first
//    column, and push the rows below;
//  - a text inside a window, small window or text input (the innermost one that holds its
//    top left corner) has its effect, colour and font size from that window's own drawing:
//    either from the style the window begins with (its frame's, or its own plain one) or
//    from a call made after that. A text that carries an effect, a colour or a size set
//    before its window began took its style from whatever was drawn earlier (another
//    screen, the panels beside the map);
//  - a text that sets no effect of its own, keeping the one its window began with, has the
//    effect its frame gives (layoutGuardExpectBaseEffect: outlined in the in-game frame,
//    none on the title screen);
//  - in a window that began from a frame giving an effect (the in-game frame's outline), a
//    text without effect is plain on purpose (tSetEffectPlain, the kit's plain style): one
//    left plain by a tSetEffect (TEXT_EFFECT_NONE) drops its frame's effect (a helper that
//    prints in a style of its own keeps the style around it, CTextStyleScope, instead of
//    resetting the effect, so every card of a window looks like the first and the text
//    after a badge goes on in its window's style);
//  - no dark letters are drawn with a dark outline or shadow (dark text on a light box is
//    plain: a black outline smears black letters).
// Besides, nothing drawn after a window was ended may lie on that window (tooltips and
// the status corner excepted).
//
// Typical use in a screen test: layoutGuardInstall() in SetUp, layoutGuardClear() at
// the start of each frame, then EXPECT_LAYOUT_CLEAN("the planet screen") after a frame.
#pragma once
#include "engine/gfx/layout_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

/** Installs the guard's record (from now on every drawing call writes into it). */
void layoutGuardInstall();
/** Removes the record (nothing is recorded any more). */
void layoutGuardRemove();
/** Forgets what was recorded (call at the start of a frame). */
void layoutGuardClear();
/** The record being written (empty when none is installed). */
const CLayoutRecord& layoutGuardRecord();

/** No expectation of the effect the frames' windows begin their texts with. */
constexpr int32_t LAYOUT_BASE_EFFECT_ANY = -1;
/** Sets the text effect that the flow of the frames under test gives its windows' texts
 *  where the windows begin (TEXT_EFFECT_OUTLINE in the in-game frame, TEXT_EFFECT_NONE on the
 *  title screen); LAYOUT_BASE_EFFECT_ANY (the default, also after layoutGuardInstall) checks
 *  none. */
void layoutGuardExpectBaseEffect(int32_t effect);

/** The faults of a record on a screen of w x h layout units, one readable line each; a
 *  baseEffect other than LAYOUT_BASE_EFFECT_ANY is the effect the frame gives its windows. */
std::vector<std::string> layoutFaults(const CLayoutRecord& record, int32_t screenW, int32_t screenH,
                                      int32_t baseEffect = LAYOUT_BASE_EFFECT_ANY);
/** The faults of the guard's record on the current layout size. */
std::vector<std::string> layoutGuardFaults();
/** All faults as one text for a test failure ("" when there is none). */
std::string layoutGuardReport(const char* what);

/** The texts of the guard's record as lines, top to bottom: the runs printed at one height
 *  (within a few units), left to right, joined by single blanks (the text cursor records
 *  a line word by word). */
std::vector<std::string> layoutGuardTextLines();
/** The same of the runs drawn in a panel of the record (its index): recorded after it and
 *  inside it, so a window's lines without the star map's names behind the window. */
std::vector<std::string> layoutGuardTextLinesIn(size_t panel);
/** Whether a line of the guard's record holds the text. */
bool layoutGuardShowsLine(const std::string& text);
/** The first printed run of the guard's record that is the text (a copy; kind 0 when there
 *  is none). */
CLayoutItem layoutGuardFindText(const std::string& text);

/** Fails the test (without stopping it) with every fault of the last recorded frame. */
#define EXPECT_LAYOUT_CLEAN(what) EXPECT_EQ(layoutGuardReport(what), std::string())
