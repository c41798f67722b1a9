// house_texts_test.cpp: the tooltips of the noble houses: what the Royal House's summary
// leaves out, the stability line of Authority, the relations table stopping at the cap,
// and which agendas the relations and opinion texts show.
#include "court/model/court_services.h"
#include "court/model/house.h"
#include "court/model/house_texts.h"

#include "game/flow/gamestate.h"
#include "game/model/records.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test sets house attributes directly and compares the plain text of a tooltip. No update
// runs here, so the relations level stays as written and need not follow from the opinion.
class HouseTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        gameStateResetAll();
        houseResetAll();
        // The tooltips print agenda names and descriptions, which come from these definitions.
        houseDefinitionsInit();
        for (int32_t h = 1; h <= HOUSE_LAST; h++) {
            CHouse& house = houses[h];
            house.active = 1;
            house.number = static_cast<uint8_t>(h);
            std::snprintf(house.name, sizeof(house.name), "Test%d", h);
            house.rank = h == 1 ? HOUSERANK_EMPEROR : HOUSERANK_BARON;
            // Level and opinion are chosen to agree: 350 lies in the 300 to 399 band of Neutral.
            house.attributes[HOUSEATTR_RELATIONS] = RELATIONS_NEUTRAL;
            house.attributes[HOUSEATTR_OPINION_BASE] = 350;
        }
        houses[HOUSE_ROYAL].attributes[AGENDA_RULING_DYNASTY] = 1;
    }
    // Works for any tooltip function with this signature. Each call fills a fresh text and strips
    // its formatting, so the checks do not depend on colours or on an earlier call.
    static std::string text(void (*fn)(int32_t, CRichText&), int32_t house)
    {
        CRichText rt;
        fn(house, rt);
        return richTextPlain(rt);
    }
    static bool has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
};

TEST_F(HouseTextsTest, RoyalSummaryHasNoFavorsAndItsOwnNote)
{
    const std::string royal = text(houseSummaryTooltip, HOUSE_ROYAL);
    EXPECT_TRUE(has(royal, "House Test1 (Emperor)"));
    EXPECT_FALSE(has(royal, "Favors"));
    EXPECT_FALSE(has(royal, "Secrets"));
    EXPECT_FALSE(has(royal, "Voting chance"));
    EXPECT_TRUE(has(royal, "Political agenda: The mandate of the Ruling Dynasty"));
    const std::string end = "The Royal House, you are the Head of this House.";
    // Both sizes are unsigned: a text shorter than the ending would make the subtraction wrap
    // around and substr throw, so the test stops here first.
    ASSERT_GE(royal.size(), end.size());
    EXPECT_EQ(end, royal.substr(royal.size() - end.size()));

    const std::string great = text(houseSummaryTooltip, 3);
    EXPECT_TRUE(has(great, "House Test3 (Baron)"));
    EXPECT_TRUE(has(great, "Favors: "));
    EXPECT_TRUE(has(great, "Voting chance (regular bills): "));
    EXPECT_TRUE(has(great, "Voting chance (amendments): "));
    EXPECT_TRUE(has(great, "Great Noble House of the Empire."));
    EXPECT_FALSE(has(great, "Joined rebels!"));
    houses[3].attributes[HOUSEATTR_JOINED_REBELS] = 1;
    EXPECT_TRUE(has(text(houseSummaryTooltip, 3), "Joined rebels!"));
    // The rebel flag is still set, so this shows that the usurper line has priority when both
    // apply.
    houses[3].attributes[HOUSEATTR_USURPER] = 1;  // the usurper line replaces it
    const std::string usurper = text(houseSummaryTooltip, 3);
    EXPECT_TRUE(has(usurper, "Usurper to the Imperial Throne!"));
    EXPECT_FALSE(has(usurper, "Joined rebels!"));
    // House numbers outside 1 to 7 leave the text empty.
    EXPECT_TRUE(text(houseSummaryTooltip, 0).empty());
    EXPECT_TRUE(text(houseSummaryTooltip, 8).empty());
}

TEST_F(HouseTextsTest, StabilityLineOnlyForTheRoyalHouseAtNinety)
{
    // The tooltip sums the stability terms when it is built, so changing the base is enough and no
    // update is needed. The line appears from 90 on, the same threshold at which the Royal House
    // earns Authority.
    game.stabilityTerms[STABILITYTERM_BASE] = 90;
    EXPECT_TRUE(has(text(houseAuthorityTooltip, HOUSE_ROYAL), " From stability: "));
    EXPECT_FALSE(has(text(houseAuthorityTooltip, 2), " From stability: "));
    game.stabilityTerms[STABILITYTERM_BASE] = 89;
    EXPECT_FALSE(has(text(houseAuthorityTooltip, HOUSE_ROYAL), " From stability: "));
    const std::string a = text(houseAuthorityTooltip, 2);
    // Sources worth nothing are still listed, so that the player can see their limits of 3
    // ministries and 24 fiefs.
    EXPECT_TRUE(has(a, " From Ministries: +0 (max 3 ministries)"));
    EXPECT_TRUE(has(a, " From Fiefs: +0 (max 24 fiefs)"));
    EXPECT_TRUE(has(text(houseMonarchismTooltip, 2), " Monarchism increases: Stability"));
}

TEST_F(HouseTextsTest, RelationsTableStopsAtTheCap)
{
    // No grudges: no cap after them; a rival (agenda 30) is capped at Neutral.
    houses[4].attributes[AGENDA_RIVAL] = 1;
    const std::string r = text(houseRelationsTooltip, 4);
    EXPECT_FALSE(has(r, "Grudges: 0 (relations capped at"));
    EXPECT_TRUE(has(r, " 300-399 Neutral"));
    EXPECT_FALSE(has(r, " 400-499 "));
    EXPECT_FALSE(has(r, " 600 or more "));
    EXPECT_TRUE(has(r, "can't reach its maximum potential"));
    EXPECT_TRUE(has(r, "Political agenda: Rival of the Royal House (relations capped at: Neutral)"));
    // Two grudges cap at Cordial (7 - 2), named after the grudges.
    houses[5].attributes[HOUSEATTR_GRUDGES] = 2;
    const std::string g = text(houseRelationsTooltip, 5);
    EXPECT_TRUE(has(g, "(relations capped at: Cordial)"));
    EXPECT_TRUE(has(g, " 400-499 Cordial"));
    EXPECT_FALSE(has(g, " 500-599 "));
    // Without anything the table runs to Union; a poor level warns of rebels.
    houses[6].attributes[HOUSEATTR_RELATIONS] = 3;
    const std::string u = text(houseRelationsTooltip, 6);
    EXPECT_TRUE(has(u, " 600 or more Union"));
    EXPECT_TRUE(has(u, "secretly support rebels"));
}

TEST_F(HouseTextsTest, AgendaModesShowOnlyTheirAgendas)
{
    // The two agendas differ in what they affect: the first caps relations and also lowers
    // opinion, while the ally agenda only raises opinion. Each mode should therefore list a
    // different set.
    houses[2].attributes[AGENDA_DESIRES_THRONE] = 1;
    houses[2].attributes[AGENDA_ALLY] = 1;
    CRichText relations, opinion;
    EXPECT_TRUE(houseAgendaLines(AGENDA_MODE_RELATIONS, 2, relations));
    EXPECT_TRUE(has(richTextPlain(relations), "Desires the Imperial Throne"));
    EXPECT_FALSE(has(richTextPlain(relations), "Ally of the Royal House"));  // no cap
    EXPECT_TRUE(houseAgendaLines(AGENDA_MODE_OPINION, 2, opinion));
    EXPECT_TRUE(has(richTextPlain(opinion), "Desires the Imperial Throne (opinion: -100)"));
    EXPECT_TRUE(has(richTextPlain(opinion), "Ally of the Royal House (opinion: +100)"));
    // Agenda 28 is in neither.
    CRichText r1, o1;
    // The Royal House holds only the ruling dynasty agenda, which has neither a cap nor an opinion
    // bonus. The functions return false to tell the caller that no line was written.
    EXPECT_FALSE(houseAgendaLines(AGENDA_MODE_RELATIONS, HOUSE_ROYAL, r1));
    EXPECT_FALSE(houseAgendaLines(AGENDA_MODE_OPINION, HOUSE_ROYAL, o1));
    // A whole agenda tooltip ends with its description.
    CRichText full;
    // The full mode also requires the agenda to be held; otherwise it returns false and leaves the
    // text untouched.
    EXPECT_FALSE(houseAgendaLine(AGENDA_MINISTRIES, AGENDA_MODE_FULL, 2, full));  // house 2 does not hold 33
    EXPECT_TRUE(richTextPlain(full).empty());
    houses[2].attributes[AGENDA_MINISTRIES] = 1;
    EXPECT_TRUE(houseAgendaLine(AGENDA_MINISTRIES, AGENDA_MODE_FULL, 2, full));
    const std::string f = richTextPlain(full);
    // The 60 is the extra for reaching two ministers, on top of the 20 for each one. It is printed
    // as a rule, although this test gives the house no ministers.
    EXPECT_TRUE(has(f, " * Opinion if at least 2 ministers +60"));
    EXPECT_TRUE(has(f, houseAgendaGetDescription(AGENDA_MINISTRIES)));
    // The list of the summary names every agenda held.
    CRichText list;
    // Unlike the two modes above, the list does not filter by effect.
    EXPECT_TRUE(houseAgendaList(2, list));
    EXPECT_TRUE(has(richTextPlain(list), "Desires ministerial positions"));
}

}  // namespace
