#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "floor/customers/RequestHandler.h"

namespace engine {
class Object;
} // namespace engine

namespace game {

class Assistant;
class StackBasedProducer;
class TakerGiver;

// The bar cleaner's spray supply. A slot holds the spray stock; at the end of every interval of play (500 s by
// default) one unit is used up. When an interval ends with one unit or none left, the bar cleaner stops, walks to its
// rest point and orders as many sprays as the spray machine's level; the first spray the player brings sends it back
// to work. The stock ("BCStock") and the time of the last order ("<restaurant>_BarCTime") are saved, so time away
// uses spray too: stock 3, interval 500 and 1,200 s away leave 1 unit and 200 s of the interval gone.
// Interval entries of 0 or less are dropped (a list without any positive entry reads as "500;500"); an order time
// that does not parse reads as 0; the stock restored at start shows its sprays in the slot; an order that clears the
// stock saves it as 0.
class BarCleanerRequestHandler final : public RequestHandler {
public:
    static void Describe(engine::ComponentType<BarCleanerRequestHandler>& type);

    static constexpr std::string_view kStockKey = "BCStock";

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    // Seconds of the current order interval: entry BarCleanerRequestCount of the remote list, clamped to the last.
    static int RequestInterval();
    // The positive entries of an interval list text; the built-in list when none is left.
    static std::vector<int> PositiveIntervals(const std::vector<int>& list, std::string_view builtIn);
    // Whole seconds since 1970 of the last order; 0 while absent or unreadable.
    int64_t RequestTimestamp() const;
    int CurrentStock() const;
    int RequestTimeCounter() const { return requestTimeCounter; }
    int RequestDelayCounter() const { return requestDelayCounter; }

    void OnTakeItem();
    void OnUpgradeProducer();

    engine::Ref<Assistant> assistant;                   // The bar cleaner.
    engine::Ref<StackBasedProducer> cleanStuffProducer; // The spray machine; its level is the order size.
    std::vector<engine::Ref<engine::Object>> bases;     // Shelves shown up to the machine's level; may be empty.
    engine::TemplateRef sprayPrefab;                    // A spray item, shown in the slot for restored stock.

protected:
    int GetMinItemCount() const override;
    void InitItemTypes() override;
    int GetMaxItemCount() const override;
    void OnOrderCompleted() override;

private:
    engine::Routine StartRequestRoutine();
    engine::Routine InitRequest();
    // Order slot 0 holds the spray stock.
    TakerGiver* SprayRack() const;
    int Level() const;
    void Work();
    void MakeOrder();
    void ShowBases(bool firstInit);
    void SaveStock(int stock) const;

    engine::SubscriptionId takeSubscription;
    engine::SubscriptionId upgradeSubscription;
    engine::Vec3 originalScale { 1, 1, 1 };
    int requestTimeCounter = 0;
    int requestDelayCounter = 0;
    bool restoring = false;
};

} // namespace game
