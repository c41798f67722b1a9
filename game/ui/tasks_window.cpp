// tasks_window.cpp: the Tasks window and its Victory tab: the conditions of victory and
// defeat, the coronation's progress, the score and the glorious achievements (see
// empire_window.h). It shows the achievements as the last evaluation left them (the end
// of turn, a new game or a load); drawing never evaluates.
#include "game/ui/empire_window.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "game/flow/victory.h"
#include "game/model/records.h"
#include "game/ui/game_screens.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/util.h"
#include "gui/model/richtext.h"
#include "gui/tooltip.h"
#include "gui/window.h"

namespace {

constexpr int32_t MINIHELP_VICTORY = 1810;
/** Pictures of the tab. */
constexpr const char* TASKS_IMAGE_VICTORY = "data/images/interface/victoryconditions.png";
constexpr const char* TASKS_IMAGE_DEFEAT = "data/images/interface/failureconditions.png";
constexpr const char* TASKS_IMAGE_ACHIEVED = "data/images/interface/achievementyes.png";
constexpr const char* TASKS_IMAGE_NOT_ACHIEVED = "data/images/interface/achievementno.png";
constexpr const char* TASKS_IMAGE_CREST = "data/images/crest/empire.png";
/** The left frame is half the content minus this wide; the right one follows this far on. */
constexpr int32_t TASKS_LEFT_LESS = 53;
constexpr int32_t TASKS_GAP = 8;
/** Sizes of the headings' pictures and of the crest. */
constexpr int32_t TASKS_HEADING_IMAGE = 24;
constexpr int32_t TASKS_CREST_SIZE = 64;
/** Grey of an achievement not reached yet. */
constexpr int32_t TASKS_GREY = 155;

/** A line printed with its tooltip over it, then a new line. */
void tipLine(const std::string& text, const char* tooltip)
{
    tooltipMarkOrigin();
    tPrintString(text);
    tooltipAreaFromOrigin(tooltip);
    tNewLine();
}

/** A heading: font 20, its picture and the text. */
void conditionsHeading(const char* image, const char* text)
{
    tSetFontSize(20);
    tSetColorById(COLID_WHITE);
    gSetColor(255, 255, 255);
    tDrawImageFile(image, TASKS_HEADING_IMAGE);
    tPrint(" ");
    tPrint(text);
    tNewLine();
    tSetFontSize(16);
}

/** The conditions of victory and defeat. */
void conditions(int32_t left)
{
    conditionsHeading(TASKS_IMAGE_VICTORY, "VICTORY CONDITIONS:");
    tipLine(textFormat(" * Fulfill %d glorious achievements", rules.victoryPointsReq),
            "Glorious achievements are basically various victory types.\nYou need to fulfill several of those but "
            "you can choose which ones.");
    tipLine(" * Crown yourself the Ruler of the Galaxy",
            "This option will appear once you fulfill required number of glorious achievements.\nComplete this one "
            "to win the game.");
    fontSizeSmall();
    tSetColorById(COLID_GREY);
    tPrint("You will win the game when all conditions above are met.");
    tSetColorById(COLID_WHITE);
    tNewLine();
    tNewLine();
    conditionsHeading(TASKS_IMAGE_DEFEAT, "DEFEAT CONDITIONS:");
    tipLine(" * Stability falls to 0 or below",
            "Stability represents the internal unity of the Empire. If it falls too low the Empire will fall apart.");
    const int32_t capital = game.capitalPlanet;
    const std::string name =
        capital > 0 && capital < PLANET_HARD_NUM
            ? std::string(planets[capital].name, strnlen(planets[capital].name, sizeof planets[capital].name))
            : std::string("???");
    tipLine(textFormat(" * Lost control of \"%s\", the capital of the Empire", name.c_str()),
            "Imperial capital is the heart of the Empire. Losing it, even for one turn, is unthinkable.\nSuch "
            "dreadful event would surely lead to an instant fall of the Empire since people would lose all faith in "
            "the Empire to protect them.");
    fontSizeSmall();
    tSetColorById(COLID_GREY);
    tPrint("You will lose the game if any of the conditions above is met.");
    tSetColorById(COLID_WHITE);
    tNewLine();
    tNewLine();
    tSetPosition(left, tGetY());
}

/** The coronation: the achievements collected, the crest, the ceremony's turns. */
void coronation(int32_t left)
{
    tSetFontSize(16);
    tipLine(textFormat("Required achievements %d/%d", victoryPoints(), rules.victoryPointsReq),
            "Number of glorious achievements needed to start a coronation ceremony.\nOnce you collected the required "
            "amount a coronation option will appear during the nearest audience.");
    tNewLine();
    const int32_t top = tGetY();
    uint8_t r = 255, g = 255, b = 255;
    colorBuiltinById(COLID_LIGHTBLUE, r, g, b);
    gSetColor(r, g, b);
    gBlitFileScaled(TASKS_IMAGE_CREST, left, top, TASKS_CREST_SIZE, TASKS_CREST_SIZE);
    gSetColor(255, 255, 255);
    const int32_t textX = left + TASKS_CREST_SIZE + 12;
    tSetPosition(textX, top + 6);
    tSetFontSize(14);
    tooltipMarkOrigin();
    tPrint("Coronation progress");
    tooltipAreaFromOriginString(textFormat("Claim %d glorious achievements and then prepare a ceremony\nto be crowned "
                                           "the Ruler of the Whole Galaxy.",
                                           rules.victoryPointsReq));
    tNewLine();
    tSetPosition(textX, tGetY());
    tSetFontSize(20);
    tooltipMarkOrigin();
    tPrintf("%d/%d turns", coronationTurn(), rules.coronationLength);
    tooltipAreaFromOrigin("Once finished you will be crowned the Ruler of the Galaxy and win the game.\nIf conditions "
                          "are not met in the meantime the ceremony will be canceled.");
    tSetFontSize(16);
    tSetPosition(left, std::max(tGetY() + tGetLineHeight(), top + TASKS_CREST_SIZE + 8));
    if (coronationPossible()) {
        tSetColorById(COLID_LIGHTBLUE);
        tPrint("Coronation possible! The option will be available during the nearest audience.");
        tSetColorById(COLID_WHITE);
        tNewLine();
    }
}

/** The score at the bottom of the left frame. */
void scoreLine(int32_t left, int32_t bottom)
{
    tSetFontSize(16);
    tSetPosition(left, bottom - tGetLineHeight() - 4);
    tSetColorById(COLID_WHITE);
    tooltipMarkOrigin();
    tPrintf("Score %s", formatThousands(game.score).c_str());
    tooltipAreaFromOriginString(textFormat(
        "Centralization and Stability is the base of the score.\n\nIf you win in 400 turns or less score is "
        "multiplied by x4.\nIf you win in 500 turns or less score is multiplied by x3.\nIf you win in 600 turns or "
        "less score is multiplied by x2.\nIf you fail the game the score is halved.\n\nScore multiplier from "
        "difficulty x%.1f",
        static_cast<double>(game.scoreMultiplier)));
}

/** The glorious achievements, in id order, each with its state as tooltip. */
void achievementList()
{
    tSetFontSize(18);
    tSetColorById(COLID_WHITE);
    tooltipMarkOrigin();
    tPrint("Glorious achievements");
    tooltipAreaFromOrigin("Glorious achievements, required to start the ceremony and win the game.");
    tNewLine();
    tSetFontSize(16);
    // The tooltips tell the values as they are now (the evaluation runs at the end of turn).
    static std::string now[VICTORYSLOTS];
    victoryCurrentStateTexts(now);
    for (int32_t id = 0; id < VICTORYSLOTS; ++id) {
        if (!gloriousAchievementListed(id)) continue;
        const CGloriousAchievement& a = gloriousAchievements[id];
        const bool done = gloriousAchievementAchieved(id);
        tooltipMarkOrigin();
        gSetColor(255, 255, 255);
        iDrawImageSmall(done ? TASKS_IMAGE_ACHIEVED : TASKS_IMAGE_NOT_ACHIEVED);
        tPrint(" ");
        if (done) tSetColorById(COLID_YELLOW);
        else tSetColor(TASKS_GREY, TASKS_GREY, TASKS_GREY);
        tPrintString(a.name);
        tSetColorById(COLID_WHITE);
        tooltipAreaFromOriginString(
            textFormat("%s  (%s)\n%s", a.name.c_str(), done ? "Completed" : "not completed", now[id].c_str()));
        tNewLine();
    }
}

}  // namespace

/** The Tasks window (in-game screen 18). */
void tasksWindow()
{
    if (inGameSubTab == 0) inGameSubTab = INGAME_SUBTAB_TASKS_VICTORY;
    iWindowOpen(0, 0, IWINDOW_SIZE_STANDARD, IWINDOW_SIZE_STANDARD);
    iWindowTitle("Tasks");
    CInterface::beginTabs();
    CInterface::tab(INGAME_SUBTAB_TASKS_VICTORY, MINIHELP_VICTORY, "Victory");
    CInterface::endTabs();
    victoryConditionsPanel();
    iWindowEnd();
}

/** See empire_window.h. */
void victoryConditionsPanel()
{
    const IWindowRect c = iWindowContent;
    const int32_t leftW = c.w / 2 - TASKS_LEFT_LESS;
    iWindowSmall(0, c.x, c.y, leftW, c.h);
    const IWindowRect left = iWindowCurrent;
    tSetColorById(COLID_WHITE);
    const bool standard = rules.victoryConditionType == VICTORYCONDITION_ACHIEVEMENTS;
    const int32_t textLeft = tGetX();
    if (standard) {
        conditions(textLeft);
        coronation(textLeft);
    } else {
        tSetFontSize(16);
        tPrint("This game mode has no victory conditions.\n(for testing OR experimental game mode)");
        tNewLine();
    }
    scoreLine(textLeft, left.bottom);

    iWindowSmall(0, c.x + leftW + TASKS_GAP, c.y, c.w - leftW - TASKS_GAP, c.h);
    if (standard) achievementList();
    tSetFontSize(16);
    tSetColorById(COLID_WHITE);
}
