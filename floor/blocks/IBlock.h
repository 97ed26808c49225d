#pragma once

namespace game {

// What a buy point opens once it has been paid for: a block, or an older always-open zone.
class IBlock {
public:
    virtual ~IBlock() = default;

    // The purchase: effects, stars, saved flags, the next buy points.
    virtual void UnlockBuilding() = 0;
};

} // namespace game
