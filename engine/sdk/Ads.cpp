/*
 * Simulates an ad service driven by Update time. Show calls only change state and queue their
 * events in pendingEvents; Update raises those, advances the load timers and the shown ad, then
 * reports changes in availability. At most one full-screen ad is held in shown, and each kind has
 * its own slot in kinds, indexed by the enum value. BeginLoading must have run before a requested
 * kind starts to load.
 */
#include "engine/sdk/Ads.h"

#include <utility>

namespace engine {

namespace {

    constexpr int kErrorAnotherAdShowing = 1;
    constexpr int kErrorNotReady = 2;
    constexpr int kErrorDisplayFailed = 3;

} // namespace

Ads::Ads()
{
    // A headless run has fill for every kind unless a test scripts otherwise.
    for (KindState& state : kinds)
        state.availability = AdAvailability::Always();
}

void Ads::BeginLoading()
{
    // A second call would pass through StartLoad again and drop ads that are already loaded.
    if (loadingBegun)
        return;
    loadingBegun = true;
    kinds[Index(AdKind::Rewarded)].requested = true;
    kinds[Index(AdKind::Interstitial)].requested = true;
    kinds[Index(AdKind::Banner)].requested = true;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (kinds[i].requested)
            StartLoad(static_cast<AdKind>(i));
    }
}

void Ads::LoadHighValueRewarded()
{
    KindState& state = kinds[Index(AdKind::HighValueRewarded)];
    // The flag stays set for good, so only the first request starts a load here; later loads
    // follow from Show or SetAvailability.
    if (state.requested)
        return;
    state.requested = true;
    if (loadingBegun)
        StartLoad(AdKind::HighValueRewarded);
}

void Ads::LoadHighValueInterstitial()
{
    KindState& state = kinds[Index(AdKind::HighValueInterstitial)];
    if (state.requested)
        return;
    state.requested = true;
    if (loadingBegun)
        StartLoad(AdKind::HighValueInterstitial);
}

// Restarts the kind from nothing: a loaded ad and a running timer are both dropped before the rule
// is applied. Always is ready before this returns, Never stays unready, and AfterSeconds becomes
// ready in a later Update.
void Ads::StartLoad(AdKind kind)
{
    KindState& state = kinds[Index(kind)];
    state.ready = false;
    state.loadTimer.Stop();
    switch (state.availability.mode) {
    case AdAvailability::Mode::Always:
        state.ready = true;
        break;
    case AdAvailability::Mode::Never:
        break;
    case AdAvailability::Mode::AfterSeconds:
        state.loadTimer.Start(state.availability.seconds);
        break;
    }
}

bool Ads::IsReady(AdKind kind) const
{
    return kinds[Index(kind)].ready;
}

void Ads::SetAvailability(AdKind kind, AdAvailability availability)
{
    KindState& state = kinds[Index(kind)];
    state.availability = availability;
    // A kind nobody has requested only stores the rule, which applies once its load starts.
    if (loadingBegun && state.requested)
        StartLoad(kind);
}

AdInfo Ads::InfoFor(AdKind kind, std::string_view placement) const
{
    AdInfo info;
    info.kind = kind;
    info.placement = std::string(placement);
    info.adUnitId = "standin-" + std::string(AdKindName(kind));
    info.networkName = "StandIn";
    return info;
}

void Ads::ShowRewarded(std::string_view placement)
{
    Show(AdKind::Rewarded, placement);
}

void Ads::ShowHighValueRewarded(std::string_view placement)
{
    Show(AdKind::HighValueRewarded, placement);
}

void Ads::ShowInterstitial(std::string_view placement)
{
    Show(AdKind::Interstitial, placement);
}

void Ads::ShowHighValueInterstitial(std::string_view placement)
{
    Show(AdKind::HighValueInterstitial, placement);
}

// The checks run in a fixed order: a busy screen is reported before a missing ad, so a show during
// another ad gets the first error even if its own kind is not loaded.
void Ads::Show(AdKind kind, std::string_view placement)
{
    AdInfo info = InfoFor(kind, placement);
    if (shown) {
        Fail(info, AdError { kErrorAnotherAdShowing, "another ad is showing" });
        return;
    }
    if (!IsReady(kind)) {
        Fail(info, AdError { kErrorNotReady, "no ad is loaded" });
        return;
    }
    // The script is consumed only after both checks pass, so a show refused as busy or not ready
    // leaves the next scripted outcome in the queue.
    AdOutcome outcome = AdOutcome::Complete;
    if (!scriptedOutcomes.empty()) {
        outcome = scriptedOutcomes.front();
        scriptedOutcomes.pop_front();
    }
    // A shown or failed ad is spent either way; the next one of the kind loads from now on.
    StartLoad(kind);
    if (outcome == AdOutcome::FailToShow) {
        Fail(info, AdError { kErrorDisplayFailed, "the ad failed to display" });
        return;
    }
    // Counts only ads that reach the screen; a scripted FailToShow has already returned, though it
    // did use up the loaded ad.
    ++kinds[Index(kind)].shows;
    // Built whole and moved in: clang cannot default-construct a nested record with member initialisers in place.
    shown = Showing {};
    shown->info = info;
    shown->outcome = outcome;
    shown->timer.Start(showSeconds);
    if (IsInterstitialKind(kind))
        pendingEvents.Add(0.0, [this, info] { onInterstitialShown.Raise(info); });
}

// Queued rather than raised, so the caller of a show never gets its handler run inside the call.
// The info and error are captured by value because the caller's copies are gone by then.
void Ads::Fail(const AdInfo& info, AdError error)
{
    if (IsRewardedKind(info.kind))
        pendingEvents.Add(0.0, [this, info, error] { onRewardedFailedToShow.Raise(error, info); });
    else
        pendingEvents.Add(0.0, [this, info, error] { onInterstitialFailedToShow.Raise(error, info); });
}

void Ads::CloseShownAd()
{
    if (!shown)
        return;
    // Taken out before the reset destroys it. The scripted outcome goes with the reset, so no
    // reward follows even if it was Complete.
    AdInfo info = std::move(shown->info);
    shown.reset();
    pendingEvents.Add(0.0, [this, info] { onAdClosed.Raise(info); });
}

void Ads::ShowBanner()
{
    bannerWanted = true;
}

void Ads::HideBanner()
{
    bannerWanted = false;
}

void Ads::Update(double unscaledDeltaSeconds)
{
    // What the calls since the last Update caused comes first, as the SDK posted it then.
    pendingEvents.Update(unscaledDeltaSeconds);

    for (KindState& state : kinds) {
        if (state.loadTimer.Advance(unscaledDeltaSeconds))
            state.ready = true;
    }

    if (shown && shown->timer.Advance(unscaledDeltaSeconds)) {
        // Off the screen before the events, so a handler may show the next ad at once.
        Showing ended = std::move(*shown);
        shown.reset();
        // An outcome other than Complete skips the reward but still reports the close.
        if (IsRewardedKind(ended.info.kind) && ended.outcome == AdOutcome::Complete)
            onRewarded.Raise(rewardGiven, ended.info);
        onAdClosed.Raise(ended.info);
    }

    ReportAvailability();
}

// Compares with the last reported state, so only differences seen at the end of an Update are
// raised. Under Always a spent ad is replaced inside Show, and handlers see no change at all.
void Ads::ReportAvailability()
{
    const bool rewardedReady = IsReady(AdKind::Rewarded);
    if (rewardedReady != reportedRewardedReady) {
        reportedRewardedReady = rewardedReady;
        onRewardedAvailabilityChanged.Raise(rewardedReady);
    }
    const bool bannerLoaded = IsReady(AdKind::Banner);
    // Losing the banner raises nothing, but it is remembered so that the next load is announced
    // again.
    if (bannerLoaded != reportedBannerLoaded) {
        reportedBannerLoaded = bannerLoaded;
        if (bannerLoaded)
            onBannerLoaded.Raise(InfoFor(AdKind::Banner, ""));
    }
}

} // namespace engine
