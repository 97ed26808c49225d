#include "floor/customers/RequestHandler.h"

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

void RequestHandler::Awake()
{
    buyingList.clear();
    // The entry of the first order is made now, so that a character's first order mid-day allocates nothing either.
    if (!spareEntry) {
        std::map<ServiceType, int> seed;
        seed.emplace(ServiceType {}, 0);
        spareEntry = seed.extract(seed.begin());
    }
    if (engine::Object* bubble = canvas.Get())
        bubble->SetActive(false);
    if (clearTakersOnEnable)
        ClearTakers();
    // The slots are hidden until the first order, and would wake (and take their room) only then.
    for (const engine::Ref<TakerGiver>& ref : takers) {
        if (TakerGiver* rack = ref.Get())
            rack->ReserveSlots();
    }
}

void RequestHandler::Start()
{
    InitItemTypes();
}

void RequestHandler::InitRequestList()
{
    if (resturantItems.empty())
        InitItemTypes();
    // The last order's entry (or the one made in Awake) is kept for the new one: a customer's order every few seconds
    // need not allocate.
    std::map<ServiceType, int>::node_type spare = std::move(spareEntry);
    if (!spare && !buyingList.empty())
        spare = buyingList.extract(buyingList.begin());
    buyingList.clear();
    ClearTakers();
    totalOrderCompleted = false;
    // A restaurant without an order kind makes no order; the entry waits for the next one.
    if (resturantItems.empty()) {
        spareEntry = std::move(spare);
        return;
    }
    const ServiceType kind = resturantItems[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(resturantItems.size())))];
    const int low = GetMinItemCount();
    int count = engine::Random::Range(low, std::max(low + 1, GetMaxItemCount()));
    // Never more than the rack can hold, or the order could never be filled.
    if (const TakerGiver* rack = Slot(0); rack != nullptr && rack->SlotCount() > 0)
        count = std::min(count, rack->SlotCount());
    OrderCount = count;
    if (spare) {
        spare.key() = kind;
        spare.mapped() = count;
        buyingList.insert(std::move(spare));
    } else {
        buyingList[kind] = count;
    }
    size_t entry = 0;
    for (const auto& [orderedKind, orderedCount] : buyingList) {
        if (TakerGiver* rack = Slot(entry)) {
            rack->serviceType = orderedKind;
            rack->GetObject().SetActive(true);
            rack->SetCapacity(orderedCount);
            rack->SetLabelAndIcon();
        }
        if (entry < uiItems.size()) {
            if (engine::Object* ui = uiItems[entry].Get())
                ui->SetActive(true);
        }
        ++entry;
    }
    if (engine::Object* bubble = canvas.Get())
        bubble->SetActive(true);
    HasRequest = true;
}

TakerGiver* RequestHandler::Slot(size_t index) const
{
    return index < takers.size() ? takers[index].Get() : nullptr;
}

int RequestHandler::MostItems() const
{
    const TakerGiver* rack = Slot(0);
    return rack != nullptr ? rack->SlotCount() : 0;
}

bool RequestHandler::IsOrderCompleted() const
{
    if (buyingList.empty())
        return false;
    for (size_t i = 0; i < buyingList.size(); ++i) {
        const TakerGiver* rack = Slot(i);
        if (rack != nullptr && !rack->IsFull())
            return false;
    }
    return true;
}

bool RequestHandler::IsOneOrderCompleted() const
{
    if (buyingList.empty())
        return false;
    for (size_t i = 0; i < buyingList.size(); ++i) {
        const TakerGiver* rack = Slot(i);
        if (rack != nullptr && rack->HasItem())
            return true;
    }
    return false;
}

void RequestHandler::ClearTakers()
{
    for (const engine::Ref<TakerGiver>& ref : takers) {
        if (TakerGiver* rack = ref.Get()) {
            rack->RemoveItemsFromItemParent();
            rack->GetObject().SetActive(false);
        }
    }
    if (engine::Object* bubble = canvas.Get())
        bubble->SetActive(false);
    HasRequest = false;
}

void RequestHandler::DisableTakers()
{
    for (const engine::Ref<TakerGiver>& ref : takers) {
        if (TakerGiver* rack = ref.Get())
            rack->GetObject().SetActive(false);
    }
}

int RequestHandler::FilledOrder() const
{
    const TakerGiver* rack = Slot(0);
    return rack != nullptr ? rack->currentStock : 0;
}

float RequestHandler::OrderFillRatio() const
{
    return OrderCount > 0 ? static_cast<float>(FilledOrder()) / static_cast<float>(OrderCount) : 0.0f;
}

void RequestHandler::Update()
{
    if (GetWorld().FrameCount() % 5 != 0 || totalOrderCompleted || !IsOrderCompleted())
        return;
    if (engine::Object* bubble = canvas.Get())
        bubble->SetActive(false);
    OnOrderCompleted();
    totalOrderCompleted = true;
}

} // namespace game
