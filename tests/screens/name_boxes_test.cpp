// name_boxes_test.cpp: every box in which a player types a name, in real frames with
// injected keys: each keeps exactly the maximum its record keeps (typed up to it, every
// character stays; one more is refused) and the game stores what it took; and a rename the
// player has just opened takes the keys at once, so that the screens' and the frame's hot
// keys (the star map's W, Help's H, the reports' R, Enter ending the turn) stay quiet
// while he types, and Escape still goes back.
#include "tests/screens/frontend_test_support.h"

#include "court/model/house.h"
#include "court/ui/politics_screens.h"
#include "empire/model/planet_actions.h"
#include "empire/ui/empire_screens.h"
#include "empire/ui/planet_screen_parts.h"
#include "game/flow/savelist.h"
#include "gui/common.h"
#include "gui/model/gui_geom_modal.h"
#include "menus/model/dynasty.h"
#include "menus/model/frontend.h"
#include "military/model/fleets.h"
#include "military/model/ships.h"
#include "military/ui/fleets_tab.h"
#include "military/ui/military_screens.h"
#include "military/ui/ships_tab.h"

#include <SDL2/SDL.h>

#include <ostream>
#include <string>

namespace {

/** The boxes a player types a name into. */
enum class EBox { Fleet, House, Ship, Planet, PlanetSearch, SaveName, DynastyHouse, DynastyRuler };

struct CBoxCase {
    const char* name;
    EBox box;
    int32_t maximum;  ///< what the box takes (the code's constant)
};

/** A case shows as its name in the test's output. */
void PrintTo(const CBoxCase& box, std::ostream* out) { *out << box.name; }

/** The Noble House and the ship model renamed, and the fleet inspected. */
constexpr int32_t HOUSE = 3;
constexpr int32_t SHIP = 2;
constexpr int32_t FLEET = 2;

class NameBoxesTest : public CFrontendTest {
protected:
    void SetUp() override
    {
        CFrontendTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));  // the planet window is 1270 wide
        fleetsTabReset();
        shipsTabReset();
        politicsScreensReset();
        planetScreenReset();
        planetListReset();
        // No audience or council waits: Enter would end the turn at once.
        game.audienceNotViewed = 0;
        game.councilScreenPending = 0;
        engineLog.stored.clear();
    }
    void TearDown() override
    {
        fleetsTabReset();
        shipsTabReset();
        politicsScreensReset();
        planetScreenReset();
        planetListReset();
        guiServicesReset();
        glFixtureOpenWindow();
        CFrontendTest::TearDown();
    }
    /** The running game on a screen, two frames drawn. */
    void inGame(int32_t screen, int32_t subTab, int32_t subSubTab)
    {
        appState = APPSTATE_INGAME;
        ingameOpenScreen(screen, subTab, subSubTab);
        gameFrames(2);
    }
    /** The middle of the first control of the last frame drawn as an 18 x 18 image button
     *  with id 1: a title's rename button (it stands before the find-planet button). */
    void clickRenameButton()
    {
        int32_t x = -1, y = -1;
        for (const CLayoutItem& item : layoutGuardRecord().items)
            if (item.kind == LAYOUT_CONTROL && item.id == 1 && item.type == GUI_TYPE_IMAGEBUTTON && item.w == 18 &&
                item.h == 18) {
                x = item.x + item.w / 2;
                y = item.y + item.h / 2;
                break;
            }
        ASSERT_GE(x, 0) << "no rename button";
        driver().mouseMove(x, y);
        gameFrame();
        driver().click(x, y);
        gameFrame();
    }
    /** A click on the first text input of the last frame (the boxes that take the focus
     *  only by a click). */
    void clickBox()
    {
        for (const CLayoutItem& item : layoutGuardRecord().items)
            if (item.kind == LAYOUT_AREA && item.text == "text input") {
                driver().click(item.x + item.w / 2, item.y + item.h / 2);
                gameFrame();
                return;
            }
        ADD_FAILURE() << "no text input";
    }
    /** The case's box open and focused, as a player gets there. */
    void open(EBox box)
    {
        switch (box) {
        case EBox::Fleet:
            fleetsTabReset();
            inGame(INGAME_SCREEN_MILITARY, MILITARY_TAB_FLEETS_ID, 0);
            ASSERT_TRUE(clickElement(FLEETS_ID_INSPECT + FLEET));
            gameFrame();
            ASSERT_TRUE(clickElement(FLEETS_ID_RENAME));
            break;
        case EBox::House:
            inGame(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, HOUSE);
            clickRenameButton();
            break;
        case EBox::Ship:
            inGame(INGAME_SCREEN_MILITARY, MILITARY_TAB_SHIPS_ID, 0);
            shipsTabState.selectedShip = SHIP;
            gameFrames(2);
            clickRenameButton();
            break;
        case EBox::Planet:
            inGameSelectedPlanet = game.capitalPlanet;
            inGame(INGAME_SCREEN_PLANET, 0, 0);
            clickRenameButton();
            break;
        case EBox::PlanetSearch:
            inGame(INGAME_SCREEN_PLANET_LIST, 0, 0);
            clickBox();
            break;
        case EBox::SaveName:
            inGame(INGAME_SCREEN_MAP, 0, 0);
            pressKey(SDLK_ESCAPE);
            ASSERT_TRUE(clickElement(QUICKMENU_BTN_SAVE));
            gameFrame();
            clickBox();
            break;
        case EBox::DynastyHouse:
        case EBox::DynastyRuler:
            titleMenuPage = TITLEPAGE_DYNASTY;
            appFrames(2);
            if (box == EBox::DynastyRuler) {
                clickLabel(std::string(" ") + textTranslate("Emperor") + " ");
                gameFrame();
            }
            clickBox();
            break;
        }
        gameFrame();
    }
    /** What the game keeps of the box: after its confirmation where it has one. */
    std::string confirmAndRead(EBox box)
    {
        switch (box) {
        case EBox::Fleet: clickElement(FLEETS_ID_RENAME_OK); return militaryFleetName(FLEET);
        case EBox::House: clickLabel(textTranslate("OK")); return houses[HOUSE].name;
        case EBox::Ship: clickLabel(textTranslate("OK")); return shipName(SHIP);
        case EBox::Planet: return nameOf(game.capitalPlanet);
        case EBox::PlanetSearch: return planetListView.search;
        case EBox::SaveName: {
            // Save is enabled: the click writes the file under the whole name.
            clickLabel(textTranslate(" Save "));
            const std::string name = saveList.saveName;
            EXPECT_TRUE(fExists((std::string(SavePath) + name + ".sav").c_str())) << name;
            return name;
        }
        case EBox::DynastyHouse: return game.customDynasty.houseName;
        case EBox::DynastyRuler: return game.customDynasty.rulerName;
        }
        return "";
    }
    /** The planet's name as its record keeps it (up to all its bytes). */
    static std::string nameOf(int32_t planet)
    {
        const CPlanet& p = planets[planet];
        return std::string(p.name, strnlen(p.name, sizeof p.name));
    }
    /** A key held for two frames, then let go, as a player types it. */
    void typeHeld(int32_t keycode)
    {
        driver().keyDown(keycode);
        gameFrames(2);
        driver().keyUp(keycode);
        gameFrame();
    }
};

/** The case's name as the test's name. */
std::string boxName(const ::testing::TestParamInfo<CBoxCase>& box) { return box.param.name; }

class NameBoxLimitTest : public NameBoxesTest, public ::testing::WithParamInterface<CBoxCase> {};

TEST_P(NameBoxLimitTest, TypedUpToItsMaximumKeepsEveryCharacterAndRefusesOneMore)
{
    const CBoxCase& c = GetParam();
    open(c.box);
    ASSERT_TRUE(guiTextInputState.focus) << "the box has the keys";
    // Empty it with Backspace, then type the maximum and one more.
    const size_t start = guiTextInputState.buffer.size();
    for (size_t i = 0; i < start; ++i) pressKey(SDLK_BACKSPACE);
    ASSERT_TRUE(guiTextInputState.buffer.empty());
    std::string typed;
    for (int32_t i = 0; i < c.maximum; ++i) typed += static_cast<char>('a' + i % 26);
    typeText(typed);
    EXPECT_EQ(guiTextInputState.buffer, typed) << "every character up to the maximum";
    pressKey('z');
    EXPECT_EQ(guiTextInputState.buffer, typed) << "one more is refused";
    EXPECT_EQ(confirmAndRead(c.box), typed) << "the game keeps the whole name";
    EXPECT_TRUE(problems().empty()) << problems().front();
}

INSTANTIATE_TEST_SUITE_P(Boxes, NameBoxLimitTest,
                         ::testing::Values(CBoxCase{"Fleet", EBox::Fleet, static_cast<int32_t>(FLEET_NAME_SIZE)},
                                           CBoxCase{"House", EBox::House, COMMON_RENAME_MAX},
                                           CBoxCase{"ShipModel", EBox::Ship, COMMON_RENAME_MAX},
                                           CBoxCase{"Planet", EBox::Planet, PLANET_RENAME_MAX},
                                           CBoxCase{"PlanetListSearch", EBox::PlanetSearch, PLANETLIST_SEARCH_MAX},
                                           CBoxCase{"SaveName", EBox::SaveName, SAVELIST_NAME_MAX},
                                           CBoxCase{"DynastyHouse", EBox::DynastyHouse, DYNASTY_FIELD_MAX},
                                           CBoxCase{"DynastyRuler", EBox::DynastyRuler, DYNASTY_FIELD_MAX}),
                         boxName);

class RenameKeysTest : public NameBoxesTest, public ::testing::WithParamInterface<CBoxCase> {};

TEST_P(RenameKeysTest, TheRenameJustOpenedTakesTheKeysAndEscapeGoesBack)
{
    const CBoxCase& c = GetParam();
    open(c.box);
    const float centreX = mapView.centreX, centreY = mapView.centreY;
    const int32_t screen = inGameScreenId, turn = game.turn;
    const std::string before = guiTextInputState.buffer;
    // "WHR" typed at once: into the box, not to the map, the help or the reports.
    for (const int32_t k : {SDLK_w, SDLK_h, SDLK_r}) typeHeld(k);
    EXPECT_EQ(guiTextInputState.buffer, before + "whr");
    EXPECT_FLOAT_EQ(mapView.centreX, centreX);
    EXPECT_FLOAT_EQ(mapView.centreY, centreY) << "W scrolled the map";
    EXPECT_EQ(inGameWindowId, 0) << "H opened the help";
    EXPECT_EQ(inGameScreenId, screen) << "R opened the reports";
    // Enter ends the typing, not the turn.
    pressKey(SDLK_RETURN);
    gameFrame();
    EXPECT_EQ(game.turn, turn) << "Enter ended the turn";
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NONE);
    EXPECT_FALSE(guiTextInputState.focus);
    EXPECT_EQ(confirmAndRead(c.box), before + "whr");

    // Opened again, Escape goes back as it does from the screen, and takes the keys along.
    open(c.box);
    ASSERT_TRUE(guiTextInputState.focus);
    pressKey(SDLK_ESCAPE);
    gameFrame();
    switch (c.box) {
    case EBox::Fleet: EXPECT_EQ(fleetsTabState.selectedFleet, 0); break;
    case EBox::House: EXPECT_EQ(inGameSubSubTab, 0); break;
    case EBox::Ship: EXPECT_EQ(shipsTabState.selectedShip, 0); break;
    case EBox::Planet: EXPECT_LE(inGameSubTab, PLANETTAB_OVERVIEW_ALIAS); break;
    default: break;
    }
    EXPECT_FALSE(guiTextInputState.focus);
    EXPECT_FALSE(guiTextInputActive);
    EXPECT_EQ(quickMenuPage, 0) << "Escape went back, not to the quick menu";
    EXPECT_TRUE(problems().empty()) << problems().front();
}

INSTANTIATE_TEST_SUITE_P(Renames, RenameKeysTest,
                         ::testing::Values(CBoxCase{"Fleet", EBox::Fleet, static_cast<int32_t>(FLEET_NAME_SIZE)},
                                           CBoxCase{"House", EBox::House, COMMON_RENAME_MAX},
                                           CBoxCase{"ShipModel", EBox::Ship, COMMON_RENAME_MAX},
                                           CBoxCase{"Planet", EBox::Planet, PLANET_RENAME_MAX}),
                         boxName);

TEST_F(NameBoxesTest, TheSaveScreenTakesTheNameTypedWithoutAClick)
{
    // Save from the quick menu, then the name typed at once, each key held as a player
    // holds it: the letters go into the field, not to the map (W), the help (H) or the
    // reports (R) under the save screen, and Save writes the file under that name. Each
    // key is checked as it is typed: a second R would close the reports the first opened.
    inGame(INGAME_SCREEN_MAP, 0, 0);
    pressKey(SDLK_ESCAPE);
    ASSERT_TRUE(clickElement(QUICKMENU_BTN_SAVE));
    gameFrame();
    EXPECT_TRUE(guiTextInputState.focus) << "the name field has the keys";
    const float centreX = mapView.centreX, centreY = mapView.centreY;
    const int32_t screen = inGameScreenId, page = quickMenuPage;
    const std::string name = "rwhprobe";
    std::string typed;
    for (const char c : name) {
        typed += c;
        SCOPED_TRACE("after \"" + typed + "\"");
        typeHeld(c);
        EXPECT_EQ(saveList.saveName, typed);
        EXPECT_FLOAT_EQ(mapView.centreX, centreX);
        EXPECT_FLOAT_EQ(mapView.centreY, centreY) << "W scrolled the map";
        EXPECT_EQ(inGameWindowId, 0) << "H opened the help";
        EXPECT_EQ(inGameScreenId, screen) << "R opened the reports";
        EXPECT_EQ(quickMenuPage, page) << "the save screen stays open";
    }
    clickLabel(textTranslate(" Save "));
    EXPECT_TRUE(fExists((std::string(SavePath) + name + ".sav").c_str()));

    // Opened again, the field is empty and has the keys, and Escape still goes back to the
    // quick menu, taking the keys along.
    pressKey(SDLK_ESCAPE);
    ASSERT_EQ(quickMenuPage, QUICKMENU_OPEN);
    ASSERT_TRUE(clickElement(QUICKMENU_BTN_SAVE));
    gameFrame();
    EXPECT_TRUE(guiTextInputState.focus);
    EXPECT_TRUE(saveList.saveName.empty());
    pressKey(SDLK_ESCAPE);
    gameFrame();
    EXPECT_EQ(quickMenuPage, QUICKMENU_OPEN);
    EXPECT_FALSE(guiTextInputState.focus);
    EXPECT_FALSE(guiTextInputActive);
    EXPECT_TRUE(problems().empty()) << problems().front();
}

}  // namespace
