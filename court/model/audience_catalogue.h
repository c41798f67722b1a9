// audience_catalogue.h: the builders of the audience types, one per family, which
// audienceTypesDefineAll (audience_types.cpp) registers with the engine, and the helpers
// they share. Each builder composes the current audience from its record alone, through
// the builder vocabulary of audience.h; it draws no dice and writes nothing of the game.
//
// Files: audience_types.cpp (the table of types, personal visits, coronation, tests and
// tips, explorer, assassins and saboteurs, inspectorate, court, archaeology, servant,
// rifts and megastructures), audience_ministry.cpp (the ministries' events),
// audience_state_events.cpp (strikes, centralization, reforms and reviews),
// audience_mysteries.cpp (discoveries, plots, entertainers, quarrels, F.E.D., corruption),
// audience_aliens.cpp (envoys, ambassadors, treaties, diplomatic levels),
// audience_banquet.cpp (banquet and royal dynasty), audience_houses.cpp (house politics,
// requests, noble visits, spymaster, summoned house visitors) and audience_rebellion.cpp.
#pragma once
#include <cstdint>

#include "court/model/audience.h"
#include "court/model/court_services.h"

// [SECTION] Builders by family

/** The ministries' events (types 22 to 26). */
void audienceEventMinistry(const CAudience& rec);
/** Scenario events of state, each building only its own event ids (the record's value). */
void audienceEventStrike(const CAudience& rec);
void audienceEventCentralization(const CAudience& rec);
void audienceEventReformsAndReviews(const CAudience& rec);
/** The scenario mysteries (discoveries, plots, entertainers, quarrels, F.E.D., corruption). */
void audienceEventMysteries(const CAudience& rec);
/** Alien envoys, invited ambassadors, treaty ratification and diplomatic levels (types 18,
 *  19, 20, 47, 48). */
void audienceEventAlienAmbassador(const CAudience& rec);
/** The banquet (types 35 to 37). */
void audienceEventBanquet(const CAudience& rec);
/** The royal dynasty's visits (type 33). */
void audienceEventRoyalDynasty(const CAudience& rec);
/** House politics (29), a house head's requests (30), a noble's visit (31), the
 *  spymaster (32). */
void audienceEventHousePolitics(const CAudience& rec);
void audienceEventNobleHouseHead(const CAudience& rec);
void audienceEventNobleVisit(const CAudience& rec);
void audienceEventSpymaster(const CAudience& rec);
/** The rebellion, its houses, bounty hunters and the tribunal (types 39 to 46). */
void audienceEventRebellion(const CAudience& rec);
/** A summoned member or servant of a house (kind 3: about an investigation). */
void audienceEventHouseHeadVisit(int32_t iPerson, int32_t kind);

// [SECTION] Shared helpers

/** The subject person of a record, or null. */
const struct CPersonnel* audienceSubject(const CAudience& rec);
/** Whether a house number names a house 1..7 (no log: the sweep's records may be bare). */
bool audienceHouseOk(int32_t house);
/** A house attribute, 0 for a bad house. */
int32_t audienceHouseAttr(int32_t house, int32_t attribute);
/** The governors' review: the inspectorate's questionnaire and the requested review. */
constexpr int32_t AUDIENCE_GOVERNORS_REVIEW_ROWS = 4;
extern const CAudienceOptionDef AUDIENCE_GOVERNORS_REVIEW[AUDIENCE_GOVERNORS_REVIEW_ROWS];

// [SECTION] Scenario events as tables

/** One scenario event's fixed part: its id, text and options (the title is the event's
 *  name). Options offered under a condition are added by the builder's code. */
struct CAudienceEventDef {
    int32_t id;
    const char* text;
    const CAudienceOptionDef* options;
    int32_t optionCount;
};
/** The row count of an option table. */
template <size_t N> constexpr int32_t audienceRows(const CAudienceOptionDef (&)[N]) { return static_cast<int32_t>(N); }
/** Builds event id from the table (title = the event's name, the text, the options with
 *  the bindings); returns false when the table does not hold it. */
bool audienceBuildEvent(int32_t id, const CAudienceEventDef* defs, int32_t count, const CAudienceBind& bind = {});
template <size_t N>
bool audienceBuildEvent(int32_t id, const CAudienceEventDef (&defs)[N], const CAudienceBind& bind = {})
{
    return audienceBuildEvent(id, defs, static_cast<int32_t>(N), bind);
}
