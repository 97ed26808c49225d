/*
 * Checks when the level pad beside a worker appears, what its label says and what using it does.
 * The manager on the worker's post shows and hides the pad, the pad's own block is its buy point,
 * and the level is kept by the UpgradeManager under that post. Using the pad raises the level and
 * hides it, and it returns after ten seconds until the highest level is reached.
 */
#include <string>

#include <gtest/gtest.h>

#include "cleaning/CleanerUpgrade.h"
#include "cleaning/CleanerUpgradeManager.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/Builder.h"
#include "tests/cleaning/CleaningFixture.h"
#include "upgrades/UpgradeManager.h"

namespace {

using cleaning_tests::CleaningTest;

// A bought worker post with its levels and its level pad beside it.
class LevelPad : public CleaningTest {
protected:
    // workerBought makes the post count as bought from the start, and manualFirst leaves the first
    // showing of the pad to someone else. A saved level must be set before this call.
    void Build(bool workerBought, bool manualFirst = false)
    {
        W().BeginBuild();
        engine::Object& post = W().CreateObject("R1_Z1_Worker");
        worker = &post.AddComponent<game::Block>();
        worker->unlockedFromScrach = workerBought;
        // The name also appears in the key Restaurant1Levels-TotalLevel, which two tests fill
        // before Build.
        levels = &W().CreateObject("Levels", &post).AddComponent<game::UpgradeManager>();
        engine::Object& padObject = W().CreateObject("R1_Z1_WorkerPad");
        padObject.SetPosition({ 5, 0, 0 });
        engine::Object& buyPoint = W().CreateObject("BuyPoint", &padObject);
        buyPoint.AddComponent<game::Builder>();
        game::Block& padBlock = padObject.AddComponent<game::Block>();
        padBlock.builder = engine::Ref<engine::Object>(buyPoint);
        padBlock.visibleFromScrach = true;
        padBlock.sortID2 = -1;
        text = &W().CreateObject("Label", &padObject).AddComponent<engine::Text>();
        pad = &padObject.AddComponent<game::CleanerUpgrade>();
        pad->block = engine::Ref<game::Block>(padBlock);
        pad->levelText = engine::Ref<engine::Text>(*text);
        pad->upgradeManager = engine::Ref<game::UpgradeManager>(*levels);
        manager = &post.AddComponent<game::CleanerUpgradeManager>();
        manager->cleanerUpgrade = engine::Ref<game::CleanerUpgrade>(*pad);
        manager->activeManuallyAtFirst = manualFirst;
        W().EndBuild();
        // Much shorter than the ten-second wait, so a pad that is visible right after Build was
        // shown at once.
        RunFor(0.1);
    }

    game::Block* worker = nullptr;
    game::UpgradeManager* levels = nullptr;
    game::CleanerUpgrade* pad = nullptr;
    game::CleanerUpgradeManager* manager = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(LevelPad, ThePadIsLabelledWithTheNextLevelAndCostsNothing)
{
    Build(true);
    pad->Init();
    // The label names the level to be gained, not the present one: a worker at level 1 reads Level
    // 2.
    EXPECT_EQ(text->GetText(), "Level " + std::to_string(game::CleanerUpgradeManager::TotalLevelOf(levels) + 1));
    EXPECT_EQ(pad->Cost(), 0);
    EXPECT_EQ(pad->block.Get()->BuilderObject()->cost, 0);
}

TEST_F(LevelPad, ThePadStaysHiddenWhileTheWorkerIsNotBought)
{
    Build(false);
    EXPECT_FALSE(pad->GetObject().ActiveSelf());
}

TEST_F(LevelPad, UsingThePadRaisesTheWorkerAndItComesBackTenSecondsLaterUntilTheHighestLevel)
{
    Build(true);
    const int max = game::CleanerUpgradeManager::MaxTotalLevelOf(levels);
    ASSERT_EQ(max, 4);
    ASSERT_TRUE(pad->GetObject().ActiveSelf());
    // With a highest level of 4 this makes three rounds, 1 to 2, 2 to 3 and 3 to 4, with the
    // labels Level 2, Level 3 and Level 4.
    for (int level = 1; level < max; ++level) {
        EXPECT_EQ(text->GetText(), "Level " + std::to_string(level + 1));
        pad->block.Get()->UnlockBuilding();
        EXPECT_EQ(game::CleanerUpgradeManager::TotalLevelOf(levels), level + 1);
        EXPECT_FALSE(pad->GetObject().ActiveSelf());
        // The pad's block has to lock again after use; if it stayed unlocked, the next round could
        // not buy from it.
        EXPECT_FALSE(pad->block.Get()->IsBuildingUnlocked()) << "a buy point again";
        RunFor(10.1);
    }
    EXPECT_FALSE(pad->GetObject().ActiveSelf()) << "the highest level: the pad does not come back";
}

TEST_F(LevelPad, BuyingTheWorkerShowsItsPadTenSecondsLater)
{
    Build(false);
    worker->UnlockBuilding();
    // 9 s and then 1.2 s put the two checks on either side of the ten-second wait.
    RunFor(9.0);
    EXPECT_FALSE(pad->GetObject().ActiveSelf());
    RunFor(1.2);
    EXPECT_TRUE(pad->GetObject().ActiveSelf());
    EXPECT_EQ(text->GetText(), "Level 2");
}

TEST_F(LevelPad, AWorkerReloadedAtLevelTwoShowsItsPadAtOnceEvenWhenTheFirstIsShownByHand)
{
    // A level above the first means the pad has been used before, so neither the manual first
    // showing nor the ten-second wait applies.
    prefs->SetInt("Restaurant1Levels-TotalLevel", 2);
    Build(true, true);
    EXPECT_EQ(game::CleanerUpgradeManager::TotalLevelOf(levels), 2);
    EXPECT_TRUE(pad->GetObject().ActiveSelf());
    EXPECT_EQ(text->GetText(), "Level 3");
}

TEST_F(LevelPad, AtTheHighestLevelThePadStaysHidden)
{
    // 4 is the highest level, so the manager has no next level to offer and must keep the pad
    // hidden from the start, even though the worker is bought.
    prefs->SetInt("Restaurant1Levels-TotalLevel", 4);
    Build(true);
    EXPECT_FALSE(pad->GetObject().ActiveSelf());
}

} // namespace
