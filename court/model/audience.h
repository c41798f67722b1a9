// audience.h: the throne room's audiences: the queue record CAudience (its bytes are the
// save format), the queue, the current audience that every builder composes and the
// executor of the effect codes. The codes (AE_), the audience day and the resolution at
// end of turn are in court_services.h.
//
// An audience's content is never stored. A queue record only says what kind of audience it
// is (type, subtype, value, subject, owner, seven arguments); audiencePrepare rebuilds the
// title, text, options, costs, tooltips and effects from it into one composition area,
// audienceCurrent, each time the audience is shown and once more when it is resolved. The
// same record always gives the same audience: a builder draws no dice and changes nothing
// of the game (the random choices of an audience live in the record's arguments, drawn by
// the generator). The player's choice takes effect only at the next end of turn.
//
// Writing an audience type (the builder vocabulary)
// --------------------------------------------------
// A builder is `void build(const CAudience& rec)`, registered in the type table
// (audience_types.cpp, audienceTypeDefine). It reads the record and the game, and composes:
//
//   audienceSetTitle ("Famous explorer visiting");
//   audienceSetText ("...");                      // or audienceSetTextf ("... %s ...", name)
//   audienceAddOption ("This is a difficult time...", false);
//   audienceOptionEffect (AE_NOEFFECT);
//   audienceAddOption ("Of course, I support this noble initiative.", true);   // default
//   audienceOptionEffect (AE_MONEY, -500);
//   audienceOptionEffect (AE_EXPLORATIONTURNS, 4);
//   audienceSetNote ("...");
//
// Effects attach to the option added last. Negative money, Royal House money,
// administrative and focus points (AE_MONEY, AE_ROYALMONEY, AE_ADMINPOINTS,
// AE_FOCUSPOINTS) and diplomatic points (AE_DIPLOMATICPOINTS b) show as the option's costs;
// amounts of AE_MONEY, AE_ROYALMONEY, AE_ADMINPOINTS and of AE_HOUSEX_MONEYTOROYAL /
// AE_HOUSEX_MONEYFROMROYAL (b) are rounded to two significant digits. The last option
// added with isDefault set is the default; an unchosen audience resolves with it (none: no
// effects). At most 12 options and 24 effects per option: more are logged and dropped.
//
// Texts as data: an audience whose options do not depend on the game is a table of
// CAudienceOptionDef rows (text, default flag, up to AUDIENCE_DEF_EFFECTS effects) added by
// audienceAddOptions; a whole fixed audience is a CAudienceDef (title, text, note, rows)
// built by audienceBuildDef. Rows whose amounts scale with a record value use
// audienceAddOptionsScaled (each effect amount a or b marked AUDIENCE_SCALE_A / _B is
// multiplied). Write small builder functions only for what depends on the record or the
// game (names in texts, options offered under a condition); never copy a builder that
// differs only in texts or numbers: make the texts and numbers a table.
//
// Shortcuts: audienceOptionModifier (id) = AE_MODIFIER; audienceOptionTriggerEvent (id) =
// AE_TRIGGEREVENT; audienceOptionOfficials (group, chance, action, parameter) and
// audienceOptionOfficialsIf (..., condition, parameter, ...) = the officials system
// (AE_OFFICIALS): every living person of the group (AUDIENCE_GROUP_) who passes the chance
// and the condition (AUDIENCE_COND_) gets the action (AUDIENCE_ACTION_).
//
// For the audience screen: audiencePrepare (index) composes an audience and writes nothing
// at all, not even the record (preparing the same record twice gives the same audience;
// drawing the current audience changes nothing); audienceChoose (index, option) records a
// choice; audienceFindNextPending pages through the pending ones. The resolution at end of
// turn prepares each record once more and only then records its default and the chosen
// option's effects in it (audienceRecordChoice). Builders must not write the game either:
// a state change belongs in an effect. Hold queue indexes, never references: the queue
// grows while generators run.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "court/model/court_services.h"
#include "gui/model/richtext.h"

// [SECTION] Limits and fixed numbers

/** Options of an audience are numbered 1..12 (slot 0 is never used). */
constexpr int32_t AUDIENCE_OPTIONS_MAX = 12;
/** Effect slots of one option and of a queue record. */
constexpr int32_t AUDIENCE_EFFECTS_MAX = 24;
/** Parameters of one effect slot (a, b, c, d, e; e is always 0). */
constexpr int32_t AUDIENCE_EFFECT_PARAMS = 5;
/** Words of an extended effect block (officials system). */
constexpr int32_t AUDIENCE_EFFECT_EX_WORDS = 13;
/** Conditions of an extended block. */
constexpr int32_t AUDIENCE_EFFECT_CONDITIONS = 5;
/** The seven int32 arguments of a record. */
constexpr int32_t AUDIENCE_ARGS = 7;
/** Audience types 1..49 (0 = the blank entry). */
constexpr int32_t AUDIENCE_TYPE_LAST = 49;
/** Costs of an option: money, Royal House money, focus points, administrative points,
 *  diplomatic points (shown in the sixth value place). */
constexpr int32_t AUDIENCE_COST_MONEY = 0;
constexpr int32_t AUDIENCE_COST_ROYALMONEY = 1;
constexpr int32_t AUDIENCE_COST_FOCUS = 2;
constexpr int32_t AUDIENCE_COST_ADMIN = 3;
constexpr int32_t AUDIENCE_COST_DIPLOMATIC = 4;
constexpr int32_t AUDIENCE_COSTS = 5;

/** Audience types the generators queue (the catalogue gives them their content). */
constexpr int32_t AUDIENCETYPE_VISIT = 1;
constexpr int32_t AUDIENCETYPE_SUMMONED = 2;
constexpr int32_t AUDIENCETYPE_CORONATION = 3;
constexpr int32_t AUDIENCETYPE_TEST = 4;
constexpr int32_t AUDIENCETYPE_TIP = 5;
/** The scenario group 6..14 (value: the scenario event), named by their queue labels;
 *  SCENARIO_ marks a label that a later type has too. */
constexpr int32_t AUDIENCETYPE_REFORM = 6;
constexpr int32_t AUDIENCETYPE_EVENT = 7;
constexpr int32_t AUDIENCETYPE_SPECIAL = 8;  ///< "Special" (also event 42, queued directly)
constexpr int32_t AUDIENCETYPE_EVENT_B = 9;  ///< "Event" as well; no event is of this type
constexpr int32_t AUDIENCETYPE_SCENARIO_ASSASSIN = 10;
constexpr int32_t AUDIENCETYPE_SCENARIO_SABOTAGE = 11;
constexpr int32_t AUDIENCETYPE_DEBATE = 12;
constexpr int32_t AUDIENCETYPE_REPORTER = 13;
constexpr int32_t AUDIENCETYPE_SCENARIO_MANAGEMENT = 14;
constexpr int32_t AUDIENCETYPE_SCENARIO_FIRST = AUDIENCETYPE_REFORM;
constexpr int32_t AUDIENCETYPE_SCENARIO_LAST = AUDIENCETYPE_SCENARIO_MANAGEMENT;
constexpr int32_t AUDIENCETYPE_EXPLORER = 15;
constexpr int32_t AUDIENCETYPE_ASSASSIN = 16;
constexpr int32_t AUDIENCETYPE_SABOTAGE = 17;
constexpr int32_t AUDIENCETYPE_DIPLOMACY = 18;
constexpr int32_t AUDIENCETYPE_ESPIONAGE = 19;
constexpr int32_t AUDIENCETYPE_AMBASSADOR = 20;
constexpr int32_t AUDIENCETYPE_MANAGEMENT = 21;
constexpr int32_t AUDIENCETYPE_MINISTRY_FIRST = 22;  ///< 21 + ministry 1..5
constexpr int32_t AUDIENCETYPE_MINISTRY_LAST = 26;
constexpr int32_t AUDIENCETYPE_COURT = 27;
constexpr int32_t AUDIENCETYPE_ARCHAEOLOGY = 28;
constexpr int32_t AUDIENCETYPE_GRAND_POLITICS = 29;
constexpr int32_t AUDIENCETYPE_HOUSE_FAVOR = 30;
constexpr int32_t AUDIENCETYPE_NOBLE = 31;
constexpr int32_t AUDIENCETYPE_SPY = 32;
constexpr int32_t AUDIENCETYPE_FAMILY = 33;
constexpr int32_t AUDIENCETYPE_SERVANT = 34;
constexpr int32_t AUDIENCETYPE_BANQUET = 35;
constexpr int32_t AUDIENCETYPE_TOURNAMENT = 36;
constexpr int32_t AUDIENCETYPE_CELEBRATION = 37;
constexpr int32_t AUDIENCETYPE_ACTION = 38;
constexpr int32_t AUDIENCETYPE_REBELLION = 39;
constexpr int32_t AUDIENCETYPE_REBEL = 40;
constexpr int32_t AUDIENCETYPE_LOYALIST = 41;
constexpr int32_t AUDIENCETYPE_BOUNTY_HUNTER = 42;
constexpr int32_t AUDIENCETYPE_TRIBUNAL = 43;
constexpr int32_t AUDIENCETYPE_TRIBUNAL_HOUSE = 44;
constexpr int32_t AUDIENCETYPE_PRISONER = 45;
constexpr int32_t AUDIENCETYPE_REBELLION_LATE = 46;
constexpr int32_t AUDIENCETYPE_AMBASSADOR_PEACE = 47;
constexpr int32_t AUDIENCETYPE_AMBASSADOR_WAR = 48;
constexpr int32_t AUDIENCETYPE_SHIP_DESIGNER = 49;

/** Words of an extended effect block. */
constexpr int32_t AUDIENCE_EX_ACTION = 10;
constexpr int32_t AUDIENCE_EX_ACTION_PARAM = 11;

// [SECTION] The queue record

/** One queued audience (1988 bytes, saved raw). */
struct CAudience {
    uint8_t active;  // 0: 1 for every queued audience, 0 for the blank entry 0
    uint8_t done;    // 1: the player chose an option (the blank entry: 1)
    uint8_t pad2[2];
    int32_t type;          // 4: AUDIENCETYPE_ 1..49 (0 the blank entry)
    int32_t subtype;       // 8: meaning by type
    int32_t value;         // 12: meaning by type
    int32_t iPerson;       // 16: subject person (0 = none)
    int32_t owner;         // 20: the owner the audience concerns (1 the Empire)
    uint8_t alienSubject;  // 24: shown by the owner's race portrait
    uint8_t pad25[3];
    int32_t args[AUDIENCE_ARGS];                                         // 28: arguments 1..7 at [0..6]
    int32_t chosenOption;                                                // 56: 1..12 (0 not chosen yet)
    int32_t defaultOption;                                               // 60: 0 none
    int32_t effectKinds[AUDIENCE_EFFECTS_MAX];                           // 64
    int32_t effectParams[AUDIENCE_EFFECTS_MAX][AUDIENCE_EFFECT_PARAMS];  // 160
    int32_t effectEx[AUDIENCE_EFFECTS_MAX][AUDIENCE_EFFECT_EX_WORDS];    // 640
    int32_t reserved1888[24];                                            // 1888
    int32_t reserved1984;                                                // 1984
};
static_assert(std::is_standard_layout<CAudience>::value && std::is_trivially_copyable<CAudience>::value,
              "CAudience is saved raw");
static_assert(sizeof(CAudience) == 1988, "CAudience is 1988 bytes in the save format");
static_assert(offsetof(CAudience, type) == 4 && offsetof(CAudience, iPerson) == 16, "CAudience layout");
static_assert(offsetof(CAudience, alienSubject) == 24 && offsetof(CAudience, args) == 28, "CAudience layout");
static_assert(offsetof(CAudience, chosenOption) == 56 && offsetof(CAudience, effectKinds) == 64, "CAudience layout");
static_assert(offsetof(CAudience, effectParams) == 160 && offsetof(CAudience, effectEx) == 640, "CAudience layout");
static_assert(offsetof(CAudience, reserved1888) == 1888 && offsetof(CAudience, reserved1984) == 1984,
              "CAudience layout");

/** The queue: entry 0 is blank, audiences from 1. Empty between end of turn and the next
 *  audience day. */
extern std::vector<CAudience> audienceQueue;
/** Index of the audience being shown or resolved (0 = none: the list view). */
extern int32_t SELECTED_AUDIENCE;

// [SECTION] The current audience (the composition area; not saved)

/** One option slot of the current audience. */
struct CAudienceOption {
    uint8_t used = 0;
    std::string text;
    int32_t costs[AUDIENCE_COSTS] = {};  ///< AUDIENCE_COST_, shown positive
    CRichText tooltip;
    uint8_t tooltipHasText = 0;
    std::string tooltipText;  ///< what audienceOptionTooltip gave, before the effect lines
    int32_t effectKinds[AUDIENCE_EFFECTS_MAX] = {};
    int32_t effectParams[AUDIENCE_EFFECTS_MAX][AUDIENCE_EFFECT_PARAMS] = {};
    int32_t effectEx[AUDIENCE_EFFECTS_MAX][AUDIENCE_EFFECT_EX_WORDS] = {};
};

/** The audience last built. */
struct CAudienceComposition {
    std::string title;
    std::string text = "-NULL-";
    std::string note;
    CAudienceOption options[AUDIENCE_OPTIONS_MAX + 1];  ///< 1..12 used
    int32_t optionCount = 0;                            ///< options added = the option effects attach to
    int32_t defaultOption = 0;                          ///< the last option added as default, 0 none
    int32_t effectSlot = 0;                             ///< effects attached to the current option so far
    uint8_t recordCosts = 0;                            ///< negative amounts become the option's costs
    uint8_t roundEffects = 0;                           ///< money amounts rounded to significant steps
    uint8_t optionDropped = 0;                          ///< the option added last was beyond the 12th: its tooltip and
                                                        ///< effects are dropped with it
};
extern CAudienceComposition audienceCurrent;

// [SECTION] Queue

/** Appends a record; the blank entry 0 first when the queue is empty. A negative iPerson
 *  is refused (logged). Returns the new index, 0 when refused. */
int32_t audienceAddToQueue(int32_t type, int32_t subtype, int32_t value, int32_t iPerson, int32_t owner,
                           int32_t alienSubject, int32_t a1 = 0, int32_t a2 = 0, int32_t a3 = 0, int32_t a4 = 0,
                           int32_t a5 = 0, int32_t a6 = 0, int32_t a7 = 0);
/** audienceAddToQueue with owner 1, no alien subject and no arguments. */
int32_t audienceAdd(int32_t type, int32_t subtype, int32_t value, int32_t iPerson);
/** audienceAddToQueue with owner 1, no alien subject and the arguments given. */
int32_t audienceAddEx(int32_t type, int32_t subtype, int32_t value, int32_t iPerson, int32_t a1, int32_t a2 = 0,
                      int32_t a3 = 0, int32_t a4 = 0, int32_t a5 = 0, int32_t a6 = 0, int32_t a7 = 0);
/** A queued record's start: active, not done, every other field zero. */
void audienceReset(CAudience& rec);
/** Number of queue entries, the blank entry 0 included (0 when empty). */
int32_t audienceQueueCount();
/** The next pending audience from SELECTED_AUDIENCE forwards (direction >= 0) or
 *  backwards, wrapping past the ends; 0 when none is pending. */
int32_t audienceFindNextPending(int32_t direction);
/** The person holding the office, created when nobody does (the subject of an audience). */
int32_t audienceFindPersonByOffice(int32_t office);
/** Records the player's choice for audience i (option 1..12 of the prepared audience):
 *  chosen option, done flag and the effect copy. False (logged) for a bad index or option. */
bool audienceChoose(int32_t i, int32_t option);
/** The queue label of an audience type ("Event" for types without one, "???" outside
 *  1..49). */
const char* audienceTypeLabel(int32_t type);

// [SECTION] Composition (the builder vocabulary; see the top of this file)

/** Empties the composition area: no options, title and note empty, text "-NULL-", both
 *  flags off. */
void audienceCompositionReset();
void audienceSetTitle(const char* text);
void audienceSetTitlef(const char* format, ...) VK_PRINTF(1, 2);
void audienceSetText(const char* text);
void audienceSetText(const CRichText& text);
void audienceSetTextf(const char* format, ...) VK_PRINTF(1, 2);
void audienceSetNote(const char* text);
void audienceSetNotef(const char* format, ...) VK_PRINTF(1, 2);
/** Adds the next option; the 13th is logged and dropped. Returns the default option. */
int32_t audienceAddOption(const char* text, bool isDefault);
/** The same with a formatted text. */
int32_t audienceAddOptionf(bool isDefault, const char* format, ...) VK_PRINTF(2, 3);
/** Replaces the tooltip text of the option added last. */
void audienceOptionTooltip(const char* text);
/** Attaches an effect to the option added last (the 25th is logged and dropped). */
void audienceOptionEffect(int32_t kind, int32_t a = 0, int32_t b = 0, int32_t c = 0, int32_t d = 0);
/** Attaches an extended effect: the action, its parameter, then five condition pairs. */
void audienceOptionEffectEx(int32_t kind, int32_t action, int32_t actionParam, int32_t c1, int32_t p1, int32_t c2 = 0,
                            int32_t p2 = 0, int32_t c3 = 0, int32_t p3 = 0, int32_t c4 = 0, int32_t p4 = 0,
                            int32_t c5 = 0, int32_t p5 = 0);
/** AE_TRIGGEREVENT with the event id. */
void audienceOptionTriggerEvent(int32_t eventId);
/** AE_MODIFIER with the modifier id. */
void audienceOptionModifier(int32_t modifierId);
/** The officials system: group, chance (condition 300), action and its parameter. */
void audienceOptionOfficials(int32_t group, int32_t chance, int32_t action, int32_t actionParam);
/** The same with one more condition (the third). */
void audienceOptionOfficialsIf(int32_t group, int32_t chance, int32_t condition, int32_t conditionParam, int32_t action,
                               int32_t actionParam);
void audienceSetCostsFromEffects(bool flag);
void audienceSetRoundEffects(bool flag);
/** Constructs, empties and destroys an option slot. */
void audienceOptionInit(CAudienceOption& option);
void audienceOptionReset(CAudienceOption& option);
void audienceOptionFree(CAudienceOption& option);

// [SECTION] Texts as data

/** Effects a table row may carry (more take a builder function). */
constexpr int32_t AUDIENCE_DEF_EFFECTS = 6;
/** Marks for audienceAddOptionsScaled: which amount of an effect is multiplied. */
constexpr int32_t AUDIENCE_SCALE_NONE = 0;
constexpr int32_t AUDIENCE_SCALE_A = 1;
constexpr int32_t AUDIENCE_SCALE_B = 2;

/** One effect of a table row. AE_OFFICIALS rows are the officials system: a the group, b
 *  the chance, c the action, d its parameter, and an optional further condition. */
struct CAudienceEffectDef {
    int32_t kind = AE_NONE;
    int32_t a = 0, b = 0, c = 0, d = 0;
    int32_t scale = AUDIENCE_SCALE_NONE;        ///< which amount audienceAddOptionsScaled multiplies
    int32_t condition = 0, conditionParam = 0;  ///< AE_OFFICIALS: audienceOptionOfficialsIf
};
/** One option of a table: its text, the default mark, its effects (kind 0 ends them). */
struct CAudienceOptionDef {
    const char* text = "";
    bool isDefault = false;
    CAudienceEffectDef effects[AUDIENCE_DEF_EFFECTS] = {};
    const char* tooltip = nullptr;  ///< replaces the tooltip before the effect lines
    /** A house (1..7 or AUDIENCE_ROW_HOUSE_A/_B/_C) whose name fills the text's "%s"; 0 none. */
    int32_t textHouse = 0;
};
/** A fixed audience: title, text, note and its options. */
struct CAudienceDef {
    const char* title = "";
    const char* text = "";
    const char* note = "";
    const CAudienceOptionDef* options = nullptr;
    int32_t optionCount = 0;
};

/** Symbolic parameters of table rows, replaced by audienceAddOptionsBound (no real amount
 *  comes near them): the houses, the owner and the amounts the builder binds, and the house
 *  lists that repeat an effect once per house, in house order. An effect whose a is house
 *  A, B or C bound to no house (0) is left out. */
constexpr int32_t AUDIENCE_ROW_HOUSE_A = -2100000001;   ///< bind.houses[0]
constexpr int32_t AUDIENCE_ROW_HOUSE_B = -2100000002;   ///< bind.houses[1]
constexpr int32_t AUDIENCE_ROW_HOUSE_C = -2100000003;   ///< bind.houses[2]
constexpr int32_t AUDIENCE_ROW_OWNER = -2100000004;     ///< bind.owner
constexpr int32_t AUDIENCE_ROW_AMOUNT_1 = -2100000011;  ///< bind.amounts[0] .. [3]
constexpr int32_t AUDIENCE_ROW_AMOUNT_2 = -2100000012;
constexpr int32_t AUDIENCE_ROW_AMOUNT_3 = -2100000013;
constexpr int32_t AUDIENCE_ROW_AMOUNT_4 = -2100000014;
constexpr int32_t AUDIENCE_ROW_EACH_HOUSE = -2100000021;        ///< a: houses 1..7
constexpr int32_t AUDIENCE_ROW_EACH_GREAT_HOUSE = -2100000022;  ///< a: houses 2..7
constexpr int32_t AUDIENCE_ROW_EACH_OTHER_HOUSE = -2100000023;  ///< a: houses 2..7 but house A
constexpr int32_t AUDIENCE_ROW_AMOUNTS = 4;

/** A table's text with its first "%s" replaced by the name (never used as a format). */
std::string audienceFillName(const char* text, const char* name);

/** What a builder binds to the symbolic parameters of its rows. */
struct CAudienceBind {
    int32_t houses[3] = {};  ///< houses A, B, C
    int32_t owner = 0;
    int32_t amounts[AUDIENCE_ROW_AMOUNTS] = {};
    int32_t factor = 1;  ///< multiplies the amounts marked AUDIENCE_SCALE_A / _B
};

/** Adds the rows as options, in order. */
void audienceAddOptions(const CAudienceOptionDef* rows, int32_t count);
template <size_t N> void audienceAddOptions(const CAudienceOptionDef (&rows)[N])
{
    audienceAddOptions(rows, static_cast<int32_t>(N));
}
/** The same, with the amounts marked AUDIENCE_SCALE_A / _B multiplied by factor. */
void audienceAddOptionsScaled(const CAudienceOptionDef* rows, int32_t count, int32_t factor);
/** The same, with the symbolic parameters and the "%s" of the texts bound. */
void audienceAddOptionsBound(const CAudienceOptionDef* rows, int32_t count, const CAudienceBind& bind);
template <size_t N> void audienceAddOptionsBound(const CAudienceOptionDef (&rows)[N], const CAudienceBind& bind)
{
    audienceAddOptionsBound(rows, static_cast<int32_t>(N), bind);
}
/** Title, text and note (when not empty) and the options of a fixed audience. */
void audienceBuildDef(const CAudienceDef& def);
/** The same with the rows' symbolic parameters bound. */
void audienceBuildDefBound(const CAudienceDef& def, const CAudienceBind& bind);

// [SECTION] Types and preparation

/** A type's builder. */
using AudienceBuilder = void (*)(const CAudience& rec);
/** Registers the builder of a type (1..49); the catalogue of types calls it at start-up. */
void audienceTypeDefine(int32_t type, AudienceBuilder builder);
/** Defines the builders of every audience type (start-up; called again it changes nothing). */
void audienceTypesDefineAll();
/** Rebuilds the current audience from queue record i (composition reset, both flags on,
 *  the type's builder); writes nothing. Returns false (logged) for a bad index. */
bool audiencePrepare(int32_t i);
/** After audiencePrepare (i): the record's default option becomes the composition's, its
 *  chosen option the default when none was chosen, and the chosen option's effects are
 *  copied into it (an option number the rebuilt audience lacks copies no effects). */
void audienceRecordChoice(int32_t i);
/** Composes a record that is not in the queue (no record is written). */
void audienceCompose(const CAudience& rec);
/** What resolving a record writes beyond its effects, which composing it must not: the
 *  spymaster's report turn of the house reported on, and the officials review taking
 *  place (scenario group). Called by audienceResolveAll after the effects. */
void audienceTypeResolved(const CAudience& rec);

// [SECTION] Effects

class CDiceSource;
// An effect names a field of science 1..RESEARCHFIELD_LAST (game/model/bonus_tables.h).
/** Applies the 24 effect slots of a record in order (codes above 82 logged and skipped),
 *  with the game's dice. */
void audienceExecuteEffects(const CAudience& rec);
/** The same with the given dice (the chances and the random field). */
void audienceExecuteEffects(const CAudience& rec, CDiceSource& dice);

// [SECTION] Turn
