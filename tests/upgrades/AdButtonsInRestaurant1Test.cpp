#include <string>

#include <gtest/gtest.h>

#include "core/AdButton.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/RestaurantWorld.h"

// Every button of the shipped restaurant that offers something for a rewarded video wears the ad face: once the
// rewarded-video limit is reached it greys out and ignores the player, unless the player holds a skip-it ticket,
// which it then spends instead. Seen here on the upgrade panel that the station opens.
namespace {

using testing_support::RestaurantTest;

class AdButtonsInRestaurant1 : public RestaurantTest {
protected:
    static constexpr const char* kPanel = "HUD/Panels/UpgradePanel";
    static constexpr const char* kSpeedAd = "HUD/Panels/UpgradePanel/Window/PlayerTab/Speed/AdButton";
    static constexpr engine::Vec3 kStation { 4, 0, -6.9f };

    // Restaurant 1 with the rewarded-video limit already reached (no video in a row allowed) and no upgrade tutorial,
    // the player standing on the upgrade station.
    void OpenAtTheStation(int tickets)
    {
        remote->SetValue("B_LIMIT_RV", true);
        remote->SetValue("I_MAX_RV_IN_A_ROW", 0);
        remote->SetValue("B_UPGRADES_TUTORIAL_ENABLED", false);
        prefs->SetInt("SkipItAM", tickets);
        ASSERT_TRUE(OpenRestaurant());
        ASSERT_TRUE(Person().WalkTo(kStation, 10.0)) << "stuck at " << Person().PlayerPosition().x;
        Person().StandStill(0.5);
        ASSERT_TRUE(Person().IsShown(kPanel)) << "the station opens the panel";
    }
};

TEST_F(AdButtonsInRestaurant1, EveryRewardedVideoOfferWearsTheAdFace)
{
    ASSERT_TRUE(OpenRestaurant());
    const engine::Object* hud = world->FindByName("HUD");
    ASSERT_NE(hud, nullptr);
    int hudFaces = 0;
    int worldFaces = 0;
    for (const game::AdButton* face : W().FindAll<game::AdButton>(true)) {
        bool isOnHud = false;
        for (const engine::Object* o = &face->GetObject(); o != nullptr; o = o->Parent())
            isOnHud = isOnHud || o == hud;
        ++(isOnHud ? hudFaces : worldFaces);
    }
    // The upgrade panel's 12 rows and the clean bot's 3, the 10 map collect buttons, and the shop, level-up, zone
    // instant-clean, booster, day-end, night instant-clean, offline, clean-bot and delivery-skip offers.
    EXPECT_EQ(hudFaces, 34);
    // In the restaurant: the soda machine's two, the decoration choice's video option and the producers' labels.
    EXPECT_GE(worldFaces, 4);
}

TEST_F(AdButtonsInRestaurant1, AtTheVideoLimitWithoutTicketsTheAdButtonIgnoresThePlayer)
{
    OpenAtTheStation(0);
    const std::string levelBefore = Person().TextOf(std::string(kPanel) + "/Window/PlayerTab/Speed/Level");
    EXPECT_FALSE(Person().Tap(kSpeedAd)) << "greyed out at the limit";
    Person().StandStill(0.5);
    EXPECT_EQ(Person().TextOf(std::string(kPanel) + "/Window/PlayerTab/Speed/Level"), levelBefore);
}

TEST_F(AdButtonsInRestaurant1, AtTheVideoLimitATicketStillBuysTheLevel)
{
    OpenAtTheStation(1);
    EXPECT_EQ(Person().TextOf(std::string(kPanel) + "/Window/PlayerTab/Speed/Level"), "1/7");
    ASSERT_TRUE(Person().Tap(kSpeedAd)) << "a ticket keeps the offer usable";
    Person().StandStill(0.5);
    EXPECT_EQ(Person().TextOf(std::string(kPanel) + "/Window/PlayerTab/Speed/Level"), "2/7");
    EXPECT_EQ(prefs->GetInt("SkipItAM", -1), 0) << "the ticket is spent";
}

} // namespace
