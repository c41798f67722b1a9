// audience_types.cpp: the builders of the audience types that exist so far (personal
// visits, the coronation, the test audience, the explorer, assassins and saboteurs, the
// inspectorate, the court, archaeology, the rift scientists, the banquet's postponement,
// treaty ratification, the ship designer and the first scenario events), and the table
// that maps every type to its builder. Fixed texts and options are data (CAudienceDef and
// CAudienceOptionDef tables); builder functions hold only what depends on the record.
#include <cstdio>

#include "court/model/audience.h"
#include "court/model/court_services.h"
#include "court/model/scenario.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

namespace {

/** A table's row count as the builder vocabulary takes it. */
template <size_t N>
constexpr int32_t rows(const CAudienceOptionDef (&)[N])
{
    return static_cast<int32_t>(N);
}

// [SECTION] Personal visits (types 1 and 2)

const CAudienceOptionDef VISIT_OFFICIAL[] = {{"Very well...", true, {{AE_PERSON_LOYALTY, 5, 1}}}};

/** A governor or another official visits the throne. */
void buildVisit(const CAudience& rec)
{
    if (!personnelIdValid(rec.iPerson)) return;
    const CPersonnel& p = personnel[static_cast<size_t>(rec.iPerson)];
    if (p.office != OFFICE_GOVERNOR) {
        audienceSetTitle("Imperial official visiting");
        audienceSetText("I just wanted to brag to my friends I was graced with your presence my emperor.");
        audienceAddOptions(VISIT_OFFICIAL);
        return;
    }
    audienceSetTitle("Governor visiting");
    const bool exile = p.planet < 1 || p.planet >= PLANET_HARD_NUM || planets[p.planet].owner != OWNER_EMPIRE;
    const char* planetName = p.planet >= 1 && p.planet < PLANET_HARD_NUM ? planets[p.planet].name : "";
    char report[256];
    if (exile)
        std::snprintf(report, sizeof report, "%s",
                      "The planet I was assigned to govern is not under imperial control right now, therefore I'm an "
                      "governor in exile, I will resume my duties once the imperial fleet & army retake the planet. ");
    else
        std::snprintf(report, sizeof report,
                      "I report that the planet's loyalty is %d%% and the security rating is %d%%. ",
                      planets[p.planet].loyalty, 100 - planets[p.planet].rebelSupport);
    audienceSetTextf("I'm %s %s the governor of %s. %s", p.firstName, p.surname, planetName, report);
    audienceAddOption("Carry on your duties, you might go now.", true);
    audienceOptionEffect(AE_NOEFFECT);
    audienceAddOption("Let's visit the holomuseum, I wanted to show you something.", false);
    audienceOptionEffect(AE_FOCUSPOINTS, -1);
    audienceOptionEffect(AE_PERSON_LOYALTY, 5, 1);
    if (p.competence <= 16) {
        audienceAddOption("I want to hire a tutor for you.", false);
        audienceOptionEffect(AE_FOCUSPOINTS, -1);
        audienceOptionEffect(AE_MONEY, -500);
        audienceOptionEffect(AE_PERSON_COMPETENCE, 25, 1);
    }
    audienceAddOption(p.competence <= 10 ? "Your incompetence is staggering. Begone!" : "Your office is revoked.", false);
    audienceOptionEffect(AE_FOCUSPOINTS, -1);
    audienceOptionEffect(AE_GOVERNOR_FIRE);
}

// [SECTION] Coronation (type 3) and the test audience (type 4)

const CAudienceOptionDef CORONATION_OPTIONS[] = {
    {"Yes, start the ceremony.", false, {{AE_CORONATION_START}},
     "The ceremony will start. Once finished and if not interrupted you win the game.\nYou can attempt the ceremony as "
     "many times as you wish."},
    {"No, not yet.", false, {}, "You will be asked again during the next audience."},
};
const CAudienceDef CORONATION = {
    "Coronation possible",
    "My liege, we have collected enough glorious achievements. We are ready to proceed with the grand ceremony to "
    "crown you the Emperor of the Galaxy.",
    "", CORONATION_OPTIONS, rows(CORONATION_OPTIONS)};

void buildCoronation(const CAudience&) { audienceBuildDef(CORONATION); }

const CAudienceOptionDef TEST_OPTIONS_FIXED[] = {
    {"0 (NONE)", true, {{AE_NOEFFECT}}},
    {"1", false, {{AE_MONEY, -1234567}, {AE_TRIGGEREVENT_CHANCE, 24, 50, 25, 50}}},
};
const CAudienceOptionDef TEST_OPTIONS_REST[] = {
    {"5-Shares", false, {{AE_HOUSEX_SHARESTOROYAL, 2, 200}, {AE_HOUSEX_SHARESFROMROYAL, 3, 50}}},
    {"6-NM + Event", false, {{AE_ROYALMONEY, 10000}, {AE_TRIGGEREVENT_CHANCE, 24, 50, 25, 50}}},
    {"Extra political marriage", false, {{AE_POLITICALMARRIAGE}}},
    {"Gain pol. agenda", false, {{AE_HOUSEX_GAINPOLITICALAGENDA, 2, 32}}},
    {"Lose pol. agenda", false, {{AE_HOUSEX_LOSEPOLITICALAGENDA, 2, 30}}},
};

/** The developer's test audience: options that exercise the effects. */
void buildTest(const CAudience&)
{
    audienceSetTitle("TEST");
    audienceSetTextf("TEST. Turn %d, AN:%d, AN(this Season):%d.", game.turn, game.audienceNumber, game.seasonAudience);
    audienceAddOptions(TEST_OPTIONS_FIXED);
    audienceAddOption("2 Relative money", false);
    audienceOptionEffect(AE_MONEY, -scaleByTurn(1000000));
    audienceAddOption("3 M + OFFICIALS", false);
    audienceOptionOfficials(AUDIENCE_GROUP_COURTIERS, 100, AUDIENCE_ACTION_LOYALTY, 10);
    audienceOptionEffect(AE_MONEY, 1000000);
    audienceAddOption("4  OFFICIALS", false);
    audienceOptionEffect(AE_MONEY, 0);
    audienceOptionOfficials(AUDIENCE_GROUP_COURTIERS, 100, AUDIENCE_ACTION_LOYALTY, 10);
    audienceOptionOfficials(AUDIENCE_GROUP_COURTIERS, 100, AUDIENCE_ACTION_CHARISMA, 10);
    audienceAddOptions(TEST_OPTIONS_REST);
}

// [SECTION] Explorer (15), assassins (16) and saboteurs (17)

const CAudienceOptionDef EXPLORER_OPTIONS[] = {
    {"This is a difficult time and we all need to look for savings.", false, {{AE_NOEFFECT}}},
    {"Of course, I support this noble initiative.", true,
     {{AE_MONEY, -500}, {AE_EXPLORATIONTURNS, 4}, {AE_RESEARCHPOINTS_RANDOMFIELD, 30}}},
    {"The imperial treasury is open to you, nothing will be denied.", false,
     {{AE_MONEY, -8000}, {AE_EXPLORATIONTURNS, 6}, {AE_RESEARCHPOINTS_RANDOMFIELD, 30}, {AE_RESEARCHPOINTS_FIELDX, 2, 30}}},
};
const CAudienceDef EXPLORER = {
    "Famous explorer visiting",
    "A famous explorer stands before the throne. The uncharted stars call, and a bold expedition needs the crown's "
    "funding to answer them.",
    "", EXPLORER_OPTIONS, rows(EXPLORER_OPTIONS)};

void buildExplorer(const CAudience& rec)
{
    if (rec.value == 1) audienceBuildDef(EXPLORER);
}

const CAudienceOptionDef POISON_FOILED_OPTIONS[] = {{"Excellent!", true, {{AE_NOEFFECT}}}};
const CAudienceOptionDef POISON_OPTIONS[] = {
    {"Oh, no...", false, {{AE_MODIFIER, 6}}},
    {"It's a treason! Find the culprits in the imperial court!", true, {{AE_MODIFIER, 6}, {AE_COURTIERS_TEST, 1}}},
    {"Someone will pay for this negligence...", false, {{AE_MODIFIER, 6}, {AE_MINISTER_FIRE, 3}}},
};

/** The poisoning (type 16, subtype 1): foiled by the food tester (value 0) or not. */
void buildPoisoning(const CAudience& rec)
{
    if (rec.subtype != 1) return;
    const bool empress = game.rulerIsEmpress != 0;
    if (rec.value == 0) {
        audienceSetTitle(empress ? "Empress was almost poisoned" : "Emperor was almost poisoned");
        audienceSetText("My liege! Your food tester was found dead! Someone tried to poison you!");
        audienceAddOptions(POISON_FOILED_OPTIONS);
        return;
    }
    audienceSetTitle(empress ? "Empress was poisoned" : "Emperor was poisoned");
    audienceSetText("My liege! The medical scanners found a slow poison in your blood. The physicians will save you, "
                    "but the court will whisper of nothing else for weeks.");
    audienceAddOptions(POISON_OPTIONS);
}

const CAudienceOptionDef BOMB_FOILED_OPTIONS[] = {{"You served me well, captain.", true, {{AE_NOEFFECT}}}};
const CAudienceDef BOMB_FOILED = {
    "Prevented bomb explosion in the palace",
    "My liege! We have stopped a madman from planting a bomb in the palace. No damage was inflicted.", "",
    BOMB_FOILED_OPTIONS, rows(BOMB_FOILED_OPTIONS)};
const CAudienceOptionDef BOMB_OPTIONS[] = {
    {"Outrageous!", true, {{AE_MODIFIER, 7}}},
    {"Dispose of the Minister of Internal Affairs.", false, {{AE_MODIFIER, 7}, {AE_MINISTER_FIRE, 3}}},
};
const CAudienceDef BOMB = {"Bomb in the palace, archives destroyed",
                           "A bomb went off in the palace archives. Centuries of records burned before the fire was "
                           "put out, and the saboteur is still at large.",
                           "", BOMB_OPTIONS, rows(BOMB_OPTIONS)};

void buildSabotage(const CAudience& rec) { audienceBuildDef(rec.value == 0 ? BOMB_FOILED : BOMB); }

// [SECTION] Inspectorate (21) and court (27)

const CAudienceOptionDef INSPECTORATE_REVIEW[] = {
    {"Nothing specific for now.", true, {{AE_NOEFFECT}}},
    {"Look into Competence of governors.", false, {{AE_GOVERNORS_AUDIT, 0}}},
    {"Look into Loyalty of governors.", false, {{AE_GOVERNORS_AUDIT, 1}}},
    {"Look into Charisma of governors.", false, {{AE_GOVERNORS_AUDIT, 2}}},
};
const CAudienceOptionDef INSPECTORATE_DISPUTE[] = {
    {"Focus on cost savings.", true, {{AE_MONEY, 500}}},
    {"Examine Competence of governors.", false, {{AE_GOVERNORS_AUDIT, 0}}},
};
const CAudienceDef INSPECTORATE[2] = {
    {"Inspectorate of Planetary Governance",
     "The Inspectorate of Planetary Governance has sent out its routine questionnaire. What should the inspectors look "
     "into this season?",
     "", INSPECTORATE_REVIEW, rows(INSPECTORATE_REVIEW)},
    {"Inspectorate of Planetary Governance",
     "The inspectors cannot agree among themselves whether to save money or to examine the governors more closely. "
     "They ask for your decision.",
     "", INSPECTORATE_DISPUTE, rows(INSPECTORATE_DISPUTE)},
};

void buildInspectorate(const CAudience& rec) { audienceBuildDef(INSPECTORATE[rec.subtype >= 104 && rec.subtype <= 106 ? 0 : 1]); }

/** The court's speech (subtype 101) or its tests. */
void buildCourt(const CAudience& rec)
{
    if (rec.subtype == 101) {
        audienceSetTitle("Speech to the court");
        audienceSetText("The courtiers gather to hear which virtue the throne values most.");
        const struct {
            const char* text;
            int32_t action;
        } SPEECH[] = {{"The importance of being competent.", AUDIENCE_ACTION_COMPETENCE},
                      {"The loyal ones are to be praised.", AUDIENCE_ACTION_LOYALTY},
                      {"The eloquent are important.", AUDIENCE_ACTION_CHARISMA}};
        for (const auto& s : SPEECH) {
            audienceAddOption(s.text, false);
            audienceOptionOfficials(AUDIENCE_GROUP_COURTIERS, 25, s.action, 1);
        }
        return;
    }
    static const CAudienceOptionDef TESTS[] = {
        {"The Competence test.", false, {{AE_COURTIERS_TEST, 0}}},
        {"The Loyalty test.", false, {{AE_COURTIERS_TEST, 1}}},
        {"The Charisma test.", false, {{AE_COURTIERS_TEST, 2}}},
        {"No tests are needed at this time.", true, {{AE_NOEFFECT}}},
    };
    audienceSetTitle("Courtiers' tests");
    audienceSetText("The chancellor suggests that the courtiers be tested, so that the worthy rise and the idle fall.");
    audienceAddOptions(TESTS);
}

// [SECTION] Archaeology (28): amounts scale with the artifact's rarity

const CAudienceOptionDef ARCHAEOLOGY_OPTIONS[] = {
    {"Analyze it.", false, {{AE_RESEARCHPOINTS_RANDOMFIELD, 100, 0, 0, 0, AUDIENCE_SCALE_A}}},
};
const char* const ARCHAEOLOGY_TEXTS[3] = {
    "Our archaeologists found something that looks like some sort of broken alien artifact while exploring ancient "
    "ruins (COMMON ARTIFACT).",
    "Our archaeologists found an alien artifact while exploring ancient ruins (UNCOMMON ARTIFACT).",
    "Our archaeologists found an artifact older than any civilization we know of, humming with a power no one can "
    "explain (RARE ARTIFACT).",
};

void buildArchaeology(const CAudience& rec)
{
    const int32_t v = rec.value < 1 ? 1 : (rec.value > 3 ? 3 : rec.value);
    const int32_t f1 = rec.args[1], f2 = rec.args[2];
    audienceSetTitle("Archaeology");
    audienceSetText(ARCHAEOLOGY_TEXTS[v - 1]);
    audienceAddOptionsScaled(ARCHAEOLOGY_OPTIONS, rows(ARCHAEOLOGY_OPTIONS), v);
    audienceAddOption("Study it.", true);
    audienceOptionEffect(AE_RESEARCHPOINTS_FIELDX, f1, 60 * v);
    audienceOptionEffect(AE_RESEARCHPOINTS_FIELDX, f2, 40 * v);
    audienceAddOption("Study it thoroughly.", false);
    audienceOptionEffect(AE_MONEY, -scaleByTurnRounded(5000 * v));
    audienceOptionEffect(AE_RESEARCHPOINTS_FIELDX, f1, 80 * v);
    audienceOptionEffect(AE_RESEARCHPOINTS_FIELDX, f2, 50 * v);
    audienceAddOption("Sell it.", false);
    audienceOptionEffect(AE_MONEY, scaleByTurnRounded(3000 * v));
    audienceSetNote("Archaeology event's chance and rarity depends on the number of ruins discovered and on "
                    "archaeologists skill which can be increased via certain technologies.");
}

// [SECTION] Rifts (38), banquet postponed (35), treaty ratification (18), ship designer (49)

void buildRifts(const CAudience& rec)
{
    if (rec.subtype != 1) return;
    if (aliensOpenRiftPlanets() == 0) {
        audienceSetTitle("All transdimensional rifts sealed!");
        audienceSetText("The scientists report that every transdimensional rift in the galaxy has collapsed.");
        audienceAddOption("Excellent! Claim the title then.", true);
        audienceOptionTooltip("You claim the 'Defender of the Galaxy' title.\nYou will not gain all the perks you would "
                              "from defeating the Transdimensional aliens\nbut still the civilized races will "
                              "acknowledge your deed.");
        audienceOptionEffect(AE_OPENRIFTS, 2);
        return;
    }
    audienceSetTitle("Transdimensional rifts destabilization");
    audienceSetText("The scientists believe they can force the transdimensional rifts open. What lies beyond them, "
                    "nobody can say.");
    audienceAddOption("No. Do not t at this time.", true);
    audienceOptionTooltip("No effect.\nThe scientists will return with this option during the next audience.");
    audienceAddOption("By an imperial order you are to open the rifts.", false);
    audienceOptionTooltip("Opening the rifts lets an invasion from another dimension into our galaxy. Be ready for it.");
    audienceOptionEffect(AE_OPENRIFTS, 1);
}

const CAudienceOptionDef BANQUET_POSTPONED_OPTIONS[] = {{"Good.", true, {{AE_NOEFFECT}}}};
const CAudienceDef BANQUET_POSTPONED[2] = {
    {"Feast postponed due to rebellion",
     "I have postponed the planned feast due to rebellion. As soon as our loyal forces eradicate the rebel scum I will "
     "commence the feast preparations my liege!",
     "", BANQUET_POSTPONED_OPTIONS, rows(BANQUET_POSTPONED_OPTIONS)},
    {"Feast postponed due to tribunal",
     "I have postponed the planned feast because the rebellion just ended. Once I get an updated list of who is going "
     "to be executed and who is going to be invited I'm commencing the preparations.",
     "", BANQUET_POSTPONED_OPTIONS, rows(BANQUET_POSTPONED_OPTIONS)},
};

void buildBanquet(const CAudience& rec)
{
    if (rec.subtype == 0) audienceBuildDef(BANQUET_POSTPONED[rec.value == 0 ? 0 : 1]);
}

/** Treaty ratification (type 18, subtype 300). */
void buildDiplomacy(const CAudience& rec)
{
    if (rec.subtype != 300 || rec.owner < 0 || rec.owner >= OWNER_SLOTS) return;
    const int32_t o = rec.owner;
    audienceSetTitlef("%s: %s", "Treaty ratification", diplomacyTreatyName(rec.args[0]));
    audienceSetTextf("Your diplomats made an excellent point that the treaty between the Empire and %s will be mutually "
                     "beneficial. We negotiated all the details and we present it to you to officially ratify it. I "
                     "believe it's merely a formality?",
                     owners[o].name);
    audienceAddOption("The treaty is ratified.", true);
    audienceOptionEffect(AE_TREATY, o, rec.args[0]);
    audienceAddOption("No, you are wrong, I decided to not sign it.", false);
    audienceOptionEffect(AE_NOEFFECT);
    audienceAddOption("After careful consideration I decided to just conquer your pathetic race.", false);
    audienceOptionEffect(AE_DECLAREWAR, o);
}

void buildShipDesigner(const CAudience&) { audienceSetTitle("Ship Designer"); }

// [SECTION] Scenario group (6..14), by event id

const CAudienceOptionDef TEST_EVENT_OPTIONS[] = {{"OK.", true, {{AE_NOEFFECT}}}};
const CAudienceOptionDef VESSEL_OPTIONS[] = {
    {"Scrap for parts", true,
     {{AE_RESEARCHPOINTS_FIELDX, 2, 800}, {AE_RESEARCHPOINTS_FIELDX, 1, 500}, {AE_RESEARCHPOINTS_FIELDX, 3, 250},
      {AE_SPECIALWEAPONS, 0, 3}}},
    {"Study it thoroughly.", false, {{AE_MONEY, -3000}, {AE_TRIGGEREVENT_CHANCE, 16, 50, 17, 50}}},
};
const CAudienceOptionDef VESSEL_FLAGSHIP[] = {
    {"Refurbish it into a ceremonial flagship.", false, {{AE_ROYALMONEY, -5000}, {AE_HOUSEX_AUTHORITY, 1, 2}}},
};
const CAudienceOptionDef ELECTRONICS_OPTIONS[] = {
    {"Analyze it.", true, {{AE_RESEARCHPOINTS_FIELDX, 3, 1200}}},
    {"Build a giant cyber brain.", false, {{AE_GBONUS, 10, 1}}},
};
const CAudienceOptionDef POWER_OPTIONS[] = {
    {"Analyze it.", true, {{AE_RESEARCHPOINTS_FIELDX, 2, 1200}}},
    {"Miniaturize it for Palace Guards shields.", false, {{AE_GBONUS, 2, 20}}},
};

/** The ancient alien vessel and its two findings (events 15 to 17). */
void buildVessel(int32_t id)
{
    audienceSetTitle(scenarioGetEventName(id));
    if (id == 15) {
        audienceSetText("Our scientists found a very old spacecraft of an alien design that matches none of the known "
                        "races.");
        audienceAddOptions(VESSEL_OPTIONS);
        if (!reformHasPopularSupport(REFORM_SPACE_FORCES)) {
            audienceAddOption("Make 'We need to catch up' speech", false);
            audienceOptionEffect(AE_FOCUSPOINTS, -2);
            audienceOptionEffect(AE_REFORMSUPPORT, REFORM_SPACE_FORCES);
        }
        audienceAddOptions(VESSEL_FLAGSHIP);
    } else if (id == 16) {
        audienceSetText("The vessel's central computer still works. Its logic is unlike anything our engineers know.");
        audienceAddOptions(ELECTRONICS_OPTIONS);
    } else {
        audienceSetText("The vessel's power unit is tiny, yet it gives more energy than a city's reactor.");
        audienceAddOptions(POWER_OPTIONS);
    }
}

/** The scenario group by event id (the record's value). */
void buildScenario(const CAudience& rec)
{
    const int32_t id = rec.value;
    if (id == 8 || id == 9 || id == 10) {
        audienceSetTitle(scenarioGetEventName(id));
        audienceSetText("Test event.");
        audienceAddOptions(TEST_EVENT_OPTIONS);
    } else if (id >= 15 && id <= 17) {
        buildVessel(id);
    }
}

}  // namespace

/** The builders that exist so far; the others build an empty audience. */
void audienceTypesDefineAll()
{
    audienceTypeDefine(AUDIENCETYPE_VISIT, buildVisit);
    audienceTypeDefine(AUDIENCETYPE_SUMMONED, buildVisit);
    audienceTypeDefine(AUDIENCETYPE_CORONATION, buildCoronation);
    audienceTypeDefine(AUDIENCETYPE_TEST, buildTest);
    for (int32_t t = AUDIENCETYPE_SCENARIO_FIRST; t <= AUDIENCETYPE_SCENARIO_LAST; ++t) audienceTypeDefine(t, buildScenario);
    audienceTypeDefine(AUDIENCETYPE_EXPLORER, buildExplorer);
    audienceTypeDefine(AUDIENCETYPE_ASSASSIN, buildPoisoning);
    audienceTypeDefine(AUDIENCETYPE_SABOTAGE, buildSabotage);
    audienceTypeDefine(AUDIENCETYPE_DIPLOMACY, buildDiplomacy);
    audienceTypeDefine(AUDIENCETYPE_MANAGEMENT, buildInspectorate);
    audienceTypeDefine(AUDIENCETYPE_COURT, buildCourt);
    audienceTypeDefine(AUDIENCETYPE_ARCHAEOLOGY, buildArchaeology);
    audienceTypeDefine(AUDIENCETYPE_BANQUET, buildBanquet);
    audienceTypeDefine(AUDIENCETYPE_ACTION, buildRifts);
    audienceTypeDefine(AUDIENCETYPE_SHIP_DESIGNER, buildShipDesigner);
}
