#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/AdManager.h"
#include "core/EventManager.h"
#include "engine/prefs/Prefs.h"
#include "tests/core/AdsTestWorld.h"

namespace {

using engine::AdKind;
using engine::AnalyticsKind;
using Seconds = std::vector<long>;

class AdPacing : public ads_test::AdsWorldTest {
protected:
    // Records the moment (whole seconds of game time) of every interstitial the SDK shows.
    void RecordInterstitials()
    {
        SdkAds().onInterstitialShown.SubscribeForever([this](const engine::AdInfo& ad) {
            shown.push_back(std::lround(Now()));
            placements.push_back(ad.placement);
        });
    }
    std::string NoticeText() { return Hud().ISAdNotifyText->GetText(); }
    float NoticeFill() { return Hud().ISAdNotifyFillImage->FillAmount(); }
    void SaveFirstTriggerDone() { prefs->SetInt("Ad_IS_FTGC", 1200); }

    Seconds shown;
    std::vector<std::string> placements;
};

// The clock ticks at 2, 3, 4 ... s of game time. With a 60-s cooldown (57 s between sequences, the countdown taking
// the rest), a fresh install holds back its first interstitial for 1200 ticks, then shows one whenever the
// cooldown, the minimum delay since the last ad or resume and the popup queue all allow it.
TEST_F(AdPacing, ScriptedRunFollowsEveryRule)
{
    SetRemote("I_INTERSTITIAL_COOLDOWN", 60);
    SetRemote("B_RESET_INTERSTITIAL_COOLDOWN_AFTER_RV", false);
    Launch();
    RecordInterstitials();

    RunUntilTime(1201.5);
    EXPECT_EQ(prefs->GetInt("Ad_IS_FTGC", 0), 1200) << "one held-back tick per second from the 2nd second on";
    EXPECT_TRUE(shown.empty()) << "no interstitial during the first-trigger phase";

    // Tick 1201 begins the first sequence: a three-second countdown, then the interstitial.
    struct Count {
        double at;
        const char* text;
        float fill;
    };
    for (const Count& c : { Count { 1202.5, "3", 0.17f }, Count { 1203.5, "2", 0.5f }, Count { 1204.5, "1", 0.83f },
             Count { 1205.5, "0", 1.0f } }) {
        RunUntilTime(c.at);
        EXPECT_EQ(NoticeText(), c.text) << "at " << c.at << " s";
        EXPECT_NEAR(NoticeFill(), c.fill, 0.02f) << "at " << c.at << " s";
    }
    EXPECT_EQ(shown, Seconds({ 1205 }));

    // Next one 57 s after the last sequence began (1259 + 3). Then a panel open from 1300.5 to 1329.5 holds back the
    // one due at 1316 until the first tick after the queue has seen it closed (HasPopup lags the queue by a pass).
    RunUntilTime(1300.5);
    engine::Object& panel = W().CreateObject("SettingsPanel");
    Hud().AddToPopupQ(game::Popup(engine::Ref<engine::Object>(panel), true, true));
    RunUntilTime(1329.5);
    EXPECT_EQ(shown, Seconds({ 1205, 1262 }));
    panel.SetActive(false);

    // A rewarded video ending at 1382.5 restarts the 30-s minimum delay: the one due at 1388 waits until 1412.
    RunUntilTime(1380.5);
    WatchRewardedVideo();
    RunUntilTime(1411.5);
    EXPECT_EQ(shown, Seconds({ 1205, 1262, 1334 }));

    // Coming back from a pause at 1440.5 restarts it too: the one due at 1469 waits until 1470.
    RunUntilTime(1440.5);
    W().SetPaused(true);
    W().SetPaused(false);
    RunUntilTime(1500.0);

    EXPECT_EQ(shown, Seconds({ 1205, 1262, 1334, 1415, 1473 }));
    EXPECT_EQ(placements, std::vector<std::string>(5, "Default"));
    EXPECT_EQ(prefs->GetInt("ISWTCH", 0), 5);
    EXPECT_EQ(EventsOfKind(AnalyticsKind::Attribution),
        std::vector<std::string>({ "Session_time_5", "Session_time_10", "Session_time_20", "IS_watched_1",
            "IS_watched_2", "IS_watched_3", "IS_watched_5" }));
    EXPECT_EQ(prefs->GetInt("AD_FAOpen", 1), 0) << "cleared at the first start";
}

TEST_F(AdPacing, FirstTriggerPhaseSumsPlayOverSessions)
{
    Launch();
    RecordInterstitials();
    RunUntilTime(700.5);
    EXPECT_EQ(prefs->GetInt("Ad_IS_FTGC", 0), 699);

    // 501 more held-back ticks (2 .. 502 s); tick 502 at 503 s is the first one free, past every delay.
    Restart();
    RecordInterstitials();
    RunUntilTime(505.5);
    EXPECT_TRUE(shown.empty());
    RunUntilTime(507.5);
    EXPECT_EQ(shown, Seconds({ 506 }));
    EXPECT_EQ(prefs->GetInt("Ad_IS_FTGC", 0), 1200);
}

// Over the first 360 s of a session past the first-trigger phase: the cooldown (less the countdown) counts from the
// moment a sequence begins, the 30-s minimum delays from the sequence and from the session start; each interstitial
// shows 3 s after its sequence begins.
TEST_F(AdPacing, TimedInterstitialsWaitForTheCooldownAndTheDelays)
{
    struct Case {
        const char* name;
        int cooldown;
        int sessionStartDelay;
        Seconds shown;
    };
    const Case cases[] = {
        { "default tuning: 177 s between sequences", 180, 30, { 181, 358 } },
        { "no cooldown: none in the first 30 s, then one per 30 s", 3, 30,
            { 34, 64, 94, 124, 154, 184, 214, 244, 274, 304, 334 } },
        { "longer session-start delay", 3, 60, { 64, 94, 124, 154, 184, 214, 244, 274, 304, 334 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SaveFirstTriggerDone();
        SetRemote("I_INTERSTITIAL_COOLDOWN", c.cooldown);
        SetRemote("I_MIN_INTERSTITIAL_AFTER_SESSION_START", c.sessionStartDelay);
        Restart();
        shown.clear();
        RecordInterstitials();
        RunUntilTime(360.5);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(AdPacing, FailedInterstitialShortensTheNextWait)
{
    SaveFirstTriggerDone();
    Launch();
    RecordInterstitials();
    SdkAds().ScriptNextShow(engine::AdOutcome::FailToShow);
    // The sequence that begins at 178 s asks at 181 s and fails: the cooldown counter (3) gains 177 / 3 = 59, so
    // the next sequence begins 115 ticks later, at 296 s, instead of at 355 s.
    RunUntilTime(298.5);
    EXPECT_TRUE(shown.empty());
    RunUntilTime(300.0);
    EXPECT_EQ(shown, Seconds({ 299 }));
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Interstitial), 1) << "the failed one is not counted as shown";
}

TEST_F(AdPacing, ForcedInterstitialIgnoresPopupsAndCooldownButNotTheDelays)
{
    Launch();
    RunUntilTime(20.5);
    Hud().SetHasPopup(true);
    Ads().ShowForcedInterstitial("Default");
    RunFor(0.5);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Interstitial), 0) << "within 30 s of the session start";

    RunUntilTime(40.5);
    Ads().ShowForcedInterstitial("Default");
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Interstitial), 1) << "no countdown, no popup test, no first-trigger phase";
}

TEST_F(AdPacing, HighValueAdsAreLoadedAndPreferredWhenSwitchedOn)
{
    SaveFirstTriggerDone();
    SetRemote("B_ACTIVE_RV_HVA", true);
    SetRemote("B_ACTIVE_IS_HVA", true);
    Launch();
    ASSERT_TRUE(SdkAds().IsReady(AdKind::HighValueRewarded));
    Ads().ShowRewardedAd({}, "Skin", false);
    RunUntilTime(185.0);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::HighValueRewarded), 1);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Rewarded), 0);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::HighValueInterstitial), 1);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Interstitial), 0);
}

class RewardedVideos : public ads_test::AdsWorldTest {
protected:
    void LimitTo3()
    {
        SetRemote("B_LIMIT_RV", true);
        SetRemote("I_INTERSTITIAL_COOLDOWN_WHEN_RV_IS_LIMITED", 90);
    }
    // Shows a rewarded video through the game and lets it play out; returns how often the callback ran.
    int Offer(bool forceShow)
    {
        int granted = 0;
        Ads().ShowRewardedAd([&granted](const engine::AdReward&, const engine::AdInfo&) { ++granted; }, "Skin",
            forceShow);
        RunFor(engine::Ads::kDefaultShowSeconds + 0.05);
        return granted;
    }
};

TEST_F(RewardedVideos, LimitStopsUnforcedOffersUntilTheCooldownPasses)
{
    LimitTo3();
    Launch();
    EXPECT_EQ(Ads().ISCooldown(), 177);
    for (int i = 0; i < 3; ++i)
        WatchRewardedVideo();
    EXPECT_FALSE(Ads().RVCanShow());
    EXPECT_EQ(Ads().ISCooldown(), 87) << "the longer cooldown while videos are limited";

    const int shows = SdkAds().ShowCount(AdKind::Rewarded);
    EXPECT_EQ(Offer(false), 0);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Rewarded), shows) << "not even tried";
    EXPECT_EQ(Notices(), std::vector<std::string>({ "No ad available right now" }));
    EXPECT_EQ(Offer(true), 1) << "a forced offer is still shown";

    // Re-armed by the forced video; the limit lifts on the 121st tick after it.
    const double lastVideo = Now();
    ASSERT_TRUE(RunUntil(130.0, [this] { return Ads().RVCanShow(); }));
    EXPECT_GT(Now() - lastVideo, 120.0);
    EXPECT_LE(Now() - lastVideo, 121.05);
}

TEST_F(RewardedVideos, RefusedOfferKeepsNoCallback)
{
    LimitTo3();
    Launch();
    for (int i = 0; i < 3; ++i)
        WatchRewardedVideo();
    ASSERT_FALSE(Ads().RVCanShow());
    EXPECT_EQ(Offer(false), 0);

    // A reward the SDK reports late finds nothing of the refused offer to grant.
    int granted = 0;
    Ads().ShowRewardedAd([&granted](const engine::AdReward&, const engine::AdInfo&) { ++granted; }, "Decoration",
        false);
    SdkAds().onRewarded.Raise(engine::AdReward {}, engine::AdInfo {});
    EXPECT_EQ(granted, 0);
    EXPECT_EQ(Notices(), std::vector<std::string>(2, "No ad available right now"));
}

TEST_F(RewardedVideos, RunOfVideosLapsesWhenNoneFollowsInTime)
{
    struct Case {
        const char* name;
        double gap;
        bool canShowAfterThird;
    };
    for (const Case& c : { Case { "third within 200 s", 150.0, false }, Case { "third after 201 s", 202.0, true } }) {
        SCOPED_TRACE(c.name);
        LimitTo3();
        Restart();
        WatchRewardedVideo();
        WatchRewardedVideo();
        RunFor(c.gap);
        WatchRewardedVideo();
        EXPECT_EQ(Ads().RVCanShow(), c.canShowAfterThird);
    }
}

TEST_F(RewardedVideos, RewardCallbackRunsOnceEvenWhenTheSdkRepeatsTheReward)
{
    Launch();
    int granted = 0;
    WatchRewardedVideo([&granted](const engine::AdReward&, const engine::AdInfo&) { ++granted; });
    EXPECT_EQ(granted, 1);

    // A duplicated or late reward event finds nothing left to grant.
    SdkAds().onRewarded.Raise(engine::AdReward {}, engine::AdInfo {});
    EXPECT_EQ(granted, 1);
}

TEST_F(RewardedVideos, MissingAdShowsANoticeAndReportsAtMostOncePerTenSeconds)
{
    Launch();
    SdkAds().SetAvailability(AdKind::Rewarded, engine::AdAvailability::Never());
    RunFor(0.1);
    int granted = 0;
    auto grant = [&granted](const engine::AdReward&, const engine::AdInfo&) { ++granted; };
    ClearEvents();

    Ads().ShowRewardedAd(grant, "OpenPosition", false);
    RunFor(3.0);
    Ads().ShowRewardedAd(grant, "OpenPosition", false);
    RunFor(8.0);
    Ads().ShowRewardedAd(grant, "LevelUp", false);

    EXPECT_EQ(Notices(), std::vector<std::string>(3, "No ad available right now"));
    EXPECT_EQ(Events(),
        std::vector<std::string>({ "custom ad_not_ready OpenPosition rv", "custom ad_not_ready LevelUp rv" }));
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(Ads().IsRewardedAdReady());
}

TEST_F(RewardedVideos, VideoThatFailsToPlayGrantsNothing)
{
    Launch();
    RunFor(0.1);
    EXPECT_TRUE(Ads().IsRewardedAdReady());
    SdkAds().ScriptNextShow(engine::AdOutcome::FailToShow);
    EXPECT_EQ(Offer(false), 0);
    EXPECT_EQ(Notices(), std::vector<std::string>({ "The ad could not be shown" }));
    EXPECT_EQ(prefs->GetInt("RVWTCH", 0), 0);
}

TEST_F(RewardedVideos, WatchedCountMilestoneIsSentOnce)
{
    prefs->SetInt("RVWTCH", 39);
    Launch();
    ClearEvents();
    WatchRewardedVideo();
    WatchRewardedVideo();
    EXPECT_EQ(prefs->GetInt("RVWTCH", 0), 41);
    EXPECT_EQ(Events(), std::vector<std::string>({ "attribution RV_watched_40" }));
}

TEST_F(RewardedVideos, VideoResetsTheInterstitialCooldownWhenTuned)
{
    prefs->SetInt("Ad_IS_FTGC", 1200);
    Launch();
    // Without the video the first interstitial would come at 181 s; a video ending near 152 s moves it on to the
    // 177th tick after it.
    RunUntilTime(150.5);
    WatchRewardedVideo();
    RunUntilTime(320.0);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Interstitial), 0);
    RunUntilTime(335.0);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Interstitial), 1);
}

#if TIDYTABLES_DEVELOPER
TEST_F(RewardedVideos, ByPassGrantsAtOnceAndCountsNothing)
{
    Launch();
    Ads().SetByPass(true);
    int granted = 0;
    Ads().ShowRewardedAd([&granted](const engine::AdReward&, const engine::AdInfo&) { ++granted; }, "Skin", false);
    EXPECT_EQ(granted, 1) << "inside the call";
    RunFor(3.0);
    EXPECT_EQ(granted, 1);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Rewarded), 0);
    EXPECT_EQ(prefs->GetInt("RVWTCH", 0), 0);
}
#else
TEST_F(RewardedVideos, ByPassIsOffOutsideDeveloperBuilds)
{
    Launch();
    EXPECT_FALSE(Ads().ByPass());
    EXPECT_EQ(Offer(false), 1);
    EXPECT_EQ(SdkAds().ShowCount(AdKind::Rewarded), 1);
}
#endif

class BannerRules : public ads_test::AdsWorldTest { };

TEST_F(BannerRules, SessionRuleShowsTheBannerFromTheThirdSession)
{
    SetRemote("I_SHOW_BANNER_AT_SESSION_X", 3);
    Launch();
    std::vector<bool> showing;
    for (int session = 1; session <= 3; ++session) {
        if (session > 1)
            Restart();
        RunFor(5.0);
        EXPECT_EQ(Saves().SessionNO(), session);
        showing.push_back(SdkAds().IsBannerShowing());
    }
    EXPECT_EQ(showing, std::vector<bool>({ false, false, true }));
}

TEST_F(BannerRules, PlayTimeRuleShowsTheBannerOnceTheSecondsPass)
{
    SetRemote("I_SHOW_BANNER_AFTER_X_SECONDS", 100);
    prefs->SetInt("GPLYCNT", 90);
    Launch();
    RunFor(5.0);
    EXPECT_FALSE(SdkAds().IsBannerShowing());
    ASSERT_TRUE(RunUntil(30.0, [this] { return SdkAds().IsBannerShowing(); }));
    EXPECT_GT(Now(), 9.0) << "shown only past 100 s played";
}

TEST_F(BannerRules, SwitchedOffBannerNeverShows)
{
    SetRemote("B_SHOW_BANNER", false);
    Launch();
    RunFor(5.0);
    EXPECT_FALSE(SdkAds().IsBannerShowing());
}

TEST_F(BannerRules, ActiveBannerHidesAndShowsAgain)
{
    Launch();
    RunFor(1.0);
    ASSERT_TRUE(SdkAds().IsBannerShowing());
    Ads().ActiveBanner(false);
    EXPECT_FALSE(SdkAds().IsBannerShowing());
    Ads().ActiveBanner(true);
    EXPECT_TRUE(SdkAds().IsBannerShowing());
}

TEST_F(BannerRules, BannerWaitsForTheRemoteStore)
{
    remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Never);
    engine::Services::Install(remote.get());
    SetRemote("I_SHOW_BANNER_AT_SESSION_X", 1);
    Launch();
    RunFor(2.0);
    EXPECT_FALSE(SdkAds().IsBannerShowing());
    EXPECT_FALSE(Ads().Initialized());
    remote->Initialize();
    RunFor(0.1);
    EXPECT_TRUE(SdkAds().IsBannerShowing());
    EXPECT_TRUE(Ads().Initialized());
}

} // namespace
