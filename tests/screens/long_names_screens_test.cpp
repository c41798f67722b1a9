// long_names_screens_test.cpp: a game in which everything the player can name carries the
// longest name its box takes, drawn on every screen under the layout guard. The Royal House
// and the ruler are named on the dynasty page at the new game; then every fleet, every
// house (its living members take the name as their surname), every ship model of the
// Empire's hull list and every imperial planet is renamed through the same model calls the
// rename boxes make, and the game is saved under the longest save name. Every view of the
// long game's sweep (screen_sweep_support.h) is drawn, and besides them the rename views
// themselves (the fleet window with its input open, the rename dialog of each house and of
// a ship model, the planet rename), the load and save lists, and the title screen's
// dynasty page, high scores and load list.
//
// Two sets of names: the widest letters ("W" repeated) and realistic phrases, each at its
// box's maximum. With the widest letters, every text of a view that holds a name is hovered
// too, and the tooltip it shows is checked; the phrases are never cut (they fit, smaller or
// on two lines, where the widest letters end with an ellipsis). Each set is swept at the
// first turn and again ten turns later, on the audience day that follows, after the turns'
// reports, audiences and court have taken the names up (the renames are made again then,
// for the planets and ship models the turns added). Last, the kit's fitting of a name on its
// line, in frames of its own.
#include "court/model/house_actions.h"
#include "engine/core/engine.h"
#include "empire/model/planet_actions.h"
#include "game/flow/savelist.h"
#include "game/model/rules.h"
#include "gui/common.h"
#include "gui/model/gui_geom_modal.h"
#include "menus/model/dynasty.h"
#include "menus/model/frontend.h"
#include "menus/model/highscore.h"
#include "menus/model/newgame_setup.h"
#include "menus/ui/frontend_screens.h"
#include "military/model/high_command_actions.h"
#include "military/model/ship_actions.h"
#include "tests/screens/long_names_support.h"
#include "tests/screens/screen_sweep_support.h"
#include "tests/support/autoplay/autoplay.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

/** The game: the long game's galaxy, seeded, played by a seeded policy. */
constexpr uint32_t LONG_NAMES_SEED = 77u;
constexpr uint32_t LONG_NAMES_POLICY = 11u;
/** What every widest name holds, and the texts of a view hovered at most. */
constexpr const char* WIDEST_MARK = "WWWW";
constexpr size_t HOVERS_PER_VIEW = 12;
/** The shortest piece of a realistic name that counts as the name cut. */
constexpr size_t CUT_PIECE_MIN = 4;
/** Turns played between the two sweeps. */
constexpr int32_t LONG_NAMES_LATER = 10;

struct CLongNamesCase {
    int32_t set;    ///< index in NAME_SETS
    int32_t later;  ///< turns played before the sweep
};

class LongNamesScreensTest : public CScreenSweepTest, public ::testing::WithParamInterface<CLongNamesCase> {
protected:
    void SetUp() override
    {
        CScreenSweepTest::SetUp();
        // The save folder in the test's game folder, as the game keeps it beside its files.
        const std::string saves = folders().gameFolder() + "save/";
        mkdir(saves.c_str(), 0755);
        std::snprintf(SavePath, sizeof SavePath, "%s", saves.c_str());
        saveListResetAll();
    }
    void TearDown() override
    {
        saveListResetAll();
        SavePath[0] = '\0';
        CScreenSweepTest::TearDown();
    }
    const CNameSet& names() const { return NAME_SETS[GetParam().set]; }
    std::string saveName() const { return names().one(SAVE_PHRASE, SAVELIST_NAME_MAX); }

    /** Every fleet, house, ship model of the hull list and imperial planet renamed. */
    void renameEverything() const
    {
        for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f)
            ASSERT_TRUE(militaryFleetRename(f, names().at(FLEET_PHRASES, FLEET_NAME_LONGEST, f - FLEET_FIRST).c_str()));
        for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
            ASSERT_TRUE(houseRename(h, names().at(HOUSE_PHRASES, HOUSE_NAME_LONGEST, h - HOUSE_ROYAL)));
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

    /** Whether the line holds, ending at e, a piece of the phrase from one of its words on
     *  of at least CUT_PIECE_MIN characters. */
    static bool pieceEndsAt(const std::string& line, size_t e, const std::string& phrase)
    {
        for (size_t w = 0; w < phrase.size();) {
            for (size_t n = CUT_PIECE_MIN; w + n <= phrase.size() && n <= e; ++n)
                if (line.compare(e - n, n, phrase, w, n) == 0) return true;
            const size_t blank = phrase.find(' ', w);
            if (blank == std::string::npos) break;
            w = blank + 1;
        }
        return false;
    }
    /** A realistic name fits whole wherever it is shown: no line of the view holds a piece
     *  of a phrase cut with the ellipsis. */
    static void expectPhrasesWhole(const CSweepView& v)
    {
        const std::string ellipsis = TEXT_FIT_ELLIPSIS;
        for (const std::string& line : layoutGuardTextLines())
            for (size_t e = line.find(ellipsis); e != std::string::npos; e = line.find(ellipsis, e + 1))
                for (const auto* phrases : {&FLEET_PHRASES, &HOUSE_PHRASES, &SHIP_PHRASES, &PLANET_PHRASES})
                    for (const std::string& phrase : *phrases)
                        EXPECT_FALSE(pieceEndsAt(line, e, phrase))
                            << v.name << ": \"" << phrase << "\" is cut in \"" << line << "\"";
    }
    /** The widest names' texts of the view, each hovered: the tooltips over the names. */
    void viewChecked(const CSweepView& v) override
    {
        if (!names().widest) {
            expectPhrasesWhole(v);
            return;
        }
        std::vector<CLayoutItem> spots;
        for (const CLayoutItem& i : layoutGuardRecord().items) {
            if (i.kind != LAYOUT_TEXT || i.text.find(WIDEST_MARK) == std::string::npos) continue;
            bool near = false;
            for (const CLayoutItem& s : spots) near = near || (std::abs(s.x - i.x) < 40 && std::abs(s.y - i.y) < 12);
            if (!near) spots.push_back(i);
        }
        if (spots.size() > HOVERS_PER_VIEW) spots.resize(HOVERS_PER_VIEW);
        for (const CLayoutItem& s : spots) {
            driver().mouseMove(s.x + std::min(s.w / 2, 20), s.y + s.h / 2);
            gameFrames(2);
            EXPECT_LAYOUT_CLEAN((v.name + ": the tooltip over \"" + s.text + "\" at " + std::to_string(s.x) + ", " +
                                 std::to_string(s.y))
                                    .c_str());
        }
        driver().mouseMove(2, screenHeight - 2);
    }
    /** The title screen's pages that print the names: the dynasty page's two tabs with the
     *  names typed at the new game, and the high scores with the running game's entry (its
     *  ruler, of the renamed Royal House). */
    void drawTitlePages()
    {
        highScoreResetAll();
        highScoreAdd();
        layoutGuardExpectBaseEffect(TEXT_EFFECT_NONE);  // the title screen prints plain
        const auto page = [](int32_t titlePage) {
            return [titlePage] {
                appState = APPSTATE_TITLE;
                titleMenuPage = titlePage;
                inGameSubTab = inGameWindowId = 0;
            };
        };
        check({"Title: dynasty page", [page] {
                   page(TITLEPAGE_DYNASTY)();
                   appScreenEntered = 1;
                   menuDynastyResetTab();
                   newGameMenu.nameReload = 1;
               }});
        newGameMenu.nameReload = 1;  // the ruler's field shows the record's name, as the page opened
        clickLabel(std::string(" ") + rulerGetTitle() + " ");
        check({"Title: dynasty page, the ruler", page(TITLEPAGE_DYNASTY)});
        check({"Title: high scores", page(TITLEPAGE_HIGHSCORE)});
        check({"Title: load list", [page] {
                   page(TITLEPAGE_LOAD)();
                   saveListRescan();
                   saveListSelect(0);
               }});
        titleMenuPage = TITLEPAGE_MAIN;
        menuDynastyResetTab();
        highScoreResetAll();
        saveListResetAll();
    }
    /** Whether the day's audiences wait for the player. */
    static bool audiencesWaiting()
    {
        for (int32_t i = 1; i < audienceQueueCount(); ++i)
            if (audienceIdValid(i) && !audienceQueue[static_cast<size_t>(i)].done) return true;
        return false;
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

/** The kit's fitting of a name, in frames of its own. */
class FittedNameTest : public CGuiDriverTest {};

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
        // Ten turns on, then on to the audience day, whose visitors carry the names.
        autoplay.play(GetParam().later);
        const int32_t audienceDay = game.nextAudienceTurn;
        while (game.turn < audienceDay) autoplay.playTurn();
        ASSERT_TRUE(audiencesWaiting());
        renameEverything();
    }
    ASSERT_EQ(saveListSave(saveName()), GAMESAVE_OK);
    sweepUnchanged(autoplay, [this] { drawRenamesAndSaves(); });
    drawTitlePages();
}

INSTANTIATE_TEST_SUITE_P(Names, LongNamesScreensTest,
                         ::testing::Values(CLongNamesCase{0, 0}, CLongNamesCase{0, LONG_NAMES_LATER},
                                           CLongNamesCase{1, 0}, CLongNamesCase{1, LONG_NAMES_LATER}),
                         [](const ::testing::TestParamInfo<CLongNamesCase>& c) {
                             return std::string(NAME_SETS[c.param.set].name) +
                                    (c.param.later > 0 ? "OnAnAudienceDayTenTurnsOn" : "AtTheStart");
                         });

TEST_F(FittedNameTest, ANameMadeSmallerStandsOnItsLineAndTheLineGoesOn)
{
    // Printed in a line of size 16 at the smallest size: lowered by the sizes' difference,
    // the cursor back on the line's height after it, the width kept, and the line's size
    // back for what follows.
    const char* name = "The Glorious Imperial Home Defense Fleet";
    CLayoutRecord record;
    layoutRecord = &record;
    driver().frame([name] {
        tSetFontSize(TEXT_FIT_SMALLEST_SIZE);
        const int32_t smallest = tGetStringLen(name);
        tSetFontSize(16);
        tSetPosition(40, 100);
        textPrintFitted(name, smallest);
        EXPECT_EQ(tGetFontSize(), 16);
        EXPECT_EQ(tGetY(), 100);
        EXPECT_EQ(tGetX(), 40 + smallest);
    });
    layoutRecord = nullptr;
    const CLayoutItem* printed = nullptr;
    for (const CLayoutItem& item : record.items)
        if (item.kind == LAYOUT_TEXT && item.text == name) printed = &item;
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->x, 40);
    EXPECT_EQ(printed->y, 100 + 16 - TEXT_FIT_SMALLEST_SIZE);
}
