// military_command_test.cpp: the military screen's High Command and Fleets tabs and the
// planet military panels in real in-game frames: every page, panel and window draws with
// no error logged and changes nothing of the game (records, stored values out of range,
// dice); clicks act through the rules (pages, directives, academy, weapons, M.O.P.D.,
// border priority, sectors, focus, inspect and its arrows, rename, dismissal); and the
// panels' texts show the real forces, fleets and starbase ranges.
#include "court/model/court_services.h"
#include "engine/core/dice.h"
#include "game/ui/screens_table.h"
#include "game/model/bonus_tables.h"
#include "gui/common.h"
#include "gui/model/format.h"
#include "gui/model/window_geom.h"
#include "gui/model/gui_services.h"
#include "military/model/fleets.h"
#include "military/model/high_command_actions.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/model/space_forces.h"
#include "military/ui/fleets_tab.h"
#include "military/ui/high_command_tab.h"
#include "military/ui/military_screens.h"
#include "tests/screens/ingame_test_support.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

class MilitaryCommandTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        ASSERT_TRUE(glFixtureOpenWindow(1600, 900));
        highCommandTabReset();
        fleetsTabReset();
        game.audienceDayFlag = 0;
        engineLog.stored.clear();
    }
    void TearDown() override
    {
        highCommandTabReset();
        fleetsTabReset();
        guiServicesReset();
        glFixtureOpenWindow();
        CIngameTest::TearDown();
    }
    /** Opens the military screen on a tab and runs two frames. */
    void open(int32_t tab)
    {
        ingameOpenScreen(INGAME_SCREEN_MILITARY, tab, 0);
        gameFrames(2);
    }
    /** Hovers the middle of an element and runs two frames (tooltips built). */
    void hover(int32_t id)
    {
        const CGUIElement* e = find(id);
        ASSERT_NE(e, nullptr) << "no element " << id;
        driver().mouseMove(e->x + e->w / 2, e->y + e->h / 2);
        gameFrames(2);
    }
    /** The bytes of every record the tabs could touch, and the dice. */
    static std::vector<uint8_t> snapshot()
    {
        std::vector<uint8_t> b;
        snapshotAdd(b, &game, sizeof game);
        snapshotAdd(b, owners, sizeof(COwner) * OWNER_SLOTS);
        snapshotAdd(b, diplomacy, sizeof diplomacy);
        snapshotAdd(b, planets, sizeof planets);
        snapshotAdd(b, &highCommand, sizeof highCommand);
        snapshotAdd(b, militaryFleets.data(), militaryFleets.size() * sizeof(CFleet));
        snapshotAdd(b, personnel.data(), personnel.size() * sizeof(CPersonnel));
        const uint32_t dice = randomGetState();
        snapshotAdd(b, &dice, sizeof dice);
        return b;
    }
    /** The first existing alien owner the orders page lists. */
    static int32_t firstRace()
    {
        for (int32_t o = 2; o < ownerCount; ++o)
            if (owners[o].exists) return o;
        return 0;
    }
    /** The first living officer of the office in the fleet. */
    static int32_t officer(int32_t fleet, int32_t office)
    {
        for (int32_t i = 1; i < personnelCount(); ++i) {
            const CPersonnel& p = personnel[static_cast<size_t>(i)];
            if (p.alive && p.fleet == fleet && p.office == office) return i;
        }
        return 0;
    }
};

TEST_F(MilitaryCommandTest, EveryPagePanelAndWindowDrawsAndChangesNothing)
{
    layoutChecked = true;
    const int32_t race = firstRace();
    ASSERT_NE(race, 0);
    // Stored values outside the controls' ranges (a damaged or old save): viewing keeps them.
    diplomacy[OWNER_EMPIRE][race].minOffensivePowerDiff = 600;
    highCommand.borderGuardRequestReinforcements = 0;
    highCommand.borderGuardHighPriority = 1;
    militaryFleets[3].underControl = 0;
    militaryFleets[4].traitor = 1;
    const std::vector<uint8_t> before = snapshot();
    open(MILITARY_TAB_HIGH_COMMAND_ID);
    for (int32_t page = 1; page <= HIGHCOMMAND_PAGES; ++page) {
        highCommandPage = page;
        gameFrames(2);
        EXPECT_NE(find(HIGHCOMMAND_ID_PAGE + page), nullptr);
    }
    EXPECT_EQ(find(HIGHCOMMAND_ID_DIRECTIVE + 2), nullptr) << "high priority shown while its directive is off";
    highCommandPage = HIGHCOMMAND_PAGE_ORDERS;
    gameFrames(2);
    hover(MILITARY_ID_MOPD + race * 2);
    hover(MILITARY_ID_BORDER_PRIORITY + race * 5 + 2);
    open(MILITARY_TAB_FLEETS_ID);
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) EXPECT_NE(find(FLEETS_ID_INSPECT + f), nullptr);
    hover(FLEETS_ID_SECTOR + 1 * 10 + 0);
    hover(FLEETS_ID_FOCUS + 2 * 4 + 0);
    fleetsTabState.selectedFleet = 1;
    gameFrames(2);
    EXPECT_NE(find(FLEETS_ID_PORTRAIT), nullptr);
    fleetsTabState.selectedOfficer = officer(1, OFFICE_ADMIRAL);
    gameFrames(2);
    game.audienceDayFlag = 1;  // the officer window's blocked text
    gameFrames(2);
    game.audienceDayFlag = 0;
    EXPECT_TRUE(problems().empty()) << problems().front();
    EXPECT_EQ(snapshot(), before) << "viewing the tabs changed the game";
}

TEST_F(MilitaryCommandTest, HighCommandClicksActThroughTheRules)
{
    open(MILITARY_TAB_HIGH_COMMAND_ID);
    // Directives: turning the Border Guard's off hides the high priority box and keeps it.
    highCommand.borderGuardHighPriority = 1;
    gameFrame();
    ASSERT_NE(find(HIGHCOMMAND_ID_DIRECTIVE + 2), nullptr);
    clickElement(HIGHCOMMAND_ID_DIRECTIVE + 1);
    EXPECT_EQ(highCommand.borderGuardRequestReinforcements, 0);
    gameFrame();
    EXPECT_EQ(find(HIGHCOMMAND_ID_DIRECTIVE + 2), nullptr);
    EXPECT_EQ(highCommand.borderGuardHighPriority, 1);
    clickElement(HIGHCOMMAND_ID_DIRECTIVE + 0);
    EXPECT_EQ(highCommand.admiralsRequestReinforcements, 0);

    // Crews: the academy button pays level x 10000 and x 20.
    clickElement(HIGHCOMMAND_ID_PAGE + HIGHCOMMAND_PAGE_CREWS);
    EXPECT_EQ(highCommandPage, HIGHCOMMAND_PAGE_CREWS);
    game.spaceAcademyLevel = 2;
    game.treasury = 19999;
    game.adminPoints = 100;
    gameFrame();
    clickElement(HIGHCOMMAND_ID_ACADEMY);  // disabled: a credit short
    EXPECT_EQ(game.spaceAcademyLevel, 2);
    game.treasury = 25000;
    gameFrame();
    clickElement(HIGHCOMMAND_ID_ACADEMY);
    EXPECT_EQ(game.spaceAcademyLevel, 3);
    EXPECT_EQ(game.treasury, 5000);
    EXPECT_EQ(game.adminPoints, 60);

    // Weapons: a nuclear batch at season 0 costs 6000 and adds 2; it asks no administrative
    // points, so points below 0 do not block it.
    clickElement(HIGHCOMMAND_ID_PAGE + HIGHCOMMAND_PAGE_WEAPONS);
    game.treasury = 10000;
    game.adminPoints = -40;
    game.season = 0;
    game.strategicWeaponBatches = 0;
    const int32_t nukes = owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_NUCLEAR];
    gameFrame();
    clickElement(HIGHCOMMAND_ID_WEAPON + 0);
    EXPECT_EQ(game.treasury, 4000);
    EXPECT_EQ(owners[OWNER_EMPIRE].specialWeapons[SPECIALWEAPON_NUCLEAR], nukes + 2);
    EXPECT_EQ(game.strategicWeaponBatches, 1);
    EXPECT_EQ(game.adminPoints, -40);
    clickElement(HIGHCOMMAND_ID_WEAPON + 0);  // 7500 now: refused
    EXPECT_EQ(game.treasury, 4000);

    // Orders: M.O.P.D. "<" at 25 keeps 25; a border priority click reruns the priorities.
    const int32_t race = firstRace();
    clickElement(HIGHCOMMAND_ID_PAGE + HIGHCOMMAND_PAGE_ORDERS);
    diplomacy[OWNER_EMPIRE][race].minOffensivePowerDiff = 25;
    gameFrame();
    clickElement(MILITARY_ID_MOPD + race * 2);
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][race].minOffensivePowerDiff, 25);
    clickElement(MILITARY_ID_MOPD + race * 2 + 1);
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][race].minOffensivePowerDiff, 50);
    clickElement(MILITARY_ID_BORDER_PRIORITY + race * 5 + 2 + 2);
    EXPECT_EQ(diplomacy[OWNER_EMPIRE][race].borderPriority, 2);
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryCommandTest, FleetsTabClicksActThroughTheRules)
{
    open(MILITARY_TAB_FLEETS_ID);
    // Sectors: fleet 1 covers three; a fourth is refused, one can be dropped.
    clickElement(FLEETS_ID_SECTOR + 1 * 10 + 1);
    EXPECT_EQ(militaryFleets[1].sectors[1], 0);
    clickElement(FLEETS_ID_SECTOR + 1 * 10 + 3);
    EXPECT_EQ(militaryFleets[1].sectors[3], 0);
    clickElement(FLEETS_ID_SECTOR + 1 * 10 + 1);
    EXPECT_EQ(militaryFleets[1].sectors[1], 1);
    // Focus: Attack; a fleet out of control keeps its focus.
    clickElement(FLEETS_ID_FOCUS + 2 * 4 + 0);
    EXPECT_EQ(militaryFleets[2].focus, FLEETFOCUS_ATTACK);
    militaryFleets[5].underControl = 0;
    gameFrame();
    clickElement(FLEETS_ID_FOCUS + 5 * 4 + 2);
    EXPECT_EQ(militaryFleets[5].focus, FLEETFOCUS_BALANCED);
    clickElement(FLEETS_ID_INSPECT + 5);
    EXPECT_EQ(fleetsTabState.selectedFleet, 0);

    // Inspect fleet 7; ">" wraps to fleet 1, "<" back to 7.
    clickElement(FLEETS_ID_INSPECT + 7);
    ASSERT_EQ(fleetsTabState.selectedFleet, 7);
    gameFrame();
    EXPECT_EQ(militarySelection(), 7);
    clickElement(FLEETS_ID_WINDOW_NEXT);
    EXPECT_EQ(fleetsTabState.selectedFleet, 1);
    clickElement(FLEETS_ID_WINDOW_PREV);
    EXPECT_EQ(fleetsTabState.selectedFleet, 7);
    gameFrame();

    // Rename: a text longer than the record (a caller's, not typed) is cut to the record's
    // whole 40 characters.
    clickElement(FLEETS_ID_RENAME);
    ASSERT_TRUE(fleetsTabState.renaming);
    gameFrame();
    fleetsTabState.renameText = std::string(70, 'R');
    gameFrame();
    clickElement(FLEETS_ID_RENAME_OK);
    EXPECT_FALSE(fleetsTabState.renaming);
    EXPECT_EQ(std::string(militaryFleetName(7)), std::string(FLEET_NAME_SIZE, 'R'));

    // Fleet 1's admiral: a portrait click opens the officer, the dismissal pays 3 focus.
    clickElement(FLEETS_ID_WINDOW_NEXT);
    ASSERT_EQ(fleetsTabState.selectedFleet, 1);
    gameFrame();
    clickElement(FLEETS_ID_PORTRAIT);  // the upper row starts with the Admiral
    const int32_t admiral = officer(1, OFFICE_ADMIRAL);
    ASSERT_EQ(fleetsTabState.selectedOfficer, admiral);
    game.focusPoints = 4.0f;
    gameFrame();
    clickElement(COMMON_ID_ACTION);
    EXPECT_FALSE(personnel[static_cast<size_t>(admiral)].alive);
    EXPECT_FLOAT_EQ(game.focusPoints, 1.0f);
    EXPECT_EQ(fleetsTabState.selectedOfficer, 0);

    // Another fleet's Admiral can't be dismissed without the reform: the button is disabled.
    fleetsTabState.selectedFleet = 2;
    fleetsTabState.selectedOfficer = officer(2, OFFICE_ADMIRAL);
    game.focusPoints = 10.0f;
    gameFrames(2);
    clickElement(COMMON_ID_ACTION);
    EXPECT_TRUE(personnel[static_cast<size_t>(officer(2, OFFICE_ADMIRAL))].alive);
    EXPECT_FLOAT_EQ(game.focusPoints, 10.0f);

    // The Escape rule and a new game clear the inspected fleet.
    militarySetSelection(0);
    EXPECT_EQ(fleetsTabState.selectedFleet, 0);
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryCommandTest, PlanetPanelsShowTheRealForces)
{
    const int32_t capital = game.capitalPlanet;
    ASSERT_GT(capital, 0);
    const int32_t sector = militaryPlanetSector(capital);
    CRichText rt;
    // Four fleets in the capital's sector: all listed with the warning; three: none.
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) std::memset(militaryFleets[f].sectors, 0, FLEET_SECTORS);
    for (int32_t f = 1; f <= 4; ++f) militaryFleets[f].sectors[sector] = 1;
    militaryPlanetFleetsTooltip(rt, capital);
    std::string text = richTextPlain(rt);
    EXPECT_NE(text.find("): 4"), std::string::npos) << text;
    for (int32_t f = 1; f <= 4; ++f) EXPECT_NE(text.find(militaryFleetName(f)), std::string::npos) << f;
    EXPECT_NE(text.find("Excessive fleets"), std::string::npos);
    militaryFleets[4].sectors[sector] = 0;
    militaryPlanetFleetsTooltip(rt, capital);
    EXPECT_EQ(richTextPlain(rt).find("Excessive fleets"), std::string::npos);

    // The battle box: without recon only the headers and the no-recon line.
    CPlanet& p = planets[capital];
    p.spaceBattle = 1;
    p.recon = 0;
    militaryPlanetBattleTooltip(rt, capital);
    text = richTextPlain(rt);
    EXPECT_NE(text.find("SPACE BATTLE"), std::string::npos);
    EXPECT_NE(text.find("No recon."), std::string::npos);
    EXPECT_EQ(text.find("Space forces"), std::string::npos);
    p.recon = 1;
    planetSfClear(capital, OWNER_EMPIRE);
    planetSfSet(capital, OWNER_EMPIRE, SPACEFORCE_DEFENSIVE, 12);
    planetOwners[capital][OWNER_EMPIRE].groundForces = 30;
    owners[OWNER_EMPIRE].COMBATBONUS[COMBATBONUS_GROUND] = 50;
    owners[OWNER_EMPIRE].averageSquadronTonnage = 10.0f;
    militaryPlanetBattleTooltip(rt, capital);
    text = richTextPlain(rt);
    EXPECT_NE(text.find(": 12 (120)"), std::string::npos) << text;
    EXPECT_NE(text.find(": 30 (45.00)"), std::string::npos) << text;  // (50 + 100) / 100 x 30

    // An owner without squadrons on its own planet: Border Guard 0 / target.
    planetSfClear(capital, OWNER_EMPIRE);
    p.borderGuardTarget = 40;
    militaryForcesTooltip(rt, OWNER_EMPIRE, capital);
    text = richTextPlain(rt);
    EXPECT_NE(text.find("Border Guard: 0/40"), std::string::npos) << text;
    EXPECT_NE(text.find("Defensive priority"), std::string::npos);
    p.spaceBattle = 0;
    p.recon = 1;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryCommandTest, StarbaseRangeIconNamesItsClass)
{
    const int32_t capital = game.capitalPlanet;
    const auto tipOf = [&](int32_t jumps) {
        planets[capital].jumpsToStarbase = static_cast<int16_t>(jumps);
        planets[capital].construction[CONSTRUCTION_STARBASE].clear();
        driver().mouseMove(108, 108);
        std::string text;
        const auto frame = [&] {
            tSetPosition(100, 100);
            militaryPlanetDrawStarbaseRange(capital, 32);
            const CTooltipManager& t = tooltipManager();
            text = t.active ? richTextPlain(t.text) : std::string();
        };
        driver().frame(frame);
        driver().frame(frame);
        return text;
    };
    EXPECT_NE(tipOf(0).find("here"), std::string::npos);
    EXPECT_NE(tipOf(0).find("Full Range Operations"), std::string::npos);
    EXPECT_NE(tipOf(3).find("Extended Range Operations"), std::string::npos);
    EXPECT_NE(tipOf(3).find("3 jumps"), std::string::npos);
    EXPECT_NE(tipOf(5).find("Outside of Operations Range"), std::string::npos);
    // No starbase in reach (-1, as everywhere while the Empire has none) counts as full range.
    EXPECT_NE(tipOf(-1).find("Full Range Operations"), std::string::npos);
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryCommandTest, FleetPanelsHoldTheirSquadronsHeadingInBothFontModes)
{
    // The seven panels share the tab's window in columns 6 apart; in each, "Squadrons in this
    // Fleet", 10 in from the panel's left, keeps the panel title's 14 where it fits and is
    // fitted to the panel, ending 4 or more inside its right, where it does not (both at the
    // game's own size and in a larger window: the tab's window keeps its width); the fleet
    // size under it goes on in the title's size.
    layoutChecked = true;
    constexpr int32_t gapBetween = 6, inset = 10, rightInset = 4, titleSize = 14;
    const char* const heading = "Squadrons in this Fleet";
    for (const bool wide : {false, true}) {
        for (const int32_t height : {768, 900}) {
            SCOPED_TRACE(std::string(wide ? "wide font mode, " : "normal font mode, ") + std::to_string(height));
            ASSERT_TRUE(glFixtureOpenWindow(height == 768 ? 1280 : 1600, height));
            open(MILITARY_TAB_FLEETS_ID);
            wideFontMode = wide;
            gameFrames(2);
            const IWindowSmall tab =
                iWindowGeomSmall(0, iWindowContent.x, iWindowContent.y, iWindowContent.w, iWindowContent.h);
            const int32_t columns = FLEET_LAST - FLEET_FIRST + 1;
            const int32_t colW = (tab.content.w - (columns + 1) * gapBetween) / columns;
            int32_t headings = 0;
            for (const CLayoutItem& first : layoutGuardRecord().items) {
                if (first.kind != LAYOUT_TEXT || first.text != "Squadrons" || first.y < tab.content.y) continue;
                const int32_t column = (first.x - tab.content.x - gapBetween) / (colW + gapBetween);
                const int32_t left = tab.content.x + gapBetween + column * (colW + gapBetween);
                SCOPED_TRACE("fleet " + std::to_string(FLEET_FIRST + column));
                ++headings;
                // The heading's last word on its line.
                int32_t right = first.x + first.w;
                for (const CLayoutItem& item : layoutGuardRecord().items)
                    if (item.kind == LAYOUT_TEXT && item.y == first.y && item.x > first.x && item.x < left + colW)
                        right = std::max(right, item.x + item.w);
                EXPECT_GE(first.x, left + inset);
                EXPECT_LE(right, left + colW - rightInset) << "past its panel";
                EXPECT_LE(first.size, titleSize);
                if (first.size < titleSize) {
                    // The largest size that fits: one more would not.
                    tSetFontSize(first.size + 1);
                    EXPECT_GT(tGetStringLen(heading), colW - inset - rightInset) << first.size;
                }
                const std::string count = formatThousands(militaryFleetGet(FLEET_FIRST + column).size);
                bool under = false;
                for (const CLayoutItem& item : layoutGuardRecord().items)
                    if (item.kind == LAYOUT_TEXT && item.text == count && item.x == first.x && item.y > first.y) {
                        under = true;
                        EXPECT_EQ(item.size, titleSize) << "the fleet size";
                    }
                EXPECT_TRUE(under) << "the fleet size under the heading";
            }
            EXPECT_EQ(headings, columns);
        }
    }
    wideFontMode = false;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryCommandTest, AFleetNameMadeSmallerInItsPanelStandsOnItsLinesFoot)
{
    // Under each panel's "Fleet #n" (the panel's 14), the name takes up to two lines of that
    // size; made smaller, each of its lines stands on the foot of its line, lowered by the
    // sizes' difference, as the kit stands every smaller name: a name of words on two
    // lines and one word cut on one, in both font modes.
    constexpr int32_t panelSize = 14;
    const std::string words = "WWWW WWWW WWWW WWWW WWWW WWWW WWWW WWW";
    const std::string oneWord(FLEET_NAME_SIZE, 'W');
    for (const bool wide : {false, true}) {
        SCOPED_TRACE(wide ? "wide font mode" : "normal font mode");
        wideFontMode = wide;
        for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f)
            ASSERT_TRUE(militaryFleetRename(f, (f % 2 == 0 ? words : oneWord).c_str()));
        open(MILITARY_TAB_FLEETS_ID);
        tSetFontSize(panelSize);
        const int32_t lineH = tGetLineHeight();
        const IWindowSmall tab =
            iWindowGeomSmall(0, iWindowContent.x, iWindowContent.y, iWindowContent.w, iWindowContent.h);
        const int32_t colW = (tab.content.w - (FLEET_LAST - FLEET_FIRST + 2) * 6) / (FLEET_LAST - FLEET_FIRST + 1);
        int32_t smaller = 0;
        for (const CLayoutItem& title : layoutGuardRecord().items) {
            if (title.kind != LAYOUT_TEXT || title.text != "Fleet" || title.size != panelSize) continue;
            // The name's lines under the title ("Fleet" and "#n") centred over the same panel,
            // before the crest.
            const int32_t centre = title.x + title.w / 2;
            for (const CLayoutItem& item : layoutGuardRecord().items) {
                if (item.kind != LAYOUT_TEXT || item.size >= panelSize || item.y <= title.y ||
                    item.y > title.y + 3 * lineH || std::abs(item.x + item.w / 2 - centre) > colW / 2)
                    continue;
                ++smaller;
                const int32_t fromLine = item.y - title.y - (panelSize - item.size);
                EXPECT_TRUE(fromLine == lineH || fromLine == 2 * lineH)
                    << "\"" << item.text << "\" at " << item.y << " under the title at " << title.y;
            }
        }
        EXPECT_GT(smaller, 0) << "names made smaller";
    }
    wideFontMode = false;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

TEST_F(MilitaryCommandTest, FleetWindowHeaderStaysInTheWindowAtEveryNameLength)
{
    // The fleet window's title " Fleet #n  (name)" and after it "Rename Fleet", or the
    // rename field and OK, stand on the title's row between the arrows and the back arrow,
    // with every name from none to the record's 40 letters (the widest letter and a
    // realistic phrase), in both font modes, at the game's own size and larger: the name is
    // made smaller, down to the smallest text size, then cut.
    layoutChecked = true;
    std::vector<std::string> names;
    for (size_t n = 0; n <= FLEET_NAME_SIZE; ++n) names.push_back(std::string(n, 'W'));
    names.push_back("The Glorious Imperial Home Defense Fleet");
    constexpr int32_t fleet = 3;
    for (const bool wide : {false, true}) {
        for (const int32_t height : {768, 900}) {
            ASSERT_TRUE(glFixtureOpenWindow(height == 768 ? 1280 : 1600, height));
            open(MILITARY_TAB_FLEETS_ID);
            wideFontMode = wide;
            fleetsTabState.selectedFleet = fleet;
            for (const bool renaming : {false, true}) {
                for (const std::string& name : names) {
                    SCOPED_TRACE(std::string(wide ? "wide font mode, " : "normal font mode, ") +
                                 std::to_string(height) + (renaming ? ", renaming, " : ", ") + "\"" + name + "\"");
                    ASSERT_TRUE(militaryFleetRename(fleet, name.c_str()));
                    fleetsTabState.renaming = renaming;
                    fleetsTabState.renameText = name;
                    gameFrame();
                    // The row: from the ">" arrow's right to the back arrow (the window's
                    // 38 x 38 image button at its top right).
                    const CGUIElement* next = find(FLEETS_ID_WINDOW_NEXT);
                    ASSERT_NE(next, nullptr);
                    const CLayoutItem* back = nullptr;
                    for (const CLayoutItem& item : layoutGuardRecord().items)
                        if (item.kind == LAYOUT_CONTROL && item.type == GUI_TYPE_IMAGEBUTTON && item.w == 38)
                            back = &item;
                    ASSERT_NE(back, nullptr);
                    const int32_t left = next->x + next->w, right = back->x, rowBottom = back->y + back->h;
                    const auto inRow = [&](const CLayoutItem& item) {
                        return item.y >= back->y && item.y < rowBottom && item.x >= left && item.x < right &&
                               (item.kind == LAYOUT_TEXT || item.kind == LAYOUT_CONTROL || item.kind == LAYOUT_AREA);
                    };
                    int32_t controls = right;
                    for (const CLayoutItem& item : layoutGuardRecord().items)
                        if (inRow(item) && item.kind != LAYOUT_TEXT) controls = std::min(controls, item.x);
                    // The title's texts before the controls; the name in a size of its own.
                    int32_t texts = 0, nameSize = 0, titleSize = 0;
                    std::string shown;
                    for (const CLayoutItem& item : layoutGuardRecord().items) {
                        if (!inRow(item)) continue;
                        EXPECT_LE(item.x + item.w, right) << "\"" << item.text << "\" runs into the back arrow";
                        if (item.kind != LAYOUT_TEXT || item.x >= controls) continue;
                        EXPECT_LE(item.x + item.w, controls) << "\"" << item.text << "\" runs into the controls";
                        if (texts++ == 0) titleSize = item.size;  // "Fleet"
                        if (item.size != titleSize) {
                            nameSize = item.size;
                            shown += (shown.empty() ? "" : " ") + item.text;
                        }
                    }
                    EXPECT_GE(texts, 3) << "the title on its row";
                    if (renaming) {
                        EXPECT_NE(find(FLEETS_ID_RENAME_OK), nullptr) << "OK";
                    } else {
                        EXPECT_NE(find(FLEETS_ID_RENAME), nullptr) << "Rename Fleet";
                    }
                    if (nameSize != 0) {
                        // Smaller than the title: no smaller than the smallest size, whole or cut.
                        EXPECT_GE(nameSize, TEXT_FIT_SMALLEST_SIZE);
                        const bool whole = shown == name;
                        const bool cut = shown.size() > 3 && shown.compare(shown.size() - 3, 3, TEXT_FIT_ELLIPSIS) == 0;
                        EXPECT_TRUE(whole || cut) << shown;
                    }
                }
            }
            fleetsTabState.renaming = false;
        }
    }
    wideFontMode = false;
    EXPECT_TRUE(problems().empty()) << problems().front();
}

}  // namespace
