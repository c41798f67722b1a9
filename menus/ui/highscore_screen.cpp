// highscore_screen.cpp: the high-score list and the credits inside the tabbed front-end
// window.
#include <cstdio>
#include <string>

#include "engine/core/color_ids.h"
#include "engine/gfx/text.h"
#include "game/ui/ingame_util.h"
#include "gui/common.h"
#include "gui/model/format.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "menus/model/difficulty.h"
#include "menus/model/frontend.h"
#include "menus/model/highscore.h"
#include "menus/model/newgame_setup.h"
#include "menus/ui/frontend_screens.h"

namespace {

/** Entries shown at once. */
constexpr int32_t HIGHSCORE_VISIBLE = 13;
/** The scroller stands this far in from the list's right; the rows end this far before it. */
constexpr int32_t HIGHSCORE_SCROLLER_ROOM = 30;
constexpr int32_t HIGHSCORE_ROW_GAP = 6;
/** The first visible entry. */
int32_t g_scroll = 0;

/** The band word of the list (1-3 Easy, 4-6 Normal, 7-9 Hard). */
const char* listDifficultyWord(int32_t level)
{
    if (level >= 1 && level <= 3) return "Easy";
    if (level >= 4 && level <= 6) return "Normal";
    if (level >= 7 && level <= 9) return "Hard";
    return "???";
}

/** Prints text in a colour with a tooltip over it. */
void printWithTip(int32_t colour, const std::string& text, const std::string& tip)
{
    tSetColorById(colour);
    tooltipMarkOrigin();
    tPrint(text.c_str());
    tooltipAreaFromOriginString(tip);
}

/** One entry, its rows from x to right. */
void drawEntry(const HighScoreEntry& e, int32_t place, int32_t x, int32_t right)
{
    char text[160];
    tSetPosition(x, tGetY());
    std::snprintf(text, sizeof text, "#%d ", place);
    printWithTip(COLID_LIGHTBLUE, text, textTranslate("Place"));
    std::snprintf(text, sizeof text, "Score %s ", formatThousands(e.score).c_str());
    printWithTip(COLID_YELLOW, text, textTranslate("Score.\nAffected by the difficulty level."));
    std::snprintf(text, sizeof text, "%s ", e.gameModeName);
    printWithTip(COLID_LIGHTBLUE, text, textTranslate("Scenario"));
    tSetColorById(COLID_JADE);
    {
        // " %s %s": the ruler's names made smaller or cut to end with the row.
        tPrint(" ");
        const std::string ruler = std::string(e.rulerFirstName) + " " + e.rulerSurname;
        textPrintFitted(ruler.c_str(), right - tGetX());
    }
    tNewLine();
    tSetPosition(x, tGetY());
    std::snprintf(text, sizeof text, " %d-%d-%d ", e.year, e.month, e.day);
    char tip[96];
    std::snprintf(tip, sizeof tip, "Date of the highscore.\nGame Version %d.%d.%d", e.version[0], e.version[1],
                  e.version[2]);
    printWithTip(COLID_ORANGE, text, tip);
    std::snprintf(text, sizeof text, "  Difficulty %d (%s) ", e.difficulty,
                  textTranslate(listDifficultyWord(e.difficulty)));
    printWithTip(COLID_GREEN, text, textTranslate("Difficulty level"));
    if (e.customized) {
        std::string custom =
            textTranslate("This high score was achieved in a customized game (advanced customization).\nIt "
                          "might have affected the difficulty of the game.\n");
        for (int32_t rule = 1; rule <= HIGHSCORE_RULE_FLAGS; ++rule)
            if (highScoreEntryHasRule(e, rule)) custom += std::string("\n * ") + getExtraRuleName(rule);
        printWithTip(COLID_GREEN, " CUSTOMIZED ", custom);
    }
    std::snprintf(text, sizeof text, " Turns %d", e.turn);
    printWithTip(COLID_WHITE, text, textTranslate("How many turns it took."));
    tNewLine();
    tNewLine();
}

}  // namespace

/** The list of entries with its scroller. */
void highScoreList(int32_t x, int32_t y, int32_t width, int32_t height)
{
    highScoreListEnsureLoaded();
    const int32_t count = static_cast<int32_t>(highScores.size());
    if (count == 0) return;
    const int32_t scrollerX = x + width - HIGHSCORE_SCROLLER_ROOM;
    g_scroll =
        interfaceScroller(scrollerX, y + 8, y + height - 12, g_scroll, 0, count, HIGHSCORE_VISIBLE, 1, true, false, 0);
    tSetFontSize(13);
    tSetPosition(x + 15, y + 10);
    for (int32_t i = g_scroll; i < count && i < g_scroll + HIGHSCORE_VISIBLE; ++i)
        drawEntry(highScores[static_cast<size_t>(i)], i + 1, x + 15, scrollerX - HIGHSCORE_ROW_GAP);
    tSetFontSize(16);
}

/** The credits at the text cursor. */
void creditsScreen()
{
    const CCreditTexts& credits = creditsTexts();
    const int32_t x = tGetX();
    const auto header = [x](const char* name) {
        tSetPosition(x, tGetY());
        tSetColorById(COLID_GREEN);
        tPrint(textTranslate(name));
        tNewLine();
    };
    const auto line = [x](const std::string& text) {
        tSetPosition(x, tGetY());
        tSetColorById(COLID_YELLOW);
        tPrintf(" %s", text.c_str());
        tNewLine();
    };
    tSetFontSize(16);
    header("Design:");
    line(CREDITS_MAKER_LINE);
    tNewLine();
    header("Programming:");
    line(CREDITS_MAKER_LINE);
    tNewLine();
    static const struct {
        int32_t group;
        const char* name;
    } GROUPS[] = {{CREDITS_GRAPHICS, "Graphics:"},
                  {CREDITS_MUSIC, "Music:"},
                  {CREDITS_VOICEOVER, "Voice over:"},
                  {CREDITS_OTHER, "Other:"}};
    for (const auto& g : GROUPS) {
        if (!credits.groupShown(g.group)) continue;
        header(g.name);
        for (const std::string& text : credits.lines[g.group])
            if (!text.empty()) line(text);
        tNewLine();
    }
}

/** The list's scroll position back to the top (tests). */
void highScoreScreenResetAll() { g_scroll = 0; }
