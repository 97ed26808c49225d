#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputTypes.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "floor/blocks/Block.h"
#include "floor/stacks/StackManager.h"
#include "promo_scenes/CarpetVideo1.h"
#include "promo_scenes/TakeMachine.h"
#include "tests/promo_scenes/PromoSceneTest.h"

namespace promo_test {
namespace {

using engine::Vec3;

class CarpetStory : public PromoSceneTest {
protected:
    void SetUp() override
    {
        PromoSceneTest::SetUp();
        ASSERT_TRUE(OpenPromo("PromoCarpet"));
    }
};

TEST_F(CarpetStory, MachineBuyPointsShowOnceWhenNineOrFewerTrashPiecesAreLeft)
{
    engine::Object& trash = Find("PCarpet_Trash");
    game::CarpetVideo1& story = *Find("PCarpet_Story").GetComponent<game::CarpetVideo1>();
    engine::Object& soap = *story.soapBuilder.Get();
    EXPECT_FALSE(soap.ActiveSelf()) << "hidden at start";
    EXPECT_TRUE(game::StackManager::Instance()->IsVacuumEnabled);
    // 24 pieces: take 14 away, one frame; then the 15th.
    for (int i = 0; i < 14; ++i)
        W().Destroy(*trash.Child(0));
    W().Step();
    EXPECT_FALSE(soap.ActiveSelf()) << "10 left";
    W().Destroy(*trash.Child(0));
    W().Step();
    EXPECT_TRUE(soap.ActiveSelf()) << "9 left: shown in that frame";
    RunFor(0.5);
    EXPECT_NEAR(soap.LocalScale().x, 0.7f, 1e-4f);

    // Trash coming back and going again shows nothing anew.
    soap.SetActive(false);
    for (int i = 0; i < 5; ++i)
        engine::Instantiate(W(), "LooseTrash", &trash);
    RunFor(0.1);
    while (trash.ChildCount() > 0)
        W().Destroy(*trash.Child(0));
    RunFor(0.5);
    EXPECT_FALSE(soap.ActiveSelf());
}

class Props : public PromoSceneTest {
protected:
    void SetUp() override
    {
        PromoSceneTest::SetUp();
        ASSERT_TRUE(OpenPromo("PromoCamera"));
    }
};

// With no standing machines listed, the pickup still switches the vacuum on but changes neither machine.
TEST_F(Props, AMachinePickupWithNoMachinesListedOnlySwitchesTheVacuumOn)
{
    engine::Object& machine = Find("PCam_Machine");
    game::TakeMachine& pickup = *machine.GetComponent<game::TakeMachine>();
    pickup.machines.clear();
    game::StackManager::Instance()->IsVacuumEnabled = false;
    ASSERT_TRUE(Person().WalkTo(machine.Position(), 10.0));
    EXPECT_TRUE(game::StackManager::Instance()->IsVacuumEnabled);
    EXPECT_FALSE(pickup.playerCurrentMachine->ActiveSelf());
    EXPECT_TRUE(pickup.thisMachine->ActiveSelf());
}

TEST_F(Props, AMachinePickupSwapsTheStandingMachineForTheHeldOneOnce)
{
    engine::Object& machine = Find("PCam_Machine");
    game::TakeMachine& pickup = *machine.GetComponent<game::TakeMachine>();
    ASSERT_TRUE(Person().WalkTo(machine.Position(), 10.0));
    EXPECT_TRUE(pickup.playerCurrentMachine->ActiveSelf());
    EXPECT_FALSE(pickup.thisMachine->ActiveSelf());
    EXPECT_FALSE(machine.GetComponent<engine::Collider>()->IsEnabled()) << "it fires once";
}

} // namespace
} // namespace promo_test

namespace promo_test {
namespace {

TEST_F(CarpetStory, ARewardBoxTouchedTwiceOpensItsPanelOnce)
{
    engine::Object& boxSpot = Find("PCarpet_RewardBox");
    engine::Object& panel = *W().FindByName("PromoCanvas")->Find("SkinPanel");
    engine::Object& toucher = W().CreateObject("Toucher");
    toucher.AddComponent<engine::SphereCollider>().SetTrigger(true);
    toucher.SetPosition(boxSpot.Position());
    RunFor(1.0);
    EXPECT_TRUE(panel.ActiveSelf());
    panel.SetActive(false);
    toucher.SetPosition({ 0, 0, -20 });
    RunFor(0.1);
    toucher.SetPosition(boxSpot.Position());
    RunFor(1.0);
    EXPECT_FALSE(panel.ActiveSelf()) << "later touches do nothing";
}

} // namespace
} // namespace promo_test
