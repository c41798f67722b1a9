// screens_table_test.cpp: the table of in-game screens: every screen id of the frame has
// one row, ids are unique, the map and the title exit have none, and the selections of
// the research and aliens screens are read, set and cleared through it; every view the
// Escape rule closes has one row in the table of Escape views, but the High Command's
// selection, which its tab never keeps.
#include <gtest/gtest.h>

#include <iterator>
#include <set>

#include "game/ui/ingame.h"
#include "game/ui/screens_table.h"

namespace {

TEST(ScreensTableTest, EveryScreenIdHasOneRowWithItsScreen)
{
    std::set<int32_t> ids;
    for (size_t i = 0; i < INGAME_SCREEN_COUNT; ++i) {
        const CIngameScreen& s = INGAME_SCREENS[i];
        EXPECT_TRUE(ids.insert(s.id).second) << "screen id " << s.id << " twice";
        EXPECT_NE(s.run, nullptr) << s.id;
        EXPECT_EQ(s.selection == nullptr, s.setSelection == nullptr) << s.id;
    }
    for (int32_t id : {INGAME_SCREEN_PLANET, INGAME_SCREEN_EMPIRE, INGAME_SCREEN_NOBLES, INGAME_SCREEN_FINANCES,
                       INGAME_SCREEN_RESEARCH, INGAME_SCREEN_ECONOMY, INGAME_SCREEN_MILITARY, INGAME_SCREEN_ALIENS,
                       INGAME_SCREEN_TASKS, INGAME_SCREEN_REPORTS, INGAME_SCREEN_REPORTS_TURN,
                       INGAME_SCREEN_PLANET_LIST, INGAME_SCREEN_DEV_TEST, INGAME_SCREEN_DEV_PANEL})
        EXPECT_NE(ingameScreenFind(id), nullptr) << id;
    EXPECT_EQ(ingameScreenFind(INGAME_SCREEN_MAP), nullptr);
    EXPECT_EQ(ingameScreenFind(INGAME_SCREEN_TO_TITLE), nullptr);
    EXPECT_NE(INGAME_FRAME_PARTS.helpWindow, nullptr);
    EXPECT_NE(INGAME_FRAME_PARTS.devOverlay, nullptr);
}

TEST(ScreensTableTest, SelectionsAreReadSetAndClearedThroughTheTable)
{
    ingameScreenSetSelection(INGAME_SCREEN_RESEARCH, 12);
    ingameScreenSetSelection(INGAME_SCREEN_ALIENS, 17);
    ingameScreenSetSelection(INGAME_SCREEN_FINANCES, 5);  // no selection: nothing happens
    EXPECT_EQ(ingameScreenSelection(INGAME_SCREEN_RESEARCH), 12);
    EXPECT_EQ(ingameScreenSelection(INGAME_SCREEN_ALIENS), 17);
    EXPECT_EQ(ingameScreenSelection(INGAME_SCREEN_FINANCES), 0);
    EXPECT_EQ(ingameScreenSelection(-1), 0);
    ingameScreensClearSelections();
    EXPECT_EQ(ingameScreenSelection(INGAME_SCREEN_RESEARCH), 0);
    EXPECT_EQ(ingameScreenSelection(INGAME_SCREEN_ALIENS), 0);
}

TEST(ScreensTableTest, EveryViewOfTheEscapeRuleButTheHighCommandSelectionHasOneRow)
{
    using Flag = bool CGoBackState::*;
    const Flag flags[] = {&CGoBackState::audienceDecisionOpen, &CGoBackState::courtierWindowOpen,
                          &CGoBackState::ministerWindowOpen,   &CGoBackState::houseMemberCardOpen,
                          &CGoBackState::fleetSecondLevelOpen, &CGoBackState::fleetSelected,
                          &CGoBackState::technologySelected,   &CGoBackState::designSelected,
                          &CGoBackState::shipSelected,         &CGoBackState::raceSelected};
    for (const Flag flag : flags) {
        int32_t rows = 0;
        for (size_t i = 0; i < INGAME_ESCAPE_VIEW_COUNT; ++i) {
            const CIngameEscapeView& v = INGAME_ESCAPE_VIEWS[i];
            if (v.flag != flag) continue;
            ++rows;
            EXPECT_NE(v.selection, nullptr);
            EXPECT_NE(v.setSelection, nullptr);
        }
        EXPECT_EQ(rows, 1);
    }
    // The High Command tab keeps no selection: no row, the rule never finds one open.
    for (size_t i = 0; i < INGAME_ESCAPE_VIEW_COUNT; ++i)
        EXPECT_NE(INGAME_ESCAPE_VIEWS[i].flag, &CGoBackState::highCommandSelectionOpen);
    EXPECT_EQ(INGAME_ESCAPE_VIEW_COUNT, std::size(flags));
}

}  // namespace
