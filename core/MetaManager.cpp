/*
 * Runs the restaurant's offers and boosters from a clock that ticks once a second. BeginOffers
 * starts the clock when the remote values are ready, and each tick counts the free money offer,
 * the night and the two timed boosters. A count past its interval puts a pickup into the scene,
 * and a booster that has used up its duration is switched off through ActiveBooster, which also
 * sets the multipliers, effects and analytics. Pickups come from shelves of kept copies, one shelf
 * per kind, before a new one is made. Init applies the kept booster state to a new scene.
 */
#include "core/MetaManager.h"

#include <algorithm>
#include <climits>
#include <string_view>
#include <vector>

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "cleaning/NightManager.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Builder.h"
#include "floor/player/CharacterMovement.h"
#include "floor/stacks/StackManager.h"
#include "floor/player/ZoomManager.h"
#include "upgrades/BoosterSuggestion.h"

namespace game {

namespace {

// The night booster makes the player carry without limit.
constexpr float kNightStackMultiplier = 1000.0f;
constexpr float kLessTrashMultiplier = 2.0f;
// Seconds left at which a booster's countdown sounds.
constexpr int kCountDownAt = 4;
// Free money is also offered, where tuning allows it, while the wallet holds less than this.
constexpr float kLowCoins = 10.0f;

void ItemObtained(std::string_view itemId)
{
    engine::Services::GetSdk().GetAnalytics().ItemObtained(itemId, 1, engine::FlowReason::Other);
}

void ItemConsumed(std::string_view itemId)
{
    engine::Services::GetSdk().GetAnalytics().ItemConsumed(itemId, 1, engine::FlowReason::Other);
}

void WriteTimer(const engine::Ref<engine::Text>& label, int seconds)
{
    if (engine::Text* text = label.Get())
        text->SetText(UIHelper::GetTimeString(static_cast<float>(seconds), UIHelper::TimeFormat::MinSec));
}

// Takes a pointer to the clip's member rather than the clip, so the name is read only once an
// AudioManager is known to exist.
void PlayEffect(std::string AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->*clip);
}

void ShowBoosterTimer(BoosterType type, bool active)
{
    if (UIManager* ui = UIManager::Instance.Get())
        ui->ShowBoosterTimer(type, active);
}

} // namespace

void MetaManager::Describe(engine::ComponentType<MetaManager>& type)
{
    type.Field("freeMoneyPrefab", &MetaManager::freeMoneyPrefab)
        .Field("speedBoosterPrefab", &MetaManager::speedBoosterPrefab)
        .Field("stackBoosterPrefab", &MetaManager::stackBoosterPrefab);
    type.Method("Init", &MetaManager::Init)
        .Method("StartNewDay", &MetaManager::StartNewDay)
        .Method("ResetFreeMoney", &MetaManager::ResetFreeMoney)
        .Method("Active2xMoney", &MetaManager::Active2xMoney);
}
ENGINE_REGISTER_COMPONENT(MetaManager);

void MetaManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void MetaManager::Start()
{
    // The first-time flags have to be copied before BeginOffers runs, because it decides by them
    // which interval timers get a head start.
    PlayerCurrentZone = ZoneName::Zone1;
    if (const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get()) {
        isFreeMoneyFirstTime = saves->IsFreeMoneyFirstTime();
        isSpeedBoosterFirstTime = saves->IsSpeedBoosterFirstTime();
        isCapacityBoosterFirstTime = saves->IsCapacityBoosterFirstTime();
    }
    engine::RemoteVariables& remote = engine::Services::Remote();
    // Values that are already there start the offers at once; waiting for the event then could
    // mean waiting for one that has already been raised.
    if (remote.IsInitialized())
        BeginOffers();
    else
        Subscribe(remote.onInitialized, [this] { BeginOffers(); });
}

void MetaManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void MetaManager::BeginOffers()
{
    // A second call would start a second clock, and every timer would run at double speed.
    if (isTimerStarted)
        return;
    isTimerStarted = true;
    // A first offer waits for its first-introduction seconds counted over every session so far: the interval
    // timer starts that far below the interval.
    if (const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get()) {
        // With an interval of 120, a first introduction of 90 and 50 seconds already counted, the
        // timer starts at 120 + 50 - 90 = 80. The offer falls due when it passes 120, 41 ticks
        // later, instead of after the 121 ticks a timer starting at 0 needs.
        if (isFreeMoneyFirstTime) {
            freeMoneyIntervalTimer = ClampedAddSub(RemoteConfigManager::FreeMoneyInterval(),
                saves->FreeMoneyFirstIntroductionTimer(), RemoteConfigManager::FreeMoneyFirstIntroduction());
        }
        if (isSpeedBoosterFirstTime) {
            speedBoosterIntervalTimer = ClampedAddSub(RemoteConfigManager::SpeedBoosterInterval(),
                saves->SpeedBoosterFirstIntroductionTimer(), RemoteConfigManager::SpeedBoosterFirstIntroduction());
        }
        if (isCapacityBoosterFirstTime) {
            capacityBoosterIntervalTimer = ClampedAddSub(RemoteConfigManager::CapacityBoosterInterval(),
                saves->CapacityBoosterFirstIntroductionTimer(),
                RemoteConfigManager::CapacityBoosterFirstIntroduction());
        }
    }
    timer = StartRoutine(Timer());
}

engine::Routine MetaManager::Timer()
{
    while (true) {
        // Waits before it counts, so the first tick comes one second after the start and not at
        // once.
        co_await engine::WaitSeconds(1.0);
        Tick();
    }
}

void MetaManager::Tick()
{
    // Nothing counts outside a restaurant or before its opening clean-up is done.
    const GameManager* game = GameManager::Instance.Get();
    if (game == nullptr || !game->CurrentAreaDirtyIsDone)
        return;
    TickFreeMoney(*game);
    TickNight();
    // The result is used without a null check because TimedBoosterOf has a table for both of these
    // types.
    TickTimedBooster(*TimedBoosterOf(BoosterType::Skateboard));
    TickTimedBooster(*TimedBoosterOf(BoosterType::Stack2X));
}

bool MetaManager::OffersAllowed()
{
    const StackManager* stack = StackManager::Instance();
    // A missing StackManager does not block offers, whereas a missing AdManager does.
    if (stack != nullptr && stack->InCleaningMode)
        return false;
    // Every pickup is paid for with a rewarded video; without the ad service none can be.
    const AdManager* ads = AdManager::Instance.Get();
    return ads != nullptr && ads->RVCanShow();
}

void MetaManager::TickFreeMoney(const GameManager& game)
{
    PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    // These seconds are saved on each tick until the first offer, which is how BeginOffers can
    // carry them over into the next session.
    if (isFreeMoneyFirstTime && saves != nullptr)
        saves->SetFreeMoneyFirstIntroductionTimer(ClampedAdd(saves->FreeMoneyFirstIntroductionTimer(), 1));
    freeMoneyIntervalTimer = ClampedAdd(freeMoneyIntervalTimer, 1);
    // There are two ways to fall due. The interval must be exceeded, not just reached, so an
    // interval of 60 is due on tick 61. The low-wallet way needs FreeMoneyIsSuggesting to be
    // false, otherwise a poor player would get a fresh pickup on each tick.
    const bool isDue = freeMoneyIntervalTimer > RemoteConfigManager::FreeMoneyInterval()
        || (RemoteConfigManager::FreeMoneySpawanOnMoneySpent() && !FreeMoneyIsSuggesting
            && game.coinAmount < kLowCoins);
    // An offer held back here keeps its timer value, so a passed interval is still due on the next
    // tick and the offer appears as soon as the obstacle is gone.
    if (!isDue || NightMode || !OffersAllowed())
        return;
    // freeMoneySuggestion holds one pickup, so an earlier offer must leave the scene before the
    // reference is overwritten.
    DestroyPickup(freeMoneySuggestion);
    FreeMoneyIsSuggesting = true;
    if (BoosterSuggestion* pickup = MakePickup(freeMoneyPrefab)) {
        // The amount is fixed when the offer is made; progress earned while the pickup lies there
        // does not change it. It is set before Init, so Init already finds it.
        pickup->freeMoneyValue = CalculateFreeMoneyReward();
        pickup->Init(RemoteConfigManager::FreeMoneySuggestedTime());
        freeMoneySuggestion = pickup;
    }
    freeMoneyIntervalTimer = 0;
    if (isFreeMoneyFirstTime) {
        isFreeMoneyFirstTime = false;
        if (saves != nullptr)
            saves->SetIsFreeMoneyFirstTime(false);
    }
}

void MetaManager::TickNight()
{
    // Night mode outlasts the booster: the day-finish popup sets it before the booster starts and the new day
    // clears it after the booster ends. Only a running booster counts the night's time, so a night never ends
    // again while one of those popups waits.
    if (!isNightBoosterRunning || RemoteConfigManager::DaySystemV2Enabled())
        return;
    // Only the first day system counts here; under DaySystemV2Enabled the method has returned
    // before this and the timer stands still.
    nightBoosterActiveTimer = ClampedAdd(nightBoosterActiveTimer, 1);
    if (const NightManager* night = NightManager::Instance.Get())
        WriteTimer(night->daylightTimerText, NightBoosterRemainingTime());
    // Equality is enough to sound once per night, as the timer moves by one each tick. StartNewDay
    // jumps past this value, so a night cut short ends without the countdown.
    if (NightBoosterRemainingTime() == kCountDownAt)
        PlayEffect(&AudioManager::countDown);
    if (nightBoosterActiveTimer >= RemoteConfigManager::NightDuration())
        ActiveBooster(BoosterType::NightBooster, false, true, true);
}

// What differs between the speed and the capacity booster, held as pointers to members and
// functions, so that SwitchTimedBooster, TickTimedBooster and SuggestBooster serve both. It holds
// no running state: the timers and flags stay in MetaManager and are reached through this.
struct MetaManager::TimedBooster final {
    BoosterType type = BoosterType::None;
    std::string_view itemName;         // The analytics item obtained and used up: "Skateboard", "Stack2X".
    std::string_view itemTakenOnStart; // The item reported used up as it starts: "Skateboard", "DoubleStack".
    bool MetaManager::*isActive = nullptr;
    int MetaManager::*intervalTimer = nullptr; // Seconds since the last offer.
    int MetaManager::*activeTimer = nullptr;   // Seconds it has run.
    float MetaManager::*multiplier = nullptr;  // The factor it raises while it runs.
    bool MetaManager::*isFirstTime = nullptr;  // No offer has been made yet on this installation.
    engine::Ref<BoosterSuggestion> MetaManager::*suggestion = nullptr;
    engine::TemplateRef MetaManager::*pickupTemplate = nullptr;
    engine::Ref<engine::Text> UIManager::*timerText = nullptr;
    float (MetaManager::*strength)() const = nullptr;
    int (MetaManager::*remaining)() const = nullptr;
    void (MetaManager::*show)(bool) const = nullptr;
    // The three tuning values are functions and not numbers, so each use reads the current remote
    // value instead of one copied when the table was built.
    int (*duration)() = nullptr;
    int (*interval)() = nullptr;
    int (*suggestedTime)() = nullptr;
    // Members of the save manager; each call through them needs a check first that a
    // PlayerPrefsManager exists.
    void (PlayerPrefsManager::*setTook)(bool) = nullptr;
    void (PlayerPrefsManager::*setFirstTime)(bool) = nullptr;
    int (PlayerPrefsManager::*introductionTimer)() const = nullptr;
    void (PlayerPrefsManager::*setIntroductionTimer)(int) = nullptr;
};

// The tables are static, so the returned pointer stays valid for the whole run. Null means the
// type is not a timed booster, which a caller with a type it did not choose itself has to check.
const MetaManager::TimedBooster* MetaManager::TimedBoosterOf(BoosterType boosterType)
{
    static const TimedBooster kSpeed {
        .type = BoosterType::Skateboard,
        .itemName = "Skateboard",
        .itemTakenOnStart = "Skateboard",
        .isActive = &MetaManager::IsSpeedBoosterActive,
        .intervalTimer = &MetaManager::speedBoosterIntervalTimer,
        .activeTimer = &MetaManager::speedBoosterActiveTimer,
        .multiplier = &MetaManager::PlayerSpeedMultiplier,
        .isFirstTime = &MetaManager::isSpeedBoosterFirstTime,
        .suggestion = &MetaManager::speedBoosterSuggestion,
        .pickupTemplate = &MetaManager::speedBoosterPrefab,
        .timerText = &UIManager::speedBoosterTimerText,
        .strength = &MetaManager::SpeedBoosterMultiplier,
        .remaining = &MetaManager::SpeedBoosterRemainingTime,
        .show = &MetaManager::ShowSkate,
        .duration = &RemoteConfigManager::SpeedBoosterDuration,
        .interval = &RemoteConfigManager::SpeedBoosterInterval,
        .suggestedTime = &RemoteConfigManager::SpeedBoosterSuggestedTime,
        .setTook = &PlayerPrefsManager::SetIsFreeSpeedBoosterTook,
        .setFirstTime = &PlayerPrefsManager::SetIsSpeedBoosterFirstTime,
        .introductionTimer = &PlayerPrefsManager::SpeedBoosterFirstIntroductionTimer,
        .setIntroductionTimer = &PlayerPrefsManager::SetSpeedBoosterFirstIntroductionTimer,
    };
    static const TimedBooster kCapacity {
        .type = BoosterType::Stack2X,
        .itemName = "Stack2X",
        .itemTakenOnStart = "DoubleStack",
        .isActive = &MetaManager::IsCapacityBoosterActive,
        .intervalTimer = &MetaManager::capacityBoosterIntervalTimer,
        .activeTimer = &MetaManager::capacityBoosterActiveTimer,
        .multiplier = &MetaManager::StackMultiplier,
        .isFirstTime = &MetaManager::isCapacityBoosterFirstTime,
        .suggestion = &MetaManager::capacityBoosterSuggestion,
        .pickupTemplate = &MetaManager::stackBoosterPrefab,
        .timerText = &UIManager::capacityBoosterTimerText,
        .strength = &MetaManager::CapacityBoosterMultiplier,
        .remaining = &MetaManager::CapacityBoosterRemainingTime,
        .show = &MetaManager::ShowDumbbell,
        .duration = &RemoteConfigManager::CapacityBoosterDuration,
        .interval = &RemoteConfigManager::CapacityBoosterInterval,
        .suggestedTime = &RemoteConfigManager::CapacityBoosterSuggestedTime,
        .setTook = &PlayerPrefsManager::SetIsFreeCapacityBoosterTook,
        .setFirstTime = &PlayerPrefsManager::SetIsCapacityBoosterFirstTime,
        .introductionTimer = &PlayerPrefsManager::CapacityBoosterFirstIntroductionTimer,
        .setIntroductionTimer = &PlayerPrefsManager::SetCapacityBoosterFirstIntroductionTimer,
    };
    switch (boosterType) {
    case BoosterType::Skateboard:
        return &kSpeed;
    case BoosterType::Stack2X:
        return &kCapacity;
    default:
        return nullptr;
    }
}

// Switches one timed booster and everything that shows it. resetTimer false keeps the seconds
// already run, which Init uses to carry a booster into a new scene. saveEvent matters only when
// switching off; switching on reports its items either way.
void MetaManager::SwitchTimedBooster(const TimedBooster& booster, bool active, bool resetTimer, bool saveEvent)
{
    this->*booster.isActive = active;
    // The interval does not advance while the booster runs, so zeroing it here makes the next
    // offer wait a full interval from the moment of switching off.
    this->*booster.intervalTimer = 0;
    if (resetTimer)
        this->*booster.activeTimer = 0;
    // Off means a factor of exactly 1, not the previous value, so repeated switching cannot pile
    // up factors.
    this->*booster.multiplier = active ? (this->*booster.strength)() : 1.0f;
    (this->*booster.show)(active);
    if (active) {
        if (PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get())
            (saves->*booster.setTook)(true);
        ItemConsumed(booster.itemTakenOnStart);
        ItemObtained(booster.itemName);
    } else if (saveEvent) {
        ItemConsumed(booster.itemName);
    }
    ShowBoosterTimer(booster.type, active);
}

void MetaManager::TickTimedBooster(const TimedBooster& booster)
{
    // A running booster counts only its own time and returns early, so no second offer for it can
    // appear meanwhile. With a duration of 60, the label shows 59 after the first tick, the
    // countdown sounds on tick 56 with 4 seconds left, and tick 60 switches it off.
    if (this->*booster.isActive) {
        this->*booster.activeTimer = ClampedAdd(this->*booster.activeTimer, 1);
        const int remaining = (this->*booster.remaining)();
        if (const UIManager* ui = UIManager::Instance.Get())
            WriteTimer(ui->*booster.timerText, remaining);
        if (remaining == kCountDownAt)
            PlayEffect(&AudioManager::countDown);
        // Not a test for equality: a duration lowered while the booster runs must still end it,
        // even if the timer is already beyond the new value.
        if (this->*booster.activeTimer >= booster.duration())
            ActiveBooster(booster.type, false, true, true);
        return;
    }
    // Seconds toward the first offer are counted only while the booster is off, and they are saved
    // at once so that they add up over sessions.
    if (this->*booster.isFirstTime) {
        if (PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get())
            (saves->*booster.setIntroductionTimer)(ClampedAdd((saves->*booster.introductionTimer)(), 1));
    }
    this->*booster.intervalTimer = ClampedAdd(this->*booster.intervalTimer, 1);
    // When the interval has passed but offers are not allowed, the timer simply keeps growing and
    // the test is repeated each second.
    if (this->*booster.intervalTimer > booster.interval() && OffersAllowed())
        SuggestBooster(booster.type);
}

void MetaManager::SuggestBooster(BoosterType boosterType)
{
    // The interval timer keeps its value, so the offer follows on the first tick after the night.
    if (NightMode)
        return;
    const TimedBooster* booster = TimedBoosterOf(boosterType);
    if (booster == nullptr)
        return;
    PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    // The flag and the interval are settled before the pickup is made. An offer that finds no
    // reward spot therefore counts as made, and the next attempt comes a full interval later.
    if (this->*booster->isFirstTime) {
        this->*booster->isFirstTime = false;
        if (saves != nullptr)
            (saves->*booster->setFirstTime)(false);
    }
    this->*booster->intervalTimer = 0;
    engine::Ref<BoosterSuggestion>* out = &(this->*booster->suggestion);
    const engine::TemplateRef* pickupTemplate = &(this->*booster->pickupTemplate);
    const int suggestedTime = booster->suggestedTime();
    // Removes the previous offer of this kind first, because the reference below can hold only one
    // pickup.
    DestroyPickup(*out);
    BoosterSuggestion* pickup = MakePickup(*pickupTemplate);
    if (pickup == nullptr)
        return;
    pickup->Init(suggestedTime);
    pickup->Transform().SetLocalPosition({});
    *out = pickup;
    // The camera flies to the very first booster pickup, once per installation.
    if (saves != nullptr && !saves->RewardZoomDone()) {
        saves->SetRewardZoomDone(true);
        if (ZoomManager* zoom = ZoomManager::Instance())
            zoom->zoomArray.emplace_back(pickup->GetObject());
    }
}

// Gives an active pickup at the nearest reward position, taken from the shelf if one is kept there
// and instantiated otherwise. Null when the template is not set, there is no restaurant or no
// spot, or the template has no BoosterSuggestion; callers must expect that.
BoosterSuggestion* MetaManager::MakePickup(const engine::TemplateRef& pickupTemplate)
{
    GameManager* game = GameManager::Instance.Get();
    engine::Object* spot = game != nullptr ? game->GetNearestRewardPosition() : nullptr;
    if (!pickupTemplate.IsSet() || spot == nullptr)
        return nullptr;
    if (PickupShelf* shelf = ShelfOf(pickupTemplate)) {
        // Kept copies of another template would show the wrong pickup.
        if (shelf->madeWith != pickupTemplate) {
            for (const engine::Ref<BoosterSuggestion>& kept : shelf->idle) {
                // A kept copy may have been destroyed in the meantime, in which case its reference
                // gives null and there is nothing left to destroy.
                if (BoosterSuggestion* old = kept.Get())
                    GetWorld().Destroy(old->GetObject());
            }
            shelf->idle.clear();
            shelf->madeWith = pickupTemplate;
        }
        while (!shelf->idle.empty()) {
            // The reference leaves the shelf before it is tested, so dead entries are dropped on
            // the way and a live pickup cannot be handed out twice.
            BoosterSuggestion* kept = shelf->idle.back().Get();
            shelf->idle.pop_back();
            if (kept == nullptr)
                continue;
            engine::Object& o = kept->GetObject();
            // Parent and position are set while the object is still inactive, so the pickup is
            // never seen at its former place.
            o.SetParent(spot, engine::Object::Keep::Local);
            o.SetLocalPosition({});
            o.SetActive(true);
            return kept;
        }
    }
    engine::Object* made = engine::Instantiate(GetWorld(), pickupTemplate, spot);
    if (made == nullptr)
        return nullptr;
    made->SetLocalPosition({});
    BoosterSuggestion* pickup = made->GetComponent<BoosterSuggestion>();
    // A template without the pickup's behaviour would lie there for ever.
    if (pickup == nullptr)
        GetWorld().Destroy(*made);
    return pickup;
}

// Puts a pickup that has left the scene back on the shelf of its own type, ready for MakePickup.
// One whose type has no shelf is destroyed instead.
void MetaManager::ReturnPickup(BoosterSuggestion& pickup)
{
    engine::Object& o = pickup.GetObject();
    PickupShelf* shelf = ShelfOf(pickup.type);
    if (shelf == nullptr || o.IsDestroyed()) {
        GetWorld().Destroy(o);
        return;
    }
    for (const engine::Ref<BoosterSuggestion>& kept : shelf->idle) {
        // Already back: a second return must not let two offers share it.
        if (kept.Get() == &pickup)
            return;
    }
    // Running tweens are stopped before the reset, otherwise they could go on changing the values
    // it has just restored.
    engine::Tween::Kill(o);
    pickup.ResetForNextOffer();
    o.SetActive(false);
    // Detached from its reward spot; MakePickup gives it a new parent with the next offer.
    o.SetParent(nullptr, engine::Object::Keep::Local);
    // Whoever still holds the pickup (the popup it opened, a test) sees it gone, as if destroyed.
    GetWorld().RenewHandles(o);
    // The shelf's own reference has to be made after the handles are renewed, since one taken
    // earlier would go stale together with everyone else's.
    shelf->idle.emplace_back(pickup);
}

MetaManager::PickupShelf* MetaManager::ShelfOf(const engine::TemplateRef& pickupTemplate)
{
    // Compares addresses, not contents: the argument must be the MetaManager field itself. A copy
    // of the template finds no shelf, and two fields set to the same template still keep separate
    // shelves.
    if (&pickupTemplate == &freeMoneyPrefab)
        return &freeMoneyShelf;
    if (&pickupTemplate == &speedBoosterPrefab)
        return &speedShelf;
    if (&pickupTemplate == &stackBoosterPrefab)
        return &stackShelf;
    return nullptr;
}

// Finds the shelf by the pickup's type, for use where the template it was made from is not at
// hand.
MetaManager::PickupShelf* MetaManager::ShelfOf(BoosterType boosterType)
{
    switch (boosterType) {
    case BoosterType::FreeMoney:
        return &freeMoneyShelf;
    case BoosterType::Skateboard:
        return &speedShelf;
    case BoosterType::Stack2X:
        return &stackShelf;
    default:
        return nullptr;
    }
}

void MetaManager::LayByPickups()
{
    // One of each kind is out at a time, so one kept copy each serves a whole day without making any.
    for (const engine::TemplateRef* pickupTemplate : { &freeMoneyPrefab, &speedBoosterPrefab, &stackBoosterPrefab }) {
        PickupShelf* shelf = ShelfOf(*pickupTemplate);
        if (!pickupTemplate->IsSet())
            continue;
        if (shelf->madeWith != *pickupTemplate) {
            shelf->idle.clear();
            shelf->madeWith = *pickupTemplate;
        }
        // Copies that no longer exist would make the shelf look stocked, and the check for an
        // empty one below would then make no replacement.
        std::erase_if(shelf->idle, [](const engine::Ref<BoosterSuggestion>& kept) { return kept.Get() == nullptr; });
        // Room for a few returns ahead of time, so that putting a pickup back does not have to
        // allocate during play.
        shelf->idle.reserve(4);
        if (!shelf->idle.empty())
            continue;
        engine::Object* made = engine::Instantiate(GetWorld(), *pickupTemplate);
        if (made == nullptr)
            continue;
        BoosterSuggestion* pickup = made->GetComponent<BoosterSuggestion>();
        // ReturnPickup goes by the pickup's type. If that led to another shelf, this copy would
        // later be offered as the wrong kind, so it is refused here.
        if (pickup == nullptr || ShelfOf(pickup->type) != shelf) {
            GetWorld().Destroy(*made);
            continue;
        }
        // Going through ReturnPickup puts a new copy in the same state as a used one: reset,
        // inactive and without a parent.
        ReturnPickup(*pickup);
    }
}

void MetaManager::DestroyPickup(engine::Ref<BoosterSuggestion>& pickup)
{
    if (BoosterSuggestion* out = pickup.Get())
        out->Remove();
    // Cleared even when the pickup was already gone, so the reference never outlives the offer.
    pickup = nullptr;
}

void MetaManager::ShowSkate(bool shown) const
{
    // The player is looked up on each call, so after a scene change the board is shown on the
    // current player.
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    if (player == nullptr)
        return;
    if (engine::Object* skate = player->skate.Get())
        skate->SetActive(shown);
}

void MetaManager::ShowDumbbell(bool shown) const
{
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    if (player == nullptr)
        return;
    engine::ParticleSystem* effect = player->dumbellVFX.Get();
    if (effect == nullptr)
        return;
    if (shown)
        effect->Play();
    else
        effect->Stop();
}

// Switches any booster on or off. resetTimer restarts the seconds it has run and concerns the
// timed and night boosters; saveEvent reports the item as used up when it goes off. Switching on
// is reported regardless of saveEvent.
void MetaManager::ActiveBooster(BoosterType boosterType, bool active, bool resetTimer, bool saveEvent)
{
    switch (boosterType) {
    case BoosterType::Skateboard:
    case BoosterType::Stack2X:
        SwitchTimedBooster(*TimedBoosterOf(boosterType), active, resetTimer, saveEvent);
        break;
    case BoosterType::LessTrash:
        TrashGeneratorMultiplier = active ? kLessTrashMultiplier : 1.0f;
        if (active) {
            ItemConsumed("LessTrash");
            ItemObtained("LessTrash");
        } else if (saveEvent) {
            ItemConsumed("LessTrash");
        }
        break;
    case BoosterType::NightBooster:
        // TickNight counts this timer up to the night's duration, so a night started without the
        // reset would be shortened by the seconds left over from before.
        if (resetTimer)
            nightBoosterActiveTimer = 0;
        isNightBoosterRunning = active;
        if (active) {
            // The night has no speed of its own; it borrows the strength and the board of the
            // speed booster.
            PlayerSpeedMultiplier = SpeedBoosterMultiplier();
            ShowSkate(true);
            StackMultiplier = kNightStackMultiplier;
            NightMode = true;
            ItemConsumed("NightBooster");
            // Offers still lying around are removed because no new ones are made in night mode.
            DestroyPickup(speedBoosterSuggestion);
            DestroyPickup(capacityBoosterSuggestion);
            if (freeMoneySuggestion.Get() != nullptr) {
                DestroyPickup(freeMoneySuggestion);
                // The free money count starts again only if a pickup was really taken away.
                // Without clearing the flag, the low-wallet offer would stay blocked after the
                // night.
                freeMoneyIntervalTimer = 0;
                FreeMoneyIsSuggesting = false;
            }
            ItemObtained("NightBooster");
        } else {
            PlayerSpeedMultiplier = 1.0f;
            ShowSkate(false);
            StackMultiplier = 1.0f;
            // Night mode stays on: the night code clears it when the new day begins.
            if (NightMode) {
                PlayEffect(&AudioManager::newItem2);
                if (UIManager* ui = UIManager::Instance.Get())
                    ui->ShowDayStartPanel();
            }
            if (saveEvent)
                ItemConsumed("NightBooster");
        }
        ShowBoosterTimer(boosterType, active);
        break;
    // For these kinds only the analytics are handled here; the money factor, for example, is set
    // separately by Active2xMoney.
    case BoosterType::AssistantSpeed:
    case BoosterType::Money2X:
    case BoosterType::FreeMoney:
        if (active)
            ItemObtained(MemberName(boosterType));
        else if (saveEvent)
            ItemConsumed(MemberName(boosterType));
        break;
    case BoosterType::None:
        break;
    }
}

void MetaManager::Init()
{
    const bool isFirstSystemNight = NightMode && !RemoteConfigManager::DaySystemV2Enabled();
    // Boosters not yet offered for the first time are left out below. Switching one off sets its
    // interval timer to 0 and would wipe the head start from BeginOffers: a timer at 80 of 120
    // would have 121 ticks to go again instead of 41.
    if (!isFirstSystemNight) {
        // A running booster is applied to the new scene's player and HUD with its time kept; one that does not
        // run is switched off again, which restarts its offer interval.
        if (!isSpeedBoosterFirstTime)
            ActiveBooster(BoosterType::Skateboard, IsSpeedBoosterActive, false, false);
        if (!isCapacityBoosterFirstTime)
            ActiveBooster(BoosterType::Stack2X, IsCapacityBoosterActive, false, false);
    } else {
        // A night of the first day system ends with the scene it ran in.
        ActiveBooster(BoosterType::NightBooster, false, true, false);
    }
    const GameManager* game = GameManager::Instance.Get();
    // Tick counts nothing until the clean-up is done, so a booster left on here would never run
    // out. This comes after the block above and overrides what that has just switched on.
    if (game == nullptr || !game->CurrentAreaDirtyIsDone) {
        if (!isSpeedBoosterFirstTime)
            ActiveBooster(BoosterType::Skateboard, false, true, false);
        if (!isCapacityBoosterFirstTime)
            ActiveBooster(BoosterType::Stack2X, false, true, false);
    }
    // Stocks the shelves as the scene is set up, so the first offer of each kind normally finds a
    // copy waiting.
    LayByPickups();
}

int MetaManager::CalculateFreeMoneyReward() const
{
    const std::vector<int>& values = RemoteConfigManager::GetFreeMoneyValues();
    // An empty list has no valid index, so it must be answered before the lookup below.
    if (values.empty())
        return 0;
    const GameManager* game = GameManager::Instance.Get();
    const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    // Without a restaurant or a save manager the reward falls back to restaurant 1 and to no
    // progress.
    const RestaurantName area = game != nullptr ? game->CurrentArea : RestaurantName::Restaurant1;
    const float progress = saves != nullptr ? saves->GetAreaProgressAmount01(area) : 0.0f;
    // The list's size is passed along because the index is used unchecked; FreeMoneyValueIndex has
    // to return a value from 0 to size - 1.
    return values[static_cast<size_t>(RemoteConfigManager::FreeMoneyValueIndex(progress, values.size()))];
}

// Ends the night by way of the clock: with the timer at the full duration, the next TickNight
// finds a running night booster used up and switches it off. Nothing happens while no night
// booster runs, and starting one with resetTimer discards the value.
void MetaManager::StartNewDay()
{
    nightBoosterActiveTimer = RemoteConfigManager::NightDuration();
}

// Begins a new interval and, by clearing the flag, lets the low-wallet offer come up again.
void MetaManager::ResetFreeMoney()
{
    freeMoneyIntervalTimer = 0;
    FreeMoneyIsSuggesting = false;
}

void MetaManager::Active2xMoney(bool active)
{
    Money2x = active ? 2 : 1;
}

// The lowest price among the builders that cost money, leaving out free ones, assistants and the
// Other kind. Costs of 0, 300 and 120 plus an assistant at 50 give 120. With no match the result
// is INT_MAX, which callers must not take for a real price.
int MetaManager::GetMinBuilderCost() const
{
    int cheapest = INT_MAX;
    for (const Builder* builder : GetWorld().FindAll<Builder>(false)) {
        if (builder->currency != CurrencyType::Money || builder->cost == 0
            || builder->buildingType == BuildingType::Assistant || builder->buildingType == BuildingType::Other)
            continue;
        cheapest = std::min(cheapest, builder->cost);
    }
    return cheapest;
}

float MetaManager::SpeedBoosterMultiplier() const
{
    // The remote amount is a percentage: 150 gives 1.5. The conversion to float comes before the
    // division, as whole numbers would cut 1.5 down to 1.
    return static_cast<float>(RemoteConfigManager::SpeedBoosterAmount()) / 100.0f;
}

float MetaManager::CapacityBoosterMultiplier() const
{
    return static_cast<float>(RemoteConfigManager::CapacityBoosterAmount()) / 100.0f;
}

int MetaManager::SpeedBoosterRemainingTime() const
{
    // Counts down as the active timer counts up: a duration of 90 with 30 seconds run leaves 60.
    return ClampedSub(RemoteConfigManager::SpeedBoosterDuration(), speedBoosterActiveTimer);
}

int MetaManager::CapacityBoosterRemainingTime() const
{
    return ClampedSub(RemoteConfigManager::CapacityBoosterDuration(), capacityBoosterActiveTimer);
}

int MetaManager::NightBoosterRemainingTime() const
{
    // After StartNewDay both terms are equal and this reads 0 until the next tick.
    return ClampedSub(RemoteConfigManager::NightDuration(), nightBoosterActiveTimer);
}

} // namespace game
