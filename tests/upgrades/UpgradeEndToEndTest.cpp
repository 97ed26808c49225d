#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "floor/stacks/TakerGiver.h"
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

// A player whose restaurant 1 already has its delivery counter: they walk onto the counter's upgrade spot, read the
// label (level 1 of 5, 300 coins), buy a level with the coin button that shows under their finger, and the counter
// then makes its burgers in 2.3 s instead of 2.9 s, one after another into the rack they emptied.
TEST_F(UpgradeRestaurant1, BuyingTheDeliveryCounterOnItsLabelMakesItFaster)
{
    static constexpr const char* kLabel = "Zones/Zone1/R1_Z1_Delivery/Building/UpgradeLabel";
    static constexpr engine::Vec3 kSpot { -0.2f, 0, 5 };
    static constexpr engine::Vec3 kRack { -2, 0, 3.8f };
    prefs->SetInt("CoinAmount", 1000);
    prefs->SetInt("Builder_R1_Z1_Delivery_Unlocked", 1);
    prefs->SetInt("Building_R1_Z1_Delivery_Unlocked", 1);
    ASSERT_TRUE(OpenRestaurant());
    auto label = [this](const std::string& part) { return Person().TextOf(std::string(kLabel) + "/" + part); };
    EXPECT_EQ(label("Sign/Level"), "1/5");
    EXPECT_EQ(label("Sign/Cost"), "300");
    EXPECT_FALSE(Person().IsShown(std::string(kLabel) + "/Buttons")) << "the buttons wait for the player on the spot";

    ASSERT_TRUE(Person().WalkTo(kSpot, 15.0)) << "stuck at " << Person().PlayerPosition().x << ", "
                                              << Person().PlayerPosition().z;
    Person().StandStill(0.3);
    ASSERT_TRUE(Person().IsShown(std::string(kLabel) + "/Buttons"));
    EXPECT_TRUE(Person().IsShown(std::string(kLabel) + "/Stand"));
    {
        // The spot, its label and the two buttons as a portrait phone shows them, for a reviewer.
        engine::OffscreenTarget frame;
        ASSERT_TRUE(frame.IsReady());
        frame.Draw(W());
        const std::string directory = std::string(TIDYTABLES_BINARY_DIR) + "/screenshots";
        std::filesystem::create_directories(directory);
        EXPECT_TRUE(frame.SavePng(directory + "/producer_label.png").IsOk());
    }
    ASSERT_TRUE(Person().Tap(std::string(kLabel) + "/Buttons/CoinButton"));
    Person().StandStill(0.2);
    EXPECT_EQ(label("Sign/Level"), "2/5");
    EXPECT_EQ(label("Sign/Cost"), "600");
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "700");
    EXPECT_EQ(prefs->GetInt("R1_Z1_Delivery_DelProducer_Level", -1), 2);

    // The rack fills up, the player empties it into their hands, and it is timed while it fills again.
    const engine::Object* rackObject = W().FindByName("Zones/Zone1/R1_Z1_Delivery/Building/Rack");
    ASSERT_NE(rackObject, nullptr);
    const game::TakerGiver* rack = rackObject->GetComponent<game::TakerGiver>();
    ASSERT_NE(rack, nullptr);
    ASSERT_TRUE(RunUntil(15.0, [&] { return rack->IsFull(); })) << rack->GetCurrentCapacity() << " slots free";
    ASSERT_TRUE(Person().WalkTo(kRack, 10.0));
    ASSERT_TRUE(RunUntil(5.0, [&] { return rack->GetCurrentCapacity() == 5; })) << "the player leaves burgers";
    // The player's hands are full now; one burger after another comes back.
    ASSERT_TRUE(RunUntil(5.0, [&] { return rack->GetCurrentCapacity() == 4; }));
    const double first = engine::Time::timeAsDouble();
    ASSERT_TRUE(RunUntil(15.0, [&] { return rack->IsFull(); })) << rack->GetCurrentCapacity() << " slots free";
    const double fourMore = engine::Time::timeAsDouble() - first;
    // 3.5 - 0.6 x 2 = 2.3 s a burger; at level 1 the four would take 4 x 2.9 = 11.6 s.
    EXPECT_NEAR(fourMore, 4 * 2.3, 0.1);
}

} // namespace

