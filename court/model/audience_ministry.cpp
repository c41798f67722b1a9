// audience_ministry.cpp: the ministries' events (audience types 22 to 26, ministry =
// type - 21): a good (subtypes 101, 102) or bad (201, 202) event of the Treasury, War,
// Internal Affairs, Foreign Affairs or Justice. The generator draws five random bits into
// the record's arguments 1 to 5; an option may exist only with a bit set or clear, which
// is how one event reads differently from one audience day to another. Everything here is
// a table: one row per option variant, with the bit that selects it.
#include "court/model/audience.h"
#include "court/model/audience_catalogue.h"
#include "court/model/court_services.h"
#include "game/model/modifiers.h"
#include "game/model/records.h"

namespace {

/** One option variant of a ministry event: offered when argument `bit` (1..5) equals
 *  `set`, or always when bit is 0. */
struct CMinistryRow {
    // One-based, so bit n reads args[n - 1]. A table may skip numbers: ALIEN_REPORTER uses bits 1,
    // 3, 4 and 5 and leaves 2 alone. Values above 5 would read an argument the generator doesn't
    // fill with a random bit.
    int32_t bit;
    // Ignored when bit is 0. Two rows with the same bit and opposite values here are exclusive, so
    // just one of the pair appears. A row with no opposite, such as bit 5 in ALIEN_REPORTER, makes
    // an option that is sometimes missing altogether.
    int32_t set;
    // In each table, exactly one offered row carries true in the flag after the text, whatever the
    // bits. Where that option comes in two variants, both carry it, as with the 3000 and 7000 rows
    // of SPARE_FUNDS. Keep this when adding or splitting rows.
    CAudienceOptionDef option;
};

/** One ministry event: the ministry, its subtypes, title, text and option rows. */
struct CMinistryEvent {
    // One of the DEPARTMENT_ constants, compared directly with the number computed from the
    // record's type, so their numbering has to follow the order of the audience types.
    int32_t ministry;
    // Inclusive at both ends. A range of 101 to 102 gives both good subtypes the same event, while
    // equal ends tie it to one subtype. Ranges of the same ministry must not overlap, since the
    // first match is the one used.
    int32_t subtypeFirst, subtypeLast;
    const char* title;
    const char* text;
    // Points at a table with static lifetime, not owned here. The length is lost in the pointer,
    // so rowCount has to be taken from the same array.
    const CMinistryRow* rows;
    int32_t rowCount;
};

// These three fill the first argument of AE_OFFICIALS and select whose officials the effect
// concerns. The short names exist only within this file's unnamed namespace.
constexpr int32_t G = AUDIENCE_GROUP_GOVERNORS;
constexpr int32_t O = AUDIENCE_GROUP_OFFICERS;
constexpr int32_t C = AUDIENCE_GROUP_COURTIERS;
// The actions are the third argument of AE_OFFICIALS, after the group and a number. With the three
// ability actions the fourth argument is a signed change: {AE_OFFICIALS, O, 10, CHARISMA, -1}
// lowers charisma by 1.
constexpr int32_t LOYALTY = AUDIENCE_ACTION_LOYALTY;
constexpr int32_t COMPETENCE = AUDIENCE_ACTION_COMPETENCE;
constexpr int32_t CHARISMA = AUDIENCE_ACTION_CHARISMA;
// For gaining and losing a trait, the fourth argument is the trait itself and not an amount, so it
// is CORRUPTED where a loyalty row would have 1 or -1.
constexpr int32_t GAIN = AUDIENCE_ACTION_GAIN_TRAIT;
constexpr int32_t LOSE = AUDIENCE_ACTION_LOSE_TRAIT;
// Needs no amount, but effects are positional: the firing rows write 0, 0 after it so that the
// condition and its trait land in the sixth and seventh arguments. Dropping a zero would shift
// both.
constexpr int32_t FIRE = AUDIENCE_ACTION_FIRE;
// This is the general has-trait condition and says nothing of corruption by itself. It must be
// followed by CORRUPTED, which names the trait to test.
constexpr int32_t IF_CORRUPTED = AUDIENCE_COND_HAS_TRAIT;
// Serves in two places: as the trait given or taken by GAIN and LOSE, and as the operand of
// IF_CORRUPTED.
constexpr int32_t CORRUPTED = TRAIT_CORRUPTED;

// [SECTION] Treasury

const CMinistryRow SPARE_FUNDS[] = {
    {1, 1, {"Governors retirement fund.", false, {{AE_OFFICIALS, G, 20, LOYALTY, 1}}}},
    {1, 0, {"Distribute among courtiers.", false, {{AE_OFFICIALS, C, 20, LOYALTY, 1}}}},
    {2, 1, {"Anti dissidents propaganda.", false, {{AE_REBELS, -160}}}},
    {2, 0, {"Influence minor races.", false, {{AE_DIPLOMATICPROGRESS_MINOR, 10}}}},
    {0, 0, {"Scientific research grants.", false, {{AE_RESEARCHPOINTS_RANDOMFIELD, 100}}}},
    {3, 1, {"Just add the cash to the treasury.", true, {{AE_MONEY, 3000}}}},
    {3, 0, {"Just add the cash to the treasury.", true, {{AE_MONEY, 7000}}}},
    {4, 1, {"What funds?", false, {{AE_ROYALMONEY, 1000}}}},
    {4, 0, {"What funds?", false, {{AE_ROYALMONEY, 2000}}}},
};
// Bits 1 and 2 are independent, so there are four versions, each with two options. The income text
// is the same for 4000 and 2000; only the effect differs.
const CMinistryRow TAX_COLLECTION[] = {
    {1, 1, {"One time income", true, {{AE_MONEY, 4000}}}},
    {1, 0, {"One time income", true, {{AE_MONEY, 2000}}}},
    {2, 1, {"Governors control procedures.", false, {{AE_OFFICIALS, G, 25, LOSE, CORRUPTED}}}},
    {2, 0, {"Courtiers control procedures.", false, {{AE_OFFICIALS, C, 20, LOSE, CORRUPTED}}}},
};
// With bit 0 in every row the random bits change nothing here. The choice is between corruption
// spreading among governors, a 3000 fix that also costs loyalty, and a 6000 fix that costs 300
// administration points instead.
const CMinistryRow POOR_ACCOUNTING[] = {
    {0, 0, {"It's sad.", true, {{AE_OFFICIALS, G, 10, GAIN, CORRUPTED}}}},
    {0, 0, {"Fix it quickly", false, {{AE_OFFICIALS, G, 5, LOYALTY, -1}, {AE_MONEY, -3000}}}},
    {0, 0, {"Fix it properly", false, {{AE_MONEY, -6000}, {AE_ADMINPOINTS, -300}}}},
};
// Both options are always offered: accept the corruption effect on governors, or pay 3000 to avoid
// it.
const CMinistryRow COMPUTERS_FAILURE[] = {
    {0, 0, {"Unfortunate indeed.", true, {{AE_OFFICIALS, G, 5, GAIN, CORRUPTED}}}},
    {0, 0, {"Replace the computer system.", false, {{AE_MONEY, -3000}}}},
};

// [SECTION] War

const CMinistryRow STAFF_GOOD_JOB[] = {
    {0, 0, {"Cost savings.", true, {{AE_MONEY, 3000}}}},
    {1, 1, {"Improve officers' working conditions.", false, {{AE_OFFICIALS, O, 10, LOYALTY, 1}, {AE_MONEY, -1500}}}},
    {1,
     0,
     {"Improve officers' training procedures.", false, {{AE_OFFICIALS, O, 20, COMPETENCE, 1}, {AE_MONEY, -3000}}}},
    {0,
     0,
     {"Make a documentary about brave officers.", false, {{AE_OFFICIALS, O, 20, CHARISMA, 1}, {AE_MONEY, -9000}}}},
};
// The flagged option is the second row here, so the flag must not be assumed to sit on the first.
// An option can hold several effects, as the first row does with three.
const CMinistryRow DRUNKEN_OFFICERS[] = {
    {0,
     0,
     {"Cover it up.",
      false,
      {{AE_OFFICIALS, O, 20, LOYALTY, 1}, {AE_OFFICIALS, O, 10, COMPETENCE, -1}, {AE_MONEY, -9000}}}},
    {0, 0, {"Bring it up.", true, {{AE_OFFICIALS, O, 30, CHARISMA, -1}, {AE_MONEY, -3000}}}},
    {0, 0, {"They are going to cover the costs. All of it.", false, {{AE_OFFICIALS, O, 15, LOYALTY, -2}}}},
};
// Positive AE_REBELS values work against the throne: doing nothing costs 400, while going public
// gains 100 at the price of officers' loyalty and charisma.
const CMinistryRow MISSING_EQUIPMENT[] = {
    {0, 0, {"Do nothing.", true, {{AE_REBELS, 400}}}},
    {0,
     0,
     {"Make it public.",
      false,
      {{AE_REBELS, -100}, {AE_OFFICIALS, O, 5, LOYALTY, -2}, {AE_OFFICIALS, O, 10, CHARISMA, -1}}}},
    {0, 0, {"Punish them severely.", false, {{AE_OFFICIALS, O, 10, LOYALTY, -2}}}},
};

// [SECTION] Internal Affairs

const CMinistryRow DISSIDENTS_DETECTED[] = {
    {0, 0, {"Arrest and prosecute.", true, {{AE_REBELS, -100}}}},
    {0, 0, {"Arrest, prosecute, then arrest again.", false, {{AE_REBELS, -150}, {AE_ADMINPOINTS, -200}}}},
    {2, 1, {"Fine the leaders.", false, {{AE_MONEY, 3000}}}},
    {2, 0, {"Fine the leaders.", false, {{AE_MONEY, 4500}}}},
    {3, 0, {"Actually, I suspect the court...", false, {{AE_OFFICIALS, C, 2, LOYALTY, 1}, {AE_COURTIERS_TEST, 1}}}},
};
// Used for both bad subtypes, 201 and 202, and free of bits, so the two read the same on any day.
const CMinistryRow OFFICERS_POLITICS[] = {
    {0, 0, {"Let them do it.", false, {{AE_REBELS, 150}}}},
    {0, 0, {"Demand them to stop.", true, {{AE_OFFICIALS, O, 5, LOYALTY, -1}, {AE_OFFICIALS, O, 10, CHARISMA, -1}}}},
};

// [SECTION] Foreign Affairs

const CMinistryRow ALIEN_REPORTER[] = {
    {0, 0, {"I'm proud to be of a Terran race.", true, {{AE_STABILITY, 1}}}},
    {1, 1, {"I'm proud to be of a Terran race, but those rebels bring shame to us...", false, {{AE_REBELS, -200}}}},
    {1,
     0,
     {"I think all civilized races should share the scientific research.",
      false,
      {{AE_RESEARCHPOINTS_RANDOMFIELD, 100}}}},
    {0,
     0,
     {"We all can be friends, except the Hive of course.",
      false,
      {{AE_RELATIONS_MAJOR, 10}, {AE_RELATIONS_MINOR, 10}}}},
    {3, 1, {"I think even minor races should be allowed to live.", false, {{AE_RELATIONS_MINOR, 30}}}},
    {3, 0, {"I think we should help the backward races.", false, {{AE_DIPLOMATICPROGRESS_MINOR, 10}}}},
    {4,
     1,
     {"You know what? I will conquer you all you filthy aliens.",
      false,
      {{AE_STABILITY, 2}, {AE_RELATIONS_MAJOR, -200}, {AE_RELATIONS_MINOR, -200}}}},
    {5,
     1,
     {"Our military is the most superior in the entire galaxy.",
      false,
      {{AE_REBELS, -50}, {AE_OFFICIALS, O, 50, LOYALTY, 1}}}},
};
// All three rows are fixed, and the flag is on the payment of 1500.
const CMinistryRow ALIEN_TRADE[] = {
    {0, 0, {"Feel free to trade with us but not with rebels.", false, {{AE_REBELS, -100}}}},
    {0, 0, {"Pay us a modest sum for trading privileges.", true, {{AE_MONEY, 1500}}}},
    {0,
     0,
     {"In exchange let us know of any alien technology you encounter.", false, {{AE_RESEARCHPOINTS_RANDOMFIELD, 150}}}},
};
// Three or four options: two fixed rows, one of the bit 2 pair, and the minister's row only when
// bit 1 is set. That row names its department outright, so it must be changed if the table is
// reused for another ministry.
const CMinistryRow LONG_TONGUE[] = {
    {0, 0, {"Aliens are equal to us.", false, {{AE_STABILITY, -1}, {AE_REBELS, 200}}}},
    {0, 0, {"Aliens are inferior to us.", true, {{AE_RELATIONS_MAJOR, -20}, {AE_RELATIONS_MINOR, -20}}}},
    {1,
     1,
     {"The minister of Foreign Affairs will respond.",
      false,
      {{AE_STABILITY, -1}, {AE_MINISTER_FIRE, DEPARTMENT_FOREIGN_AFFAIRS}}}},
    {2, 1, {"It's a boring topic, let's make a Xenocultural festival", false, {{AE_MONEY, -6000}}}},
    {2, 0, {"Let's fund a Xenoculture institute to discuss this", false, {{AE_MONEY, -12000}}}},
};

// [SECTION] Justice

const CMinistryRow GOVERNORS_ON_TRIAL[] = {
    {0, 0, {"They shall be replaced.", true, {{AE_OFFICIALS, G, 50, FIRE, 0, 0, IF_CORRUPTED, CORRUPTED}}}},
    {1,
     1,
     {"Let's make an example we do not tolerate corruption.",
      false,
      {{AE_OFFICIALS, G, 70, FIRE, 0, 0, IF_CORRUPTED, CORRUPTED}, {AE_OFFICIALS, G, 30, LOYALTY, -1}}}},
    {1,
     0,
     {"Replace them and extend the trial to the court.",
      false,
      {{AE_OFFICIALS, G, 50, FIRE, 0, 0, IF_CORRUPTED, CORRUPTED},
       {AE_OFFICIALS, C, 30, FIRE, 0, 0, IF_CORRUPTED, CORRUPTED},
       {AE_OFFICIALS, C, 5, LOYALTY, -1}}}},
    {2, 1, {"They shall pay a fine.", false, {{AE_MONEY, 3000}}}},
    {2, 0, {"They shall pay a high fine.", false, {{AE_MONEY, 6000}}}},
    {0,
     0,
     {"I think they deserve the extra money for their undying loyalty to me.",
      false,
      {{AE_OFFICIALS, G, 50, LOYALTY, 1}, {AE_OFFICIALS, G, 5, GAIN, CORRUPTED}}}},
};
// AE_RESEARCHPOINTS_FIELDX is given two arguments, with 200 in the second, while
// AE_RESEARCHPOINTS_RANDOMFIELD has its amount in the first. Switching one for the other means
// rearranging the arguments too.
const CMinistryRow PATENT_DISPUTE[] = {
    {0, 0, {"Patent should go to the corporation.", true, {{AE_MONEY, 3000}}}},
    {1, 1, {"Patent should go to researchers.", false, {{AE_RESEARCHPOINTS_FIELDX, 1, 200}}}},
    {1, 0, {"Patent should be approved by me personally.", false, {{AE_ROYALMONEY, 1000}}}},
    {0, 0, {"Patent rights should be less strict.", false, {{AE_RESEARCHPOINTS_RANDOMFIELD, 150}}}},
};
// Always three options: the fixed row, one of the bit 1 pair and one of the bit 2 pair.
// Compensation reads the same at 3000 and 7500, so the price depends on the bit and not on the
// wording.
const CMinistryRow INJUSTICE[] = {
    {0, 0, {"Can't be helped.", true, {{AE_REBELS, 200}, {AE_MODIFIER, MODIFIER_INCOMPETENT_JUDGES}}}},
    {1,
     1,
     {"Outrageous, let the military investigate this.",
      false,
      {{AE_OFFICIALS, G, 20, LOYALTY, -1}, {AE_OFFICIALS, O, 5, LOYALTY, 1}}}},
    {1,
     0,
     {"Outrageous, the court has failed me.",
      false,
      {{AE_OFFICIALS, C, 10, LOYALTY, -1}, {AE_MINISTER_FIRE, DEPARTMENT_JUSTICE}}}},
    {2, 1, {"Compensate the unjustly punished", false, {{AE_MONEY, -3000}}}},
    {2, 0, {"Compensate the unjustly punished", false, {{AE_MONEY, -7500}}}},
};

// Deduces the length from the array's type, so rowCount follows when a row is added or removed.
// Passing a pointer fails to compile instead of giving a wrong count.
template <size_t N> constexpr int32_t count(const CMinistryRow (&)[N]) { return static_cast<int32_t>(N); }

// [SECTION] The events

const CMinistryEvent MINISTRY_EVENTS[] = {
    {DEPARTMENT_TREASURY, 101, 101, "Spare funds",
     "My liege, the Treasury closed its books with funds to spare. The minister asks how your majesty wishes them "
     "spent.",
     SPARE_FUNDS, count(SPARE_FUNDS)},
    {DEPARTMENT_TREASURY, 102, 102, "Tax collection improvement",
     "Our tax collectors have found a better way to collect what is owed to the crown. We can take the gain at once, or "
     "make the control procedures stricter for good.",
     TAX_COLLECTION, count(TAX_COLLECTION)},
    {DEPARTMENT_TREASURY, 201, 201, "Poor accounting",
     "My liege, the Treasury's books are a mess. The accounts of several governors do not add up, and nobody can say "
     "where the difference went.",
     POOR_ACCOUNTING, count(POOR_ACCOUNTING)},
    {DEPARTMENT_TREASURY, 202, 202, "Accounting computers failure",
     "The Treasury's accounting computers have failed. Half of the season's records are lost and the rest cannot be "
     "trusted.",
     COMPUTERS_FAILURE, count(COMPUTERS_FAILURE)},
    {DEPARTMENT_WAR, 101, 102, "High Command Staff does a good job",
     "The High Command Staff reports that the fleet's budget was spent wisely and some credits were saved. How shall "
     "we use them, my liege?",
     STAFF_GOOD_JOB, count(STAFF_GOOD_JOB)},
    {DEPARTMENT_WAR, 201, 201, "Drunken officers on duty",
     "My liege, several officers were found drunk on duty aboard one of our battleships. The holovision is already "
     "asking questions.",
     DRUNKEN_OFFICERS, count(DRUNKEN_OFFICERS)},
    {DEPARTMENT_WAR, 202, 202, "Missing military equipment",
     "An audit of the army's depots found that a great deal of military equipment is missing. Nobody knows where it "
     "went, or nobody is saying.",
     MISSING_EQUIPMENT, count(MISSING_EQUIPMENT)},
    {DEPARTMENT_INTERNAL_AFFAIRS, 101, 102, "Dissident organization detected",
     "Our agents have uncovered a dissident organization plotting against the Empire. Its leaders are known to us and "
     "await your majesty's orders.",
     DISSIDENTS_DETECTED, count(DISSIDENTS_DETECTED)},
    {DEPARTMENT_INTERNAL_AFFAIRS, 201, 202, "Officers discuss politics",
     "My liege, officers of the fleet openly discuss politics in their messes, and not all of what they say is kind to "
     "the throne.",
     OFFICERS_POLITICS, count(OFFICERS_POLITICS)},
    {DEPARTMENT_FOREIGN_AFFAIRS, 101, 101, "Alien reporter",
     "An alien reporter asks for an interview with your majesty. The whole galaxy will watch what the Emperor says "
     "about the other races.",
     ALIEN_REPORTER, count(ALIEN_REPORTER)},
    {DEPARTMENT_FOREIGN_AFFAIRS, 102, 102, "We let you trade with us",
     "A delegation of alien merchants offers to open their markets to imperial traders. They ask what the Empire "
     "offers in return.",
     ALIEN_TRADE, count(ALIEN_TRADE)},
    {DEPARTMENT_FOREIGN_AFFAIRS, 201, 202, "Ambassador's long tongue",
     "One of our ambassadors said at a reception that aliens are no better than animals. The words spread across the "
     "galaxy, and now everyone asks what the Empire truly thinks.",
     LONG_TONGUE, count(LONG_TONGUE)},
    {DEPARTMENT_JUSTICE, 101, 101, "Corrupted governors on trial",
     "The imperial courts have found several governors guilty of taking bribes. How shall the Empire deal with them?",
     GOVERNORS_ON_TRIAL, count(GOVERNORS_ON_TRIAL)},
    {DEPARTMENT_JUSTICE, 102, 102, "Patent dispute",
     "A corporation and a team of imperial researchers both claim the patent of a valuable invention. The case has "
     "come before your majesty.",
     PATENT_DISPUTE, count(PATENT_DISPUTE)},
    {DEPARTMENT_JUSTICE, 201, 202, "Injustice",
     "My liege, the courts have sentenced innocent people, and now the truth has come out. The people are angry.",
     INJUSTICE, count(INJUSTICE)},
};

}  // namespace

/** A ministry's event by the record's type and subtype, its options chosen by the bits. */
void audienceEventMinistry(const CAudience& rec)
{
    // Makes the first ministry type 1 rather than 0: type 22 gives 1 and type 26 gives 5.
    const int32_t ministry = rec.type - (AUDIENCETYPE_MINISTRY_FIRST - 1);
    for (const CMinistryEvent& e : MINISTRY_EVENTS) {
        // Both ends of the range count. Subtype 102 of the War ministry matches its 101 to 102
        // event, while 103 matches none.
        if (e.ministry != ministry || rec.subtype < e.subtypeFirst || rec.subtype > e.subtypeLast) continue;
        audienceSetTitle(e.title);
        audienceSetText(e.text);
        // Options are added in table order, so a row's place among those offered depends on the
        // bits and differs from its index in the table. SPARE_FUNDS has nine rows but always
        // yields five options.
        for (int32_t i = 0; i < e.rowCount; ++i) {
            const CMinistryRow& row = e.rows[i];
            // The test for 0 must come first, as it keeps args[-1] from being read. Both sides are
            // reduced to true or false, so any nonzero argument counts as set. A row {3, 0} is
            // offered when args[2] is 0 and skipped when it is 1.
            const bool offered = row.bit == 0 || (rec.args[row.bit - 1] != 0) == (row.set != 0);
            // Added one at a time because each option lies inside a CMinistryRow next to its bit
            // and set. The options are not a contiguous array, so a larger count would step into
            // the wrong memory.
            if (offered) audienceAddOptions(&row.option, 1);
        }
        // One event per record: a second match would overwrite the title and text and mix in its
        // options. If no event matches, the loop ends with no title, text or options set here.
        return;
    }
}
