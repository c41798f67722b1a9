// audience_mysteries.cpp: the scenario mysteries (audience types 6 to 14, the event id in
// the record's value; the title is the event's name): the ancient alien vessel and its
// findings, the mining accident and what it uncovered, the hidden chamber, the missing
// freighter, the recon probe and the mysterious substance, the two quarrelling houses,
// the banquet's entertainers, the barons, the F.E.D. directorship, corruption and the
// dissidents. Events 24, 30 and 33 always concern houses 2 and 3.
#include "court/model/audience.h"
#include "court/model/audience_catalogue.h"
#include "court/model/audience_generate.h"
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/reforms.h"
#include "game/model/bonus_tables.h"
#include "game/model/modifiers.h"
#include "game/model/rules.h"

namespace {

// Goes in the house column of a row in place of a house number. One such row is enough when the
// amount is the same for the whole group, as in FED_WORTHY; amounts that differ by house need the
// loops in buildFed.
constexpr int32_t EACH = AUDIENCE_ROW_EACH_GREAT_HOUSE;
constexpr int32_t EVERY = AUDIENCE_ROW_EACH_HOUSE;
/** The houses events 24, 30 and 33 concern. */
constexpr int32_t HOUSE_SECOND = 2;
// The texts take the house names from these two constants and the option rows take their targets
// from them, so story and effects stay on the same house. ALIEN_THREAT_DEBATE and the table in
// buildAlienPlot use plain house numbers and would not follow a change here.
constexpr int32_t HOUSE_THIRD = 3;

// [SECTION] The ancient alien vessel (events 15 to 17)

const CAudienceOptionDef VESSEL[] = {
    {"Scrap for parts",
     true,
     {{AE_RESEARCHPOINTS_FIELDX, 2, 800},
      {AE_RESEARCHPOINTS_FIELDX, 1, 500},
      {AE_RESEARCHPOINTS_FIELDX, 3, 250},
      {AE_SPECIALWEAPONS, 0, 3}}},
    {"Study it thoroughly.", false, {{AE_MONEY, -3000}, {AE_TRIGGEREVENT_CHANCE, 16, 50, 17, 50}}},
};
// Kept apart from VESSEL because audienceEventMysteries adds it only while the space forces reform
// lacks popular support, which is what this option raises.
const CAudienceOptionDef VESSEL_SPEECH[] = {
    {"Make 'We need to catch up' speech", false, {{AE_FOCUSPOINTS, -2}, {AE_REFORMSUPPORT, REFORM_SPACE_FORCES}}},
};
// A table of its own so that it can follow the optional speech: it is option 4 when the speech is
// offered and option 3 when it is not.
const CAudienceOptionDef VESSEL_FLAGSHIP[] = {
    {"Refurbish it into a ceremonial flagship.",
     false,
     {{AE_ROYALMONEY, -5000}, {AE_HOUSEX_AUTHORITY, HOUSE_ROYAL, 2}}},
};
// Added last and only in the developer view, so the numbers of the ordinary options are the same
// with and without it.
const CAudienceOptionDef VESSEL_DEVELOPER[] = {
    {"!MOD TEST.",
     false,
     {{AE_MODIFIER, MODIFIER_GALACTIC_BANK}, {AE_MODIFIER, MODIFIER_STRIKERS_IGNORED}, {AE_LEGISLATIONPOINTS, 30}}},
};
// Event 16, one of the two findings named by the study option of VESSEL, which gives 16 and 17 a
// chance of 50 each. Scrapping the vessel leads to neither.
const CAudienceOptionDef ELECTRONICS[] = {
    {"Analyze it.", true, {{AE_RESEARCHPOINTS_FIELDX, 3, 1200}}},
    {"Build a giant cyber brain.", false, {{AE_GBONUS, GBONUS_SPACE_ACADEMY_CREW, 1}}},
};
const CAudienceOptionDef POWER_SOURCES[] = {
    {"Analyze it.", true, {{AE_RESEARCHPOINTS_FIELDX, 2, 1200}}},
    {"Miniaturize it for Palace Guards shields.", false, {{AE_GBONUS, GBONUS_PALACE_GUARDS, 20}}},
};

// [SECTION] The mining accident (events 19 to 22)

const CAudienceOptionDef MINING_ACCIDENT[] = {
    {"Investigate", false, {{AE_FOCUSPOINTS, -3}, {AE_TRIGGEREVENT_CHANCE, 20, 50, 21, 50}}},
    {"Compensate miners' families", false, {{AE_MONEY, -500}}},
    {"Ignore.", true, {{AE_TRIGGEREVENT, 13}}},
    {"Deny the incident.", false, {{AE_TRIGGEREVENT, 14}, {AE_TRIGGEREVENT, 12}}},
};
// Options 2 and 3 of event 20, after the one buildAlienPlot makes in code. None is flagged true
// here because that first option carries the flag; every event in these tables and builders has
// exactly one flagged option. Concealing the plot is the only answer that does not lead to the
// debate, event 22.
const CAudienceOptionDef ALIEN_PLOT_REST[] = {
    {"Conceal the information", false, {{AE_RELATIONS_MAJOR, 15}, {AE_RELATIONS_MINOR, 8}}},
    {"Ask alien governments for reparations",
     false,
     {{AE_MONEY, 10000}, {AE_RELATIONS_MAJOR, -5}, {AE_RELATIONS_MINOR, -5}, {AE_TRIGGEREVENT, 22}}},
};
// Event 21, the other outcome of the mine investigation. Blaming the aliens also leads to the
// debate of event 22, but at a far higher price than asking for reparations in event 20: 50 and 25
// points of relations instead of 5 and 5.
const CAudienceOptionDef TROUBLESOME_FINDINGS[] = {
    {"Make it public", true, {{AE_HOUSEX_AUTHORITY, HOUSE_ROYAL, -2}, {AE_MODIFIER, MODIFIER_CORRUPTION}}},
    {"Cover it up", false, {{AE_ROYALMONEY, -5000}, {AE_MODIFIER, MODIFIER_INCOMPETENT_JUDGES}}},
    {"Not true! It must have been aliens who did it!",
     false,
     {{AE_RELATIONS_MAJOR, -50}, {AE_RELATIONS_MINOR, -25}, {AE_TRIGGEREVENT, 22}}},
};
// Event 22 can follow from event 20 or event 21, so its options must make sense whether the alien
// plot was real or invented. The second option moves 2000 from the Empire's money to the royal
// purse: the two rows cancel out and should be changed together.
const CAudienceOptionDef ALIEN_THREAT_DEBATE[] = {
    {"The need for unity", true, {{AE_HOUSEX_MONARCHISM, 2, 1}, {AE_HOUSEX_MONARCHISM, 3, 1}, {AE_REBELS, -250}}},
    {"The need to strengthen the Royal House",
     false,
     {{AE_HOUSEX_AUTHORITY, HOUSE_ROYAL, 3}, {AE_ROYALMONEY, 2000}, {AE_MONEY, -2000}}},
    {"The need to strengthen our defenses", false, {{AE_MONEY, 3000}, {AE_REBELS, -500}}},
    {"The need to forgive", false, {{AE_RELATIONS_MAJOR, 3}, {AE_RELATIONS_MINOR, 3}}},
};

// [SECTION] The hidden chamber (events 23 to 25)

const CAudienceOptionDef HIDDEN_CHAMBER[] = {
    {"Investigate it now!",
     true,
     {{AE_FOCUSPOINTS, -1}, {AE_ADMINPOINTS, -80}, {AE_TRIGGEREVENT_CHANCE, 24, 50, 25, 50}}},
    {"Who cares, use it as storage or something.", false, {{AE_NOEFFECT}}},
};
// Exposure costs the house 5 authority, while silence earns 3 favors and 100 opinion from it.
// HOUSE_PLOT uses the same figures for its first and last options.
const CAudienceOptionDef CHAMBER_SECRET[] = {
    {"Expose then.", true, {{AE_HOUSEX_AUTHORITY, HOUSE_SECOND, -5}}},
    {"Allow this to be forgotten.",
     false,
     {{AE_HOUSEX_FAVORS, HOUSE_SECOND, 3}, {AE_HOUSEX_OPINION, HOUSE_SECOND, 100}}},
};
// Event 25 is the dead end of the chamber story. The single option still has an AE_NOEFFECT row,
// as do the other options without consequences in these tables.
const CAudienceOptionDef OK_ONLY[] = {{"OK.", true, {{AE_NOEFFECT}}}};

// [SECTION] The missing freighter (events 28 to 30)

const CAudienceOptionDef MISSING_FREIGHTER[] = {
    {"Drop the matter.", true, {{AE_NOEFFECT}}},
    {"Investigate it.", false, {{AE_ADMINPOINTS, -50}, {AE_TRIGGEREVENT_CHANCE, 29, 50, 30, 50}}},
    {"There is nothing to investigate, it must have been rebels!", false, {{AE_REBELS, -100}}},
};
const CAudienceOptionDef INCOMPETENT_COURTIERS[] = {
    {"Security must be tightened.", true, {{AE_MONEY, -3000}}},
    {"You must be joking... The Court is paying for this.",
     false,
     {{AE_OFFICIALS, AUDIENCE_GROUP_COURTIERS, 5, AUDIENCE_ACTION_LOYALTY, -1}}},
};
// The middle option is a compromise: the house loses 2 authority instead of 5 and gives 1 favor
// instead of 3, and the blame put on the rebels takes 500 from them.
const CAudienceOptionDef HOUSE_PLOT[] = {
    {"Send the materials to holovision news.", true, {{AE_HOUSEX_AUTHORITY, HOUSE_THIRD, -5}}},
    {"Use this as a proof of rebellious forces but don't mention the house's involvement.",
     false,
     {{AE_HOUSEX_AUTHORITY, HOUSE_THIRD, -2}, {AE_HOUSEX_FAVORS, HOUSE_THIRD, 1}, {AE_REBELS, -500}}},
    {"Drop the matter.", false, {{AE_HOUSEX_FAVORS, HOUSE_THIRD, 3}, {AE_HOUSEX_OPINION, HOUSE_THIRD, 100}}},
};

// [SECTION] Probes, substances and quarrels (events 31 to 33, 52)

const CAudienceOptionDef RECON_PROBE[] = {
    {"Extract the starmap database.", true, {{AE_EXPLORATIONTURNS, 10}}},
    {"Disassemble and send to our researchers.", false, {{AE_RESEARCHPOINTS_FIELDX, 1, 100}}},
};
// The sale pays into the royal purse through AE_ROYALMONEY, not into the Empire's AE_MONEY, as the
// option text says.
const CAudienceOptionDef SUBSTANCE[] = {
    {"Study the substance's properties.", true, {{AE_RESEARCHPOINTS_FIELDX, 4, 300}}},
    {"If it's so secret sell it and transfer funds to my treasury.", false, {{AE_ROYALMONEY, 4000}}},
};
// The last member of the first two rows names the house whose name fills the %s, so it must match
// the house that gains 100 opinion; the nullptr only fills the member before it. Taking a side
// costs 50 opinion in total (100 - 150), abstaining costs 140. Buying time triggers event 33
// again, so the dispute comes back and can be put off again for another 100 administration points.
const CAudienceOptionDef TWO_HOUSES[] = {
    {"Take side of house %s.",
     false,
     {{AE_HOUSEX_OPINION, HOUSE_SECOND, 100}, {AE_HOUSEX_OPINION, HOUSE_THIRD, -150}},
     nullptr,
     HOUSE_SECOND},
    {"Take side of house %s.",
     false,
     {{AE_HOUSEX_OPINION, HOUSE_THIRD, 100}, {AE_HOUSEX_OPINION, HOUSE_SECOND, -150}},
     nullptr,
     HOUSE_THIRD},
    {"Abstain at all cost.", true, {{AE_HOUSEX_OPINION, HOUSE_SECOND, -70}, {AE_HOUSEX_OPINION, HOUSE_THIRD, -70}}},
    {"Try to buy more time! Make them sign some useless documents.",
     false,
     {{AE_TRIGGEREVENT, 33}, {AE_ADMINPOINTS, -100}}},
};
// Option 3 of event 52. It is a plain table because its effects do not depend on the rank of any
// house, unlike the two options buildBarons makes before it.
const CAudienceOptionDef BARONS_PREROGATIVES[] = {
    {"Let's focus on your personal prerogatives instead",
     false,
     {{AE_STABILITY, -5}, {AE_REBELS, 500}, {AE_FOCUSPOINTS, -3}, {AE_ADMINPOINTS, -2000}}},
};

// [SECTION] The banquet's entertainers (events 34 to 38)

const CAudienceOptionDef MUSICIAN[] = {
    {"Go away.", true, {{AE_NOEFFECT}}},
    {"You are hired.", false, {{AE_ROYALMONEY, -1000}, {AE_BANQUETGRANDNESS, 1}}},
    {"You are hired, but better do your best!", false, {{AE_ROYALMONEY, -2000}, {AE_BANQUETGRANDNESS, 2}}},
};
// The last option triggers event 35 itself, so the band returns with the same offer. The
// counteroffer costs a single coin for 1 point of grandness, against 3000 for 2 points at the
// asked price.
const CAudienceOptionDef MUSIC_BAND[] = {
    {"Not interested.", false, {{AE_NOEFFECT}}},
    {"Seems expensive, but all right, you are in.", false, {{AE_ROYALMONEY, -3000}, {AE_BANQUETGRANDNESS, 2}}},
    {"Someone needs to teach you manners young lad, here is my kind counteroffer.",
     false,
     {{AE_ROYALMONEY, -1}, {AE_BANQUETGRANDNESS, 1}}},
    {"I need to think about it, come again later.", true, {{AE_TRIGGEREVENT, 35}}},
};
const CAudienceOptionDef MUSICIAN_GUILD[] = {
    {"It's not my problem, go elsewhere.", true, {{AE_NOEFFECT}}},
    {"Very well, let it be your way.", false, {{AE_ROYALMONEY, -200}, {AE_BANQUETGRANDNESS, 2}}},
};
// The price per point of grandness rises with the order: 500 for the first two sizes (500 for 1,
// 1000 for 2), about 667 for the third (2000 for 3) and 1000 for the last (5000 for 5).
const CAudienceOptionDef COOK[] = {
    {"Thank you, but I must decline your polite request.", true, {{AE_NOEFFECT}}},
    {"All right, prepare something economical.", false, {{AE_ROYALMONEY, -500}, {AE_BANQUETGRANDNESS, 1}}},
    {"All right, prepare something decent.", false, {{AE_ROYALMONEY, -1000}, {AE_BANQUETGRANDNESS, 2}}},
    {"All right, prepare something very special.", false, {{AE_ROYALMONEY, -2000}, {AE_BANQUETGRANDNESS, 3}}},
    {"Very well, make the best you can, ignore the costs.", false, {{AE_ROYALMONEY, -5000}, {AE_BANQUETGRANDNESS, 5}}},
};
// The first point of grandness costs 10, the second 490 more and the third another 1500, so
// generosity buys less and less.
const CAudienceOptionDef POET[] = {
    {"I don't like poems, sorry.", true, {{AE_NOEFFECT}}},
    {"Agreed.", false, {{AE_ROYALMONEY, -10}, {AE_BANQUETGRANDNESS, 1}}},
    {"Agreed. But you look pale, take this extra cash and buy yourself some food.",
     false,
     {{AE_ROYALMONEY, -500}, {AE_BANQUETGRANDNESS, 2}}},
    {"Nonsense! Your muse needs better conditions to work on the poem!",
     false,
     {{AE_ROYALMONEY, -2000}, {AE_BANQUETGRANDNESS, 3}}},
};

// [SECTION] The F.E.D. directorship (events 53 to 56)

const CAudienceOptionDef FED_NO_SHARES[] = {{"There is no need to issue new shares.", true, {{AE_NOEFFECT}}}};
// Added after the two computed options, which makes these options 4 and 5 of events 53 to 56. The
// first gives the throne 100 shares and lowers the opinion of the great houses by 50 through one
// EACH row.
const CAudienceOptionDef FED_WORTHY[] = {
    {"Issue new shares, well, for the most worthy I guess?",
     false,
     {{AE_HOUSEX_ISSUESHARES, HOUSE_ROYAL, 100}, {AE_HOUSEX_OPINION, EACH, -50}}},
    {"Actually, there are too many shares, revoke some.", false, {{AE_HOUSEX_FORFEITSHARES, EVERY, 50}}},
};

// [SECTION] Corruption (57, 58) and dissidents (59, 60); k = 1 on the hard difficulties

const CAudienceOptionDef DISSIDENTS_STOP[] = {{"Stop it at all cost!", false, {{AE_STABILITY, -3}}}};

/** The texts of the events whose options are built in code. */
const CAudienceEventDef EVENTS[] = {
    {15,
     "Our scientists have found a very old spacecraft drifting in an uncharted system. Its design matches none of the "
     "known races, living or dead, and parts of it still answer to our scanners.",
     VESSEL, audienceRows(VESSEL)},
    {16,
     "The vessel's central computer still works. Its logic is unlike anything our engineers have seen, and it seems to "
     "be thinking even now.",
     ELECTRONICS, audienceRows(ELECTRONICS)},
    {17, "The vessel's power unit is no bigger than a man, yet it gives more energy than the reactor of a whole city.",
     POWER_SOURCES, audienceRows(POWER_SOURCES)},
    {19,
     "A modern mine collapsed on one of our mining worlds, burying a whole shift of miners. The engineers swear the "
     "shafts were safe, and nobody can explain what brought them down.",
     MINING_ACCIDENT, audienceRows(MINING_ACCIDENT)},
    {20,
     "The investigation is over, my liege. The mine did not collapse by accident: alien governments took part in its "
     "sabotage, and we hold the proof.",
     nullptr, 0},
    {21,
     "The investigation of the mine found negligence and bribes, and the trail leads to a member of the Royal House "
     "who took money to look the other way.",
     TROUBLESOME_FINDINGS, audienceRows(TROUBLESOME_FINDINGS)},
    {22,
     "The nobles of the Empire gather to debate the alien threat. All eyes turn to the throne: what does your majesty "
     "wish to tell them?",
     ALIEN_THREAT_DEBATE, audienceRows(ALIEN_THREAT_DEBATE)},
    {23,
     "Workers repairing the palace walls have found a hidden chamber that appears on no plan of the palace. Its door "
     "was sealed from the inside.",
     HIDDEN_CHAMBER, audienceRows(HIDDEN_CHAMBER)},
    {25,
     "The chamber turned out to be a mistake of the palace's constructor. He miscounted the rooms of the east wing, "
     "walled up the one too many to hide his error, and took the secret to his grave. The archivists have spent weeks "
     "on it, and found nothing of any relevance.",
     OK_ONLY, audienceRows(OK_ONLY)},
    {28,
     "A freighter carrying supplies to the palace has vanished between two of our core worlds. Its crew and cargo are "
     "gone without a trace.",
     MISSING_FREIGHTER, audienceRows(MISSING_FREIGHTER)},
    {29,
     "The freighter was only delayed by a clerk's error, and has arrived. But the investigation found a hole in the "
     "palace's security that anyone could have used.",
     INCOMPETENT_COURTIERS, audienceRows(INCOMPETENT_COURTIERS)},
    {31, "Our patrols have captured an alien robotic probe that was mapping our systems. Its memory banks are intact.",
     RECON_PROBE, audienceRows(RECON_PROBE)},
    {32,
     "A secret laboratory has invented a substance whose properties puzzle even its makers. Foreign corporations are "
     "already asking what it is.",
     SUBSTANCE, audienceRows(SUBSTANCE)},
    {34,
     "A traveling musician asks to play at the next imperial banquet. His instrument is old and so is his coat, but "
     "his music is said to make nobles weep.",
     MUSICIAN, audienceRows(MUSICIAN)},
    {35,
     "A space music band, famous in the outer colonies, offers to play at the imperial banquet. Their manager names a "
     "price that makes the treasurer pale.",
     MUSIC_BAND, audienceRows(MUSIC_BAND)},
    {36,
     "The musician guild reminds the palace that only its members may play at imperial banquets, and offers its "
     "services, for a modest fee.",
     MUSICIAN_GUILD, audienceRows(MUSICIAN_GUILD)},
    {37,
     "The famous cook Le'Taste, whose dishes are known in every court of the galaxy, politely requests the honor of "
     "preparing the next imperial banquet.",
     COOK, audienceRows(COOK)},
    {38,
     "An impoverished poet asks for the chance to compose an ode for the next imperial banquet. He has not eaten in "
     "days, but his verses are said to be worth it.",
     POET, audienceRows(POET)},
};

/** Event 20: the alien plot, whose first option supports a reform only while it lacks the
 *  people's support. */
void buildAlienPlot()
{
    // The effect calls below name no option, so they have to come right after the option they
    // belong to.
    audienceAddOption("Make it public", true);
    // Indexed directly by house id: houses 2 and 3 gain 2, houses 4 to 7 gain 1, and the leading
    // zeros only keep the positions aligned. A house added after 7 would get 0 until it has an
    // entry here.
    const int32_t monarchism[HOUSE_LAST + 1] = {0, 0, 2, 2, 1, 1, 1, 1};
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h)
        audienceOptionEffect(AE_HOUSEX_MONARCHISM, h, monarchism[h]);
    // Only this effect is dropped once the reform has its support; the option itself stays. Event
    // 15 instead leaves out its whole speech option.
    if (!reformHasPopularSupport(REFORM_SPACE_FORCES)) audienceOptionEffect(AE_REFORMSUPPORT, REFORM_SPACE_FORCES);
    // Must stay before the table below is added, or the trigger would no longer be set while the
    // first option is the latest one.
    audienceOptionTriggerEvent(22);
    audienceAddOptions(ALIEN_PLOT_REST);
}

/** Event 24: the chamber was built for house 2. */
void buildChamberSecret()
{
    // The event has no row in EVENTS because its text needs the current name of the house, filled
    // in when the audience is composed.
    audienceSetTextf(
        "The archives tell the truth of the chamber. Generations ago a head of House %s bribed the palace's "
        "builders to make it, and from it the house's spies listened to the private talks of the royal "
        "family for years. What shall we do with this knowledge, my liege?",
        houseGetName(HOUSE_SECOND));
    audienceAddOptions(CHAMBER_SECRET);
}

/** Event 30: house 3 stole the freighter. */
void buildHousePlot()
{
    audienceSetTextf(
        "The evidence shows that House %s has stolen the freighter to use as an unregistered vessel for their "
        "suspicious operations. The house does not yet know that we know.",
        houseGetName(HOUSE_THIRD));
    audienceAddOptions(HOUSE_PLOT);
}

/** Event 33: houses 2 and 3 dispute a space rock. */
void buildTwoHouses()
{
    // The names are passed in the same order as the first two options of TWO_HOUSES, so the text
    // and the choices list the houses alike.
    audienceSetTextf(
        "The house %s and house %s were disputing for a long time over claims to some space rock. Now both "
        "bring their claims before the throne and demand a ruling.",
        houseGetName(HOUSE_SECOND), houseGetName(HOUSE_THIRD));
    audienceAddOptions(TWO_HOUSES);
}

/** Event 52: the barons want to be equal to the counts and dukes. */
void buildBarons()
{
    audienceSetText("The barons of the Empire demand the same honors as the counts and dukes. The higher nobles are "
                    "outraged at the very idea.");
    audienceAddOption("Barons are almost, almost equal to Counts and Dukes.", false);
    // Each option offends the houses the other one spares. With two barons among six great houses,
    // this one adds four grudges and the next one two. The loop starts at the first great house,
    // so the throne never holds a grudge here.
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h)
        if (houseGetRank(h) != HOUSERANK_BARON) audienceOptionEffect(AE_HOUSEX_ADDGRUDGE, h);
    audienceAddOption("Clearly Barons are a lower rank of the nobility.", true);
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h)
        if (houseGetRank(h) == HOUSERANK_BARON) audienceOptionEffect(AE_HOUSEX_ADDGRUDGE, h);
    audienceAddOptions(BARONS_PREROGATIVES);
}

/** Events 53 to 56: new shares by fiefs or by Authority, computed when composed. */
void buildFed()
{
    audienceSetText("Directorship of the Feudal Economic Directorate gathers to discuss issuing new shares.");
    audienceAddOptions(FED_NO_SHARES);
    audienceAddOption("Issue new shares based on fiefs.", false);
    // Starts at the royal house, so the throne takes part in the issue too. Each percent of the
    // fiefs is worth 10 shares: a house with 15 percent gets 150.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        audienceOptionEffect(AE_HOUSEX_ISSUESHARES, h, 10 * houseFiefSharePercent(h));
    audienceAddOption("Issue new shares based on authority.", false);
    // Five shares for each point of authority: a house with 20 authority gets 100, whatever land
    // it holds.
    for (int32_t h = HOUSE_ROYAL; h <= HOUSE_LAST; ++h)
        audienceOptionEffect(AE_HOUSEX_ISSUESHARES, h, mulSat(5, audienceHouseAttr(h, HOUSEATTR_AUTHORITY)));
    audienceAddOptions(FED_WORTHY);
}

/** Events 57 and 58: corruption, worse on the hard difficulties. */
void buildCorruption()
{
    // k is 0 or 1 and scales the corruption figures below, so one set of formulas serves both
    // levels of difficulty.
    const int32_t k = difficultyIsHard() ? 1 : 0;
    audienceSetText("My liege, the reports are grim: corruption is everywhere. Officials take bribes in the open, and "
                    "half of what the treasury spends never reaches its goal.");
    audienceAddOption("That's so unfortunate...", true);
    // Doing nothing adds 3 corruption, or 5 on the hard difficulties.
    audienceOptionEffect(AE_CORRUPTION, 2 * k + 3);
    audienceAddOption("Can't we at least try to reduce it?", false);
    audienceOptionEffect(AE_ADMINPOINTS, -500);
    // Corruption still grows, but by 1 instead of 3, or by 2 instead of 5 on the hard
    // difficulties. The 500 administration points and 1 stability pay for that difference.
    audienceOptionEffect(AE_CORRUPTION, k + 1);
    audienceOptionEffect(AE_STABILITY, -1);
    audienceAddOption("I have an idea, nobles should cover the loses.", false);
    for (int32_t h = HOUSE_FIRST_GREAT; h <= HOUSE_LAST; ++h) audienceOptionEffect(AE_HOUSEX_OPINION, h, -50);
    audienceAddOption("I will cover all loses myself.", false);
    // The helper returns a rounded amount and the minus sign makes it a cost, so the sum follows
    // the income at the time of composing instead of being fixed.
    audienceOptionEffect(AE_ROYALMONEY, -houseAverageIncomeTimesRounded(20.0f));
    audienceOptionEffect(AE_HOUSEX_FORFEITSHARES, HOUSE_ROYAL, -50);
    audienceAddOption("That's outrageous! They should try to bribe me instead!", false);
    // Twice the corruption of the first option at either level: 6 against 3, or 10 against 5. In
    // return the royal purse gains 30 times the average income.
    audienceOptionEffect(AE_CORRUPTION, 4 * k + 6);
    audienceOptionEffect(AE_ROYALMONEY, houseAverageIncomeTimesRounded(30.0f));
}

/** Events 59 and 60: the dissidents' campaign, stronger on the hard difficulties. */
void buildDissidents()
{
    const int32_t k = difficultyIsHard() ? 1 : 0;
    audienceSetText("Dissident organizations have started a campaign across the Empire. Pamphlets, rallies and "
                    "holovision pirates spread their word faster than our censors can follow.");
    audienceAddOption("Can't be helped I guess...", true);
    // 1000 more rebels, or 1500 on the hard difficulties.
    audienceOptionEffect(AE_REBELS, 500 * k + 1000);
    audienceAddOption("Try to bribe them.", false);
    audienceOptionEffect(AE_MONEY, -scaleByTurnRounded(20000));
    // A tenth of the first option's figure: 100 or 150 rebels. The formula is repeated, so a
    // change to one line needs the same change in the other. The bribe itself grows with the turn
    // through scaleByTurnRounded.
    audienceOptionEffect(AE_REBELS, (500 * k + 1000) / 10);
    // The third option has no rebels row at all; its price is 3 stability.
    audienceAddOptions(DISSIDENTS_STOP);
}

}  // namespace

/** The mysteries by event id (the record's value); other ids build nothing. */
void audienceEventMysteries(const CAudience& rec)
{
    const int32_t id = rec.value;
    // True means the id has a row in EVENTS, which supplies the text and any fixed options. Only
    // events 15 and 20 need more after that; event 20 has a row with no options, so without
    // buildAlienPlot the player would have nothing to choose.
    if (audienceBuildEvent(id, EVENTS)) {
        if (id == 15) {
            if (!reformHasPopularSupport(REFORM_SPACE_FORCES)) audienceAddOptions(VESSEL_SPEECH);
            audienceAddOptions(VESSEL_FLAGSHIP);
            if (audienceDev.developerView) audienceAddOptions(VESSEL_DEVELOPER);
        }
        if (id == 20) buildAlienPlot();
        return;
    }
    // These ids have no row in EVENTS and are built wholly in code. The check comes before the
    // title is set, so an unknown id such as 18 or 40 leaves the audience untouched. A new event
    // built in code must be added both here and to the chain below.
    const bool known = (id == 24 || id == 30 || id == 33 || (id >= 52 && id <= 60));
    if (!known) return;
    audienceSetTitle(scenarioGetEventName(id));
    // The order of the tests matters: the upper bounds work only because 24, 30, 33 and 52 are
    // taken first. Id 55 reaches buildFed, 58 fails the test for 56 and goes to buildCorruption,
    // and 59 and 60 fall through to the last branch.
    if (id == 24) buildChamberSecret();
    else if (id == 30) buildHousePlot();
    else if (id == 33) buildTwoHouses();
    else if (id == 52) buildBarons();
    else if (id <= 56) buildFed();
    else if (id <= 58) buildCorruption();
    else buildDissidents();
}
