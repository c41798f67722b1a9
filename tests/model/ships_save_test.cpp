// ships_save_test.cpp: the squadron designs and ship models in saved games: a round trip
// keeps them byte for byte; damaged indexes refuse the file and leave the running game
// untouched; a stored own index is ignored; names without terminator load; the stand-in
// hull rows come back only for the first release's games that use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "military/model/ships.h"
#include "military/model/ships_save.h"
#include "military/model/squadrons.h"
#include "tests/model/save_test_support.h"

namespace {

class ShipsSaveTest : public SaveTest {
protected:
    /** Saves the running game, changes it with damage, saves again and restores. */
    template <typename Damage> std::vector<uint8_t> damagedSave(Damage damage)
    {
        const std::vector<CShip> ships = militaryShips;
        const std::vector<CSquadron> designs = militarySquadrons;
        COwner saved[OWNER_SLOTS];
        std::memcpy(saved, owners, sizeof saved);
        const CGame g = game;
        damage();
        std::vector<uint8_t> bytes = saveBytes();
        militaryShips = ships;
        militarySquadrons = designs;
        std::memcpy(owners, saved, sizeof saved);
        game = g;
        return bytes;
    }
};

TEST_F(ShipsSaveTest, RoundTripKeepsDesignsAndShipModels)
{
    playGame(11, 3);
    ASSERT_GT(militaryShips.size(), 31u);
    ASSERT_GT(militarySquadrons.size(), 5u);
    militaryShips[3].modernizations[1] = 1;
    militaryShips[3].modernizationCount = 1;
    shipApplyModernizations(3);
    const std::vector<CShip> ships = militaryShips;
    const std::vector<CSquadron> designs = militarySquadrons;
    const uint64_t before = saveTestGameHash();
    const std::vector<uint8_t> bytes = saveBytes();
    startAgain();
    ASSERT_EQ(loadBytes(bytes), GAMELOAD_OK);
    ASSERT_EQ(militaryShips.size(), ships.size());
    ASSERT_EQ(militarySquadrons.size(), designs.size());
    EXPECT_EQ(std::memcmp(militaryShips.data(), ships.data(), sizeof(CShip) * ships.size()), 0);
    EXPECT_EQ(std::memcmp(militarySquadrons.data(), designs.data(), sizeof(CSquadron) * designs.size()), 0);
    EXPECT_EQ(shipKinds.size(), 92u);
    EXPECT_TRUE(shipKinds[5].preferenceSeeded);
    EXPECT_EQ(saveTestGameHash(), before);
    // Saved again, the file is the same but for the header's log level (40) and time (44..67)
    // and the integrity trailer over them.
    std::vector<uint8_t> again = saveTestWithoutTrailer(saveBytes());
    std::vector<uint8_t> first = saveTestWithoutTrailer(bytes);
    for (std::vector<uint8_t>* f : {&again, &first}) {
        (*f)[40] = 0;
        std::fill(f->begin() + 44, f->begin() + 68, 0);
    }
    EXPECT_EQ(again, first);
}

TEST_F(ShipsSaveTest, DamagedIndexesRefuseTheFile)
{
    playGame(12, 1);
    const int32_t shipCount = static_cast<int32_t>(militaryShips.size());
    const int32_t designCount = static_cast<int32_t>(militarySquadrons.size());
    std::vector<std::vector<uint8_t>> files;
    files.push_back(damagedSave([] { militaryShips[2].hullRow = HULLROW_LAST + 1; }));
    files.push_back(damagedSave([] { militaryShips[2].hullRow = -1; }));
    files.push_back(damagedSave([] { militaryShips[4].owner = OWNER_SLOTS; }));
    files.push_back(damagedSave([] { militarySquadrons[1].owner = -2; }));
    files.push_back(damagedSave([=] { militarySquadrons[2].slots[3].ship = shipCount; }));
    files.push_back(damagedSave([=] { owners[1].productionDesign = designCount; }));
    files.push_back(damagedSave([=] { owners[4].newestDesigns[6] = -1; }));
    files.push_back(damagedSave([=] { owners[5].shipModelByClass[2] = shipCount + 7; }));
    files.push_back(damagedSave([=] { owners[1].designTemplate = 1 << 30; }));
    const uint64_t running = saveTestGameHash();
    const std::vector<CShip> ships = militaryShips;
    for (size_t k = 0; k < files.size(); ++k) {
        EXPECT_EQ(loadBytes(files[k]), GAMELOAD_BAD_INDEX) << "file " << k;
        EXPECT_EQ(saveTestGameHash(), running) << "file " << k;
        ASSERT_EQ(militaryShips.size(), ships.size());
    }
}

TEST_F(ShipsSaveTest, OwnIndexIsIgnoredAndNamesAreReadBounded)
{
    playGame(13, 1);
    const std::vector<uint8_t> bytes = damagedSave([] {
        militaryShips[6].ownIndex = -77;
        militaryShips[7].ownIndex = 1 << 29;
        std::memset(militaryShips[8].name, 'Q', sizeof militaryShips[8].name);
    });
    ASSERT_EQ(loadBytes(bytes), GAMELOAD_OK);
    for (size_t i = 0; i < militaryShips.size(); ++i) EXPECT_EQ(militaryShips[i].ownIndex, static_cast<int32_t>(i));
    EXPECT_EQ(shipName(8), std::string(32, 'Q'));
    EXPECT_EQ(shipModernizationCost(1, 7), 40);
}

TEST_F(ShipsSaveTest, FirstReleaseGamesGetTheStandInHullRows)
{
    playGame(14, 1);
    // A first-release game whose ships use row 102 loads with the stand-in rows.
    const std::vector<uint8_t> old = damagedSave([] {
        game.buildVersion[0] = 1;
        game.buildVersion[1] = 0;
        game.buildVersion[2] = 0;
        militaryShips.back().hullRow = HULLROW_LAST_WITH_PROXIES;
    });
    ASSERT_EQ(loadBytes(old), GAMELOAD_OK);
    EXPECT_EQ(shipKinds.size(), 103u);
    EXPECT_EQ(shipHull(static_cast<int32_t>(militaryShips.size()) - 1).name, "A-Lizard-BS");
    // The same game with its highest row below 102 has no stand-in rows, so row 95 is damage.
    const std::vector<uint8_t> mid = damagedSave([] {
        game.buildVersion[0] = 1;
        game.buildVersion[1] = 0;
        game.buildVersion[2] = 0;
        militaryShips.back().hullRow = 95;
    });
    EXPECT_EQ(loadBytes(mid), GAMELOAD_BAD_INDEX);
    // Another version never has them.
    const std::vector<uint8_t> other = damagedSave([] {
        game.buildVersion[0] = 1;
        game.buildVersion[1] = 1;
        militaryShips.back().hullRow = HULLROW_LAST_WITH_PROXIES;
    });
    EXPECT_EQ(loadBytes(other), GAMELOAD_BAD_INDEX);
    const int32_t v100[4] = {1, 0, 0, 0};
    EXPECT_TRUE(shipNeedsProxyHulls(v100, 102));
    EXPECT_FALSE(shipNeedsProxyHulls(v100, 91));
}

TEST_F(ShipsSaveTest, FilesWithoutShipsStillLoad)
{
    playGame(15, 1);
    const std::vector<uint8_t> bytes = damagedSave(saveTestClearShips);
    ASSERT_EQ(loadBytes(bytes), GAMELOAD_OK);
    EXPECT_TRUE(militaryShips.empty());
    game.audienceDayFlag = 1;
    militarySquadronTurn();  // new designs over no ship models: empty, after the placeholder
    ASSERT_GE(militarySquadrons.size(), 2u);
    EXPECT_EQ(militarySquadrons[0].number, SQUADRON_NUMBER_TEMPLATE);
    EXPECT_EQ(militarySquadrons[1].tonnage, 0);
    endTurn();
}

}  // namespace
