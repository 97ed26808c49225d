/*
 * Unlocks the reward chain, runs its active and resting phases and saves each change. Start
 * rebuilds the phase clock from the saves; after that a routine ticks the clock once a second and
 * acts on the change it reports. The saved timestamp is the moment the current phase began, so it
 * has to be written together with the active flag at every switch.
 */
#include "live/rewards/EndlessRewardManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Sdk.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(EndlessRewardManager);

namespace {

constexpr std::string_view kEventName = "ChainReward";
constexpr double kTickSeconds = 1.0;
constexpr int kRestaurants = 5; // The restaurants the remote tuning covers.
constexpr int kZones = 10;      // Zone1 .. Zone10; General and Zone0 are no zone a player opens.
constexpr int kCycle = 6;       // Steps of one round of card positions.

PlayerPrefsManager& Saves()
{
    return PlayerPrefsManager::OfRun();
}

} // namespace

void EndlessRewardManager::Describe(engine::ComponentType<EndlessRewardManager>& type)
{
    type.Field("endlessRewardBox", &EndlessRewardManager::endlessRewardBox);
    type.Method("UnlockAndActive", &EndlessRewardManager::UnlockAndActive);
}

void EndlessRewardManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void EndlessRewardManager::Start()
{
    PlayerPrefsManager& saves = Saves();
    // The timer's first pass runs before the phase is restored, so it decides nothing: the first decision comes a
    // second later.
    if (saves.IsEndlessRewardUnlocked())
        StartTimer();
    clock.Restore(saves.IsEndlessRewardActive(), saves.EndlessRewardTimestamp(), UIHelper::GetCurrentTimestamp());
    ShowBox(clock.IsActive());

    // The start zone and the enable switch come from the tuning, so the unlock waits for it to be
    // initialized; without a tuning manager there is nothing to wait for.
    RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
    if (tuning == nullptr || tuning->Initialized())
        UnlockWhereTheStartZoneIsOpen();
    else
        Subscribe(tuning->OnInitialized, [this] { UnlockWhereTheStartZoneIsOpen(); });
}

void EndlessRewardManager::OnDestroy()
{
    Instance.ClearIf(this);
}

bool EndlessRewardManager::IsStartZone(int restaurantNumber, int zoneNumber)
{
    const int restaurant = RemoteConfigManager::EndlessRewardRestaurantStart();
    const int zone = RemoteConfigManager::EndlessRewardZoneStart();
    // Checked before comparing, because a setting such as zone 11 could otherwise match a caller
    // that passes the same number.
    if (restaurant < 1 || restaurant > kRestaurants || zone < 1 || zone > kZones)
        return false;
    return restaurant == restaurantNumber && zone == zoneNumber;
}

void EndlessRewardManager::UnlockWhereTheStartZoneIsOpen()
{
    const GameManager* hub = GameManager::Instance.Get();
    const int restaurant = static_cast<int>(hub != nullptr ? hub->CurrentArea : RestaurantName::Restaurant1) + 1;
    // A restaurant's first zone is open from the start.
    if (RemoteConfigManager::EndlessRewardEnable() && !Saves().IsEndlessRewardUnlocked() && IsStartZone(restaurant, 1))
        UnlockAndActive();
}

bool EndlessRewardManager::IsUnlocked() const
{
    return Saves().IsEndlessRewardUnlocked();
}

void EndlessRewardManager::UnlockAndActive()
{
    PlayerPrefsManager& saves = Saves();
    if (saves.IsEndlessRewardUnlocked())
        return;
    clock.BeginActive();
    saves.SetIsEndlessRewardUnlocked(true);
    saves.SetIsEndlessRewardActive(true);
    saves.SetEndlessRewardTimestamp(UIHelper::GetCurrentTimestamp());
    // The count is raised before the event below is reported, since ReportEvent reads it back from
    // the saves.
    saves.SetEndlessRewardOccurence(ClampedAdd(saves.EndlessRewardOccurence(), 1));
    ShowBox(true);
    StartTimer();
    // The step is kept: it is 0 for a new player.
    ReportEvent("Available", Step());
}

void EndlessRewardManager::StartTimer()
{
    // Both Start and the unlock come through here; a second routine would tick the same clock
    // twice a second and halve the phases.
    if (timerRoutine && IsRoutineRunning(timerRoutine))
        return;
    timerRoutine = StartRoutine(EndlessTimer());
}

engine::Routine EndlessRewardManager::EndlessTimer()
{
    while (true) {
        // A paused game counts no time; time away counts at the next scene start.
        if (!GetWorld().IsPaused()) {
            PlayerPrefsManager& saves = Saves();
            switch (clock.Tick()) {
            case PhaseClock::Change::ActiveEnded:
                // The step is left alone during the rest; it returns to 0 only when the next
                // occurrence begins.
                saves.SetIsEndlessRewardActive(false);
                saves.SetEndlessRewardTimestamp(UIHelper::GetCurrentTimestamp());
                ShowBox(false);
                break;
            case PhaseClock::Change::NewOccurrence:
                saves.SetIsEndlessRewardActive(true);
                saves.SetEndlessRewardTimestamp(UIHelper::GetCurrentTimestamp());
                // The step and the count are both saved before the report. If the count was 3, the
                // event reads "Available_1:Occurrence_4".
                SetStep(0);
                ShowBox(true);
                saves.SetEndlessRewardOccurence(ClampedAdd(saves.EndlessRewardOccurence(), 1));
                ReportEvent("Available", 0);
                break;
            case PhaseClock::Change::None:
                break;
            }
        }
        // Kept outside the pause test: a paused game would otherwise loop here without ever giving
        // control back.
        co_await engine::WaitSeconds(kTickSeconds);
    }
}

std::string EndlessRewardManager::TimerStr() const
{
    return clock.TimerStr();
}

int EndlessRewardManager::SavedStep()
{
    // Also keeps the remainder taken in Step from going negative.
    return std::max(Saves().EndlessRewardStep(), 0);
}

int EndlessRewardManager::Step()
{
    const int saved = SavedStep();
    const int position = saved % kCycle;
    // Positions 2 and 5 of each round of six carry no card. A saved 8 is at position 2 and reads
    // as 9; a saved 11 is at position 5 and reads as 12, the start of the next round. The save
    // itself is not changed.
    return position == 2 || position == 5 ? ClampedAdd(saved, 1) : saved;
}

void EndlessRewardManager::SetStep(int value)
{
    Saves().SetEndlessRewardStep(value);
}

int EndlessRewardManager::Occurrence()
{
    return Saves().EndlessRewardOccurence();
}

void EndlessRewardManager::ReportEvent(std::string_view what, int step)
{
    // Steps count from 0 in the saves but from 1 in the event, and the clamped add holds at the
    // limit instead of overflowing.
    const std::string dimension = fmt::format("{}_{}:Occurrence_{}", what, ClampedAdd(step, 1), Occurrence());
    engine::Services::GetSdk().GetAnalytics().Design(kEventName, { dimension });
}

void EndlessRewardManager::ShowBox(bool show)
{
    ShowObject(endlessRewardBox.Get(), show);
}

} // namespace game
