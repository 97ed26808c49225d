/*
 * Works out what each unlocked restaurant earned since its saved timestamp and decides when to
 * offer the offline panel. CalculateOfflineEarning fills offlineEarnings and GetOfflineEarnings
 * only reads it, so the figures are as fresh as the last calculation. RewardCollected empties one
 * amount and restarts its clock. The panel routine waits for a rewarded ad, then checks the amount
 * and the popup queue before asking the HUD to show it.
 */
#include "upgrades/OfflineEarningManager.h"

#include <algorithm>
#include <string>

#include "core/AdManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(OfflineEarningManager);

namespace {

std::string StampKey(RestaurantName restaurant)
{
    return std::string(MemberName(restaurant)) + "_OELastTimestamp";
}

// Guards the arrays indexed by restaurant number against values outside the counted range.
bool InChain(RestaurantName restaurant)
{
    const int index = static_cast<int>(restaurant);
    return index >= 0 && index < kRestaurantNameCount;
}

} // namespace

void OfflineEarningManager::Awake()
{
    // Persisting across scene loads keeps the amounts and a waiting panel routine alive when the
    // restaurant changes.
    engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void OfflineEarningManager::Start()
{
    CalculateOfflineEarning();
}

void OfflineEarningManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void OfflineEarningManager::CalculateOfflineEarning()
{
    const int64_t now = UIHelper::GetCurrentTimestamp();
    const PlayerPrefsManager& prefs = PlayerPrefsManager::OfRun();
    for (int i = 0; i < kRestaurantNameCount; ++i) {
        const RestaurantName restaurant = static_cast<RestaurantName>(i);
        // Zero means no stamp. Starting such a restaurant at the present moment gives it no
        // earnings yet; measuring from zero would credit the full time cap at once.
        if (prefs.GetRestaurantUnlocked(restaurant) && GetOELastTimestamp(restaurant) == 0)
            SetOELastTimestamp(restaurant, now);
    }
    for (int i = 0; i < kRestaurantNameCount; ++i) {
        const RestaurantName restaurant = static_cast<RestaurantName>(i);
        if (!prefs.GetRestaurantUnlocked(restaurant))
            continue;
        // Time is measured between the saved moments only: a stamp ahead of the clock (the clock was set back)
        // counts as no time away, never as a negative or wrapped amount.
        const int64_t seconds = std::max<int64_t>(0, now - GetOELastTimestamp(restaurant));
        // Whole minutes only, so 119 seconds count as 1. The cap is applied in 64 bits, before the
        // narrowing to int.
        const int minutes = static_cast<int>(std::min<int64_t>(seconds / 60, MaxOfflineMin));
        // The listed money is what 90 minutes earn at full progress: 45 counted minutes, a listed
        // 1000 and progress 0.5 give 45 x 1000 / 90 x 0.5 = 250. The cast below drops any
        // fraction.
        const float amount = static_cast<float>(minutes) * static_cast<float>(MaxOfflineMoney[i]) / 90.0f
            * prefs.GetAreaProgressAmount01(restaurant);
        offlineEarnings[i] = static_cast<int>(amount);
    }
}

int OfflineEarningManager::GetOfflineEarnings(RestaurantName restaurant) const
{
    return InChain(restaurant) ? offlineEarnings[static_cast<int>(restaurant)] : 0;
}

// Pays nothing itself, so the caller must read the amount before calling this. Resetting the stamp
// as well keeps the next calculation from bringing the same earnings back.
void OfflineEarningManager::RewardCollected(RestaurantName restaurant)
{
    if (!InChain(restaurant))
        return;
    offlineEarnings[static_cast<int>(restaurant)] = 0;
    SetOELastTimestamp(restaurant, UIHelper::GetCurrentTimestamp());
}

bool OfflineEarningManager::ShowableOEPanel()
{
    CalculateOfflineEarning();
    const RestaurantName current = Loader::CurrentArea();
    if (!InChain(current))
        return false;
    const int index = static_cast<int>(current);
    // Strictly more than a fifth of the listed money: with 1000 listed, 200 is not enough and 201
    // is.
    return static_cast<float>(offlineEarnings[index]) > static_cast<float>(MaxOfflineMoney[index]) * 0.2f;
}

int64_t OfflineEarningManager::GetOELastTimestamp(RestaurantName restaurant)
{
    const std::string text = engine::Services::GetPrefs().GetString(StampKey(restaurant), "0");
    // Text that cannot be parsed reads as zero, so an unlocked restaurant gets a new stamp at the
    // next calculation.
    return PlayerPrefsManager::ParseMoment(text).value_or(0);
}

void OfflineEarningManager::SetOELastTimestamp(RestaurantName restaurant, int64_t seconds)
{
    engine::Services::GetPrefs().SetString(StampKey(restaurant), std::to_string(seconds));
}

void OfflineEarningManager::ShowOfflineEarningPanel()
{
    // One waiting routine at a time; repeated requests do not pile up.
    if (IsRoutineRunning(waiting))
        return;
    waiting = StartRoutine(_ShowOfflineEarningPanel());
}

engine::Routine OfflineEarningManager::_ShowOfflineEarningPanel()
{
    for (;;) {
        const AdManager* ads = AdManager::Instance.Get();
        if (ads != nullptr && ads->IsRewardedAdReady())
            break;
        // Looks again every second with no time limit, fetching the ad manager anew each time
        // because it may appear later.
        co_await engine::WaitSeconds(1.0);
    }
    // Checked only after the wait, since earnings may have been collected or the panel opened in
    // the meantime.
    if (!ShowableOEPanel() || IsPanelQueuedOrShown())
        co_return;
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ShowOfflineEarningPanel();
}

bool OfflineEarningManager::IsPanelQueuedOrShown()
{
    const UIManager* hud = UIManager::Instance.Get();
    if (hud == nullptr)
        return false;
    const engine::Object* panel = hud->offlineEarningPanel.Get();
    if (panel == nullptr)
        return false;
    if (panel->ActiveSelf())
        return true;
    // A panel still waiting its turn is inactive, so the queue is searched too; otherwise it could
    // be queued twice.
    return std::any_of(hud->popupQ.begin(), hud->popupQ.end(),
        [panel](const Popup& popup) { return popup.gameObject.Get() == panel; });
}

} // namespace game
