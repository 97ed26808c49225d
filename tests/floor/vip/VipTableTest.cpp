/*
 * Checks a VIP table from set-up to its top level: whether it shows as VIP or normal, how an
 * upgrade swaps variants, what a washing pays and how an out-of-range saved level is treated.
 * Build() writes the remote switches first and then assembles block, table and buy point between
 * Begin() and End(), so a test that needs a certain save must write it before calling Build(). The
 * tests call the upgrade methods directly and then let time run with RunFor(), because a swap
 * takes a moment to finish. Results are read back from the table, its block, the coins and the
 * save.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

#include "cleaning/TrashGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/vip/UpgradableTable.h"
#include "floor/vip/VipTableBuilder.h"
#include "tests/support/BlocksTestWorld.h"
#include "upgrades/CustomersUpgradeManager.h"

namespace {

using floor_tests::BlocksTest;

// A VIP table block with three variants (2, 4 and 6 seats, each with its trash generator), prices 100 and 300, and
// its upgrade panel.
class VipTableTest : public BlocksTest {
protected:
    // The flags feed the general VIP switch and the separate one for area 1. With the defaults, on
    // and off, a table in zone 1 turns VIP while one in zone 0 stays normal.
    game::UpgradableTable& Build(int zone, bool vipOn = true, bool area1On = false)
    {
        remote->SetValue("B_ACTIVE_VIP_TABLES", vipOn);
        remote->SetValue("B_ACTIVE_VIP_TABLE_AREA_1", area1On);
        Begin(2);
        W().CreateObject("Customers").AddComponent<game::CustomersUpgradeManager>();
        block = &AddBlock({ .name = "VT_Table", .zone = zone, .seats = 0 });
        engine::Object& holder = W().CreateObject("VipTable", &block->GetObject());
        engine::Object& vip = W().CreateObject("Vip", &holder);
        engine::Object& normal = W().CreateObject("Normal", &holder);
        upgradePos = &W().CreateObject("UpgradePos", &holder);
        engine::Object& ui = W().CreateObject("Panel", &holder);
        game::UpgradableTable& table = holder.AddComponent<game::UpgradableTable>();
        table.vipParent = engine::Ref<engine::Object>(vip);
        table.normalParent = engine::Ref<engine::Object>(normal);
        table.mainStation = engine::Ref<game::Station>(*block->GetStation());
        table.mainBlock = engine::Ref<game::Block>(*block);
        for (int v = 0; v < 3; ++v) {
            engine::Object& variant = W().CreateObject("Variant" + std::to_string(v), &vip);
            game::Station& station = variant.AddComponent<game::Station>();
            // Seats grow with the index: v = 0 gives 2, v = 1 gives 4, v = 2 gives 6. The seat
            // count therefore tells the tests which variant is in use, and the saved-level test
            // repeats this formula.
            for (int s = 0; s < 2 * (v + 1); ++s)
                station.customerDestinations.emplace_back(
                    &W().CreateObject("Seat" + std::to_string(s), &variant).AddComponent<game::GeneralCustomerIntract>());
            table.buildings.emplace_back(station);
            table.trashGenerators.emplace_back(variant.AddComponent<game::TrashGenerator>());
        }
        // One price fewer than there are variants: entry 0 pays for level 1 to 2, entry 1 for
        // level 2 to 3.
        table.upgradeCosts = { 100, 300 };
        table.upgradePos = engine::Ref<engine::Object>(*upgradePos);
        table.ui = engine::Ref<engine::Object>(ui);
        table.txtCost = engine::Ref<engine::Text>(W().CreateObject("Cost", &ui).AddComponent<engine::Text>());
        table.txtLevel = engine::Ref<engine::Text>(W().CreateObject("Level", &ui).AddComponent<engine::Text>());
        table.imgFill = engine::Ref<engine::Image>(W().CreateObject("Fill", &ui).AddComponent<engine::Image>());
        table.upgradeButton = engine::Ref<engine::Button>(W().CreateObject("Buy", &ui).AddComponent<engine::Button>());
        table.adButton = engine::Ref<engine::Button>(W().CreateObject("Ad", &ui).AddComponent<engine::Button>());
        // The block's buy point with its VIP badge, hidden until the buy point shows it.
        engine::Object& buyPoint = W().CreateObject("VipBuyPoint", &block->GetObject());
        badge = &W().CreateObject("Badge", &buyPoint);
        badge->SetActive(false);
        buyPoint.AddComponent<game::VipTableBuilder>().vipImage = engine::Ref<engine::Object>(*badge);
        End();
        return table;
    }
    // These point at objects in the test world and are null until Build() has run.
    game::Block* block = nullptr;
    engine::Object* upgradePos = nullptr;
    engine::Object* badge = nullptr;
};

TEST_F(VipTableTest, Restaurant1sZoneOneTableIsNormalWithoutItsOwnSwitch)
{
    // The general VIP switch is on here, so only the missing area 1 switch can keep this table
    // normal.
    game::UpgradableTable& table = Build(0);
    EXPECT_FALSE(table.vipParent->ActiveSelf());
    EXPECT_TRUE(table.normalParent->ActiveSelf());
    EXPECT_EQ(block->groupName, game::BlockGroupName::Group2);
    EXPECT_FALSE(block->isVIPTable);
    EXPECT_FALSE(table.IsVipEnabled());
    EXPECT_FALSE(badge->ActiveSelf()) << "its buy point shows no VIP badge";
}

TEST_F(VipTableTest, LevelsSwapVariantsUpToMaxAndEachWashingPaysByLevel)
{
    game::UpgradableTable& table = Build(1);
    ASSERT_TRUE(table.vipParent->ActiveSelf());
    EXPECT_TRUE(block->isVIPTable);
    EXPECT_TRUE(badge->ActiveSelf()) << "its buy point wears the VIP badge";
    EXPECT_EQ(block->trashGenerator.Get(), table.trashGenerators[0].Get()) << "level 1 uses variant 0";
    // The main station takes over the seats of the shown variant; Build() gave its block none of
    // its own.
    EXPECT_EQ(table.mainStation->customerDestinations.size(), 2u);
    EXPECT_EQ(table.txtCost->GetText(), "100");
    EXPECT_EQ(table.txtLevel->GetText(), "1/3");
    EXPECT_FALSE(table.upgradeButton->IsInteractable()) << "too few coins";

    Hub().SetCoinAmount(1000);
    // Coins were set directly, so the panel is refreshed by hand before the button is read.
    table.UpdateUI();
    EXPECT_TRUE(table.upgradeButton->IsInteractable());
    table.UpgradeWithMoney();
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), 900.0f);
    // No time passes between the two calls, so this one falls into the running swap and must
    // neither charge nor queue another level.
    table.UpgradeWithMoney();
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), 900.0f) << "no second upgrade while the variants swap";
    RunFor(0.7);
    EXPECT_EQ(table.Level(), 2);
    EXPECT_EQ(table.mainStation->customerDestinations.size(), 4u);
    EXPECT_EQ(block->trashGenerator.Get(), table.trashGenerators[1].Get());
    EXPECT_FALSE(table.buildings[0]->GetObject().ActiveSelf());

    // Both values are read after the upgrade, so that only the two payments below show up in the
    // difference.
    const float profit = game::CustomersUpgradeManager::Instance->Profit();
    const float coins = Hub().CoinAmount();
    table.GenerateMoney(true);
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), coins + 2.0f * profit);
    table.GenerateMoney(false);
    // At level 2 a full washing pays 2 x profit, and a fifth of that is 0.4 x profit. The
    // tolerance absorbs float rounding over the two additions.
    EXPECT_NEAR(Hub().CoinAmount(), coins + 2.0f * profit + 0.4f * profit, 1e-3f) << "a cleaner earns a fifth";

    // At least 900 coins remain, enough for the second price of 300.
    table.UpgradeWithMoney();
    RunFor(0.7);
    EXPECT_EQ(table.Level(), 3);
    EXPECT_EQ(table.txtCost->GetText(), "Max");
    EXPECT_EQ(table.txtLevel->GetText(), "3/3");
    EXPECT_FLOAT_EQ(table.imgFill->FillAmount(), 1.0f);
    EXPECT_FALSE(table.adButton->GetObject().ActiveSelf());
    EXPECT_FALSE(upgradePos->ActiveSelf());
    // A late reward (an ad that reports after the table reached the top) changes nothing.
    table.Upgrade();
    RunFor(0.7);
    EXPECT_EQ(table.Level(), 3);
    // Two tickets are on hand, so an upgrade by ad could be paid for; the unchanged count shows
    // that the top level stops it first.
    Hub().SetSkipItAmount(2);
    table.UpgradeWithAd();
    EXPECT_EQ(Hub().SkipItAmount(), 2);
}

TEST_F(VipTableTest, VipTablesSwitchedOffLeaveANormalTable)
{
    game::UpgradableTable& table = Build(1, false);
    EXPECT_FALSE(table.vipParent->ActiveSelf());
    EXPECT_TRUE(table.normalParent->ActiveSelf());
    EXPECT_FALSE(block->isVIPTable);
}

// A damaged save, or a table that lost variants in a content update: a level above the variants shows the highest
// variant and reads as at the top; one below 1 reads as level 1. Neither buys anything for free.
struct SavedLevelCase {
    const char* name;
    // Levels count from 1 but variants from 0, so a valid level n shows variant n - 1.
    int saved;
    size_t variant; // shown, and whose seats and trash generator the table uses
    bool atTop;
};

// Only the parameter interface is added, because the fixture already derives from testing::Test;
// TestWithParam would bring in a second copy of that base.
class VipTableSavedLevel : public VipTableTest, public testing::WithParamInterface<SavedLevelCase> { };

TEST_P(VipTableSavedLevel, IsHeldWithinTheVariants)
{
    const SavedLevelCase& c = GetParam();
    // Written before Build() so that the table finds it on loading. The key starts with the
    // block's name, so renaming the block in Build() would make these cases miss the save.
    prefs->SetInt("VT_Table_VipTLvl", c.saved);
    game::UpgradableTable& table = Build(1);
    for (size_t v = 0; v < table.buildings.size(); ++v)
        EXPECT_EQ(table.buildings[v]->GetObject().ActiveSelf(), v == c.variant) << "variant " << v;
    EXPECT_EQ(table.mainStation->customerDestinations.size(), 2 * (c.variant + 1));
    EXPECT_EQ(block->trashGenerator.Get(), table.trashGenerators[c.variant].Get());
    EXPECT_EQ(upgradePos->ActiveSelf(), !c.atTop);
    EXPECT_EQ(table.txtCost->GetText(), c.atTop ? "Max" : "100");

    Hub().SetCoinAmount(1000);
    table.UpgradeWithMoney();
    RunFor(0.7);
    if (c.atTop) {
        EXPECT_FLOAT_EQ(Hub().CoinAmount(), 1000.0f) << "nothing left to buy";
        // The limit applies to what is shown, not to what is stored: a saved 7 shows variant 2 and
        // still reads 7 afterwards.
        EXPECT_EQ(prefs->GetInt("VT_Table_VipTLvl", 0), c.saved) << "the save is left as it was";
    } else {
        // A level of 0 or -3 counts as 1, so the purchase costs 100 and leads to level 2, not to
        // level 1 or -2.
        EXPECT_FLOAT_EQ(Hub().CoinAmount(), 900.0f) << "the first upgrade at its price";
        EXPECT_EQ(table.Level(), 2);
        EXPECT_TRUE(table.buildings[1]->GetObject().ActiveSelf());
    }
}

// With three variants, 4 is the lowest level that is too high and 0 the highest that is too low; 7
// and -3 lie further out. The names become part of the test names, so they must be unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(Levels, VipTableSavedLevel,
    testing::Values(SavedLevelCase { "AboveTheVariants", 7, 2, true }, SavedLevelCase { "OnePastTheTop", 4, 2, true },
        SavedLevelCase { "Zero", 0, 0, false }, SavedLevelCase { "Negative", -3, 0, false }),
    [](const testing::TestParamInfo<SavedLevelCase>& param) { return std::string(param.param.name); });

} // namespace
