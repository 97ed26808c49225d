/*
 * Follows the gift panel that can stand before a timed interstitial, from the countdown's end to
 * the coins in the wallet. The fixture builds the panel by hand and registers it with the HUD; the
 * tests then run to fixed world times and look at the panel, the ad count and the sound trace. The
 * remote gift amount decides the path: with 40 the panel comes first and the ad later, with the
 * default the ad is asked for directly.
 */
#include <gtest/gtest.h>

#include "core/RewardedISPanel.h"
#include "engine/audio/AudioSystem.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/core/AdsTestWorld.h"

namespace {

using engine::AdKind;
using game::RewardedISPanel;

// Adds the panel and two small queries to the ads fixture, whose Launch sets up the game in a
// given restaurant.
class RewardedInterstitialPanel : public ads_test::AdsWorldTest {
protected:
    // The hidden panel of the HUD with its amount label and get button. The first timed interstitial's sequence
    // begins at 178 s (first-trigger phase done, default cooldown) and its countdown ends at 181 s.
    RewardedISPanel& LaunchWithPanel(game::RestaurantName restaurant)
    {
        // Set before Launch, so the stored value is already there when the game starts.
        prefs->SetInt("Ad_IS_FTGC", 1200);
        Launch(restaurant);
        engine::Object& o = W().CreateObject("RewardedISPanel", &Hud().GetObject());
        o.SetActive(false);
        RewardedISPanel& panel = o.AddComponent<RewardedISPanel>();
        panel.txtRewardAmount = W().CreateObject("Amount", &o).AddComponent<engine::Text>();
        panel.getButton = W().CreateObject("GetButton", &o).AddComponent<engine::Button>();
        // Without this link the HUD would not know the hand-made panel.
        Hud().rewardedISPanel = panel;
        return panel;
    }
    // Times the menu-opening clip was played on the effects source.
    static int OpeningSounds()
    {
        int n = 0;
        // Counts over the whole trace, so one opening must give exactly 1; a panel opened twice
        // would show as 2.
        for (const engine::AudioPlayRecord& r : engine::Services::Audio().Trace())
            n += r.source == "lowAudioSource" && r.clip == "openMenu" ? 1 : 0;
        return n;
    }
    static bool IsShown(const RewardedISPanel& panel) { return panel.GetObject().ActiveSelf(); }
    static bool IsGetButtonShown(const RewardedISPanel& panel) { return panel.getButton->GetObject().ActiveSelf(); }
};

TEST_F(RewardedInterstitialPanel, GiftStandsBeforeTheInterstitialAndIsCollectedByItsButton)
{
    SetRemote("I_REWARDED_IS", 40);
    RewardedISPanel& panel = LaunchWithPanel(game::RestaurantName::Restaurant2);

    RunUntilTime(180.5);
    EXPECT_FALSE(IsShown(panel));
    RunUntilTime(181.5);
    ASSERT_TRUE(IsShown(panel));
    // 40 * 5 = 200, and the same 200 must reach the wallet below.
    EXPECT_EQ(panel.txtRewardAmount->GetText(), "200") << "40 times restaurant 2's income multiplier";
    EXPECT_FALSE(IsGetButtonShown(panel));
    EXPECT_EQ(OpeningSounds(), 1) << "the panel opens with the menu sound";
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Interstitial), 0) << "asked for 0.9 s after the panel";
    // The panel comes at about 181 s, so the ad is due near 181.9 s and the button near 182.3 s;
    // the check times sit just after each.
    RunUntilTime(182.0);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Interstitial), 1);
    EXPECT_FALSE(IsGetButtonShown(panel));
    RunUntilTime(182.4);
    EXPECT_TRUE(IsGetButtonShown(panel)) << "1.3 s after the panel";

    // Calls the handler itself, so the button's own wiring is not exercised.
    panel.OnGetButtonClicked();
    EXPECT_FLOAT_EQ(game::GameManager::Instance->CoinAmount(), 200.0f);
    EXPECT_FALSE(IsShown(panel));
}

TEST_F(RewardedInterstitialPanel, NoGiftByDefault)
{
    // No remote amount is set, so the gift is 0 and the panel must stay hidden while the ad still
    // runs.
    RewardedISPanel& panel = LaunchWithPanel(game::RestaurantName::Restaurant1);
    RunUntilTime(181.5);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Interstitial), 1) << "asked for as the countdown ends";
    EXPECT_FALSE(IsShown(panel));
    EXPECT_FLOAT_EQ(game::GameManager::Instance->CoinAmount(), 0.0f);
}

} // namespace
