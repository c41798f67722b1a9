// frontend_test.cpp: the front end in real offscreen frames with injected input: the
// intro to the title, every title page and Escape back, the set-up page to the dynasty
// page to the running game, Quick Start, saving from the quick menu and loading from the
// list, deleting with its confirmation, a failed load in a box, the game-over and
// victory screens back to the title, and that the dynasty page never touches the game.
#include "tests/screens/frontend_test_support.h"

#include <cstring>

#include "court/model/court_services.h"
#include "court/model/house.h"
#include "empire/model/rebellion.h"

namespace {

class FrontendTest : public CFrontendTest {};

TEST_F(FrontendTest, IntroLeadsToTheTitleOnSpaceOrEscape)
{
    for (int32_t key : {SDLK_SPACE, SDLK_ESCAPE}) {
        appState = APPSTATE_INTRO;
        appScreenEntered = 1;
        appFrames(2);
        EXPECT_EQ(appState, APPSTATE_INTRO);  // 4 seconds have not passed
        pressKey(key);
        EXPECT_EQ(appState, APPSTATE_TO_TITLE);
        appFrameOnce();
        EXPECT_EQ(appState, APPSTATE_TITLE);
        appFrameOnce();
        EXPECT_EQ(engineInput.quitRequest, 0) << "the key that skipped the intro does not quit the title";
    }
    // A key in the very first frame skips at once.
    appState = APPSTATE_INTRO;
    appScreenEntered = 1;
    pressKey(SDLK_SPACE);
    EXPECT_EQ(appState, APPSTATE_TO_TITLE);
}

TEST_F(FrontendTest, EveryTitlePageAndEscapeBack)
{
    appFrameOnce();
    const struct {
        int32_t button;
        int32_t page;
    } PAGES[] = {{TITLE_BTN_NEWGAME, TITLEPAGE_NEWGAME}, {TITLE_BTN_LOAD, TITLEPAGE_LOAD},
                 {TITLE_BTN_HOWTOPLAY, TITLEPAGE_HELP},  {TITLE_BTN_HIGHSCORE, TITLEPAGE_HIGHSCORE},
                 {TITLE_BTN_OPTIONS, TITLEPAGE_OPTIONS}, {TITLE_BTN_CREDITS, TITLEPAGE_CREDITS}};
    for (const auto& p : PAGES) {
        ASSERT_TRUE(clickElement(p.button));
        EXPECT_EQ(titleMenuPage, p.page) << p.button;
        appFrameOnce();
        pressKey(SDLK_ESCAPE);
        EXPECT_EQ(titleMenuPage, TITLEPAGE_MAIN) << p.button;
        EXPECT_EQ(engineInput.quitRequest, 0) << "Escape on a page only goes back";
        EXPECT_EQ(inGameWindowId, 0);
        appFrameOnce();
    }
    // The Back button of the tabbed window.
    ASSERT_TRUE(clickElement(TITLE_BTN_OPTIONS));
    appFrameOnce();
    ASSERT_TRUE(clickElement(OPTIONS_BTN_BACK));
    EXPECT_EQ(titleMenuPage, TITLEPAGE_MAIN);
    // A page without content shows the main menu from the same frame on.
    titleMenuPage = 21;
    appFrameOnce();
    EXPECT_EQ(titleMenuPage, TITLEPAGE_MAIN);
    EXPECT_TRUE(placed(TITLE_BTN_NEWGAME));
    // Escape on the main page quits, and so does Exit.
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(engineInput.quitRequest, 1);
    engineInput.quitRequest = 0;
    ASSERT_TRUE(clickElement(TITLE_BTN_EXIT));
    EXPECT_EQ(engineInput.quitRequest, 1);
}

TEST_F(FrontendTest, SetUpToDynastyToStartIntoTheGame)
{
    game.difficulty = 4;
    appFrameOnce();
    ASSERT_TRUE(clickElement(TITLE_BTN_NEWGAME));
    appFrameOnce();
    // Throne Mode clears the manual research, the Total Control and Imperial Mode rule and
    // the hull modernization choice in the frame it is chosen.
    ASSERT_TRUE(clickElement(SETUP_ID_RULES_MODE + 1));  // the second mode, Throne Mode
    EXPECT_EQ(rules.coreRules[CORERULE_MANUAL_RESEARCH] | rules.coreRules[CORERULE_STORED_TOTAL_IMPERIAL] |
                  rules.coreRules[CORERULE_HULL_MODERNIZATION],
              0);
    EXPECT_EQ(rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES], 1);
    // An extra rule ticked on its page shows on the set-up page.
    ASSERT_TRUE(clickElement(SETUP_BTN_EXTRA_RULES));
    EXPECT_EQ(inGameSubTab, SETUP_SUBPAGE_EXTRA_RULES);
    appFrameOnce();
    ASSERT_TRUE(clickElement(SETUP_ID_EXTRA_RULE + EXTRARULE_TINY_BELLY));
    EXPECT_EQ(rules.extraRules[EXTRARULE_TINY_BELLY], 1);
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(inGameSubTab, SETUP_SUBPAGE_MAIN);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_NEWGAME);
    appFrameOnce();
    ASSERT_TRUE(clickElement(SETUP_BTN_DYNASTY));
    EXPECT_EQ(titleMenuPage, TITLEPAGE_DYNASTY);
    appFrameOnce();
    // Reformers (5) + Propagandists (3) + Sociologists (4) overspend the pool of 10.
    ASSERT_TRUE(clickElement(DYNASTY_BTN_TAB + DYNASTY_TAB_PERKS - 1));
    appFrameOnce();
    for (int32_t perk : {DYNASTYPERK_REFORMERS, DYNASTYPERK_PROPAGANDISTS, DYNASTYPERK_SOCIOLOGISTS})
        ASSERT_TRUE(clickElement(DYNASTY_PERK_BOX_FIRST + perk));
    appFrameOnce();
    EXPECT_EQ(dynastyPointsLeft, -2);
    ASSERT_TRUE(clickElement(DYNASTY_BTN_START));
    EXPECT_EQ(appState, APPSTATE_TITLE) << "the start is disabled while overspent";
    ASSERT_TRUE(clickElement(DYNASTY_PERK_BOX_FIRST + DYNASTYPERK_SOCIOLOGISTS));
    appFrameOnce();
    EXPECT_EQ(dynastyPointsLeft, 2);
    ASSERT_TRUE(clickElement(DYNASTY_BTN_START));
    EXPECT_EQ(appState, APPSTATE_INGAME);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_MAIN_ENTRY);
    EXPECT_EQ(quickMenuPage, 0);
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_BASE], 10 + 2);
    EXPECT_EQ(rules.customizedGame, 1);
    EXPECT_EQ(game.customDynasty.dynastyPerkFlags[DYNASTYPERK_REFORMERS], 1);
    EXPECT_STREQ(game.customDynasty.houseName, "Celestio");
    appFrames(2);
    EXPECT_EQ(appState, APPSTATE_INGAME);
}

TEST_F(FrontendTest, TheGameSpeedChosenAtSetUpPacesTheRebelSuppression)
{
    // Difficulty 4: base suppression 250, x1.2 in a quick game, x0.8 in a long one.
    const struct {
        int32_t button, speed, suppression, audienceFrequency;
    } CASES[] = {{SETUP_ID_SPEED + GAMESPEED_QUICK - 1, GAMESPEED_QUICK, 300, 10},
                 {SETUP_ID_SPEED + GAMESPEED_LONG - 1, GAMESPEED_LONG, 200, 14}};
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.speed);
        appState = APPSTATE_TITLE;
        titleMenuPage = TITLEPAGE_MAIN;
        appFrameOnce();
        ASSERT_TRUE(clickElement(TITLE_BTN_NEWGAME));
        appFrameOnce();
        ASSERT_TRUE(clickElement(SETUP_ID_DIFFICULTY + 4 - 1));
        ASSERT_TRUE(clickElement(SETUP_ID_GALAXY));
        ASSERT_TRUE(clickElement(c.button));
        randomSetSeed(21);
        ASSERT_TRUE(clickElement(SETUP_BTN_QUICKSTART));
        ASSERT_EQ(appState, APPSTATE_INGAME);
        EXPECT_EQ(game.difficulty, 4);
        EXPECT_EQ(game.gameSpeed, c.speed);
        EXPECT_EQ(rules.audienceFrequency, c.audienceFrequency);
        EXPECT_EQ(rebellionBaseSuppression(), c.suppression);
    }
}

TEST_F(FrontendTest, QuickStartAddsThePoolToStabilityOnlyWhenTheGameStands)
{
    for (int32_t d : {1, 9}) {
        gameStateResetAll();
        gameRulesStartup();
        galaxySize = 1;
        game.gameMode = GAMEMODE_ENLIGHTENED;
        game.difficulty = d;
        appState = APPSTATE_TITLE;
        randomSetSeed(11);
        ASSERT_TRUE(menuQuickStart());
        EXPECT_EQ(appState, APPSTATE_INGAME);
        EXPECT_EQ(titleMenuPage, TITLEPAGE_MAIN_ENTRY);
        EXPECT_EQ(game.stabilityTerms[STABILITYTERM_BASE], 10 + (d == 1 ? 12 : 8)) << "difficulty " << d;
    }
    // A galaxy that cannot be built: nothing switches, nothing is added.
    galaxySize = -5;
    appState = APPSTATE_TITLE;
    titleMenuPage = TITLEPAGE_NEWGAME;
    const int32_t stability = game.stabilityTerms[STABILITYTERM_BASE];
    EXPECT_FALSE(menuQuickStart());
    EXPECT_EQ(appState, APPSTATE_TITLE);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_NEWGAME);
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_BASE], stability);
}

TEST_F(FrontendTest, DynastyStartIsRefusedWhileOverspentAndAddsWhatIsLeft)
{
    galaxySize = 1;
    game.gameMode = GAMEMODE_ENLIGHTENED;
    game.difficulty = 4;
    appState = APPSTATE_TITLE;
    EXPECT_FALSE(menuDynastyStart(-2));
    EXPECT_EQ(appState, APPSTATE_TITLE);
    randomSetSeed(12);
    ASSERT_TRUE(menuDynastyStart(3));
    EXPECT_EQ(appState, APPSTATE_INGAME);
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_BASE], 10 + 3);
    EXPECT_STREQ(game.customDynasty.houseName, DYNASTY_DEFAULT_HOUSE);
}

TEST_F(FrontendTest, DynastyStartNamesTheRoyalHouseAndPaysTheWealthyMoney)
{
    int32_t wealth[2] = {0, 0};
    for (int32_t wealthy = 0; wealthy <= 1; ++wealthy) {
        galaxySize = 1;
        game.gameMode = GAMEMODE_ENLIGHTENED;
        game.difficulty = 4;
        dynastyRecordReset();
        dynastySetName(game.customDynasty.houseName, "Aurel");
        game.customDynasty.dynastyPerkFlags[DYNASTYPERK_WEALTHY] = static_cast<uint8_t>(wealthy);
        randomSetSeed(99);
        ASSERT_TRUE(menuDynastyStart(dynastyPointsPool(4) - wealthy));
        // Less the F.E.D. income paid by the new game's one end of turn, which follows each
        // game's own economy.
        wealth[wealthy] = houseGetWealth(1) - houses[HOUSE_ROYAL].income;
        EXPECT_STREQ(houseGetName(1), "Aurel");
        EXPECT_EQ(game.stabilityTerms[STABILITYTERM_BASE], 10 + 10 - wealthy);
    }
    EXPECT_EQ(wealth[1] - wealth[0], DYNASTY_WEALTHY_MONEY);
}

TEST_F(FrontendTest, QuickStartAddsTheWholePool)
{
    appFrameOnce();
    ASSERT_TRUE(clickElement(TITLE_BTN_NEWGAME));
    appFrameOnce();
    ASSERT_TRUE(clickElement(SETUP_ID_DIFFICULTY));
    EXPECT_EQ(game.difficulty, 1);
    game.customDynasty.dynastyPerkFlags[DYNASTYPERK_WEALTHY] = 1;  // dropped by Quick Start
    ASSERT_TRUE(clickElement(SETUP_BTN_QUICKSTART));
    EXPECT_EQ(appState, APPSTATE_INGAME);
    EXPECT_EQ(game.stabilityTerms[STABILITYTERM_BASE], 10 + 12);
    EXPECT_EQ(game.customDynasty.dynastyPerkFlags[DYNASTYPERK_WEALTHY], 0);
}

TEST_F(FrontendTest, TheDynastyPageNeverTouchesTheGameOrItsDice)
{
    gameplaySettings.experimentalFeatures = 1;
    titleMenuPage = TITLEPAGE_DYNASTY;
    randomSetSeed(777);
    const uint32_t dice = randomGetState();
    std::vector<uint8_t> planetsBefore(reinterpret_cast<uint8_t*>(planets),
                                       reinterpret_cast<uint8_t*>(planets) + sizeof planets);
    appFrameOnce();
    ASSERT_TRUE(clickElement(DYNASTY_BTN_TAB + DYNASTY_TAB_RULER - 1));
    appFrames(3);
    EXPECT_NE(game.customDynasty.portraitSeed, 0);
    ASSERT_TRUE(clickElement(DYNASTY_BOX_SEX + 1));  // Empress
    EXPECT_EQ(game.rulerIsEmpress, 1);
    ASSERT_TRUE(clickElement(DYNASTY_BOX_SEX + 1));  // unticking the ticked box changes nothing
    EXPECT_EQ(game.rulerIsEmpress, 1);
    ASSERT_TRUE(clickElement(DYNASTY_BOX_SEX));  // Emperor
    EXPECT_EQ(game.rulerIsEmpress, 0);
    ASSERT_TRUE(clickElement(DYNASTY_BTN_ETHNIC));
    EXPECT_EQ(inGameSubTab, DYNASTY_SUBPAGE_ETHNIC);
    appFrames(2);
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(inGameSubTab, DYNASTY_SUBPAGE_TABS);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_DYNASTY);
    EXPECT_EQ(randomGetState(), dice);
    EXPECT_EQ(std::memcmp(planetsBefore.data(), planets, sizeof planets), 0);
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_NEWGAME);
}

TEST_F(FrontendTest, SaveFromTheQuickMenuThenLoadItFromTheList)
{
    appState = APPSTATE_INGAME;
    appScreenEntered = 1;
    appFrameOnce();
    pressKey(SDLK_ESCAPE);
    EXPECT_EQ(quickMenuPage, QUICKMENU_OPEN);
    ASSERT_TRUE(clickElement(QUICKMENU_BTN_SAVE));
    EXPECT_EQ(quickMenuPage, QUICKMENU_SAVE);
    appFrameOnce();
    // The name field: focus it, type, save.
    const CGUIElement* save = find(SAVELIST_ID_ACTION);
    ASSERT_NE(save, nullptr);
    driver().click(save->x + 40, save->y - 20);
    appFrameOnce();
    typeText("empire one");
    EXPECT_EQ(saveList.saveName, "empire one");
    pressKey(SDLK_RETURN);
    ASSERT_TRUE(clickElement(SAVELIST_ID_ACTION));
    EXPECT_TRUE(fExists((std::string(SavePath) + "empire one.sav").c_str()));
    ASSERT_EQ(saveList.entries.size(), 1u);
    // Saving again under the same name asks first.
    ASSERT_TRUE(clickElement(SAVELIST_ID_ACTION));
    EXPECT_EQ(modalBoxState.purpose, SAVELIST_PURPOSE_OVERWRITE);
    ASSERT_TRUE(clickElement(MODALBOX_ID_YES));
    appFrameOnce();  // the answer is taken in the frame after the click
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NONE);
    // Back to the quick menu, then the Load list.
    const int32_t turn = game.turn;
    game.turn += 25;
    ASSERT_TRUE(clickElement(OPTIONS_BTN_BACK));
    EXPECT_EQ(quickMenuPage, QUICKMENU_OPEN);
    appFrameOnce();
    ASSERT_TRUE(clickElement(QUICKMENU_BTN_LOAD));
    EXPECT_EQ(quickMenuPage, QUICKMENU_LOAD);
    appFrameOnce();
    ASSERT_TRUE(clickElement(SAVELIST_ID_ROW));
    EXPECT_EQ(saveList.selectedName, "empire one.sav");
    ASSERT_TRUE(clickElement(SAVELIST_ID_ACTION));
    EXPECT_EQ(game.turn, turn);
    EXPECT_EQ(appState, APPSTATE_INGAME);
    EXPECT_EQ(quickMenuPage, 0);
}

TEST_F(FrontendTest, AManualSaveThatCannotBeWrittenShowsItsBox)
{
    // A file where the save folder should be: the save fails and the box says so.
    const std::string notFolder = std::string(SavePath) + "notafolder";
    ASSERT_TRUE(fileWriteAtomic(notFolder.c_str(), "x", 1));
    std::snprintf(SavePath, sizeof SavePath, "%s/", notFolder.c_str());
    appState = APPSTATE_INGAME;
    appScreenEntered = 1;
    appFrameOnce();
    quickMenuPage = QUICKMENU_SAVE;
    saveListRebuild();
    appFrames(2);
    saveList.saveName = "doomed";
    ASSERT_TRUE(clickElement(SAVELIST_ID_ACTION));
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NOTIFY);
    EXPECT_EQ(modalBoxState.line1, "The game could not be saved.");
    EXPECT_EQ(modalBoxState.line2, "\"doomed\" (-7)");
    // Drawn over the save list in the next frame, with its OK button, which closes it.
    appFrameOnce();
    EXPECT_NE(find(MODALBOX_ID_YES), nullptr);
    ASSERT_TRUE(clickElement(MODALBOX_ID_YES));
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NONE);
    EXPECT_EQ(quickMenuPage, QUICKMENU_SAVE);
    EXPECT_FALSE(fExists((notFolder + "/doomed.sav").c_str()));
}

TEST_F(FrontendTest, LoadFromTheTitleAndAFailedLoadInABox)
{
    ASSERT_EQ(saveListSave("good"), GAMESAVE_OK);
    // A file with a sound header and a broken body: the probe passes, the load refuses it.
    std::vector<uint8_t> bytes;
    ASSERT_EQ(gameSaveToMemory(bytes), GAMESAVE_OK);
    bytes.resize(SAVE_HEADER_SIZE + 100);
    const std::string broken = std::string(SavePath) + "broken.sav";
    ASSERT_TRUE(fileWriteAtomic(broken.c_str(), bytes.data(), bytes.size()));
    saveListResetAll();
    appFrameOnce();
    ASSERT_TRUE(clickElement(TITLE_BTN_LOAD));
    appFrames(2);
    ASSERT_EQ(saveList.entries.size(), 2u);
    const int32_t brokenRow = saveList.entries[0].fileName == "broken.sav" ? 0 : 1;
    ASSERT_TRUE(clickElement(SAVELIST_ID_ROW + brokenRow));
    ASSERT_TRUE(clickElement(SAVELIST_ID_ACTION));
    EXPECT_EQ(modalBoxState.kind, MODALBOX_NOTIFY);
    EXPECT_NE(modalBoxState.line2.find("broken.sav"), std::string::npos);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_LOAD);
    EXPECT_EQ(appState, APPSTATE_TITLE);
    ASSERT_TRUE(clickElement(MODALBOX_ID_YES));  // OK
    ASSERT_TRUE(clickElement(SAVELIST_ID_ROW + (1 - brokenRow)));
    ASSERT_TRUE(clickElement(SAVELIST_ID_ACTION));
    EXPECT_EQ(appState, APPSTATE_INGAME);
    EXPECT_EQ(titleMenuPage, TITLEPAGE_MAIN_ENTRY);
}

TEST_F(FrontendTest, TheLoadPageNamesTheSaveFolder)
{
    // The load list in a box of 600 x 500 at (100, 100): the line under the list names the
    // save folder itself in its tooltip.
    std::string shown;
    for (int32_t y = 500; y < 600 && shown.empty(); y += 2)
        shown = hoverTip([] { loadSaveScreen('l', 100, 100, 600, 500); }, 400, y);
    EXPECT_EQ(shown, std::string("Save files located at: \n") + SavePath);
    EXPECT_EQ(std::string(SavePath).substr(std::string(SavePath).size() - 5), "save/");
}

TEST_F(FrontendTest, DeleteNamesTheSelectedEntryAndRemovesOnlyIt)
{
    ASSERT_EQ(saveListSave("alpha"), GAMESAVE_OK);
    ASSERT_EQ(saveListSave("beta"), GAMESAVE_OK);
    saveListResetAll();
    appState = APPSTATE_INGAME;
    quickMenuPage = QUICKMENU_SAVE;
    saveListRebuild();
    appFrames(2);
    const int32_t alphaRow = saveList.entries[0].fileName == "alpha.sav" ? 0 : 1;
    ASSERT_TRUE(clickElement(SAVELIST_ID_ROW + alphaRow));
    EXPECT_EQ(saveList.saveName, "alpha");
    saveList.saveName = "beta";  // the typed name differs from the selection
    ASSERT_TRUE(clickElement(SAVELIST_ID_DELETE));
    EXPECT_EQ(modalBoxState.purpose, SAVELIST_PURPOSE_DELETE);
    EXPECT_EQ(modalBoxState.line2, "alpha.sav");
    ASSERT_TRUE(clickElement(MODALBOX_ID_YES));
    appFrameOnce();
    EXPECT_FALSE(fExists((std::string(SavePath) + "alpha.sav").c_str()));
    EXPECT_TRUE(fExists((std::string(SavePath) + "beta.sav").c_str()));
    EXPECT_EQ(saveList.selected, -1);
}

TEST_F(FrontendTest, GameOverAndVictoryLeadBackToTheTitle)
{
    appState = APPSTATE_GAMEOVER;
    appScreenEntered = 1;
    appFrameOnce();
    EXPECT_FALSE(placed(ENDSCREEN_BTN_GAME)) << "no tester cheat outside tester mode";
    ASSERT_TRUE(clickElement(ENDSCREEN_BTN_TITLE));
    EXPECT_EQ(appState, APPSTATE_TITLE);
    appFrameOnce();
    EXPECT_TRUE(placed(TITLE_BTN_NEWGAME));
    appState = APPSTATE_VICTORY;
    appScreenEntered = 1;
    appFrameOnce();
    ASSERT_TRUE(clickElement(ENDSCREEN_BTN_TITLE));
    EXPECT_EQ(appState, APPSTATE_TITLE);
    appState = APPSTATE_VICTORY;
    appScreenEntered = 1;
    appFrameOnce();
    ASSERT_TRUE(clickElement(ENDSCREEN_BTN_GAME));
    EXPECT_EQ(appState, APPSTATE_INGAME);
    EXPECT_EQ(game.continueAfterVictory, 1);
    // Tester mode: the game-over cheat returns to the game with defeat switched off.
    testerMode = 1;
    appState = APPSTATE_GAMEOVER;
    appScreenEntered = 1;
    appFrameOnce();
    ASSERT_TRUE(clickElement(ENDSCREEN_BTN_GAME));
    EXPECT_EQ(appState, APPSTATE_INGAME);
    EXPECT_TRUE(devNoDefeat);
    devNoDefeat = false;
    testerMode = 0;
}

TEST_F(FrontendTest, LeavingAGameForTheMainMenuResetsTheRules)
{
    rules.extraRules[EXTRARULE_BIG_BELLY] = 1;
    rules.customizedGame = 1;
    newgameApplyRulesMode(RULESMODE_THRONE);
    appState = APPSTATE_INGAME;
    appFrameOnce();
    pressKey(SDLK_ESCAPE);
    ASSERT_TRUE(clickElement(QUICKMENU_BTN_MAINMENU));
    EXPECT_EQ(modalBoxState.purpose, MODALPURPOSE_MAINMENU);
    ASSERT_TRUE(clickElement(MODALBOX_ID_YES));
    appFrameOnce();
    EXPECT_EQ(appState, APPSTATE_TITLE);
    EXPECT_EQ(rules.customizedGame, 0);
    EXPECT_EQ(rules.extraRules[EXTRARULE_BIG_BELLY], 0);
    EXPECT_EQ(rules.coreRules[CORERULE_MANUAL_RESEARCH], 1);  // the Imperial Mode set
    EXPECT_EQ(titleMenuPage, TITLEPAGE_MAIN);
}

}  // namespace
