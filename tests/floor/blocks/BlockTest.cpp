/*
 * Builds small floors in a test world and moves their blocks from covered to on sale to bought by
 * calling UnlockBuilder and UnlockBuilding directly, so no coins or player are involved. Each test
 * places its blocks between Begin and End, sets extra fields before End, and then compares the
 * parts shown with the saved flags, the stars or the registry's counts. Saved keys contain the
 * block's name, so a block added again under the same name after a restart finds its earlier
 * state.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "tests/support/BlocksTestWorld.h"

// A block's three states, what a purchase grants and saves, and which buy points follow it.
namespace {

using floor_tests::BlocksTest;
using game::Block;
using game::BlockType;
using game::FoodType;

class Blocks : public BlocksTest { };

// Counts the scene calls bound to it.
class CallCounter final : public engine::Component {
public:
    // Makes Count reachable by the name "Count", the same string the events are given when they
    // are bound.
    static void Describe(engine::ComponentType<CallCounter>& type) { type.Method("Count", &CallCounter::Count); }
    void Count() { ++calls; }
    int calls = 0;
};
ENGINE_REGISTER_COMPONENT(CallCounter);

// One starting state; shown lists the visible parts joined by a plus sign, in the form that Shown
// returns.
struct StateCase {
    const char* name;
    bool visibleFromScratch;
    bool unlockedFromScratch;
    const char* shown;
};

TEST_F(Blocks, EachStateShowsItsOwnPartAndARestartRestoresIt)
{
    // The last two rows differ only in whether the block was on sale first: going on sale takes
    // the cover away, while a direct purchase leaves it beside the building.
    const StateCase cases[] = {
        { "covered", false, false, "cover" },
        { "on sale", true, false, "buy point" },
        { "bought", false, true, "cover+building" },
        { "bought after sale", true, true, "building" },
    };
    // Both runs use one store. Restart without Store::Fresh keeps the saved flags, which is what
    // the second run depends on.
    for (int run = 0; run < 2; ++run) {
        if (run == 1)
            Restart();
        Begin(1);
        std::vector<Block*> blocks;
        for (const StateCase& c : cases) {
            BlockPlan plan;
            plan.name = std::string("State ") + c.name;
            // The second run starts from the saved flags alone.
            plan.visibleFromScratch = run == 0 && c.visibleFromScratch;
            blocks.push_back(&AddBlock(plan));
            // Set on the block itself before End, and cleared in the second run so that only the
            // saved flag can bring the building back.
            blocks.back()->unlockedFromScrach = run == 0 && c.unlockedFromScratch;
        }
        End();
        for (size_t i = 0; i < blocks.size(); ++i) {
            SCOPED_TRACE(std::string(cases[i].name) + (run == 0 ? ", first run" : ", after a restart"));
            EXPECT_EQ(Shown(*blocks[i]), cases[i].shown);
        }
    }
    // The default of -1 tells a key that was never written from one saved as 0.
    EXPECT_EQ(prefs->GetInt("Builder_State on sale_Unlocked", -1), 1);
    EXPECT_EQ(prefs->GetInt("Building_State bought_Unlocked", -1), 1);
    EXPECT_EQ(prefs->GetInt("Builder_State covered_Unlocked", -1), -1) << "nothing is saved for a covered block";
}

TEST_F(Blocks, BuyingShowsTheBuildingSavesItAndPutsTheChildrenOnSale)
{
    Begin(1);
    // Table A names the counter as its parent and Table B has none, so buying the counter must
    // uncover the first and leave the second covered.
    Block& counter = AddBlock({ .name = "Counter", .cost = 10, .visibleFromScratch = true });
    Block& table = AddBlock({ .name = "Table A", .parent = &counter });
    Block& other = AddBlock({ .name = "Table B", .position = { 5, 0, 0 } });
    End();
    engine::Sdk& sdkRef = *sdk;
    // Drops the events recorded while the floor was set up, so the OpenPosition found below must
    // come from the purchase.
    sdkRef.GetAnalytics().ClearRecords();

    counter.UnlockBuilding();
    EXPECT_EQ(Shown(counter), "building");
    EXPECT_EQ(Shown(table), "buy point");
    EXPECT_EQ(Shown(other), "cover");
    EXPECT_EQ(prefs->GetInt("Building_Counter_Unlocked", 0), 1);
    EXPECT_EQ(prefs->GetInt("Builder_Table A_Unlocked", 0), 1);

    bool sentOpenPosition = false;
    // Other events may be sent as well; the loop only asks whether at least one has this name.
    for (const engine::AnalyticsRecord& r : sdkRef.GetAnalytics().Records())
        sentOpenPosition = sentOpenPosition || r.name == "OpenPosition";
    EXPECT_TRUE(sentOpenPosition);
}

// With limited builders off a child is put on sale once, whether or not its parent opens it explicitly.
TEST_F(Blocks, AChildGoesOnSaleOnceWithOrWithoutOpenByParent)
{
    Begin(1);
    Block& counter = AddBlock({ .name = "Counter", .visibleFromScratch = true });
    Block& plain = AddBlock({ .name = "Plain child", .parent = &counter });
    Block& opened = AddBlock({ .name = "Opened child", .parent = &counter, .openByParent = true });
    // The counters sit on the blocks' own objects and are bound before End, so a call made as the
    // scene starts would be counted too.
    CallCounter& plainCalls = plain.GetObject().AddComponent<CallCounter>();
    CallCounter& openedCalls = opened.GetObject().AddComponent<CallCounter>();
    // A binding that failed would leave the count at 0 and look like a missing event, so the test
    // stops here instead.
    ASSERT_TRUE(plain.onBuilderUnlocked.Add(plainCalls, "Count"));
    ASSERT_TRUE(opened.onBuilderUnlocked.Add(openedCalls, "Count"));
    End();
    counter.UnlockBuilding();
    EXPECT_EQ(plainCalls.calls, 1);
    EXPECT_EQ(openedCalls.calls, 1) << "opened by its parent, and not a second time as a child";
    EXPECT_EQ(Shown(plain), "buy point");
    EXPECT_EQ(Shown(opened), "buy point");
}

struct StarCase {
    const char* name;
    bool levelSystemV2;
    BlockType type;
    int starRewardCount;
    int stars;
};

TEST_F(Blocks, APurchaseGrantsTheLevelSystemStarsOrItsOwn)
{
    // The JSON below gives normal_table 4 and cleaner 0. A table with its own count of 2 therefore
    // grants 4, a cleaner with 3 keeps its 3 because an entry of 0 does not replace it, and a
    // zone, absent from the JSON, keeps its 1.
    const StarCase cases[] = {
        { "level system off: the block's own count", false, BlockType::NormalTable, 2, 2 },
        { "level system on: the table entry", true, BlockType::NormalTable, 2, 4 },
        { "level system on, entry 0: the block's own count", true, BlockType::Cleaner, 3, 3 },
        { "level system on, type without entry", true, BlockType::Zone, 1, 1 },
    };
    for (const StarCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stars are read as a saved total, so each row needs an empty store; otherwise the 2 of
        // the first row would count towards the second.
        Restart(Store::Fresh);
        // Removes the switch and the JSON set by an earlier row, so a row with the level system
        // off really runs without them.
        remote->ClearValues();
        if (c.levelSystemV2) {
            remote->SetValue("B_LEVEL_SYSTEM_V2_WITH_REWARD_PORGRESSION", true);
            remote->SetValue("S_LEVEL_SYSTEM_JSON",
                R"({"rest1": {"required_xp": [50, 50], "granted_xp": {"normal_table": 4, "cleaner": 0}}})");
        }
        Begin(1);
        Block& block = AddBlock({ .name = "Star block", .type = c.type });
        block.starRewardCount = c.starRewardCount;
        End();
        block.UnlockBuilding();
        EXPECT_EQ(prefs->GetInt("Restaurant1_CUP", -1), c.stars);
    }
}

TEST_F(Blocks, ABlockThatGrantsNoProgressAddsNoStars)
{
    Begin(1);
    Block& block = AddBlock({ .name = "Plant" });
    // Only the stars are held back: the purchase still goes through and the building appears, next
    // to the cover because the block was never on sale.
    block.effectiveInGameProgress = false;
    End();
    block.UnlockBuilding();
    EXPECT_EQ(Hub().CurrentAreaProgress(), 0);
    EXPECT_EQ(Shown(block), "cover+building");
}

TEST_F(Blocks, ADelayedBuyPointShowsAndSavesOnlyAfterItsDelay)
{
    Begin(1);
    Block& block = AddBlock({ .name = "Late table" });
    block.unlockBuilderDelay = 2.0f;
    End();
    block.UnlockBuilder(true);
    // The checks fall at 1.9 s and 2.1 s, on either side of the 2 s delay. The flag waits together
    // with the buy point, so the store never says more than the screen shows.
    RunFor(1.9);
    EXPECT_EQ(Shown(block), "cover");
    EXPECT_EQ(prefs->GetInt("Builder_Late table_Unlocked", 0), 0);
    RunFor(0.2);
    EXPECT_EQ(Shown(block), "buy point");
    EXPECT_EQ(prefs->GetInt("Builder_Late table_Unlocked", 0), 1);
}

TEST_F(Blocks, RegistryCountsOnlyBoughtSeatsByFoodType)
{
    Begin(2);
    // Seats add up to 2 + 4 + 2 = 8. The big table names no food and is counted as Burger, which
    // makes 6 for that type and leaves 2 for McCoffee.
    Block& burger = AddBlock({ .name = "Burger table", .seats = 2, .food = FoodType::Burger });
    Block& big = AddBlock({ .name = "Big burger table", .type = BlockType::BigTable, .seats = 4 });
    Block& coffee = AddBlock({ .name = "Coffee table", .zone = 1, .seats = 2, .food = FoodType::McCoffee });
    AddBlock({ .name = "Cleaner post", .type = BlockType::Cleaner, .relax = false, .seats = 0 });
    End();
    EXPECT_EQ(Registry().AllCustomerCapacity(), 0);
    burger.UnlockBuilding();
    big.UnlockBuilding();
    coffee.UnlockBuilding();
    EXPECT_EQ(Registry().AllCustomerCapacity(), 8);
    EXPECT_EQ(Registry().CustomerCapacityByFoodType().at(FoodType::Burger), 6);
    EXPECT_EQ(Registry().CustomerCapacityByFoodType().at(FoodType::McCoffee), 2);
    // Zone 0 holds the two burger tables; the cleaner post was not bought and is not in the list.
    EXPECT_EQ(Registry().UnlockedBlocksByZone().at(0).size(), 2u);
    EXPECT_EQ(Registry().UnlockedBlocksByZone().at(1).size(), 1u);
    EXPECT_EQ(Registry().GetFreeAndCleanBlock(FoodType::Burger), &burger);
    // With the first table busy the search moves on to the next burger table. A food type that no
    // table serves gives null, which callers must expect.
    burger.IsBusy = true;
    EXPECT_EQ(Registry().GetFreeAndCleanBlock(FoodType::Burger), &big);
    EXPECT_EQ(Registry().GetFreeAndCleanBlock(FoodType::Fish), nullptr);
}

// The allotment with the default quotas (one rewarded-ad, three money and two locked buy points) over a zone of
// hidden tables, in registry order.
TEST_F(Blocks, LimitedBuildersShowOneAdThreeMoneyAndTwoLockedBuyPoints)
{
    remote->SetValue("B_LIMITED_UNLOCKS_ENABLED", true);
    Begin(1);
    Block& counter = AddBlock({ .name = "Counter", .relax = false, .visibleFromScratch = true, .sortID2 = 0 });
    std::vector<Block*> tables;
    for (int i = 1; i <= 8; ++i)
        tables.push_back(&AddBlock({ .name = "Table " + std::to_string(i), .sortID2 = i }));
    End();
    counter.UnlockBuilding();
    std::vector<std::string> kinds;
    for (Block* table : tables) {
        // Checked first, because the kind of a buy point only matters once it is on sale; the ad
        // test comes before the lock test so that each table gets one kind.
        if (!table->IsBuilderUnlocked()) {
            kinds.push_back("hidden");
            continue;
        }
        const game::Builder& point = PointOf(*table);
        kinds.push_back(point.openWithAd ? "ad" : point.IsLocked() ? "locked" : "money");
    }
    // One ad, three money and two locked points use up six of the eight tables, so the last two
    // stay hidden.
    const std::vector<std::string> expected { "ad", "money", "money", "money", "locked", "locked", "hidden", "hidden" };
    EXPECT_EQ(kinds, expected);
    // The kind is saved as a number: 1 for the ad point and 2 for a locked one.
    EXPECT_EQ(prefs->GetInt("Table 1_Builder_Type", -1), 1);
    EXPECT_EQ(prefs->GetInt("Table 5_Builder_Type", -1), 2);

    // Buying a money table promotes the first locked one into the money quota.
    tables[1]->UnlockBuilding();
    // Index 4 is Table 5, the first locked point. Its move to money frees a locked place, which
    // Table 7 at index 6 takes, so the quotas are full again.
    EXPECT_FALSE(PointOf(*tables[4]).IsLocked());
    EXPECT_FALSE(PointOf(*tables[4]).openWithAd);
    EXPECT_TRUE(PointOf(*tables[6]).IsLocked());
}

} // namespace
