// savehostile_test.cpp: hostile saves: a played game's file with values forged into one
// block and its integrity trailer made again over the forgery (a file anyone can edit
// passes the checksum). Every block of the file has its cases; each file is refused with
// its reason in the log (the failing check's name) and the running game stays exactly as
// it was. A field play holds within a range loads again at the nearest value it holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "court/model/audience.h"
#include "court/model/audience_generate.h"
#include "court/model/council.h"
#include "court/model/court_services.h"
#include "court/model/personnel.h"
#include "court/model/reforms.h"
#include "court/model/scenario.h"
#include "empire/model/projects.h"
#include "game/flow/state_check.h"
#include "game/model/rules.h"
#include "military/model/high_command_actions.h"
#include "tests/model/save_test_support.h"

namespace {

/** One forged file: the block forged, what was forged, the load's result and what the
 *  refusal's log line names; for a value play holds within a range, the same field at the
 *  nearest value play holds it at, a file that loads. */
struct CHostileCase {
    // The name as saveTestLayout gives it, because the coverage check compares the two. It also
    // labels the case in failures, but it does not steer the write: forge works out its own
    // positions and may touch a second block, as the planets case that also sets tribunalPending
    // in the game block does.
    const char* block;
    const char* what;
    // Compared exactly with the load's result, so a check that changes from GAMELOAD_BAD_VALUE to
    // GAMELOAD_BAD_INDEX fails its cases even though the file is still refused.
    int32_t code;
    // Text looked for in the log after the load. Where the full message would hold a number that
    // depends on the played game, a fragment such as "truce turn" is given, so the row does not
    // rely on the turn reached.
    const char* reason;
    // Edits a copy of the good file in place. Positions are taken from the good file's layout, so
    // a forgery overwrites bytes and must not insert or remove them.
    std::function<void(std::vector<uint8_t>&)> forge;
    // Left out by the rows written in braces with five values, which makes it an empty
    // std::function. The loop tests for that and skips the second load. Rows built by held fill it
    // in.
    std::function<void(std::vector<uint8_t>&)> allowed;
};

// The fixture builds one valid file per test and keeps it in good without its trailer. The
// position and read helpers work from good, not from the copy being forged, so a forgery cannot
// shift the place or the value a later step of the same case uses.
class SaveHostileTest : public SaveTest {
protected:
    /** A played game with an audience in the queue and an alien plan, so that every
     *  block holds records. */
    void SetUp() override
    {
        // The base fixture comes first, then the played game. The records added below go onto that
        // game, and the bytes are saved last so that the file holds them.
        SaveTest::SetUp();
        playGame(41, 3);
        // The audiences cases forge record 1 of their block, so the queue must not depend on what
        // the played turns happened to leave in it.
        audienceAdd(AUDIENCETYPE_VISIT, 0, 0, houses[HOUSE_FIRST_GREAT].head);
        // The braces zero the fields that are not set below, so the plan saved to the file has no
        // undefined bytes in its members.
        CAIplan plan{};
        plan.active = 1;
        plan.owner = OWNER_MAJOR_FIRST;
        plan.type = 1;
        // The current turn is a value the load accepts. The cases then move it to game.turn + 5
        // and to -1, both refused, and to 0, which loads.
        plan.attackTurn = game.turn;
        plan.target = 5;
        plan.power = 1.5f;
        aiPlans.push_back(plan);
        // Taken after the push, so it is the index of the plan just added: with 4 plans from play
        // the size is now 5 and livePlan is 4. The cases need this one because its fields are
        // known to be valid.
        livePlan = aiPlans.size() - 1;
        // A technology researched (the first turns research none).
        researchTechs[1].researched = 1;
        // A technology that is both researched and queued is itself one of the refused forgeries,
        // so the position is cleared together with setting the flag. Without this the good file
        // could be refused for that reason.
        researchTechs[1].queuePosition = 0;
        // The records added by hand must leave a state the game's own check accepts, before it is
        // saved. A fatal failure here in SetUp keeps the test body from running, so a bad fixture
        // is not mistaken for a failing forgery.
        ASSERT_EQ(gameStateCheck(), "");
        // The trailer is taken off because it would no longer match once a byte changes. Each load
        // below puts a new one on with saveTestResealed.
        good = saveTestWithoutTrailer(saveBytes());
    }

    /** Where a field of record index of a block lies: head bytes before the records
     *  (a count), then records of size bytes. */
    size_t at(const char* block, size_t head, size_t size, size_t index, size_t field) const
    {
        // The block is looked up in good by name, then the place is start + head + size * index +
        // field. With head 4, records of 100 bytes, index 2 and field 8 that is start + 212. The
        // expectation below looks at the field's first byte and reports an index past the block
        // under the block's name, but the position is still returned.
        const CSaveTestBlock b = saveTestBlock(good, block);
        const size_t where = b.start + head + size * index + field;
        EXPECT_LE(where + 1, b.end) << block;
        return where;
    }
    /** Writes a value of any plain type into the file. */
    template <typename T> static void put(std::vector<uint8_t>& bytes, size_t where, T value)
    {
        // A copy of bytes, since a position in the file need not be aligned for T. The size of T
        // decides how many bytes change, which is why callers name it: put<int16_t> leaves the
        // neighbouring entry alone where put<int32_t> would overwrite it.
        std::memcpy(bytes.data() + where, &value, sizeof value);
    }
    /** Reads one. */
    template <typename T> T get(size_t where) const
    {
        // Reads the good file, so a value derived from it is the one before the forgery, even if
        // the copy has already been changed. The type must match the field's width, as in put.
        T value{};
        std::memcpy(&value, good.data() + where, sizeof value);
        return value;
    }

    // Not changed after SetUp. The cases forge copies of it, which is what lets them run in any
    // order.
    std::vector<uint8_t> good;
    size_t livePlan = 0;  ///< the plan the fixture made
};

}  // namespace

// The test first picks records that suit the forgeries, then builds the table of cases, checks
// that the table covers the file's blocks, proves that the untouched file loads, and only then
// runs the cases one after another. The cases share the running game, so each compares the state
// before its own load with the state after it.
TEST_F(SaveHostileTest, EveryBlockForgedAndSealedIsRefusedWithItsReasonAndTheGameKept)
{
    // These helpers turn a record number and a field offset into a position in the file. Head is 0
    // for blocks that start straight with their records and 4 for those that start with a count; a
    // wrong head would shift each field by four bytes. The trailing underscore keeps the name from
    // hiding the global game, which the cases also read.
    const auto game_ = [&](size_t field) { return at("game", 0, sizeof(CGame), 0, field); };
    const auto rules_ = [&](size_t field) { return at("rules", 0, sizeof(CRules), 0, field); };
    const auto house = [&](size_t h, size_t field) { return at("houses", 0, sizeof(CHouse), h, field); };
    const auto owner = [&](size_t o, size_t field) { return at("owners", 4, sizeof(COwner), o, field); };
    // The block is a square table, one row of OWNER_SLOTS records per owner, and a pair is stored
    // once from each side. With 31 slots pair(2, 1) is record 63 and pair(1, 2) is record 33. The
    // one-sided war and truce cases rely on changing one of the two and leaving the other.
    const auto pair = [&](size_t a, size_t b, size_t field) {
        return at("diplomacy", 0, sizeof(CDiplomacy), a * OWNER_SLOTS + b, field);
    };
    const auto planet = [&](size_t i, size_t field) { return at("planets", 4, sizeof(CPlanet), i, field); };
    // One row of OWNER_SLOTS records for each planet, with no count in front: with 31 slots,
    // planet 9 and owner 2 give record 281.
    const auto planetOwner = [&](size_t i, size_t o, size_t field) {
        return at("planet owners", 0, sizeof(CPlanetOwner), i * OWNER_SLOTS + o, field);
    };
    const auto fieldRow = [&](size_t f, size_t field) {
        return at("research fields", 4, sizeof(CResearchField), f, field);
    };
    const auto tech = [&](size_t t, size_t field) { return at("technologies", 4, sizeof(CResearch), t, field); };
    const auto person = [&](size_t i, size_t field) { return at("personnel", 4, sizeof(CPersonnel), i, field); };
    const auto audience = [&](size_t i, size_t field) { return at("audiences", 4, sizeof(CAudience), i, field); };
    const auto bill = [&](size_t i, size_t field) { return at("council bills", 4, sizeof(CCouncilBill), i, field); };
    const auto plan = [&](size_t i, size_t field) { return at("AI plans", 4, sizeof(CAIplan), i, field); };
    const auto fleet = [&](size_t i, size_t field) { return at("fleets", 4, sizeof(CFleet), i, field); };
    const auto design = [&](size_t i, size_t field) { return at("squadrons", 4, sizeof(CSquadron), i, field); };
    const auto ship = [&](size_t i, size_t field) { return at("ships", 4, sizeof(CShip), i, field); };
    const auto reform = [&](size_t i, size_t field) { return at("reforms", 4, sizeof(CReform), i, field); };
    const auto storyline = [&](size_t i, size_t field) { return at("storylines", 4, sizeof(CStoryline), i, field); };

    // Persons the cases forge: a living courtier with a seat, a minister, and the head of
    // a great house.
    size_t courtier = 0, minister = 0;
    // Record 0 is skipped, which leaves index 0 free to mean that nobody has been found yet. The
    // first match is kept for both searches.
    for (size_t i = 1; i < personnel.size(); ++i) {
        const CPersonnel& p = personnel[i];
        if (!p.alive) continue;
        // The seat is needed by the case that gives a seat twice. Ministers are left out so that
        // courtier and minister are different persons and a forgery on one does not also touch the
        // other's office.
        if (p.courtier && p.courtSeat != 0 && !p.ministry && courtier == 0) courtier = i;
        if (p.ministry && minister == 0) minister = i;
    }
    // The search ends as soon as governor is no longer 0. A governor with a planet is wanted so
    // that the forged Competence belongs to a person really in that office.
    size_t governor = 0;
    for (size_t i = 1; i < personnel.size() && governor == 0; ++i)
        if (personnel[i].alive && personnel[i].office == OFFICE_GOVERNOR && personnel[i].planet != 0) governor = i;
    // A person not found would leave index 0, and the cases would then forge record 0 and test
    // something else. Stopping here makes a change in the played game show up as a missing person.
    ASSERT_NE(courtier, 0u);
    ASSERT_NE(minister, 0u);
    ASSERT_NE(governor, 0u);
    const size_t head = static_cast<size_t>(houses[HOUSE_FIRST_GREAT].head);
    const size_t capital = static_cast<size_t>(game.capitalPlanet);
    const size_t race = OWNER_MAJOR_FIRST;
    // A seat held by some other living courtier, who may be a minister. Writing it into the first
    // courtier's record makes two persons share it, while the seat number itself remains one that
    // play gave out.
    int32_t otherSeat = 0;
    for (size_t i = 1; i < personnel.size() && otherSeat == 0; ++i)
        if (i != courtier && personnel[i].alive && personnel[i].courtier && personnel[i].courtSeat != 0)
            otherSeat = personnel[i].courtSeat;
    ASSERT_NE(otherSeat, 0);
    // The technology must be researched and out of the queue, so that setting its queue position
    // to 1 is the one thing wrong with the file. SetUp prepares technology 1 in just this way, so
    // the loop stops at t = 1.
    size_t researched = 0;
    for (size_t t = 1; t < researchTechs.size() && researched == 0; ++t)
        if (researchTechs[t].researched && researchTechs[t].queuePosition == 0) researched = t;
    ASSERT_NE(researched, 0u);
    // The cases forge ship records 0 and 1 and squadron record 1, and storyline record 0. These
    // three checks make sure the records exist before a position is worked out for them.
    ASSERT_GE(militaryShips.size(), 2u);
    ASSERT_GE(militarySquadrons.size(), 2u);
    ASSERT_FALSE(storylines.empty());
    // The planet count in the unsigned type the positions use; the border distance case goes one
    // beyond it.
    const size_t planets_ = static_cast<size_t>(PLANET_NUM);

    // Values play holds between turns: one field forged (where it lies, its size) to a value
    // play never gives it, and to the nearest value play holds it at (that file loads).
    const auto held = [&](const char* block, size_t headBytes, size_t recordSize, size_t record, size_t field,
                          size_t size, int32_t forged, int32_t allowed, const char* reason) {
        // Worked out while the table is being built, before any case runs, unlike the rows in
        // braces, which find their position when forge is called. Both give the same place,
        // because good does not change in between.
        const size_t where = at(block, headBytes, recordSize, record, field);
        // The position, size and value are captured by copy. The returned function outlives this
        // call to held, so references to its locals would be dangling by the time the loop runs
        // it.
        const auto poke = [where, size](int32_t value) {
            return [where, size, value](std::vector<uint8_t>& b) {
                // A one-byte field takes the low byte of the value: -3 is written as 253, which a
                // signed byte reads back as -3, and 255 stays 255. Any other size writes four
                // bytes, so a two-byte field cannot go through held.
                if (size == 1) b[where] = static_cast<uint8_t>(value);
                else put<int32_t>(b, where, value);
            };
        };
        // The reason serves as the description as well, and the expected code is fixed to
        // GAMELOAD_BAD_VALUE. A field refused with another code needs a row in braces.
        return CHostileCase{block, reason, GAMELOAD_BAD_VALUE, reason, poke(forged), poke(allowed)};
    };
    // An entry of an array is reached by adding its bytes to the field's offset: projectProgress +
    // 4 * 3 is entry 3 of four-byte values, while lawFlags + 9 is entry 9 of single bytes. The
    // size passed must be that of one entry, not of the array.
    const auto inGame = [&](size_t field, size_t size, int32_t forged, int32_t allowed, const char* reason) {
        return held("game", 0, sizeof(CGame), 0, field, size, forged, allowed, reason);
    };
    const auto inRules = [&](size_t field, size_t size, int32_t forged, int32_t allowed, const char* reason) {
        return held("rules", 0, sizeof(CRules), 0, field, size, forged, allowed, reason);
    };
    // For one-byte flags of owner record 3. The nearest value is 1 for all of them, and the 3 has
    // to agree with the "owner 3" in the expected messages.
    const auto inOwner = [&](size_t field, int32_t forged, const char* reason) {
        return held("owners", 4, sizeof(COwner), 3, field, 1, forged, 1, reason);
    };
    // For one-byte fields of planet record 5, the number the expected messages name. The nearest
    // value is passed in because the system kind and the star colour are not plain flags.
    const auto inPlanet = [&](size_t field, int32_t forged, int32_t allowed, const char* reason) {
        return held("planets", 4, sizeof(CPlanet), 5, field, 1, forged, allowed, reason);
    };
    // Forges the first alien race's record towards the empire and leaves the empire's record
    // towards the race as it was, so these fields must be ones the load accepts when the two sides
    // differ.
    const auto inPair = [&](size_t field, size_t size, int32_t forged, int32_t allowed, const char* reason) {
        return held("diplomacy", 0, sizeof(CDiplomacy), race * OWNER_SLOTS + OWNER_EMPIRE, field, size, forged, allowed,
                    reason);
    };
    // For one-byte flags of race record 4: 2 is refused and 1 loads. The race number again appears
    // in the expected messages.
    const auto inRace = [&](size_t field, const char* reason) {
        return held("races", 0, sizeof(CPop), 4, field, 1, 2, 1, reason);
    };
    // The lambdas capture the helpers and the chosen records by reference, which holds because
    // they run inside this same function. Rows may stand in any order, since each starts from a
    // fresh copy of the good file; the long run of flags and settings at the end goes back to
    // blocks that already have rows above.
    const std::vector<CHostileCase> cases = {
        {"header", "save version 1171", GAMELOAD_VERSION, "save version 1171",
         [](std::vector<uint8_t>& b) { put<int32_t>(b, 20, 1171); }},
        {"header", "no magic", GAMELOAD_NOT_SAVE, "wrong magic", [](std::vector<uint8_t>& b) { b[0] = 'W'; }},

        {"game", "game seed 0", GAMELOAD_BAD_VALUE, "game seed",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, game_(offsetof(CGame, seed)), 0); }},
        {"game", "turn beyond any game", GAMELOAD_BAD_VALUE, "turn",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, game_(offsetof(CGame, turn)), INT32_MAX); }},
        {"game", "focus points NaN", GAMELOAD_BAD_VALUE, "game numbers",
         [&](std::vector<uint8_t>& b) { put<float>(b, game_(offsetof(CGame, focusPoints)), std::nanf("")); }},
        {"game", "audience days beyond the turns", GAMELOAD_BAD_VALUE, "audience days",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, game_(offsetof(CGame, audienceNumber)), INT32_MAX); }},
        {"game", "audience days past what the council tools skip to", GAMELOAD_BAD_VALUE, "audience days",
         [&](std::vector<uint8_t>& b) {
             // The turn comes from the file and not from the running game, so the limit being
             // tested belongs to the same file the forged value is written into.
             const int32_t turn = get<int32_t>(game_(offsetof(CGame, turn)));
             // This equals COUNCIL_DAY_EVERY * (turn + 1), one whole step above COUNCIL_DAY_EVERY
             // * turn: at turn 4 it is five steps where the turn accounts for four. The INT32_MAX
             // row above would also be caught by a much looser limit; this one would not.
             put<int32_t>(b, game_(offsetof(CGame, audienceNumber)), COUNCIL_DAY_EVERY * turn + COUNCIL_DAY_EVERY);
         }},
        {"game", "more audience days this season than in the game", GAMELOAD_BAD_VALUE, "audience days",
         [&](std::vector<uint8_t>& b) {
             // One more than the whole game's count, the smallest value that contradicts it: 3
             // days in the game give 4 this season. It works from a count of 0 too, as 1 is
             // already too many.
             put<int32_t>(b, game_(offsetof(CGame, seasonAudience)), get<int32_t>(game_(offsetof(CGame, audienceNumber))) + 1);
         }},
        // The next audience day: a turn the game has reached, or at most the longest wait after the turn.
        inGame(offsetof(CGame, nextAudienceTurn), 4, INT32_MIN, 0, "next audience day: turn -2147483648 outside 0.."),
        inGame(offsetof(CGame, nextAudienceTurn), 4, -1, 0, "next audience day: turn -1 outside"),
        inGame(offsetof(CGame, nextAudienceTurn), 4, game.turn + AUDIENCEFREQUENCY_LONG + 1,
               game.turn + AUDIENCEFREQUENCY_LONG, "next audience day: turn"),
        {"game", "squadron designs numbered beyond the turns", GAMELOAD_BAD_VALUE, "design counter",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, game_(offsetof(CGame, designCounter)), INT32_MAX); }},
        {"game", "an eleventh house-politics audience", GAMELOAD_BAD_VALUE, "house politics",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, game_(offsetof(CGame, housePoliticsAudiences)), AUDIENCE_HOUSE_POLITICS_MAX + 1); }},
        {"game", "a ninth noble visit", GAMELOAD_BAD_VALUE, "noble visits",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, game_(offsetof(CGame, nobleVisits)), AUDIENCE_NOBLE_VISITS_MAX + 1); }},
        {"game", "noble visits a fill of 0x41", GAMELOAD_BAD_VALUE, "noble visits",
         [&](std::vector<uint8_t>& b) { put<uint32_t>(b, game_(offsetof(CGame, nobleVisits)), 0x41414141u); }},
        {"game", "negative noble visits", GAMELOAD_BAD_VALUE, "noble visits",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, game_(offsetof(CGame, nobleVisits)), -1); }},
        {"game", "corruption from events infinite", GAMELOAD_BAD_VALUE, "economy numbers",
         [&](std::vector<uint8_t>& b) { put<float>(b, game_(offsetof(CGame, corruptionFromEvents)), INFINITY); }},
        {"game", "happiness below the lowest any game gives", GAMELOAD_BAD_VALUE, "happiness",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, game_(offsetof(CGame, happiness)), -441); }},
        {"game", "happiness from other sources below the event modifiers' together", GAMELOAD_BAD_VALUE, "happiness",
         [&](std::vector<uint8_t>& b) {
             // The sources are four-byte entries, so the index is multiplied by 4. Only this one
             // source changes; the total happiness in the file stays as saved.
             put<int32_t>(b, game_(offsetof(CGame, happinessSources) + 4 * HAPPINESSSOURCE_OTHER), -74);
         }},
        {"game", "a negative difficulty factor", GAMELOAD_BAD_VALUE, "relative difficulty",
         [&](std::vector<uint8_t>& b) { put<float>(b, game_(offsetof(CGame, relativeDifficulty)), -1.0e9f); }},
        {"game", "negative research from black holes", GAMELOAD_BAD_VALUE, "black holes",
         [&](std::vector<uint8_t>& b) { put<uint32_t>(b, game_(offsetof(CGame, researchFromBlackHoles)), 0xfefefefeu); }},
        inGame(offsetof(CGame, projectProgress) + 4 * 3, 4, -1, 0, "project 3 at -1 steps outside 0.."),
        inGame(offsetof(CGame, projectProgress) + 4 * 7, 4, PROJECT_PROGRESS_MAX + 1, PROJECT_PROGRESS_MAX,
               "project 7 at 10002 steps"),
        inGame(offsetof(CGame, budgetChangesUsed), 4, INT32_MIN, 0, "budget changes: -2147483648 used"),
        {"game", "capital beyond the galaxy", GAMELOAD_BAD_INDEX, "capital",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, game_(offsetof(CGame, capitalPlanet)), PLANET_NUM); }},

        {"rules", "audience days never come", GAMELOAD_BAD_VALUE, "audience frequency",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, rules_(offsetof(CRules, audienceFrequency)), 0); }},
        {"rules", "audience days once in an age", GAMELOAD_BAD_VALUE, "audience frequency",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, rules_(offsetof(CRules, audienceFrequency)), INT32_MAX); }},
        {"rules", "audience days rarer than the longest game's", GAMELOAD_BAD_VALUE, "audience frequency",
         [&](std::vector<uint8_t>& b) {
             // One above the longest allowed wait, so the edge of the range is tested and not just
             // the extremes 0 and INT32_MAX of the two rows before it.
             put<int32_t>(b, rules_(offsetof(CRules, audienceFrequency)), AUDIENCEFREQUENCY_LONG + 1);
         }},

        {"houses", "relations level 0", GAMELOAD_BAD_VALUE, "house relations",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, house(3, offsetof(CHouse, attributes) + 4 * HOUSEATTR_RELATIONS), 0); }},
        {"houses", "relations level 8", GAMELOAD_BAD_VALUE, "house relations",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, house(4, offsetof(CHouse, attributes) + 4 * HOUSEATTR_RELATIONS), 8); }},
        {"houses", "a courtier heads the house", GAMELOAD_BAD_VALUE, "house head",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, house(2, offsetof(CHouse, head)), static_cast<int32_t>(courtier)); }},
        {"houses", "negative vote bonus", GAMELOAD_BAD_VALUE, "vote bonus",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, house(5, offsetof(CHouse, billVoteBonus)), -1); }},
        {"houses", "vote bonus that overflows the chances", GAMELOAD_BAD_VALUE, "vote bonus",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, house(6, offsetof(CHouse, amendmentVoteBonus)), INT32_MAX); }},

        {"races", "race name without its end", GAMELOAD_BAD_TEXT, "race name",
         [&](std::vector<uint8_t>& b) {
             // No helper above covers the races, so the place is built here by hand: no count in
             // front, then two whole records to reach race 2.
             const CSaveTestBlock r = saveTestBlock(good, "races");
             // Fills the name to its last byte so that no terminating zero is left in it, and
             // stops there so that the next field keeps its value. The load must notice this
             // itself, because reading such a name as a C string would run on past the field.
             std::memset(b.data() + r.start + sizeof(CPop) * 2 + offsetof(CPop, name), 'R', sizeof(CPop::name));
         }},

        {"owners", "trade value 101 percent", GAMELOAD_BAD_VALUE, "trade value",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, owner(race, offsetof(COwner, tradeValue)), 101); }},
        {"owners", "stance 7", GAMELOAD_BAD_VALUE, "stance",
         [&](std::vector<uint8_t>& b) { b[owner(race, offsetof(COwner, stance))] = 7; }},
        {"owners", "progress meter infinite", GAMELOAD_BAD_VALUE, "progress meters",
         [&](std::vector<uint8_t>& b) { put<float>(b, owner(race, offsetof(COwner, diplomacyProgress) + 4), INFINITY); }},
        {"owners", "progress meter beyond any game", GAMELOAD_BAD_VALUE, "progress meters",
         [&](std::vector<uint8_t>& b) { put<float>(b, owner(race, offsetof(COwner, diplomacyProgress)), -3.0e9f); }},
        {"owners", "an industry that pays negative budgets", GAMELOAD_BAD_VALUE, "AI industry",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, owner(race, offsetof(COwner, industryBase)), INT32_MIN); }},
        {"owners", "troops on every planet beyond any planet's", GAMELOAD_BAD_VALUE, "forces",
         [&](std::vector<uint8_t>& b) { put<uint32_t>(b, owner(race, offsetof(COwner, maxTroops)), 0x41414141u); }},
        {"owners", "negative planet count", GAMELOAD_BAD_VALUE, "owner planets",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, owner(OWNER_EMPIRE, offsetof(COwner, planetCount)), -1); }},

        {"diplomacy", "war on one side only", GAMELOAD_BAD_VALUE, "diplomacy pairs",
         [&](std::vector<uint8_t>& b) { b[pair(OWNER_EMPIRE, race, offsetof(CDiplomacy, war))] ^= 1; }},
        {"diplomacy", "a truce on one side only", GAMELOAD_BAD_VALUE, "diplomacy pairs",
         [&](std::vector<uint8_t>& b) { b[pair(race, OWNER_EMPIRE, offsetof(CDiplomacy, truce))] ^= 1; }},
        {"diplomacy", "relations beyond any game", GAMELOAD_BAD_VALUE, "relations",
         [&](std::vector<uint8_t>& b) {
             // Only the race's side is written. The expected reason is the range of the relations,
             // not the disagreement between the two sides that the war and truce rows look for.
             put<int32_t>(b, pair(race, OWNER_EMPIRE, offsetof(CDiplomacy, relationsBonusFromEvents)), INT32_MAX);
         }},
        {"diplomacy", "hostile flag 2", GAMELOAD_BAD_VALUE, "diplomacy flags",
         [&](std::vector<uint8_t>& b) { b[pair(race, OWNER_EMPIRE, offsetof(CDiplomacy, hostile))] = 2; }},
        // The pair's turn stamps are turns played; its counters keep the ranges play gives them.
        inPair(offsetof(CDiplomacy, lastWarAmbassadorTurn), 4, INT32_MIN, 0,
               "last war-time ambassador turn -2147483648 outside 0.."),
        inPair(offsetof(CDiplomacy, lastPeaceAmbassadorTurn), 4, game.turn + 1, game.turn,
               "last peace-time ambassador turn"),
        inPair(offsetof(CDiplomacy, warTurn), 4, -1, 0, "war turn -1"),
        inPair(offsetof(CDiplomacy, peaceTurn), 4, INT32_MAX, game.turn, "peace turn 2147483647"),
        inPair(offsetof(CDiplomacy, truceTurn), 4, game.turn + 1, game.turn, "truce turn"),
        inPair(offsetof(CDiplomacy, recentAnger), 4, -1, 0, "recent anger -1"),
        inPair(offsetof(CDiplomacy, borderTension), 4, PLANET_HARD_NUM * PLANET_LANES_MAX + 1,
               PLANET_HARD_NUM * PLANET_LANES_MAX, "border tension 8193"),
        inPair(offsetof(CDiplomacy, minOffensivePowerDiff), 4, MOPD_MIN - 1, MOPD_MIN,
               "offensive power difference 24"),
        inPair(offsetof(CDiplomacy, minOffensivePowerDiff), 4, MOPD_MAX + 1, MOPD_MAX,
               "offensive power difference 501"),
        inPair(offsetof(CDiplomacy, borderPriority), 1, BORDER_PRIORITY_MIN - 1, BORDER_PRIORITY_MIN,
               "border priority -3"),
        inPair(offsetof(CDiplomacy, borderPriority), 1, BORDER_PRIORITY_MAX + 1, BORDER_PRIORITY_MAX,
               "border priority 3"),

        {"planets", "negative population", GAMELOAD_BAD_VALUE, "population",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, planet(capital, offsetof(CPlanet, population) + 4), -16777216); }},
        {"planets", "an imperial planet's loyalty below the lowest any game gives", GAMELOAD_BAD_VALUE, "loyalty",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, planet(capital, offsetof(CPlanet, loyalty)), -228); }},
        {"planets", "rebel support above the highest any game gives", GAMELOAD_BAD_VALUE, "rebel support",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, planet(capital, offsetof(CPlanet, rebelSupport)), 278); }},
        {"planets", "negative ore", GAMELOAD_BAD_VALUE, "planet resources",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, planet(capital, offsetof(CPlanet, ore)), INT32_MIN); }},
        {"planets", "ground defences beyond any planet's", GAMELOAD_BAD_VALUE, "forces",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, planet(50, offsetof(CPlanet, defences)), INT32_MAX); }},
        {"planets", "rebels holding a planet after the rebellion, the tribunal pending", GAMELOAD_BAD_VALUE,
         "without a rebellion",
         [&](std::vector<uint8_t>& b) {
             // Planet 9, or planet 10 when the capital happens to be 9, so the planet held by the
             // rebels is not the capital.
             b[planet(capital == 9 ? 10 : 9, offsetof(CPlanet, rebelHeld))] = 1;
             // This lies in the game block, so the case forges two blocks at once. The pending
             // tribunal marks the rebellion as over, and the planet still in rebel hands then
             // contradicts it.
             b[game_(offsetof(CGame, tribunalPending))] = 1;
         }},
        {"game", "rebellion flag 202", GAMELOAD_BAD_VALUE, "rebellion flag",
         [&](std::vector<uint8_t>& b) { b[game_(offsetof(CGame, rebellionActive))] = 202; }},
        {"planets", "nine lanes", GAMELOAD_BAD_INDEX, "lane count",
         [&](std::vector<uint8_t>& b) { b[planet(7, offsetof(CPlanet, laneCount))] = 9; }},

        {"planet owners", "border distance beyond the galaxy", GAMELOAD_BAD_VALUE, "threat map",
         [&](std::vector<uint8_t>& b) {
             // One above the number of planets, so it is refused whether the limit is that number
             // or one less.
             put<int32_t>(b, planetOwner(capital, race, offsetof(CPlanetOwner, borderDistance)), static_cast<int32_t>(planets_) + 1);
         }},
        {"planet owners", "homeworld distance below unreached", GAMELOAD_BAD_VALUE, "threat map",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, planetOwner(9, race, offsetof(CPlanetOwner, HWDistance)), -2); }},
        {"planet owners", "claim NaN", GAMELOAD_BAD_VALUE, "threat map",
         [&](std::vector<uint8_t>& b) { put<float>(b, planetOwner(capital, race, offsetof(CPlanetOwner, claim)), std::nanf("")); }},
        {"planet owners", "negative ground forces", GAMELOAD_BAD_VALUE, "forces",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, planetOwner(capital, OWNER_EMPIRE, offsetof(CPlanetOwner, groundForces)), -1); }},

        {"research fields", "negative field points", GAMELOAD_BAD_VALUE, "research points",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, fieldRow(2, offsetof(CResearchField, accumulated)), -5); }},
        {"research fields", "six laboratories", GAMELOAD_BAD_INDEX, "laboratories",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, fieldRow(3, offsetof(CResearchField, laboratories)), 6); }},

        {"technologies", "a researched technology queued", GAMELOAD_BAD_VALUE, "research queue",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, tech(researched, offsetof(CResearch, queuePosition)), 1); }},
        {"technologies", "negative queue position", GAMELOAD_BAD_INDEX, "queue position",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, tech(12, offsetof(CResearch, queuePosition)), -1); }},

        {"personnel", "Competence 26", GAMELOAD_BAD_VALUE, "person attributes",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, person(courtier, offsetof(CPersonnel, baseCompetence)), 26); }},
        {"personnel", "Charisma 0", GAMELOAD_BAD_VALUE, "person attributes",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, person(head, offsetof(CPersonnel, baseCharisma)), 0); }},
        {"personnel", "a governor's Competence near a billion", GAMELOAD_BAD_VALUE, "person attributes",
         [&](std::vector<uint8_t>& b) { put<uint32_t>(b, person(governor, offsetof(CPersonnel, competence)), 0x41414141u); }},
        {"personnel", "Competence above every bonus", GAMELOAD_BAD_VALUE, "person attributes",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, person(courtier, offsetof(CPersonnel, competence)), 34); }},
        {"personnel", "Loyalty below the worst relations", GAMELOAD_BAD_VALUE, "person attributes",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, person(head, offsetof(CPersonnel, loyalty)), -3); }},
        {"personnel", "Charisma a float's bits", GAMELOAD_BAD_VALUE, "person attributes",
         [&](std::vector<uint8_t>& b) { put<float>(b, person(minister, offsetof(CPersonnel, charisma)), 1.0e9f); }},
        {"personnel", "a person out of play with Loyalty 26", GAMELOAD_BAD_VALUE, "person attributes",
         [&](std::vector<uint8_t>& b) {
             // Takes the person out of play first. The load is still expected to refuse the
             // attribute below, so being out of play does not exempt a record from the range
             // check.
             b[person(courtier, offsetof(CPersonnel, alive))] = 0;
             // The same 26 that is refused as a living courtier's Competence in the first
             // personnel row.
             put<int32_t>(b, person(courtier, offsetof(CPersonnel, baseLoyalty)), 26);
         }},
        {"personnel", "the head of a house leaving the court", GAMELOAD_BAD_VALUE, "leaving the court",
         [&](std::vector<uint8_t>& b) { b[person(head, offsetof(CPersonnel, leaving))] = 1; }},
        {"personnel", "a seat given twice", GAMELOAD_BAD_VALUE, "court seats",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, person(courtier, offsetof(CPersonnel, courtSeat)), otherSeat); }},
        {"personnel", "a minister outside the court", GAMELOAD_BAD_VALUE, "ministries",
         [&](std::vector<uint8_t>& b) { b[person(minister, offsetof(CPersonnel, courtier))] = 0; }},
        {"personnel", "the head of a house dead", GAMELOAD_BAD_VALUE, "house head",
         [&](std::vector<uint8_t>& b) { b[person(head, offsetof(CPersonnel, alive))] = 0; }},

        {"audiences", "option 13", GAMELOAD_BAD_INDEX, "audience chosen option",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, audience(1, offsetof(CAudience, chosenOption)), 13); }},
        {"audiences", "a subject beyond the persons", GAMELOAD_BAD_INDEX, "audience subject",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, audience(1, offsetof(CAudience, iPerson)), personnelCount()); }},

        {"council bills", "passed flag 2", GAMELOAD_BAD_INDEX, "council bill passed flag",
         [&](std::vector<uint8_t>& b) { b[bill(4, 0)] = 2; }},

        {"High Command", "negative reserve on the planets", GAMELOAD_BAD_VALUE, "High Command",
         [&](std::vector<uint8_t>& b) {
             // The block is a single record with no count in front, so the field's offset is added
             // directly to the block's start.
             put<int32_t>(b, saveTestBlock(good, "High Command").start + offsetof(CHighCommand, reserveDeployed), -1);
         }},

        {"AI plans", "an offensive of a billion squadrons", GAMELOAD_BAD_VALUE, "AI plans",
         [&](std::vector<uint8_t>& b) { put<float>(b, plan(livePlan, offsetof(CAIplan, power)), 1.0e9f); }},
        {"AI plans", "power NaN", GAMELOAD_BAD_VALUE, "AI plans",
         [&](std::vector<uint8_t>& b) { put<float>(b, plan(livePlan, offsetof(CAIplan, power)), std::nanf("")); }},
        {"AI plans", "an attack planned for a later turn", GAMELOAD_BAD_VALUE, "AI plans",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, plan(livePlan, offsetof(CAIplan, attackTurn)), game.turn + 5); }},
        held("AI plans", 4, sizeof(CAIplan), livePlan, offsetof(CAIplan, attackTurn), 4, -1, 0,
             "attacks on turn -1"),
        {"AI plans", "owner 31", GAMELOAD_BAD_INDEX, "AI plan owner",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, plan(livePlan, offsetof(CAIplan, owner)), OWNER_SLOTS); }},

        {"fleets", "sponsor house 8", GAMELOAD_BAD_INDEX, "fleet sponsor house",
         [&](std::vector<uint8_t>& b) { b[fleet(3, offsetof(CFleet, sponsorHouse))] = 8; }},

        {"squadrons", "design owner 31", GAMELOAD_BAD_INDEX, "design owner",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, design(1, offsetof(CSquadron, owner)), OWNER_SLOTS); }},
        {"squadrons", "negative squadrons in service", GAMELOAD_BAD_VALUE, "squadrons",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, design(1, offsetof(CSquadron, available)), -3); }},

        held("squadrons", 4, sizeof(CSquadron), 1, offsetof(CSquadron, productionTurn), 4, INT32_MIN,
             GAME_FIRST_TURN - SQUADRON_FIRST_DESIGN_AGE_MAX, "produced on turn -2147483648"),
        held("squadrons", 4, sizeof(CSquadron), 1, offsetof(CSquadron, productionTurn), 4, game.turn + 1, game.turn,
             "design 1 produced on turn"),

        {"ships", "hull row beyond the table", GAMELOAD_BAD_INDEX, "ship hull row",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, ship(1, offsetof(CShip, hullRow)), INT32_MAX); }},
        {"ships", "the placeholder model with fighters", GAMELOAD_BAD_VALUE, "ship models",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, ship(0, offsetof(CShip, systems) + 4 * SHIPSYS_FIGHTERS), INT32_MAX); }},
        {"ships", "the placeholder model's stats NaN", GAMELOAD_BAD_VALUE, "ship models",
         [&](std::vector<uint8_t>& b) { put<float>(b, ship(0, offsetof(CShip, stats) + 4 * 3), std::nanf("")); }},
        {"ships", "owner -1", GAMELOAD_BAD_INDEX, "ship owner",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, ship(1, offsetof(CShip, owner)), -1); }},

        {"reforms", "two reforms in progress", GAMELOAD_BAD_INDEX, "reforms in progress",
         [&](std::vector<uint8_t>& b) {
             // Reforms 1 and 2 are both put in progress. Clearing implemented in each keeps a
             // reform from being finished and in progress at once, so what remains wrong is that
             // there are two of them.
             b[reform(1, offsetof(CReform, inProgress))] = 1;
             b[reform(1, offsetof(CReform, implemented))] = 0;
             // The second reform is the one that breaks the rule; its implemented flag is cleared
             // below for the same reason as the first one's.
             b[reform(2, offsetof(CReform, inProgress))] = 1;
             b[reform(2, offsetof(CReform, implemented))] = 0;
         }},
        {"reforms", "an order given twice", GAMELOAD_BAD_INDEX, "given twice",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, reform(3, offsetof(CReform, order)), get<int32_t>(reform(4, offsetof(CReform, order)))); }},

        {"scenario", "an event scheduled for a negative audience", GAMELOAD_BAD_VALUE, "scenario",
         [&](std::vector<uint8_t>& b) {
             // The schedule holds two-byte values, so entry 7 lies 14 bytes into it. The explicit
             // int16_t matters: a four-byte write would spill into entry 8.
             put<int16_t>(b, saveTestBlock(good, "scenario").start + offsetof(CScenarioState, scheduledAudience) + 2 * 7, -5);
         }},

        {"storylines", "progress NaN", GAMELOAD_BAD_VALUE, "storyline",
         [&](std::vector<uint8_t>& b) { put<float>(b, storyline(0, offsetof(CStoryline, progress)), std::nanf("")); }},

        {"reports", "category 300", GAMELOAD_BAD_INDEX, "category 300",
         [&](std::vector<uint8_t>& b) { put<int32_t>(b, saveTestBlock(good, "reports").start + 4, 300); }},

        // The new-game flag makes every turn a set-up turn: any value but 0.
        inGame(offsetof(CGame, newGameRunning), 1, 1, 0, "new-game flag 1 outside 0..0"),
        inGame(offsetof(CGame, newGameRunning), 1, 255, 0, "new-game flag 255"),
        inGame(offsetof(CGame, music), 4, 1, GAME_MUSIC_FRONT_END, "music 1 outside -1..0"),
        inGame(offsetof(CGame, musicSeen), 4, -2, GAME_MUSIC_FRONT_END, "music seen -2"),
        inGame(offsetof(CGame, extraDifficulty), 4, 6, GAME_EXTRA_DIFFICULTY_LAST, "extra difficulty 6"),
        inGame(offsetof(CGame, gameLength), 4, 0, GAMESPEED_QUICK, "game length 0"),
        inGame(offsetof(CGame, startTurn), 4, 2, GAME_FIRST_TURN_LATE, "first turn: 2 is neither 1 nor 300"),
        inGame(offsetof(CGame, gameSpeed), 4, 0, GAMESPEED_QUICK, "game speed 0"),
        inGame(offsetof(CGame, gameSpeed), 4, 4, GAMESPEED_LONG, "game speed 4"),
        inGame(offsetof(CGame, gameMode), 4, 0, GAMEMODE_ENLIGHTENED, "game mode 0"),
        inGame(offsetof(CGame, gameMode), 4, 10, GAMEMODE_SECTION_LAST, "game mode 10"),
        inGame(offsetof(CGame, empireAge), 4, 3, EMPIREAGE_OLD, "empire age 3"),
        inGame(offsetof(CGame, ethnicGroup), 4, -1, 0, "ethnic group -1"),
        inGame(offsetof(CGame, ethnicGroup), 4, 4, 3, "ethnic group 4"),
        inGame(offsetof(CGame, rulerIsEmpress), 1, 2, 1, "Empress flag 2"),
        inGame(offsetof(CGame, customDynasty) + offsetof(CCustomDynasty, old), 1, 2, 1, "old ruler flag 2"),
        inGame(offsetof(CGame, customDynasty) + offsetof(CCustomDynasty, dynastyPerkFlags) + 12, 1, 2, 1,
               "dynasty perks 12 is 2"),
        inGame(offsetof(CGame, defeated), 1, 2, 1, "defeated flag 2"),
        inGame(offsetof(CGame, continueAfterVictory), 1, 2, 1, "continue after victory 2"),
        inGame(offsetof(CGame, audienceNotViewed), 1, 2, 1, "audience not viewed 2"),
        inGame(offsetof(CGame, audiencePending), 1, 2, 1, "audience pending 2"),
        inGame(offsetof(CGame, audienceDayFlag), 1, 2, 1, "audience day flag 2"),
        inGame(offsetof(CGame, councilScreenPending), 1, 2, 1, "council screen pending 2"),
        inGame(offsetof(CGame, gatheringPending), 1, 2, 1, "gathering pending 2"),
        inGame(offsetof(CGame, councilAgendaOpen), 1, 2, 1, "council agenda open 2"),
        inGame(offsetof(CGame, gatheringRequested), 1, 2, 1, "gathering requested 2"),
        inGame(offsetof(CGame, banquetOrganized), 1, 2, 1, "banquet organized 2"),
        inGame(offsetof(CGame, reviewRequested), 1, 2, 1, "review requested 2"),
        inGame(offsetof(CGame, budgetChanged), 1, 2, 1, "budget changed 2"),
        // Difficulty 4 allows 4 changes a season.
        inGame(offsetof(CGame, budgetChangesAllowed), 4, 9, 4, "budget changes allowed 9 outside 4..4"),
        inGame(offsetof(CGame, riftsSealed), 1, 2, 1, "rifts sealed 2"),
        inGame(offsetof(CGame, crewSkillElite), 4, 201, CREWSKILL_ELITE, "elite crew skill 201"),
        inGame(offsetof(CGame, crewSkillVeteran), 4, 0, CREWSKILL_VETERAN, "veteran crew skill 0"),
        inGame(offsetof(CGame, crewSkillRegular), 4, -50, CREWSKILL_REGULAR, "regular crew skill -50"),
        inGame(offsetof(CGame, crewSkillGreen), 4, INT32_MAX, CREWSKILL_GREEN, "green crew skill"),
        inGame(offsetof(CGame, crewSkillUntrained), 4, 11, CREWSKILL_UNTRAINED, "untrained crew skill 11"),
        inGame(offsetof(CGame, sciencePerkUnlocked) + 3, 1, 2, 1, "science perks 3 is 2"),
        inGame(offsetof(CGame, EMPIREPERK) + 10, 1, 255, 1, "empire perks 10 is 255"),
        inGame(offsetof(CGame, personnelUnlocked) + 1, 1, 2, 1, "personnel unlocks 1 is 2"),
        inGame(offsetof(CGame, modifierActive) + 5, 1, 2, 1, "active modifiers 5 is 2"),
        inGame(offsetof(CGame, projectBoost) + 7, 1, 2, 1, "project boosts 7 is 2"),
        inGame(offsetof(CGame, lawFlags) + 9, 1, 2, 1, "law flags 9 is 2"),
        inGame(offsetof(CGame, amendmentsPassed) + 2, 1, 2, 1, "amendments 2 is 2"),
        inGame(offsetof(CGame, projectState) + 4, 1, 4, PROJECTSTATE_COMPLETED, "project 4 state 4"),
        inGame(offsetof(CGame, councilSpeech), 4, 3, COUNCILSPEECH_SUPERIOR, "council speech 3"),
        inGame(offsetof(CGame, councilSpeech), 4, -1, COUNCILSPEECH_NONE, "council speech -1"),
        inGame(offsetof(CGame, lastCourtEventKind), 4, 5, AUDIENCE_COURT_EVENT_KINDS, "last court audience 5"),
        inGame(offsetof(CGame, courtDominantPersonality), 4, 1, TRAIT_COURAGEOUS, "dominant personality 1"),
        inGame(offsetof(CGame, courtDominantPersonality), 4, 5, TRAIT_STUBBORN, "dominant personality 5"),
        inGame(offsetof(CGame, royalMemberVisits), 4, 2, 1, "Royal House member visits 2"),
        inRules(offsetof(CRules, customizedGame), 1, 2, 1, "customized-game flag 2"),
        inRules(offsetof(CRules, coreRules) + 6, 1, 2, 1, "core rules 6 is 2"),
        inRules(offsetof(CRules, extraRules) + 5, 1, 2, 1, "extra rules 5 is 2"),
        inRules(offsetof(CRules, coronationLength), 4, 0, RULES_CORONATION_LENGTH, "coronation length 0"),
        inRules(offsetof(CRules, victoryPointsReq), 4, -1, 0, "glorious achievements required -1"),
        inRules(offsetof(CRules, victoryPointsReq), 4, 101, 100, "glorious achievements required 101"),
        inOwner(offsetof(COwner, exists), 2, "owner 3 exists flag 2"),
        inOwner(offsetof(COwner, aiActive), 2, "owner 3 computer turn flag 2"),
        inOwner(offsetof(COwner, civilized), 2, "owner 3 civilized flag 2"),
        inOwner(offsetof(COwner, majorRace), 2, "owner 3 major race flag 2"),
        inOwner(offsetof(COwner, minorRace), 2, "owner 3 minor race flag 2"),
        inOwner(offsetof(COwner, civilizedFlag), 2, "owner 3 civilized owner flag 2"),
        inOwner(offsetof(COwner, keepAlive), 2, "owner 3 survives without planets 2"),
        inOwner(offsetof(COwner, ownerFlag1108), 2, "owner 3 owner flag 1108 2"),
        inOwner(offsetof(COwner, ownerFlag1109), 2, "owner 3 owner flag 1109 2"),
        inOwner(offsetof(COwner, crestFixedColours), 2, "owner 3 fixed crest colours 2"),
        inPlanet(offsetof(CPlanet, systemKind), 2, SYSTEMKIND_SPECIAL, "system kind: planet 5 kind 2"),
        inPlanet(offsetof(CPlanet, starColour), 7, STAR_BLUE, "planet 5 star colour 7"),
        inPlanet(offsetof(CPlanet, moon), 2, 1, "planet 5 moon 2"),
        inPlanet(offsetof(CPlanet, explored), 2, 1, "planet 5 explored flag 2"),
        inPlanet(offsetof(CPlanet, recon), 2, 1, "planet 5 recon flag 2"),
        inPlanet(offsetof(CPlanet, claimed), 2, 1, "planet 5 claimed flag 2"),
        inPlanet(offsetof(CPlanet, colonized), 2, 1, "planet 5 colonized flag 2"),
        inPlanet(offsetof(CPlanet, alienFortress), 2, 1, "planet 5 alien fortress 2"),
        inPlanet(offsetof(CPlanet, coreWorld), 2, 1, "planet 5 core world flag 2"),
        inPlanet(offsetof(CPlanet, megalopolis), 2, 1, "planet 5 megalopolis flag 2"),
        inRace(offsetof(CPop, exists), "race 4 exists flag 2"),
        inRace(offsetof(CPop, classFlags) + 1, "race 4 class flags 1 is 2"),
    };

    // Every block of the file has its forgeries.
    std::set<std::string> forged;
    // A set, so the many rows of one block count once.
    for (const CHostileCase& c : cases) forged.insert(c.block);
    // A block added to the file format fails here by name until it gets a row in the table. The
    // trailer is exempt, as it is made again for every load. An expectation rather than an
    // assertion lets one run list all the blocks that lack a row.
    for (const CSaveTestBlock& b : saveTestLayout(good))
        EXPECT_TRUE(b.name == "trailer" || forged.count(b.name) != 0) << "no forged " << b.name;

    // The good file, sealed in the same way, has to load before a refusal proves anything;
    // otherwise each case could be refused for a fault they all share. It also means the running
    // game the first case starts from is one that came out of this file.
    ASSERT_EQ(GAMELOAD_OK, loadBytes(saveTestResealed(good)));
    for (const CHostileCase& c : cases) {
        // The rows all fail at the same few lines, so the trace is what tells which row a failure
        // belongs to.
        SCOPED_TRACE(std::string(c.block) + ": " + c.what);
        // A new copy each time, so forgeries do not add up and the file differs from a valid one
        // only by this case's change.
        std::vector<uint8_t> bytes = good;
        c.forge(bytes);
        // A forgery may happen to write the value already there, for example where it copies one
        // record's order into another. The file would then be valid and its loading would look
        // like a missing check. This stops the test at the row concerned, and the rows after it do
        // not run.
        ASSERT_NE(bytes, good);
        // Taken anew for every case. An accepted nearest-value file from an earlier row has
        // replaced the running game, so a single hash from before the loop would no longer match.
        const uint64_t before = saveTestGameHash();
        // Has to come before the load, so that the lines looked for below come from this case and
        // not from an earlier refusal with the same words.
        logResetRun();
        // The trailer is made again over the forged bytes, so the checksum agrees and the refusal
        // has to come from the check on the value. Without this step a mismatch of the trailer
        // could hide that the check is missing.
        EXPECT_EQ(c.code, loadBytes(saveTestResealed(bytes)));
        EXPECT_TRUE(logged("[gameLoad] \"test\" refused")) << "no refusal logged";
        // Many rows share one code, so the code alone does not show which check refused the file:
        // game speed 0 and game mode 0 both give GAMELOAD_BAD_VALUE. The text tells them apart.
        EXPECT_TRUE(logged(c.reason)) << "the refusal does not name \"" << c.reason << "\"";
        // Catches a load that writes part of the file into the game before it reaches the bad
        // value. This matters most for blocks late in the file, where much has been read by the
        // time the refusal comes.
        EXPECT_EQ(before, saveTestGameHash()) << "the running game changed";
        // False for the rows in braces, whose allowed is empty; calling an empty std::function
        // would throw.
        if (c.allowed) {
            // Starts again from the good file, not from the forged copy. There is no check that it
            // differs from good, because the played game may already hold the nearest value, as
            // with the new-game flag at 0.
            std::vector<uint8_t> nearest = good;
            c.allowed(nearest);
            // Together with the refusal this holds the limit from both sides: an offensive power
            // difference of 24 is refused and 25 loads, 500 loads and 501 is refused. A check made
            // too strict fails here and one made too loose fails above. The file loaded becomes
            // the running game for the next case.
            EXPECT_EQ(GAMELOAD_OK, loadBytes(saveTestResealed(nearest))) << "the value play holds it at";
        }
    }
}
