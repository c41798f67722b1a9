// house.cpp: the house records, their start-up definitions (house perks and political
// agendas) and the queries other subsystems use (see house.h). The new game, the
// houses' turn, the derived values and the fiefs are in house_turn.cpp.
#include "court/model/house.h"

#include <algorithm>
#include <cstring>

#include "court/model/council.h"
#include "court/model/court_services.h"
#include "engine/core/color_ids.h"
#include "engine/core/log.h"
#include "game/model/bonus_tables.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/model/util.h"

CHouse houses[HOUSE_SLOTS];
CHousePerk housePerks[HOUSEPERK_ROWS];

namespace {

/** The political agendas: title and description by id 28..35. */
CMiniText houseAgendas;
/** The perk row that housePerkAddEffect adds to. */
int32_t housePerkRow = 0;

/** Fief share in percent by rank 1..4. */
constexpr int32_t HOUSE_FIEF_SHARE[5] = {0, 12, 15, 17, 20};

/** Colour ids of the agendas. */
constexpr int32_t AGENDA_COLOR_FRIENDLY = COLID_PALEGREEN;
constexpr int32_t AGENDA_COLOR_DESIRE = COLID_PALEYELLOW;
constexpr int32_t AGENDA_COLOR_HOSTILE = COLID_CORAL;

/** Logs a bad house number for an operation; returns false. */
bool houseCheck(int32_t house, const char* operation)
{
    if (houseIdValid(house)) return true;
    logError("[%s] Invalid house Id %d!\n", operation, house);
    return false;
}

}  // namespace

// [SECTION] The records

/** The defaults of one record; the colour bytes stay as they are. */
void CHouse::setDefaults()
{
    uint8_t colours[9];
    std::memcpy(colours, baseColour, 3);
    std::memcpy(colours + 3, darkColour, 3);
    std::memcpy(colours + 6, outlineColour, 3);
    std::memset(this, 0, sizeof(*this));
    std::memcpy(baseColour, colours, 3);
    std::memcpy(darkColour, colours + 3, 3);
    std::memcpy(outlineColour, colours + 6, 3);
    rank = HOUSERANK_BARON;
    namingPeople = 1;
    spymasterReportTurn = -99;
    estateLevel = 3;
    wealth = 10000;
}

/** Whether house is 1..7. */
bool houseIdValid(int32_t house) { return house >= HOUSE_ROYAL && house <= HOUSE_LAST; }

/** Every record back to its program-start defaults. */
void houseResetAll()
{
    for (CHouse& h : houses) {
        std::memset(&h, 0, sizeof h);
        h.setDefaults();
    }
}

/** The records hold their defaults from program start. */
static const bool houseStartupDone = (houseResetAll(), true);

// [SECTION] Definitions

/** Starts a perk row. */
void housePerkBegin(int32_t row, const char* name, const char* icon)
{
    if (row <= 0 || row >= HOUSEPERK_ROWS) {
        logError("[housePerkDefineTechEffect] invalid row %d - ABORTED\n", row);
        housePerkRow = 0;
        return;
    }
    housePerkRow = row;
    CHousePerk& p = housePerks[row];
    p = CHousePerk();
    p.name = name;
    p.icon = icon;
}

/** Adds an effect triple to the row begun last. */
void housePerkAddEffect(int32_t kind, int32_t subtype, int32_t value)
{
    if (housePerkRow <= 0) return;
    CHousePerk& p = housePerks[housePerkRow];
    if (p.count >= HOUSEPERK_EFFECTS) {
        logError("[housePerkDefineTechEffect] out of effect Ids!\n");
        return;
    }
    p.kinds[p.count] = kind;
    p.subtypes[p.count] = subtype;
    p.values[p.count] = value;
    ++p.count;
}

/** The twelve house perks (effect kinds are those of the bonus tables). */
void housePerkDefineTechEffect()
{
    for (CHousePerk& p : housePerks) p = CHousePerk();
    housePerkBegin(1, "Propagandists Team", "personnel.png");
    housePerkAddEffect(TECHEFFECT_HAPPINESS, 0, 10);
    housePerkBegin(2, "OA2", "industry.png");
    housePerkAddEffect(TECHEFFECT_HAPPINESS, 0, 10);
    housePerkBegin(3, "Military Instructors", "ministry1.png");
    housePerkAddEffect(TECHEFFECT_COMBATBONUS, COMBATBONUS_GROUND, 10);
    housePerkAddEffect(TECHEFFECT_COMBATBONUS, COMBATBONUS_POINT_DEFENSE, 10);
    housePerkBegin(4, "WL2", "sword.png");
    housePerkAddEffect(TECHEFFECT_HAPPINESS, 0, 10);
    housePerkBegin(5, "Factory Supervisors", "klucz.png");
    housePerkAddEffect(TECHEFFECT_HAPPINESS, 0, 10);
    housePerkBegin(6, "Mining Experts", "mine.png");
    housePerkAddEffect(TECHEFFECT_OSTAT, OSTAT_MINERAL_REFINING, 25);
    housePerkBegin(7, "Anti-Xeno Soldiers", "helmet.png");
    housePerkAddEffect(TECHEFFECT_HAPPINESS, 0, 10);
    housePerkBegin(8, "Long Range Expedition", "star.png");
    housePerkAddEffect(TECHEFFECT_OSTAT, OSTAT_COLONY_SHIPS, 1);
    housePerkBegin(9, "Expert Administrators", "book.png");
    housePerkAddEffect(TECHEFFECT_HAPPINESS, 0, 10);
    housePerkBegin(10, "Alien Merchandise Design Team", "pouch.png");
    housePerkAddEffect(TECHEFFECT_OSTAT, OSTAT_TRADE_EFFICIENCY, 10);
    housePerkBegin(11, "Research Team", "science.png");
    housePerkAddEffect(TECHEFFECT_RESEARCHFIELD, 0, RESEARCHFIELD_SOCIOLOGY);
    housePerkBegin(12, "Engineers", "engineer.png");
    housePerkAddEffect(TECHEFFECT_HAPPINESS, 0, 10);
    housePerkRow = 0;
}

/** The council bills, the house perks, then the political agendas 28..35. */
void houseDefinitionsInit()
{
    councilBillDefineAll();
    housePerkDefineTechEffect();
    houseAgendas = CMiniText();
    houseAgendas.create(AGENDA_RULING_DYNASTY, "The mandate of the Ruling Dynasty",
                        "We are the ruling house of the Empire. Our primary goal is to not let other houses usurp our "
                        "position while keeping the Empire in one piece.");
    houseAgendas.create(AGENDA_DESIRES_THRONE, "Desires the Imperial Throne",
                        "This house has an unhealthy ambition to take over the Imperial Throne and start a new ruling "
                        "dynasty. It might be very difficult for the house leaders to pass the opportunity to try and "
                        "claim the throne if an opportunity to rebel emerges.");
    houseAgendas.create(AGENDA_RIVAL, "Rival of the Royal House",
                        "House which sees the Royal House as their rival. This severely crumbs their relations towards "
                        "the ruling house.");
    houseAgendas.create(AGENDA_FEUD, "Feud with the Royal House",
                        "Wrong words told a long time ago, some long forgotten ill deed from the past. It does not "
                        "matter that no one remembers what cause the feud in the first place. It goes on and on unless "
                        "some form of reconciliation is found.");
    houseAgendas.create(AGENDA_ALLY, "Ally of the Royal House",
                        "This house considers themselves an ally of the Royal House.");
    houseAgendas.create(AGENDA_MINISTRIES, "Desires ministerial positions",
                        "This house desires ministerial positions. Empire run by ministers who are affiliated with "
                        "their house is an ideal Empire in their eyes.");
    houseAgendas.create(AGENDA_COURT_INFLUENCE, "Desires court influence",
                        "This house seeks influence in the imperial court.");
    houseAgendas.create(
        AGENDA_HONORARY_TITLES, "Desires honorary titles",
        "This house is obsessed with titles. They want all kind of titles, honorary ones, useless ones, "
        "does not matter. Just many of those.");
}

/** Always false: no house holds a perk. */
bool houseHasPerk(int32_t /*house*/, int32_t /*perk*/) { return false; }

// [SECTION] Opinion and relations

/** The agenda's opinion term for the house; 0 when not held. */
int32_t houseAgendaOpinionBonus(int32_t agenda, int32_t house)
{
    if (!houseIdValid(house) || agenda < AGENDA_FIRST || agenda > AGENDA_LAST) return 0;
    const CHouse& h = houses[house];
    if (h.attributes[agenda] != 1) return 0;
    switch (agenda) {
    case AGENDA_DESIRES_THRONE:
    case AGENDA_RIVAL:
    case AGENDA_FEUD: return -100;
    case AGENDA_ALLY: return 100;
    case AGENDA_MINISTRIES: {
        const int64_t m = h.ministers;
        if (m <= 0) return -100;
        return truncateToInt32(static_cast<double>(m == 1 ? 20 * m : 20 * m + 60));
    }
    case AGENDA_COURT_INFLUENCE: {
        const int64_t c = h.courtInfluence;
        return truncateToInt32(static_cast<double>(5 * c - (c <= 0 ? 100 : 0)));
    }
    case AGENDA_HONORARY_TITLES: {
        const int64_t t = h.honoraryTitles;
        return truncateToInt32(static_cast<double>(2 * t - (t <= 0 ? 50 : 0)));
    }
    default: return 0;
    }
}

/** The sum of the agenda terms over agendas 28..38. */
int32_t houseAgendaOpinionTotal(int32_t house)
{
    int64_t sum = 0;
    for (int32_t a = AGENDA_FIRST; a <= AGENDA_LAST; ++a) sum += houseAgendaOpinionBonus(a, house);
    return truncateToInt32(static_cast<double>(sum));
}

/** Opinion of the Emperor: base, centralization, grudges, Monarchism and agendas. */
int32_t houseGetOpinion(int32_t house)
{
    if (!houseCheck(house, "houseGetOpinion")) return 0;
    const CHouse& h = houses[house];
    const int64_t opinion = static_cast<int64_t>(h.attributes[HOUSEATTR_OPINION_BASE]) +
                            static_cast<int64_t>(HOUSE_OPINION_PER_CENTRALIZATION) * gameCentralization() +
                            static_cast<int64_t>(HOUSE_OPINION_PER_GRUDGE) * h.attributes[HOUSEATTR_GRUDGES] +
                            static_cast<int64_t>(HOUSE_OPINION_PER_MONARCHISM) * h.attributes[HOUSEATTR_MONARCHISM] +
                            houseAgendaOpinionTotal(house);
    return truncateToInt32(static_cast<double>(opinion));
}

/** Highest relations level the house may reach. */
int32_t houseRelationsCap(int32_t house)
{
    if (!houseCheck(house, "houseRelationsCap")) return RELATIONS_UNION;
    const int32_t* a = houses[house].attributes;
    int64_t cap = static_cast<int64_t>(RELATIONS_UNION) - a[HOUSEATTR_GRUDGES];
    if (cap < 2) cap = 2;
    if (a[AGENDA_DESIRES_THRONE] == 1 && cap > 5) cap = 5;
    if (a[AGENDA_RIVAL] == 1 && cap > 4) cap = 4;
    if (a[AGENDA_FEUD] == 1 && cap > 2) cap = 2;
    return static_cast<int32_t>(std::min<int64_t>(cap, 2147483647));
}

/** Translated name of a relations level. */
const char* houseRelationLevelName(int32_t level)
{
    static const char* const NAMES[8] = {"???",     "Hostile", "Antagonistic", "Uncooperative",
                                         "Neutral", "Cordial", "Friendly",     "Union"};
    if (level < RELATIONS_HOSTILE || level > RELATIONS_UNION) return "???";
    return textTranslate(NAMES[level]);
}

/** Colour id of a relations level. */
int32_t houseRelationLevelColor(int32_t level)
{
    switch (level) {
    case 1: return COLID_RED;
    case 2:
    case 3: return COLID_ORANGE;
    case 4: return COLID_YELLOW;
    case 5:
    case 6: return COLID_GREEN;
    case 7: return COLID_LIGHTBLUE;
    default: return COLID_WHITE;
    }
}

/** Name of the house's relations level. */
const char* houseGetRelationsName(int32_t house) { return houseRelationLevelName(houseRelationsLevel(house)); }
/** Colour id of the house's relations level. */
int32_t houseGetRelationsColor(int32_t house) { return houseRelationLevelColor(houseRelationsLevel(house)); }

/** The agenda table's entry of an id, or nullptr when the id is not an agenda. */
static const CMiniText::Entry* houseAgendaEntry(int32_t agenda)
{
    if (agenda < 0 || static_cast<size_t>(agenda) >= houseAgendas.entries.size()) return nullptr;
    const CMiniText::Entry& e = houseAgendas.entries[static_cast<size_t>(agenda)];
    return e.inUse ? &e : nullptr;
}

/** Title of a political agenda (selects it in the agenda table); "???" for another id. */
const char* houseAgendaGetName(int32_t agenda)
{
    const CMiniText::Entry* e = houseAgendaEntry(agenda);
    if (e == nullptr) return "???";
    houseAgendas.select(agenda);
    return e->title.c_str();
}

/** Description of a political agenda. */
const char* houseAgendaGetDescription(int32_t agenda)
{
    const CMiniText::Entry* e = houseAgendaEntry(agenda);
    return e != nullptr ? e->text.c_str() : "";
}

/** Colour id of a political agenda. */
int32_t houseAgendaGetColor(int32_t agenda)
{
    if (agenda == AGENDA_RULING_DYNASTY || agenda == AGENDA_ALLY) return AGENDA_COLOR_FRIENDLY;
    if (agenda >= AGENDA_MINISTRIES && agenda <= AGENDA_HONORARY_TITLES) return AGENDA_COLOR_DESIRE;
    return AGENDA_COLOR_HOSTILE;
}

// [SECTION] Economy, fiefs and council queries

/** The house's share of the F.E.D. shares of houses 1..7. */
float houseFedSharePercent(int32_t house)
{
    if (!houseCheck(house, "houseFedSharePercent")) return 0.0f;
    int64_t sum = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) sum += houses[h].attributes[HOUSEATTR_FED_SHARES];
    if (sum <= 0) return 0.0f;
    return static_cast<float>(static_cast<double>(houses[house].attributes[HOUSEATTR_FED_SHARES]) * 100.0 /
                              static_cast<double>(sum));
}

/** Fief share in percent by rank. */
int32_t houseFiefSharePercent(int32_t house)
{
    if (!houseIdValid(house)) return 0;
    const int32_t rank = houses[house].rank;
    return (rank >= HOUSERANK_BARON && rank <= HOUSERANK_EMPEROR) ? HOUSE_FIEF_SHARE[rank] : 0;
}

/** Extra fiefs (attribute 22). */
int32_t houseGetExtraFiefs(int32_t house) { return houseGetAttribute(house, HOUSEATTR_EXTRA_FIEFS); }

/** Fief quota plus extra fiefs, at least 0. */
int32_t houseGetFiefTarget(int32_t house)
{
    if (!houseIdValid(house)) return 0;
    const int64_t t = static_cast<int64_t>(houses[house].attributes[HOUSEATTR_FIEF_QUOTA]) +
                      houses[house].attributes[HOUSEATTR_EXTRA_FIEFS];
    return t < 0 ? 0 : truncateToInt32(static_cast<double>(t));
}

/** Average last-turn income of houses 1..7 times factor. */
int32_t houseAverageIncomeTimes(float factor)
{
    int64_t sum = 0;
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h) sum += houses[h].income;
    return truncateToInt32(static_cast<double>(sum) / 7.0 * factor);
}

/** The same, rounded to two significant digits. */
int32_t houseAverageIncomeTimesRounded(float factor) { return roundToSignificant(houseAverageIncomeTimes(factor)); }

/** The house's last-turn income times a factor scaled by difficulty. */
int32_t houseIncomeScaled(int32_t house, float factor)
{
    if (!houseCheck(house, "houseIncomeScaled")) return 0;
    double f = factor;
    if (game.difficulty <= 3) f *= 0.7;
    if (game.difficulty >= 7) f *= 1.3;
    return truncateToInt32(static_cast<float>(static_cast<double>(houses[house].income) * f));
}

/** The same, rounded to two significant digits. */
int32_t houseIncomeScaledRounded(int32_t house, float factor)
{
    return roundToSignificant(houseIncomeScaled(house, factor));
}

/** The house's weight in the council. */
int32_t houseVoteWeight(int32_t house)
{
    if (!houseCheck(house, "houseVoteWeight")) return 0;
    const int64_t a = houses[house].attributes[HOUSEATTR_AUTHORITY];
    const bool doubled = house == HOUSE_ROYAL && game.EMPIREPERK[EMPIREPERK_VOTES_COUNTING];
    return truncateToInt32(static_cast<double>(doubled ? 2 * a : a));
}

// [SECTION] Plain fields

/** The house's name. */
const char* houseGetName(int32_t house)
{
    if (house == 0) return houses[0].name;
    if (!houseCheck(house, "houseGetName")) return "???";
    return houses[house].name;
}

/** Whether house 1..7 is active. */
bool houseIsActive(int32_t house) { return houseIdValid(house) && houses[house].active != 0; }

/** The house's relations level (attribute 1); neutral for a bad number. */
int32_t houseRelationsLevel(int32_t house)
{
    if (!houseIdValid(house)) return RELATIONS_NEUTRAL;
    // Play keeps the level in 1..7; a loaded game's may lie anywhere, and the readers add
    // to it and multiply it: within +-HOUSE_RELATIONS_LEVEL_LIMIT none of that overflows.
    return std::clamp(houses[house].attributes[HOUSEATTR_RELATIONS], -HOUSE_RELATIONS_LEVEL_LIMIT,
                      HOUSE_RELATIONS_LEVEL_LIMIT);
}

/** The house's wealth. */
int32_t houseGetWealth(int32_t house) { return houseIdValid(house) ? houses[house].wealth : 0; }

/** Adds to the house's wealth. */
void houseAddWealth(int32_t house, int32_t amount)
{
    if (!houseCheck(house, "houseAddWealth")) return;
    houses[house].wealth = truncateToInt32(static_cast<double>(houses[house].wealth) + amount);
}

/** Sets the house's homeworld. */
void houseSetHomeworld(int32_t house, int32_t planet)
{
    if (!houseCheck(house, "houseSetHomeworld")) return;
    houses[house].homeworld = planet;
}

/** The house's homeworld. */
int32_t houseGetHomeworld(int32_t house) { return houseIdValid(house) ? houses[house].homeworld : 0; }
/** The house's rank. */
int32_t houseGetRank(int32_t house) { return houseIdValid(house) ? houses[house].rank : 0; }
/** The house's crest number. */
int32_t houseGetCrestNumber(int32_t house) { return houseIdValid(house) ? houses[house].crest : 0; }

/** One of the house's colours (0 base, 1 dark, 2 outline). */
void houseGetColour(int32_t house, int32_t which, int32_t rgb[3])
{
    rgb[0] = rgb[1] = rgb[2] = 0;
    if (!houseIdValid(house)) return;
    const CHouse& h = houses[house];
    const uint8_t* c = which == 1 ? h.darkColour : (which == 2 ? h.outlineColour : h.baseColour);
    for (int32_t k = 0; k < 3; ++k) rgb[k] = c[k];
}

/** Whether the house has joined the rebels. */
bool houseJoinedRebellion(int32_t house)
{
    return houseIdValid(house) && houses[house].attributes[HOUSEATTR_JOINED_REBELS] != 0;
}

/** The most squadrons the house can command. */
int32_t houseGetCommandedSquadrons(int32_t house)
{
    return houseIdValid(house) ? houses[house].attributes[HOUSEATTR_SQUADRONS] : 0;
}

/** A house attribute. */
int32_t houseGetAttribute(int32_t house, int32_t attribute)
{
    if (house < 0 || house >= HOUSE_SLOTS || attribute < 0 || attribute >= HOUSE_ATTRIBUTES) {
        logError("[houseGetAttribute] invalid house %d or attribute %d\n", house, attribute);
        return 0;
    }
    return houses[house].attributes[attribute];
}

/** Sets a house attribute. */
void houseSetAttribute(int32_t house, int32_t attribute, int32_t value)
{
    if (house < 0 || house >= HOUSE_SLOTS || attribute < 0 || attribute >= HOUSE_ATTRIBUTES) {
        logError("[houseSetAttribute] invalid house %d or attribute %d - IGNORED\n", house, attribute);
        return;
    }
    houses[house].attributes[attribute] = value;
}

/** Attribute 40 := 0 for records 0..7. */
void houseResetSeasonalGifts(int32_t house)
{
    if (house < 0 || house >= HOUSE_SLOTS) {
        logError("[houseResetSeasonalGifts] invalid house %d - IGNORED\n", house);
        return;
    }
    houses[house].attributes[HOUSEATTR_SEASONAL_GIFTS] = 0;
}
