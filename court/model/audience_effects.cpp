// audience_effects.cpp: the audience effects executor: the 24 effect slots of a resolved
// audience applied in order through one switch over the effect codes (a code without a
// case does not build), the officials system of code 1, the tests and audits of the
// officials, and the event modifiers the effects switch on.
//
// Every index an effect takes from its parameters (house, attribute, owner, treaty, perk,
// bonus, modifier, ministry, weapon, field, person) is range-checked: a bad one is logged
// and that effect skipped; the other effects still run. Amounts are added saturating.
#pragma GCC diagnostic error "-Wswitch"

#include <cstdint>

#include "court/model/audience.h"
#include "court/model/court.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/reforms.h"
#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/deftables.h"
#include "game/model/invariants.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

namespace {

/** Whether a number lies in lo..hi; logs the effect, the parameter and the value if not. */
bool inRange(int32_t value, int32_t lo, int32_t hi, int32_t code, const char* what)
{
    // Both ends count as valid. The call returns the verdict and logs a failure itself, so callers
    // can simply skip their effect. For lo 0 and hi 4, the values 0 and 4 pass while -1 and 5 are
    // logged.
    if (value >= lo && value <= hi) return true;
    logError("[audience] effect #%d: invalid %s (%d) - skipped\n", code, what, value);
    return false;
}

/** An owner an owner effect may name: 2..ownerCount-1 (the Empire deals with others). */
bool ownerOk(int32_t owner, int32_t code)
{
    // Here last is inclusive, hence the minus one; the loops over owners use the same minimum as
    // an exclusive end. Taking the smaller of ownerCount and OWNER_SLOTS keeps the index inside
    // the owner table even if the count exceeds it. With no owner beyond the Empire, the range is
    // empty and every number is refused.
    const int32_t last = (ownerCount < OWNER_SLOTS ? ownerCount : OWNER_SLOTS) - 1;
    return inRange(owner, OWNER_EMPIRE + 1, last, code, "owner");
}

/** Whether an owner takes part as an active race (its computer turn runs). */
bool ownerActive(const COwner& o) { return o.aiActive == 1; }

/** The house of a house effect, 1..7 (logged otherwise). */
bool houseOk(int32_t house, int32_t code) { return inRange(house, HOUSE_ROYAL, HOUSE_LAST, code, "house"); }

/** The effect's subject person, when it is one. */
CPersonnel* subjectOf(const CAudience& rec, int32_t code)
{
    // The person comes from the record, not from the effect's parameters, so one record can aim
    // its person effects at one subject only. Callers must test the result for null before use.
    if (!personnelIdValid(rec.iPerson)) {
        logError("[audience] effect #%d: invalid person (%d) - skipped\n", code, rec.iPerson);
        return nullptr;
    }
    return &personnel[static_cast<size_t>(rec.iPerson)];
}

/** Every active race of the kind (major or minor) other than the Empire. */
template <typename F> void forRaces(bool major, F f)
{
    // An exclusive end, unlike the inclusive one in ownerOk. The loop starts after the Empire, so
    // f is not called for the Empire itself or for the slots before it.
    const int32_t last = ownerCount < OWNER_SLOTS ? ownerCount : OWNER_SLOTS;
    for (int32_t o = OWNER_EMPIRE + 1; o < last; ++o) {
        const COwner& ow = owners[o];
        // An owner is visited when its computer turn runs and the flag for the wanted kind is set.
        // Inactive races are passed over without a log, since this is a filter and not a check of
        // a parameter.
        if (!ownerActive(ow) || !(major ? ow.majorRace : ow.minorRace)) continue;
        f(o);
    }
}

/** A float progress meter += amount (saturated where the load's check ends). */
void progressAdd(int32_t owner, int32_t meter, int32_t amount)
{
    // The integer amount becomes a float here; amounts beyond 2^24 may be rounded, which smaller
    // ones are not.
    diplomacyProgressAdd(owner, meter, static_cast<float>(amount));
}

/** The warning of a house effect given a parameter it does not use. */
void warnExcess(const CAudience& rec, const char* name, int32_t value)
{
    // A warning does not stop the effect: the callers go on and apply it without the surplus
    // value. Type, subtype and value identify the audience that carried the parameter, so that its
    // builder can be found.
    logWarning("%s has excess parameter (=%d)! Audience (%d/%d/%d).\n", name, value, rec.type, rec.subtype, rec.value);
}

/** A person's effective attribute by the test's attribute number (0, 1, 2; else 0). */
int32_t testValue(const CPersonnel& p, int32_t attribute)
{
    // These are the effective attributes, whereas the conditions of the officials system compare
    // the base ones. The same person can therefore pass one and fail the other. An unknown
    // attribute number gives 0 without a log.
    switch (attribute) {
    case 0: return p.competence;
    case 1: return p.loyalty;
    case 2: return p.charisma;
    default: return 0;
    }
}

/** The tests and audits of codes 34 to 37 over every living person. */
void personnelTest(int32_t code, int32_t attribute)
{
    // Entry 0 is left out here and in the other walks over the personnel. The code selects who is
    // examined, and the attribute selects which value they are examined on.
    for (int32_t i = 1; i < personnelCount(); ++i) {
        CPersonnel& p = personnel[static_cast<size_t>(i)];
        if (!p.alive) continue;
        const int32_t value = testValue(p, attribute);
        if (code == AE_COURTIERS_TEST) {
            if (p.courtier) p.courtierTest(value);
        } else if (code == AE_GOVERNORS_AUDIT) {
            // People in other offices are left alone; the attribute value was already read above,
            // but it is used for governors only.
            if (p.office != OFFICE_GOVERNOR) continue;
            // The planet number is range-checked before it indexes planets, so a governor without
            // a valid planet counts as not supervised and has to take the test.
            const bool supervised = p.planet >= 1 && p.planet < PLANET_HARD_NUM && planets[p.planet].megalopolis;
            if (supervised || p.hasTitle(6)) continue;
            // A failed test costs the governor the office at once. The reference p is not used
            // after the removal, and it should stay that way, because personnelRemoveOfficial
            // works on the same entry by its number.
            if (!p.passOfficialTest(value)) personnelRemoveOfficial(i);
        } else if (code == AE_DIPLOMATS_AUDIT) {
            // Diplomats and xeno experts are audited alike, and unlike the governors they have no
            // exemptions.
            if (p.office != OFFICE_DIPLOMAT && p.office != OFFICE_XENO_EXPERT) continue;
            if (!p.passOfficialTest(value)) personnelRemoveOfficial(i);
        } else {
            logError("personnelTest - invalid AE! (%d)\n", code);
        }
    }
}

/** Whether person p passes condition c with parameter v of the officials system; false
 *  (logged) for a bad condition or parameter. */
bool officialsCondition(const CPersonnel& p, int32_t c, int32_t v, CDiceSource& dice)
{
    // Condition 0 is an unused slot and passes, so an effect with fewer conditions than slots is
    // decided by those it has. If every slot is 0, the action reaches every living person.
    switch (c) {
    case 0: return true;
    case AUDIENCE_GROUP_GOVERNORS: return p.office == OFFICE_GOVERNOR;
    case AUDIENCE_GROUP_OFFICERS:
        return p.office == OFFICE_ADMIRAL || p.office == OFFICE_VICE_ADMIRAL || p.office == OFFICE_COMMODORE ||
               p.office == OFFICE_COLONEL;
    case AUDIENCE_GROUP_ADMIRALS: return p.office == OFFICE_ADMIRAL;
    case AUDIENCE_GROUP_VICE_ADMIRALS: return p.office == OFFICE_VICE_ADMIRAL;
    case AUDIENCE_GROUP_COMMODORES: return p.office == OFFICE_COMMODORE;
    // The lower bound on v matters because ministry 0 means no ministry, the value
    // AE_MINISTER_FIRE leaves behind. Without it, a parameter of 0 would match everybody who holds
    // no ministry.
    case AUDIENCE_GROUP_MINISTER: return v >= DEPARTMENT_FIRST && p.ministry == v;
    // The courtier flag is tested together with the seat, so a seat number left on somebody
    // outside the court does not count. Seat 15 still qualifies and seat 16 does not.
    case AUDIENCE_GROUP_HIGH_COURTIERS: return p.courtier && p.courtSeat <= 15;
    case AUDIENCE_GROUP_COURTIERS: return p.courtier != 0;
    // The roll is made anew for each person who gets this far, so v is an individual chance and
    // not a share of the group. A v of 0 lets nobody through and 100 lets everyone through.
    case AUDIENCE_COND_CHANCE: return dice.range(1, 100) <= v;
    // The three conditions from here include the limit and the BELOW ones exclude it. For v = 5, a
    // base competence of 5 passes AT_MOST and fails BELOW.
    case AUDIENCE_COND_COMPETENCE_AT_MOST: return p.baseCompetence <= v;
    case AUDIENCE_COND_LOYALTY_AT_MOST: return p.baseLoyalty <= v;
    case AUDIENCE_COND_CHARISMA_AT_MOST: return p.baseCharisma <= v;
    case AUDIENCE_COND_COMPETENCE_BELOW: return p.baseCompetence < v;
    case AUDIENCE_COND_LOYALTY_BELOW: return p.baseLoyalty < v;
    case AUDIENCE_COND_CHARISMA_BELOW: return p.baseCharisma < v;
    case AUDIENCE_COND_SUPPORTS_HOUSE:
        // A bad parameter fails the condition, so the action is withheld rather than applied to
        // everybody. The check runs per person, so one bad effect can log this line many times.
        if (v < HOUSE_ROYAL || v > HOUSE_LAST) {
            logError("[audience] EX invalid condition parameter (HOUSE)\n");
            return false;
        }
        return p.house == v;
    case AUDIENCE_COND_HAS_TRAIT:
        if (v < 1 || v >= TRAIT_COUNT) {
            logError("[audience] EX invalid condition parameter (TRAIT)\n");
            return false;
        }
        return p.hasTrait(v);
    default: logError("[audience] EX invalid condition (#%d)\n", c); return false;
    }
}

/** Applies action a with parameter q of the officials system to person i. */
void officialsAction(int32_t i, int32_t a, int32_t q)
{
    CPersonnel& p = personnel[static_cast<size_t>(i)];
    // The title array is indexed with q, so q has to lie in 0..31 before it is touched. For the
    // attribute actions q is a signed amount instead, and this flag plays no part.
    const bool flagOk = q >= 0 && q < 32;
    switch (a) {
    case AUDIENCE_ACTION_FIRE: personnelRemoveOfficial(i); return;
    // The amount goes to the base attribute, and a negative q lowers it. The three arguments are
    // competence, loyalty and charisma in that order, as the next two cases show.
    case AUDIENCE_ACTION_COMPETENCE: p.addBaseStats(q, 0, 0); return;
    case AUDIENCE_ACTION_LOYALTY: p.addBaseStats(0, q, 0); return;
    case AUDIENCE_ACTION_CHARISMA: p.addBaseStats(0, 0, q); return;
    case AUDIENCE_ACTION_TITLE_HIGH:
        // Title flags 32..63 are the event flags that follow the 32 titles.
        if (inRange(q, 0, PERSONEVENT_COUNT - 1, AE_OFFICIALS, "title flag")) p.eventFlags[q] = 1;
        return;
    case AUDIENCE_ACTION_GAIN_TRAIT:
    case AUDIENCE_ACTION_LOSE_TRAIT:
        if (inRange(q, 0, 31, AE_OFFICIALS, "trait")) p.traits[q] = a == AUDIENCE_ACTION_GAIN_TRAIT ? 1 : 0;
        return;
    case AUDIENCE_ACTION_SET_TITLE:
    case AUDIENCE_ACTION_CLEAR_TITLE:
        if (flagOk) p.titles[q] = a == AUDIENCE_ACTION_SET_TITLE ? 1 : 0;
        else inRange(q, 0, TITLE_COUNT - 1, AE_OFFICIALS, "title");
        return;
    case AUDIENCE_ACTION_CHANGE_HOUSE:
        // An affiliated person keeps the house, and a house number outside 1..7 is ignored;
        // neither case is logged. The range check also ensures that q fits into the int8_t field.
        if (q >= HOUSE_ROYAL && q <= HOUSE_LAST && !p.hasTrait(TRAIT_AFFILIATED)) p.house = static_cast<int8_t>(q);
        return;
    case AUDIENCE_ACTION_LEAVE_COURT:
        // The flag is cleared before courtUpdate, so that the update already sees the person as no
        // courtier. When several people leave through one effect, the update runs once for each of
        // them.
        p.courtier = 0;
        courtUpdate();
        return;
    default: return;  // actions outside 100..110 do nothing
    }
}

/** The officials-system effect: the conditions on every living person, then the action. */
void officialsSystem(const int32_t* ex, CDiceSource& dice)
{
    // Actions create nobody, so the count is fixed; the reference is taken anew each time.
    for (int32_t i = 1; i < personnelCount(); ++i) {
        // The dead are dropped before any condition is looked at, so they use up no dice rolls.
        if (!personnel[static_cast<size_t>(i)].alive) continue;
        bool pass = true;
        // Testing stops at the first failed condition, so the order of conditions decides who
        // rolls dice. audienceOptionOfficials puts the group first and the chance second: with a
        // chance of 20, a person outside the group draws nothing, and a member passes on 1..20.
        // Swapping them would keep the odds but shift the later rolls.
        for (int32_t k = 0; k < AUDIENCE_EFFECT_CONDITIONS && pass; ++k)
            pass =
                officialsCondition(personnel[static_cast<size_t>(i)], ex[k], ex[AUDIENCE_EFFECT_CONDITIONS + k], dice);
        if (pass) officialsAction(i, ex[AUDIENCE_EX_ACTION], ex[AUDIENCE_EX_ACTION_PARAM]);
    }
}

/** A chance-based change of the subject's base attribute (codes 29 to 33). */
void personChance(const CAudience& rec, int32_t code, int32_t chance, int32_t amount, CDiceSource& dice)
{
    CPersonnel* p = subjectOf(rec, code);
    // The person is checked first, so a record without a valid subject draws no die. With a chance
    // of 30, the rolls 1..30 apply the change; 0 never does and 100 always does.
    if (!p || dice.range(1, 100) > chance) return;
    switch (code) {
    case AE_PERSON_COMPETENCE: p->addBaseStats(amount, 0, 0); break;
    case AE_PERSON_LOYALTY: p->addBaseStats(0, amount, 0); break;
    case AE_PERSON_CHARISMA: p->addBaseStats(0, 0, amount); break;
    case AE_PERSON_AUTHORITY: p->addNobleStats(amount, 0); break;
    // Monarchism arrives here as the remaining code. A new person code routed to this function
    // needs its own case above, or it would change monarchism instead.
    default: p->addNobleStats(0, amount); break;
    }
}

/** One house attribute += amount. */
void houseAttrAdd(int32_t house, int32_t attribute, int32_t amount)
{
    // The caller must have checked both indexes, as nothing is checked here. Saturation keeps a
    // very large amount at the limit instead of wrapping it to the opposite sign.
    houses[house].attributes[attribute] = addSat(houses[house].attributes[attribute], amount);
}

/** Applies one effect slot. */
void executeOne(const CAudience& rec, int32_t slot, CDiceSource& dice)
{
    // The four parameters mean different things from code to code. For effects on one house or one
    // race, a is the target and the amount comes later; for effects on all major or minor races, a
    // is the amount itself.
    const int32_t code = rec.effectKinds[slot];
    const int32_t a = rec.effectParams[slot][0];
    const int32_t b = rec.effectParams[slot][1];
    const int32_t c = rec.effectParams[slot][2];
    const int32_t d = rec.effectParams[slot][3];
    // The number comes from a record, so it is checked before the cast to the enumeration. The
    // switch has no default to catch a stray value, because a default would hide a missing case
    // from the -Wswitch error.
    if (code < 0 || code >= AE_COUNT) {
        logError("[audience] called obsolete/undefined effect #%d (%d,%d)\n", code, a, b);
        return;
    }
    switch (static_cast<EAudienceEffect>(code)) {
    // Unused slots end here. The executor visits every slot, so an empty one does not stop the
    // effects that follow it.
    case AE_NONE:
    case AE_NOEFFECT: return;
    // The conditions and the action travel in effectEx. For effects attached through
    // audienceOptionEffectEx, the ordinary parameters a to d are all zero.
    case AE_OFFICIALS: officialsSystem(rec.effectEx[slot], dice); return;
    case AE_CORONATION_START:
        // The count starts at 1, and only from 0, so a second start while a coronation is under
        // way does not set it back. Stopping returns it to 0, after which a new start is possible.
        if (game.victoryCounters[VICTORYCOUNTER_CORONATION_POSSIBLE] &&
            game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] == 0)
            game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = 1;
        return;
    case AE_CORONATION_STOP: game.victoryCounters[VICTORYCOUNTER_CORONATION_TURN] = 0; return;
    case AE_GLORIOUSACHIEVEMENT:
        if (inRange(a, 0, VICTORYSLOTS - 1, code, "achievement")) game.victorySlots[a].setAchieved(1);
        return;
    // Rounding was done when the option was composed, before its tooltip and cost were set. No
    // second rounding belongs here, or the amount taken could differ from the amount shown to the
    // player.
    case AE_MONEY: game.treasury = addSat(game.treasury, a); return;
    case AE_ROYALMONEY: houseAddWealth(HOUSE_ROYAL, a); return;
    case AE_ADMINPOINTS: game.adminPoints = addSat(game.adminPoints, a); return;
    case AE_FOCUSPOINTS:
        game.focusPoints = floatAddSat(game.focusPoints, static_cast<float>(a), STATEFLOAT_STOCK_LIMIT);
        return;
    case AE_STABILITY:
        // The amount goes into the events term alone, which keeps it apart from the other terms of
        // stability.
        game.stabilityTerms[STABILITYTERM_EVENTS] = addSat(game.stabilityTerms[STABILITYTERM_EVENTS], a);
        return;
    case AE_LEGISLATIONPOINTS:
        // The same amount is added to the stock, to the gain and to the events' own tally. An a of
        // 5 raises each by 5, unless one reaches its limit.
        game.legislation = floatAddSat(game.legislation, static_cast<float>(a), STATEFLOAT_STOCK_LIMIT);
        game.legislationGain = floatAddSat(game.legislationGain, static_cast<float>(a), STATEFLOAT_STOCK_LIMIT);
        // The legislation turn later sets the gain anew: the top bar shows these apart.
        game.turnCounters.legislationFromEvents =
            floatAddSat(game.turnCounters.legislationFromEvents, static_cast<float>(a), STATEFLOAT_STOCK_LIMIT);
        return;
    case AE_REBELS:
    case AE_REBELS2: rebellionAddEventPoints(a); return;
    case AE_EMPIREPERK:
        if (!inRange(a, 0, 255, code, "empire perk")) return;
        // The perk is set before houseUpdateAll, so that the houses are updated with it in force.
        // Gaining the same perk again leaves the flag at 1.
        game.EMPIREPERK[a] = 1;
        houseUpdateAll();
        return;
    case AE_GBONUS:
        if (inRange(a, 0, 255, code, "bonus")) game.GBONUSDefault[a] = addSat(game.GBONUSDefault[a], b);
        return;
    case AE_MODIFIER:
        if (inRange(a, 1, MODIFIER_COUNT - 1, code, "modifier")) modifierActivate(a);
        return;
    case AE_TRIGGEREVENT: scenarioTriggerNextAudience(a); return;
    case AE_TRIGGEREVENT_CHANCE: {
        // One roll decides between two events. With b = 30 and d = 50, 1..30 triggers a, 31..80
        // triggers c and 81..100 triggers nothing. A negative a still takes its 30 rolls but
        // triggers nothing, while with a = 0 those rolls go to c as well, which then has 1..80.
        const int32_t r = dice.range(1, 100);
        if (r <= b && a != 0) {
            if (a > 0) scenarioTriggerNextAudience(a);
        } else if (c > 0 && r - b <= d) {
            scenarioTriggerNextAudience(c);
        }
        return;
    }
    // The field is drawn evenly from 1 to the last one, and a is the number of points. In the next
    // case a is the field and b the points.
    case AE_RESEARCHPOINTS_RANDOMFIELD: researchAddPointsToField(dice.range(1, RESEARCHFIELD_LAST), a); return;
    case AE_RESEARCHPOINTS_FIELDX:
        if (inRange(a, 1, RESEARCHFIELD_LAST, code, "field")) researchAddPointsToField(a, b);
        return;
    case AE_SPECIALWEAPONS:
        if (inRange(a, 0, 4, code, "special weapon"))
            owners[OWNER_EMPIRE].specialWeapons[a] = addSat(owners[OWNER_EMPIRE].specialWeapons[a], b);
        return;
    case AE_REFORMSUPPORT: reformSetPopularSupport(a); return;
    case AE_BANQUETGRANDNESS: game.banquetBonusNext = addSat(game.banquetBonusNext, a); return;
    case AE_PERSON_EXECUTE:
    case AE_PERSON_IMPRISON:
    case AE_GOVERNOR_FIRE:
    case AE_PERSON_REMOVE:
        // subjectOf is called for its check and its log; the removal itself works by the person's
        // number.
        if (subjectOf(rec, code)) personnelRemoveOfficial(rec.iPerson);
        return;
    case AE_MINISTER_FIRE:
        // The ministry is checked before the loop, since a 0 would match everyone without a
        // ministry. The loop does not stop at the first match, so nobody is left holding it, and
        // the department is updated once afterwards.
        if (!inRange(a, DEPARTMENT_FIRST, DEPARTMENT_LAST, code, "ministry")) return;
        for (int32_t i = 1; i < personnelCount(); ++i)
            if (personnel[static_cast<size_t>(i)].ministry == a) personnel[static_cast<size_t>(i)].ministry = 0;
        departmentUpdate(a);
        return;
    case AE_PERSON_COMPETENCE:
    case AE_PERSON_LOYALTY:
    case AE_PERSON_CHARISMA:
    case AE_PERSON_AUTHORITY:
    case AE_PERSON_MONARCHISM: personChance(rec, code, a, b, dice); return;
    case AE_COURTIERS_TEST:
    case AE_GOVERNORS_AUDIT:
    case AE_DIPLOMATS_AUDIT:
    case AE_OFFICES_AUDIT: personnelTest(code, a); return;
    case AE_HOUSEX_STAT:
        // The house is tested first, so a bad house is logged without a second message about the
        // attribute. Any attribute may be named, which makes this the general form of the house
        // effects below.
        if (houseOk(a, code) && inRange(b, 0, HOUSE_ATTRIBUTES - 1, code, "attribute")) houseAttrAdd(a, b, c);
        return;
    case AE_HOUSEX_OPINION:
        if (houseOk(a, code)) houseAttrAdd(a, HOUSEATTR_OPINION_BASE, b);
        return;
    case AE_HOUSEX_FAVORS:
        if (houseOk(a, code)) houseAttrAdd(a, HOUSEATTR_FAVORS, b);
        return;
    case AE_HOUSEX_AUTHORITY:
        if (!houseOk(a, code)) return;
        // Base and current value move by the same amount, so the difference between them is kept.
        // Adding to one alone would leave the two out of step by b. Monarchism is handled in the
        // same way.
        houseAttrAdd(a, HOUSEATTR_AUTHORITY_BASE, b);
        houseAttrAdd(a, HOUSEATTR_AUTHORITY, b);
        return;
    case AE_HOUSEX_MONARCHISM:
        if (!houseOk(a, code)) return;
        houseAttrAdd(a, HOUSEATTR_MONARCHISM_BASE, b);
        houseAttrAdd(a, HOUSEATTR_MONARCHISM, b);
        return;
    case AE_HOUSEX_SUPPORTREFORM:
        if (houseOk(a, code)) {
            // The effect names no reform: the house backs the next one it does not support yet. A
            // result of 0 or less means there is none, and nothing changes.
            const int32_t reform = reformNextUnsupportedByHouse(a);
            if (reform > 0) reformSetHouseSupport(reform, a);
        }
        return;
    case AE_HOUSEX_GRANTFIEF:
    case AE_HOUSEX_REVOKEFIEF: {
        const bool grant = code == AE_HOUSEX_GRANTFIEF;
        if (b != 0) warnExcess(rec, grant ? "AE_HOUSEX_GRANTFIEF" : "AE_HOUSEX_REVOKEFIEF", b);
        if (!houseOk(a, code)) return;
        // A fief moves between the house and the royal house, so the sum over both stays the same.
        // If a is the royal house itself, the two steps cancel out.
        houseAttrAdd(a, HOUSEATTR_EXTRA_FIEFS, grant ? 1 : -1);
        houseAttrAdd(HOUSE_ROYAL, HOUSEATTR_EXTRA_FIEFS, grant ? -1 : 1);
        return;
    }
    case AE_HOUSEX_ISSUESHARES:
    case AE_HOUSEX_FORFEITSHARES:
    case AE_HOUSEX_SHARESTOROYAL:
    case AE_HOUSEX_SHARESFROMROYAL:
        if (c != 0) warnExcess(rec, "AE_HOUSEX_", c);
        if (!houseOk(a, code)) return;
        // Issuing and forfeiting change one house's holding, so the total number of shares
        // changes. The two transfers below change two holdings and keep the total.
        if (code == AE_HOUSEX_ISSUESHARES) houseAttrAdd(a, HOUSEATTR_FED_SHARES, b);
        if (code == AE_HOUSEX_FORFEITSHARES)
            houses[a].attributes[HOUSEATTR_FED_SHARES] =
                addSat(houses[a].attributes[HOUSEATTR_FED_SHARES], -static_cast<int64_t>(b));
        if (code == AE_HOUSEX_SHARESTOROYAL || code == AE_HOUSEX_SHARESFROMROYAL) {
            // For a transfer of 3 shares from house 4 to the royal house, from is 4 and to is the
            // royal house: house 4 loses 3 and the royal house gains 3. The subtraction negates b
            // as a 64-bit number, because the lowest int32_t has no positive counterpart.
            const int32_t to = code == AE_HOUSEX_SHARESTOROYAL ? HOUSE_ROYAL : a;
            const int32_t from = code == AE_HOUSEX_SHARESTOROYAL ? a : HOUSE_ROYAL;
            houses[from].attributes[HOUSEATTR_FED_SHARES] =
                addSat(houses[from].attributes[HOUSEATTR_FED_SHARES], -static_cast<int64_t>(b));
            houses[to].attributes[HOUSEATTR_FED_SHARES] = addSat(houses[to].attributes[HOUSEATTR_FED_SHARES], b);
        }
        return;
    case AE_HOUSEX_MONEYTOROYAL:
    case AE_HOUSEX_MONEYFROMROYAL: {
        if (!houseOk(a, code)) return;
        const int32_t to = code == AE_HOUSEX_MONEYTOROYAL ? HOUSE_ROYAL : a;
        const int32_t from = code == AE_HOUSEX_MONEYTOROYAL ? a : HOUSE_ROYAL;
        // A double holds every int32_t exactly, so negating b in this form cannot overflow as an
        // integer negation could. The payer is charged first and the receiver credited with the
        // same b.
        houseAddWealth(from, truncateToInt32(-static_cast<double>(b)));
        houseAddWealth(to, b);
        return;
    }
    case AE_HOUSEX_ADDGRUDGE:
    case AE_HOUSEX_REMOVEGRUDGE: {
        const bool add = code == AE_HOUSEX_ADDGRUDGE;
        if (b != 0) warnExcess(rec, add ? "AE_HOUSEX_ADDGRUDGE" : "AE_HOUSEX_REMOVEGRUDGE", b);
        if (houseOk(a, code)) houseAttrAdd(a, HOUSEATTR_GRUDGES, add ? 1 : -1);
        return;
    }
    case AE_HOUSEX_GAINPOLITICALAGENDA:
    case AE_HOUSEX_LOSEPOLITICALAGENDA: {
        const bool gain = code == AE_HOUSEX_GAINPOLITICALAGENDA;
        if (c != 0) warnExcess(rec, gain ? "AE_HOUSEX_GAINPOLITICALAGENDA" : "AE_HOUSEX_LOSEPOLITICALAGENDA", c);
        // Here b is the index of an attribute used as a flag. It is set to 1 or 0 rather than
        // counted, so gaining an agenda twice and losing it once leaves the house without it.
        if (houseOk(a, code) && inRange(b, 0, HOUSE_ATTRIBUTES - 1, code, "agenda"))
            houses[a].attributes[b] = gain ? 1 : 0;
        return;
    }
    case AE_POLITICALMARRIAGE: game.politicalMarriages = addSat(game.politicalMarriages, 1); return;
    case AE_RELATIONS_CHANCE:
        // A bad owner ends the effect before the roll, so no die is drawn for it. Otherwise b is
        // the chance in percent and c the change of relations.
        if (!ownerOk(a, code) || dice.range(1, 100) > b) return;
        diplomacyRelationsBonusAdd(a, OWNER_EMPIRE, c);
        diplomacyRecomputeEmpireRelations();
        logNotice("Audience: #%d relationsBonusFromEvents %+d\n", a, c);
        return;
    case AE_RELATIONS_MAJOR:
    case AE_RELATIONS_MINOR:
        // Every matching race gets the full amount a. The relations are recomputed once after the
        // loop, when all the bonuses are in.
        forRaces(code == AE_RELATIONS_MAJOR, [a](int32_t o) { diplomacyRelationsBonusAdd(o, OWNER_EMPIRE, a); });
        diplomacyRecomputeEmpireRelations();
        return;
    case AE_RELATIONS_OTHERS_CHANCE: {
        // One roll decides for all the races together: either every civilized owner except a and
        // the Empire is affected, or none is. Unlike forRaces, the loop does not ask whether the
        // other owner is active.
        if (!ownerOk(a, code) || dice.range(1, 100) > b) return;
        const int32_t last = ownerCount < OWNER_SLOTS ? ownerCount : OWNER_SLOTS;
        for (int32_t o = OWNER_EMPIRE + 1; o < last; ++o)
            if (o != a && owners[o].civilized) diplomacyRelationsBonusAdd(a, o, c);
        diplomacyRecomputeEmpireRelations();
        return;
    }
    case AE_MAKEPEACE:
        if (ownerOk(a, code)) diplomacyMakePeace(OWNER_EMPIRE, a);
        return;
    case AE_DECLAREWAR:
        if (ownerOk(a, code)) diplomacyDeclareWar(OWNER_EMPIRE, a);
        return;
    case AE_TRUCE:
        if (ownerOk(a, code)) diplomacySignTruce(OWNER_EMPIRE, a);
        return;
    case AE_ENDTRUCE:
        if (ownerOk(a, code)) diplomacyEndTruce(OWNER_EMPIRE, a);
        return;
    case AE_TREATY:
        if (!ownerOk(a, code) || !inRange(b, TREATY_FIRST, TREATY_LAST, code, "treaty")) return;
        // Treaties, diplomatic perks and infiltration perks are flags, so granting one twice has
        // no further effect on the flag. The recomputation has to follow the change so that the
        // Empire's relations take it into account.
        owners[a].treaty[b] = 1;
        diplomacyRecomputeEmpireRelations();
        return;
    case AE_DIPLOMATICPERK:
        if (!ownerOk(a, code) || !inRange(b, CONNECTION_FIRST, CONNECTION_LAST, code, "diplomatic perk")) return;
        owners[a].connections[b] = 1;
        diplomacyRecomputeEmpireRelations();
        return;
    case AE_DIPLOMATICPROGRESS:
        if (ownerOk(a, code)) progressAdd(a, DIPLOPROGRESS_INFLUENCE, b);
        return;
    case AE_DIPLOMATICPROGRESS_MINOR:
        forRaces(false, [a](int32_t o) { progressAdd(o, DIPLOPROGRESS_INFLUENCE, a); });
        return;
    case AE_INFILTRATIONPERK:
        if (!ownerOk(a, code) || !inRange(b, INFILTRATIONPERK_FIRST, INFILTRATIONPERK_LAST, code, "infiltration perk"))
            return;
        owners[a].infiltrationPerks[b] = 1;
        diplomacyRecomputeEmpireRelations();
        return;
    case AE_INFILTRATIONPROGRESS:
        if (ownerOk(a, code)) progressAdd(a, DIPLOPROGRESS_INFILTRATION, b);
        return;
    case AE_INFILTRATIONPROGRESS_MINOR:
        forRaces(false, [a](int32_t o) { progressAdd(o, DIPLOPROGRESS_INFILTRATION, a); });
        return;
    case AE_EXPLORATIONTURNS: game.extraExplorationTurns = addSat(game.extraExplorationTurns, a); return;
    case AE_ARTIFACT_RANDOM: logWarning("AE_ARTIFACT_RANDOM not implemented\n"); return;
    case AE_CORRUPTION:
        game.corruptionFromEvents =
            floatAddSat(game.corruptionFromEvents, static_cast<float>(a), STATEFLOAT_STOCK_LIMIT);
        return;
    case AE_OPENRIFTS:
        if (inRange(a, 1, 2, code, "rift action")) actionOpenRifts(a);
        return;
    case AE_MEGASTRUCTURE:
        if (!inRange(a, 0, MEGASTRUCTURE_COUNT - 1, code, "megastructure")) return;
        // Choosing a megastructure discards the progress made so far, even when the same one is
        // chosen again.
        game.megastructureChosen = a;
        game.megastructureProgress = 0;
        return;
    case AE_BUREAUCRACYDOUBLED: game.rampantBureaucracyCount = addSat(game.rampantBureaucracyCount, 1); return;
    case AE_HOUSEX_REPLACELEADERS:
        if (b != 0 || c != 0)
            logWarning("AE_HOUSEX_ has excess parameter/s (=%d,=%d)! Audience (%d/%d/%d).\n", b, c, rec.type,
                       rec.subtype, rec.value);
        if (houseOk(a, code)) houseReplaceLeaders(a);
        return;
    case AE_DIPLOMATICPOINTS:
        // The points are kept with the other race, not with the Empire. This is why a is the owner
        // and b the amount, and why audienceOptionEffect takes the displayed cost of this code
        // from b.
        if (ownerOk(a, code)) owners[a].treatyPoints = addSat(owners[a].treatyPoints, b);
        return;
    case AE_DIPLOMATICPOINTS_MAJOR:
    case AE_DIPLOMATICPOINTS_MINOR:
        forRaces(code == AE_DIPLOMATICPOINTS_MAJOR,
                 [a](int32_t o) { owners[o].treatyPoints = addSat(owners[o].treatyPoints, a); });
        return;
    case AE_TEST: logNotice("[audience] test effect %d %d\n", a, b); return;
    }
}

}  // namespace

/** Applies the 24 effect slots of a record in slot order, with the given dice. */
void audienceExecuteEffects(const CAudience& rec, CDiceSource& dice)
{
    // The order matters in two ways: a later effect works on the state the earlier ones have left,
    // and the effects share one source of dice. Reordering slots can therefore change the result
    // even with the same rolls.
    for (int32_t slot = 0; slot < AUDIENCE_EFFECTS_MAX; ++slot) executeOne(rec, slot, dice);
}

/** Applies the 24 effect slots of a record with the game's dice. */
void audienceExecuteEffects(const CAudience& rec)
{
    CGameDice dice;
    audienceExecuteEffects(rec, dice);
}

// [SECTION] Event modifiers

namespace {

/** One event modifier: id, kind, duration, name, description and up to four effects. */
struct CEventModifierDef {
    int32_t id;
    char kind;
    float duration;
    const char* name;
    const char* description;
    // Each row holds an effect kind and its two parameters. Rows left out of an entry are filled
    // with zeros, and a kind of 0 marks them as unused. A fifth effect needs a larger array here.
    int32_t effects[4][3];
};

// Entries are registered by their id, so their order in the table carries no meaning. The last
// number of an effect is mostly a signed amount, such as -75 for outpost speed, but for
// TECHEFFECT_RESEARCHFIELD it names the field.
const CEventModifierDef EVENT_MODIFIERS[] = {
    {MODIFIER_NEW_DYNASTY_CELEBRATION,
     't',
     1.0f,
     "New Dynasty Celebration",
     "The people celebrate the emergence of the new ruling dynasty.",
     {{TECHEFFECT_HAPPINESS, 0, 10}}},
    {MODIFIER_YOUNG_STARFARING_RACE,
     't',
     3.0f,
     "Young Starfaring Race",
     "Terrans only recently entered the stars era. There are certain inefficiencies regarding exploration and "
     "settlement of new star systems.",
     {{TECHEFFECT_OSTAT, OSTAT_OUTPOST_SPEED, -75},
      {TECHEFFECT_OSTAT, OSTAT_COLONY_SPEED, -75},
      {TECHEFFECT_ARCHAEOLOGY, 0, -50},
      {TECHEFFECT_HAPPINESS, 0, 10}}},
    {MODIFIER_INCOMPETENT_JUDGES,
     't',
     1.0f,
     "Incompetent Judges",
     "Judges of the Empire are plain incompetent.",
     {{TECHEFFECT_HAPPINESS, 0, -10}}},
    {MODIFIER_EXCESSIVE_BUREAUCRACY,
     't',
     2.0f,
     "Excessive Bureaucracy",
     "Bureaucracy runs wild in the Empire. Getting the simplest paper signed and processed takes ages.",
     {{TECHEFFECT_OSTAT, OSTAT_BUREAUCRACY, 25}}},
    {MODIFIER_CORRUPTION,
     't',
     1.0f,
     "Corruption in high places",
     "It is known that the highest rank members of the Empire accepted bribes.",
     {{TECHEFFECT_HAPPINESS, 0, -15}}},
    {MODIFIER_EMPEROR_POISONED,
     't',
     1.0f,
     "Emperor was poisoned",
     "Someone managed to poison the Emperor!",
     {{TECHEFFECT_OSTAT, OSTAT_BUREAUCRACY, 15}}},
    {MODIFIER_PALACE_SABOTEUR,
     't',
     1.0f,
     "Saboteur in palace",
     "There was a bomb planted in the imperial palace. We are still repairing the damage.",
     {{TECHEFFECT_OSTAT, OSTAT_BUREAUCRACY, 10}, {TECHEFFECT_HAPPINESS, 0, -10}}},
    {MODIFIER_BRUTAL_TREATMENT,
     't',
     1.0f,
     "Brutal treatment",
     "The imperial army was sent to disperse protesters.",
     {{TECHEFFECT_HAPPINESS, 0, -30}}},
    {MODIFIER_STRIKERS_IGNORED,
     't',
     1.0f,
     "Strikers demands ignored",
     "Protesters demands were ignored.",
     {{TECHEFFECT_HAPPINESS, 0, -8}, {TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, -10}}},
    {MODIFIER_INDUSTRIAL_INEFFICIENCY,
     't',
     0.5f,
     "Temporary industrial inefficiency",
     "Industry suffers from a short term lack of spare parts and tooling which results in minor drop of manufacturing.",
     {{TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, -5}}},
    {MODIFIER_MILITARY_DRILLS,
     't',
     3.0f,
     "Regular military drills",
     "The imperial fleet and army is drilling vigilantly to protect us from any alien invasion.",
     {{TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 15},
      {TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_ACCURACY, 20},
      {TECHEFFECT_COMBATBONUS, COMBATBONUS_POINT_DEFENSE, 20}}},
    {MODIFIER_DOCTRINE_MANEUVER,
     'p',
     1.0f,
     "Doctrine of Maneuver",
     "...",
     {{TECHEFFECT_COMBATBONUS, COMBATBONUS_THRUSTERS, 30}, {TECHEFFECT_COMBATBONUS, COMBATBONUS_FIGHTER_AGILITY, 20}}},
    {MODIFIER_DOCTRINE_FIREPOWER,
     'p',
     1.0f,
     "Doctrine of Superior Firepower",
     "...",
     {{TECHEFFECT_COMBATBONUS, COMBATBONUS_BEAM_DAMAGE, 20}}},
    {MODIFIER_RESEARCH_BOOST, 't', 1.0f, "Research boost", "...", {{TECHEFFECT_RESEARCHPOINTS, 0, 5}}},
    {MODIFIER_ACADEMIA_CONSTRUCTION,
     'p',
     1.0f,
     "Academia of Construction",
     "Established researchers...",
     {{TECHEFFECT_RESEARCHFIELD, 0, RESEARCHFIELD_CONSTRUCTION}}},
    {MODIFIER_ACADEMIA_BIOCHEMISTRY,
     'p',
     1.0f,
     "Academia of Bio-Chemistry",
     "...",
     {{TECHEFFECT_RESEARCHFIELD, 0, RESEARCHFIELD_BIOCHEMISTRY}}},
    {MODIFIER_COLONIZATION_MEDIUM,
     't',
     2.0f,
     "Medium colonization desire",
     "Everyone wants to be a colonist!",
     {{TECHEFFECT_OSTAT, OSTAT_COLONY_SPEED, 10}}},
    {MODIFIER_COLONIZATION_HIGH,
     't',
     2.0f,
     "High colonization desire",
     "Everyone wants to be a colonist!",
     {{TECHEFFECT_OSTAT, OSTAT_COLONY_SPEED, 20}}},
    {MODIFIER_STOCK_EXCHANGE,
     'p',
     1.0f,
     "Galactic Stock Exchange",
     "Trade between civilized races can be conducted in a more efficient way.",
     {{TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 20}}},
    {MODIFIER_GALACTIC_BANK,
     'p',
     1.0f,
     "Galactic Bank",
     "Borrowing money from gullible aliens can be the way to economic stability.",
     {{TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 20}}},
    {MODIFIER_CENTRALIZATION,
     'p',
     1.0f,
     "Imperial Institutions Centralization",
     "Repelling local regulations makes everything more efficient at the imperial scale.",
     {{TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, 15},
      {TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 2},
      {TECHEFFECT_OSTAT, OSTAT_BUREAUCRACY, 3}}},
    {MODIFIER_PARTIAL_CENTRALIZATION,
     'p',
     1.0f,
     "Imperial Institutions Partial Centralization",
     "Repelling local regulations makes everything more efficient at the imperial scale.",
     {{TECHEFFECT_OSTAT, OSTAT_TAX_EFFICIENCY, 10},
      {TECHEFFECT_OSTAT, OSTAT_CITIES_OUTPUT, 1},
      {TECHEFFECT_OSTAT, OSTAT_BUREAUCRACY, 1}}},
};

}  // namespace

/** Defines the event modifiers 1..25 (ids 17 to 19 stay undefined). */
void modifierDefineEventModifiers()
{
    for (const CEventModifierDef& m : EVENT_MODIFIERS) {
        // The modifier has to be defined before its effects: modifierDefineAddEffect is given no
        // modifier id, so the effects must follow their own definition and come before the next
        // one.
        modifierDefine(m.id, m.kind, m.duration, m.name, m.description);
        // All four rows are looked at and the unused ones skipped. An entry with two effects, such
        // as the palace saboteur, thus makes two calls.
        for (const auto& e : m.effects)
            if (e[0] != 0) modifierDefineAddEffect(e[0], e[1], e[2]);
    }
}
