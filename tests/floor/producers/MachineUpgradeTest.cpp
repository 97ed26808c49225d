/*
 * Follows a machine's levels through an upgrade module that is shown, bought, hidden and shown
 * again at the next price. MakeGrill builds the producer, its manager and the module in one batch,
 * and BuyModule unlocks the module's block, which raises the producer's level and closes the block
 * again. The saved level, the unpaid remainder and the remote price list decide how the module
 * starts, so tests write them before calling MakeGrill.
 */
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/Builder.h"
#include "floor/producers/MachineUpgradeBuilder.h"
#include "floor/producers/MachineUpgradeManager.h"
#include "floor/producers/TimeBasedProducer.h"
#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;

// A bought grill with its upgrade module: Grill (producer, block, manager) > GrillUpgrade (block, module) >
// GrillUpgradeBuyPoint (buy point).
class MachineUpgradeTest : public FloorTest {
protected:
    void MakeGrill(int maxLevel)
    {
        // Manager and module refer to each other's objects across the hierarchy, so nothing may
        // wake until the last reference is set.
        W().BeginBuild();
        // The object names are part of the saved keys: Grill_TBProducer_Level for the level and
        // GrillUpgrade_Builder_Cost for the remainder. Renaming either object breaks the tests
        // that preset them.
        engine::Object& grill = W().CreateObject("Grill");
        game::TakerGiver& rack = MakeRack("GrillRack", { 0, 0, 0 }, game::TakerGiverType::Giver,
            game::ServiceType::Hamber, 5, 0);
        game::TimeBasedProducer& producer = grill.AddComponent<game::TimeBasedProducer>();
        producer.takerGiver = engine::Ref<game::TakerGiver>(rack);
        producer.maxUpgradeLevel = maxLevel;
        game::Block& machine = grill.AddComponent<game::Block>();
        // The grill counts as bought from the start, so the module can be offered without a
        // purchase of the machine first.
        machine.unlockedFromScrach = true;
        machine.effectiveInGameProgress = false;
        game::MachineUpgradeManager& manager = grill.AddComponent<game::MachineUpgradeManager>();

        engine::Object& module = W().CreateObject("GrillUpgrade", &grill);
        engine::Object& buyPoint = W().CreateObject("GrillUpgradeBuyPoint", &module);
        game::Builder& builder = buyPoint.AddComponent<game::Builder>();
        builder.isUpgrade = true;
        game::Block& moduleBlock = module.AddComponent<game::Block>();
        moduleBlock.builder = engine::Ref<engine::Object>(buyPoint);
        moduleBlock.visibleFromScrach = true;
        moduleBlock.effectiveInGameProgress = false;
        moduleBlock.autoUnlockNextBuilders = false;
        game::MachineUpgradeBuilder& upgrade = module.AddComponent<game::MachineUpgradeBuilder>();
        upgrade.levelText = engine::Ref<engine::Text>(W().CreateObject("Level", &module).AddComponent<engine::Text>());
        manager.machineUpgradeBuilder = engine::Ref<game::MachineUpgradeBuilder>(upgrade);
        W().EndBuild();
        grillObject = &grill;
        RunFor(0.05);
    }

    game::TimeBasedProducer& Producer() { return *grillObject->GetComponent<game::TimeBasedProducer>(); }
    // Find also reaches an inactive child, which the checks on the hidden module depend on. The
    // result is dereferenced directly, so MakeGrill must have run.
    engine::Object& Module() { return *grillObject->Find("GrillUpgrade"); }
    game::Builder& BuyPoint() { return *grillObject->Find("GrillUpgrade/GrillUpgradeBuyPoint")->GetComponent<game::Builder>(); }
    std::string LevelText() { return Module().Find("Level")->GetComponent<engine::Text>()->GetText(); }
    // The purchase, as the buy point completes it once the price is paid.
    void BuyModule() { Module().GetComponent<game::Block>()->UnlockBuilding(); }

    // Set by MakeGrill and owned by the world. After a test destroys the grill, the accessors
    // above must not be used until the next MakeGrill.
    engine::Object* grillObject = nullptr;
};

TEST_F(MachineUpgradeTest, UpgradesOneLevelPerPurchaseUpToTheMaximum)
{
    MakeGrill(3);
    ASSERT_TRUE(Module().ActiveSelf());
    EXPECT_EQ(BuyPoint().CurrentCost(), 300);
    EXPECT_EQ(BuyPoint().FinalCost(), 300);
    // The text shows the level the purchase will give, not the current one. Comparing just the
    // ending leaves the wording before it free.
    EXPECT_EQ(LevelText().substr(LevelText().size() - 2), " 2") << LevelText();

    BuyModule();
    EXPECT_EQ(Producer().Level(), 2);
    // The time is 3.5 - 0.6 * level: level 2 gives 2.3 s.
    EXPECT_FLOAT_EQ(Producer().TimePerItem(), 3.5f - 1.2f);
    EXPECT_FALSE(Module().ActiveSelf());
    EXPECT_FALSE(Module().GetComponent<game::Block>()->IsBuildingUnlocked()) << "re-opened for the next level";
    // 9.9 s and then 0.2 s more bracket the 10 s delay from both sides.
    RunFor(9.9);
    EXPECT_FALSE(Module().ActiveSelf());
    RunFor(0.2);
    ASSERT_TRUE(Module().ActiveSelf()) << "shown again 10 s later";
    EXPECT_EQ(BuyPoint().CurrentCost(), 600);

    // Level 2 of 3: this purchase reaches the maximum and the module stays hidden.
    BuyModule();
    EXPECT_EQ(Producer().Level(), 3);
    // Longer than the 10 s delay, so a module that was merely waiting would have reappeared.
    RunFor(11.0);
    EXPECT_FALSE(Module().ActiveSelf());
    int machineUpgrades = 0;
    // Adds 1 for an ItemUpgraded record whose item is the machine, so other records do not disturb
    // the count. The steps 1 to 2 and 2 to 3 make two.
    for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
        machineUpgrades += r.kind == engine::AnalyticsKind::ItemUpgraded && r.Parameter("item_id") == "Machine" ? 1 : 0;
    EXPECT_EQ(machineUpgrades, 2);
}

TEST_F(MachineUpgradeTest, AShortPriceListEndsTheTrackWithoutReadingPastIt)
{
    // One entry prices the step from level 1 to 2. With level 2 saved and a maximum of 5, the list
    // is what ends the track.
    remote->SetValue("S_REST1_SPECIAL_FOOD_UPGRADE_COST", "300");
    prefs->SetInt("Grill_TBProducer_Level", 2);
    MakeGrill(5);
    EXPECT_FALSE(Module().ActiveSelf()) << "no price for level 2: the track reads as at its highest level";
}

TEST_F(MachineUpgradeTest, APartlyPaidUpgradeKeepsItsRemainderAfterARestart)
{
    prefs->SetInt("GrillUpgrade_Builder_Cost", 120); // 180 of 300 paid before the restart.
    MakeGrill(3);
    // FinalCost is the whole price and CurrentCost what is still owed. Building the grill must
    // neither reset the remainder nor overwrite the stored value.
    EXPECT_EQ(BuyPoint().FinalCost(), 300);
    EXPECT_EQ(BuyPoint().CurrentCost(), 120);
    EXPECT_EQ(prefs->GetInt("GrillUpgrade_Builder_Cost", 0), 120);
}

TEST_F(MachineUpgradeTest, ARemainderOutsideThePriceIsReplacedByThePrice)
{
    struct Case {
        const char* name;
        int saved;
    };
    for (const Case c : { Case { "paid in full before", 0 }, Case { "above the price", 5000 } }) {
        SCOPED_TRACE(c.name);
        // Written again in each round, since the grill built in the round before may have stored
        // values of its own. Level 1 makes the expected price 300.
        prefs->SetInt("GrillUpgrade_Builder_Cost", c.saved);
        prefs->SetInt("Grill_TBProducer_Level", 1);
        MakeGrill(3);
        EXPECT_EQ(BuyPoint().CurrentCost(), 300);
        // Removes this round's grill before the next one is built under the same name.
        W().Destroy(*grillObject);
        RunFor(0.02);
    }
}

} // namespace
