// planet_screen_parts.h: the parts of the planet screen that its files share: the tab ids
// of the in-game sub-tab, the GUI ids, the panel rectangle the overview lays its sections
// in, and the sections and tabs drawn by planet_screen.cpp, planet_status.cpp,
// planet_military_section.cpp, planet_features.cpp and planet_dev_inspect.cpp.
#pragma once
#include <cstdint>
#include <functional>

#include "gui/model/richtext.h"

struct CPlanet;

/** The communication range picture of the planet screens and the list of planets. */
constexpr const char* PLANET_COMMRANGE_IMAGE = "data/images/interface/commrange.png";

// [SECTION] Tabs (the in-game sub-tab of screen 1)

constexpr int32_t PLANETTAB_OVERVIEW = 0;
constexpr int32_t PLANETTAB_OVERVIEW_ALIAS = 1;  ///< read as the overview
constexpr int32_t PLANETTAB_CONSTRUCTION = 2;
constexpr int32_t PLANETTAB_GOVERNOR = 4;
constexpr int32_t PLANETTAB_ORDERS = 7;
constexpr int32_t PLANETTAB_STRATEGIC = 8;
constexpr int32_t PLANETTAB_RENAME = 9;
constexpr int32_t PLANETTAB_DEVELOPER = 10;

/** Mini-help pages of the tabs. */
constexpr int32_t PLANET_MINIHELP_ORDERS = 1002;
constexpr int32_t PLANET_MINIHELP_CONSTRUCTION = 1003;
constexpr int32_t PLANET_MINIHELP_GOVERNOR = 1004;

// [SECTION] GUI ids (unique within the frame of the planet screen)

constexpr int32_t PLANETID_DEV_TAB = 13;
constexpr int32_t PLANETID_DEV_MARKER = 14;
constexpr int32_t PLANETID_EXPLORE = 20;
constexpr int32_t PLANETID_MAKECORE = 21;
constexpr int32_t PLANETID_DIPLOMACY = 22;
constexpr int32_t PLANETID_CONSTRUCT = 23;
constexpr int32_t PLANETID_ENCOURAGE = 24;
constexpr int32_t PLANETID_MASSORDERS = 35;
constexpr int32_t PLANETID_MASSORDER_FIRST = 40;  ///< + the mass order
constexpr int32_t PLANETID_BACK = 60;
constexpr int32_t PLANETID_CONSTRUCTION_FIRST = 61;  ///< + the construction's index
constexpr int32_t PLANETID_SUMMON = 70;
constexpr int32_t PLANETID_MEGALOPOLIS = 71;
constexpr int32_t PLANETID_STRIKE_FIRST = 72;     ///< + weapon x 2 + delivery
constexpr int32_t PLANETID_DEV_CHEAT_FIRST = 80;  ///< the overview's developer buttons
constexpr int32_t PLANETID_INSPECT_FIRST = 500;   ///< the developer inspector's cheat buttons
constexpr int32_t PLANETID_INSPECT_MODE = 600;    ///< its inspect switch
constexpr int32_t PLANETID_INSPECT_TIDY = 601;    ///< its map tidying

// [SECTION] Panels

/** A panel of the overview: its rectangle (right and bottom exclusive). */
struct CPlanetPanel {
    int32_t x = 0, y = 0, w = 0, h = 0;
    int32_t right() const { return x + w; }
    int32_t bottom() const { return y + h; }
};
/** Draws a small framed panel at the rectangle; the text cursor goes inside it. */
void planetPanelBegin(const CPlanetPanel& panel);

/** Runs print at the text cursor, then puts a tooltip over what it printed; fill builds the
 *  text only while the mouse is over it. */
void planetTip(const std::function<void()>& print, const std::function<void(CRichText&)>& fill);
/** A small window of a tab below the picture panel, with its title and a back button
 *  (back to the overview); true when the back button was clicked. */
bool planetTabWindow(const char* title, int32_t h);
/** Puts a tooltip on the element placed this frame under the id, built only while the
 *  mouse is over it. */
void planetButtonTip(int32_t id, const std::function<void(CRichText&)>& fill);
/** A tooltip over a rectangle, built only while the mouse is over it. */
void planetTipArea(int32_t x, int32_t y, int32_t w, int32_t h, const std::function<void(CRichText&)>& fill);
/** The note line of a tooltip: an empty line, then the text in the note style. */
void planetTipNote(CRichText& rt, const char* text);
/** "%+d%%" of a value in green above 0, red below 0, else the given colour. */
void planetPrintSignedPercent(int32_t value, int32_t zeroColour);

// [SECTION] Sections and tabs

/** The status section (fourth panel of the overview). */
void planetDrawStatusSection(int32_t planet, const CPlanetPanel& panel);
/** The military section (fifth panel of the overview). */
void planetDrawMilitary(const CPlanet& planet, int32_t id, const CPlanetPanel& panel);
/** The mass-orders panel for an owner at the text cursor of the current small window. */
void planetDrawMassOrders(int32_t owner);
/** The construction buttons of the construction tab. */
void planetDrawConstructionTab(int32_t planet);
/** The governor tab ("Administrate"). */
void planetDrawGovernor(int32_t planet, const CPlanet& record, int32_t x, int32_t y);
/** The strategic actions tab's weapon list. */
void planetDrawStrategicTab(int32_t planet);
/** The developer inspector (full-screen window's content). */
void planetDrawDevInspect(int32_t planet, CPlanet& record, int32_t x, int32_t y);
/** The picture panel at (x, y). */
void planetDrawFeaturesAt(int32_t planet, int32_t x, int32_t y);
/** Resets the inspector's own switches (tests). */
void planetDevInspectReset();
