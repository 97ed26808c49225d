#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
struct AdError;
struct AdInfo;
struct AdReward;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The one place where the game talks to the ad service of the publisher's SDK, and the owner of every pacing rule:
// when a timed interstitial may interrupt play (a first-trigger phase summed over all sessions, a cooldown, minimum
// delays since the last ad and since the session began, never while a popup is queued), the three-second countdown
// that announces it, how many rewarded videos may be watched in a row, and when the banner shows. Every reward offer
// of the game goes through ShowRewardedAd with a callback that grants the reward. A run-long service: the first copy
// keeps itself across scene loads, a later copy removes its object.
//
// The interstitial counters and the rewarded-video window live in memory only, so each launch starts them at 0;
// only the first-trigger count, the first-open flag and the two watch counts are saved.
class AdManager final : public engine::Component {
public:
    // Runs when a rewarded video has been watched to its end; every caller ignores both records.
    using RewardCallback = std::function<void(const engine::AdReward& reward, const engine::AdInfo& ad)>;

    static void Describe(engine::ComponentType<AdManager>& type);
    static inline engine::StaticInstance<AdManager> Instance;

    void Awake() override;
    // The SDK's ad events are handled while the component is enabled.
    void OnEnable() override;
    // Once the remote store is ready: the high-value loads, the first-trigger decision, the pacing clock.
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Coming back from a pause restarts the minimum delay before the next interstitial.
    void OnApplicationPause(bool paused) override;

    // Shows a rewarded video for the placement; onAdReward runs once, when the SDK reports the reward, or never.
    // While the rewarded-video limit holds only a forced show is tried; otherwise the player sees "no ad".
    void ShowRewardedAd(RewardCallback onAdReward, std::string_view adPlacement, bool forceShow);
    // The paced attempt the clock makes every second: the countdown and the interstitial, when every rule allows.
    void ShowInterstitial(std::string_view placementId);
    // An interstitial without the cooldown, the popup test and the countdown (the end of the night).
    void ShowForcedInterstitial(std::string_view placementId);
    // Shows the banner under the banner rules, once the remote store is ready.
    void ShowBanner();
    // Hides the banner, or shows it again when the SDK has one loaded.
    void ActiveBanner(bool active);

    // False while the rewarded-video limit is on and the run of videos has reached it.
    bool RVCanShow() const;
    // Seconds between timed interstitials, less the countdown, which takes that long itself.
    int ISCooldown() const;
    bool ISCanShow() const;
    // The last availability the SDK reported for rewarded videos.
    bool IsRewardedAdReady() const { return isRewardedAdReady; }
    // Set once the pacing clock has started.
    bool Initialized() const { return isInitialized; }
    // Developer switch: rewarded videos are skipped and their callback runs at once. Always false unless the game is
    // built with TIDYTABLES_DEVELOPER.
    bool ByPass() const;
#if TIDYTABLES_DEVELOPER
    void SetByPass(bool value) { byPass = value; }
#endif

    // Saved: clock ticks counted, over all sessions, while the first timed interstitial is held back.
    int ISFirstTriggerCounter() const;
    void SetISFirstTriggerCounter(int value);
    // Saved: cleared at the first remote-initialised start of the first run. Nothing else depends on it.
    bool FirstAppOpen() const;
    void SetFirstAppOpen(bool value);

    int ISTimerAmount = 3; // Seconds of the countdown that announces a timed interstitial; 0 skips it.

private:
    // The pacing clock: waits 2 s, then ticks once a second for the rest of the run.
    engine::Routine ProcessAd();
    // The countdown (unless instant), the optional coin gift, then the interstitial itself.
    engine::Routine ShowInterstitialSequence(std::string placementId, bool instant);
    void Tick();
    void OnRemoteInitialized();
    void LoadHighValueAds();
    void ShowBannerAfterInitConfig();
    void ResetRVWindow();
    // The HUD's interstitial notice: the seconds left, and the ring that fills over the countdown.
    static void WriteNotice(std::string text);
    static void SetNoticeFill(float amount);
    static void StartNoticeFill(float seconds);

    void OnRewarded(const engine::AdReward& reward, const engine::AdInfo& ad);
    void OnRewardedFailedToShow();
    void OnRewardedAvailabilityChanged(bool available);
    void OnInterstitialShown();
    void OnInterstitialFailedToShow();
    void OnBannerLoaded();

    static void NotifyLocalized(std::string_view key);
    static int GamePlayCounter();

    // The reward of the last ShowRewardedAd call; taken out before it runs, so it runs at most once.
    RewardCallback OnRewardedAdRewardEvent;

    // Interstitial counters, in seconds: since the last sequence began (also reset by a rewarded video when the
    // remote switch says so), since the last sequence, rewarded video or resume, and since the clock started.
    int ISCooldownCounter = 0;
    int minISDelayCounter = 0;
    int minISDelayAfterSessionStartCounter = 0;
    // The run of rewarded videos: videos watched in it, and seconds since the last one.
    int rvCounter = 0;
    int rvCooldownCounter = 0;
    int rvTimerCounter = 0;
    // Decided once, when the clock starts: the first timed interstitial is still held back.
    bool shouldCheckForFirstISTrigger = false;
    // The banner has been asked for (by the session or play-time rule).
    bool bannerIsLoaded = false;
    // The SDK has reported a loaded banner.
    bool PirnBannerIsLoaded = false;
    // Seconds since the last "ad_not_ready" event; starts high so the first shortage is reported at once.
    int eventCooldown = 10;
    bool isRewardedAdReady = false;
    bool isInitialized = false;
    bool isBannerWaitingForConfig = false;
#if TIDYTABLES_DEVELOPER
    bool byPass = false;
#endif

    engine::SubscriptionId rewardedSubscription;
    engine::SubscriptionId rewardedFailedSubscription;
    engine::SubscriptionId availabilitySubscription;
    engine::SubscriptionId interstitialShownSubscription;
    engine::SubscriptionId interstitialFailedSubscription;
    engine::SubscriptionId bannerLoadedSubscription;
};

} // namespace game
