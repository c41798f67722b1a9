// diplomacy.h: relations and threat between the owners, war, truce and peace, the
// Empire's diplomats and its three progress meters against each race (treaty
// negotiation, diplomatic influence, infiltration), infiltration perks, treaties,
// connections, stances, the trade value, and their names and tooltips.
//
// The per-pair record is CDiplomacy (game/model/records.h): the record of a towards b.
// Every operation that changes war, truce or peace writes both records of the pair and
// recomputes both, so the hostile flag is never stale on one side.
//
// Randomness comes from a CDiceSource so that tests can script it; the turn steps of the
// services header use the game's dice.
#pragma once
#include <cstdint>
#include <string>

#include "engine/core/dice.h"
#include "military/model/military_services.h"

struct COwner;
struct CDiplomacy;
struct CRichText;

// [SECTION] Constants

/** Trade value: the base, a trade agreement, merchants connections (percent). */
constexpr int32_t DIPLOMACY_TRADE_BASE = 30;
constexpr int32_t DIPLOMACY_TRADE_AGREEMENT = 50;
constexpr int32_t DIPLOMACY_TRADE_MERCHANTS = 20;
/** Diplomat efficiency from "Cultural similarities" and from the treaty "Cultural exchange". */
constexpr int32_t DIPLOMACY_EFFICIENCY_CULTURAL = 25;
constexpr int32_t DIPLOMACY_EFFICIENCY_EXCHANGE = 10;
/** Relations of the game modes with the Empire: "Conqueror of Stars" and "Unifier of the Empire". */
constexpr int32_t DIPLOMACY_RELATIONS_CONQUEROR = -30;
constexpr int32_t DIPLOMACY_RELATIONS_UNIFIER = 50;
/** The race terms of the relations with the Empire. */
constexpr int32_t DIPLOMACY_RELATIONS_DIPLOMATS_PERK = 20;
constexpr int32_t DIPLOMACY_RELATIONS_POLITICAL = 10;
constexpr int32_t DIPLOMACY_RELATIONS_POLITICIAN = 20;
constexpr int32_t DIPLOMACY_RELATIONS_BIGGER_MAJOR = 10;
/** Weights of the tension step: claims, border lanes, desire above the threshold. */
constexpr float DIPLOMACY_CLAIMS_TENSION = 6.0f;
constexpr int32_t DIPLOMACY_BORDER_TENSION = 3;
constexpr int32_t DIPLOMACY_DESIRE_THRESHOLD = 20;
/** Progress: the share of the daily effort, the infiltration level step (x (level + 1)). */
constexpr float DIPLOMACY_PROGRESS_RATE = 0.05f;
constexpr int32_t DIPLOMACY_LEVEL_STEP = 50;
/** Beyond any relations percentage of a game (base relations, bonus from events): a few
 *  terms of tens, event bonuses that fade every audience day. Every addition to the bonus
 *  from events, the developer's "[dev] Relations +50%" included, stops here
 *  (diplomacyRelationsBonusAdd). */
constexpr int32_t DIPLOMACY_RELATIONS_LIMIT = 10000;
/** Beyond what a progress meter reaches in any game: the meters move by a few points a
 *  turn, down as well as up (relations below -100 percent turn the progress back). Every
 *  addition saturates here (diplomacyProgressAdd). */
constexpr float DIPLOMACY_PROGRESS_LIMIT = 1000000.0f;
/** Treaty points a turn while bordering the Empire (a minor race with perk 11: 4). */
constexpr int32_t DIPLOMACY_TREATY_POINTS = 2;
constexpr int32_t DIPLOMACY_TREATY_POINTS_MINOR = 4;

// [SECTION] Owners and diplomats

/** Whether 0 <= owner < ownerCount and the owner exists. */
bool ownerIsValid(int32_t owner);
/** The index of an owner record in the owner table; -1 for a record outside it. */
int32_t ownerIndexOf(const COwner& owner);
/** The owner's name (its stored text may fill every byte); "???" for a bad owner. */
std::string ownerNameOf(int32_t owner);
/** The planet's name; "???" for a bad planet. */
std::string planetNameOf(int32_t planet);
/** The person who is the Empire's diplomat to the race, or 0; the cache is refreshed
 *  (the turn's rules use this). */
int32_t ownerGetDiplomat(COwner& owner);
// ownerFindDiplomat, the same person with the cache only read (for screens: viewing
// leaves the saved cache alone): military_services.h.
/** The diplomat's efficiency towards the race: (Competence + Charisma) / 2 raised by the
 *  ministry, the laws, the technologies, "Cultural similarities" and "Cultural exchange".
 *  Reads the diplomat without touching the cache. */
float diplomatEfficiency(int32_t owner);
/** The sum of the efficiency bonus terms in percent (the tooltip's lines add up to it). */
int32_t diplomatEfficiencyBonus(int32_t owner);

// [SECTION] Relations and tension

/** Hostile flag and threat of one pair record. */
void diplomacyRecompute(CDiplomacy& d);
/** The relations percentage of a pair: base relations + bonus from events. */
int32_t diplomacyRelations(int32_t a, int32_t b);
/** The tension step of the alien turn with dice (see the services header). */
void diplomacyRunTurn();
/** The Empire's constructions on the race's planets are demolished (with a report); by
 *  its government after a declaration of war, else by the aliens. */
void diplomacyDemolishConstructions(int32_t owner, bool byGovernment);
/** The progress step of the turn with the given dice. */
void diplomacyRunEspionageWith(CDiceSource& dice);
/** Chooses an infiltration perk for the race with the given dice: up to three draws of
 *  1..3, the first inactive one drawn; else the first inactive of 1, 2, 3; 0 when all
 *  three are active. */
int32_t diplomacyPickInfiltrationPerk(const COwner& owner, CDiceSource& dice);

// [SECTION] Names and texts

/** "War Preparations" .. "Cultural Unification" for stances 1..6; "???" otherwise. */
const char* diplomacyStanceName(int32_t stance);
/** The stance tooltip: its name, its effects and the note. */
void diplomacyStanceTooltip(int32_t stance, CRichText& rt);
/** The trade tooltip of a race; returns the trade income it shows. */
int32_t diplomacyTradeTooltip(COwner& owner, CRichText& rt);
/** The trade income of a race as the trade tooltip computes it. */
int32_t diplomacyTradeIncome(const COwner& owner);
