#pragma once

namespace game {

// An enemy of the Halloween event, as the player's field of view sees it.
class IEnemy {
public:
    virtual ~IEnemy() = default;

    // In the player's view this frame (called every frame while it is).
    virtual void OnPlayerEnter() = 0;
    // In view the frame before, not now.
    virtual void OnPlayerExit() = 0;
};

} // namespace game
