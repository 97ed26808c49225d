#include "engine/sdk/Ads.h"
#include "engine/sdk/Sdk.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

    // Records every ad event as one line, so the order of a whole show can be compared at once.
    struct AdTrace {
        // The callbacks capture this, so a trace must not be copied or moved, and the Sdk must
        // raise no event once the trace is gone. The tests declare it after the Sdk and run no
        // Update after its scope ends.
        explicit AdTrace(Ads& ads)
        {
            ads.onRewardedAvailabilityChanged.SubscribeForever(
                [this](bool ready) { lines.push_back(std::string("rewarded available ") + (ready ? "yes" : "no")); });
            // The first word is the event and the second the ad kind, so a plain rewarded ad reads
            // "rewarded rewarded P Reward x1" and a high-value one "rewarded high_value_rewarded P
            // Reward x1".
            ads.onRewarded.SubscribeForever([this](const AdReward& reward, const AdInfo& info) {
                lines.push_back("rewarded " + std::string(AdKindName(info.kind)) + " " + info.placement + " "
                    + reward.label + " x" + std::to_string(reward.amount));
            });
            // The kind is left out here, so a failed high-value show reads the same as a failed
            // plain one; only the placement tells them apart.
            ads.onRewardedFailedToShow.SubscribeForever([this](const AdError& error, const AdInfo& info) {
                lines.push_back("rewarded failed " + info.placement + ": " + error.message);
            });
            ads.onInterstitialShown.SubscribeForever([this](const AdInfo& info) {
                lines.push_back("interstitial shown " + std::string(AdKindName(info.kind)) + " " + info.placement);
            });
            ads.onInterstitialFailedToShow.SubscribeForever([this](const AdError& error, const AdInfo& info) {
                lines.push_back("interstitial failed " + info.placement + ": " + error.message);
            });
            ads.onBannerLoaded.SubscribeForever([this](const AdInfo&) { lines.push_back("banner loaded"); });
            ads.onAdClosed.SubscribeForever([this](const AdInfo& info) {
                lines.push_back("closed " + std::string(AdKindName(info.kind)) + " " + info.placement);
            });
        }
        std::vector<std::string> lines;
    };

    Sdk ReadySdk()
    {
        // Returning the temporary directly builds the Sdk in the caller's variable, with no copy
        // or move, so references taken from it there stay good.
        return Sdk(SdkOptions { .readiness = Readiness::Immediately });
    }

    TEST(Ads, ARewardedAdPlaysItsTimeThenRewardsThenCloses)
    {
        Sdk sdk(SdkOptions { .readiness = Readiness::Immediately });
        Ads& ads = sdk.GetAds();
        ads.SetReward(AdReward { "Coins", 50 });
        AdTrace trace(ads);
        sdk.Update(0.01); // News of the loads that the initialisation began.
        trace.lines.clear();

        ASSERT_TRUE(ads.IsReady(AdKind::Rewarded));
        ads.ShowRewarded("PlayerUpgradeStack");
        ASSERT_TRUE(ads.IsShowingAd());
        // 2.0 s is the show time when SetShowSeconds has not been called; the other tests that
        // step by 2.0 rely on it too.
        EXPECT_DOUBLE_EQ(ads.ShownAdRemainingSeconds(), 2.0);
        ASSERT_NE(ads.ShownAd(), nullptr);
        EXPECT_EQ(ads.ShownAd()->placement, "PlayerUpgradeStack");

        // 199 steps of 0.01 s make 1.99 s, one step short of the end. The remainder is compared
        // with a tolerance because the repeated steps add up rounding errors.
        for (int step = 0; step < 199; ++step)
            sdk.Update(0.01);
        EXPECT_TRUE(trace.lines.empty()) << "nothing ends before the show time";
        EXPECT_NEAR(ads.ShownAdRemainingSeconds(), 0.01, 1e-9);

        // The 200th step reaches 2.0 s. Rounding left over from the small steps must not keep the
        // ad open for another Update.
        sdk.Update(0.01);
        EXPECT_FALSE(ads.IsShowingAd());
        EXPECT_EQ(trace.lines,
            (std::vector<std::string> {
                "rewarded rewarded PlayerUpgradeStack Coins x50", "closed rewarded PlayerUpgradeStack" }));
    }

    struct OutcomeCase {
        const char* name;
        AdKind kind;
        AdOutcome outcome;
        std::vector<std::string> expected;
    };

    // Completed and dismissed interstitials expect the same lines, since an interstitial pays no
    // reward that could be missing. A failed show has no closed line, because it never opened.
    TEST(Ads, ScriptedOutcomesRaiseTheirEventsInOrder)
    {
        const OutcomeCase cases[] = {
            { "rewarded completes", AdKind::Rewarded, AdOutcome::Complete,
                { "rewarded rewarded P Reward x1", "closed rewarded P" } },
            { "rewarded closed without reward", AdKind::Rewarded, AdOutcome::CloseWithoutReward,
                { "closed rewarded P" } },
            { "rewarded fails", AdKind::Rewarded, AdOutcome::FailToShow,
                { "rewarded failed P: the ad failed to display" } },
            { "high-value rewarded completes", AdKind::HighValueRewarded, AdOutcome::Complete,
                { "rewarded high_value_rewarded P Reward x1", "closed high_value_rewarded P" } },
            { "interstitial completes", AdKind::Interstitial, AdOutcome::Complete,
                { "interstitial shown interstitial P", "closed interstitial P" } },
            { "interstitial dismissed", AdKind::Interstitial, AdOutcome::CloseWithoutReward,
                { "interstitial shown interstitial P", "closed interstitial P" } },
            { "high-value interstitial fails", AdKind::HighValueInterstitial, AdOutcome::FailToShow,
                { "interstitial failed P: the ad failed to display" } },
        };
        for (const OutcomeCase& c : cases) {
            SCOPED_TRACE(c.name);
            Sdk sdk = ReadySdk();
            Ads& ads = sdk.GetAds();
            // High-value ads load only on request, so both are loaded for all cases, whichever
            // kind the case shows. The Update that follows delivers the load news before the trace
            // starts listening.
            ads.LoadHighValueRewarded();
            ads.LoadHighValueInterstitial();
            sdk.Update(0.01);
            AdTrace trace(ads);

            // The outcome is set before the show because it applies to the next show that starts.
            ads.ScriptNextShow(c.outcome);
            switch (c.kind) {
            case AdKind::Rewarded:
                ads.ShowRewarded("P");
                break;
            case AdKind::HighValueRewarded:
                ads.ShowHighValueRewarded("P");
                break;
            case AdKind::Interstitial:
                ads.ShowInterstitial("P");
                break;
            case AdKind::HighValueInterstitial:
                ads.ShowHighValueInterstitial("P");
                break;
            case AdKind::Banner:
                break;
            }
            EXPECT_TRUE(trace.lines.empty()) << "events wait for the next Update";
            // The short step delivers what the show call queued, such as the shown or failed
            // event. The 2.0 s step then covers the whole show time, so the end events follow in
            // order.
            sdk.Update(0.01);
            sdk.Update(2.0);
            EXPECT_EQ(trace.lines, c.expected);
            EXPECT_FALSE(ads.IsShowingAd());
        }
    }

    TEST(Ads, TheNextShowAfterAScriptedOneCompletesAgain)
    {
        Sdk sdk = ReadySdk();
        Ads& ads = sdk.GetAds();
        sdk.Update(0.01);
        AdTrace trace(ads);
        ads.ScriptNextShow(AdOutcome::FailToShow);
        ads.ShowRewarded("First");
        // The failed show leaves nothing on screen, so the second can start right after this step.
        // It gets no scripted outcome and therefore completes and pays.
        sdk.Update(0.01);
        ads.ShowRewarded("Second");
        sdk.Update(2.0);
        EXPECT_EQ(trace.lines,
            (std::vector<std::string> { "rewarded failed First: the ad failed to display",
                "rewarded rewarded Second Reward x1", "closed rewarded Second" }));
    }

    TEST(Ads, ClosingEarlyEndsTheAdAtOnceWithoutReward)
    {
        Sdk sdk = ReadySdk();
        Ads& ads = sdk.GetAds();
        sdk.Update(0.01);
        AdTrace trace(ads);
        ads.ShowRewarded("SkipDeliveryTimer");
        // Stops halfway through the 2 s show, so the close comes while the reward is still
        // unearned.
        sdk.Update(1.0);
        ads.CloseShownAd();
        EXPECT_FALSE(ads.IsShowingAd());
        sdk.Update(0.01);
        // Runs far past the second that was left, so a late reward or a second close would show up
        // in the trace.
        sdk.Update(5.0);
        EXPECT_EQ(trace.lines, std::vector<std::string> { "closed rewarded SkipDeliveryTimer" });
    }

    TEST(Ads, ShowsFailWhenNotReadyOrBusy)
    {
        Sdk sdk(SdkOptions { .readiness = Readiness::Never });
        Ads& ads = sdk.GetAds();
        AdTrace trace(ads);
        // Nothing has been loaded before Initialize, so this fails for want of an ad, not because
        // the screen is busy.
        ads.ShowRewarded("BeforeInit");
        sdk.Update(0.01);

        sdk.Initialize();
        // Initialize loads the plain kinds but not the high-value ones, so this fails while the
        // interstitial after it succeeds. The last request has a loaded ad and fails only because
        // the interstitial holds the screen, hence its different message.
        ads.ShowHighValueRewarded("NotLoaded");
        ads.ShowInterstitial("Default");
        ads.ShowRewarded("WhileInterstitial");
        sdk.Update(0.01);
        EXPECT_TRUE(ads.IsShowingAd()) << "the interstitial keeps showing";

        // Although Initialize ran before the shows, its load news comes after their events: the
        // show events of an Update go out first.
        EXPECT_EQ(trace.lines,
            (std::vector<std::string> {
                "rewarded failed BeforeInit: no ad is loaded",
                "rewarded failed NotLoaded: no ad is loaded",
                "interstitial shown interstitial Default",
                "rewarded failed WhileInterstitial: another ad is showing",
                "rewarded available yes",
                "banner loaded",
            }));
    }

    TEST(Ads, AvailabilityAfterSecondsReportsLoadsAndSpentAds)
    {
        Sdk sdk(SdkOptions { .readiness = Readiness::Never });
        Ads& ads = sdk.GetAds();
        // Availability is set before Initialize, which starts the loads. A banner that never loads
        // also keeps its line out of the trace.
        ads.SetAvailability(AdKind::Rewarded, AdAvailability::AfterSeconds(3.0));
        ads.SetAvailability(AdKind::Banner, AdAvailability::Never());
        ads.SetShowSeconds(1.0);
        AdTrace trace(ads);
        double now = 0.0;
        // Steps in tenths of a second and stamps new lines with the time of the step that raised
        // them. Lines that already contain " at " are skipped, so they keep their first stamp.
        // Adding 0.5 before the cast rounds to the nearest tenth: 2.9 s gives 29 steps even if the
        // product falls slightly below 29.
        auto run = [&](double seconds) {
            for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
                sdk.Update(0.1);
                now += 0.1;
                for (std::string& line : trace.lines) {
                    if (line.find(" at ") == std::string::npos)
                        line += " at " + std::to_string(static_cast<int>(now * 10 + 0.5));
                }
            }
        };

        sdk.Initialize();
        run(2.9);
        EXPECT_FALSE(ads.IsReady(AdKind::Rewarded));
        run(0.1);
        EXPECT_TRUE(ads.IsReady(AdKind::Rewarded));
        ads.ShowRewarded("OpenPosition"); // at 3.0 s; the next one loads by 6.0 s
        // The show starts at 30 tenths, the spent ad is reported one step later at 31, and the 1 s
        // show ends at 40. The next load counts its 3 s from the start of the show, not its end,
        // so it is ready at 60; the run goes on to 70.
        run(4.0);

        // Times in tenths of a second.
        EXPECT_EQ(trace.lines,
            (std::vector<std::string> { "rewarded available yes at 30", "rewarded available no at 31",
                "rewarded rewarded OpenPosition Reward x1 at 40", "closed rewarded OpenPosition at 40",
                "rewarded available yes at 60" }));
        EXPECT_FALSE(ads.IsBannerLoaded());
    }

    TEST(Ads, HighValueKindsLoadOnlyWhenAsked)
    {
        Sdk sdk = ReadySdk();
        Ads& ads = sdk.GetAds();
        EXPECT_TRUE(ads.IsReady(AdKind::Rewarded));
        EXPECT_TRUE(ads.IsReady(AdKind::Interstitial));
        EXPECT_FALSE(ads.IsReady(AdKind::HighValueRewarded));
        EXPECT_FALSE(ads.IsReady(AdKind::HighValueInterstitial));
        // With immediate availability the load finishes inside the call, so both kinds are ready
        // without an Update.
        ads.LoadHighValueRewarded();
        ads.LoadHighValueInterstitial();
        EXPECT_TRUE(ads.IsReady(AdKind::HighValueRewarded));
        EXPECT_TRUE(ads.IsReady(AdKind::HighValueInterstitial));
    }

    TEST(Ads, TheBannerShowsOnceLoadedAndAskedForUntilHidden)
    {
        Sdk sdk(SdkOptions { .readiness = Readiness::Never });
        Ads& ads = sdk.GetAds();
        ads.SetAvailability(AdKind::Banner, AdAvailability::AfterSeconds(1.0));
        AdTrace trace(ads);
        // Asking before the banner has loaded is remembered, not refused: it appears by itself
        // once the two half-second steps complete its 1 s load.
        ads.ShowBanner();
        EXPECT_FALSE(ads.IsBannerShowing());

        sdk.Initialize();
        sdk.Update(0.5);
        EXPECT_FALSE(ads.IsBannerShowing());
        sdk.Update(0.5);
        EXPECT_TRUE(ads.IsBannerLoaded());
        EXPECT_TRUE(ads.IsBannerShowing()) << "asked for before it loaded";
        // Hiding does not unload the banner, so the next ShowBanner brings it back at once,
        // without an Update in between.
        ads.HideBanner();
        EXPECT_FALSE(ads.IsBannerShowing());
        ads.ShowBanner();
        EXPECT_TRUE(ads.IsBannerShowing());
        // The rewarded line is there because only the banner was given a delay; rewarded ads still
        // load as soon as Initialize runs.
        EXPECT_EQ(trace.lines, (std::vector<std::string> { "rewarded available yes", "banner loaded" }));
    }

} // namespace
} // namespace engine
