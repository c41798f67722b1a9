// audience_types.cpp: the table that maps every audience type to its builder, the scenario
// group's dispatch by event id, what resolving a record writes, the helpers the builders
// share, and the builders of the throne room's own audiences: personal visits, the
// coronation, the test audience and the tips, the explorer, assassins and saboteurs, the
// inspectorate, the court, archaeology, the Royal House's servant, the rift scientists and
// the megastructures, and the ship designer. Fixed texts and options are data (CAudienceDef
// and CAudienceOptionDef tables); builder functions hold only what depends on the record.
#include <cstdio>

#include "court/model/audience.h"
#include "court/model/audience_catalogue.h"
#include "court/model/audience_generate.h"
#include "court/model/court_services.h"
#include "engine/core/log.h"
#include "game/model/deftables.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"
#include "game/model/rules.h"
#include "military/model/military_services.h"

/** The inspectorate's questionnaire and the review of governors (see audience_catalogue.h). */
const CAudienceOptionDef AUDIENCE_GOVERNORS_REVIEW[AUDIENCE_GOVERNORS_REVIEW_ROWS] = {
    {"Nothing specific for now.", true, {{AE_NOEFFECT}}},
    {"Look into Competence of governors.", false, {{AE_GOVERNORS_AUDIT, 0}}},
    {"Look into Loyalty of governors.", false, {{AE_GOVERNORS_AUDIT, 1}}},
    {"Look into Charisma of governors.", false, {{AE_GOVERNORS_AUDIT, 2}}},
};

namespace {

// [SECTION] Personal visits (types 1 and 2)

const CAudienceOptionDef VISIT_OFFICIAL[] = {{"Very well...", true, {{AE_PERSON_LOYALTY, 5, 1}}}};

/** A person visits the throne: a member or servant of a house, a governor or another
 *  official. */
void buildVisit(const CAudience& rec)
{
    // Every call that fills the audience comes after this test, so a record with an invalid person
    // id leaves it without title, text or options. It also has to come first because the next line
    // indexes personnel with the id.
    if (!personnelIdValid(rec.iPerson)) return;
    const CPersonnel& p = personnel[static_cast<size_t>(rec.iPerson)];
    // House members and house servants are handed over whole to audienceEventHouseHeadVisit, and
    // their office is not looked at here. The log message appears only for AUDIENCETYPE_VISIT, not
    // for AUDIENCETYPE_SUMMONED, which shares this builder, and it does not stop the visit from
    // being built.
    if (p.houseMember || p.houseServant) {
        if (rec.type == AUDIENCETYPE_VISIT) logError("Audience reason is not filled for VISIT audience type!\n");
        audienceEventHouseHeadVisit(rec.iPerson, rec.value);
        return;
    }
    // Only people outside the houses reach this test. Anyone but a governor gets a fixed text and
    // the single loyalty option, so everything below may assume a governor.
    if (p.office != OFFICE_GOVERNOR) {
        audienceSetTitle("Imperial official visiting");
        audienceSetText("I just wanted to brag to my friends I was graced with your presence my emperor.");
        audienceAddOptions(VISIT_OFFICIAL);
        return;
    }
    audienceSetTitle("Governor visiting");
    // The range tests stand before the owner test so that the short circuit keeps a planet index
    // outside 1 to PLANET_HARD_NUM - 1 from reading planets. A governor without a valid planet
    // therefore counts as in exile, just like one whose planet has another owner.
    const bool exile = p.planet < 1 || p.planet >= PLANET_HARD_NUM || planets[p.planet].owner != OWNER_EMPIRE;
    // The range is tested again instead of reusing exile, because a governor whose planet was lost
    // is in exile too but still has a planet name to show.
    const char* planetName = p.planet >= 1 && p.planet < PLANET_HARD_NUM ? planets[p.planet].name : "";
    char report[256];
    // The planet's figures are read only in the branch where exile is false, which proves the
    // index valid. Security is shown as the complement of rebel support, so a rebelSupport of 30
    // is reported as 70%.
    if (exile)
        std::snprintf(report, sizeof report, "%s",
                      "The planet I was assigned to govern is not under imperial control right now, therefore I'm an "
                      "governor in exile, I will resume my duties once the imperial fleet & army retake the planet. ");
    else
        std::snprintf(report, sizeof report,
                      "I report that the planet's loyalty is %d%% and the security rating is %d%%. ",
                      planets[p.planet].loyalty, 100 - planets[p.planet].rebelSupport);
    // The finished report goes in as a %s argument, not as part of the format, so the percent
    // signs it already contains are not read as conversions.
    audienceSetTextf("I'm %s %s the governor of %s. %s", p.firstName, p.surname, planetName, report);
    // audienceOptionEffect takes no option index, so each effect call must directly follow the
    // audienceAddOption it belongs to. Moving one past the next option would give its cost or
    // reward to the wrong answer.
    audienceAddOption("Carry on your duties, you might go now.", true);
    audienceOptionEffect(AE_NOEFFECT);
    audienceAddOption("Let's visit the holomuseum, I wanted to show you something.", false);
    audienceOptionEffect(AE_FOCUSPOINTS, -1);
    audienceOptionEffect(AE_PERSON_LOYALTY, 5, 1);
    // The tutor is offered up to and including competence 16. A governor at 16 gets four answers,
    // one at 17 gets three.
    if (p.competence <= 16) {
        audienceAddOption("I want to hire a tutor for you.", false);
        audienceOptionEffect(AE_FOCUSPOINTS, -1);
        audienceOptionEffect(AE_MONEY, -500);
        audienceOptionEffect(AE_PERSON_COMPETENCE, 25, 1);
    }
    // Only the wording depends on competence. At 10 the harsh sentence appears, at 11 the formal
    // one, and both cost one focus point and dismiss the governor.
    audienceAddOption(p.competence <= 10 ? "Your incompetence is staggering. Begone!" : "Your office is revoked.",
                      false);
    audienceOptionEffect(AE_FOCUSPOINTS, -1);
    audienceOptionEffect(AE_GOVERNOR_FIRE);
}

// [SECTION] Coronation (type 3) and the test audience (type 4)

const CAudienceOptionDef CORONATION_OPTIONS[] = {
    {"Yes, start the ceremony.",
     false,
     {{AE_CORONATION_START}},
     "The ceremony will start. Once finished and if not interrupted you win the game.\nYou can attempt the ceremony as "
     "many times as you wish."},
    {"No, not yet.", false, {}, "You will be asked again during the next audience."},
};
// The option count comes from audienceRows on the same table, so a row added to CORONATION_OPTIONS
// is picked up without a second edit here.
const CAudienceDef CORONATION = {
    "Coronation possible",
    "My liege, we have collected enough glorious achievements. We are ready to proceed with the grand ceremony to "
    "crown you the Emperor of the Galaxy.",
    "", CORONATION_OPTIONS, audienceRows(CORONATION_OPTIONS)};

// Nothing in this audience depends on the record, so the parameter is unnamed. It stays in the
// signature because audienceTypeDefine takes every builder in the same form.
void buildCoronation(const CAudience&) { audienceBuildDef(CORONATION); }

// The test options are split into two tables because the ones shown between them are built in
// code: one needs an amount scaled by turn, the others use audienceOptionOfficials.
// TEST_OPTIONS_REST follows after those.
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
    // The amount is scaled as a positive number and negated afterwards, which makes the option a
    // cost.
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
    {"Of course, I support this noble initiative.",
     true,
     {{AE_MONEY, -500}, {AE_EXPLORATIONTURNS, 4}, {AE_RESEARCHPOINTS_RANDOMFIELD, 30}}},
    {"The imperial treasury is open to you, nothing will be denied.",
     false,
     {{AE_MONEY, -8000},
      {AE_EXPLORATIONTURNS, 6},
      {AE_RESEARCHPOINTS_RANDOMFIELD, 30},
      {AE_RESEARCHPOINTS_FIELDX, 2, 30}}},
};
const CAudienceDef EXPLORER = {
    "Famous explorer visiting",
    "A famous explorer stands before the throne. The uncharted stars call, and a bold expedition needs the crown's "
    "funding to answer them.",
    "", EXPLORER_OPTIONS, audienceRows(EXPLORER_OPTIONS)};

// Only value 1 has an audience. A record with another value leaves the title, text and options
// unset.
void buildExplorer(const CAudience& rec)
{
    if (rec.value == 1) audienceBuildDef(EXPLORER);
}

const CAudienceOptionDef POISON_FOILED_OPTIONS[] = {{"Excellent!", true, {{AE_NOEFFECT}}}};
// Each answer applies the poisoned modifier, so no choice avoids it; the second and third only add
// a consequence. AE_COURTIERS_TEST with 1 is the same effect that buildCourt offers as the Loyalty
// test.
const CAudienceOptionDef POISON_OPTIONS[] = {
    {"Oh, no...", false, {{AE_MODIFIER, MODIFIER_EMPEROR_POISONED}}},
    {"It's a treason! Find the culprits in the imperial court!",
     true,
     {{AE_MODIFIER, MODIFIER_EMPEROR_POISONED}, {AE_COURTIERS_TEST, 1}}},
    {"Someone will pay for this negligence...",
     false,
     {{AE_MODIFIER, MODIFIER_EMPEROR_POISONED}, {AE_MINISTER_FIRE, 3}}},
};

/** The poisoning (type 16, subtype 1): foiled by the food tester (value 0) or not. */
void buildPoisoning(const CAudience& rec)
{
    // Subtypes other than 1 build nothing, and the test comes before the first title so that no
    // half filled audience is left behind.
    if (rec.subtype != 1) return;
    const bool empress = game.rulerIsEmpress != 0;
    // Value 0 alone means the attempt was foiled. Any other value, including a negative one, falls
    // through to the poisoning below.
    if (rec.value == 0) {
        audienceSetTitle(empress ? "Empress was almost poisoned" : "Emperor was almost poisoned");
        audienceSetText("My liege! Your food tester was found dead! Someone tried to poison you!");
        audienceAddOptions(POISON_FOILED_OPTIONS);
        return;
    }
    // The ruler's sex changes only the titles. The text and the option table are shared, so a
    // change to either applies to both rulers.
    audienceSetTitle(empress ? "Empress was poisoned" : "Emperor was poisoned");
    audienceSetText("My liege! The medical scanners found a slow poison in your blood. The physicians will save you, "
                    "but the court will whisper of nothing else for weeks.");
    audienceAddOptions(POISON_OPTIONS);
}

const CAudienceOptionDef BOMB_FOILED_OPTIONS[] = {{"You served me well, captain.", true, {{AE_NOEFFECT}}}};
const CAudienceDef BOMB_FOILED = {
    "Prevented bomb explosion in the palace",
    "My liege! We have stopped a madman from planting a bomb in the palace. No damage was inflicted.", "",
    BOMB_FOILED_OPTIONS, audienceRows(BOMB_FOILED_OPTIONS)};
// Both answers apply the saboteur modifier, so the damage is done whatever the player picks. The
// second also dismisses a minister, with the same argument 3 that the poisoning uses for its third
// answer.
const CAudienceOptionDef BOMB_OPTIONS[] = {
    {"Outrageous!", true, {{AE_MODIFIER, MODIFIER_PALACE_SABOTEUR}}},
    {"Dispose of the Minister of Internal Affairs.",
     false,
     {{AE_MODIFIER, MODIFIER_PALACE_SABOTEUR}, {AE_MINISTER_FIRE, 3}}},
};
const CAudienceDef BOMB = {"Bomb in the palace, archives destroyed",
                           "A bomb went off in the palace archives. Centuries of records burned before the fire was "
                           "put out, and the saboteur is still at large.",
                           "", BOMB_OPTIONS, audienceRows(BOMB_OPTIONS)};

// The outcome hangs on the value alone: 0 is the prevented attack, everything else the explosion.
// Unlike buildPoisoning, the subtype is not checked, so each record of this type gets a complete
// audience.
void buildSabotage(const CAudience& rec) { audienceBuildDef(rec.value == 0 ? BOMB_FOILED : BOMB); }

// [SECTION] Inspectorate (21) and court (27)

const CAudienceOptionDef INSPECTORATE_DISPUTE[] = {
    {"Focus on cost savings.", true, {{AE_MONEY, 500}}},
    {"Examine Competence of governors.", false, {{AE_GOVERNORS_AUDIT, 0}}},
};
// The order of the two entries matters, since buildInspectorate picks them by index: 0 is the
// questionnaire, 1 the dispute. The first borrows the shared governors' review table and takes its
// length from the constant that also sizes that table.
const CAudienceDef INSPECTORATE[2] = {
    {"Inspectorate of Planetary Governance",
     "The Inspectorate of Planetary Governance has sent out its routine questionnaire. What should the inspectors look "
     "into this season?",
     "", AUDIENCE_GOVERNORS_REVIEW, AUDIENCE_GOVERNORS_REVIEW_ROWS},
    {"Inspectorate of Planetary Governance",
     "The inspectors cannot agree among themselves whether to save money or to examine the governors more closely. "
     "They ask for your decision.",
     "", INSPECTORATE_DISPUTE, audienceRows(INSPECTORATE_DISPUTE)},
};

void buildInspectorate(const CAudience& rec)
{
    // Subtypes 104, 105 and 106 bring the questionnaire. Every other subtype, such as 103 or 107,
    // falls to the dispute, so the index is 0 or 1 and stays inside the table.
    audienceBuildDef(INSPECTORATE[rec.subtype >= 104 && rec.subtype <= 106 ? 0 : 1]);
}

/** The court's speech (subtype 101) or its tests. */
void buildCourt(const CAudience& rec)
{
    // Only subtype 101 is the speech. All others, known or not, get the courtiers' tests, so this
    // builder fills the audience for every record.
    if (rec.subtype == 101) {
        audienceSetTitle("Speech to the court");
        audienceSetText("The courtiers gather to hear which virtue the throne values most.");
        const struct {
            const char* text;
            int32_t action;
        } SPEECH[] = {{"The importance of being competent.", AUDIENCE_ACTION_COMPETENCE},
                      {"The loyal ones are to be praised.", AUDIENCE_ACTION_LOYALTY},
                      {"The eloquent are important.", AUDIENCE_ACTION_CHARISMA}};
        // The three answers share the group and both numbers and differ only in the virtue they
        // raise. Adding the option first and its effect second in each pass keeps the effect on
        // its own answer.
        for (const auto& s : SPEECH) {
            audienceAddOption(s.text, false);
            audienceOptionOfficials(AUDIENCE_GROUP_COURTIERS, 25, s.action, 1);
        }
        return;
    }
    // The first three rows number the virtues 0 competence, 1 loyalty and 2 charisma, the same
    // order the governors' audit uses in AUDIENCE_GOVERNORS_REVIEW. Being static, the table is set
    // up once and not on each call.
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
// One text for each rarity from common to rare, indexed by the rarity minus one. The count of 3
// has to agree with the upper bound of the clamp in buildArchaeology.
const char* const ARCHAEOLOGY_TEXTS[3] = {
    "Our archaeologists found something that looks like some sort of broken alien artifact while exploring ancient "
    "ruins (COMMON ARTIFACT).",
    "Our archaeologists found an alien artifact while exploring ancient ruins (UNCOMMON ARTIFACT).",
    "Our archaeologists found an artifact older than any civilization we know of, humming with a power no one can "
    "explain (RARE ARTIFACT).",
};

void buildArchaeology(const CAudience& rec)
{
    // Rarity is forced into 1 to 3, so 0 becomes 1 and 7 becomes 3. This keeps the text index
    // within 0 to 2 and stops a strange value from turning the costs and rewards below negative or
    // huge.
    const int32_t v = rec.value < 1 ? 1 : (rec.value > 3 ? 3 : rec.value);
    // Both research fields were fixed in the record beforehand and are not drawn here, so building
    // the same record again offers the same fields.
    const int32_t f1 = rec.args[1], f2 = rec.args[2];
    audienceSetTitle("Archaeology");
    audienceSetText(ARCHAEOLOGY_TEXTS[v - 1]);
    // The analysis row in the table is marked AUDIENCE_SCALE_A, and the rarity is passed along as
    // the factor for it. The other answers are built in code because they also need the record's
    // fields or a turn scaled amount.
    audienceAddOptionsScaled(ARCHAEOLOGY_OPTIONS, audienceRows(ARCHAEOLOGY_OPTIONS), v);
    audienceAddOption("Study it.", true);
    // Points grow linearly with rarity. An artifact of rarity 2 gives 120 points in the first
    // field and 80 in the second.
    audienceOptionEffect(AE_RESEARCHPOINTS_FIELDX, f1, 60 * v);
    audienceOptionEffect(AE_RESEARCHPOINTS_FIELDX, f2, 40 * v);
    audienceAddOption("Study it thoroughly.", false);
    // The thorough study buys more points for money. At rarity 3 the base cost is 15000 before
    // turn scaling, for 240 and 150 points where the plain study gives 180 and 120. The sign is
    // applied after scaling and rounding.
    audienceOptionEffect(AE_MONEY, -scaleByTurnRounded(5000 * v));
    audienceOptionEffect(AE_RESEARCHPOINTS_FIELDX, f1, 80 * v);
    audienceOptionEffect(AE_RESEARCHPOINTS_FIELDX, f2, 50 * v);
    audienceAddOption("Sell it.", false);
    // Selling uses the same turn scaling as the thorough study but a lower base, 9000 against
    // 15000 at rarity 3, and brings no research.
    audienceOptionEffect(AE_MONEY, scaleByTurnRounded(3000 * v));
    audienceSetNote("Archaeology event's chance and rarity depends on the number of ruins discovered and on "
                    "archaeologists skill which can be increased via certain technologies.");
}

// [SECTION] Tips (type 5) and the Royal House's servant (type 34)

const CAudienceOptionDef TIP_OPTIONS[] = {{"OK", true, {{AE_NOEFFECT}}}};
/** The tip with value 4 (the only tip written so far). */
constexpr int32_t TIP_SPARE_CASH = 4;

void buildTip(const CAudience& rec)
{
    audienceSetTitle("Tip of the day");
    // A value without a written tip still gives a complete audience that names the missing number,
    // and the OK answer and the note are added in both cases. A new tip needs its own branch
    // before the fallback.
    if (rec.value == TIP_SPARE_CASH)
        audienceSetText(
            "Do you have a lot of spare cash? Don't forget you can spend credits on additional budget items "
            "(Finances/Budget).");
    else audienceSetTextf("No tip found (#%d).", rec.value);
    audienceAddOptions(TIP_OPTIONS);
    audienceSetNote("You can disable this audience type (Tip of The Day) via Options.");
}

const CAudienceOptionDef SERVANT_OPTIONS[] = {
    {"Reject.", true, {{AE_NOEFFECT}}},
    {"Grant", false, {{AE_MONEY, 0}, {AE_ROYALMONEY, -1000}}},
};

void buildServant(const CAudience& rec)
{
    const CPersonnel* p = audienceSubject(rec);
    // Both conditions are checked before anything is set, because the text below reads the name
    // through p. audienceSubject returns null for an invalid person id.
    if (rec.value != 1 || !p) return;
    audienceSetTitle("Servant of the Royal House reporting");
    audienceSetTextf("%s %s reporting! #%d", p->firstName, p->surname, rec.iPerson);
    audienceAddOptions(SERVANT_OPTIONS);
}

// [SECTION] Rifts and megastructures (38), ship designer (49)

/** The rift scientists (subtype 1): open the rifts, or claim the title once all are sealed. */
void buildRifts()
{
    // The rift count is taken anew on each build, so the audience switches by itself from the
    // offer to open rifts to the claim of the title once the count reaches zero.
    if (aliensOpenRiftPlanets() == 0) {
        audienceSetTitle("All transdimensional rifts sealed!");
        audienceSetText("The scientists report that every transdimensional rift in the galaxy has collapsed. The way "
                        "into our galaxy is closed, and the civilized races look to the Empire with new respect.");
        audienceAddOption("Excellent! Claim the title then.", true);
        audienceOptionTooltip(
            "You claim the 'Defender of the Galaxy' title.\nYou will not gain all the perks you would "
            "from defeating the Transdimensional aliens\nbut still the civilized races will "
            "acknowledge your deed.");
        // The same effect serves both rift audiences and its argument tells them apart: 2 claims
        // the title here, 1 orders the rifts opened below.
        audienceOptionEffect(AE_OPENRIFTS, 2);
        return;
    }
    audienceSetTitle("Transdimensional rifts destabilization");
    audienceSetText("The scientists believe they can destabilize the transdimensional rifts and force them open. What "
                    "lies beyond them, nobody can say.");
    // Refusing gets a tooltip but no effect call.
    audienceAddOption("No. Do not t at this time.", true);
    audienceOptionTooltip("No effect.\nThe scientists will return with this option during the next audience.");
    audienceAddOption("By an imperial order you are to open the rifts.", false);
    audienceOptionTooltip("Opening the rifts will let the Transdimensional aliens invade our galaxy. Their fleets will "
                          "pour out of every open rift, and the Empire must be ready to face them.");
    audienceOptionEffect(AE_OPENRIFTS, 1);
}

/** The designers' proposals (subtype 2): one option per enabled megastructure not yet built. */
void buildMegastructures()
{
    audienceSetTitle("Megastructure");
    audienceSetText("The imperial designers present their proposals for a megastructure, a work so great that the "
                    "whole Empire will labour on it for years. Which one shall be built?");
    // The loop index doubles as the effect's argument, so it must stay the position in
    // megastructures and not the number of the option. If entry 1 is already built, the answers
    // carry 0, 2, 3 and so on.
    for (int32_t m = 0; m < MEGASTRUCTURE_COUNT; ++m) {
        const CMegastructure& mega = megastructures[m];
        if (!mega.enabled || mega.built) continue;
        audienceAddOption(mega.name.c_str(), false);
        char tip[1024];
        std::snprintf(tip, sizeof tip, "%s\n\nThis megastructure will require %d AE pts to complete.",
                      mega.description.c_str(), mega.effectiveCost);
        audienceOptionTooltip(tip);
        audienceOptionEffect(AE_MEGASTRUCTURE, m);
    }
    // This answer stands outside the loop, so the player can always leave the audience, even when
    // every megastructure is built or disabled and the loop added nothing.
    audienceAddOption("Nothing.", true);
    audienceOptionEffect(AE_NOEFFECT);
}

void buildAction(const CAudience& rec)
{
    // Subtypes other than 1 and 2 match neither branch and leave the audience unfilled.
    if (rec.subtype == 1) buildRifts();
    else if (rec.subtype == 2) buildMegastructures();
}

void buildShipDesigner(const CAudience&) { audienceSetTitle("Ship Designer"); }

// [SECTION] Scenario group (6..14), by event id

const CAudienceOptionDef TEST_EVENT_OPTIONS[] = {{"OK.", true, {{AE_NOEFFECT}}}};

/** The scenario group: each family builds only its own event ids (the record's value). */
void buildScenario(const CAudience& rec)
{
    const int32_t id = rec.value;
    // All four families are called with every record and there is no early return, so their event
    // ids must not overlap each other or the test ids below. Otherwise a later call would add its
    // content on top of an earlier one.
    audienceEventCentralization(rec);
    audienceEventReformsAndReviews(rec);
    audienceEventMysteries(rec);
    audienceEventStrike(rec);
    if (id == 8 || id == 9 || id == 10) {
        audienceSetTitle(scenarioGetEventName(id));
        audienceSetText("Test event.");
        audienceAddOptions(TEST_EVENT_OPTIONS);
    }
    // The note shows the event id whether or not one of the steps above recognised it, which helps
    // to spot an id that no family builds. It is shown only in the developer view.
    if (audienceDev.developerView) audienceSetNotef("eventID: #%d", id);
}

/** The rebellion's types, the banquet's and the aliens' share one builder each. */
void defineRange(int32_t first, int32_t last, AudienceBuilder builder)
{
    // Both ends are included, so the scenario range 6 to 14 registers nine types, and a range with
    // equal ends registers one.
    for (int32_t t = first; t <= last; ++t) audienceTypeDefine(t, builder);
}

}  // namespace

// [SECTION] Helpers the builders share

const CPersonnel* audienceSubject(const CAudience& rec)
{
    // The pointer leads into the shared personnel table, so callers must not free it and must test
    // for null before use.
    return personnelIdValid(rec.iPerson) ? &personnel[static_cast<size_t>(rec.iPerson)] : nullptr;
}

// Both ends are valid, so the royal house passes as well as the last one. This is the guard to use
// before indexing houses.
bool audienceHouseOk(int32_t house) { return house >= HOUSE_ROYAL && house <= HOUSE_LAST; }

int32_t audienceHouseAttr(int32_t house, int32_t attribute)
{
    // A bad house or attribute reads as 0 instead of running outside the arrays. The caller cannot
    // tell that from a real attribute of 0.
    return audienceHouseOk(house) && attribute >= 0 && attribute < HOUSE_ATTRIBUTES
               ? houses[house].attributes[attribute]
               : 0;
}

bool audienceBuildEvent(int32_t id, const CAudienceEventDef* defs, int32_t count, const CAudienceBind& bind)
{
    // A null table is treated as an empty one. The first entry with the id wins, so a later
    // duplicate is never reached, and a false result means that nothing was set and the caller may
    // try another table.
    for (int32_t i = 0; defs && i < count; ++i) {
        if (defs[i].id != id) continue;
        audienceSetTitle(scenarioGetEventName(id));
        audienceSetText(defs[i].text);
        audienceAddOptionsBound(defs[i].options, defs[i].optionCount, bind);
        return true;
    }
    return false;
}

// [SECTION] Resolution and the table of types

/** What resolving a record writes beyond its effects (see audience.h). */
void audienceTypeResolved(const CAudience& rec)
{
    // args[0] is the spymaster's house and is checked first because it indexes houses. The turn is
    // stamped on resolution, so merely building the audience leaves it alone.
    if (rec.type == AUDIENCETYPE_SPY && audienceHouseOk(rec.args[0]))
        houses[rec.args[0]].spymasterReportTurn = game.turn;
    // A pending review is closed by the first scenario audience to be resolved, whatever its event
    // id. Clearing the flag means later scenario audiences leave lastReviewAudience alone until a
    // review is requested again.
    if (rec.type >= AUDIENCETYPE_SCENARIO_FIRST && rec.type <= AUDIENCETYPE_SCENARIO_LAST && game.reviewRequested) {
        game.reviewRequested = 0;
        game.lastReviewAudience = game.audienceNumber;
    }
}

/** Every type's builder (each of the 49 types has one). */
void audienceTypesDefineAll()
{
    audienceTypeDefine(AUDIENCETYPE_VISIT, buildVisit);
    // Summoned people share the visit builder, which looks at the type only to decide whether to
    // log.
    audienceTypeDefine(AUDIENCETYPE_SUMMONED, buildVisit);
    audienceTypeDefine(AUDIENCETYPE_CORONATION, buildCoronation);
    audienceTypeDefine(AUDIENCETYPE_TEST, buildTest);
    audienceTypeDefine(AUDIENCETYPE_TIP, buildTip);
    defineRange(AUDIENCETYPE_SCENARIO_FIRST, AUDIENCETYPE_SCENARIO_LAST, buildScenario);
    audienceTypeDefine(AUDIENCETYPE_EXPLORER, buildExplorer);
    audienceTypeDefine(AUDIENCETYPE_ASSASSIN, buildPoisoning);
    audienceTypeDefine(AUDIENCETYPE_SABOTAGE, buildSabotage);
    defineRange(AUDIENCETYPE_DIPLOMACY, AUDIENCETYPE_AMBASSADOR, audienceEventAlienAmbassador);
    audienceTypeDefine(AUDIENCETYPE_MANAGEMENT, buildInspectorate);
    defineRange(AUDIENCETYPE_MINISTRY_FIRST, AUDIENCETYPE_MINISTRY_LAST, audienceEventMinistry);
    audienceTypeDefine(AUDIENCETYPE_COURT, buildCourt);
    audienceTypeDefine(AUDIENCETYPE_ARCHAEOLOGY, buildArchaeology);
    audienceTypeDefine(AUDIENCETYPE_GRAND_POLITICS, audienceEventHousePolitics);
    audienceTypeDefine(AUDIENCETYPE_HOUSE_FAVOR, audienceEventNobleHouseHead);
    audienceTypeDefine(AUDIENCETYPE_NOBLE, audienceEventNobleVisit);
    audienceTypeDefine(AUDIENCETYPE_SPY, audienceEventSpymaster);
    audienceTypeDefine(AUDIENCETYPE_FAMILY, audienceEventRoyalDynasty);
    audienceTypeDefine(AUDIENCETYPE_SERVANT, buildServant);
    defineRange(AUDIENCETYPE_BANQUET, AUDIENCETYPE_CELEBRATION, audienceEventBanquet);
    audienceTypeDefine(AUDIENCETYPE_ACTION, buildAction);
    defineRange(AUDIENCETYPE_REBELLION, AUDIENCETYPE_REBELLION_LATE, audienceEventRebellion);
    // The same ambassador builder already serves the diplomacy range above. The two ranges are
    // registered separately, so it must handle the types of both.
    defineRange(AUDIENCETYPE_AMBASSADOR_PEACE, AUDIENCETYPE_AMBASSADOR_WAR, audienceEventAlienAmbassador);
    audienceTypeDefine(AUDIENCETYPE_SHIP_DESIGNER, buildShipDesigner);
}
