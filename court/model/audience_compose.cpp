// audience_compose.cpp: the current audience (the composition area) and the builder
// vocabulary every audience type uses: title, text, note, options with their costs,
// tooltips and effects, the table forms of fixed audiences, the table of types and the
// preparation of a queue record into the current audience.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "empire/model/empire_services.h"
#include "engine/core/log.h"
#include "game/model/record_ids.h"
#include "game/model/rules.h"

CAudienceComposition audienceCurrent;

namespace {

/** The builders of the audience types 1..49 (null: the type builds an empty audience). */
AudienceBuilder g_builders[AUDIENCE_TYPE_LAST + 1] = {};

/** printf into a string. */
std::string formatV(const char* format, va_list args)
{
    char buf[2048];
    std::vsnprintf(buf, sizeof buf, format ? format : "", args);
    return buf;
}

/** The option effects attach to, or null before the first option and after a dropped one. */
CAudienceOption* currentOption()
{
    if (audienceCurrent.optionDropped) return nullptr;
    const int32_t n = audienceCurrent.optionCount;
    return n >= 1 && n <= AUDIENCE_OPTIONS_MAX ? &audienceCurrent.options[n] : nullptr;
}

/** The next effect slot of the current option, or -1 (logged with the caller's name). */
int32_t takeEffectSlot(const char* caller, int32_t kind)
{
    const int32_t slot = audienceCurrent.effectSlot++;
    // The effects of an option beyond the 12th go with it (its error is logged once).
    if (audienceCurrent.optionDropped) return -1;
    if (slot >= AUDIENCE_EFFECTS_MAX || currentOption() == nullptr) {
        logError("[audience] %s(%d) effect option slot out of range [%d] %d\n", caller, SELECTED_AUDIENCE, slot, kind);
        return -1;
    }
    return slot;
}

}  // namespace

// [SECTION] Option slots

/** Constructs an option slot (empty). */
void audienceOptionInit(CAudienceOption& option) { option = CAudienceOption{}; }

/** Empties an option slot: not used, no tooltip, no effects, no costs. */
void audienceOptionReset(CAudienceOption& option)
{
    option.used = 0;
    option.text.clear();
    std::memset(option.costs, 0, sizeof option.costs);
    richTextClear(option.tooltip);
    option.tooltipHasText = 0;
    option.tooltipText.clear();
    std::memset(option.effectKinds, 0, sizeof option.effectKinds);
    std::memset(option.effectParams, 0, sizeof option.effectParams);
    std::memset(option.effectEx, 0, sizeof option.effectEx);
}

/** Releases what an option slot holds. */
void audienceOptionFree(CAudienceOption& option)
{
    audienceOptionReset(option);
    option.text.shrink_to_fit();
}

// [SECTION] Composition

/** Empties the composition area. */
void audienceCompositionReset()
{
    CAudienceComposition& c = audienceCurrent;
    c.recordCosts = c.roundEffects = 0;
    c.defaultOption = c.effectSlot = c.optionCount = 0;
    c.optionDropped = 0;
    c.title.clear();
    c.note.clear();
    c.text = "-NULL-";
    for (CAudienceOption& o : c.options) audienceOptionReset(o);
}

void audienceSetTitle(const char* text) { audienceCurrent.title = text ? text : ""; }
void audienceSetText(const char* text) { audienceCurrent.text = text ? text : ""; }
void audienceSetNote(const char* text) { audienceCurrent.note = text ? text : ""; }

/** The text of a rich text's runs, concatenated. */
void audienceSetText(const CRichText& text)
{
    std::string s;
    for (const CRichTextRun& r : text.runs)
        if (r.op == RICHTEXT_OP_TEXT) s += r.text;
    audienceCurrent.text = s;
}

void audienceSetTitlef(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    audienceCurrent.title = formatV(format, args);
    va_end(args);
}

void audienceSetTextf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    audienceCurrent.text = formatV(format, args);
    va_end(args);
}

void audienceSetNotef(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    audienceCurrent.note = formatV(format, args);
    va_end(args);
}

/** Adds the next option (see audience.h). */
int32_t audienceAddOption(const char* text, bool isDefault)
{
    CAudienceComposition& c = audienceCurrent;
    c.effectSlot = 0;
    c.optionDropped = 0;
    if (c.optionCount >= AUDIENCE_OPTIONS_MAX) {
        logError("audienceAddOption(%d,%s) invalid id (?too many options)\n", c.optionCount + 1, text ? text : "");
        c.optionDropped = 1;
        return c.defaultOption;
    }
    CAudienceOption& o = c.options[c.optionCount + 1];
    audienceOptionReset(o);
    o.used = 1;
    o.text = text ? text : "";
    ++c.optionCount;
    if (isDefault) c.defaultOption = c.optionCount;
    return c.defaultOption;
}

int32_t audienceAddOptionf(bool isDefault, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = formatV(format, args);
    va_end(args);
    return audienceAddOption(text.c_str(), isDefault);
}

/** Replaces the tooltip of the option added last. */
void audienceOptionTooltip(const char* text)
{
    CAudienceOption* o = currentOption();
    if (!o) return;
    richTextSet(o->tooltip, text ? text : "");
    o->tooltipHasText = 1;
    o->tooltipText = text ? text : "";
}

/** Attaches an effect to the option added last (see audience.h). */
void audienceOptionEffect(int32_t kind, int32_t a, int32_t b, int32_t c, int32_t d)
{
    const int32_t slot = takeEffectSlot("audienceOptionEffect", kind);
    if (slot < 0) return;
    CAudienceOption& o = *currentOption();
    if (audienceCurrent.roundEffects) {
        if (kind == AE_MONEY || kind == AE_ROYALMONEY || kind == AE_ADMINPOINTS) a = roundToSignificant(a);
        if (kind == AE_HOUSEX_MONEYTOROYAL || kind == AE_HOUSEX_MONEYFROMROYAL) b = roundToSignificant(b);
    }
    o.effectKinds[slot] = kind;
    const int32_t params[AUDIENCE_EFFECT_PARAMS] = {a, b, c, d, 0};
    std::memcpy(o.effectParams[slot], params, sizeof params);
    if (audienceCurrent.recordCosts) {
        // The option shows what it costs: negative amounts of the currencies (an amount
        // worked out from a house's unclamped values may be INT32_MIN: the cost saturates).
        const int32_t costA = clampToInt32(-static_cast<int64_t>(a)), costB = clampToInt32(-static_cast<int64_t>(b));
        if (a < 0 && kind == AE_MONEY) o.costs[AUDIENCE_COST_MONEY] = costA;
        if (a < 0 && kind == AE_ROYALMONEY) o.costs[AUDIENCE_COST_ROYALMONEY] = costA;
        if (a < 0 && kind == AE_ADMINPOINTS) o.costs[AUDIENCE_COST_ADMIN] = costA;
        if (a < 0 && kind == AE_FOCUSPOINTS) o.costs[AUDIENCE_COST_FOCUS] = costA;
        if (b < 0 && kind == AE_DIPLOMATICPOINTS) o.costs[AUDIENCE_COST_DIPLOMATIC] = costB;
    }
    tooltipAutoAudienceEffectBulleted(o.tooltipHasText != 0 || o.tooltip.hasContent, 0, o.tooltip, kind, a, b, c, d);
}

/** Attaches an extended effect to the option added last (see audience.h). */
void audienceOptionEffectEx(int32_t kind, int32_t action, int32_t actionParam, int32_t c1, int32_t p1, int32_t c2,
                            int32_t p2, int32_t c3, int32_t p3, int32_t c4, int32_t p4, int32_t c5, int32_t p5)
{
    const int32_t slot = takeEffectSlot("audienceOptionEffectEx", kind);
    if (slot < 0) return;
    CAudienceOption& o = *currentOption();
    o.effectKinds[slot] = kind;
    std::memset(o.effectParams[slot], 0, sizeof o.effectParams[slot]);
    const int32_t ex[AUDIENCE_EFFECT_EX_WORDS] = {c1, c2, c3, c4, c5, p1, p2, p3, p4, p5, action, actionParam, 0};
    std::memcpy(o.effectEx[slot], ex, sizeof ex);
    if (kind == AE_OFFICIALS)
        tooltipAutoOfficialsSystemEffect(o.tooltipHasText != 0 || o.tooltip.hasContent, 0, o.tooltip, action,
                                         actionParam, c1, p1, c2, p2, c3, p3, c4, p4, c5, p5);
}

void audienceOptionTriggerEvent(int32_t eventId) { audienceOptionEffect(AE_TRIGGEREVENT, eventId); }
void audienceOptionModifier(int32_t modifierId) { audienceOptionEffect(AE_MODIFIER, modifierId); }

void audienceOptionOfficials(int32_t group, int32_t chance, int32_t action, int32_t actionParam)
{
    audienceOptionEffectEx(AE_OFFICIALS, action, actionParam, group, 0, AUDIENCE_COND_CHANCE, chance);
}

void audienceOptionOfficialsIf(int32_t group, int32_t chance, int32_t condition, int32_t conditionParam, int32_t action,
                               int32_t actionParam)
{
    audienceOptionEffectEx(AE_OFFICIALS, action, actionParam, group, 0, AUDIENCE_COND_CHANCE, chance, condition,
                           conditionParam);
}

void audienceSetCostsFromEffects(bool flag) { audienceCurrent.recordCosts = flag ? 1 : 0; }
void audienceSetRoundEffects(bool flag) { audienceCurrent.roundEffects = flag ? 1 : 0; }

// [SECTION] Texts as data

namespace {

/** A symbolic row parameter bound to its value; other values stay. */
int32_t bindValue(int32_t v, const CAudienceBind& bind)
{
    switch (v) {
    case AUDIENCE_ROW_HOUSE_A: return bind.houses[0];
    case AUDIENCE_ROW_HOUSE_B: return bind.houses[1];
    case AUDIENCE_ROW_HOUSE_C: return bind.houses[2];
    case AUDIENCE_ROW_OWNER: return bind.owner;
    case AUDIENCE_ROW_AMOUNT_1: return bind.amounts[0];
    case AUDIENCE_ROW_AMOUNT_2: return bind.amounts[1];
    case AUDIENCE_ROW_AMOUNT_3: return bind.amounts[2];
    case AUDIENCE_ROW_AMOUNT_4: return bind.amounts[3];
    default: return v;
    }
}

/** Attaches one row effect, once per house when its a names a list of houses. */
void addRowEffect(const CAudienceEffectDef& e, const CAudienceBind& bind)
{
    const int32_t a = mulSat(bindValue(e.a, bind), e.scale == AUDIENCE_SCALE_A ? bind.factor : 1);
    const int32_t b = mulSat(bindValue(e.b, bind), e.scale == AUDIENCE_SCALE_B ? bind.factor : 1);
    const int32_t c = bindValue(e.c, bind), d = bindValue(e.d, bind);
    // An effect on a house the builder left unbound (no such house in the record) is left out.
    if ((e.a == AUDIENCE_ROW_HOUSE_A || e.a == AUDIENCE_ROW_HOUSE_B || e.a == AUDIENCE_ROW_HOUSE_C) && a == 0) return;
    if (e.kind == AE_OFFICIALS) {
        if (e.condition != 0) audienceOptionOfficialsIf(a, b, e.condition, e.conditionParam, c, d);
        else audienceOptionOfficials(a, b, c, d);
        return;
    }
    if (e.a != AUDIENCE_ROW_EACH_HOUSE && e.a != AUDIENCE_ROW_EACH_GREAT_HOUSE &&
        e.a != AUDIENCE_ROW_EACH_OTHER_HOUSE) {
        audienceOptionEffect(e.kind, a, b, c, d);
        return;
    }
    for (int32_t h = e.a == AUDIENCE_ROW_EACH_HOUSE ? HOUSE_ROYAL : HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h)
        if (e.a != AUDIENCE_ROW_EACH_OTHER_HOUSE || h != bind.houses[0]) audienceOptionEffect(e.kind, h, b, c, d);
}

}  // namespace

/** The text with its first "%s" replaced by the name (copied, never used as a format). */
std::string audienceFillName(const char* text, const char* name)
{
    std::string s = text ? text : "";
    const size_t at = s.find("%s");
    if (at != std::string::npos) s.replace(at, 2, name ? name : "");
    return s;
}

/** Adds the rows as options with their symbolic parameters and texts bound. */
void audienceAddOptionsBound(const CAudienceOptionDef* rows, int32_t count, const CAudienceBind& bind)
{
    for (int32_t i = 0; rows && i < count; ++i) {
        const CAudienceOptionDef& row = rows[i];
        if (row.textHouse != 0)
            audienceAddOption(audienceFillName(row.text, houseGetName(bindValue(row.textHouse, bind))).c_str(),
                              row.isDefault);
        else audienceAddOption(row.text, row.isDefault);
        if (row.tooltip) audienceOptionTooltip(row.tooltip);
        for (const CAudienceEffectDef& e : row.effects) {
            if (e.kind == AE_NONE) break;
            addRowEffect(e, bind);
        }
    }
}

/** Adds the rows as options with their amounts multiplied where marked. */
void audienceAddOptionsScaled(const CAudienceOptionDef* rows, int32_t count, int32_t factor)
{
    CAudienceBind bind;
    bind.factor = factor;
    audienceAddOptionsBound(rows, count, bind);
}

void audienceAddOptions(const CAudienceOptionDef* rows, int32_t count) { audienceAddOptionsScaled(rows, count, 1); }

/** Title, text, note and options of a fixed audience, the rows bound. */
void audienceBuildDefBound(const CAudienceDef& def, const CAudienceBind& bind)
{
    audienceSetTitle(def.title);
    audienceSetText(def.text);
    if (def.note && def.note[0]) audienceSetNote(def.note);
    audienceAddOptionsBound(def.options, def.optionCount, bind);
}

/** Title, text, note and options of a fixed audience. */
void audienceBuildDef(const CAudienceDef& def) { audienceBuildDefBound(def, CAudienceBind{}); }

// [SECTION] Types and preparation

/** Registers the builder of a type 1..49. */
void audienceTypeDefine(int32_t type, AudienceBuilder builder)
{
    if (type < 1 || type > AUDIENCE_TYPE_LAST) {
        logError("[audience] audienceTypeDefine - invalid type (%d) - ABORTED\n", type);
        return;
    }
    g_builders[type] = builder;
}

/** The queue label of an audience type. */
const char* audienceTypeLabel(int32_t type)
{
    if (type < 1 || type > AUDIENCE_TYPE_LAST) return "???";
    // A ministry's audiences carry the ministry's name.
    if (type >= AUDIENCETYPE_MINISTRY_FIRST && type <= AUDIENCETYPE_MINISTRY_LAST)
        return departmentGetName(type - AUDIENCETYPE_MINISTRY_FIRST + DEPARTMENT_FIRST);
    switch (type) {
    case AUDIENCETYPE_VISIT: return "Visiting";
    case AUDIENCETYPE_SUMMONED: return "Summoned";
    case AUDIENCETYPE_CORONATION: return "Victory";
    case AUDIENCETYPE_TEST:
    case AUDIENCETYPE_TIP: return "Tip of the Day";
    case AUDIENCETYPE_REFORM: return "Reform";
    case AUDIENCETYPE_EVENT:
    case AUDIENCETYPE_EVENT_B: return "Event";
    case AUDIENCETYPE_SPECIAL: return "Special";
    case AUDIENCETYPE_SCENARIO_ASSASSIN:
    case AUDIENCETYPE_ASSASSIN: return "Assassin";
    case AUDIENCETYPE_SCENARIO_SABOTAGE:
    case AUDIENCETYPE_SABOTAGE: return "Sabotage";
    case AUDIENCETYPE_DEBATE: return "Debate";
    case AUDIENCETYPE_REPORTER: return "Reporter";
    case AUDIENCETYPE_SCENARIO_MANAGEMENT:
    case AUDIENCETYPE_MANAGEMENT: return "Management";
    case AUDIENCETYPE_EXPLORER: return "Adventurer";
    case AUDIENCETYPE_DIPLOMACY: return "Diplomacy";
    case AUDIENCETYPE_ESPIONAGE: return "Espionage";
    case AUDIENCETYPE_AMBASSADOR:
    case AUDIENCETYPE_AMBASSADOR_PEACE:
    case AUDIENCETYPE_AMBASSADOR_WAR: return "Ambassador";
    case AUDIENCETYPE_COURT: return "Court";
    case AUDIENCETYPE_ARCHAEOLOGY: return "Archaeology";
    case AUDIENCETYPE_GRAND_POLITICS: return "Grand Politics";
    case AUDIENCETYPE_HOUSE_FAVOR:
    case AUDIENCETYPE_TRIBUNAL_HOUSE: return "Noble House";
    case AUDIENCETYPE_NOBLE: return "Noble";
    case AUDIENCETYPE_SPY: return "Spy";
    case AUDIENCETYPE_FAMILY: return "Family";
    case AUDIENCETYPE_SERVANT: return "Servant";
    case AUDIENCETYPE_BANQUET: return "Banquet";
    case AUDIENCETYPE_TOURNAMENT: return "Tournament";
    case AUDIENCETYPE_CELEBRATION: return "Celebration";
    case AUDIENCETYPE_ACTION: return "Action";
    case AUDIENCETYPE_REBELLION:
    case AUDIENCETYPE_REBELLION_LATE: return "Rebellion";
    case AUDIENCETYPE_REBEL: return "Rebel";
    case AUDIENCETYPE_LOYALIST: return "Loyalist";
    case AUDIENCETYPE_BOUNTY_HUNTER: return "Bounty Hunter";
    case AUDIENCETYPE_TRIBUNAL: return "Tribunal";
    case AUDIENCETYPE_PRISONER: return "Prisoner";
    case AUDIENCETYPE_SHIP_DESIGNER: return "Ship Designer";
    default: return "Event";
    }
}

/** Builds a record into the current audience; writes nothing but the composition area. */
void audienceCompose(const CAudience& rec)
{
    static bool typesDefined = false;
    if (!typesDefined) {
        typesDefined = true;
        audienceTypesDefineAll();
    }
    audienceCompositionReset();
    audienceSetCostsFromEffects(true);
    audienceSetRoundEffects(true);
    if (rec.type >= 1 && rec.type <= AUDIENCE_TYPE_LAST && g_builders[rec.type]) g_builders[rec.type](rec);
}

/** Rebuilds queue record i into the current audience. */
bool audiencePrepare(int32_t i)
{
    if (i < 0 || i >= audienceQueueCount()) {
        logError("[audience] audiencePrepare - invalid audience id (%d) - ABORTED\n", i);
        audienceCompositionReset();
        return false;
    }
    // The builder gets a copy: generators it calls never run here, but a builder must not
    // see the queue move under a reference either.
    const CAudience rec = audienceQueue[static_cast<size_t>(i)];
    audienceCompose(rec);
    return true;
}

/** Records the default, the chosen option and its effects in queue record i. */
void audienceRecordChoice(int32_t i)
{
    if (i < 0 || i >= audienceQueueCount()) return;
    CAudience& rec = audienceQueue[static_cast<size_t>(i)];
    rec.defaultOption = audienceCurrent.defaultOption;
    if (rec.chosenOption == 0) rec.chosenOption = rec.defaultOption;
    std::memset(rec.effectKinds, 0, sizeof rec.effectKinds);
    std::memset(rec.effectParams, 0, sizeof rec.effectParams);
    std::memset(rec.effectEx, 0, sizeof rec.effectEx);
    const int32_t chosen = rec.chosenOption;
    if (chosen < 1 || chosen > audienceCurrent.optionCount) return;
    const CAudienceOption& o = audienceCurrent.options[chosen];
    std::memcpy(rec.effectKinds, o.effectKinds, sizeof rec.effectKinds);
    std::memcpy(rec.effectParams, o.effectParams, sizeof rec.effectParams);
    std::memcpy(rec.effectEx, o.effectEx, sizeof rec.effectEx);
}
