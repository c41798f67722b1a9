// high_command_tab.h: the High Command tab of the military screen with its four pages
// (space forces allocation and the directives, orders against each alien race, crews and
// the Space Academy, strategic weapons) and the small widgets of the military screens
// that other screens reuse (section header, force row, option and purchase buttons, the
// border priority and M.O.P.D. controls of a race).
#pragma once
#include <cstdint>

#include "gui/model/richtext.h"

/** The tab's pages (the page buttons' images are "data/images/interface/military/%d.png"). */
constexpr int32_t HIGHCOMMAND_PAGE_ALLOCATION = 1;
constexpr int32_t HIGHCOMMAND_PAGE_ORDERS = 2;
constexpr int32_t HIGHCOMMAND_PAGE_CREWS = 3;
constexpr int32_t HIGHCOMMAND_PAGE_WEAPONS = 4;
constexpr int32_t HIGHCOMMAND_PAGES = 4;

/** The page shown (remembered while the program runs; 1 at start). */
extern int32_t highCommandPage;
/** Back to page 1 (new program state, tests). */
void highCommandTabReset();

/** GUI ids of the tab (tests click them). */
constexpr int32_t HIGHCOMMAND_ID_PAGE = 1300;       ///< + page 1..4
constexpr int32_t HIGHCOMMAND_ID_DIRECTIVE = 1310;  ///< + directive 0..2
constexpr int32_t HIGHCOMMAND_ID_ACADEMY = 1320;
constexpr int32_t HIGHCOMMAND_ID_WEAPON = 1330;        ///< + kind 0..2
constexpr int32_t MILITARY_ID_MOPD = 1400;             ///< + race x 2 (+ 0 "<", + 1 ">")
constexpr int32_t MILITARY_ID_BORDER_PRIORITY = 1500;  ///< + race x 5 + value + 2

/** A page title in font size 20 with the text as its tooltip, a separator line below. */
void militarySectionHeader(const char* title, const char* tooltip);
/** One row of the allocation page: the number right-aligned, the squadron icon and the
 *  title; a fleet row (fleet 1..7) adds the sponsor's crest and the fleet's name; kind 0
 *  is the Border Guard, 1 the Strategic Reserve. deployed < 0 leaves its line out. */
void militaryForceRow(const char* title, int32_t kind, int32_t fleet, int32_t squadrons, const char* tooltip,
                      int32_t deployed);
/** A button drawn highlighted when the option is the current value; the option value
 *  when clicked, else the current value. */
int32_t militaryOptionButton(int32_t id, int32_t current, int32_t option, const char* caption);
/** A 500 x 24 button showing its costs; disabled when a non-zero cost exceeds the treasury
 *  or the administrative points (militaryCostsPayable: a weapon without administrative
 *  cost stays available with the points below 0). True when clicked (the caller's rule pays). */
bool militaryPurchaseButton(int32_t id, const char* caption, int32_t money, int32_t admin, const CRichText& tooltip);
/** One crew grade of the crews page: " * ", the grade's badge (crew icon), its share and
 *  name, with the grade's skill, pool and drafted count as tooltip. */
void militaryCrewGradeRow(int32_t grade, int32_t icon, const char* name);
/** The border priority buttons (-2..+2) of a race at the text cursor. */
void militaryBorderPriorityWidget(int32_t race);
/** The M.O.P.D. control of a race at the text cursor: " < ", the value, " > ". */
void militaryMopdWidget(int32_t race);
