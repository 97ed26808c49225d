#pragma once

namespace game {

// A character that swims: water volumes and the dry ground inside them tell it whether it is in water.
class IWaterAnim {
public:
    virtual ~IWaterAnim() = default;
    virtual bool InWater() const = 0;
    virtual void InWater(bool inWater) = 0;
};

} // namespace game

namespace game {

// What a water volume asks of a customer besides InWater: its swim and walk poses, and leaving the water (which
// changes nothing for a customer lying on a sun bed).
class ISwimmingCustomer {
public:
    virtual ~ISwimmingCustomer() = default;
    virtual void SwimAnimation() = 0;
    virtual void WalkAnimation() = 0;
    virtual void ExitWater() = 0;
};

} // namespace game
