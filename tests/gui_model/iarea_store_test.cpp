// iarea_store_test.cpp: the interface-area store: lookup, round trip, and damaged files.
#include "gui/model/iarea_store.h"

#include "engine/core/log.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <fstream>

namespace fs = std::filesystem;

namespace {

/** A temporary folder for one test. */
class AreaStoreTest : public ::testing::Test {
protected:
    // Set in SetUp, so a test body can rely on the folder existing and being empty.
    fs::path dir;
    void SetUp() override
    {
        // The process id and the test name together keep test processes that run at the same time
        // out of each other's folders.
        dir = fs::temp_directory_path() / ("vk_iarea_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id would bring old files into this
        // test, so it is removed before being created again.
        fs::remove_all(dir);
        fs::create_directories(dir);
        // areaStore() gives the one store that the tests of a process share. It is emptied here
        // and again in TearDown, so domains left by one test can't change the counts or indices
        // another expects.
        areaStore().clear();
    }
    void TearDown() override
    {
        areaStore().clear();
        fs::remove_all(dir);
    }
    /** Writes raw bytes to a file of the folder. */
    std::string writeFile(const char* name, const std::string& bytes)
    {
        const fs::path p = dir / name;
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller gets the path and loads the file. Binary mode keeps newline bytes from
        // being translated.
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return p.string();
    }
};

/** Whether a logged message holds the text. */
bool logged(const char* text)
{
    // A match anywhere in a message is enough, so callers call logResetRun before the load they
    // want to check.
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

/** A little-endian int32. */
std::string le32(int32_t v)
{
    std::string s(4, '\0');
    // The shift works on the unsigned value, lowest byte first: le32(-5) gives the bytes FB FF FF
    // FF.
    for (int i = 0; i < 4; ++i)
        s[static_cast<size_t>(i)] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff);
    return s;
}

/** A store with two domains and a few entries. */
void fillSample(StorageInt& s)
{
    s.clear();
    s.selectDomain("iWindow");
    int32_t v = 0;
    // The lookup creates the missing entry, which is what makes entries[0] valid on the next line.
    // The three outputs that aren't needed are passed as null.
    s.getVariables("tabs:y", &v, nullptr, nullptr, nullptr);
    s.domains[0].entries[0].value[0] = 12;
    s.domains[0].entries[0].value[3] = -7;
    s.getVariables("exitButton:pos", &v, nullptr, nullptr, nullptr);
    // The two extreme int32 values show whether a save and load keeps all 32 bits and the sign.
    s.domains[0].entries[1].value[1] = INT32_MIN;
    s.selectDomain("other");
    s.getVariables("x", &v, nullptr, nullptr, nullptr);
    s.domains[1].entries[0].value[2] = INT32_MAX;
}

}  // namespace

TEST_F(AreaStoreTest, MissingEntriesAreCreatedWithZerosAndSaved)
{
    StorageInt& s = areaStore();
    // 99 is a marker: a new entry reads as zeros, so an output that still holds 99 was not
    // written.
    int32_t a = 99, b = 99, c = 99, d = 99;
    s.getVariables("tabs:y", &a, &b, &c, &d);  // no domain selected: outputs untouched
    EXPECT_EQ(a, 99);

    areaSelectDomain("iWindow");
    s.getVariables("tabs:y", &a, &b, &c, &d);
    EXPECT_EQ(a + b + c + d, 0);
    ASSERT_EQ(s.domains.size(), 1u);
    ASSERT_EQ(s.domains[0].entries.size(), 1u);
    // The value is changed directly in the record, so the next lookup has to return 5 from the
    // existing entry. The entry count staying at 1 shows that no duplicate was made.
    s.domains[0].entries[0].value[1] = 5;
    areaGetVariables2("tabs:y", &a, &b);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(s.domains[0].entries.size(), 1u);

    EXPECT_EQ(s.getValue(0, 0, 1), 5);
    // Indices outside the store read as 0: value 4 when the slots are 0 to 3, domain 1 when there
    // is one domain, and entry -1.
    EXPECT_EQ(s.getValue(0, 0, 4), 0);
    EXPECT_EQ(s.getValue(1, 0, 0), 0);
    EXPECT_EQ(s.getValue(0, -1, 0), 0);

    const std::string path = (dir / "a.dat").string();
    ASSERT_TRUE(arSave(path.c_str()));
    // Emptied before the load, so the 5 and the name checked below can only come from the file.
    s.clear();
    ASSERT_EQ(arLoad(path.c_str()), AREA_LOAD_OK);
    EXPECT_EQ(s.getValue(0, 0, 1), 5);
    EXPECT_STREQ(s.domains[0].entries[0].name, "tabs:y");
}

TEST_F(AreaStoreTest, RoundTripKeepsEveryValueAndName)
{
    fillSample(areaStore());
    const std::string bytes = areaSerialize(areaStore());
    // A 4-byte domain count, then 37 bytes per domain (33 for the name, 4 for its entry count) and
    // 68 per entry. With 2 domains and 3 entries that is 4 + 74 + 204 = 282 bytes.
    EXPECT_EQ(bytes.size(), 4u + 2 * 37 + 3 * 68);
    const std::string path = writeFile("r.dat", bytes);
    areaStore().clear();
    ASSERT_EQ(arLoad(path.c_str()), AREA_LOAD_OK);
    EXPECT_EQ(areaSerialize(areaStore()), bytes);
    EXPECT_EQ(areaStore().getValue(0, 1, 1), INT32_MIN);
    EXPECT_EQ(areaStore().getValue(1, 0, 2), INT32_MAX);
    // A load leaves no domain selected, so a caller must select one before looking up entries.
    EXPECT_EQ(areaStore().selected, -1);

    // An empty store is a domain count of 0, and loading it empties the store.
    StorageInt empty;
    EXPECT_EQ(areaSerialize(empty), le32(0));
    const std::string emptyPath = writeFile("e.dat", le32(0));
    ASSERT_EQ(arLoad(emptyPath.c_str()), AREA_LOAD_OK);
    EXPECT_TRUE(areaStore().domains.empty());
}

TEST_F(AreaStoreTest, EveryTruncationIsRejectedAndLeavesTheStore)
{
    StorageInt sample;
    fillSample(sample);
    const std::string bytes = areaSerialize(sample);
    fillSample(areaStore());
    const std::string before = areaSerialize(areaStore());
    // The loop stops one byte short of the full 282, since the whole file is valid. The cut at 0
    // is an empty file, which counts as damaged and not as missing.
    for (size_t n = 0; n < bytes.size(); ++n) {
        const std::string path = writeFile("t.dat", bytes.substr(0, n));
        logResetRun();
        EXPECT_EQ(arLoad(path.c_str()), AREA_LOAD_DAMAGED) << "cut at " << n;
        // This stops the test at the first change to the store, because each later cut is compared
        // with the same earlier content.
        ASSERT_EQ(areaSerialize(areaStore()), before) << "cut at " << n;
        EXPECT_TRUE(logged("damaged file: ")) << "cut at " << n;
    }
}

TEST_F(AreaStoreTest, DamagedCountsAndNamesAreRejected)
{
    std::string name33(33, '\0');
    std::memcpy(&name33[0], "dom", 3);
    std::string entry(68, '\0');
    std::memcpy(&entry[0], "e", 1);
    // One domain with one entry, 4 + 33 + 4 + 68 = 109 bytes. It is loaded first to prove that it
    // is accepted, so each case below fails because of its own change.
    const std::string good = le32(1) + name33 + le32(1) + entry;
    ASSERT_EQ(arLoad(writeFile("g.dat", good).c_str()), AREA_LOAD_OK);

    std::string unterminatedDomain = good;
    // Offset 4 skips the domain count. All 33 name bytes are filled, which leaves no room for the
    // ending NUL.
    std::memset(&unterminatedDomain[4], 'x', 33);
    std::string unterminatedEntry = good;
    // Offset 41 skips the domain count (4) and the domain's name and entry count (37), and so
    // lands on the entry's name.
    std::memset(&unterminatedEntry[4 + 37], 'y', 33);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"huge domain count", le32(INT32_MAX) + name33 + le32(0)},
        {"negative domain count", le32(-1)},
        {"huge entry count", le32(1) + name33 + le32(INT32_MAX) + entry},
        {"entry count one too many", le32(1) + name33 + le32(2) + entry},
        {"negative entry count", le32(1) + name33 + le32(-5)},
        {"domain name without NUL", unterminatedDomain},
        {"entry name without NUL in 33 bytes", unterminatedEntry},
        {"bytes after the last domain", good + "z"},
    };
    for (const auto& c : cases) {
        fillSample(areaStore());
        logResetRun();
        EXPECT_EQ(arLoad(writeFile("d.dat", c.bytes).c_str()), AREA_LOAD_DAMAGED) << c.what;
        // The sample has two domains and the good file only one, so a count of 2 shows that the
        // store was not replaced.
        EXPECT_EQ(areaStore().domains.size(), 2u) << c.what;
        EXPECT_TRUE(logged("damaged file: ")) << c.what;
    }
    fillSample(areaStore());
    EXPECT_EQ(arLoad((dir / "missing.dat").string().c_str()), AREA_LOAD_MISSING);
    EXPECT_EQ(areaStore().domains.size(), 2u);
}

TEST_F(AreaStoreTest, NamesCompactAndSelection)
{
    StorageInt& s = areaStore();
    const std::string longName(40, 'n');
    // A name field has 33 bytes, so 32 characters and the NUL fit. A longer domain name is refused
    // outright, and no domain is created or selected.
    s.selectDomain(longName.c_str());  // refused
    EXPECT_TRUE(s.domains.empty());
    EXPECT_EQ(s.selected, -1);

    s.selectDomain("d");
    int32_t v = 0;
    const int32_t tooLongBefore = logPrintStored(false, 0, 0, 0, "[StorageInt:_] nameID is too long!");
    // A too long entry name is handled differently from a domain name: it is logged and cut to its
    // first 32 characters, and the entry is still created.
    s.getVariables(longName.c_str(), &v, nullptr, nullptr, nullptr);
    EXPECT_EQ(logPrintStored(false, 0, 0, 0, "[StorageInt:_] nameID is too long!"), tooLongBefore + 1);
    ASSERT_EQ(s.domains[0].entries.size(), 1u);
    EXPECT_EQ(std::strlen(s.domains[0].entries[0].name), 32u);
    // The 40 characters have to match the 32 stored ones, or each lookup would add another entry.
    s.getVariables(longName.c_str(), &v, nullptr, nullptr, nullptr);  // found again by its stored name
    EXPECT_EQ(s.domains[0].entries.size(), 1u);

    s.getVariables("keep", &v, nullptr, nullptr, nullptr);
    s.getVariables("zero", &v, nullptr, nullptr, nullptr);
    // The entries are now the long name, "keep" and "zero", and only "keep" gets a value other
    // than 0. compact() drops the two that are all zeros, so "keep" moves from index 1 to 0 and
    // the old indices no longer hold.
    s.domains[0].entries[1].value[2] = 3;
    s.compact();
    ASSERT_EQ(s.domains[0].entries.size(), 1u);
    EXPECT_STREQ(s.domains[0].entries[0].name, "keep");
    // compact() also drops the selection, so a domain has to be selected again before the next
    // lookup.
    EXPECT_EQ(s.selected, -1);

    s.selectDomain("e");
    // "d" outlived the compaction at index 0 and "e" was added after it, so selecting "d" again
    // finds the old domain instead of adding a third.
    s.selectDomain("d");
    EXPECT_EQ(s.selected, 0);
    EXPECT_EQ(s.selectedName, "d");
}
