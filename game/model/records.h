// records.h: the game-wide records (CGame, CRules, COwner, CPlanet, CPlanetOwner,
// CDiplomacy, CPop) and the globals that hold them; their counts and fixed ids are in
// record_ids.h.
//
// Every record is a plain struct with fixed-width fields at the byte offsets of the
// 32-bit little-endian layout that saved games store raw. Offsets are checked below
// with static_assert; never move a field. Blocks that belong to other modules are
// named reserved byte/int arrays (named after their start offset): carve fields out
// of them in place, keeping the total size and every asserted offset.
//
// Padding is explicit (pad* members) and always zero. 32-bit pointers of the file
// layout would be uint32 placeholders; none of these records holds one.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "game/model/bonus_tables.h"
#include "game/model/record_ids.h"

/** Reads a little-endian int16 from two bytes (no alignment needed). */
inline int16_t recordGetInt16(const uint8_t* p)
{
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | (p[1] << 8)));
}
/** Writes a little-endian int16 into two bytes. */
inline void recordSetInt16(uint8_t* p, int16_t v)
{
    const uint16_t u = static_cast<uint16_t>(v);
    p[0] = static_cast<uint8_t>(u & 0xFF);
    p[1] = static_cast<uint8_t>(u >> 8);
}

// [SECTION] CGame sub-records

/** One glorious-achievement slot of CGame, 3 bytes: points, achieved, listed (the
 *  victory rules, game/flow/victory.h). */
struct CVictorySlot {
    /** Byte 0: the points the achievement is worth (1 for a defined achievement, else 0). */
    uint8_t points() const { return bytes_[0]; }
    void setPoints(uint8_t v) { bytes_[0] = v; }
    /** Byte 1: achieved (0 or 1). */
    uint8_t achieved() const { return bytes_[1]; }
    void setAchieved(uint8_t v) { bytes_[1] = v; }
    /** Byte 2: listed in the Victory tab (1 for a defined achievement). */
    uint8_t listed() const { return bytes_[2]; }
    void setListed(uint8_t v) { bytes_[2] = v; }
    /** A new game's slot: the int16 1 and the byte 0 (one point, not achieved, not listed). */
    void reset()
    {
        recordSetInt16(bytes_, 1);
        bytes_[2] = 0;
    }

private:
    uint8_t bytes_[3];
};

/** The dynasty chosen at set-up, inside CGame (104..319). */
struct CCustomDynasty {
    char houseName[32];   // 104: Royal House name; empty = generated ("Celestio")
    int32_t crestId;      // 136: 1..14
    int32_t colourIndex;  // 140: 1..7
    int32_t reserved144;  // 144
    char rulerName[32];   // 148: ruler's first name; empty = random
    uint8_t old;          // 180: 0 middle aged, 1 old
    uint8_t pad181[3];
    int32_t portraitSeed;                       // 184: 1..65535, 0 until first shown
    int32_t reserved188[8];                     // 188..219
    uint8_t dynastyPerkFlags[DYNASTYPERK_IDS];  // 220: by perk id, 1 = taken
};

/** One ministry record inside CGame (48 bytes); owned by the court model. */
struct CDepartment {
    float efficiency;              // +0: the ministry's effective Competence (16.0 after a reset)
    int32_t expansionLevel;        // +4: level of the ministry's offices (1)
    int32_t expansionCostPercent;  // +8: expansion cost modifier in percent (0)
    int32_t eventChance;           // +12: chance 10..90 that an audience event of the ministry is good (50)
    int32_t houseValues[8];        // +16: a value per house 0..7 drawn at new game; [0] is not reset, [1..7] 10
};

/** A pair of int32 counters of CGame (5972..6227), by construction kind. */
struct CGamePair {
    int32_t count;       ///< planets bearing the construction (recounted every turn)
    int32_t freeUpkeep;  ///< how many of them have their upkeep free
};

/** The per-turn counters of CGame (6236..6363), cleared at the start of every end of
 *  turn: eight groups of 16 bytes. */
struct CTurnCounters {
    float rebelEventsThisTurn;       ///< 6236: rebel points added by audience effects
    float rebelSuppressionThisTurn;  ///< 6240: minus the suppression applied
    float legislationFromEvents;     ///< 6244: legislation points audience effects gave
    uint8_t counters6248[116];       ///< 6248..6363
};

// [SECTION] CGame

/** The one game-wide record (13584 bytes). */
struct CGame {
    int32_t buildVersion[4];  // 0: major, minor, patch, developer build
    int32_t seed;             // 16: 1..32767
    int32_t music;            // 20: -1 set by the front end
    int32_t musicSeen;        // 24: music value last seen by the in-game frame
    int32_t reserved28;       // 28
    uint8_t newGameRunning;   // 32
    uint8_t pad33[3];
    int32_t difficulty;            // 36: 1..9
    float relativeDifficulty;      // 40
    int32_t extraDifficulty;       // 44: 0..5
    int32_t gameSpeed;             // 48: copy of the gameSpeed setting
    int32_t turn;                  // 52
    int32_t startTurn;             // 56: SetupTurn
    int32_t audienceNumber;        // 60: audience days held; council day when 3 mod 4
    int32_t seasonAudience;        // 64: audience number within the season
    int32_t season;                // 68
    int32_t audienceDayCounter;    // 72: capped at 40; 9 for an old empire, else 1
    uint8_t defeated;              // 76
    uint8_t continueAfterVictory;  // 77
    uint8_t pad78[2];
    int32_t score;                 // 80
    float scoreMultiplier;         // 84
    int32_t gameMode;              // 88: 1..4
    int32_t empireAge;             // 92: 1 young, 2 old
    int32_t gameLength;            // 96: kept (2); the pace the player chose is gameSpeed
    int32_t ethnicGroup;           // 100: 0 mixed, 1 western, 2 eastern, 3 oriental
    CCustomDynasty customDynasty;  // 104..319
    uint8_t rulerIsEmpress;        // 320
    uint8_t pad321[3];
    int32_t victoryCounters[3];               // 324: victory-point and coronation counters
    CVictorySlot victorySlots[VICTORYSLOTS];  // 336: by glorious achievement id
    int32_t capitalPlanet;                    // 636
    int32_t secondaryCapitalPlanet;           // 640
    int32_t explorationCentre;                // 644: planet the exploration scores from
    int32_t exploredSystems;                  // 648
    int32_t coreWorlds;                       // 652: number of core worlds
    int32_t commRange;                        // 656: communication range value (80)
    int32_t commRangeBonus;                   // 660: percent
    float focusPoints;                        // 664: the Emperor's focus points
    int32_t adminPoints;                      // 668: administrative points
    int32_t researchBonusPercent;             // 672: research points modifier from every source but the budget
    int32_t diplomatsEfficiencyBonus;         // 676: percent, from technologies
    float empirePoints;                       // 680: research points from the Empire (20.0)
    float planetPoints;                       // 684: research points from the planets
    int32_t researchPointsPerTurn;            // 688: the Empire's research points before the field shares
    float researchFromBlueSuns;               // 692
    float researchFromBlackHoles;             // 696
    int32_t researchSource700;                // 700: ruins of the Empire
    int32_t researchSource704;                // 704: ruins shared by treaty
    int32_t research708;                      // 708
    uint8_t sciencePerkUnlocked[24];          // 712
    uint8_t audienceNotViewed;           // 736: the audience of this turn has not been viewed (End Turn leads to it)
    uint8_t audiencePending;             // 737: an audience of this turn is pending
    uint8_t audienceDayFlag;             // 738: set on the audience day by the politics step
    uint8_t audienceFlag739;             // 739
    int32_t nextAudienceTurn;            // 740: turn of the next audience day (2)
    uint8_t councilScreenPending;        // 744: the council waits to be seen (End Turn leads to it)
    uint8_t gatheringPending;            // 745: the Great Council gathers at the next end of turn
    uint8_t councilAgendaOpen;           // 746: the agenda is open to the player (cleared by every politics step)
    uint8_t gatheringRequested;          // 747: the pending gathering was requested by the Emperor (opens no season)
    uint8_t councilReserved748;          // 748: always 0 (cleared with every agenda and gathering)
    uint8_t audience749[3];              // 749..751
    int32_t lastGatheringTurn;           // 752: turn of the last council gathering; -999 after a reset
    uint8_t banquetOrganized;            // 756: a banquet is organized for the next audience day
    uint8_t audience757[7];              // 757..763
    int32_t banquetGrandness;            // 764: grandness of the organized banquet
    int32_t banquetBonusNext;            // 768: grandness bonus for the next banquet (signed)
    int32_t banquetPalaceBonus;          // 772: 1 while the palace expansion is completed
    uint8_t reviewRequested;             // 776: officials review requested for the next audience day
    uint8_t audience777[3];              // 777..779
    int32_t lastReviewAudience;          // 780: audience number of the last officials review; -999 after a reset
    int32_t councilSpeech;               // 784: COUNCILSPEECH_ chosen for the coming gathering
    int32_t lastCourtEventKind;          // 788: kind 1..4 of the last court audience
    int32_t courtDominantPersonality;    // 792: personality trait 2, 3 or 4 of the court
    int32_t courtPersonalityWeights[3];  // 796: court rank weight of the courtiers of personality 2, 3, 4
    int32_t housePoliticsAudiences;      // 808: house-politics audiences held so far
    float courtValue;                    // 812: 15.0
    CDepartment departments[7];          // 816: slot 0 no ministry, 1..6 the ministries
    int32_t scienceBudgetPercent;        // 1152: research points modifier of the science budget
    int32_t seasonal1156;                // 1156: cleared at season start
    int32_t seasonal1160;                // 1160: cleared at season start
    float corruptionPercent;             // 1164: total corruption of the last computation
    int32_t treasury;                    // 1168: credits
    int32_t lastBalance;                 // 1172
    float treatiesCost;                  // 1176: recurring cost of active treaties
    int32_t bureaucracyCost;             // 1180: bureaucracy upkeep of the last computation
    int32_t negativeTreasuryTurns;       // 1184
    uint8_t taxLevels[3];                // 1188: 3, 4, 1 after a reset
    uint8_t budgetLevels[7];             // 1191: chosen, by BUDGET_; infrastructure sets the comm range
    uint8_t budgetLevelsApplied[7];      // 1198: as last put into effect
    uint8_t budgetChanged;               // 1205: a chosen level differs from its applied copy
    uint8_t pad1206[2];
    int32_t budgetChangesUsed;        // 1208: this season; cleared at season start
    int32_t budgetChangesAllowed;     // 1212: per season, 9, 4 or 2 by difficulty
    int32_t budgetExertedCost;        // 1216: cost of the budget points beyond those available
    int32_t maxDefenceInstallations;  // 1220: by the army budget
    int32_t armyBudgetPercent;        // 1224: maximum ground troops percent
    int32_t armyReinforcementSpeed;   // 1228: 1 halved, 2 normal, 4 doubled
    int32_t invasionTroopsPerTurn;    // 1232: troops dropped per turn on enemy planets
    uint8_t reservedFlags[256];       // 1236
    uint8_t EMPIREPERK[256];          // 1492
    uint8_t personnelUnlocked[32];    // 1748
    uint8_t modifierActive[256];      // 1780: by modifier id
    int32_t modifierEndTurn[256];     // 2036: -1 for a permanent modifier
    uint8_t projectState[256];        // 3060: PROJECTSTATE_
    uint8_t projectBoost[256];        // 3316
    int32_t projectProgress[256];     // 3572
    float legislation;                // 4596: 3.0
    float legislationGain;            // 4600
    int32_t lawsPassed;               // 4604
    uint8_t lawFlags[256];            // 4608
    int32_t lawSlots[256];            // 4864
    int32_t seasonal5888;             // 5888: cleared at season start
    uint8_t amendmentsPassed[6];      // 5892: amendments 1..5 to the Great Imperial Charter (entry 0 stays 0)
    uint8_t politics5898[10];         // 5898..5907
    uint8_t rebellionActive;          // 5908: 1 while a rebellion runs
    uint8_t tribunalPending;          // 5909: set when a rebellion is crushed
    uint8_t rebellionAudienceFlag;    // 5910: the rebellion audiences' byte
    uint8_t pad5911;
    int32_t rebellionTurns;                // 5912: turn of the rebellion
    int32_t rebelPower;                    // 5916
    int32_t rebellionsCrushed;             // 5920
    float avgRebelSupport;                 // 5924: percent, Empire planets
    float avgLoyalty;                      // 5928: percent, Empire planets
    float planetsRebelSupport;             // 5932: sum of the planets' rebel support
    float rebelPrepLastTotal;              // 5936: preparation change of the last turn
    uint8_t politics5940[8];               // 5940..5947
    int32_t megastructureChosen;           // 5948: megastructure chosen for construction by an audience
    int32_t megastructureProgress;         // 5952: its progress (nothing reads either yet)
    int32_t lastArchaeologyAudience;       // 5956: audience number of the last archaeology audience
    int32_t nobleVisits;                   // 5960: noble visit audiences so far
    int32_t royalDynastyVisits;            // 5964: royal dynasty visit audiences so far
    int32_t royalMemberVisits;             // 5968: Royal House member visit audiences so far (once a game)
    CGamePair pairs[CONSTRUCTION_SLOTS];   // 5972: by construction kind: planets bearing it, free upkeep
    int32_t ownerTotal6228;                // 6228
    int32_t ownerTotal6232;                // 6232
    CTurnCounters turnCounters;            // 6236: cleared at the start of every end of turn
    int32_t militaryCounterBase;           // 6364: base of the military counters (counter id n at 6364 + 4 x n)
    int32_t taxLocalBudgetPercent;         // 6368: local planetary budget change of the taxes
    int32_t infrastructureBudgetPercent;   // 6372: infrastructure points change of the budget
    int32_t ministriesBudgetModifier;      // 6376: ministries' efficiency modifier from the Administration budget
    int32_t fleetBudgetSquadrons;          // 6380: change of the commanded squadrons
    int32_t heraldicBudgetPercent;         // 6384: heraldic bureau output change of the palace budget
    int32_t extraIncome;                   // 6388: the Treasury savings copied by the ministries' turn
    int32_t salaryGovernors;               // 6392
    int32_t salaryCourtiers;               // 6396
    int32_t salaryOfficers;                // 6400
    int32_t centralizationCounters[5];     // 6404: charter, amendments, reforms, events, other
    int32_t stabilityTerms[8];             // 6424: their sum is the stability (STABILITYTERM_)
    int32_t adminPointsCourt;              // 6456: administrative points per turn from the Imperial Court
    int32_t adminPointsStability;          // 6460: ... from stability
    int32_t adminPointsTechnologies;       // 6464: ... from technologies (bonus tables)
    int32_t adminPointsBills;              // 6468: ... from Great Council bills
    int32_t rebellionReadiness;            // 6472: preparation points (set-up value at new game)
    int32_t rebelPrepDifficulty;           // 6476: preparation points of the last turn by source
    int32_t rebelPrepPlanets;              // 6480
    int32_t rebelPrepStability;            // 6484
    int32_t rebelPrepOfficers;             // 6488: officers' term, written by the fleets' officer update
    int32_t rebellion6492;                 // 6492
    int32_t rebelPrepCourt;                // 6496: rebel points modifier from the court's Loyalty
    int32_t rebelPrepNobles;               // 6500: rebel points from nobles secretly supporting rebels
    int32_t rebelMinistriesControl;        // 6504: the ministries' rebellion modifiers
    int32_t rebelPrepHousesPercent;        // 6508: preparation modifier of the noble houses
    int32_t specOpsFromLaws;               // 6512: Spec Ops suppression from laws, percent
    int32_t specOpsFromOther;              // 6516: Spec Ops suppression from other sources, percent
    int32_t rebelSuppressMinistryPercent;  // 6520: Spec Ops term of Internal Affairs (2 x efficiency)
    int32_t rebellion6524[2];              // 6524..6531
    int32_t bureaucracyFromLaws;           // 6532: bureaucracy term of the passed laws (2 per law)
    int32_t happiness;                     // 6536: the total
    int32_t happinessSources[HAPPINESSSOURCE_COUNT];  // 6540..6579: by HAPPINESSSOURCE_
    // Military totals (6580..6655): Command & Control, the active squadrons and crews.
    int32_t commandCapacityTotal;      // 6580: squadrons the houses and both commands can command
    int32_t squadronsActiveTotal;      // 6584: the Empire's squadrons in active duty
    int32_t crewRequired;              // 6588: crew needed by the active squadrons
    int32_t activeSquadronsUpkeep;     // 6592: upkeep of the active squadrons, whole credits
    int32_t borderGuardCapacity;       // 6596: Border Guard Command capacity
    int32_t strategicReserveCapacity;  // 6600: Strategic Reserve Command capacity
    int32_t baseCommandedSquadrons;    // 6604: base of every house's commanded squadrons
    int32_t recruitBonus[2];           // 6608: two recruit bonus terms
    int32_t military6616;              // 6616: unused (the officers' rebellion term is rebelPrepOfficers)
    int32_t averageCrewSkill;          // 6620
    int32_t spaceAcademyLevel;         // 6624: 1 at a new game
    int32_t militaryCounters[5];       // 6628: the military counters 66..70 (6364 + 4 x id)
    int32_t designCounter;             // 6648: number of the newest produced squadron design
    int32_t mopdModifier;              // 6652: game-wide Minimum Offensive Power Difference modifier, percent
    // Crew grades: each grade's skill sits at a fixed offset (set by gameReset); shares,
    // counts and pools are the arrays at 9596 (CREWGRADE_ order).
    int32_t crewSkillElite;              // 6656: 200
    int32_t crew6660[2];                 // 6660..6667
    int32_t crewSkillVeteran;            // 6668: 90
    int32_t crew6672[2];                 // 6672..6679
    int32_t crewSkillRegular;            // 6680: 50
    int32_t crew6684[2];                 // 6684..6691
    int32_t crewSkillGreen;              // 6692: 20
    int32_t crew6696;                    // 6696
    int32_t crewSkillUntrained;          // 6700: 10
    int32_t noble6704[2];                // 6704..6711
    int32_t extraExplorationTurns;       // 6712
    int32_t noble6716[4];                // 6716..6731
    int32_t courtCompetence;             // 6732: weighted Competence of the court
    int32_t courtLoyalty;                // 6736: weighted Loyalty of the court
    int32_t courtCharisma;               // 6740: weighted Charisma of the court
    int32_t courtCompetenceTerm;         // 6744: courtiers' Competence term of the ministries (0)
    int32_t treasurySavings;             // 6748: Treasury savings
    int32_t warTacticalBonus;            // 6752: War tactical bonus in percent
    int32_t rebelPrepMinistryPercent;    // 6756: preparation term of Internal Affairs (-1.25 x efficiency)
    int32_t diplomatEfficiencyMinistry;  // 6760: Foreign Affairs diplomats' efficiency bonus in percent
    int32_t noble6764;                   // 6764
    int32_t diplomatsFromLaws;           // 6768: diplomats' efficiency from laws in percent (0, 20 or 30)
    int32_t heraldicProgress;            // 6772: progress of the heraldic bureau towards its next issue
    int32_t heraldicIssues;              // 6776: issues of the bureau so far (a statistic)
    int32_t honoraryTitlesIssued;        // 6780: honorary titles issued in all (a statistic)
    int32_t honoraryTitleStock[5];       // 6784: titles 7..11 available to grant
    int32_t extraordinaryEfforts;        // 6804: the ruler's extraordinary efforts used in this game
    int32_t politicalMarriages;          // 6808: royal family members ready for political marriages
    int32_t restsOrganized;              // 6812: times rest was organised for the ruler
    int32_t tasksShifted;                // 6816: times mundane tasks were shifted to the administration
    int32_t noble6820[142];              // 6820..7387
    int32_t legislation7388;             // 7388
    float legislationBase;               // 7392: legislation terms of the last turn
    float legislationFromHouses;         // 7396
    float legislationFromStability;      // 7400
    float legislationFromCouncil;        // 7404
    float legislationPointsBonus;        // 7408: from technologies and other effects
    float corruptionBase;                // 7412: base corruption percent
    float corruptionFromCourtiers;       // 7416: corruption of persons by class
    float corruptionFromGovernors;       // 7420
    float corruptionFromOfficers;        // 7424
    float corruptionFromOthers;          // 7428
    float justiceCorruption;             // 7432: corruption term of the Ministry of Justice
    float corruptionFromLaws;            // 7436: effect total of the laws
    float corruptionFromTechnologies;    // 7440: effect total of the technologies
    float corruptionFromEvents;          // 7444: added by audience effects
    float corruptionFromUnknown;         // 7448: effect total of projects and modifiers
    float bureaucracyFromOfficials;      // 7452: the persons' bureaucracy reductions (0 or less)
    int32_t rampantBureaucracyCount;     // 7456: rampant-bureaucracy effects received
    int32_t economy7460[14];             // 7460..7515
    int32_t GBONUS[256];                 // 7516
    int32_t GBONUSDefault[256];          // 8540
    int32_t military9564[2];             // 9564..9571
    int32_t strategicWeaponBatches;  // 9572: strategic-weapon batches procured this season (cleared at season start)
    int32_t promotionsUsed;          // 9576: blueprints promoted to prototype
    int32_t promotionsBought;        // 9580: promotions bought (sets the next price)
    int32_t promotionsExtra;         // 9584: bought promotions that count as available
    int32_t military9588[2];         // 9588..9595
    int32_t crewPercent[5];          // 9596: share of each crew grade, percent (CREWGRADE_)
    int32_t crewCount[5];            // 9616: crew members of each grade
    int32_t crewPool[5];             // 9636: recruits available to each grade
    int32_t riftState[4];            // 9656: the transdimensional invasion (1, 0, 0, 999 once opened)
    uint8_t riftsSealed;             // 9672: every rift sealed ("Defender of the Galaxy")
    uint8_t reserved9673[3911];      // 9673..13583
};

// [SECTION] CRules

/** Game set-up and rule flags (920 bytes). */
struct CRules {
    int32_t version;                      // 0: 2
    uint8_t coreRules[32];                // 4: by CORERULE_ (1..6; the others stay 0)
    uint8_t customizedGame;               // 36
    uint8_t extraRules[EXTRARULE_COUNT];  // 37: by rule id (EXTRARULE_)
    uint8_t reserved101[3];               // 101
    int32_t audienceFrequency;            // 104: turns between audience days
    int32_t victoryConditionType;         // 108
    int32_t victoryPointsReq;             // 112
    int32_t coronationLength;             // 116: turns
    int32_t quickMenuSetup;               // 120
    uint8_t reserved124[796];             // 124..919
};

// [SECTION] COwner

/** One owner (6652 bytes). */
struct COwner {
    int32_t id;                    // 0
    int32_t colour[2][3];          // 4: two colours, r g b 0..255
    char crest[256];               // 28
    uint8_t crestFixedColours;     // 284
    char crestSmall[256];          // 285
    char name[32];                 // 541
    char portrait[256];            // 573
    char portraitBackground[256];  // 829
    uint8_t pad1085[3];
    int32_t race;                        // 1088: CPop index of its people
    float growthFactor;                  // 1092
    int32_t homePlanet;                  // 1096
    uint8_t exists;                      // 1100
    uint8_t aiActive;                    // 1101: computer turn active
    uint8_t raceIndex;                   // 1102
    uint8_t civilized;                   // 1103
    uint8_t majorRace;                   // 1104
    uint8_t minorRace;                   // 1105
    uint8_t civilizedFlag;               // 1106: not written by ownerReset
    uint8_t keepAlive;                   // 1107: survives without planets
    uint8_t ownerFlag1108;               // 1108: 1 after a reset
    uint8_t ownerFlag1109;               // 1109: set for the Empire
    uint8_t traits1110[2];               // 1110..1111
    int32_t aiStartTurn;                 // 1112: for owner 9 the waking turn
    int32_t protectorOwner;              // 1116
    int32_t payingTribute;               // 1120
    int32_t planetCount;                 // 1124
    int32_t cityCount;                   // 1128
    int32_t populationOwnRace;           // 1132
    int32_t populationOtherRaces;        // 1136: races 1..16
    int32_t planetStatTotal;             // 1140
    int32_t populationRobots;            // 1144: races 17..19
    int32_t maxInfrastructureLevel;      // 1148: infrastructure slots the development step raises
    int32_t cultureId;                   // 1152
    float ownerFactor;                   // 1156
    int32_t ownerTotal;                  // 1160
    int32_t foodCoverage;                // 1164: percent
    int32_t foodRequired;                // 1168
    int32_t populationTermPercent;       // 1172: food consumption of the population, percent (100)
    int32_t rawFood;                     // 1176
    int32_t rawMinerals;                 // 1180
    int32_t citiesOutput;                // 1184
    int32_t coreCitiesOutput;            // 1188
    int32_t processedFood;               // 1192
    int32_t refinedMinerals;             // 1196
    int32_t economyPoints;               // 1200
    int32_t coreOutput;                  // 1204
    int32_t manufacturingOutput;         // 1208
    int32_t rareResourceSources[24];     // 1212: by rare resource id
    uint8_t reserved1308[8];             // 1308: trait bytes (OWNERTRAIT_) and one unnamed
    float culturalPower;                 // 1316
    int32_t culturalResistance;          // 1320: percent
    uint8_t reserved1324[16];            // 1324
    int32_t OSTAT[256];                  // 1340
    int32_t OSTATDefault[256];           // 2364
    int32_t economy3388;                 // 3388
    int32_t foodProcessingInvestments;   // 3392: 1 after a reset
    int32_t mineralRefiningInvestments;  // 3396: 1 after a reset
    int32_t economy3400[253];            // 3400..4411
    int32_t tradeValue;                  // 4412: trade value with the Empire, percent 0..100
    int32_t diplomacy4416;               // 4416
    uint8_t treaty[12];                  // 4420..4431: treaties with the Empire by kind 0..11 (TREATY_)
    uint8_t diplomacy4432[16];           // 4432..4447
    int32_t diplomatCache;               // 4448: personnel index of its diplomat (0 none)
    int32_t treatyPoints;                // 4452: treaty (diplomatic) points
    uint8_t ambassadorInvited;           // 4456: an invited ambassador comes on the next audience day
    uint8_t pad4457[3];
    int32_t ambassadorInvitations;  // 4460: ambassador invitations this season
    int32_t espionage4464;          // 4464: 1
    int32_t espionage4468;          // 4468: -99
    uint8_t stance;                 // 4472: diplomatic stance 1..6 (DIPLOSTANCE_), 3
    int8_t influenceLevel;          // 4473: diplomatic influence level
    int8_t infiltrationLevel;       // 4474: infiltration level
    uint8_t pad4475;
    float diplomacyProgress[3];     // 4476: the progress meters (DIPLOPROGRESS_)
    uint8_t connections[16];        // 4488: diplomatic influence perks by CONNECTION_ 1..3
    uint8_t infiltrationPerks[16];  // 4504: by INFILTRATIONPERK_ 1..6 (4505 satellite network)
    int32_t fleetCompetence;        // 4520
    float militaryFactor;           // 4524: strength multiplier, 1.0
    int32_t lastOffensiveTurn;      // 4528: -3
    int32_t industry;               // 4532: 100 ("Economy Rating")
    int32_t luxuryRatio;            // 4536: 50, percent
    int32_t industryBase;           // 4540: 100
    int32_t industryPerPlanet;      // 4544: 10
    float budget;                   // 4548: military budget per turn
    float budgetCopy;               // 4552: its copy
    float offensivesStored;         // 4556: 3.0, offensives available
    float offensivesLastTurn;       // 4560: 3.0
    float emergencyStored;          // 4564: 5.0, emergency offensives (reserves) available
    float emergencyLastTurn;        // 4568: 5.0
    uint8_t emergencyReserves;      // 4572: emergency reserves mobilized
    uint8_t pad4573[3];
    int32_t factionAwake;           // 4576: special factions: awake / raid / active state
    int32_t factionCycle;           // 4580: special factions: cycle counter
    int32_t factionWarningStage;    // 4584: the Mechatrons' warning stage 0..3
    int32_t faction4588[3];         // 4588..4599
    uint8_t invasionTroopsPerTurn;  // 4600: 30
    uint8_t pad4601[3];
    int32_t COMBATBONUS[256];        // 4604
    uint8_t COMBATPERK[256];         // 5628
    int8_t shipComponentGrade[8];    // 5884
    int32_t damageVsHull[12];        // 5892
    int32_t resistanceVsWeapon[12];  // 5940
    int32_t military5988;            // 5988
    int32_t maxDefencesHome;         // 5992: 100 (on its homeworld)
    int32_t maxDefences;             // 5996: 50
    int32_t maxTroopsHome;           // 6000: 300 (on its homeworld)
    int32_t maxTroops;               // 6004: 100
    float averageSquadronTonnage;    // 6008: 10.0
    // Ship models and squadron designs (6012..6079); indexes into the ship and design vectors.
    int32_t designTemplate;         // 6012: the owner's squadron design template
    int32_t shipStyle;              // 6016: generated hull group of an alien owner (0 until chosen)
    int32_t newestDesigns[7];       // 6020: produced designs by generation, 0 the newest
    int32_t productionDesign;       // 6048: the design its shipyards build and its battles fight
    int32_t knownDesign;            // 6052: the design the Empire knows of this owner
    int32_t shipModelByClass[5];    // 6056: ship model of hull class 1..5 at [class - 1]
    int32_t squadronsLostLastTurn;  // 6076: squadrons lost in combat last turn
    int32_t specialWeapons[5];      // 6080: 0 nuclear, 1 bio-chemical, 3 I.S.M., 4 commando
    // Battle values (6100..6139).
    int32_t staffTacticalBonus;             // 6100: the Empire's staff tactical bonus against this owner
    int32_t borderGuardInUse;               // 6104: Border Guard capacity in use
    int32_t strategicReserveInUse;          // 6108: Strategic Reserve capacity in use
    int32_t warCounters[WARCOUNTER_COUNT];  // 6112: per-turn war counters (WARCOUNTER_)
    uint8_t canDecryptDataLinks;            // 6132: may decrypt enemy data links in battle
    uint8_t doubleDecryption;               // 6133: decryption chance doubled
    uint8_t pad6134[2];
    int32_t military6136;        // 6136
    uint8_t diplomatSlot;        // 6140
    uint8_t diplomacy6141[511];  // 6141..6651
};

/** Whether the owner is active: its computer turn runs (COwner::aiActive, byte 1101). The
 *  byte after it (1102) holds the owner type of owner.ini (20..22 for the races), not a state. */
inline bool ownerIsActive(const COwner& owner) { return owner.aiActive == 1; }
/** Whether the owner has diplomatic relations with the Empire (COwner::civilizedFlag, byte 1106). */
inline bool ownerHasRelationsWithEmpire(const COwner& owner) { return owner.civilizedFlag != 0; }

// [SECTION] CPlanet

/** One construction slot of a planet (CPlanet::construction, by CONSTRUCTION_ kind), 3 bytes:
 *  - byte 0, the wanted flag: set while the construction is ordered or standing (the
 *    player's Build and Cancel Demolish set it, Cancel Build and Demolish clear it). The
 *    star map, the planet's status section, the starbase ranges and the defensive
 *    priorities show or count a construction while it is wanted.
 *  - byte 1, the built flag: the military turn's first step copies the wanted flag into it
 *    every end of turn, so it holds whether the construction was wanted at the last end of
 *    turn: an order stands, a demolition is gone. With the wanted flag it gives the planet
 *    screen's four construction states.
 *  - byte 2, the start flag: set by the new game on the capital's starting constructions,
 *    so that they stand before the first end of turn has set their built flag; nothing else
 *    sets it.
 *  Bytes 1 and 2 read as an int16 are the built word: the construction stands (counts in
 *  the owner totals, the communication bands and the Fortress World limits) while it is not
 *  0. Every reader and writer goes through these accessors. */
struct CConstructionSlot {
    /** The wanted flag (byte 0). */
    uint8_t wanted() const { return bytes_[0]; }
    /** Sets the wanted flag. */
    void setWanted(uint8_t v) { bytes_[0] = v; }
    /** The built flag (byte 1, the low byte of the built word). */
    uint8_t built() const { return bytes_[1]; }
    /** Sets the built flag. */
    void setBuilt(uint8_t v) { bytes_[1] = v; }
    /** The start flag (byte 2, the high byte of the built word). */
    uint8_t startFlag() const { return bytes_[2]; }
    /** Sets the start flag. */
    void setStartFlag(uint8_t v) { bytes_[2] = v; }
    /** Whether the construction stands: the built word (bytes 1 and 2) is not 0. */
    bool stands() const { return recordGetInt16(bytes_ + 1) != 0; }
    /** Clears the slot (all three bytes). */
    void clear() { bytes_[0] = bytes_[1] = bytes_[2] = 0; }

private:
    uint8_t bytes_[3];
};

/** One imperial fleet's counters on a planet. */
struct CPlanetFleetCounters {
    int32_t defensive;
    int32_t patrol;
    int32_t third;
    int32_t offensive;
};

/** One planet slot (1884 bytes). */
struct CPlanet {
    int16_t id;                       // 0
    int16_t reserved2;                // 2
    int32_t x;                        // 4: map units
    int32_t y;                        // 8
    uint8_t systemKind;               // 12: SYSTEMKIND_
    uint8_t laneCount;                // 13
    int16_t lanes[PLANET_LANES_MAX];  // 14: linked planet ids
    int16_t laneSlots[8];             // 30
    uint8_t laneEnabled[8];           // 46
    int16_t reserved54;               // 54
    int32_t scratch;                  // 56: jump distance / exploration score / planning
    int16_t frontier;                 // 60: frontier flag / route flag
    int16_t jumpsFromPlanet1;         // 62: -1 unreachable
    char name[32];                    // 64
    uint8_t type;                     // 96: 1..11, 100 black hole, 101 pulsar
    uint8_t typeCopy;                 // 97
    uint8_t starColour;               // 98: STAR_
    uint8_t moon;                     // 99
    uint8_t satelliteLevel;           // 100
    uint8_t explored;                 // 101
    uint8_t recon;                    // 102
    uint8_t claimed;                  // 103: claimed by the Empire
    uint8_t devMarker;                // 104: developer marker (its space battles log developer lines)
    uint8_t pad105[3];
    int32_t status;                 // 108: 10 homeworld
    int32_t owner;                  // 112
    int32_t shownOwner;             // 116: owner shown on the map (holds the orbit)
    int32_t protectorateRace;       // 120: the race whose autonomous protectorate it is (0, 1: none)
    int32_t value124;               // 124
    uint8_t rebelHeld;              // 128
    uint8_t colonized;              // 129
    int16_t outpostProgress;        // 130: 0..100
    int16_t colonizationProgress;   // 132: 0..100
    uint8_t explorationPriority;    // 134
    uint8_t expansionTarget;        // 135
    uint8_t encourageColonization;  // 136: colonization ships prefer it
    uint8_t colonizationFirst;      // 137: colonization ships take it before any other
    uint8_t pad138[2];
    int32_t maxCities;     // 140: 10
    int32_t habitability;  // 144: 9
    int32_t popCapacity;   // 148: 100
    int32_t fertility;     // 152
    int32_t ore;           // 156
    uint8_t rareResource;  // 160: rare resource id
    uint8_t pad161[3];
    int32_t radiationTurns;                     // 164
    int32_t heavyRadiationTurns;                // 168
    int32_t biohazardTurns;                     // 172
    int32_t growthCounter;                      // 176: growth of the spreading owner 6 on its planets
    uint8_t features[32];                       // 180: [1] near pulsar, [2] near black hole, [3] far from centre
    uint8_t ruins;                              // 212: ruins picture number
    uint8_t riftValue;                          // 213: transdimensional rift, 9 or more open (RIFT_OPEN)
    uint8_t larvae;                             // 214: 9 unhatched
    uint8_t alienEggs;                          // 215
    uint8_t markers[32];                        // 216: planet marker flags by marker kind (non-zero: present)
    uint8_t tables248[4];                       // 248
    int32_t citiesOutputTerms[CITYTERM_COUNT];  // 252..295: by CITYTERM_
    uint8_t tables296[976];                     // 296..1271
    int8_t fiefHouse;                           // 1272
    uint8_t pad1273[3];
    int32_t governor;                                    // 1276: personnel index
    int32_t tacticalBonus;                               // 1280: percent, from the starbase range and the fleets
    int32_t value1284;                                   // 1284
    int16_t jumpsToStarbase;                             // 1288
    uint8_t flag1290;                                    // 1290
    uint8_t flag1291;                                    // 1291
    uint8_t commBand;                                    // 1292: 1 perfect .. 5 none
    uint8_t alienFortress;                               // 1293
    uint8_t coreWorld;                                   // 1294
    uint8_t megalopolis;                                 // 1295
    int32_t cities;                                      // 1296
    int32_t abandonedCities;                             // 1300
    int32_t ruinedCities;                                // 1304
    int32_t citiesOutputBonus;                           // 1308: percent
    float developmentLevel;                              // 1312: 0.1
    float storedInfrastructure;                          // 1316: at most 1000
    int16_t infrastructure[10];                          // 1320: levels 0..100 by slot
    CConstructionSlot construction[CONSTRUCTION_SLOTS];  // 1340: CONSTRUCTION_
    int32_t population[32];                              // 1436: by race id
    int32_t labour;                                      // 1564
    int32_t loyalty;                                     // 1568: PLANET_LOYALTY_MIN..100
    int32_t rebelSupport;                                // 1572
    int32_t lastOccupationTurn;                          // 1576: -99
    uint8_t spaceBattle;                                 // 1580: a space battle this turn
    uint8_t groundBattle;                                // 1581: a ground battle this turn
    uint8_t pad1582[2];
    int32_t maxDefences;          // 1584: 10
    int32_t maxTroops;            // 1588: 100
    int32_t defences;             // 1592: 10
    int32_t borderGuardTarget;    // 1596
    int8_t defensivePriority;     // 1600: 0..21
    uint8_t conquestOrder;        // 1601
    uint8_t operationalPriority;  // 1602: 1 high
    uint8_t withdrawOrder;        // 1603
    uint8_t defendOrder;          // 1604
    uint8_t pad1605[3];
    CPlanetFleetCounters fleets[8];  // 1608: imperial fleets 0..7
    float cultureShares[7];          // 1736
    uint8_t values1764[120];         // 1764..1883
};

// [SECTION] CPlanetOwner, CDiplomacy, CPop

/** One planet as seen by one owner (132 bytes). */
struct CPlanetOwner {
    uint8_t sfDirty;  // 0: the cached space-force total is out of date
    uint8_t pad1[3];
    int32_t sfTotal;         // 4
    int32_t spaceForces[3];  // 8: border guard/defensive, offensive, strategic reserve
    int32_t groundForces;    // 20
    int8_t standing;         // 24: 10 the owner's homeworld
    uint8_t pad25[3];
    float claim;               // 28
    int32_t borderDistance;    // 32: jumps from the owner's border, 1 on it
    int32_t HWDistance;        // 36: jumps from its homeworld, -1 unreached
    int32_t historicalDesire;  // 40
    int32_t desireScore;       // 44
    int32_t dangerScore;       // 48
    int32_t defenceScore;      // 52
    int32_t sourceofDanger;    // 56
    int32_t sourceofSafety;    // 60
    int32_t value64;           // 64
    uint8_t values68[64];      // 68..131
};

/** The relation of owner a toward owner b (128 bytes). */
struct CDiplomacy {
    int32_t tension;        // 0: base relation term
    int32_t recentAnger;    // 4: base relation term
    int32_t baseRelations;  // 8: percentage term
    int32_t threat;         // 12: derived
    uint8_t hostile;        // 16: derived
    uint8_t war;            // 17
    uint8_t truce;          // 18
    uint8_t treaty19;       // 19
    uint8_t treaty20;       // 20
    uint8_t flag21;         // 21
    int16_t value22;        // 22
    int32_t truceTurn;      // 24
    int8_t borderPriority;  // 28: -2..+2
    uint8_t pad29[3];
    int32_t minOffensivePowerDiff;     // 32: percent, 300
    int32_t borderTension;             // 36
    int32_t relationsBonusFromEvents;  // 40: percentage term
    float claimsTension;               // 44
    float desirePlanetsTension;        // 48
    float specialTension;              // 52
    int32_t warTurn;                   // 56
    int32_t peaceTurn;                 // 60
    int32_t lastWarAmbassadorTurn;     // 64: turn of the last war-time ambassador audience (0 none)
    int32_t lastPeaceAmbassadorTurn;   // 68: turn of the last peace-time ambassador audience (0 none)
    uint8_t values72[56];              // 72..127
};

/** One race (69 bytes, byte-packed). */
struct CPop {
    uint8_t exists;         // 0
    char name[32];          // 1: singular
    char namePlural[32];    // 33
    uint8_t classFlags[4];  // 65..68
};

// [SECTION] Layout checks

#define VK_RECORD_SIZE(T, n)                                                                                           \
    static_assert(sizeof(T) == (n), #T " size");                                                                       \
    static_assert(std::is_trivially_copyable<T>::value, #T " trivially copyable");                                     \
    static_assert(std::is_standard_layout<T>::value, #T " standard layout")
#define VK_RECORD_AT(T, f, n) static_assert(offsetof(T, f) == (n), #T "::" #f " offset")

VK_RECORD_SIZE(CVictorySlot, 3);
VK_RECORD_SIZE(CConstructionSlot, 3);
VK_RECORD_SIZE(CCustomDynasty, 216);
VK_RECORD_SIZE(CDepartment, 48);
VK_RECORD_SIZE(CGamePair, 8);
VK_RECORD_SIZE(CTurnCounters, 128);
VK_RECORD_SIZE(CGame, 13584);
VK_RECORD_SIZE(CRules, 920);
VK_RECORD_SIZE(COwner, 6652);
VK_RECORD_SIZE(CPlanet, 1884);
VK_RECORD_SIZE(CPlanetOwner, 132);
VK_RECORD_SIZE(CDiplomacy, 128);
VK_RECORD_SIZE(CPop, 69);

VK_RECORD_AT(CGame, seed, 16);
VK_RECORD_AT(CGame, music, 20);
VK_RECORD_AT(CGame, musicSeen, 24);
VK_RECORD_AT(CGame, newGameRunning, 32);
VK_RECORD_AT(CGame, difficulty, 36);
VK_RECORD_AT(CGame, relativeDifficulty, 40);
VK_RECORD_AT(CGame, extraDifficulty, 44);
VK_RECORD_AT(CGame, gameSpeed, 48);
VK_RECORD_AT(CGame, turn, 52);
VK_RECORD_AT(CGame, startTurn, 56);
VK_RECORD_AT(CGame, audienceNumber, 60);
VK_RECORD_AT(CGame, seasonAudience, 64);
VK_RECORD_AT(CGame, season, 68);
VK_RECORD_AT(CGame, audienceDayCounter, 72);
VK_RECORD_AT(CGame, defeated, 76);
VK_RECORD_AT(CGame, continueAfterVictory, 77);
VK_RECORD_AT(CGame, score, 80);
VK_RECORD_AT(CGame, scoreMultiplier, 84);
VK_RECORD_AT(CGame, gameMode, 88);
VK_RECORD_AT(CGame, empireAge, 92);
VK_RECORD_AT(CGame, gameLength, 96);
VK_RECORD_AT(CGame, ethnicGroup, 100);
VK_RECORD_AT(CGame, customDynasty, 104);
VK_RECORD_AT(CGame, customDynasty.crestId, 136);
VK_RECORD_AT(CGame, customDynasty.rulerName, 148);
VK_RECORD_AT(CGame, customDynasty.old, 180);
VK_RECORD_AT(CGame, customDynasty.portraitSeed, 184);
VK_RECORD_AT(CGame, customDynasty.reserved188, 188);
VK_RECORD_AT(CGame, customDynasty.dynastyPerkFlags, 220);
VK_RECORD_AT(CGame, rulerIsEmpress, 320);
VK_RECORD_AT(CGame, victoryCounters, 324);
VK_RECORD_AT(CGame, victorySlots, 336);
VK_RECORD_AT(CGame, capitalPlanet, 636);
VK_RECORD_AT(CGame, secondaryCapitalPlanet, 640);
VK_RECORD_AT(CGame, explorationCentre, 644);
VK_RECORD_AT(CGame, exploredSystems, 648);
VK_RECORD_AT(CGame, coreWorlds, 652);
VK_RECORD_AT(CGame, commRange, 656);
VK_RECORD_AT(CGame, commRangeBonus, 660);
VK_RECORD_AT(CGame, focusPoints, 664);
VK_RECORD_AT(CGame, adminPoints, 668);
VK_RECORD_AT(CGame, researchBonusPercent, 672);
VK_RECORD_AT(CGame, diplomatsEfficiencyBonus, 676);
VK_RECORD_AT(CGame, empirePoints, 680);
VK_RECORD_AT(CGame, planetPoints, 684);
VK_RECORD_AT(CGame, researchPointsPerTurn, 688);
VK_RECORD_AT(CGame, researchFromBlueSuns, 692);
VK_RECORD_AT(CGame, researchFromBlackHoles, 696);
VK_RECORD_AT(CGame, researchSource700, 700);
VK_RECORD_AT(CGame, researchSource704, 704);
VK_RECORD_AT(CGame, sciencePerkUnlocked, 712);
VK_RECORD_AT(CGame, audienceNotViewed, 736);
VK_RECORD_AT(CGame, audiencePending, 737);
VK_RECORD_AT(CGame, audienceDayFlag, 738);
VK_RECORD_AT(CGame, nextAudienceTurn, 740);
VK_RECORD_AT(CGame, councilScreenPending, 744);
VK_RECORD_AT(CGame, gatheringPending, 745);
VK_RECORD_AT(CGame, councilAgendaOpen, 746);
VK_RECORD_AT(CGame, gatheringRequested, 747);
VK_RECORD_AT(CGame, councilReserved748, 748);
VK_RECORD_AT(CGame, lastGatheringTurn, 752);
VK_RECORD_AT(CGame, councilSpeech, 784);
VK_RECORD_AT(CGame, amendmentsPassed, 5892);
VK_RECORD_AT(CGame, banquetOrganized, 756);
VK_RECORD_AT(CGame, banquetGrandness, 764);
VK_RECORD_AT(CGame, banquetBonusNext, 768);
VK_RECORD_AT(CGame, banquetPalaceBonus, 772);
VK_RECORD_AT(CGame, reviewRequested, 776);
VK_RECORD_AT(CGame, lastReviewAudience, 780);
VK_RECORD_AT(CGame, lastCourtEventKind, 788);
VK_RECORD_AT(CGame, housePoliticsAudiences, 808);
VK_RECORD_AT(CGame, megastructureChosen, 5948);
VK_RECORD_AT(CGame, royalMemberVisits, 5968);
VK_RECORD_AT(CGame, politicalMarriages, 6808);
VK_RECORD_AT(CGame, courtDominantPersonality, 792);
VK_RECORD_AT(CGame, courtPersonalityWeights, 796);
VK_RECORD_AT(CGame, courtValue, 812);
VK_RECORD_AT(CGame, departments, 816);
VK_RECORD_AT(CGame, departments[1], 864);
VK_RECORD_AT(CGame, scienceBudgetPercent, 1152);
VK_RECORD_AT(CGame, seasonal1156, 1156);
VK_RECORD_AT(CGame, seasonal1160, 1160);
VK_RECORD_AT(CGame, corruptionPercent, 1164);
VK_RECORD_AT(CGame, treasury, 1168);
VK_RECORD_AT(CGame, lastBalance, 1172);
VK_RECORD_AT(CGame, treatiesCost, 1176);
VK_RECORD_AT(CGame, bureaucracyCost, 1180);
VK_RECORD_AT(CGame, negativeTreasuryTurns, 1184);
VK_RECORD_AT(CGame, taxLevels, 1188);
VK_RECORD_AT(CGame, budgetLevels, 1191);
VK_RECORD_AT(CGame, budgetLevelsApplied, 1198);
VK_RECORD_AT(CGame, budgetChanged, 1205);
VK_RECORD_AT(CGame, budgetChangesUsed, 1208);
VK_RECORD_AT(CGame, budgetChangesAllowed, 1212);
VK_RECORD_AT(CGame, budgetExertedCost, 1216);
VK_RECORD_AT(CGame, maxDefenceInstallations, 1220);
VK_RECORD_AT(CGame, armyBudgetPercent, 1224);
VK_RECORD_AT(CGame, armyReinforcementSpeed, 1228);
VK_RECORD_AT(CGame, invasionTroopsPerTurn, 1232);
VK_RECORD_AT(CGame, reservedFlags, 1236);
VK_RECORD_AT(CGame, EMPIREPERK, 1492);
VK_RECORD_AT(CGame, personnelUnlocked, 1748);
VK_RECORD_AT(CGame, modifierActive, 1780);
VK_RECORD_AT(CGame, modifierEndTurn, 2036);
VK_RECORD_AT(CGame, projectState, 3060);
VK_RECORD_AT(CGame, projectBoost, 3316);
VK_RECORD_AT(CGame, projectProgress, 3572);
VK_RECORD_AT(CGame, legislation, 4596);
VK_RECORD_AT(CGame, legislationGain, 4600);
VK_RECORD_AT(CGame, lawsPassed, 4604);
VK_RECORD_AT(CGame, lawFlags, 4608);
VK_RECORD_AT(CGame, lawSlots, 4864);
VK_RECORD_AT(CGame, seasonal5888, 5888);
VK_RECORD_AT(CGame, rebellionActive, 5908);
VK_RECORD_AT(CGame, tribunalPending, 5909);
VK_RECORD_AT(CGame, rebellionAudienceFlag, 5910);
VK_RECORD_AT(CGame, rebellionTurns, 5912);
VK_RECORD_AT(CGame, rebelPower, 5916);
VK_RECORD_AT(CGame, rebellionsCrushed, 5920);
VK_RECORD_AT(CGame, avgRebelSupport, 5924);
VK_RECORD_AT(CGame, avgLoyalty, 5928);
VK_RECORD_AT(CGame, planetsRebelSupport, 5932);
VK_RECORD_AT(CGame, rebelPrepLastTotal, 5936);
VK_RECORD_AT(CGame, pairs, 5972);
VK_RECORD_AT(CGame, ownerTotal6228, 6228);
VK_RECORD_AT(CGame, ownerTotal6232, 6232);
VK_RECORD_AT(CGame, turnCounters, 6236);
VK_RECORD_AT(CGame, turnCounters.rebelSuppressionThisTurn, 6240);
VK_RECORD_AT(CGame, turnCounters.legislationFromEvents, 6244);
VK_RECORD_AT(CGame, militaryCounterBase, 6364);
VK_RECORD_AT(CGame, taxLocalBudgetPercent, 6368);
VK_RECORD_AT(CGame, infrastructureBudgetPercent, 6372);
VK_RECORD_AT(CGame, ministriesBudgetModifier, 6376);
VK_RECORD_AT(CGame, fleetBudgetSquadrons, 6380);
VK_RECORD_AT(CGame, heraldicBudgetPercent, 6384);
VK_RECORD_AT(CGame, extraIncome, 6388);
VK_RECORD_AT(CGame, salaryGovernors, 6392);
VK_RECORD_AT(CGame, salaryOfficers, 6400);
VK_RECORD_AT(CGame, centralizationCounters, 6404);
VK_RECORD_AT(CGame, stabilityTerms, 6424);
VK_RECORD_AT(CGame, adminPointsCourt, 6456);
VK_RECORD_AT(CGame, adminPointsStability, 6460);
VK_RECORD_AT(CGame, adminPointsTechnologies, 6464);
VK_RECORD_AT(CGame, adminPointsBills, 6468);
VK_RECORD_AT(CGame, rebelPrepCourt, 6496);
VK_RECORD_AT(CGame, rebelPrepNobles, 6500);
VK_RECORD_AT(CGame, rebelSuppressMinistryPercent, 6520);
VK_RECORD_AT(CGame, rebellionReadiness, 6472);
VK_RECORD_AT(CGame, rebelPrepDifficulty, 6476);
VK_RECORD_AT(CGame, rebelPrepOfficers, 6488);
VK_RECORD_AT(CGame, rebelPrepCourt, 6496);
VK_RECORD_AT(CGame, rebelPrepHousesPercent, 6508);
VK_RECORD_AT(CGame, specOpsFromLaws, 6512);
VK_RECORD_AT(CGame, specOpsFromOther, 6516);
VK_RECORD_AT(CGame, rebelSuppressMinistryPercent, 6520);
VK_RECORD_AT(CGame, bureaucracyFromLaws, 6532);
VK_RECORD_AT(CGame, happiness, 6536);
VK_RECORD_AT(CGame, happinessSources, 6540);
VK_RECORD_AT(CGame, commandCapacityTotal, 6580);
VK_RECORD_AT(CGame, crewRequired, 6588);
VK_RECORD_AT(CGame, activeSquadronsUpkeep, 6592);
VK_RECORD_AT(CGame, borderGuardCapacity, 6596);
VK_RECORD_AT(CGame, strategicReserveCapacity, 6600);
VK_RECORD_AT(CGame, averageCrewSkill, 6620);
VK_RECORD_AT(CGame, spaceAcademyLevel, 6624);
VK_RECORD_AT(CGame, militaryCounters, 6628);
VK_RECORD_AT(CGame, designCounter, 6648);
VK_RECORD_AT(CGame, mopdModifier, 6652);
VK_RECORD_AT(CGame, crewSkillElite, 6656);
VK_RECORD_AT(CGame, crewSkillVeteran, 6668);
VK_RECORD_AT(CGame, crewSkillRegular, 6680);
VK_RECORD_AT(CGame, crewSkillGreen, 6692);
VK_RECORD_AT(CGame, crewSkillUntrained, 6700);
VK_RECORD_AT(CGame, noble6704, 6704);
VK_RECORD_AT(CGame, diplomatsFromLaws, 6768);
VK_RECORD_AT(CGame, extraExplorationTurns, 6712);
VK_RECORD_AT(CGame, courtCompetence, 6732);
VK_RECORD_AT(CGame, courtLoyalty, 6736);
VK_RECORD_AT(CGame, courtCharisma, 6740);
VK_RECORD_AT(CGame, courtCompetenceTerm, 6744);
VK_RECORD_AT(CGame, treasurySavings, 6748);
VK_RECORD_AT(CGame, warTacticalBonus, 6752);
VK_RECORD_AT(CGame, rebelPrepMinistryPercent, 6756);
VK_RECORD_AT(CGame, diplomatEfficiencyMinistry, 6760);
VK_RECORD_AT(CGame, diplomatsFromLaws, 6768);
VK_RECORD_AT(CGame, heraldicProgress, 6772);
VK_RECORD_AT(CGame, honoraryTitleStock, 6784);
VK_RECORD_AT(CGame, extraordinaryEfforts, 6804);
VK_RECORD_AT(CGame, restsOrganized, 6812);
VK_RECORD_AT(CGame, tasksShifted, 6816);
VK_RECORD_AT(CGame, legislation7388, 7388);
VK_RECORD_AT(CGame, legislationBase, 7392);
VK_RECORD_AT(CGame, legislationPointsBonus, 7408);
VK_RECORD_AT(CGame, corruptionBase, 7412);
VK_RECORD_AT(CGame, justiceCorruption, 7432);
VK_RECORD_AT(CGame, corruptionFromLaws, 7436);
VK_RECORD_AT(CGame, corruptionFromTechnologies, 7440);
VK_RECORD_AT(CGame, corruptionFromEvents, 7444);
VK_RECORD_AT(CGame, corruptionFromUnknown, 7448);
VK_RECORD_AT(CGame, bureaucracyFromOfficials, 7452);
VK_RECORD_AT(CGame, rampantBureaucracyCount, 7456);
VK_RECORD_AT(CGame, economy7460, 7460);
VK_RECORD_AT(CGame, GBONUS, 7516);
VK_RECORD_AT(CGame, GBONUSDefault, 8540);
VK_RECORD_AT(CGame, military9564, 9564);
VK_RECORD_AT(CGame, strategicWeaponBatches, 9572);
VK_RECORD_AT(CGame, promotionsUsed, 9576);
VK_RECORD_AT(CGame, promotionsExtra, 9584);
VK_RECORD_AT(CGame, crewPercent, 9596);
VK_RECORD_AT(CGame, crewCount, 9616);
VK_RECORD_AT(CGame, crewPool, 9636);
VK_RECORD_AT(CGame, riftState, 9656);
VK_RECORD_AT(CGame, riftsSealed, 9672);
VK_RECORD_AT(CGame, reserved9673, 9673);

VK_RECORD_AT(CRules, coreRules, 4);
VK_RECORD_AT(CRules, customizedGame, 36);
VK_RECORD_AT(CRules, extraRules, 37);
VK_RECORD_AT(CRules, reserved101, 101);
VK_RECORD_AT(CRules, audienceFrequency, 104);
VK_RECORD_AT(CRules, victoryConditionType, 108);
VK_RECORD_AT(CRules, victoryPointsReq, 112);
VK_RECORD_AT(CRules, coronationLength, 116);
VK_RECORD_AT(CRules, quickMenuSetup, 120);
VK_RECORD_AT(CRules, reserved124, 124);

VK_RECORD_AT(COwner, colour, 4);
VK_RECORD_AT(COwner, crest, 28);
VK_RECORD_AT(COwner, crestFixedColours, 284);
VK_RECORD_AT(COwner, crestSmall, 285);
VK_RECORD_AT(COwner, name, 541);
VK_RECORD_AT(COwner, portrait, 573);
VK_RECORD_AT(COwner, portraitBackground, 829);
VK_RECORD_AT(COwner, race, 1088);
VK_RECORD_AT(COwner, growthFactor, 1092);
VK_RECORD_AT(COwner, homePlanet, 1096);
VK_RECORD_AT(COwner, exists, 1100);
VK_RECORD_AT(COwner, aiActive, 1101);
VK_RECORD_AT(COwner, raceIndex, 1102);
VK_RECORD_AT(COwner, civilized, 1103);
VK_RECORD_AT(COwner, majorRace, 1104);
VK_RECORD_AT(COwner, minorRace, 1105);
VK_RECORD_AT(COwner, civilizedFlag, 1106);
VK_RECORD_AT(COwner, keepAlive, 1107);
VK_RECORD_AT(COwner, ownerFlag1108, 1108);
VK_RECORD_AT(COwner, ownerFlag1109, 1109);
VK_RECORD_AT(COwner, aiStartTurn, 1112);
VK_RECORD_AT(COwner, protectorOwner, 1116);
VK_RECORD_AT(COwner, payingTribute, 1120);
VK_RECORD_AT(COwner, planetCount, 1124);
VK_RECORD_AT(COwner, cityCount, 1128);
VK_RECORD_AT(COwner, populationOwnRace, 1132);
VK_RECORD_AT(COwner, populationOtherRaces, 1136);
VK_RECORD_AT(COwner, planetStatTotal, 1140);
VK_RECORD_AT(COwner, populationRobots, 1144);
VK_RECORD_AT(COwner, maxInfrastructureLevel, 1148);
VK_RECORD_AT(COwner, cultureId, 1152);
VK_RECORD_AT(COwner, ownerFactor, 1156);
VK_RECORD_AT(COwner, ownerTotal, 1160);
VK_RECORD_AT(COwner, foodCoverage, 1164);
VK_RECORD_AT(COwner, foodRequired, 1168);
VK_RECORD_AT(COwner, populationTermPercent, 1172);
VK_RECORD_AT(COwner, rawFood, 1176);
VK_RECORD_AT(COwner, rawMinerals, 1180);
VK_RECORD_AT(COwner, citiesOutput, 1184);
VK_RECORD_AT(COwner, coreCitiesOutput, 1188);
VK_RECORD_AT(COwner, processedFood, 1192);
VK_RECORD_AT(COwner, refinedMinerals, 1196);
VK_RECORD_AT(COwner, economyPoints, 1200);
VK_RECORD_AT(COwner, coreOutput, 1204);
VK_RECORD_AT(COwner, manufacturingOutput, 1208);
VK_RECORD_AT(COwner, rareResourceSources, 1212);
VK_RECORD_AT(COwner, reserved1308, 1308);
VK_RECORD_AT(COwner, culturalPower, 1316);
VK_RECORD_AT(COwner, culturalResistance, 1320);
VK_RECORD_AT(COwner, reserved1324, 1324);
VK_RECORD_AT(COwner, OSTAT, 1340);
VK_RECORD_AT(COwner, OSTATDefault, 2364);
VK_RECORD_AT(COwner, economy3388, 3388);
VK_RECORD_AT(COwner, foodProcessingInvestments, 3392);
VK_RECORD_AT(COwner, mineralRefiningInvestments, 3396);
VK_RECORD_AT(COwner, economy3400, 3400);
VK_RECORD_AT(COwner, tradeValue, 4412);
VK_RECORD_AT(COwner, treaty, 4420);
VK_RECORD_AT(COwner, diplomacy4432, 4432);
VK_RECORD_AT(COwner, treatyPoints, 4452);
VK_RECORD_AT(COwner, ambassadorInvited, 4456);
VK_RECORD_AT(COwner, ambassadorInvitations, 4460);
VK_RECORD_AT(COwner, stance, 4472);
VK_RECORD_AT(COwner, influenceLevel, 4473);
VK_RECORD_AT(COwner, diplomatCache, 4448);
VK_RECORD_AT(COwner, espionage4464, 4464);
VK_RECORD_AT(COwner, espionage4468, 4468);
VK_RECORD_AT(COwner, infiltrationLevel, 4474);
VK_RECORD_AT(COwner, diplomacyProgress, 4476);
VK_RECORD_AT(COwner, connections, 4488);
VK_RECORD_AT(COwner, infiltrationPerks, 4504);
VK_RECORD_AT(COwner, fleetCompetence, 4520);
VK_RECORD_AT(COwner, militaryFactor, 4524);
VK_RECORD_AT(COwner, lastOffensiveTurn, 4528);
VK_RECORD_AT(COwner, industryPerPlanet, 4544);
VK_RECORD_AT(COwner, budget, 4548);
VK_RECORD_AT(COwner, budgetCopy, 4552);
VK_RECORD_AT(COwner, offensivesStored, 4556);
VK_RECORD_AT(COwner, emergencyStored, 4564);
VK_RECORD_AT(COwner, emergencyReserves, 4572);
VK_RECORD_AT(COwner, factionAwake, 4576);
VK_RECORD_AT(COwner, factionCycle, 4580);
VK_RECORD_AT(COwner, factionWarningStage, 4584);
VK_RECORD_AT(COwner, invasionTroopsPerTurn, 4600);
VK_RECORD_AT(COwner, COMBATBONUS, 4604);
VK_RECORD_AT(COwner, COMBATPERK, 5628);
VK_RECORD_AT(COwner, shipComponentGrade, 5884);
VK_RECORD_AT(COwner, damageVsHull, 5892);
VK_RECORD_AT(COwner, resistanceVsWeapon, 5940);
VK_RECORD_AT(COwner, military5988, 5988);
VK_RECORD_AT(COwner, maxDefencesHome, 5992);
VK_RECORD_AT(COwner, maxDefences, 5996);
VK_RECORD_AT(COwner, maxTroopsHome, 6000);
VK_RECORD_AT(COwner, maxTroops, 6004);
VK_RECORD_AT(COwner, averageSquadronTonnage, 6008);
VK_RECORD_AT(COwner, designTemplate, 6012);
VK_RECORD_AT(COwner, shipStyle, 6016);
VK_RECORD_AT(COwner, newestDesigns, 6020);
VK_RECORD_AT(COwner, productionDesign, 6048);
VK_RECORD_AT(COwner, knownDesign, 6052);
VK_RECORD_AT(COwner, shipModelByClass, 6056);
VK_RECORD_AT(COwner, squadronsLostLastTurn, 6076);
VK_RECORD_AT(COwner, staffTacticalBonus, 6100);
VK_RECORD_AT(COwner, warCounters, 6112);
VK_RECORD_AT(COwner, canDecryptDataLinks, 6132);
VK_RECORD_AT(COwner, doubleDecryption, 6133);
VK_RECORD_AT(COwner, military6136, 6136);
VK_RECORD_AT(COwner, specialWeapons, 6080);
VK_RECORD_AT(COwner, diplomatSlot, 6140);
VK_RECORD_AT(COwner, diplomacy6141, 6141);

VK_RECORD_AT(CPlanet, reserved2, 2);
VK_RECORD_AT(CPlanet, x, 4);
VK_RECORD_AT(CPlanet, y, 8);
VK_RECORD_AT(CPlanet, systemKind, 12);
VK_RECORD_AT(CPlanet, laneCount, 13);
VK_RECORD_AT(CPlanet, lanes, 14);
VK_RECORD_AT(CPlanet, laneSlots, 30);
VK_RECORD_AT(CPlanet, laneEnabled, 46);
VK_RECORD_AT(CPlanet, reserved54, 54);
VK_RECORD_AT(CPlanet, scratch, 56);
VK_RECORD_AT(CPlanet, frontier, 60);
VK_RECORD_AT(CPlanet, jumpsFromPlanet1, 62);
VK_RECORD_AT(CPlanet, name, 64);
VK_RECORD_AT(CPlanet, type, 96);
VK_RECORD_AT(CPlanet, typeCopy, 97);
VK_RECORD_AT(CPlanet, starColour, 98);
VK_RECORD_AT(CPlanet, moon, 99);
VK_RECORD_AT(CPlanet, satelliteLevel, 100);
VK_RECORD_AT(CPlanet, explored, 101);
VK_RECORD_AT(CPlanet, recon, 102);
VK_RECORD_AT(CPlanet, claimed, 103);
VK_RECORD_AT(CPlanet, devMarker, 104);
VK_RECORD_AT(CPlanet, status, 108);
VK_RECORD_AT(CPlanet, owner, 112);
VK_RECORD_AT(CPlanet, shownOwner, 116);
VK_RECORD_AT(CPlanet, protectorateRace, 120);
VK_RECORD_AT(CPlanet, rebelHeld, 128);
VK_RECORD_AT(CPlanet, colonized, 129);
VK_RECORD_AT(CPlanet, outpostProgress, 130);
VK_RECORD_AT(CPlanet, colonizationProgress, 132);
VK_RECORD_AT(CPlanet, explorationPriority, 134);
VK_RECORD_AT(CPlanet, expansionTarget, 135);
VK_RECORD_AT(CPlanet, encourageColonization, 136);
VK_RECORD_AT(CPlanet, colonizationFirst, 137);
VK_RECORD_AT(CPlanet, maxCities, 140);
VK_RECORD_AT(CPlanet, habitability, 144);
VK_RECORD_AT(CPlanet, popCapacity, 148);
VK_RECORD_AT(CPlanet, fertility, 152);
VK_RECORD_AT(CPlanet, ore, 156);
VK_RECORD_AT(CPlanet, rareResource, 160);
VK_RECORD_AT(CPlanet, radiationTurns, 164);
VK_RECORD_AT(CPlanet, heavyRadiationTurns, 168);
VK_RECORD_AT(CPlanet, biohazardTurns, 172);
VK_RECORD_AT(CPlanet, growthCounter, 176);
VK_RECORD_AT(CPlanet, features, 180);
VK_RECORD_AT(CPlanet, ruins, 212);
VK_RECORD_AT(CPlanet, riftValue, 213);
VK_RECORD_AT(CPlanet, larvae, 214);
VK_RECORD_AT(CPlanet, alienEggs, 215);
VK_RECORD_AT(CPlanet, markers, 216);
VK_RECORD_AT(CPlanet, tables248, 248);
VK_RECORD_AT(CPlanet, citiesOutputTerms, 252);
VK_RECORD_AT(CPlanet, tables296, 296);
VK_RECORD_AT(CPlanet, fiefHouse, 1272);
VK_RECORD_AT(CPlanet, governor, 1276);
VK_RECORD_AT(CPlanet, tacticalBonus, 1280);
VK_RECORD_AT(CPlanet, jumpsToStarbase, 1288);
VK_RECORD_AT(CPlanet, flag1290, 1290);
VK_RECORD_AT(CPlanet, commBand, 1292);
VK_RECORD_AT(CPlanet, alienFortress, 1293);
VK_RECORD_AT(CPlanet, coreWorld, 1294);
VK_RECORD_AT(CPlanet, megalopolis, 1295);
VK_RECORD_AT(CPlanet, cities, 1296);
VK_RECORD_AT(CPlanet, abandonedCities, 1300);
VK_RECORD_AT(CPlanet, ruinedCities, 1304);
VK_RECORD_AT(CPlanet, citiesOutputBonus, 1308);
VK_RECORD_AT(CPlanet, developmentLevel, 1312);
VK_RECORD_AT(CPlanet, storedInfrastructure, 1316);
VK_RECORD_AT(CPlanet, infrastructure, 1320);
VK_RECORD_AT(CPlanet, construction, 1340);
VK_RECORD_AT(CPlanet, population, 1436);
VK_RECORD_AT(CPlanet, labour, 1564);
VK_RECORD_AT(CPlanet, loyalty, 1568);
VK_RECORD_AT(CPlanet, rebelSupport, 1572);
VK_RECORD_AT(CPlanet, lastOccupationTurn, 1576);
VK_RECORD_AT(CPlanet, spaceBattle, 1580);
VK_RECORD_AT(CPlanet, groundBattle, 1581);
VK_RECORD_AT(CPlanet, maxDefences, 1584);
VK_RECORD_AT(CPlanet, maxTroops, 1588);
VK_RECORD_AT(CPlanet, defences, 1592);
VK_RECORD_AT(CPlanet, borderGuardTarget, 1596);
VK_RECORD_AT(CPlanet, defensivePriority, 1600);
VK_RECORD_AT(CPlanet, conquestOrder, 1601);
VK_RECORD_AT(CPlanet, operationalPriority, 1602);
VK_RECORD_AT(CPlanet, withdrawOrder, 1603);
VK_RECORD_AT(CPlanet, defendOrder, 1604);
VK_RECORD_AT(CPlanet, fleets, 1608);
VK_RECORD_AT(CPlanet, cultureShares, 1736);
VK_RECORD_AT(CPlanet, values1764, 1764);

VK_RECORD_AT(CPlanetOwner, sfTotal, 4);
VK_RECORD_AT(CPlanetOwner, spaceForces, 8);
VK_RECORD_AT(CPlanetOwner, groundForces, 20);
VK_RECORD_AT(CPlanetOwner, standing, 24);
VK_RECORD_AT(CPlanetOwner, claim, 28);
VK_RECORD_AT(CPlanetOwner, borderDistance, 32);
VK_RECORD_AT(CPlanetOwner, HWDistance, 36);
VK_RECORD_AT(CPlanetOwner, desireScore, 44);
VK_RECORD_AT(CPlanetOwner, value64, 64);
VK_RECORD_AT(CPlanetOwner, values68, 68);

VK_RECORD_AT(CDiplomacy, recentAnger, 4);
VK_RECORD_AT(CDiplomacy, baseRelations, 8);
VK_RECORD_AT(CDiplomacy, threat, 12);
VK_RECORD_AT(CDiplomacy, hostile, 16);
VK_RECORD_AT(CDiplomacy, war, 17);
VK_RECORD_AT(CDiplomacy, truce, 18);
VK_RECORD_AT(CDiplomacy, treaty19, 19);
VK_RECORD_AT(CDiplomacy, flag21, 21);
VK_RECORD_AT(CDiplomacy, value22, 22);
VK_RECORD_AT(CDiplomacy, truceTurn, 24);
VK_RECORD_AT(CDiplomacy, borderPriority, 28);
VK_RECORD_AT(CDiplomacy, minOffensivePowerDiff, 32);
VK_RECORD_AT(CDiplomacy, borderTension, 36);
VK_RECORD_AT(CDiplomacy, relationsBonusFromEvents, 40);
VK_RECORD_AT(CDiplomacy, claimsTension, 44);
VK_RECORD_AT(CDiplomacy, desirePlanetsTension, 48);
VK_RECORD_AT(CDiplomacy, specialTension, 52);
VK_RECORD_AT(CDiplomacy, warTurn, 56);
VK_RECORD_AT(CDiplomacy, peaceTurn, 60);
VK_RECORD_AT(CDiplomacy, lastWarAmbassadorTurn, 64);
VK_RECORD_AT(CDiplomacy, lastPeaceAmbassadorTurn, 68);

VK_RECORD_AT(CPop, name, 1);
VK_RECORD_AT(CPop, namePlural, 33);
VK_RECORD_AT(CPop, classFlags, 65);

// [SECTION] The globals

extern CGame game;                                               ///< the one game record
extern CRules rules;                                             ///< set-up and rule flags
extern COwner owners[OWNER_SLOTS];                               ///< by owner id 0..30
extern CDiplomacy diplomacy[OWNER_SLOTS][OWNER_SLOTS];           ///< [owner a][owner b]
extern CPlanet planets[PLANET_HARD_NUM];                         ///< by planet id 0..1023
extern CPlanetOwner planetOwners[PLANET_HARD_NUM][OWNER_SLOTS];  ///< [planet][owner]
extern CPop pops[POP_SLOTS];                                     ///< by race id 0..31

extern int32_t ownerCount;  ///< owner slots in use (31); loops run 1..ownerCount-1
extern int32_t PLANET_NUM;  ///< planet slots in use, galaxySize x 150 + 250 at new game
extern int32_t lastPlanet;  ///< PLANET_NUM - 1; loops over planets run 1..lastPlanet
extern int32_t galaxySize;  ///< set-up: 1..5 (3)
extern int32_t gameSpeed;   ///< set-up: 1 quick, 2 standard, 3 long (2)
extern int32_t SetupTurn;   ///< first turn of the game (1)
extern int32_t eSR;         ///< special races enabled (1)
extern int32_t cMaR;        ///< count of major races (3)
extern int32_t cMiR;        ///< count of minor races (4)
/** The owner file ("data/owner.ini"): read by the new game, and by a load to replace
 *  stored owner file names that are not data files. */
extern const char* NEWGAME_OWNER_FILE;
/** Default portrait and background of an owner without its own (new game and loaded saves). */
constexpr const char* NEWGAME_DEFAULT_PORTRAIT = "data/images/portrait/alien/alien-default.png";
constexpr const char* NEWGAME_DEFAULT_PORTRAIT_BG = "data/images/portrait/alien/default-bg.png";
/** Active expansion content of the running game: entry i (1..3) is 1 when active (saved
 *  in the header of a saved game, set again by a load). */
extern uint8_t expansionActive[4];

// [SECTION] Initialisers

/** Writes the reset values of CGame (at program start and at every new game). */
void gameReset();
/** Program-start initialisation of CGame: pairs cleared, gameReset, set-up defaults. */
void gameInitDefaults();
/** Writes the reset values of one owner record (the "kept" fields stay). */
void ownerReset(COwner& owner);
/** Writes the reset values of one planet record with its id; name "NoName". */
void planetReset(CPlanet& planet, int32_t id);
/** Program-start initialisation of the diplomacy matrix. */
void diplomacyMatrixInit();
/** Recomputes the derived threat and hostile fields of one diplomacy record. */
void diplomacyRecomputeDerived(CDiplomacy& d);
/** Puts every record and count back to its program-start state (tests, start-up). */
void recordsResetAll();

/** The skill of a crew grade (CREWGRADE_); 0 (logged) for another grade. */
int32_t gameCrewSkill(int32_t grade);

/** The Empire's stability: the sum of the eight stability terms. */
int32_t gameStability();
/** The centralization: the sum of the five centralization terms. */
int32_t gameCentralization();
/** Diplomat slots of the owners (COwner::diplomatSlot): 1 for every civilized owner but
 *  the Empire, 2..4 for the first three major races. Returns the major races given one. */
int32_t ownersAssignDiplomatSlots();

// [SECTION] Record sizes (the developer's record-size analyser)

/** One kind of record a subsystem holds: its name, its size in bytes and how many the
 *  game holds. */
struct CRecordSizeRow {
    const char* name;
    size_t bytes;
    size_t count;
};
/** Writes the size and count of the row named record (the subsystems' xRecordSize answer
 *  from their tables); false, and nothing written, when no row has that name. */
bool recordSizeFromTable(const CRecordSizeRow* rows, size_t rowCount, const char* record, int32_t* size,
                         int64_t* count);
