// record_ids.h: the counts and fixed ids of the game-wide records (owner and planet
// slots, the fixed owners, difficulty and set-up ranges, the fields' named values, the
// dynasty perks, house colours and crests, ministries and space-force kinds), kept apart
// from the record layouts of records.h, which includes this header.
#pragma once
#include <cstdint>

/** Owner slots: 0 = nobody, 1 = the Empire, up to 30. */
constexpr int32_t OWNER_SLOTS = 31;
/** Planet slots: planet 0 is never a planet, planets 1..1023. */
constexpr int32_t PLANET_HARD_NUM = 1024;
/** Race records (CPop). */
constexpr int32_t POP_SLOTS = 32;
/** Largest galaxy size setting; PLANET_NUM = galaxySize x 150 + 250. */
constexpr int32_t GALAXY_SIZE_MAX = 5;
/** Lanes a planet can hold (CPlanet::lanes). */
constexpr int32_t PLANET_LANES_MAX = 8;
/** Noble house records (CHouse, the court's): 0 holds no house, 1 is the Royal House,
 *  2..7 the great noble houses. A planet's fief names one (CPlanet::fiefHouse, 0 = no fief). */
constexpr int32_t HOUSE_SLOTS = 8;
constexpr int32_t HOUSE_ROYAL = 1;
constexpr int32_t HOUSE_FIRST_GREAT = 2;
constexpr int32_t HOUSE_LAST = 7;
/** The difficulty levels of a game (CGame::difficulty). */
constexpr int32_t GAME_DIFFICULTY_FIRST = 1;
constexpr int32_t GAME_DIFFICULTY_LAST = 9;
/** Extra difficulty levels (CGame::extraDifficulty, at difficulty 9): 0 none .. 5. */
constexpr int32_t GAME_EXTRA_DIFFICULTY_LAST = 5;
/** The music value that stands for the front end's music (CGame::music; 0 otherwise): a
 *  load admits it, and the in-game frame starts the game's music when it finds it changed.
 *  The front end itself never writes it: viewing a screen changes no saved field. */
constexpr int32_t GAME_MUSIC_FRONT_END = -1;
/** The first hard difficulty level (difficultyIsHard) and the first insane one: the bands
 *  "Hard" 6-7 and "Insane" 8-9 of menus/model/difficulty.h. */
constexpr int32_t GAME_DIFFICULTY_HARD = 6;
constexpr int32_t GAME_DIFFICULTY_INSANE = 8;

/** Owner numbers with a fixed meaning. */
constexpr int32_t OWNER_NONE = 0;
constexpr int32_t OWNER_EMPIRE = 1;
constexpr int32_t OWNER_REBELS = 2;
constexpr int32_t OWNER_ANNIHILATORS = 3;
constexpr int32_t OWNER_ARACHNIDS = 4;
constexpr int32_t OWNER_HIVE = 5;
constexpr int32_t OWNER_SPREADING_A = 6;
constexpr int32_t OWNER_SPREADING_B = 8;
constexpr int32_t OWNER_MECHATRONS = 9;
constexpr int32_t OWNER_RAIDERS = 11;
constexpr int32_t OWNER_FACTION_15 = 15;
constexpr int32_t OWNER_MAJOR_FIRST = 16;
constexpr int32_t OWNER_MAJOR_LAST = 20;
constexpr int32_t OWNER_MINOR_FIRST = 21;
constexpr int32_t OWNER_MINOR_LAST = 30;

/** Extra rules: rule k is rules.extraRules[k]. Every reader uses these names. */
constexpr int32_t EXTRARULE_SURROUNDED_BY_IDIOTS = 1;    // "Surrounded by Idiots"
constexpr int32_t EXTRARULE_SURROUNDED_BY_TRAITORS = 2;  // "Surrounded by Traitors"
constexpr int32_t EXTRARULE_SURROUNDED_BY_UGLY = 3;      // "Surrounded by Ugly"
constexpr int32_t EXTRARULE_SURROUNDED_BY_THIEVES = 4;   // "Surrounded by Thieves"
constexpr int32_t EXTRARULE_COMPLEX_LAWS = 5;            // "Complex Laws": laws cost double
constexpr int32_t EXTRARULE_BRINK_OF_REBELLION = 8;      // "At the Brink of Rebellion"
constexpr int32_t EXTRARULE_REBELS_EVERYWHERE = 9;       // "Rebels Everywhere"
constexpr int32_t EXTRARULE_BIG_BELLY = 11;              // "Big Belly Population"
constexpr int32_t EXTRARULE_TINY_BELLY = 12;             // "Tiny Belly Population"
constexpr int32_t EXTRARULE_MINERALS_INTENSE = 13;       // "Minerals Intense Industry"
constexpr int32_t EXTRARULE_VISIBLE_TECHNOLOGIES = 14;   // "Visible Technologies"
constexpr int32_t EXTRARULE_COUNT = 64;

/** Core rules: index into CRules::coreRules (byte 4 + index of the record). */
constexpr int32_t CORERULE_RANDOM_TECHNOLOGIES = 1;     // byte 5
constexpr int32_t CORERULE_STORED_IMPERIAL_THRONE = 2;  // byte 6: stored only; on in Imperial and Throne Mode
constexpr int32_t CORERULE_MANUAL_RESEARCH = 3;         // byte 7: the player queues technologies (0 in Throne Mode)
constexpr int32_t CORERULE_STORED_TOTAL_IMPERIAL = 4;   // byte 8: stored only; on in Total Control and Imperial Mode
constexpr int32_t CORERULE_STORED_TOTAL_CONTROL = 5;    // byte 9: stored only; on in Total Control
constexpr int32_t CORERULE_HULL_MODERNIZATION = 6;      // byte 10: hull modernization choice

/** Owner types of "data/owner.ini" (COwner::raceIndex). */
constexpr int32_t OWNERTYPE_MAJOR_ARMY = 20;
constexpr int32_t OWNERTYPE_MAJOR = 21;
constexpr int32_t OWNERTYPE_MINOR = 22;  // a minor race: smaller squadrons, half military factor

/** Crew grades: index of CGame::crewPercent, crewCount and crewPool. */
constexpr int32_t CREWGRADE_ELITE = 0;
constexpr int32_t CREWGRADE_VETERAN = 1;
constexpr int32_t CREWGRADE_REGULAR = 2;
constexpr int32_t CREWGRADE_GREEN = 3;
constexpr int32_t CREWGRADE_UNTRAINED = 4;
constexpr int32_t CREWGRADE_COUNT = 5;
/** The skill of each crew grade: constants of the game record, set by gameReset. */
constexpr int32_t CREWSKILL_ELITE = 200;
constexpr int32_t CREWSKILL_VETERAN = 90;
constexpr int32_t CREWSKILL_REGULAR = 50;
constexpr int32_t CREWSKILL_GREEN = 20;
constexpr int32_t CREWSKILL_UNTRAINED = 10;

/** Per-turn war counters of an owner (COwner::warCounters), cleared by the planetary war. */
constexpr int32_t WARCOUNTER_EMPIRE_LOST_AGAINST = 0;  // Empire squadrons lost against this owner
constexpr int32_t WARCOUNTER_LOST_AGAINST_EMPIRE = 1;  // this owner's squadrons lost against the Empire
constexpr int32_t WARCOUNTER_LOST_ALL = 2;             // this owner's squadrons lost in all battles
constexpr int32_t WARCOUNTER_COUNT = 5;

/** Owner traits: index into COwner::reserved1308 (byte 1308 + index of the record). */
constexpr int32_t OWNERTRAIT_BIO_SHIPS = 1;        // byte 1309
constexpr int32_t OWNERTRAIT_DEVASTATES = 2;       // byte 1310: its planets lose infrastructure twice as fast
constexpr int32_t OWNERTRAIT_FEARSOME = 3;         // byte 1311
constexpr int32_t OWNERTRAIT_AVOIDS_FEARSOME = 4;  // byte 1312

/** The three progress meters of an owner (COwner::diplomacyProgress, 4476..4487). */
constexpr int32_t DIPLOPROGRESS_INFLUENCE = 0;     // diplomatic influence progress
constexpr int32_t DIPLOPROGRESS_INFILTRATION = 1;  // infiltration progress
constexpr int32_t DIPLOPROGRESS_TREATY = 2;        // treaty negotiation progress

/** Diplomatic stances (COwner::stance). */
constexpr uint8_t DIPLOSTANCE_WAR_PREPARATIONS = 1;
constexpr uint8_t DIPLOSTANCE_IGNORE = 2;
constexpr uint8_t DIPLOSTANCE_COEXISTENCE = 3;  // the default
constexpr uint8_t DIPLOSTANCE_TRADE = 4;
constexpr uint8_t DIPLOSTANCE_MILITARY = 5;
constexpr uint8_t DIPLOSTANCE_CULTURAL = 6;

/** Treaty kinds (COwner::treaty, byte 4420 + kind); only 1..6 are ever signed. */
constexpr int32_t TREATY_TRADE = 1;          // "Trade agreement" (byte 4421)
constexpr int32_t TREATY_RECON = 2;          // "Shared reconnaissance" (4422)
constexpr int32_t TREATY_CONSTRUCTION = 3;   // "Construction treaty" (4423)
constexpr int32_t TREATY_EXCAVATION = 4;     // "Excavation treaty" (4424)
constexpr int32_t TREATY_RESOURCES = 5;      // "Resources market" (4425)
constexpr int32_t TREATY_CULTURAL = 6;       // "Cultural exchange" (4426)
constexpr int32_t TREATY_ALLIANCE = 9;       // named only
constexpr int32_t TREATY_PROTECTORATE = 10;  // named only
constexpr int32_t TREATY_FIRST = 1;
constexpr int32_t TREATY_LAST = 6;
constexpr int32_t TREATY_SLOTS = 12;

/** Diplomatic influence perks (COwner::connections, byte 4488 + id). */
constexpr int32_t CONNECTION_CULTURAL = 1;   // "Cultural similarities"
constexpr int32_t CONNECTION_POLITICAL = 2;  // "Political connections"
constexpr int32_t CONNECTION_MERCHANTS = 3;  // "Merchants connections"
constexpr int32_t CONNECTION_FIRST = 1;
constexpr int32_t CONNECTION_LAST = 3;

/** Infiltration perks (COwner::infiltrationPerks, byte 4504 + id). */
constexpr int32_t INFILTRATIONPERK_SATELLITES = 1;   // "Satellite network access" (byte 4505)
constexpr int32_t INFILTRATIONPERK_POLITICIAN = 2;   // "Bribed politician"
constexpr int32_t INFILTRATIONPERK_HULL_PLANS = 3;   // "Ship hulls plans"
constexpr int32_t INFILTRATIONPERK_TRANSPONDER = 5;  // "Transponder codes"
constexpr int32_t INFILTRATIONPERK_SLEEPERS = 6;     // "Sleeping agents"
constexpr int32_t INFILTRATIONPERK_FIRST = 1;
constexpr int32_t INFILTRATIONPERK_LAST = 6;

/** A planet's rift value (CPlanet::riftValue) from which its rift is open. */
constexpr uint8_t RIFT_OPEN = 9;

/** Glorious achievement slots (CGame::victorySlots). */
constexpr int32_t VICTORYSLOTS = 100;
/** Victory counters (CGame::victoryCounters): points, coronation possible, coronation turn. */
constexpr int32_t VICTORYCOUNTER_POINTS = 0;
constexpr int32_t VICTORYCOUNTER_CORONATION_POSSIBLE = 1;
constexpr int32_t VICTORYCOUNTER_CORONATION_TURN = 2;

/** Strategic weapon stocks (COwner::specialWeapons): the bombs by weapon, the missiles. */
constexpr int32_t SPECIALWEAPON_NUCLEAR = 0;
constexpr int32_t SPECIALWEAPON_BIOCHEMICAL = 1;
constexpr int32_t SPECIALWEAPON_MISSILE = 3;  // interstellar strategic missiles

/** Diplomat slots (COwner::diplomatSlot) and diplomat positions of persons. */
constexpr uint8_t DIPLOMATSLOT_MINOR_RACES = 1;  ///< the diplomat for all minor races
constexpr uint8_t DIPLOMATSLOT_FIRST_MAJOR = 2;  ///< 2..4: the first, second and third major race
constexpr int32_t DIPLOMATSLOT_MAJOR_COUNT = 3;

/** Star colours of CPlanet::starColour. */
constexpr uint8_t STAR_RED = 1;
constexpr uint8_t STAR_BROWN = 2;
constexpr uint8_t STAR_ORANGE = 3;
constexpr uint8_t STAR_YELLOW = 4;
constexpr uint8_t STAR_WHITE = 5;
constexpr uint8_t STAR_BLUE = 6;

/** Planet features: index into CPlanet::features. */
constexpr int32_t PLANETFEATURE_NEAR_PULSAR = 1;
constexpr int32_t PLANETFEATURE_NEAR_BLACKHOLE = 2;
constexpr int32_t PLANETFEATURE_COSMIC_RADIATION = 3;  // far from the galaxy centre

/** Planet status (CPlanet::status) and a planet's standing for an owner
 *  (CPlanetOwner::standing, copied from the status at set-up): 10 marks a homeworld (in
 *  the Hive's row an overmind); lower values are the starting zones and the pre-game
 *  spread. In the Mechatrons' row, 8 marks a Mechatron site. */
constexpr int32_t PLANETSTATUS_HOMEWORLD = 10;
constexpr int32_t PLANETSTATUS_MECHATRON_SITE = 8;

/** Planet types of CPlanet::type beyond the ordinary 1..11 (planet_rules.h): the
 *  singularities of the special systems. */
constexpr uint8_t PLANETTYPE_BLACKHOLE = 100;
constexpr uint8_t PLANETTYPE_PULSAR = 101;

/** System kinds of CPlanet::systemKind. */
constexpr uint8_t SYSTEMKIND_NORMAL = 1;
constexpr uint8_t SYSTEMKIND_SPECIAL = 255;

/** Construction slots of CPlanet::construction: their count and the kinds of the slots. */
constexpr int32_t CONSTRUCTION_SLOTS = 32;
constexpr int32_t CONSTRUCTION_STARBASE = 1;
constexpr int32_t CONSTRUCTION_FORTRESS = 2;
constexpr int32_t CONSTRUCTION_COMMTOWER = 3;
constexpr int32_t CONSTRUCTION_DEPOT = 4;  ///< shown by the star map's tooltips; no rule builds it

/** The first turn of a game (CGame::startTurn, SetupTurn): 1, or 300 with the developer's
 *  late start. */
constexpr int32_t GAME_FIRST_TURN = 1;
constexpr int32_t GAME_FIRST_TURN_LATE = 300;

/** The coronation's length in turns (CRules::coronationLength): a constant of the rules. */
constexpr int32_t RULES_CORONATION_LENGTH = 15;

/** Game speeds (CGame::gameSpeed, the gameSpeed setting). */
constexpr int32_t GAMESPEED_QUICK = 1;
constexpr int32_t GAMESPEED_STANDARD = 2;
constexpr int32_t GAMESPEED_LONG = 3;
/** Turns between audience days (CRules::audienceFrequency) at each game speed. */
constexpr int32_t AUDIENCEFREQUENCY_QUICK = 10;
constexpr int32_t AUDIENCEFREQUENCY_STANDARD = 12;
constexpr int32_t AUDIENCEFREQUENCY_LONG = 14;
/** The developer tools' audience days: every turn, and every third turn (the audience
 *  room's developer strip). A game's frequency lies within EVERY_TURN..LONG. */
constexpr int32_t AUDIENCEFREQUENCY_EVERY_TURN = 1;
constexpr int32_t AUDIENCEFREQUENCY_THIRD_TURN = 3;
/** The last turn a game counts (CGame::turn), beyond the turns of any game: the
 *  counters that count from the turn stay far from their limits below it. The end of
 *  turn and the developer's "+100 turns" stop here. */
constexpr int32_t GAME_TURN_MAX = 1000000;

/** The game seed a new game draws (CGame::seed). */
constexpr int32_t GAMESEED_MIN = 1;
constexpr int32_t GAMESEED_MAX = 32767;

/** Game modes (CGame::gameMode) read by rules. */
constexpr int32_t GAMEMODE_ENLIGHTENED = 1;  // "Enlightened Ruler"
constexpr int32_t GAMEMODE_CONQUEROR = 2;    // "Conqueror of Stars"
constexpr int32_t GAMEMODE_UNIFIER = 3;      // "Unifier of the Empire"
constexpr int32_t GAMEMODE_DEFENDER = 4;     // "Defender of the Galaxy"
/** The highest game mode a game may run: the game-mode file may hold sections up to 9 (the
 *  shipped one has 1..4), and the mode the options remember is taken within 1..9. */
constexpr int32_t GAMEMODE_SECTION_LAST = 9;

/** Empire ages (CGame::empireAge). */
constexpr int32_t EMPIREAGE_YOUNG = 1;
constexpr int32_t EMPIREAGE_OLD = 2;
/** Turns an old empire counts in advance (the economy's and the aliens' turn count). */
constexpr int32_t EMPIREAGE_OLD_TURNS = 100;

/** Taxes: index into CGame::taxLevels (levels 1 "Very low" .. 5 "Very high"). */
constexpr int32_t TAX_POPULATION = 0;
constexpr int32_t TAX_INDUSTRY = 1;
constexpr int32_t TAX_ARISTOCRACY = 2;

/** Budgets of CGame::budgetLevels and budgetLevelsApplied (index 0 holds no budget). */
constexpr int32_t BUDGET_ARMY = 1;            // levels 0..4
constexpr int32_t BUDGET_FLEET = 2;           // 0..4
constexpr int32_t BUDGET_ADMINISTRATION = 3;  // 0..5
constexpr int32_t BUDGET_SCIENCE = 4;         // 0..3
constexpr int32_t BUDGET_INFRASTRUCTURE = 5;  // 0..5
constexpr int32_t BUDGET_PALACE = 6;          // 0..6
constexpr int32_t BUDGET_COUNT = 7;

/** Sources of happiness, index into CGame::happinessSources (6540 + 4 x index). */
constexpr int32_t HAPPINESSSOURCE_BASE = 0;
constexpr int32_t HAPPINESSSOURCE_DECADENCE = 1;
constexpr int32_t HAPPINESSSOURCE_FOOD = 2;
constexpr int32_t HAPPINESSSOURCE_CONSUMER_GOODS = 3;
constexpr int32_t HAPPINESSSOURCE_LUXURIES = 4;
constexpr int32_t HAPPINESSSOURCE_TAXES = 5;
constexpr int32_t HAPPINESSSOURCE_COURTIERS = 7;  // "From Government (Courtiers)"
constexpr int32_t HAPPINESSSOURCE_GOVERNORS = 8;  // "From Government (Governors)"
constexpr int32_t HAPPINESSSOURCE_OTHER = 9;      // technologies, modifiers and perks (the bonus rebuild)
constexpr int32_t HAPPINESSSOURCE_COUNT = 10;     // slot 6 is unused

/** Terms of an Empire planet's cities-output bonus, index into CPlanet::citiesOutputTerms. */
constexpr int32_t CITYTERM_HABITABILITY = 0;
constexpr int32_t CITYTERM_CORE = 1;
constexpr int32_t CITYTERM_COLONY = 2;
constexpr int32_t CITYTERM_MEGALOPOLIS = 3;
constexpr int32_t CITYTERM_NON_CORE_NEIGHBOURS = 4;  // cumulative
constexpr int32_t CITYTERM_MEGALOPOLIS_NEIGHBOUR = 5;
constexpr int32_t CITYTERM_LABOUR = 6;
constexpr int32_t CITYTERM_COMM_RANGE = 7;
constexpr int32_t CITYTERM_REBELS = 8;
constexpr int32_t CITYTERM_HAPPINESS = 9;
constexpr int32_t CITYTERM_CAPITAL = 10;
constexpr int32_t CITYTERM_COUNT = 11;

/** Centralization terms, index into CGame::centralizationCounters (their sum is the
 *  centralization). */
constexpr int32_t CENTRALIZATIONTERM_CHARTER = 0;     // "Great Imperial Charter" (1 at new game)
constexpr int32_t CENTRALIZATIONTERM_AMENDMENTS = 1;  // one per amendment passed
constexpr int32_t CENTRALIZATIONTERM_REFORMS = 2;     // one per reform implemented
constexpr int32_t CENTRALIZATIONTERM_EVENTS = 3;
constexpr int32_t CENTRALIZATIONTERM_OTHER = 4;

/** Stability terms, index into CGame::stabilityTerms (their sum is the stability). */
constexpr int32_t STABILITYTERM_BASE = 0;
constexpr int32_t STABILITYTERM_PENALTIES = 1;
constexpr int32_t STABILITYTERM_LOST_CORE_WORLDS = 2;
constexpr int32_t STABILITYTERM_NOBLE_MONARCHISM = 3;  // "From Monarchism of Noble Houses"
constexpr int32_t STABILITYTERM_IMPERIAL_COURT = 4;    // "From the Imperial Court": the houses' court influence
constexpr int32_t STABILITYTERM_REFORMS = 5;
constexpr int32_t STABILITYTERM_EVENTS = 6;
constexpr int32_t STABILITYTERM_OTHER = 7;  // cleared by the bonus rebuild

/** Project states of CGame::projectState. */
constexpr uint8_t PROJECTSTATE_LOCKED = 0;
constexpr uint8_t PROJECTSTATE_AVAILABLE = 1;
constexpr uint8_t PROJECTSTATE_INPROGRESS = 2;
constexpr uint8_t PROJECTSTATE_COMPLETED = 3;

/** Dynasty perk ids a record can hold (CCustomDynasty::dynastyPerkFlags, 0..99). */
constexpr int32_t DYNASTYPERK_IDS = 100;
/** Dynasty perks with a rule in the bonus tables (CCustomDynasty::dynastyPerkFlags). */
constexpr int32_t DYNASTYPERK_RESEARCHERS = 3;     // research points +5 %
constexpr int32_t DYNASTYPERK_SOCIOLOGISTS = 4;    // Sociology researched up to level 3
constexpr int32_t DYNASTYPERK_TAX_COLLECTORS = 5;  // tax efficiency +10 %
constexpr int32_t DYNASTYPERK_TRADERS = 6;         // trade efficiency +20 %
constexpr int32_t DYNASTYPERK_GENERALS = 8;        // ground combat +10 %
/** The other perks of the table (menus/model/dynasty.h defines the table; the court names
 *  Propagandists 1 and Hard working 11 where it reads them). */
constexpr int32_t DYNASTYPERK_DIPLOMATS = 2;   // relations with civilized races +20 %
constexpr int32_t DYNASTYPERK_WEALTHY = 7;     // 20,000 credits for the Royal House at the start
constexpr int32_t DYNASTYPERK_REFORMERS = 10;  // reforms take half the time

/** Colour schemes (rows of the house colour tables, 1..7) and crests (1..14) a house may
 *  use; the Royal House's are chosen at set-up (CCustomDynasty). */
constexpr int32_t HOUSE_COLOUR_SCHEMES = 7;
constexpr int32_t HOUSE_CRESTS = 14;

/** Ministries (departments) 1..6: the slots of CGame::departments. */
constexpr int32_t DEPARTMENT_FIRST = 1;
constexpr int32_t DEPARTMENT_LAST = 6;
constexpr int32_t DEPARTMENT_TREASURY = 1;
constexpr int32_t DEPARTMENT_WAR = 2;
constexpr int32_t DEPARTMENT_INTERNAL_AFFAIRS = 3;
constexpr int32_t DEPARTMENT_FOREIGN_AFFAIRS = 4;
constexpr int32_t DEPARTMENT_JUSTICE = 5;
constexpr int32_t DEPARTMENT_PROTOCOL = 6;

/** Space-force kinds of an owner on a planet (CPlanetOwner::spaceForces). */
constexpr int32_t SPACEFORCE_DEFENSIVE = 0;  ///< Border Guard or defensive forces
constexpr int32_t SPACEFORCE_OFFENSIVE = 1;
constexpr int32_t SPACEFORCE_RESERVE = 2;  ///< Strategic Reserve
