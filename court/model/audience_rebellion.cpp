// audience_rebellion.cpp: the rebellion in the throne room (types 39 to 46, by subtype and
// value): its start, progress and end, the military's report, the operations against the
// rebels, the Royal House's servants, the houses that join the rebels or stay loyal, the
// bounty hunters, and the tribunal that judges houses and traitors afterwards. The rebels'
// points here are effect code 13; a negative amount weakens the rebels.
#include <cstdio>
#include <string>

#include "court/model/audience.h"
#include "court/model/audience_catalogue.h"
#include "court/model/audience_generate.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "game/model/records.h"
#include "game/model/rules.h"

namespace {

// These stand in the option tables where the number is known only when the audience is composed. A
// CAudienceBind supplies it: HOUSE_A is taken from houses[0], AMOUNT_1 from amounts[0] and so on
// to AMOUNT_4 from amounts[3]. A table using one of them must be added through a Bound call with
// that slot filled.
constexpr int32_t HOUSE_A = AUDIENCE_ROW_HOUSE_A;
constexpr int32_t AMOUNT_1 = AUDIENCE_ROW_AMOUNT_1;
constexpr int32_t AMOUNT_2 = AUDIENCE_ROW_AMOUNT_2;
constexpr int32_t AMOUNT_3 = AUDIENCE_ROW_AMOUNT_3;
constexpr int32_t AMOUNT_4 = AUDIENCE_ROW_AMOUNT_4;
// Short name for the effect used in the tables below. The state events use AE_REBELS, a different
// name, so rows should not be copied between the two files without checking which is meant.
constexpr int32_t REBELS = AE_REBELS2;
/** Audiences within which the rebellion should be crushed (the progress report). */
constexpr int32_t REBELLION_AUDIENCES_TO_CRUSH = 3;

// [SECTION] The rebellion's course (subtype 0)

const CAudienceOptionDef STARTED[] = {
    {"That's terrible!", true, {{AE_STABILITY, -3}}},
    {"Oh no... We need to secure imperial institutions right now!",
     false,
     {{AE_STABILITY, -2}, {AE_ADMINPOINTS, -500}}},
};
const CAudienceOptionDef ENDED_OPTIONS[] = {{"Excellent!", true, {{AE_STABILITY, 1}}}};
// Has no bound houses or amounts, which is why buildCourse can pass it to audienceBuildDef without
// a CAudienceBind.
const CAudienceDef ENDED = {"Rebellion has ended!",
                            "My liege! I'm overjoyed to report that rebellion has officially ended.", "", ENDED_OPTIONS,
                            audienceRows(ENDED_OPTIONS)};
const CAudienceOptionDef PARAGRAPH_33_OPTIONS[] = {
    {"Acknowledged, the Great Imperial Charter shall be obeyed.", true, {{AE_NOEFFECT}}},
};
// Only informs the player: its single option carries AE_NOEFFECT, so the reduced shipyard capacity
// told in the text is not applied by this audience. If that fraction changes elsewhere, the text
// has to be changed by hand.
const CAudienceDef PARAGRAPH_33 = {
    "Military invokes paragraph 33",
    "My liege, the officers of the imperial forces invoke paragraph 33 subsection 2 of the Great Imperial Charter: the "
    "imperial forces will protect every imperial world against alien threats, whoever controls it. We will not fire on "
    "our own people while the aliens wait at the border.\n\nAlso I have to report that due to rebel activities our "
    "imperial shipyards are able to operate at 1/4 of the usual capacity. This severely reduces our long term prospects "
    "of military operations with alien races. Especially if the rebellion drags on.\n\nGood luck my liege.",
    "", PARAGRAPH_33_OPTIONS, audienceRows(PARAGRAPH_33_OPTIONS)};
// Each step up takes another 100 points from the rebels. The first answer is free; the other two
// cost money that buildCourse binds, from a base of 5000 for AMOUNT_1 and 10000 for AMOUNT_2.
const CAudienceOptionDef PROGRESS[] = {
    {"Carry on as planned.", true, {{REBELS, -100}}},
    {"Use extra forces to deal with rebels.", false, {{REBELS, -200}, {AE_MONEY, AMOUNT_1}}},
    {"Crush them with all your might!", false, {{REBELS, -300}, {AE_MONEY, AMOUNT_2}}},
};
// Kept apart from PROGRESS so that buildCourse can append it for the developer view alone.
const CAudienceOptionDef PROGRESS_CHEAT[] = {
    {"[DEV][CHEAT] crush rebellion now", false, {{REBELS, -100000}, {AE_STABILITY, -10}}},
};

// [SECTION] Operations against the rebels (subtypes 1, 2, 3 and 5)

const CAudienceOptionDef OPERATIONS_OPTIONS[] = {
    {"No, I trust you completely.", true, {{REBELS, -100}}},
    {"Yes, I will take a quick look.", false, {{REBELS, -200}, {AE_FOCUSPOINTS, -1}}},
    {"Yes, a full review is in order.", false, {{REBELS, -300}, {AE_FOCUSPOINTS, -2}}},
    {"Actually, I want to oversee it personally.", false, {{REBELS, -400}, {AE_FOCUSPOINTS, -3}}},
};
// Only the information campaign costs money, through AMOUNT_1. The other answers pay in
// administration points, focus points or stability, or are free with the weakest effect.
const CAudienceOptionDef POLITICAL_OFFICERS_OPTIONS[] = {
    {"Proceed using standard methods.", true, {{REBELS, -50}}},
    {"Organize information campaign among military ranks.",
     false,
     {{REBELS, -300}, {AE_ADMINPOINTS, -500}, {AE_MONEY, AMOUNT_1}}},
    {"I will prepare a speech to officers.", false, {{REBELS, -300}, {AE_ADMINPOINTS, -100}, {AE_FOCUSPOINTS, -2}}},
    {"Authorize the use of special measures.", false, {{REBELS, -500}, {AE_ADMINPOINTS, -50}, {AE_STABILITY, -1}}},
};
// Starts at AMOUNT_2 because subtypes 1 to 3 share one set of four bound amounts, whose first slot
// serves the political officers. With the bases set in audienceEventRebellion, the three paid
// answers cost 500, 1000 and 5000 before turn scaling.
const CAudienceOptionDef INTELLIGENCE_OPTIONS[] = {
    {"No funds for it right now.", true, {{AE_NOEFFECT}}},
    {"Track rebel bases.", false, {{REBELS, -100}, {AE_MONEY, AMOUNT_2}}},
    {"Infiltrate rebel ranks.", false, {{REBELS, -300}, {AE_MONEY, AMOUNT_3}}},
    {"Infiltrate rebel leadership.", false, {{REBELS, -700}, {AE_MONEY, AMOUNT_4}}},
};
// The costs are fixed and come from the Royal House's own money, so unlike the operations above
// they do not pass through scaleByTurn and need no bind.
const CAudienceOptionDef SERVANTS_OPTIONS[] = {
    {"I'm sure the imperial forces can deal with this threat.", true, {{REBELS, -100}}},
    {"Mobilize my personal house guard.", false, {{REBELS, -500}, {AE_ROYALMONEY, -10000}}},
    {"Mobilize everyone!", false, {{REBELS, -1000}, {AE_ROYALMONEY, -100000}}},
};

/** Subtypes 1, 2 and 3; their money amounts are bound when composed. */
const CAudienceDef OPERATIONS[3] = {
    {"Anti rebel operations",
     "We plan next stage of operations against the rebels. Do your majesty wish to overview those?", "",
     OPERATIONS_OPTIONS, audienceRows(OPERATIONS_OPTIONS)},
    {"Political officers central bureau report",
     "Reporting! Political officers ready to serve your liege. What are your orders?", "", POLITICAL_OFFICERS_OPTIONS,
     audienceRows(POLITICAL_OFFICERS_OPTIONS)},
    {"Intelligence over rebels",
     "Our field operatives report about certain opportunities. Using monetary incentives we can make some of the so "
     "called rebels work for us and provide valuable information.",
     "", INTELLIGENCE_OPTIONS, audienceRows(INTELLIGENCE_OPTIONS)},
};
// Stands outside OPERATIONS because it belongs to subtype 5, which would not fit that array's
// subtype minus one index, and because it is built without bound amounts.
const CAudienceDef SERVANTS = {"Royal house servants eager to help fight the rebels",
                               "Our house servants are willing to fight! What are your orders my liege?", "",
                               SERVANTS_OPTIONS, audienceRows(SERVANTS_OPTIONS)};

// [SECTION] The houses' choice (subtype 7): s = 20 x house A's Authority

const CAudienceOptionDef USURPER[] = {
    {"Your choice will cost you dearly...",
     true,
     {{REBELS, AMOUNT_1}, {AE_HOUSEX_AUTHORITY, HOUSE_A, -2}, {AE_HOUSEX_MONARCHISM, HOUSE_A, -2}}},
};
// The harsher the answer, the more points the rebels gain and the more the house loses. With
// Authority 5, s is 100 and the four amounts are 150, 120, 100 and 110. The friendly last answer
// costs slightly more than the neutral third one, but buys 10 opinion.
const CAudienceOptionDef REBEL_HOUSE[] = {
    {"I'm going to simply destroy your house...",
     false,
     {{REBELS, AMOUNT_1},
      {AE_HOUSEX_AUTHORITY, HOUSE_A, -2},
      {AE_HOUSEX_MONARCHISM, HOUSE_A, -2},
      {AE_HOUSEX_OPINION, HOUSE_A, -80}}},
    {"You have made a mistake you are going to pay for.",
     true,
     {{REBELS, AMOUNT_2}, {AE_HOUSEX_AUTHORITY, HOUSE_A, -1}, {AE_HOUSEX_MONARCHISM, HOUSE_A, -1}}},
    {"Let's meet again and talk about it once I crush your puny rebellion.", false, {{REBELS, AMOUNT_3}}},
    {"You are clearly misguided but I always liked you.",
     false,
     {{REBELS, AMOUNT_4}, {AE_HOUSEX_OPINION, HOUSE_A, 10}}},
};
// Both answers weaken the rebels by the same bound amount. They differ in what the house gets: 20
// opinion, or 100 opinion and a point of Authority.
const CAudienceOptionDef LOYAL_HOUSE[] = {
    {"I knew I could count on you!", true, {{REBELS, AMOUNT_1}, {AE_HOUSEX_OPINION, HOUSE_A, 20}}},
    {"I will remember your honorable deed for a long time.",
     false,
     {{REBELS, AMOUNT_1}, {AE_HOUSEX_OPINION, HOUSE_A, 100}, {AE_HOUSEX_AUTHORITY, HOUSE_A, 1}}},
};

// [SECTION] Bounty hunters (subtype 10)

const CAudienceOptionDef EXPERT_HUNTER_OPTIONS[] = {
    {"Agreed", true, {{REBELS, -200}, {AE_MONEY, AMOUNT_1}}},
    {"Isn't it a bit pricey?", false, {{REBELS, -100}, {AE_MONEY, AMOUNT_2}}},
    {"Denied", false, {{AE_NOEFFECT}}},
};
// Prices are fixed here and in the young hunter's table. Only the expert's fees use the bound
// amounts.
const CAudienceOptionDef HUNTERS_ASSOCIATION_OPTIONS[] = {
    {"I'm not interested", false, {{AE_NOEFFECT}}},
    {"Sounds reasonable", true, {{REBELS, -500}, {AE_MONEY, -10000}}},
    {"Spare no effort to eradicate this rotten apples from my garden.", false, {{REBELS, -2000}, {AE_MONEY, -100000}}},
};
const CAudienceOptionDef YOUNG_HUNTER_OPTIONS[] = {
    {"Yes", true, {{REBELS, -100}, {AE_MONEY, -1000}}},
    {"No", false, {{AE_NOEFFECT}}},
};
/** The young hunter (value 1 and any other), the expert (2), the association (3). */
const CAudienceDef HUNTERS[3] = {
    {"Young bounty hunter",
     "Me is a bounty hunter. Efficient one. Me wants catch rebel leaders for you. Not too expensive. You want?", "",
     YOUNG_HUNTER_OPTIONS, audienceRows(YOUNG_HUNTER_OPTIONS)},
    {"Expert bounty hunter",
     "I offer my services. For a small fee I can catch some rebel leaders. Dead or alive, doesn't matter for me.", "",
     EXPERT_HUNTER_OPTIONS, audienceRows(EXPERT_HUNTER_OPTIONS)},
    {"Bounty hunters association",
     "We, the association of bounty hunters, are willing to help with the rebels threat. By targeting selected "
     "individuals from the rebel ranks we can significantly reduce their power with minimal collateral damage. What "
     "your majesty says?",
     "", HUNTERS_ASSOCIATION_OPTIONS, audienceRows(HUNTERS_ASSOCIATION_OPTIONS)},
};

// [SECTION] The tribunal (subtype 20)

const CAudienceOptionDef HOUSE_PUNISHMENTS[] = {
    {"Punish them harshly.",
     true,
     {{AE_HOUSEX_REPLACELEADERS, HOUSE_A}, {AE_HOUSEX_AUTHORITY, HOUSE_A, -5}, {AE_HOUSEX_MONARCHISM, HOUSE_A, -2}}},
    {"Punish them extremely harshly.",
     false,
     {{AE_HOUSEX_REPLACELEADERS, HOUSE_A}, {AE_HOUSEX_AUTHORITY, HOUSE_A, -10}, {AE_HOUSEX_MONARCHISM, HOUSE_A, -4}}},
    {"Punish them unreasonably harsh.",
     false,
     {{AE_HOUSEX_REPLACELEADERS, HOUSE_A},
      {AE_HOUSEX_AUTHORITY, HOUSE_A, -20},
      {AE_HOUSEX_MONARCHISM, HOUSE_A, -10},
      {AE_STABILITY, -1}}},
};
// The rows name no person, so they make sense only in an audience that has a subject.
// buildTraitorTrial makes sure of that before it adds them.
const CAudienceOptionDef TRAITOR_SENTENCES[] = {
    {"Execute.", false, {{AE_PERSON_EXECUTE}}},
    {"Life sentence in uranium mines.", true, {{AE_PERSON_IMPRISON}}},
    {"Set free.", false, {{AE_NOEFFECT}}},
};
// A table of its own, so that buildTraitorTrial can leave it out for some offices while the three
// sentences stay available to all traitors.
const CAudienceOptionDef TRAITOR_FORGIVEN[] = {
    {"Issue a letter of full forgiveness.", false, {{AE_FOCUSPOINTS, -1}, {AE_PERSON_LOYALTY, 50, 1}}},
};
const CAudienceOptionDef TRIBUNAL_OPTIONS[] = {{"Very well.", true, {{AE_NOEFFECT}}}};
// The opening of the tribunal, which judges nobody. audienceEventRebellion uses it for any value
// of subtype 20 other than 100 and 200.
const CAudienceDef TRIBUNAL = {"Tribunal", "Tribunal has assembled to judge all traitors.", "", TRIBUNAL_OPTIONS,
                               audienceRows(TRIBUNAL_OPTIONS)};

/** Subtype 0: the rebellion's start, end, the military's report or its progress. */
void buildCourse(const CAudience& rec)
{
    // Values 1, 2 and 3 each return after building their own audience. Any other value falls
    // through to the progress report at the end.
    if (rec.value == 2) {
        audienceBuildDef(ENDED);
        return;
    }
    if (rec.value == 3) {
        audienceBuildDef(PARAGRAPH_33);
        return;
    }
    if (rec.value == 1) {
        audienceSetTitle("Rebellion has started!");
        // A result of 0 means that no house leads the rebellion. It has to be tested before the
        // name is fetched, and it selects the text about a general rising instead of a usurpation.
        const int32_t leader = rebellionGetLeadingHouse();
        if (leader != 0)
            audienceSetTextf(
                "My liege, terrible news! House %s has used the rebel sentiment in the Empire to declare a "
                "usurpation of the imperial throne. The rebellion has begun.",
                houseGetName(leader));
        else
            audienceSetText(
                "My liege, terrible news! The rebels have used the unrest in the Empire to rise against the "
                "imperial throne. The rebellion has begun.");
        // Both versions of the text lead to the same answers, so a leading house changes only the
        // wording here.
        audienceAddOptions(STARTED);
        return;
    }
    audienceSetTitle("Rebellion progress report");
    // Collects the report before it is set, because the developer line is added to the same text.
    // The buffer is reused for that line, so its first content must be copied out beforehand.
    std::string text;
    {
        char buf[512];
        std::snprintf(
            buf, sizeof buf,
            "Rebel power is estimated at %d, we need to reduce it to 0 to crush the rebellion. If we take to "
            "long to deal with it, Stability of the Empire will start to dwindle. I estimate we need to do it "
            "within %d audiences.\n\nWhat are your majesty's overall directives?",
            game.rebelPower, REBELLION_AUDIENCES_TO_CRUSH);
        text = buf;
        // The extra line shows the raw counters of the rebellion and appears only in the developer
        // view. It is written with the same bounded snprintf, so an overlong text would be cut
        // rather than overrun the buffer.
        if (audienceDev.developerView) {
            std::snprintf(buf, sizeof buf, "\n\n {Turn %d, AudStage %d, RebelPower %d} ", game.rebellionTurns,
                          game.rebellionAudienceFlag, game.rebelPower);
            text += buf;
        }
    }
    audienceSetText(text.c_str());
    // Fills the two prices that PROGRESS leaves open. They are negative because AE_MONEY takes a
    // change, not a cost; a positive amount would pay the treasury.
    CAudienceBind bind;
    bind.amounts[0] = scaleByTurn(-5000);
    bind.amounts[1] = scaleByTurn(-10000);
    audienceAddOptionsBound(PROGRESS, bind);
    // Comes after the regular answers, so their positions in the list are the same with and
    // without the developer view.
    if (audienceDev.developerView) audienceAddOptions(PROGRESS_CHEAT);
}

/** Subtype 7: house A joins the rebels (value 1), usurps the throne or stays loyal. */
void buildHouseChoice(const CAudience& rec)
{
    const int32_t house = rec.args[0];
    // Checked before anything is set, so an unusable house leaves the audience without title, text
    // or options.
    if (!audienceHouseOk(house)) return;
    const char* name = houseGetName(house);
    // The amounts saturate: the rules leave Authority unclamped.
    const int32_t s = mulSat(20, audienceHouseAttr(house, HOUSEATTR_AUTHORITY));
    CAudienceBind bind;
    bind.houses[0] = house;
    // The leading house must be tested before the plain value 1 branch, which would otherwise take
    // it as an ordinary rebel. Every value other than 1 ends in the loyal branch, even for the
    // leading house.
    if (rec.value == 1 && house == rebellionGetLeadingHouse()) {
        audienceSetTitlef("House %s attempts to usurp the throne!", name);
        audienceSetTextf("It was far too long for house %s to take back seat in the imperial politics. We decided to "
                         "changer this and take the imperial throne from your family and establish a new ruling "
                         "dynasty.",
                         name);
        // The usurper brings 60 points per point of Authority. With Authority 5, s is 100 and the
        // rebels gain 300, twice the highest amount an ordinary rebel house can bring. The product
        // saturates again, as s may already be at the limit.
        bind.amounts[0] = mulSat(3, s);
        audienceAddOptionsBound(USURPER, bind);
    } else if (rec.value == 1) {
        audienceSetTitlef("House %s joined rebels!", name);
        audienceSetTextf(
            "House %s has joined the rebels. We will take the privileges and the wealth the Royal House has "
            "kept from us for too long. The Royal House itself will be spared, if it does not stand in our "
            "way.",
            name);
        // The order must match AMOUNT_1 to AMOUNT_4 in REBEL_HOUSE. The fractions are computed as
        // doubles; with s near the int32 limit, 1.5 * s no longer fits, and a plain cast of such a
        // value would be undefined in C++, hence the conversion helper.
        bind.amounts[0] = truncateToInt32(1.5 * s);
        bind.amounts[1] = truncateToInt32(1.2 * s);
        bind.amounts[2] = s;
        bind.amounts[3] = truncateToInt32(1.1 * s);
        audienceAddOptionsBound(REBEL_HOUSE, bind);
    } else {
        audienceSetTitlef("House %s is behind the Emperor!", name);
        audienceSetTextf("House %s decided to stay loyal to the Emperor and fight the rebels! Long live the Emperor!",
                         name);
        // Negative, because a loyal house takes points from the rebels: with Authority 5, s is 100
        // and the amount is -50. Halving before negating keeps the result in range even if s has
        // saturated at the lowest int32, whose direct negation would overflow.
        bind.amounts[0] = -(s / 2);
        audienceAddOptionsBound(LOYAL_HOUSE, bind);
    }
}

/** Subtype 20, value 100: house A on trial; forgiveness and mild punishment lift its
 *  grudges, forgiveness its claim to the throne. */
void buildHouseTrial(const CAudience& rec)
{
    const int32_t house = rec.args[0];
    if (!audienceHouseOk(house)) return;
    // The claim and the grudges decide which effects the first two answers get, so that an answer
    // does not offer to lift something the house does not have.
    const bool claim = audienceHouseAttr(house, AGENDA_DESIRES_THRONE) != 0;
    const bool grudges = audienceHouseAttr(house, HOUSEATTR_GRUDGES) != 0;
    audienceSetTitlef("House %s on trail", houseGetName(house));
    audienceSetTextf("House %s was part of the rebellion. They await your judgment.", houseGetName(house));
    // Effects are attached to the option added last, so the audienceOptionEffect calls must
    // directly follow their own audienceAddOption. Moving one across the next option would give it
    // to the other verdict.
    audienceAddOption("Forgive them.", false);
    if (claim) audienceOptionEffect(AE_HOUSEX_LOSEPOLITICALAGENDA, house, AGENDA_DESIRES_THRONE);
    if (grudges) audienceOptionEffect(AE_HOUSEX_REMOVEGRUDGE, house);
    audienceOptionEffect(AE_HOUSEX_FAVORS, house, 3);
    audienceOptionEffect(AE_HOUSEX_OPINION, house, 100);
    // Takes 3 Authority but still grants 2 favors and 50 opinion. Unlike forgiveness it leaves a
    // claim to the throne in place, so a house with that agenda keeps it after this verdict.
    audienceAddOption("Punish them mildly.", false);
    audienceOptionEffect(AE_HOUSEX_AUTHORITY, house, -3);
    if (grudges) audienceOptionEffect(AE_HOUSEX_REMOVEGRUDGE, house);
    audienceOptionEffect(AE_HOUSEX_FAVORS, house, 2);
    audienceOptionEffect(AE_HOUSEX_OPINION, house, 50);
    // The three harsher verdicts do not depend on claim or grudges, so they come from a fixed
    // table that needs only the house bound. None of them lifts the claim or the grudges.
    CAudienceBind bind;
    bind.houses[0] = house;
    audienceAddOptionsBound(HOUSE_PUNISHMENTS, bind);
}

/** Subtype 20, value 200: a traitor (the subject) on trial. */
void buildTraitorTrial(const CAudience& rec)
{
    const CPersonnel* p = audienceSubject(rec);
    // Without a subject there is nobody to name or judge, so nothing is built.
    if (!p) return;
    audienceSetTitle("Traitor on trail");
    audienceSetTextf(
        "%s %s joined rebels and is considered a traitor. How should we deal with this hideous individual?",
        p->firstName, p->surname);
    audienceAddOptions(TRAITOR_SENTENCES);
    // The letter of forgiveness is offered only outside the staff offices; both ends of that range
    // count as staff. A staff member thus gets three possible verdicts, any other traitor four.
    if (p->office < OFFICE_STAFF_FIRST || p->office > OFFICE_STAFF_LAST) audienceAddOptions(TRAITOR_FORGIVEN);
}

}  // namespace

/** The rebellion's audiences by subtype and value; other subtypes build nothing. */
void audienceEventRebellion(const CAudience& rec)
{
    // Used by the cases that build straight from a table (1 to 3 and 10). The builder functions
    // make binds of their own, so nothing set here reaches them.
    CAudienceBind bind;
    switch (rec.subtype) {
    case 0: buildCourse(rec); return;
    case 1:
    case 2:
    case 3:
        // One set of amounts serves all three operations, though each table uses only some: the
        // first none, the political officers AMOUNT_1, the intelligence report AMOUNT_2 to
        // AMOUNT_4. Changing a slot therefore changes prices in the table that reads it.
        bind.amounts[0] = scaleByTurn(-250);
        bind.amounts[1] = scaleByTurn(-500);
        bind.amounts[2] = scaleByTurn(-1000);
        bind.amounts[3] = scaleByTurn(-5000);
        // Subtypes 1 to 3 map to indexes 0 to 2. A further case label sharing this branch would
        // need a further entry in OPERATIONS, or the index would run past its end.
        audienceBuildDefBound(OPERATIONS[rec.subtype - 1], bind);
        return;
    case 5:
        // The servants appear for value 1 only; any other value of this subtype builds nothing.
        if (rec.value == 1) audienceBuildDef(SERVANTS);
        return;
    case 7: buildHouseChoice(rec); return;
    case 10:
        // Only the expert reads these two: the full fee, and half of it for the answer that
        // haggles, which also halves the effect from 200 to 100 points.
        bind.amounts[0] = scaleByTurn(-10000);
        bind.amounts[1] = scaleByTurn(-5000);
        // Value 2 picks index 1, value 3 picks index 2 and everything else index 0, so an
        // unexpected value still gives a valid hunter instead of an index outside the array.
        audienceBuildDefBound(HUNTERS[rec.value == 2 ? 1 : (rec.value == 3 ? 2 : 0)], bind);
        return;
    case 20:
        // The value chooses the stage of the tribunal: 100 judges a house, 200 a person, and
        // anything else shows the assembly.
        if (rec.value == 100) buildHouseTrial(rec);
        else if (rec.value == 200) buildTraitorTrial(rec);
        else audienceBuildDef(TRIBUNAL);
        return;
    default: return;
    }
}
