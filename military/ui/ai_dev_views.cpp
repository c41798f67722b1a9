// ai_dev_views.cpp: the developer views of the alien AI: the plan viewer (one line per
// live plan with the owner's crest, its target and a Find button) and the budget print
// of a race. Both only read the plans and owners.
#include <string>

#include "engine/gfx/text.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "game/ui/game_screens.h"
#include "game/ui/ingame_util.h"
#include "gui/gui.h"
#include "gui/tooltip.h"
#include "military/model/ai_plans.h"
#include "military/model/alien_ai.h"
#include "military/model/diplomacy.h"
#include "military/ui/military_screens.h"

namespace {

/** Font size of the views, the crest size of a plan line, the Find buttons' first id. */
constexpr int32_t AIVIEW_FONT = 12;
constexpr int32_t AIVIEW_CREST = 18;
constexpr int32_t AIVIEW_ID_FIND = 7600;
constexpr int32_t AIVIEW_FIND_MAX = 300;

}  // namespace

/** The plans of the owners 2 upward passing the filter (below 1: all). */
void aiPlanViewer(int32_t ownerFilter)
{
    tSetFontSize(AIVIEW_FONT);
    tPrint("[dev] AIplan viewer ");
    if (ownerFilter < 1) tPrint("(ALL)\n");
    else tPrintf("(owner:%d)\n", ownerFilter);
    int32_t line = 0;
    for (int32_t o = 2; o < ownerCount && o < OWNER_SLOTS; ++o) {
        if (ownerFilter >= 1 && o != ownerFilter) continue;
        for (const CAIplan& plan : aiPlans) {
            if (!plan.active || plan.owner != o) continue;
            interfaceDrawOwnerCrest(o, AIVIEW_CREST);
            if (ownerFilter < 1) tPrintf("Owner: %d ", o);
            tPrintf("Type: %d (eta: %d) ", plan.type, plan.attackTurn - game.turn);
            const bool targetOk = plan.target >= 1 && plan.target < PLANET_HARD_NUM;
            const int32_t victim = targetOk ? planets[plan.target].owner : 0;
            tooltipMarkOrigin();
            tPrintf("Target: #%d (%s)", plan.target, planetNameOf(plan.target).c_str());
            tooltipAreaFromOriginString(ownerNameOf(o) + " vs " + ownerNameOf(victim) +
                                        "\nPower:" + std::to_string(truncateToInt32(plan.power)) +
                                        "\nTired:" + std::to_string(plan.tired));
            tPrint(" ");
            if (line < AIVIEW_FIND_MAX && targetOk && guiButtonAuto(AIVIEW_ID_FIND + line, "Find"))
                mapCenterOnPlanet(plan.target);
            ++line;
            tNewLine();
        }
    }
}

/** The budget print of a race. */
void aiPrintBudget(int32_t owner) { tPrintString(aiBudgetText(owner)); }
