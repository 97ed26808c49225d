/*
 * Requests a review handle when the scene starts, keeps it, and spends it when a review is
 * launched. Both store calls answer through callbacks that set flags, and the routines wait on
 * those flags. LaunchReview falls back to a new, forced InitReview when no handle is held; a
 * failed request or launch there ends at the store page.
 */
#include "live/services/RateUsManager.h"

#include <string_view>

#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {
constexpr std::string_view kRateSubmited = "RateSM";
}

ENGINE_REGISTER_COMPONENT(RateUsManager);

void RateUsManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void RateUsManager::Start()
{
    _coroutine = StartRoutine(InitReview(false));
}

void RateUsManager::OnDestroy()
{
    Instance.ClearIf(this);
}

bool RateUsManager::RateSubmited() const
{
    return engine::Services::GetPrefs().GetInt(kRateSubmited, 0) == 1;
}

void RateUsManager::SetRateSubmited(bool value)
{
    engine::Services::GetPrefs().SetInt(kRateSubmited, value ? 1 : 0);
}

void RateUsManager::RateAndReview()
{
    StartRoutine(LaunchReview());
}

void RateUsManager::DirectlyOpen()
{
    engine::Services::GetAppStore().OpenStorePage(kAppIdentifier);
}

engine::Routine RateUsManager::InitReview(bool force)
{
    hasReviewManager = true;
    // An answer counts only if its serial is still the latest: when request 2 starts while 1 is
    // pending, the late answer to 1 finds 1 != 2 and is dropped.
    const uint64_t serial = ++requestSerial;
    isRequestAnswered = false;
    engine::Services::GetAppStore().RequestReviewFlow(
        [this, serial](engine::Result<engine::ReviewInfo> info) {
            if (serial != requestSerial)
                return;
            isRequestAnswered = true;
            if (info)
                _playReviewInfo = info.Value();
        },
        *this);
    co_await engine::WaitUntil([this] { return isRequestAnswered; });
    // The unforced request from Start fails silently, so the store page doesn't open on its own.
    if (!_playReviewInfo && force)
        DirectlyOpen();
}

engine::Routine RateUsManager::LaunchReview()
{
    if (!_playReviewInfo) {
        // The first request may still be waiting on the same answered flag that the forced one
        // resets.
        StopRoutine(_coroutine);
        co_await InitReview(true);
        // The forced request has opened the store page in its place.
        if (!_playReviewInfo)
            co_return;
    }
    const engine::ReviewInfo info = *_playReviewInfo;
    // Each handle serves one launch.
    _playReviewInfo.reset();
    const uint64_t serial = ++launchSerial;
    isLaunchAnswered = false;
    isLaunchShown = false;
    engine::Services::GetAppStore().LaunchReviewFlow(
        info,
        [this, serial](engine::Status launched) {
            if (serial != launchSerial)
                return;
            isLaunchAnswered = true;
            isLaunchShown = static_cast<bool>(launched);
        },
        *this);
    co_await engine::WaitUntil([this] { return isLaunchAnswered; });
    if (!isLaunchShown)
        DirectlyOpen();
}

} // namespace game
