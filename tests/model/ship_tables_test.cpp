// ship_tables_test.cpp: the ability, modernization and hull tables: the named hulls'
// worked-out statistics, the generated alien hulls (the same in every build, whatever
// the game's dice), the stand-in rows of the first release, and the name functions.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "empire/model/research.h"
#include "engine/core/dice.h"
#include "military/model/ship_tables.h"

namespace {

/** The hull rows as comparable bytes (names, statistics and systems of every row). */
std::string hullTableImage(size_t first = 0)
{
    std::string out;
    for (size_t r = first; r < shipKinds.size(); ++r) {
        const CShipKind& k = shipKinds[r];
        out += k.name + "|" + std::to_string(k.groupId) + "|" + std::to_string(k.hullClass) + "|";
        out.append(reinterpret_cast<const char*>(k.stats), sizeof k.stats);
        out.append(reinterpret_cast<const char*>(k.systems), sizeof k.systems);
    }
    return out;
}

class ShipTablesTest : public ::testing::Test {
protected:
    void SetUp() override { militaryShipDefineAll(false); }
    void TearDown() override { shipTablesClear(); }
    static const CShipKind& row(int32_t r) { return shipKinds[static_cast<size_t>(r)]; }
};

TEST_F(ShipTablesTest, NamedHullsCarryTheWorkedOutStatistics)
{
    ASSERT_EQ(shipKinds.size(), 92u);
    EXPECT_EQ(row(0).valid, 0);
    // Hawk Eye: class 1 base, HP x 1.1 (Construction) then x 0.9 (Recon), crew x 0.7,
    // scanners x 2 then x 1.5 (parameter 11), Missiles 2 (parameter 15 on a corvette).
    const CShipKind& hawk = row(1);
    EXPECT_EQ(hawk.name, "Hawk Eye");
    EXPECT_EQ(hawk.stats[SHIPSTAT_COST], 500);
    EXPECT_EQ(hawk.stats[SHIPSTAT_UPKEEP], 60);
    EXPECT_EQ(hawk.stats[SHIPSTAT_CREW], 35);
    EXPECT_EQ(hawk.stats[SHIPSTAT_HP], 39);
    EXPECT_EQ(hawk.stats[SHIPSTAT_SHIELDS], 20);
    EXPECT_EQ(hawk.stats[SHIPSTAT_ARMOR], 1);
    EXPECT_EQ(hawk.stats[SHIPSTAT_DAMAGE], 5);
    EXPECT_EQ(hawk.systems[SHIPSYS_SCANNERS], 30);
    EXPECT_EQ(hawk.systems[SHIPSYS_MISSILES], 2);
    EXPECT_EQ(hawk.systems[SHIPSYS_COMMAND_BRIDGE], 0);
    EXPECT_EQ(hawk.systems[SHIPABILITY_SIGNATURE_TRACKER], 1);
    // Falcon: parameter 1 once makes cost and upkeep x 0.75.
    EXPECT_EQ(row(2).stats[SHIPSTAT_COST], 562);
    EXPECT_EQ(row(2).stats[SHIPSTAT_UPKEEP], 67);
    // Emperor's Fist: a command battleship (bridge 3) with parameter 12.
    EXPECT_EQ(row(8).name, "Emperor's Fist");
    EXPECT_EQ(row(8).systems[SHIPSYS_COMMAND_BRIDGE], 4);
    // Space Dragon has no parameters: class 4, Construction, Command.
    const CShipKind& dragon = row(10);
    EXPECT_EQ(dragon.stats[SHIPSTAT_COST], 2500);
    EXPECT_EQ(dragon.stats[SHIPSTAT_UPKEEP], 300);
    EXPECT_EQ(dragon.stats[SHIPSTAT_CREW], 266);
    EXPECT_EQ(dragon.stats[SHIPSTAT_HP], 176);
    EXPECT_EQ(dragon.systems[SHIPSYS_COMMAND_BRIDGE], 2);
    EXPECT_EQ(dragon.blueprint, 11);
    // Shields Maker: Energy (shields x 1.5, damage + 4) then Support (x 0.9, damage - 4).
    const CShipKind& maker = row(22);
    EXPECT_EQ(maker.name, "Shields Maker");
    EXPECT_EQ(maker.stats[SHIPSTAT_HP], 144);
    EXPECT_EQ(maker.stats[SHIPSTAT_SHIELDS], 108);
    EXPECT_EQ(maker.stats[SHIPSTAT_DAMAGE], 17);
    EXPECT_EQ(maker.systems[SHIPSYS_COMMAND_BRIDGE], 0);
    EXPECT_EQ(maker.systems[SHIPABILITY_SHIELDS_BOOSTER], 1);
    // Electronics hulls carry Datalink and less crew.
    EXPECT_EQ(row(31).name, "Recon Bot");
    EXPECT_EQ(row(31).systems[SHIPABILITY_DATALINK], 1);
    // Rows are numbered within a run of equal builder values (stage, field, role, blueprint).
    EXPECT_EQ(row(10).indexInGroup, 1);
    EXPECT_EQ(row(11).indexInGroup, 2);
    EXPECT_EQ(row(5).indexInGroup, 4);  // the fourth Construction assault hull of stage 1
    EXPECT_EQ(row(8).indexInGroup, 1);
    EXPECT_EQ(row(9).stage, HULLSTAGE_BLUEPRINT);
}

TEST_F(ShipTablesTest, GeneratedHullsFollowTheirGroupRules)
{
    EXPECT_EQ(row(32).name, "A-CV");
    EXPECT_EQ(row(91).name, "A-Lizard-BS");
    std::set<int32_t> groups;
    for (int32_t r = 32; r <= 91; ++r) {
        const CShipKind& k = row(r);
        groups.insert(k.groupId);
        EXPECT_EQ(k.hullClass, (r - 32) % 5 + 1) << r;
        EXPECT_EQ(k.stage, 0);
        EXPECT_EQ(k.role, HULLROLE_ASSAULT);
        if (k.groupKind == HULLGROUP_XB) {
            // Biological hulls: no data links, so nothing shared through them either.
            EXPECT_EQ(k.systems[SHIPABILITY_DATALINK], 0) << r;
            EXPECT_EQ(k.systems[SHIPABILITY_SIGNATURE_TRACKER] + k.systems[SHIPABILITY_WEAKPOINT_ANALYZER] +
                          k.systems[SHIPABILITY_MISSILE_TRAJECTORY],
                      0)
                << r;
            EXPECT_EQ(k.systems[SHIPABILITY_REGENERATING], 1);
            EXPECT_EQ(k.stats[SHIPSTAT_MATERIAL], 2);
            EXPECT_EQ(k.stats[SHIPSTAT_BEAM_KIND], 3);
        }
        if (k.groupKind == HULLGROUP_XR) {
            EXPECT_EQ(k.systems[SHIPABILITY_DATALINK], 1);
            EXPECT_EQ(k.systems[SHIPABILITY_ENCRYPTED_DATALINK], k.hullClass >= 4 ? 1 : 0) << r;
            EXPECT_EQ(k.systems[SHIPABILITY_MASKED_SIGNATURE], 1);
        }
        if (k.systems[SHIPABILITY_DATALINK] == 0) {
            for (int32_t a : {31, 27, 33}) EXPECT_EQ(k.systems[a], 0) << r;
        }
    }
    EXPECT_EQ(groups, (std::set<int32_t>{2, 3, 4, 21, 22, 23, 31, 32, 33, 34, 41, 42}));
    // XR-CV: Datalink only, parameter 7 (shields x 1.5), scanners 30; XR-BS: bridge 4.
    EXPECT_EQ(row(42).name, "XR-CV");
    EXPECT_EQ(row(42).stats[SHIPSTAT_SHIELDS], 30);
    EXPECT_EQ(row(42).systems[SHIPSYS_SCANNERS], 30);
    EXPECT_EQ(row(46).systems[SHIPSYS_COMMAND_BRIDGE], 4);
    // XB hulls have scanners 50.
    EXPECT_EQ(row(37).systems[SHIPSYS_SCANNERS], 50);
}

TEST_F(ShipTablesTest, RebuildingGivesIdenticalRowsAndLeavesTheGameDiceAlone)
{
    randomSetSeed(4242);
    const std::string first = hullTableImage();
    const uint32_t before = randomGetState();
    militaryShipDefineAll(false);
    EXPECT_EQ(randomGetState(), before);
    randomSetSeed(1);
    militaryShipDefineAll(false);
    EXPECT_EQ(hullTableImage(), first);
    // With the stand-in rows the named block ends at row 42 and the same generated hulls follow.
    const std::string generated = hullTableImage(32);
    militaryShipDefineAll(true);
    ASSERT_EQ(shipKinds.size(), 103u);
    EXPECT_EQ(row(12).name, "3.PROXY-CON-H.CMD");
    EXPECT_EQ(row(42).name, "3.PROXY-EL-L.RECON");
    EXPECT_EQ(row(43).name, "A-CV");
    EXPECT_EQ(hullTableImage(43), generated);
    // Lance of Stars is the third row of its block.
    bool lance = false;
    for (const CShipKind& k : shipKinds)
        if (k.name == "Lance of Stars") lance = k.indexInGroup == 3 && k.blueprint == 32;
    EXPECT_TRUE(lance);
}

TEST_F(ShipTablesTest, ModernizationAndAbilityTables)
{
    ASSERT_EQ(shipUpgrades.size(), 256u);
    ASSERT_EQ(shipAbilities.size(), 42u);
    std::set<int32_t> defined;
    for (const CShipUpgrade& u : shipUpgrades) {
        EXPECT_EQ(u.id, &u - shipUpgrades.data());
        if (u.defined) defined.insert(u.id);
        EXPECT_EQ(u.squadronAbility, u.id >= 74 && u.id <= 79 ? 1 : 0) << u.id;
    }
    std::set<int32_t> expected{1, 2, 4, 5, 6, 7, 8, 9};
    for (int32_t id = 64; id <= 81; ++id) expected.insert(id);
    EXPECT_EQ(defined, expected);
    EXPECT_EQ(shipUpgrades[5].name, "Datalink");
    EXPECT_EQ(shipUpgrades[5].description, "");
    EXPECT_EQ(shipUpgrades[6].requiredAbility, SHIPABILITY_DATALINK);
    EXPECT_EQ(shipUpgrades[68].grantSystem, SHIPSYS_GUIDED_MISSILES);
    EXPECT_EQ(shipUpgrades[68].grantAmount, 3);
    EXPECT_EQ(shipUpgrades[68].requirement[SHIPREQ_LARGE], 1);
    EXPECT_EQ(shipUpgrades[68].requirement[SHIPREQ_MISSILES], 1);
    EXPECT_EQ(shipUpgrades[79].name, "Missile Trajectory Analyzer");
    int32_t abilities = 0;
    for (const CShipAbility& a : shipAbilities)
        if (a.scope != 0) {
            ++abilities;
            EXPECT_GE(a.id, SHIPABILITY_FIRST);
            EXPECT_LE(a.id, SHIPABILITY_LAST);
        }
    EXPECT_EQ(abilities, 26);
    EXPECT_EQ(shipAbilityScope(SHIPABILITY_WEAKPOINT_ANALYZER), SHIPSCOPE_SHARED);
    EXPECT_EQ(shipAbilityScope(SHIPABILITY_REGENERATING), SHIPSCOPE_SELF);
    EXPECT_EQ(shipAbilities[34].description, shipAbilities[20].description);
}

TEST_F(ShipTablesTest, NamesOfClassesMaterialsAndBeams)
{
    EXPECT_STREQ(shipKindClassName(3), "Destroyer");
    EXPECT_STREQ(shipKindClassName(0), "??");
    EXPECT_STREQ(shipKindClassName(6), "??");
    EXPECT_EQ(shipKindTonnage(5), 12);
    EXPECT_EQ(shipKindTonnage(-1), 0);
    EXPECT_EQ(shipKindTypeName(6), "Command / Construction");
    EXPECT_EQ(shipKindTypeName(40), "Assault / ???");
    EXPECT_EQ(shipKindTypeName(999), "??? / ???");
    EXPECT_STREQ(shipMaterialName(2), "Biological");
    EXPECT_STREQ(shipMaterialName(4), "???");
    EXPECT_STREQ(shipBeamKindName(4), "Singularity");
    EXPECT_STREQ(shipBeamKindName(0), "???");
}

TEST_F(ShipTablesTest, PreferencesRepeatWithTheSeedAndStayInRange)
{
    for (int32_t seed = 1; seed <= 200; ++seed) {
        shipKindSeedPreferences(seed);
        for (const CShipKind& k : shipKinds) {
            ASSERT_TRUE(k.preferenceSeeded);
            for (int32_t p : k.preference) {
                ASSERT_GE(p, 1);
                ASSERT_LE(p, 100000);
            }
        }
    }
    shipKindSeedPreferences(77);
    std::vector<int32_t> a(row(5).preference, row(5).preference + 256);
    shipKindSeedPreferences(78);
    std::vector<int32_t> b(row(5).preference, row(5).preference + 256);
    shipKindSeedPreferences(77);
    std::vector<int32_t> c(row(5).preference, row(5).preference + 256);
    EXPECT_EQ(a, c);
    EXPECT_NE(a, b);
    // Row r uses the seed + 10 x r, so row 0 of seed 10 repeats row 1 of seed 0.
    shipKindSeedPreferences(10);
    std::vector<int32_t> row0(row(0).preference, row(0).preference + 256);
    shipKindSeedPreferences(0);
    EXPECT_EQ(std::vector<int32_t>(row(1).preference, row(1).preference + 256), row0);
}

// Research hands out the hull blueprints by id and design style: every hull unlock of the
// tree names a blueprint of its own field whose hulls have that role and the classes it
// unlocks, and every hull that waits for research has a technology that unlocks it.
TEST_F(ShipTablesTest, TechnologiesUnlockEveryBlueprintWithItsRoleAndClasses)
{
    militaryShipDefineAll(true);
    researchDefineTechnologies();
    std::set<int32_t> unlocked;
    for (const CTechEffect& e : techEffects)
        for (int32_t s = 0; s < e.slotsUsed; ++s) {
            const int32_t kind = e.kind[s];
            if (kind != TECHEFFECT_SMALLHULLS2 && kind != TECHEFFECT_LARGEHULLS2) continue;
            SCOPED_TRACE(e.name);
            const int32_t field = researchTechs[static_cast<size_t>(e.technology)].field;
            EXPECT_EQ(e.subtype[s] / 10, field) << "a blueprint id is ten times its field plus its block";
            int32_t hulls = 0;
            for (const CShipKind& k : shipKinds) {
                if (k.blueprint != e.subtype[s]) continue;
                ++hulls;
                EXPECT_EQ(k.field, field) << k.name;
                EXPECT_EQ(k.role, e.value[s]) << k.name;
                EXPECT_EQ(k.hullClass >= HULLCLASS_CRUISER, kind == TECHEFFECT_LARGEHULLS2) << k.name;
            }
            EXPECT_GE(hulls, 2) << "blueprint " << e.subtype[s];
            unlocked.insert(e.subtype[s]);
        }
    for (const CShipKind& k : shipKinds) {
        if (k.stage == HULLSTAGE_RESEARCH) EXPECT_EQ(unlocked.count(k.blueprint), 1u) << k.name;
        else EXPECT_EQ(k.blueprint, 0) << k.name;
    }
    researchResetAll();
}

}  // namespace
