// frontend_model_test.cpp: the front end's rules without a window: the dynasty points
// pool and what is left of it, the perks, the choosers' wrap-around, the rules modes'
// core rules, the extra rules' names, the aspect tags, the speed and volume steps, the expansion icon files, the
// menu texts, and the save list (probe colours, order, cache, selection by name, names).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

#include <cstring>
#include <string>

#include "engine/core/dice.h"
#include "engine/core/engine.h"
#include "engine/core/file.h"
#include "game/model/app_values.h"
#include "game/flow/victory.h"
#include "game/flow/save.h"
#include "menus/model/dynasty.h"
#include "menus/model/frontend.h"
#include "menus/model/newgame_setup.h"
#include "menus/model/options.h"
#include "game/flow/savelist.h"
#include "tests/model/turn_test_support.h"

namespace {

/** A clean front end over a clean game. */
class FrontendModelTest : public TurnTest {
protected:
    // The base set-up goes first because it makes the game and the temp folder that the later
    // steps and the tests use. The front end, dynasty, set-up and save list states live in
    // globals, so they are reset before a test as well as after it. The perk rows are defined
    // last, after dynastyResetAll.
    void SetUp() override
    {
        TurnTest::SetUp();
        frontendResetAll();
        dynastyResetAll();
        newgameSetupResetAll();
        saveListResetAll();
        dynastyPerkDefineAll();
    }
    // The game-mode pointer goes back to its usual name before anything else: useGameModes leaves
    // it pointing into gameModePath, a member that dies with the test object. The base tear-down
    // comes last, the reverse of SetUp.
    void TearDown() override
    {
        ::gameModeFile = "data/gamemode.ini";
        frontendResetAll();
        dynastyResetAll();
        newgameSetupResetAll();
        saveListResetAll();
        appValuesReset();
        TurnTest::TearDown();
    }
    /** Points the game-mode file at a file of the test's own with the text. */
    void useGameModes(const std::string& text)
    {
        // A new name each time: the ini store keeps the document it read last.
        const std::string path = folders->gameFolder() + "test-gamemode" + std::to_string(++gameModeFiles) + ".ini";
        folders->writeFile(path, text);
        // Kept in a member because gameModeFile is a bare char pointer. With a local string it
        // would dangle as soon as this method returned, while the test still reads modes through
        // it.
        gameModePath = path;
        ::gameModeFile = gameModePath.c_str();
    }
    std::string gameModePath;
    int32_t gameModeFiles = 0;
    /** Takes the perks by id. */
    static void take(std::initializer_list<int32_t> ids)
    {
        // Adds to the perks already taken and clears nothing, so two calls in one test add up. It
        // sets flags alone; the points are worked out when dynastyPointsLeftCompute is called.
        for (int32_t id : ids) game.customDynasty.dynastyPerkFlags[id] = 1;
    }
};

// [SECTION] Dynasty

TEST_F(FrontendModelTest, PoolByDifficulty)
{
    // Entry 0 is padding, so that the difficulty is the index; the loop starts at 1.
    const int32_t pools[10] = {0, 12, 11, 11, 10, 10, 9, 9, 8, 8};
    for (int32_t d = 1; d <= 9; ++d) EXPECT_EQ(dynastyPointsPool(d), pools[d]) << "difficulty " << d;
}

TEST_F(FrontendModelTest, PointsLeftFollowTheTakenPerksAndGoNegative)
{
    game.gameMode = GAMEMODE_ENLIGHTENED;  // research level 0: every perk offered
    EXPECT_EQ(dynastyPointsLeftCompute(dynastyPointsPool(4)), 10);
    take({DYNASTYPERK_REFORMERS, DYNASTYPERK_PROPAGANDISTS, DYNASTYPERK_SOCIOLOGISTS});
    // The three perks cost 12 together: 10 - 12 = -2. The result is not cut off at zero, so a
    // caller can see by how much the pool is overdrawn, and the same number is left in the global
    // dynastyPointsLeft.
    EXPECT_EQ(dynastyPointsLeftCompute(dynastyPointsPool(4)), -2);
    EXPECT_EQ(dynastyPointsLeft, -2);
    // Every perk: 5 + 2 + 3 + 2 + 4 + 1 + 2 + 2 + 2 + 1 = 24.
    take({DYNASTYPERK_HARD_WORKING, DYNASTYPERK_RESEARCHERS, DYNASTYPERK_TAX_COLLECTORS, DYNASTYPERK_GENERALS,
          DYNASTYPERK_TRADERS, DYNASTYPERK_DIPLOMATS, DYNASTYPERK_WEALTHY});
    // The seven perks just taken join the three from above, which makes ten. Even the largest
    // pool, 12 at difficulty 1, is overdrawn by 12.
    EXPECT_EQ(dynastyPointsLeftCompute(12), 12 - 24);
}

TEST_F(FrontendModelTest, SociologistsAreNotOfferedFromResearchLevelThree)
{
    // Two modes on either side of the limit: level 3 withdraws Sociologists, level 2 still offers
    // them.
    useGameModes("[5]\nname=Test\nresearchlevel=3\n[6]\nname=Low\nresearchlevel=2\n");
    game.gameMode = 5;
    take({DYNASTYPERK_SOCIOLOGISTS, DYNASTYPERK_WEALTHY});
    EXPECT_EQ(dynastyPointsLeftCompute(10), 9);  // only Wealthy counts
    // The computation is not a plain query: it also clears the flag of a perk that the mode does
    // not offer. Otherwise a choice made under one mode would be carried silently into another.
    EXPECT_EQ(game.customDynasty.dynastyPerkFlags[DYNASTYPERK_SOCIOLOGISTS], 0);
    game.gameMode = 6;
    // Taken again because the computation above cleared it. Wealthy is still set, so the sum is 10
    // - 1 - 4 = 5.
    take({DYNASTYPERK_SOCIOLOGISTS});
    EXPECT_EQ(dynastyPointsLeftCompute(10), 5);
}

TEST_F(FrontendModelTest, PerkNamesAndEffectsByIdWithUnknownIds)
{
    EXPECT_STREQ(dynastyPerkGetName(DYNASTYPERK_REFORMERS), "Reformers");
    // The displayed name does not follow the constant here, so a name cannot be worked out from
    // the identifier.
    EXPECT_STREQ(dynastyPerkGetName(DYNASTYPERK_FOCUS_POINT), "Hard working");
    EXPECT_STREQ(dynastyPerkGetEffect(DYNASTYPERK_WEALTHY),
                 "Start with additional 20,000cr in the house private treasury.");
    // Besides zero, a negative and far too large ids, 9 is unknown although ten rows exist. The
    // ids have gaps, so the row count is no limit for an id. An unknown id gives a text, not a
    // null pointer, and callers can print it unchecked.
    for (int32_t id : {0, 9, 12, 99, -1, 100000}) {
        EXPECT_STREQ(dynastyPerkGetName(id), "???") << id;
        EXPECT_STREQ(dynastyPerkGetEffect(id), "???") << id;
    }
    EXPECT_EQ(dynastyPerkRowCount, 10);
    dynastyPerkDefineAll();  // defining again rebuilds the same rows
    EXPECT_EQ(dynastyPerkRowCount, 10);
}

TEST_F(FrontendModelTest, ChoosersWrapAround)
{
    // Choices run from 1 to max. Anything below 1 becomes max and anything above max becomes 1. It
    // is a jump to the other end, not a modulo: -5 of 7 gives 7, where counting round would give
    // 2.
    const struct {
        int32_t value, max, wrapped;
    } CASES[] = {{0, HOUSE_CRESTS, 14},        {15, HOUSE_CRESTS, 1},        {7, HOUSE_CRESTS, 7},
                 {8, HOUSE_COLOUR_SCHEMES, 1}, {0, HOUSE_COLOUR_SCHEMES, 7}, {0, DYNASTY_SEED_MAX, 65535},
                 {65536, DYNASTY_SEED_MAX, 1}, {-5, HOUSE_COLOUR_SCHEMES, 7}};
    for (const auto& c : CASES) EXPECT_EQ(dynastyWrap(c.value, c.max), c.wrapped) << c.value << "/" << c.max;
}

TEST_F(FrontendModelTest, RecordResetAndNamesKeepTheirTerminator)
{
    dynastySetName(game.customDynasty.houseName, std::string(80, 'x'));
    // 80 letters are cut to 31, which leaves room for the terminator in a 32-byte name.
    EXPECT_EQ(std::strlen(game.customDynasty.houseName), 31u);
    game.customDynasty.crestId = 3;
    game.customDynasty.portraitSeed = 77;
    // A reserved byte is dirtied too, to show that the reset clears the record beyond its named
    // fields. Leftovers there would otherwise travel on with the record.
    game.customDynasty.reserved188[7] = 5;
    take({DYNASTYPERK_GENERALS});
    dynastyRecordReset();
    EXPECT_EQ(game.customDynasty.houseName[0], '\0');
    EXPECT_EQ(game.customDynasty.crestId, 0);
    EXPECT_EQ(game.customDynasty.portraitSeed, 0);
    EXPECT_EQ(game.customDynasty.reserved188[7], 0);
    EXPECT_EQ(game.customDynasty.dynastyPerkFlags[DYNASTYPERK_GENERALS], 0);
}

TEST_F(FrontendModelTest, PreviewAndExampleNamesNeverTouchTheGameDice)
{
    // The game dice are one seeded sequence. A single draw by the preview or the name list would
    // shift what the game rolls afterwards, so the state is noted here and compared after the last
    // call below.
    randomSetSeed(4242);
    const uint32_t before = randomGetState();
    game.rulerIsEmpress = 1;
    game.customDynasty.old = 1;
    game.customDynasty.portraitSeed = 321;
    const CRulerPreview p = dynastyRulerPreview();
    // The sex comes from rulerIsEmpress and the age group from the old flag: old = 1 gives group
    // 2.
    EXPECT_EQ(p.sex, 1);
    EXPECT_EQ(p.ageGroup, 2);
    EXPECT_EQ(p.portraitSeed, 321);
    const int32_t seed = dynastyRandomSeed();
    // The value itself is random, so just its range can be checked. It starts at 1, like the seed
    // chooser; 0 is what a reset record holds.
    EXPECT_GE(seed, 1);
    EXPECT_LE(seed, DYNASTY_SEED_MAX);
    for (int32_t group = 0; group <= ETHNIC_GROUP_MAX; ++group) {
        const std::vector<std::string> first = dynastyExampleNames(group);
        ASSERT_EQ(first.size(), 30u);
        for (const std::string& n : first) EXPECT_LE(n.size(), 17u) << n;  // 16 letters and a space at most
        // Resetting between the two calls shows that the list depends on the group alone, not on
        // how many names were made before it.
        dynastyResetAll();
        EXPECT_EQ(dynastyExampleNames(group), first) << "the same names on every call";
    }
    EXPECT_EQ(randomGetState(), before);
}

// [SECTION] Set-up

TEST_F(FrontendModelTest, RulesModesSetTheCoreRules)
{
    const struct {
        int32_t mode;
        uint8_t rules[7];  // core rules 0..6
    } CASES[] = {{RULESMODE_TOTAL_CONTROL, {0, 0, 0, 1, 1, 1, 1}},
                 {RULESMODE_IMPERIAL, {0, 1, 1, 1, 1, 0, 1}},
                 {RULESMODE_THRONE, {0, 1, 1, 0, 0, 0, 0}}};
    for (const auto& c : CASES) {
        // Filled with ones first, so that a rule which newgameApplyRulesMode forgets to write
        // stays 1 and is noticed. With zeros, the expected zeros would pass by accident, above all
        // in slots 7 to 31.
        std::memset(rules.coreRules, 1, sizeof rules.coreRules);
        newgameApplyRulesMode(c.mode);
        for (int32_t k = 0; k < 7; ++k) EXPECT_EQ(rules.coreRules[k], c.rules[k]) << "mode " << c.mode << " rule " << k;
        for (int32_t k = 7; k < 32; ++k) EXPECT_EQ(rules.coreRules[k], 0);
    }
    // Imperial to Throne: 3, 4 and 6 go off at once.
    newgameApplyRulesMode(RULESMODE_IMPERIAL);
    newgameApplyRulesMode(RULESMODE_THRONE);
    // The three flags are joined with OR, so the result is 0 just when none of them is left on
    // from Imperial.
    EXPECT_EQ(rules.coreRules[CORERULE_MANUAL_RESEARCH] | rules.coreRules[CORERULE_STORED_TOTAL_IMPERIAL] |
                  rules.coreRules[CORERULE_HULL_MODERNIZATION],
              0);
    EXPECT_TRUE(rulesModeAllowsChoices(RULESMODE_TOTAL_CONTROL));
    EXPECT_FALSE(rulesModeAllowsChoices(RULESMODE_THRONE));
}

TEST_F(FrontendModelTest, ExtraRuleNamesKindsAndUnknownIds)
{
    EXPECT_STREQ(getExtraRuleName(EXTRARULE_BRINK_OF_REBELLION), "At the Brink of Rebellion");
    EXPECT_EQ(extraRuleKind(EXTRARULE_TINY_BELLY), EXTRARULE_KIND_EASIER);
    EXPECT_EQ(extraRuleKind(EXTRARULE_VISIBLE_TECHNOLOGIES), EXTRARULE_KIND_DIFFERENT);
    EXPECT_STREQ(extraRuleKindWord(EXTRARULE_KIND_HARDER), "Harder");
    // Ids in the gaps and at the end. 63 is a slot that exists in extraRules but has no name, so
    // having a slot does not mean having a text.
    for (int32_t id : {0, 6, 7, 10, 15, 63, 64}) {
        EXPECT_STREQ(getExtraRuleName(id), "???") << id;
        EXPECT_STREQ(getExtraRuleDesc(id), "???") << id;
    }
    EXPECT_TRUE(logged("getExtraRuleName() - Undefined.\n"));
    EXPECT_TRUE(logged("getExtraRuleDesc() - Undefined.\n"));
    // The page order is a separate list, so an id added there without a name would show up as
    // question marks on the page.
    for (int32_t id : EXTRARULE_PAGE_ORDER) EXPECT_STRNE(getExtraRuleName(id), "???") << id;
    EXPECT_FALSE(extraRulesAnySet());
    // The check goes by the slots and not by the names: the nameless 63 counts as set as well.
    rules.extraRules[63] = 1;
    EXPECT_TRUE(extraRulesAnySet());
}

TEST_F(FrontendModelTest, GameModeListHonoursTheTags)
{
    // Mode 2 is switched off by its tag, mode 3 is a test mode, and 9 leaves a gap after 3, so a
    // list that stopped at the first missing number would lose it.
    useGameModes("[1]\nname=One\ntag_ok=1\ntag_recommended=1\ndesc=First\n[2]\nname=Two\ntag_ok=0\n"
                 "[3]\nname=Three\ntag_ok=1\ntag_test=1\n[9]\nname=Nine\ntag_ok=1\n");
    std::vector<CGameModeChoice> list = newgameModeList(false);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].id, 1);
    EXPECT_TRUE(list[0].recommended);
    EXPECT_EQ(list[0].description, "First");
    EXPECT_EQ(list[1].id, 9);
    // With test modes asked for, mode 3 takes its place by id between 1 and 9, and mode 9 moves to
    // row 2. A row is therefore not a lasting handle for a mode; use the id.
    list = newgameModeList(true);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(list[1].test);
    useGameModes("[1]\nname=One\ntag_ok=0\n");
    // Asking for test modes does not override tag_ok=0, and an empty list is a valid answer.
    EXPECT_TRUE(newgameModeList(true).empty());
}

// [SECTION] Options tabs and titles

TEST_F(FrontendModelTest, AspectTags)
{
    // The match has some tolerance: 1366x768 is not exactly 16:9 (1366 * 9 = 12294, 768 * 16 =
    // 12288) but gets the tag. A ratio without a tag of its own, such as 3:2, gives an empty text.
    // A zero height must not be divided by, and two negative sides are refused although their
    // quotient is 4:3.
    const struct {
        int32_t w, h;
        const char* tag;
    } CASES[] = {{1024, 768, "[4:3]"},
                 {1280, 1024, "[5:4]"},
                 {1920, 1080, "[16:9]"},
                 {1920, 1200, "[16:10]"},
                 {1366, 768, "[16:9]"},
                 {3840, 1080, ""},
                 {2048, 768, ""},
                 {800, 0, ""},
                 {0, 0, ""},
                 {3, 2, ""},
                 {-1024, -768, ""},
                 {1280, 800, "[16:10]"}};
    for (const auto& c : CASES) EXPECT_STREQ(videoAspectTag(c.w, c.h), c.tag) << c.w << "x" << c.h;
}

TEST_F(FrontendModelTest, SpeedAndVolumeSteps)
{
    EXPECT_EQ(controlsZoomSpeedChange(150, 10), 160);
    EXPECT_EQ(controlsZoomSpeedChange(160, 10), 160);  // 170 would turn a zoom-out step negative
    EXPECT_EQ(controlsZoomSpeedChange(0, -10), 0);
    // A change of 0 still brings a stored value that is out of range back to the limit.
    EXPECT_EQ(controlsZoomSpeedChange(1000, 0), 160);
    // Ties the limit to the zoom-out factor: at 160 it is 1 - 0.96 = 0.04, at 170 it would be 1 -
    // 1.02 = -0.02. Raising the constant past that point fails here.
    EXPECT_GT(1.0f - 0.6f * static_cast<float>(CONTROLS_ZOOMSPEED_MAX) / 100.0f, 0.0f);
    EXPECT_EQ(controlsScrollSpeedChange(990, 10), 1000);
    EXPECT_EQ(controlsScrollSpeedChange(5, -10), 0);
    // Scroll speed has no low ceiling like the zoom, so the sum must stop at the largest int32_t
    // instead of overflowing, which is undefined for signed numbers.
    EXPECT_EQ(controlsScrollSpeedChange(INT32_MAX, 10), INT32_MAX);
    EXPECT_EQ(audioVolumeChange(100, 10), 100);
    EXPECT_EQ(audioVolumeChange(0, -10), 0);
    EXPECT_EQ(audioVolumeChange(45, 10), 55);
}

TEST_F(FrontendModelTest, ExpansionIconsAndTooltips)
{
    // Numbers run from 1 to 15. Outside them the answer is a readable message instead of a path,
    // so a caller must check the number before opening the file.
    EXPECT_STREQ(expansionIconFile(0), "??? Out of Range (0) ???");
    EXPECT_STREQ(expansionIconFile(16), "??? Out of Range (16) ???");
    EXPECT_STREQ(expansionIconFile(15), "data/expansion/15/vk2exp#15-icon-no.png");
    EXPECT_EQ(expansionIconPath(2, true), "data/expansion/2/vk2exp#2-icon-yes.png");
    EXPECT_EQ(expansionPresentCount(), 3);
    EXPECT_FALSE(expansionIsPresent(4));
    EXPECT_EQ(
        expansionTooltip(1, false),
        "Expansion #1: Kalvire\n---\nEXPANSION DEACTIVATED\nYou can activate the expansion via Options/Expansions.");
    expansionSetActive(1, true);
    EXPECT_TRUE(expansionIsActive(1));
    EXPECT_EQ(expansionTooltip(1, true), "Expansion #1: Kalvire\n---\nEXPANSION ACTIVE");
    expansionSetActive(1, false);
    expansionSetActive(9, true);  // ignored
    EXPECT_FALSE(expansionIsActive(9));
}

TEST_F(FrontendModelTest, TitlePages)
{
    // The known page numbers have gaps at 4 to 6 and after 10, so a plain test against a highest
    // page would not do.
    for (int32_t page : {0, 1, 2, 3, 7, 8, 9, 10, 20}) EXPECT_TRUE(titlePageKnown(page)) << page;
    for (int32_t page : {4, 5, 6, 11, 21, -1}) EXPECT_FALSE(titlePageKnown(page)) << page;
}

/** A game folder with data files of the test's own. */
class FrontendDataTest : public CTempFoldersTest {
protected:
    // Keeps the game's own data out of the folder, so backgrounds and credits can come from
    // nothing but the files that the test writes.
    bool linkData() const override { return false; }
    void SetUp() override
    {
        CTempFoldersTest::SetUp();
        // creditsTexts hands out a reference to texts that the front end keeps, so they are
        // dropped before and after a test; otherwise one test could see what another had read.
        frontendResetAll();
    }
    void TearDown() override
    {
        frontendResetAll();
        CTempFoldersTest::TearDown();
    }
};

TEST_F(FrontendDataTest, BackgroundsNameOnlyPicturesOfTheFolderAndEmptyCreditGroupsAreLeftOut)
{
    folders().writeFile("data/images/background/backgroundset.ini",
                        "[background]\nmenu=m.png\ngameover=../../secret.png\n[credits]\nartist2=Painter\n");
    folders().writeFile("data/music/musicset.ini", "[credits]\nmusicians=\n");
    folders().writeFile("data/credits.ini", "[credits]\nspecial4=Helper\n");
    EXPECT_EQ(frontendBackground("menu"), "data/images/background/m.png");
    EXPECT_EQ(frontendBackground("gameover"), "");  // only a picture of the folder
    // A key that is missing gives the same empty name as a refused one, so callers have one case
    // to handle.
    EXPECT_EQ(frontendBackground("victory"), "");
    const CCreditTexts& credits = creditsTexts();
    EXPECT_TRUE(credits.groupShown(CREDITS_GRAPHICS));
    EXPECT_EQ(credits.lines[CREDITS_GRAPHICS][1], "Painter");
    // The musicians key is there but empty, while the voice-over group has no key at all. Both
    // count as nothing to show.
    EXPECT_FALSE(credits.groupShown(CREDITS_MUSIC));
    EXPECT_FALSE(credits.groupShown(CREDITS_VOICEOVER));
    EXPECT_EQ(credits.lines[CREDITS_OTHER][3], "Helper");
}

// [SECTION] Save list

/** A save list over the temp save folder with a played game. */
class SaveListTest : public FrontendModelTest {
protected:
    void SetUp() override
    {
        FrontendModelTest::SetUp();
        const std::string saves = folders->gameFolder() + "save/";
        mkdir(saves.c_str(), 0755);
        // The trailing slash matters: file names are appended directly to SavePath, here and in
        // the tests.
        std::snprintf(SavePath, sizeof SavePath, "%s", saves.c_str());
        // A running game is needed because saveAt and saveListSave write the current one.
        newGameWith(7, 1, 1);
    }
    /** Saves the running game under a name with a given local time in its header. */
    std::string saveAt(const char* name, int32_t minute, int32_t second, int32_t devBuild = 0)
    {
        const std::string path = std::string(SavePath) + name;
        std::vector<uint8_t> bytes;
        EXPECT_EQ(gameSaveToMemory(bytes), GAMESAVE_OK);
        CSaveHeader h;
        // The header lies at the start of the saved bytes. It is copied out and back in instead of
        // being changed through a cast pointer, as a byte buffer promises neither its alignment
        // nor its type.
        std::memcpy(&h, bytes.data(), sizeof h);
        // The saves of a test share day and hour, so minute and second alone decide their order in
        // the list.
        const int32_t when[6] = {2026, 12, 17, 15, minute, second};
        std::memcpy(h.dateTime, when, sizeof when);
        h.devBuild = devBuild;
        std::memcpy(bytes.data(), &h, sizeof h);
        // The changed header, sealed again under the file's integrity trailer.
        bytes.resize(bytes.size() - sizeof(CSaveTrailer));
        // The old trailer was cut off first, as appending a second one would leave the stale one
        // inside the data. Without resealing, the file would be probed as damaged and not for what
        // the test wants.
        saveAppendTrailer(bytes);
        EXPECT_TRUE(fileWriteAtomic(path.c_str(), bytes.data(), bytes.size()));
        return path;
    }
};

TEST_F(SaveListTest, EntriesSortNewestFirstWithProbeColours)
{
    saveAt("b.sav", 30, 5);
    saveAt("a.sav", 30, 41);
    saveAt("dev.sav", 10, 0, 3);
    folders->writeFile(std::string(SavePath) + "empty.sav", "");
    folders->writeFile(std::string(SavePath) + "notes.txt", "not a save");
    saveListRescan();
    // Five files, four entries: the text file is passed over by its extension, while the empty
    // save stays in the list, where the player can see that something is wrong with it.
    ASSERT_EQ(saveList.entries.size(), 4u);
    EXPECT_EQ(saveList.entries[0].fileName, "a.sav");  // same minute, later second first
    EXPECT_EQ(saveList.entries[1].fileName, "b.sav");
    EXPECT_EQ(saveList.entries[2].fileName, "dev.sav");
    const CSaveListEntry* empty = &saveList.entries[3];  // nothing read: no date, listed last
    EXPECT_EQ(empty->fileName, "empty.sav");
    EXPECT_EQ(empty->probe, SAVEPROBE_NO_HEADER);
    EXPECT_EQ(empty->header.turn, 0);
    EXPECT_EQ(saveListProbeColour(empty->probe), 5);
    EXPECT_EQ(saveList.entries[2].probe, SAVEPROBE_DEV_MISMATCH);  // a developer save in a release build
    EXPECT_EQ(saveListProbeColour(saveList.entries[2].probe), 9);
    EXPECT_EQ(saveListProbeColour(saveList.entries[0].probe), 0);
    EXPECT_NE(
        saveListErrorTooltip(SAVEPROBE_DEV_MISMATCH, false, STOREFRONT_NONE).find("This is a save from a DEV build."),
        std::string::npos);
    EXPECT_NE(saveListErrorTooltip(SAVEPROBE_NO_HEADER, false, STOREFRONT_NONE).find("\nPossible cause:"),
              std::string::npos);
    // One and the same probe result gives different advice: the branch hint appears under this
    // storefront and is left out when there is none.
    EXPECT_NE(saveListErrorTooltip(SAVEPROBE_TOO_OLD, false, STOREFRONT_VARNET).find("Varnet Beta branch"),
              std::string::npos);
    EXPECT_EQ(saveListErrorTooltip(SAVEPROBE_TOO_OLD, false, STOREFRONT_NONE).find("Beta"), std::string::npos);
}

TEST_F(SaveListTest, RescanProbesOnlyChangedFilesAndSelectsByName)
{
    saveAt("one.sav", 1, 0);
    saveAt("two.sav", 2, 0);
    saveListRescan();
    // Both files are new to the list, so both are opened. The counter covers the latest scan and
    // does not add up over scans.
    EXPECT_EQ(saveList.probesLastScan, 2);
    // Row 1 is one.sav, because the newer two.sav stands in row 0.
    saveListSelect(1);
    EXPECT_EQ(saveList.selectedName, "one.sav");
    saveListRescan();
    EXPECT_EQ(saveList.probesLastScan, 0);  // nothing changed
    // A newer file comes first: the selection stays on its file, not on its row.
    saveAt("three.sav", 3, 0);
    saveListRescan();
    EXPECT_EQ(saveList.probesLastScan, 1);
    ASSERT_NE(saveListSelected(), nullptr);
    EXPECT_EQ(saveListSelected()->fileName, "one.sav");
    // The order is now three, two, one, so the selected file has moved from row 1 to row 2.
    EXPECT_EQ(saveList.selected, 2);
    // A changed file is probed again.
    saveAt("one.sav", 4, 0);
    // The rewritten save can have the same size and fall within the same second as the first,
    // which would make it look unchanged. Setting its file time far ahead makes the change certain
    // to be seen.
    struct utimbuf later {
        2000000000, 2000000000
    };
    utime((std::string(SavePath) + "one.sav").c_str(), &later);
    saveListRescan();
    EXPECT_EQ(saveList.probesLastScan, 1);
    // Minute 4 is now the latest, so the file moves to the top. The order comes from the time in
    // the header.
    EXPECT_EQ(saveList.entries[0].fileName, "one.sav");
    // A deleted selection is dropped.
    fRemove((std::string(SavePath) + "one.sav").c_str());
    saveListRescan();
    // The selection becomes empty instead of passing to the file that moved into the row, which
    // the player never chose.
    EXPECT_EQ(saveListSelected(), nullptr);
    EXPECT_EQ(saveList.selectedName, "");
}

TEST_F(SaveListTest, SaveNamesAreBareFileNames)
{
    // Separators of both kinds, a drive colon and control characters are refused, and so is a name
    // of dots. The length limit lies between 32, still allowed, and 33; a dot inside a name is
    // fine.
    const std::string bad[] = {"", "../up", "a/b", "a\\b", "c:x", "tab\there", "..", std::string(33, 'n')};
    for (const std::string& name : bad) EXPECT_FALSE(saveListNameAcceptable(name)) << name;
    const std::string good[] = {"My game", "turn 12", "x", "a.b", std::string(32, 'n')};
    for (const std::string& name : good) EXPECT_TRUE(saveListNameAcceptable(name)) << name;
    EXPECT_EQ(saveListSave("../escape"), SAVELIST_BAD_NAME);
    // The name check sits in saveListSave itself, not just in the text field. This path would lie
    // one level above the save folder.
    EXPECT_FALSE(fExists((std::string(SavePath) + "../escape.sav").c_str()));
    EXPECT_EQ(saveListSave("Kept"), GAMESAVE_OK);
    // No rescan is called here: saving adds the extension, refreshes the list and selects the new
    // file by itself.
    ASSERT_EQ(saveList.entries.size(), 1u);
    EXPECT_EQ(saveList.selectedName, "Kept.sav");
}

TEST_F(SaveListTest, DeleteRemovesTheSelectedEntryAndLoadNeedsASelection)
{
    saveAt("keep.sav", 1, 0);
    saveAt("gone.sav", 2, 0);
    saveListRescan();
    // A scan selects nothing by itself, so loading and deleting both decline until a row is
    // chosen.
    EXPECT_EQ(saveListLoadSelected(), SAVELIST_NO_SELECTION);
    EXPECT_FALSE(saveListDeleteSelected());
    saveList.saveName = "keep";  // the typed name is not what Delete removes
    saveListSelect(0);
    // An ASSERT, so the test stops before deleting if row 0 is not the newer gone.sav.
    ASSERT_EQ(saveList.selectedName, "gone.sav");
    EXPECT_TRUE(saveListDeleteSelected());
    EXPECT_FALSE(fExists((std::string(SavePath) + "gone.sav").c_str()));
    EXPECT_TRUE(fExists((std::string(SavePath) + "keep.sav").c_str()));
    // After a deletion no row is selected. If the selection passed to the next row, a second press
    // of Delete would remove that file too.
    EXPECT_EQ(saveList.selected, -1);
    ASSERT_EQ(saveList.entries.size(), 1u);
    saveListSelect(0);
    const int32_t turn = game.turn;
    // Moves the running game away from the saved turn, so that the comparison below can succeed
    // just if loading really brought the old state back.
    game.turn += 40;
    EXPECT_EQ(saveListLoadSelected(), GAMELOAD_OK);
    EXPECT_EQ(game.turn, turn);
}

}  // namespace
