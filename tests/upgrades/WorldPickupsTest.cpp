#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "tests/support/RestaurantWorld.h"
#include "upgrades/LostObject.h"
#include "upgrades/Roof.h"
#include "upgrades/ShowUIOnMouseUp.h"

// The pickups lying on the floor of the shipped restaurants as a player meets them: a bag of coins or gems opens
// after a second's stand and stays taken across a restart, and each hidden lost object the player walks onto flies
// off and adds one to the HUD's counter.
namespace {

using testing_support::RestaurantTest;
using testing_support::ScriptedPlayer;

constexpr const char* kCoins = "HUD/MoneyBox/CoinText";
constexpr const char* kGems = "HUD/GemBox/GemText";
constexpr const char* kLostCounter = "HUD/LostObjectText";

class WorldPickups : public RestaurantTest {
protected:
    // The save of a player in that restaurant (restaurant 1 is where a fresh game starts).
    void SaveAt(int number)
    {
        prefs->SetInt("Loader_ISRMPD", 1);
        prefs->SetInt("CurrentLevelIndex", number - 1);
        prefs->SetInt("Restaurant" + std::to_string(number) + "_ULCK", 1);
    }

    engine::Object* Pickup(const std::string& name) { return W().FindByName("Pickups/" + name); }

    void Restart(const std::string& sceneName)
    {
        StartAgainOnTheSameSave();
        ASSERT_TRUE(OpenRestaurant(sceneName));
    }
};

struct BagCase {
    int restaurant;
    const char* bag;
    const char* wallet;   // Which HUD counter it pays into.
    const char* before;   // That counter before and after, as the HUD shows it.
    const char* after;
};

class FreeMoneyBags : public WorldPickups, public ::testing::WithParamInterface<BagCase> { };

TEST_P(FreeMoneyBags, StandingOnABagPaysItOnceAndARestartKeepsItTaken)
{
    const BagCase& c = GetParam();
    const std::string scene = "Restaurant" + std::to_string(c.restaurant);
    const std::string bag = "R" + std::to_string(c.restaurant) + "_" + c.bag;
    SaveAt(c.restaurant);
    ASSERT_TRUE(OpenRestaurant(scene));
    ASSERT_NE(Pickup(bag), nullptr) << bag << " lies in " << scene;
    const std::string point = "Pickups/" + bag + "/Pickup";
    ASSERT_TRUE(Person().IsShown(point));
    EXPECT_EQ(Person().TextOf(c.wallet), c.before);

    // Walking across it on the way pays nothing: the bag wants a second's stand.
    ASSERT_TRUE(Person().WalkTo(Pickup(bag)->Position(), 20.0, ScriptedPlayer::Steering::Joystick, 0.3f))
        << "could not reach " << bag;
    Person().StandStill(0.5);
    EXPECT_TRUE(Person().IsShown(point));
    Person().StandStill(1.5);
    EXPECT_FALSE(Person().IsShown(point)) << "the bag opened";
    Person().StandStill(2.0);
    EXPECT_EQ(Person().TextOf(c.wallet), c.after);
    Person().StandStill(2.0);
    EXPECT_EQ(Person().TextOf(c.wallet), c.after) << "paid once";

    Restart(scene);
    EXPECT_FALSE(Person().IsShown(point)) << "a taken bag stays taken";
    EXPECT_EQ(Person().TextOf(c.wallet), c.after);
}

// Restaurant 1's coin bag holds 50 coins; a later restaurant's coin bag is scaled by its income multiplier like its
// prices, while a gem bag holds 5 gems everywhere.
INSTANTIATE_TEST_SUITE_P(ShippedRestaurants, FreeMoneyBags,
    ::testing::Values(BagCase { 1, "FreeMoney1", kCoins, "0", "50" }, BagCase { 1, "FreeMoney2", kGems, "0", "5" },
        BagCase { 3, "FreeMoney1", kCoins, "0", "1K" }, BagCase { 5, "FreeMoney2", kGems, "0", "5" }),
    [](const ::testing::TestParamInfo<BagCase>& param) {
        return "Restaurant" + std::to_string(param.param.restaurant) + "_" + param.param.bag;
    });

TEST_F(WorldPickups, EachLostObjectThePlayerWalksOntoFliesOffAndCountsOne)
{
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_EQ(Person().TextOf(kLostCounter), "0");
    int found = 0;
    for (const char* name : { "R1_LostObject1", "R1_LostObject2", "R1_LostObject3" }) {
        SCOPED_TRACE(name);
        engine::Object* lost = Pickup(name);
        ASSERT_NE(lost, nullptr);
        const engine::Vec3 at = lost->Position();
        (void)Person().WalkTo(at, 30.0, ScriptedPlayer::Steering::Joystick, 0.4f);
        ++found;
        ASSERT_TRUE(RunUntil(2.0, [&] { return Pickup(name) == nullptr; })) << "it flew off the floor";
        RunFor(1.0);
        EXPECT_EQ(Person().TextOf(kLostCounter), std::to_string(found));
    }
    // Walking the floor again finds nothing more.
    (void)Person().WalkTo({ 0.0f, 0.0f, -5.0f }, 30.0);
    RunFor(1.0);
    EXPECT_EQ(Person().TextOf(kLostCounter), "3");
}

TEST_F(WorldPickups, TheRoofCountsAFoundObjectOnceAndLeavesAHiddenOneToBeFound)
{
    ASSERT_TRUE(OpenRestaurant());
    engine::Object* roofObject = W().FindByName("R1_Roof");
    ASSERT_NE(roofObject, nullptr);
    game::Roof* roof = roofObject->GetComponent<game::Roof>();
    ASSERT_NE(roof, nullptr);
    game::GameManager& game = *game::GameManager::Instance.Get();

    // Hidden up in the roof: the roof leaves it alone until it is found.
    engine::Object* hidden = engine::Instantiate(W(), "LostObject", nullptr, roofObject->Position(),
        engine::Quat::Identity());
    ASSERT_NE(hidden, nullptr);
    const engine::Ref<engine::Object> stillThere(hidden);
    RunFor(0.5);
    ASSERT_NE(stillThere.Get(), nullptr) << "still lying there";
    EXPECT_EQ(game.LostObjectCount(), 0);

    // Found (the player touches it) and caught by the roof on its way: one, and it goes; its flight adds nothing.
    engine::Collider* player = W().FindByName("Player/PlayerVolume")->GetComponent<engine::Collider>();
    ASSERT_NE(player, nullptr);
    hidden->GetComponent<game::LostObject>()->OnTriggerEnter(*player);
    EXPECT_TRUE(hidden->GetComponent<game::LostObject>()->IsFlying());
    roof->OnTriggerEnter(*hidden->GetComponent<engine::Collider>());
    RunFor(1.0);
    EXPECT_EQ(game.LostObjectCount(), 1);
    EXPECT_EQ(Person().TextOf(kLostCounter), "1");
}

// No shipped restaurant marks a release spot (see ShowUIOnMouseUp), so one is laid on restaurant 1's floor here, in
// the clear stretch north of the player's start.
TEST_F(WorldPickups, AReleaseSpotStaysWhileThePlayerCrossesItAndGoesOnceTheFingerLiftsOnIt)
{
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(Person().WalkTo({ 0, 0, -4 }, 10.0)) << "stuck at " << Person().PlayerPosition().z;
    engine::Object& spot = W().CreateObject("ReleaseSpot");
    spot.SetPosition({ 0, 0, -2 });
    spot.AddComponent<engine::SphereCollider>().SetTrigger(true);
    spot.AddComponent<game::ShowUIOnMouseUp>();
    const engine::Ref<engine::Object> ref(spot);

    ASSERT_TRUE(Person().WalkTo({ 0, 0, 0 }, 10.0)) << "stuck at " << Person().PlayerPosition().z;
    EXPECT_NE(ref.Get(), nullptr) << "crossed with the finger on the joystick, the spot stays";
    ASSERT_TRUE(Person().WalkTo({ 0, 0, -2 }, 10.0)) << "stuck at " << Person().PlayerPosition().z;
    Person().StandStill(0.2);
    EXPECT_EQ(ref.Get(), nullptr) << "standing on it with the finger lifted takes it away";
}

} // namespace
