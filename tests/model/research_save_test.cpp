// research_save_test.cpp: the research rows in a saved game: a played game's fields and
// technologies come back as saved, a load draws no laboratories, and a triggered event
// of a technology fires once across saving and loading.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "empire/model/research.h"
#include "engine/core/dice.h"
#include "tests/model/save_test_support.h"

namespace {

class ResearchSaveTest : public SaveTest {
protected:
    static int32_t countLogged(const char* text)
    {
        int32_t n = 0;
        for (const CLogMessage& m : engineLog.stored)
            if (m.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace

TEST_F(ResearchSaveTest, FieldAndTechnologyRowsComeBackAsSaved)
{
    playGame(13, 3);
    ASSERT_EQ(researchTechs.size(), static_cast<size_t>(RESEARCH_TECH_ROWS));
    researchFields[2].accumulated = 1234;
    researchFields[2].viewLevel = 5;
    researchTechs[57].queuePosition = 1;
    researchMarkResearched(120);
    const std::vector<CResearchField> fields = researchFields;
    const std::vector<CResearch> techs = researchTechs;
    const std::vector<uint8_t> bytes = saveBytes();

    playGame(14, 2);  // another game in between
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
    ASSERT_EQ(researchFields.size(), fields.size());
    ASSERT_EQ(researchTechs.size(), techs.size());
    EXPECT_EQ(0, std::memcmp(researchFields.data(), fields.data(), sizeof(CResearchField) * fields.size()));
    EXPECT_EQ(0, std::memcmp(researchTechs.data(), techs.data(), sizeof(CResearch) * techs.size()));
    // The effects were rebuilt from the definitions and follow the loaded rows.
    int32_t count = 0;
    const CTechEffect* robots = researchTechEffects(120, count);
    ASSERT_EQ(count, 1);
    EXPECT_EQ(robots->active, 1);
    EXPECT_EQ(game.EMPIREPERK[EMPIREPERK_ROBOTS_ALLOWED], 1);
}

TEST_F(ResearchSaveTest, ALoadDrawsNoDice)
{
    playGame(15, 2);
    const std::vector<uint8_t> bytes = saveBytes();
    randomSetSeed(4242);
    const uint32_t before = randomGetState();
    ASSERT_EQ(GAMELOAD_OK, loadBytes(bytes));
    EXPECT_EQ(randomGetState(), before) << "the laboratories are drawn at a new game only";
}

TEST_F(ResearchSaveTest, TriggeredEventFiresOnceAcrossSaveAndLoad)
{
    playGame(16, 1);
    researchMarkResearched(221);  // Colonization education: event 7
    const std::vector<uint8_t> beforeTurn = saveBytes();
    ASSERT_EQ(GAMELOAD_OK, loadBytes(beforeTurn));
    EXPECT_EQ(countLogged("event #7 for the next audience"), 0) << "the rebuild of a load grants nothing";

    endTurn();
    EXPECT_EQ(countLogged("event #7 for the next audience"), 1);
    const std::vector<uint8_t> afterTurn = saveBytes();
    ASSERT_EQ(GAMELOAD_OK, loadBytes(afterTurn));
    endTurn();
    endTurn();
    EXPECT_EQ(countLogged("event #7 for the next audience"), 1);
    EXPECT_EQ(researchTechs[221].appliedOnce, 1);
}
