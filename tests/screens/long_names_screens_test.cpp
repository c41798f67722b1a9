// long_names_screens_test.cpp: a game in which everything the player can name carries the
// longest name its box takes, drawn on every screen under the layout guard. The Royal House
// and the ruler are named on the dynasty page at the new game; then every fleet, every
// house (its living members take the name as their surname), every ship model of the
// Empire's hull list and every imperial planet is renamed through the same model calls the
// rename boxes make, and the game is saved under the longest save name. Every view of the
// long game's sweep (screen_sweep_support.h) is drawn, and besides them the rename views
// themselves (the fleet window with its input open, the rename dialog of each house and of
// a ship model, the planet rename) and the load and save lists.
//
// Two sets of names: the widest letters ("W" repeated) and realistic phrases, each at its
// box's maximum. Each is swept at the first turn and again ten turns later, after the turns'
// reports, audiences and court have taken the names up (the renames are made again then,
// for the planets and ship models the turns added).
#include "court/model/house_actions.h"
#include "empire/model/planet_actions.h"
#include "game/flow/savelist.h"
#include "gui/common.h"
#include "gui/model/gui_geom_modal.h"
#include "menus/model/dynasty.h"
#include "military/model/high_command_actions.h"
#include "military/model/ship_actions.h"
#include "tests/screens/screen_sweep_support.h"
#include "tests/support/autoplay/autoplay.h"

#include <string>
#include <vector>

namespace {

/** The game: the long game's galaxy, seeded, played by a seeded policy. */
constexpr uint32_t LONG_NAMES_SEED = 77u;
constexpr uint32_t LONG_NAMES_POLICY = 11u;
/** Turns played between the two sweeps. */
constexpr int32_t LONG_NAMES_LATER = 10;

/** The realistic names, each at its box's maximum; a kind's names are given in turn. */
const std::vector<std::string> FLEET_PHRASES = {
    "The Glorious Imperial Home Defense Fleet", "Third Expeditionary Fleet of the Far Rim",
    "Valiant Lancers of the Northern Frontier", "Loyal Guardians of the Sacred Homeworlds",
    "Knights of the Everlasting Silver Dawn V", "Brave Spacefarers of the Western Marches",
    "Grand Armada of the Twelve Crimson Stars",
};
const std::vector<std::string> HOUSE_PHRASES = {
    "Montgomery-Laurent", "Valdemar-Ostrowski", "Castellane-Moreaux", "Abernathy-Westwood",
    "Hohenstein-Falkner", "Delacroix-Villiers", "Blackwood-Harrison",
};
const std::vector<std::string> SHIP_PHRASES = {
    "Imperial Destroyer", "Heavy Cruiser Mk V", "Star Fortress Mk I", "Fleet Carrier Nova", "Long Range Frigate",
};
const std::vector<std::string> PLANET_PHRASES = {
    "New Terra Prime II", "Alexandria Majoris", "Port Victoria Nova", "Saint Helena Prime", "Castle Rock Harbor",
};
const std::string ROYAL_HOUSE_PHRASE = "Ravenscourte";
const std::string RULER_PHRASE = "Maximilianus";
const std::string SAVE_PHRASE = "The Long Reign of Maximilianus I";

/** One set of names: the widest letters or the phrases. */
struct CNameSet {
    const char* name;
    bool widest;
    /** The n-th name of a box of maximum length (the phrases of that length in turn). */
    std::string at(const std::vector<std::string>& phrases, int32_t maximum, int32_t n) const
    {
        if (widest) return std::string(static_cast<size_t>(maximum), 'W');
        return phrases[static_cast<size_t>(n) % phrases.size()];
    }
    std::string one(const std::string& phrase, int32_t maximum) const
    {
        return widest ? std::string(static_cast<size_t>(maximum), 'W') : phrase;
    }
};
constexpr CNameSet NAME_SETS[] = {{"WidestLetters", true}, {"Phrases", false}};

/** The longest each box takes (the records keep at least as much). */
constexpr int32_t FLEET_NAME_LONGEST = static_cast<int32_t>(FLEET_NAME_SIZE);
constexpr int32_t HOUSE_NAME_LONGEST = COMMON_RENAME_MAX;
constexpr int32_t SHIP_NAME_LONGEST = COMMON_RENAME_MAX;

struct CLongNamesCase {
    int32_t set;    ///< index in NAME_SETS
    int32_t later;  ///< turns played before the sweep
};

class LongNamesScreensTest : public CScreenSweepTest, public ::testing::WithParamInterface<CLongNamesCase> {
protected:
    const CNameSet& names() const { return NAME_SETS[GetParam().set]; }
    std::string saveName() const { return names().one(SAVE_PHRASE, SAVELIST_NAME_MAX); }

    /** Every fleet, house, ship model of the hull list and imperial planet renamed. */
    void renameEverything() const
    {
        for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f)
            ASSERT_TRUE(militaryFleetRename(f, names().at(FLEET_PHRASES, FLEET_NAME_LONGEST, f).c_str()));
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            ASSERT_TRUE(houseRename(h, names().at(HOUSE_PHRASES, HOUSE_NAME_LONGEST, h)));
        int32_t n = 0;
        for (int32_t i = 1; i < static_cast<int32_t>(militaryShips.size()); ++i) {
            const CShip& s = militaryShips[static_cast<size_t>(i)];
            if (s.active && s.blueprintAvailable && s.owner == OWNER_EMPIRE)
                shipRename(i, names().at(SHIP_PHRASES, SHIP_NAME_LONGEST, n++));
        }
        n = 0;
        for (int32_t p = 1; p <= lastPlanet; ++p) {
            if (planets[p].owner != OWNER_EMPIRE) continue;
            ASSERT_TRUE(planetRename(p, names().at(PLANET_PHRASES, PLANET_RENAME_MAX, n++).c_str()));
        }
    }

    /** The first ship model of the hull list. */
    static int32_t firstListedShip()
    {
        for (int32_t i = 1; i < static_cast<int32_t>(militaryShips.size()); ++i) {
            const CShip& s = militaryShips[static_cast<size_t>(i)];
            if (s.active && s.blueprintAvailable && s.owner == OWNER_EMPIRE) return i;
        }
        return 0;
    }

    /** The rename views and the load and save lists. */
    void drawRenamesAndSaves()
    {
        std::vector<CSweepView> views;
        for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f)
            views.push_back({"Fleet window " + std::to_string(f) + " renaming", [f] {
                                 ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0);
                                 fleetsTabState.selectedFleet = f;
                                 fleetsTabState.renaming = true;
                                 fleetsTabState.renameText = militaryFleetName(f);
                             }});
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            views.push_back({"Noble house " + std::to_string(h) + " renaming", [h] {
                                 ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, h);
                                 politicsScreens.houseRenaming = true;
                                 politicsScreens.houseRenameText = houseGetName(h);
                             }});
        const int32_t ship = firstListedShip();
        views.push_back({"Ship model " + std::to_string(ship) + " renaming", [ship] {
                             ingameOpenScreen(INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID, SHIPS_RENAME_MODE);
                             shipsTabState.selectedShip = ship;
                         }});
        views.push_back({"Planet rename of the capital", [] {
                             ingameOpenScreen(INGAME_SCREEN_PLANET, PLANETTAB_RENAME, 0);
                             inGameSelectedPlanet = game.capitalPlanet;
                         }});
        const std::string name = saveName();
        for (const int32_t page : {QUICKMENU_SAVE, QUICKMENU_LOAD})
            views.push_back({page == QUICKMENU_SAVE ? "Save list" : "Load list", [page, name] {
                                 ingameOpenScreen(INGAME_SCREEN_MAP, 0, 0);
                                 quickMenuPage = page;
                                 saveListRescan();
                                 saveListSelect(0);
                                 saveList.saveName = name;
                             }});
        checkAll(views);
        quickMenuPage = 0;
        saveListResetAll();
        politicsScreensReset();
        fleetsTabReset();
        shipsTabReset();
        planetScreenReset();
    }
};

}  // namespace

TEST_P(LongNamesScreensTest, EveryNameAtItsLongestStaysInItsPanel)
{
    for (const auto* phrases : {&FLEET_PHRASES, &HOUSE_PHRASES, &SHIP_PHRASES, &PLANET_PHRASES}) {
        const size_t longest =
            phrases == &FLEET_PHRASES
                ? FLEET_NAME_SIZE
                : static_cast<size_t>(phrases == &PLANET_PHRASES ? PLANET_RENAME_MAX : COMMON_RENAME_MAX);
        for (const std::string& phrase : *phrases) ASSERT_EQ(phrase.size(), longest) << phrase;
    }
    ASSERT_EQ(ROYAL_HOUSE_PHRASE.size(), static_cast<size_t>(DYNASTY_FIELD_MAX));
    ASSERT_EQ(RULER_PHRASE.size(), static_cast<size_t>(DYNASTY_FIELD_MAX));
    ASSERT_EQ(SAVE_PHRASE.size(), static_cast<size_t>(SAVELIST_NAME_MAX));

    CAutoplaySetup setup;
    setup.seed = LONG_NAMES_SEED;
    setup.galaxySize = GALAXY_SIZE_MAX;
    setup.empireAge = EMPIREAGE_OLD;
    setup.royalHouseName = names().one(ROYAL_HOUSE_PHRASE, DYNASTY_FIELD_MAX);
    setup.rulerName = names().one(RULER_PHRASE, DYNASTY_FIELD_MAX);
    CAutoplay autoplay(LONG_NAMES_POLICY);
    ASSERT_TRUE(autoplay.newGame(setup));
    renameEverything();
    if (GetParam().later > 0) {
        autoplay.play(GetParam().later);
        renameEverything();
    }
    ASSERT_EQ(saveListSave(saveName()), GAMESAVE_OK);
    sweepUnchanged(autoplay, [this] { drawRenamesAndSaves(); });
}

INSTANTIATE_TEST_SUITE_P(Names, LongNamesScreensTest,
                         ::testing::Values(CLongNamesCase{0, 0}, CLongNamesCase{0, LONG_NAMES_LATER},
                                           CLongNamesCase{1, 0}, CLongNamesCase{1, LONG_NAMES_LATER}),
                         [](const ::testing::TestParamInfo<CLongNamesCase>& c) {
                             return std::string(NAME_SETS[c.param.set].name) +
                                    (c.param.later > 0 ? "TenTurnsLater" : "AtTheStart");
                         });
