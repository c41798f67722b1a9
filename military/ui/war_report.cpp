// war_report.cpp: the page of a war report in the report reader: the owner's crest, the
// title, and the turn's attacks and squadrons lost between the Empire and that owner,
// read from the owner's war counters of the last planetary war (see military_screens.h).
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "game/ui/ingame_util.h"
#include "gui/model/format.h"
#include "military/model/military_turn.h"
#include "military/model/space_battle.h"
#include "military/ui/military_screens.h"

namespace {

/** Size of the crest, and the font sizes of the title and the text. */
constexpr int32_t WARREPORT_CREST = 64;
constexpr int32_t WARREPORT_TITLE_FONT = 18;
constexpr int32_t WARREPORT_TEXT_FONT = 16;

}  // namespace

/** The war report page of an owner. */
void militaryWarReport(int32_t owner)
{
    if (owner < 1 || owner >= OWNER_SLOTS || owner >= ownerCount) {
        logError("militaryWarReport - invalid owner (%d) - ABORTED\n", owner);
        return;
    }
    const COwner& o = owners[owner];
    const std::string name(o.name, strnlen(o.name, sizeof o.name));
    const int32_t x = tGetX(), y = tGetY();
    tSetCursor(x + (WARREPORT_COLUMN_WIDTH - WARREPORT_CREST) / 2, y);
    interfaceDrawOwnerCrest(owner, WARREPORT_CREST);
    tSetCursor(x, y + WARREPORT_CREST + 4);
    tSetFontSize(WARREPORT_TITLE_FONT);
    tPrint("War report: ");
    tPrintString(name);
    tNewLine();
    tSetFontSize(WARREPORT_TEXT_FONT);
    const int32_t* w = o.warCounters;
    std::string text = "Imperial forces battles report vs " + name + ".\n\n";
    text += "Our space forces attacked " + std::to_string(w[WARCOUNTER_ATTACKED_BY_EMPIRE]) + " enemy planets.\n";
    text += "Enemy space forces attacked " + std::to_string(w[WARCOUNTER_ATTACKS_ON_EMPIRE]) + " imperial planets.\n\n";
    text += "Destroyed or damaged enemy squadrons " + formatThousands(w[WARCOUNTER_LOST_AGAINST_EMPIRE]) + ".\n";
    text += "Destroyed or damaged imperial squadrons " + formatThousands(w[WARCOUNTER_EMPIRE_LOST_AGAINST]) + ".\n";
    tPrintString(text);
}
