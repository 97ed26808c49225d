#pragma once

#include <string>
#include <vector>

#include "core/GameTypes.h"
#include "engine/core/KeptKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class GeneralCustomerIntract;

// The service point of a block: what kind of point it is, the seats customers are sent to, and where a cleaner
// stands to wash it. Whether customers were eating here when the game was left is saved under the object's name
// + "_HasCustomer", so the customer manager can seat them again at the next start.
class Station final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Station>& type);

    // Saved flag (1/0, absent reads 0); the block's trash generator writes it whenever it is switched on or off.
    bool HasCustomer() const;
    void SetHasCustomer(bool value);

    StationType stationType = StationType::Table; // Customers stay at Table and SunBed stations.
    // The seats in seat order; their number is the block's seat count. For a line (CustomerQ) the end point of the
    // first seat is place 0 of the line.
    std::vector<engine::Ref<GeneralCustomerIntract>> customerDestinations;
    engine::Ref<engine::Object> assistantDestination; // Where a cleaner stands to wash the block; may be null.

private:
    const std::string& HasCustomerKey() const;

    mutable engine::KeptKey hasCustomerKey; // "<name>_HasCustomer", written as customers come and go.
};

} // namespace game
