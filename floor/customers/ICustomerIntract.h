#pragma once

namespace engine {
class Object;
}

namespace game {

class Station;

// A place a customer is sent to and stays at: a seat of a table or sun bed, or a toilet. The customer walks to
// Transform(); a customer seated again after a restart is placed at CustomerEndPointTransform().
class ICustomerIntract {
public:
    virtual ~ICustomerIntract() = default;
    // The seat's own object, the walking target.
    virtual engine::Object& Transform() const = 0;
    // The exact seated pose; the seat's own object when none is set.
    virtual engine::Object& CustomerEndPointTransform() const = 0;
    // The station of the seat's block; null when the seat lies under no station.
    virtual Station* GetStation() const = 0;
};

} // namespace game
