#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"

namespace game {

// How a buy point is paid for.
enum class BuilderType { MoneyBased = 0, AdBased, Locked };
// What a buy point builds.
enum class BuildingType { RelaxPosition = 0, Assistant, TrashBin, Zone, VIPZone, NewArea, Other };

// A buy point: the spot in front of a block on sale, where the player pays the block's cost.
// FIXME: only the price fields that the cheapest-buy-point search reads exist so far.
class Builder final : public engine::Component {
public:
    BuildingType buildingType = BuildingType::RelaxPosition; // Assistant and Other are left out of price searches.
    int cost = 0;                                            // Base price in the currency; 0 for a free one.
    CurrencyType currency = CurrencyType::Money;             // The wallet paid from.
};

} // namespace game
