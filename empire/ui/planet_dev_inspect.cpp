// planet_dev_inspect.cpp: the planet screen's developer tab (developer mode only): the
// planet's raw data, its lanes and importance, and the cheat buttons of
// empire/model/planet_dev.h with the developer's focus owner.
#include <algorithm>
#include <cstring>
#include <string>

#include "empire/model/empire_services.h"
#include "empire/model/planet_dev.h"
#include "empire/ui/planet_screen_parts.h"
#include "engine/gfx/text.h"
#include "game/model/galaxy.h"
#include "game/model/planet_rules.h"
#include "game/model/records.h"
#include "game/ui/ingame.h"
#include "game/ui/starmap_state.h"
#include "gui/gui.h"
#include "gui/icon.h"
#include "gui/model/util.h"
#include "gui/tooltip.h"
#include "gui/window.h"
#include "military/ui/military_screens.h"

namespace {

/** Width of the inspector's data column; the cheats stand right of it. */
constexpr int32_t DATA_COLUMN_W = 420;
/** Quarter names 1..4. */
const char* quarterName(int32_t q)
{
    static const char* const NAMES[5] = {"???", "N", "E", "S", "W"};
    return q >= 1 && q <= 4 ? NAMES[q] : NAMES[0];
}

/** The inspector's game-wide switch: the lanes and importance are listed while it is on. */
bool g_inspectMode = false;
/** The GUI id of the next cheat button. */
int32_t g_nextId = PLANETID_INSPECT_FIRST;

/** A cheat button on the current row; true when clicked. */
bool cheatButton(const char* label, const char* tooltip = nullptr)
{
    // Ids are handed out in drawing order. planetDrawDevInspect sets the counter back at the start
    // of a draw, so a button gets the same id again as long as the same buttons are drawn before
    // it.
    const int32_t id = g_nextId++;
    const bool clicked = guiButtonAuto(id, label);
    // The tooltip is attached by id, so it needs the number the button was given; g_nextId has
    // already moved on by now.
    if (tooltip != nullptr) guiSetTooltip(id, tooltip);
    return clicked;
}

/** A group's heading on its own line. */
void group(const char* title)
{
    guiNextLine();
    tSetColorById(COLID_YELLOW);
    tPrint(title);
    tSetColorById(COLID_WHITE);
    guiNextLine();
}

/** The owners with a non-zero importance byte on the planet. */
void importanceList(int32_t planet)
{
    // Owner 0 is left out, and the second bound keeps the index inside the arrays if ownerCount is
    // larger than OWNER_SLOTS.
    for (int32_t o = 1; o < ownerCount && o < OWNER_SLOTS; ++o) {
        const int8_t v = planetOwners[planet][o].standing;
        // Only zero is skipped. The byte is signed, so a negative value is listed as well.
        if (v == 0) continue;
        if (v >= PLANETSTATUS_HOMEWORLD) tSetColorById(COLID_RED);  // a home world's entry
        tPrintf("  %d (%.32s)\n", v, owners[o].name);
        tSetColorById(COLID_WHITE);
    }
}

/** The raw data column. */
void dataColumn(int32_t planet, const CPlanet& p)
{
    const CPlanetGeometry& g = planetGeometry[planet];
    const int32_t sector = planetGetSector(planet);
    tPrintf("PID:#%d x,y = (%d,%d) sector:%d", planet, p.x, p.y, sector);
    tPrintf("/%d (%s)", g.quadrant, quarterName(g.quadrant));
    tPrintf(" (8:%d %s)\n", sector, planetGetSectorName(sector).c_str());
    // The first figure is worked out here and printed beside the stored g.distance for comparison.
    // The four edge figures measure from the sides of a square that reaches GALAXY_DRAW_HALF from
    // the centre: a planet on the centre shows that half width four times, and one 10 units
    // further east shows 10 less for E and 10 more for W.
    const int32_t toCentre = getDistance(p.x, p.y, galaxyCentreX, galaxyCentreY);
    tPrintf("distances (C:%d/%d) (N:%d,E:%d,S:%d,W:%d)\n", toCentre, g.distance,
            p.y - (galaxyCentreY - GALAXY_DRAW_HALF), galaxyCentreX + GALAXY_DRAW_HALF - p.x,
            galaxyCentreY + GALAXY_DRAW_HALF - p.y, p.x - (galaxyCentreX - GALAXY_DRAW_HALF));
    tPrintf("lastOccupationTurn: %d\n", p.lastOccupationTurn);
    tPrintf("Type: %d/%d\n", p.type, p.typeCopy);
    tNewLine();
    // A click flips the switch after the caption was chosen, so the lists below appear or vanish
    // in this same draw while the caption follows in the next one.
    if (guiButtonAuto(PLANETID_INSPECT_MODE, g_inspectMode ? "Inspect Mode (ON)" : "Inspect Mode (OFF)"))
        g_inspectMode = !g_inspectMode;
    guiNextLine();
    if (!g_inspectMode) return;
    tPrint("INSPECT PLANET\n\n");
    tPrint(" ConnectionsRaw:\n");
    // The raw list prints each slot, used or not, with the disabled ones in grey; the list after
    // it prints just the first laneCount entries of lanes.
    for (int32_t i = 0; i < GALAXY_LINK_SLOTS; ++i) {
        if (!p.laneEnabled[i]) tSetColorById(COLID_GREY);
        tPrintf("   %d.  #%d [%d]\n", i, p.laneSlots[i], p.laneEnabled[i]);
        tSetColorById(COLID_WHITE);
    }
    tPrint(" Connections:\n");
    for (int32_t i = 0; i < p.laneCount && i < GALAXY_LINK_SLOTS; ++i) tPrintf("   %d.  #%d\n", i, p.lanes[i]);
    tPrintf("  Connections: %d/%d\n", p.laneCount, GALAXY_LINK_SLOTS);
    if (guiButtonAuto(PLANETID_INSPECT_TIDY, "Tidy map (starmap)")) genStarmapTidy();
    guiNextLine();
    tPrint(" Importance:\n");
    importanceList(planet);
}

/** The focus owner's row of the ownership cheats. */
void focusOwnerRow()
{
    const int32_t count = std::min(ownerCount, OWNER_SLOTS);
    // The focus is brought into range on each draw: with 12 owners it may be 1 to 11, so a stored
    // 15 becomes 11. The inner max keeps the upper bound from dropping below 1, since std::clamp
    // needs its bounds in order.
    devOwnerFocus = std::clamp(devOwnerFocus, 1, std::max(1, count - 1));
    tPrint("OWNERFOCUS: ");
    // The label is already printed and the cursor stands at its end, so its width is taken off
    // again to lay the tooltip over the text.
    tooltipArea(tGetX() - tGetStringLen("OWNERFOCUS: "), tGetY(), tGetStringLen("OWNERFOCUS: "), tGetFontSize(),
                "Might be used by some options below");
    // The arrows act before the number and name are printed, so a click shows the new owner in the
    // same draw. They stop at the ends of the range and do not wrap.
    if (cheatButton(" < ")) devOwnerFocus = std::max(1, devOwnerFocus - 1);
    if (cheatButton(" > ")) devOwnerFocus = std::min(count - 1, devOwnerFocus + 1);
    if (!ownerIsActive(owners[devOwnerFocus])) tSetColorById(COLID_RED);
    tPrintf(" #%d \"%.32s\"", devOwnerFocus, owners[devOwnerFocus].name);
    tSetColorById(COLID_WHITE);
    guiNextLine();
}

/** The focus owner's values of the planet. */
void focusOwnerValues(int32_t planet, const CPlanet& p)
{
    tPrintf("status: %d (owner)\n", p.status);
    if (cheatButton("SwitchFocusMode")) devOwnerFocusOn = devOwnerFocusOn ? 0 : 1;
    // The button comes first in the condition, so it is drawn for an unowned planet too; the owner
    // test merely makes the click do nothing there.
    if (cheatButton("Set OwnerFocus(THIS) & Set FocusMode") && p.owner > 0) {
        devOwnerFocus = p.owner;
        devOwnerFocusOn = 1;
    }
    guiNextLine();
    // With focus mode off the values are those of the planet's own owner. Owner 0 passes the range
    // test below, so slot 0 is shown for an unowned planet.
    const int32_t focus = devOwnerFocusOn ? devOwnerFocus : p.owner;
    if (focus < 0 || focus >= OWNER_SLOTS) return;
    const CPlanetOwner& po = planetOwners[planet][focus];
    if (focus != p.owner) tSetColorById(COLID_LIGHTBLUE);
    tPrintf("focus(owner): #%d\n", focus);
    tSetColorById(COLID_WHITE);
    tPrintf("claim: %.2f\n", static_cast<double>(po.claim));
    tPrintf("historicalDesire: %d, desireScore: %d, \ndangerScore: %d, defenceScore: %d\n", po.historicalDesire,
            po.desireScore, po.dangerScore, po.defenceScore);
    tPrintf("sourceofDanger: %d, sourceofSafety: %d\n", po.sourceofDanger, po.sourceofSafety);
    tPrintf("borderDistance: %d\n", po.borderDistance);
    tPrintf("HWDistance: %d\n", po.HWDistance);
    // Here the button comes last in the condition: it is not drawn, and uses up no id, when the
    // focus is the present owner or owner 0.
    if (focus != p.owner && focus > 0 &&
        cheatButton("[dev]TakeoverPlanet (for current FOCUSOWNER)",
                    "Switch ownership of the planet to the\ncurrent FOCUSOWNER (just like conquest)"))
        planetDevCheat(planet, PLANETDEV_TAKEOVER, focus);
    // The race is set after the screen is opened, so it is the selected one whatever the opening
    // did to the selection.
    if (p.owner > 0 && cheatButton("Intelligence")) {
        ingameOpenScreen(INGAME_SCREEN_ALIENS, 0, 0);
        aliensSelectedRace = p.owner;
    }
    guiNextLine();
    tPrint("Importance: \n");
    importanceList(planet);
}

}  // namespace

/** See planet_screen_parts.h. */
void planetDrawDevInspect(int32_t planet, CPlanet& record, int32_t x, int32_t y)
{
    // The ids must start over before the first cheatButton of the draw, otherwise they would grow
    // from draw to draw and no button would keep its number.
    g_nextId = PLANETID_INSPECT_FIRST;
    fontSizeSmall();
    tSetPosition(x, y);
    if (guiButtonAuto(PLANETID_BACK, "Back")) inGameSubTab = PLANETTAB_OVERVIEW;
    char marker[32];
    std::snprintf(marker, sizeof marker, "DevMarker (%d)", record.devMarker);
    if (guiButtonAuto(PLANETID_DEV_MARKER, marker)) record.devMarker = record.devMarker ? 0 : 1;
    guiNextLine();
    dataColumn(planet, record);

    tSetPosition(x + DATA_COLUMN_W, y);
    tSetFontSize(12);
    tPrint("DEV.options (CHEATS):");
    group("Misc");
    // The route runs from planet 1 to the inspected one.
    if (cheatButton("Calculate route")) starmapFindRoute(planets[1].x, planets[1].y, record.x, record.y);
    group("Ownership");
    // This row has to come before the cheat below that passes devOwnerFocus, because it is what
    // brings the focus into range.
    focusOwnerRow();
    if (cheatButton("ChangeOwner-Aliens(OWNERFOCUS)")) planetDevCheat(planet, PLANETDEV_OWNER_ALIENS, devOwnerFocus);
    if (cheatButton("ChangeOwner-Empty")) planetDevCheat(planet, PLANETDEV_OWNER_EMPTY, 0);
    if (cheatButton("ChangeOwner-Empire (and add some pop and defences)"))
        planetDevCheat(planet, PLANETDEV_OWNER_EMPIRE, 0);
    group("Features & Colonization");
    if (cheatButton("Decolonize")) planetDevCheat(planet, PLANETDEV_DECOLONIZE, 0);
    if (cheatButton("Colonize")) planetDevCheat(planet, PLANETDEV_COLONIZE, 0);
    if (cheatButton("Make 'Barren'")) planetDevCheat(planet, PLANETDEV_MAKE_BARREN, 0);
    if (cheatButton("Make 'Terran'")) planetDevCheat(planet, PLANETDEV_MAKE_TERRAN, 0);
    guiNextLine();
    if (cheatButton("Radiate (+X)")) planetDevCheat(planet, PLANETDEV_RADIATE, 0);
    if (cheatButton("Add all features (moon,ruins,etc)",
                    "Adds only 3 left side features (so those fit on the interface)"))
        planetDevCheat(planet, PLANETDEV_ALL_FEATURES, 0);
    if (cheatButton("DevelopmentLevel(random)")) planetDevCheat(planet, PLANETDEV_RANDOM_DEVELOPMENT, 0);
    group("Population");
    if (cheatButton("Genocide")) planetDevCheat(planet, PLANETDEV_GENOCIDE, 0);
    if (cheatButton("Spawn random pops")) planetDevCheat(planet, PLANETDEV_SPAWN_POPS, 0);
    group("Military and aliens");
    if (cheatButton("Spawn overmind (The Hive)")) planetDevCheat(planet, PLANETDEV_SPAWN_OVERMIND, 0);
    if (cheatButton("Spawn The Hive (space forces)")) planetDevCheat(planet, PLANETDEV_SPAWN_HIVE_FORCES, 0);
    if (cheatButton("military (PLAYER +X)")) planetDevCheat(planet, PLANETDEV_PLAYER_MILITARY, 0);
    guiNextLine();
    if (cheatButton("Remove all military (owner)")) planetDevCheat(planet, PLANETDEV_REMOVE_MILITARY, 0);
    if (cheatButton("Add random claims")) planetDevCheat(planet, PLANETDEV_RANDOM_CLAIMS, 0);
    guiNextLine();
    tNewLine();
    // The values are read last, after any cheat clicked above has run in this draw.
    focusOwnerValues(planet, record);
}

/** See planet_screen_parts.h. */
void planetDevInspectReset()
{
    // Puts both variables of this file back to their starting values; devOwnerFocus and
    // devOwnerFocusOn keep theirs.
    g_inspectMode = false;
    g_nextId = PLANETID_INSPECT_FIRST;
}
