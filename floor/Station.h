#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The service point of a block: its kind, the seats customers take and where a cleaner worker stands.
// FIXME: only what the block registry reads (the kind and the number of seats) exists so far; seating comes with
// the customers.
class Station final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Station>& type);

    StationType stationType = StationType::Table;              // A Zone station marks a zone opening.
    std::vector<engine::Ref<engine::Object>> customerDestinations; // The seats in seat order; their number is the
                                                                   // block's seat count.
    engine::Ref<engine::Object> assistantDestination;          // Where a cleaner worker stands; may be null.
};

} // namespace game
