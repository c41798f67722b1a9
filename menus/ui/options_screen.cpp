// options_screen.cpp: the tabbed front-end window that hosts the Load, Save, Credits,
// Options and High Score pages, and the Options tabs: Gameplay, Controls, Video, Audio,
// Expansions and (in tester mode) Tester.
#include <cstdio>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/input.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/app_values.h"
#include "game/ui/ingame.h"
#include "gui/gui.h"
#include "game/ui/ingame_util.h"
#include "gui/gui_host.h"
#include "gui/modal.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "gui/model/util.h"
#include "menus/model/frontend.h"
#include "menus/model/menus_services.h"
#include "menus/model/options.h"
#include "menus/ui/frontend_screens.h"
#include "menus/ui/menus_screens.h"

namespace {

/** The window. */
constexpr int32_t OPTIONS_W = 600;
constexpr int32_t OPTIONS_H = 640;
/** Ids (the Back button's is in frontend_screens.h). */
constexpr int32_t OPTIONS_BTN_TAB = 960;
// The tabs share this id range because optionsTabs draws one tab per frame, so the same number may
// stand for different widgets on different tabs. Within one tab the offsets must stay distinct.
// The tab buttons take 960 to 965 and stay below it.
constexpr int32_t OPTIONS_ID_FIRST = 1000;

/** The Video tab's pending settings, taken from the live ones on the tab's first frame. */
struct CVideoPending {
    // False makes optionsVideoTab copy the live settings on its next frame; true keeps the user's
    // unsaved choices from being overwritten by that copy.
    bool taken = false;
    // 0 is windowed, 1 borderless and 2 fullscreen, as in displayModeName.
    int32_t mode = 0;
    int32_t width = 0;
    int32_t height = 0;
    uint8_t vsync = 1;
    uint8_t confine = 0;
    uint8_t lowQuality = 0;
    // Index of the first mode shown in the list. It is view state, not a setting, so Apply does
    // not write it.
    int32_t listScroll = 0;
};
// The widgets are drawn anew each frame, so choices made before Apply have to live outside the
// functions.
CVideoPending g_video;

/** The Tester tab's two columns take a wider window than the other pages. */
constexpr int32_t OPTIONS_TESTER_W = 800;
/** The window's width in this frame: OPTIONS_W, or OPTIONS_TESTER_W on the Tester tab. */
int32_t g_windowW = OPTIONS_W;

/** The window's corner. */
int32_t windowX() { return screenWidth / 2 - g_windowW / 2; }
// Both corners are worked out from the current screen size on each call, so the window stays
// centred after a resolution change. On a 1080 high screen this gives 540 - 320 = 220.
int32_t windowY() { return screenHeight / 2 - OPTIONS_H / 2; }

/** A check box with its label and tooltip on one line; returns the new state. */
bool optionCheckbox(int32_t id, bool state, const char* label, const char* tooltip)
{
    // The left edge is kept because the box and label move the cursor; the next row has to start
    // in the same column.
    const int32_t x = tGetX();
    const bool on = guiCheckbox(id, state);
    tSetColorById(COLID_WHITE);
    // The origin is marked before the label is printed, so the tooltip area set afterwards spans
    // the label.
    tooltipMarkOrigin();
    // The label goes through %s, so a percent sign in a translation is printed and not read as a
    // format.
    tPrintf(" %s", textTranslate(label));
    if (tooltip != nullptr) tooltipAreaFromOrigin(textTranslate(tooltip));
    guiNextLine();
    tSetPosition(x, tGetY() + 2);
    return on;
}

/** A check box over an options byte; true when it changed. */
bool optionByteCheckbox(int32_t id, int32_t option, const char* label, const char* tooltip)
{
    // The state is read before the box is drawn and the result is written back whether or not it
    // changed. The callers in this file drop the return value, so these options do not set off the
    // ini writes of their tabs.
    const bool before = optionsCustom.on(option);
    const bool after = optionCheckbox(id, before, label, tooltip);
    optionsCustom.set(option, after);
    return before != after;
}

/** A group header "Name:". */
void groupHeader(const char* name)
{
    tSetColorById(COLID_LIGHTBLUE);
    tPrintf("%s:\n", textTranslate(name));
    tSetColorById(COLID_WHITE);
}

/** A flag of the settings as a check box; true when it changed. */
bool flagCheckbox(int32_t id, uint8_t& flag, const char* label, const char* tooltip)
{
    // Any nonzero byte counts as on, and the write back makes it 0 or 1. A byte of 5 therefore
    // becomes 1 without being reported as a change.
    const bool before = flag != 0;
    const bool after = optionCheckbox(id, before, label, tooltip);
    flag = after ? 1 : 0;
    return before != after;
}

// [SECTION] Tabs

/** Gameplay. */
void optionsGameplayTab()
{
    // Collects the changes of the whole tab, so the settings are written at most once per frame
    // and not at all in a frame without a change.
    bool stored = false;
    groupHeader("Autosave");
    tPrint(textTranslate("Autosave: "));
    static const char* LABELS[4] = {"Never", "Every 3 turns", "Every 5 turns", "Every 10 turns"};
    for (int32_t i = 0; i < 4; ++i) {
        // The three choices not in force are dimmed. If the stored interval matches none of the
        // choices, all four are.
        if (autosaveInterval != OPTIONS_AUTOSAVE_CHOICES[i]) guiSetInactiveColor();
        if (guiButtonAuto(OPTIONS_ID_FIRST + i, textTranslate(LABELS[i]))) {
            // Pressing the choice already in force also sets stored, which just writes the same
            // value again.
            autosaveInterval = OPTIONS_AUTOSAVE_CHOICES[i];
            stored = true;
        }
        // The colour is put back after each button, or the dimming would carry over to the widgets
        // that follow.
        guiButtonColorReset();
    }
    guiNextLine();
    tNewLine();
    // Taken below the autosave row, as the column that the cursor returns to at the end of the
    // tab.
    const int32_t x = tGetX();
    groupHeader("Interface");
    stored |= flagCheckbox(OPTIONS_ID_FIRST + 10, gameplaySettings.showFps, "Show FPS counter",
                           "Enable/Disable FPS (Frames Per Second) counter.");
    optionByteCheckbox(OPTIONS_ID_FIRST + 11, OPTION_KEEP_AUDIENCE_WINDOW, "Do not close audience window after choice",
                       "Do not close the audience dialog window after you made your choice\nYou can also set it on "
                       "audience screen.");
    stored |= flagCheckbox(OPTIONS_ID_FIRST + 12, gameplaySettings.quickExit, "Quick exit",
                           "Disable confirmation for quitting the game and leaving to the main menu (Quick Menu).");
    groupHeader("Automation");
    optionByteCheckbox(
        OPTIONS_ID_FIRST + 13, OPTION_AUTO_QUEUE_TECHNOLOGIES, "Auto queue technologies",
        "When no technology is selected for research a new one is auto queued. You can change the queued "
        "technology anytime.");
    optionByteCheckbox(OPTIONS_ID_FIRST + 14, OPTION_AUTO_MODERNIZE_HULLS, "Auto modernize ship hulls",
                       "AI will attempt to auto modernize ship hulls.");
    groupHeader("Reports");
    optionByteCheckbox(OPTIONS_ID_FIRST + 15, OPTION_NO_RESEARCH_QUEUE_WARNING, "Disable research queue warning",
                       "Disable 'no research queued' notice.");
    optionByteCheckbox(OPTIONS_ID_FIRST + 16, OPTION_NO_NEW_LAW_NOTICE, "Disable new law available notice",
                       "Disable 'Ready to pass another law' notice.");
    optionByteCheckbox(
        OPTIONS_ID_FIRST + 17, OPTION_REPORTS_AUTO_FIND, "Reports auto find planet",
        "When opening a new report the starmap will automatically locate the planet as if you had clicked "
        "the 'Find' button.");
    groupHeader("Modes");
    const bool experimental = gameplaySettings.experimentalFeatures != 0;
    const bool experimentalAfter = optionCheckbox(
        OPTIONS_ID_FIRST + 18, experimental, "Enable experimental features",
        "Enable/disable experimental features.\nExperimental features might or might not be present, "
        "depending on the game version.\nOverall, those are unfinished or questionable features/game modes "
        "that are not recommended to majority of players.");
    // Unlike flagCheckbox, the byte is touched only when the box really changed, so its stored
    // value is otherwise left as it was.
    if (experimentalAfter != experimental) {
        gameplaySettings.experimentalFeatures = experimentalAfter ? 1 : 0;
        stored = true;
    }
    if (testerAccess)
        stored |= flagCheckbox(OPTIONS_ID_FIRST + 19, testerMode, "Enable tester mode",
                               "Shows various debug/dev/tester numbers and buttons.\nIt's unlikely you need it.");
    // Tested after the box above has written testerMode, so the group appears or goes in the same
    // frame as the click. It depends on testerMode alone, not on testerAccess.
    if (testerMode) {
        groupHeader("Testing");
        flagCheckbox(OPTIONS_ID_FIRST + 20, ingameCleanScreen, "Enable clean screen mode",
                     "Hides most/all dev/tester notices and options. Ideal for screenshot taking.");
        // A sub-option of clean screen mode: the box is offered only while that mode is on, and
        // its flag keeps its value while hidden.
        if (ingameCleanScreen)
            flagCheckbox(OPTIONS_ID_FIRST + 21, testingOptions.cleanScreenAlphaNotice,
                         "Clean screen mode still shows Alpha/Beta notice", "But leaves Alpha/Beta notice.");
        stored |= flagCheckbox(OPTIONS_ID_FIRST + 22, testingOptions.mouseMarker, "Draw mouse marker (mouse problems)",
                               "Option for testers - it does not save, check it each time you run the game");
    }
    tSetPosition(x, tGetY());
    if (stored) optionsGameplayWrite();
}

/** Controls. */
void optionsControlsTab()
{
    const int32_t x = tGetX();
    bool changed = false;
    // The table holds pointers, so the loop edits the live settings directly; zoom picks the
    // caption and the function that changes the value.
    const struct {
        int32_t* value;
        bool zoom;
    } SPEEDS[2] = {{&controlsSettings.zoomspeed, true}, {&controlsSettings.scrollspeed, false}};
    for (int32_t i = 0; i < 2; ++i) {
        int32_t& v = *SPEEDS[i].value;
        // Stays 0 unless a button is pressed in this frame. The widget ids are 1000 and 1001 for
        // zoom, 1002 and 1003 for scroll, which leaves 1004 for the first check box.
        int32_t delta = 0;
        if (guiButtonAuto(OPTIONS_ID_FIRST + 2 * i, " - ")) delta = -CONTROLS_SPEED_STEP;
        tSetColorById(COLID_WHITE);
        char speed[48];
        // Speeds are stored as whole hundredths: 150 is shown as x1.50.
        std::snprintf(speed, sizeof speed, SPEEDS[i].zoom ? "Zoom speed x%.2f" : "Scroll speed x%.2f",
                      static_cast<double>(v) / 100.0);
        tPrint(speed);
        tPrint(" ");
        if (guiButtonAuto(OPTIONS_ID_FIRST + 2 * i + 1, " + ")) delta = CONTROLS_SPEED_STEP;
        if (delta != 0) {
            // The caption was printed before this step, so the new speed shows on the next frame.
            v = SPEEDS[i].zoom ? controlsZoomSpeedChange(v, delta) : controlsScrollSpeedChange(v, delta);
            changed = true;
        }
        guiNextLine();
        tSetPosition(x, tGetY() + 2);
    }
    changed |= flagCheckbox(OPTIONS_ID_FIRST + 4, controlsSettings.invertmousewheel, "Invert mouse wheel",
                            "Inverts mouse wheel.");
    optionByteCheckbox(OPTIONS_ID_FIRST + 5, OPTION_SCREEN_EDGE_PANNING, "Screen edge panning",
                       "Moving mouse to the edge of the starmap makes it to scroll in that direction.");
    tNewLine();
    tSetColorById(COLID_LIGHTBLUE);
    tPrint(textTranslate("HOT KEYS:\n"));
    tSetColorById(COLID_WHITE);
    // The argument is an x position 15 inside the window's right edge, matching the margin of 15
    // on the left.
    helpHotkeysPrint(windowX() + g_windowW - 15);
    // One flag covers all three values, so a change of one writes them all. The screen edge option
    // above is not part of this.
    if (changed) {
        iniSetInt(ConfigFilePath, "controls", "zoomspeed", controlsSettings.zoomspeed);
        iniSetInt(ConfigFilePath, "controls", "scrollspeed", controlsSettings.scrollspeed);
        iniSetInt(ConfigFilePath, "controls", "invertmousewheel", controlsSettings.invertmousewheel);
    }
}

/** The display-mode name. */
const char* displayModeName(int32_t mode)
{
    // Static so that the returned pointer stays valid after the call. The next unknown mode
    // overwrites it, so use the text before calling again.
    static char buffer[32];
    switch (mode) {
    case 0: return textTranslate("Windowed (resizable) ");
    case 1: return textTranslate("Windowed borderless ");
    case 2: return textTranslate("Fullscreen ");
    default: std::snprintf(buffer, sizeof buffer, "??? %d", mode); return buffer;
    }
}

/** The display-mode list. */
void videoModeList(int32_t width)
{
    const int32_t x = tGetX();
    const int32_t y = tGetY();
    const int32_t count = gCountCompatibleVideoModes(0, 0, 0);
    constexpr int32_t ROWS = 8;
    constexpr int32_t ROW_H = 26;
    // The position is kept in g_video between frames. A count below zero is passed as an empty
    // list, and the loop below then stops at its first row.
    g_video.listScroll = interfaceScroller(x + width - 20, y, y + ROWS * ROW_H, g_video.listScroll, 0,
                                           count > 0 ? count : 0, ROWS, 1, true, false, 0);
    for (int32_t i = 0; i < ROWS; ++i) {
        // i is the row on screen and n the index in the mode list: with the list scrolled to 5,
        // row 2 shows mode 7. The button ids follow the row, so they stay within eight numbers
        // however long the list is.
        const int32_t n = g_video.listScroll + i;
        if (n >= count) break;
        int32_t w = 0, h = 0, hz = 0;
        // A mode that cannot be read leaves its row blank; the rows after it keep their places
        // because y comes from i.
        if (gGetCompatibleVideoMode(n, 0, 0, 0, &w, &h, &hz) != 1) continue;
        char caption[96];
        std::snprintf(caption, sizeof caption, "%i x %i   (%dHz) %s", w, h, hz, videoAspectTag(w, h));
        // The refresh rate is not compared or stored, so modes of the same size at different rates
        // are all highlighted together.
        const bool pending = w == g_video.width && h == g_video.height;
        if (!pending) guiSetInactiveColor();
        if (guiButton(OPTIONS_ID_FIRST + 100 + i, x, y + i * ROW_H, width - 30, ROW_H - 2, caption)) {
            // Picks the size for Apply; the screen itself does not change here.
            g_video.width = w;
            g_video.height = h;
        }
        guiButtonColorReset();
    }
    // The buttons are placed at fixed positions, so the cursor is moved below all eight rows by
    // hand, even when the list is shorter: 8 * 26 + 4 = 212 below the top.
    tSetPosition(x, y + ROWS * ROW_H + 4);
    tSetColorById(COLID_WHITE);
    // Shows the live size and not the pending one, so it can differ from the highlighted row until
    // Apply is pressed.
    tPrintf("%s: %d x %d   \n", textTranslate("Current resolution"), engineSettings.width, engineSettings.height);
}

/** Video. */
void optionsVideoTab(int32_t width)
{
    // Runs once and not each time the tab is opened: leaving the tab or the window does not clear
    // taken, so choices that were not applied are still there on return.
    if (!g_video.taken) {
        g_video.taken = true;
        g_video.mode = engineSettings.fullscreen;
        g_video.width = engineSettings.width;
        g_video.height = engineSettings.height;
        g_video.vsync = engineSettings.vsync;
        g_video.confine = confineMouseToWindow;
        g_video.lowQuality = engineSettings.lowqualitymode;
    }
    const int32_t x = tGetX();
    // Steps back through the three modes and wraps from 0 to 2. The other arrow wraps from 2 to 0,
    // and both bring an out of range mode back into the cycle at that end.
    if (guiButtonAuto(OPTIONS_ID_FIRST, " < ")) g_video.mode = g_video.mode <= 0 ? 2 : g_video.mode - 1;
    tSetColorById(COLID_WHITE);
    tPrint(displayModeName(g_video.mode));
    if (guiButtonAuto(OPTIONS_ID_FIRST + 1, " > ")) g_video.mode = g_video.mode >= 2 ? 0 : g_video.mode + 1;
    guiNextLine();
    tSetPosition(x, tGetY() + 4);
    // Borderless mode has no size to pick, so the list is left out. The pending width and height
    // stay as they were and Apply still stores them.
    if (g_video.mode == 1) {
        tPrintf("  %s\n\n", textTranslate("Desktop resolution will be used"));
    } else {
        videoModeList(width);
    }
    tSetPosition(x, tGetY() + 4);
    flagCheckbox(OPTIONS_ID_FIRST + 2, g_video.vsync, "VSync",
                 "Vertical synchronization\n\nEnable it if you experience any problems with visuals.\nDisable it for "
                 "faster rendering.");
    flagCheckbox(OPTIONS_ID_FIRST + 3, g_video.confine, "Lock mouse to screen (fullscreen only)",
                 "Useful if you have two monitors, it locks the mouse to the game screen\nso you can't move mouse by "
                 "accident to the second monitor.\n\nIgnored in windowed mode.");
    flagCheckbox(OPTIONS_ID_FIRST + 4, g_video.lowQuality, "Optimization: Low quality mode (use as the last resort!)",
                 "If you have like 10 FPS or lower you might try it... otherwise ignore.");
    // One buffer serves both tips: it is filled for 1920x1080, used by the first box, then filled
    // again for 3840x2160. The sizes are already in the text when optionCheckbox passes it to
    // textTranslate.
    char tip[256];
#define OPTIONS_RESCALE_TIP                                                                                              \
    "Resizes everything so it's bigger. Screen might be somewhat blurry.\n\nThis setting will work only your screen is " \
    "%dx%d or higher! Otherwise it will be disabled."
    std::snprintf(tip, sizeof tip, OPTIONS_RESCALE_TIP, 1920, 1080);
    flagCheckbox(OPTIONS_ID_FIRST + 5, engineSettings.enablescreenrescale, "Big UI (Full HD, minimum 1920x1080)", tip);
    std::snprintf(tip, sizeof tip, OPTIONS_RESCALE_TIP, 3840, 2160);
#undef OPTIONS_RESCALE_TIP
    flagCheckbox(OPTIONS_ID_FIRST + 6, engineSettings.enablescreenrescale4k, "Very Big UI (4K, minimum 3840x2160)",
                 tip);
    // The ini file is written first, then the pending values become the live ones, and the
    // resolution changes last.
    if (guiButtonAuto(OPTIONS_ID_FIRST + 7, textTranslate("Apply"))) {
        iniSetInt(ConfigFilePath, "screen", "fullscreen", g_video.mode);
        iniSetInt(ConfigFilePath, "screen", "width", g_video.width);
        iniSetInt(ConfigFilePath, "screen", "height", g_video.height);
        iniSetInt(ConfigFilePath, "screen", "vsync", g_video.vsync);
        iniSetInt(ConfigFilePath, "screen", "confinemousetowindow", g_video.confine);
        iniSetInt(ConfigFilePath, "screen", "lowqualitymode", g_video.lowQuality);
        iniSetInt(ConfigFilePath, "screen", "enablescreenrescale", engineSettings.enablescreenrescale);
        iniSetInt(ConfigFilePath, "screen", "enablescreenrescale4k", engineSettings.enablescreenrescale4k);
        engineSettings.fullscreen = g_video.mode;
        engineSettings.width = g_video.width;
        engineSettings.height = g_video.height;
        engineSettings.vsync = g_video.vsync;
        confineMouseToWindow = g_video.confine;
        engineSettings.lowqualitymode = g_video.lowQuality;
        // Called after engineSettings has taken the new mode and size, so code that reads those
        // settings during the change sees the new values.
        gChangeResolution(g_video.width, g_video.height);
    }
    tSetColorById(COLID_WHITE);
    tPrint(" ");
    tPrint(textTranslate("Changes will take effect only after clicking 'Apply' button."));
    guiNextLine();
}

/** Audio. */
void optionsAudioTab()
{
    const int32_t x = tGetX();
    bool changed = false;
    // Pointers to the live volumes, so a press of a button changes engineSettings itself; this tab
    // has no pending copy and no Apply step.
    const struct {
        uint8_t* value;
        const char* name;
    } ROWS[3] = {{&engineSettings.mastervolume, "Master Volume"},
                 {&engineSettings.musicvolume, "Music Volume"},
                 {&engineSettings.soundvolume, "Effects Volume"}};
    for (int32_t i = 0; i < 3; ++i) {
        uint8_t& v = *ROWS[i].value;
        const int32_t y = tGetY();
        int32_t delta = 0;
        // At 0 the minus button is disabled, and at 100 the plus button below. The call has to
        // come right before the button it is meant for.
        if (v == 0) guiDisableNext();
        if (guiButton(OPTIONS_ID_FIRST + 2 * i, x, y, 30, 24, " - ")) delta = -10;
        char label[64];
        std::snprintf(label, sizeof label, "%s %d%% ", textTranslate(ROWS[i].name), v);
        tSetColorById(COLID_WHITE);
        // Centres the label over the bar, which starts at x + 35 and is 505 wide. A label 100 wide
        // starts at x + 35 + 252 - 50 = x + 237.
        tSetPosition(x + 35 + 505 / 2 - tGetStringLen(label) / 2, y);
        tPrint(label);
        gFill(x + 35, y + 18, 505, 10, 40, 40, 60, 255);
        // Drawn over the dark bar as its filled part. Multiplying before dividing matters in whole
        // numbers: at 50 it gives 25250 / 100 = 252, while 50 / 100 first would give 0.
        gFill(x + 35, y + 18, 505 * v / 100, 10, 56, 212, 236, 255);
        if (v >= 100) guiDisableNext();
        if (guiButton(OPTIONS_ID_FIRST + 2 * i + 1, x + 545, y, 30, 24, " + ")) delta = 10;
        if (delta != 0) {
            // The value is stored after the label and bar were drawn, so they follow on the next
            // frame. The result is narrowed to a byte, so audioVolumeChange must return 0 to 255.
            v = static_cast<uint8_t>(audioVolumeChange(v, delta));
            changed = true;
        }
        tSetPosition(x, y + 34);
    }
    changed |= flagCheckbox(OPTIONS_ID_FIRST + 6, engineSettings.mute, "MUTE", nullptr);
    tSetColorById(COLID_LIGHTBLUE);
    tPrintf("%s:", textTranslate("Advanced"));
    tNewLine();
    changed |= flagCheckbox(OPTIONS_ID_FIRST + 7, engineSettings.muteOnFocusLost, "Mute on focus lost",
                            "Mute audio when you ALT-TAB the game (enabled by default).");
    // Without a working audio system the message is added below, but the controls stay usable and
    // their values are still stored.
    if (!audioIsEnabled()) {
        tNewLine();
        tSetColorById(COLID_RED);
        tPrint("ERROR!\n");
        tSetColorById(COLID_YELLOW);
        tPrint(textTranslate("Audio system not initialized!"));
        tNewLine();
        tSetColorById(COLID_WHITE);
        tPrint(
            textTranslate("Make sure you have plugged in headphones or another audio device\nthen restart the game."));
    }
    // A change is heard at once and saved in the same frame. All five values are written whichever
    // one changed.
    if (changed) {
        audioApplyVolumes();
        iniSetInt(ConfigFilePath, "audio", "mute", engineSettings.mute);
        iniSetInt(ConfigFilePath, "audio", "muteOnFocusLost", engineSettings.muteOnFocusLost);
        iniSetInt(ConfigFilePath, "audio", "soundvolume", engineSettings.soundvolume);
        iniSetInt(ConfigFilePath, "audio", "musicvolume", engineSettings.musicvolume);
        iniSetInt(ConfigFilePath, "audio", "mastervolume", engineSettings.mastervolume);
    }
}

/** Expansions. */
void optionsExpansionsTab()
{
    // Expansions can be switched from the title screen only; during a game the tab is a plain list
    // with no buttons.
    const bool inGame = appState == APPSTATE_INGAME;
    tSetColorById(COLID_WHITE);
    tPrint(textTranslate(inGame ? "Active expansions" : "Enable/disable expansions"));
    tPrint(":\n\n");
    const int32_t x = tGetX();
    if (expansionPresentCount() == 0) tPrint(textTranslate("NO EXPANSIONS DETECTED."));
    // Expansion ids start at 1, so the loop includes EXPANSION_COUNT. The buttons use two ids per
    // expansion: 1002 and 1003 for the first, 1004 and 1005 for the second.
    for (int32_t id = 1; id <= EXPANSION_COUNT; ++id) {
        if (!expansionIsPresent(id)) continue;
        // Read once before the buttons, so the icon and both button colours agree within a frame;
        // a click shows on the next one.
        const bool active = expansionIsActive(id);
        gSetColor(255, 255, 255);
        tDrawImageFile(expansionIconPath(id, active).c_str(), 24);
        tPrint(" ");
        if (!inGame) {
            // The button for the state not in force is dimmed: ON while the expansion is off, OFF
            // while it is on.
            if (!active) guiSetInactiveColor();
            if (guiButtonAuto(OPTIONS_ID_FIRST + 2 * id, "ON")) expansionSetActive(id, true);
            guiButtonColorReset();
            if (active) guiSetInactiveColor();
            if (guiButtonAuto(OPTIONS_ID_FIRST + 2 * id + 1, "OFF")) expansionSetActive(id, false);
            guiButtonColorReset();
        }
        tSetColorById(COLID_WHITE);
        tPrintf(" %s", expansionName(id));
        guiNextLine();
        tSetPosition(x, tGetY() + 4);
    }
    if (inGame) {
        tNewLine();
        tPrint(textTranslate("You can't enable/disable expansions while in-game."));
    }
}

/** The tab row and the current tab. */
void optionsTabs(int32_t x, int32_t y, int32_t width)
{
    // Clean screen mode hides the Tester tab too, although tester mode itself stays on.
    const bool tester = testerMode && !ingameCleanScreen;
    const int32_t count = tester ? 6 : 5;
    // 0 means that no tab was chosen yet; the Back button sets it, so the window opens on Gameplay
    // again.
    if (optionsTab == 0) optionsTab = OPTIONSTAB_GAMEPLAY;
    // While a text field is being edited the digits belong to it and must not switch tabs.
    if (!guiTextInputActive) {
        const int32_t key = engineInput.keyPressed;
        // The digit keys have consecutive codes, so key 3 gives tab 3, Video. Key 6 counts only
        // while the sixth tab is shown.
        if (key >= SDLK_1 && key < SDLK_1 + count) {
            optionsTab = key - SDLK_1 + 1;
            // The key is used up here, so the page drawn later in this frame does not react to it
            // as well.
            engineInput.keyPressed = 0;
        }
    }
    static const char* NAMES[6] = {"Gameplay", "Controls", "Video", "Audio", "Expansions", "Tester"};
    // Shares the row evenly: 590 / 5 = 118 per tab in the normal window, 790 / 6 = 131 in the wide
    // Tester one. The buttons are 3 narrower to leave a gap.
    const int32_t w = (width - 10) / count;
    for (int32_t t = 0; t < count; ++t) {
        if (optionsTab != t + 1) guiSetButtonColorByName("GUI-inactivetab");
        // 22 high: the row ends where the inner panel begins.
        if (guiButton(OPTIONS_BTN_TAB + t, x + 5 + t * w, y, w - 3, 22, textTranslate(NAMES[t]))) optionsTab = t + 1;
        guiButtonColorReset();
    }
    // Catches a Tester tab that is no longer offered, for example after tester mode was turned
    // off, and must run before the switch below so that devTesterTab is not drawn then.
    if (optionsTab > count) optionsTab = OPTIONSTAB_GAMEPLAY;
    tSetFontSize(16);
    tSetPosition(x + 15, y + 40);
    switch (optionsTab) {
    case OPTIONSTAB_CONTROLS: optionsControlsTab(); break;
    // The width leaves out the margin of 15 on both sides, the left one being set by the cursor
    // position above.
    case OPTIONSTAB_VIDEO: optionsVideoTab(width - 30); break;
    case OPTIONSTAB_AUDIO: optionsAudioTab(); break;
    case OPTIONSTAB_EXPANSIONS: optionsExpansionsTab(); break;
    case OPTIONSTAB_TESTER: devTesterTab(); break;
    default: optionsGameplayTab(); break;
    }
}

/** The tabbed window of a kind. */
void optionsWindow(int32_t kind)
{
    const int32_t x = windowX();
    const int32_t y = windowY();
    // The Options page needs 20 more above its inner panel for the tab row, which optionsScreen's
    // other pages do not have.
    const int32_t innerTop = kind == OPTIONSSCREEN_OPTIONS ? 55 : 35;
    guiPanelBackground(x, y, x + g_windowW, y + OPTIONS_H);
    guiPanel(x + 5, y + innerTop, x + g_windowW - 5, y + OPTIONS_H - 5);
    const char* title = kind == OPTIONSSCREEN_LOAD        ? "Load"
                        : kind == OPTIONSSCREEN_SAVE      ? "Save"
                        : kind == OPTIONSSCREEN_CREDITS   ? "Credits"
                        : kind == OPTIONSSCREEN_OPTIONS   ? "Options"
                        : kind == OPTIONSSCREEN_HIGHSCORE ? "High Score"
                                                          : "???";
    tSetFontSize(18);
    tSetEffect(TEXT_EFFECT_NONE);
    tSetColorById(COLID_WHITE);
    tSetPosition(x + 12, y + 7);
    tPrint(textTranslate(title));
    tSetFontSize(16);
    if (guiButton(OPTIONS_BTN_BACK, x + g_windowW - 90, y + 5, 80, 24, textTranslate("Back"))) {
        // The window opens both over the title page and in the game, so both menus are sent back
        // to where it was opened from.
        titleMenuPage = TITLEPAGE_MAIN;
        quickMenuPage = QUICKMENU_OPEN;
        optionsTab = 0;
        // Keeps the click on Back from also pressing something drawn later in the frame. The
        // return then skips the page, whose state was just reset.
        guiBlockInputThisFrame();
        return;
    }
    switch (kind) {
    case OPTIONSSCREEN_LOAD: loadSaveScreen('l', x, y, g_windowW, OPTIONS_H); break;
    case OPTIONSSCREEN_SAVE: loadSaveScreen('s', x, y, g_windowW, OPTIONS_H); break;
    // The list gets the area from the top of the inner panel down: it starts 35 below the window's
    // top and is 640 - 35 = 605 high.
    case OPTIONSSCREEN_HIGHSCORE: highScoreList(x, y + innerTop, g_windowW, OPTIONS_H - innerTop); break;
    case OPTIONSSCREEN_CREDITS:
        tSetPosition(x + 20, y + innerTop + 12);
        tBeginMeasure(x + 20, x + g_windowW - 20);  // long credit lines wrap inside the window
        creditsScreen();
        // Ends the wrapping begun above; without it the width limit would carry over to text
        // printed after the credits.
        tEndMeasure();
        break;
    // The tab row is 22 high, so starting it 22 above the inner panel makes the two meet: 55 - 22
    // = 33 below the window's top.
    case OPTIONSSCREEN_OPTIONS: optionsTabs(x, y + innerTop - 22, g_windowW); break;
    default: break;
    }
}

}  // namespace

/** See menus_screens.h: the window is a layer of its own over the title page. */
void optionsScreen(int32_t kind)
{
    // Must come first, because windowX and the page layout read g_windowW. A tab picked later in
    // this frame changes the width on the next one. On a 1920 wide screen the left edge is at 660,
    // or at 560 for the Tester tab.
    g_windowW = kind == OPTIONSSCREEN_OPTIONS && optionsTab == OPTIONSTAB_TESTER ? OPTIONS_TESTER_W : OPTIONS_W;
    if (layoutRecording()) layoutRecordAdd(LAYOUT_WINDOW, windowX(), windowY(), g_windowW, OPTIONS_H, "options window");
    // In the game the map lies under the window: it takes no mouse there.
    iWindowRegisterRect(GuiRect{windowX(), windowY(), g_windowW, OPTIONS_H});
    optionsWindow(kind);
    // Closes the record opened above. It is reached after Back as well, since that return leaves
    // optionsWindow and not this function, so the pair stays balanced.
    if (layoutRecording()) layoutRecordAdd(LAYOUT_WINDOW_END, 0, 0, 0, 0, "window end");
}

// These entry points fix the page kind and take no arguments; the window, its title and its Back
// button are shared by all five.
void optionsScreenLoad() { optionsScreen(OPTIONSSCREEN_LOAD); }
void optionsScreenSave() { optionsScreen(OPTIONSSCREEN_SAVE); }
void optionsScreenCredits() { optionsScreen(OPTIONSSCREEN_CREDITS); }
void optionsScreenOptions() { optionsScreen(OPTIONSSCREEN_OPTIONS); }
void highScoreScreen() { optionsScreen(OPTIONSSCREEN_HIGHSCORE); }

/** The Video tab takes the live settings again on its next frame (tests). */
void optionsScreenResetAll() { g_video = CVideoPending(); }
