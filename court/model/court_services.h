// court_services.h: what the rest of the game calls of the court, politics and
// audiences model, with the court's records it reads: the persons (CPersonnel) and the
// noble houses (CHouse) with their numbers, the ministries, the council bills in effect,
// the reforms and laws, the heraldic bureau, the scenario events and storylines, the
// audience day and the officials system's vocabulary, the turn steps, the new game and
// the check of the whole game state. The court's own headers declare the rest beside it;
// screens include them where they need more.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "game/model/record_ids.h"

// [SECTION] Persons (personnel.h)

/** Offices (CPersonnel::office). */
constexpr int32_t OFFICE_NONE = 0;
constexpr int32_t OFFICE_GOVERNOR = 1;
constexpr int32_t OFFICE_COURTIER = 2;
constexpr int32_t OFFICE_DIPLOMAT = 3;
constexpr int32_t OFFICE_XENO_EXPERT = 4;
constexpr int32_t OFFICE_CLERK = 5;
constexpr int32_t OFFICE_NOBLE = 6;
constexpr int32_t OFFICE_NOBLE_LORD = 7;  ///< lord or lady (a head's spouse)
constexpr int32_t OFFICE_NOBLE_BARON = 8;
constexpr int32_t OFFICE_NOBLE_COUNT = 9;
constexpr int32_t OFFICE_NOBLE_DUKE = 10;
constexpr int32_t OFFICE_EMPEROR = 11;
constexpr int32_t OFFICE_ADMIRAL = 12;
constexpr int32_t OFFICE_VICE_ADMIRAL = 13;
constexpr int32_t OFFICE_COMMODORE = 14;
constexpr int32_t OFFICE_GENERAL = 15;
constexpr int32_t OFFICE_COLONEL = 16;
constexpr int32_t OFFICE_POLITICAL_OFFICER = 17;
constexpr int32_t OFFICE_STAFF_1 = 18;  ///< the three High Command staff offices
constexpr int32_t OFFICE_STAFF_2 = 19;
constexpr int32_t OFFICE_STAFF_3 = 20;
constexpr int32_t OFFICE_STAFF_FIRST = OFFICE_STAFF_1;
constexpr int32_t OFFICE_STAFF_LAST = OFFICE_STAFF_3;
constexpr int32_t OFFICE_CHAMBERLAIN = 21;
constexpr int32_t OFFICE_SPYMASTER = 22;
constexpr int32_t OFFICE_SWORDMASTER = 23;
constexpr int32_t OFFICE_CAPTAIN = 24;
constexpr int32_t OFFICE_SERVANT = 25;
constexpr int32_t OFFICE_SPECIAL_FIRST = 26;  ///< special characters of audiences 26..70
constexpr int32_t OFFICE_SPECIAL_LAST = 70;
/** The special characters with an office of their own (the rest of 26..70 is unused). */
constexpr int32_t OFFICE_ALIEN = 27;
constexpr int32_t OFFICE_ALIEN_GOVERNOR = 28;
constexpr int32_t OFFICE_REBEL_LEADER = 29;  ///< the rebels' leader (created when a rebellion starts)
constexpr int32_t OFFICE_EMPIRE = 30;
constexpr int32_t OFFICE_RULER = 36;  ///< the ruler as a special character (dynasty page)
constexpr int32_t OFFICE_EA = 37;     ///< "E.A."
constexpr int32_t OFFICE_MENTOR = 38;
constexpr int32_t OFFICE_CHANCELLOR = 39;
constexpr int32_t OFFICE_FEAST_MASTER = 40;
constexpr int32_t OFFICE_PALACE_GUARD = 41;
constexpr int32_t OFFICE_SPECIAL_SPYMASTER = 42;  ///< the Imperial Spymaster of the audiences (not a house's, 22)
constexpr int32_t OFFICE_IOPG = 43;               ///< the Inspectorate of Planetary Governance
constexpr int32_t OFFICE_CODC = 44;               ///< the Chamber of Diplomatic Corps
constexpr int32_t OFFICE_SPACE_MARSHAL = 45;
constexpr int32_t OFFICE_SPECOPS_A = 46;  ///< the two special operations officers
constexpr int32_t OFFICE_SPECOPS_B = 47;
constexpr int32_t OFFICE_INTELLIGENCE_OFFICER = 48;
constexpr int32_t OFFICE_SPECIAL_POLITICAL_OFFICER = 49;  ///< of the audiences (not a fleet's, 17)
constexpr int32_t OFFICE_DESIGNER = 50;
constexpr int32_t OFFICE_SHIP_DESIGNER = 51;
constexpr int32_t OFFICE_SCIENTIST = 52;
constexpr int32_t OFFICE_ARCHEOLOGIST = 53;
constexpr int32_t OFFICE_JUDGE = 54;
constexpr int32_t OFFICE_PROSECUTOR = 55;
constexpr int32_t OFFICE_FED = 56;  ///< "F.E.D."
constexpr int32_t OFFICE_REPORTER = 57;
constexpr int32_t OFFICE_INVESTIGATOR = 58;
constexpr int32_t OFFICE_ENGINEER = 59;
constexpr int32_t OFFICE_BANKER = 60;
constexpr int32_t OFFICE_ADVENTURER = 61;
constexpr int32_t OFFICE_EXPLORER = 62;
constexpr int32_t OFFICE_MUSICIAN = 63;
constexpr int32_t OFFICE_COOK = 64;
constexpr int32_t OFFICE_POET = 65;
constexpr int32_t OFFICE_BOUNTY_HUNTER_FIRST = 66;  ///< the three bounty hunters 66..68
constexpr int32_t OFFICE_BOUNTY_HUNTER_LAST = 68;

/** Trait ids (CPersonnel::traits; 1..63, byte 0 never set). */
constexpr int32_t TRAIT_COUNT = 64;
constexpr int32_t TRAIT_AFFILIATED = 1;       ///< "Closely affiliated with the noble house"
constexpr int32_t TRAIT_COURAGEOUS = 2;       ///< personality "Courageous & Reckless"
constexpr int32_t TRAIT_EASYGOING = 3;        ///< personality "Easygoing & Cheerful"
constexpr int32_t TRAIT_STUBBORN = 4;         ///< personality "Stubborn & Hardworking"
constexpr int32_t TRAIT_SECURITY_MASTER = 5;  ///< governor speciality
constexpr int32_t TRAIT_CIVIL_DEFENSE = 6;    ///< governor speciality "Civil defense specialist"
constexpr int32_t TRAIT_INDUSTRIALIST = 7;    ///< governor speciality
constexpr int32_t TRAIT_FARMER = 8;           ///< governor speciality
constexpr int32_t TRAIT_MINER = 9;            ///< governor speciality
constexpr int32_t TRAIT_CORRUPTED = 10;
constexpr int32_t TRAIT_EASY_TO_BRIBE = 11;
constexpr int32_t TRAIT_RICH_FAMILY = 12;     ///< "From a rich family"
constexpr int32_t TRAIT_NATURAL_LEADER = 13;  ///< "Natural Born Leader"
constexpr int32_t TRAIT_EDUCATED = 14;
constexpr int32_t TRAIT_BUREAUCRAT = 15;  ///< "Professional Bureaucrat"
constexpr int32_t TRAIT_ACCOUNTANT = 16;
constexpr int32_t TRAIT_SCIENTIST = 17;
constexpr int32_t TRAIT_INTRIGUER = 19;

/** Trait kinds (CTraitDefine::kind); each has its coloured background. */
constexpr int32_t TRAIT_KIND_NEUTRAL = 0;
constexpr int32_t TRAIT_KIND_GOOD = 1;
constexpr int32_t TRAIT_KIND_BAD = 2;
constexpr int32_t TRAIT_KIND_PERSONALITY = 3;
constexpr int32_t TRAIT_KIND_GOVERNOR = 4;  ///< governor speciality

/** Title flags (CPersonnel::titles): Advisor, Inspector and the honorary titles 7..11. */
constexpr int32_t TITLE_COUNT = 32;
constexpr int32_t TITLE_ADVISOR = 1;
constexpr int32_t TITLE_INSPECTOR = 2;
/** Honorary title ids 7..11 (heraldry.h: the titles and the heraldic bureau). */
constexpr int32_t HONORARYTITLE_FIRST = 7;
constexpr int32_t HONORARYTITLE_LAST = 11;
constexpr int32_t HONORARYTITLE_KINDS = 5;

/** Event flags (CPersonnel::eventFlags) with a meaning of their own: a house servant
 *  bribed, recruited as a spy, or under investigation. */
constexpr int32_t PERSONEVENT_COUNT = 32;
constexpr int32_t PERSONEVENT_BRIBED = 1;
constexpr int32_t PERSONEVENT_SPY = 2;
constexpr int32_t PERSONEVENT_INVESTIGATION = 3;

/** Member roles within a house (CPersonnel::memberRole). */
constexpr uint8_t MEMBERROLE_MEMBER = 1;
constexpr uint8_t MEMBERROLE_SPOUSE = 2;
constexpr uint8_t MEMBERROLE_HEAD = 3;

/** Age classes. */
constexpr uint8_t AGECLASS_ADULT = 1;
constexpr uint8_t AGECLASS_OLD = 2;

/** Military ranks an officer may be promoted or demoted within. */
constexpr int32_t RANK_MIN = 11;
constexpr int32_t RANK_MAX = 14;
constexpr int32_t RANK_VICE_ADMIRAL = 9;  ///< the rank a Vice Admiral is created with

/** Attribute limits of the base values. */
constexpr int32_t ATTRIBUTE_MIN = 1;
constexpr int32_t ATTRIBUTE_MAX = 25;

/** Length limit of a first name or surname (bytes, cut on a character boundary). */
constexpr size_t PERSON_NAME_MAX = 20;

/** Mode of personnelUpdateAll that raises every officer's Competence by 1. */
constexpr int32_t PERSONNELUPDATE_OFFICER_COMPETENCE = 2;

/** One person (404 bytes, saved raw). */
struct CPersonnel {
    char firstName[21];    // 0
    char surname[21];      // 21
    uint8_t alive;         // 42: 1 for a person in play
    uint8_t special;       // 43: special character (office 26..70)
    int32_t sex;           // 44: 0 male, 1 female
    int32_t people;        // 48: people whose name tables gave the names
    int32_t portraitSeed;  // 52: 0..32767 (the ruler: the set-up value)
    uint8_t ageClass;      // 56: 1 adult, 2 old
    uint8_t pad57[3];      // 57: kept by reset
    int32_t birthTurn;     // 60
    int32_t randomValue;   // 64: 30..70, drawn at creation
    int32_t creationTurn;  // 68
    uint8_t houseMember;   // 72: member of a house's family
    uint8_t houseServant;  // 73: personal servant of a house
    int8_t house;          // 74: 0 none, 1..7
    uint8_t memberRole;    // 75: MEMBERROLE_
    int32_t office;        // 76: OFFICE_
    int32_t planet;        // 80: planet governed (governors)
    int32_t fleet;         // 84: fleet served in (fleet officers)
    int32_t reserved88;    // 88: zero; cleared by the upgrade of older saves
    uint8_t traitor;       // 92: joined the rebels
    uint8_t pad93[3];
    int32_t salary;    // 96
    uint8_t ministry;  // 100: ministry headed 1..6 (0 none)
    uint8_t courtier;  // 101: member of the Imperial Court
    uint8_t leaving;   // 102: leaves the court at the next court turn
    uint8_t pad103;
    int32_t courtSeat;           // 104: 1..24 (0 none)
    int32_t influence;           // 108: court influence
    int32_t influenceTurnStart;  // 112: court influence at the start of the turn
    int32_t influenceFloor;      // 116: the influence never falls below it
    int32_t reserved120[2];      // 120
    int32_t onMission;           // 128: non-zero while away on a mission
    uint8_t officer;             // 132: military officer
    int8_t rank;                 // 133: military rank
    uint8_t staffGroup;          // 134: High Command staff group 1..3
    uint8_t pad135;
    int16_t staffOwners[3];  // 136: alien owners whose tactics a staff officer analyses
    uint8_t pad142[2];
    int32_t lastAudienceTurn;  // 144
    uint8_t summoned;          // 148: queue a summons audience on the next audience day
    uint8_t pad149[3];
    int32_t summonValue;     // 152
    uint8_t requestPending;  // 156: queue a request audience on the next audience day
    uint8_t pad157[3];
    int32_t requestValue;                   // 160
    int32_t nobleAudienceCounter;           // 164: kept by the noble audience generator
    int32_t baseCompetence;                 // 168: 1..25
    int32_t baseLoyalty;                    // 172: 1..25
    int32_t baseCharisma;                   // 176: 1..25
    int32_t baseAuthority;                  // 180: house members
    int32_t baseMonarchism;                 // 184: house members
    int32_t competence;                     // 188: effective values
    int32_t loyalty;                        // 192
    int32_t charisma;                       // 196
    int32_t authority;                      // 200
    int32_t monarchism;                     // 204
    uint8_t traits[TRAIT_COUNT];            // 208: by trait id
    uint8_t titles[TITLE_COUNT];            // 272: TITLE_
    uint8_t eventFlags[PERSONEVENT_COUNT];  // 304: set by audience effects and the house set-up
    int32_t scandals;                       // 336: scandalous materials found on this person
    uint8_t diplomatPosition;               // 340: 1..4 (0 none)
    uint8_t reserved341[63];                // 341..403

    /** The reset state: all zero but age class 1 and the influence floor; the portrait
     *  seed and the three bytes after the age class keep their values. */
    void reset();
    /** Adds to the base Competence, Loyalty and Charisma, clamps each to 1..25 and sets
     *  the effective values to the new base values. */
    void addBaseStats(int32_t competenceDelta, int32_t loyaltyDelta, int32_t charismaDelta);
    /** Adds to the base Authority and Monarchism (no clamp); effective := base. */
    void addNobleStats(int32_t authorityDelta, int32_t monarchismDelta);
    /** Recomputes the effective Competence, Loyalty and Charisma and the salary. */
    void updateStats();
    /** Recomputes the salary from office, rank, ministry, positions and traits. */
    void updateSalary();
    /** The person's personality: 2, 3 or 4 (the trait id). */
    int32_t personalityOf() const;
    /** True for a courtier whose personality is the court's dominant one. */
    bool getPersonality() const;
    /** 4 for seats up to 7 (seat 0 too), 2 for seats 8..15, 1 above. */
    float getCourtRankWeight() const;
    /** 3 for a minister or an Advisor, 1.5 for a diplomat position, else 0. */
    float getOfficeWeight() const;
    /** Court rank weight plus office weight. */
    float getCourtWeight() const;
    /** 5 for an Admiral, 2 for a Vice Admiral, else 1. */
    int32_t getMilitaryRankWeight() const;
    /** The corruption percent the person adds (0 without the trait "Corrupted"). */
    float getCorruptionFactor() const;
    /** The bureaucracy reduction of the person (0 without "Professional Bureaucrat"). */
    float getBureaucratBonus() const;
    /** A courtier's test against a roll of 1..25; changes the influence; returns the roll. */
    int32_t courtierTest(int32_t value);
    /** True when value (+3 with "Educated") is at least a roll of 1..25. */
    bool passOfficialTest(int32_t value) const;
    /** Rank + 1 when the result lies in 11..14; else logs and returns false. */
    bool increaseMilitaryRankByOne();
    /** Rank - 1 when the result lies in 11..14; else logs and returns false. */
    bool decreaseMilitaryRankByOne();
    /** "Admiral" .. "Political Officer" for offices 12..17, else "???". */
    const char* militaryOfficeName() const;
    /** True for offices 12, 13, 14, 16 and 17. */
    bool isFleetOfficer() const;
    /** True for a special character of audiences. */
    bool isSpecial() const { return special != 0; }
    /** True while the person holds trait id (1..63). */
    bool hasTrait(int32_t id) const { return id > 0 && id < TRAIT_COUNT && traits[id] != 0; }
    /** True while the person holds title id (0..31). */
    bool hasTitle(int32_t id) const { return id >= 0 && id < TITLE_COUNT && titles[id] != 0; }
};

static_assert(std::is_standard_layout<CPersonnel>::value && std::is_trivially_copyable<CPersonnel>::value,
              "CPersonnel is saved raw");
static_assert(sizeof(CPersonnel) == 404, "CPersonnel is 404 bytes in the save format");
static_assert(offsetof(CPersonnel, alive) == 42 && offsetof(CPersonnel, sex) == 44, "CPersonnel layout");
static_assert(offsetof(CPersonnel, portraitSeed) == 52 && offsetof(CPersonnel, ageClass) == 56, "CPersonnel layout");
static_assert(offsetof(CPersonnel, house) == 74 && offsetof(CPersonnel, office) == 76, "CPersonnel layout");
static_assert(offsetof(CPersonnel, planet) == 80 && offsetof(CPersonnel, reserved88) == 88, "CPersonnel layout");
static_assert(offsetof(CPersonnel, traitor) == 92 && offsetof(CPersonnel, salary) == 96, "CPersonnel layout");
static_assert(offsetof(CPersonnel, ministry) == 100 && offsetof(CPersonnel, courtSeat) == 104, "CPersonnel layout");
static_assert(offsetof(CPersonnel, influenceFloor) == 116 && offsetof(CPersonnel, onMission) == 128,
              "CPersonnel layout");
static_assert(offsetof(CPersonnel, officer) == 132 && offsetof(CPersonnel, rank) == 133, "CPersonnel layout");
static_assert(offsetof(CPersonnel, staffOwners) == 136 && offsetof(CPersonnel, lastAudienceTurn) == 144,
              "CPersonnel layout");
static_assert(offsetof(CPersonnel, summoned) == 148 && offsetof(CPersonnel, requestPending) == 156,
              "CPersonnel layout");
static_assert(offsetof(CPersonnel, nobleAudienceCounter) == 164 && offsetof(CPersonnel, baseCompetence) == 168,
              "CPersonnel layout");
static_assert(offsetof(CPersonnel, competence) == 188 && offsetof(CPersonnel, charisma) == 196, "CPersonnel layout");
static_assert(offsetof(CPersonnel, traits) == 208 && offsetof(CPersonnel, titles) == 272, "CPersonnel layout");
static_assert(offsetof(CPersonnel, eventFlags) == 304 && offsetof(CPersonnel, scandals) == 336, "CPersonnel layout");
static_assert(offsetof(CPersonnel, diplomatPosition) == 340, "CPersonnel layout");

/** Every person; entry 0 is the blank entry (appended by the first creation). */
extern std::vector<CPersonnel> personnel;

/** Whether iPerson names a person record (1..size-1); 0 and bad indexes are false. */
bool personnelIdValid(int32_t iPerson);
/** Number of records, the blank entry included. */
int32_t personnelCount();

/** One trait definition. */
struct CTraitDefine {
    const char* name = "";
    const char* description = "";
    int32_t kind = 0;                  ///< TRAIT_KIND_
    int32_t group = 0;                 ///< 0, 1 or 3 (nothing reads it)
    const char* background = "";       ///< coloured background image
    const char* backgroundWhite = "";  ///< white background image
    int32_t icon = 0;                  ///< icon number of "data/images/portrait/traits/trait_%d.png"
};

/** The definition of trait id; the empty definition for undefined or bad ids. */
const CTraitDefine& traitGetDefine(int32_t id);

/** personnelCreate (office, -2, -2, -1). */
int32_t personnelCreateByOffice(int32_t office);
/** Creates the governor of a planet, makes it the planet's governor and recomputes the
 *  planet's loyalty; 0 for a planet outside the galaxy. */
int32_t personnelCreateGovernor(int32_t planet);
/** The highest index holding the office (alive or not), 0 when none; never creates. */
int32_t personnelFindByOffice(int32_t office);
/** The highest index holding the office (alive or not); creates one when none does. */
int32_t personnelFindOrCreateByOffice(int32_t office);
/** Empties the vector (new game, tests). */
void personnelClearAll();
/** The starting court: fills it, gives the diplomat positions to the owners and seats
 *  the first ministers, Advisors and diplomats. */
void personnelNewGame();
/** updateStats for every person; returns the number of records. */
int32_t personnelUpdateStatsAll();
/** updateStats for every person; mode 2 (PERSONNELUPDATE_OFFICER_COMPETENCE) first raises
 *  every officer's (offices 12..16) base Competence by 1 (a technology's personnel unlock
 *  calls it with its value); returns the count. */
int32_t personnelUpdateAll(int32_t mode);
/** Removes a person from office (governor, diplomat, court, ministry); true when removed. */
bool personnelRemoveOfficial(int32_t iPerson);
/** The living governor (office 1) of the planet, or 0; of several, the last in the
 *  personnel vector. */
int32_t personnelGovernorOfPlanet(int32_t planet);
/** A person's effective Charisma; 0 for nobody or a bad index. */
int32_t personnelGetCharisma(int32_t iPerson);
/** Whether the person is summoned to the next audience. */
bool personnelIsSummoned(int32_t iPerson);
/** Summons the person to the next audience with a topic (the summons value). */
void personnelSetSummoned(int32_t iPerson, int32_t topic);
/** The head of the Royal House (0 none). */
int32_t royalHouseHead();
/** A person's first name and surname ("" for nobody or a bad index). */
const char* personnelGetFirstName(int32_t iPerson);
const char* personnelGetSurname(int32_t iPerson);

/** Dynasty perk "Propagandists" (CCustomDynasty::dynastyPerkFlags). */
constexpr int32_t DYNASTYPERK_PROPAGANDISTS = 1;
/** Dynasty perk that adds one focus point per audience. */
constexpr int32_t DYNASTYPERK_FOCUS_POINT = 11;

// [SECTION] Noble houses (house.h)

// The house numbers (HOUSE_SLOTS, HOUSE_ROYAL, HOUSE_FIRST_GREAT, HOUSE_LAST) are the
// base's (game/model/record_ids.h): a planet's fief names a house too.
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
constexpr int32_t HOUSEATTR_SQUADRONS = 20;  ///< written by the military
constexpr int32_t HOUSEATTR_FIEF_QUOTA = 21;
constexpr int32_t HOUSEATTR_EXTRA_FIEFS = 22;
constexpr int32_t HOUSEATTR_HOSTILE = 39;
constexpr int32_t HOUSEATTR_SEASONAL_GIFTS = 40;
constexpr int32_t HOUSEATTR_GRUDGES_RESOLVED = 41;
constexpr int32_t HOUSEATTR_NEWGAME_VALUE = 42;  ///< set at new game; nothing reads it
constexpr int32_t HOUSEATTR_PERSUADED = 43;
constexpr int32_t HOUSEATTR_REBEL_CHANCE = 65;
constexpr int32_t HOUSEATTR_JOINED_REBELS = 66;
constexpr int32_t HOUSEATTR_USURPER = 67;
constexpr int32_t HOUSEATTR_AFTER_REBELLION = 68;

/** Opinion of the Emperor per grudge a house holds, per point of its Monarchism and per
 *  point of the Empire's centralization. */
constexpr int32_t HOUSE_OPINION_PER_GRUDGE = -30;
constexpr int32_t HOUSE_OPINION_PER_MONARCHISM = 3;
constexpr int32_t HOUSE_OPINION_PER_CENTRALIZATION = -15;

/** One house (1236 bytes, saved raw as a block of eight). */
struct CHouse {
    uint8_t active;            // 0: 1 for houses 1..7 after new game
    uint8_t number;            // 1: house number 1..7
    char name[42];             // 2: at most 39 characters written
    int32_t rank;              // 44: HOUSERANK_
    int32_t namingPeople;      // 48: people of the house members' names
    int32_t head;              // 52: head of the house (person index)
    int32_t headIsWoman;       // 56
    int32_t crest;             // 60: crest image number
    int32_t colourScheme;      // 64: 1-based row of the house colour tables
    int32_t uniformColour;     // 68: uniform colour of the members' portraits
    uint8_t baseColour[3];     // 72
    uint8_t darkColour[3];     // 75: base x 0.6
    uint8_t outlineColour[3];  // 78
    uint8_t pad81[3];
    int32_t homeworld;                     // 84
    int32_t fiefsHeld;                     // 88: recomputed
    int32_t fiefCities;                    // 92: cities on the fiefs held, recomputed
    int32_t billVoteBonus;                 // 96: regular-bill vote bonus (council)
    int32_t amendmentVoteBonus;            // 100: amendment vote bonus (council)
    uint8_t billVote[32];                  // 104: 1 FOR, 255 AGAINST, by bill
    int8_t billVoteRoll[32];               // 136: 1..100, by bill
    int32_t billVoteChance[32];            // 168: 0..100, by bill
    float legislationTerm;                 // 296: relations term of the legislation turn
    int32_t spymasterReportTurn;           // 300: -99 when none
    int32_t ministers;                     // 304: recomputed
    int32_t courtInfluence;                // 308: written by the court
    int32_t honoraryTitles;                // 312: titles held by members, recomputed
    float courtTerm;                       // 316: written by the court
    int32_t estateLevel;                   // 320
    int32_t wealth;                        // 324: the house treasury
    int32_t income;                        // 328: income of the last turn
    int32_t rankIncome;                    // 332: rank income of the last turn
    int32_t fedDividend;                   // 336: F.E.D. dividend of the last turn
    int32_t attributes[HOUSE_ATTRIBUTES];  // 340: HOUSEATTR_, agendas 28..38

    /** The defaults of a record (program start and new game); the colours stay. */
    void setDefaults();
};

static_assert(std::is_standard_layout<CHouse>::value && std::is_trivially_copyable<CHouse>::value,
              "CHouse is saved raw");
static_assert(sizeof(CHouse) == 1236, "CHouse is 1236 bytes in the save format");
static_assert(offsetof(CHouse, name) == 2 && offsetof(CHouse, rank) == 44 && offsetof(CHouse, head) == 52,
              "CHouse layout");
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

/** Every record back to its program-start defaults (colours zero). */
void houseResetAll();

/** The council bills, then the house perks, then the political agendas 28..35. */
void houseDefinitionsInit();
/** Creates the houses, their heads, members and servants, agendas and opinions. */
void houseNewGame();
/** The houses' turn: wealth and estates, then houseUpdateAll, the fiefs and the court's totals. */
void houseEndTurn();
/** Recomputes every derived value of the houses from scratch. */
void houseUpdateAll();
/** Shares the core worlds among the houses as fiefs. */
void houseDistributeFiefs();
/** The house's name; "" for record 0, "???" (logged) for a bad number. */
const char* houseGetName(int32_t house);
/** Whether house 1..7 is active. */
bool houseIsActive(int32_t house);
/** The house's relations level with the Emperor (attribute 1); 4 for a bad number. */
int32_t houseRelationsLevel(int32_t house);
/** Translated name of a relations level 1..7; "???" otherwise. */
const char* houseRelationLevelName(int32_t level);
/** Title and colour id of a political agenda. */
const char* houseAgendaGetName(int32_t agenda);
int32_t houseAgendaGetColor(int32_t agenda);
/** Adds to the house's wealth (clamped to int32). */
void houseAddWealth(int32_t house, int32_t amount);
/** Sets the house's homeworld. */
void houseSetHomeworld(int32_t house, int32_t planet);
/** The house's rank (0 for a bad number). */
int32_t houseGetRank(int32_t house);
/** The most squadrons the house can command (attribute 20, written by the military). */
int32_t houseGetCommandedSquadrons(int32_t house);
/** A house attribute; 0 (logged) for a bad house or attribute number. */
int32_t houseGetAttribute(int32_t house, int32_t attribute);
/** Sets a house attribute; a bad house or attribute number is logged and ignored. */
void houseSetAttribute(int32_t house, int32_t attribute, int32_t value);

// [SECTION] Court and ministries (court.h)

// The ministries' ids DEPARTMENT_ are in game/model/record_ids.h.

/** The court's turn: leavers go, the court is filled to 24, seats, totals, ministries
 *  and the administrative points of the turn. */
void courtEndTurn();
/** Seats, totals, the houses' court influence, then every ministry. */
void courtUpdate();
/** The dominant personality, the weighted Competence, Loyalty and Charisma and the
 *  administrative points, rebel points and happiness from them. */
void courtComputeTotals();
/** Defines the five court groups (their names and descriptions; nothing applies them). */
void courtGroupsDefine();
/** The ministries' turn: every ministry, then extra income := Treasury savings. */
void departmentEndTurn();
/** departmentUpdate for ministries 1..6. */
void departmentUpdateAll();
/** The lowest index of an alive person heading the ministry; 0 when vacant. */
int32_t departmentGetMinister(int32_t id);
/** "Treasury" .. "Protocol"; "ERROR" (logged) for another id. */
const char* departmentGetName(int32_t id);
/** Palette colour id of the ministry; 1 (logged) for another id. */
int32_t departmentGetColor(int32_t id);

// [SECTION] The Great Council (council.h)

/** The defined bills, by id. */
constexpr int32_t BILL_AMENDMENT = 1;                 ///< "Amendment to The Great Imperial Charter"
constexpr int32_t BILL_TAXES_APPROVAL = 2;            ///< "Taxes approval"
constexpr int32_t BILL_MINISTERS_APPROVAL = 3;        ///< "Ministers approval"
constexpr int32_t BILL_LEGISLATIVE_STOP = 4;          ///< "Legislative stop"
constexpr int32_t BILL_IMMOVABLE_MINISTERS = 5;       ///< "Immovable ministers"
constexpr int32_t BILL_JUDICIAL_PREROGATIVES = 7;     ///< "Judicial prerogatives"
constexpr int32_t BILL_FAST_REFORMS = 8;              ///< "Fast reforms"
constexpr int32_t BILL_SLOW_REFORMS = 9;              ///< "Slow reforms"
constexpr int32_t BILL_IMPERIAL_LEGISLATORS = 12;     ///< "Imperial legislators"
constexpr int32_t BILL_LOCAL_LEGISLATORS = 13;        ///< "Local legislators"
constexpr int32_t BILL_IMPERIAL_ADMINISTRATORS = 14;  ///< "Imperial administrators"
constexpr int32_t BILL_LOCAL_ADMINISTRATORS = 15;     ///< "Local administrators"

/** What the bills do: the constants their effect texts show and their readers apply. */
constexpr int32_t COUNCIL_TAX_EFFICIENCY_PENALTY = -20;  ///< tax efficiency while "Taxes approval" is NOT in effect
constexpr int32_t COUNCIL_MINISTRIES_PENALTY = -25;      ///< ministries' efficiency while "Ministers approval" is NOT
constexpr int32_t COUNCIL_ADMIN_POINTS_IMPERIAL = 30;    ///< administrative points per turn, "Imperial administrators"
constexpr int32_t COUNCIL_ADMIN_POINTS_LOCAL = -20;      ///< administrative points per turn, "Local administrators"
constexpr float COUNCIL_LEGISLATION_IMPERIAL = 2.0f;     ///< legislation points per turn, "Imperial legislators"
constexpr float COUNCIL_LEGISLATION_LOCAL = -0.5f;       ///< legislation points per turn, "Local legislators"
constexpr int32_t COUNCIL_CORRUPTION = -20;              ///< corruption percent, "Judicial prerogatives"
constexpr int32_t COUNCIL_AMENDMENT_CENTRALIZATION = 1;  ///< centralization per amendment passed

/** Whether bill 1..31 is in effect (won at the last gathering). */
bool councilBillInEffect(int32_t bill);
/** Every bill slot zeroed (the definitions stay: they are start-up tables). */
void councilResetAll();
/** Draws the agenda (its slots in an order of the shuffle source), rolls every house's
 *  vote on every bill with the game's dice and evaluates the votes. */
void councilPrepareAgenda();
/** Holds the gathering: counts the votes; a gathering not requested starts a season. */
void councilGathering();

// [SECTION] Laws and reforms (laws.h, reforms.h)

/** Reform ids 1..7 (0 is an empty placeholder); entries of the state and definitions. */
constexpr int32_t REFORM_FIRST = 1;
constexpr int32_t REFORM_LAST = 7;
constexpr int32_t REFORM_SLOTS = 8;
constexpr int32_t REFORM_ADMINISTRATION = 1;  ///< "Administration reform"
constexpr int32_t REFORM_FISCAL = 2;          ///< "Fiscal reform"
constexpr int32_t REFORM_JUDICIAL = 3;        ///< "Judicial reform"
constexpr int32_t REFORM_EDUCATION = 4;       ///< "Education reform"
constexpr int32_t REFORM_SPACE_FORCES = 5;    ///< "Space forces reform"
constexpr int32_t REFORM_OFFICER_CORPS = 6;   ///< "Officer corps reform"
constexpr int32_t REFORM_FOCUS_POINTS = 7;    ///< "Imperial protocol reform"

/** What the reforms do: the numbers their effect lines show and their readers apply. */
constexpr int32_t REFORM_EDUCATION_RESEARCH = 33;          ///< research points % of the Education reform
constexpr int32_t REFORM_OFFICER_SALARY_FACTOR = 3;        ///< officers' salaries x3
constexpr int32_t REFORM_OFFICER_SQUADRONS = 25;           ///< max commanded squadrons %
constexpr int32_t REFORM_PROTOCOL_FOCUS_PER_AUDIENCE = 3;  ///< focus points per audience
constexpr int32_t REFORM_PROTOCOL_FOCUS_STORED = 6;        ///< focus points that can be stored

/** The laws, then the reform definitions 0..7. */
void reformDefineAll();
/** Whether reform n is implemented (in force). */
bool isReform(int32_t reform);
/** Reform n gains popular support. */
void reformSetPopularSupport(int32_t reform);
/** The name of reform n; "???" (logged) for another id. */
const char* reformGetName(int32_t reform);
/** Program-start state: no reform state. */
void reformResetAll();
/** The law tree, then one reform entry per definition: order j, the Royal House's
 *  support, popular support for at most two. */
void reformNewGame();
/** The reform-speed factor (10.0 with the developer switch "Fast progress", else 1.0);
 *  the new game sets it. */
extern float reformSpeedFactor;

/** The effects of the passed laws (inside every bonus rebuild). */
void lawApplyEffects();
/** The legislation points and the reforms of the turn. */
void legislationTurn();
/** An edict's name: "EDICTNAME #n". */
std::string edictGetName(int32_t edict);

// [SECTION] The heraldic bureau (heraldry.h)

/** Fills the title table (names of titles 7..11). */
void honoraryTitleDefineAll();
/** The bureau's turn: progress, and at 5000 an issue of new titles (and its report). */
void heraldicBureauTurn();
/** The starting stock of a new game (more for an old empire). */
void heraldicBureauNewGame();

// [SECTION] Scenario events and storylines (scenario.h)

/** Event ids 0..255 (0 holds no event). */
constexpr int32_t SCENARIO_EVENTS = 256;
/** Storylines of a game (1 the rift storyline, 2 the larvae storyline). */
constexpr int32_t STORYLINE_COUNT = 6;
constexpr int32_t STORYLINE_RIFTS = 1;
constexpr int32_t STORYLINE_LARVAE = 2;

/** One storyline (468 bytes, saved raw). */
struct CStoryline {
    uint8_t active;
    uint8_t pad1[3];
    int32_t stage;          // 4
    int32_t reserved8;      // 8
    float progress;         // 12
    float speed;            // 16: 1.0 when constructed
    int32_t reserved20[2];  // 20
    uint8_t reserved28;     // 28
    uint8_t pad29[3];
    int32_t reserved32[9];    // 32
    uint8_t reserved68[400];  // 68

    /** The constructed record: all zero, speed 1.0. */
    void reset();
};
static_assert(std::is_trivially_copyable<CStoryline>::value && sizeof(CStoryline) == 468,
              "CStoryline is 468 bytes in the save format");
static_assert(offsetof(CStoryline, stage) == 4 && offsetof(CStoryline, progress) == 12 &&
                  offsetof(CStoryline, speed) == 16 && offsetof(CStoryline, reserved68) == 68,
              "CStoryline layout");

/** The storylines of the game, by number (0..5). */
extern std::vector<CStoryline> storylines;

/** Defines the scenario events (start-up). */
void scenarioDefineAll();
/** Schedules event id for the next audience day (audience number + 1). */
void scenarioTriggerNextAudience(int32_t id);
/** The event's name; "?UNDEFINED EVENT?" when undefined, "ERROR" (logged) for a bad id. */
const char* scenarioGetEventName(int32_t id);
/** The scenario state and storylines of a new game; with the new game's verbose log on,
 *  the storylines' speed is logged. */
void scenarioNewGame(bool verboseLog = false);
/** Every storyline advances by one turn. */
void storylineProgressTurn();
/** Adds to the progress of every storyline, up to STORYLINE_PROGRESS_MAX (developer cheat). */
void storylineAddProgressAll(float progress);
/** Sets a storyline's stage and progress. */
void storylineSetValues(int32_t storyline, int32_t stage, float progress);
/** The state and storylines back to program start (empty tables, no storylines). */
void scenarioResetState();

// [SECTION] Audiences (audience.h, audience_generate.h, throne_room.h)

/** The effect codes of audience options (0..82). Codes 12 and 13 do the same. */
enum EAudienceEffect : int32_t {
    AE_NONE = 0,
    AE_OFFICIALS = 1,
    AE_NOEFFECT = 2,
    AE_CORONATION_START = 3,
    AE_CORONATION_STOP = 4,
    AE_GLORIOUSACHIEVEMENT = 5,
    AE_MONEY = 6,
    AE_ROYALMONEY = 7,
    AE_ADMINPOINTS = 8,
    AE_FOCUSPOINTS = 9,
    AE_STABILITY = 10,
    AE_LEGISLATIONPOINTS = 11,
    AE_REBELS = 12,
    AE_REBELS2 = 13,
    AE_EMPIREPERK = 14,
    AE_GBONUS = 15,
    AE_MODIFIER = 16,
    AE_TRIGGEREVENT = 17,
    AE_TRIGGEREVENT_CHANCE = 18,
    AE_RESEARCHPOINTS_RANDOMFIELD = 19,
    AE_RESEARCHPOINTS_FIELDX = 20,
    AE_SPECIALWEAPONS = 21,
    AE_REFORMSUPPORT = 22,
    AE_BANQUETGRANDNESS = 23,
    AE_PERSON_EXECUTE = 24,
    AE_PERSON_IMPRISON = 25,
    AE_MINISTER_FIRE = 26,
    AE_GOVERNOR_FIRE = 27,
    AE_PERSON_REMOVE = 28,
    AE_PERSON_COMPETENCE = 29,
    AE_PERSON_LOYALTY = 30,
    AE_PERSON_CHARISMA = 31,
    AE_PERSON_AUTHORITY = 32,
    AE_PERSON_MONARCHISM = 33,
    AE_COURTIERS_TEST = 34,
    AE_GOVERNORS_AUDIT = 35,
    AE_DIPLOMATS_AUDIT = 36,
    AE_OFFICES_AUDIT = 37,
    AE_HOUSEX_STAT = 38,
    AE_HOUSEX_OPINION = 39,
    AE_HOUSEX_FAVORS = 40,
    AE_HOUSEX_AUTHORITY = 41,
    AE_HOUSEX_MONARCHISM = 42,
    AE_HOUSEX_SUPPORTREFORM = 43,
    AE_HOUSEX_GRANTFIEF = 44,
    AE_HOUSEX_REVOKEFIEF = 45,
    AE_HOUSEX_ISSUESHARES = 46,
    AE_HOUSEX_FORFEITSHARES = 47,
    AE_HOUSEX_SHARESTOROYAL = 48,
    AE_HOUSEX_SHARESFROMROYAL = 49,
    AE_HOUSEX_MONEYTOROYAL = 50,
    AE_HOUSEX_MONEYFROMROYAL = 51,
    AE_HOUSEX_ADDGRUDGE = 52,
    AE_HOUSEX_REMOVEGRUDGE = 53,
    AE_HOUSEX_GAINPOLITICALAGENDA = 54,
    AE_HOUSEX_LOSEPOLITICALAGENDA = 55,
    AE_POLITICALMARRIAGE = 56,
    AE_RELATIONS_CHANCE = 57,
    AE_RELATIONS_MAJOR = 58,
    AE_RELATIONS_MINOR = 59,
    AE_RELATIONS_OTHERS_CHANCE = 60,
    AE_MAKEPEACE = 61,
    AE_DECLAREWAR = 62,
    AE_TRUCE = 63,
    AE_ENDTRUCE = 64,
    AE_TREATY = 65,
    AE_DIPLOMATICPERK = 66,
    AE_DIPLOMATICPROGRESS = 67,
    AE_DIPLOMATICPROGRESS_MINOR = 68,
    AE_INFILTRATIONPERK = 69,
    AE_INFILTRATIONPROGRESS = 70,
    AE_INFILTRATIONPROGRESS_MINOR = 71,
    AE_EXPLORATIONTURNS = 72,
    AE_ARTIFACT_RANDOM = 73,
    AE_CORRUPTION = 74,
    AE_OPENRIFTS = 75,
    AE_MEGASTRUCTURE = 76,
    AE_BUREAUCRACYDOUBLED = 77,
    AE_HOUSEX_REPLACELEADERS = 78,
    AE_DIPLOMATICPOINTS = 79,
    AE_DIPLOMATICPOINTS_MAJOR = 80,
    AE_DIPLOMATICPOINTS_MINOR = 81,
    AE_TEST = 82,
};
/** Number of effect codes; larger codes in a record are obsolete (logged, skipped). */
constexpr int32_t AE_COUNT = 83;
static_assert(AE_TEST + 1 == AE_COUNT, "every effect code 0..82 has an enumerator");

/** Groups, conditions and actions of the officials system (AE_OFFICIALS). */
constexpr int32_t AUDIENCE_GROUP_GOVERNORS = 200;
constexpr int32_t AUDIENCE_GROUP_OFFICERS = 201;  ///< fleet officers but political officers
constexpr int32_t AUDIENCE_GROUP_ADMIRALS = 202;
constexpr int32_t AUDIENCE_GROUP_VICE_ADMIRALS = 203;
constexpr int32_t AUDIENCE_GROUP_COMMODORES = 204;
constexpr int32_t AUDIENCE_GROUP_MINISTER = 205;        ///< holds ministry p
constexpr int32_t AUDIENCE_GROUP_HIGH_COURTIERS = 206;  ///< courtier with a seat of at most 15
constexpr int32_t AUDIENCE_GROUP_COURTIERS = 207;
constexpr int32_t AUDIENCE_COND_CHANCE = 300;  ///< p% chance, drawn per person
constexpr int32_t AUDIENCE_COND_COMPETENCE_AT_MOST = 301;
constexpr int32_t AUDIENCE_COND_LOYALTY_AT_MOST = 302;
constexpr int32_t AUDIENCE_COND_CHARISMA_AT_MOST = 303;
constexpr int32_t AUDIENCE_COND_COMPETENCE_BELOW = 304;
constexpr int32_t AUDIENCE_COND_LOYALTY_BELOW = 305;
constexpr int32_t AUDIENCE_COND_CHARISMA_BELOW = 306;
constexpr int32_t AUDIENCE_COND_SUPPORTS_HOUSE = 307;
constexpr int32_t AUDIENCE_COND_HAS_TRAIT = 308;
constexpr int32_t AUDIENCE_ACTION_FIRE = 100;
constexpr int32_t AUDIENCE_ACTION_COMPETENCE = 101;
constexpr int32_t AUDIENCE_ACTION_LOYALTY = 102;
constexpr int32_t AUDIENCE_ACTION_CHARISMA = 103;
constexpr int32_t AUDIENCE_ACTION_TITLE_HIGH = 104;  ///< title flag 32 + q
constexpr int32_t AUDIENCE_ACTION_GAIN_TRAIT = 105;
constexpr int32_t AUDIENCE_ACTION_LOSE_TRAIT = 106;
constexpr int32_t AUDIENCE_ACTION_SET_TITLE = 107;
constexpr int32_t AUDIENCE_ACTION_CLEAR_TITLE = 108;
constexpr int32_t AUDIENCE_ACTION_CHANGE_HOUSE = 109;
constexpr int32_t AUDIENCE_ACTION_LEAVE_COURT = 110;

/** Whether i names a queued record (1..count-1). */
bool audienceIdValid(int32_t i);
/** Defines the event modifiers 1..25 (start-up). */
void modifierDefineEventModifiers();
/** The audience day: focus points, the audience number, the day's events, the summons. */
void audienceDayBegin();
/** Resolves every queued audience with its chosen (or default) option, then empties the
 *  queue. */
void audienceResolveAll();
/** Empties the queue and the selection (new game, tests). */
void audienceQueueClear();
/** Creates the chancellor and the feast master where nobody holds their office (the
 *  throne room's speakers; new game and load). */
void audienceSpeakersEnsure();
/** The developer's audience switches back to their program-start state (all off). */
void audienceDevSwitchesReset();

// [SECTION] Focus points (court/model/focus_points.cpp)

/** Focus points granted per audience: 7, +3 with the reform, +1 with the dynasty perk. */
int32_t focusPointsPerAudience();
/** Focus points that can be stored: 24, +6 with the reform. */
int32_t focusPointsMaxStored();

// [SECTION] The check of the whole game state (court/model/court_check.cpp)

/** The court's part of the check of the whole game state (game/flow/state_check.h) on
 *  either copy (STATECOPY_, game/model/invariants.h): the rules of every record of the
 *  court's blocks, the same ones their loads run (court_save.h: houses, persons, audiences,
 *  council bills, reforms, storylines, with the blocks' count caps), then the persons (base
 *  attributes 1..25, or 0 in a record out of play, effective attributes within what the
 *  stats update makes of them, only living courtiers leaving the court, seats, ministries,
 *  governors both ways), the noble houses (their living heads, relations levels 1..7, vote
 *  bonuses), the audience queue, the scenario events and the audience days' counters (one
 *  audience day a turn at most, the noble visits 0..8, the house-politics audiences 0..10).
 *  "" or the first broken invariant. */
std::string courtStateBroken(int32_t copy);

// [SECTION] Record sizes (court/model/court_save.cpp)

/** The size in bytes of a court record and how many the game holds, for the developer's
 *  record-size analyser: "CHouse", "CPersonnel", "CAudience", "CCouncilBill",
 *  "CStoryline". False, and nothing written, for another name. */
bool courtRecordSize(const char* record, int32_t* size, int64_t* count);
