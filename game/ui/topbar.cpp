// topbar.cpp: the in-game top bar (see topbar.h).
#include "game/ui/topbar.h"

#include "court/model/house.h"
#include "court/model/house_texts.h"
#include "court/ui/court_screens.h"
#include "engine/core/color_ids.h"
#include "engine/core/input.h"
#include "engine/gfx/audio.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/image.h"
#include "engine/gfx/text.h"
#include "engine/gfx/window.h"
#include "game/flow/endturn.h"
#include "game/model/app_values.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/game_screens.h"
#include "game/ui/ingame.h"
#include "game/ui/ingame_util.h"
#include "game/ui/screens_table.h"
#include "game/ui/topbar_status.h"
#include "gui/gui.h"
#include "gui/progress.h"
#include "gui/textinput.h"
#include "gui/tooltip.h"

#include <SDL2/SDL_keycode.h>

#include <cstring>
#include <string>

namespace {
/** The bar colour of this frame ("GUI-bg"). */
int32_t barR = 0, barG = 0, barB = 0;
/** The nine category button colours, read once from their image. */
bool coloursLoaded = false;
int32_t buttonColour[TOPBAR_CATEGORIES][3] = {};

/** One category button. */
struct CTopBarCategory {
    const char* name;
    const char* subtitle;
    const char* icon;
    int32_t key;
    int32_t screen;
    /** On its own screen the button first clears the screen's selection (the research
     *  screen's field, the aliens screen's race) and goes back to the map only when there
     *  is none; the other buttons go back to the map at once. */
    bool clearsSelectionFirst;
};
const CTopBarCategory CATEGORIES[TOPBAR_CATEGORIES] = {
    {"Empire", "Audience, Court, Ministries, Laws, Summary", "data/images/interface/topbar/b-empire.png", SDLK_F1,
     INGAME_SCREEN_EMPIRE, false},
    {"Noble Houses", "The Great Noble Houses & The Great Council", "data/images/interface/topbar/b-noblehouse.png",
     SDLK_F2, INGAME_SCREEN_NOBLES, false},
    {"Finances", "Taxes, Budget, Trade", "data/images/interface/topbar/b-finances.png", SDLK_F3, INGAME_SCREEN_FINANCES,
     false},
    {"Research", "Technologies", "data/images/interface/topbar/b-research.png", SDLK_F4, INGAME_SCREEN_RESEARCH, true},
    {"Industry", "Economy, Agriculture, Manufacturing, Rare Resources", "data/images/interface/topbar/b-industry.png",
     SDLK_F5, INGAME_SCREEN_ECONOMY, false},
    {"Military", "Fleets, Ship Design, etc", "data/images/interface/topbar/b-military.png", SDLK_F6,
     INGAME_SCREEN_MILITARY, false},
    {"Aliens", "Diplomacy & Intelligence", "data/images/interface/topbar/b-alien.png", SDLK_F7, INGAME_SCREEN_ALIENS,
     true},
    {"Tasks & Goals", "Victory conditions, Imperial goals", "data/images/interface/topbar/b-tasks.png", SDLK_F8,
     INGAME_SCREEN_TASKS, false},
    {"[dev] TEST", "", "data/images/interface/topbar/b-test.png", SDLK_F9, INGAME_SCREEN_DEV_TEST, false},
};

/** True while a text input has the keyboard. */
bool typing() { return guiTextInputActive; }

/** Reads the bar colour from the named colour "GUI-bg". */
void readBarColour()
{
    const CIngameRgb c = ingameColour("GUI-bg");
    barR = c.r;
    barG = c.g;
    barB = c.b;
}

/** Reads the nine button colours from the first nine pixels of their image. */
void loadButtonColours()
{
    coloursLoaded = true;
    const int32_t id = gGetImageIdFromFilename(TOPBAR_BUTTON_COLOURS);
    for (int32_t i = 0; i < TOPBAR_CATEGORIES; i++) {
        buttonColour[i][0] = id > 0 ? gGetImageVariable(IMAGE_VAR_RED, id, i, 0) : 255;
        buttonColour[i][1] = id > 0 ? gGetImageVariable(IMAGE_VAR_GREEN, id, i, 0) : 255;
        buttonColour[i][2] = id > 0 ? gGetImageVariable(IMAGE_VAR_BLUE, id, i, 0) : 255;
    }
}

/** A panel rectangle of the bar: capture area, and no tooltip of the map under it. */
void barArea(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { interfaceAreaAddPanel(x1, y1, x2, y2); }

/** Text centred on x at the current y. */
void printCentred(const char* text, int32_t cx, int32_t y)
{
    tSetPosition(cx - tGetStringLen(text) / 2, y);
    tPrint(text);
}
}  // namespace

/** The colours are read again on their next use. */
void topBarReloadColours() { coloursLoaded = false; }

// [SECTION] The bar

/** The whole top bar. */
void topBarMenuButtons()
{
    const int32_t W = screenWidth;
    const int32_t half = W / 2;
    tSetFontSize(16);
    tSetColorById(COLID_WHITE);
    tSetEffect(TEXT_EFFECT_OUTLINE);
    tSetShadowColor(0, 0, 0);
    readBarColour();
    ingameSetButtonColour("GUI-frontbutton");

    // Left box: the quick menu and help buttons.
    gFill(0, 0, 32, 58, barR, barG, barB, 255);
    barArea(0, 0, 31, 57);
    if (guiImageButton(TOPBAR_ID_MENU, 4, 4, 22, 22, gGetImageIdFromFilename(TOPBAR_MENU_BUTTON))) quickMenuPage = 1;
    const bool helpKey = !typing() && engineInput.keyPressed == SDLK_h;
    if (guiButton(TOPBAR_ID_HELP, 4, 30, 22, 22, "?") || helpKey) {
        if (inGameWindowId >= IWINDOW_ID_HELP_INDEX && inGameWindowId <= INGAME_WINDOW_HELP_LAST) {
            inGameWindowId = 0;
        } else {
            inGameWindowId = IWINDOW_ID_HELP_INDEX;
            ingameHelpPage = 0;
        }
    }

    topBarAudienceButtons(W - 128, 0, W - 1, 58, 3);

    // The strip along the top.
    ingameSetTextColour("interface-top-text");
    gFill(32, 0, W - 160, 22, barR, barG, barB, 255);
    barArea(32, 0, W - 128, 22);

    // Centre: the eagle on its background, outlined in black.
    barArea(half - 74, 0, half + 74, 60);
    gSetColor(barR, barG, barB);
    gBlitFile(TOPBAR_CENTER_BACKGROUND, half - 70, 0);
    gSetColor(0, 0, 0);
    gBlitFile(TOPBAR_CENTER_EAGLE, half - 68, 0);
    gBlitFile(TOPBAR_CENTER_EAGLE, half - 72, 0);
    gBlitFile(TOPBAR_CENTER_EAGLE, half - 70, 2);
    gBlitFile(TOPBAR_CENTER_EAGLE, half - 70, -2);
    gSetColor(255, 255, 255);
    gBlitFile(TOPBAR_CENTER_EAGLE, half - 70, 0);

    tSetFontSize(16);
    topBarEmpireStatus(half - 68, 3);
    topBarRulerResources(half + 68, 3);

    topBarCategoryTooltips(35, 24);
    topBarHouseButtons(W - 128, 24);

    guiButtonColorReset();
    tSetPosition(0, 40);
    tSetFontSize(16);

    if (!typing() && mouseOverFreeMap && engineInput.keyPressed == SDLK_HOME) mapCenterOnPlanet(game.capitalPlanet);
}

// [SECTION] Category buttons

/** The category buttons and their F-keys. */
void topBarCategoryTooltips(int32_t x, int32_t y)
{
    barArea(x - 2, y, x + 464, y + 36);
    const bool devButton = testerMode && !ingameCleanScreen;
    const int32_t count = devButton ? TOPBAR_CATEGORIES : TOPBAR_CATEGORIES - 1;
    for (int32_t i = 0; i < count; i++) {
        const CTopBarCategory& c = CATEGORIES[i];
        // The tooltip: the name, then the subtitle in brackets.
        CRichText tip;
        richTextAppend(tip, c.name);
        if (c.subtitle[0] != '\0') {
            richTextAppend(tip, " (");
            richTextAppendColored(tip, COLID_GREY, c.subtitle);
            richTextAppend(tip, ")");
        }
        drawButtonsLButton(i + 1, c.icon, &tip, x + 58 * i, y, 56, 32);
    }
    for (int32_t i = 0; i < count; i++) {
        const int32_t id = i + 1;
        const CTopBarCategory& c = CATEGORIES[i];
        // The keys reach the buttons only while no quick menu or box holds the input.
        if (!guiClicked(id) && (engineInput.keyPressed != c.key || guiInputBlocked())) continue;
        // Research and Aliens, on their own screen, first clear its selection.
        if (c.clearsSelectionFirst && inGameScreenId == c.screen && ingameScreenSelection(c.screen) != 0) {
            ingameScreenSetSelection(c.screen, 0);
            continue;
        }
        ingameToggleScreen(c.screen);
    }
}

/** One category button. */
void drawButtonsLButton(int32_t id, const char* icon, const CRichText* tooltip, int32_t x, int32_t y, int32_t w,
                        int32_t h)
{
    if (id < 1 || id > TOPBAR_CATEGORIES) {
        logError("[drawButtonsLButton] Fatal Id range - ABORTED\n");
        return;
    }
    if (!coloursLoaded) loadButtonColours();
    guiButton(id, x, y, w, h, "");
    if (tooltip && inGameScreenId == INGAME_SCREEN_MAP) setTooltip(id, *tooltip);
    const int32_t* col = buttonColour[id - 1];
    gSetColor(col[0], col[1], col[2]);
    gBlitFileScaled(icon, x + 4, y + 4, 50, 25);
    char badge[64];
    snprintf(badge, sizeof badge, "data/images/interface/topbar/F%d.png", id);
    gSetColorRGBA(255, 255, 255, inGameScreenId == id + 10 ? 250 : 150);
    gBlitFileScaled(badge, x + w - 18, y + 2, 16, 16);
    gSetColorById(COLID_WHITE);
}

// [SECTION] Houses and megalopolises

/** House crest buttons (every house, 1..HOUSE_LAST, at the right) and the Empire's
 *  megalopolises further left. */
void topBarHouseButtons(int32_t x, int32_t y)
{
    int32_t bx = x;
    for (int32_t house = HOUSE_LAST; house >= HOUSE_ROYAL; house--) {
        bx = x - 33 - (HOUSE_LAST - house) * 32;
        CRichText tip;
        houseSummaryTooltip(house, tip);
        barArea(bx - 1, y - 1, bx + 32, y + 32);
        if (houseJoinedRebellion(house)) guiSetButtonColorById(COLID_CORAL);
        const bool clicked = guiButton(1, bx, y, 30, 30, "");
        setTooltip(1, tip);
        houseDrawCrestPlain(house, bx + 2, y + 2, 25);
        ingameSetButtonColour("GUI-frontbutton");
        if (clicked) ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_HOUSE, house);
    }
    int32_t mx = bx - 33;
    for (int32_t p = 1; p < PLANET_NUM; p++) {
        const CPlanet& pl = planets[p];
        if (pl.owner != OWNER_EMPIRE || pl.systemKind != SYSTEMKIND_NORMAL || !pl.megalopolis) continue;
        barArea(mx, y - 1, mx + 27, y + 32);
        const bool clicked = guiButton(1, mx + 1, y, 24, 30, "");
        char file[64];
        snprintf(file, sizeof file, "data/images/planet/planet%dmap.png", static_cast<int32_t>(pl.type));
        gSetColor(255, 255, 255);
        gBlitFileScaled(file, mx + 3, y + 8, 20, 20);
        gBlitFileScaled(p == game.capitalPlanet ? TOPBAR_RANK_CAPITAL : TOPBAR_RANK_MEGALOPOLIS, mx + 6, y - 2, 14, 14);
        char tip[96];
        snprintf(tip, sizeof tip, "Megalopolis: %s", std::string(pl.name, strnlen(pl.name, sizeof pl.name)).c_str());
        tooltipArea(mx, y, 27, 32, tip);
        if (clicked) {
            if (inGameScreenId != INGAME_SCREEN_PLANET) inGameSubTab = 0;
            inGameScreenId = INGAME_SCREEN_PLANET;
            inGameSubSubTab = 0;
            inGameWindowId = 0;
            inGameSelectedPlanet = p;
            mapCenterOnPlanet(p);
        }
        mx -= 26;
    }
}

// [SECTION] End Turn corner

/** Which face the End Turn button shows. */
ETopBarTurnButton topBarTurnButtonFace()
{
    // The flags the council and audience screens clear when seen: the gathering and the
    // audiences themselves stay pending until the end of turn resolves them.
    if (game.councilScreenPending && ingameCouncilFirst) return ETopBarTurnButton::Council;
    if (game.audienceNotViewed && ingameAudienceFirst) return ETopBarTurnButton::Audience;
    return ETopBarTurnButton::EndTurn;
}

/** The End Turn button's action. */
void topBarTurnButtonAct()
{
    // The automatic end-turn mode stops where it leads the player: the screen clears its
    // flag when it is seen, and the mode would otherwise end the turn in the next frame.
    switch (topBarTurnButtonFace()) {
    case ETopBarTurnButton::Council:
        ingameOpenScreen(INGAME_SCREEN_NOBLES, INGAME_SUBTAB_NOBLES_COUNCIL, 0);
        ingameAutoEndTurn = 0;
        break;
    case ETopBarTurnButton::Audience:
        ingameOpenScreen(INGAME_SCREEN_EMPIRE, INGAME_SUBTAB_EMPIRE_AUDIENCE, 0);
        ingameAutoEndTurn = 0;
        break;
    case ETopBarTurnButton::EndTurn:
        playSound(SOUND_ENDTURN);
        endTurn();
        break;
    }
}

/** The End Turn button, the turn, the next-audience bar and the audience days. */
void topBarAudienceButtons(int32_t x, int32_t y, int32_t /*w*/, int32_t h, int32_t margin)
{
    const int32_t W = screenWidth;
    gFill(x, y, W - x, h, barR, barG, barB, 255);
    barArea(x, y, W - 1, y + h);

    tSetFontSize(16);
    tSetPosition(W - 122, 2);
    const ETopBarTurnButton face = topBarTurnButtonFace();
    const char* label = "End Turn";
    if (face == ETopBarTurnButton::EndTurn) {
        ingameSetButtonColour("GUI-frontbutton");
    } else {
        ingameSetButtonColour("audience-blue");
        label = face == ETopBarTurnButton::Council ? "Council" : "Audience";
    }
    const bool clicked = guiButton(TOPBAR_ID_ENDTURN, W - 122, 2, 120, 35, "");
    const int32_t key = engineInput.keyPressed;
    const bool enter = !typing() && (key == SDLK_RETURN || key == SDLK_KP_ENTER);
    // The button acts at once, before the labels: in the frame the turn ends, the turn
    // number, the next-audience bar and the audience days already show the new turn
    // (the face drawn is the one that was clicked).
    if (clicked || enter || ingameAutoEndTurn) topBarTurnButtonAct();

    {
        // Black on the button: plain; the bar goes on in its own style.
        const CTextStyleScope keepStyle;
        tSetEffectPlain();
        tSetColor(0, 0, 0);
        tSetFontSize(16);
        printCentred(label, W - 62, 5);
        tSetFontSize(12);
        char turn[32];
        snprintf(turn, sizeof turn, "Turn %d", game.turn);
        printCentred(turn, W - 62, 22);
    }

    // The next audience: bar and five audience days.
    const int32_t left = game.nextAudienceTurn - game.turn;
    const int32_t every = rules.audienceFrequency;
    const int32_t divisor = every > 1 ? every : 1;
    const float percent = 100.0f - 100.0f * static_cast<float>(left) / static_cast<float>(divisor);
    guiProgressBarBarRgb(36, 187, 214);
    guiProgressBarTrackRgb(11, 61, 70);
    guiProgressBarOption(GUI_PROGRESS_OPT_BEVELBAR, 1);
    const int32_t bx = x + margin + 4;
    guiProgressBar(percent, bx, y + 39, 118, 6);
    char tip[64];
    snprintf(tip, sizeof tip, "Next audience in %d turns", left);
    tooltipArea(bx, y + 39, 118, 6, tip);
    for (int32_t i = 0; i < 5; i++) {
        const int32_t number = game.audienceNumber + i;
        topBarAudienceDayIcon(bx + 26 * i, y + 43, audienceIsCouncilDay(number), number, left + i * every);
    }
    guiButtonColorReset();
    ingameSetButtonColour("GUI-frontbutton");
    tSetPosition(12, 65);
    tSetFontSize(16);
}

/** One audience day with its tooltip. */
void topBarAudienceDayIcon(int32_t x, int32_t y, bool councilDay, int32_t number, int32_t turns)
{
    CRichText tip;
    if (councilDay) {
        richTextAppend(tip, "Audience + The Great Council");
        richTextAppend(tip, "\n");
        richTextPrintf(tip, "%d turns from now", turns);
        richTextAppend(tip, "\n");
        richTextAppend(tip, "\n * ");
        richTextAppend(tip, "The Great Council assembly (new season)");
        richTextAppend(tip, "\n * ");
        richTextAppend(tip, "Budget changes limit reset");
        richTextAppend(tip, "\n");
    } else {
        richTextAppend(tip, "Audience");
        richTextAppend(tip, "\n");
        richTextPrintf(tip, "%d turns from now", turns);
        richTextAppend(tip, "\n");
    }
    richTextAppend(tip, "\n * ");
    richTextAppend(tip, "Audience");
    richTextAppend(tip, "\n * ");
    richTextAppend(tip, "Emperor's Focus points generated");
    richTextAppend(tip, "\n * ");
    richTextAppend(tip, "Relations with aliens gravitate slightly towards neutral");
    richTextAppend(tip, "\n * ");
    richTextAppend(tip, "New squadron design enters mass production");
    if (devMode && testerMode && !ingameCleanScreen) {
        richTextAppend(tip, "\n\n");
        richTextPrintf(tip, "DEV: AudNumber:%d Turn:%d", number, turns);
    }
    gSetColor(255, 255, 255);
    gBlitFile(councilDay ? TOPBAR_COUNCIL_DAY : TOPBAR_AUDIENCE_DAY, x, y);
    tooltipAreaRich(x, y, 14, 14, tip);
}
