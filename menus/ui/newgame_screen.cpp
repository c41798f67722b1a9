// newgame_screen.cpp: the new-game set-up page of the title screen: game modes, rules,
// difficulty, speed, galaxy size and empire age, the extra-rules page, and the two start
// buttons.
#include <cstdio>
#include <string>

#include "engine/core/color_ids.h"
#include "engine/core/input.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/gui_host.h"
#include "gui/modal.h"
#include "gui/tooltip.h"
#include "gui/model/util.h"
#include "menus/model/difficulty.h"
#include "menus/model/frontend.h"
#include "menus/model/newgame_setup.h"
#include "menus/model/options.h"
#include "menus/ui/frontend_screens.h"

namespace {

/** Width of the sections and of the mode buttons. */
constexpr int32_t SETUP_SECTION_W = 700;
// Full-size width of a mode button; drawn as sw(SETUP_MODE_W). Only widths and horizontal steps go
// through sw: heights such as SETUP_MODE_H stay the same in a narrow window.
constexpr int32_t SETUP_MODE_W = 350;
constexpr int32_t SETUP_MODE_H = 60;
// The 60 px button plus a 5 px gap.
constexpr int32_t SETUP_MODE_STEP = 65;
// From the left edge of the mode buttons to the origin of the right column; with 350 px buttons
// this leaves 10 px between them at full size.
constexpr int32_t SETUP_COLUMN_GAP = 360;
/** The page's full width; narrower windows scale the page's widths down. */
constexpr int32_t SETUP_PAGE_W = SETUP_COLUMN_GAP + 5 + SETUP_SECTION_W + 5;

/** The factor of this frame's widths (1 when the window takes the full page). */
float g_k = 1.0f;
/** A width or step of the full-size page, scaled to the window. */
int32_t sw(int32_t v) { return static_cast<int32_t>(static_cast<float>(v) * g_k); }

/** The look of a choice: normal when current, else inactive. */
void choiceColour(bool current)
{
    // This changes the GUI's current button colour, not one button, so the caller has to reset it
    // after drawing (see choiceButton).
    if (current) guiButtonColorReset();
    else guiSetInactiveColor();
}

/** A framed section: returns the y of its button row. */
int32_t sectionHeader(int32_t x, int32_t y, int32_t width, int32_t height, const char* title, const char* tooltip)
{
    // The frame starts 5 px right of x and spans width, so its right edge is x + 5 + width.
    // Callers place their contents from x + 10 and must stay left of that edge. Title and tooltip
    // come in as untranslated keys and are translated here.
    interfaceImportantTextArea(x + 5, y, width, height);
    tSetFontSize(14);
    tSetColorById(COLID_WHITE);
    tSetPosition(x + 12, y + 3);
    tooltipMarkOrigin();
    tPrint(textTranslate(title));
    tooltipAreaFromOrigin(textTranslate(tooltip));
    tSetFontSize(16);
    // Measured after the return to size 16, so the button row lies one size-16 line below the
    // title although the title itself is printed in size 14.
    return y + 3 + tGetLineHeight();
}

/** Tooltip of the rules modes. */
void rulesModeTooltip(int32_t mode, CRichText& rt)
{
    // The callers reuse one CRichText for all their buttons; without the clear each tooltip would
    // start with the text of the one before.
    richTextClear(rt);
    switch (mode) {
    case RULESMODE_TOTAL_CONTROL: richTextAppend(rt, textTranslate("Total Control")); break;
    case RULESMODE_IMPERIAL:
        richTextAppend(rt, textTranslate("Imperial Mode"));
        richTextAppend(rt, " (");
        richTextAppendColored(rt, COLID_GREEN, textTranslate("Recommended"));
        richTextAppend(rt, ")");
        break;
    case RULESMODE_THRONE: richTextAppend(rt, textTranslate("Throne Mode")); break;
    default: richTextAppend(rt, "???"); break;
    }
    richTextAppend(rt, "\n\n");
    switch (mode) {
    case RULESMODE_TOTAL_CONTROL:
        richTextAppend(rt, textTranslate("Reduced randomness and increased access to information."));
        break;
    case RULESMODE_IMPERIAL:
        richTextAppend(
            rt, textTranslate("Recommended set of rules with a mixture of high level and mid level decision. The "
                              "game was designed for this set of rules."));
        break;
    case RULESMODE_THRONE:
        richTextAppend(rt, textTranslate("Rule from the heights of your throne without dealing with low level stuff."));
        break;
    default: richTextAppend(rt, "???"); break;
    }
    richTextAppend(rt, "\n");
    // One answer for both lines below: the rules mode either allows both manual choices or
    // neither. When they are allowed, the grey explanation follows in brackets; otherwise only the
    // pale name is shown, with the other icon.
    const bool allowed = rulesModeAllowsChoices(mode);
    const char* lines[2][2] = {
        {"Select Technologies", "can select manually which technology to research next"},
        {"Select Ship Hulls Modernizations", "can select manually modernizations for ship hulls"}};
    for (const auto& line : lines) {
        richTextNewLine(rt);
        richTextAppendIcon(rt, allowed ? 32 : 33);
        if (allowed) {
            richTextAppend(rt, textTranslate(line[0]));
            richTextAppend(rt, " (");
            richTextAppendColored(rt, COLID_GREY, textTranslate(line[1]));
            richTextAppend(rt, ")");
        } else {
            richTextAppendColored(rt, COLID_LIGHTGREY, textTranslate(line[0]));
        }
    }
    richTextAppend(rt, "\n\n");
    const char* note = mode == RULESMODE_IMPERIAL ? "Ideal for most players."
                       : mode == RULESMODE_THRONE ? "For players who really, really hate micromanagement."
                                                  : "";
    richTextAppendNote(rt, textTranslate(note));
}

/** Tooltip of a difficulty level. */
void composeDifficultyTooltip(int32_t level, CRichText& rt)
{
    richTextClear(rt);
    richTextAppendColored(rt, difficultyColour(level), textTranslate(difficultyWord(level)));
    // The green mark is tied to the number 4, which the section's own tooltip calls the normal
    // difficulty; move both together.
    if (level == 4) {
        richTextAppend(rt, " (");
        richTextAppendColored(rt, COLID_GREEN, textTranslate("Recommended"));
        richTextAppend(rt, ")");
    }
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Difficulty affects:"));
    static const char* ITEMS[] = {"Power, economy and technological progress of aliens",
                                  "How far away some vicious aliens start",
                                  "Allowed budget changes per season",
                                  "Starting dynasty points pool",
                                  "Base tax income per economy point",
                                  "Base bureaucracy",
                                  "Other(free upkeep,etc)"};
    for (const char* item : ITEMS) richTextAppendListItem(rt, textTranslate(item));
    // Hard and every level above it get this second list in addition to the general one.
    if (level >= GAME_DIFFICULTY_HARD) {
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("Difficulty (Hard and Insane) affects:"));
        richTextAppendListItem(rt, textTranslate("Extra rebel points generated"));
    }
    // The level is about to index scoreMultiplier, so one outside 0..GAME_DIFFICULTY_LAST leaves
    // before the read, and the tooltip ends without its score line.
    if (level < 0 || level > GAME_DIFFICULTY_LAST) {
        logFatalError("composeDifficultyTooltip() difficulty out of range - ABORTED - CRASH PROTECT!\n");
        return;
    }
    richTextAppend(rt, "\n\n");
    richTextPrintf(rt, "%s x%.1f", textTranslate("Score"), static_cast<double>(scoreMultiplier[level]));
}

/** Tooltip of a game speed. */
void gameSpeedTooltip(CRichText& rt, const char* title, int32_t duration, int32_t audiences)
{
    // Duration and audiences are both plain turn counts, so swapping them in a call would still
    // compile and only show up as wrong text. The buffer serves for both numbers in turn.
    char text[64];
    richTextClear(rt);
    richTextAppend(rt, textTranslate(title));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("Audience frequency"));
    richTextAppend(rt, " (");
    std::snprintf(text, sizeof text, "every %d turns", audiences);
    richTextAppendColored(rt, COLID_YELLOW, text);
    richTextAppend(rt, ")\n");
    richTextAppend(rt, textTranslate("Estimated game's duration"));
    richTextAppend(rt, " (");
    std::snprintf(text, sizeof text, "%d turns", duration);
    richTextAppendColored(rt, COLID_YELLOW, text);
    richTextAppend(rt, ")\n\n");
    richTextAppendNote(rt,
                       textTranslate("There is no time limit of any kind. It's just an indication how fast things will "
                                     "happen and when you should be able to finish the game."));
}

/** Tooltip of the empire ages. */
void empireAgeTooltip(int32_t age, CRichText& rt)
{
    richTextClear(rt);
    // Only the young age is tested; any other value gets the text of the old empire below.
    if (age == EMPIREAGE_YOUNG) {
        richTextAppend(rt, textTranslate("The Terran race just entered the space era."));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("- Start with a single planet under imperial control."));
        richTextNewLine(rt);
        richTextAppend(rt,
                       textTranslate("- Temporary modifier \"Young starfaring race\" which causes some space expansion "
                                     "penalties (will expire)."));
        richTextNewLine(rt);
        richTextAppend(
            rt, textTranslate("- Extra economy points (this bonus will slowly expire at a rate of -1% per turn). "
                              "The exact amount depends on difficulty level."));
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, textTranslate("For players who prefer to start from scratch with a single planet."));
        return;
    }
    richTextAppend(
        rt, textTranslate("The Terran race recently entered the space era and have some systems already colonized."));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("- Start with several systems under imperial control."));
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate("- Start with \"Trade Agreement\" treaty signed will all civilized races."));
    richTextNewLine(rt);
    // The 100 only fills in the sentence; changing it here alters the tooltip and no game value.
    richTextPrintf(rt, "- Bureaucracy, Corruption, Aliens technological level, etc as if extra %d turns passed.", 100);
    richTextAppend(rt, "\n\n");
    richTextAppendNote(
        rt, textTranslate("For players who prefer to start with a small Empire established and lead it to glory."));
}

/** One choice button of a section; true when clicked. */
bool choiceButton(int32_t id, int32_t x, int32_t y, int32_t w, int32_t h, const char* caption, bool current,
                  const CRichText& tooltip)
{
    // The colour is set just before the button and reset just after it, so an inactive choice does
    // not dim whatever button is drawn next, such as Back or Extra Rules.
    choiceColour(current);
    const bool clicked = guiButtonRich(id, x, y, w, h, caption, tooltip);
    guiButtonColorReset();
    return clicked;
}

/** The left column: the game modes and Back. */
void modeColumn(int32_t x, int32_t y)
{
    tSetFontSize(16);
    tSetColorById(COLID_WHITE);
    tSetPosition(x, y);
    tPrintf("%s:\n", textTranslate("Scenario"));
    // Test modes are listed only when developer mode and tester mode are both on and the clean
    // screen is off.
    const bool showTest = devMode && testerMode && !ingameCleanScreen;
    // The heading ended with a line break, so the cursor's y is now the top of the first mode
    // button. From here on row, not the text cursor, decides where things go.
    int32_t row = tGetY();
    CRichText tip;
    for (const CGameModeChoice& m : newgameModeList(showTest)) {
        richTextClear(tip);
        richTextAppend(tip, textTranslate("Scenario"));
        richTextAppend(tip, ": ");
        richTextAppendColored(tip, COLID_LIGHTBLUE, m.name.c_str());
        richTextAppend(tip, "\n\n");
        richTextAppendString(tip, m.description);
        if (m.recommended) {
            richTextAppend(tip, "\n\n");
            richTextAppendColored(tip, COLID_GREEN, textTranslate("Recommended"));
        }
        // The mode's id doubles as the button's id and as the value handed over on a click, so a
        // new mode needs an id that no other control of this page uses.
        if (choiceButton(m.id, x, row, sw(SETUP_MODE_W), SETUP_MODE_H, m.name.c_str(), m.id == game.gameMode, tip))
            newgameSetGameMode(m.id);
        // The small labels are printed over the button just drawn, so they must come after it.
        // Their top is 17 px above its lower edge: row + 43 for a 60 px button.
        tSetFontSize(12);
        tSetColor(0, 0, 0);
        tSetPosition(x + 8, row + SETUP_MODE_H - 17);
        if (m.recommended) {
            tooltipMarkOrigin();
            tPrint(textTranslate("Recommended"));
            tooltipAreaFromOrigin(textTranslate("Recommended for new players."));
            // Keeps a Test label that may follow on the same line apart from this one. Without a
            // recommendation, Test starts at x + 8 itself.
            tPrint("  ");
        }
        if (m.test) {
            tooltipMarkOrigin();
            tPrint(textTranslate("Test"));
            tooltipAreaFromOrigin(
                textTranslate("Primarily for testing, might be unfinished and extra unbalanced.\nVisible only "
                              "if enabled experimental features.\nNot recommended."));
        }
        // Back to size 16 before the next caption; otherwise every button after the first would
        // follow the labels' size 12.
        tSetFontSize(16);
        row += SETUP_MODE_STEP;
    }
    // By now row has moved past the last mode, so Back sits 5 px under it. A click only changes
    // the page variable: the rest of this page is still drawn in the current frame.
    if (guiButton(SETUP_BTN_BACK, x, row, 120, 30, textTranslate("Back"))) titleMenuPage = TITLEPAGE_MAIN;
}

/** Rules section. */
int32_t rulesSection(int32_t x, int32_t y)
{
    const int32_t rh = newGameMenu.rowHeight;
    // Room for two button rows. With L as the line height, the Extra Rules button ends at y + L +
    // 2 * rh + 4, which leaves L - 4 px down to the lower edge of the frame.
    const int32_t h = 2 * (tGetLineHeight() + rh);
    const int32_t by = sectionHeader(x, y, sw(SETUP_SECTION_W), h, "Rules", "Customize gameplay.");
    CRichText tip;
    // Total Control has a tooltip text but no button here. If rulesMode holds a value other than
    // these two, neither button shows as current.
    const int32_t modes[2] = {RULESMODE_IMPERIAL, RULESMODE_THRONE};
    const char* captions[2] = {"Imperial Mode", "Throne Mode"};
    for (int32_t i = 0; i < 2; ++i) {
        rulesModeTooltip(modes[i], tip);
        // Steps of 347 for 344 px buttons leave 3 px between them. The second one ends at 10 + 347
        // + 344 = 701, inside the frame's edge at 705.
        if (choiceButton(SETUP_ID_RULES_MODE + i, x + 10 + i * sw(347), by, sw(344), rh, textTranslate(captions[i]),
                         newGameMenu.rulesMode == modes[i], tip))
            newGameMenu.rulesMode = modes[i];
    }
    // Applied in every frame that draws this section, not only after a click, so a mode that was
    // set somewhere other than these buttons takes effect too.
    newgameApplyRulesMode(newGameMenu.rulesMode);
    tSetPosition(x + 10, by + rh + 3);
    guiSetButtonColorById(COLID_ORANGE);
    char caption[64];
    std::snprintf(caption, sizeof caption, "> %s", textTranslate("Extra Rules"));
    // The width follows the translated caption and is not scaled; the red notice below starts 10
    // px after the button's end, so it moves along with the language.
    const int32_t w = guiButtonWidthForText(caption);
    const bool open = guiButton(SETUP_BTN_EXTRA_RULES, x + 10, by + rh + 3, w, rh - 2, caption);
    guiSetTooltip(SETUP_BTN_EXTRA_RULES,
                  textTranslate("Optional rules. If you want to make the game harder, easier or simply different."));
    guiButtonColorReset();
    // The sub-page was already chosen for this frame, so the extra rules appear in the next one.
    if (open) inGameSubTab = SETUP_SUBPAGE_EXTRA_RULES;
    if (extraRulesAnySet()) {
        // Nothing below resets the shadow or the red; the block relies on this scope object, which
        // ends with it.
        const CTextStyleScope keepStyle;
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetColorByIdAndShadow(COLID_RED, 1.0f);
        tSetPosition(x + 20 + w, by + rh + 5);
        tooltipMarkOrigin();
        tPrint(textTranslate("Extra game rules activated"));
        tooltipAreaFromOrigin(textTranslate("One or more extra game rules have been selected."));
    }
    return y + h;
}

/** Difficulty section with its warning and extra difficulty. */
int32_t difficultySection(int32_t x, int32_t y)
{
    const int32_t rh = newGameMenu.rowHeight;
    // 50 px: one row of buttons under the title.
    const int32_t h = 2 * 16 + 18;
    const int32_t by = sectionHeader(x, y, sw(SETUP_SECTION_W), h, "Difficulty",
                                     "2-3 is recommended to new players, 4 is a normal difficulty");
    CRichText tip;
    const int32_t base = SETUP_ID_DIFFICULTY;
    for (int32_t level = GAME_DIFFICULTY_FIRST; level <= GAME_DIFFICULTY_LAST; ++level) {
        composeDifficultyTooltip(level, tip);
        char caption[4];
        std::snprintf(caption, sizeof caption, "%d", level);
        // Steps are 3 px wider than the buttons before scaling: a row height of 20 gives steps of
        // 65 and widths of 62. The clicked button was drawn with the old choice, so it looks
        // current only from the next frame on.
        if (choiceButton(base + level - 1, x + 10 + (level - 1) * sw(3 * rh + 5), by, sw(3 * rh + 2), rh, caption,
                         game.difficulty == level, tip))
            game.difficulty = level;
    }
    int32_t bottom = y + h;
    if (game.difficulty >= GAME_DIFFICULTY_INSANE) {
        const CTextStyleScope keepStyle;
        tSetEffect(TEXT_EFFECT_SHADOW);
        tSetColorByIdAndShadow(COLID_RED, 1.0f);
        tSetFontSize(14);
        const char* warning = textTranslate("WARNING! Insane difficulty level!");
        // Right-aligned by subtracting the text's width, so size 14 has to be set before
        // measuring. The warning ends 10 px left of the frame's right edge.
        tSetPosition(x + sw(SETUP_SECTION_W) - 5 - tGetStringLen(warning), y + 3);
        tooltipMarkOrigin();
        tPrint(warning);
        tooltipAreaFromOrigin(
            textTranslate("You have selected a very high difficulty. It's not guaranteed that the game is "
                          "beatable on this difficulty level. It's recommended to use a lower difficulty "
                          "level."));
    }
    // Narrower than the warning's condition: this needs the very last level and the experimental
    // features as well.
    if (game.difficulty == GAME_DIFFICULTY_LAST && gameplaySettings.experimentalFeatures) {
        const int32_t by2 = y + h + 4;
        // A fixed, unscaled width: the four buttons end at 10 + 3 * 47 + 44 = 195, and the frame
        // at 5 + 195 = 200.
        const int32_t ey = sectionHeader(x, by2, 195, h, "Extra difficulty", "Total insanity");
        static const char* CAPTIONS[4] = {"x1", "x2", "x4", "x8"};
        for (int32_t e = 1; e <= 4; ++e) {
            // The stored value is the position 1 to 4, not the factor: 3 stands for "x4".
            choiceColour(newGameMenu.extraDifficulty == e);
            const int32_t id = SETUP_ID_EXTRA_DIFFICULTY + e - 1;
            const bool clicked = guiButton(id, x + 10 + (e - 1) * 47, ey, 44, rh, CAPTIONS[e - 1]);
            guiSetTooltip(id, textTranslate("Extra difficulty!\nUse at your own risk."));
            guiButtonColorReset();
            if (clicked) newGameMenu.extraDifficulty = e;
        }
        game.extraDifficulty = newGameMenu.extraDifficulty;
        // The extra frame starts 4 px below the first and is as high, so the sections underneath
        // move down by 54 px while it is shown.
        bottom = by2 + h;
    }
    return bottom;
}

/** Game speed, galaxy size and empire sections. */
int32_t speedSizeAgeSections(int32_t x, int32_t y)
{
    const int32_t rh = newGameMenu.rowHeight;
    const int32_t gap = newGameMenu.sectionGap;
    const int32_t h = 2 * 16 + 18;
    CRichText tip;
    int32_t by = sectionHeader(x, y, sw(SETUP_SECTION_W), h, "Game Speed", "Pace of the game");
    int32_t base = SETUP_ID_SPEED;
    for (int32_t s = GAMESPEED_QUICK; s <= GAMESPEED_LONG; ++s) {
        gameSpeedTooltip(tip, gameSpeedName(s), gameSpeedDuration(s), gameSpeedAudienceInterval(s));
        if (choiceButton(base + s - 1, x + 10 + (s - 1) * sw(231), by, sw(228), rh, textTranslate(gameSpeedName(s)),
                         gameSpeed == s, tip))
            gameSpeed = s;
    }
    // y walks down the column, one frame and one gap per section; by has to be taken anew from
    // each header.
    y += h + gap;
    by = sectionHeader(x, y, sw(SETUP_SECTION_W), h, "Galaxy size", "Number of systems in the galaxy");
    base = SETUP_ID_GALAXY;
    for (int32_t s = 1; s <= GALAXY_SIZE_MAX; ++s) {
        richTextClear(tip);
        richTextAppend(tip, textTranslate(galaxySizeName(s)));
        richTextAppend(tip, " (");
        char systems[32];
        // Size 1 reads as 400 systems and size 2 as 550. The number is worked out here for the
        // tooltip alone; what the choice stores is the size s.
        std::snprintf(systems, sizeof systems, "%d systems", 250 + 150 * s);
        richTextAppendColored(tip, COLID_YELLOW, systems);
        richTextAppend(tip, ")");
        if (choiceButton(base + s - 1, x + 10 + (s - 1) * sw(139), by, sw(136), rh, textTranslate(galaxySizeName(s)),
                         galaxySize == s, tip))
            galaxySize = s;
    }
    y += h + gap;
    by = sectionHeader(x, y, sw(SETUP_SECTION_W), h, "Empire", "Starting turn and initial number of imperial planets.");
    base = SETUP_ID_EMPIRE_AGE;
    // 0 means no age has been chosen yet. The default is set before the loop so that one of the
    // two buttons already shows as current in this frame.
    if (game.empireAge == 0) game.empireAge = EMPIREAGE_OLD;
    const char* ages[2] = {"Young Empire", "Old Empire"};
    for (int32_t a = EMPIREAGE_YOUNG; a <= EMPIREAGE_OLD; ++a) {
        empireAgeTooltip(a, tip);
        // The captions are indexed with a - 1, so the two ages have to stay 1 and 2; another value
        // would read outside the array.
        if (choiceButton(base + a - 1, x + 10 + (a - 1) * sw(347), by, sw(344), rh, textTranslate(ages[a - 1]),
                         game.empireAge == a, tip))
            game.empireAge = a;
    }
    return y + h;
}

/** The two start buttons. */
void startButtons(int32_t x, int32_t y)
{
    guiSetButtonColorById(COLID_LIGHTBLUE);
    char caption[64];
    // The spaces are padding: the button's width is measured from the caption, so they widen it on
    // both sides.
    std::snprintf(caption, sizeof caption, "   %s   ", textTranslate("Create Dynasty"));
    int32_t w = guiButtonWidthForText(caption);
    const bool dynasty = guiButton(SETUP_BTN_DYNASTY, x + 10, y, w, 50, caption);
    guiSetTooltip(SETUP_BTN_DYNASTY, textTranslate("Start the game (customization)."));
    // The buffer is reused for the second caption, while w still holds the first button's width
    // and places this one 10 px to its right.
    std::snprintf(caption, sizeof caption, "   %s   ", textTranslate("Quick Start"));
    const bool quick = guiButton(SETUP_BTN_QUICKSTART, x + 20 + w, y, guiButtonWidthForText(caption), 50, caption);
    guiSetTooltip(SETUP_BTN_QUICKSTART, textTranslate("Quick start the game."));
    guiButtonColorReset();
    if (dynasty) {
        // Both start paths run this first, before the dynasty page opens or the quick start
        // creates the game.
        newgameStartButtonsPrepare();
        titleMenuPage = TITLEPAGE_DYNASTY;
        menuDynastyResetTab();
        inGameScreenId = 0;
        // This page keeps its own sub-page in the same variable, so it is cleared before the
        // dynasty page takes over.
        inGameSubTab = 0;
        inGameSubSubTab = 0;
    } else if (quick) {
        newgameStartButtonsPrepare();
        // On failure the title page stays as it is, and the message box is only filled in here,
        // not drawn.
        if (menuQuickStart()) {
            quickMenuPage = 0;
        } else {
            modalBoxState.kind = MODALBOX_NOTIFY;
            modalBoxState.line1 = textTranslate("The new game could not be created.");
            modalBoxState.line2 = textTranslate("See the log for the reason.");
        }
    }
}

/** Sub-page 2: the extra rules. */
void extraRulesPage()
{
    // Centred with a fixed width of 800; unlike the main page it does not use sw.
    const int32_t x = screenWidth / 2 - 400;
    const int32_t y = 100;
    // The panels take their right and lower edges, whereas the section frames take a width and a
    // height.
    guiPanelBackground(x, y, x + 800, y + 600);
    guiPanel(x + 5, y + 40, x + 795, y + 595);
    // The id is that of the button that opened this page. The two never meet, because
    // menuNewGameSetup draws only one sub-page per frame.
    if (guiButton(SETUP_BTN_EXTRA_RULES, x + 800 - 110, y + 8, 100, 26, textTranslate("Back")))
        inGameSubTab = SETUP_SUBPAGE_MAIN;
    tSetFontSize(16);
    tSetColorById(COLID_WHITE);
    tSetPosition(x + 15, y + 10);
    tooltipMarkOrigin();
    tPrint(textTranslate("Extra game rules:"));
    tooltipAreaFromOrigin(
        textTranslate("Extra game rules modes are intended for players who want an extra challenge or "
                      "different gameplay.\n\nYou can select any number of those (extra game rules combine "
                      "their effects)."));
    tSetPosition(x + 20, y + 55);
    CRichText tip;
    for (int32_t id : EXTRARULE_PAGE_ORDER) {
        const int32_t kind = extraRuleKind(id);
        // The checkbox takes the present state and returns the new one, which is written straight
        // back as 0 or 1. A tick therefore counts at once; leaving by Back or Escape discards
        // nothing.
        const bool on = guiCheckbox(SETUP_ID_EXTRA_RULE + id, rules.extraRules[id] != 0);
        rules.extraRules[id] = on ? 1 : 0;
        richTextClear(tip);
        richTextAppend(tip, textTranslate("Extra game rule: "));
        richTextAppendColored(tip, COLID_GREY, textTranslate(getExtraRuleName(id)));
        richTextAppend(tip, " (");
        richTextAppendColored(tip, extraRuleKindColour(kind), textTranslate(extraRuleKindWord(kind)));
        richTextAppend(tip, ")\n\n* ");
        richTextAppend(tip, textTranslate(getExtraRuleDesc(id)));
        tSetColorById(COLID_WHITE);
        // The hover area spans everything printed up to tooltipAreaFromOriginRich: the rule's name
        // and its coloured kind.
        tooltipMarkOrigin();
        tPrintf(" %s (", textTranslate(getExtraRuleName(id)));
        tSetColorById(extraRuleKindColour(kind));
        tPrint(textTranslate(extraRuleKindWord(kind)));
        tSetColorById(COLID_WHITE);
        tPrint(")");
        tooltipAreaFromOriginRich(tip);
        guiNextLine();
        // Back to the left margin, with 6 px of extra space before the next rule.
        tSetPosition(x + 20, tGetY() + 6);
    }
    tNewLine();
    tNewLine();
    fontSizeSmall();
    tSetColorById(COLID_YELLOW);
    tPrint(textTranslate("Checking any of those will mark your highscore as achieved with 'custom' settings."));
    tSetFontSize(16);
}

}  // namespace

/** Title page 2. */
void menuNewGameSetup()
{
    if (engineInput.keyPressed == SDLK_ESCAPE) {
        // The key is used up, so code that looks at it later in the frame does not act on the same
        // press again. Escape goes back one level at a time: extra rules, set-up page, title menu.
        engineInput.keyPressed = 0;
        if (inGameSubTab == SETUP_SUBPAGE_EXTRA_RULES) inGameSubTab = SETUP_SUBPAGE_MAIN;
        else titleMenuPage = TITLEPAGE_MAIN;
        return;
    }
    tSetLineSpacing(0);
    // The page keeps 12 px free on each side. From a screen width of 1094 on it has its full 1070
    // px; at 800 it gets 776, g_k is about 0.725, and the 360 px column gap becomes 261.
    const int32_t pageW = screenWidth - 24 < SETUP_PAGE_W ? screenWidth - 24 : SETUP_PAGE_W;
    // Must be set before the first use of sw in the frame, or the widths would follow the previous
    // window size.
    g_k = static_cast<float>(pageW) / static_cast<float>(SETUP_PAGE_W);
    const int32_t x = screenWidth / 2 - pageW / 2;
    const int32_t y = 50;
    tSetPosition(x, y);
    newgameTakeRemembered();
    if (inGameSubTab == SETUP_SUBPAGE_EXTRA_RULES) {
        extraRulesPage();
        return;
    }
    modeColumn(x, y);
    const int32_t rx = x + sw(SETUP_COLUMN_GAP);
    // modeColumn left the cursor at its own end. Starting again at the top and skipping one line
    // puts the first section level with the first mode button, under the "Scenario" heading.
    tSetPosition(x, y);
    tNewLine();
    int32_t ry = tGetY();
    const int32_t gap = newGameMenu.sectionGap;
    // Each section returns its lower edge, and the next one starts a gap below it, so a section
    // that grows pushes down everything after it, the start buttons included.
    ry = rulesSection(rx, ry) + gap;
    ry = difficultySection(rx, ry) + gap;
    ry = speedSizeAgeSections(rx, ry) + gap;
    startButtons(rx, ry);
}
