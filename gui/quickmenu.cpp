// quickmenu.cpp: the in-game quick menu (see quickmenu.h).
#include "gui/quickmenu.h"

#include "engine/core/color_ids.h"
#include "engine/core/input.h"
#include "engine/gfx/layout_record.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/modal.h"
#include "gui/window.h"
#include "gui/model/util.h"

#include <string>

/** One row of the menu: id, label and offset below the box's top. */
struct QuickMenuRow {
    int32_t id;
    const char* label;
    int32_t dy;
};

// Rows are 35 apart and the buttons 30 high, leaving a gap of 5; the last one ends at 240 + 30 =
// 270, just above the version line at 280. Labels are stored untranslated and translated at each
// draw.
static const QuickMenuRow QUICKMENU_ROWS[] = {
    {QUICKMENU_BTN_RETURN, "Return to Game", 30},
    {QUICKMENU_BTN_LOAD, "Load", 65},
    {QUICKMENU_BTN_SAVE, "Save", 100},
    {QUICKMENU_BTN_HELP, "How to Play", 135},
    {QUICKMENU_BTN_OPTIONS, "Options", 170},
    {QUICKMENU_BTN_MAINMENU, "Main Menu", 205},
    {QUICKMENU_BTN_QUIT, "Quit Game", 240},
};

/** Applies what a button changes. */
static void applyButton(int32_t id)
{
    const QuickMenuEffect e = quickMenuGeomButton(id);
    // A negative field means "leave as it is", so one button can change several of these shared
    // values and keep the rest.
    if (e.value >= 0) quickMenuPage = e.value;
    if (e.windowId >= 0) inGameWindowId = e.windowId;
    if (e.optionsTab >= 0) optionsTab = e.optionsTab;
    if (e.helpFromQuickMenu) helpFromQuickMenu = true;
    if (e.rebuildSaveList && guiHost().saveListRebuild) guiHost().saveListRebuild();
    if (e.kind >= 0) {
        // Only opens the question; applyLeave reads the same modalBoxState for the answer.
        modalBoxState.kind = e.kind;
        modalBoxState.purpose = e.purpose;
    }
}

/** Leaves for the title menu or quits after a Yes (or at once with quick exit). */
static void applyLeave()
{
    const bool quickExit = guiHost().quickExit && guiHost().quickExit();
    const int32_t leave = quickMenuGeomLeave(modalBoxState, quickExit);
    if (leave == 0) return;
    // The purpose is cleared before acting, so the same answer is not carried out again on the
    // next frame.
    modalBoxState.purpose = 0;
    modalBoxState.kind = MODALBOX_NONE;
    if (leave == MODALPURPOSE_MAINMENU) {
        // The menu closes too, so that the next game does not start with it open.
        quickMenuPage = QUICKMENU_CLOSED;
        inGameWindowId = inGameSubTab = inGameSubSubTab = 0;
        if (guiHost().leaveToMainMenu) guiHost().leaveToMainMenu();
    } else {
        // Quitting is only requested here; this frame's drawing still runs to its end.
        engineInput.quitRequest = 1;
    }
}

/** See quickmenu.h. */
void quickMenu()
{
    const GuiRect r = quickMenuGeomRect(screenWidth, screenHeight);
    if (layoutRecording()) layoutRecordAdd(LAYOUT_WINDOW, r.x, r.y, r.w, r.h, "quick menu");
    iWindowRegisterRect(r);
    guiTextStylePlain();
    tSetFontSize(16);
    guiPanelBackground(r.x, r.y, r.x + r.w, r.y + r.h);
    guiPanel(r.x + 5, r.y + 5, r.x + r.w - 5, r.y + r.h - 5);
    tSetColorById(COLID_WHITE);
    const char* title = textTranslate("QUICK MENU");
    // Half the title's width is taken off the box's middle: a title 100 wide in a box 380 wide
    // starts at 190 - 50 = 140.
    tSetPosition(r.x + r.w / 2 - tGetStringLen(title) / 2, r.y + 10);
    tPrint(title);
    tSetPosition(r.x + 10, r.y + 280);
    tSetFontSize(12);
    tSetColor(0, 0, 0);
    static std::string version;
    version.assign(textTranslate("version"));
    version += " ";
    if (guiHost().versionText) version += guiHost().versionText();
    tPrintString(version);
    tSetFontSize(16);
    tSetColorById(COLID_WHITE);

    if (quickMenuPage <= QUICKMENU_OPEN) {
        for (const QuickMenuRow& row : QUICKMENU_ROWS) {
            if (row.id == QUICKMENU_BTN_HELP) guiButtonColorReset();
            if (guiButton(row.id, r.x + 40, r.y + row.dy, 300, 30, textTranslate(row.label))) applyButton(row.id);
        }
        // Runs after the buttons, so a purpose set by a click in this frame is already seen here.
        applyLeave();
    }
    // Tested again instead of using an else: a button above may have just changed the page, which
    // then draws in the same frame.
    if (quickMenuPage > QUICKMENU_OPEN && guiHost().quickMenuScreen) guiHost().quickMenuScreen(quickMenuPage);
}
