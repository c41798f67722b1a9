// dynasty_screen.cpp: the dynasty and ruler page of the title screen: the Royal House's
// name, crest and colour, the ruler's name, sex, age and look, the dynasty perks, the
// ethnic customisation page and "Start a new Dynasty".
#include <cstdio>
#include <string>

#include "court/ui/court_screens.h"
#include "engine/core/input.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/engine_color_image.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/modal.h"
#include "gui/model/icon_table.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"
#include "gui/model/util.h"
#include "menus/model/dynasty.h"
#include "menus/model/frontend.h"
#include "menus/model/newgame_setup.h"
#include "menus/model/options.h"
#include "menus/ui/frontend_screens.h"

namespace {

/** The dynasty tab (0 is the Royal House) and the two name fields. */
int32_t g_tab = 0;
// The edit buffers of the two text inputs. The input takes the text and returns it edited each
// frame, so it has to live between frames. The tabs copy it into the game's record.
std::string g_houseField;
std::string g_rulerField;

/** The panel's corner. */
int32_t panelX() { return screenWidth / 2 - 400; }
// The top of the panel. The panel is 800 wide and 600 high, so half its width, 400, is taken from
// the middle of the window: a width of 1280 puts its left edge at 240.
constexpr int32_t PANEL_Y = 100;

/** The Royal House colour from the palette image. */
void houseColour(int32_t& r, int32_t& g, int32_t& b)
{
    // Colour indices count from 1 and the palette image from 0. An index below 1, meaning none
    // chosen yet, shows the first palette entry.
    const int32_t index = game.customDynasty.colourIndex;
    // This call picks the entry that the three getters below read, so it has to come first.
    colorFromImage(DYNASTY_COLOUR_PALETTE, index < 1 ? 0 : index - 1);
    r = colorFromImageGetR();
    g = colorFromImageGetG();
    b = colorFromImageGetB();
}

/** A "<" / ">" pair: returns -1, +1 or 0. */
int32_t arrowPair(int32_t prevId, int32_t nextId, int32_t x, int32_t y, int32_t h, int32_t between)
{
    int32_t step = 0;
    if (guiButton(prevId, x, y, 28, h, "<")) step = -1;
    // The gap leaves room for what the caller draws between the arrows. With 72 the second button
    // starts at x + 104, so a picture of 64 at x + 34 has 6 pixels free on both sides.
    if (guiButton(nextId, x + 32 + between, y, 28, h, ">")) step = 1;
    return step;
}

/** The Royal House tab. */
void royalHouseTab()
{
    CCustomDynasty& d = game.customDynasty;
    // A reload takes the name from the record into the buffer before the input is drawn. Without
    // it the old buffer would win, because it is written back to the record on every frame.
    if (newGameMenu.nameReload) {
        newGameMenu.nameReload = 0;
        g_houseField = d.houseName;
    }
    const int32_t x = tGetX();
    g_houseField = guiTextInput(x, tGetY(), 300, g_houseField, DYNASTY_FIELD_MAX);
    dynastySetName(d.houseName, g_houseField);
    tSetPosition(x, tGetY() + GUI_TEXTINPUT_H + 4);
    tSetColorById(COLID_WHITE);
    tPrintf("%s: %s", textTranslate("Royal House name"),
            d.houseName[0] ? d.houseName : textTranslate("(Default: 'Celestio')"));
    tNewLine();
    tNewLine();
    int32_t r = 255, g = 255, b = 255;
    houseColour(r, g, b);
    const int32_t y = tGetY();
    const int32_t step = arrowPair(DYNASTY_BTN_PREV, DYNASTY_BTN_NEXT, x, y + 4, 56, 72);
    // The menu's own number is the one that is stepped, and the record receives a copy whenever
    // this tab is drawn. A crest set in the record alone would be overwritten here.
    newGameMenu.crestId = dynastyWrap(newGameMenu.crestId + step, HOUSE_CRESTS);
    d.crestId = newGameMenu.crestId;
    // The crest is tinted with the house colour. The draw colour goes back to white afterwards so
    // that later images are not tinted as well.
    gSetColor(r, g, b);
    gBlitFileScaled(dynastyCrestFile(d.crestId).c_str(), x + 34, y, 64, 64);
    gSetColor(255, 255, 255);
    const int32_t cy = y + 64 + 10;
    const int32_t cstep = arrowPair(DYNASTY_BTN_COLOUR_PREV, DYNASTY_BTN_COLOUR_NEXT, x, cy, 24, 72);
    newGameMenu.colourIndex = dynastyWrap(newGameMenu.colourIndex + cstep, HOUSE_COLOUR_SCHEMES);
    d.colourIndex = newGameMenu.colourIndex;
    // Read again because the arrows may just have changed the index. The swatch shows the new
    // colour at once, while the crest, already drawn, follows on the next frame.
    houseColour(r, g, b);
    gFill(x + 34, cy + 2, 64, 20, r, g, b, 255);
    tSetPosition(x, cy + 40);
}

/** A pair of check boxes acting as one choice; returns the value chosen. */
bool checkPair(int32_t firstId, bool second, const char* firstLabel, const char* secondLabel, const char* tooltip)
{
    const int32_t x = tGetX();
    // The two boxes are drawn from one flag, so exactly one is ticked going in. The second uses
    // firstId + 1, so that id must be left free by the caller.
    const bool a = guiCheckbox(firstId, !second);
    tooltipMarkOrigin();
    tPrintf(" %s   ", textTranslate(firstLabel));
    tooltipAreaFromOrigin(textTranslate(tooltip));
    const bool bTicked = guiCheckbox(firstId + 1, second);
    tooltipMarkOrigin();
    tPrintf(" %s", textTranslate(secondLabel));
    tooltipAreaFromOrigin(textTranslate(tooltip));
    guiNextLine();
    tSetPosition(x, tGetY() + 4);
    // A box counts as chosen only if it was empty before and is ticked now. Unticking the active
    // box matches neither test, so the old value is returned and the box is ticked again next
    // frame: one choice always remains.
    if (second && a) return false;        // the first box ticked
    if (!second && bTicked) return true;  // the second box ticked
    return second;
}

/** The ruler tab: a preview, never a person. */
void rulerTab()
{
    CCustomDynasty& d = game.customDynasty;
    // Seed 0 means that no look has been chosen yet. It is replaced before the preview is built,
    // so the portrait, the number below it and the record agree from the first frame.
    if (d.portraitSeed == 0) d.portraitSeed = dynastyRandomSeed();
    const int32_t x = tGetX();
    tSetColorById(COLID_WHITE);
    tPrint(textTranslate("Head of the Royal House"));
    tNewLine();
    const int32_t py = tGetY();
    // The preview is taken before the buttons and boxes are handled, so a new look, sex or age
    // appears in the portrait on the next frame.
    const CRulerPreview ruler = dynastyRulerPreview();
    portraitDrawPreview(ruler.sex, ruler.ageGroup, ruler.portraitSeed, ruler.houseScheme, x, py);
    fontSizeSmall();
    if (guiButton(DYNASTY_BTN_LOOK, x, py + 177, 121, 24, textTranslate("Random look")))
        d.portraitSeed = dynastyRandomSeed();
    int32_t step = 0;
    if (guiButton(DYNASTY_BTN_PREV, x, py + 177 + 28, 30, 24, " < ")) step = -1;
    fontSizeTiny();
    tSetColorById(COLID_WHITE);
    tSetPosition(x + 40, py + 177 + 33);
    tPrintf("#%d", d.portraitSeed);
    fontSizeSmall();
    if (guiButton(DYNASTY_BTN_NEXT, x + 124, py + 177 + 28, 30, 24, " > ")) step = 1;
    // The step waits until both arrows are drawn, since the number between them is still the seed
    // of the portrait on show.
    if (step != 0) d.portraitSeed = dynastyWrap(d.portraitSeed + step, DYNASTY_SEED_MAX);
    tSetFontSize(16);
    const int32_t fx = x + 160;
    if (newGameMenu.nameReload) g_rulerField = d.rulerName;
    g_rulerField = guiTextInput(fx, py, 300, g_rulerField, DYNASTY_FIELD_MAX);
    dynastySetName(d.rulerName, g_rulerField);
    tSetColorById(COLID_WHITE);
    tSetPosition(fx, py + GUI_TEXTINPUT_H + 4);
    tPrintf("%s: %s %s", textTranslate("Name"), d.rulerName[0] ? d.rulerName : textTranslate("(RANDOM)"),
            d.houseName[0] ? d.houseName : DYNASTY_DEFAULT_HOUSE);
    tNewLine();
    tNewLine();
    tSetPosition(fx, tGetY());
    // The second box stands for Empress and for Old, and the answer is stored as 1 or 0 in the
    // record's flag.
    game.rulerIsEmpress = checkPair(DYNASTY_BOX_SEX, game.rulerIsEmpress != 0, "Emperor", "Empress",
                                    "Sex of the ruler.\nFlavor only, it does not affect the gameplay.")
                              ? 1
                              : 0;
    d.old = checkPair(DYNASTY_BOX_AGE, d.old != 0, "Middle aged", "Old",
                      "Age of the ruler.\nFlavor only, it does not affect the gameplay.")
                ? 1
                : 0;
}

/** The perks tab. */
void perksTab()
{
    tSetColorById(COLID_WHITE);
    tPrint(textTranslate("Dynasty pts: "));
    tSetColorById(dynastyPointsLeft >= 1 ? COLID_GREEN : dynastyPointsLeft < 0 ? COLID_RED : COLID_WHITE);
    tPrintf("%d", dynastyPointsLeft);
    tNewLine();
    tNewLine();
    const int32_t x = tGetX();
    uint8_t* flags = game.customDynasty.dynastyPerkFlags;
    // Going through the table once per cost lists the perks from dearest to cheapest without
    // sorting it. Perks of equal cost keep their table order, and a cost outside 1 to 9 is not
    // listed.
    for (int32_t cost = 9; cost >= 1; --cost) {
        // The rows of the perk table count from 1, so the last index is the row count itself.
        for (int32_t i = 1; i <= dynastyPerkRowCount; ++i) {
            const CDynastyPerkRow& row = dynastyPerkRows[i];
            if (row.cost != cost || !dynastyPerkOffered(row, game.gameMode)) continue;
            // The perk id indexes the flag array, so a row with an id outside it is skipped before
            // the flag is read or written.
            if (row.id < 0 || row.id >= DYNASTYPERK_IDS) continue;
            tSetFontSize(16);
            tSetPosition(x, tGetY());
            // The box id comes from the perk id and not from the place in the list, so it stays
            // the same when other perks are hidden. The points are counted again at the next call
            // of menuDynasty.
            flags[row.id] = guiCheckbox(DYNASTY_PERK_BOX_FIRST + row.id, flags[row.id] != 0) ? 1 : 0;
            tooltipMarkOrigin();
            tSetColorById(COLID_WHITE);
            tPrintf(" %s", textTranslate(row.name));
            tSetColorById(COLID_YELLOW);
            tPrintf("  (%d pts)", row.cost);
            tooltipAreaFromOrigin(textTranslate(row.description));
            tNewLine();
            tSetFontSize(14);
            tSetColorById(COLID_LIGHTGREY);
            tSetPosition(x, tGetY());
            tooltipMarkOrigin();
            tPrintf("      %s", textTranslate(row.effect));
            tooltipAreaFromOrigin(textTranslate(row.description));
            tNewLine();
        }
    }
    tNewLine();
    tSetPosition(x + 10, tGetY());
    tSetFontSize(14);
    tSetColorById(COLID_LIGHTBLUE);
    tPrint(textTranslate("Bonus starting Stability from unused dynasty points "));
    // Only unspent points count towards the bonus: 3 left prints +3, while an overspent pool
    // prints +0 and not a negative number.
    tPrintf("%+d", dynastyPointsLeft > 0 ? dynastyPointsLeft : 0);
    iDrawIcon(ICON_STABILITY);
    tPrint(".");
    tSetFontSize(16);
}

/** Sub-page 3: ethnic group and example names. */
void ethnicPage()
{
    const int32_t x = tGetX();
    int32_t group = ethnicGroupSetting;
    // A stored group outside 0 to the maximum falls back to 1, and that value is written back
    // further down.
    if (group < 0 || group > ETHNIC_GROUP_MAX) group = 1;
    std::string tip = textTranslate("Ethnic composition of the imperial ruling class.\nIt determines character names.");
    tip += "\n\n";
    tip += textTranslate(ethnicGroupName(group));
    tip += "\n";
    tip += textTranslate(ethnicGroupDescription(group));
    tSetColorById(COLID_WHITE);
    tooltipMarkOrigin();
    tPrint(textTranslate("Ethnic group: "));
    tooltipAreaFromOriginString(tip);
    // The arrows are disabled at the ends of the range instead of wrapping round. The upper test
    // sees a step down made just before it, so going back from the last group frees the right
    // arrow in the same frame.
    if (group <= 0) guiDisableNext();
    if (guiButtonAuto(DYNASTY_BTN_PREV, " < ")) --group;
    tooltipMarkOrigin();
    tSetColorById(COLID_WHITE);
    tPrintf(" %s ", textTranslate(ethnicGroupName(group)));
    tooltipAreaFromOriginString(tip);
    if (group >= ETHNIC_GROUP_MAX) guiDisableNext();
    if (guiButtonAuto(DYNASTY_BTN_NEXT, " > ")) ++group;
    // Both copies are written together, because screenTitle refills the game's group from the
    // setting before each call of this page. A change made to the game alone would be lost on the
    // next frame.
    ethnicGroupSetting = group;
    game.ethnicGroup = group;
    guiNextLine();
    tNewLine();
    tSetPosition(x, tGetY());
    tSetFontSize(14);
    tPrint(textTranslate("Example courtier names:\n"));
    tSetFontSize(12);
    const std::vector<std::string>& names = dynastyExampleNames(group);
    const int32_t top = tGetY();
    for (size_t i = 0; i < names.size(); ++i) {
        // The names run in two columns of 15 rows, the second 260 pixels to the right. Index 17
        // goes to the second column, third row, as 17 % 15 is 2.
        tSetPosition(x + (i < 15 ? 0 : 260), top + static_cast<int32_t>(i % 15) * tGetLineHeight());
        tPrintf(" %s\n", names[i].c_str());
    }
    tSetFontSize(12);
    tSetColorById(COLID_YELLOW);
    tSetPosition(x, PANEL_Y + 600 - 30);
    tPrint(textTranslate("Those options are purely cosmetic and do not affect the gameplay."));
    tSetFontSize(16);
}

/** Back: the tabs from the ethnic page, the set-up page from the tabs. */
void dynastyBack()
{
    if (inGameSubTab == DYNASTY_SUBPAGE_ETHNIC) inGameSubTab = DYNASTY_SUBPAGE_TABS;
    else titleMenuPage = TITLEPAGE_NEWGAME;
}

/** The start button; true when the game started. */
void startButton(int32_t px)
{
    tSetFontSize(18);
    // The caption is measured with the text size and drawn by the button with the interface size,
    // so both must be 18 for the width to fit.
    guiSetFontSize(18);
    const char* caption = textTranslate("Start a new Dynasty");
    const int32_t w = tGetStringLen(caption) + 20;
    const bool overspent = dynastyPointsLeft < 0;
    if (overspent) guiDisableNext();
    // The button's right edge stays 15 pixels inside the panel whatever the length of the
    // translated caption, since the width is taken off from the right.
    const bool clicked = guiButton(DYNASTY_BTN_START, px + 800 - 15 - w, PANEL_Y + 600 - 40 - 25, w, 25, caption);
    guiSetTooltip(DYNASTY_BTN_START,
                  overspent
                      ? textTranslate("You have spent too many dynasty pool points.")
                      : textTranslate("We are ready to establish a new royal Dynasty.\n\nAll of our people pledge an "
                                      "undying loyalty to the new Emperor! Well, except some nobles perhaps."));
    // Both sizes are put back before the early return, so the large caption size does not carry
    // over to what is drawn next.
    guiSetFontSize(0);
    tSetFontSize(16);
    if (!clicked) return;
    if (menuDynastyStart(dynastyPointsLeft)) {
        quickMenuPage = 0;
        return;
    }
    // A failed start leaves the player on this page with a notice. screenTitle draws the modal box
    // after the page, so it can appear in the same frame.
    modalBoxState.kind = MODALBOX_NOTIFY;
    modalBoxState.line1 = textTranslate("The new game could not be created.");
    modalBoxState.line2 = textTranslate("See the log for the reason.");
}

}  // namespace

/** Title page 20. */
void menuDynasty(int32_t pool)
{
    // This comes before anything is drawn because the perks tab and the start button both read the
    // points left.
    dynastyPointsLeftCompute(pool);
    if (engineInput.keyPressed == SDLK_ESCAPE) {
        // The key is used up here so that nothing later in the frame acts on it again. From the
        // ethnic page it leads back to the tabs, and drawing goes on. From the tabs it leaves the
        // page, so the function returns.
        engineInput.keyPressed = 0;
        dynastyBack();
        if (titleMenuPage != TITLEPAGE_DYNASTY) return;
    }
    const int32_t px = panelX();
    guiPanelBackground(px, PANEL_Y, px + 800, PANEL_Y + 600);
    guiPanel(px + 5, PANEL_Y + 40, px + 795, PANEL_Y + 595);
    tSetColorById(COLID_WHITE);
    if (guiButton(DYNASTY_BTN_BACK, px + 800 - 110, PANEL_Y + 8, 100, 26, textTranslate("Back"))) {
        dynastyBack();
        // The tabs may be drawn in this same frame after leaving the ethnic page. Blocking the
        // input keeps the click on Back from also reaching one of their widgets.
        guiBlockInputThisFrame();
    }
    if (titleMenuPage != TITLEPAGE_DYNASTY) return;
    tSetFontSize(16);
    if (inGameSubTab == DYNASTY_SUBPAGE_ETHNIC) {
        tSetPosition(px + 20, PANEL_Y + 55);
        ethnicPage();
        return;
    }
    // The tabs count from 1, so the 0 set by menuDynastyResetTab is turned into the first tab
    // here.
    if (g_tab < DYNASTY_TAB_HOUSE || g_tab > DYNASTY_TAB_PERKS) g_tab = DYNASTY_TAB_HOUSE;
    char captions[3][48];
    // A translated caption longer than 47 bytes is cut off by snprintf and does not overrun the
    // buffer.
    std::snprintf(captions[0], sizeof captions[0], " %s ", textTranslate("Royal House"));
    std::snprintf(captions[1], sizeof captions[1], " %s ", rulerGetTitle());
    std::snprintf(captions[2], sizeof captions[2], " %s ", textTranslate("Perks"));
    for (int32_t t = 0; t < 3; ++t) {
        if (g_tab != t + 1) guiSetInactiveColor();
        // Tabs start every 262 pixels and are 259 wide, which leaves 3 between them. The third
        // ends at px + 795, level with the inner panel's right edge. A click switches the content
        // below in the same frame.
        if (guiButton(DYNASTY_BTN_TAB + t, px + 12 + t * 262, PANEL_Y + 44, 259, 30, captions[t])) g_tab = t + 1;
        guiButtonColorReset();
    }
    tSetPosition(px + 20, PANEL_Y + 44 + 45);
    switch (g_tab) {
    case DYNASTY_TAB_RULER: rulerTab(); break;
    case DYNASTY_TAB_PERKS: perksTab(); break;
    default: royalHouseTab(); break;
    }
    // The setting is tested first, so with it off the button is not even drawn and the ethnic page
    // cannot be opened from here.
    if (gameplaySettings.experimentalFeatures &&
        guiButton(DYNASTY_BTN_ETHNIC, px + 20, PANEL_Y + 600 - 40 - 25, 200, 25, textTranslate("Ethnic customization")))
        inGameSubTab = DYNASTY_SUBPAGE_ETHNIC;
    startButton(px);
}

/** Back to the first tab (tests, and a new visit from the set-up page). */
void menuDynastyResetTab() { g_tab = 0; }
