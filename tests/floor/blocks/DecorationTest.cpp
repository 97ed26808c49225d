/*
 * Buys the tables of one block group and follows the decoration offer that this opens: the panel,
 * a click on one of its three choices, and the looks, stars and saved values that result.
 * BuildGroup creates the whole scene and sets the fixture's pointers, so it must run again after
 * each restart before they are used. The remote switch has to be in place before that call. After
 * a click, tests that check the closed panel let a second pass.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/anim/ModelVariant.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "floor/blocks/DecorationHandler.h"
#include "floor/blocks/DecorationManager.h"
#include "floor/blocks/SystemBlock.h"
#include "tests/support/BlocksTestWorld.h"

// Completing a block group offers its decoration once; each choice sets looks, stars, the trash factor and the
// group's system blocks.
namespace {

using floor_tests::BlocksTest;
using game::Block;
using game::BlockGroupName;
using game::DecorationManager;

class Decoration : public BlocksTest {
protected:
    void SetUp() override
    {
        // Must come first, because it sets up the remote values that the next statement writes to.
        BlocksTest::SetUp();
        remote->SetValue("B_DECORATION_UPGRADES_CHOICE_ENABLE", true);
    }

    // Two tables of group 1, each with a decoration handler over one model with three looks, a plant that only the
    // third choice builds, and the panel with its three star labels.
    void BuildGroup()
    {
        Begin(1);
        first = &AddBlock({ .name = "Deco table 1", .group = BlockGroupName::Group1 });
        second = &AddBlock({ .name = "Deco table 2", .position = { 4, 0, 0 }, .group = BlockGroupName::Group1 });
        for (Block* table : { first, second }) {
            // Look finds this object by the name Model under the table's building, so the name and
            // the parent must stay as they are.
            engine::Object& model = W().CreateObject("Model", table->building.Get());
            engine::ModelVariant& look = model.AddComponent<engine::ModelVariant>();
            look.variants = { "wood", "marble", "gold" };
            game::DecorationHandler& handler = table->GetObject().AddComponent<game::DecorationHandler>();
            // The position in this list is the choice's index: 0 is wood, 1 is marble and 2 is
            // gold.
            handler.objectsMeshes.push_back({ engine::Ref<engine::ModelVariant>(look), { "wood", "marble", "gold" } });
        }
        engine::Object& plant = W().CreateObject("Deco plant");
        game::SystemBlock& system = plant.AddComponent<game::SystemBlock>();
        system.groupName = BlockGroupName::Group1;
        // Only the pot stands for the building, so the plant object itself stays active while the
        // tests check whether the pot is shown.
        system.building = engine::Ref<engine::Object>(W().CreateObject("Pot", &plant));
        plantBlock = &system;
        Registry().blockGroupIcons.push_back({ BlockGroupName::Group1, { "icon-a", "icon-b", "icon-c" } });

        engine::Object& panelOwner = W().CreateObject("DecorationPanel");
        engine::Object& content = W().CreateObject("Content", &panelOwner);
        content.AddComponent<engine::UIRect>();
        DecorationManager& manager = panelOwner.AddComponent<DecorationManager>();
        manager.content = engine::Ref<engine::Object>(content);
        // One label for each choice, in index order, because StarLabels is compared by position.
        for (int i = 0; i < 3; ++i)
            manager.starAmountTexts.emplace_back(
                W().CreateObject("Stars" + std::to_string(i), &content).AddComponent<engine::Text>());
        End();
    }

    // Looked up on each call instead of being kept, since BuildGroup makes a new panel after a
    // restart.
    DecorationManager& Panel() { return *DecorationManager::Instance.Get(); }
    std::string Look(const Block& table) const
    {
        return table.building.Get()->Find("Model")->GetComponent<engine::ModelVariant>()->Current();
    }

    // These belong to the world built last and must not be used between a restart and the next
    // BuildGroup.
    Block* first = nullptr;
    Block* second = nullptr;
    game::SystemBlock* plantBlock = nullptr;
};

TEST_F(Decoration, TheLastTableOfAGroupOffersTheChoiceOnce)
{
    BuildGroup();
    first->UnlockBuilding();
    EXPECT_FALSE(Panel().IsOffering()) << "the group is not complete yet";
    second->UnlockBuilding();
    EXPECT_TRUE(Panel().IsOffering());
    EXPECT_EQ(Panel().StarLabels(), (std::vector<std::string> { "3", "3", "5" }));
    // The player is held still while the offer is open and is released once a choice has been
    // made.
    EXPECT_TRUE(game::CharacterMovement::Instance.Get()->Stop());

    Panel().OnGetButtonClicked(1);
    RunFor(1.0);
    EXPECT_FALSE(Panel().IsOffering());
    // Buying again (the developer's unlock-all) never offers a decorated group again.
    second->UnlockBuilding();
    EXPECT_FALSE(Panel().IsOffering());
}

TEST_F(Decoration, AGroupCountsAsCompleteWhileATableWaitsForARewardedAd)
{
    BuildGroup();
    // The second table is never bought here. Being an ad point is enough for the group to count as
    // complete, so the first purchase opens the offer.
    PointOf(*second).openWithAd = true;
    first->UnlockBuilding();
    EXPECT_TRUE(Panel().IsOffering());
}

struct ChoiceCase {
    const char* name;
    int index;
    int stars;
    float trashFactor;
    const char* look;
    bool plantBuilt;
};

TEST_F(Decoration, EachChoiceSetsLooksStarsTrashFactorAndSystemBlocks)
{
    // The two free choices differ only in their look. The third gives 5 stars in place of 3,
    // doubles the trash factor from 0.05 to 0.1, builds the plant and costs the ticket.
    const ChoiceCase cases[] = {
        { "first free choice", 0, 3, 0.05f, "wood", false },
        { "second free choice", 1, 3, 0.05f, "marble", false },
        { "third choice for a ticket", 2, 5, 0.1f, "gold", true },
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty store is needed for each row, because a group marked as decorated would not be
        // offered again.
        Restart(Store::Fresh);
        remote->SetValue("B_DECORATION_UPGRADES_CHOICE_ENABLE", true);
        BuildGroup();
        first->UnlockBuilding();
        second->UnlockBuilding();
        // Taken after both purchases, since buying tables can grant stars of its own and only
        // those of the choice are to be measured.
        const int starsBefore = Hub().CurrentAreaProgress();
        // Each row holds a ticket, so the free choices also show that they leave it unspent.
        Hub().SetSkipItAmount(1);
        Panel().OnGetButtonClicked(c.index);
        RunFor(1.0);
        EXPECT_EQ(Hub().CurrentAreaProgress() - starsBefore, c.stars);
        EXPECT_EQ(Look(*first), c.look);
        EXPECT_EQ(Look(*second), c.look);
        EXPECT_EQ(prefs->GetInt("Building_Deco table 1_SIndex", -1), c.index);
        EXPECT_EQ(prefs->GetInt("Building_Deco table 2_SIndex", -1), c.index);
        EXPECT_FLOAT_EQ(prefs->GetFloat("TRGENFAC_Restaurant1_Group1", -1.0f), c.trashFactor);
        EXPECT_EQ(prefs->GetInt("DEC_DONE_Restaurant1_Group1", 0), 1);
        EXPECT_EQ(prefs->GetInt("SysBuild_Deco plant_Unlocked", 0), c.plantBuilt ? 1 : 0);
        EXPECT_EQ(plantBlock->building.Get()->ActiveSelf(), c.plantBuilt);
        EXPECT_EQ(Hub().skipItAmount, c.index == 2 ? 0 : 1);
        EXPECT_FALSE(game::CharacterMovement::Instance.Get()->Stop());
    }
}

TEST_F(Decoration, ASecondTapWhileThePanelClosesGrantsNothingMore)
{
    BuildGroup();
    first->UnlockBuilding();
    second->UnlockBuilding();
    const int starsBefore = Hub().CurrentAreaProgress();
    Panel().OnGetButtonClicked(0);
    RunFor(0.1); // The panel is still sliding shut.
    Panel().OnGetButtonClicked(1);
    // With a ticket in hand, the third click cannot fail merely for want of one; the closing offer
    // itself has to refuse it.
    Hub().SetSkipItAmount(1);
    Panel().OnGetButtonClicked(2);
    RunFor(1.0);
    // Only the 3 stars of the first click count; the later clicks would have added 3 and 5 more.
    EXPECT_EQ(Hub().CurrentAreaProgress() - starsBefore, 3);
    EXPECT_EQ(prefs->GetInt("Building_Deco table 1_SIndex", -1), 0);
    EXPECT_EQ(Hub().skipItAmount, 1) << "no ticket spent on a closed offer";
    EXPECT_FALSE(plantBlock->building.Get()->ActiveSelf());
}

TEST_F(Decoration, PreviewShowsALookWithoutKeepingIt)
{
    BuildGroup();
    first->UnlockBuilding();
    second->UnlockBuilding();
    Panel().OnPreviewButtonClicked(2);
    EXPECT_EQ(Look(*first), "gold");
    // A result of -1 means that no index was saved, so the gold look exists on the model alone.
    EXPECT_EQ(prefs->GetInt("Building_Deco table 1_SIndex", -1), -1);
    EXPECT_EQ(prefs->GetInt("DEC_DONE_Restaurant1_Group1", 0), 0);
}

TEST_F(Decoration, ASavedLookReturnsAfterARestartOnlyWhileTheSwitchIsOn)
{
    BuildGroup();
    first->UnlockBuilding();
    second->UnlockBuilding();
    Panel().OnGetButtonClicked(1);
    RunFor(1.0);

    // The store and the switch both carry over, so the saved index 1 brings marble back without a
    // new choice.
    Restart();
    BuildGroup();
    EXPECT_EQ(Look(*first), "marble");

    Restart();
    // Cleared before the group is built, because the look is settled while the scene starts.
    remote->ClearValues();
    BuildGroup();
    EXPECT_EQ(Look(*first), "wood") << "the scene's own look";
    EXPECT_EQ(prefs->GetInt("DEC_DONE_Restaurant1_Group1", 0), 1) << "the stars and the factor stay";
}

TEST_F(Decoration, WithoutTheSwitchNoChoiceIsOffered)
{
    // Takes back the switch that SetUp turned on, before the scene is built.
    remote->ClearValues();
    BuildGroup();
    first->UnlockBuilding();
    second->UnlockBuilding();
    EXPECT_FALSE(Panel().IsOffering());
}

} // namespace
