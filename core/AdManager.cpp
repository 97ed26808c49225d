/*
 * Decides when interstitials, rewarded videos and the banner may be shown, and passes the requests
 * to the ad SDK. Once the remote values are ready, a routine calls Tick every second; Tick
 * advances the counters, tries a timed interstitial, ends rewarded-video runs and releases a
 * delayed banner. The SDK's events come back through the subscriptions made in OnEnable and reset
 * or credit the same counters, so their limits are measured in ticks. Rewarded callbacks wait in
 * one member until the reward event arrives.
 */
#include "core/AdManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "core/EventManager.h"
#include "core/Loader.h"
#include "core/LocalizationManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AdManager);

namespace {

// These are keys in the saved preferences: renaming one makes existing installs read the default
// value again.
constexpr std::string_view kISFirstTriggerCounter = "Ad_IS_FTGC";
constexpr std::string_view kFirstAppOpen = "AD_FAOpen";
constexpr std::string_view kTimedPlacement = "Default";
// Text keys of the notices.
constexpr std::string_view kAdNotAvailable = "AdNotAvailable";
constexpr std::string_view kFailedToShowAd = "FailedToShowAd";

// The cooldown of the tuning's schedule when no tuning service runs (its built-in default).
constexpr int kDefaultISCooldown = 180;
// Seconds the rewarded-interstitial panel stands before the interstitial is asked for.
constexpr double kRewardedISPanelLead = 0.9;

engine::Ads& Ads()
{
    return engine::Services::GetSdk().GetAds();
}

engine::Prefs& Store()
{
    return engine::Services::GetPrefs();
}

// Remote values may be anything; counters saturate instead of wrapping.
int SaturatingAdd(int a, int b)
{
    // The sum is formed in 64 bits, so the largest int plus 1 is clamped back to the largest int.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int>(std::clamp<int64_t>(
        sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

void AdManager::Describe(engine::ComponentType<AdManager>& type)
{
    type.Field("ISTimerAmount", &AdManager::ISTimerAmount);
    type.Method("ShowBanner", &AdManager::ShowBanner).Method("ActiveBanner", &AdManager::ActiveBanner);
}

void AdManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

// Each subscription is kept in a member so that OnDisable can remove it; a handler left behind
// would count the same reward or interstitial twice after enabling again.
void AdManager::OnEnable()
{
    engine::Ads& ads = Ads();
    rewardedSubscription = Subscribe(ads.onRewarded,
        [this](const engine::AdReward& reward, const engine::AdInfo& ad) { OnRewarded(reward, ad); });
    rewardedFailedSubscription = Subscribe(ads.onRewardedFailedToShow,
        [this](const engine::AdError&, const engine::AdInfo&) { OnRewardedFailedToShow(); });
    availabilitySubscription = Subscribe(ads.onRewardedAvailabilityChanged,
        [this](bool available) { OnRewardedAvailabilityChanged(available); });
    interstitialShownSubscription
        = Subscribe(ads.onInterstitialShown, [this](const engine::AdInfo&) { OnInterstitialShown(); });
    interstitialFailedSubscription = Subscribe(ads.onInterstitialFailedToShow,
        [this](const engine::AdError&, const engine::AdInfo&) { OnInterstitialFailedToShow(); });
    bannerLoadedSubscription = Subscribe(ads.onBannerLoaded, [this](const engine::AdInfo&) { OnBannerLoaded(); });
}

void AdManager::Start()
{
    engine::RemoteVariables& remote = engine::Services::Remote();
    // When the values are already there the call is made directly, because waiting for an event
    // that has already fired could wait forever.
    if (remote.IsInitialized())
        OnRemoteInitialized();
    else
        Subscribe(remote.onInitialized, [this] { OnRemoteInitialized(); });
    if (PirnBannerIsLoaded)
        ShowBanner();
}

void AdManager::OnDisable()
{
    engine::Ads& ads = Ads();
    ads.onRewarded.Unsubscribe(rewardedSubscription);
    ads.onRewardedFailedToShow.Unsubscribe(rewardedFailedSubscription);
    ads.onRewardedAvailabilityChanged.Unsubscribe(availabilitySubscription);
    ads.onInterstitialShown.Unsubscribe(interstitialShownSubscription);
    ads.onInterstitialFailedToShow.Unsubscribe(interstitialFailedSubscription);
    ads.onBannerLoaded.Unsubscribe(bannerLoadedSubscription);
}

void AdManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void AdManager::OnApplicationPause(bool paused)
{
    // Coming back to the app restarts the minimum delay, so no interstitial starts right after the
    // return.
    if (!paused)
        minISDelayCounter = 0;
}

void AdManager::OnRemoteInitialized()
{
    // A second pass would start another ProcessAd loop, and every counter would then run at double
    // speed.
    if (isInitialized)
        return;
    engine::Sdk& sdk = engine::Services::GetSdk();
    if (sdk.IsInitialized())
        LoadHighValueAds();
    else
        Subscribe(sdk.onInitialized, [this] { LoadHighValueAds(); });

    // Decided once, from the count saved by earlier sessions: with a trigger of 300 and 120 saved,
    // interstitials on the timer stay held back for 180 more ticks.
    shouldCheckForFirstISTrigger = ISFirstTriggerCounter() < RemoteConfigManager::ISFirstTrigger();
    if (FirstAppOpen())
        SetFirstAppOpen(false);
    isInitialized = true;
    StartRoutine(ProcessAd());
}

// A high-value ad is loaded only when its remote switch is on; the show methods test the same
// switch before they prefer it to the ordinary ad.
void AdManager::LoadHighValueAds()
{
    if (RemoteConfigManager::ActiveRVHVA())
        Ads().LoadHighValueRewarded();
    if (RemoteConfigManager::ActiveISHVA())
        Ads().LoadHighValueInterstitial();
}

// The first Tick comes two seconds after the start, the following ones a second apart. Limits
// compared with the counters are therefore close to seconds.
engine::Routine AdManager::ProcessAd()
{
    co_await engine::WaitSeconds(1.0);
    co_await engine::WaitSeconds(1.0);
    while (true) {
        Tick();
        co_await engine::WaitSeconds(1.0);
    }
}

void AdManager::Tick()
{
    // Evaluated before the saved count is raised, so the tick that reaches the trigger still shows
    // nothing. With a trigger of 3 and 2 saved, this tick stores 3 and the next one may show an
    // ad.
    const bool isHeldBack
        = shouldCheckForFirstISTrigger && ISFirstTriggerCounter() < RemoteConfigManager::ISFirstTrigger();
    if (isHeldBack)
        SetISFirstTriggerCounter(ISFirstTriggerCounter() + 1);
    // The cooldowns also advance while interstitials are held back, so the first one does not need
    // a whole new cooldown afterwards.
    ++ISCooldownCounter;
    ++minISDelayCounter;
    ++minISDelayAfterSessionStartCounter;
    if (!isHeldBack)
        ShowInterstitial(kTimedPlacement);

    ++rvCooldownCounter;
    ++rvTimerCounter;
    // With a limit of 3 and a cooldown of 300, the third video blocks further ones until the
    // cooldown counter reaches 301, since the comparison is strict. OnRewarded sets both timers to
    // zero, so they count from the last video.
    const int maxRVs = RemoteConfigManager::MaxRVsInARow();
    // A run of videos lapses when no further one follows in time; a run that hit the limit is lifted after the
    // cooldown.
    if (rvCounter < maxRVs && rvTimerCounter > RemoteConfigManager::RVTimer())
        ResetRVWindow();
    if (rvCounter >= maxRVs && rvCooldownCounter > RemoteConfigManager::RVCooldown())
        ResetRVWindow();

    // A banner held back by the play-time rule shows once the seconds played pass it.
    const int afterSeconds = RemoteConfigManager::ShowBannerAfterXSeconds();
    // The flag is raised even when no banner has loaded yet, so this branch runs once; a banner
    // that loads later is shown through OnBannerLoaded.
    if (!bannerIsLoaded && engine::Services::Remote().IsInitialized() && afterSeconds >= 1
        && GamePlayCounter() > afterSeconds) {
        bannerIsLoaded = true;
        if (PirnBannerIsLoaded)
            ShowBanner();
    }

    ++eventCooldown;
}

void AdManager::ResetRVWindow()
{
    rvCounter = 0;
    rvCooldownCounter = 0;
    rvTimerCounter = 0;
}

// With the remote limit switched off this is true however many videos were watched.
bool AdManager::RVCanShow() const
{
    return !RemoteConfigManager::LimitRV() || rvCounter < RemoteConfigManager::MaxRVsInARow();
}

int AdManager::ISCooldown() const
{
    // While videos are limited, a separate cooldown from the remote values applies.
    int cooldown = RemoteConfigManager::ISCooldownWhenRvIsLimited();
    if (RVCanShow()) {
        const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
        cooldown = tuning != nullptr ? tuning->ISCooldown() : kDefaultISCooldown;
    }
    // The countdown before the ad is taken off the cooldown: with 180 and a countdown of 3 the
    // sequence starts at 177, and the countdown ends at about 180.
    return SaturatingAdd(cooldown, -ISTimerAmount);
}

bool AdManager::ISCanShow() const
{
    return RemoteConfigManager::ShowIS() && ISCooldownCounter >= ISCooldown()
        && minISDelayCounter >= RemoteConfigManager::MinISDelay()
        && minISDelayAfterSessionStartCounter >= RemoteConfigManager::MinISDelayAfterSessionStart();
}

// Only developer builds can skip the video; in other builds this is constantly false and
// ShowRewardedAd goes on to the SDK.
bool AdManager::ByPass() const
{
#if TIDYTABLES_DEVELOPER
    return byPass;
#else
    return false;
#endif
}

// A refused attempt changes no counter, so Tick simply tries again a second later, for example
// once the popup has closed.
void AdManager::ShowInterstitial(std::string_view placementId)
{
    const UIManager* hud = UIManager::Instance.Get();
    const bool hasPopup = hud != nullptr && hud->HasPopup();
    if (ISCanShow() && !hasPopup && Ads().IsReady(engine::AdKind::Interstitial))
        StartRoutine(ShowInterstitialSequence(std::string(placementId), false));
}

// Skips the cooldown, the popup check and the countdown, but still respects the remote switch and
// both minimum delays.
void AdManager::ShowForcedInterstitial(std::string_view placementId)
{
    if (RemoteConfigManager::ShowIS() && minISDelayCounter >= RemoteConfigManager::MinISDelay()
        && minISDelayAfterSessionStartCounter >= RemoteConfigManager::MinISDelayAfterSessionStart()
        && Ads().IsReady(engine::AdKind::Interstitial))
        StartRoutine(ShowInterstitialSequence(std::string(placementId), true));
}

// The placement is taken as an owned string because the routine outlives the call, and a view
// could point to text that is gone after the first wait.
engine::Routine AdManager::ShowInterstitialSequence(std::string placementId, bool instant)
{
    // Reset before the first wait: Tick keeps running during the countdown and would otherwise
    // start a second sequence.
    ISCooldownCounter = 0;
    minISDelayCounter = 0;
    if (!instant) {
        if (UIManager* hud = UIManager::Instance.Get())
            hud->ShowISAdNotifyBox(RemoteConfigManager::AnnounceIS());
    }

    // The countdown takes its time whether the notice box is shown or not.
    const int length = ISTimerAmount;
    int timer = length;
    // The ring fills over the same time the loop counts: a length of 3 writes 3, 2 and 1, one
    // second each, while the fill goes from 0 to 1.
    StartNoticeFill(static_cast<float>(length));
    while (timer > 0 && !instant) {
        WriteNotice(std::to_string(timer));
        --timer;
        co_await engine::WaitSeconds(1.0);
    }
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ShowISAdNotifyBox(false);
    WriteNotice(std::to_string(timer));
    // After a countdown the timer is 0 and the ring ends full. An instant ad skipped the loop, so
    // the timer still equals the length and the fill is 0. A length of 0 or less is treated as
    // full, which avoids dividing by zero.
    SetNoticeFill(length > 0 ? 1.0f - static_cast<float>(timer) / static_cast<float>(length) : 1.0f);

    if (RemoteConfigManager::RewardedIS() > 0) {
        if (UIManager* hud = UIManager::Instance.Get())
            hud->ShowRewardedIsPanel();
        co_await engine::WaitSeconds(kRewardedISPanelLead);
    }

    engine::Ads& ads = Ads();
    // Readiness of the high-value ad is asked only now, after the waits. The callers checked the
    // ordinary interstitial, which serves as the fallback.
    if (RemoteConfigManager::ActiveISHVA() && ads.IsReady(engine::AdKind::HighValueInterstitial))
        ads.ShowHighValueInterstitial(placementId);
    else
        ads.ShowInterstitial(placementId);
}

void AdManager::WriteNotice(std::string text)
{
    const UIManager* hud = UIManager::Instance.Get();
    if (engine::Text* label = hud != nullptr ? hud->ISAdNotifyText.Get() : nullptr)
        label->SetText(std::move(text));
}

void AdManager::SetNoticeFill(float amount)
{
    const UIManager* hud = UIManager::Instance.Get();
    if (engine::Image* ring = hud != nullptr ? hud->ISAdNotifyFillImage.Get() : nullptr) {
        // A tween still running would overwrite the amount set here on its next update.
        engine::Tween::Kill(*ring);
        ring->SetFillAmount(amount);
    }
}

void AdManager::StartNoticeFill(float seconds)
{
    // This also stops the fill of an earlier countdown before a new one starts.
    SetNoticeFill(0.0f);
    const UIManager* hud = UIManager::Instance.Get();
    engine::Image* ring = hud != nullptr ? hud->ISAdNotifyFillImage.Get() : nullptr;
    if (ring == nullptr || seconds <= 0.0f)
        return;
    // The tween's functions hold a Ref, not the raw pointer, because the image may be destroyed
    // while the tween runs; the Ref then gives null and they do nothing.
    const engine::Ref<engine::Image> target(ring);
    engine::Tween::To(
        *ring,
        [target] {
            const engine::Image* image = target.Get();
            return image != nullptr ? image->FillAmount() : 0.0f;
        },
        [target](float value) {
            if (engine::Image* image = target.Get())
                image->SetFillAmount(value);
        },
        1.0f, seconds)
        .SetEase(engine::Ease::Linear);
}

void AdManager::ShowRewardedAd(RewardCallback onAdReward, std::string_view adPlacement, bool forceShow)
{
    // A refusal by the limit returns before the callback is stored, so one stored by an earlier
    // call is left alone.
    if (!RVCanShow() && !forceShow && RemoteConfigManager::LimitRV()) {
        NotifyLocalized(kAdNotAvailable);
        return;
    }
    // Stored before any ad is asked for, because OnRewarded finds the callback only in this
    // member. A new request replaces the previous one.
    OnRewardedAdRewardEvent = std::move(onAdReward);

    if (ByPass()) {
        RewardCallback reward = std::exchange(OnRewardedAdRewardEvent, {});
        // The callback gets an empty reward with amount 0 here, so it must not derive what it
        // grants from the amount.
        if (reward)
            reward(engine::AdReward { "", 0 }, engine::AdInfo {});
        return;
    }

    engine::Ads& ads = Ads();
    if (RemoteConfigManager::ActiveRVHVA() && ads.IsReady(engine::AdKind::HighValueRewarded)) {
        ads.ShowHighValueRewarded(adPlacement);
    } else if (ads.IsReady(engine::AdKind::Rewarded)) {
        ads.ShowRewarded(adPlacement);
    } else {
        NotifyLocalized(kAdNotAvailable);
        // Tick raises this counter, so repeated taps report an unavailable video at most once per
        // ten ticks, while the player is notified each time.
        if (eventCooldown > 9) {
            eventCooldown = 0;
            EventManager::RVNotAvailable(adPlacement);
        }
    }
}

void AdManager::OnRewarded(const engine::AdReward& reward, const engine::AdInfo& ad)
{
    // A finished video always restarts the interstitial's minimum delay; the longer cooldown
    // restarts only when the remote switch asks for it.
    minISDelayCounter = 0;
    rvTimerCounter = 0;
    ++rvCounter;
    rvCooldownCounter = 0;
    if (RemoteConfigManager::ResetISCooldownAfterRV())
        ISCooldownCounter = 0;

    if (PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get()) {
        const int watched = SaturatingAdd(saves->RVWatchedCount(), 1);
        saves->SetRVWatchedCount(watched);
        // The total is saved every time, but an event is tracked only for the totals listed in the
        // log.
        if (EventManager::Contains(EventManager::RVWatchedLog, watched))
            EventManager::TrackRVWatchedEvent(watched);
    }

    // Taken out before it runs: a duplicated or late reward event then finds nothing to grant, and a callback that
    // offers the next video keeps the one it stores.
    RewardCallback grant = std::exchange(OnRewardedAdRewardEvent, {});
    if (grant)
        grant(reward, ad);
}

void AdManager::OnRewardedFailedToShow()
{
    NotifyLocalized(kFailedToShowAd);
}

void AdManager::OnRewardedAvailabilityChanged(bool available)
{
    isRewardedAdReady = available;
}

void AdManager::OnInterstitialShown()
{
    PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    if (saves == nullptr)
        return;
    // Counted when the SDK reports the ad as shown, so an attempt that fails to show is not
    // included.
    const int watched = SaturatingAdd(saves->ISWatchedCount(), 1);
    saves->SetISWatchedCount(watched);
    if (EventManager::Contains(EventManager::ISWatchedLog, watched))
        EventManager::TrackISWatchedEvent(watched);
}

// The sequence set both counters to zero when it began, so the credit given here shortens the next
// wait: with ISCooldown() at 177 the counter gains 59, leaving at most 118 ticks.
void AdManager::OnInterstitialFailedToShow()
{
    // The next attempt comes after about two thirds of the usual wait instead of a full one.
    ISCooldownCounter = SaturatingAdd(ISCooldownCounter, ISCooldown() / 3);
    // The minimum delay gets the same credit, since ISCanShow needs both counters to be far
    // enough.
    minISDelayCounter = SaturatingAdd(minISDelayCounter, RemoteConfigManager::MinISDelay() / 3);
}

void AdManager::OnBannerLoaded()
{
    // Remembered so that Start and Tick can ask for the banner later, when the rules refuse it
    // now.
    PirnBannerIsLoaded = true;
    ShowBanner();
}

void AdManager::ShowBanner()
{
    engine::RemoteVariables& remote = engine::Services::Remote();
    if (remote.IsInitialized()) {
        ShowBannerAfterInitConfig();
        return;
    }
    // Several calls before the remote values arrive share one subscription, so the banner is
    // requested once when they do.
    if (isBannerWaitingForConfig)
        return;
    isBannerWaitingForConfig = true;
    Subscribe(remote.onInitialized, [this] {
        isBannerWaitingForConfig = false;
        ShowBannerAfterInitConfig();
    });
}

void AdManager::ShowBannerAfterInitConfig()
{
    if (!RemoteConfigManager::ShowBanner())
        return;
    const int atSession = RemoteConfigManager::ShowBannerAtSessionX();
    const int afterSeconds = RemoteConfigManager::ShowBannerAfterXSeconds();
    // A session rule above 0 takes precedence, and the play time is then not looked at: with a
    // rule of 3, session 2 shows nothing and session 3 does. Without saves the session counts as
    // 0. Otherwise a rule of 60 seconds refuses at 60 and passes at 61, matching the strict
    // comparison in Tick.
    if (atSession > 0) {
        const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
        const int session = saves != nullptr ? saves->SessionNO() : 0;
        if (session < atSession)
            return;
    } else if (afterSeconds > 0 && afterSeconds >= GamePlayCounter()) {
        return;
    }
    Ads().ShowBanner();
    // Keeps Tick from asking for the banner again once the play-time rule is met.
    bannerIsLoaded = true;
}

void AdManager::ActiveBanner(bool active)
{
    if (!active)
        Ads().HideBanner();
    else if (Ads().IsBannerLoaded())
        Ads().ShowBanner();
}

int AdManager::ISFirstTriggerCounter() const
{
    return Store().GetInt(kISFirstTriggerCounter, 0);
}

void AdManager::SetISFirstTriggerCounter(int value)
{
    Store().SetInt(kISFirstTriggerCounter, value);
}

bool AdManager::FirstAppOpen() const
{
    // The default of 1 makes a fresh install read as a first open until OnRemoteInitialized stores
    // 0.
    return Store().GetInt(kFirstAppOpen, 1) != 0;
}

void AdManager::SetFirstAppOpen(bool value)
{
    Store().SetInt(kFirstAppOpen, value ? 1 : 0);
}

void AdManager::NotifyLocalized(std::string_view key)
{
    const LocalizationManager* texts = LocalizationManager::Instance.Get();
    // Without a localization manager the notice appears with empty text.
    UIHelper::Notify(texts != nullptr ? texts->GetValue(key) : std::string {}, UIHelper::PopupMode::MoveUp);
}

int AdManager::GamePlayCounter()
{
    const Loader* loader = Loader::Instance.Get();
    // Without a loader the play time counts as 0, so a play-time rule keeps the banner back.
    return loader != nullptr ? loader->GamePlayCounter() : 0;
}

} // namespace game
