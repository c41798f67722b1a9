// planet_military.cpp: a planet's military situation as the star map, the planet screen
// and the report pages show it: the imperial fleets of its sector, the starbase range
// icon, the battle box with every owner's space and ground forces, an owner's space
// forces by kind and fleet, and the forces lines of a report page.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "empire/ui/empire_screens.h"
#include "engine/core/color.h"
#include "engine/gfx/draw.h"
#include "engine/gfx/text.h"
#include "game/model/bonus_tables.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "gui/gui.h"
#include "gui/model/icon_table.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "menus/model/menus_services.h"
#include "military/model/fleets.h"
#include "military/model/military_services.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/model/space_forces.h"
#include "military/ui/military_screens.h"
#include "military/ui/military_widgets.h"

namespace {

/** Images of the panels. */
constexpr const char* SPACEPOWER_ICON = "data/images/interface/military/power.png";
// Indexed by the range class, so the order must stay outside, extended, full. The digits in the
// file names are not the class values.
constexpr const char* RANGE_ICONS[3] = {"data/images/starbaserange0.png", "data/images/starbaserange2.png",
                                        "data/images/starbaserange3.png"};
/** Starbase range classes. */
constexpr int32_t RANGE_OUTSIDE = 0;
constexpr int32_t RANGE_EXTENDED = 1;
constexpr int32_t RANGE_FULL = 2;
/** Labels of a fleet's four counters on a planet, in counter order. */
constexpr const char* FLEET_COUNTER_LABELS[4] = {"Defensive", "Patrol", "XXXUNUSED", "Offensive"};

// Holds the tooltip of the starbase range icon. The other tooltip functions here fill the rich
// text their caller passes in.
CRichText g_tip;

// Index 0 is refused as well, so 1 is the lowest planet accepted; callers test this before they
// read planets[].
bool planetValid(int32_t planet) { return planet > 0 && planet < PLANET_HARD_NUM; }
bool ownerValid(int32_t owner) { return owner > 0 && owner < OWNER_SLOTS; }

/** The owner's space-forces icon tinted in its colour. */
void appendSpaceForcesIcon(CRichText& rt, int32_t owner)
{
    const int32_t* c = owners[owner].colour[0];
    richTextAppendTintedImage(rt, MILITARY_SPACEFORCES_IMAGE, ICON_SIZE, c[0], c[1], c[2]);
}

/** " (" + trunc(squadrons x the owner's power per squadron) + the power icon + ")". */
void appendSpacePower(CRichText& rt, int32_t owner, int32_t squadrons)
{
    // The product is formed in double and only then cut toward zero: 7 squadrons at 3.9 each make
    // 27.3, shown as 27. Rounding the factor first would give a different figure.
    const double power = std::trunc(static_cast<double>(squadrons) * owners[owner].averageSquadronTonnage);
    richTextAppend(rt, " (");
    richTextAppendInt(rt, truncateToInt32(power));
    richTextAppendImage(rt, SPACEPOWER_ICON, ICON_SIZE);
    richTextAppend(rt, ")");
}

/** The range class of a planet: its own Starbase or up to 2 jumps full (no starbase in
 *  reach, -1, among them), up to 4 extended, else outside. */
int32_t rangeClass(const CPlanet& p, bool starbaseHere)
{
    // The narrower limit is tested first, since a planet in full range would also pass the
    // extended test. A planet 3 jumps away fails here and comes out as extended; one 5 jumps away
    // is outside.
    if (starbaseHere || planetStarbaseJumpsInRange(p.jumpsToStarbase, STARBASE_FULL_RANGE_JUMPS)) return RANGE_FULL;
    if (planetStarbaseJumpsInRange(p.jumpsToStarbase, STARBASE_EXTENDED_RANGE_JUMPS)) return RANGE_EXTENDED;
    return RANGE_OUTSIDE;
}

/** The two control lines of the battle box. */
void controlLines(CRichText& rt, const CPlanet& p)
{
    // Planet control reads owner and orbit control reads shownOwner, so the two lines can name
    // different owners. An index outside the table leaves its label without a name. The last line
    // is not ended; the caller does that.
    richTextAppend(rt, textTranslate("Planet control "));
    if (p.owner >= 0 && p.owner < OWNER_SLOTS) richTextAppendOwnerCrestName(rt, p.owner);
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate("Orbit control "));
    if (p.shownOwner >= 0 && p.shownOwner < OWNER_SLOTS) richTextAppendOwnerCrestName(rt, p.shownOwner);
}

}  // namespace

// [SECTION] Fleets of the sector

/** See military_screens.h. */
void militaryPlanetFleetsTooltip(CRichText& rt, int32_t planet)
{
    // Cleared before the validity test, so an invalid planet gives an empty text instead of what
    // the buffer held before.
    richTextClear(rt);
    if (!planetValid(planet)) return;
    const int32_t sector = militaryPlanetSector(planet);
    // The number comes from this call but the rows below from operatesIn, so a change to what
    // counts as operating in a sector has to keep the two in step.
    const int32_t n = militaryFleetsInSector(sector);
    richTextAppend(rt, textTranslate("Fleets operating in this sector "));
    richTextAppend(rt, "(");
    richTextAppendString(rt, planetGetSectorName(sector));
    richTextAppend(rt, "): ");
    richTextAppendIntColored(rt, COLID_GREY, n);
    for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
        // The validity test comes first, so an invalid fleet is not asked about its sectors.
        if (!militaryFleetValid(f) || !militaryFleetGet(f).operatesIn(sector)) continue;
        richTextAppend(rt, "\n");
        richTextPrintf(rt, " * %s%d", textTranslate("Fleet #"), f);
        richTextAppendHouseCrest(rt, militaryFleetGet(f).sponsorHouse);
        richTextAppend(rt, " (");
        richTextAppendColored(rt, COLID_GREY, militaryFleetName(f));
        richTextAppend(rt, ") ");
        richTextAppend(rt, textTranslate("commanded by "));
        // The label stays "Admiral " when a Vice Admiral leads in the Admiral's absence.
        richTextAppend(rt, textTranslate("Admiral "));
        const int32_t commander = militaryFleetFindOfficer(f);
        std::string name = personnelGetFirstName(commander);
        name += " ";
        name += personnelGetSurname(commander);
        richTextAppendColored(rt, COLID_GREY, name.c_str());
    }
    // Three fleets give no warning, four do. The text only reports the penalty; nothing here
    // changes a bonus.
    if (n > 3) {
        richTextAppend(rt, "\n\n");
        richTextAppendColored(rt, COLID_RED,
                              textTranslate("Excessive fleets (above 3) operating in this sector! Difficulty in "
                                            "coordination and quarrels between admirals lead to a negative Tactical "
                                            "Bonus."));
        richTextAppend(rt, "\n");
    }
    richTextAppend(rt, "\n");
    // This explanation closes the tooltip whatever the count, even with no fleet listed.
    richTextAppend(rt,
                   textTranslate("Imperial fleets operating in this system. Those imperial fleets will boost defenses "
                                 "of the system and react to conquest orders (if able). Note that the imperial "
                                 "border guard will also provide some defensive forces regardless of fleets "
                                 "presence."));
}

// [SECTION] Starbase range

/** See military_screens.h. */
void militaryPlanetDrawStarbaseRange(int32_t planet, int32_t size)
{
    // Nothing is drawn and the cursor stays where it was for an invalid planet or a size of 0 or
    // less.
    if (!planetValid(planet) || size <= 0) return;
    const CPlanet& p = planets[planet];
    // This flag decides three things below: it forces full range, brightens the icon and makes the
    // tooltip say "here" instead of a jump count.
    const bool here = planetConstructionWanted(p, CONSTRUCTION_STARBASE);
    const int32_t range = rangeClass(p, here);
    // The dark red of a planet outside the range, kept unless one of the two better classes
    // replaces it.
    int32_t r = 160, g = 0, b = 0;
    if (range != RANGE_OUTSIDE) {
        // Selecting an id sets the current colour, which is then read back by component because
        // the tint needs plain numbers that can be brightened.
        colorSelectById(range == RANGE_FULL ? COLID_LIGHTBLUE : COLID_YELLOW);
        r = colorCurrentR();
        g = colorCurrentG();
        b = colorCurrentB();
        if (range == RANGE_FULL && here) {
            // Half as bright again, capped at 255: a component of 100 becomes 150, one of 200
            // would be 300 and stops at 255.
            r = std::min(255, r * 3 / 2);
            g = std::min(255, g * 3 / 2);
            b = std::min(255, b * 3 / 2);
        }
    }
    // Saved before the image moves the cursor; the mouse test and the tooltip area both use this
    // corner.
    const int32_t x = tGetX(), y = tGetY();
    gSetColor(r, g, b);
    tDrawImageFile(RANGE_ICONS[range], size);
    // Reset before the early return below, so the tint does not carry over to later drawing when
    // the mouse is elsewhere.
    gSetColor(255, 255, 255);
    if (!militaryMouseIn(x, y, size, size)) return;

    CRichText& rt = g_tip;
    richTextClear(rt);
    richTextAppend(rt, textTranslate("Imperial Starbase range"));
    richTextAppend(rt, " (");
    // A starbase on the planet overrides the stored distance; a stored distance of 0 also reads as
    // "here".
    const int32_t jumps = here ? 0 : p.jumpsToStarbase;
    if (jumps == 0) {
        richTextAppendColored(rt, COLID_GREEN, textTranslate("here"));
    } else {
        richTextAppendIntColored(rt, COLID_GREY, jumps);
        richTextAppend(rt, textTranslate(" jumps"));
    }
    richTextAppend(rt, "): ");
    // Uses the same picture and the same r, g, b as the icon on the map, brightening included, so
    // the two match.
    richTextAppendTintedImage(rt, RANGE_ICONS[range], ICON_SIZE, r, g, b);
    // Starts its own line and always prints the sign: 10 becomes "+10%", -5 becomes "-5%". The
    // longest 32-bit value needs 13 characters with the terminator, so 16 are enough. The colour
    // is the caller's choice and does not follow the sign.
    const auto bonusLine = [&rt](const char* label, int32_t value, int32_t colour) {
        richTextNewLine(rt);
        richTextAppend(rt, textTranslate(label));
        char text[16];
        std::snprintf(text, sizeof text, "%+d%%", value);
        richTextAppendColored(rt, colour, text);
    };
    // The three branches print the constants of each range class and apply none of them. A new
    // bonus of a class needs its own line here to be seen.
    if (range == RANGE_FULL) {
        richTextAppendColored(rt, COLID_LIGHTBLUE, textTranslate("Full Range Operations"));
        richTextAppend(rt, "\n");
        bonusLine("Tactical bonus: ", STARBASE_FULL_RANGE_TACTICAL, COLID_GREEN);
        bonusLine("Bonus ground invasion troops: ", STARBASE_FULL_RANGE_TROOPS, COLID_GREEN);
        richTextNewLine(rt);
        richTextAppendColored(rt, COLID_GREEN,
                              textTranslate("System in range of imperial interstellar strategic missiles"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("System within full range of imperial starbase, no penalties to military "
                                         "operations."));
    } else if (range == RANGE_EXTENDED) {
        richTextAppendColored(rt, COLID_YELLOW, textTranslate("Extended Range Operations"));
        richTextAppend(rt, "\n");
        bonusLine("Tactical bonus: ", STARBASE_EXTENDED_RANGE_TACTICAL, COLID_GREEN);
        bonusLine("Bonus ground invasion troops: ", STARBASE_EXTENDED_RANGE_TROOPS, COLID_GREEN);
        richTextNewLine(rt);
        richTextAppendColored(rt, COLID_RED,
                              textTranslate("System outside of range of imperial interstellar strategic missiles"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("System within a partial range of imperial starbase, some ships will be used "
                                         "for additional supply and logistics duties resulting in minor penalties to "
                                         "military operations."));
    } else {
        // Outside the range there is no line for invasion troops, only the tactical figure, in
        // red.
        richTextAppendColored(rt, COLID_RED, textTranslate("Outside of Operations Range"));
        richTextAppend(rt, "\n");
        bonusLine("Tactical bonus: ", STARBASE_OUTSIDE_TACTICAL, COLID_RED);
        richTextNewLine(rt);
        richTextAppendColored(rt, COLID_RED,
                              textTranslate("System outside of range of imperial interstellar strategic missiles"));
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, textTranslate("System outside of range of imperial starbases. No tactical bonus provided."));
    }
    tooltipAreaRich(x, y, size, size, rt);
}

// [SECTION] Battle box

/** See military_screens.h. */
void militaryPlanetBattleTooltip(CRichText& rt, int32_t planet)
{
    richTextClear(rt);
    if (!planetValid(planet)) return;
    const CPlanet& p = planets[planet];
    // The two battle flags are tested independently, so a planet with both shows both blocks,
    // ground first, each with its own control lines.
    if (p.groundBattle) {
        richTextAppend(rt, textTranslate("GROUND BATTLE"));
        richTextAppend(rt, "\n\n");
        controlLines(rt, p);
        richTextNewLine(rt);
    }
    if (p.spaceBattle) {
        richTextAppend(rt, textTranslate("SPACE BATTLE"));
        richTextAppend(rt, " (");
        richTextAppendColored(rt, COLID_GREY, p.name);
        richTextAppend(rt, ")\n\n");
        controlLines(rt, p);
        richTextNewLine(rt);
    }
    richTextNewLine(rt);
    // Without recon the box ends here: the battle headings and controllers above stay visible, the
    // strengths do not. The developer's reveal switch lifts this.
    if (!p.recon && !devRevealSwitch()) {
        richTextAppendColored(rt, COLID_YELLOW, textTranslate("No recon. Combat intelligence unavailable."));
        return;
    }
    richTextAppend(rt, textTranslate("Space forces"));
    richTextAppend(rt, ":");
    // Owner 0 is left out, and the second limit keeps the index inside the owner table whatever
    // ownerCount holds.
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        const int32_t squadrons = planetSfTotal(planet, o);
        // The planet's controller is listed even with 0 squadrons, while other owners need at
        // least one.
        if (squadrons == 0 && p.owner != o) continue;
        richTextNewLine(rt);
        richTextAppendOwnerCrestName(rt, o);
        richTextAppend(rt, ": ");
        richTextAppendInt(rt, squadrons);
        appendSpaceForcesIcon(rt, o);
        appendSpacePower(rt, o, squadrons);
    }
    richTextNewLine(rt);
    richTextAppend(rt, textTranslate("Ground forces"));
    richTextAppend(rt, ":");
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        const int32_t troops = planetOwners[planet][o].groundForces;
        // Unlike the space list, this one drops the controller too when it has no troops.
        if (troops == 0) continue;
        richTextNewLine(rt);
        richTextAppendOwnerCrestName(rt, o);
        richTextAppend(rt, ": ");
        richTextAppendInt(rt, troops);
        const int32_t* c = owners[o].colour[0];
        richTextAppendTintedImage(rt, militaryGroundForcesArmyIcon(o), ICON_SIZE, c[0], c[1], c[2]);
        // The bonus is a percentage added to 100: 40 troops with a bonus of 25 give 1.25 x 40 =
        // 50. This figure is passed on with its fraction, whereas the space power is cut to a
        // whole number.
        const double power = (owners[o].COMBATBONUS[COMBATBONUS_GROUND] + 100.0) / 100.0 * troops;
        richTextAppend(rt, " (");
        richTextAppendFloat(rt, static_cast<float>(power));
        richTextAppendIcon(rt, ICON_ARMY_POWER);
        richTextAppend(rt, ")");
    }
}

// [SECTION] An owner's space forces

/** See military_screens.h. */
void militaryForcesTooltipLine(CRichText& rt, int32_t owner, int32_t fleet, const char* label, int32_t count,
                               int32_t maximum)
{
    richTextAppend(rt, "\n * ");
    // A fleet number above 0 is used for the lookup without a further check, so callers pass 0 or
    // a valid fleet.
    if (fleet > 0) {
        richTextPrintf(rt, "%s #%d", textTranslate("Fleet"), fleet);
        richTextAppendHouseCrest(rt, militaryFleetGet(fleet).sponsorHouse);
        richTextAppend(rt, " ");
    }
    // The label is translated here, so callers pass the untranslated English key.
    richTextPrintf(rt, "%s: ", textTranslate(label));
    char text[32];
    // Count 3 with maximum 5 prints "3/5", with -1 just "3". A maximum of 0 still counts as one
    // and prints "3/0".
    if (maximum >= 0) std::snprintf(text, sizeof text, "%d/%d", count, maximum);
    else std::snprintf(text, sizeof text, "%d", count);
    richTextAppendColored(rt, COLID_GREY, text);
    if (ownerValid(owner)) appendSpaceForcesIcon(rt, owner);
}

/** See military_screens.h. */
void militaryForcesTooltip(CRichText& rt, int32_t owner, int32_t planet)
{
    richTextClear(rt);
    if (!ownerValid(owner) || !planetValid(planet)) return;
    const CPlanet& p = planets[planet];
    // These two flags shape the box: owning the planet keeps the defensive line even at 0, being
    // the empire adds the fleet lines, and both together add the defensive priority.
    const bool owns = p.owner == owner;
    const bool empire = owner == OWNER_EMPIRE;
    richTextAppendOwnerCrest(rt, owner);
    richTextAppend(rt, textTranslate("Space forces"));
    richTextAppend(rt, " (");
    const int32_t* c = owners[owner].colour[0];
    richTextAppendColor(rt, c[0], c[1], c[2]);
    // The name sits in a fixed-size array, so its length is bounded by the array's size in case no
    // terminator is found within it.
    richTextAppendString(rt, std::string(owners[owner].name, strnlen(owners[owner].name, sizeof owners[owner].name)));
    // Ends the owner's colour, or the bracket and the lines after it would be printed in it.
    richTextColorReset(rt);
    richTextAppend(rt, "): ");
    richTextNewLine(rt);
    if (owns && empire) {
        richTextAppendImage(rt, MILITARY_PRIORITY_IMAGE, ICON_SIZE);
        richTextAppend(rt, textTranslate("Defensive priority "));
        richTextAppendIntColored(rt, p.defensivePriority != 0 ? COLID_GREEN : COLID_GREY, p.defensivePriority);
        richTextNewLine(rt);
    }
    const int32_t defensive = planetSfGet(planet, owner, SPACEFORCE_DEFENSIVE);
    // On the owner's own planet the line appears at 0 as well, so an undefended planet with a
    // target of 5 shows "0/5". Elsewhere 0 is left out.
    if (defensive != 0 || owns)
        militaryForcesTooltipLine(rt, owner, 0, empire ? "Border Guard" : "Defensive", defensive, p.borderGuardTarget);
    const int32_t offensive = planetSfGet(planet, owner, SPACEFORCE_OFFENSIVE);
    if (offensive != 0) militaryForcesTooltipLine(rt, owner, 0, "Offensive", offensive, -1);
    if (empire)
        for (int32_t f = FLEET_FIRST; f <= FLEET_LAST; ++f) {
            const CPlanetFleetCounters& k = p.fleets[f];
            // The order must match FLEET_COUNTER_LABELS, since the same index picks the number and
            // its label. Each non-zero counter gets its own line, so one fleet can appear several
            // times.
            const int32_t counters[4] = {k.defensive, k.patrol, k.third, k.offensive};
            for (int32_t i = 0; i < 4; ++i)
                if (counters[i] != 0) militaryForcesTooltipLine(rt, owner, f, FLEET_COUNTER_LABELS[i], counters[i], -1);
        }
    const int32_t reserve = planetSfGet(planet, owner, SPACEFORCE_RESERVE);
    if (reserve != 0) militaryForcesTooltipLine(rt, owner, 0, "Strategic Reserve", reserve, -1);
    richTextAppend(rt, "\n\n");
    // The total is asked from the model, not added up from the lines above, and is printed even
    // when it is 0.
    const int32_t total = planetSfTotal(planet, owner);
    richTextAppend(rt, textTranslate("Total"));
    richTextAppend(rt, ": ");
    richTextAppendInt(rt, total);
    appendSpacePower(rt, owner, total);
}

/** See military_screens.h. */
void militaryForcesTooltipForPlanet(CRichText& rt, int32_t owner, int32_t planet)
{
    militaryForcesTooltip(rt, owner, planet);
}

// [SECTION] Report pages

/** See military_screens.h. */
void militaryReportPlanetForces(int32_t planet)
{
    if (!planetValid(planet)) return;
    // The separator runs through the middle of the current line: with y 100 and a line height of
    // 20 it lies at 110.
    const int32_t x = tGetX(), y = tGetY() + tGetLineHeight() / 2;
    // The line stops 8 pixels short of the window's right edge; the lower limit of 0 avoids a
    // negative width when the cursor is already closer than that.
    gFill(x, y, std::max(0, iWindowCurrent.right - x - 8), 1, 150, 150, 150, 160);
    tNewLine();
    // Space forces come before ground forces, and a new line after each leaves the cursor ready
    // for the report's next text.
    planetDrawSpaceForces(planet);
    tNewLine();
    planetDrawGroundForces(planet);
    tNewLine();
}
