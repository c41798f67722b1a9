// audience_aliens.cpp: the alien audiences (types 18, 19, 20, 47 and 48 share them, by
// subtype): envoys asking for peace or bringing war, invited ambassadors, the ratification
// of a treaty and a new diplomatic influence level. The record's owner is the race; its
// name fills the texts. What is offered depends on the war and the treaties at the time
// the audience is composed.
#include "court/model/audience.h"
#include "court/model/audience_catalogue.h"
#include "court/model/court_services.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

namespace {

constexpr int32_t OWNER = AUDIENCE_ROW_OWNER;
constexpr int32_t SCALED_5000 = AUDIENCE_ROW_AMOUNT_1;
constexpr int32_t SCALED_10000 = AUDIENCE_ROW_AMOUNT_2;

// [SECTION] Envoys (subtypes 100, 101, 102 and 261)

const CAudienceOptionDef PEACE_ENVOY[] = {
    {"Very well, I will show them mercy.", false, {{AE_MAKEPEACE, OWNER}, {AE_RELATIONS_CHANCE, OWNER, 100, 20}}},
    {"Denied, I wish to see them crushed.", true, {{AE_NOEFFECT}}},
};
const CAudienceOptionDef WAR_ENVOY[] = {
    {"Very well, they should be prepared to be crushed then.", true, {{AE_DECLAREWAR, OWNER}}},
    {"Negotiate to postpone the war.",
     false,
     {{AE_FOCUSPOINTS, -2}, {AE_ADMINPOINTS, -200}, {AE_MONEY, SCALED_5000}, {AE_RELATIONS_CHANCE, OWNER, 100, 10}}},
};
const CAudienceOptionDef WAR_DECLARED[] = {
    {"As you wish, I will order my forces to crush you.", true, {{AE_DECLAREWAR, OWNER}}},
    {"Imperial space forces will burn your capital to the ground then...", false, {{AE_DECLAREWAR, OWNER}}},
    {"Oh no, why can't we be friends?", false, {{AE_DECLAREWAR, OWNER}}},
};

/** One envoy: its subtypes, text (with the race's name) and options. */
struct CEnvoyDef {
    int32_t subtype;
    const char* text;
    const CAudienceOptionDef* options;
    int32_t optionCount;
};
const char* const WAR_DECLARED_TEXT =
    "We decided to respond to hostile remarks of your diplomats and declare a war to your pathetic race and your "
    "stupid Empire. Now %s is officially at war with the Empire.";
const CEnvoyDef ENVOYS[] = {
    {100, "This pathetic envoy from %s asks for peace.", PEACE_ENVOY, audienceRows(PEACE_ENVOY)},
    {101, "This filthy envoy from %s says they want to start a war with us!", WAR_ENVOY, audienceRows(WAR_ENVOY)},
    {102, WAR_DECLARED_TEXT, WAR_DECLARED, audienceRows(WAR_DECLARED)},
    {261, WAR_DECLARED_TEXT, WAR_DECLARED, audienceRows(WAR_DECLARED)},
};

// [SECTION] Invited ambassadors (subtypes 251 to 253): a major or a minor race

const CAudienceOptionDef AMBASSADOR_DISMISS[] = {
    {"Nothing to discuss right now, you might go.", true, {{AE_NOEFFECT}}}};
/** The peace offer and the talks of a major race ([0]) and of a minor race ([1]). */
const CAudienceOptionDef AMBASSADOR_PEACE[2] = {
    {"It's time to end this senseless war.",
     false,
     {{AE_MAKEPEACE, OWNER}, {AE_FOCUSPOINTS, -3}, {AE_ADMINPOINTS, -500}, {AE_MONEY, SCALED_10000}}},
    {"We decided to let you live, we agree to end this war.",
     false,
     {{AE_MAKEPEACE, OWNER}, {AE_FOCUSPOINTS, -3}, {AE_ADMINPOINTS, -500}, {AE_MONEY, SCALED_10000}}},
};
const CAudienceOptionDef AMBASSADOR_TALKS[2] = {
    {"Let's discuss our differences",
     false,
     {{AE_RELATIONS_CHANCE, OWNER, 100, 5}, {AE_ADMINPOINTS, -25}, {AE_MONEY, -3000}}},
    {"We shall invest in your economically inferior race",
     false,
     {{AE_RELATIONS_CHANCE, OWNER, 100, 10}, {AE_ADMINPOINTS, -10}, {AE_MONEY, -2000}}},
};
const CAudienceOptionDef AMBASSADOR_RELATIONS[] = {
    {"Let's improve our relations.", false, {{AE_RELATIONS_CHANCE, OWNER, 100, 10}, {AE_ADMINPOINTS, -200}}},
};
const CAudienceOptionDef AMBASSADOR_TRADE[] = {
    {"Let's sign a trade agreement",
     false,
     {{AE_TREATY, OWNER, TREATY_TRADE}, {AE_ADMINPOINTS, -100}, {AE_MONEY, -1000}}},
};
const CAudienceOptionDef AMBASSADOR_CULTURE[] = {
    {"Let's start a cultural exchange",
     false,
     {{AE_TREATY, OWNER, TREATY_CULTURAL}, {AE_ADMINPOINTS, -150}, {AE_MONEY, -500}}},
};
const CAudienceOptionDef AMBASSADOR_WAR[] = {
    {"We wish to declare war on your pathetic race.", false, {{AE_DECLAREWAR, OWNER}, {AE_ADMINPOINTS, -10}}},
};

// [SECTION] Treaty ratification (subtype 300)

const CAudienceOptionDef RATIFICATION[] = {
    {"The treaty is ratified.", true, {{AE_TREATY, OWNER, AUDIENCE_ROW_AMOUNT_1}}},
    {"No, you are wrong, I decided to not sign it.", false, {{AE_NOEFFECT}}},
    {"After careful consideration I decided to just conquer your pathetic race.", false, {{AE_DECLAREWAR, OWNER}}},
};
const CAudienceOptionDef LEVEL_OK[] = {{"OK", true, {{AE_NOEFFECT}}}};

/** Whether the owner is a race the Empire can deal with (2 .. owner count - 1). */
bool raceOk(int32_t owner)
{
    const int32_t last = (ownerCount < OWNER_SLOTS ? ownerCount : OWNER_SLOTS) - 1;
    return owner > OWNER_EMPIRE && owner <= last;
}

/** The invited ambassador: the peace offer alone while at war, else the talks. */
void buildAmbassador(const CAudience& rec, const CAudienceBind& bind)
{
    const COwner& race = owners[rec.owner];
    const bool major = race.majorRace != 0;
    audienceSetTitlef("%s (%s)", "Alien Ambassador", major ? "major race" : "minor race");
    if (major) audienceSetTextf("The ambassador of %s arrived upon our imperial invitation.", race.name);
    else audienceSetTextf("The ambassador of %s arrived to pay us respects upon our imperial request.", race.name);
    audienceAddOptions(AMBASSADOR_DISMISS);
    if (diplomacy[rec.owner][OWNER_EMPIRE].war) {
        audienceAddOptionsBound(&AMBASSADOR_PEACE[major ? 0 : 1], 1, bind);
        return;
    }
    audienceAddOptionsBound(&AMBASSADOR_TALKS[major ? 0 : 1], 1, bind);
    audienceAddOptionsBound(AMBASSADOR_RELATIONS, bind);
    if (!race.treaty[TREATY_TRADE]) audienceAddOptionsBound(AMBASSADOR_TRADE, bind);
    if (!race.treaty[TREATY_CULTURAL]) audienceAddOptionsBound(AMBASSADOR_CULTURE, bind);
    audienceAddOptionsBound(AMBASSADOR_WAR, bind);
}

/** A new diplomatic level: one option per perk drawn (arguments 1 to 3), "OK" when the
 *  first is missing. */
void buildDiplomaticLevel(const CAudience& rec)
{
    audienceSetTitle("Diplomatic level increased");
    audienceSetTextf("Due to diligent work of imperial diplomats we have reached a next diplomatic influence level "
                     "towards %s. What part of their society should we influence?",
                     owners[rec.owner].name);
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t perk = rec.args[k];
        if (perk < CONNECTION_FIRST || perk > CONNECTION_LAST) continue;
        audienceAddOption(diplomacyConnectionName(perk), k == 0);
        audienceOptionEffect(AE_DIPLOMATICPERK, rec.owner, perk);
    }
    if (rec.args[0] == 0) audienceAddOptions(LEVEL_OK);
}

}  // namespace

/** The alien audiences by subtype; a record whose owner is no race builds nothing. */
void audienceEventAlienAmbassador(const CAudience& rec)
{
    if (!raceOk(rec.owner)) return;
    CAudienceBind bind;
    bind.owner = rec.owner;
    bind.amounts[0] = -scaleByTurnRounded(5000);
    bind.amounts[1] = -scaleByTurnRounded(10000);
    const char* name = owners[rec.owner].name;
    for (const CEnvoyDef& e : ENVOYS) {
        if (e.subtype != rec.subtype) continue;
        audienceSetTitle("Alien Envoy");
        audienceSetText(audienceFillName(e.text, name).c_str());
        audienceAddOptionsBound(e.options, e.optionCount, bind);
        return;
    }
    if (rec.subtype >= 251 && rec.subtype <= 253) {
        buildAmbassador(rec, bind);
    } else if (rec.subtype == 300) {
        const int32_t treaty = rec.args[0];
        if (treaty < TREATY_FIRST || treaty > TREATY_LAST) return;
        audienceSetTitlef("%s: %s", "Treaty ratification", diplomacyTreatyName(treaty));
        audienceSetTextf("Your diplomats made an excellent point that the treaty between the Empire and %s will be "
                         "mutually beneficial. We negotiated all the details and we present it to you to officially "
                         "ratify it. I believe it's merely a formality?",
                         name);
        bind.amounts[0] = treaty;
        audienceAddOptionsBound(RATIFICATION, bind);
    } else if (rec.subtype == 400) {
        buildDiplomaticLevel(rec);
    }
}
