#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Analytics.h"
#include "engine/time/Clock.h"
#include "floor/blocks/Block.h"
#include "tests/support/RestaurantWorld.h"

// The shipped restaurant 2 with the endless reward chain switched on and set to unlock with its second zone, as a
// player meets it: he buys zone 2, the rewards button appears on the left, he opens the chain, takes the coins card
// and then the skip-its card, and closes it. Days later the button is gone for the rest, and comes back with a new
// occurrence that starts again from the first card.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kBox = "HUD/LeftButtons/EndlessRewardButton";
constexpr const char* kPanel = "HUD/Panels/EndlessRewardPanel";
constexpr int64_t kHour = 3600;

class Restaurant2EndlessReward : public RestaurantTest {
protected:
    // A player who has travelled to restaurant 2, cleaned it up, opened its VIP table (the block zone 2 follows)
    // and saved the coins for zone 2; zone 2's clutter is vacuumed already, so no clean-up popup comes with it.
    void SaveBeforeZone2(int coins)
    {
        remote->SetValue("B_CHAIN_REWARD_ENABLE", true);
        remote->SetValue("S_CHAIN_REWARD_START_FROM_RESTAURANT_X_AREA_Y", "2;2");
        prefs->SetInt("Loader_ISRMPD", 1);
        prefs->SetInt("CurrentLevelIndex", 1);
        prefs->SetInt("Restaurant2_ULCK", 1);
        prefs->SetInt("Restaurant2_Z1_Done", 1);
        prefs->SetInt("Restaurant2_Z2_Done", 2);
        prefs->SetInt("Building_R2_Z1_VIPTable_Unlocked", 1);
        prefs->SetInt("CoinAmount", coins);
    }
    std::vector<std::string> ChainEvents() const
    {
        std::vector<std::string> found;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind == engine::AnalyticsKind::Design && r.name == "ChainReward" && !r.parameters.empty())
                found.emplace_back(r.parameters.front().value);
        }
        return found;
    }
    // Time away pays offline earnings first: a person takes them to get to the HUD.
    void TakeOfflineEarnings()
    {
        if (RunUntil(3.0, [&] { return Person().IsShown("HUD/Panels/OfflineEarningPanel/ClaimButton"); })) {
            EXPECT_TRUE(Person().Tap("HUD/Panels/OfflineEarningPanel/ClaimButton"));
            RunFor(1.0);
        }
    }
    std::string Card(int n, const std::string& part) const
    {
        return std::string(kPanel) + "/Content/Card" + std::to_string(n) + "/" + part;
    }
    void Picture(const std::string& name)
    {
        engine::OffscreenTarget screen;
        if (!screen.IsReady())
            return;
        screen.Draw(W());
        (void)screen.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/" + name + ".png");
    }
};

TEST_F(Restaurant2EndlessReward, ZoneTwoUnlocksTheChainAndThePlayerTakesTwoCardsThenItRestsAndComesBack)
{
    SaveBeforeZone2(2000);
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    // A first start asks for a character before anything else opens.
    const std::string boy = "HUD/CharacterSelectionHolder/CharacterSelectionPanel(Clone)/BoyButton";
    if (Person().IsShown(boy)) {
        ASSERT_TRUE(Person().Tap(boy));
        RunFor(0.5);
    }
    EXPECT_FALSE(Person().IsShown(kBox)) << "locked until zone 2 opens";
    ASSERT_TRUE(Person().IsShown("Zones/Zone2/R2_Zone2/BuyPoint")) << "zone 2's buy point follows the VIP table";

    const engine::Vec3 buyPoint = W().FindByName("Zones/Zone2/R2_Zone2/BuyPoint")->Position();
    ASSERT_TRUE(Person().WalkTo(buyPoint, 20.0)) << "stuck at " << Person().PlayerPosition().x << ", "
                                                 << Person().PlayerPosition().z;
    for (int i = 0; i < 60 && !Person().IsShown("Zones/Zone2/R2_Zone2/Building"); ++i)
        Person().StandStill(0.1);
    ASSERT_TRUE(Person().IsShown("Zones/Zone2/R2_Zone2/Building"));
    ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown(kBox); })) << "the rewards button appears";
    Picture("endless_reward_button");
    EXPECT_EQ(prefs->GetInt("ISELRUNLK", 0), 1);
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "500");

    ASSERT_TRUE(Person().Tap(kBox));
    RunFor(0.5);
    ASSERT_TRUE(Person().IsShown(kPanel));
    EXPECT_EQ(Person().TextOf(Card(1, "InnerFrame/Value")), "500");
    EXPECT_EQ(Person().TextOf(Card(2, "InnerFrame/Value")), "1");
    EXPECT_EQ(Person().TextOf(std::string(kPanel) + "/Timer"), "01d 23h");
    Picture("endless_reward_panel");
    EXPECT_FALSE(Person().Tap(Card(2, "BuyButton"))) << "only the first card can be taken";

    ASSERT_TRUE(Person().Tap(Card(1, "BuyButton")));
    RunFor(2.0);
    EXPECT_FALSE(Person().IsShown(std::string(kPanel) + "/Content/Card1")) << "the taken card has left the row";
    EXPECT_EQ(Person().TextOf(Card(3, "InnerFrame/Value")), "2K") << "the next coins card is revealed";
    ASSERT_TRUE(Person().Tap(Card(2, "BuyButton")));
    RunFor(2.0);
    EXPECT_EQ(Person().TextOf(Card(4, "InnerFrame/Value")), "3");
    ASSERT_TRUE(Person().Tap(std::string(kPanel) + "/Window/CloseButton"));
    RunFor(1.0);
    EXPECT_FALSE(Person().IsShown(kPanel));

    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "1K");
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 1000);
    EXPECT_EQ(Person().TextOf("HUD/TicketBox/SkipItText"), "1");
    EXPECT_EQ(prefs->GetInt("SkipItAM", -1), 1);
    EXPECT_EQ(prefs->GetInt("ELRSTP", -1), 3);
    EXPECT_EQ(ChainEvents(),
        (std::vector<std::string> { "Available_1:Occurrence_1", "Claimed_1:Occurrence_1", "Available_2:Occurrence_1",
            "Claimed_2:Occurrence_1", "Available_4:Occurrence_1" }));

    // 49 hours after the unlock the active phase is over: the button goes within the first second.
    const int64_t unlocked = std::stoll(prefs->GetString("ELRTS", "0"));
    StartAgainOnTheSameSave();
    engine::Clock::Set(unlocked + 49 * kHour);
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    RunFor(1.0);
    EXPECT_FALSE(Person().IsShown(kBox)) << "resting";
    EXPECT_EQ(prefs->GetInt("ISELRACT", -1), 0);

    // At 73 hours the day of rest runs out within a few seconds of play: a new occurrence from the first card.
    StartAgainOnTheSameSave();
    engine::Clock::Set(unlocked + 73 * kHour);
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    EXPECT_FALSE(Person().IsShown(kBox));
    ASSERT_TRUE(RunUntil(5.0, [&] { return Person().IsShown(kBox); }));
    EXPECT_EQ(prefs->GetInt("ELRSTP", -1), 0);
    TakeOfflineEarnings();
    EXPECT_EQ(prefs->GetInt("ELRO", -1), 2);
    EXPECT_EQ(ChainEvents().back(), "Available_1:Occurrence_2");
    ASSERT_TRUE(Person().Tap(kBox));
    RunFor(0.5);
    EXPECT_EQ(Person().TextOf(Card(1, "InnerFrame/Value")), "500");
}

// With the start "2;3" the chain waits for zone 3 of restaurant 2: zone 3 opening in restaurant 1 leaves it locked,
// the same zone in restaurant 2 unlocks it. (The zone blocks are opened directly, as their buy points would.)
class EndlessRewardStartZone : public RestaurantTest {
protected:
    void OpenZone3(const char* restaurant, int number)
    {
        prefs->SetInt("Loader_ISRMPD", 1);
        prefs->SetInt("CurrentLevelIndex", number - 1);
        prefs->SetInt(std::string(restaurant) + "_ULCK", 1);
        prefs->SetInt(std::string(restaurant) + "_Z1_Done", 1);
        ASSERT_TRUE(OpenRestaurant(restaurant));
        const std::string path = "Zones/Zone3/R" + std::to_string(number) + "_Zone3";
        engine::Object* zone = W().FindByName(path);
        ASSERT_NE(zone, nullptr) << path;
        zone->GetComponent<game::Block>()->UnlockBuilding();
        RunFor(0.5);
    }
};

TEST_F(EndlessRewardStartZone, OnlyTheConfiguredRestaurantsZoneUnlocksTheChain)
{
    remote->SetValue("B_CHAIN_REWARD_ENABLE", true);
    remote->SetValue("S_CHAIN_REWARD_START_FROM_RESTAURANT_X_AREA_Y", "2;3");
    OpenZone3("Restaurant1", 1);
    EXPECT_EQ(prefs->GetInt("ISELRUNLK", 0), 0) << "zone 3 of restaurant 1";
    EXPECT_FALSE(Person().IsShown(kBox));
    StartAgainOnTheSameSave();
    OpenZone3("Restaurant2", 2);
    EXPECT_EQ(prefs->GetInt("ISELRUNLK", 0), 1) << "zone 3 of restaurant 2";
    EXPECT_TRUE(Person().IsShown(kBox));
}

} // namespace
