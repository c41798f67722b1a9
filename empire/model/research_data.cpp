// research_data.cpp: the research records and their definitions: the fields of
// science, the science perks, the technology rows with their effects (the tables
// themselves are in research_technologies.cpp), the effect icons and the laboratories.
#include "empire/model/research.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "empire/model/empire_services.h"
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "engine/core/utf8.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "gui/model/util.h"

// [SECTION] Storage

std::vector<CResearchField> researchFields;
std::vector<CResearch> researchTechs;
std::vector<CTechEffect> techEffects;
std::vector<CSciencePerk> sciencePerks;
std::vector<CTechLevelTier> techLevelTiers;
int32_t researchEffectSource = EFFECTSOURCE_TECHNOLOGY;

namespace {

/** The technology and effect the definitions write to. */
int32_t g_currentTech = 0;
int32_t g_currentEffect = -1;

/** Per technology: its first effect and how many it owns (effects are contiguous). */
struct CTechEffectIndex {
    int32_t first = 0;
    int32_t count = 0;
};
std::vector<CTechEffectIndex> g_effectIndex;

/** Laboratories of the new game: the two fields that get more, and how many. */
constexpr int32_t LABORATORIES_FIRST = 5;
constexpr int32_t LABORATORIES_SECOND = 3;

/** The five fields: name and description. */
struct CFieldDefinition {
    const char* name;
    const char* description;
};
const CFieldDefinition FIELD_DEFINITIONS[RESEARCHFIELD_ROWS] = {
    {"", ""},
    {"Construction",
     "Construction focuses on mechanical stuff\nMost ship hulls and planetary buildings come from here."},
    {"Energy",
     "Energy focuses on shields, weapons, power plants\nAll hulls from here have decent shields and High Energy "
     "Capacitors."},
    {"Electronics",
     "Electronic brings you better computers, scanners, etc\nAll hulls from here have Tactical net and frequently "
     "good electronics warfare capabilities."},
    {"Bio-Chemistry",
     "Bio-Chemistry focuses on better materials and bio upgrades\nCyberimplants, better armor for ships, can have "
     "also other weird stuff."},
    {"Sociology",
     "Sociology is a bit of everything.\nMostly dealing with population, morale and diplomacy, but not only."},
};

/** The science perks: id, field, unlocked at start, name, image, level divisor. */
struct CPerkDefinition {
    int32_t id;
    int32_t field;
    bool unlockedAtStart;
    const char* name;
    const char* image;
    int32_t divisor;
};
const CPerkDefinition PERK_DEFINITIONS[] = {
    {0, 0, false, "-NULL-", "", 1},
    {SCIENCEPERK_MODERNIZATION, 1, false, "Ongoing ships modernization", "scienceperk-1-1.png", 1},
    {SCIENCEPERK_ASSEMBLY_LINE, 1, false, "Automatized assembly line", "scienceperk-1-2.png", 2},
    {SCIENCEPERK_FOCUSED_BEAMS, 2, true, "Focused energy beams", "scienceperk-2-1.png", 1},
    {SCIENCEPERK_ADAPTATIVE_SHIELDS, 2, false, "Adaptative shields", "scienceperk-2-2.png", 1},
    {SCIENCEPERK_MINIATURIZATION, 3, true, "Miniaturization", "scienceperk-3-1.png", 1},
    {SCIENCEPERK_SCIENTIFIC_EQUIPMENT, 3, false, "Scientific equipment", "scienceperk-3-2.png", 1},
    {SCIENCEPERK_THINKING_MACHINES, 3, false, "Thinking machines", "scienceperk-3-3.png", 4},
    {SCIENCEPERK_DURABLE_MATERIALS, 4, true, "Durable materials", "scienceperk-4-1.png", 1},
    {SCIENCEPERK_PROPAGANDA, 5, true, "Propaganda", "scienceperk-5-1.png", 1},
    {SCIENCEPERK_MILITARY_EDUCATION, 5, false, "Military education", "scienceperk-5-3.png", 3},
    {SCIENCEPERK_XENO_CULTURE, 5, false, "Xeno culture", "scienceperk-5-4.png", 1},
};

/** The icon for an effect's first slot, or TECHICON_NONE (logged) when none fits. */
int32_t researchIconForSlot(const CTechEffect& e)
{
    const int32_t kind = e.kind[0];
    const int32_t subtype = e.subtype[0];
    switch (kind) {
    case TECHEFFECT_RESEARCHPOINTS:
    case TECHEFFECT_RESEARCHFIELD:
    case TECHEFFECT_UNLOCKSCIENCEPERK:
    case TECHEFFECT_ARCHAEOLOGY: return TECHICON_SCIENCE;
    case TECHEFFECT_OSTAT:
        switch (subtype) {
        case OSTAT_CITIES_OUTPUT:
        case OSTAT_4:
        case OSTAT_COLONY_SHIPS:
        case OSTAT_COLONY_SPEED:
        case OSTAT_OUTPOST_SPEED: return TECHICON_IMPERIAL;
        case OSTAT_MAX_SQUADRON_TONNAGE: return TECHICON_MILITARY;
        case OSTAT_FOOD_PROCESSING:
        case OSTAT_MINERAL_REFINING:
        case OSTAT_TAX_EFFICIENCY:
        case OSTAT_TRADE_EFFICIENCY:
        case OSTAT_FOOD_PROCESSORS_MAX:
        case OSTAT_MINERAL_REFINERIES_MAX: return TECHICON_ECONOMY;
        default:
            logError("[autoApplyTechEffectIconsAll] '%s' TECHEFFECT_OSTAT subType #%d is not defined!\n", e.name,
                     subtype);
            return TECHICON_NONE;
        }
    case TECHEFFECT_GBONUS:
        switch (subtype) {
        case GBONUS_ARCHAEOLOGY: return TECHICON_SCIENCE;
        case GBONUS_PALACE_GUARDS:
        case GBONUS_FOOD_TESTERS: return TECHICON_IMPERIAL;
        case GBONUS_SHIP_COST: return TECHICON_ECONOMY;
        case GBONUS_CREW: return TECHICON_MILITARY;
        default:
            logError("[autoApplyTechEffectIconsAll] '%s' TECHEFFECT_GBONUS subType #%d is not defined!\n", e.name,
                     subtype);
            return TECHICON_NONE;
        }
    case TECHEFFECT_PERSONNEL:
    case TECHEFFECT_DIPLOMATS: return TECHICON_PERSONNEL;
    case TECHEFFECT_TRIGGEREVENT:
    case TECHEFFECT_PROTOTYPE:
    case TECHEFFECT_MODERNIZATION:
    case TECHEFFECT_ROBOTSPERCITY: return TECHICON_IMPERIAL;
    case TECHEFFECT_CORRUPTION:
    case TECHEFFECT_BUREAUCRACY: return TECHICON_ECONOMY;
    case TECHEFFECT_HAPPINESS:
    case TECHEFFECT_HAPPINESSTEXT: return TECHICON_HAPPINESS;
    case TECHEFFECT_INFRASTRUCTURE: return TECHICON_INFRASTRUCTURE;
    case TECHEFFECT_COMBATBONUS: return subtype == COMBATBONUS_GROUND ? TECHICON_GROUND_COMBAT : TECHICON_MILITARY;
    case TECHEFFECT_COMBATPERK:
    case TECHEFFECT_DAMAGEVSHULL:
    case TECHEFFECT_RESISTANCEVSWEAPON: return TECHICON_MILITARY;
    case TECHEFFECT_SHIPCOMPONENT: return TECHICON_SHIP_COMPONENT;
    case TECHEFFECT_SMALLHULLS2:
    case TECHEFFECT_SMALLHULLS3: return TECHICON_SMALL_HULLS;
    case TECHEFFECT_LARGEHULLS2: return TECHICON_LARGE_HULLS;
    case TECHEFFECT_EMPIREPERK:
    case TECHEFFECT_UNLOCKPROJECT:
        logError("[autoApplyTechEffectIconsAll] ! '%s' TECHEFFECT_ #%d unable to auto assign tech effect icon! This "
                 "type has to be selected manually!\n",
                 e.name, kind);
        return TECHICON_NONE;
    default:
        logError("[autoApplyTechEffectIconsAll] ! '%s' TECHEFFECT_ #%d undefined type, do not know how to proceed "
                 "(unable to auto assign tech effect icon)!\n",
                 e.name, kind);
        return TECHICON_NONE;
    }
}

}  // namespace

// [SECTION] Fields and perks

/** Empties the field rows and pushes row 0 blank and the five fields. */
void researchDefineFields()
{
    researchFields.clear();
    researchFields.resize(RESEARCHFIELD_ROWS);
    for (int32_t f = 0; f < RESEARCHFIELD_ROWS; ++f) {
        CResearchField& row = researchFields[static_cast<size_t>(f)];
        row = CResearchField();
        utf8CopyTerminated(row.name, FIELD_DEFINITIONS[f].name);
        utf8CopyTerminated(row.description, FIELD_DEFINITIONS[f].description);
    }
}

/** Defines a science perk, growing the vector to id + 17 rows when id lies beyond it. */
void defineSciencePerk(int32_t id, int32_t field, bool unlockedAtStart, const char* name, const char* image)
{
    if (id < 0 || id >= SCIENCEPERK_FLAGS) {
        logFatalError("defineSciencePerk - invalid id (%d) - ABORTED\n", id);
        return;
    }
    if (static_cast<size_t>(id) >= sciencePerks.size()) sciencePerks.resize(static_cast<size_t>(id) + SCIENCEPERK_ROWS);
    CSciencePerk& perk = sciencePerks[static_cast<size_t>(id)];
    perk.levelDivisor = 1;
    perk.field = field;
    perk.unlockedAtStart = unlockedAtStart ? 1 : 0;
    perk.name = name != nullptr ? name : "";
    perk.image = image != nullptr ? image : "";
    if (unlockedAtStart) game.sciencePerkUnlocked[id] = 1;
}

/** The perk's name ("???" for an id without a row). */
const char* sciencePerkGetName(int32_t id)
{
    if (id < 0 || static_cast<size_t>(id) >= sciencePerks.size()) return "???";
    return sciencePerks[static_cast<size_t>(id)].name.c_str();
}

// [SECTION] Technologies and effects

/** Defines technology id and makes it the current one (effect 0 the current effect). */
void defineTechnology(int32_t id, int32_t field, int32_t level, const char* name)
{
    if (id < 0 || id >= RESEARCH_TECH_ROWS) {
        logFatalError("defineTechnology - invalid id (%d) - ABORTED\n", id);
        return;
    }
    if (static_cast<size_t>(id) >= researchTechs.size()) researchTechs.resize(static_cast<size_t>(id) + 1);
    if (static_cast<size_t>(id) >= g_effectIndex.size()) g_effectIndex.resize(static_cast<size_t>(id) + 1);
    if (rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES]) {
        if (static_cast<size_t>(id) >= techLevelTiers.size()) techLevelTiers.resize(static_cast<size_t>(id) + 1);
        techLevelTiers[static_cast<size_t>(id)] = CTechLevelTier{1, RESEARCH_LEVEL_MAX, 0};
    }
    CResearch& t = researchTechs[static_cast<size_t>(id)];
    utf8CopyTerminated(t.name, name);
    t.field = field;
    t.level = level;
    t.researched = 0;
    t.enabled = 1;
    g_currentTech = id;
    g_currentEffect = -1;
}

/** Sets the current technology's tier while the random-technologies rule is on. */
void defineTechTier(int32_t minLevel, int32_t maxLevel)
{
    if (!rules.coreRules[CORERULE_RANDOM_TECHNOLOGIES]) return;
    if (static_cast<size_t>(g_currentTech) >= techLevelTiers.size()) return;
    CTechLevelTier& tier = techLevelTiers[static_cast<size_t>(g_currentTech)];
    tier.minLevel = minLevel;
    tier.maxLevel = maxLevel;
    const CResearch& t = researchTechs[static_cast<size_t>(g_currentTech)];
    if (t.level < minLevel || t.level > maxLevel)
        logFatalError("defineTechnology - invalid level selected (%s), outside min/max for this level tier (illogical "
                      "levels combination passed).\n",
                      t.name);
}

/** Appends an effect of the current technology (active when it is researched). */
void defineTechEffect(int32_t icon, const char* name, const char* description)
{
    const int32_t at = static_cast<int32_t>(techEffects.size());
    CTechEffectIndex& index = g_effectIndex[static_cast<size_t>(g_currentTech)];
    if (index.count > 0 && index.first + index.count != at) {
        logFatalError("defineTechEffect - effects of technology %d are not contiguous - ABORTED\n", g_currentTech);
        return;
    }
    if (index.count == 0) index.first = at;
    ++index.count;
    techEffects.emplace_back();
    CTechEffect& e = techEffects.back();
    utf8CopyTerminated(e.name, name);
    utf8CopyTerminated(e.description, description);
    e.technology = g_currentTech;
    e.icon = icon;
    e.active = researchTechs[static_cast<size_t>(g_currentTech)].researched ? 1 : 0;
    g_currentEffect = at;
}

/** Writes the next slot of the current effect; a sixth slot is dropped. */
void defineTechEffectSlot(int32_t kind, int32_t subtype, int32_t value)
{
    if (g_currentEffect < 0 || static_cast<size_t>(g_currentEffect) >= techEffects.size()) {
        logFatalError("define technology - effect slot without an effect - SKIPPED\n");
        return;
    }
    CTechEffect& e = techEffects[static_cast<size_t>(g_currentEffect)];
    if (e.slotsUsed >= EFFECT_SLOTS) {
        logFatalError("define technology - out of effect slots - SKIPPED\n");
        return;
    }
    e.kind[e.slotsUsed] = kind;
    e.subtype[e.slotsUsed] = subtype;
    e.value[e.slotsUsed] = value;
    ++e.slotsUsed;
}

/** Gives every effect from the second on without an icon the icon of its first slot. */
void autoApplyTechEffectIconsAll()
{
    for (size_t i = 1; i < techEffects.size(); ++i) {
        CTechEffect& e = techEffects[i];
        if (e.icon != TECHICON_NONE || e.kind[0] == TECHEFFECT_NONE) continue;
        e.icon = researchIconForSlot(e);
    }
}

// [SECTION] The whole build

/** Builds every research record from the definitions (no dice drawn). */
void researchDefineTechnologies()
{
    techLevelTiers.clear();
    g_currentTech = 0;
    g_currentEffect = -1;
    researchDefineFields();

    sciencePerks.clear();
    for (const CPerkDefinition& p : PERK_DEFINITIONS)
        defineSciencePerk(p.id, p.field, p.unlockedAtStart, p.name, p.image);
    for (const CPerkDefinition& p : PERK_DEFINITIONS) sciencePerks[static_cast<size_t>(p.id)].levelDivisor = p.divisor;

    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) {
        researchFields[static_cast<size_t>(f)].laboratories = 1;
        researchFields[static_cast<size_t>(f)].efficiencyPercent = 100;
    }

    researchTechs.clear();
    researchTechs.resize(RESEARCH_TECH_ROWS);
    g_effectIndex.clear();
    g_effectIndex.resize(RESEARCH_TECH_ROWS);
    techEffects.clear();
    techEffects.reserve(256);

    defineTechnology(0, 0, 0, "");
    defineTechnology(0, 0, 0, "Default");
    researchTechs[0].researched = 1;
    for (int32_t k = 0; k < 6; ++k) {
        defineTechEffect(TECHICON_NONE, "Reserved", "...");
        defineTechEffectSlot(TECHEFFECT_NONE, 0, 0);
    }

    defineTechnologiesConstruction(RESEARCHFIELD_CONSTRUCTION, RESEARCH_FIRST_ID[RESEARCHFIELD_CONSTRUCTION]);
    defineTechnologiesEnergy(RESEARCHFIELD_ENERGY, RESEARCH_FIRST_ID[RESEARCHFIELD_ENERGY]);
    defineTechnologiesElectronics(RESEARCHFIELD_ELECTRONICS, RESEARCH_FIRST_ID[RESEARCHFIELD_ELECTRONICS]);
    defineTechnologiesBioChemistry(RESEARCHFIELD_BIOCHEMISTRY, RESEARCH_FIRST_ID[RESEARCHFIELD_BIOCHEMISTRY]);
    defineTechnologiesSociology(RESEARCHFIELD_SOCIOLOGY, RESEARCH_FIRST_ID[RESEARCHFIELD_SOCIOLOGY]);

    autoApplyTechEffectIconsAll();
}

/** One laboratory per field, then 5 in one field and 3 in another. */
void researchDrawLaboratories()
{
    if (researchFields.size() < static_cast<size_t>(RESEARCHFIELD_ROWS)) {
        logFatalError("researchDrawLaboratories - fields not defined - ABORTED\n");
        return;
    }
    for (int32_t f = 1; f <= RESEARCHFIELD_LAST; ++f) {
        researchFields[static_cast<size_t>(f)].laboratories = 1;
        researchFields[static_cast<size_t>(f)].efficiencyPercent = 100;
    }
    const int32_t a = randomRange(1, RESEARCHFIELD_LAST);
    int32_t b = randomRange(1, RESEARCHFIELD_LAST);
    while (b == a) b = randomRange(1, RESEARCHFIELD_LAST);
    researchFields[static_cast<size_t>(a)].laboratories = LABORATORIES_FIRST;
    researchFields[static_cast<size_t>(b)].laboratories = LABORATORIES_SECOND;
}

/** Empties every research record. */
void researchResetAll()
{
    researchFields.clear();
    researchTechs.clear();
    techEffects.clear();
    sciencePerks.clear();
    techLevelTiers.clear();
    g_effectIndex.clear();
    g_currentTech = 0;
    g_currentEffect = -1;
    researchEffectSource = EFFECTSOURCE_TECHNOLOGY;
}

// [SECTION] Reading the state

/** Whether the field is 1..5 and its row exists. */
bool researchFieldValid(int32_t field)
{
    return field >= 1 && field <= RESEARCHFIELD_LAST && static_cast<size_t>(field) < researchFields.size();
}

/** Whether the technology id is defined. */
bool researchTechValid(int32_t tech)
{
    if (tech < 0 || static_cast<size_t>(tech) >= researchTechs.size()) return false;
    const CResearch& t = researchTechs[static_cast<size_t>(tech)];
    return t.enabled != 0 && t.field >= 1 && t.field <= RESEARCHFIELD_LAST;
}

/** trunc(costPercent x cost / 100) of the technology's field; 0 for an invalid id. */
int32_t researchTechPrice(int32_t tech)
{
    if (!researchTechValid(tech)) return 0;
    const CResearch& t = researchTechs[static_cast<size_t>(tech)];
    if (!researchFieldValid(t.field)) return 0;
    const int64_t price = static_cast<int64_t>(researchFields[static_cast<size_t>(t.field)].costPercent) * t.cost / 100;
    return clampToInt32(price);
}

/** The technology's effects: the first and the count (nullptr and 0 when none). */
const CTechEffect* researchTechEffects(int32_t tech, int32_t& count)
{
    count = 0;
    if (tech < 0 || static_cast<size_t>(tech) >= g_effectIndex.size()) return nullptr;
    const CTechEffectIndex& index = g_effectIndex[static_cast<size_t>(tech)];
    if (index.count <= 0 || static_cast<size_t>(index.first + index.count) > techEffects.size()) return nullptr;
    count = index.count;
    return &techEffects[static_cast<size_t>(index.first)];
}

// [SECTION] Names for the report reader (empire_services.h)

/** The field's translated name ("" when it is not defined). */
std::string researchFieldName(int32_t field)
{
    if (!researchFieldValid(field)) return std::string();
    return textTranslate(researchFields[static_cast<size_t>(field)].name);
}

/** The technology's translated name ("" when it is not defined). */
std::string researchTechnologyName(int32_t technology)
{
    if (!researchTechValid(technology)) return std::string();
    return textTranslate(researchTechs[static_cast<size_t>(technology)].name);
}

/** The technology of the field with the highest queue position (0 none). */
int32_t researchFieldLastQueued(int32_t field)
{
    if (!researchFieldValid(field)) return 0;
    int32_t best = 0, bestPosition = 0;
    for (size_t id = 0; id < researchTechs.size(); ++id) {
        const CResearch& t = researchTechs[id];
        if (t.field != field || t.queuePosition <= bestPosition) continue;
        bestPosition = t.queuePosition;
        best = static_cast<int32_t>(id);
    }
    return best;
}

/** The highest level researched in the field (0 for a bad field). */
int32_t researchFieldHighestLevel(int32_t field)
{
    return researchFieldValid(field) ? researchFields[static_cast<size_t>(field)].highestLevel : 0;
}

/** The lowest of the five fields' highest levels researched. */
int32_t researchLowestFieldLevel()
{
    int32_t lowest = researchFieldHighestLevel(RESEARCHFIELD_CONSTRUCTION);
    for (int32_t f = RESEARCHFIELD_CONSTRUCTION + 1; f <= RESEARCHFIELD_LAST; ++f)
        lowest = std::min(lowest, researchFieldHighestLevel(f));
    return lowest;
}

/** See empire_services.h. */
bool empireRecordSize(const char* record, int32_t* size, int64_t* count)
{
    const CRecordSizeRow rows[] = {
        {"CResearchField", sizeof(CResearchField), RESEARCHFIELD_LAST},
        {"CResearch", sizeof(CResearch), researchTechs.size()},
    };
    return recordSizeFromTable(rows, std::size(rows), record, size, count);
}
