// ini_test.cpp: the ini store: getters, defaults, case rules, the one cached document.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/ini.h"
#include "engine/core/log.h"
#include "tests/support/core/temp_folders.h"

namespace {

/** A game folder of its own holding "a.ini". */
class IniTest : public CTempFoldersTest {
protected:
    /** No repository data: the tests write their own files. */
    bool linkData() const override { return false; }
    /** Writes "a.ini" and keeps the log in the game folder. */
    void SetUp() override
    {
        CTempFoldersTest::SetUp();
        logsInGameFolder = 1;
        folders().writeFile("a.ini", "[Screen]\nwidth = 1280\nname = Vaskaron\nbig = 99999999999\nscale = 1.25\n");
    }
};

TEST_F(IniTest, GettersAndDefaults)
{
    struct Case {
        const char* section;
        const char* key;
        const char* def;
        const char* text;
        int32_t number;
    };
    const Case cases[] = {
        {"screen", "width", nullptr, "1280", 1280},  // section found in any letter case
        {"SCREEN", "WIDTH", "5", "1280", 1280},
        {"screen", "height", "768", "768", 768},
        {"screen", "height", nullptr, "0", 0},
        {"screen", "name", nullptr, "Vaskaron", 0},
        {"screen", "big", nullptr, "99999999999", INT32_MAX},  // clamped, never overflows
        {"nosection", "width", " 42abc", " 42abc", 42},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(iniGetString("a.ini", c.section, c.key, c.def), c.text) << c.section << "/" << c.key;
        EXPECT_EQ(iniGetInt("a.ini", c.section, c.key, c.def), c.number) << c.section << "/" << c.key;
    }
    EXPECT_FLOAT_EQ(iniGetFloat("a.ini", "screen", "scale"), 1.25f);
    EXPECT_FLOAT_EQ(iniGetFloat("a.ini", "screen", "missing", "1.00"), 1.0f);
}

TEST_F(IniTest, SettingTheSameValueLeavesTheDocumentUnmodified)
{
    iniSetString("a.ini", "screen", "width", "1280");
    EXPECT_FALSE(iniIsModified());
    iniSetInt("a.ini", "screen", "width", 1280);
    EXPECT_FALSE(iniIsModified());
    iniSetInt("a.ini", "screen", "width", 800);
    EXPECT_TRUE(iniIsModified());
}

TEST_F(IniTest, ChangesAreWrittenWhenAnotherFileIsUsed)
{
    folders().writeFile("b.ini", "[x]\ny = 1\n");
    iniSetInt("a.ini", "screen", "width", 800);
    iniSetFloat("a.ini", "screen", "zoom", 1.5f);
    EXPECT_EQ(folders().readFile("a.ini").find("800"), std::string::npos);  // not yet written
    EXPECT_EQ(iniGetInt("b.ini", "x", "y"), 1);
    const std::string written = folders().readFile("a.ini");
    EXPECT_NE(written.find("width = 800"), std::string::npos);
    EXPECT_NE(written.find("zoom = 1.500000"), std::string::npos);
    EXPECT_EQ(iniGetInt("a.ini", "screen", "width"), 800);
}

TEST_F(IniTest, OneDocumentIsCachedUntilAnotherFileIsUsed)
{
    folders().writeFile("b.ini", "[x]\ny = 1\n");
    // Each row: the file read, what is on disk before the read, the value read.
    const struct {
        const char* file;
        const char* rewrite;  // nullptr: the file stays as it is
        int32_t width;
    } steps[] = {
        {"a.ini", nullptr, 1280},
        {"a.ini", "[screen]\nwidth = 640\n", 1280},  // cached: the new text is not read
        {"b.ini", nullptr, -1},                      // switch: a.ini is forgotten
        {"a.ini", nullptr, 640},                     // loaded again, with the new text
        {"a.ini", "[screen]\nwidth = 320\n", 640},
    };
    for (const auto& step : steps) {
        if (step.rewrite != nullptr) folders().writeFile(step.file, step.rewrite);
        const int32_t width = iniGetInt(step.file, "screen", "width", "-1");
        EXPECT_EQ(width, step.width) << step.file;
        EXPECT_TRUE(iniIsCurrentFile(step.file));
    }
    EXPECT_FALSE(iniIsModified());
    EXPECT_EQ(folders().readFile("a.ini"), "[screen]\nwidth = 320\n");  // reading never writes
}

TEST_F(IniTest, FileNamesCompareExactly)
{
    iniGetInt("a.ini", "screen", "width");
    EXPECT_TRUE(iniIsCurrentFile("a.ini"));
    EXPECT_FALSE(iniIsCurrentFile("A.ini"));
    EXPECT_EQ(iniGetInt("A.ini", "screen", "width", "7"), 7);  // another (missing) file
    EXPECT_TRUE(iniIsCurrentFile("A.ini"));
}

TEST_F(IniTest, MissingFileReadsDefaultsAndIsLoadedOnce)
{
    const size_t before = engineLog.stored.size();
    EXPECT_EQ(iniGetInt("missing.ini", "a", "b", "3"), 3);
    EXPECT_EQ(iniGetInt("missing.ini", "a", "c", "4"), 4);
    EXPECT_EQ(engineLog.stored.size(), before + 1);  // one open-read error for the switch
    iniSetString("missing.ini", "a", "b", "9");      // a missing file is created on save
    EXPECT_TRUE(iniFlush());
    EXPECT_NE(folders().readFile("missing.ini").find("b = 9"), std::string::npos);
}

TEST_F(IniTest, FailedSaveKeepsTheModifiedFlag)
{
    iniSetString("no-such-folder/c.ini", "a", "b", "1");
    EXPECT_FALSE(iniFlush());
    EXPECT_TRUE(iniIsModified());
}

TEST_F(IniTest, UnreadableDocumentIsNeverWrittenBack)
{
    // A folder of that name exists but cannot be read as a file.
    ASSERT_EQ(mkdir((folders().gameFolder() + "d.ini").c_str(), 0755), 0);
    iniSetString("d.ini", "a", "b", "1");
    EXPECT_FALSE(iniFlush());
    EXPECT_FALSE(folders().exists("d.ini.tmp"));
}

/** Whether the log of this run holds a message containing the text. */
bool iniTestLogged(const char* text)
{
    for (const CLogMessage& m : engineLog.stored)
        if (m.text.find(text) != std::string::npos) return true;
    return false;
}

TEST_F(IniTest, DamagedDocumentsReadWhatIsWholeOrAreRefusedWithAReason)
{
    const std::string doc =
        "; settings\n[screen]\nwidth = 1280\nheight = 768\n\n[audio]\nmastervolume = 80\n[files]\nlast = save 3.sav\n";
    // Cut at every byte: a text document is read up to the cut; every key whose line is
    // whole before the cut reads its value, and nothing is ever refused.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } keys[] = {{"screen", "width", "1280"},
                {"screen", "height", "768"},
                {"audio", "mastervolume", "80"},
                {"files", "last", "save 3.sav"}};
    for (size_t cut = 0; cut <= doc.size(); ++cut) {
        ASSERT_TRUE(iniAdoptBytes("cut.ini", doc.data(), cut)) << "cut at " << cut;
        for (const auto& k : keys) {
            const std::string line = std::string(k.key) + " = " + k.value + "\n";
            const size_t end = doc.find(line) + line.size();
            const std::string got = iniGetString("cut.ini", k.section, k.key, "none");
            if (cut >= end) {
                EXPECT_EQ(got, k.value) << "cut at " << cut;
            }
            if (cut <= doc.find(line)) {
                EXPECT_EQ(got, "none") << "cut at " << cut;
            }
        }
    }
    // Bytes no ini text holds: read as far as they make sense, or refused with the
    // reason logged and nothing but defaults read; never a crash.
    const std::string damaged[] = {
        std::string("[screen]\nwidth = 12\0"
                    "80\n",
                    20),
        "[screen]\nwidth = \xff\xfe\x80\n",
        "[scr\xc3\x28"
        "een]\nwidth = 1280\n",
        "[screen]\nwidth = " + std::string(1u << 20, '7') + "\n",
        std::string(4096, '['),
        "=\n=\n[\n]\n",
    };
    for (const std::string& bad : damaged) {
        engineLog.stored.clear();
        const bool read = iniAdoptBytes("bad.ini", bad.data(), bad.size());
        const char* width = iniGetString("bad.ini", "screen", "width", "none");
        ASSERT_NE(width, nullptr);
        if (!read) {
            EXPECT_TRUE(iniTestLogged("[ini] \"bad.ini\" could not be parsed.")) << bad.substr(0, 32);
            EXPECT_STREQ(width, "none");
        }
    }
}

}  // namespace
