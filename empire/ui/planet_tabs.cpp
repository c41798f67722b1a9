// planet_tabs.cpp: three tabs of the planet screen that spend resources on one planet: the
// construction tab (order or demolish the three constructions), the governor tab (summon
// the governor, make a megalopolis) and the strategic actions tab (bombs and interstellar
// strategic missiles). The rules and prices are empire/model/planet_actions.h.
#include <algorithm>
#include <string>

#include "court/ui/official_cards.h"
#include "empire/model/planet_actions.h"
#include "empire/model/planet_helpers.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/gfx/text.h"
#include "game/model/bonus_tables.h"
#include "game/model/records.h"
#include "gui/gui.h"
#include "gui/gui_host.h"
#include "gui/icon.h"
#include "gui/model/format.h"
#include "gui/model/util.h"
#include "gui/model/value_line.h"
#include "gui/tooltip.h"
#include "gui/window.h"

namespace {

/** Height of the buttons of the tabs and the step to the next one. */
constexpr int32_t BUTTON_H = 32;
// The button's 32 pixels plus a gap of 4. The governor tab uses the same step for its second
// button.
constexpr int32_t BUTTON_STEP = 36;
/** Least width of the strategic weapons' buttons. */
constexpr int32_t STRIKE_MIN_W = 510;
/** The governor tab: the window's height, where the buttons stand right of the card. */
constexpr int32_t GOVERNOR_WINDOW_H = 250;
constexpr int32_t GOVERNOR_BUTTONS_DX = 130;
constexpr int32_t GOVERNOR_BUTTON_W = 440;

/** A paragraph of a refusal: the text in red, then an empty line. */
void redParagraph(CRichText& rt, const char* text)
{
    // The empty line comes after the text, so several refusals stack as separate paragraphs and
    // whatever follows them starts clear.
    richTextAppendColored(rt, COLID_RED, textTranslate(text));
    richTextAppend(rt, "\n\n");
}

// [SECTION] Constructions

void constructionTooltip(CRichText& rt, int32_t planet, const CPlanetConstructionDef& def)
{
    richTextAppend(rt, textTranslate(def.name));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate(def.description));
    // The second paragraph is optional; a null pointer in the definition leaves it out along with
    // its empty line.
    if (def.secondLine != nullptr) {
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate(def.secondLine));
    }
    richTextAppend(rt, "\n\n");
    // A set of bits, not a single code, so several reasons can be listed together: lacking both
    // credits and administrative points gives two red lines.
    const int32_t refusals = planetConstructionRefusals(planet, def.slot);
    // The closing part depends on what a click would do now. The capital's refusal is worded for
    // building or for demolishing, and while an order can be withdrawn the text speaks of the
    // refund instead of the reasons.
    switch (planetConstructionState(planet, def.slot)) {
    case CONSTRUCTIONSTATE_NONE:
        richTextAppend(rt, textTranslate("You can cancel this action (till end of turn)."));
        richTextNewLine(rt);
        if (refusals & CONSTRUCTIONREFUSE_CREDITS) {
            richTextAppendColored(rt, COLID_RED, textTranslate("Not enough credits."));
            richTextNewLine(rt);
        }
        if (refusals & CONSTRUCTIONREFUSE_ADMIN) {
            richTextAppendColored(rt, COLID_RED, textTranslate("Not enough administrative points."));
            richTextNewLine(rt);
        }
        if (refusals & CONSTRUCTIONREFUSE_CAPITAL) {
            richTextNewLine(rt);
            richTextAppendColored(rt, COLID_RED, textTranslate("Not possible to construct on the Capital planet."));
        }
        break;
    case CONSTRUCTIONSTATE_ORDERED:
        richTextAppend(rt, textTranslate("You get the money and administrative points back."));
        break;
    case CONSTRUCTIONSTATE_STANDING:
        richTextAppend(rt, textTranslate("You can cancel this action (till end of turn)."));
        if (refusals & CONSTRUCTIONREFUSE_CAPITAL) {
            richTextAppend(rt, "\n\n");
            richTextAppendColored(rt, COLID_RED, textTranslate("Not possible to demolish on the Capital planet."));
        }
        break;
    // Takes the remaining state, in which the button reads "Cancel Demolish".
    default: richTextAppend(rt, textTranslate("Cancel.")); break;
    }
}

/** One construction's full-width button: the state's action with its prices and tooltip. */
void planetDrawConstructionButton(int32_t planet, int32_t index)
{
    const CPlanetConstructionDef& def = PLANET_CONSTRUCTIONS[index];
    // Nothing is drawn and the cursor stays put, so a button that is left out does not leave a
    // hole in the column.
    if (!planetConstructionAllowed(planet)) return;
    const int32_t state = planetConstructionState(planet, def.slot);
    // Indexed directly by the state, so the order of the texts must match the values of the
    // CONSTRUCTIONSTATE_ constants, and a new state needs an entry here.
    static const char* const LABELS[4] = {"Build %s", "Cancel Build %s", "Demolish %s", "Cancel Demolish %s"};
    const std::string text = textWithString(textTranslate(LABELS[state]), textTranslate(def.name));
    // Only "Build" shows the prices it charges; "Cancel Build" refunds them (its tooltip says so).
    CValueTextLine label;
    if (state == CONSTRUCTIONSTATE_NONE) label.setTextValues(text.c_str(), def.credits, 0, 0, def.adminPoints);
    else label.setText(text.c_str());
    // The ids run from 61 and PLANETID_SUMMON is 70, so the table has room for nine constructions
    // before the ranges meet.
    const int32_t id = PLANETID_CONSTRUCTION_FIRST + index;
    // One refusal bit of whatever kind is enough to disable the button; the tooltip then explains
    // it.
    if (planetConstructionRefusals(planet, def.slot) != 0) guiDisableNext();
    const bool clicked = guiButtonValueLine(id, iWindowCurrent.x, tGetY(), iWindowCurrent.w - 2, BUTTON_H, label);
    planetButtonTip(id, [planet, &def](CRichText& rt) { constructionTooltip(rt, planet, def); });
    // The label, price and tooltip above were made from the state before the click, so the new
    // state shows from the next frame. Acting last keeps one frame consistent.
    if (clicked) planetConstructionAct(planet, def.slot);
    tSetCursor(iWindowCurrent.x, tGetY() + BUTTON_STEP);
}

// [SECTION] Strategic weapons

/** One weapon's button with its reasons and effects. */
void planetDrawStrategicWeapons(int32_t planet, int32_t weapon, int32_t delivery, const char* label, const char* bomb)
{
    const int32_t available = planetStrikeAvailable(weapon, delivery);
    const bool usable = planetStrikeUsable(planet, weapon, delivery);
    // Filled in two steps: the inner call puts in the name and leaves %d for the outer one. "Drop
    // %s (%d available)" becomes "Drop Nuclear bombs (%d available)", then "Drop Nuclear bombs (3
    // available)".
    const std::string text =
        textWithInt(textWithString(textTranslate(delivery == STRIKEDELIVERY_BOMBS ? "Drop %s (%d available)"
                                                                                  : "Launch %s (%d available)"),
                                   textTranslate(label))
                        .c_str(),
                    available);
    // Two ids per weapon, one for each delivery, which must therefore be 0 or 1. The developer
    // buttons start at 80, so weapons 0 to 3 fit into 72 to 79.
    const int32_t id = PLANETID_STRIKE_FIRST + weapon * 2 + delivery;
    if (!usable) guiDisableNext();
    // The long labels need room, so the button does not shrink below 510 even if the window is
    // narrower. A window 600 wide gives 598, one 500 wide gives 510.
    const int32_t w = std::max(STRIKE_MIN_W, iWindowCurrent.w - 2);
    const bool clicked = guiButton(id, iWindowCurrent.x, tGetY(), w, BUTTON_H, text.c_str());
    planetButtonTip(id, [planet, weapon, delivery, label, bomb](CRichText& rt) {
        // The bomb's name is read only in the missile branch, which is why the bomb buttons can
        // pass a null pointer for it.
        if (delivery == STRIKEDELIVERY_BOMBS) {
            richTextAppend(rt, textTranslate("Drop "));
            richTextAppend(rt, textTranslate(label));
            richTextAppend(rt, ".\n\n");
        } else {
            richTextAppend(rt, textTranslate("Launch interstellar strategic missile carrying ("));
            richTextAppendColored(rt, COLID_GREY, textTranslate(bomb));
            richTextAppend(rt, ").\n");
            richTextAppend(rt, textTranslate("This will use up one strategic missile and one bomb."));
            richTextAppend(rt, "\n\n");
        }
        // Again a set of bits, so each reason that applies gets its own paragraph. The reasons
        // depend on planet and delivery, not on the weapon; the stock is told by the count in the
        // label.
        const int32_t reasons = planetStrikeBlockers(planet, delivery);
        if (reasons & STRIKEBLOCK_CIVILIZED)
            redParagraph(rt, "Using weapons of mass destruction vs civilized races is an unthinkable barbarian act!");
        if (reasons & STRIKEBLOCK_NO_SQUADRONS)
            redParagraph(rt, "You need to have some space forces on the planet orbit to drop bombs.");
        if (reasons & STRIKEBLOCK_OUT_OF_RANGE) redParagraph(rt, "Outside of range of imperial starbases.");
        if (reasons & STRIKEBLOCK_FORTRESS)
            redParagraph(rt, "Fortress worlds are immune to all kinds of strategic weapons.");
        // Added after the reasons, whether or not there are some, so the effects can be read even
        // when the button is disabled.
        planetDescribeStrikeEffects(weapon, rt);
    });
    // The strike is carried out only after a click, and the tab gives way to the overview only if
    // it reports success. Otherwise the player stays here.
    if (clicked && planetStrategicStrike(planet, weapon, delivery)) inGameSubTab = PLANETTAB_OVERVIEW;
    tSetCursor(iWindowCurrent.x, tGetY() + BUTTON_STEP);
}

// [SECTION] Governor

void summonTooltip(CRichText& rt, int32_t planet, int32_t refusal)
{
    // Each refusal listed here replaces the description. With nothing against the summons, the
    // text depends on whether the planet is a megalopolis.
    switch (refusal) {
    case SUMMON_VACANT:
        richTextAppend(rt,
                       textTranslate("Vacant position\n\nThe imperial court will assign a new governor next turn."));
        return;
    case SUMMON_FOCUS: richTextAppend(rt, textTranslate("Insufficient Emperor's focus points.")); return;
    case SUMMON_ADMIN: richTextAppend(rt, textTranslate("Insufficient Administrative points.")); return;
    case SUMMON_ALREADY:
        richTextAppend(rt, textTranslate("The governor has been summoned and will attend the next audience."));
        return;
    default: break;
    }
    if (planets[planet].megalopolis) {
        richTextAppend(rt, textTranslate("The governor of this megalopolis will be summoned to the next audience."));
        planetTipNote(rt,
                      "Governors of the most important planets enjoys the privilege of having a direct access to the "
                      "Imperial Court. They even can be summoned to a personal audience with the Emperor!");
        return;
    }
    // For governors of lesser planets the summons is possible but dearer, so this is a yellow
    // warning and not a red refusal.
    richTextAppendColored(
        rt, COLID_YELLOW,
        textTranslate("Since the governor has no important position or no connections in the imperial "
                      "court, summoning to the audience requires more effort."));
    richTextAppend(rt, "\n\n");
    richTextAppend(rt, textTranslate("This governor is under supervision of "));
    richTextAppendColored(rt, COLID_LIGHTBLUE, textTranslate("Inspectorate of Planetary Governance"));
    richTextAppend(rt, textTranslate(" and is not allowed to take precious Emperor's time. "));
    richTextAppend(rt, textTranslate("Only governors of megalopolises and other very important planets are allowed to "
                                     "visit the Emperor. Of course the Emperor might always decide otherwise."));
    planetTipNote(rt, "There are so many worlds... Emperor can not supervise every single one personally.");
}

void megalopolisTooltip(CRichText& rt, int32_t refusal)
{
    // Built ahead of the switch because two paths need it: as the sole reason when the limit is
    // reached, and as the last line of the general description. The number is read from the game's
    // bonuses, so the text follows a change in them.
    const std::string limit = textWithInt(textTranslate("Up to %d planets can be designated as megalopolises."),
                                          game.GBONUS[GBONUS_MEGALOPOLIS_MAX]);
    switch (refusal) {
    case MEGALOPOLIS_ADMIN: richTextAppend(rt, textTranslate("Insufficient Administrative points.")); return;
    case MEGALOPOLIS_HABITABILITY:
        richTextAppendString(
            rt, textWithInt(textTranslate("Required habitability %d or higher."), MEGALOPOLIS_MIN_HABITABILITY));
        return;
    case MEGALOPOLIS_LIMIT: richTextAppendString(rt, limit); return;
    default: break;
    }
    richTextAppend(rt, textTranslate("Megalopolises are super planets, the centers of culture, industry and "
                                     "administration.\n\nOnly Core Worlds can be turned into megalopolises."));
    richTextNewLine(rt);
    richTextAppendString(rt, limit);
}

}  // namespace

/** See planet_screen_parts.h. */
void planetDrawConstructionTab(int32_t planet)
{
    const CPlanet& p = planets[planet];
    // The checks run from the planet to its owner, and the buttons are reached only by colonized
    // planets that are imperial or belong to a civilized race with the construction treaty. A
    // failed check ends the tab.
    if (!p.colonized) {
        tPrint(textTranslate("Planet must be colonized to erect constructions."));
        return;
    }
    if (p.owner != OWNER_EMPIRE) {
        // The range test stands before the indexing and relies on the short circuit. For an owner
        // that is not civilized the tab stays empty, without a message.
        if (p.owner <= 0 || p.owner >= OWNER_SLOTS || !owners[p.owner].civilized) return;
        if (!owners[p.owner].treaty[TREATY_CONSTRUCTION]) {
            tPrint(textTranslate("Need a signed 'Construction Treaty' to construct on planets owned by this race."));
            return;
        }
        tPrint(textTranslate("Construction Treaty signed, allowed to construct on planets owned by this race."));
        tNewLine();
        tNewLine();
    }
    // Back to the window's left edge at the current height, whether or not the treaty lines were
    // printed above; from there each button moves the cursor down by itself.
    tSetCursor(iWindowCurrent.x, tGetY());
    for (int32_t i = 0; i < PLANET_CONSTRUCTION_COUNT; ++i) planetDrawConstructionButton(planet, i);
}

/** See planet_screen_parts.h. */
void planetDrawGovernor(int32_t planet, const CPlanet& record, int32_t /*x*/, int32_t /*y*/)
{
    // A click on the back button ends the tab for this frame, so none of its actions can run while
    // the overview is being opened.
    if (planetTabWindow("Administrate", GOVERNOR_WINDOW_H)) return;
    if (record.owner != OWNER_EMPIRE) {
        tPrint(textTranslate("Planet not controlled by the Empire."));
        return;
    }
    // This case can be reached by normal play: the overview offers "Administrate" on a colonized
    // imperial core world without asking whether rebels hold it.
    if (record.rebelHeld) {
        tPrint(textTranslate("Planet under rebel control."));
        return;
    }
    if (!record.coreWorld) {
        tPrint(textTranslate("Only core planets can be administrated."));
        return;
    }
    // The height is taken before the card is drawn, so the buttons line up with its top edge
    // wherever the card leaves the cursor.
    const int32_t cx = iWindowCurrent.x, cy = tGetY();
    const int32_t governor = planetGovernor(planet);
    officialCard(governor, cx, cy, 0, false, true);
    fontSizeSmall();
    tSetColorById(COLID_WHITE);
    const int32_t bx = cx + GOVERNOR_BUTTONS_DX;
    // Summon: refused on a vacant post (nobody to summon, nothing paid or written).
    const int32_t refusal = planetSummonGovernorRefusal(planet);
    CValueTextLine label;
    if (refusal == SUMMON_ALREADY) {
        label.setText(textTranslate("Summoned to the audience"));
    } else {
        label.setText(textTranslate("Summon Governor"));
        // The third value is the price in focus points and the fourth the one in administrative
        // points, the same place the other buttons use for them. Once the governor has been
        // summoned no price is shown.
        int32_t values[VALUELINE_COUNT] = {0, 0, static_cast<int32_t>(planetSummonFocusCost(planet)), 0, 0, 0};
        values[3] = planetSummonAdminCost(planet);
        label.setValues(values);
    }
    if (refusal != SUMMON_OK) guiDisableNext();
    const bool summon = guiButtonValueLine(PLANETID_SUMMON, bx, cy, GOVERNOR_BUTTON_W, BUTTON_H, label);
    planetButtonTip(PLANETID_SUMMON, [planet, refusal](CRichText& rt) { summonTooltip(rt, planet, refusal); });
    if (summon) planetSummonGovernor(planet);
    // A planet that is already a megalopolis has nothing more to order, so the second button is
    // left out rather than disabled.
    if (record.megalopolis) return;
    const int32_t mega = planetMegalopolisRefusal(planet);
    CValueTextLine megaLabel;
    megaLabel.setTextValues(textTranslate("Make Megalopolis"), 0, 0, 0, MEGALOPOLIS_ADMIN_COST);
    if (mega != MEGALOPOLIS_OK) guiDisableNext();
    const bool make =
        guiButtonValueLine(PLANETID_MEGALOPOLIS, bx, cy + BUTTON_STEP, GOVERNOR_BUTTON_W, BUTTON_H, megaLabel);
    planetButtonTip(PLANETID_MEGALOPOLIS, [mega](CRichText& rt) { megalopolisTooltip(rt, mega); });
    // Runs after the button and its tooltip, so both still show the planet as it was; on success
    // the button is gone in the next frame.
    if (make) planetMakeMegalopolis(planet);
}

/** See planet_screen_parts.h. */
void planetDrawStrategicTab(int32_t planet)
{
    planetTip([] { tPrint(textTranslate("Strategic weapons")); },
              [](CRichText& rt) {
                  richTextAppend(rt, textTranslate("Strategic weapons of mass destructions can be used against xeno "
                                                   "races."));
              });
    tNewLine();
    tNewLine();
    // Only imperial planets are turned away here. For other planets the four buttons are drawn,
    // and those that can't be used are disabled and give their reasons in the tooltip.
    if (planets[planet].owner == OWNER_EMPIRE) {
        tPrint(textTranslate(" Can't use strategic weapons vs imperial planets."));
        return;
    }
    tSetCursor(iWindowCurrent.x, tGetY());
    // Both bombs come first, then both missiles. A bomb names itself in its label, while a missile
    // also needs the name of the bomb it carries for its tooltip.
    planetDrawStrategicWeapons(planet, SPECIALWEAPON_NUCLEAR, STRIKEDELIVERY_BOMBS, "Nuclear bombs", nullptr);
    planetDrawStrategicWeapons(planet, SPECIALWEAPON_BIOCHEMICAL, STRIKEDELIVERY_BOMBS, "Bio-chemical bombs", nullptr);
    planetDrawStrategicWeapons(planet, SPECIALWEAPON_NUCLEAR, STRIKEDELIVERY_MISSILE, "Nuclear I.S.M.", "Nuclear bomb");
    planetDrawStrategicWeapons(planet, SPECIALWEAPON_BIOCHEMICAL, STRIKEDELIVERY_MISSILE, "Bio-chemical I.S.M.",
                               "Bio-chemical bomb");
}
