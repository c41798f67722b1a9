// personnel.h: the persons of the empire: creation by office with random names, looks,
// attributes and traits, the derived values (effective attributes, salary, court, office
// and military weights, corruption and bureaucracy factors), the official tests and the
// removal of officials. The CPersonnel record (its bytes are the save format), the
// growable vector that holds every person and what other subsystems call of them are in
// court_services.h.
//
// A person is addressed everywhere by its index in `personnel` (iPerson); index 0 is the
// blank entry and means "nobody". Records are never erased, so an index stays valid for
// the whole game. The vector grows while persons are created inside other calls: hold
// indexes, never references or iterators, across any call that may create a person.
#pragma once
#include <cstdint>

// [SECTION] Constants of the creation and the court

/** Influence floor of a new record: the court never lets the influence fall below it. */
constexpr int32_t INFLUENCE_FLOOR_NONE = -9999;
/** Personality-bonus to Competence of a courtier sharing the court's personality. */
constexpr int32_t PERSONALITY_BONUS = 2;

// [SECTION] Creation

/** Creates a person: sex -2 chooses, -1 rolls 0..1; ageClass -2 chooses; people -1
 *  chooses. Appends the record, recomputes the court totals and returns its index. */
int32_t personnelCreate(int32_t office, int32_t sex, int32_t ageClass, int32_t people);
/** Creates a member of a house (office 6, member role 1) with the house name as surname;
 *  house 0..7, else logged and 0. */
int32_t personnelCreateRandomHouseNoble(int32_t house, int32_t sex, int32_t ageClass);
/** Creates a servant of a house with the office; house 0..7, else logged and 0. */
int32_t personnelCreateHouseAffiliate(int32_t house, int32_t sex, int32_t office);

// [SECTION] Set-up, turn and removal

/** personnelRemoveOfficial for every person holding the office (save upgrades). */
void personnelRemoveOfficialsWithOffice(int32_t office);
/** The reserved int32 at 88 of every record := 0 (save upgrades). */
void personnelClearReserved88();
