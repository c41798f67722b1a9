// audience_generate.h: who comes to the throne room on an audience day: the day's events
// rolled in a fixed order (which is also the order of the queue) and queued as audience
// records with their subjects and arguments.
//
// Every roll goes through a dice source: the game's dice in play, a scripted one in tests.
// Subjects are found with audienceFindPersonByOffice, which creates a missing one (with the
// game's dice, as every creation of a person does).
#pragma once
#include <cstdint>

class CDiceSource;

/** Noble visits in a game: each audience day may bring one while fewer have come. */
constexpr int32_t AUDIENCE_NOBLE_VISITS_MAX = 8;
/** House-politics audiences in a game: the last one comes as the tenth. */
constexpr int32_t AUDIENCE_HOUSE_POLITICS_MAX = 10;
/** Kinds of the court's audience (CGame::lastCourtEventKind): 1..4, 0 before the first. */
constexpr int32_t AUDIENCE_COURT_EVENT_KINDS = 4;

/** The developer's audience switches (not saved). */
struct CAudienceDevSwitches {
    int32_t forcedType = 0;  ///< queue this type every audience day (0 off)
    int32_t forcedSubtype = 0;
    bool alwaysInviteAmbassadors = false;  ///< ambassadors' chance x9999, no waiting times
    bool tipOfTheDay = false;              ///< the ship designer's tips
    /** Developer mode with the developer view on (clean-screen mode off): audiences show
     *  their developer lines and options. The in-game frame keeps it in step. */
    bool developerView = false;
};
extern CAudienceDevSwitches audienceDev;

/** Rolls and queues one audience day with the game's dice. */
void audienceGenerateEvents();
/** The same with the given dice. */
void audienceGenerateEvents(CDiceSource& dice);

/** The steps of the day (each with the day's dice). */
void audienceGenerateScenario(CDiceSource& dice);
void audienceGenerateRebellion(CDiceSource& dice);
void audienceGenerateRebellionHouses(CDiceSource& dice);
void audienceGenerateAliens(CDiceSource& dice);
/** The court's and the inspectorate's audiences (only below ten queue entries). */
void audienceGenerateCourt(CDiceSource& dice);
void audienceGenerateManagement(CDiceSource& dice);
bool audienceAmbassadorCheck(int32_t owner, CDiceSource& dice);
void audienceQueueAmbassador(int32_t owner, int32_t kind, int32_t variant, CDiceSource& dice);
void audienceGenerateNobles(CDiceSource& dice);
void audienceGenerateHousePolitics(CDiceSource& dice);
void audienceGenerateBanquet(CDiceSource& dice);

/** Up to three distinct random houses 2..7 that may gain the agenda (0 for missing ones). */
void audiencePickHouses(int32_t agenda, int32_t* house1, int32_t* house2, int32_t* house3, CDiceSource& dice);
/** 31, 29 or 30 when the house holds that agenda (in that order), else 0. */
int32_t houseGetAgendaAudience(int32_t house);
/** The highest-numbered house 1..7 that joined the rebels and is the usurper; 0 none. */
int32_t rebellionGetLeadingHouse();
