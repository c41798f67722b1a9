// research_bonus.cpp: the effect applier and the rebuild of the Empire's bonus tables.
//
// The rebuild always starts from the default rows and re-applies every source, so the
// tables never drift: two rebuilds in a row leave identical tables. The "set" kinds
// (science perks, Empire perks, personnel unlocks, combat perks, unlocked projects) are
// never cleared. The one-time kinds (triggered events, unlocked hulls) fire once per
// technology, in the first rebuild of the new game or the end of turn after it was
// researched; the appliedOnce byte of the saved technology row guards them.
#include "empire/model/research.h"

#include <algorithm>
#include <cstring>

#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "engine/core/log.h"
#include "game/model/deftables.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

// Bonus tables and totals are reset, then the sources add to them in a fixed order: government,
// technologies, event modifiers, great projects, science perks, and finally ship grades and rare
// resources. Many of these sources reach the tables through researchApplyTechEffect, one switch
// that turns a (kind, subtype, value) triple into a change of a table, flag or counter. Two shared
// variables steer that switch from outside its parameters: researchEffectSource chooses the
// account for spec ops and corruption, and g_rebuildGrants decides whether personnel may be
// granted. Both must be set before a source is applied and put back afterwards. The last steps
// read what the earlier ones produced, so their place at the end matters.
static_assert(RAREBONUS_TRITANIUM.resource == RARERESOURCE_TRITANIUM, "Tritanium id");
// researchApplySlots reads EFFECT_SLOTS entries from each array of a modifier or project. If those
// arrays were shorter, it would read past their end, so a change of either count must stop the
// build.
static_assert(MODIFIER_EFFECTS == EFFECT_SLOTS && PROJECT_EFFECTS == EFFECT_SLOTS, "effect slots");

namespace {

/** Fixed terms of every rebuild. */
constexpr int32_t REBUILD_CITIES_OUTPUT = 30;     // OSTAT_CITIES_OUTPUT on top of its default
constexpr int32_t REBUILD_COLONY_SHIPS = 1;       // OSTAT_COLONY_SHIPS on top of its default
// Assigned rather than added, so the level starts at 1 on each rebuild and
// TECHEFFECT_INFRASTRUCTURE raises it from there.
constexpr int32_t REBUILD_INFRASTRUCTURE = 1;     // maxInfrastructureLevel before technologies
// The neutral percentage: a single TECHEFFECT_POPULATIONTERM effect of 10 makes it 110.
constexpr int32_t REBUILD_POPULATION_TERM = 100;  // populationTermPercent before technologies
/** Investments: OSTAT points per investment made. */
constexpr int32_t INVESTMENT_FOOD_STEP = 20;
constexpr int32_t INVESTMENT_MINERALS_STEP = 10;
/** Minerals refining lost with the extra rule "Minerals Intense Industry". */
constexpr int32_t MINERALS_INTENSE_PENALTY = 70;
/** Dynasty perks' terms. */
constexpr int32_t DYNASTY_RESEARCHERS_RESEARCH = 5;
constexpr int32_t DYNASTY_TAX_COLLECTORS_TAX = 10;
constexpr int32_t DYNASTY_TRADERS_TRADE = 20;
constexpr int32_t DYNASTY_GENERALS_GROUND = 10;
/** Budget steps: per administration level above 1, and per palace level. */
constexpr int32_t BUDGET_ADMINISTRATION_TAX = 5;
// Negative because each further level lowers OSTAT_BUREAUCRACY while the same level raises tax
// efficiency.
constexpr int32_t BUDGET_ADMINISTRATION_BUREAUCRACY = -5;
constexpr int32_t BUDGET_PALACE_GUARDS = 2;
/** Highest grade a ship component byte can hold. */
constexpr int32_t SHIPCOMPONENT_GRADE_MAX = 127;

/** Whether the rebuild running now may make the one-time grants. */
bool g_rebuildGrants = false;

/** Whether an index read as unsigned lies in 0..size-1. */
inline bool researchIndexOk(int32_t index, int32_t size)
{
    // A negative index turns into a huge unsigned number (-1 becomes 4294967295), so one
    // comparison rejects both ends of the range. The size itself must not be negative.
    return static_cast<uint32_t>(index) < static_cast<uint32_t>(size);
}

/** Adds to an int32 total, saturating instead of overflowing. */
inline void researchAdd(int32_t& total, int32_t value) { total = addSat(total, value); }

/** Applies the five slots of a source with first = false. */
void researchApplySlots(const int32_t* kinds, const int32_t* subtypes, const int32_t* values)
{
    // The three arrays are parallel and must each hold EFFECT_SLOTS entries. Empty slots may stand
    // anywhere, since the loop skips them instead of stopping at the first.
    for (int32_t s = 0; s < EFFECT_SLOTS; ++s)
        if (kinds[s] != TECHEFFECT_NONE) researchApplyTechEffect(false, kinds[s], subtypes[s], values[s]);
}

/** The perk's level divisor (1 when the perk has no row or a divisor below 1). */
int32_t researchPerkDivisor(int32_t perk)
{
    // An unlocked flag can be set for a perk that has no row in sciencePerks, so the row is
    // checked before it is read.
    if (perk < 0 || static_cast<size_t>(perk) >= sciencePerks.size()) return 1;
    // The result is used as a divisor, so a stored 0 must not get through.
    return std::max(1, sciencePerks[static_cast<size_t>(perk)].levelDivisor);
}

/** Steps 2 to 4: tables back to their defaults and the fixed terms. */
void researchResetTables(CGame& g, COwner& empire)
{
    // TECHEFFECT_RESEARCHFIELD subtracts from this percentage, so without the reset each rebuild
    // would make technologies cheaper again. The size test lets the rebuild run while the field
    // rows are still empty.
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST && static_cast<size_t>(f) < researchFields.size(); ++f)
        researchFields[static_cast<size_t>(f)].costPercent = 100;
    for (int32_t d = DEPARTMENT_FIRST; d <= DEPARTMENT_LAST; ++d) g.departments[d].expansionCostPercent = 0;
    // The copies overwrite the whole tables, so they must come before the first researchAdd below;
    // anything added earlier would be lost.
    std::memcpy(g.GBONUS, g.GBONUSDefault, sizeof g.GBONUS);
    std::memcpy(empire.OSTAT, empire.OSTATDefault, sizeof empire.OSTAT);
    // Combat perks are cleared and must be set again by a source in this rebuild.
    // sciencePerkUnlocked, EMPIREPERK and personnelUnlocked are not touched here, so those flags
    // outlast the source that set them.
    std::memset(empire.COMBATPERK, 0, sizeof empire.COMBATPERK);
    g.legislationPointsBonus = 0.0f;
    std::memset(empire.COMBATBONUS, 0, sizeof empire.COMBATBONUS);

    researchAdd(empire.OSTAT[OSTAT_CITIES_OUTPUT], REBUILD_CITIES_OUTPUT);
    researchAdd(empire.OSTAT[OSTAT_COLONY_SHIPS], REBUILD_COLONY_SHIPS);
    // Only the OTHER entry belongs to the rebuild; the remaining happiness sources keep their
    // values. The same holds for stabilityTerms below.
    g.happinessSources[HAPPINESSSOURCE_OTHER] = 0;
    g.diplomatsEfficiencyBonus = 0;
    g.specOpsFromLaws = 0;
    g.specOpsFromOther = 0;
    g.corruptionFromTechnologies = 0.0f;
    g.corruptionFromUnknown = 0.0f;
    g.commRangeBonus = 0;
    g.researchBonusPercent = 0;
    g.stabilityTerms[STABILITYTERM_OTHER] = 0;
    // The applier only ever raises a grade, so a grade whose source has gone can fall back only
    // through this reset.
    std::memset(empire.shipComponentGrade, 0, sizeof empire.shipComponentGrade);
    std::memset(empire.damageVsHull, 0, sizeof empire.damageVsHull);
    std::memset(empire.resistanceVsWeapon, 0, sizeof empire.resistanceVsWeapon);
    empire.maxInfrastructureLevel = REBUILD_INFRASTRUCTURE;
    empire.populationTermPercent = REBUILD_POPULATION_TERM;

    // The product is formed in 64 bits and clamped, so a very large investment count cannot
    // overflow. Three investments add 60 here, and three in mineral refining add 30.
    researchAdd(empire.OSTAT[OSTAT_FOOD_PROCESSING],
                clampToInt32(int64_t{empire.foodProcessingInvestments} * INVESTMENT_FOOD_STEP));
    researchAdd(empire.OSTAT[OSTAT_MINERAL_REFINING],
                clampToInt32(int64_t{empire.mineralRefiningInvestments} * INVESTMENT_MINERALS_STEP));
    // The penalty comes on top of the investments and may leave a negative contribution: two
    // refining investments give 20 - 70 = -50.
    if (rules.extraRules[EXTRARULE_MINERALS_INTENSE])
        researchAdd(empire.OSTAT[OSTAT_MINERAL_REFINING], -MINERALS_INTENSE_PENALTY);
}

/** Steps 5 to 7: the Education reform, the dynasty perks, the budget and the laws. */
void researchApplyGovernment(CGame& g, COwner& empire)
{
    if (isReform(REFORM_EDUCATION)) researchAdd(g.researchBonusPercent, REFORM_EDUCATION_RESEARCH);
    // Dynasty perks are plain flags, added directly without passing through the applier, so
    // researchEffectSource has no bearing on them.
    const uint8_t* perks = g.customDynasty.dynastyPerkFlags;
    if (perks[DYNASTYPERK_RESEARCHERS]) researchAdd(g.researchBonusPercent, DYNASTY_RESEARCHERS_RESEARCH);
    if (perks[DYNASTYPERK_TAX_COLLECTORS]) researchAdd(empire.OSTAT[OSTAT_TAX_EFFICIENCY], DYNASTY_TAX_COLLECTORS_TAX);
    if (perks[DYNASTYPERK_TRADERS]) researchAdd(empire.OSTAT[OSTAT_TRADE_EFFICIENCY], DYNASTY_TRADERS_TRADE);
    if (perks[DYNASTYPERK_GENERALS]) researchAdd(empire.COMBATBONUS[COMBATBONUS_GROUND], DYNASTY_GENERALS_GROUND);

    // Must be set before lawApplyEffects, so that spec ops and corruption effects applied by the
    // laws are booked to the laws' own totals.
    researchEffectSource = EFFECTSOURCE_LAW;
    // Level 1 is the neutral level. Level 4 gives +15 tax efficiency and -15 bureaucracy, while
    // level 0 would give -5 and +5. The level is widened before 1 is subtracted, so even an
    // extreme value cannot overflow.
    const int32_t administration = g.budgetLevels[BUDGET_ADMINISTRATION];
    researchAdd(empire.OSTAT[OSTAT_TAX_EFFICIENCY],
                clampToInt32((int64_t{administration} - 1) * BUDGET_ADMINISTRATION_TAX));
    researchAdd(empire.OSTAT[OSTAT_BUREAUCRACY],
                clampToInt32((int64_t{administration} - 1) * BUDGET_ADMINISTRATION_BUREAUCRACY));
    // Unlike administration, the palace counts from its first level: level 3 adds 6.
    researchAdd(g.GBONUS[GBONUS_PALACE_GUARDS], mulSat(g.budgetLevels[BUDGET_PALACE], BUDGET_PALACE_GUARDS));
    lawApplyEffects();
    // The technology step does not set the source itself and relies on this value being restored.
    researchEffectSource = EFFECTSOURCE_TECHNOLOGY;
}

/** The unlocked science perks, scaled by the fields' highest levels. */
void researchApplySciencePerks(CGame& g, COwner& empire)
{
    const uint8_t* unlocked = g.sciencePerkUnlocked;
    // The levels are read once and the bonuses computed anew from them, so a field that rises from
    // 4 to 5 replaces its old bonus instead of adding to it.
    const int32_t L1 = researchFieldHighestLevel(RESEARCHFIELD_CONSTRUCTION);
    const int32_t L2 = researchFieldHighestLevel(RESEARCHFIELD_ENERGY);
    const int32_t L3 = researchFieldHighestLevel(RESEARCHFIELD_ELECTRONICS);
    const int32_t L4 = researchFieldHighestLevel(RESEARCHFIELD_BIOCHEMISTRY);
    const int32_t L5 = researchFieldHighestLevel(RESEARCHFIELD_SOCIOLOGY);
    // Integer division gives one point per full group of levels: with a divisor of 2, level 7 adds
    // 3.
    if (unlocked[SCIENCEPERK_ASSEMBLY_LINE])
        researchAdd(empire.OSTAT[OSTAT_CITIES_OUTPUT], L1 / researchPerkDivisor(SCIENCEPERK_ASSEMBLY_LINE));
    // At energy level 4 this adds 20 to beam damage and 40 to tractor beams.
    if (unlocked[SCIENCEPERK_FOCUSED_BEAMS]) {
        researchAdd(empire.COMBATBONUS[COMBATBONUS_BEAM_DAMAGE], 5 * L2);
        researchAdd(empire.COMBATBONUS[COMBATBONUS_TRACTOR_BEAMS], 10 * L2);
    }
    if (unlocked[SCIENCEPERK_ADAPTATIVE_SHIELDS]) researchAdd(empire.COMBATBONUS[COMBATBONUS_SHIELDS], 5 * L2);
    // Subtracted, so a higher electronics level lowers the crew bonus: level 5 gives -5.
    if (unlocked[SCIENCEPERK_MINIATURIZATION]) researchAdd(g.GBONUS[GBONUS_CREW], -L3);
    if (unlocked[SCIENCEPERK_SCIENTIFIC_EQUIPMENT]) researchAdd(g.researchBonusPercent, L3);
    // Multiplying before dividing keeps the partial steps, and the division truncates towards
    // zero. With level 3 and a divisor of 2 the result is -9 / 2 = -4, whereas dividing the level
    // first would give -3.
    if (unlocked[SCIENCEPERK_THINKING_MACHINES])
        researchAdd(empire.OSTAT[OSTAT_BUREAUCRACY], (-3 * L3) / researchPerkDivisor(SCIENCEPERK_THINKING_MACHINES));
    if (unlocked[SCIENCEPERK_DURABLE_MATERIALS]) researchAdd(empire.COMBATBONUS[COMBATBONUS_HP], 5 * L4);
    if (unlocked[SCIENCEPERK_PROPAGANDA]) researchAdd(g.happinessSources[HAPPINESSSOURCE_OTHER], 2 * L5);
    if (unlocked[SCIENCEPERK_MILITARY_EDUCATION])
        researchAdd(g.GBONUS[GBONUS_SPACE_ACADEMY], L5 / researchPerkDivisor(SCIENCEPERK_MILITARY_EDUCATION));
    if (unlocked[SCIENCEPERK_XENO_CULTURE]) researchAdd(g.GBONUS[GBONUS_RELATIONS], L5);
}

/** Steps 1 and 9: effects active by their technology, then every researched
 *  technology's effects in id order. */
void researchApplyTechnologies()
{
    // The flags are rebuilt from nothing, so the effects of a technology that is no longer
    // researched become inactive. This first pass finishes before any effect is applied.
    for (CTechEffect& e : techEffects) e.active = 0;
    const size_t techs = researchTechs.size();
    for (size_t id = 0; id < techs; ++id) {
        if (!researchTechs[id].researched) continue;
        int32_t count = 0;
        // The lookup returns a const pointer, but the effects live in the mutable techEffects
        // vector, so writing the flag through the cast is allowed. With a count of 0 the pointer
        // is never followed.
        CTechEffect* effects = const_cast<CTechEffect*>(researchTechEffects(static_cast<int32_t>(id), count));
        for (int32_t k = 0; k < count; ++k) effects[k].active = 1;
    }
    for (size_t id = 0; id < techs; ++id) {
        CResearch& t = researchTechs[id];
        if (!t.researched) continue;
        // Computed once per technology, so all its effects share the same answer. In a rebuild
        // without grants it is false and appliedOnce stays 0, which leaves the one-time effects
        // waiting for the next granting rebuild.
        const bool first = g_rebuildGrants && t.appliedOnce == 0;
        int32_t count = 0;
        const CTechEffect* effects = researchTechEffects(static_cast<int32_t>(id), count);
        for (int32_t k = 0; k < count; ++k) {
            const CTechEffect& e = effects[k];
            if (!e.active) continue;
            // Empty slots are passed on as well; their kind 0 ends in the applier's default case
            // and does nothing.
            for (int32_t s = 0; s < EFFECT_SLOTS; ++s)
                researchApplyTechEffect(first, e.kind[s], e.subtype[s], e.value[s]);
        }
        // Set only after the whole technology has been applied, and also when it had no one-time
        // effect. Setting it in a rebuild without grants would lose a pending event or hull unlock
        // for good.
        if (g_rebuildGrants) t.appliedOnce = 1;
    }
}

/** Steps 10 and 11: the active event modifiers, then the completed great projects. */
void researchApplyModifiersAndProjects(const CGame& g)
{
    // Modifiers and projects have their own source values, but the applier treats them alike: spec
    // ops go to specOpsFromOther and corruption to corruptionFromUnknown.
    researchEffectSource = EFFECTSOURCE_MODIFIER;
    for (int32_t id = 0; id < MODIFIER_COUNT; ++id) {
        if (!g.modifierActive[id]) continue;
        const CModifierDefine& m = modifierTable[id];
        researchApplySlots(m.kinds, m.subtypes, m.values);
    }
    researchEffectSource = EFFECTSOURCE_PROJECT;
    for (int32_t id = 0; id < PROJECT_COUNT; ++id) {
        const CProjectDefine& p = projectDefines[id];
        // An effect in this loop may turn a locked project into an available one. That cannot
        // change the result of the pass, because only completed projects are applied.
        if (!p.defined || g.projectState[id] != PROJECTSTATE_COMPLETED) continue;
        researchApplySlots(p.kinds, p.subtypes, p.values);
    }
    // Leaves the default source behind, so an effect applied outside a rebuild is not booked as a
    // project's.
    researchEffectSource = EFFECTSOURCE_TECHNOLOGY;
}

/** Steps 12 and 13: the ship component grades and the rare resources. */
void researchApplyShipsAndResources(CGame& g, COwner& empire)
{
    // The grade is final at this point, the best that any source gave. It is multiplied here
    // rather than in the applier, so two sources of the same component do not both count.
    const int32_t computers = empire.shipComponentGrade[SHIPCOMPONENT_COMPUTERS];
    researchAdd(empire.COMBATBONUS[COMBATBONUS_BEAM_ACCURACY], SHIPGRADE_COMPUTERS_ACCURACY * computers);
    researchAdd(empire.COMBATBONUS[COMBATBONUS_POINT_DEFENSE], SHIPGRADE_COMPUTERS_PD * computers);
    researchAdd(g.GBONUS[GBONUS_CREW], SHIPGRADE_COMPUTERS_CREW * computers);
    researchAdd(empire.COMBATBONUS[COMBATBONUS_SCANNERS],
                SHIPGRADE_SCANNERS * empire.shipComponentGrade[SHIPCOMPONENT_SCANNERS]);
    researchAdd(empire.COMBATBONUS[COMBATBONUS_SHIELDS],
                SHIPGRADE_SHIELDS * empire.shipComponentGrade[SHIPCOMPONENT_SHIELDS]);
    const int32_t powergrid = empire.shipComponentGrade[SHIPCOMPONENT_POWERGRID];
    // Adds to the same beam damage total as the focused beams perk and the dithrium bonus; these
    // contributions stack.
    researchAdd(empire.COMBATBONUS[COMBATBONUS_BEAM_DAMAGE], SHIPGRADE_POWERGRID_DAMAGE * powergrid);
    researchAdd(empire.COMBATBONUS[COMBATBONUS_TRACTOR_BEAMS], SHIPGRADE_POWERGRID_TRACTOR * powergrid);
    researchAdd(empire.COMBATBONUS[COMBATBONUS_THRUSTERS],
                SHIPGRADE_THRUSTERS * empire.shipComponentGrade[SHIPCOMPONENT_THRUSTERS]);

    // The array is indexed by the resource id held in each RAREBONUS entry, not by the order of
    // the lines below.
    const int32_t* sources = empire.rareResourceSources;
    int32_t tritanium = rareResourceBonusValue(RAREBONUS_TRITANIUM, sources[RAREBONUS_TRITANIUM.resource]);
    // The doubling covers the tritanium part alone, not the hit points from the durable materials
    // perk. Sources that can set the perk have already run, so it counts in the same rebuild.
    if (g.EMPIREPERK[EMPIREPERK_TRITANIUM_DOUBLED]) tritanium *= 2;
    researchAdd(empire.COMBATBONUS[COMBATBONUS_HP], tritanium);
    researchAdd(g.GBONUS[GBONUS_SHIP_COST_RARE],
                rareResourceBonusValue(RAREBONUS_COPPERIUM, sources[RAREBONUS_COPPERIUM.resource]));
    researchAdd(empire.OSTAT[OSTAT_CITIES_OUTPUT],
                rareResourceBonusValue(RAREBONUS_BRAXIUM, sources[RAREBONUS_BRAXIUM.resource]));
    researchAdd(empire.COMBATBONUS[COMBATBONUS_BEAM_DAMAGE],
                rareResourceBonusValue(RAREBONUS_DITHRIUM, sources[RAREBONUS_DITHRIUM.resource]));
    researchAdd(empire.COMBATBONUS[COMBATBONUS_SHIELDS],
                rareResourceBonusValue(RAREBONUS_THRAX, sources[RAREBONUS_THRAX.resource]));
}

}  // namespace

// [SECTION] The applier

/** Applies one (kind, subtype, value) triple to the Empire's tables. */
void researchApplyTechEffect(bool first, int32_t kind, int32_t subtype, int32_t value)
{
    CGame& g = game;
    COwner& empire = owners[OWNER_EMPIRE];
    // The kind decides which number is the index. Table kinds use subtype as the index and value
    // as the amount, while perks and unlocks carry their id in value. Indices are checked before a
    // table is written, and a bad one is logged and its slot dropped.
    switch (kind) {
    case TECHEFFECT_RESEARCHPOINTS: researchAdd(g.researchBonusPercent, value); break;
    // The field's number is in value, and the step is fixed at 5 percent. Three such effects on
    // one field leave costPercent at 85, so a cost of 200 becomes a price of 170.
    case TECHEFFECT_RESEARCHFIELD:
        if (researchFieldValid(value))
            researchFields[static_cast<size_t>(value)].costPercent -= RESEARCHFIELD_COST_STEP;
        break;
    case TECHEFFECT_UNLOCKSCIENCEPERK:
        if (!researchIndexOk(value, SCIENCEPERK_FLAGS)) {
            logError("Research: TECHEFFECT_UNLOCKSCIENCEPERK id out or range!\n");
            break;
        }
        // Setting the flag does not apply the perk; researchApplySciencePerks does that later in
        // the same rebuild.
        g.sciencePerkUnlocked[value] = 1;
        break;
    case TECHEFFECT_OSTAT:
        if (!researchIndexOk(subtype, BONUSTABLE_SIZE)) {
            logFatalError("Research: TECHEFFFCT_OSTAT invalid subtype (%d) value (%d) - ABORTED, CTD PROTECT\n",
                          subtype, value);
            break;
        }
        researchAdd(empire.OSTAT[subtype], value);
        break;
    case TECHEFFECT_GBONUS:
        if (!researchIndexOk(subtype, BONUSTABLE_SIZE)) {
            logFatalError("Research: TECHEFFFCT_GBONUS invalid subtype (%d) value (%d) - ABORTED, CTD PROTECT\n",
                          subtype, value);
            break;
        }
        researchAdd(g.GBONUS[subtype], value);
        break;
    case TECHEFFECT_EMPIREPERK:
        if (!researchIndexOk(value, BONUSTABLE_SIZE)) {
            logFatalError("Research: TECHEFFFCT_EMPIREPERK invalid value (%d) - ABORTED, CTD PROTECT\n", value);
            break;
        }
        g.EMPIREPERK[value] = 1;
        break;
    case TECHEFFECT_PERSONNEL:
        if (!researchIndexOk(value, PERSONNEL_UNLOCK_FLAGS)) {
            logFatalError("Research: TECHEFFFCT_PERSONNEL invalid value (%d) - ABORTED, CTD PROTECT\n", value);
            break;
        }
        // This depends on the rebuild's grant flag and not on first, so laws, modifiers and
        // projects can unlock personnel too. The saved flag keeps a second granting rebuild from
        // repeating the update, and in other rebuilds it stays 0 so that the grant is still due.
        if (g.personnelUnlocked[value] || !g_rebuildGrants) break;
        personnelUpdateAll(value);
        g.personnelUnlocked[value] = 1;
        break;
    case TECHEFFECT_TRIGGEREVENT:
        // Repeating the rebuild must not queue the event again, so it depends on first. Sources
        // applied through researchApplyEffect or researchApplySlots therefore never trigger one.
        if (first) scenarioTriggerNextAudience(value);
        break;
    case TECHEFFECT_DEPARTMENTUPGRADECOST:
        if (subtype < DEPARTMENT_FIRST || subtype > DEPARTMENT_LAST) {
            logFatalError("Research: TECHEFFFCT_DEPARTMENTUPGRADECOST invalid department (%d) - ABORTED, CTD PROTECT\n",
                          subtype);
            break;
        }
        researchAdd(g.departments[subtype].expansionCostPercent, value);
        break;
    case TECHEFFECT_REFORMSUPPORT: reformSetPopularSupport(value); break;
    case TECHEFFECT_SPECOPS:
        // The conditional yields a reference to one of the two totals, and researchAdd changes
        // that total in place.
        researchAdd(researchEffectSource == EFFECTSOURCE_LAW ? g.specOpsFromLaws : g.specOpsFromOther, value);
        break;
    case TECHEFFECT_CORRUPTION:
        // Corruption is split three ways where spec ops has two accounts: laws, technologies, and
        // one shared total for projects and modifiers.
        if (researchEffectSource == EFFECTSOURCE_LAW) g.corruptionFromLaws += static_cast<float>(value);
        else if (researchEffectSource == EFFECTSOURCE_TECHNOLOGY)
            g.corruptionFromTechnologies += static_cast<float>(value);
        else g.corruptionFromUnknown += static_cast<float>(value);
        break;
    case TECHEFFECT_BUREAUCRACY: researchAdd(empire.OSTAT[OSTAT_BUREAUCRACY], value); break;
    case TECHEFFECT_TAXEFFICIENCY: researchAdd(empire.OSTAT[OSTAT_TAX_EFFICIENCY], value); break;
    case TECHEFFECT_ARCHAEOLOGY: researchAdd(g.GBONUS[GBONUS_ARCHAEOLOGY], value); break;
    case TECHEFFECT_HAPPINESS: researchAdd(g.happinessSources[HAPPINESSSOURCE_OTHER], value); break;
    case TECHEFFECT_POPULATIONTERM: researchAdd(empire.populationTermPercent, value); break;
    case TECHEFFECT_INFRASTRUCTURE: researchAdd(empire.maxInfrastructureLevel, value); break;
    // The value is in hundredths of a point, so 25 adds 0.25.
    case TECHEFFECT_LEGISLATION: g.legislationPointsBonus += static_cast<float>(value) / 100.0f; break;
    case TECHEFFECT_COMMRANGE: researchAdd(g.commRangeBonus, value); break;
    case TECHEFFECT_COMBATBONUS:
        if (!researchIndexOk(subtype, BONUSTABLE_SIZE)) {
            logFatalError("Research: TECHEFFFCT_COMBATBONUS invalid st (%d) - ABORTED, CTD PROTECT\n", subtype);
            break;
        }
        researchAdd(empire.COMBATBONUS[subtype], value);
        break;
    case TECHEFFECT_COMBATPERK:
        if (!researchIndexOk(value, BONUSTABLE_SIZE)) {
            logFatalError("Research: TECHEFFFCT_COMBATPERK invalid value (%d) - ABORTED, CTD PROTECT\n", value);
            break;
        }
        empire.COMBATPERK[value] = 1;
        break;
    case TECHEFFECT_SHIPCOMPONENT:
        if (!researchIndexOk(subtype, SHIPCOMPONENT_SLOTS)) {
            logFatalError("Research: TECHEFFECT_SHIPCOMPONENT invalid st (%d) - ABORTED, CTD PROTECT\n", subtype);
            break;
        }
        // The highest grade wins and grades are not summed: 2, 4 and 3 from three sources give 4
        // in whatever order they come. The cap keeps the int8_t from wrapping, so 200 is stored as
        // 127.
        if (value > empire.shipComponentGrade[subtype])
            empire.shipComponentGrade[subtype] = static_cast<int8_t>(std::min(value, SHIPCOMPONENT_GRADE_MAX));
        break;
    case TECHEFFECT_DAMAGEVSHULL:
        if (!researchIndexOk(subtype, VERSUS_SLOTS)) {
            logFatalError("Research: TECHEFFFCT_DAMAGEVSHULL invalid st (%d) - ABORTED, CTD PROTECT\n", subtype);
            break;
        }
        researchAdd(empire.damageVsHull[subtype], value);
        break;
    case TECHEFFECT_RESISTANCEVSWEAPON:
        if (!researchIndexOk(subtype, VERSUS_SLOTS)) {
            logFatalError("Research: TECHEFFFCT_RESISTANCEVSWEAPON invalid st (%d) - ABORTED, CTD PROTECT\n", subtype);
            break;
        }
        researchAdd(empire.resistanceVsWeapon[subtype], value);
        break;
    // Each effect counts as one prototype; its value is ignored.
    case TECHEFFECT_PROTOTYPE: researchAdd(g.GBONUS[GBONUS_PROTOTYPES], 1); break;
    case TECHEFFECT_MODERNIZATION: researchAdd(g.GBONUS[GBONUS_MODERNIZATION_POINTS], value); break;
    case TECHEFFECT_SMALLHULLS2:
        // The hull kinds differ only in the constants passed on: 0 for small and 1 for large
        // hulls, then the number from the kind's name.
        if (first) shipUnlockHulls(subtype, 0, value, 2);
        break;
    case TECHEFFECT_SMALLHULLS3:
        if (first) shipUnlockHulls(subtype, 0, value, 3);
        break;
    case TECHEFFECT_LARGEHULLS2:
        if (first) shipUnlockHulls(subtype, 1, value, 2);
        break;
    case TECHEFFECT_DIPLOMATS: researchAdd(g.diplomatsEfficiencyBonus, value); break;
    case TECHEFFECT_UNLOCKPROJECT:
        if (!researchIndexOk(value, PROJECT_COUNT)) {
            logFatalError("Research: TECHEFFFCT_UNLOCKPROJECT invalid value (%d) - ABORTED, CTD PROTECT\n", value);
            break;
        }
        // Only a locked project moves. The effect is applied again in every rebuild, and without
        // this test it would throw a started or completed project back to available.
        if (g.projectState[value] == PROJECTSTATE_LOCKED) g.projectState[value] = PROJECTSTATE_AVAILABLE;
        break;
    case TECHEFFECT_ROBOTSPERCITY: researchAdd(g.GBONUS[GBONUS_ROBOTS_PER_CITY], value); break;
    default: break;  // 0, 1, 11, 18, 20, 36 and kinds without a meaning
    }
}

/** The applier without the one-time effects. */
void researchApplyEffect(int32_t kind, int32_t subtype, int32_t value)
{
    // Passing false holds back events and hull unlocks, but personnel can still be granted if a
    // granting rebuild is running.
    researchApplyTechEffect(false, kind, subtype, value);
}

// [SECTION] The rebuild

/** Rebuilds every bonus table of the Empire from the defaults and every source. */
void researchRecalcEmpireBonuses(bool grants)
{
    CGame& g = game;
    COwner& empire = owners[OWNER_EMPIRE];
    // Held in a file variable because laws reach the applier through lawApplyEffects, which takes
    // no such argument. It must be set before the first source is applied.
    g_rebuildGrants = grants;
    researchResetTables(g, empire);
    researchApplyGovernment(g, empire);
    researchApplyTechnologies();
    researchApplyModifiersAndProjects(g);
    // The perks come after every source that can unlock one, so that a perk counts in
    // the rebuild that unlocks it and a second rebuild changes nothing.
    researchApplySciencePerks(g, empire);
    // Needs the final component grades and Empire perks, so it has to follow the laws,
    // technologies, modifiers and projects.
    researchApplyShipsAndResources(g, empire);
    // Lowered again so that an effect applied between rebuilds cannot grant personnel.
    g_rebuildGrants = false;
}

/** The rebuild without one-time effects, then the research points. */
void researchRecalculate()
{
    researchRecalcEmpireBonuses(false);
    researchComputePoints();
}

/** The rebuild with the one-time effects, then the research points. */
void researchRecalculateTurn()
{
    // A second call in the same turn fires nothing twice, because appliedOnce and
    // personnelUnlocked were set by the first.
    researchRecalcEmpireBonuses(true);
    researchComputePoints();
}
