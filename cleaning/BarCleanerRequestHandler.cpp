/*
 * Drains a stock of sprays over play time and turns a used-up stock into a new order. Start
 * rebuilds the stock from the saved values and refills the slot, then one routine waits out a
 * short delay and hands over to a second, which ticks once a second and at the end of an interval
 * either spends a unit or places an order. Deliveries come back through the slot's take event, and
 * machine upgrades through the machine's own event. The slot's currentStock is the live count and
 * the saved stock mirrors it, so a change to one needs the same change to the other.
 */
#include "cleaning/BarCleanerRequestHandler.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "cleaning/Assistant.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIHelper.h"
#include "engine/core/InlineText.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "floor/stacks/Item.h"
#include "floor/producers/StackBasedProducer.h"
#include "floor/stacks/TakerGiver.h"
#include "floor/player/ZoomManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BarCleanerRequestHandler);

namespace {

constexpr std::string_view kBuiltInIntervals = "500;500";
constexpr int kStartDelaySeconds = 10;
constexpr float kBaseGrowSeconds = 0.3f;

// The restaurant is part of the key, so the order clocks of different restaurants stay apart;
// without a GameManager the first restaurant's key is used.
engine::InlineText<> TimeKey()
{
    const GameManager* game = GameManager::Instance.Get();
    const RestaurantName area = game != nullptr ? game->CurrentArea : RestaurantName::Restaurant1;
    return { MemberName(area), "_BarCTime" };
}

int64_t Now()
{
    return UIHelper::GetCurrentTimestamp();
}

} // namespace

void BarCleanerRequestHandler::Describe(engine::ComponentType<BarCleanerRequestHandler>& type)
{
    DescribeCommon(type);
    type.Field("assistant", &BarCleanerRequestHandler::assistant)
        .Field("cleanStuffProducer", &BarCleanerRequestHandler::cleanStuffProducer)
        .Field("bases", &BarCleanerRequestHandler::bases)
        .Field("sprayPrefab", &BarCleanerRequestHandler::sprayPrefab);
}

std::vector<int> BarCleanerRequestHandler::PositiveIntervals(const std::vector<int>& list, std::string_view builtIn)
{
    return RemoteConfigManager::PositiveIntervals(list, builtIn);
}

int BarCleanerRequestHandler::RequestInterval()
{
    const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    const int count = saves != nullptr ? saves->BarCleanerRequestCount : 0;
    // Read in place (this runs every second); the list holds only entries above 0, the built-in ones when the remote
    // list has none.
    const std::vector<int>& list = RemoteConfigManager::BarCleanerRequestInterval();
    // This guards size() - 1 and front() below. The result must stay above 0, because Start
    // divides by it.
    if (list.empty())
        return PositiveIntervals(list, kBuiltInIntervals).front();
    // A count past the end keeps the last entry: with 3 entries and 5 orders made, min(5, 2) picks
    // index 2.
    return list[std::min(static_cast<size_t>(std::max(count, 0)), list.size() - 1)];
}

int64_t BarCleanerRequestHandler::RequestTimestamp() const
{
    const std::string text = engine::Services::GetPrefs().GetString(TimeKey(), "0");
    int64_t value = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A moment that does not read as whole seconds reads as the start of the clock.
    if (ec != std::errc() || ptr != text.data() + text.size() || value < 0)
        return 0;
    return value;
}

int BarCleanerRequestHandler::CurrentStock() const
{
    return engine::Services::GetPrefs().GetInt(kStockKey, 0);
}

void BarCleanerRequestHandler::SaveStock(int stock) const
{
    engine::Services::GetPrefs().SetInt(kStockKey, std::max(stock, 0));
}

TakerGiver* BarCleanerRequestHandler::SprayRack() const
{
    return takers.empty() ? nullptr : takers.front().Get();
}

// Without a machine the level is 1, so an order still asks for one spray.
int BarCleanerRequestHandler::Level() const
{
    const StackBasedProducer* machine = cleanStuffProducer.Get();
    return machine != nullptr ? machine->Level() : 1;
}

// The callbacks capture this, so OnDisable has to remove both subscriptions before the handler can
// go away.
void BarCleanerRequestHandler::OnEnable()
{
    if (TakerGiver* slot = SprayRack())
        takeSubscription = Subscribe(slot->OnTakeEvent, [this] { OnTakeItem(); });
    if (StackBasedProducer* machine = cleanStuffProducer.Get())
        upgradeSubscription = Subscribe(machine->OnUpgradeProducerEvent, [this] { OnUpgradeProducer(); });
}

void BarCleanerRequestHandler::OnDisable()
{
    if (TakerGiver* slot = SprayRack())
        slot->OnTakeEvent.Unsubscribe(takeSubscription);
    if (StackBasedProducer* machine = cleanStuffProducer.Get())
        machine->OnUpgradeProducerEvent.Unsubscribe(upgradeSubscription);
}

void BarCleanerRequestHandler::Start()
{
    RequestHandler::Start();

    // Time away uses spray too; the stock never rises and never goes below 0.
    const int interval = RequestInterval();
    // A device clock set back would give a negative time, which counts as no time away.
    const int64_t elapsed = std::max<int64_t>(Now() - RequestTimestamp(), 0);
    const int saved = std::max(CurrentStock(), 0);
    const int64_t used = elapsed / interval;
    // The clamp runs in 64 bits before the cast, since a missing order time makes the elapsed
    // seconds span the whole clock.
    const int stock = static_cast<int>(std::clamp<int64_t>(saved - used, 0, saved));
    SaveStock(stock);
    // With no stock left the counter starts full, so the first tick after the start delay already
    // places an order. Saved 2, interval 500 and 1,200 s away: 2 used, stock 0, counter 500.
    requestTimeCounter = stock > 0 ? static_cast<int>(elapsed % interval) : interval;

    if (TakerGiver* slot = SprayRack()) {
        slot->GetObject().SetActive(true);
        // A restored stock can be larger than the machine's present level, so the capacity covers
        // whichever is greater.
        slot->SetCapacity(std::max(Level(), stock));
        slot->currentStock = 0;
        slot->InitItems();
        // The restored stock shows in the rack, one spray per unit.
        restoring = true;
        for (int i = 0; i < stock; ++i) {
            engine::Object* made = sprayPrefab.IsSet() ? engine::Instantiate(GetWorld(), sprayPrefab, nullptr) : nullptr;
            Item* spray = made != nullptr ? made->GetComponent<Item>() : nullptr;
            if (spray == nullptr) {
                // The same prefab would fail again for every further unit, so the loop ends here.
                if (made != nullptr)
                    GetWorld().Destroy(*made);
                break;
            }
            spray->serviceType = ServiceType::Spray;
            if (!slot->Take(*spray))
                GetWorld().Destroy(*made);
        }
        // Set outright, so the count matches the saved stock even when fewer sprays could be
        // shown.
        slot->currentStock = stock;
        restoring = false;
    }
    // True only with stock left, as the remainder of the division is always below the interval.
    if (requestTimeCounter < interval)
        Work();
    ShowBases(true);
    StartRoutine(StartRequestRoutine());
}

engine::Routine BarCleanerRequestHandler::StartRequestRoutine()
{
    // Counted from the handler's creation: a counter raised before this first frame (the tutorial's first order,
    // set when the bar cleaner's post is bought) is kept, not started over.
    while (requestDelayCounter < kStartDelaySeconds) {
        co_await engine::WaitSeconds(1.0);
        ++requestDelayCounter;
    }
    StartRoutine(InitRequest());
}

engine::Routine BarCleanerRequestHandler::InitRequest()
{
    while (true) {
        co_await engine::WaitSeconds(1.0);
        ++requestTimeCounter;
        if (requestTimeCounter < RequestInterval())
            continue;
        TakerGiver* slot = SprayRack();
        const int stock = slot != nullptr ? slot->currentStock : 0;
        // The last unit is not spent here: a stock of 3 drops to 2, while a stock of 1 leads to an
        // order, which clears it.
        if (stock >= 2) {
            requestTimeCounter = 0;
            slot->Use(true);
            SaveStock(stock - 1);
        } else {
            MakeOrder();
        }
    }
}

void BarCleanerRequestHandler::MakeOrder()
{
    if (Assistant* cleaner = assistant.Get()) {
        // The flag is set before the walk so that the cleaner's own decisions don't pull it back
        // to a table.
        cleaner->isResting = true;
        cleaner->GoToRestPosition();
    }
    InitRequestList();
    if (TakerGiver* slot = SprayRack()) {
        // The old order goes with its sprays; the new one asks for Level of them.
        slot->RemoveItemsFromItemParent();
        slot->currentStock = 0;
        slot->serviceType = ServiceType::Spray;
        slot->SetCapacity(Level());
        slot->SetLabelAndIcon();
        slot->GetObject().SetActive(true);
    }
    SaveStock(0);
    // Raising the count moves RequestInterval on to the next list entry for the interval that
    // begins now.
    if (PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get())
        ++saves->BarCleanerRequestCount;
    requestTimeCounter = 0;
    engine::Services::GetPrefs().SetString(TimeKey(), std::to_string(Now()));
    // The camera's tour shows the bar cleaner waiting.
    if (const Assistant* cleaner = assistant.Get())
        ZoomManager::Instance()->zoomArray.push_back(engine::Ref<engine::Object>(cleaner->GetObject()));
}

void BarCleanerRequestHandler::Work()
{
    if (Assistant* cleaner = assistant.Get()) {
        cleaner->isResting = false;
        cleaner->SetBlockTarget(nullptr);
    }
}

void BarCleanerRequestHandler::OnTakeItem()
{
    // Sprays put in by Start are no delivery; handling them would save a half-filled count and set
    // the cleaner to work.
    if (restoring)
        return;
    if (engine::Object* bubble = canvas.Get())
        bubble->SetActive(false);
    Work();
    const TakerGiver* slot = SprayRack();
    const int stock = slot != nullptr ? slot->currentStock : 0;
    // Saved at every delivered spray, so a partly filled order survives a restart.
    SaveStock(stock);
}

void BarCleanerRequestHandler::OnUpgradeProducer()
{
    if (TakerGiver* slot = SprayRack())
        slot->SetCapacity(Level());
    ShowBases(false);
}

int BarCleanerRequestHandler::GetMinItemCount() const
{
    // Minimum and maximum are the same, which fixes the order size at the level.
    return Level();
}

int BarCleanerRequestHandler::GetMaxItemCount() const
{
    return Level();
}

void BarCleanerRequestHandler::InitItemTypes()
{
    resturantItems = { ServiceType::Spray };
    if (TakerGiver* slot = SprayRack())
        slot->serviceType = ServiceType::Spray;
}

void BarCleanerRequestHandler::OnOrderCompleted()
{
    HasRequest = false;
    Work();
    // The flag lets the tutorial step complete on the first delivery only.
    if (EventManager* events = EventManager::Instance.Get(); events != nullptr
        && !events->FirstDeliverSprayToCleanerEvent()) {
        events->SetFirstDeliverSprayToCleanerEvent(true);
        EventManager::TutorialStepCompleted();
    }
}

void BarCleanerRequestHandler::ShowBases(bool firstInit)
{
    // The scale is read before the loop shrinks the shelves, and only on the first call; a later
    // read could catch a shelf in mid-growth. The first shelf's scale serves for all.
    if (firstInit && !bases.empty()) {
        if (const engine::Object* first = bases.front().Get())
            originalScale = first->LocalScale();
    }
    const int level = Level();
    for (size_t i = 0; i < bases.size(); ++i) {
        engine::Object* shelf = bases[i].Get();
        if (shelf == nullptr)
            continue;
        // Shelves above the level keep this zero scale while hidden, so an upgrade makes just the
        // new one grow. At level 2, indexes 0 and 1 show; at level 3, index 2 grows in.
        if (firstInit)
            shelf->SetLocalScale({});
        const bool shown = static_cast<int>(i) < level;
        shelf->SetActive(shown);
        if (shown)
            engine::Tween::Scale(*shelf, originalScale, kBaseGrowSeconds).SetEase(engine::Ease::OutBack);
    }
}

} // namespace game
