/*
 * Checks what a restaurant earns while the player is away, first as plain amounts and then as the
 * popup that pays them. Both halves steer the service through the save: a last-collection stamp
 * and a star count per restaurant, written before the service counts or the restaurant opens. The
 * amount tests call the service directly on a small world, while the popup tests open a
 * restaurant, act through the scripted player and read the result from the HUD, the save and the
 * ad counters.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "core/Loader.h"
#include "core/UIManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Ads.h"
#include "engine/time/Clock.h"
#include "tests/support/RestaurantWorld.h"
#include "tests/support/TestWorld.h"
#include "upgrades/OfflineEarningManager.h"
#include "upgrades/OfflineEarningPanel.h"

namespace {

using game::OfflineEarningManager;
using game::RestaurantName;
using testing_support::RestaurantTest;
using testing_support::WorldTest;

constexpr const char* kPanel = "HUD/Panels/OfflineEarningPanel";

// The amounts on a fake clock: restaurant 1 (5,000 after 90 minutes at full progress; full progress is 200 stars).
class OfflineAmounts : public WorldTest {
protected:
    // Hands back the registered service when there is one and creates it only when there is none,
    // so repeated calls within a test work on one instance and keep what it has already counted.
    OfflineEarningManager& Service()
    {
        if (OfflineEarningManager* existing = OfflineEarningManager::Instance.Get())
            return *existing;
        return W().CreateObject("Offline").AddComponent<OfflineEarningManager>();
    }
};

// Minutes x 5000 / 90 x stars / 200 gives the coins, with the fraction dropped: 45 minutes at 160
// stars is 45 x 5000 / 90 x 0.8 = 2000, and 19 minutes at 200 stars is 1055.6, so 1055.
TEST_F(OfflineAmounts, GrowWithTimeAwayUpTo90MinutesAndWithProgress)
{
    struct Case {
        const char* name;
        std::string stamp; // Saved text of the last collection.
        int stars;         // Restaurant 1's progress out of 200.
        int expected;
        bool offered; // Above a fifth of the maximum (1,000).
    };
    // Read once, so that the stamps in the table are measured from the same moment.
    const int64_t now = engine::Clock::Now();
    const Case cases[] = {
        { "45 minutes at 80 %", std::to_string(now - 45 * 60), 160, 2000, true },
        { "90 minutes at full progress", std::to_string(now - 90 * 60), 200, 5000, true },
        { "200 minutes count as 90", std::to_string(now - 200 * 60), 200, 5000, true },
        { "under a minute is nothing", std::to_string(now - 59), 200, 0, false },
        { "no progress earns nothing", std::to_string(now - 90 * 60), 0, 0, false },
        { "exactly a fifth is not offered", std::to_string(now - 18 * 60), 200, 1000, false },
        { "one minute more is", std::to_string(now - 19 * 60), 200, 1055, true },
        { "a clock set back gives nothing", std::to_string(now + 3600), 200, 0, false },
        { "a stamp years ahead gives nothing", std::to_string(now + 40LL * 365 * 86400), 200, 0, false },
        { "a stamp from long ago counts as 90", "1", 200, 5000, true },
        { "an unreadable stamp counts from now", "soon", 200, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->SetString("Restaurant1_OELastTimestamp", c.stamp);
        prefs->SetInt("Restaurant1_CUP", c.stars);
        // The loop does not call CalculateOfflineEarning itself, so the values just saved have to
        // reach the service through these two calls, even though the same service answered for the
        // row before.
        EXPECT_EQ(Service().ShowableOEPanel(), c.offered);
        EXPECT_EQ(Service().GetOfflineEarnings(RestaurantName::Restaurant1), c.expected);
    }
}

// Follows restaurant 1 through two earning periods. It has no stamp at first, so the first count
// only starts its time.
TEST_F(OfflineAmounts, ARestaurantIsStampedWhenFirstCountedAndAgainWhenCollected)
{
    prefs->SetInt("Restaurant1_CUP", 200);
    Service().CalculateOfflineEarning();
    EXPECT_EQ(prefs->GetString("Restaurant1_OELastTimestamp"), std::to_string(engine::Clock::Now()));
    EXPECT_EQ(prefs->GetString("Restaurant2_OELastTimestamp", "none"), "none") << "a locked restaurant is not counted";

    // 30 minutes at full progress give 30 x 5000 / 90 = 1666.7, cut to 1666.
    engine::Clock::Advance(30 * 60);
    Service().CalculateOfflineEarning();
    EXPECT_EQ(Service().GetOfflineEarnings(RestaurantName::Restaurant1), 1666);
    Service().RewardCollected(RestaurantName::Restaurant1);
    // Collecting empties the amount at once, with no new count in between.
    EXPECT_EQ(Service().GetOfflineEarnings(RestaurantName::Restaurant1), 0);
    EXPECT_EQ(prefs->GetString("Restaurant1_OELastTimestamp"), std::to_string(engine::Clock::Now()));
    // Nine minutes from the collection give 9 x 5000 / 90 = 500; were the first stamp still in
    // force, 39 minutes would give 2166.
    engine::Clock::Advance(9 * 60);
    Service().CalculateOfflineEarning();
    EXPECT_EQ(Service().GetOfflineEarnings(RestaurantName::Restaurant1), 500) << "counted from the collection";
}

// The popup as a player meets it after 45 minutes away from restaurant 1 built to 80 %.
class OfflinePopup : public RestaurantTest {
protected:
    // Only writes the save; both tests call it before the restaurant opens, so the absence is
    // already there when the scene starts.
    void AwayFor45Minutes(const char* restaurant, int stars)
    {
        prefs->SetString(std::string(restaurant) + "_OELastTimestamp", std::to_string(engine::Clock::Now() - 45 * 60));
        prefs->SetInt(std::string(restaurant) + "_CUP", stars);
    }

    // Counts the queue entries that point at the offline panel itself, so other popups in the
    // queue do not disturb the number. Without a HUD the answer is 0.
    int QueuedPanels()
    {
        const game::UIManager* hud = game::UIManager::Instance.Get();
        if (hud == nullptr)
            return 0;
        const engine::Object* panel = hud->offlineEarningPanel.Get();
        return static_cast<int>(std::count_if(hud->popupQ.begin(), hud->popupQ.end(),
            [panel](const game::Popup& p) { return p.gameObject.Get() == panel; }));
    }
};

// 45 minutes at 160 stars earn 2000, shown as 2K, and the double claim pays 4000, shown as 4K.
TEST_F(OfflinePopup, AwayFor45MinutesTheDoubleClaimSpendsATicketAndPaysTwice)
{
    AwayFor45Minutes("Restaurant1", 160);
    prefs->SetInt("SkipItAM", 1);
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(RunUntil(5.0, [&] { return Person().IsShown(kPanel); })) << "the popup is offered once an ad is ready";
    EXPECT_EQ(Person().TextOf(std::string(kPanel) + "/RewardValue"), "2K");
    EXPECT_FALSE(Person().IsShown(std::string(kPanel) + "/ClaimButton")) << "the single claim waits 2 s";
    RunFor(2.1);
    EXPECT_TRUE(Person().IsShown(std::string(kPanel) + "/ClaimButton"));

    ASSERT_TRUE(Person().Tap(std::string(kPanel) + "/DoubleButton"));
    RunFor(1.0);
    EXPECT_FALSE(Person().IsShown(kPanel));
    EXPECT_EQ(prefs->GetInt("SkipItAM"), 0);
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "4K");
    // The second run since the claim may have moved the clock on, so the stamp is compared within
    // 5 seconds instead of exactly.
    EXPECT_NEAR(static_cast<double>(std::stoll(prefs->GetString("Restaurant1_OELastTimestamp"))),
        static_cast<double>(engine::Clock::Now()), 5.0);

    // A second double claim with nothing left (a late press) spends no ticket, shows no ad and pays nothing.
    prefs->SetInt("SkipItAM", 1);
    // Called on the component because the closed panel has no button left to tap. The ad count
    // below covers the whole test, so it also shows that the first claim ran on the ticket alone.
    game::UIManager::Instance->offlineEarningPanel.Get()->GetComponent<game::OfflineEarningPanel>()->On2xGetClicked();
    RunFor(1.0);
    EXPECT_EQ(Person().TextOf("HUD/MoneyBox/CoinText"), "4K");
    EXPECT_EQ(sdk->GetAds().ShowCount(engine::AdKind::Rewarded), 0);
}

TEST_F(OfflinePopup, OneWaitAcrossTwoSceneLoadsQueuesThePopupOnce)
{
    // Set before the restaurant opens, so that the first wait already finds no ad.
    sdk->GetAds().SetAvailability(engine::AdKind::Rewarded, engine::AdAvailability::Never());
    AwayFor45Minutes("Restaurant1", 160);
    AwayFor45Minutes("Restaurant2", 250);
    prefs->SetInt("Restaurant2_ULCK", 1);
    ASSERT_TRUE(OpenRestaurant());
    RunFor(2.0);
    EXPECT_FALSE(Person().IsShown(kPanel)) << "no ad, no offer";

    game::Loader::Instance->LoadArea(RestaurantName::Restaurant2);
    ASSERT_TRUE(RunUntil(3.0, [&] { return W().ActiveScene().name == "Restaurant2"; }));
    RunFor(1.0);
    game::Loader::Instance->LoadArea(RestaurantName::Restaurant1);
    ASSERT_TRUE(RunUntil(3.0, [&] { return W().ActiveScene().name == "Restaurant1"; }));
    RunFor(1.0);

    sdk->GetAds().SetAvailability(engine::AdKind::Rewarded, engine::AdAvailability::Always());
    ASSERT_TRUE(RunUntil(5.0, [&] { return Person().IsShown(kPanel); }));
    // Leaves time for a second wait to add its own entry before the queue is counted. The popup on
    // screen keeps its entry, so the right number is 1 and not 0.
    RunFor(3.0);
    EXPECT_EQ(QueuedPanels(), 1) << "the waits of three scene starts queue the popup once";
}

} // namespace
