#include <string>

#include <gtest/gtest.h>

#include "core/MetaManager.h"
#include "core/UIManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/RestaurantWorld.h"
#include "upgrades/BoosterPanel.h"
#include "upgrades/BoosterSuggestion.h"

// Booster pickups as a player meets them in restaurant 2: the booster service drops a speed pickup on a reward
// spot, standing on it opens the booster popup, watching the ad starts the booster and removes the pickup; a pickup
// left alone goes after its time.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kPanel = "HUD/Panels/BoosterPanel";

class Boosters : public RestaurantTest {
protected:
    // Restaurant 2 with its opening clean-up done and 239 of the 240 seconds before the first speed offer counted.
    void SetUp() override
    {
        RestaurantTest::SetUp();
        prefs->SetInt("Loader_ISRMPD", 1);
        prefs->SetInt("CurrentLevelIndex", 1);
        prefs->SetInt("Restaurant2_ULCK", 1);
        prefs->SetInt("Restaurant2_Z1_Done", 1);
        prefs->SetInt("B_SBFIT", 239);
    }

    // The pickup lying on a reward spot, as the floor shows it; null while there is none.
    engine::Object* Pickup()
    {
        engine::Object* spots = W().FindByName("RewardSpots");
        if (spots == nullptr)
            return nullptr;
        for (engine::Object* spot : spots->Children()) {
            for (engine::Object* child : spot->Children()) {
                if (child->GetComponent<game::BoosterSuggestion>() != nullptr && child->ActiveInHierarchy())
                    return child;
            }
        }
        return nullptr;
    }
};

TEST_F(Boosters, ASpeedPickupOpensThePopupAndTheAdStartsTheBooster)
{
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    ASSERT_TRUE(RunUntil(5.0, [&] { return Pickup() != nullptr; })) << "the first speed offer comes at 241 s";
    const engine::Vec3 at = Pickup()->Position();
    EXPECT_EQ(Pickup()->GetComponent<game::BoosterSuggestion>()->type, game::BoosterType::Skateboard);

    (void)Person().WalkTo(at, 20.0, testing_support::ScriptedPlayer::Steering::Joystick, 0.5f);
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown(kPanel); })) << "standing on the pickup opens the popup";
    EXPECT_EQ(Person().TextOf(std::string(kPanel) + "/EffectiveAmount"), "+%180");
    EXPECT_EQ(Person().TextOf(std::string(kPanel) + "/Icon2Min/ActiveTime").substr(0, 2), "3 ");
    EXPECT_FALSE(Person().IsShown(std::string(kPanel) + "/FreeButton")) << "the default tuning gives no free speed";
    EXPECT_FALSE(Person().IsShown(std::string(kPanel) + "/Window/CloseButton")) << "the close button waits 2 s";
    RunFor(2.1);
    EXPECT_TRUE(Person().IsShown(std::string(kPanel) + "/Window/CloseButton"));

    ASSERT_TRUE(Person().Tap(std::string(kPanel) + "/WatchButton"));
    ASSERT_TRUE(RunUntil(10.0, [&] { return game::MetaManager::Instance->IsSpeedBoosterActive; }));
    RunFor(0.5);
    EXPECT_EQ(Pickup(), nullptr) << "the granted pickup is gone";
    EXPECT_FALSE(Person().IsShown(kPanel));
    EXPECT_TRUE(Person().IsShown("HUD/SpeedBoosterTimerBox"));
    EXPECT_EQ(prefs->GetInt("B_IFSBT"), 1);
}

TEST_F(Boosters, APickupLeftAloneGoesJustAfterItsThirtySeconds)
{
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    ASSERT_TRUE(RunUntil(5.0, [&] { return Pickup() != nullptr; }));
    RunFor(29.8);
    EXPECT_NE(Pickup(), nullptr);
    RunFor(0.4);
    EXPECT_EQ(Pickup(), nullptr);
}

TEST_F(Boosters, TheFreeButtonShowsUntilTheBoosterHasFirstBeenStartedAnyWay)
{
    // First-time free switched on in the speed record.
    remote->SetValue("S_SPEED_BOOSTER_CONFIGURATION", std::string("240;1;80;30;3;180"));
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    ASSERT_TRUE(RunUntil(5.0, [&] { return Pickup() != nullptr; }));
    (void)Person().WalkTo(Pickup()->Position(), 20.0, testing_support::ScriptedPlayer::Steering::Joystick, 0.5f);
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown(kPanel); }));
    EXPECT_TRUE(Person().IsShown(std::string(kPanel) + "/FreeButton"));

    // Taken with the ad, not the free button: the booster service marks it taken, so the free offer is gone.
    ASSERT_TRUE(Person().Tap(std::string(kPanel) + "/WatchButton"));
    ASSERT_TRUE(RunUntil(10.0, [&] { return game::MetaManager::Instance->IsSpeedBoosterActive; }));
    game::BoosterPanel* panel = game::UIManager::Instance->boosterPanel.Get();
    panel->Init({}, game::BoosterType::Skateboard, 0);
    RunUntil(2.0, [&] { return Person().IsShown(kPanel); });
    EXPECT_FALSE(Person().IsShown(std::string(kPanel) + "/FreeButton"));
}

TEST_F(Boosters, RestaurantOneOffersItsPickupOnAReachableSpot)
{
    prefs->SetInt("CurrentLevelIndex", 0);
    prefs->SetInt("Restaurant1_Z1_Done", 1);
    prefs->SetInt("Building_R1_CashDesk_Unlocked", 1);
    ASSERT_TRUE(OpenRestaurant("Restaurant1"));
    ASSERT_TRUE(RunUntil(5.0, [&] { return Pickup() != nullptr; })) << "restaurant 1 has reward spots too";
    EXPECT_EQ(Pickup()->Parent()->Name().substr(0, 3), "R1_");
    (void)Person().WalkTo(Pickup()->Position(), 20.0, testing_support::ScriptedPlayer::Steering::Joystick, 0.5f);
    EXPECT_TRUE(RunUntil(2.0, [&] { return Person().IsShown(kPanel); })) << "the person can walk onto the pickup";
}

} // namespace
