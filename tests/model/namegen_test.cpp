// namegen_test.cpp: the name file format, loading by people groups, random names from
// a seed, the failure results, and the name files the game ships.
#include "engine/core/dice.h"
#include "engine/core/log.h"
#include "game/flow/gamestate.h"
#include "game/model/namegen.h"
#include "tests/support/core/temp_folders.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

/** Whether a stored log message contains the text. */
bool logged(const std::string& text)
{
    // Messages pile up in engineLog.stored, so a match may come from any earlier step of the same
    // test. A test that needs to show a message is absent has to clear the list first.
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

/** The names nameGenParse finds in the bytes. */
std::vector<std::string> parse(const std::string& data)
{
    // The length is passed along with the pointer, so the parser works on an exact byte range and
    // the cases can hold any byte value.
    std::vector<std::string> out;
    nameGenParse(data.data(), data.size(), out);
    return out;
}

// Tests write small name files into the temporary folders and then load them into the global
// nameGen, either by init, by loadTable or by the first call of nameGenerator. The resets empty
// that shared state, so a test sees only the names it wrote itself.
class NameGenTest : public ::testing::Test {
protected:
    CTempFolders folders_{false};
    /** Each test starts and ends with a clean game state. */
    void SetUp() override { gameStateResetAll(); }
    void TearDown() override { gameStateResetAll(); }

    /** Writes the three name files of people c. */
    void writePeople(int c, const std::string& last, const std::string& male, const std::string& female)
    {
        // The people's number is part of the folder name, and each of the three files fills a
        // table of its own.
        const std::string dir = "data/ng_people/ng_people_" + std::to_string(c) + "/";
        folders_.writeFile(dir + "ng_lastname.txt", last);
        folders_.writeFile(dir + "ng_firstname_m.txt", male);
        folders_.writeFile(dir + "ng_firstname_f.txt", female);
    }
};

}  // namespace

TEST_F(NameGenTest, NamesAreRunsOfPrintableBytes)
{
    // These two lengths sit on either side of the limit: 251 bytes are kept, 252 are dropped with
    // a log message. Parsing goes on after a dropped name, so "Ok" is still found.
    const std::string long251(251, 'x');
    const std::string long252(252, 'y');
    struct Case {
        std::string data;
        std::vector<std::string> names;
    };
    // Any byte outside the printable run ends a name, and a run of such bytes yields no empty
    // names. Byte 0x7f counts as part of a name, unlike 0x80 and above.
    const Case cases[] = {
        {"Alpha\r\nBeta\r\n", {"Alpha", "Beta"}},
        {"Alpha\r\nBeta", {"Alpha"}},                    // the last name needs a line break
        {std::string("Al\x80pha\n", 7), {"Al", "pha"}},  // bytes 128..255 split names
        {"New Hope\n", {"New Hope"}},                    // spaces belong to the name
        {std::string("a\x7f\n", 3), {std::string("a\x7f", 2)}},
        {"\n\n\r\t", {}},
        {"", {}},
        {long251 + "\n", {long251}},
        {long252 + "\nOk\n", {"Ok"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.names, parse(c.data)) << c.data.size();
    EXPECT_TRUE(logged("CNameGenerator: error, string too long"));
}

TEST_F(NameGenTest, AFileCutAtEveryByteKeepsTheNamesOfItsWholeLines)
{
    const std::string file = "Aldebaran\r\nNew Hope\nCyr\r\nVess Kel\n";
    const std::vector<std::string> all = {"Aldebaran", "New Hope", "Cyr", "Vess Kel"};
    // Runs from the empty file to the whole one, both included, so a cut also falls inside each
    // name and between \r and \n.
    for (size_t cut = 0; cut <= file.size(); ++cut) {
        std::vector<std::string> whole;
        size_t from = 0;
        for (const std::string& name : all) {
            // The search starts where the previous name ended, so end is the index of this name's
            // first line break byte. For "Aldebaran" that is 9: a cut at 9 loses the name, a cut
            // at 10 keeps it, as the \r alone is enough.
            const size_t end = file.find(name, from) + name.size();
            if (end < cut) whole.push_back(name);  // its line break lies before the cut
            from = end;
        }
        EXPECT_EQ(parse(file.substr(0, cut)), whole) << "cut at " << cut;
    }
}

TEST_F(NameGenTest, InitLoadsPlanetSetsAndThePeoplesOfEachGroup)
{
    folders_.writeFile("data/ng_planet0.txt", "Inner A\nInner B\n");
    folders_.writeFile("data/ng_planet1.txt", "Outer A\n");
    // Group 2 is left out and people 3 and 4 belong to no group, which lets the checks below tell
    // loaded entries from untouched ones.
    folders_.writeFile("data/ng_people/ng_people.ini",
                       "[group1]\nstart=1\nend=2\ndominant=2\n[group3]\nstart=5\nend=5\ndominant=5\n");
    writePeople(1, "Last1\n", "Male1\n", "Female1\n");
    writePeople(2, "Last2a\nLast2b\n", "Male2\n", "Female2\n");
    writePeople(5, "Last5\n", "Male5\n", "Female5\n");
    nameGen.init();
    EXPECT_EQ(1, nameGen.loaded);
    EXPECT_EQ((std::vector<std::string>{"Inner A", "Inner B"}), nameGen.tables[NAMEGEN_PLANETS_INNER]);
    EXPECT_EQ((std::vector<std::string>{"Outer A"}), nameGen.tables[NAMEGEN_PLANETS_OUTER]);
    EXPECT_EQ(2, nameGen.groups[1].dominant);
    // A group missing from the file keeps start 0, which marks it as not set.
    EXPECT_EQ(0, nameGen.groups[2].start);
    EXPECT_EQ(5, nameGen.groups[3].end);
    EXPECT_EQ(2u, nameGen.tables[nameGenLastNameTable(2)].size());
    EXPECT_EQ("Female5", nameGen.tables[nameGenFemaleTable(5)][0]);
    EXPECT_TRUE(nameGen.tables[nameGenLastNameTable(3)].empty());  // in no group
    EXPECT_TRUE(nameGen.tables[0].empty());
}

TEST_F(NameGenTest, DefaultGroupsLoadPeopleZeroAndPeopleOneGivesError)
{
    writePeople(0, "Zlast\n", "Zmale\n", "Zfemale\n");
    // No ng_people.ini was written, so the built-in groups apply. People 0 is loaded into its own
    // table, yet asking for people 0 reads the tables of people 1, which are empty here.
    EXPECT_STREQ("ERROR", nameGenerator(0, 0, 0));  // loads, then people 0 means people 1
    EXPECT_EQ(1, nameGen.loaded);
    EXPECT_EQ("Zlast", nameGen.tables[10][0]);
    EXPECT_TRUE(logged("[nameGenerator] - name table empty"));
}

TEST_F(NameGenTest, NamesRepeatFromASeedWithLastNameDrawnFirst)
{
    folders_.writeFile("data/ng_people/ng_people.ini", "[group1]\nstart=1\nend=1\n");
    writePeople(1, "L0\nL1\nL2\nL3\nL4\n", "M0\nM1\nM2\n", "F0\nF1\nF2\nF3\n");
    for (uint32_t seed : {1u, 77u, 4242u}) {
        // The test makes the same draws itself, then sets the seed again so that the generator
        // repeats them. The ranges must match the table sizes, 0..4 for five last names and 0..2
        // for three male names, and the order of the draws matters.
        randomSetSeed(seed);
        const int32_t i = randomRange(0, 4);
        const int32_t j = randomRange(0, 2);
        randomSetSeed(seed);
        EXPECT_EQ("M" + std::to_string(j) + " L" + std::to_string(i), std::string(nameGenerator(0, 1, 0)));
        randomSetSeed(seed);
        const int32_t i2 = randomRange(0, 4);
        const int32_t j2 = randomRange(0, 3);
        randomSetSeed(seed);
        // Mode 1 returns only the first name, but the last name is still drawn before it: the
        // expected index is the second draw. Skipping the unused draw would change the names that
        // a seed gives.
        EXPECT_EQ("F" + std::to_string(j2), std::string(nameGenerator(1, 0, 1)));  // people 0 is people 1
        randomSetSeed(seed);
        EXPECT_EQ("L" + std::to_string(i2), std::string(nameGenerator(1, 1, 2)));
    }
}

TEST_F(NameGenTest, BadModesAndPeopleLeaveTheBufferAndLog)
{
    folders_.writeFile("data/ng_people/ng_people.ini", "[group1]\nstart=1\nend=1\n");
    writePeople(1, "Last\n", "Male\n", "Female\n");
    const char* first = nameGenerator(0, 1, 1);
    EXPECT_STREQ("Male", first);
    // Compares pointers, not text: the result lives in one shared buffer, so a caller that keeps a
    // name has to copy it before the next call.
    EXPECT_EQ(first, nameGenerator(0, 1, 3));  // the same buffer, unchanged
    EXPECT_STREQ("Male", first);
    EXPECT_TRUE(logged("[nameGenerator] - INVALID mode!"));
    // Clears the message left by mode 3, so the next check can show that mode -1 logs nothing of
    // the kind.
    engineLog.stored.clear();
    EXPECT_STREQ("Male", nameGenerator(0, 1, -1));
    EXPECT_FALSE(logged("INVALID"));
    // An unusable people number does overwrite the buffer, in contrast to a bad mode.
    EXPECT_STREQ("ERROR", nameGenerator(0, 1000, 0));
    EXPECT_STREQ("ERROR", nameGenerator(0, -3, 0));
}

TEST_F(NameGenTest, TablesOutsideTheRangeAreRefused)
{
    folders_.writeFile("list.txt", "A\n");
    nameGen.loadTable(128, "list.txt");
    EXPECT_TRUE(logged("NameGenerator t(=128) out of range - ABORTED"));
    nameGen.loadTable(-1, "list.txt");
    // 127 is the last valid table index, one below the refused 128.
    nameGen.loadTable(127, "list.txt");
    EXPECT_EQ(1u, nameGen.tables[127].size());
    // A failed load empties the table instead of keeping the names of the earlier file.
    nameGen.loadTable(127, "missing.txt");
    EXPECT_TRUE(nameGen.tables[127].empty());
}

TEST_F(NameGenTest, HugeOrNegativeGroupRangesStayInsideTheTables)
{
    // Both ends lie far outside the tables. The range has to be cut before the loop over the
    // peoples, or it would run two billion times; people 38 is still loaded, and the first table
    // index past the end is logged.
    folders_.writeFile("data/ng_people/ng_people.ini", "[group1]\nstart=-5\nend=2000000000\n");
    writePeople(38, "L\n", "M\n", "F\n");
    nameGen.init();
    EXPECT_EQ(1u, nameGen.tables[nameGenFemaleTable(38)].size());
    EXPECT_TRUE(logged("NameGenerator t(=128) out of range - ABORTED"));
    EXPECT_TRUE(logged("too high"));
}

TEST(NameGenShippedTest, ShippedNameFilesNameTheLargestGalaxy)
{
    // This test stands outside the fixture, which holds only files written by the tests, so it has
    // to reset the global state itself before and after.
    CTempFolders folders;  // the repository's data
    gameStateResetAll();
    nameGen.init();
    const auto& inner = nameGen.tables[NAMEGEN_PLANETS_INNER];
    const auto& outer = nameGen.tables[NAMEGEN_PLANETS_OUTER];
    std::set<std::string> all;
    for (const auto* set : {&inner, &outer})
        for (const std::string& n : *set) {
            EXPECT_GE(n.size(), 3u);
            EXPECT_LE(n.size(), 31u) << n;  // fits a planet name field
            all.insert(n);
        }
    // A set drops duplicates, so equal counts prove that no name repeats within a list or between
    // the two.
    EXPECT_EQ(inner.size() + outer.size(), all.size()) << "planet names repeat";
    EXPECT_GE(all.size(), 1023u);  // more than the largest galaxy has planets
    // "ERROR" is what the generator returns on failure, so a planet of that name could not be told
    // from a failed call.
    EXPECT_EQ(0u, all.count("ERROR"));
    EXPECT_EQ(0u, all.count("NoName"));
    for (int g = 1; g <= 3; g++) {
        // A start of 0 would mean the group was not loaded, so the loop over its peoples is not
        // worth entering.
        ASSERT_GE(nameGen.groups[g].start, 1) << g;
        for (int c = nameGen.groups[g].start; c <= nameGen.groups[g].end; c++) {
            EXPECT_GE(nameGen.tables[nameGenLastNameTable(c)].size(), 20u) << c;
            EXPECT_GE(nameGen.tables[nameGenMaleTable(c)].size(), 20u) << c;
            EXPECT_GE(nameGen.tables[nameGenFemaleTable(c)].size(), 20u) << c;
            for (int gender : {0, 1}) EXPECT_STRNE("ERROR", nameGenerator(gender, c, 0));
        }
    }
    gameStateResetAll();
}
