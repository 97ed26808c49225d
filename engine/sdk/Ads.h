#pragma once

#include "engine/core/Event.h"
#include "engine/platform/DelayedReplies.h"
#include "engine/platform/ServiceTimer.h"
#include "engine/sdk/SdkTypes.h"

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Stand-in of the publisher SDK's ad service: rewarded, high-value rewarded, interstitial, high-value interstitial
// and banner ads with scripted availability and outcomes. Plain kinds and the banner start loading when the SDK
// initialises; high-value kinds when the game asks to load them. A shown full-screen ad plays for the show duration
// of Update time (the window draws a card with the remaining seconds and a close button over the game meanwhile),
// then a rewarded one grants its reward and closes. Every event is raised from Update, never inside a call, as a
// real SDK posts them to the main thread on a later frame.
//
// Events of one show, in order:
//   rewarded that completes:          onRewarded, onAdClosed
//   rewarded closed without reward:   onAdClosed
//   interstitial:                     onInterstitialShown (at the next Update), onAdClosed
//   not ready, busy or failing:       onRewardedFailedToShow or onInterstitialFailedToShow, nothing else
//   closed early with CloseShownAd(): onAdClosed, no reward
// A shown ad is spent and the next of its kind loads from then on, so under AfterSeconds the plain rewarded kind
// reports onRewardedAvailabilityChanged(false) at the next Update and (true) once the next one has loaded.
class Ads final {
public:
    static constexpr double kDefaultShowSeconds = 2.0;

    Ads();

    // Called by the SDK when it initialises: plain kinds and the banner begin to load.
    void BeginLoading();
    void Update(double unscaledDeltaSeconds);

    bool IsReady(AdKind kind) const;
    // A load asked for before the SDK has initialised begins when it does; asking again while loaded does nothing.
    void LoadHighValueRewarded();
    void LoadHighValueInterstitial();

    // A show of a kind that is not ready, or while another ad shows, fails with the failed-to-show event.
    void ShowRewarded(std::string_view placement);
    void ShowHighValueRewarded(std::string_view placement);
    void ShowInterstitial(std::string_view placement);
    void ShowHighValueInterstitial(std::string_view placement);

    // The banner shows once it has loaded and been asked for, until hidden.
    void ShowBanner();
    void HideBanner();
    bool IsBannerLoaded() const { return IsReady(AdKind::Banner); }
    bool IsBannerShowing() const { return bannerWanted && IsReady(AdKind::Banner); }

    // The full-screen ad on screen, for the window's card.
    bool IsShowingAd() const { return shown.has_value(); }
    double ShownAdRemainingSeconds() const { return shown ? shown->timer.RemainingSeconds() : 0.0; }
    const AdInfo* ShownAd() const { return shown ? &shown->info : nullptr; }
    // The viewer's close button: ends the shown ad at once, without a reward when it had not finished.
    void CloseShownAd();

    // Scripting. SetAvailability drops any loaded ad of the kind and loads anew under the new rule.
    void SetAvailability(AdKind kind, AdAvailability availability);
    // Outcomes are taken by the next full-screen shows in order, whatever their kind; unscripted shows complete.
    void ScriptNextShow(AdOutcome outcome) { scriptedOutcomes.push_back(outcome); }
    void SetShowSeconds(double seconds) { showSeconds = seconds; }
    void SetReward(AdReward reward) { rewardGiven = std::move(reward); }
    int ShowCount(AdKind kind) const { return kinds[Index(kind)].shows; }

    Event<bool> onRewardedAvailabilityChanged; // the plain rewarded kind became ready (true) or not (false)
    Event<const AdReward&, const AdInfo&> onRewarded;
    Event<const AdError&, const AdInfo&> onRewardedFailedToShow;
    Event<const AdInfo&> onInterstitialShown;
    Event<const AdError&, const AdInfo&> onInterstitialFailedToShow;
    Event<const AdInfo&> onBannerLoaded;
    Event<const AdInfo&> onAdClosed; // every full-screen kind

private:
    struct KindState {
        AdAvailability availability;
        bool requested = false; // asked to load (plain kinds by the SDK, high-value kinds by the game)
        bool ready = false;
        ServiceTimer loadTimer;
        int shows = 0;
    };
    struct Showing {
        AdInfo info;
        AdOutcome outcome = AdOutcome::Complete;
        ServiceTimer timer;
    };

    static constexpr size_t Index(AdKind kind) { return static_cast<size_t>(kind); }
    AdInfo InfoFor(AdKind kind, std::string_view placement) const;
    void StartLoad(AdKind kind);
    void Show(AdKind kind, std::string_view placement);
    void Fail(const AdInfo& info, AdError error);
    void ReportAvailability();

    std::array<KindState, kAdKindCount> kinds;
    std::optional<Showing> shown;
    std::deque<AdOutcome> scriptedOutcomes;
    double showSeconds = kDefaultShowSeconds;
    AdReward rewardGiven;
    bool loadingBegun = false;
    bool bannerWanted = false;
    bool reportedRewardedReady = false;
    bool reportedBannerLoaded = false;
    DelayedReplies pendingEvents;
};

} // namespace engine
