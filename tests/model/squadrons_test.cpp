// squadrons_test.cpp: squadron designs: totals and the command bonus, the new game's
// designs, the aliens' compositions, the Empire's tonnage limit, the shipyards' output,
// production, decommissioning and active duty.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/core/dice.h"
#include "game/flow/gamestate.h"
#include "game/model/records.h"
#include "game/model/report.h"
#include "game/model/planet_rules.h"
#include "military/model/ships.h"
#include "military/model/squadrons.h"

namespace {

// Checks the squadron design rules against a small, freshly started game. Each test changes a few
// global records (owners, game, militaryShips, militarySquadrons), runs one build, stats or turn
// call, and reads the result back from the same globals. Designs are named by their index in
// militarySquadrons, and owners refer to them through productionDesign, knownDesign and
// newestDesigns. After a test edits the slots of a design it must call squadronComputeStats,
// because tonnage, cost and command bonus are stored values.
class SquadronsTest : public ::testing::Test {
protected:
    // The order matters: state is reset first, then owners, turn and tonnage limit are set, then
    // ship models are made before the squadrons whose slots refer to them. Reports are cleared
    // last, so a test finds its own first report at index 1.
    void SetUp() override
    {
        gameStateResetAll();
        for (int32_t o : {1, 4, 5, 7, 16}) owners[o].exists = 1;
        owners[16].civilized = 1;
        game.seed = 5;
        game.turn = 50;
        game.empireAge = EMPIREAGE_YOUNG;
        owners[OWNER_EMPIRE].OSTAT[OSTAT_MAX_SQUADRON_TONNAGE] = 25;
        militaryShipNewGame();
        militarySquadronNewGame();
        reportsClear();
    }
    // The records are global, so they are reset again to keep one test's state out of the next.
    void TearDown() override { gameStateResetAll(); }
    // The reference points into a growing list. Adding a design can move the rows, so fetch it
    // again by index after a build or push_back.
    static CSquadron& design(int32_t i) { return militarySquadrons[static_cast<size_t>(i)]; }
    /** Appends an Empire produced design with the given production turn and squadrons. */
    static int32_t addDesign(int32_t productionTurn, int32_t available, int32_t number = 0)
    {
        // The design holds a single ship of model 2, a Falcon of 3 tonnes, which keeps cost and
        // average tonnage easy to predict in the production tests.
        CSquadron d{};
        d.owner = OWNER_EMPIRE;
        d.number = number;
        d.productionTurn = productionTurn;
        d.available = available;
        d.slots[0].ship = 2;
        militarySquadrons.push_back(d);
        const int32_t i = static_cast<int32_t>(militarySquadrons.size()) - 1;
        squadronComputeStats(i);
        return i;
    }
    /** The number of ships of each class 1..5 in a design. */
    static std::vector<int32_t> classCounts(int32_t i)
    {
        // Entry 0 is only there so that the hull class can serve directly as the index; the result
        // drops it, so class 1 ends up at position 0.
        std::vector<int32_t> n(6, 0);
        for (const CSquadronSlot& s : design(i).slots)
            if (s.ship != 0) ++n[static_cast<size_t>(shipHull(s.ship).hullClass)];
        return {n[1], n[2], n[3], n[4], n[5]};
    }
};

TEST_F(SquadronsTest, CommandBonusFromDataLinkSharesAndTheBestBridge)
{
    // 12 ships: 6 with Datalink, 3 of them with Tactical Net, the best bridge 3.
    const int32_t base = static_cast<int32_t>(militaryShips.size());
    for (int32_t k = 0; k < 12; ++k) {
        // A copy of model 1 with its systems wiped, so only the systems set below can affect the
        // totals.
        CShip s = militaryShips[1];
        std::memset(s.systems, 0, sizeof s.systems);
        s.systems[SHIPABILITY_DATALINK] = k < 6 ? 1 : 0;
        s.systems[SHIPABILITY_TACTICAL_NET] = k < 3 ? 1 : 0;
        // The best bridge sits on the last ship, which has neither Datalink nor Tactical Net, so
        // the bridge must be searched for across the whole squadron.
        s.systems[SHIPSYS_COMMAND_BRIDGE] = k == 11 ? 3 : 1;
        s.systems[SHIPSYS_SCANNERS] = 10 + k;
        s.systems[SHIPSYS_FIGHTERS] = 2;
        militaryShips.push_back(s);
    }
    CSquadron d{};
    for (int32_t k = 0; k < 12; ++k) d.slots[k].ship = base + k;
    militarySquadrons.push_back(d);
    const int32_t i = static_cast<int32_t>(militarySquadrons.size()) - 1;
    squadronComputeStats(i);
    // Datalink on 6 of 12 ships is a half, Tactical Net on 3 of 12 a quarter; together with bridge
    // level 3 they make 105.
    EXPECT_EQ(design(i).commandBonus, 105);
    EXPECT_EQ(design(i).systems[SHIPSYS_COMMAND_BRIDGE], 3);
    // Scanners take the best ship, 10 + 11 = 21, while fighters add up, 12 x 2 = 24.
    EXPECT_EQ(design(i).systems[SHIPSYS_SCANNERS], 21);
    EXPECT_EQ(design(i).systems[SHIPSYS_FIGHTERS], 24);
    EXPECT_EQ(design(i).tonnage, 24);  // twelve Hawk Eye hulls
    EXPECT_EQ(design(i).hp, 12 * 39);
    EXPECT_EQ(design(i).damageHigh, 2 * design(i).damageLow);
    EXPECT_FLOAT_EQ(design(i).cost, 6.0f);
    // A slot naming no ship model adds nothing; an empty design has no bonus.
    design(i).slots[0].ship = 100000;
    for (int32_t k = 1; k < 12; ++k) design(i).slots[k].ship = 0;
    squadronComputeStats(i);
    EXPECT_EQ(design(i).tonnage, 0);
    EXPECT_EQ(design(i).commandBonus, 0);
}

TEST_F(SquadronsTest, NewGameTemplatesAndTheEmpiresFirstDesigns)
{
    const COwner& empire = owners[OWNER_EMPIRE];
    const CSquadron& t = design(empire.designTemplate);
    EXPECT_EQ(t.isTemplate, 1);
    EXPECT_EQ(t.number, SQUADRON_NUMBER_TEMPLATE);
    EXPECT_EQ(t.slots[2].ship, 2);
    EXPECT_EQ(t.slots[5].ship, 4);
    EXPECT_EQ(t.slots[6].ship, 8);
    EXPECT_EQ(t.slots[6].hullClass, 5);
    EXPECT_EQ(t.slots[0].ship, 0);
    const CSquadron& last = design(empire.productionDesign);
    EXPECT_EQ(empire.knownDesign, empire.productionDesign);
    EXPECT_EQ(last.number, 0);
    EXPECT_EQ(last.available, 600);
    // The three starting designs are staggered: this one dates from 10 turns before the current
    // turn 50, the one in newestDesigns[2] from 30 turns before.
    EXPECT_EQ(last.productionTurn, 40);
    EXPECT_EQ(empire.newestDesigns[0], empire.productionDesign);
    EXPECT_EQ(design(empire.newestDesigns[2]).available, 200);
    EXPECT_EQ(design(empire.newestDesigns[2]).productionTurn, 20);
    EXPECT_EQ(game.designCounter, 0);
    // Although the starting designs carry earlier production turns, the game's own turn and design
    // counter must come out of the set-up unchanged.
    EXPECT_EQ(game.turn, 50);
    // Every alien owner has a template and a produced design of its own models.
    for (int32_t o : {4, 5, 7, 16}) {
        const CSquadron& d = design(owners[o].productionDesign);
        EXPECT_EQ(d.owner, o);
        EXPECT_EQ(d.isTemplate, 0);
        for (const CSquadronSlot& s : d.slots) {
            if (s.ship != 0) {
                EXPECT_EQ(shipGet(s.ship).owner, o);
            }
        }
        // An alien owner's average is simply the tonnage of its one produced design.
        EXPECT_FLOAT_EQ(owners[o].averageSquadronTonnage, static_cast<float>(d.tonnage));
    }
}

TEST_F(SquadronsTest, AlienCompositionsByOwnerAndAge)
{
    struct Case {
        int32_t owner, turn, age;
        bool minor;
        std::vector<int32_t> counts;
    };
    // The counts are ships of class 1 to 5. The value v alone picks them here: owner 7 and the
    // minor owner 16 both reach 25 and get the same composition.
    const Case cases[] = {
        {7, 1, EMPIREAGE_YOUNG, false, {1, 1, 2, 0, 1}},    // v 25
        {5, 1, EMPIREAGE_YOUNG, false, {2, 1, 0, 1, 0}},    // v 15
        {4, 1, EMPIREAGE_YOUNG, false, {1, 0, 2, 1, 1}},    // v 30
        {4, 150, EMPIREAGE_OLD, true, {2, 1, 2, 1, 1}},     // 30 - 5 + 5 + 5 = 35
        {4, 300, EMPIREAGE_YOUNG, false, {1, 1, 2, 1, 2}},  // 45: any other
        {16, 100, EMPIREAGE_YOUNG, true, {1, 1, 2, 0, 1}},  // 25 - 5 + 5
    };
    for (const Case& c : cases) {
        game.turn = c.turn;
        game.empireAge = c.age;
        // Written for both outcomes because owner 4 is minor in one case and not in the next; a
        // leftover flag would lower v by 5.
        owners[c.owner].raceIndex = c.minor ? OWNERTYPE_MINOR : 0;
        const int32_t i = militarySquadronBuildDesign(c.owner);
        EXPECT_EQ(classCounts(i), c.counts) << c.owner << " turn " << c.turn;
    }
}

TEST_F(SquadronsTest, AlienDesignsAreRecycledTheEmpiresKept)
{
    const size_t before = militarySquadrons.size();
    for (int32_t k = 0; k < 5; ++k) {
        // Raised by hand because the build is called directly; in play militarySquadronTurn
        // advances the counter on audience day.
        game.designCounter += 1;
        militarySquadronBuildDesign(OWNER_EMPIRE);
        for (int32_t o : {4, 5, 7, 16}) militarySquadronBuildDesign(o);
    }
    // Five Empire designs more. The aliens' first round appends four rows (every old
    // design is still in production); from then on the row an owner leaves is taken by
    // the next owner, so a single spare row circulates.
    EXPECT_EQ(militarySquadrons.size(), before + 5 + 4 + 1);
    for (int32_t o : {4, 5, 7, 16}) {
        // Guards the reuse of rows: a row still in production for one owner must not have been
        // handed to another.
        EXPECT_EQ(design(owners[o].productionDesign).owner, o);
        EXPECT_EQ(owners[o].productionDesign, owners[o].knownDesign);
    }
}

TEST_F(SquadronsTest, EmpireDesignsDropShipsAboveTheTonnageLimit)
{
    CSquadron& t = design(owners[OWNER_EMPIRE].designTemplate);
    // 40 tonnes: Falcon x 3 (9), Guardian (4), Emperor's Fist (12), Star Princess (8), Hawk Eye x 2, Falcon.
    for (int32_t k = 0; k < SQUADRON_SLOTS; ++k) t.slots[k] = CSquadronSlot{};
    const int32_t ships[] = {1, 1, 2, 2, 2, 2, 4, 8, 6};
    for (int32_t k = 0; k < 9; ++k) t.slots[k].ship = ships[k];
    squadronComputeStats(owners[OWNER_EMPIRE].designTemplate);
    ASSERT_EQ(t.tonnage, 2 + 2 + 3 * 4 + 4 + 12 + 8);
    owners[OWNER_EMPIRE].OSTAT[OSTAT_MAX_SQUADRON_TONNAGE] = 36;
    // Ships are dropped from slot 0 upwards until the limit holds: 40 - 2 = 38, then 38 - 2 = 36,
    // which is not above 36, so the Falcon in slot 2 stays.
    const int32_t d = militarySquadronBuildDesign(OWNER_EMPIRE);
    EXPECT_EQ(design(d).slots[0].ship, 0);
    EXPECT_EQ(design(d).slots[1].ship, 0);
    EXPECT_EQ(design(d).slots[2].ship, 2);
    EXPECT_EQ(design(d).tonnage, 36);
    EXPECT_EQ(design(d).productionTurn, 50);
    // A negative limit empties the design and stops.
    owners[OWNER_EMPIRE].OSTAT[OSTAT_MAX_SQUADRON_TONNAGE] = -5;
    // Even an empty design's 0 tonnes are above -5, so the tonnage check alone could not end the
    // dropping; running out of ships must.
    const int32_t e = militarySquadronBuildDesign(OWNER_EMPIRE);
    EXPECT_EQ(design(e).tonnage, 0);
}

TEST_F(SquadronsTest, ShipyardsOutputDiminishes)
{
    // Each further 1000 of output yields less: 1000, 750, 500, 250, then 200. A negative output
    // passes through unchanged.
    const int32_t table[][2] = {{0, 0},       {1000, 1000}, {2000, 1750}, {3000, 2250},
                                {4000, 2500}, {5000, 2700}, {-50, -50}};
    for (const auto& row : table) {
        owners[OWNER_EMPIRE].manufacturingOutput = row[0];
        EXPECT_EQ(militaryShipyardsOutput(), row[1]) << row[0];
    }
    game.rebellionActive = 1;
    owners[OWNER_EMPIRE].manufacturingOutput = 4000;
    // Without the rebellion the same 4000 would give 2500.
    EXPECT_EQ(militaryShipyardsOutput(), 1000);
}

TEST_F(SquadronsTest, ProductionDecommissioningAndActiveDuty)
{
    // Clear the new game's designs from the generations; build a controlled history.
    for (size_t i = 1; i < militarySquadrons.size(); ++i)
        if (militarySquadrons[i].owner == OWNER_EMPIRE && !militarySquadrons[i].isTemplate)
            militarySquadrons[i].number = -50;
    game.turn = 100;
    game.designCounter = 10;
    // The last argument is the design's generation number; the newest matches designCounter, and
    // the others count down from it.
    const int32_t veryOld = addDesign(29, 100, 8);  // 71 turns
    const int32_t old = addDesign(54, 100, 9);      // 46 turns
    const int32_t newest = addDesign(90, 100, 10);
    const int32_t tiny = addDesign(29, 5, 7);  // 71 turns, 5 squadrons
    owners[OWNER_EMPIRE].productionDesign = newest;
    owners[OWNER_EMPIRE].manufacturingOutput = 2000;  // 1750 effective
    game.borderGuardCapacity = 150;
    game.strategicReserveCapacity = 100;
    militarySquadronTurn();
    // With equal stocks of 100, 71 turns of age cost 22 squadrons and 46 turns only 3. The tiny
    // design, just as old, loses all of its last 5.
    EXPECT_EQ(design(veryOld).available, 78);
    EXPECT_EQ(design(old).available, 97);
    EXPECT_EQ(design(old).decommissionedLastTurn, 3);
    EXPECT_EQ(design(tiny).available, 0);
    EXPECT_EQ(design(tiny).decommissionedLastTurn, 5);
    // Falcon costs 0.562: 1750 / 0.562 = 3113 squadrons.
    EXPECT_EQ(design(newest).producedLastTurn, 3113);
    EXPECT_EQ(design(newest).available, 3213);
    // Capacity 250, newest first.
    EXPECT_EQ(game.commandCapacityTotal, 250);
    // Only 100 squadrons existed before the turn, so 250 on duty shows that production is added
    // before duty is assigned.
    EXPECT_EQ(design(newest).active, 250);
    EXPECT_EQ(design(old).active, 0);
    EXPECT_EQ(game.squadronsActiveTotal, 250);
    EXPECT_FLOAT_EQ(design(newest).activeShare, 100.0f);
    EXPECT_FLOAT_EQ(owners[OWNER_EMPIRE].averageSquadronTonnage, 3.0f);
    EXPECT_EQ(game.crewRequired, 250 * design(newest).crew);
    // Ordered by generation number, 10, 9, 8, even though tiny was added to the list last.
    EXPECT_EQ(owners[OWNER_EMPIRE].newestDesigns[1], old);
    EXPECT_EQ(owners[OWNER_EMPIRE].newestDesigns[2], veryOld);
    EXPECT_EQ(game.averageCrewSkill, 100);
}

TEST_F(SquadronsTest, ActiveDutyFillsGenerationsInOrder)
{
    for (size_t i = 1; i < militarySquadrons.size(); ++i)
        if (militarySquadrons[i].owner == OWNER_EMPIRE && !militarySquadrons[i].isTemplate)
            militarySquadrons[i].number = -50;
    game.designCounter = 3;
    const int32_t a = addDesign(50, 300, 3), b = addDesign(50, 400, 2), c = addDesign(50, 100, 1);
    // Index 0 names none of the added designs, so nothing is produced and the stocks stay as
    // given.
    owners[OWNER_EMPIRE].productionDesign = 0;
    game.borderGuardCapacity = 500;
    militarySquadronTurn();
    EXPECT_EQ(design(a).active, 300);
    // The 500 places go to generation 3 first, which takes 300; generation 2 gets the remaining
    // 200 of its 400, and generation 1 none.
    EXPECT_EQ(design(b).active, 200);
    EXPECT_EQ(design(c).active, 0);
    EXPECT_NEAR(design(a).activeShare, 60.0f, 1e-4);
    // With no capacity nothing is active and the average tonnage falls back to 10.
    game.borderGuardCapacity = 0;
    militarySquadronTurn();
    EXPECT_EQ(game.squadronsActiveTotal, 0);
    EXPECT_FLOAT_EQ(owners[OWNER_EMPIRE].averageSquadronTonnage, 10.0f);
    // Despite its name the count covers squadrons in stock, not on duty: it is 2000 while none is
    // active, and includes the 200, 400 and 600 of the starting designs moved out of the
    // generations.
    EXPECT_EQ(militarySquadronCountActive(), 300 + 400 + 100 + 200 + 400 + 600);
}

TEST_F(SquadronsTest, AnEmptyDesignProducesNothing)
{
    const int32_t empty = addDesign(50, 0);
    design(empty).slots[0].ship = 0;
    // Without this the row would keep the Falcon's cost and squadrons would be built. With no
    // ships there is no cost to divide the output by.
    squadronComputeStats(empty);
    owners[OWNER_EMPIRE].productionDesign = empty;
    owners[OWNER_EMPIRE].manufacturingOutput = 5000;
    militarySquadronTurn();
    EXPECT_EQ(design(empty).available, 0);
    EXPECT_EQ(design(empty).producedLastTurn, 0);
}

TEST_F(SquadronsTest, AudienceDayBringsNewDesignsAndAReport)
{
    game.audienceDayFlag = 1;
    // Kept as an index, not a reference, so it still names the old design after the turn adds
    // rows.
    const int32_t before = owners[OWNER_EMPIRE].productionDesign;
    militarySquadronTurn();
    EXPECT_EQ(game.designCounter, 1);
    EXPECT_NE(owners[OWNER_EMPIRE].productionDesign, before);
    EXPECT_EQ(design(owners[OWNER_EMPIRE].productionDesign).number, 1);
    // The former production design moves back one place and stays in the list.
    EXPECT_EQ(owners[OWNER_EMPIRE].newestDesigns[1], before);
    ASSERT_GE(reportPage.count, 1);
    EXPECT_EQ(reportPage.reports[1].title, "New squadron design enters production");
    for (int32_t o : {4, 5, 7, 16}) EXPECT_EQ(design(owners[o].productionDesign).number, 1);
}

TEST_F(SquadronsTest, ValidateShipFallsBackToTheEmptyModel)
{
    // Index 0 is the empty model. A model is also refused when its index is valid but its hullRow
    // lies outside the hulls, as with 5000 below.
    EXPECT_EQ(CMilitarySquadronAi::validateShip(3), 3);
    EXPECT_EQ(CMilitarySquadronAi::validateShip(-1), 0);
    EXPECT_EQ(CMilitarySquadronAi::validateShip(100000), 0);
    militaryShips[3].hullRow = 5000;
    EXPECT_EQ(CMilitarySquadronAi::validateShip(3), 0);
    // A composition of broken models holds no ships.
    owners[7].shipModelByClass[0] = 100000;
    const int32_t d = militarySquadronBuildDesign(7);
    // Position 0 is class 1, the class whose model was broken; the build still completes and
    // leaves that class without ships.
    EXPECT_EQ(classCounts(d)[0], 0);
}

}  // namespace
