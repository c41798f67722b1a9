// modifiers.h: the modifier definitions (named game-wide effects) and their activation
// and expiry.
//
// The definitions are built once at start-up and never saved. Which modifiers are active
// and until which turn lives in CGame (modifierActive, modifierEndTurn) and is saved.
#pragma once
#include <cstdint>
#include <string>

/** Modifier ids 0..255. */
constexpr int32_t MODIFIER_COUNT = 256;
/** Effect slots per modifier. */
constexpr int32_t MODIFIER_EFFECTS = 5;

/** The event modifiers 1..25 (the court defines them, modifierDefineEventModifiers; the
 *  audiences and the new game switch them on); ids 17 to 19 are not defined. */
constexpr int32_t MODIFIER_NEW_DYNASTY_CELEBRATION = 1;   ///< "New Dynasty Celebration"
constexpr int32_t MODIFIER_YOUNG_STARFARING_RACE = 2;     ///< "Young Starfaring Race"
constexpr int32_t MODIFIER_INCOMPETENT_JUDGES = 3;        ///< "Incompetent Judges"
constexpr int32_t MODIFIER_EXCESSIVE_BUREAUCRACY = 4;     ///< "Excessive Bureaucracy"
constexpr int32_t MODIFIER_CORRUPTION = 5;                ///< "Corruption in high places"
constexpr int32_t MODIFIER_EMPEROR_POISONED = 6;          ///< "Emperor was poisoned"
constexpr int32_t MODIFIER_PALACE_SABOTEUR = 7;           ///< "Saboteur in palace"
constexpr int32_t MODIFIER_BRUTAL_TREATMENT = 8;          ///< "Brutal treatment"
constexpr int32_t MODIFIER_STRIKERS_IGNORED = 9;          ///< "Strikers demands ignored"
constexpr int32_t MODIFIER_INDUSTRIAL_INEFFICIENCY = 10;  ///< "Temporary industrial inefficiency"
constexpr int32_t MODIFIER_MILITARY_DRILLS = 11;          ///< "Regular military drills"
constexpr int32_t MODIFIER_DOCTRINE_MANEUVER = 12;        ///< "Doctrine of Maneuver"
constexpr int32_t MODIFIER_DOCTRINE_FIREPOWER = 13;       ///< "Doctrine of Superior Firepower"
constexpr int32_t MODIFIER_RESEARCH_BOOST = 14;           ///< "Research boost"
constexpr int32_t MODIFIER_ACADEMIA_CONSTRUCTION = 15;    ///< "Academia of Construction"
constexpr int32_t MODIFIER_ACADEMIA_BIOCHEMISTRY = 16;    ///< "Academia of Bio-Chemistry"
constexpr int32_t MODIFIER_COLONIZATION_MEDIUM = 20;      ///< "Medium colonization desire"
constexpr int32_t MODIFIER_COLONIZATION_HIGH = 21;        ///< "High colonization desire"
constexpr int32_t MODIFIER_STOCK_EXCHANGE = 22;           ///< "Galactic Stock Exchange"
constexpr int32_t MODIFIER_GALACTIC_BANK = 23;            ///< "Galactic Bank"
constexpr int32_t MODIFIER_CENTRALIZATION = 24;           ///< "Imperial Institutions Centralization"
constexpr int32_t MODIFIER_PARTIAL_CENTRALIZATION = 25;   ///< "Imperial Institutions Partial Centralization"

/** One modifier definition. */
struct CModifierDefine {
    uint8_t defined = 0;
    std::string name;
    std::string description;
    uint8_t permanent = 0;                 ///< 1 for type 'p', 0 for 't'
    float value = 0.0f;                    ///< duration factor of a temporary modifier
    int32_t kinds[MODIFIER_EFFECTS] = {};  ///< TECHEFFECT_ kinds; 0 = empty slot
    int32_t subtypes[MODIFIER_EFFECTS] = {};
    int32_t values[MODIFIER_EFFECTS] = {};
};

/** The definition table, by modifier id. */
extern CModifierDefine modifierTable[MODIFIER_COUNT];

/** Starts the definition of a modifier: type 'p' permanent or 't' temporary. */
void modifierDefine(int32_t id, char type, float value, const char* name, const char* description);
/** Adds an effect triple to the modifier being defined (at most five). */
void modifierDefineAddEffect(int32_t kind, int32_t subtype, int32_t value);
/** Switches a modifier on: for good, or until a turn scaled by the game speed. */
void modifierActivate(int32_t id);
/** The turns a temporary modifier lasts once activated now (0 for a permanent one or a
 *  bad id); modifierActivate and the effect texts share it. */
int32_t modifierDurationTurns(int32_t id);
/** The modifier's name ("???" for an id outside 0..255). */
const char* modifierName(int32_t id);
/** Switches off every temporary modifier whose end turn has come. */
void modifiersExpire();
/** Forgets every definition and the definition state (start-up state). */
void modifiersResetDefinitions();
