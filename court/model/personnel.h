// personnel.h: the persons of the empire: the CPersonnel record (its bytes are the save
// format), the growable vector that holds every person, creation by office with random
// names, looks, attributes and traits, the derived values (effective attributes, salary,
// court, office and military weights, corruption and bureaucracy factors), the official
// tests and the removal of officials.
//
// A person is addressed everywhere by its index in `personnel` (iPerson); index 0 is the
// blank entry and means "nobody". Records are never erased, so an index stays valid for
// the whole game. The vector grows while persons are created inside other calls: hold
// indexes, never references or iterators, across any call that may create a person.
#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "game/model/records.h"

// [SECTION] Offices, traits, titles and flags

/** Offices (CPersonnel::office). */
constexpr int32_t OFFICE_NONE = 0;
constexpr int32_t OFFICE_GOVERNOR = 1;
constexpr int32_t OFFICE_COURTIER = 2;
constexpr int32_t OFFICE_DIPLOMAT = 3;
constexpr int32_t OFFICE_XENO_EXPERT = 4;
constexpr int32_t OFFICE_CLERK = 5;
constexpr int32_t OFFICE_NOBLE = 6;
constexpr int32_t OFFICE_NOBLE_LORD = 7;   ///< lord or lady (a head's spouse)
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
constexpr int32_t OFFICE_STAFF_FIRST = 18;  ///< High Command staff 18..20
constexpr int32_t OFFICE_STAFF_LAST = 20;
constexpr int32_t OFFICE_CHAMBERLAIN = 21;
constexpr int32_t OFFICE_SPYMASTER = 22;
constexpr int32_t OFFICE_SWORDMASTER = 23;
constexpr int32_t OFFICE_CAPTAIN = 24;
constexpr int32_t OFFICE_SERVANT = 25;
constexpr int32_t OFFICE_SPECIAL_FIRST = 26;  ///< special characters of audiences 26..70
constexpr int32_t OFFICE_SPECIAL_LAST = 70;
constexpr int32_t OFFICE_REBEL_LEADER = 29;   ///< the rebels' leader (created when a rebellion starts)
constexpr int32_t OFFICE_RULER = 36;          ///< the ruler as a special character (dynasty page)

/** Trait ids (CPersonnel::traits; 1..63, byte 0 never set). */
constexpr int32_t TRAIT_COUNT = 64;
constexpr int32_t TRAIT_AFFILIATED = 1;       ///< "Closely affiliated with the noble house"
constexpr int32_t TRAIT_COURAGEOUS = 2;       ///< personality "Courageous & Reckless"
constexpr int32_t TRAIT_EASYGOING = 3;        ///< personality "Easygoing & Cheerful"
constexpr int32_t TRAIT_STUBBORN = 4;         ///< personality "Stubborn & Hardworking"
constexpr int32_t TRAIT_CORRUPTED = 10;
constexpr int32_t TRAIT_EASY_TO_BRIBE = 11;
constexpr int32_t TRAIT_RICH_FAMILY = 12;
constexpr int32_t TRAIT_NATURAL_LEADER = 13;
constexpr int32_t TRAIT_EDUCATED = 14;
constexpr int32_t TRAIT_BUREAUCRAT = 15;
constexpr int32_t TRAIT_ACCOUNTANT = 16;
constexpr int32_t TRAIT_SCIENTIST = 17;
constexpr int32_t TRAIT_INTRIGUER = 19;

/** Title flags (CPersonnel::titles): Advisor, Inspector and the honorary titles 7..11. */
constexpr int32_t TITLE_COUNT = 32;
constexpr int32_t TITLE_ADVISOR = 1;
constexpr int32_t TITLE_INSPECTOR = 2;
constexpr int32_t TITLE_HONORARY_FIRST = 7;
constexpr int32_t TITLE_HONORARY_LAST = 11;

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
/** Influence floor of a new record: the court never lets the influence fall below it. */
constexpr int32_t INFLUENCE_FLOOR_NONE = -9999;
/** Personality-bonus to Competence of a courtier sharing the court's personality. */
constexpr int32_t PERSONALITY_BONUS = 2;

/** Extra rules read by the creation of persons (CRules::extraRules). */
constexpr int32_t EXTRARULE_SURROUNDED_BY_IDIOTS = 1;
constexpr int32_t EXTRARULE_SURROUNDED_BY_TRAITORS = 2;
constexpr int32_t EXTRARULE_SURROUNDED_BY_UGLY = 3;
constexpr int32_t EXTRARULE_SURROUNDED_BY_THIEVES = 4;

/** Dynasty perk "Propagandists" (CCustomDynasty::dynastyPerkFlags). */
constexpr int32_t DYNASTYPERK_PROPAGANDISTS = 1;
/** Personnel effect that makes new courtiers more loyal (CGame::personnelUnlocked). */
constexpr int32_t PERSONNELEFFECT_LOYAL_COURTIERS = 1;
/** Mode of personnelUpdateAll that raises every officer's Competence by 1. */
constexpr int32_t PERSONNELUPDATE_OFFICER_COMPETENCE = 2;

// [SECTION] The record

/** One person (404 bytes, saved raw). */
struct CPersonnel {
    char firstName[21];        // 0
    char surname[21];          // 21
    uint8_t alive;             // 42: 1 for a person in play
    uint8_t special;           // 43: special character (office 26..70)
    int32_t sex;               // 44: 0 male, 1 female
    int32_t people;            // 48: people whose name tables gave the names
    int32_t portraitSeed;      // 52: 0..32767 (the ruler: the set-up value)
    uint8_t ageClass;          // 56: 1 adult, 2 old
    uint8_t pad57[3];          // 57: kept by reset
    int32_t birthTurn;         // 60
    int32_t randomValue;       // 64: 30..70, drawn at creation
    int32_t creationTurn;      // 68
    uint8_t houseMember;       // 72: member of a house's family
    uint8_t houseServant;      // 73: personal servant of a house
    int8_t house;              // 74: 0 none, 1..7
    uint8_t memberRole;        // 75: MEMBERROLE_
    int32_t office;            // 76: OFFICE_
    int32_t planet;            // 80: planet governed (governors)
    int32_t fleet;             // 84: fleet served in (fleet officers)
    int32_t reserved88;        // 88: zero; cleared by the upgrade of older saves
    uint8_t traitor;           // 92: joined the rebels
    uint8_t pad93[3];
    int32_t salary;            // 96
    uint8_t ministry;          // 100: ministry headed 1..6 (0 none)
    uint8_t courtier;          // 101: member of the Imperial Court
    uint8_t leaving;           // 102: leaves the court at the next court turn
    uint8_t pad103;
    int32_t courtSeat;         // 104: 1..24 (0 none)
    int32_t influence;         // 108: court influence
    int32_t influenceTurnStart; // 112: court influence at the start of the turn
    int32_t influenceFloor;    // 116: the influence never falls below it
    int32_t reserved120[2];    // 120
    int32_t onMission;         // 128: non-zero while away on a mission
    uint8_t officer;           // 132: military officer
    int8_t rank;               // 133: military rank
    uint8_t staffGroup;        // 134: High Command staff group 1..3
    uint8_t pad135;
    int16_t staffOwners[3];    // 136: alien owners whose tactics a staff officer analyses
    uint8_t pad142[2];
    int32_t lastAudienceTurn;  // 144
    uint8_t summoned;          // 148: queue a summons audience on the next audience day
    uint8_t pad149[3];
    int32_t summonValue;       // 152
    uint8_t requestPending;    // 156: queue a request audience on the next audience day
    uint8_t pad157[3];
    int32_t requestValue;      // 160
    int32_t nobleAudienceCounter; // 164: kept by the noble audience generator
    int32_t baseCompetence;    // 168: 1..25
    int32_t baseLoyalty;       // 172: 1..25
    int32_t baseCharisma;      // 176: 1..25
    int32_t baseAuthority;     // 180: house members
    int32_t baseMonarchism;    // 184: house members
    int32_t competence;        // 188: effective values
    int32_t loyalty;           // 192
    int32_t charisma;          // 196
    int32_t authority;         // 200
    int32_t monarchism;        // 204
    uint8_t traits[TRAIT_COUNT];      // 208: by trait id
    uint8_t titles[TITLE_COUNT];      // 272: TITLE_
    uint8_t eventFlags[PERSONEVENT_COUNT]; // 304: set by audience effects and the house set-up
    int32_t scandals;          // 336: scandalous materials found on this person
    uint8_t diplomatPosition;  // 340: 1..4 (0 none)
    uint8_t reserved341[63];   // 341..403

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
static_assert(offsetof(CPersonnel, influenceFloor) == 116 && offsetof(CPersonnel, onMission) == 128, "CPersonnel layout");
static_assert(offsetof(CPersonnel, officer) == 132 && offsetof(CPersonnel, rank) == 133, "CPersonnel layout");
static_assert(offsetof(CPersonnel, staffOwners) == 136 && offsetof(CPersonnel, lastAudienceTurn) == 144,
              "CPersonnel layout");
static_assert(offsetof(CPersonnel, summoned) == 148 && offsetof(CPersonnel, requestPending) == 156, "CPersonnel layout");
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

// [SECTION] Traits

/** One trait definition. */
struct CTraitDefine {
    const char* name = "";
    const char* description = "";
    int32_t kind = 0;    ///< 0 neutral, 1 good, 2 bad, 3 personality, 4 governor speciality
    int32_t group = 0;   ///< 0, 1 or 3 (nothing reads it)
    const char* background = "";      ///< coloured background image
    const char* backgroundWhite = ""; ///< white background image
    int32_t icon = 0;    ///< icon number of "data/images/portrait/traits/trait_%d.png"
};

/** The definition of trait id; the empty definition for undefined or bad ids. */
const CTraitDefine& traitGetDefine(int32_t id);

// [SECTION] Creation

/** Creates a person: sex -2 chooses, -1 rolls 0..1; ageClass -2 chooses; people -1
 *  chooses. Appends the record, recomputes the court totals and returns its index. */
int32_t personnelCreate(int32_t office, int32_t sex, int32_t ageClass, int32_t people);
/** personnelCreate (office, -2, -2, -1). */
int32_t personnelCreateByOffice(int32_t office);
/** Creates the governor of a planet, makes it the planet's governor and recomputes the
 *  planet's loyalty; 0 for a planet outside the galaxy. */
int32_t personnelCreateGovernor(int32_t planet);
/** Creates a member of a house (office 6, member role 1) with the house name as surname;
 *  house 0..7, else logged and 0. */
int32_t personnelCreateRandomHouseNoble(int32_t house, int32_t sex, int32_t ageClass);
/** Creates a servant of a house with the office; house 0..7, else logged and 0. */
int32_t personnelCreateHouseAffiliate(int32_t house, int32_t sex, int32_t office);
/** The highest index holding the office (alive or not); creates one when none does. */
int32_t personnelFindOrCreateByOffice(int32_t office);

// [SECTION] Set-up, turn and removal

/** Empties the vector (new game, tests). */
void personnelClearAll();
/** The starting court: fills it, gives the diplomat positions to the owners and seats
 *  the first ministers, Advisors and diplomats. */
void personnelNewGame();
/** updateStats for every person; returns the number of records. */
int32_t personnelUpdateStatsAll();
/** The same; mode 2 first raises every officer's (offices 12..16) base Competence by 1. */
int32_t personnelUpdateAll(int32_t mode);
/** Removes a person from office (governor, diplomat, court, ministry); true when removed. */
bool personnelRemoveOfficial(int32_t iPerson);
/** personnelRemoveOfficial for every person holding the office (save upgrades). */
void personnelRemoveOfficialsWithOffice(int32_t office);
/** The reserved int32 at 88 of every record := 0 (save upgrades). */
void personnelClearReserved88();

// [SECTION] Queries other subsystems use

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

/** Copies a name into a fixed field: at most maxBytes bytes, cut on a UTF-8 character
 *  boundary, zero-terminated (the field holds at least maxBytes + 1 bytes). */
void personnelCopyName(char* field, size_t fieldSize, const char* text, size_t maxBytes);
