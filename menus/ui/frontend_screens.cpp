// frontend_screens.cpp: the intro, the title screen with its main menu, the game-over
// and victory screens, the expansion icons, the maker's corner, and the hooks the
// interface kit calls into the front end.
#include "menus/ui/frontend_screens.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/app_values.h"
#include "game/flow/endturn.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/modal.h"
#include "gui/tooltip.h"
#include "gui/model/util.h"
#include "menus/model/dynasty.h"
#include "menus/model/frontend.h"
#include "menus/model/newgame_setup.h"
#include "game/flow/savelist.h"
#include "menus/ui/menus_screens.h"

namespace {

/** Pictures of the front end. */
constexpr const char* FRONTEND_EAGLE = "data/images/background/eagle.png";
constexpr const char* FRONTEND_TITLE = "data/images/background/title.png";
constexpr const char* FRONTEND_TITLE_AUTHOR = "data/images/background/title-author.png";
constexpr const char* FRONTEND_LOGO = "data/images/background/logo-toravel.png";
constexpr const char* FRONTEND_MAKER_ICON = "data/images/background/icon-toravel.png";
/** The maker's name in the corner of the title pages. */
constexpr const char* FRONTEND_MAKER_NAME = "Toravel";
/** How long the intro stays without a key (milliseconds). */
constexpr int32_t INTRO_DURATION_MS = 4000;

/** When the intro was entered. */
int32_t g_introStart = 0;

/** The title picture over the top of the window (1024 x 250, centred). */
void drawTitlePicture(const char* file)
{
    gSetColor(255, 255, 255);
    gBlitFileScaled(file, screenWidth / 2 - 512, 0, 1024, 250);
}

/** The main menu's row of seven buttons and the expansion icons. */
void titleMainPage()
{
    const int32_t W = screenWidth;
    const int32_t H = screenHeight;
    if (engineInput.keyPressed == SDLK_ESCAPE) {
        engineInput.keyPressed = 0;
        engineInput.quitRequest = 1;
    }
    static const struct {
        int32_t id;
        const char* caption;
    } BUTTONS[7] = {{TITLE_BTN_NEWGAME, "New Game"},
                    {TITLE_BTN_LOAD, "Load"},
                    {TITLE_BTN_HOWTOPLAY, "How to Play"},
                    {TITLE_BTN_HIGHSCORE, "High Score"},
                    {TITLE_BTN_OPTIONS, "Options"},
                    {TITLE_BTN_CREDITS, "Credits"},
                    {TITLE_BTN_EXIT, "Exit"}};
    const int32_t a = (W - 20) / 7;
    guiSetFontSize(20);
    for (int32_t i = 0; i < 7; ++i) {
        if (!guiButton(BUTTONS[i].id, 10 + i * a, H - 120, a - 5, 40, textTranslate(BUTTONS[i].caption))) continue;
        switch (BUTTONS[i].id) {
        case TITLE_BTN_NEWGAME: titleMenuPage = TITLEPAGE_NEWGAME; break;
        case TITLE_BTN_LOAD:
            titleMenuPage = TITLEPAGE_LOAD;
            saveListRebuild();
            break;
        case TITLE_BTN_HOWTOPLAY:
            titleMenuPage = TITLEPAGE_HELP;
            inGameWindowId = IWINDOW_ID_HELP_INDEX;
            break;
        case TITLE_BTN_HIGHSCORE: titleMenuPage = TITLEPAGE_HIGHSCORE; break;
        case TITLE_BTN_OPTIONS: titleMenuPage = TITLEPAGE_OPTIONS; break;
        case TITLE_BTN_CREDITS: titleMenuPage = TITLEPAGE_CREDITS; break;
        case TITLE_BTN_EXIT: engineInput.quitRequest = 1; break;
        default: break;
        }
    }
    guiSetFontSize(0);
    tSetFontSize(16);
    // Just above the button row, so that the icons do not cover a button.
    expansionDrawIcons(W / 2, H - 120 - 40);
}

/** The five values of the game-over and victory screens. */
void endScreenValues()
{
    tSetFontSize(24);
    tSetPosition(10, tGetY());
    tPrintf("%s: %d\n", textTranslate("Turn"), game.turn);
    tPrintf("%s: %d\n", textTranslate("Centralization"), gameCentralization());
    tPrintf("%s: %d\n", textTranslate("Stability"), gameStability());
    tPrintf("%s: %d\n", textTranslate("Planets"), owners[OWNER_EMPIRE].planetCount);
    tNewLine();
    tPrintf("%s: %d\n", textTranslate("Score"), game.score);
}

/** The common top of the game-over and victory screens: music, background, title. */
void endScreenTop(int32_t musicKind, const char* background, const char* title)
{
    if (appScreenEntered) {
        appScreenEntered = 0;
        music(musicKind);
    }
    frontendDrawBackground(background);
    tSetEffect(TEXT_EFFECT_SHADOW);
    tSetColorAndShadow(150, 150, 150, 1.0f);
    tSetFontSize(35);
    const char* t = textTranslate(title);
    tSetPosition(screenWidth / 2 - tGetStringLen(t) / 2, 10);
    tPrint(t);
    tSetFontSize(16);
    tNewLine();
    tNewLine();
    tNewLine();
    endScreenValues();
}

/** Back to the running game from an end screen. */
void endScreenBackToGame()
{
    appState = APPSTATE_INGAME;
    appScreenEntered = 1;
}

/** Back to the title menu from an end screen. */
void endScreenToTitle()
{
    appState = APPSTATE_TITLE;
    appScreenEntered = 1;
    titleMenuPage = TITLEPAGE_MAIN;
}

// [SECTION] Hooks

/** Leaving a game for the title menu: the rules record back to the Imperial Mode set. */
void hookLeaveToMainMenu()
{
    rules.customizedGame = 0;
    std::memset(rules.extraRules, 0, sizeof rules.extraRules);
    newgameApplyRulesMode(RULESMODE_IMPERIAL);
    titleMenuPage = TITLEPAGE_MAIN;
    appState = APPSTATE_TITLE;
    appScreenEntered = 1;
}

/** The title page back to the main menu (a closed help window). */
void hookTitlePageReset() { titleMenuPage = TITLEPAGE_MAIN; }

/** The build's version text. */
std::string hookVersionText() { return gameVersionText; }

/** The quick menu's pages. */
void hookQuickMenuScreen(int32_t page)
{
    if (page == QUICKMENU_LOAD) optionsScreenLoad();
    else if (page == QUICKMENU_SAVE) optionsScreenSave();
    else if (page == QUICKMENU_OPTIONS) optionsScreenOptions();
}

}  // namespace

// [SECTION] Backgrounds, expansions and the maker's corner

/** The named background over the whole window. */
void frontendDrawBackground(const char* key)
{
    const std::string& file = frontendBackground(key);
    gFill(0, 0, screenWidth, screenHeight, 5, 7, 14, 255);
    if (file.empty()) return;
    gSetColor(255, 255, 255);
    gBlitFileScaled(file.c_str(), 0, 0, screenWidth, screenHeight);
}

/** The icons centred on x. */
void expansionDrawIcons(int32_t x, int32_t y)
{
    const int32_t n = expansionPresentCount();
    tSetPosition(x - 18 * n + 2, y);
    for (int32_t id = 1; id <= EXPANSION_COUNT; ++id)
        if (expansionIsPresent(id)) expansionDrawIcon(id, expansionIsActive(id), 32, 4);
}

/** One icon with its tooltip. */
void expansionDrawIcon(int32_t id, bool active, int32_t size, int32_t gap)
{
    const int32_t x = tGetX();
    const int32_t y = tGetY();
    gSetColor(255, 255, 255);
    tDrawImageFile(expansionIconPath(id, active).c_str(), 0);
    tooltipAreaString(x, y, size, size, expansionTooltip(id, active));
    tSetCursor(tGetX() + gap, y);
}

/** The maker's icon, the version line and the maker's name. */
void otherGamesPanel()
{
    const int32_t H = screenHeight;
    gSetColor(255, 255, 255);
    gBlitFileScaled(FRONTEND_MAKER_ICON, 0, H - 70, 70, 70);
    tSetFontSize(16);
    tSetEffect(TEXT_EFFECT_NONE);
    tSetColor(255, 40, 10);
    tSetPosition(71, H - 60);
    tPrintf("%s: %s ", textTranslate("Version"), gameVersionText.c_str());
    tNewLine();
    tSetColor(200, 200, 200);
    tPrint(FRONTEND_MAKER_NAME);
}

// [SECTION] Application state screens

/** State 1. */
void screenIntro()
{
    if (appScreenEntered) {
        appScreenEntered = 0;
        g_introStart = timerGetTicks();
        audioStopMusic();
        playSound(SOUND_SCREEN_BANG);
    }
    const int32_t W = screenWidth;
    const int32_t H = screenHeight;
    gFill(0, 0, W, H, 10, 10, 10, 255);
    gSetColor(255, 255, 255);
    const int32_t s = static_cast<int32_t>(static_cast<int32_t>(W * 0.256) * 1.5);
    gBlitFileScaled(FRONTEND_EAGLE, W / 2 - s / 2, 128, s, s);
    drawTitlePicture(FRONTEND_TITLE);
    gSetColor(255, 255, 255);
    gBlitFile(FRONTEND_LOGO, 5, H - 133);
    tSetEffect(TEXT_EFFECT_NONE);
    tSetFontSize(25);
    tSetColor(200, 200, 200);
    const char* skip = textTranslate("PRESS SPACE/ESC TO SKIP");
    tSetPosition(W / 2 - tGetStringLen(skip) / 2, H - 50);
    tPrint(skip);
    const int32_t key = engineInput.keyPressed;
    if (timerGetTicks() - g_introStart > INTRO_DURATION_MS || key == SDLK_SPACE || key == SDLK_ESCAPE) {
        if (key == SDLK_SPACE || key == SDLK_ESCAPE) engineInput.keyPressed = 0;
        appState = APPSTATE_TO_TITLE;
        appScreenEntered = 1;
    }
    interfaceFrameEnd();
}

/** State 2. */
void screenGotoTitle()
{
    appState = APPSTATE_TITLE;
    appScreenEntered = 1;
}

/** State 3. */
void screenTitle()
{
    const int32_t W = screenWidth;
    if (appScreenEntered) {
        appScreenEntered = 0;
        music(MUSIC_MENU);
    }
    if (engineInput.keyPressed == SDLK_ESCAPE && titleMenuPage != TITLEPAGE_MAIN &&
        titleMenuPage != TITLEPAGE_NEWGAME && titleMenuPage != TITLEPAGE_DYNASTY) {
        titleMenuPage = TITLEPAGE_MAIN;
        inGameWindowId = 0;
        optionsTab = 0;
        engineInput.keyPressed = 0;
    }
    if (!titlePageKnown(titleMenuPage) || titleMenuPage == TITLEPAGE_MAIN_ENTRY) titleMenuPage = TITLEPAGE_MAIN;
    tSetLineSpacing(3);
    frontendDrawBackground("menu");
    if (titleMenuPage == TITLEPAGE_MAIN) {
        const int32_t side = static_cast<int32_t>(W * 0.256);
        gSetColor(255, 255, 255);
        gBlitFileScaled(FRONTEND_EAGLE, W / 2 - side / 2, 128, side, side);
        drawTitlePicture(FRONTEND_TITLE);
        drawTitlePicture(FRONTEND_TITLE_AUTHOR);
    }
    tSetFontSize(16);
    tSetEffect(TEXT_EFFECT_NONE);
    tSetColor(0, 0, 0);
    // The title screen's windows (the help) begin their texts from here.
    guiTextStyleBaseSet();
    modalBoxInputBegin(false);
    switch (titleMenuPage) {
    case TITLEPAGE_NEWGAME: menuNewGameSetup(); break;
    case TITLEPAGE_LOAD: optionsScreenLoad(); break;
    case TITLEPAGE_CREDITS: optionsScreenCredits(); break;
    case TITLEPAGE_OPTIONS: optionsScreenOptions(); break;
    case TITLEPAGE_HELP: helpWindow(); break;
    case TITLEPAGE_HIGHSCORE: highScoreScreen(); break;
    case TITLEPAGE_DYNASTY:
        dynastyPerkDefineOnce();
        game.ethnicGroup = ethnicGroupSetting;
        menuDynasty(dynastyPointsPool(game.difficulty));
        break;
    default: titleMainPage(); break;
    }
    // A start from a hosted page leaves the title screen with the quick menu closed.
    if (appState == APPSTATE_INGAME) quickMenuPage = 0;
    // The help window reaches down over the panel's corner: the panel stays under it.
    if (titleMenuPage != TITLEPAGE_HELP) otherGamesPanel();
    modalBoxFrame();
    interfaceFrameEnd();
    tSetLineSpacing(0);
}

/** State 5. */
void screenGameOver()
{
    endScreenTop(MUSIC_GAMEOVER, "gameover", "GAME OVER");
    tSetFontSize(16);
    tNewLine();
    tSetPosition(10, tGetY());
    tPrint(
        textTranslate("Note: if the stability falls to 0 or the imperial capital falls you instantly lose the game."));
    tNewLine();
    tNewLine();
    tSetEffect(TEXT_EFFECT_NONE);
    const char* caption = textTranslate("Game Over");
    if (guiButton(ENDSCREEN_BTN_TITLE, tGetX(), tGetY(), tGetStringLen(caption) + 30, 30, caption)) endScreenToTitle();
    tNewLine();
    tNewLine();
    if (testerMode &&
        guiButtonAuto(ENDSCREEN_BTN_GAME, textTranslate("[Cheat] no, it's no GameOver (disable GameOver)"))) {
        devNoDefeat = true;
        endScreenBackToGame();
    }
    tSetFontSize(16);
    interfaceFrameEnd();
}

/** State 6. */
void screenVictory()
{
    endScreenTop(MUSIC_GAMEWON, "victory", "CONGRATULATIONS");
    tSetFontSize(16);
    tNewLine();
    tSetPosition(10, tGetY());
    tPrint(textTranslate("You have won the game."));
    tNewLine();
    tNewLine();
    tSetEffect(TEXT_EFFECT_NONE);
    tSetFontSize(20);
    guiSetFontSize(20);
    const char* caption = textTranslate("The End");
    const bool end = guiButton(ENDSCREEN_BTN_TITLE, tGetX(), tGetY(), tGetStringLen(caption) + 150, 30, caption);
    guiSetTooltip(ENDSCREEN_BTN_TITLE,
                  textTranslate("Congratulations, you have won the game!\n\nGo back to the main menu."));
    guiSetFontSize(0);
    if (end) endScreenToTitle();
    tNewLine();
    tNewLine();
    tSetFontSize(12);
    guiSetFontSize(12);
    const bool goOn =
        guiButtonAutoTooltip(ENDSCREEN_BTN_GAME, textTranslate("But I still want to play!"),
                             textTranslate("Ignore victory and continue the game.\n\nScore will not be further "
                                           "updated.\nNote that the game is considered finished and some "
                                           "things might not work properly."));
    guiSetFontSize(0);
    if (goOn) {
        game.continueAfterVictory = 1;
        endScreenBackToGame();
    }
    tSetFontSize(16);
    interfaceFrameEnd();
}

// [SECTION] Hooks

/** See frontend_screens.h. */
void frontendInstallHooks()
{
    CGuiHost host = guiHost();
    host.leaveToMainMenu = hookLeaveToMainMenu;
    host.titleMenuPageReset = hookTitlePageReset;
    host.versionText = hookVersionText;
    host.saveListRebuild = saveListRebuild;
    host.quickMenuScreen = hookQuickMenuScreen;
    guiHostSet(host);
}

/** See frontend_screens.h. */
void frontendScreensResetAll()
{
    g_introStart = 0;
    menuDynastyResetTab();
    optionsScreenResetAll();
    highScoreScreenResetAll();
}
