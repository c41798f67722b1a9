// icon_table.cpp: the table of interface icons.
#include "gui/model/icon_table.h"

namespace {
/** Files of ids 1..58 (id 47 and 48 share the military picture). */
const char* const ICON_FILES[ICON_LAST + 1] = {
    "",
    "data/images/icon/money.png",                      // 1
    "data/images/icon/noblemoney.png",                 // 2
    "data/images/icon/food-outline.png",               // 3
    "data/images/icon/food.png",                       // 4
    "data/images/icon/foodprocessed.png",              // 5
    "data/images/icon/minerals-outline.png",           // 6
    "data/images/icon/minerals.png",                   // 7
    "data/images/icon/mineralsrefined.png",            // 8
    "data/images/icon/manufacturing.png",              // 9
    "data/images/icon/manufacturingmax.png",           // 10
    "data/images/icon/infrastructure.png",             // 11
    "data/images/icon/city.png",                       // 12
    "data/images/icon/economy_points.png",             // 13
    "data/images/icon/economy_points_hex.png",         // 14
    "data/images/icon/admpts.png",                     // 15
    "data/images/icon/legislationpts.png",             // 16
    "data/images/icon/edictpts.png",                   // 17
    "data/images/icon/diplomaticpts.png",              // 18
    "data/images/icon/centralization.png",             // 19
    "data/images/icon/stability.png",                  // 20
    "data/images/icon/favors.png",                     // 21
    "data/images/icon/secrets.png",                    // 22
    "data/images/icon/grudges.png",                    // 23
    "data/images/icon/shares.png",                     // 24
    "data/images/icon/estate.png",                     // 25
    "data/images/icon/votefor.png",                    // 26
    "data/images/icon/voteagainst.png",                // 27
    "data/images/icon/votechanceregular.png",          // 28
    "data/images/icon/votechancespecial.png",          // 29
    "data/images/icon/tick-yes.png",                   // 30
    "data/images/icon/tick-no.png",                    // 31
    "data/images/icon/tick-yes.png",                   // 32
    "data/images/icon/tick-no.png",                    // 33
    "data/images/icon/respts.png",                     // 34
    "data/images/icon/pop.png",                        // 35
    "data/images/icon/popcitizens.png",                // 36
    "data/images/icon/popresidents.png",               // 37
    "data/images/icon/poprobot.png",                   // 38
    "data/images/icon/rebels.png",                     // 39
    "data/images/icon/specops.png",                    // 40
    "data/images/icon/happy.png",                      // 41
    "data/images/icon/neutral.png",                    // 42
    "data/images/icon/unhappy.png",                    // 43
    "data/images/icon/crew.png",                       // 44
    "data/images/icon/crewskill.png",                  // 45
    "data/images/icon/tonnage.png",                    // 46
    "data/images/interface/military/spaceforces.png",  // 47
    "data/images/interface/military/spaceforces.png",  // 48
    "data/images/icon/armypower.png",                  // 49
    "data/images/icon/damage.png",                     // 50
    "data/images/icon/accuracy.png",                   // 51
    "data/images/icon/damage.png",                     // 52
    "data/images/icon/accuracy.png",                   // 53
    "data/images/icon/competence.png",                 // 54
    "data/images/icon/loyalty.png",                    // 55
    "data/images/icon/charisma.png",                   // 56
    "data/images/icon/corruption.png",                 // 57
    "data/images/icon/bureaucracy.png",                // 58
};
}  // namespace

/** The icon of an id. */
CIconInfo iconInfo(int32_t id)
{
    // Starts from the record's defaults: an empty file name, width 16, brightness 1.0 and no tint.
    // The code below changes only what differs for an id, so a field left alone keeps its default.
    CIconInfo info;
    // This check guards the array index below. The table has 59 slots, 0 to 58, so -1, 0 and 59
    // all leave here with the default record, and a caller can tell an unused id by its empty file
    // name.
    if (id < 1 || id > ICON_LAST) return info;
    // Slot 0 is a filler, so the id is the index with no offset: id 4 reads the food.png row.
    // Inserting a row would shift every later id away from its constant. The pointer refers to a
    // string literal, which lives as long as the program, so nobody frees it.
    info.file = ICON_FILES[id];
    switch (id) {
    // Only the brightness changes here. The tint stays ICON_TINT_NONE, the mode in which
    // brightness alone applies.
    case ICON_MANUFACTURING_MAX: info.brightness = 0.7f; break;
    case ICON_STABILITY:
        // Width and tint are set as a pair: ICON_TINT_SIZED is the mode that draws at the icon's
        // own width, here 24 by 16 instead of the usual square.
        info.width = 24;
        info.tint = ICON_TINT_SIZED;
        break;
    case ICON_FED_SHARES:
        info.width = 18;
        info.tint = ICON_TINT_SIZED;
        break;
    // Ids 47 and 48 name the same picture, so the tint is all that tells them apart.
    case ICON_SPACE_FORCES: info.tint = ICON_TINT_EMPIRE; break;
    case ICON_SPACE_FORCES_RED: info.tint = ICON_TINT_RED; break;
    // Plain icons need no case. Ids 50 and 52 share a file and therefore give identical records.
    default: break;
    }
    // Returned by value, so a caller may alter its copy without touching the table.
    return info;
}
