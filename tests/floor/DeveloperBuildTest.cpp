#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/prefs/Prefs.h"
#include "tests/floor/BlocksTestWorld.h"

// The testers' shortcuts exist only in the developer build.
namespace {

using floor_tests::BlocksTest;
using game::Block;
using game::BlockType;

class DeveloperBuild : public BlocksTest { };

#ifdef TIDYTABLES_DEVELOPER
TEST_F(DeveloperBuild, UnlockAllBuysEveryTableCleanerAndZoneAndCountsStarsAgain)
{
    Begin(1);
    Block& bought = AddBlock({ .name = "Dev bought table" });
    bought.unlockedFromScrach = true;
    Block& table = AddBlock({ .name = "Dev table", .type = BlockType::BigTable });
    Block& cleaner = AddBlock({ .name = "Dev cleaner", .type = BlockType::Cleaner, .relax = false });
    Block& zone = AddBlock({ .name = "Dev zone", .type = BlockType::Zone, .relax = false });
    Block& machine = AddBlock({ .name = "Dev machine", .type = BlockType::Other, .relax = false });
    End();
    Registry().UnlockAllBlocks();
    EXPECT_TRUE(table.IsBuildingUnlocked());
    EXPECT_TRUE(cleaner.IsBuildingUnlocked());
    EXPECT_TRUE(zone.IsBuildingUnlocked());
    EXPECT_FALSE(machine.IsBuildingUnlocked());
    EXPECT_EQ(Hub().CurrentAreaProgress(), 4) << "one star each, the bought table's again";
}

TEST_F(DeveloperBuild, TheCoinCheatAddsFiftyThousandSaved)
{
    Begin(1);
    End();
    Hub().Add10KButton();
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 50000);
}
#else
TEST_F(DeveloperBuild, APlayersBuildHasNoCheatButtons)
{
    Begin(1);
    End();
    // Scene data cannot bind what is not registered; a build without the developer switch has neither operation.
    engine::BindingList calls;
    EXPECT_FALSE(calls.Add(Hub(), "Add10KButton"));
    EXPECT_FALSE(calls.Add(Registry(), "UnlockAllBlocks"));
}
#endif

} // namespace
