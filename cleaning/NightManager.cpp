/*
 * Runs the restaurant's day clock and the night that follows it. Once a second a saved progress
 * between 0 and 1 grows by one part of the day's length and is drawn on the bar, the light, the
 * water and the shade. At 1 the first day system shows its finish popup, while the second closes
 * the restaurant, picks tables to wash and polls until they and the carpets are clean.
 * MetaManager's NightMode stops the clock, and NightPanelInProgress and isClosed keep one day's
 * end from being handled twice. ResetProgress starts the clock again and clears night mode.
 */
#include "cleaning/NightManager.h"

#include <array>

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "cleaning/CarpetCleaningHandler.h"
#include "cleaning/DustyFloorManager.h"
#include "cleaning/OpenClosedPanel.h"
#include "cleaning/TrashGenerator.h"
#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/MetaManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/anim/Light.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/BlockManager.h"
#include "floor/customers/CustomerManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NightManager);

namespace {

constexpr double kTickSeconds = 1.0;
constexpr float kResetSeconds = 1.0f;
// Light intensity at full night. The shade formula divides by 1 minus this value, so it has to
// stay below 1.
constexpr float kNightLightFloor = 0.5f;
constexpr float kWaterAlphaAtNight = 0.6f;
constexpr double kBoosterGraceSeconds = 10.0;
constexpr float kInstantCleanDelay = 2.0f;
constexpr float kInterstitialDelay = 1.0f;
constexpr int kEarlyEndStopsAt = 3;
constexpr int kFallbackDayLength = 900;

// NaN and both infinities become 0, so a broken saved value starts a fresh day; std::clamp alone
// would let NaN through.
float Clamp01(float v)
{
    return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

} // namespace

void NightManager::Describe(engine::ComponentType<NightManager>& type)
{
    type.Field("outdoorLight", &NightManager::outdoorLight)
        .Field("upWaterMat", &NightManager::upWaterMat)
        .Field("carpetCleaningHandlers", &NightManager::carpetCleaningHandlers)
        .Field("restaurantOpenClosedPanel", &NightManager::restaurantOpenClosedPanel)
        .Field("nightInstantCleanPanel", &NightManager::nightInstantCleanPanel)
        .Field("daylightProgress", &NightManager::daylightProgress)
        .Field("sunIcon", &NightManager::sunIcon)
        .Field("moonIcon", &NightManager::moonIcon)
        .Field("boxBg", &NightManager::boxBg)
        .Field("daylightTimerText", &NightManager::daylightTimerText)
        .Field("progressBox", &NightManager::progressBox)
        .Field("dayBgColor", &NightManager::dayBgColor)
        .Field("nightBgColor", &NightManager::nightBgColor)
        .Field("nightShade", &NightManager::nightShade);
    type.Method("MakeNight", &NightManager::MakeNight)
        .Method("CleanInstantly", &NightManager::CleanInstantly)
        .Method("ShowNightInstantCleanPanel", &NightManager::ShowNightInstantCleanPanel);
}

void NightManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
    // A negative remote count is raised to 0 first, since the cast to size_t would turn it into a
    // huge reservation.
    selectedBlocksToBeCleanedAtNight.reserve(static_cast<size_t>(std::max(0, RemoteConfigManager::TablesToBeCleanedAtNight())));
}

void NightManager::Start()
{
    // A first-system night does not outlive its scene. The hub ends such a booster too when it starts, but only
    // while night mode is still on, and starting the day below clears it: so end it here, whichever starts first.
    // Night mode goes off first so that the booster's end queues no new-day popup.
    if (MetaManager* meta = MetaManager::Instance.Get(); meta != nullptr && meta->IsNightBoosterRunning()) {
        meta->NightMode = false;
        meta->ActiveBooster(BoosterType::NightBooster, false, true, false);
    }
    // A day saved at or near its end resumes at kDelayedProgress, so loading the scene does not
    // bring the night on at once.
    float progress = Clamp01(engine::Services::GetPrefs().GetFloat(SaveKey(), 0.0f));
    if (progress > kDelayedProgress)
        progress = kDelayedProgress;
    // Read before ResetProgress, whose blend computes its target from this value and then changes
    // the light itself.
    if (const engine::Light* light = outdoorLight.Get())
        originalOutdoorLightIntensity = light->intensity;
    ResetProgress(progress);
    DayUI();
    StartRoutine(DaylightTick());
}

void NightManager::OnDestroy()
{
    Instance.ClearIf(this);
}

const std::string& NightManager::SaveKey() const
{
    const GameManager* game = GameManager::Instance.Get();
    const RestaurantName area = game != nullptr ? game->CurrentArea : RestaurantName::Restaurant1;
    // Written every second: each restaurant's key is built once.
    thread_local std::array<std::string, kRestaurantNameCount> keys;
    // An area outside the enum's range, negative ones included, shares the last restaurant's key
    // instead of indexing past the array.
    const size_t index = std::min(static_cast<size_t>(area), keys.size() - 1);
    std::string& key = keys[index];
    if (key.empty()) {
        key = std::string(kDaylightProgKey);
        // kDaylightProgKey has to contain "{0}": find would otherwise return npos and replace
        // would throw.
        key.replace(key.find("{0}"), 3, MemberName(static_cast<RestaurantName>(index)));
    }
    return key;
}

// The other methods change the progress through here, so the field and its saved copy stay equal.
void NightManager::SetDaylightProgress(float value)
{
    currentDaylightProgress = Clamp01(value);
    engine::Services::GetPrefs().SetFloat(SaveKey(), currentDaylightProgress);
}

// The day count selects the interval, so days can differ in length. A zero or negative interval
// falls back to 900 seconds, which also keeps NightFraction from dividing by zero.
int NightManager::DayLength() const
{
    const int count = PlayerPrefsManager::OfRun().CurrentDayCount;
    const int seconds = RemoteConfigManager::IntervalAt(RemoteConfigManager::DayIntervals(), count);
    return seconds > 0 ? seconds : kFallbackDayLength;
}

// The share of the day that one tick adds: a 900-second day gives about 0.00111.
float NightManager::NightFraction() const
{
    return 1.0f / static_cast<float>(DayLength());
}

// The clock.

engine::Routine NightManager::DaylightTick()
{
    while (true) {
        co_await engine::WaitSeconds(kTickSeconds);
        IncreaseDaylight();
    }
}

// One tick of the clock. Night mode freezes it completely; otherwise it keeps running at 1, where
// the progress stays put and CheckNight is asked again each second. That is how a progress set by
// MakeNight gets noticed.
void NightManager::IncreaseDaylight()
{
    const MetaManager* meta = MetaManager::Instance.Get();
    if (meta != nullptr && meta->NightMode)
        return;
    const float fraction = NightFraction();
    float progress = Clamp01(currentDaylightProgress + fraction);
    // Hundreds of float additions can end slightly off 1. Anything within half a step counts as
    // the end: at 900 seconds the limit is about 0.99944, so 0.9995 becomes exactly 1, which
    // CheckNight requires.
    if (progress >= 1.0f - fraction * 0.5f)
        progress = 1.0f;
    // A blend still running from ResetProgress would overwrite the values drawn below.
    engine::Tween::Kill(*this);
    ApplyDaylight(progress, 0.0f);
    SetDaylightProgress(progress);
    CheckNight();
}

// Starts the end of the day at most once. The flag covers the time from here until the restaurant
// closes, including the wait for boosters; after that isClosed and night mode take over.
void NightManager::CheckNight()
{
    const MetaManager* meta = MetaManager::Instance.Get();
    const bool isNight = meta != nullptr && meta->NightMode;
    if (currentDaylightProgress < 1.0f || NightPanelInProgress || isNight || isClosed)
        return;
    NightPanelInProgress = true;
    if (RemoteConfigManager::DaySystemV2Enabled())
        TryCloseTheRestaurant();
    else
        ShowDayFinishPanel();
}

void NightManager::ApplyDaylight(float progress, float seconds)
{
    const float p = Clamp01(progress);
    const float intensity = (originalOutdoorLightIntensity - kNightLightFloor) * Clamp01(1.0f - p) + kNightLightFloor;
    const float waterAlpha = p * kWaterAlphaAtNight;
    // A light brighter than 1 overshoots at night: from 1.5 down to 0.5 the factor is 0.667 / 0.5
    // = 1.33, hence the cap at kNightShadeAlpha where the shade is used. An original intensity of
    // 0 skips the division.
    const float shade = originalOutdoorLightIntensity > 0.0f
        ? Clamp01(1.0f - intensity / originalOutdoorLightIntensity) / (1.0f - kNightLightFloor) * kNightShadeAlpha
        : 0.0f;
    if (seconds <= 0.0f) {
        // The bar's fill tween belongs to the image, so killing the manager's own tweens does not
        // stop it.
        engine::Tween::Kill(daylightProgress);
        if (engine::Image* bar = daylightProgress.Get())
            bar->SetFillAmount(p);
        if (engine::Light* light = outdoorLight.Get())
            light->intensity = intensity;
        if (engine::MeshRenderer* water = upWaterMat.Get())
            water->SetAlpha(waterAlpha);
        if (engine::Image* veil = nightShade.Get())
            veil->SetAlpha(std::min(shade, kNightShadeAlpha));
        return;
    }
    engine::Tween::Fill(daylightProgress, p, seconds);
    const engine::Light* light = outdoorLight.Get();
    const engine::MeshRenderer* water = upWaterMat.Get();
    const engine::Image* veil = nightShade.Get();
    // The blend starts from what is on screen now, not from the previous progress, so a reset in
    // the middle of another blend does not jump.
    blend.lightFrom = light != nullptr ? light->intensity : intensity;
    blend.lightTo = intensity;
    blend.waterFrom = water != nullptr ? water->MainColor().a : waterAlpha;
    blend.waterTo = waterAlpha;
    blend.shadeFrom = veil != nullptr ? veil->GetColor().a : shade;
    blend.shadeTo = std::min(shade, kNightShadeAlpha);
    // The blend lives in the manager, so the step's callback holds only the manager (whose tweens end with it).
    engine::Tween::Value(*this, 0.0f, 1.0f, seconds, [this](float t) {
        if (engine::Light* l = outdoorLight.Get())
            l->intensity = blend.lightFrom + (blend.lightTo - blend.lightFrom) * t;
        if (engine::MeshRenderer* w = upWaterMat.Get())
            w->SetAlpha(blend.waterFrom + (blend.waterTo - blend.waterFrom) * t);
        if (engine::Image* v = nightShade.Get())
            v->SetAlpha(blend.shadeFrom + (blend.shadeTo - blend.shadeFrom) * t);
    });
}

// Sets the clock, fades the scene to it over one second and lets the clock run again. The drawing
// uses the stored value, which is already clamped, and the old blend is killed before the new one
// starts.
void NightManager::ResetProgress(float progress)
{
    SetDaylightProgress(progress);
    engine::Tween::Kill(*this);
    ApplyDaylight(currentDaylightProgress, kResetSeconds);
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->NightMode = false;
}

// Only ever lowers the progress. Nothing is redrawn here; the next running tick draws the lowered
// value.
void NightManager::DelayProgress()
{
    if (currentDaylightProgress > kDelayedProgress)
        SetDaylightProgress(kDelayedProgress);
}

// Only moves the clock to its end. The next tick draws the night look and lets CheckNight act,
// provided night mode is off.
void NightManager::MakeNight()
{
    SetDaylightProgress(1.0f);
}

bool NightManager::BoostersHoldTheDay() const
{
    const MetaManager* meta = MetaManager::Instance.Get();
    return meta != nullptr && (meta->IsSpeedBoosterActive || meta->IsCapacityBoosterActive || meta->IsInvestorActive);
}

void NightManager::CapTheDust() const
{
    if (DustyFloorManager* dust = DustyFloorManager::Instance.Get())
        dust->DelayProgress();
}

// First day system.

void NightManager::ShowDayFinishPanel()
{
    // Capped now and again after the wait in _ShowDayFinishPanel, because dust can gather while
    // boosters hold the day.
    CapTheDust();
    if (BoostersHoldTheDay()) {
        StartRoutine(_ShowDayFinishPanel());
        return;
    }
    if (UIManager* ui = UIManager::Instance.Get())
        ui->ShowDayFinishPanel();
}

// Looks once a second until no booster holds the day, then waits 10 more seconds. A booster
// started in those 10 seconds does not delay the popup again.
engine::Routine NightManager::_ShowDayFinishPanel()
{
    while (BoostersHoldTheDay())
        co_await engine::WaitSeconds(1.0);
    co_await engine::WaitSeconds(kBoosterGraceSeconds);
    CapTheDust();
    if (UIManager* ui = UIManager::Instance.Get())
        ui->ShowDayFinishPanel();
}

void NightManager::CheckAllBlockesHasNoTrash()
{
    // Each call replaces the earlier watch, so two of them cannot both start a new day.
    StopRoutine(earlyEnd);
    earlyEnd = StartRoutine(EarlyNightEnd());
}

// Ends a night booster early once no block has trash left. The watch gives up when 3 seconds or
// less remain, so a new day is not started from here just as the booster runs out.
engine::Routine NightManager::EarlyNightEnd()
{
    while (true) {
        co_await engine::WaitSeconds(1.0);
        MetaManager* meta = MetaManager::Instance.Get();
        if (meta == nullptr || meta->NightBoosterRemainingTime() <= kEarlyEndStopsAt)
            co_return;
        // Stays true unless a block proves otherwise: blocks that are gone or not
        // assistantSelectable do not count, and with no BlockManager the day starts at the first
        // look.
        bool isAllFree = true;
        if (const BlockManager* blocks = BlockManager::Instance.Get()) {
            for (const engine::Ref<Block>& ref : blocks->UnlockedBlocks()) {
                const Block* block = ref.Get();
                if (block != nullptr && block->assistantSelectable && !block->HasNoTrash()) {
                    isAllFree = false;
                    break;
                }
            }
        }
        if (isAllFree) {
            meta->StartNewDay();
            co_return;
        }
    }
}

// Second day system.

void NightManager::TryCloseTheRestaurant()
{
    CapTheDust();
    StartRoutine(CloseTheRestaurant());
}

// A carpet counts as work just by existing; its clean state is not asked here. Tables were already
// filtered when they were chosen.
bool NightManager::HasNightWork() const
{
    if (!selectedBlocksToBeCleanedAtNight.empty())
        return true;
    return std::any_of(carpetCleaningHandlers.begin(), carpetCleaningHandlers.end(),
        [](const engine::Ref<CarpetCleaningHandler>& c) { return c.Get() != nullptr; });
}

// Waits out the boosters, then goes from day to night in one stretch without another wait, so no
// tick can see a half-closed restaurant.
engine::Routine NightManager::CloseTheRestaurant()
{
    if (BoostersHoldTheDay()) {
        while (BoostersHoldTheDay())
            co_await engine::WaitSeconds(1.0);
        co_await engine::WaitSeconds(kBoosterGraceSeconds);
    }
    // Chosen after the wait, so the tables are judged by their state at closing time.
    ChooseTablesToBeCleaned();
    if (!HasNightWork()) {
        // Nothing to wash: closing would only send the customers home to call them back at once. The next day
        // starts now instead, with the customers still there.
        NightPanelInProgress = false;
        // Without this the progress would still be 1 and the next tick would try to close again.
        ResetProgress(0.0f);
        co_return;
    }
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->NightMode = true;
    NightPanelInProgress = false;
    // Set even when there is no MetaManager to hold night mode; CheckNight then relies on this
    // flag alone to avoid a second closing.
    isClosed = true;
    ShowSign();
    CapTheDust();
    if (CustomerManager* customers = CustomerManager::Instance.Get())
        customers->RecallCustomers();
    if (BlockManager* blocks = BlockManager::Instance.Get())
        blocks->DeactiveAllTrashGenerators();
    for (const engine::Ref<Block>& ref : selectedBlocksToBeCleanedAtNight) {
        if (const Block* block = ref.Get(); block != nullptr) {
            if (engine::Object* indicator = block->nightCleanIndicator.Get())
                indicator->SetActive(true);
        }
    }
    for (const engine::Ref<CarpetCleaningHandler>& ref : carpetCleaningHandlers) {
        if (CarpetCleaningHandler* carpet = ref.Get())
            carpet->EnableCleaning();
    }
    NightUI();
    // Without a sign in the scene nothing else offers the instant clean.
    if (restaurantOpenClosedPanel.Get() == nullptr)
        ShowNightInstantCleanPanel();
    // A leftover check from an earlier night would call Reopen a second time.
    StopRoutine(nightCheck);
    nightCheck = StartRoutine(NightCheck());
}

// Picks a random handful of dirty Zone1 tables by shuffling them and taking the first that fit.
// Skipped tables do not use up the limit: with a limit of 3 and five tables, two of them clean,
// the three dirty ones are chosen. A limit of 0 or less chooses none, leaving only the carpets as
// work.
void NightManager::ChooseTablesToBeCleaned()
{
    selectedBlocksToBeCleanedAtNight.clear();
    const BlockManager* blocks = BlockManager::Instance.Get();
    if (blocks == nullptr)
        return;
    const auto& byZone = blocks->UnlockedBlocksByZone();
    const size_t zone1 = static_cast<size_t>(ZoneName::Zone1);
    if (zone1 >= byZone.size())
        return;
    // A copy, so the shuffle leaves BlockManager's own order alone.
    std::vector<engine::Ref<Block>> candidates = byZone[zone1];
    engine::Random::Shuffle(std::span<engine::Ref<Block>>(candidates));
    const size_t most = static_cast<size_t>(std::max(0, RemoteConfigManager::TablesToBeCleanedAtNight()));
    for (const engine::Ref<Block>& ref : candidates) {
        if (selectedBlocksToBeCleanedAtNight.size() >= most)
            break;
        Block* block = ref.Get();
        // A table without an indicator is left out, since the player could not see that it needs
        // washing.
        if (block == nullptr || block->IsClean() || block->nightCleanIndicator.Get() == nullptr)
            continue;
        selectedBlocksToBeCleanedAtNight.push_back(ref);
        // The trash goes, the washing stays: the night's work is the wash.
        if (TrashGenerator* generator = block->GetTrashGenerator())
            generator->ClearTrash();
    }
}

// Besides answering, it hides the indicator of each table that has become clean. That is why the
// loop goes on after the first dirty table. Tables and carpets that no longer exist count as
// clean, so they cannot keep the restaurant closed forever.
bool NightManager::CheckSelectedBlocksAreCleaned()
{
    bool isAllClean = true;
    for (const engine::Ref<Block>& ref : selectedBlocksToBeCleanedAtNight) {
        const Block* block = ref.Get();
        if (block == nullptr)
            continue;
        if (block->IsClean()) {
            if (engine::Object* indicator = block->nightCleanIndicator.Get())
                indicator->SetActive(false);
        } else {
            isAllClean = false;
        }
    }
    for (const engine::Ref<CarpetCleaningHandler>& ref : carpetCleaningHandlers) {
        if (const CarpetCleaningHandler* carpet = ref.Get(); carpet != nullptr && !carpet->IsCleaned())
            isAllClean = false;
    }
    return isAllClean;
}

engine::Routine NightManager::NightCheck()
{
    while (!CheckSelectedBlocksAreCleaned())
        co_await engine::WaitSeconds(1.0);
    Reopen();
}

// Undoes the closing: the clock returns to 0, the sign and day look come back and the customers
// are called.
void NightManager::Reopen()
{
    isClosed = false;
    selectedBlocksToBeCleanedAtNight.clear();
    // Has to come before the booster is ended, as in Start, because it turns night mode off.
    ResetProgress(0.0f);
    if (MetaManager* meta = MetaManager::Instance.Get())
        meta->ActiveBooster(BoosterType::NightBooster, false, true, false);
    ShowSign();
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->newItem2);
    DayUI();
    if (CustomerManager* customers = CustomerManager::Instance.Get())
        customers->ActiveCustomerProcess();
}

// Only cleans; it does not reopen. NightCheck finds everything clean at its next look, within
// about a second, and calls Reopen. The tables are those chosen for this night, the carpets all in
// the list.
void NightManager::CleanInstantly()
{
    for (const engine::Ref<Block>& ref : selectedBlocksToBeCleanedAtNight) {
        const Block* block = ref.Get();
        if (block == nullptr)
            continue;
        if (TrashGenerator* generator = block->GetTrashGenerator()) {
            generator->ClearTrash();
            generator->MakeClean(false);
        }
    }
    for (const engine::Ref<CarpetCleaningHandler>& ref : carpetCleaningHandlers) {
        if (CarpetCleaningHandler* carpet = ref.Get())
            carpet->CleanCarpet();
    }
}

void NightManager::ShowSign()
{
    if (OpenClosedPanel* sign = restaurantOpenClosedPanel.Get()) {
        // Shown again while it still plays (a night that ends within its animation) restarts it.
        sign->GetObject().SetActive(false);
        sign->GetObject().SetActive(true);
    }
}

void NightManager::ShowNightInstantCleanPanel()
{
    // The offer waits 2 seconds, and the state is tested when the delay ends, not when the call is
    // made.
    Invoke("_ShowInstantCleanPanel", kInstantCleanDelay, [this] {
        // A night cleaned, or ended, meanwhile needs no offer.
        if (!isClosed)
            return;
        UIManager* ui = UIManager::Instance.Get();
        if (ui != nullptr && nightInstantCleanPanel.Get() != nullptr)
            ui->AddToPopupQ(Popup(nightInstantCleanPanel, false, true));
    });
}

void NightManager::ShowInterstitial()
{
    // The callback captures nothing and finds AdManager only when the delay ends.
    Invoke("_ShowIS", kInterstitialDelay, [] {
        if (AdManager* ads = AdManager::Instance.Get())
            ads->ShowForcedInterstitial("Default");
    });
}

// The bar.

void NightManager::DayUI()
{
    if (engine::Object* sun = sunIcon.Get())
        sun->SetActive(true);
    if (engine::Object* moon = moonIcon.Get())
        moon->SetActive(false);
    // Brings back the box that NightUI hides.
    if (engine::Object* box = progressBox.Get())
        box->SetActive(true);
    if (engine::Image* bg = boxBg.Get())
        bg->SetColor(dayBgColor);
}

void NightManager::NightUI()
{
    if (engine::Object* sun = sunIcon.Get())
        sun->SetActive(false);
    if (engine::Object* moon = moonIcon.Get())
        moon->SetActive(true);
    if (engine::Image* bg = boxBg.Get())
        bg->SetColor(nightBgColor);
    // The clock stands still in night mode, so the bar would have no progress to show.
    if (engine::Object* box = progressBox.Get())
        box->SetActive(false);
}

} // namespace game
