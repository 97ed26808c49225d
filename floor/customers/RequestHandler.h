#pragma once

#include <map>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class TakerGiver;

// An order shown over a character's head: a number of items of one kind, which the player fills by handing items
// into the order's slots (taker racks: slot i serves order entry i). The variants choose the kinds and the size;
// completion is reported once per order, on the first frame divisible by 5 after the last slot is filled. An order
// never asks for more items than its slot rack has slot objects, so a large remote size cannot make an order that
// can never be filled.
class RequestHandler : public engine::Component {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    // Makes a new order: the kind first, then the count, from the variant's ranges.
    void InitRequestList();
    // False while no order was ever made; otherwise every slot of the order is absent or full.
    bool IsOrderCompleted() const;
    // False while no order was ever made; otherwise some slot of the order holds an item.
    bool IsOneOrderCompleted() const;
    // Empties and hides every slot and the bubble; the order is gone.
    void ClearTakers();
    // Hides every slot, leaving its items in place.
    void DisableTakers();
    // Items accepted by slot 0, and that share of the order.
    int FilledOrder() const;
    float OrderFillRatio() const;
    // Slot i, or null.
    TakerGiver* Slot(size_t index) const;
    // The most items one order can hold: the slot objects of slot 0's rack (0 without a rack).
    int MostItems() const;

    std::map<ServiceType, int> buyingList; // The current order: one kind and its count.
    std::vector<ServiceType> resturantItems;
    int OrderCount = 0;
    bool HasRequest = false;
    bool totalOrderCompleted = false;

    engine::Ref<engine::Object> canvas;          // The order bubble.
    std::vector<engine::Ref<TakerGiver>> takers; // The order's slots; slot i serves order entry i.
    std::vector<engine::Ref<engine::Object>> uiItems; // One per slot, shown with it.
    bool clearTakersOnEnable = true;

protected:
    template <typename T>
    static void DescribeCommon(engine::ComponentType<T>& type);

    virtual int GetMinItemCount() const = 0;
    virtual void InitItemTypes() = 0;
    virtual int GetMaxItemCount() const = 0;
    virtual void OnOrderCompleted() = 0;

private:
    // An order entry kept aside for the next order while buyingList has none.
    std::map<ServiceType, int>::node_type spareEntry;
};

} // namespace game

#include "engine/scene/ComponentType.h"

namespace game {

template <typename T>
void RequestHandler::DescribeCommon(engine::ComponentType<T>& type)
{
    type.Field("canvas", &RequestHandler::canvas)
        .Field("takers", &RequestHandler::takers)
        .Field("uiItems", &RequestHandler::uiItems)
        .Field("clearTakersOnEnable", &RequestHandler::clearTakersOnEnable);
}

} // namespace game
