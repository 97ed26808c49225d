/*
 * Draws a random order of one item kind and shows it in a bubble. InitRequestList opens a request
 * and ClearTakers withdraws it, with HasRequest following both. Update polls IsOrderCompleted, and
 * totalOrderCompleted stops a finished order from being reported twice.
 */
#include "floor/RequestHandler.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace game {

void RequestHandler::Awake()
{
    buyingList.clear();
    if (engine::Object* bubble = canvas.Get())
        bubble->SetActive(false);
    if (clearTakersOnEnable)
        ClearTakers();
}

void RequestHandler::Start()
{
    InitItemTypes();
}

void RequestHandler::InitRequestList()
{
    // A request may come before Start has filled the kinds.
    if (resturantItems.empty())
        InitItemTypes();
    buyingList.clear();
    // Clearing first means the early return below leaves no old bubble or HasRequest behind.
    ClearTakers();
    totalOrderCompleted = false;
    // A restaurant without an order kind makes no order.
    if (resturantItems.empty())
        return;
    const ServiceType kind = resturantItems[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(resturantItems.size())))];
    const int low = GetMinItemCount();
    // The upper bound is exclusive, as the index draw above relies on. Bounds 1 and 4 give 1 to 3;
    // with both at 2, max keeps the range non-empty and gives 2.
    const int count = engine::Random::Range(low, std::max(low + 1, GetMaxItemCount()));
    OrderCount = count;
    buyingList[kind] = count;
    for (const engine::Ref<engine::Object>& ui : uiItems) {
        if (engine::Object* o = ui.Get())
            o->SetActive(true);
    }
    if (engine::Object* bubble = canvas.Get())
        bubble->SetActive(true);
    HasRequest = true;
}

bool RequestHandler::IsOrderCompleted() const
{
    // FIXME: the slots come with the hand-over racks.
    return false;
}

void RequestHandler::ClearTakers()
{
    if (engine::Object* bubble = canvas.Get())
        bubble->SetActive(false);
    HasRequest = false;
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
