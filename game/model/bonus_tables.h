// bonus_tables.h: the ids of the Empire's bonus tables and of the effect triples that
// write them. This header is their one source: every reader and every definition table
// (technologies, laws, projects, modifiers, audience effects) uses these names.
//
// The tables themselves are fields of the game records (records.h): OSTAT and
// COMBATBONUS, COMBATPERK, the ship component grades and the versus tables in COwner,
// GBONUS, EMPIREPERK, the science perk and personnel flags in CGame. Every source of
// effects is a (kind, subtype, value) triple; the research model
// (empire/model/research.h) rebuilds the Empire's tables from all of them with
// researchRecalculate, and everything else only reads them.
#pragma once
#include <cstdint>

// [SECTION] Table sizes

/** Entries of OSTAT, GBONUS, EMPIREPERK, COMBATBONUS and COMBATPERK. */
constexpr int32_t BONUSTABLE_SIZE = 256;
/** Beyond any entry of the defaults the tables are rebuilt from (GBONUSDefault,
 *  OSTATDefault): set-up values and the sums of effect values of tens. */
constexpr int32_t BONUSTABLE_DEFAULT_LIMIT = 1000000;
/** Entries of COwner::shipComponentGrade. */
constexpr int32_t SHIPCOMPONENT_SLOTS = 8;
/** Entries of COwner::damageVsHull and COwner::resistanceVsWeapon. */
constexpr int32_t VERSUS_SLOTS = 12;
/** Entries of CGame::sciencePerkUnlocked. */
constexpr int32_t SCIENCEPERK_FLAGS = 24;
/** Entries of CGame::personnelUnlocked. */
constexpr int32_t PERSONNEL_UNLOCK_FLAGS = 32;
/** Personnel effects (the value of TECHEFFECT_PERSONNEL, CGame::personnelUnlocked): new
 *  courtiers are more loyal. */
constexpr int32_t PERSONNELEFFECT_LOYAL_COURTIERS = 1;
/** Effect slots of a technology effect, a law, a project or a modifier. */
constexpr int32_t EFFECT_SLOTS = 5;

// [SECTION] Effect kinds (the first number of a triple)

constexpr int32_t TECHEFFECT_NONE = 0;                    ///< empty slot
constexpr int32_t TECHEFFECT_NOTIMPLEMENTED = 1;          ///< nothing
constexpr int32_t TECHEFFECT_RESEARCHPOINTS = 2;          ///< researchBonusPercent += value
constexpr int32_t TECHEFFECT_RESEARCHFIELD = 3;           ///< field *value* costs 5 % less
constexpr int32_t TECHEFFECT_UNLOCKSCIENCEPERK = 4;       ///< sciencePerkUnlocked[value] := 1
constexpr int32_t TECHEFFECT_OSTAT = 5;                   ///< OSTAT[subtype] += value
constexpr int32_t TECHEFFECT_GBONUS = 6;                  ///< GBONUS[subtype] += value
constexpr int32_t TECHEFFECT_EMPIREPERK = 7;              ///< EMPIREPERK[value] := 1
constexpr int32_t TECHEFFECT_PERSONNEL = 8;               ///< personnelUnlocked[value], once
constexpr int32_t TECHEFFECT_TRIGGEREVENT = 9;            ///< first time: the next audience holds event *value*
constexpr int32_t TECHEFFECT_DEPARTMENTUPGRADECOST = 10;  ///< expansion cost of ministry *subtype* += value %
constexpr int32_t TECHEFFECT_UNLOCKEDICT = 11;            ///< nothing here; the edicts test the technology
constexpr int32_t TECHEFFECT_REFORMSUPPORT = 12;          ///< reform *value* gains popular support
constexpr int32_t TECHEFFECT_SPECOPS = 13;                ///< Spec Ops rebel suppression
constexpr int32_t TECHEFFECT_CORRUPTION = 14;             ///< corruption percent by source
constexpr int32_t TECHEFFECT_BUREAUCRACY = 15;            ///< OSTAT[OSTAT_BUREAUCRACY] += value
constexpr int32_t TECHEFFECT_TAXEFFICIENCY = 16;          ///< OSTAT[OSTAT_TAX_EFFICIENCY] += value
constexpr int32_t TECHEFFECT_ARCHAEOLOGY = 17;            ///< GBONUS[GBONUS_ARCHAEOLOGY] += value
constexpr int32_t TECHEFFECT_RESERVED18 = 18;             ///< nothing
constexpr int32_t TECHEFFECT_HAPPINESS = 19;              ///< happiness from other sources += value
constexpr int32_t TECHEFFECT_HAPPINESSTEXT = 20;          ///< nothing; only the text of kind 19
constexpr int32_t TECHEFFECT_POPULATIONTERM = 21;         ///< COwner::populationTermPercent += value
constexpr int32_t TECHEFFECT_INFRASTRUCTURE = 22;         ///< COwner::maxInfrastructureLevel += value
constexpr int32_t TECHEFFECT_LEGISLATION = 23;            ///< legislation points per turn += value / 100
constexpr int32_t TECHEFFECT_COMMRANGE = 24;              ///< communication range bonus += value %
constexpr int32_t TECHEFFECT_COMBATBONUS = 25;            ///< COMBATBONUS[subtype] += value
constexpr int32_t TECHEFFECT_COMBATPERK = 26;             ///< COMBATPERK[value] := 1
constexpr int32_t TECHEFFECT_SHIPCOMPONENT = 27;          ///< ship component *subtype* at least grade *value*
constexpr int32_t TECHEFFECT_DAMAGEVSHULL = 28;           ///< damageVsHull[subtype] += value
constexpr int32_t TECHEFFECT_RESISTANCEVSWEAPON = 29;     ///< resistanceVsWeapon[subtype] += value
constexpr int32_t TECHEFFECT_PROTOTYPE = 30;              ///< GBONUS[GBONUS_PROTOTYPES] += 1
constexpr int32_t TECHEFFECT_MODERNIZATION = 31;          ///< GBONUS[GBONUS_MODERNIZATION_POINTS] += value
constexpr int32_t TECHEFFECT_SMALLHULLS2 = 32;            ///< first time: small hulls of blueprint *subtype*
constexpr int32_t TECHEFFECT_SMALLHULLS3 = 33;            ///< first time: as 32, three to unlock
constexpr int32_t TECHEFFECT_LARGEHULLS2 = 34;            ///< first time: large hulls of blueprint *subtype*
constexpr int32_t TECHEFFECT_DIPLOMATS = 35;              ///< diplomats efficiency += value %
constexpr int32_t TECHEFFECT_SPECIAL = 36;                ///< a special effect its owner tests itself
constexpr int32_t TECHEFFECT_UNLOCKPROJECT = 37;          ///< project *value* locked -> available
constexpr int32_t TECHEFFECT_ROBOTSPERCITY = 38;          ///< GBONUS[GBONUS_ROBOTS_PER_CITY] += value
/** One past the last kind with a meaning. */
constexpr int32_t TECHEFFECT_COUNT = 39;

/** The special effects of TECHEFFECT_SPECIAL (value); the great project with the same
 *  number carries it. */
constexpr int32_t SPECIALEFFECT_BANQUETS = 1;           ///< banquets +1 grandness
constexpr int32_t SPECIALEFFECT_LOYALTY = 2;            ///< loyalty on all planets +5
constexpr int32_t SPECIALEFFECT_GOVERNORS = 4;          ///< governors +1 competence, loyalty, charisma
constexpr int32_t SPECIALEFFECT_OFFICERS = 5;           ///< officers +2 competence
constexpr int32_t SPECIALEFFECT_BUDGET_PENALTY = 6;     ///< budget overspending penalty halved
constexpr int32_t SPECIALEFFECT_TRITANIUM_SOURCE = 11;  ///< an additional Tritanium source
constexpr int32_t SPECIALEFFECT_SECURITY = 12;          ///< security rating on all planets +10
constexpr int32_t SPECIALEFFECT_ROBOTS_DOUBLED = 13;    ///< doubled robots per city

// [SECTION] Fields of science (the value of TECHEFFECT_RESEARCHFIELD, a hull's field)

constexpr int32_t RESEARCHFIELD_CONSTRUCTION = 1;
constexpr int32_t RESEARCHFIELD_ENERGY = 2;
constexpr int32_t RESEARCHFIELD_ELECTRONICS = 3;
constexpr int32_t RESEARCHFIELD_BIOCHEMISTRY = 4;
constexpr int32_t RESEARCHFIELD_SOCIOLOGY = 5;
constexpr int32_t RESEARCHFIELD_LAST = 5;

// [SECTION] Hull blueprints (the subtype of TECHEFFECT_SMALLHULLS2 and _LARGEHULLS2, a hull's
// blueprint) and design styles (their value, a hull's role)

/** Blueprint ids: ten times the hull's field of science plus its block within the field. */
constexpr int32_t HULLBLUEPRINT_CONSTRUCTION_HEAVY_COMMAND = 11;
constexpr int32_t HULLBLUEPRINT_CONSTRUCTION_LIGHT_ASSAULT = 12;
constexpr int32_t HULLBLUEPRINT_CONSTRUCTION_HEAVY_ASSAULT = 13;
constexpr int32_t HULLBLUEPRINT_CONSTRUCTION_LIGHT_RECON = 14;
constexpr int32_t HULLBLUEPRINT_ENERGY_LIGHT_ASSAULT = 21;
constexpr int32_t HULLBLUEPRINT_ENERGY_HEAVY_ASSAULT = 22;
constexpr int32_t HULLBLUEPRINT_ENERGY_HEAVY_SUPPORT = 23;
constexpr int32_t HULLBLUEPRINT_ELECTRONICS_HEAVY_COMMAND = 31;
constexpr int32_t HULLBLUEPRINT_ELECTRONICS_LIGHT_SUPPORT = 32;
constexpr int32_t HULLBLUEPRINT_ELECTRONICS_HEAVY_SUPPORT = 33;
constexpr int32_t HULLBLUEPRINT_ELECTRONICS_LIGHT_RECON = 34;

/** Hull roles, the design styles of the blueprints. */
constexpr int32_t HULLROLE_COMMAND = 1;
constexpr int32_t HULLROLE_ASSAULT = 2;
constexpr int32_t HULLROLE_SUPPORT = 3;
constexpr int32_t HULLROLE_RECON = 4;

// [SECTION] OSTAT: the owner statistics (COwner::OSTAT, defaults in COwner::OSTATDefault)

constexpr int32_t OSTAT_CITIES_OUTPUT = 1;            ///< base cities output, points (30)
constexpr int32_t OSTAT_FOOD_PROCESSING = 2;          ///< food processing efficiency % (300)
constexpr int32_t OSTAT_MINERAL_REFINING = 3;         ///< minerals refining efficiency % (25)
constexpr int32_t OSTAT_4 = 4;                        ///< no meaning yet (100)
constexpr int32_t OSTAT_COLONY_SHIPS = 5;             ///< colonization ships
constexpr int32_t OSTAT_COLONY_SPEED = 6;             ///< colony settlement speed %
constexpr int32_t OSTAT_OUTPOST_SPEED = 7;            ///< outpost construction speed %
constexpr int32_t OSTAT_MAX_SQUADRON_TONNAGE = 8;     ///< maximum squadron tonnage (25)
constexpr int32_t OSTAT_TAX_EFFICIENCY = 9;           ///< tax efficiency % (50)
constexpr int32_t OSTAT_TRADE_EFFICIENCY = 10;        ///< trade efficiency % (30)
constexpr int32_t OSTAT_BUREAUCRACY = 11;             ///< bureaucracy upkeep % (lower is better)
constexpr int32_t OSTAT_FOOD_PROCESSORS_MAX = 12;     ///< maximum food processors (6)
constexpr int32_t OSTAT_MINERAL_REFINERIES_MAX = 13;  ///< maximum mineral refineries (6)

// [SECTION] GBONUS: the game-wide bonuses (CGame::GBONUS, defaults in CGame::GBONUSDefault)

constexpr int32_t GBONUS_ARCHAEOLOGY = 1;           ///< ruins exploration chance %
constexpr int32_t GBONUS_PALACE_GUARDS = 2;         ///< protection from assassination %
constexpr int32_t GBONUS_FOOD_TESTERS = 3;          ///< protection from poisoned food %
constexpr int32_t GBONUS_ADVISORS = 4;              ///< advisors that can be appointed (2 at new game)
constexpr int32_t GBONUS_PROTOTYPES = 5;            ///< hull blueprints promotable to prototype
constexpr int32_t GBONUS_MODERNIZATION_POINTS = 6;  ///< modernization points for all ship classes
constexpr int32_t GBONUS_SHIP_COST = 7;             ///< ship manufacturing cost % (lower is better)
constexpr int32_t GBONUS_SHIP_COST_RARE = 8;        ///< the same from rare resources % (lower is better)
constexpr int32_t GBONUS_SPACE_ACADEMY = 9;         ///< Space Academy level
constexpr int32_t GBONUS_SPACE_ACADEMY_CREW = 10;   ///< Space Academy level, the crews' second term
constexpr int32_t GBONUS_RELATIONS = 11;            ///< relations with all civilized races
constexpr int32_t GBONUS_CREW = 12;                 ///< crew required % (lower is better)
constexpr int32_t GBONUS_ROBOTS_PER_CITY = 13;      ///< maximum robots & androids per city %
constexpr int32_t GBONUS_MEGALOPOLIS_MAX = 14;      ///< maximum Megalopolis Worlds (3 at new game)

// [SECTION] EMPIREPERK: flags of CGame::EMPIREPERK (set, never cleared)

constexpr int32_t EMPIREPERK_MODERN_ARISTOCRACY = 0;      ///< a good nobles event each audience
constexpr int32_t EMPIREPERK_TRITANIUM_DOUBLED = 1;       ///< Tritanium rare resource effect doubled
constexpr int32_t EMPIREPERK_EXTRA_EXPLORATION = 2;       ///< an extra exploration every second turn
constexpr int32_t EMPIREPERK_FREE_BUDGET_POINT = 3;       ///< an additional free budget point
constexpr int32_t EMPIREPERK_ROBOTS_ALLOWED = 4;          ///< robots & androids population allowed
constexpr int32_t EMPIREPERK_ROBOTS_DOUBLE_LABOUR = 5;    ///< robots & androids give double labour
constexpr int32_t EMPIREPERK_REASONABLE_AGENDAS = 6;      ///< no "red" political agendas
constexpr int32_t EMPIREPERK_FIEFS_SUPERVISION = 7;       ///< poor fief relations no longer cost loyalty
constexpr int32_t EMPIREPERK_VOTES_COUNTING = 8;          ///< the Royal House votes twice in the Council
constexpr int32_t EMPIREPERK_SUPPRESSION = 11;            ///< stronger rebel suppression; treaty points
constexpr int32_t EMPIREPERK_XENO_VIRUS = 12;             ///< alien eggs may be removed
constexpr int32_t EMPIREPERK_BLUE_STARS = 13;             ///< blue suns give double research
constexpr int32_t EMPIREPERK_WEATHER_SATELLITES = 14;     ///< satellites add 1 base food
constexpr int32_t EMPIREPERK_SATELLITE_SUPPRESSION = 15;  ///< satellites add to rebel suppression
constexpr int32_t EMPIREPERK_RESEARCH_SATELLITES = 16;    ///< satellites add 0.1 research points
constexpr int32_t EMPIREPERK_LARVAE_ERADICATION = 17;     ///< unhatched larvae become remains
constexpr int32_t EMPIREPERK_RIFT_SCIENTISTS = 18;        ///< rift scientists come to the audiences

// [SECTION] COMBATBONUS: percent bonuses of the battles (COwner::COMBATBONUS)

constexpr int32_t COMBATBONUS_GROUND = 1;            ///< ground combat
constexpr int32_t COMBATBONUS_HP = 2;                ///< hit points
constexpr int32_t COMBATBONUS_SHIELDS = 3;           ///< shields
constexpr int32_t COMBATBONUS_BEAM_DAMAGE = 4;       ///< beam weapons damage
constexpr int32_t COMBATBONUS_BEAM_ACCURACY = 5;     ///< beam weapons accuracy
constexpr int32_t COMBATBONUS_POINT_DEFENSE = 6;     ///< point defense weapons
constexpr int32_t COMBATBONUS_SCANNERS = 7;          ///< scanners
constexpr int32_t COMBATBONUS_THRUSTERS = 8;         ///< ships count as heavier against tractor beams
constexpr int32_t COMBATBONUS_TRACTOR_BEAMS = 9;     ///< tractor beams
constexpr int32_t COMBATBONUS_BOMB_DAMAGE = 10;      ///< fighters bomb damage
constexpr int32_t COMBATBONUS_FIGHTER_AGILITY = 11;  ///< fighters agility (point defense fire resistance)

// COMBATPERK (COwner::COMBATPERK) holds flags by perk id; no perk id has a meaning yet.

// [SECTION] Science perks (flags of CGame::sciencePerkUnlocked, set, never cleared)

/** Science perk ids (9, 10 and 14..23 have no perk). */
constexpr int32_t SCIENCEPERK_MODERNIZATION = 1;         ///< "Ongoing ships modernization"
constexpr int32_t SCIENCEPERK_ASSEMBLY_LINE = 2;         ///< "Automatized assembly line"
constexpr int32_t SCIENCEPERK_FOCUSED_BEAMS = 3;         ///< "Focused energy beams"
constexpr int32_t SCIENCEPERK_ADAPTATIVE_SHIELDS = 4;    ///< "Adaptative shields"
constexpr int32_t SCIENCEPERK_MINIATURIZATION = 5;       ///< "Miniaturization"
constexpr int32_t SCIENCEPERK_SCIENTIFIC_EQUIPMENT = 6;  ///< "Scientific equipment"
constexpr int32_t SCIENCEPERK_THINKING_MACHINES = 7;     ///< "Thinking machines"
constexpr int32_t SCIENCEPERK_DURABLE_MATERIALS = 8;     ///< "Durable materials"
constexpr int32_t SCIENCEPERK_PROPAGANDA = 11;           ///< "Propaganda"
constexpr int32_t SCIENCEPERK_MILITARY_EDUCATION = 12;   ///< "Military education"
constexpr int32_t SCIENCEPERK_XENO_CULTURE = 13;         ///< "Xeno culture"
// [SECTION] Ship component grades (COwner::shipComponentGrade, grades 0..3)

constexpr int32_t SHIPCOMPONENT_COMPUTERS = 1;
constexpr int32_t SHIPCOMPONENT_SCANNERS = 2;
constexpr int32_t SHIPCOMPONENT_ARMOR = 3;
constexpr int32_t SHIPCOMPONENT_SHIELDS = 4;
constexpr int32_t SHIPCOMPONENT_POWERGRID = 5;
constexpr int32_t SHIPCOMPONENT_THRUSTERS = 6;

/** What one grade of a ship component adds to the tables (the rebuild and the effect
 *  texts share these). */
constexpr int32_t SHIPGRADE_COMPUTERS_ACCURACY = 3;  ///< COMBATBONUS_BEAM_ACCURACY per grade
constexpr int32_t SHIPGRADE_COMPUTERS_PD = 2;        ///< COMBATBONUS_POINT_DEFENSE per grade
constexpr int32_t SHIPGRADE_COMPUTERS_CREW = -2;     ///< GBONUS_CREW per grade
constexpr int32_t SHIPGRADE_SCANNERS = 50;           ///< COMBATBONUS_SCANNERS per grade
constexpr int32_t SHIPGRADE_SHIELDS = 20;            ///< COMBATBONUS_SHIELDS per grade
constexpr int32_t SHIPGRADE_POWERGRID_DAMAGE = 5;    ///< COMBATBONUS_BEAM_DAMAGE per grade
constexpr int32_t SHIPGRADE_POWERGRID_TRACTOR = 5;   ///< COMBATBONUS_TRACTOR_BEAMS per grade
constexpr int32_t SHIPGRADE_THRUSTERS = 50;          ///< COMBATBONUS_THRUSTERS per grade

// [SECTION] Versus tables

/** Hull materials of COwner::damageVsHull. */
constexpr int32_t HULLMATERIAL_COMPOSITE = 1;
constexpr int32_t HULLMATERIAL_BIOLOGICAL = 2;
constexpr int32_t HULLMATERIAL_EXOTIC = 3;
/** Beam weapon kinds of COwner::resistanceVsWeapon. */
constexpr int32_t BEAMKIND_LASER = 1;
constexpr int32_t BEAMKIND_ION = 2;
constexpr int32_t BEAMKIND_PLASMA = 3;
constexpr int32_t BEAMKIND_SINGULARITY = 4;

// [SECTION] Rare resources with an effect on the tables

/** Sources beyond this many add nothing more (metals and crystals). */
constexpr int32_t RAREBONUS_SOURCES_MAX = 2;

/** What the Empire's sources of a rare resource add: base + per source x min(sources,
 *  maxSources). The bonus rebuild, the stability sources and the effect texts all read
 *  these rows, so a text always promises what the rules give. */
struct CRareResourceBonus {
    int32_t resource;   ///< rare resource id (0: every luxury resource)
    int32_t base;       ///< the value of the effect before the sources
    int32_t perSource;  ///< added per source, for at most maxSources sources
    int32_t maxSources = RAREBONUS_SOURCES_MAX;
};
/** Tritanium: COMBATBONUS_HP, doubled with EMPIREPERK_TRITANIUM_DOUBLED. */
constexpr CRareResourceBonus RAREBONUS_TRITANIUM = {10, 10, 2};
/** Copperium: GBONUS_SHIP_COST_RARE (a cost, so negative). */
constexpr CRareResourceBonus RAREBONUS_COPPERIUM = {11, -5, -1};
/** Braxium: OSTAT_CITIES_OUTPUT. */
constexpr CRareResourceBonus RAREBONUS_BRAXIUM = {12, 3, 1};
/** Dithrium Crystals: COMBATBONUS_BEAM_DAMAGE. */
constexpr CRareResourceBonus RAREBONUS_DITHRIUM = {16, 20, 5};
/** Thrax Crystals: COMBATBONUS_SHIELDS. */
constexpr CRareResourceBonus RAREBONUS_THRAX = {17, 20, 5};
/** Every luxury resource: happiness +3, +4, +5 for one, two, three sources. */
constexpr CRareResourceBonus RAREBONUS_LUXURY = {0, 2, 1, 3};

/** The value a rare resource adds with n sources (0 when n < 1). */
constexpr int32_t rareResourceBonusValue(const CRareResourceBonus& b, int32_t sources)
{
    return sources < 1 ? 0 : b.base + b.perSource * (sources < b.maxSources ? sources : b.maxSources);
}
