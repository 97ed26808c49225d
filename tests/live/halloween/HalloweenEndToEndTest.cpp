#include <cstdint>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "tests/support/RestaurantWorld.h"

// The Halloween event in the shipped restaurant 1 as a player meets it: with the event's switch on and the event
// started, a cockroach comes out a minute later; the player chases it and keeps it in sight until the swatter strikes,
// earning a point on the HUD's event box; a week later the event is over and its end panel shows, once.
namespace {

using testing_support::RestaurantTest;

constexpr int64_t kHour = 3600;

class Restaurant1Halloween : public RestaurantTest {
protected:
    // Where the first living cockroach is drawn; the origin when none is.
    engine::Vec3 Cockroach()
    {
        const engine::Object* enemies = W().FindByName("HalloweenManager/Enemies");
        return enemies != nullptr && enemies->ChildCount() > 0 ? enemies->Child(0)->Position() : engine::Vec3 {};
    }
    bool SeesCockroach()
    {
        const engine::Object* enemies = W().FindByName("HalloweenManager/Enemies");
        return enemies != nullptr && enemies->ChildCount() > 0;
    }
};

TEST_F(Restaurant1Halloween, APlayerSwatsACockroachForAPointAndSeesTheEventEndOnceAWeekLater)
{
    remote->SetValue("B_HALLOWEEN_EVENT_ENABLE", true);
    prefs->SetInt("ISHLWNSTRT", 1);
    prefs->SetString("HLWNST", std::to_string(engine::Clock::Now() / kHour * kHour));
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_TRUE(Person().IsShown("HUD/HalloweenBox"));
    EXPECT_EQ(Person().TextOf("HUD/HalloweenBox/PointText"), "x0");

    ASSERT_TRUE(RunUntil(62.0, [&] { return SeesCockroach(); })) << "one comes out after a minute";
    // The player runs at it and keeps it in front until the swatter has struck.
    for (int i = 0; i < 100 && prefs->GetInt("HLWNPNT", 0) == 0; ++i)
        (void)Person().WalkTo(Cockroach(), 0.4, testing_support::ScriptedPlayer::Steering::Joystick, 1.5f);
    EXPECT_EQ(prefs->GetInt("HLWNPNT", 0), 1);
    RunFor(1.0);
    EXPECT_EQ(Person().TextOf("HUD/HalloweenBox/PointText"), "x1");
    EXPECT_TRUE(Person().IsShown("HUD/HalloweenBox/Hint")) << "a new point since the leaderboard was opened";

    StartAgainOnTheSameSave();
    engine::Clock::Set(engine::Clock::Now() + 7 * 86400);
    ASSERT_TRUE(OpenRestaurant());
    // One point ties the easy bots, which stand before the player: sixth place or lower wins nothing.
    const std::string panel = "HUD/Panels/HalloweenNoRewardPanel";
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown(panel); }));
    EXPECT_FALSE(Person().IsShown("HUD/HalloweenBox"));
    EXPECT_EQ(prefs->GetInt("ISHLWNFNSH"), 1);
    EXPECT_EQ(prefs->GetInt("ISHLWNRWD"), 1);
    ASSERT_TRUE(Person().Tap(panel + "/Window/CloseButton"));

    StartAgainOnTheSameSave();
    ASSERT_TRUE(OpenRestaurant());
    RunFor(2.0);
    EXPECT_FALSE(Person().IsShown(panel));
    EXPECT_FALSE(Person().IsShown("HUD/Panels/HalloweenRewardPanel"));
}

} // namespace
