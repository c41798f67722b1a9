// frontend_test_support.h: a fixture that runs the application's screens by state (intro,
// title, running game, game over, victory) in real offscreen frames with injected input,
// with a game built first so that the quick menu, saving and loading have something to
// work on.
#pragma once
#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "game/flow/endturn.h"
#include "game/flow/save.h"
#include "menus/model/dynasty.h"
#include "menus/model/frontend.h"
#include "menus/model/highscore.h"
#include "menus/model/newgame_setup.h"
#include "menus/model/options.h"
#include "game/flow/savelist.h"
#include "menus/ui/frontend_screens.h"
#include "menus/ui/menus_screens.h"
#include "tests/screens/ingame_test_support.h"

#include <sys/stat.h>

#include <cstdio>
#include <string>

/** The front end over a built game. */
class CFrontendTest : public CIngameTest {
protected:
    void SetUp() override
    {
        CIngameTest::SetUp();
        frontendReset();
        const std::string saves = folders().gameFolder() + "save/";
        mkdir(saves.c_str(), 0755);
        std::snprintf(SavePath, sizeof SavePath, "%s", saves.c_str());
        appState = APPSTATE_TITLE;
        appScreenEntered = 1;
    }
    void TearDown() override
    {
        frontendReset();
        engineInput.quitRequest = 0;
        CIngameTest::TearDown();
    }
    /** Every piece of the front end's state back to its start. */
    static void frontendReset()
    {
        frontendResetAll();
        dynastyResetAll();
        newgameSetupResetAll();
        saveListResetAll();
        frontendScreensResetAll();
        highScoreResetAll();
        optionsResetAll();
        dynastyPerkDefineAll();
        quickMenuPage = 0;
        optionsTab = 0;
        inGameSubTab = inGameSubSubTab = inGameWindowId = 0;
    }
    /** One frame as appFrame runs it (the screen of the application state). */
    void appFrameOnce(bool capture = false) { gameFrame(capture); }
    /** n frames. */
    void appFrames(int32_t n)
    {
        for (int32_t i = 0; i < n; i++) appFrameOnce();
    }
    /** Presses a key, then runs a frame. */
    void pressKey(int32_t keycode)
    {
        driver().key(keycode);
        appFrameOnce();
    }
    /** Types lower-case text into the focused input (one key per frame). */
    void typeText(const std::string& text)
    {
        for (char c : text) pressKey(c);
    }
};
