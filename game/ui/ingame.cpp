// ingame.cpp: the in-game frame: navigation helpers, mouse-capture areas, runGame with
// its hot keys and screen dispatch, and the interface around the star map (minimap
// panel, map-mode strip, zoom buttons, planet box).
#include "game/ui/ingame.h"

#include "court/model/audience_generate.h"
#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/timing.h"
#include "engine/core/vk_assert.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/engine_log.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/flow/flow_hooks.h"
#include "game/flow/newgame.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/rules.h"
#include "game/ui/game_screens.h"
#include "game/ui/ingame_util.h"
#include "game/ui/reports_window.h"
#include "game/ui/screens_table.h"
#include "game/ui/starmap.h"
#include "game/ui/topbar.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/modal.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/model/dev_data.h"
#include "menus/model/menus_services.h"
#include "menus/model/options.h"

#include <SDL2/SDL_keycode.h>

#include <cstring>

// [SECTION] State

int32_t ingameHelpPage = 0;

uint8_t ingameAudienceFirst = 1;
uint8_t ingameCouncilFirst = 1;
uint8_t ingameAutoEndTurn = 0;
uint8_t ingameCleanScreen = 0;
float ingameDevTrack[3] = {0.0f, 0.0f, 0.0f};
uint8_t ingameDevVariables = 0;

CIngameAreaStore ingameAreas;

namespace {
/** Right edge of the big window's content in the last frame; 0 when none was open. */
int32_t lastWindowRight = 0;
/** The music pick draws from its own sequence so that the game's dice stay untouched. */
uint32_t musicDiceState = 12345u;

/** True while a text input has the keyboard (hot keys are ignored then). */
bool typing() { return guiTextInputActive; }
}  // namespace

// [SECTION] Navigation helpers

/** Toggles a screen: the map when it is shown already, else that screen. */
void ingameToggleScreen(int32_t screen)
{
    inGameScreenId = inGameScreenId == screen ? INGAME_SCREEN_MAP : screen;
    inGameSubTab = 0;
    inGameSubSubTab = 0;
    inGameWindowId = 0;
}

/** Opens a screen on a tab. */
void ingameOpenScreen(int32_t screen, int32_t subTab, int32_t subSubTab)
{
    inGameScreenId = screen;
    inGameSubTab = subTab;
    inGameSubSubTab = subSubTab;
    inGameWindowId = 0;
}

namespace {
/** The end of turn clears the map's highlighted planet (the located planet) and closes
 *  the views showing last turn's state: the rows of the table of Escape views marked so,
 *  through the screens' own setters. */
void closeTurnViews()
{
    mapView.lastCentred = 0;
    for (size_t i = 0; i < INGAME_ESCAPE_VIEW_COUNT; ++i) {
        const CIngameEscapeView& v = INGAME_ESCAPE_VIEWS[i];
        if (v.closedAtTurnEnd) v.setSelection(0);
    }
}

/** A new game or a load: the plain map, no window, no selections. */
void resetScreen()
{
    inGameScreenId = INGAME_SCREEN_MAP;
    inGameSubTab = 0;
    inGameSubSubTab = 0;
    inGameWindowId = 0;
    ingameHelpPage = 0;
    quickMenuPage = 0;
    inGameSelectedPlanet = 0;
    ingameScreensClearSelections();
    closeTurnViews();
}

/** The selections of the developer's view the screens keep, each the view of a row of the
 *  table of Escape views: read and set through the screen's own accessors. */
struct CDevViewScreenRow {
    int32_t value;             ///< DEV_VIEW_
    bool CGoBackState::*view;  ///< the row of the table of Escape views
};
constexpr CDevViewScreenRow DEV_VIEW_SCREEN_ROWS[] = {
    {DEV_VIEW_RACE, &CGoBackState::raceSelected},           {DEV_VIEW_FLEET, &CGoBackState::fleetSelected},
    {DEV_VIEW_DESIGN, &CGoBackState::designSelected},       {DEV_VIEW_SHIP, &CGoBackState::shipSelected},
    {DEV_VIEW_RESEARCH, &CGoBackState::technologySelected}, {DEV_VIEW_AUDIENCE, &CGoBackState::audienceDecisionOpen},
};

/** The row of a selection of the developer's view (every one has a row). */
const CIngameEscapeView* devViewRow(const CDevViewScreenRow& s)
{
    const CIngameEscapeView* v = ingameEscapeViewFind(s.view);
    VK_ASSERT(v != nullptr, "the developer's view value %d has no row in the table of Escape views", s.value);
    return v;
}

/** The developer's saved view into the navigation state: the screen, its tabs, the
 *  planet and the selections of the race, the fleet, the squadron design, the ship, the
 *  research field and the audience. */
void restoreDevView(const int32_t view[DEV_VIEW_VALUES])
{
    inGameScreenId = view[DEV_VIEW_SCREEN];
    inGameSubTab = view[DEV_VIEW_SUBTAB];
    inGameSubSubTab = view[DEV_VIEW_SUBSUBTAB];
    inGameSelectedPlanet = view[DEV_VIEW_PLANET];
    for (const CDevViewScreenRow& s : DEV_VIEW_SCREEN_ROWS)
        if (const CIngameEscapeView* v = devViewRow(s)) v->setSelection(view[s.value]);
}

/** The navigation state as the developer's view. */
void captureDevView(int32_t view[DEV_VIEW_VALUES])
{
    for (int32_t i = 0; i < DEV_VIEW_VALUES; ++i) view[i] = 0;
    view[DEV_VIEW_SCREEN] = inGameScreenId;
    view[DEV_VIEW_SUBTAB] = inGameSubTab;
    view[DEV_VIEW_SUBSUBTAB] = inGameSubSubTab;
    view[DEV_VIEW_PLANET] = inGameSelectedPlanet;
    for (const CDevViewScreenRow& s : DEV_VIEW_SCREEN_ROWS)
        if (const CIngameEscapeView* v = devViewRow(s)) view[s.value] = v->selection();
}

/** What the turn start asks: close an empty reports window, or open the event report. */
void reportsNavigate(bool haveReports, bool openEvents)
{
    const bool onReports = inGameScreenId == INGAME_SCREEN_REPORTS || inGameScreenId == INGAME_SCREEN_REPORTS_TURN;
    if (onReports && !haveReports) inGameScreenId = INGAME_SCREEN_MAP;
    if (openEvents) {
        inGameScreenId = INGAME_SCREEN_REPORTS_TURN;
        inGameWindowId = 0;
    }
}
}  // namespace

/** Installs the frame's hooks into the kit and the model. */
void ingameInstallHooks()
{
    CGuiHost host = guiHost();
    // The area store is the running game's (its frame renews it): the title's windows
    // register nothing.
    host.windowArea = [](int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        if (appState == APPSTATE_INGAME) interfaceAreaAddWindow(x1, y1, x2, y2);
    };
    host.mouseOverFreeMap = [] { return mouseOverFreeMap != 0; };
    guiHostSet(host);
    CFlowHooks hooks = flowHooks();
    hooks.closeTurnViews = closeTurnViews;
    hooks.resetScreen = resetScreen;
    flowHooksSet(hooks);
    reportsSetNavigator(reportsNavigate);
    CDevFrameHooks dev;
    dev.restoreView = restoreDevView;
    dev.captureView = captureDevView;
    dev.setEndTurnLeadOptions = [](bool on) { ingameAudienceFirst = ingameCouncilFirst = on ? 1 : 0; };
    devFrameHooksSet(dev);
}

/** The Escape rule on the navigation values and the screens' views (the table of Escape
 *  views): the navigation is written back and the view the rule closed is closed. */
void screenGoBack()
{
    CGoBackState s;
    s.screen = inGameScreenId;
    s.subTab = inGameSubTab;
    s.subSubTab = inGameSubSubTab;
    for (size_t i = 0; i < INGAME_ESCAPE_VIEW_COUNT; ++i) {
        const CIngameEscapeView& v = INGAME_ESCAPE_VIEWS[i];
        s.*v.flag = v.selection() != 0;
    }
    const CGoBackState before = s;
    screenGoBackRule(s);
    inGameScreenId = s.screen;
    inGameSubTab = s.subTab;
    inGameSubSubTab = s.subSubTab;
    for (size_t i = 0; i < INGAME_ESCAPE_VIEW_COUNT; ++i) {
        const CIngameEscapeView& v = INGAME_ESCAPE_VIEWS[i];
        if (before.*v.flag && !(s.*v.flag)) v.setSelection(0);
    }
}

// [SECTION] Mouse-capture areas

/** The mouse flags from the areas of the last frame; older areas are dropped. */
void interfaceAreasUpdate()
{
    mouseOverFreeMap = 1;
    mouseOverWindow = 0;
    const int32_t previous = ingameAreas.parity;
    ingameAreas.parity = 1 - ingameAreas.parity;
    const int32_t mx = engineInput.mouseX;
    const int32_t my = engineInput.mouseY;
    for (CIngameArea& a : ingameAreas.areas) {
        if (!a.active) continue;
        if (mx >= a.x1 && mx <= a.x2 && my >= a.y1 && my <= a.y2) {
            mouseOverFreeMap = 0;
            if (a.kind == IAREA_KIND_WINDOW) mouseOverWindow = 1;
        }
        if (a.parity == previous) a.active = 0;
    }
}

/** Registers an area for this frame, reusing an inactive entry. */
void interfaceAreaAdd(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t kind)
{
    CIngameArea* slot = nullptr;
    for (CIngameArea& a : ingameAreas.areas)
        if (!a.active) {
            slot = &a;
            break;
        }
    if (!slot) {
        ingameAreas.areas.emplace_back();
        slot = &ingameAreas.areas.back();
    }
    slot->x1 = x1;
    slot->y1 = y1;
    slot->x2 = x2;
    slot->y2 = y2;
    slot->kind = kind;
    slot->active = 1;
    slot->parity = ingameAreas.parity;
}

/** A window area; a tooltip under it is cancelled. */
void interfaceAreaAddWindow(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    interfaceAreaAdd(x1, y1, x2, y2, IAREA_KIND_WINDOW);
    tooltipHoverCheck(x1, y1, x2, y2);
}

/** A panel area; a tooltip under it is cancelled. */
void interfaceAreaAddPanel(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    interfaceAreaAdd(x1, y1, x2, y2, IAREA_KIND_PANEL);
    tooltipHoverCheck(x1, y1, x2, y2);
}

/** Both ends included. */
int32_t interfaceMouseInRect(int32_t x, int32_t y, int32_t w, int32_t h)
{
    const int32_t mx = engineInput.mouseX;
    const int32_t my = engineInput.mouseY;
    return (mx >= x && mx <= x + w && my >= y && my <= y + h) ? 1 : 0;
}

// [SECTION] Frame steps

namespace {
/** Ctrl+F with developer access: switches the interface font and, with it, the wide font
 *  mode (the wide font's smaller standard sizes, gui/icon.h). */
void fontHotKey()
{
    if (!devMode || typing()) return;
    if (engineInput.keyPressed != SDLK_f || (engineInput.modifiers & KMOD_CTRL) == 0) return;
    wideFontMode = !wideFontMode;
    tSetFont(wideFontMode ? "Orbitron-Medium-Extended.ttf" : "Roboto/Roboto-Medium.ttf", 16);
    fontSizeSmall();
}

/** Music: stop on entering, follow the game's music value, keep the playlist going. */
void musicStep()
{
    if (appScreenEntered) {
        appScreenEntered = 0;
        audioStopMusic();
    }
    if (game.music != game.musicSeen) {
        game.musicSeen = game.music;
        if (game.music == 0) audioStopMusic();
    }
    if (!audioIsEnabled() || audioIsMusicPlaying()) return;
    // The song is picked with the common dice; run it on a sequence of its own so that
    // the frame never moves the game's random numbers.
    const uint32_t gameDice = randomGetState();
    randomSetSeed(musicDiceState);
    musicPlaylist();
    musicDiceState = randomGetState();
    randomSetSeed(gameDice);
}

/** Escape: the modal box, the window, the quick menu or one step back. */
void escapeKey()
{
    if (engineInput.keyPressed != SDLK_ESCAPE) return;
    engineInput.keyPressed = 0;
    if (modalBoxState.kind != MODALBOX_NONE) {
        modalBoxClear();
    } else if (inGameScreenId == INGAME_SCREEN_MAP) {
        if (inGameWindowId != 0) {
            iWindowClose();
        } else if (quickMenuPage == 0) {
            quickMenuPage = 1;
            optionsTab = 0;
        } else if (quickMenuPage == 1) {
            quickMenuPage = 0;
        } else {
            quickMenuPage = 1;
        }
    } else if (inGameWindowId != 0) {
        iWindowClose();
    } else {
        screenGoBack();
    }
}

/** R: the reports window and back. */
void reportsKey()
{
    if (typing() || engineInput.keyPressed != SDLK_r) return;
    if (inGameScreenId == INGAME_SCREEN_REPORTS || inGameScreenId == INGAME_SCREEN_REPORTS_TURN) {
        inGameScreenId = INGAME_SCREEN_MAP;
    } else {
        iWindowClose();
        inGameScreenId = INGAME_SCREEN_REPORTS;
    }
}

/** Runs the screen of the screen id (the table of screens), or leaves for the title. */
void screenDispatch()
{
    if (const CIngameScreen* screen = ingameScreenFind(inGameScreenId)) {
        screen->run();
        return;
    }
    if (inGameScreenId == INGAME_SCREEN_TO_TITLE) {
        appState = APPSTATE_TITLE;
        appScreenEntered = 1;
        // The game is left: coming back (a new game or a load) starts on the map.
        inGameScreenId = INGAME_SCREEN_MAP;
    }
}

/** The developer lines of the status corner. */
void devStatusLines(int32_t W, int32_t H)
{
    INGAME_FRAME_PARTS.devOverlay();
    if (devMode) {
        if (guiButton(99, W - 600, H - 20, 19, 19, "D")) ingameToggleScreen(INGAME_SCREEN_DEV_PANEL);
    }
    tSetFontSize(10);
    tSetPosition(W - 570, H - INGAME_DEV_STATUS_H);
    tSetColor(200, 200, 100);
    tPrint("DEV TrackF ");
    for (int32_t i = 0; i < 3; i++) {
        tPrintf("%s", i == 0 ? "1= " : (i == 1 ? ", 2= " : ", 3= "));
        if (ingameDevTrack[i] != 0.0f) tSetColorById(COLID_GREEN);
        tPrintf("%.2f", static_cast<double>(ingameDevTrack[i]));
        tSetColor(200, 200, 100);
    }
    tNewLine();
    tPrintf("( %d, %d )  ", engineInput.mouseX, engineInput.mouseY);
    tSetColorById(COLID_YELLOW);
    tPrintf("( %d, %d )  ", engineInput.mouseX - iWindowContent.x, engineInput.mouseY - iWindowContent.y);
    tSetColor(200, 200, 100);
    tooltipMarkOrigin();
    tPrintf("GM %d/%d/%d ", inGameScreenId, inGameSubTab, inGameSubSubTab);
    if (quickMenuPage != 0) tPrintf("QM %d/%d ", quickMenuPage, optionsTab);
    if (inGameWindowId != 0) tPrintf("H %d ", inGameWindowId);
    tooltipAreaFromOrigin("Game Mode and submodes");
    if (ingameDevVariables) {
        tSetPosition(W - 900, H - 10);
        tSetColorById(COLID_RED);
        tPrint(" DEVar ");
    }
}

/** The closing overlays: automatic end turn notice, status corner, developer lines. */
void closingOverlays()
{
    const int32_t W = screenWidth;
    const int32_t H = screenHeight;
    // The frame's last lines lie over whatever window is open.
    if (layoutRecording()) layoutRecordAdd(LAYOUT_LAYER, 0, 0, 0, 0, "status corner", LAYOUT_LAYER_ON_TOP);
    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetShadowColor(0, 0, 0);
    if (ingameAutoEndTurn) {
        tSetFontSize(25);
        tSetColor(250, 110, 10);
        const char* text = "AutoEndTurn mode - press any key to stop";
        tSetPosition(W / 2 - tGetStringLen(text) / 2, H / 2);
        tPrint(text);
        if (engineInput.keyPressed != 0) ingameAutoEndTurn = 0;
    }
    tSetColorById(COLID_WHITE);
    tSetFontSize(10);
    const int32_t sx = W - 250;
    const int32_t sy = H - 10;
    // The log's level icon marks the corner of the map; on a window's frame it would sit
    // over the window (the developer panel shows it at its own top right).
    const int32_t icon = interfaceFrame.bigWindowOpen ? 0 : logGetLevelIcon();
    if (icon > 0) gBlit(icon, sx, sy - 7);
    if (gameplaySettings.showFps) {
        char line[64];
        snprintf(line, sizeof line, "%.0f FPS %s", static_cast<double>(timeGetFPS()),
                 engineSettings.vsync ? " vsync" : "");
        tSetPosition(sx - tGetStringLen(line), sy - 4);
        tPrint(line);
    }
    if (testerMode && !ingameCleanScreen) devStatusLines(W, H);
    // The frame ends plain; the active tooltip, drawn last, sets its own style.
    tSetEffectPlain();
}
}  // namespace

// [SECTION] runGame

/** One in-game frame. */
void runGame()
{
    ingameInstallHooks();
    // The audiences show their developer lines and options under the developer view.
    audienceDev.developerView = devMode && !ingameCleanScreen;
    // 1. A missing game (started straight into state 4: no Empire race, no galaxy) gets a
    // new game. An Empire whose race is 0 ("its own id") in a galaxy is a game.
    if (owners[OWNER_EMPIRE].race == 0 && PLANET_NUM == 0) {
        logNotice("Detected no game data while in runGame (probably SKIPTOMODE=4 or some dev option used). "
                  "newGame() AUTO CALLED.\n");
        newGame();
    }
    // 2-5. Hot keys and music.
    fontHotKey();
    musicStep();
    escapeKey();
    reportsKey();
    // 6. Input block of the modal box; the mouse flags from last frame's areas.
    modalBoxInputBegin(true);
    interfaceAreasUpdate();
    // 7. Star map and interface (each step reads the screen id as it is then).
    const auto withMap = [] { return inGameScreenId < INGAME_SCREEN_NO_MAP; };
    if (layoutRecording()) layoutRecordAdd(LAYOUT_LAYER, 0, 0, 0, 0, "star map", LAYOUT_LAYER_FREE);
    if (withMap()) mapScreen();
    mouseOverMapModeStrip = 0;
    if (layoutRecording()) layoutRecordAdd(LAYOUT_LAYER, 0, 0, 0, 0, "interface", 0);
    if (withMap()) interfaceDraw();
    // 8. The help window or the screen.
    if (inGameWindowId != 0) INGAME_FRAME_PARTS.helpWindow();
    else screenDispatch();
    // 9. A click on the map opens its planet.
    if (withMap() && appState == APPSTATE_INGAME) mapHandleClick();
    // 10. Modal box and quick menu.
    modalBoxFrame();
    // 11. Overlays, the tooltip, the screenshot key, text state and cursor.
    closingOverlays();
    interfaceFrameEnd();
    lastWindowRight = interfaceFrame.bigWindowOpen ? iWindowContent.right : 0;
    CInterface::reset();
}

// [SECTION] Interface around the map

/** The frame around the star map. */
void interfaceDraw()
{
    const int32_t W = screenWidth;
    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetShadowColor(0, 0, 0);
    fontSizeSmall();
    tSetLineSpacing(INGAME_LINE_SPACING);
    topBarMenuButtons();
    tSetColorById(COLID_WHITE);
    if (lastWindowRight < W - 230) {
        // The panels beside the map set what they print in; what follows them (the
        // windows of the frame) does not depend on whether a planet is hovered.
        const CTextStyleScope panelsStyle;
        interfaceMinimapPanel();
        reportsCategoryPanel(W - 120, 65, W - 2, screenHeight - 240);
        interfacePlanetInfo();
    }
    tSetFontSize(16);
    // The in-game windows begin their texts from here: outlined in black, white, at 16.
    guiTextStyleBaseSet();
    iWindowLastWidth = 0;
    CInterface::reset();
}

namespace {
/** One map-mode button of the strip. */
struct CMapModeButton {
    int32_t id;
    const char* label;
    const char* tooltip;
    const char* keyName;
    int32_t key;
    int32_t mode;
};
const CMapModeButton MAPMODE_BUTTONS[] = {
    {1, "O", "Overview", "Z", SDLK_z, MAPMODE_OVERVIEW},
    {8, "B", "Starbases", "X", SDLK_x, MAPMODE_STARBASES},
    {3, "C", "Communication", "C", SDLK_c, MAPMODE_COMMUNICATION},
    {9, "H", "Noble Houses", "V", SDLK_v, MAPMODE_HOUSES},
    {4, "R", "Resources (Rare resources, Ruins, Anomalies, etc)", "B", SDLK_b, MAPMODE_RESOURCES},
    {6, "A", "Astronomy (Suns, Satellites)", "N", SDLK_n, MAPMODE_ASTRONOMY},
};
const CMapModeButton DEV_MAPMODE_BUTTONS[] = {
    {103, "1", "[dev] Border distance for %s\nIt's a development option, ignore it", "", 0, MAPMODE_DEV_BORDER},
    {102, "2", "[dev] Desire score for %s\nIt's a development option, ignore it", "", 0, MAPMODE_DEV_DESIRE},
    {101, "3", "[dev] Path finding\nIt's a development option, ignore it", "", 0, MAPMODE_DEV_PATH},
};

/** Draws one map-mode button; a click or its key selects the mode. */
void mapModeButton(const CMapModeButton& b, int32_t w, bool devButton)
{
    if (mapModeCurrent() == b.mode) ingameSetButtonColour("GUI-frontbutton");
    else guiSetInactiveColor();
    CRichText tip;
    if (devButton) {
        const int32_t owner = mapFocusedOwner();
        std::string name(owners[owner].name, strnlen(owners[owner].name, sizeof owners[owner].name));
        std::string text = b.tooltip;
        const size_t at = text.find("%s");
        if (at != std::string::npos) text.replace(at, 2, name);
        richTextAppendString(tip, text);
    } else {
        richTextAppend(tip, b.tooltip);
        richTextAppendHotkey(tip, b.keyName);
    }
    const bool clicked = guiButtonRich(b.id, GUI_AUTO, GUI_AUTO, w, GUI_AUTO, b.label, tip);
    const bool key = b.key != 0 && !typing() && engineInput.keyPressed == b.key;
    if (clicked || key) inGameMapMode = b.mode;
}
}  // namespace

/** The minimap panel, the map-mode strip and the zoom buttons. */
void interfaceMinimapPanel()
{
    const int32_t W = screenWidth;
    const int32_t H = screenHeight;
    tSetFontSize(16);
    gSetColor(255, 255, 255);
    gBlitFile("data/images/interface/minimap-background.png", W - 256, H - 256);
    interfaceAreaAddPanel(W - 210, H - 210, W, H);
    mapDrawMinimap(W - 208, H - 204, 203, 198);
    interfaceAreaAddPanel(W - 210, H - 230, W, H - 200);
    if (interfaceMouseInRect(W - 210, H - 230, 210, 30)) mouseOverMapModeStrip = 1;
    tSetPosition(W - 206, H - 228);
    // Tester mode sizes the buttons to their labels, leaving room for the developer modes.
    const int32_t width = testerMode ? GUI_AUTO : (210 - 16) / 6;
    for (const CMapModeButton& b : MAPMODE_BUTTONS) mapModeButton(b, width, false);
    if (testerMode && !ingameCleanScreen)
        for (const CMapModeButton& b : DEV_MAPMODE_BUTTONS) mapModeButton(b, GUI_AUTO, true);
    guiButtonColorReset();
    ingameSetButtonColour("GUI-frontbutton");

    if (W >= 1038 || iWindowLastWidth < 700) {
        interfaceAreaAddPanel(W - 230, H - 76, W - 210, H);
        tSetFontSize(13);
        const bool keys = !typing();
        const int32_t key = engineInput.keyPressed;
        CRichText tip;
        richTextAppend(tip, "Zoom out");
        richTextAppendHotkey(tip, "-");
        const bool zoomOut = guiButtonRich(INGAME_ID_ZOOM_OUT, W - 227, H - 72, 18, 18, "-", tip);
        richTextClear(tip);
        richTextAppend(tip, "Zoom in");
        richTextAppendHotkey(tip, "+");
        const bool zoomIn = guiButtonRich(INGAME_ID_ZOOM_IN, W - 227, H - 49, 18, 18, "+", tip);
        richTextClear(tip);
        richTextAppend(tip, "List of planets");
        richTextAppendHotkey(tip, "P");
        const bool list = guiButtonRich(INGAME_ID_PLANET_LIST, W - 227, H - 26, 18, 18, "P", tip);
        if (zoomOut) mapZoomStep(-1);
        if (zoomIn) mapZoomStep(+1);
        if (list || (keys && key == SDLK_p)) ingameToggleScreen(INGAME_SCREEN_PLANET_LIST);
        tSetFontSize(16);
    }
}

namespace {
/** The planet box's lines, printed at the cursor (measuring or drawing), outlined; the
 *  style around them is kept. Returns the y below the last line. */
int32_t planetInfoLines(int32_t planet, int32_t W, int32_t top)
{
    const CTextStyleScope keepStyle;
    const CPlanet& p = planets[planet];
    const int32_t owner = p.owner;
    const bool owned = owner > 0 && owner < OWNER_SLOTS;
    std::string line1 = owned ? std::string(owners[owner].name, strnlen(owners[owner].name, sizeof owners[owner].name))
                              : std::string("Uninhabited");
    std::string name(p.name, strnlen(p.name, sizeof p.name));

    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetFontSize(12);
    const int32_t w1 = tGetStringLenString(line1) + (owned ? 20 : 0);
    tSetPosition(W - 28 - w1, top);
    if (owned) {
        interfaceDrawOwnerCrest(owner, 16);
        tPrint(" ");
        tSetColorAndShadow(owners[owner].colour[0][0], owners[owner].colour[0][1], owners[owner].colour[0][2], 1.0f);
        tSetShadowColor(0, 0, 0);
    } else {
        tSetColor(255, 255, 255);
    }
    tPrintString(line1);

    tSetFontSize(14);
    tSetColorById(COLID_WHITE);
    if (p.explored) {
        char file[64];
        snprintf(file, sizeof file, "data/images/planet/planet%dmap.png", static_cast<int32_t>(p.type));
        const int32_t w2 = tGetStringLenString(name) + 20;
        tSetPosition(W - 28 - w2, top + 16);
        tDrawImageFile(file, 16);
        tPrint(" ");
        tPrintString(name);
    } else {
        tSetPosition(W - 189, top + 16);
        tPrint("Unexplored");
    }
    if (p.recon == 0 && !devRevealSwitch()) {
        tSetFontSize(12);
        const char* text = "No recon";
        tSetPosition(W - 4 - tGetStringLen(text), top + 16 + 26);
        tSetColorById(COLID_GREY);
        tPrint(text);
    }
    return tGetY() + tGetLineHeight();
}
}  // namespace

/** The box naming the planet under the mouse. */
void interfacePlanetInfo()
{
    const int32_t planet = mapView.hovered;
    if (planet <= 0 || planet >= PLANET_NUM || !mouseOverFreeMap) return;
    const int32_t W = screenWidth;
    const int32_t H = screenHeight;
    // Measuring pass below the screen gives the box height.
    static int32_t boxHeight = 25;
    gDisableRendering();
    const int32_t probeTop = H + 1000;
    boxHeight = planetInfoLines(planet, W, probeTop) - probeTop;
    gEnableRendering();
    const int32_t h = boxHeight;
    // The box follows the mouse over the map as a tooltip does: it stands over the panels
    // beside the map (the report categories reach down to it), on a layer of its own.
    if (layoutRecording()) layoutRecordAdd(LAYOUT_LAYER, 0, 0, 0, 0, "planet box", LAYOUT_LAYER_ON_TOP);
    ingameSetDrawColour("GUI-bg");
    gFillCurrentColor(W - 210, H - h - 248, 210, h + 14);
    gSetColor(255, 255, 255);
    planetInfoLines(planet, W, H - h - 248 + 7);
    tSetColorById(COLID_WHITE);
    if (layoutRecording()) layoutRecordAdd(LAYOUT_LAYER, 0, 0, 0, 0, "interface", 0);
}

/** Everything back to its start (tests). */
void ingameResetAll()
{
    ingameHelpPage = 0;
    ingameAudienceFirst = 1;
    ingameCouncilFirst = 1;
    ingameAutoEndTurn = 0;
    ingameCleanScreen = 0;
    ingameDevTrack[0] = ingameDevTrack[1] = ingameDevTrack[2] = 0.0f;
    ingameDevVariables = 0;
    ingameAreas = CIngameAreaStore();
    lastWindowRight = 0;
    starmapStateReset();
}
