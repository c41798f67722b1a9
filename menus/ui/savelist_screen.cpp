// savelist_screen.cpp: the load and save list inside the tabbed front-end window: the
// saved games newest first with their summaries, the name field, Save, Load and Delete
// with their confirmations, and the save folder's location.
#include <cstdio>
#include <string>

#include "engine/core/file.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "game/model/app_values.h"
#include "game/model/rules.h"
#include "game/model/save_stream.h"
#include "game/ui/ingame_util.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/modal.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/model/util.h"
#include "menus/model/frontend.h"
#include "game/flow/savelist.h"
#include "menus/ui/frontend_screens.h"

namespace {

/** Rows. */
constexpr int32_t ROW_W = 545;
constexpr int32_t ROW_H = 58;
// Row height plus a gap of 4: visible row r starts at top + r * 62, so row 2 lies 124 below the
// first.
constexpr int32_t ROW_STEP = 62;
constexpr int32_t LIST_TOP = 38;
/** The developer-build mark. */
constexpr const char* SAVELIST_DEV_IMAGE = "data/images/savedevbuild.png";

/** The file name without its ".sav". */
std::string withoutSuffix(const std::string& name) { return name.size() > 4 ? name.substr(0, name.size() - 4) : name; }

/** A failure in the notification box. */
void notify(const char* what, const std::string& name, int32_t code)
{
    modalBoxState.kind = MODALBOX_NOTIFY;
    modalBoxState.purpose = 0;
    modalBoxState.line1 = textTranslate(what);
    // A name too long for the buffer is cut off by snprintf, not written past its end.
    char detail[160];
    std::snprintf(detail, sizeof detail, "\"%s\" (%d)", name.c_str(), code);
    modalBoxState.line2 = detail;
}

/** Prints text right-aligned so that it ends at x. */
void printRightAligned(int32_t x, int32_t y, const char* text)
{
    // The width is measured in the current font size, so callers set the size before calling.
    tSetPosition(x - tGetStringLen(text), y);
    tPrint(text);
}

/** One entry's button and the texts over it. */
void drawEntry(int32_t row, int32_t index, int32_t x, int32_t y, bool loadList)
{
    // A reference into saveList.entries: the list must not be rebuilt before its last use at the
    // end of this function. The caller keeps index within range.
    const CSaveListEntry& e = saveList.entries[static_cast<size_t>(index)];
    const CSaveHeader& h = e.header;
    const bool selected = index == saveList.selected;
    const int32_t colour = saveListProbeColour(e.probe);
    // A probe colour takes precedence over the selection look; only a row with colour 0 shows
    // whether it is selected.
    if (colour != 0) guiSetButtonColorById(colour);
    else if (!selected) guiSetInactiveColor();
    tSetFontSize(16);
    // The id counts visible rows, not entries, so scrolling reuses the same few ids. The button
    // comes first because the texts are painted over it.
    const bool clicked = guiButton(SAVELIST_ID_ROW + row, x, y, ROW_W, ROW_H, e.fileName.c_str());
    guiButtonColorReset();
    tSetFontSize(13);
    tSetColor(0, 0, 0);
    tSetPosition(x + 5, y + 2);
    tPrintf("Date: %d.%d.%d  (%d:%02d)  ", h.dateTime[0], h.dateTime[1], h.dateTime[2], h.dateTime[3], h.dateTime[4]);
    tSetPosition(x + 5, y + ROW_H - 17);
    tPrintf("Turn:%d  Planets:%d  Stability:%d", h.turn, h.empirePlanets, h.stability);
    char mode[96];
    std::snprintf(mode, sizeof mode, "\"%s\"", gameModeGetName(h.gameMode));
    {
        const CTextStyleScope keepStyle;
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetColorByIdAndShadow(COLID_LIGHTBLUE, 1.0f);
        printRightAligned(x + ROW_W - 5, y + 2, mode);
    }
    tSetFontSize(10);
    tSetColor(50, 50, 50);
    char version[96];
    if (h.devBuild != 0) {
        std::snprintf(version, sizeof version, "version:%d.%d.%d.%d DEV (SV:%d)", h.version[0], h.version[1],
                      h.version[2], h.devBuild, h.saveVersion);
        gSetColor(255, 255, 255);
        gBlitFileScaled(SAVELIST_DEV_IMAGE, x + 10, y + 18, 24, 24);
    } else {
        std::snprintf(version, sizeof version, "version:%d.%d.%d (SV:%d)", h.version[0], h.version[1], h.version[2],
                      h.saveVersion);
    }
    printRightAligned(x + ROW_W - 5, y + ROW_H - 13, version);
    // Icons run leftwards from the right edge, 16 wide with a gap of 2: the first lands at x +
    // 522, the second at x + 504. An expansion that is not required takes up no space.
    int32_t ex = x + ROW_W - 5;
    for (int32_t k = 1; k <= 15; ++k) {
        if (!h.expansion[k]) continue;
        ex -= 18;
        char tip[48];
        std::snprintf(tip, sizeof tip, "Required expansion #%d", k);
        gSetColor(255, 255, 255);
        // A save may name an expansion number above those this build knows; it gets a plain letter
        // instead of an icon file.
        if (k <= EXPANSION_COUNT) {
            gBlitFileScaled(expansionIconFile(k), ex, y + 22, 16, 16);
        } else {
            tSetFontSize(13);
            tSetColor(0, 0, 0);
            tSetPosition(ex + 4, y + 22);
            tPrint("E");
        }
        tooltipArea(ex, y + 22, 16, 16, tip);
    }
    if (loadList && e.probe != SAVEPROBE_OK)
        tooltipAreaString(x, y, ROW_W, ROW_H, saveListErrorTooltip(e.probe, buildVersion[3] != 0, storefrontKind));
    // Handled after drawing, so this row keeps its old look for the current frame.
    if (clicked) {
        saveListSelect(index);
        // In the Save list a click also fills the name field, ready for overwriting. The suffix
        // goes because saveControls adds ".sav" itself: "abc.sav" becomes "abc".
        if (!loadList) saveList.saveName = withoutSuffix(e.fileName);
    }
}

/** The list rows and their scroller. */
void drawRows(int32_t x, int32_t top, bool loadList)
{
    const int32_t count = static_cast<int32_t>(saveList.entries.size());
    saveList.scroll = interfaceScroller(x + 10, top, top + SAVELIST_VISIBLE_ROWS * ROW_STEP, saveList.scroll, 0, count,
                                        SAVELIST_VISIBLE_ROWS, 1, true, false, 0);
    for (int32_t r = 0; r < SAVELIST_VISIBLE_ROWS; ++r) {
        const int32_t index = saveList.scroll + r;
        // Ends the loop when the list is shorter than the window, and keeps a scroll position out
        // of step with the list from indexing past the entries: with 3 entries and scroll 0, r = 3
        // stops here.
        if (index < 0 || index >= count) break;
        drawEntry(r, index, x + 40, top + r * ROW_STEP, loadList);
    }
}

/** The Save screen's field and button. */
void saveControls(int32_t x, int32_t boxY, int32_t buttonY)
{
    // The player opens the Save screen to type a name: its field takes the keys at once.
    guiTextInputFocusWhenOpened();
    // The field hands back the edited text every frame, so the name check and the button below
    // already see this frame's typing.
    saveList.saveName = guiTextInput(x + 17, boxY + 5, 570, saveList.saveName, SAVELIST_NAME_MAX);
    tSetFontSize(20);
    guiSetFontSize(20);
    if (!saveListNameAcceptable(saveList.saveName)) guiDisableNext();
    const bool clicked = guiButton(SAVELIST_ID_ACTION, x + 12, buttonY, 110, 32, textTranslate(" Save "));
    guiSetFontSize(0);
    tSetFontSize(16);
    bool save = false;
    if (clicked) {
        // An existing file is not written yet: the question is put up and the save waits for a
        // Yes, which the check further down picks up in a later frame.
        if (fExists(saveListTargetPath(saveList.saveName).c_str())) {
            modalBoxState.kind = MODALBOX_CONFIRM;
            modalBoxState.purpose = SAVELIST_PURPOSE_OVERWRITE;
            modalBoxState.line1 = textTranslate("File exists, do you want to overwrite the file?");
            modalBoxState.line2 = saveList.saveName + ".sav";
        } else {
            save = true;
        }
    }
    if (confirmationBoxAnsweredYes(SAVELIST_PURPOSE_OVERWRITE)) {
        // Cleared before saving, so the same Yes is not taken twice and a failure notice set below
        // is not wiped.
        modalBoxClear();
        save = true;
    }
    if (!save) return;
    const int32_t result = saveListSave(saveList.saveName);
    // Only these two results raise a notice; any other returns to the list silently.
    if (result == GAMESAVE_WRITE_FAILED || result == SAVELIST_BAD_NAME)
        notify("The game could not be saved.", saveList.saveName, result);
}

/** The Load screen's selected name and button. */
void loadControls(int32_t x, int32_t boxY, int32_t buttonY)
{
    const CSaveListEntry* e = saveListSelected();
    tSetFontSize(16);
    tSetColorById(COLID_WHITE);
    tSetPosition(x + 17, boxY + 5);
    if (e != nullptr) tPrint(withoutSuffix(e->fileName).c_str());
    tSetFontSize(20);
    guiSetFontSize(20);
    if (e == nullptr || e->probe != SAVEPROBE_OK) guiDisableNext();
    const bool clicked = guiButton(SAVELIST_ID_ACTION, x + 12, buttonY, 110, 32, textTranslate(" Load "));
    guiSetFontSize(0);
    tSetFontSize(16);
    // The null test guards the dereference on the next line without relying on the disabled
    // button.
    if (!clicked || e == nullptr) return;
    // Copied before loading, so the failure notice does not depend on e still pointing at a live
    // entry.
    const std::string name = e->fileName;
    const int32_t result = saveListLoadSelected();
    // A load that ends with reports counts as a success too and enters the game.
    if (result == GAMELOAD_OK || result == GAMELOAD_REPORTS) {
        titleMenuPage = TITLEPAGE_MAIN_ENTRY;
        quickMenuPage = 0;
        appState = APPSTATE_INGAME;
        appScreenEntered = 1;
        // Keeps the click that loaded the game from also acting on the game screen. The return
        // leaves only this function: loadSaveScreen still draws Delete and the footer in this
        // frame.
        guiBlockInputThisFrame();
        return;
    }
    notify("The saved game could not be loaded.", name, result);
}

/** Delete with its confirmation. */
void deleteControls(int32_t x, int32_t width, int32_t buttonY)
{
    tSetFontSize(20);
    guiSetFontSize(20);
    const char* caption = textTranslate(" Delete ");
    // The caption is measured after the font is set to 20; the button's right edge then stays at x
    // + width - 20 whatever the length of the translation.
    const int32_t w = tGetStringLen(caption) + 20;
    if (saveListSelected() == nullptr) guiDisableNext();
    const bool clicked = guiButton(SAVELIST_ID_DELETE, x + width - 20 - w, buttonY, w, 32, caption);
    guiSetFontSize(0);
    tSetFontSize(16);
    if (clicked && saveListSelected() != nullptr) {
        modalBoxState.kind = MODALBOX_CONFIRM;
        modalBoxState.purpose = SAVELIST_PURPOSE_DELETE;
        modalBoxState.line1 = textTranslate("Do you want to delete the file?");
        modalBoxState.line2 = saveList.selectedName;
    }
    // Polled every frame, since the answer comes later than the click. The purpose keeps a Yes to
    // the overwrite question from deleting a file.
    if (confirmationBoxAnsweredYes(SAVELIST_PURPOSE_DELETE)) {
        modalBoxClear();
        saveListDeleteSelected();
    }
}

}  // namespace

/** The list in the window's rectangle. */
void loadSaveScreen(int32_t kind, int32_t x, int32_t y, int32_t width, int32_t height)
{
    // Any kind other than 'l' gives the Save screen.
    const bool loadList = kind == 'l';
    // Done once per request and before drawRows, so the rows show the fresh list and a name left
    // from an earlier visit is gone.
    if (saveList.refresh) {
        saveList.saveName.clear();
        guiBlockInputThisFrame();
        saveList.refresh = 0;
        saveListRescan();
    }
    drawRows(x, y + LIST_TOP, loadList);
    const int32_t boxH = loadList ? 30 : 32;
    // Laid out from the bottom edge. Whatever boxH is, the buttons start at y + height - 66, so
    // they sit alike on both screens: with height 500, boxY is y + 400 or y + 398 and buttonY is y
    // + 434.
    const int32_t boxY = y + height - 70 - boxH;
    interfaceImportantTextArea(x + 12, boxY, width - 22, boxH);
    const int32_t buttonY = boxY + boxH + 4;
    if (loadList) loadControls(x, boxY, buttonY);
    else saveControls(x, boxY, buttonY);
    deleteControls(x, width, buttonY);
    tSetFontSize(12);
    tSetColorById(COLID_LIGHTGREY);
    const char* where = textTranslate("What is the location of the save files?");
    tSetPosition(x + width / 2 - tGetStringLen(where) / 2, y + height - 22);
    // Must come between setting the position and printing, as the tooltip area is taken from this
    // origin to where the text ends.
    tooltipMarkOrigin();
    tPrint(where);
    tooltipAreaFromOriginString(saveListLocationTooltip());
    tSetFontSize(16);
}
