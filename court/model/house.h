// house.h: the noble houses: the political agendas and house perks, the creation of the
// houses at new game, the derived values recomputed by houseUpdateAll, the houses' turn
// with wealth, estates and fiefs, and the queries the court and the screens use. The
// CHouse record (its bytes are the save format), the eight records (0 no house, 1 the
// Royal House, 2..7 the great noble houses), their numbered attributes and what other
// subsystems call of them are in court_services.h.
//
// Derived values are recomputed from scratch (houseUpdateAll), so calling it again
// changes nothing. Every house number read from a record is range-checked.
#pragma once
#include <cstdint>

/** Whether house is 1..7. */
bool houseIdValid(int32_t house);

// [SECTION] Agendas, perks and balance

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

// The colour schemes and crests a house may use (HOUSE_COLOUR_SCHEMES, HOUSE_CRESTS) are
// in game/model/record_ids.h.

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

/** Fills the house perk table. */
void housePerkDefineTechEffect();
/** Starts a perk row: its name and icon, no effects yet. */
void housePerkBegin(int32_t row, const char* name, const char* icon);
/** Adds an effect triple to the row begun last; the thirteenth is refused (logged). */
void housePerkAddEffect(int32_t kind, int32_t subtype, int32_t value);
/** Always false: no house holds a perk. */
bool houseHasPerk(int32_t house, int32_t perk);

// [SECTION] New game and turn

/** Attribute 40 := 0 (records 0..7). */
void houseResetSeasonalGifts(int32_t house);
/** Replaces the head and then the spouse of a house (1..7). */
void houseReplaceLeaders(int32_t house);
/** Replaces the living member with the role (3 head, 2 spouse) by a new noble. */
void houseReplaceMemberByRank(int32_t house, int32_t role);

// [SECTION] Queries

/** The house's opinion of the Emperor. */
int32_t houseGetOpinion(int32_t house);
/** The agenda's opinion term for the house; 0 when the house does not hold it. */
int32_t houseAgendaOpinionBonus(int32_t agenda, int32_t house);
/** The sum of the agenda terms over agendas 28..38. */
int32_t houseAgendaOpinionTotal(int32_t house);
/** Highest relations level: 7 - grudges (at least 2), lowered by agendas 29, 30, 31. */
int32_t houseRelationsCap(int32_t house);
/** Colour id of a relations level. */
int32_t houseRelationLevelColor(int32_t level);
/** Name and colour id of the house's relations level. */
const char* houseGetRelationsName(int32_t house);
int32_t houseGetRelationsColor(int32_t house);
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
/** The house's homeworld (0 none). */
int32_t houseGetHomeworld(int32_t house);
/** The house's crest number (0 for a bad number). */
int32_t houseGetCrestNumber(int32_t house);
/** One of the house's colours (0 base, 1 dark, 2 outline) as red, green, blue. */
void houseGetColour(int32_t house, int32_t which, int32_t rgb[3]);
/** Whether the house has joined the rebels (attribute 66). */
bool houseJoinedRebellion(int32_t house);
