// savedamage_test.cpp: damaged, truncated and foreign files are refused with their own
// result code and the running game stays exactly as it was: damage the integrity trailer
// finds (flips, inserted and removed bytes, trailing garbage), damage of files without a
// trailer or sealed over it (bad counts, texts, ids, values no game holds); a damaged
// report block or a stored file name outside the data folder is the only damage a load
// survives.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/file.h"
#include "tests/model/save_test_support.h"

namespace {

// Plays small games, saves them into memory, and checks what a load makes of the bytes once they
// have been edited. Offsets for the edits come from the block layout walked over the undamaged
// save, so they fit a copy as long as nothing before them has moved. Saves are used in three
// forms: sealed as written, without the trailer so that the parser and the checks are reached, and
// resealed over the damage. A refused load must leave the state hash as it was, while a successful
// one replaces the running game, so the order of loads and hash comparisons matters.
class SaveDamageTest : public SaveTest {
protected:
    /** Loads the bytes and expects the code, with the game state unchanged. */
    void expectRefused(const std::vector<uint8_t>& bytes, int32_t code, const std::string& what)
    {
        // The hash is taken before the load because a refusal may commit nothing, not even the
        // blocks parsed before the bad one.
        const uint64_t before = saveTestGameHash();
        expectRefusedCode(bytes, code, what);
        EXPECT_EQ(before, saveTestGameHash()) << what;
    }
    /** Loads the bytes and expects the code and its log line (long tables compare the
     *  game state once per group: a refusal commits nothing). */
    void expectRefusedCode(const std::vector<uint8_t>& bytes, int32_t code, const std::string& what)
    {
        // The trace adds the case's name to failures inside this method, which the long tables
        // need, as they share these same lines.
        SCOPED_TRACE(what);
        // Without a fresh log, the refusal line of an earlier case could satisfy the search below.
        logResetRun();
        EXPECT_EQ(code, loadBytes(bytes));
        EXPECT_TRUE(logged("[gameLoad] \"test\" refused")) << "no log line naming the reason";
    }
};

/** Offset of a field of record index in a block of records. */
size_t recordAt(const CSaveTestBlock& block, size_t headerBytes, size_t recordSize, size_t index, size_t field)
{
    // A counted block passes 4 header bytes for its int32 count, a fixed block passes 0. With a
    // block at 1000, 4 header bytes, records of 100 bytes, index 2 and field 8, the result is 1000
    // + 4 + 200 + 8 = 1212. Nothing is checked against the block's end, so the caller must know
    // that the record exists.
    return block.start + headerBytes + recordSize * index + field;
}

}  // namespace

// Runs two tables of single damages, then cuts the file inside each block. The unedited bytes are
// loaded at the end as proof that the refusals came from the damage and not from the save itself.
TEST_F(SaveDamageTest, DamagedFilesAreRefusedAndTheGameIsUntouched)
{
    // The parser's own refusals, on files without the integrity trailer (as older builds
    // wrote them; the trailer would refuse every one of these before the parser).
    playGame(21, 2);
    // This copy is never edited. Damages work on copies of it, and the block offsets are measured
    // on it.
    const std::vector<uint8_t> good = saveTestWithoutTrailer(saveBytes());
    // Walks the layout of the undamaged file even when called from inside a damage function, so a
    // count that has just been overwritten cannot mislead the walk.
    const auto block = [&](const char* name) { return saveTestBlock(good, name); };
    const CSaveTestBlock planetsBlock = block("planets");
    const CSaveTestBlock ownersBlock = block("owners");
    const CSaveTestBlock reportsBlock = block("reports");
    // The block opens with the int32 report count, so the first report lies 4 bytes in.
    const size_t firstReport = reportsBlock.start + 4;
    const size_t firstTitle = firstReport + 24;  // after the six int32
    // A text is stored as its int32 length, its bytes and a closing zero. With a length of 5 the
    // zero lies at firstTitle + 4 + 5, which is the byte the case of the missing zero overwrites.
    const int32_t titleLength = saveTestInt(good, firstTitle);

    // The damage functions capture locals of this test by reference, so they may run only while
    // the test does.
    struct Case {
        const char* what;
        int32_t code;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Neighbouring values show which check answers. A planet count of 1025 is out of range and
    // gives GAMELOAD_BAD_COUNT, while 1024 passes the range check and then fails with
    // GAMELOAD_TRUNCATED because the file has too few bytes for that many records.
    const std::vector<Case> cases = {
        {"empty file", GAMELOAD_TRUNCATED, [](std::vector<uint8_t>& b) { b.clear(); }},
        {"short header", GAMELOAD_TRUNCATED, [](std::vector<uint8_t>& b) { b.resize(100); }},
        {"wrong magic", GAMELOAD_NOT_SAVE, [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"version 999", GAMELOAD_VERSION, [](std::vector<uint8_t>& b) { saveTestSetInt(b, 20, 999); }},
        {"version 1171", GAMELOAD_VERSION, [](std::vector<uint8_t>& b) { saveTestSetInt(b, 20, 1171); }},
        {"owner count 32", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, ownersBlock.start, 32); }},
        {"owner count 30", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, ownersBlock.start, 30); }},
        {"planet count 1025", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, planetsBlock.start, 1025); }},
        {"planet count 1", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, planetsBlock.start, 1); }},
        {"planet count 1024 beyond the bytes", GAMELOAD_TRUNCATED,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, planetsBlock.start, 1024); }},
        {"research field count huge", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, block("research fields").start, 0x7fffffff); }},
        {"research field count 5", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, block("research fields").start, 5); }},
        {"technology count 399", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, block("technologies").start, 399); }},
        {"field name unterminated", GAMELOAD_BAD_TEXT,
         [&](std::vector<uint8_t>& b) {
             // Filling bytes 0 to 39 of record 2 leaves no zero in the name. The expected code is
             // for bad text, so the reader has to look for the terminator within the field and not
             // run on into the bytes behind it.
             for (size_t k = 0; k < 40; ++k)
                 b[recordAt(block("research fields"), 4, sizeof(CResearchField), 2, k)] = 'F';
         }},
        {"field laboratories 6", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) {
             // Byte 568 of record 3, counted from the record's start. The literal offsets in this
             // table are tied to the record layout and must change with it.
             saveTestSetInt(b, recordAt(block("research fields"), 4, sizeof(CResearchField), 3, 568), 6);
         }},
        {"field highest level 13", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) {
             saveTestSetInt(b, recordAt(block("research fields"), 4, sizeof(CResearchField), 1, 556), 13);
         }},
        {"technology field 6", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) {
             // The technology's name takes the 64 bytes before this offset, so the int32 at 64 is
             // the first value behind it and the level follows at 68.
             saveTestSetInt(b, recordAt(block("technologies"), 4, sizeof(CResearch), 58, 64), 6);
         }},
        {"technology level -1", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) {
             saveTestSetInt(b, recordAt(block("technologies"), 4, sizeof(CResearch), 58, 68), -1);
         }},
        {"technology name unterminated", GAMELOAD_BAD_TEXT,
         [&](std::vector<uint8_t>& b) {
             for (size_t k = 0; k < 64; ++k) b[recordAt(block("technologies"), 4, sizeof(CResearch), 101, k)] = 'T';
         }},
        {"personnel count beyond the bytes", GAMELOAD_TRUNCATED,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, block("personnel").start, 60000); }},
        {"fleet count negative", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, block("fleets").start, -1); }},
        {"ship count huge", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, block("ships").start, 0x40000000); }},
        {"report count negative", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, reportsBlock.start, -3); }},
        {"planet name unterminated", GAMELOAD_BAD_TEXT,
         [&](std::vector<uint8_t>& b) {
             // Covers bytes 64 to 95 of planet 5, 32 bytes without a zero among them.
             for (size_t k = 0; k < 32; ++k) b[recordAt(planetsBlock, 4, sizeof(CPlanet), 5, 64 + k)] = 'A';
         }},
        {"owner name unterminated", GAMELOAD_BAD_TEXT,
         [&](std::vector<uint8_t>& b) {
             // Covers bytes 541 to 572 of owner 3. Plain byte writes are used, so the odd offset
             // needs no alignment.
             for (size_t k = 0; k < 32; ++k) b[recordAt(ownersBlock, 4, sizeof(COwner), 3, 541 + k)] = 'B';
         }},
        {"owner crest unterminated", GAMELOAD_BAD_TEXT,
         [&](std::vector<uint8_t>& b) {
             for (size_t k = 0; k < 256; ++k) b[recordAt(ownersBlock, 4, sizeof(COwner), 2, 28 + k)] = 'C';
         }},
        {"report title without its zero", GAMELOAD_BAD_TEXT,
         [&](std::vector<uint8_t>& b) { b[firstTitle + 4 + static_cast<size_t>(titleLength)] = 'x'; }},
        {"report title length negative", GAMELOAD_BAD_TEXT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, firstTitle, -5); }},
        {"report title length beyond the bytes", GAMELOAD_TRUNCATED,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, firstTitle, 0x7ffffff0); }},
        {"planet owner 31", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, recordAt(planetsBlock, 4, sizeof(CPlanet), 7, 112), 31); }},
        {"planet owner negative", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, recordAt(planetsBlock, 4, sizeof(CPlanet), 7, 112), -1); }},
        {"lane to a planet beyond the galaxy", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) {
             // Field 0 gives the start of planet 1's record, to which the lane offsets are then
             // added.
             const size_t p = recordAt(planetsBlock, 4, sizeof(CPlanet), 1, 0);
             // The count is forced to 1 so that lanes[0] is a lane in use, however many planet 1
             // had in the played game.
             b[p + 13] = 1;     // one lane
             // The lane is a 16-bit number with its low byte first: 0x88 followed by 0x13 reads as
             // 0x1388, which is 5000.
             b[p + 14] = 0x88;  // lanes[0] = 5000
             b[p + 15] = 0x13;
         }},
        {"lane count 9", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { b[recordAt(planetsBlock, 4, sizeof(CPlanet), 1, 13)] = 9; }},
        {"planet id not its slot", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { b[recordAt(planetsBlock, 4, sizeof(CPlanet), 9, 0)] = 10; }},
        {"governor without a person", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) {
             // The count is one past the last valid person index, so this is the smallest index
             // that must be refused. It is read from the running game when the case runs, which
             // still matches the file because the refusals before it changed nothing.
             saveTestSetInt(b, recordAt(planetsBlock, 4, sizeof(CPlanet), 3, 1276), personnelCount());
         }},
        {"owner race 40", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, recordAt(ownersBlock, 4, sizeof(COwner), 16, 1088), 40); }},
        {"owner home planet beyond the galaxy", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, recordAt(ownersBlock, 4, sizeof(COwner), 16, 1096), 1023); }},
        {"capital beyond the galaxy", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, block("game").start + 636, 2000); }},
        {"report category 300", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, firstReport, 300); }},
    };
    // The court's blocks: every index the game uses and every name.
    const CSaveTestBlock housesBlock = block("houses");
    const CSaveTestBlock personsBlock = block("personnel");
    // Personnel is a counted block, so its records start 4 bytes in.
    const auto person = [&](size_t index, size_t field) {
        return recordAt(personsBlock, 4, sizeof(CPersonnel), index, field);
    };
    // The houses are a fixed block without a count, hence 0 header bytes. Passing 4 here would
    // shift each house field by 4.
    const auto house = [&](size_t index, size_t field) {
        return recordAt(housesBlock, 0, sizeof(CHouse), index, field);
    };
    // Persons are numbered from 0, so the last one has the index count - 1.
    const size_t lastPerson = static_cast<size_t>(personnelCount() - 1);
    const CSaveTestBlock billsBlock = block("council bills");
    // Bills are counted. The table reaches bill 31, so the block has to hold 32 of them for that
    // write to land inside it.
    const auto bill = [&](size_t index, size_t field) {
        return recordAt(billsBlock, 4, sizeof(CCouncilBill), index, field);
    };
    // Limits are tried just past their end where possible, such as the person count as a house
    // head or 33 as a bill count. Single-byte fields take 0xFF for -1, since a signed byte reads
    // it that way.
    const std::vector<Case> courtCases = {
        {"house head beyond the persons", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, house(3, 52), personnelCount()); }},
        {"house head negative", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, house(1, 52), -1); }},
        {"house name unterminated", GAMELOAD_BAD_TEXT,
         [&](std::vector<uint8_t>& b) {
             // The end of the fill is exclusive: bytes 2 to 43 are set and the rank at 44 keeps
             // its value, so the name is the one thing wrong.
             std::fill(b.begin() + static_cast<long>(house(2, 2)), b.begin() + static_cast<long>(house(2, 44)), 'H');
         }},
        {"house number 8", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[house(5, 1)] = 8; }},
        {"house rank 5", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, house(5, 44), 5); }},
        {"house crest 15", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, house(6, 60), 15); }},
        {"house colour scheme 8", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, house(7, 64), 8); }},
        {"house homeworld 1024", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, house(2, 84), 1024); }},
        {"person 0 alive", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[person(0, 42)] = 1; }},
        {"person alive flag 2", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[person(lastPerson, 42)] = 2; }},
        {"person house 8", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[person(4, 74)] = 8; }},
        {"person house -1", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[person(4, 74)] = 0xFF; }},
        {"person office 71", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, person(2, 76), 71); }},
        {"person ministry 7", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[person(9, 100)] = 7; }},
        {"person seat 25", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, person(9, 104), 25); }},
        {"person planet 1024", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, person(9, 80), 1024); }},
        {"person staff owner 31", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[person(3, 138)] = 31; }},
        {"person diplomat position 5", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[person(3, 340)] = 5; }},
        {"person sex 2", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, person(3, 44), 2); }},
        {"person first name unterminated", GAMELOAD_BAD_TEXT,
         [&](std::vector<uint8_t>& b) {
             // Sets bytes 0 to 20, the whole first name, and stops before byte 21.
             std::fill(b.begin() + static_cast<long>(person(6, 0)), b.begin() + static_cast<long>(person(6, 21)), 'P');
         }},
        {"personnel count negative", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, personsBlock.start, -1); }},
        {"personnel count above the cap", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, personsBlock.start, SAVEBLOCK_PERSONNEL_MAX + 1); }},
        {"council bill count 33", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, billsBlock.start, 33); }},
        {"council bill count negative", GAMELOAD_BAD_COUNT,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, billsBlock.start, -1); }},
        {"council bill passed flag 2", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[bill(3, 0)] = 2; }},
        {"council bill agenda flag 255", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[bill(31, 1)] = 255; }},
        {"council bill reserved byte set", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[bill(0, 2)] = 1; }},
    };
    // The table writes to persons up to index 9. With fewer persons those offsets would fall into
    // the next block and damage something else.
    ASSERT_GT(personnelCount(), 10);
    for (const Case& c : courtCases) {
        // A fresh copy for each case keeps damages from adding up, so the code returned belongs to
        // this case alone.
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        expectRefused(bytes, c.code, c.what);
    }

    // Cases of this table use planet 1023 as one outside the galaxy and 1024 as a count with too
    // few bytes behind it. Neither would be damage in a galaxy of full size.
    ASSERT_LT(PLANET_NUM, 1023);
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        expectRefused(bytes, c.code, c.what);
    }

    // A file that ends inside any block, or one byte early.
    for (const CSaveTestBlock& b : saveTestLayout(good)) {
        // An empty block would put the cut on a border between blocks instead of inside one.
        ASSERT_LT(b.start, b.end) << b.name;
        // A block from 1000 to 1400 is cut at 1200. A counted block without records is just its
        // 4-byte count, so there the cut falls in the middle of the count.
        std::vector<uint8_t> bytes(good.begin(), good.begin() + static_cast<long>(b.start + (b.end - b.start) / 2));
        expectRefused(bytes, GAMELOAD_TRUNCATED, "ends inside " + b.name);
    }
    expectRefused(std::vector<uint8_t>(good.begin(), good.end() - 1), GAMELOAD_TRUNCATED, "one byte short");

    // The good file still loads after all that.
    EXPECT_EQ(GAMELOAD_OK, loadBytes(good));
}

// Damages the counts and indexes of fleets, AI plans and officers in a save that is first made to
// hold one known plan. It ends with a fleet name that must load although it has no terminator.
TEST_F(SaveDamageTest, DamagedMilitaryBlocksAreRefused)
{
    playGame(33, 2);
    // One alien plan, so its indexes are in the file.
    aiPlans.clear();  // the plans the races made in the game played
    // Value initialisation zeroes the fields not set below. The owner and the target must be valid
    // ones, since the undamaged file has to load before the damages mean anything.
    CAIplan plan{};
    plan.active = 1;
    plan.owner = 16;
    plan.type = 1;
    plan.target = 5;
    plan.power = 1.5f;
    aiPlans.push_back(plan);
    // Damage the parser and the checks refuse: files without the integrity trailer.
    const std::vector<uint8_t> good = saveTestWithoutTrailer(saveBytes());
    // Loading the undamaged file first proves it is accepted. It also makes the running game the
    // one read back from the file, so the sizes checked next are those the file holds.
    ASSERT_EQ(GAMELOAD_OK, loadBytes(good));
    // With exactly one plan, record 0 of the block is the plan added above, which the plan cases
    // overwrite.
    ASSERT_EQ(aiPlans.size(), 1u);
    // Eight fleets are what a file must hold, which is why the table refuses both 7 and 9.
    ASSERT_EQ(militaryFleets.size(), 8u);
    const CSaveTestBlock plans = saveTestBlock(good, "AI plans");
    const CSaveTestBlock fleets = saveTestBlock(good, "fleets");
    const CSaveTestBlock persons = saveTestBlock(good, "personnel");
    const auto fleet = [&](size_t index, size_t field) { return recordAt(fleets, 4, sizeof(CFleet), index, field); };
    // Zero stands for not found. The search starts at person 1, so index 0 can never be a result,
    // and the last person with a fleet wins.
    size_t officer = 0;
    for (size_t i = 1; i < personnel.size(); ++i)
        if (personnel[i].fleet != 0) officer = i;
    ASSERT_NE(officer, 0u);
    struct Case {
        const char* what;
        int32_t code;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    // Fleet indexes run from 0 to 7, so 8 is the first one refused for a person. PLANET_NUM is
    // likewise the first planet index outside the galaxy, whatever size the game was given.
    const std::vector<Case> cases = {
        {"fleet count 7", GAMELOAD_BAD_COUNT, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, fleets.start, 7); }},
        {"fleet count 9", GAMELOAD_BAD_COUNT, [&](std::vector<uint8_t>& b) { saveTestSetInt(b, fleets.start, 9); }},
        {"fleet sponsor house 0", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[fleet(3, 49)] = 0; }},
        {"fleet sponsor house 8", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[fleet(7, 49)] = 8; }},
        {"fleet sponsor house -1", GAMELOAD_BAD_INDEX, [&](std::vector<uint8_t>& b) { b[fleet(1, 49)] = 0xFF; }},
        {"plan owner 31", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, recordAt(plans, 4, sizeof(CAIplan), 0, 4), 31); }},
        {"plan owner negative", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, recordAt(plans, 4, sizeof(CAIplan), 0, 4), -2); }},
        {"plan target beyond the galaxy", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, recordAt(plans, 4, sizeof(CAIplan), 0, 20), PLANET_NUM); }},
        {"plan count beyond the bytes", GAMELOAD_TRUNCATED,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, plans.start, 60000); }},
        {"person fleet 8", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, recordAt(persons, 4, sizeof(CPersonnel), officer, 84), 8); }},
        {"person fleet negative", GAMELOAD_BAD_INDEX,
         [&](std::vector<uint8_t>& b) {
             saveTestSetInt(b, recordAt(persons, 4, sizeof(CPersonnel), officer, 84), -1);
         }},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = good;
        c.damage(bytes);
        expectRefused(bytes, c.code, c.what);
    }
    // A fleet name without its terminator is no damage: names are read bounded.
    std::vector<uint8_t> named = good;
    // Fills bytes 8 to 47, all 40 bytes of the name, and leaves the sponsor house at 49 alone.
    // This load succeeds and replaces the game, so it comes after the hash comparisons of the
    // table.
    std::fill(named.begin() + static_cast<long>(fleet(2, 8)), named.begin() + static_cast<long>(fleet(2, 48)), 'F');
    ASSERT_EQ(GAMELOAD_OK, loadBytes(named));
    // Exactly 40 letters must come back: more would mean that the read ran past the field, fewer
    // that it was cut short.
    EXPECT_EQ(std::string(militaryFleetName(2)), std::string(40, 'F'));
}

// Damages a sealed file by flips, insertions, removals, counts and garbage. The hash is compared
// once per group, so loads expected to succeed must wait until the last comparison.
TEST_F(SaveDamageTest, TheIntegrityTrailerRefusesEveryDamagedFile)
{
    playGame(22, 3);
    const std::vector<uint8_t> good = saveBytes();
    const size_t size = good.size();
    // The trailer takes the last bytes of the file, so this is both the length of the sealed
    // content and the offset of the trailer's tag.
    const size_t body = size - sizeof(CSaveTrailer);
    ASSERT_EQ(std::memcmp(good.data() + body, SAVE_TRAILER_TAG, sizeof SAVE_TRAILER_TAG), 0);
    const std::vector<CSaveTestBlock> layout = saveTestLayout(good);
    const uint64_t before = saveTestGameHash();

    // Byte flips spread over the whole file, trailer included: a flip in the trailer's tag
    // leaves a file without a trailer whose reports are followed by 16 stray bytes.
    for (size_t k = 0; k < 65; ++k) {
        // Spreads 65 places evenly, with both ends included: k = 0 gives byte 0 and k = 64 gives
        // size - 1. In a file of 6401 bytes the places would be 100 apart.
        const size_t at = k * (size - 1) / 64;
        // One mask flips a single bit and the other all eight. An exclusive or with a mask that is
        // not zero always changes the byte, so no case is without damage.
        for (uint8_t mask : {uint8_t(0x01), uint8_t(0xff)}) {
            std::vector<uint8_t> bytes = good;
            bytes[at] ^= mask;
            // A flip inside the tag hides the trailer, so its bytes count as strays behind the
            // reports. A flip elsewhere, even in the rest of the trailer, leaves the tag readable
            // and fails the comparison of the checksum.
            const bool inTag = at >= body && at < body + sizeof SAVE_TRAILER_TAG;
            expectRefusedCode(bytes, inTag ? GAMELOAD_TRAILING : GAMELOAD_CHECKSUM,
                              "byte " + std::to_string(at) + " xor " + std::to_string(mask));
        }
    }
    EXPECT_EQ(before, saveTestGameHash()) << "flips";
    // Bytes inserted into or removed from the middle of the file and of every block.
    std::vector<size_t> places = {body / 2};
    // The trailer is left out because every place here must give the checksum code, and that needs
    // a tag found intact at the end of the file.
    for (const CSaveTestBlock& b : layout)
        if (b.name != "trailer") places.push_back(b.start + (b.end - b.start) / 2);
    for (size_t at : places) {
        for (size_t n : {size_t(1), size_t(1000)}) {
            std::vector<uint8_t> inserted = good;
            // The places lie before the trailer, so the insertion moves it along whole. It is
            // still the end of the file, but now stands over other content.
            inserted.insert(inserted.begin() + static_cast<long>(at), n, uint8_t(0x5a));
            expectRefusedCode(inserted, GAMELOAD_CHECKSUM,
                              std::to_string(n) + " bytes inserted at " + std::to_string(at));
            // The removed range must end before the trailer, or its tag would be cut as well and
            // another code would follow. With a body of 50000 bytes and a place at 49500, removing
            // 1 byte is tried and removing 1000 is skipped.
            if (at + n > body) continue;
            std::vector<uint8_t> removed = good;
            removed.erase(removed.begin() + static_cast<long>(at), removed.begin() + static_cast<long>(at + n));
            expectRefusedCode(removed, GAMELOAD_CHECKSUM,
                              std::to_string(n) + " bytes removed at " + std::to_string(at));
        }
    }
    EXPECT_EQ(before, saveTestGameHash()) << "inserted and removed bytes";
    // Every count field at 0, -1 and INT32_MAX: refused by the trailer; in a file sealed
    // again over the damage (a forged file), by the parser or the checks.
    const char* counted[] = {"owners",    "planets",       "research fields", "technologies", "personnel",
                             "audiences", "council bills", "AI plans",        "fleets",       "squadrons",
                             "ships",     "reforms",       "storylines",      "reports"};
    for (const char* name : counted) {
        const CSaveTestBlock b = saveTestBlock(good, name);
        for (int32_t value : {0, -1, INT32_MAX}) {
            // A block that is empty in this game already has the count 0, and writing the same
            // value again would leave a good file.
            if (saveTestInt(good, b.start) == value) continue;  // no damage
            std::vector<uint8_t> bytes = good;
            saveTestSetInt(bytes, b.start, value);
            const std::string what = std::string(name) + " count " + std::to_string(value);
            expectRefusedCode(bytes, GAMELOAD_CHECKSUM, what);
            // More reports than a page holds: the reports are given up, the game loads
            // (checked apart, below, as it replaces the game).
            if (std::string(name) == "reports" && value == INT32_MAX) continue;
            // With a new seal over the damage the trailer matches, so the refusal has to come from
            // reading the blocks. A wrong count also shifts where all later blocks are read.
            const int32_t code = loadBytes(saveTestResealed(bytes));
            // The exact code depends on the block and the value, so any refusal will do.
            // GAMELOAD_REPORTS is ruled out too, because it means that the game was loaded and
            // just the reports were given up.
            EXPECT_TRUE(code != GAMELOAD_OK && code != GAMELOAD_REPORTS) << what << " (forged): " << code;
        }
    }
    EXPECT_EQ(before, saveTestGameHash()) << "counts";
    // Garbage after the trailer, and a trailer over a file that already had one.
    for (size_t n : {size_t(1), size_t(16), size_t(100)}) {
        std::vector<uint8_t> bytes = good;
        bytes.insert(bytes.end(), n, uint8_t(0xa5));
        // The garbage now takes the end of the file, where the trailer is looked for. The true
        // trailer and the garbage are both left over behind the reports.
        expectRefusedCode(bytes, GAMELOAD_TRAILING, std::to_string(n) + " bytes of garbage at the end");
    }
    std::vector<uint8_t> twice = good;
    // The outer trailer is valid over everything before it. The inner one is then part of the
    // content and remains as stray bytes after the last report.
    saveAppendTrailer(twice);
    expectRefusedCode(twice, GAMELOAD_TRAILING, "sealed twice");
    EXPECT_EQ(before, saveTestGameHash()) << "garbage";
    // After all that, the good file loads, verified; a forged report count drops the reports.
    logResetRun();
    EXPECT_EQ(GAMELOAD_OK, loadBytes(good));
    // A load of a file without a trailer logs a line with these words, so their absence shows that
    // this file was verified.
    EXPECT_FALSE(logged("integrity trailer"));
    std::vector<uint8_t> manyReports = good;
    saveTestSetInt(manyReports, saveTestBlock(good, "reports").start, INT32_MAX);
    // Kept for the end because this load succeeds as far as the game goes and replaces it.
    EXPECT_EQ(GAMELOAD_REPORTS, loadBytes(saveTestResealed(manyReports)));
}

// Puts impossible numbers into fields whose bytes parse well, so that the check of values is what
// refuses them. Each damage is tried with and without a trailer, and the answer must be the same.
TEST_F(SaveDamageTest, ValuesNoGameHoldsAreRefused)
{
    playGame(23, 2);
    const std::vector<uint8_t> good = saveBytes();
    const CSaveTestBlock planetsBlock = saveTestBlock(good, "planets");
    const CSaveTestBlock ownersBlock = saveTestBlock(good, "owners");
    const CSaveTestBlock gameBlock = saveTestBlock(good, "game");
    // The fields are given by offsetof here, so these offsets follow the records when their layout
    // changes.
    const auto planetField = [&](int32_t planet, size_t field) {
        return recordAt(planetsBlock, 4, sizeof(CPlanet), static_cast<size_t>(planet), field);
    };
    const auto ownerField = [&](int32_t owner, size_t field) {
        return recordAt(ownersBlock, 4, sizeof(COwner), static_cast<size_t>(owner), field);
    };
    // Copies the bytes of the float, as the offset into the byte vector need not be aligned for
    // one.
    const auto setFloat = [](std::vector<uint8_t>& b, size_t at, float v) { std::memcpy(b.data() + at, &v, sizeof v); };
    const int32_t capital = game.capitalPlanet;
    struct Case {
        const char* what;
        std::function<void(std::vector<uint8_t>&)> damage;
    };
    const std::vector<Case> cases = {
        {"a population of -16,777,216",
         [&](std::vector<uint8_t>& b) {
             saveTestSetInt(b, planetField(capital, offsetof(CPlanet, population) + 8), -16777216);
         }},
        {"negative cities",
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, planetField(3, offsetof(CPlanet, cities)), -1); }},
        {"negative rebel support",
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, planetField(4, offsetof(CPlanet, rebelSupport)), -5); }},
        {"communication band 0", [&](std::vector<uint8_t>& b) { b[planetField(2, offsetof(CPlanet, commBand))] = 0; }},
        {"development level NaN",
         [&](std::vector<uint8_t>& b) {
             // NaN compares false with every number, so a test such as v < 0 does not catch it. A
             // check has to ask for a finite value or be written so that a false comparison
             // refuses.
             setFloat(b, planetField(5, offsetof(CPlanet, developmentLevel)), std::nanf(""));
         }},
        {"culture share infinite",
         [&](std::vector<uint8_t>& b) { setFloat(b, planetField(6, offsetof(CPlanet, cultureShares) + 8), INFINITY); }},
        {"owner growth factor NaN",
         [&](std::vector<uint8_t>& b) { setFloat(b, ownerField(16, offsetof(COwner, growthFactor)), std::nanf("")); }},
        {"owner planet count negative",
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, ownerField(1, offsetof(COwner, planetCount)), -2); }},
        {"owner population negative",
         [&](std::vector<uint8_t>& b) { saveTestSetInt(b, ownerField(1, offsetof(COwner, populationOwnRace)), -1); }},
        {"focus points NaN",
         [&](std::vector<uint8_t>& b) { setFloat(b, gameBlock.start + offsetof(CGame, focusPoints), std::nanf("")); }},
    };
    for (const Case& c : cases) {
        // Sealed over the damage (a forged file), and as an older build's file without trailer.
        std::vector<uint8_t> bytes = saveTestWithoutTrailer(good);
        // The damage comes before the seal. In the other order the trailer would refuse the file
        // and the value would never be looked at.
        c.damage(bytes);
        expectRefused(saveTestResealed(bytes), GAMELOAD_BAD_VALUE, std::string(c.what) + ", sealed");
        expectRefused(bytes, GAMELOAD_BAD_VALUE, std::string(c.what) + ", no trailer");
        // The log starts afresh with each load, so this is the line of the second one, without
        // trailer. It gives the result code as a number.
        EXPECT_TRUE(logged("[gameLoad] \"test\" refused (-18): ")) << c.what;
    }
}

// Forges both ends of the int32 range into the stored bonuses of all owners and of the game, and
// expects a normal load.
TEST_F(SaveDamageTest, ExtremeStoredBonusesLoadWithoutOverflow)
{
    // Bonus tables are rebuilt after a load, but the ship models are recomputed from the
    // stored ones first: values at the ends of the int32 range must saturate, not wrap
    // (found by fuzzing: the sum of a squadron's scanners overflowed).
    playGame(25, 1);
    std::vector<uint8_t> bytes = saveTestWithoutTrailer(saveBytes());
    const CSaveTestBlock ownersBlock = saveTestBlock(bytes, "owners");
    const CSaveTestBlock gameBlock = saveTestBlock(bytes, "game");
    for (int32_t value : {INT32_MAX, INT32_MIN}) {
        // Each round starts from the bytes of the played game, not from what the round before has
        // loaded.
        std::vector<uint8_t> forged = bytes;
        // Fills 16 int32 bonuses in each owner slot. Bonus 3 lies 4 * 3 = 12 bytes into the table.
        for (int32_t o = 0; o < OWNER_SLOTS; ++o)
            for (int32_t bonus = 0; bonus < 16; ++bonus)
                saveTestSetInt(forged,
                               recordAt(ownersBlock, 4, sizeof(COwner), static_cast<size_t>(o),
                                        offsetof(COwner, COMBATBONUS) + 4 * static_cast<size_t>(bonus)),
                               value);
        for (int32_t bonus : {GBONUS_SHIP_COST, GBONUS_SHIP_COST_RARE, 9})
            saveTestSetInt(forged, gameBlock.start + offsetof(CGame, GBONUS) + 4 * static_cast<size_t>(bonus), value);
        // Sealed again so that the load is refused neither by the trailer nor noted as unverified.
        // The extreme bonuses are no reason to refuse a file, so the plain success code is
        // expected.
        EXPECT_EQ(GAMELOAD_OK, loadBytes(saveTestResealed(forged))) << value;
    }
}

// Loads the same game without its trailer, counts the log lines about it, and then saves again to
// see the trailer return.
TEST_F(SaveDamageTest, AFileWithoutTrailerLoadsUnverifiedWithOneLine)
{
    playGame(24, 1);
    const std::vector<uint8_t> sealed = saveBytes();
    const std::vector<uint8_t> older = saveTestWithoutTrailer(sealed);
    // Proves that a trailer was really taken off, as the helper returns the bytes unchanged when
    // it finds no tag.
    ASSERT_EQ(older.size() + sizeof(CSaveTrailer), sealed.size());
    const uint64_t played = saveTestGameHash();
    // Leaves the played game before loading, so that the equal hash below can come from nothing
    // but the file.
    startAgain();
    logResetRun();
    EXPECT_EQ(GAMELOAD_OK, loadBytes(older));
    EXPECT_EQ(played, saveTestGameHash());
    // Counting the stored messages shows that the note is logged exactly once, which a search for
    // the line alone would not.
    int32_t lines = 0;
    for (const CLogMessage& m : engineLog.stored)
        lines += m.text.find("integrity trailer") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1);
    EXPECT_TRUE(logged("[gameLoad] \"test\" has no integrity trailer (a save of an older build): loaded unverified\n"));
    // Saved again, it has its trailer.
    std::vector<uint8_t> again = saveBytes();
    // Both are filled in by the call below: the length of the sealed content, and a description
    // when the trailer does not match.
    size_t body = 0;
    std::string damage;
    EXPECT_EQ(saveFindTrailer(again.data(), again.size(), body, damage), SAVE_TRAILER_OK);
}

// Goes through the load by file name instead of from memory, with names that must be turned down
// before any save content is used. One hash taken at the start covers all of them.
TEST_F(SaveDamageTest, MissingAndOversizedFilesAreRefused)
{
    playGame(4, 1);
    const uint64_t before = saveTestGameHash();
    EXPECT_EQ(GAMELOAD_CANNOT_OPEN, gameLoad("nowhere/missing.sav"));
    EXPECT_TRUE(logged("[gameLoad] Failed to open file \"nowhere/missing.sav\" (file not found).\n"));
    // An empty name and a null pointer must give the same code as a missing file, and the null
    // must not be read.
    EXPECT_EQ(GAMELOAD_CANNOT_OPEN, gameLoad(""));
    EXPECT_EQ(GAMELOAD_CANNOT_OPEN, gameLoad(nullptr));
    // A folder or a pipe named like a save is refused with its cause, never waited on.
    folders->writeFile("folder.sav/keep", "");
    EXPECT_EQ(GAMELOAD_CANNOT_OPEN, gameLoad("folder.sav"));
    EXPECT_TRUE(logged("[gameLoad] Failed to open file \"folder.sav\" (not a regular file).\n"));
    // Opening a pipe for reading normally blocks until something opens it for writing. The loader
    // has to look at the kind of file first, or this test would hang.
    ASSERT_EQ(mkfifo((folders->gameFolder() + "pipe.sav").c_str(), 0600), 0);
    EXPECT_EQ(GAMELOAD_CANNOT_OPEN, gameLoad("pipe.sav"));
    EXPECT_TRUE(logged("[gameLoad] Failed to open file \"pipe.sav\" (not a regular file).\n"));
    // A sparse file larger than any save is refused before it is read.
    const std::string huge = folders->gameFolder() + "huge.sav";
    folders->writeFile(huge, "VK2SAV");
    // Growing the file by resizing adds zeros without writing them, so the test stays quick. One
    // byte over SAVE_FILE_MAX is the smallest size to be refused.
    std::filesystem::resize_file(huge, SAVE_FILE_MAX + 1);
    EXPECT_EQ(GAMELOAD_TOO_LARGE, gameLoad(huge.c_str()));
    EXPECT_EQ(before, saveTestGameHash());
}

// A report count above what a page holds costs the reports and nothing else. The game around them
// must arrive whole.
TEST_F(SaveDamageTest, TooManyReportsLoseOnlyTheReports)
{
    playGame(6, 1);
    std::vector<uint8_t> bytes = saveBytes();
    const CSaveTestBlock reports = saveTestBlock(bytes, "reports");
    saveTestSetInt(bytes, reports.start, 512);
    // Without a new seal the changed count would be refused as a checksum error and never reach
    // the reading of the reports.
    bytes = saveTestResealed(bytes);
    // Remembered before the game is left, as the loaded game has to be back at this turn.
    const int32_t turn = game.turn;
    startAgain();
    logResetRun();
    EXPECT_EQ(GAMELOAD_REPORTS, loadBytes(bytes));
    EXPECT_TRUE(logged("Report Load/Save numReports is too high - ABORTED - savefile corrupted\n"));
    EXPECT_EQ(reportPage.count, 0);
    EXPECT_EQ(game.turn, turn);
    // An empty string means that no invariant is broken, so the game is fit to go on without its
    // reports.
    EXPECT_EQ(turnCheckInvariants(), "");
}

// One text that is too long is shortened and the report kept, unlike a bad count, which drops the
// whole page. The load still returns GAMELOAD_REPORTS, so the caller learns of the loss.
TEST_F(SaveDamageTest, OverlongReportTextIsCutAndReported)
{
    playGame(6, 1);
    // Leaves the page with a single report, so the block built by hand below stands for the whole
    // page.
    reportsClear();
    reportAdd(3, "Short", "%s", "text");
    std::vector<uint8_t> bytes = saveBytes();
    const CSaveTestBlock reports = saveTestBlock(bytes, "reports");
    // Rebuild the one report with a 5000-byte text.
    bytes.resize(reports.start);
    CSaveWriter w;
    w.putInt(1);
    // The six int32 before the title, with the category first: 2 is the category and 3 the kind.
    for (int32_t v : {2, 3, 0, 0, 0, 0}) w.putInt(v);
    w.putInt(5);
    w.put("Short", 5);
    w.putZeros(1);
    // Length, bytes and closing zero agree with one another, so the text is well formed and just
    // longer than REPORT_TEXT_MAX allows.
    w.putInt(5000);
    w.bytes.insert(w.bytes.end(), 5000, 'z');
    w.putZeros(1);
    bytes.insert(bytes.end(), w.bytes.begin(), w.bytes.end());
    logResetRun();
    EXPECT_EQ(GAMELOAD_REPORTS, loadBytes(bytes));
    EXPECT_TRUE(logged("Load/Save report - load/save failed (string too long)\n"));
    EXPECT_TRUE(logged("Load/Save error (reports)\n"));
    ASSERT_EQ(reportPage.count, 1);
    // The first REPORT_TEXT_MAX letters are kept and the rest is dropped.
    EXPECT_EQ(reportPage.reports[1].text, std::string(REPORT_TEXT_MAX, 'z'));
    EXPECT_EQ(reportPage.reports[1].category, REPORT_CAT_EVENTS);
}

// Puts unfit file names into the running game and saves it, so the file is properly sealed and the
// names alone are wrong. The load must accept the game and replace the names.
TEST_F(SaveDamageTest, StoredFileNamesOutsideTheDataFolderAreReplaced)
{
    playGame(8, 1);
    // Kept from before the change, since the load is expected to bring back exactly these names
    // for the empire.
    const std::string crest = owners[OWNER_EMPIRE].crest;
    const std::string portrait = owners[OWNER_EMPIRE].portrait;
    ASSERT_EQ(crest.rfind("data/", 0), 0u);
    std::strcpy(owners[OWNER_EMPIRE].crest, "../../etc/passwd");
    std::strcpy(owners[OWNER_EMPIRE].portrait, "/etc/shadow");
    // This name does begin with data/ but climbs out again through its "..", so looking at the
    // prefix alone would let it pass.
    std::strcpy(owners[OWNER_ARACHNIDS].crestSmall, "data/../../secret.png");
    std::strcpy(owners[OWNER_NONE].portrait, "C:\\x.png");  // the owner file names no portrait for it
    const std::vector<uint8_t> bytes = saveBytes();
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
    EXPECT_EQ(std::string(owners[OWNER_EMPIRE].crest), crest);
    EXPECT_EQ(std::string(owners[OWNER_EMPIRE].portrait), portrait);
    // Just the folder is checked here, as the test did not keep the name this owner had before.
    EXPECT_EQ(std::string(owners[OWNER_ARACHNIDS].crestSmall).rfind("data/", 0), 0u);
    EXPECT_EQ(std::string(owners[OWNER_NONE].portrait).rfind("data/images/portrait/", 0), 0u);
    EXPECT_TRUE(logged("is not a data file"));
}
