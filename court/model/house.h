// house.h: the noble houses: the CHouse record (its bytes are the save format), the
// eight records (0 no house, 1 the Royal House, 2..7 the great noble houses), their
// numbered attributes, the political agendas and house perks, the creation of the
// houses at new game, the derived values recomputed by houseUpdateAll, the houses' turn
// with wealth, estates and fiefs, and the queries other subsystems use.
//
// Derived values are recomputed from scratch (houseUpdateAll), so calling it again
// changes nothing. Every house number read from a record is range-checked.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

// [SECTION] Numbers and attributes

/** House records: 0 holds no house, 1 is the Royal House, 2..7 the great noble houses. */
constexpr int32_t HOUSE_SLOTS = 8;
constexpr int32_t HOUSE_ROYAL = 1;
constexpr int32_t HOUSE_FIRST_GREAT = 2;
constexpr int32_t HOUSE_LAST = 7;
/** Longest house name written (bytes, cut on a character boundary). */
constexpr size_t HOUSE_NAME_MAX = 39;
/** Attributes of a house (CHouse::attributes). */
constexpr int32_t HOUSE_ATTRIBUTES = 224;

/** House ranks. */
constexpr int32_t HOUSERANK_BARON = 1;
constexpr int32_t HOUSERANK_COUNT = 2;
constexpr int32_t HOUSERANK_DUKE = 3;
constexpr int32_t HOUSERANK_EMPEROR = 4;

/** Relations levels with the Emperor (attribute 1). */
constexpr int32_t RELATIONS_HOSTILE = 1;
constexpr int32_t RELATIONS_NEUTRAL = 4;
constexpr int32_t RELATIONS_UNION = 7;
/** houseRelationsLevel gives a stored level beyond this either way as this. */
constexpr int32_t HOUSE_RELATIONS_LEVEL_LIMIT = 1000;

/** Attribute numbers (the numbers the audience effects use). */
constexpr int32_t HOUSEATTR_RELATIONS = 1;
constexpr int32_t HOUSEATTR_OPINION_BASE = 2;
constexpr int32_t HOUSEATTR_GRUDGES = 3;
constexpr int32_t HOUSEATTR_FAVORS = 4;
constexpr int32_t HOUSEATTR_SECRETS = 5;
constexpr int32_t HOUSEATTR_FED_SHARES = 6;
constexpr int32_t HOUSEATTR_AUTHORITY_BASE = 7;
constexpr int32_t HOUSEATTR_AUTHORITY_MEMBERS = 8;
constexpr int32_t HOUSEATTR_AUTHORITY_MINISTRIES = 9;
constexpr int32_t HOUSEATTR_AUTHORITY_FIEFS = 10;
constexpr int32_t HOUSEATTR_AUTHORITY_ESTATE = 11;
constexpr int32_t HOUSEATTR_AUTHORITY_COURT = 12;
constexpr int32_t HOUSEATTR_AUTHORITY_STABILITY = 13;
constexpr int32_t HOUSEATTR_AUTHORITY = 14;
constexpr int32_t HOUSEATTR_MONARCHISM_BASE = 15;
constexpr int32_t HOUSEATTR_MONARCHISM_MEMBERS = 16;
constexpr int32_t HOUSEATTR_MONARCHISM_MINISTRIES = 17;
constexpr int32_t HOUSEATTR_MONARCHISM_FIEFS = 18;
constexpr int32_t HOUSEATTR_MONARCHISM = 19;
constexpr int32_t HOUSEATTR_SQUADRONS = 20;          ///< written by the military
constexpr int32_t HOUSEATTR_FIEF_QUOTA = 21;
constexpr int32_t HOUSEATTR_EXTRA_FIEFS = 22;
constexpr int32_t HOUSEATTR_HOSTILE = 39;
constexpr int32_t HOUSEATTR_SEASONAL_GIFTS = 40;
constexpr int32_t HOUSEATTR_GRUDGES_RESOLVED = 41;
constexpr int32_t HOUSEATTR_NEWGAME_VALUE = 42;      ///< set at new game; nothing reads it
constexpr int32_t HOUSEATTR_PERSUADED = 43;
constexpr int32_t HOUSEATTR_REBEL_CHANCE = 65;
constexpr int32_t HOUSEATTR_JOINED_REBELS = 66;
constexpr int32_t HOUSEATTR_USURPER = 67;
constexpr int32_t HOUSEATTR_AFTER_REBELLION = 68;

/** Political agendas: held while the attribute of the same number is 1. */
constexpr int32_t AGENDA_FIRST = 28;
constexpr int32_t AGENDA_LAST = 38;  ///< 36..38 are slots that are never set
constexpr int32_t AGENDA_RULING_DYNASTY = 28;
constexpr int32_t AGENDA_DESIRES_THRONE = 29;
constexpr int32_t AGENDA_RIVAL = 30;
constexpr int32_t AGENDA_FEUD = 31;
constexpr int32_t AGENDA_ALLY = 32;
constexpr int32_t AGENDA_MINISTRIES = 33;
constexpr int32_t AGENDA_COURT_INFLUENCE = 34;
constexpr int32_t AGENDA_HONORARY_TITLES = 35;

/** House perks (rows 1..12 of the perk table). */
constexpr int32_t HOUSEPERK_ROWS = 13;
constexpr int32_t HOUSEPERK_EFFECTS = 12;

/** Balance constants of the houses. */
constexpr float HOUSE_AUTHORITY_PER_MINISTER = 5.0f;
constexpr float HOUSE_MONARCHISM_PER_MINISTER = 3.0f;
constexpr int32_t HOUSE_MINISTERS_COUNTED = 3;
constexpr float HOUSE_AUTHORITY_PER_FIEF = 0.5f;
constexpr float HOUSE_MONARCHISM_PER_FIEF = 0.5f;
constexpr int32_t HOUSE_FIEFS_COUNTED = 24;
constexpr float HOUSE_AUTHORITY_PER_ESTATE = 2.0f;
constexpr float HOUSE_AUTHORITY_PER_INFLUENCE = 0.5f;
constexpr int32_t HOUSE_ROYAL_STABILITY_AUTHORITY = 9;
constexpr int32_t HOUSE_ROYAL_STABILITY_THRESHOLD = 90;
constexpr int32_t HOUSE_OPINION_PER_MONARCHISM = 3;
constexpr int32_t HOUSE_OPINION_PER_GRUDGE = -30;
constexpr int32_t HOUSE_OPINION_PER_CENTRALIZATION = -15;

// The colour schemes and crests a house may use (HOUSE_COLOUR_SCHEMES, HOUSE_CRESTS) are
// in records.h, beside the Royal House's choice at set-up.

// [SECTION] The record

/** One house (1236 bytes, saved raw as a block of eight). */
struct CHouse {
    uint8_t active;              // 0: 1 for houses 1..7 after new game
    uint8_t number;              // 1: house number 1..7
    char name[42];               // 2: at most 39 characters written
    int32_t rank;                // 44: HOUSERANK_
    int32_t namingPeople;        // 48: people of the house members' names
    int32_t head;                // 52: head of the house (person index)
    int32_t headIsWoman;         // 56
    int32_t crest;               // 60: crest image number
    int32_t colourScheme;        // 64: 1-based row of the house colour tables
    int32_t uniformColour;       // 68: uniform colour of the members' portraits
    uint8_t baseColour[3];       // 72
    uint8_t darkColour[3];       // 75: base x 0.6
    uint8_t outlineColour[3];    // 78
    uint8_t pad81[3];
    int32_t homeworld;           // 84
    int32_t fiefsHeld;           // 88: recomputed
    int32_t fiefCities;          // 92: cities on the fiefs held, recomputed
    int32_t billVoteBonus;       // 96: regular-bill vote bonus (council)
    int32_t amendmentVoteBonus;  // 100: amendment vote bonus (council)
    uint8_t billVote[32];        // 104: 1 FOR, 255 AGAINST, by bill
    int8_t billVoteRoll[32];     // 136: 1..100, by bill
    int32_t billVoteChance[32];  // 168: 0..100, by bill
    float legislationTerm;       // 296: relations term of the legislation turn
    int32_t spymasterReportTurn; // 300: -99 when none
    int32_t ministers;           // 304: recomputed
    int32_t courtInfluence;      // 308: written by the court
    int32_t honoraryTitles;      // 312: titles held by members, recomputed
    float courtTerm;             // 316: written by the court
    int32_t estateLevel;         // 320
    int32_t wealth;              // 324: the house treasury
    int32_t income;              // 328: income of the last turn
    int32_t rankIncome;          // 332: rank income of the last turn
    int32_t fedDividend;         // 336: F.E.D. dividend of the last turn
    int32_t attributes[HOUSE_ATTRIBUTES]; // 340: HOUSEATTR_, agendas 28..38

    /** The defaults of a record (program start and new game); the colours stay. */
    void setDefaults();
};

static_assert(std::is_standard_layout<CHouse>::value && std::is_trivially_copyable<CHouse>::value, "CHouse is saved raw");
static_assert(sizeof(CHouse) == 1236, "CHouse is 1236 bytes in the save format");
static_assert(offsetof(CHouse, name) == 2 && offsetof(CHouse, rank) == 44 && offsetof(CHouse, head) == 52, "CHouse layout");
static_assert(offsetof(CHouse, crest) == 60 && offsetof(CHouse, colourScheme) == 64, "CHouse layout");
static_assert(offsetof(CHouse, baseColour) == 72 && offsetof(CHouse, darkColour) == 75, "CHouse layout");
static_assert(offsetof(CHouse, outlineColour) == 78 && offsetof(CHouse, homeworld) == 84, "CHouse layout");
static_assert(offsetof(CHouse, billVote) == 104 && offsetof(CHouse, billVoteRoll) == 136, "CHouse layout");
static_assert(offsetof(CHouse, billVoteChance) == 168 && offsetof(CHouse, legislationTerm) == 296, "CHouse layout");
static_assert(offsetof(CHouse, ministers) == 304 && offsetof(CHouse, courtTerm) == 316, "CHouse layout");
static_assert(offsetof(CHouse, estateLevel) == 320 && offsetof(CHouse, wealth) == 324, "CHouse layout");
static_assert(offsetof(CHouse, fedDividend) == 336 && offsetof(CHouse, attributes) == 340, "CHouse layout");

/** The eight house records, by house number. */
extern CHouse houses[HOUSE_SLOTS];

/** Whether house is 1..7. */
bool houseIdValid(int32_t house);
/** Every record back to its program-start defaults (colours zero). */
void houseResetAll();

// [SECTION] Definitions (start-up)

/** One house perk: a name, an icon and up to 12 effect triples. */
struct CHousePerk {
    const char* name = "";
    const char* icon = "";
    int32_t kinds[HOUSEPERK_EFFECTS] = {};
    int32_t subtypes[HOUSEPERK_EFFECTS] = {};
    int32_t values[HOUSEPERK_EFFECTS] = {};
    int32_t count = 0;
};

/** The house perk table, rows 1..12 (row 0 empty). */
extern CHousePerk housePerks[HOUSEPERK_ROWS];

/** The council bills, then the house perks, then the political agendas 28..35. */
void houseDefinitionsInit();
/** Fills the house perk table. */
void housePerkDefineTechEffect();
/** Starts a perk row: its name and icon, no effects yet. */
void housePerkBegin(int32_t row, const char* name, const char* icon);
/** Adds an effect triple to the row begun last; the thirteenth is refused (logged). */
void housePerkAddEffect(int32_t kind, int32_t subtype, int32_t value);
/** Always false: no house holds a perk. */
bool houseHasPerk(int32_t house, int32_t perk);

// [SECTION] New game and turn

/** Creates the houses, their heads, members and servants, agendas and opinions. */
void houseNewGame();
/** The houses' turn: wealth and estates, then houseUpdateAll, the fiefs and the court's totals. */
void houseEndTurn();
/** Recomputes every derived value of the houses from scratch. */
void houseUpdateAll();
/** Shares the core worlds among the houses as fiefs. */
void houseDistributeFiefs();
/** Attribute 40 := 0 (records 0..7). */
void houseResetSeasonalGifts(int32_t house);
/** Replaces the head and then the spouse of a house (1..7). */
void houseReplaceLeaders(int32_t house);
/** Replaces the living member with the role (3 head, 2 spouse) by a new noble. */
void houseReplaceMemberByRank(int32_t house, int32_t role);

// [SECTION] Queries

/** The house's name; "" for record 0, "???" (logged) for a bad number. */
const char* houseGetName(int32_t house);
/** Whether house 1..7 is active. */
bool houseIsActive(int32_t house);
/** The house's relations level with the Emperor (attribute 1); 4 for a bad number. */
int32_t houseRelationsLevel(int32_t house);
/** The house's opinion of the Emperor. */
int32_t houseGetOpinion(int32_t house);
/** The agenda's opinion term for the house; 0 when the house does not hold it. */
int32_t houseAgendaOpinionBonus(int32_t agenda, int32_t house);
/** The sum of the agenda terms over agendas 28..38. */
int32_t houseAgendaOpinionTotal(int32_t house);
/** Highest relations level: 7 - grudges (at least 2), lowered by agendas 29, 30, 31. */
int32_t houseRelationsCap(int32_t house);
/** Translated name of a relations level 1..7; "???" otherwise. */
const char* houseRelationLevelName(int32_t level);
/** Colour id of a relations level. */
int32_t houseRelationLevelColor(int32_t level);
/** Name and colour id of the house's relations level. */
const char* houseGetRelationsName(int32_t house);
int32_t houseGetRelationsColor(int32_t house);
/** Title and colour id of a political agenda. */
const char* houseAgendaGetName(int32_t agenda);
int32_t houseAgendaGetColor(int32_t agenda);
/** Description of a political agenda ("" for an unknown id). */
const char* houseAgendaGetDescription(int32_t agenda);
/** The house's share in percent of the F.E.D. shares of houses 1..7 (0 when none). */
float houseFedSharePercent(int32_t house);
/** Fief share in percent by rank: 12, 15, 17, 20; else 0. */
int32_t houseFiefSharePercent(int32_t house);
/** Extra fiefs granted or revoked by audiences (attribute 22). */
int32_t houseGetExtraFiefs(int32_t house);
/** Fief quota plus extra fiefs, at least 0. */
int32_t houseGetFiefTarget(int32_t house);
/** Average last-turn income of houses 1..7 times factor, truncated. */
int32_t houseAverageIncomeTimes(float factor);
/** The same, rounded to two significant digits. */
int32_t houseAverageIncomeTimesRounded(float factor);
/** The house's last-turn income times factor (x0.7 at difficulty 3 or less, x1.3 at 7 or more). */
int32_t houseIncomeScaled(int32_t house, float factor);
/** The same, rounded to two significant digits. */
int32_t houseIncomeScaledRounded(int32_t house, float factor);
/** The house's weight in the council: its Authority, doubled for the Royal House while
 *  the empire perk "Votes counting procedure" is set. */
int32_t houseVoteWeight(int32_t house);
/** The house's wealth (0 for a bad number). */
int32_t houseGetWealth(int32_t house);
/** Adds to the house's wealth (clamped to int32). */
void houseAddWealth(int32_t house, int32_t amount);
/** Sets the house's homeworld. */
void houseSetHomeworld(int32_t house, int32_t planet);
/** The house's homeworld (0 none). */
int32_t houseGetHomeworld(int32_t house);
/** The house's rank (0 for a bad number). */
int32_t houseGetRank(int32_t house);
/** The house's crest number (0 for a bad number). */
int32_t houseGetCrestNumber(int32_t house);
/** One of the house's colours (0 base, 1 dark, 2 outline) as red, green, blue. */
void houseGetColour(int32_t house, int32_t which, int32_t rgb[3]);
/** Whether the house has joined the rebels (attribute 66). */
bool houseJoinedRebellion(int32_t house);
/** The most squadrons the house can command (attribute 20, written by the military). */
int32_t houseGetCommandedSquadrons(int32_t house);
/** A house attribute; 0 (logged) for a bad house or attribute number. */
int32_t houseGetAttribute(int32_t house, int32_t attribute);
/** Sets a house attribute; a bad house or attribute number is logged and ignored. */
void houseSetAttribute(int32_t house, int32_t attribute, int32_t value);
