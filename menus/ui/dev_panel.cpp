// dev_panel.cpp: the "Dev.Panel" window (in-game screen 97): its section buttons, the
// cheat tab row, the sections Control and Reload & vars, the Tools pages and the Logs,
// and the actions of the Control section (fast-forwarding turns among them).
#include "menus/ui/dev_panel.h"

#include "engine/core/color.h"
#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/engine_log.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/flow/endturn.h"
#include "game/flow/newgame.h"
#include "game/flow/victory.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "gui/gui.h"
#include "gui/model/richtext.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/model/dev_cheats.h"
#include "menus/model/dev_data.h"
#include "menus/ui/dev_panel_widgets.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

// [SECTION] Widgets shared by the developer panels

namespace {
/** The next id of the panel's buttons in this frame. */
int32_t g_nextId = DEVPANEL_ID_FIRST;
}  // namespace

/** Ids of the window's buttons start over each frame. */
void devWidgetsBegin(int32_t firstId) { g_nextId = firstId; }

/** An automatic-size button at the cursor, followed by a new line. */
bool devButton(const char* text, const char* tooltip)
{
    const bool clicked = devButtonInline(text, tooltip);
    guiNextLine();
    return clicked;
}

/** An automatic-size button at the cursor; the cursor stays on the line. */
bool devButtonInline(const char* text, const char* tooltip)
{
    const int32_t id = g_nextId++;
    if (tooltip != nullptr && tooltip[0] != '\0') return guiButtonAutoTooltip(id, text, tooltip);
    return guiButtonAuto(id, text);
}

/** A toggle "<caption> (0 or 1)" over a byte. */
bool devToggle(const char* caption, uint8_t& flag, const char* tooltip)
{
    char text[160];
    snprintf(text, sizeof text, "%s (%d)", caption, flag != 0 ? 1 : 0);
    if (!devButton(text, tooltip)) return false;
    flag = flag != 0 ? 0 : 1;
    return true;
}

// [SECTION] Actions

/** End of turn count times, while the game runs. */
int32_t devPanelEndTurns(int32_t count)
{
    int32_t run = 0;
    count = std::min(count, DEVPANEL_TURN_LOOP_MAX);
    while (run < count && appState == APPSTATE_INGAME) {
        endTurn();
        run++;
    }
    return run;
}

/** End of turn up to a turn, while the game runs. */
int32_t devPanelEndTurnsUntil(int32_t turn)
{
    int32_t run = 0;
    while (game.turn < turn && run < DEVPANEL_TURN_LOOP_MAX && appState == APPSTATE_INGAME) {
        endTurn();
        run++;
    }
    return run;
}

/** Crests and colours of every owner from "data/owner.ini". */
void devReloadOwnerVisuals()
{
    logNotice("Load Owner (visuals only) .ini\n");
    for (int32_t o = 0; o < ownerCount; o++) {
        COwner& ow = owners[o];
        const std::string section = std::to_string(o);
        const std::string crest = iniGetString(NEWGAME_OWNER_FILE, section.c_str(), "crest", "");
        snprintf(ow.crest, sizeof ow.crest, "%s", crest.c_str());
        snprintf(ow.crestSmall, sizeof ow.crestSmall, "%s", crest.c_str());
        ow.crestFixedColours = iniGetInt(NEWGAME_OWNER_FILE, section.c_str(), "crestfixedcolors", "0") != 0 ? 1 : 0;
        static const char* const CHANNELS[3] = {"r", "g", "b"};
        for (int32_t c = 0; c < 3; c++)
            ow.colour[0][c] = static_cast<uint8_t>(
                std::clamp(iniGetInt(NEWGAME_OWNER_FILE, section.c_str(), CHANNELS[c], "0"), 0, 255));
    }
}

/** A section the window can show, or Control. */
int32_t devPanelValidSection(int32_t section)
{
    if (section == DEVPANEL_CONTROL || section == DEVPANEL_RELOAD || section == DEVPANEL_TOOLS ||
        section == DEVPANEL_LOGS)
        return section;
    if (section >= 1 && section <= DEVPANEL_CHEAT_TABS) return section;
    return DEVPANEL_CONTROL;
}

// [SECTION] Section keys and buttons

namespace {
/** Whether the plain key (no Ctrl, no text field) was pressed. */
bool plainKey(int32_t k)
{
    return !guiTextInputActive && engineInput.keyPressed == k && (engineInput.modifiers & KMOD_CTRL) == 0;
}

/** Keys c, v, t, l, Tab and Shift+Tab. */
void sectionKeys()
{
    static const struct {
        int32_t key, section;
    } KEYS[] = {
        {SDLK_c, DEVPANEL_CONTROL}, {SDLK_v, DEVPANEL_RELOAD}, {SDLK_t, DEVPANEL_TOOLS}, {SDLK_l, DEVPANEL_LOGS}};
    for (const auto& k : KEYS)
        if (plainKey(k.key)) {
            inGameSubTab = k.section;
            engineInput.keyPressed = 0;
        }
    if (plainKey(SDLK_TAB)) {
        const bool back = (engineInput.modifiers & KMOD_SHIFT) != 0;
        const int32_t cur = inGameSubTab;
        if (back) inGameSubTab = cur <= 1 ? DEVPANEL_CHEAT_TABS : cur - 1;
        else inGameSubTab = cur < 1 ? 1 : cur % DEVPANEL_CHEAT_TABS + 1;
        engineInput.keyPressed = 0;
    }
}

/** The four section buttons. */
void sectionButtons(int32_t x, int32_t y)
{
    static const struct {
        const char* label;
        int32_t section;
    } SECTIONS[] = {{"Control [c]", DEVPANEL_CONTROL},
                    {"Reload & vars [v]", DEVPANEL_RELOAD},
                    {"Tools [t]", DEVPANEL_TOOLS},
                    {"Logs [l]", DEVPANEL_LOGS}};
    tSetPosition(x, y);
    tSetFontSize(12);
    guiSetFontSize(12);
    for (int32_t i = 0; i < 4; i++) {
        if (inGameSubTab != SECTIONS[i].section) guiSetInactiveColor();
        if (guiButtonAuto(DEVPANEL_ID_SECTION + 1 + i, SECTIONS[i].label)) inGameSubTab = SECTIONS[i].section;
        guiButtonColorReset();
    }
    guiNextLine();
}
}  // namespace

/** The six cheat tabs. */
void devPanelTabs()
{
    static const char* const NAMES[DEVPANEL_CHEAT_TABS] = {"Enable / Disable", "Cheats", "More",
                                                           "AIplanViewer",     "Data",   "Audiences"};
    for (int32_t t = 1; t <= DEVPANEL_CHEAT_TABS; t++)
        if (plainKey(SDLK_1 + t - 1)) {
            inGameSubTab = t;
            engineInput.keyPressed = 0;
        }
    for (int32_t t = 1; t <= DEVPANEL_CHEAT_TABS; t++) {
        if (inGameSubTab != t) guiSetInactiveColor();
        if (guiButtonAuto(DEVPANEL_ID_TAB + t, NAMES[t - 1])) inGameSubTab = t;
        guiButtonColorReset();
    }
    guiNextLine();
}

// [SECTION] Control

namespace {
/** The left column. */
void controlLeft()
{
    tPrintf("Init counter: %d\n", devData.startCounter);
    if (devButton("[start] config.ini - load='temp.sav'", "Sets config.ini to load='temp.sav'\nIt does not check if it "
                                                          "is set already."))
        iniSetString(ConfigFilePath, "config", "load", "temp.sav");
    if (devButton("[start] config.ini - load=''", "Sets config.ini to load=''"))
        iniSetString(ConfigFilePath, "config", "load", "");
    if (devButton("[start] config.ini - skiptomode=2 (mainmenu)", "Sets config.ini to skiptomode=''"))
        iniSetString(ConfigFilePath, "config", "skiptomode", "2");
    if (devButton("[start] config.ini - skiptomode=4 (game)", "Sets config.ini to skiptomode=''"))
        iniSetString(ConfigFilePath, "config", "skiptomode", "4");
    devToggle("[dev] Show Dev Overlay", devData.showOverlay, nullptr);
    devToggle("[dev] show AR editor", devData.showAreaEditor, nullptr);
    uint8_t devReports = reportsShowDevReports ? 1 : 0;
    if (devToggle("[dev] Show dev reports", devReports, nullptr)) {
        reportsShowDevReports = devReports != 0;
        iniSetInt(ConfigFilePath, "gameplay", "devshowdevreports", devReports);
    }
    uint8_t bounds = tooltipShowBounds ? 1 : 0;
    if (devToggle("[dev] ShowTooltipBoundBox", bounds, nullptr)) tooltipShowBounds = bounds != 0;
    devToggle("[dev] 'PAUSE' fast quit", devData.pauseQuit, "PAUSE key will fast quit the app.");
    devToggle("CheatMode", ingameCheatPanel, nullptr);
    tPrintf("Game seed: %d (randMax=%d)\n", game.seed, 32767);
    char text[160];
    const int32_t defaultSeed =
        ConfigFilePath[0] != '\0' ? iniGetInt(ConfigFilePath, "gameplay", "CreateWithDefaultSeed", "0") : 0;
    snprintf(text, sizeof text, "CreateWithDefaultSeed (%d)", defaultSeed);
    if (devButton(text, "Makes the game always start with seed=1")) devCheatToggleDefaultSeed();
    tooltipMarkOrigin();
    tPrintf("DEV StartMode S:%d - GM:%d/%d/%d\n", devData.savedViewFlag, devData.savedView[DEV_VIEW_SCREEN],
            devData.savedView[DEV_VIEW_SUBTAB], devData.savedView[DEV_VIEW_SUBSUBTAB]);
    tooltipAreaFromOrigin("Press CTRL + S to replace and save current GameMode and submodes.\nWorks on any screen.");
    tPrintf("Game mode: %d\n", game.gameMode);
    tPrintf("Music Type: %d/%d\n", game.music, game.musicSeen);
    if (devButton("[audio] Stop Music", nullptr)) audioStopMusic();
}

/** The right column. */
void controlRight()
{
    tPrint("Time:\n");
    if (devButton("EndTurn(x10)", "Moves by 10 turns - might ignore some mechanics!")) devPanelEndTurns(10);
    if (devButton("EndTurn(x100)", "Moves by 100 turns - might ignore some mechanics!")) devPanelEndTurns(100);
    if (devButton("EndTurn(=300)", "Fast forward to turn 300 - might ignore some mechanics!"))
        devPanelEndTurnsUntil(300);
    if (devButton("EndTurn(=500)", "Fast forward to turn 500 - might ignore some mechanics!"))
        devPanelEndTurnsUntil(500);
    const int32_t box = DEVPANEL_ID_CHECKBOX;
    ingameAutoEndTurn = guiCheckbox(box, ingameAutoEndTurn != 0) ? 1 : 0;
    tPrint(" Auto press EndTurn");
    guiNextLine();
    if (devButton("+100 turns (counter only)", nullptr)) devCheatAddTurns();
    if (devButton("NewGame", nullptr)) newGame();
    const bool over = devButton("GameOver (no HighScore)", nullptr);
    const bool won = devButton("Victory (no HighScore)", nullptr);
    if (over || won) {
        scoreCompute();
        appState = over ? APPSTATE_GAMEOVER : APPSTATE_VICTORY;
        appScreenEntered = 1;
        inGameScreenId = INGAME_SCREEN_MAP;
    }
}
}  // namespace

// [SECTION] Reload & vars

namespace {
/** The reload buttons and the tuning values. */
void reloadSection()
{
    if (devButton("Reload DEV_VARs .ini", nullptr)) {
        devVariablesReload();
        tPrint(" [DEV_VARs reloaded][can also be done by pressing F10] \n");
    }
    if (devButton("Reload all GFX", nullptr)) devReloadAllGraphics();
    if (devButton("Reload fonts .ini", nullptr)) {
        const std::string font = iniGetString("data/fonts/fonts.ini", "default", "font", "arial");
        const int32_t size = iniGetInt("data/fonts/fonts.ini", "default", "size", "16");
        tSetFont(font.c_str(), size);
    }
    if (devButton("Reload GUI style .ini", nullptr)) guiLoadStyle();
    if (devButton("Reload textloader (minihelp, etc) .ini", nullptr)) textloaderClearCache();
    if (devButton("Reload owner (visuals only) .ini", nullptr)) devReloadOwnerVisuals();
    devToggle("AutoReload ALL", devPanel.liveReload, nullptr);
    tSetFontSize(10);
    guiSetFontSize(10);
    static const struct {
        const char* label;
        float delta;
    } STEPS[] = {{" -- ", -10.0f}, {" - ", -1.0f}, {" + ", 1.0f}, {" ++ ", 10.0f}};
    for (int32_t i = 1; i <= 8; i++) {
        tPrintf("DEV_VAR%d: %f ", i, static_cast<double>(devVariables.var[i - 1]));
        for (const auto& s : STEPS)
            if (devButtonInline(s.label, nullptr)) devVariableAdd(i, s.delta);
        guiNextLine();
    }
    for (int32_t i = 1; i <= 3; i++) {
        tPrintf("DEV_SWITCH%d: %d ", i, devVariables.sw[i - 1]);
        if (devButtonInline(" off ", nullptr)) devVariableSwitchSet(i, 0);
        if (devButtonInline(" on ", nullptr)) devVariableSwitchSet(i, 1);
        guiNextLine();
    }
    for (int32_t i = 0; i < 4; i++)
        tPrintf("DEV_TRACK_FLOAT%d: %f \n", i + 1,
                static_cast<double>(i < 3 ? ingameDevTrack[i] : devPanel.trackFloat4));
}

/** The Tools page buttons and the page. */
void toolsSection(const IWindowRect& c)
{
    static const char* const PAGES[3] = {"Graphics Inspector", "Performance Benchmark (text)", "Color Edit"};
    for (int32_t p = 0; p < 3; p++) {
        if (inGameSubSubTab != p) guiSetInactiveColor();
        if (devButtonInline(PAGES[p], nullptr)) inGameSubSubTab = p;
        guiButtonColorReset();
    }
    guiNextLine();
    switch (inGameSubSubTab) {
    case DEVTOOLS_PERFORMANCE: devPerformanceTest(); break;
    case DEVTOOLS_COLOR: devColorEdit(c.right); break;
    default: devGraphicsInspector(c.x, tGetY(), c.right, c.bottom); break;
    }
}
}  // namespace

// [SECTION] The window

/** "Dev.Panel". */
void devPanelWindow()
{
    iWindowOpen(0, 0, IWINDOW_SIZE_FULL, IWINDOW_SIZE_FULL);
    const IWindowRect c = iWindowContent;
    devWidgetsBegin(DEVPANEL_ID_FIRST);
    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetShadowColor(0, 0, 0);
    tSetColorById(COLID_WHITE);
    char title[48];
    std::snprintf(title, sizeof title, "Dev.Panel (v%s)", DEVPANEL_VERSION);
    iWindowTitle(title);
    tSetColorById(COLID_WHITE);
    tSetFontSize(16);
    tSetPosition(c.x, c.y);
    if (!devMode) {
        tPrint("DEV MODE not enabled (ACCESS DENIED).\n");
        if (guiButton(DEVPANEL_ID_CLOSE, c.right - 64, c.bottom - 24, 64, 22, "Close"))
            inGameScreenId = INGAME_SCREEN_MAP;
        iWindowEnd();
        return;
    }
    devSaveNeeded = 1;
    if (inGameSubTab == 0) inGameSubTab = devPanelValidSection(devData.lastTab);
    const int32_t icon = logGetLevelIcon();
    if (icon > 0) gBlit(icon, c.right - 40, c.y);
    sectionKeys();
    sectionButtons(c.x, tGetY());
    devPanelTabs();
    if (devPanelValidSection(inGameSubTab) != inGameSubTab) inGameSubTab = DEVPANEL_CONTROL;
    tSetFontSize(12);
    guiSetFontSize(12);
    const int32_t top = tGetY() + 6;
    tSetPosition(c.x, top);
    if (inGameSubTab > 0) {
        devCheatsPanel(inGameSubTab);
    } else if (inGameSubTab == DEVPANEL_CONTROL) {
        controlLeft();
        tSetPosition(c.x + std::min(c.w / 2, 500), top);
        controlRight();
    } else if (inGameSubTab == DEVPANEL_RELOAD) {
        reloadSection();
    } else if (inGameSubTab == DEVPANEL_TOOLS) {
        toolsSection(c);
    } else {
        devLogViewer(c.bottom - 30);
    }
    if (devData.lastTab != inGameSubTab) devData.lastTab = inGameSubTab;
    tSetFontSize(16);
    guiSetFontSize(0);
    if (guiButton(DEVPANEL_ID_CLOSE, c.right - 64, c.bottom - 24, 64, 22, "Close")) inGameScreenId = INGAME_SCREEN_MAP;
    iWindowEnd();
}
