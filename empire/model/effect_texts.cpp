// effect_texts.cpp: the texts of effect triples, rare resources and science perks (see
// effect_texts.h). The audience effects are in audience_effect_texts.cpp.
#include "empire/model/effect_texts.h"

#include <cstdio>
#include <string>

#include "court/model/court_services.h"
#include "empire/model/research.h"
#include "engine/core/color_ids.h"
#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/deftables.h"
#include "game/model/records.h"
#include "gui/model/icon_table.h"
#include "gui/model/richtext.h"
#include "gui/model/util.h"
#include "military/model/military_services.h"

namespace {

// The whole literal is the argument, spaces included, so " Scanners" and "Scanners" are two
// different texts to the translator.
const char* T(const char* text) { return textTranslate(text); }

/** "??? {NAME #kind / subtype}" in grey. */
void unknownSubtype(CRichText& rt, const char* table, int32_t kind, int32_t subtype)
{
    // A long table name is cut to fit the buffer rather than overrunning it.
    char buf[96];
    snprintf(buf, sizeof buf, "??? {%s #%d / %d}", table, kind, subtype);
    richTextAppendColored(rt, COLID_GREY, buf);
}

/** A name in a colour, or a grey "???" when the index is bad. */
void nameOrUnknown(CRichText& rt, bool valid, int32_t colour, const char* name)
{
    // The name is passed in already evaluated, so callers must guard their own table lookup and
    // hand over something harmless, such as "", when the index is bad.
    richTextAppendColored(rt, valid ? colour : COLID_GREY, valid ? name : "???");
}

/** The name of field 1..5 ("???" otherwise). */
const char* fieldName(int32_t field)
{
    // The size test is separate from the range test because the table may hold fewer entries than
    // the constants allow. Index 0 is refused although it could exist in the table.
    if (field < 1 || field > RESEARCHFIELD_LAST || static_cast<size_t>(field) >= researchFields.size()) return "???";
    return researchFields[static_cast<size_t>(field)].name;
}

/** Kind 5 (OSTAT) by subtype. */
void textOstat(CRichText& rt, int32_t s, int32_t v)
{
    // Bureaucracy and tax efficiency also have kinds of their own; autoTechEffect sends them here
    // with a fixed subtype, so a wording changed here changes for both routes.
    switch (s) {
    case OSTAT_CITIES_OUTPUT:
        tooltipEffectLineNumber(rt, EFFECTTEXT_MODE_HIGHER, T("Base cities output"), v);
        richTextAppendIcon(rt, ICON_ECONOMY_POINTS);
        return;
    case OSTAT_FOOD_PROCESSING: tooltipEffectLinePercent(rt, 1, T("Food processing efficiency"), v); return;
    case OSTAT_MINERAL_REFINING: tooltipEffectLinePercent(rt, 1, T("Minerals refining efficiency"), v); return;
    case OSTAT_COLONY_SHIPS:
        // Exactly 1 has a singular sentence without a number. Other values print their sign first,
        // so 2 reads "+2 Colonization Ships".
        if (v == 1) {
            richTextAppend(rt, T("Additional Colonization Ship"));
        } else {
            richTextPrintf(rt, "%+d", v);
            richTextAppend(rt, T(" Colonization Ships"));
        }
        return;
    case OSTAT_COLONY_SPEED: tooltipEffectLinePercent(rt, 1, T("Colony settlement speed"), v); return;
    case OSTAT_OUTPOST_SPEED: tooltipEffectLinePercent(rt, 1, T("Outpost construction speed"), v); return;
    case OSTAT_MAX_SQUADRON_TONNAGE:
        tooltipEffectLineNumber(rt, EFFECTTEXT_MODE_HIGHER, T("Maximum squadron tonnage"), v);
        richTextAppendIcon(rt, ICON_TONNAGE);
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, T("Officers are able to command effectively a squadron of a certain size only. "
                                 "Introducing trainings, procedures, electronic command machines can increase this "
                                 "limit."));
        return;
    case OSTAT_TAX_EFFICIENCY: tooltipEffectLinePercent(rt, 1, T("Tax efficiency"), v); return;
    case OSTAT_TRADE_EFFICIENCY: tooltipEffectLinePercent(rt, 1, T("Trade efficiency"), v); return;
    // Here a fall is the good direction: -10 is shown in green and +10 in red.
    case OSTAT_BUREAUCRACY: tooltipEffectLinePercent(rt, EFFECTTEXT_MODE_LOWER, T("Bureaucracy upkeep"), v); return;
    case OSTAT_FOOD_PROCESSORS_MAX:
        tooltipEffectLineNumber(rt, 1, T("Maximum Food Processors (industry building)"), v);
        return;
    case OSTAT_MINERAL_REFINERIES_MAX:
        tooltipEffectLineNumber(rt, 1, T("Maximum Mineral Refineries (industry building)"), v);
        return;
    // An unknown subtype leaves a visible grey mark with its numbers instead of an empty tooltip,
    // which makes a bad table entry easy to trace.
    default: unknownSubtype(rt, "OSTAT", TECHEFFECT_OSTAT, s); return;
    }
}

/** Kind 6 (GBONUS) by subtype; subtypes with a kind of their own give no text. */
void textGbonus(CRichText& rt, int32_t s, int32_t v)
{
    // Unlike the OSTAT texts, an unmatched subtype stays silent here. The archaeology kind also
    // ends in this switch, with its subtype fixed by the caller.
    switch (s) {
    case GBONUS_ARCHAEOLOGY: tooltipEffectLinePercent(rt, 1, T("Archaeology (ruins exploration)"), v); return;
    case GBONUS_PALACE_GUARDS:
        tooltipEffectLinePercent(rt, 1, T("Palace Guards (they protect the Emperor from assassination)"), v);
        return;
    case GBONUS_FOOD_TESTERS:
        tooltipEffectLinePercent(rt, 1, T("Food Testers (they protect the Emperor from poisoned food)"), v);
        return;
    // The sentence speaks of a single advisor and has no place for a number, so a value other than
    // 1 is reported inside the tooltip itself.
    case GBONUS_ADVISORS:
        richTextAppend(rt, T("Additional "));
        richTextAppendColored(rt, COLID_BROWN, T("Advisor"));
        richTextAppend(rt, T(" can be appointed"));
        if (v != 1) richTextAppend(rt, T(" (WARNINIG! value other than =1 passed!)"));
        return;
    // Negative values are the good ones for ship cost and crew, hence the lower mode for both.
    case GBONUS_SHIP_COST:
        tooltipEffectLinePercent(rt, EFFECTTEXT_MODE_LOWER, T("Manufacturing cost of ships"), v);
        richTextAppendIcon(rt, ICON_MANUFACTURING);
        return;
    case GBONUS_CREW:
        tooltipEffectLinePercent(rt, EFFECTTEXT_MODE_LOWER, T("Crew required"), v);
        richTextAppendIcon(rt, ICON_CREW);
        return;
    case GBONUS_MEGALOPOLIS_MAX: tooltipEffectLineNumber(rt, 1, T("Maximum number of Megalopolis Worlds"), v); return;
    default: return;
    }
}

/** Kind 7 (EMPIREPERK) by value; other values give no text. */
void textEmpirePerk(CRichText& rt, int32_t v)
{
    // The value selects the perk and is not an amount, which is why the sentences carry fixed
    // wording and no number from the triple.
    switch (v) {
    case EMPIREPERK_TRITANIUM_DOUBLED:
        richTextAppendColored(rt, COLID_DARKCYAN, T("Tritanium"));
        richTextAppend(rt, " ");
        richTextAppendParenthesized(rt, T("rare resource"));
        richTextAppend(rt, T(" effect doubled"));
        return;
    case EMPIREPERK_EXTRA_EXPLORATION:
        richTextAppend(rt, T("Additional exploration attempt every second turn"));
        return;
    case EMPIREPERK_FREE_BUDGET_POINT: richTextAppend(rt, T("Additional free budget point to spend")); return;
    case EMPIREPERK_ROBOTS_ALLOWED:
        richTextAppend(rt, T("Allows Robots & Androids (intelligent mechanical servants) population type, it will be "
                             "auto manufactured up to a quota determined by the number of cities"));
        return;
    case EMPIREPERK_ROBOTS_DOUBLE_LABOUR:
        richTextAppend(rt, T("Robots & Androids (intelligent mechanical servants) provide double labor output"));
        return;
    default: return;
    }
}

/** Kind 25 (COMBATBONUS) by subtype. */
void textCombatBonus(CRichText& rt, int32_t s, int32_t v)
{
    // The subtype is used directly as the index, so the labels must stay in the order of the
    // COMBATBONUS_ ids. The null in slot 0 only keeps that numbering.
    static const char* const LABELS[] = {nullptr,
                                         "Ground combat",
                                         "HP (Hit Points)",
                                         "Shields",
                                         "Beam weapons damage",
                                         "Beam weapons accuracy",
                                         "PD (Point Defense) weapons",
                                         "Scanners",
                                         "Thrusters",
                                         "Tractor beams",
                                         "Fighters bomb damage",
                                         "Fighters agility (Point Defense fire resistance)"};
    // This check has to come before the label lookup, which has no guard of its own.
    if (s < COMBATBONUS_GROUND || s > COMBATBONUS_FIGHTER_AGILITY) {
        unknownSubtype(rt, "COMBATBONUS", TECHEFFECT_COMBATBONUS, s);
        return;
    }
    tooltipEffectLinePercent(rt, EFFECTTEXT_MODE_HIGHER, T(LABELS[s]), v);
    // Thrusters alone get the extra note. With a value of 10 the line reads "Thrusters +10% (ships
    // are considered heavier by +10%", then the tonnage icon and the rest of the sentence.
    if (s != COMBATBONUS_THRUSTERS) return;
    richTextAppend(rt, " (");
    richTextAppend(rt, T("ships are considered heavier by "));
    richTextPrintf(rt, "%+d%%", v);
    richTextAppendIcon(rt, ICON_TONNAGE);
    richTextAppend(rt, T(" for the purpose of resisting tractor beams"));
    richTextAppend(rt, ")");
}

/** Kind 27: a ship component of a grade, with the multipliers the bonus rebuild uses. */
void textShipComponent(CRichText& rt, int32_t s, int32_t v)
{
    static const char* const NAMES[] = {nullptr, "Computers", "Scanners", "Armor", "Shields", "Powergrid", "Thrusters"};
    // Decided before the names are indexed, so a bad component prints the error word instead of
    // reading past the array.
    const bool known = s >= SHIPCOMPONENT_COMPUTERS && s <= SHIPCOMPONENT_THRUSTERS;
    richTextAppend(rt, T("Ship component: "));
    richTextAppend(rt, known ? T(NAMES[s]) : T("UNDEFINED (ERROR!)"));
    richTextAppend(rt, "\n\n");
    switch (s) {
    // Most components scale linearly: the grade is multiplied by a per-grade constant, and one
    // grade may feed several lines. Computers, for example, give accuracy, point defense and a
    // crew change.
    case SHIPCOMPONENT_COMPUTERS:
        tooltipEffectLinePercent(rt, 1, T(" Beam weapons accuracy"), SHIPGRADE_COMPUTERS_ACCURACY * v);
        richTextAppend(rt, "\n");
        tooltipEffectLinePercent(rt, 1, T(" PD (Point Defense) weapons"), SHIPGRADE_COMPUTERS_PD * v);
        richTextAppend(rt, "\n");
        tooltipEffectLinePercent(rt, EFFECTTEXT_MODE_LOWER, T(" Crew required"), SHIPGRADE_COMPUTERS_CREW * v);
        richTextAppendIcon(rt, ICON_CREW);
        break;
    case SHIPCOMPONENT_SCANNERS: tooltipEffectLinePercent(rt, 1, T(" Scanners"), SHIPGRADE_SCANNERS * v); break;
    // Armor has no multiplier. Each grade from 1 to 3 has its own sentence because the gain
    // differs by ship class; another grade adds no armor line.
    case SHIPCOMPONENT_ARMOR:
        if (v == 1) richTextAppend(rt, T(" Frigates and Destroyers +1 armor\n Cruisers and Battleships +2 armor"));
        if (v == 2)
            richTextAppend(rt, T(" Corvettes and Frigates +1 armor\n Destroyers and Cruisers +2 armor\n Battleships +3 "
                                 "armor"));
        if (v == 3)
            richTextAppend(rt, T(" Corvettes +1 armor\n Frigates +2 armor\n Destroyers +3 armor\n Cruisers +4 armor\n "
                                 "Battleships +6 armor"));
        break;
    case SHIPCOMPONENT_SHIELDS: tooltipEffectLinePercent(rt, 1, T(" Shields"), SHIPGRADE_SHIELDS * v); break;
    case SHIPCOMPONENT_POWERGRID:
        tooltipEffectLinePercent(rt, 1, T(" Beam weapons damage"), SHIPGRADE_POWERGRID_DAMAGE * v);
        richTextAppend(rt, "\n");
        tooltipEffectLinePercent(rt, 1, T(" Tractor beams"), SHIPGRADE_POWERGRID_TRACTOR * v);
        break;
    // Goes through the combat bonus text so that the tractor beam note appears here too. The
    // single space gives the line the indent that the other labels carry inside their literals.
    case SHIPCOMPONENT_THRUSTERS:
        richTextAppend(rt, " ");
        textCombatBonus(rt, COMBATBONUS_THRUSTERS, SHIPGRADE_THRUSTERS * v);
        break;
    // Reached for a component outside the known ids, after the heading has already shown the error
    // word; the type and grade are printed to help find the entry.
    default: {
        char label[96];
        snprintf(label, sizeof label, " Component type:%d grade:%d (not implemented yet)", s, v);
        tooltipEffectLineText(rt, EFFECTTEXT_MODE_NEUTRAL, label, "");
        break;
    }
    }
    // This newline ends the last component line, and the one that opens the next text leaves a
    // blank line before the closing remark.
    richTextAppend(rt, "\n");
    richTextAppend(rt, T("\nOnly one, the best available, component of each type is used."));
}

/** Kind 36 (special effects) by value; other values give no text. */
void textSpecial(CRichText& rt, int32_t v)
{
    // As with the empire perks, the value is a selector. The amounts in these sentences are part
    // of the text, so a changed rule needs its sentence changed by hand.
    switch (v) {
    case SPECIALEFFECT_BANQUETS: richTextAppend(rt, T("All Banquets you organize +1 grandness")); return;
    case SPECIALEFFECT_LOYALTY: richTextAppend(rt, T("Loyalty on all planets +5%")); return;
    case SPECIALEFFECT_GOVERNORS:
        richTextAppend(rt, T("All Governors (old and new) +1 Competence, +1 Loyalty, +1 Charisma"));
        return;
    case SPECIALEFFECT_OFFICERS: richTextAppend(rt, T("All Officers (old and new) +2 Competence")); return;
    case SPECIALEFFECT_BUDGET_PENALTY:
        richTextAppend(rt, T("Penalty for exerting budget (spending more budget points than you have) is halved"));
        return;
    case SPECIALEFFECT_TRITANIUM_SOURCE:
        richTextAppend(rt, T("Additional source of "));
        richTextAppendColored(rt, COLID_DARKCYAN, T("Tritanium"));
        richTextAppend(rt, " ");
        richTextAppendParenthesized(rt, T("rare resource"));
        return;
    case SPECIALEFFECT_SECURITY: richTextAppend(rt, T("Security rating on all planets +10%")); return;
    case SPECIALEFFECT_ROBOTS_DOUBLED:
        richTextAppend(rt, T("Doubled maximum number of robots & androids (intelligent mechanical servants) per "
                             "city."));
        return;
    default: return;
    }
}

// Declared ahead because the two functions call each other: a triple may unlock a project, and the
// project's text prints triples.
void autoTechEffect(CRichText& rt, int32_t kind, int32_t s, int32_t v, int32_t depth);

/** Kind 37: the project's name and, one level deep only, the texts of its effects (a
 *  project whose effects unlock projects cannot make the text recurse). */
void textUnlockProject(CRichText& rt, int32_t v, int32_t depth)
{
    // The bounds are tested first, so the define is not read for an index outside the table.
    // Project 0 counts as invalid.
    const bool valid = v >= 1 && v < PROJECT_COUNT && projectDefines[v].defined != 0;
    richTextAppend(rt, T("Unlock project \""));
    // The inner condition is needed as well: the arguments are evaluated before the call, so
    // without it a bad index would be used on the table.
    nameOrUnknown(rt, valid, COLID_SAND, valid ? T(projectDefines[v].name.c_str()) : "");
    richTextAppend(rt, "\"");
    // At depth 0 the effects follow in brackets. A project unlocked by one of those effects
    // arrives with depth 1 and stops at its name, so two projects that unlock each other still
    // end.
    if (!valid || depth > 0) return;
    richTextAppend(rt, " (");
    richTextSetColorId(rt, COLID_GREY);
    bool first = true;
    const CProjectDefine& p = projectDefines[v];
    for (int32_t i = 0; i < PROJECT_EFFECTS; ++i) {
        // Empty slots are skipped before the separator is written, so effects in slots 0 and 2
        // with slot 1 empty are joined by one comma.
        if (p.kinds[i] == TECHEFFECT_NONE) continue;
        if (!first) richTextAppend(rt, ", ");
        first = false;
        autoTechEffect(rt, p.kinds[i], p.subtypes[i], p.values[i], depth + 1);
        // Effect texts may change or reset the current colour, as the hull blueprint line does, so
        // grey is set again for the next comma and effect.
        richTextSetColorId(rt, COLID_GREY);
    }
    richTextColorReset(rt);
    richTextAppend(rt, ")");
}

/** The text of one triple; depth counts the project texts it is nested in. */
void autoTechEffect(CRichText& rt, int32_t kind, int32_t s, int32_t v, int32_t depth)
{
    // What the two numbers mean depends on the kind. OSTAT, GBONUS, combat bonuses and ship
    // components take the selector from s and the amount from v; perks, edicts, reforms, projects
    // and special effects have the selector in v and do not look at s.
    switch (kind) {
    case TECHEFFECT_NOTIMPLEMENTED: richTextAppendColored(rt, COLID_LIGHTBLUE, T("Not implemented yet")); return;
    case TECHEFFECT_RESEARCHPOINTS: tooltipEffectLinePercent(rt, 1, T("Research points generation"), v); return;
    case TECHEFFECT_RESEARCHFIELD:
        // A value outside the field range is bad data: it is logged and marked with "!!!" in the
        // tooltip.
        if (v < 1 || v > RESEARCHFIELD_LAST) {
            logError("[tooltipAutoTechEffect] RESEARCHFIELD invalid param!\n");
            richTextAppend(rt, "!!!");
            return;
        }
        if (static_cast<size_t>(v) >= researchFields.size()) {
            logFatalError("tooltipAutoTechEffect ResearchField.size()!\n");
            return;
        }
        richTextAppend(rt, T("All "));
        richTextAppendColored(rt, COLID_LIGHTBLUE, fieldName(v));
        richTextAppend(rt, T(" technologies require"));
        // The step is negated for display, so a step of 10 would read " -10%". The colour is fixed
        // to green and not derived from the sign. The temporary string lives until the call
        // returns.
        richTextAppendColored(rt, COLID_GREEN, (" " + std::to_string(-RESEARCHFIELD_COST_STEP) + "%").c_str());
        richTextAppendIcon(rt, ICON_RESEARCH_POINTS);
        return;
    case TECHEFFECT_UNLOCKSCIENCEPERK:
        richTextAppend(rt, T("Unlock science perk "));
        richTextSetColorId(rt, COLID_YELLOW);
        richTextAppend(rt, " (");
        richTextAppend(rt, T(sciencePerkGetName(v)));
        richTextAppend(rt, ") ");
        richTextColorReset(rt);
        return;
    case TECHEFFECT_OSTAT: textOstat(rt, s, v); return;
    case TECHEFFECT_GBONUS:
        // Subtypes outside this range are dropped without a mark, just as textGbonus does for
        // those it has no case for.
        if (s >= 1 && s <= GBONUS_MEGALOPOLIS_MAX) textGbonus(rt, s, v);
        return;
    case TECHEFFECT_EMPIREPERK: textEmpirePerk(rt, v); return;
    case TECHEFFECT_PERSONNEL:
        // The sentence has its numbers, +1 and 5, written into it and so describes one fixed
        // effect; a value other than 1 has no text.
        if (v != 1) {
            richTextAppend(rt, T("UNDEFINED (ERROR!)"));
            return;
        }
        richTextAppend(rt, T("All new Courtiers start with "));
        richTextAppend(rt, T("Loyalty "));
        richTextAppendColored(rt, COLID_LOYALTY, "+1");
        richTextAppend(rt, T(" and are guaranteed to start with at least "));
        richTextAppendColored(rt, COLID_LOYALTY, "5");
        richTextAppend(rt, T(" Loyalty"));
        return;
    case TECHEFFECT_TRIGGEREVENT: {
        // Event numbers start at 0, unlike projects, which start at 1.
        const bool valid = v >= 0 && v < SCENARIO_EVENTS;
        richTextAppend(rt, T("Trigger event \""));
        nameOrUnknown(rt, valid, COLID_DARKCYAN, valid ? scenarioGetEventName(v) : "");
        richTextAppend(rt, "\".");
        return;
    }
    // The department comes from s and the cost change from v. The number leads this line, so the
    // bare value helper is used and the label follows it.
    case TECHEFFECT_DEPARTMENTUPGRADECOST: {
        const bool valid = s >= DEPARTMENT_FIRST && s <= DEPARTMENT_LAST;
        tooltipEffectValuePercent(rt, EFFECTTEXT_MODE_LOWER, v);
        richTextAppend(rt, T(" Cost of "));
        if (valid) {
            char name[96];
            // The colour and the name are both looked up by department, inside the branch that has
            // checked the range.
            snprintf(name, sizeof name, "Ministry of %s", departmentGetName(s));
            richTextAppendColored(rt, departmentGetColor(s), name);
        } else {
            richTextAppendColored(rt, COLID_GREY, "???");
        }
        richTextAppend(rt, T(" expansion"));
        return;
    }
    case TECHEFFECT_UNLOCKEDICT:
        richTextAppend(rt, T("Unlocks edict: "));
        richTextAppendColored(rt, COLID_YELLOW, edictGetName(v).c_str());
        return;
    case TECHEFFECT_REFORMSUPPORT:
        richTextAppend(rt, T("Reform "));
        richTextAppendColored(rt, COLID_YELLOW, effectTextReformName(v));
        richTextAppend(rt, T(" gets popular support"));
        richTextAppend(rt, "\n\n");
        richTextAppendNote(rt, T("Reforms with a popular support take less time to implement."));
        return;
    case TECHEFFECT_SPECOPS:
        tooltipEffectLinePercent(rt, 1, T("Spec Ops"), v);
        richTextAppendIcon(rt, ICON_SPEC_OPS);
        richTextAppend(rt, " (");
        richTextAppendColored(rt, COLID_GREY, T("rebel suppression efficiency during rebellion"));
        richTextAppend(rt, ")");
        return;
    case TECHEFFECT_CORRUPTION: tooltipEffectLinePercent(rt, EFFECTTEXT_MODE_LOWER, T("Corruption"), v); return;
    // This kind and the next two are second routes to texts that already exist; they supply the
    // fixed subtype and pass the value on.
    case TECHEFFECT_BUREAUCRACY: textOstat(rt, OSTAT_BUREAUCRACY, v); return;
    case TECHEFFECT_TAXEFFICIENCY: textOstat(rt, OSTAT_TAX_EFFICIENCY, v); return;
    case TECHEFFECT_ARCHAEOLOGY: textGbonus(rt, GBONUS_ARCHAEOLOGY, v); return;
    // Two kinds share one wording, so a tooltip cannot tell them apart.
    case TECHEFFECT_HAPPINESS:
    case TECHEFFECT_HAPPINESSTEXT: tooltipEffectLineNumber(rt, 1, T("Happiness"), v); return;
    case TECHEFFECT_INFRASTRUCTURE:
        // The plus sign is part of the string, so the value is expected to be positive: 2 reads "
        // +2". The text form is used, which takes its colour from the mode alone.
        tooltipEffectLineText(rt, EFFECTTEXT_MODE_HIGHER, T("Maximum level of planetary infrastructure"),
                              (" +" + std::to_string(v)).c_str());
        return;
    case TECHEFFECT_LEGISLATION: {
        char shown[32];
        // The value is stored in hundredths of a point: 25 reads " +0.25" and 150 reads " +1.50".
        snprintf(shown, sizeof shown, " +%.2f", static_cast<double>(v) / 100.0);
        tooltipEffectLineText(rt, EFFECTTEXT_MODE_HIGHER, T("Legislation points per turn"), shown);
        return;
    }
    case TECHEFFECT_COMMRANGE:
        tooltipEffectLinePercent(rt, 1, T("Imperial Communication Range increased by"), v);
        return;
    case TECHEFFECT_COMBATBONUS: textCombatBonus(rt, s, v); return;
    // Combat perks have no wording, so the value is printed in the subtype's place of the grey
    // mark.
    case TECHEFFECT_COMBATPERK: unknownSubtype(rt, "COMBATPERK", TECHEFFECT_COMBATPERK, v); return;
    case TECHEFFECT_SHIPCOMPONENT: textShipComponent(rt, s, v); return;
    // The subtype picks the hull material and becomes part of the label. The resistance kind below
    // does the same with the beam kind.
    case TECHEFFECT_DAMAGEVSHULL: {
        char label[96];
        snprintf(label, sizeof label, "Damage vs Hull (%s)", shipMaterialName(s));
        tooltipEffectLinePercent(rt, 1, label, v);
        return;
    }
    case TECHEFFECT_RESISTANCEVSWEAPON: {
        char label[96];
        snprintf(label, sizeof label, "Resistance vs Weapon (%s)", shipBeamKindName(s));
        tooltipEffectLinePercent(rt, 1, label, v);
        return;
    }
    // The sentence is fixed at one blueprint; neither the subtype nor the value is read.
    case TECHEFFECT_PROTOTYPE:
        richTextAppend(rt, T("Promote 1 hull blueprint to "));
        richTextAppendColored(rt, COLID_LIGHTBLUE, T("Prototype"));
        return;
    case TECHEFFECT_MODERNIZATION:
        richTextAppendIntSigned(rt, v);
        richTextAppend(rt, T(" Modernization points"));
        richTextSetColorId(rt, COLID_YELLOW);
        richTextAppend(rt, " (");
        richTextAppend(rt, T("all ship classes"));
        richTextAppend(rt, ") ");
        richTextColorReset(rt);
        return;
    // These kinds fix the number of blueprints and the ship sizes by themselves, which leaves the
    // value free to choose the design style.
    case TECHEFFECT_SMALLHULLS2: tooltipHullBlueprints(rt, 2, false, v); return;
    case TECHEFFECT_SMALLHULLS3: tooltipHullBlueprints(rt, 3, false, v); return;
    case TECHEFFECT_LARGEHULLS2: tooltipHullBlueprints(rt, 2, true, v); return;
    case TECHEFFECT_DIPLOMATS: tooltipEffectLinePercent(rt, 1, T("Diplomats Efficiency"), v); return;
    case TECHEFFECT_SPECIAL: textSpecial(rt, v); return;
    case TECHEFFECT_UNLOCKPROJECT: textUnlockProject(rt, v, depth); return;
    case TECHEFFECT_ROBOTSPERCITY:
        tooltipEffectLinePercent(
            rt, 1, T("Maximum number of Robots & Androids (intelligent mechanical servants) per city"), v);
        richTextAppend(rt, T(" (requires "));
        richTextAppendColored(rt, COLID_YELLOW, T("Intelligent mechanical servants"));
        richTextAppend(rt, T(" technology)"));
        return;
    // An unknown kind is shown with its number in grey, so a triple added to the data without a
    // case here can be noticed in the game.
    default: {
        char buf[48];
        snprintf(buf, sizeof buf, "??? (#%d)", kind);
        richTextAppendColored(rt, COLID_GREY, buf);
        return;
    }
    }
}

/** A science perk line's tail: " ", label, the step wording, the field in yellow. */
void perkLineTail(CRichText& rt, int32_t field, int32_t divisor, const char* label, int32_t icon)
{
    // The caller has just written the value, so the icon stands directly behind the number and
    // before the label. An icon of 0 means none.
    if (icon != 0) richTextAppendIcon(rt, icon);
    richTextAppend(rt, " ");
    richTextAppend(rt, label);
    richTextAppend(rt, " ");
    // A divisor of 1 gets its own wording; 3 would read "every 3 levels of ". Values below 1 are
    // expected to have been raised by the caller.
    if (divisor == 1) {
        richTextAppend(rt, T("per level of "));
    } else {
        richTextPrintf(rt, "every %d levels of ", divisor);
    }
    richTextAppendColored(rt, COLID_YELLOW, fieldName(field));
    richTextAppend(rt, T(" field of science."));
}

}  // namespace

// [SECTION] Line builders

/** See effect_texts.h. */
const char* effectTextReformName(int32_t reform)
{
    return reform >= REFORM_FIRST && reform <= REFORM_LAST ? reformGetName(reform) : "???";
}

/** See effect_texts.h. */
int32_t effectTextColour(int32_t mode, int32_t value)
{
    // Zero is not an improvement in either direction, so it is red in both modes. A mode other
    // than these two gives yellow whatever the sign.
    if (mode == EFFECTTEXT_MODE_HIGHER) return value > 0 ? COLID_GREEN : COLID_RED;
    if (mode == EFFECTTEXT_MODE_LOWER) return value < 0 ? COLID_GREEN : COLID_RED;
    return COLID_YELLOW;
}

/** See effect_texts.h. */
void tooltipEffectValuePercent(CRichText& rt, int32_t mode, int32_t value)
{
    char buf[24];
    // The longest result, -2147483648 with its percent sign, takes 13 bytes with the terminator
    // and fits the buffer.
    snprintf(buf, sizeof buf, "%+d%%", value);
    richTextAppendColored(rt, effectTextColour(mode, value), buf);
}

/** See effect_texts.h. */
void tooltipEffectLinePercent(CRichText& rt, int32_t mode, const char* label, int32_t value)
{
    char buf[24];
    // The leading space separates the number from the label, so labels are passed without one at
    // their end.
    snprintf(buf, sizeof buf, " %+d%%", value);
    richTextAppend(rt, label);
    richTextAppendColored(rt, effectTextColour(mode, value), buf);
}

/** See effect_texts.h. */
void tooltipEffectLineNumber(CRichText& rt, int32_t mode, const char* label, int32_t value)
{
    char buf[24];
    snprintf(buf, sizeof buf, " %+d", value);
    richTextAppend(rt, label);
    richTextAppendColored(rt, effectTextColour(mode, value), buf);
}

/** See effect_texts.h. */
void tooltipEffectLineText(CRichText& rt, int32_t mode, const char* label, const char* shown)
{
    richTextAppend(rt, label);
    // The shown text has no sign to judge, so the mode alone decides: 1 is green, 2 is red and the
    // rest yellow.
    const int32_t colour = mode == 1 ? COLID_GREEN : (mode == 2 ? COLID_RED : COLID_YELLOW);
    richTextAppendColored(rt, colour, shown);
}

/** See effect_texts.h. */
void tooltipPerkLinePercent(CRichText& rt, int32_t field, int32_t divisor, int32_t mode, const char* label,
                            int32_t value, int32_t icon)
{
    // The value comes first here, unlike in the effect lines. Beam damage of 5 with a divisor of 1
    // reads "+5% Beam weapons damage per level of ", followed by the field's name and the closing
    // words.
    tooltipEffectValuePercent(rt, mode, value);
    perkLineTail(rt, field, divisor, label, icon);
}

/** See effect_texts.h. */
void tooltipPerkLineNumber(CRichText& rt, int32_t field, int32_t divisor, int32_t mode, const char* label,
                           int32_t value, int32_t icon)
{
    char buf[24];
    // Written without a leading space, because the number opens the line.
    snprintf(buf, sizeof buf, "%+d", value);
    richTextAppendColored(rt, effectTextColour(mode, value), buf);
    perkLineTail(rt, field, divisor, label, icon);
}

/** See effect_texts.h. */
void tooltipHullBlueprints(CRichText& rt, int32_t count, bool largeClasses, int32_t style)
{
    // Slot 0 doubles as the text for a style outside 1..4, which the lookup below relies on.
    static const char* const STYLES[] = {"???", "Command", "Assault", "Support", "Recon"};
    richTextPrintf(rt, "Gain %d", count);
    richTextSetColorId(rt, COLID_YELLOW);
    richTextAppend(rt, " (");
    richTextAppend(rt, T(style >= 1 && style <= 4 ? STYLES[style] : STYLES[0]));
    richTextAppend(rt, T(" design style"));
    richTextAppend(rt, ") ");
    richTextColorReset(rt);
    richTextAppend(rt, T("hull blueprints"));
    richTextSetColorId(rt, COLID_YELLOW);
    richTextAppend(rt, " (");
    // With a count of 2, large classes and style 2 the whole line reads "Gain 2 (Assault design
    // style) hull blueprints (Cruiser or Battleship) ".
    richTextAppend(rt, largeClasses ? T("Cruiser or Battleship") : T("Corvette, Frigate or Destroyer"));
    richTextAppend(rt, ") ");
    richTextColorReset(rt);
}

// [SECTION] Effect triples, rare resources, science perks

/** See effect_texts.h. */
void tooltipAutoTechEffect(CRichText& rt, int32_t kind, int32_t subtype, int32_t value)
{
    // Outside callers start at depth 0, which is what allows a project's effects to be listed
    // once.
    autoTechEffect(rt, kind, subtype, value, 0);
}

namespace {

/** A rare resource with an effect on the tables: its bonus row and how its value reads. */
struct CRareResourceText {
    // Points at the bonus row itself, so the tooltip takes its source limit and values from that
    // row and needs no numbers of its own.
    const CRareResourceBonus* bonus;
    int32_t mode;  ///< EFFECTTEXT_MODE_ of the value
    bool percent;
    // Also the switch between the two layouts: an empty string selects value first with the text
    // after it.
    const char* before;  ///< label before the value ("" when the value comes first)
    const char* after;   ///< text after the value
    // Appended in the layout with a leading label; the rows that put the value first leave it 0.
    int32_t icon;
};

// Luxury foods have no row here. They are recognized by their kind and share one bonus row,
// whichever food it is.
const CRareResourceText RARE_TEXTS[] = {
    {&RAREBONUS_TRITANIUM, 0, true, "", " to HP (Hit Points) of ships.", 0},
    {&RAREBONUS_COPPERIUM, EFFECTTEXT_MODE_LOWER, true, "Manufacturing cost of ships", "", ICON_MANUFACTURING},
    {&RAREBONUS_BRAXIUM, EFFECTTEXT_MODE_HIGHER, true, "Bonus to cities output", "", ICON_ECONOMY_POINTS},
    {&RAREBONUS_DITHRIUM, 0, true, "", " to Beam weapons damage.", 0},
    {&RAREBONUS_THRAX, 0, true, "", " to Shields.", 0},
};

// Indexed by the number of sources, so slot 0 is a filler. The loop that reads it must stop at 3
// even if a bonus allows more sources.
const char* const SOURCES_WORDS[] = {"", "1 source grants ", "2 sources grant ", "3 sources grant "};

}  // namespace

/** See effect_texts.h. */
void tooltipRareResourceEffect(CRichText& rt, int32_t resource)
{
    // The range is tested before the record is read. Resource 0 and undefined entries write
    // nothing.
    if (resource < 1 || resource >= RARERESOURCE_COUNT || rareResources[resource].defined == 0) return;
    const CRareResourceText* row = nullptr;
    for (const CRareResourceText& t : RARE_TEXTS)
        if (t.bonus->resource == resource) row = &t;
    // The kind decides, not the table: a food resource uses the luxury bonus even if a row were
    // found for it.
    const bool luxury = rareResources[resource].kind == RARERESOURCEKIND_FOOD;
    // A resource with neither a row nor the food kind ends here without text. This also guarantees
    // that the row is set wherever it is dereferenced below.
    if (row == nullptr && !luxury) return;
    const CRareResourceBonus& bonus = luxury ? RAREBONUS_LUXURY : *row->bonus;
    // One line per possible number of sources, so a bonus limited to 2 sources prints two lines.
    // The newline goes before each line after the first.
    for (int32_t n = 1; n <= bonus.maxSources && n <= 3; ++n) {
        if (n > 1) richTextAppend(rt, "\n");
        richTextAppend(rt, T(SOURCES_WORDS[n]));
        // The value is asked for each count instead of being multiplied here, so the text makes no
        // assumption about how it grows.
        const int32_t v = rareResourceBonusValue(bonus, n);
        if (luxury) {
            richTextAppendIntSigned(rt, v);
            richTextAppendIcon(rt, ICON_HAPPINESS);
        } else if (row->before[0] != '\0') {
            tooltipEffectLinePercent(rt, row->mode, T(row->before), v);
            richTextAppendIcon(rt, row->icon);
        } else {
            richTextPrintf(rt, "%+d%%", v);
            richTextAppend(rt, T(row->after));
        }
    }
    richTextAppend(rt, "\n");
    richTextAppend(rt, T("Additional sources of this resource grant nothing."));
    // Only the plain values were listed above, so the doubling is told in words and the numbers do
    // not change with the state of research.
    if (resource == RARERESOURCE_TRITANIUM) {
        richTextAppend(rt, "\n\n");
        richTextAppend(rt, T("The effect is doubled if "));
        richTextAppendColored(rt, COLID_LIGHTBLUE, T("Tritanium Metallurgy"));
        richTextAppend(rt, T(" is researched."));
    }
}

/** See effect_texts.h. */
void tooltipSciencePerkEffect(CRichText& rt, int32_t perk)
{
    // The negative test comes first, since a negative number cast to an unsigned size would become
    // huge. Perk 0 is accepted.
    if (perk < 0 || static_cast<size_t>(perk) >= sciencePerks.size()) {
        richTextAppendColored(rt, COLID_LIGHTBLUE, T("This science perk is not implemented yet."));
        return;
    }
    const CSciencePerk& p = sciencePerks[static_cast<size_t>(perk)];
    const int32_t f = p.field;
    // A divisor below 1 is read as 1, so an empty entry reads "per level of " and not "every 0
    // levels of ".
    const int32_t d = p.levelDivisor < 1 ? 1 : p.levelDivisor;
    // The field and the divisor come from the perk's record, but the amounts are literals in the
    // cases below, so a change to a perk's strength has to be repeated here.
    switch (perk) {
    case SCIENCEPERK_MODERNIZATION: tooltipPerkLineNumber(rt, f, d, 1, T("Ship modernization points"), 5, 0); return;
    case SCIENCEPERK_ASSEMBLY_LINE:
        tooltipPerkLineNumber(rt, f, d, 1, T("Base cities output"), 1, ICON_ECONOMY_POINTS);
        return;
    // This perk has two effects, so two full lines are written, each naming the field and the step
    // again.
    case SCIENCEPERK_FOCUSED_BEAMS:
        tooltipPerkLinePercent(rt, f, d, 1, T("Beam weapons damage"), 5, 0);
        richTextAppend(rt, "\n");
        tooltipPerkLinePercent(rt, f, d, 1, T("Tractor beams"), 10, 0);
        return;
    case SCIENCEPERK_ADAPTATIVE_SHIELDS: tooltipPerkLinePercent(rt, f, d, 1, T("Shields"), 5, 0); return;
    // The amount is negative and lower is better, so it appears in green, as does the bureaucracy
    // upkeep further down.
    case SCIENCEPERK_MINIATURIZATION:
        tooltipPerkLinePercent(rt, f, d, EFFECTTEXT_MODE_LOWER, T("Required crew"), -1, 0);
        return;
    case SCIENCEPERK_SCIENTIFIC_EQUIPMENT:
        tooltipPerkLinePercent(rt, f, d, 1, T("Research points gain per turn"), 1, 0);
        return;
    case SCIENCEPERK_THINKING_MACHINES:
        tooltipPerkLinePercent(rt, f, d, EFFECTTEXT_MODE_LOWER, T("Bureaucracy upkeep"), -3, 0);
        return;
    case SCIENCEPERK_DURABLE_MATERIALS: tooltipPerkLinePercent(rt, f, d, 1, T("HP"), 5, 0); return;
    case SCIENCEPERK_PROPAGANDA: tooltipPerkLineNumber(rt, f, d, 1, T("Happiness"), 2, 0); return;
    case SCIENCEPERK_MILITARY_EDUCATION: tooltipPerkLineNumber(rt, f, d, 1, T("Space Academy level"), 1, 0); return;
    case SCIENCEPERK_XENO_CULTURE:
        tooltipPerkLinePercent(rt, f, d, 1, T("Relations with all civilized races"), 1, 0);
        return;
    // A perk that is in the table but has no case gets the same notice as a number outside the
    // table.
    default: richTextAppendColored(rt, COLID_LIGHTBLUE, T("This science perk is not implemented yet.")); return;
    }
}
