#include <string>

#include <gtest/gtest.h>

#include "tests/support/RestaurantWorld.h"

// A new player in restaurant 1 with a coin grant: they walk onto the upgrade station, take the tutorial's free
// capacity level, step off and on again, buy a speed level and close the panel; the same push of the joystick then
// carries them further. They see the panel, its texts and the coins, and nothing else.
namespace {

using testing_support::RestaurantTest;

class UpgradeRestaurant1 : public RestaurantTest {
protected:
    static constexpr const char* kPanel = "HUD/Panels/UpgradePanel";
    static constexpr engine::Vec3 kStart { 0, 0, -4 };
    static constexpr engine::Vec3 kStation { 4, 0, -6.9f };

    std::string PanelText(const std::string& path) { return Person().TextOf(std::string(kPanel) + "/Window/" + path); }
    bool TapPanel(const std::string& path) { return Person().Tap(std::string(kPanel) + "/Window/" + path); }

    // How far one second-long push of the joystick straight up the screen carries the player from the start.
    float OnePush()
    {
        EXPECT_TRUE(Person().WalkTo(kStart, 10.0)) << "stuck at " << Person().PlayerPosition().z;
        Person().StandStill(0.5);
        const engine::Vec3 from = Person().PlayerPosition();
        Person().DragJoystick({ 0, 300 }, 0.8);
        Person().StandStill(0.5);
        return (Person().PlayerPosition() - from).Length();
    }
};

TEST_F(UpgradeRestaurant1, BuyingTheSpeedOnTheStationMakesThePlayerWalkFaster)
{
    prefs->SetInt("CoinAmount", 1000);
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_FALSE(Person().IsShown("R1_CleanBotUpgradeStand")) << "no clean-bot upgrades before the first hand cleaning";
    const float before = OnePush();
    ASSERT_GT(before, 2.0f) << "the player barely moved";

    ASSERT_TRUE(Person().WalkTo(kStation, 10.0)) << "stuck at " << Person().PlayerPosition().x << ", "
                                                 << Person().PlayerPosition().z;
    Person().StandStill(0.5);
    ASSERT_TRUE(Person().IsShown(kPanel)) << "the station opens the panel";
    // The first opening in restaurant 1 offers the free capacity level and holds the close button meanwhile.
    EXPECT_FALSE(TapPanel("CloseButton"));
    ASSERT_TRUE(TapPanel("FreeBox/FreeButton"));
    Person().StandStill(2.5);
    EXPECT_FALSE(Person().IsShown(kPanel));

    ASSERT_TRUE(Person().WalkTo(kStart, 10.0));
    ASSERT_TRUE(Person().WalkTo(kStation, 10.0));
    Person().StandStill(0.5);
    ASSERT_TRUE(Person().IsShown(kPanel));
    EXPECT_EQ(PanelText("PlayerTab/Stack/Level"), "2/13");
    EXPECT_EQ(PanelText("PlayerTab/Speed/Level"), "1/7");
    EXPECT_EQ(PanelText("PlayerTab/Speed/CoinButton/Cost"), "400");
    ASSERT_TRUE(TapPanel("PlayerTab/Speed/CoinButton"));
    Person().StandStill(0.2);
    EXPECT_EQ(PanelText("PlayerTab/Speed/Level"), "2/7");
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "600");
    ASSERT_TRUE(TapPanel("CloseButton"));
    // The player celebrates the new level for two seconds before walking on.
    Person().StandStill(2.5);
    EXPECT_FALSE(Person().IsShown(kPanel));

    const float after = OnePush();
    // 3.5 + 0.6 x 2 = 4.7 against 4.1 at level 1.
    EXPECT_NEAR(after / before, 4.7f / 4.1f, 0.05f) << "before " << before << ", after " << after;
}

} // namespace
