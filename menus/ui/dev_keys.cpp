// dev_keys.cpp: the developer's per-frame keys, the reloads they start, the overlay
// across the top of the running game with its log lines and area editor, and the
// time-of-day tracker.
#include "menus/ui/dev_panel.h"

#include "engine/core/color.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/timing.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/app_values.h"
#include "game/ui/ingame.h"
#include "game/ui/topbar.h"
#include "gui/gui.h"
#include "gui/iarea.h"
#include "gui/model/iarea_store.h"
#include "gui/progress.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "menus/model/dev_data.h"

#include <SDL2/SDL_keycode.h>

#include <algorithm>
#include <cstdio>

CDevPanelState devPanel;

// [SECTION] Reloads

/** F10 and "Reload all GFX". */
void devReloadAllGraphics()
{
    logNotice("devReloadGFX() - Reload all GFX.\n");
    audioPlaySound(SOUND_BANG);
    gDevUnload();
    topBarReloadColours();
    devPanel.gfxReloaded = 1;
}

/** F11 and the live-reload flag. */
void devReloadSettings()
{
    devVariablesReload();
    colorResetPalette();
    variableClearCache();
    textloaderClearCache();
    guiLoadStyle();
}

// [SECTION] Keys

namespace {
/** Whether the frame's key is k with Ctrl held. */
bool ctrlKey(int32_t k) { return engineInput.keyPressed == k && (engineInput.modifiers & KMOD_CTRL) != 0; }
}  // namespace

/** The per-frame keys. */
void devReloadGFX()
{
    devPanel.gfxReloaded = 0;
    const int32_t key = engineInput.keyPressed;
    // The fast quit asks for developer mode itself (one key must not end a player's game).
    if (key == SDLK_PAUSE && devPauseKeyQuits()) engineInput.quitRequest = 1;
    if (!devMode) return;
    if (engineStarted) {
        if (key == SDLK_F10) devReloadAllGraphics();
        if (key == SDLK_F11) devPanel.liveReload = devPanel.liveReload != 0 ? 0 : 1;
        if (devPanel.liveReload) devReloadSettings();
    }
    if (!guiTextInputActive) {
        const bool inGame = appState == APPSTATE_INGAME;
        if (inGame && ctrlKey(SDLK_d)) {
            inGameScreenId = inGameScreenId == INGAME_SCREEN_DEV_PANEL ? INGAME_SCREEN_MAP : INGAME_SCREEN_DEV_PANEL;
            inGameSubTab = 0;
            inGameSubSubTab = 0;
            engineInput.keyPressed = 0;
        } else if (inGame && ctrlKey(SDLK_s)) {
            devSaveView();
            engineInput.keyPressed = 0;
        } else if (ctrlKey(SDLK_c)) {
            ingameCleanScreen = ingameCleanScreen != 0 ? 0 : 1;
            engineInput.keyPressed = 0;
        }
    }
    if (devData.showAreaEditor && areaStore().editingEnabled) areaEditorTakeKey();
}

// [SECTION] Overlay

namespace {
/** The warning and error lines that fit below the strip, the newest last. */
void overlayLogLines()
{
    tSetPosition(8, 24);
    tSetFontSize(18);
    tSetColorById(COLID_RED);
    tPrint("DEV Warning/Error/Fatal Error logs\n");
    tSetFontSize(16);
    tSetColor(255, 255, 255);
    const int32_t count = logPrintStored(false, 0, -1, LOG_DEV, "");
    const int32_t fit = std::max(1, (screenHeight - tGetY()) / std::max(1, tGetLineHeight()));
    logPrintStored(true, std::max(0, count - fit), count - 1, LOG_DEV, "");
}

/** The area editor in the block's corner; a move or a hide is written back. */
void overlayAreaEditor()
{
    StorageInt& store = areaStore();
    if (!devData.showAreaEditor || !store.editingEnabled) return;
    store.editorShown = true;
    store.editorCorner = std::clamp(devData.areaEditorCorner, 0, 3);
    areaEditor();
    if (store.editorCorner != devData.areaEditorCorner) {
        devData.areaEditorCorner = store.editorCorner;
        devSaveNeeded = 1;
    }
    if (!store.editorShown) {
        devData.showAreaEditor = 0;
        devSaveNeeded = 1;
    }
}
}  // namespace

/** The strip, the log overlay and the area editor. */
void devPanelOverlay()
{
    if (!devMode) return;
    if (devData.showOverlay) {
        gFill(0, 0, screenWidth, 18, 150, 150, 150, 200);
        tSetEffect(TEXT_EFFECT_NONE);
        tSetFontSize(16);
        tSetColor(0, 0, 0);
        tSetPosition(4, 0);
        tPrint("DEV PANEL (Active). ");
        tPrint("Press 'l'-for logs, 'a'-for AR, ");
        devTimeManager();
        if (!guiTextInputActive && (engineInput.modifiers & KMOD_CTRL) == 0) {
            if (engineInput.keyPressed == SDLK_l) {
                devPanel.logOverlay = devPanel.logOverlay != 0 ? 0 : 1;
                engineInput.keyPressed = 0;
            } else if (engineInput.keyPressed == SDLK_a) {
                devData.showAreaEditor = devData.showAreaEditor != 0 ? 0 : 1;
                engineInput.keyPressed = 0;
            }
        }
        if (devPanel.logOverlay) overlayLogLines();
    }
    overlayAreaEditor();
}

// [SECTION] Time-of-day tracker

/** One period's bar with its tooltip. */
void devTimeBar(int32_t x, int32_t y, int32_t startHour, int32_t endHour, int32_t hour, int32_t minute, int32_t r,
                int32_t g, int32_t b)
{
    const int32_t length = (endHour - startHour) * 60;
    const int32_t since = std::clamp((hour - startHour) * 60 + minute, 0, length);
    const float fill = length > 0 ? 100.0f * static_cast<float>(since) / static_cast<float>(length) : 0.0f;
    guiProgressBarTrackRgb(100, 100, 100);
    guiProgressBarBarRgb(r, g, b);
    guiProgressBar(fill, x, y, 100, 8);
    char text[160];
    snprintf(text, sizeof text, "%d:00 - %d:00\n Time left: %dm\n%2f%%\n THOSE NUMBERS ARE INCORRECT!", startHour,
             endHour, length - since, static_cast<double>(fill));
    tooltipArea(x, y, 100, 8, text);
}

/** "TimeManager: hh:mm" and the four bars. */
void devTimeManager()
{
    int32_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    timeGetLocalDateTime(&year, &month, &day, &hour, &minute, &second);
    tooltipMarkOrigin();
    tPrintf("TimeManager: %d:%.2d", hour, minute);
    tooltipAreaFromOrigin("Time Manager (developer's tool)\n");
    static const struct {
        int32_t start, r, g, b;
    } PERIODS[] = {{8, 200, 100, 0}, {10, 150, 100, 0}, {12, 100, 100, 0}, {14, 50, 100, 0}};
    int32_t x = tGetX() + 8;
    const int32_t y = tGetY() + tGetFontSize() / 2 - 2;
    for (const auto& p : PERIODS) {
        devTimeBar(x, y, p.start, p.start + 2, hour, minute, p.r, p.g, p.b);
        x += 104;
    }
    guiProgressBarReset();
    tSetCursor(x, tGetY());
}

/** Start values. */
void devPanelResetAll() { devPanel = CDevPanelState(); }
