/*
 * Runs a food-making machine and its two-track upgrade panel. Update adds up frame time while the
 * rack has room, makes an item once the time per item has passed, and refreshes the panel every
 * tenth frame. The saved levels are the shared state: capacity, time per item, prices, plates and
 * panel texts are worked out from them. Coins, tickets and ads all end in UpgradeSpeed or
 * UpgradeCapacity, which save the new level first and then reread it. Start fills the cached time
 * per item and the item template that Update uses.
 */
#include "floor/producers/GeneralProducerMachine.h"

#include <algorithm>
#include <string>

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/producers/ProducerTimer.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GeneralProducerMachine);

namespace {

constexpr float kGiveBlockSeconds = 0.5f;
constexpr float kShowUpgradePosSeconds = 5.0f;
// ExtraFoodUpgradeMenu compares against the literal -10, so a change here has to be made there
// too.
constexpr int kMaxedPrice = -10;

// An unset reference is skipped, which is what lets the panel parts be optional.
void SetShown(const engine::Ref<engine::Object>& ref, bool shown)
{
    if (engine::Object* o = ref.Get())
        o->SetActive(shown);
}

template <typename T>
void SetShown(const engine::Ref<T>& ref, bool shown)
{
    if (T* c = ref.Get())
        c->GetObject().SetActive(shown);
}

void SetText(const engine::Ref<engine::Text>& ref, std::string text)
{
    if (engine::Text* t = ref.Get())
        t->SetText(std::move(text));
}

// Level 2 of 5 gives 0.4 and level 7 of 5 is held at 1. An empty price list counts as a full bar,
// which also avoids dividing by zero.
float LevelShare(int level, int maxLevel)
{
    return maxLevel > 0 ? std::clamp(static_cast<float>(level) / static_cast<float>(maxLevel), 0.0f, 1.0f) : 1.0f;
}

// Without a price list the result is an empty one, so level 1 already counts as the maximum and
// the price is -10. The empty list is static because a reference to it leaves the function.
const std::vector<int>& Costs(RemoteConfigManager::ProducerName name, RemoteConfigManager::UpgradeTypeEnum kind)
{
    static const std::vector<int> kNone;
    const RemoteConfigManager::PriceList& prices = RemoteConfigManager::GetProducerUpgradeCost(name, kind);
    return prices ? *prices : kNone;
}

int NextCost(const std::vector<int>& costs, int level)
{
    // The highest level is the number of entries; a saved level at or past it reads as the maximum.
    if (level < 1 || level >= static_cast<int>(costs.size()))
        return kMaxedPrice;
    // Levels start at 1 and indexes at 0: with 5 entries, level 1 pays entry 0, level 4 pays entry
    // 3, and level 5 has already returned -10.
    return costs[static_cast<size_t>(level - 1)];
}

void PlayClick()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->click);
}

void PlayUpgrade()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->upgrade);
}

} // namespace

void GeneralProducerMachine::Describe(engine::ComponentType<GeneralProducerMachine>& type)
{
    type.Field("takerGiver", &GeneralProducerMachine::takerGiver)
        .Field("timeProgress", &GeneralProducerMachine::timeProgress)
        .Field("tutBox", &GeneralProducerMachine::tutBox)
        .Field("bases", &GeneralProducerMachine::bases)
        .Field("producerName", &GeneralProducerMachine::producerName)
        .Field("upgradePos", &GeneralProducerMachine::upgradePos)
        .Field("txtSpeedCost", &GeneralProducerMachine::txtSpeedCost)
        .Field("txtCapacityCost", &GeneralProducerMachine::txtCapacityCost)
        .Field("txtSpeedLevel", &GeneralProducerMachine::txtSpeedLevel)
        .Field("txtCapacityLevel", &GeneralProducerMachine::txtCapacityLevel)
        .Field("imgSpeedFill", &GeneralProducerMachine::imgSpeedFill)
        .Field("imgCapacityFill", &GeneralProducerMachine::imgCapacityFill)
        .Field("speedButton", &GeneralProducerMachine::speedButton)
        .Field("capacityButton", &GeneralProducerMachine::capacityButton)
        .Field("speedAdButton", &GeneralProducerMachine::speedAdButton)
        .Field("capacityAdButton", &GeneralProducerMachine::capacityAdButton)
        .Field("btnEnabled", &GeneralProducerMachine::btnEnabled)
        .Field("btnDisabled", &GeneralProducerMachine::btnDisabled)
        .Field("block", &GeneralProducerMachine::block)
        .Field("ui", &GeneralProducerMachine::ui)
        .Field("anim", &GeneralProducerMachine::anim)
        .Field("anims", &GeneralProducerMachine::anims)
        .Field("imgCheckSpeed", &GeneralProducerMachine::imgCheckSpeed)
        .Field("imgCheckCapacity", &GeneralProducerMachine::imgCheckCapacity);
    type.Method("UpgradeSpeedWithMoney", &GeneralProducerMachine::UpgradeSpeedWithMoney)
        .Method("UpgradeCapacityWithMoney", &GeneralProducerMachine::UpgradeCapacityWithMoney)
        .Method("UpgradeSpeedAd", &GeneralProducerMachine::UpgradeSpeedAd)
        .Method("UpgradeCapacityAd", &GeneralProducerMachine::UpgradeCapacityAd);
}

void GeneralProducerMachine::Awake()
{
    SetShown(upgradePos, false);
    SetShown(ui, false);
}

void GeneralProducerMachine::OnEnable()
{
    // Awake hid the upgrade position, and this brings it up five seconds after enabling if a track
    // still has levels to buy.
    Invoke("ActiveUpgradePos", kShowUpgradePosSeconds, [this] { ActiveUpgradePos(); });
}

void GeneralProducerMachine::Start()
{
    if (TakerGiver* rack = takerGiver.Get()) {
        rack->SetCapacity(Capacity());
        prefab = producer_parts::ItemTemplate(*rack);
    }
    timePerItem = Speed();
    if (!bases.empty()) {
        // The scale has to be read before InitBases(true) overwrites it on the plates. The first
        // plate's scale serves for all of them; if that plate is unset, the default of 1 on each
        // axis stays.
        if (const engine::Object* first = bases.front().Get())
            baseScale = first->LocalScale();
        InitBases(true);
    }
}

void GeneralProducerMachine::Update()
{
    TakerGiver* rack = takerGiver.Get();
    if (rack == nullptr)
        return;
    if (rack->HasCapacity()) {
        if (engine::Animator* animator = anim.Get())
            animator->SetEnabled(true);
        ActiveAnims(true);
        counter += engine::Time::deltaTime();
        // Time beyond the limit is dropped, not carried over, so one frame makes at most one item
        // however long it lasted.
        if (timePerItem < counter) {
            rack->IsGivingBusy = true;
            producer_parts::MakeItem(GetObject(), *rack, prefab);
            counter = 0.0f;
            // The block counter runs on even when no item is made, so it may be close to its limit
            // here. Restarting it gives the new item its full half second; otherwise the busy flag
            // could be cleared almost at once.
            giveBlockCounter = 0.0f;
        }
    } else {
        if (engine::Animator* animator = anim.Get())
            animator->SetEnabled(false);
        ActiveAnims(false);
        // A full rack throws away partial progress, so once a slot frees up the next item takes
        // its whole time again.
        counter = 0.0f;
    }
    giveBlockCounter += engine::Time::deltaTime();
    if (giveBlockCounter > kGiveBlockSeconds) {
        giveBlockCounter = 0.0f;
        rack->IsGivingBusy = false;
    }
    if (engine::Image* fill = timeProgress.Get())
        fill->SetFillAmount(producer_parts::Fill(counter, timePerItem));
    // The upgrade methods don't refresh the panel themselves; a new level shows up there through
    // this call, within ten frames.
    if (engine::Time::frameCount() % 10 == 0)
        UpdateUI();
}

void GeneralProducerMachine::UpdateUI()
{
    const LocalizationManager* texts = LocalizationManager::Instance.Get();
    maxText = texts != nullptr ? texts->GetValue("Max") : std::string();

    // Each level and price list is read once per refresh: a list is parsed anew from the remote text on every read,
    // and the refresh runs every 10th frame while the machine stands.
    const std::vector<int>& speedCosts = SpeedCosts();
    const std::vector<int>& capacityCosts = CapacityCosts();
    const int speedLevel = SpeedLevel();
    const int capacityLevel = CapacityLevel();
    const int speedMax = static_cast<int>(speedCosts.size());
    const int capacityMax = static_cast<int>(capacityCosts.size());
    // The same test as IsSpeedMaxed, made on the values already read so that the level and price
    // list aren't fetched again.
    const bool speedMaxed = speedLevel >= speedMax;
    const bool capacityMaxed = capacityLevel >= capacityMax;
    const int speedCost = NextCost(speedCosts, speedLevel);
    const int capacityCost = NextCost(capacityCosts, capacityLevel);
    // At the top level the cost is the -10 mark, so the localized word is shown in its place.
    SetText(txtSpeedCost, speedMaxed ? maxText : UIManager::NumberToDisplayText(speedCost));
    SetText(txtCapacityCost, capacityMaxed ? maxText : UIManager::NumberToDisplayText(capacityCost));
    SetShown(speedButton, !speedMaxed);
    SetShown(speedAdButton, !speedMaxed);
    SetShown(capacityButton, !capacityMaxed);
    SetShown(capacityAdButton, !capacityMaxed);
    SetShown(imgCheckSpeed, speedMaxed);
    SetShown(imgCheckCapacity, capacityMaxed);
    SetText(txtSpeedLevel, std::to_string(speedLevel) + "/" + std::to_string(speedMax));
    SetText(txtCapacityLevel, std::to_string(capacityLevel) + "/" + std::to_string(capacityMax));
    if (engine::Image* bar = imgSpeedFill.Get())
        bar->SetFillAmount(LevelShare(speedLevel, speedMax));
    if (engine::Image* bar = imgCapacityFill.Get())
        bar->SetFillAmount(LevelShare(capacityLevel, capacityMax));

    // Without a game manager the balance counts as 0, which leaves buttons with a positive price
    // disabled.
    const float coins = GameManager::Instance ? GameManager::Instance->coinAmount : 0.0f;
    auto refresh = [&](const engine::Ref<engine::Button>& ref, bool maxed, int price) {
        engine::Button* button = ref.Get();
        if (button == nullptr)
            return;
        // The maxed test can't be dropped: the -10 price of a finished track would pass the coin
        // test even with 0 coins.
        const bool canBuy = !maxed && coins >= static_cast<float>(price);
        button->SetInteractable(canBuy);
        if (engine::Image* face = button->GetObject().GetComponent<engine::Image>())
            face->SetSprite(canBuy ? btnEnabled : btnDisabled);
    };
    refresh(speedButton, speedMaxed, speedCost);
    refresh(capacityButton, capacityMaxed, capacityCost);
}

void GeneralProducerMachine::UpgradeSpeedWithMoney()
{
    PlayClick();
    GameManager* hub = GameManager::Instance.Get();
    // This has to come before the coin test, since a maxed track's price of -10 would count as
    // affordable.
    if (IsSpeedMaxed() || hub == nullptr)
        return;
    // Kept in a local because SpeedCost depends on the saved level, which UpgradeSpeed raises; the
    // payment and the report must use the same price.
    const int price = SpeedCost();
    if (hub->coinAmount < static_cast<float>(price))
        return;
    hub->DecreaseCoinAmount(price);
    // Reported after the payment, so the balance sent along is read once the coins have been
    // taken.
    engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Sink, "Money", price,
        hub->coinAmount, "ExtraFoodUpgradeSpeed", "", engine::FlowReason::Progression);
    UpgradeSpeed();
}

// Same order as the speed purchase: click sound even when refused, maxed test, coin test, payment,
// report, and the level last.
void GeneralProducerMachine::UpgradeCapacityWithMoney()
{
    PlayClick();
    GameManager* hub = GameManager::Instance.Get();
    if (IsCapacityMaxed() || hub == nullptr)
        return;
    const int price = CapacityCost();
    if (hub->coinAmount < static_cast<float>(price))
        return;
    hub->DecreaseCoinAmount(price);
    engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Sink, "Money", price,
        hub->coinAmount, "ExtraFoodUpgradeCapacity", "", engine::FlowReason::Progression);
    UpgradeCapacity();
}

void GeneralProducerMachine::UpgradeSpeedAd()
{
    UpgradeWithTicketOrAd(IsSpeedMaxed(), &GeneralProducerMachine::UpgradeSpeed, "ExtraFoodUpgradeSpeed");
}

void GeneralProducerMachine::UpgradeCapacityAd()
{
    UpgradeWithTicketOrAd(IsCapacityMaxed(), &GeneralProducerMachine::UpgradeCapacity, "ExtraFoodUpgradeCapacity");
}

// Both tracks share this path, and the member pointer picks the upgrade to apply. A ticket applies
// it at once, while an ad applies it from the reward callback; with neither a ticket nor an ad
// manager the tap just clicks.
void GeneralProducerMachine::UpgradeWithTicketOrAd(bool isMaxed, void (GeneralProducerMachine::*upgrade)(),
    const char* placement)
{
    PlayClick();
    if (isMaxed)
        return;
    // A skip-it ticket pays before any video.
    GameManager* hub = GameManager::Instance.Get();
    if (hub != nullptr && hub->SkipItAmount() > 0) {
        hub->SetSkipItAmount(hub->SkipItAmount() - 1);
        (this->*upgrade)();
        return;
    }
    // The callback may run long after the tap, so it holds a Ref instead of a bare pointer and
    // does nothing if the machine is gone by then.
    engine::Ref<GeneralProducerMachine> self(this);
    if (AdManager* ads = AdManager::Instance.Get())
        ads->ShowRewardedAd(
            [self, upgrade](const engine::AdReward&, const engine::AdInfo&) {
                if (GeneralProducerMachine* machine = self.Get())
                    (machine->*upgrade)();
            },
            placement, false);
}

// Checks neither price nor maximum; the button handlers do that before calling.
void GeneralProducerMachine::UpgradeSpeed()
{
    PlayUpgrade();
    engine::Services::GetPrefs().SetInt(LevelKey(speedLevelKey, "_GProd_SL"), SpeedLevel() + 1);
    // Speed() reads the level back from the prefs, so it has to follow the save. Update works from
    // this cached value and would keep the old pace without the line.
    timePerItem = Speed();
    ShowUpgradePos();
}

void GeneralProducerMachine::UpgradeCapacity()
{
    PlayUpgrade();
    engine::Services::GetPrefs().SetInt(LevelKey(capacityLevelKey, "_GProd_Cap"), CapacityLevel() + 1);
    // Capacity() uses the level saved just above; called earlier, it would hand the rack its old
    // size.
    if (TakerGiver* rack = takerGiver.Get())
        rack->SetCapacity(Capacity());
    // Fills the timer so that the next Update with room in the rack makes an item right away
    // instead of after a full wait.
    counter = timePerItem;
    ShowUpgradePos();
    // Passing false leaves the scales of plates already on show alone, so they don't shrink and
    // grow again; the newly shown plate still has the starting scale from the first pass and grows
    // from it.
    InitBases(false);
}

void GeneralProducerMachine::ActiveUpgradePos()
{
    ShowUpgradePos();
}

void GeneralProducerMachine::InitBases(bool firstInit)
{
    const int level = CapacityLevel();
    for (size_t i = 0; i < bases.size(); ++i) {
        engine::Object* plate = bases[i].Get();
        if (plate == nullptr)
            continue;
        if (firstInit)
            plate->SetLocalScale({});
        // Level 2 shows plates 0 and 1. A level beyond the number of plates simply shows them all.
        const bool shown = static_cast<int>(i) < level;
        plate->SetActive(shown);
        if (shown)
            engine::Tween::Scale(*plate, baseScale, 0.3f).SetEase(engine::Ease::OutBack);
    }
}

void GeneralProducerMachine::ActiveAnims(bool active)
{
    for (const engine::Ref<engine::TweenAnimation>& ref : anims) {
        if (engine::TweenAnimation* animation = ref.Get()) {
            if (active)
                animation->Play();
            else
                animation->Pause();
        }
    }
}

int GeneralProducerMachine::SpeedLevel() const
{
    // A machine with nothing saved starts at level 1, the lowest level that has a price.
    return engine::Services::GetPrefs().GetInt(LevelKey(speedLevelKey, "_GProd_SL"), 1);
}

int GeneralProducerMachine::CapacityLevel() const
{
    return engine::Services::GetPrefs().GetInt(LevelKey(capacityLevelKey, "_GProd_Cap"), 1);
}

float GeneralProducerMachine::Speed() const
{
    // The factor is taken off once per level, level 1 included, so the base time itself is not
    // what a new machine runs at.
    return RemoteConfigManager::ExtraFoodBaseGenerateTime()
        - RemoteConfigManager::ExtraFoodUpgradeSpeedFactor() * static_cast<float>(SpeedLevel());
}

int GeneralProducerMachine::Capacity() const
{
    return RemoteConfigManager::ExtraFoodBaseCapacity()
        + CapacityLevel() * RemoteConfigManager::ExtraFoodUpgradeCapacityFactor();
}

const std::vector<int>& GeneralProducerMachine::SpeedCosts() const
{
    return Costs(producerName, RemoteConfigManager::UpgradeTypeEnum::Speed);
}

const std::vector<int>& GeneralProducerMachine::CapacityCosts() const
{
    return Costs(producerName, RemoteConfigManager::UpgradeTypeEnum::Capacity);
}

int GeneralProducerMachine::SpeedMaxUpgradeLevel() const
{
    return static_cast<int>(SpeedCosts().size());
}

int GeneralProducerMachine::CapacityMaxUpgradeLevel() const
{
    return static_cast<int>(CapacityCosts().size());
}

int GeneralProducerMachine::SpeedCost() const
{
    return NextCost(SpeedCosts(), SpeedLevel());
}

int GeneralProducerMachine::CapacityCost() const
{
    return NextCost(CapacityCosts(), CapacityLevel());
}

const std::string& GeneralProducerMachine::LevelKey(std::string& kept, std::string_view suffix) const
{
    // Keys start with the parent's name (the machine's own without a parent).
    const engine::Object* parent = GetObject().Parent();
    const std::string& prefix = parent != nullptr ? parent->Name() : GetObject().Name();
    // The parts are compared in place so that an unchanged key needs no new string. The size test
    // matters too: with prefix "A", a kept "AB_GProd_SL" has the right start and end but is too
    // long. As the parent's name is part of the key, renaming the parent makes the machine read a
    // different saved level.
    if (kept.size() != prefix.size() + suffix.size() || !kept.starts_with(prefix) || !kept.ends_with(suffix)) {
        kept.assign(prefix);
        kept.append(suffix);
    }
    return kept;
}

void GeneralProducerMachine::ShowUpgradePos()
{
    // One unfinished track is enough to keep the position visible; it is hidden once both are at
    // their top.
    SetShown(upgradePos, !IsSpeedMaxed() || !IsCapacityMaxed());
}

} // namespace game
