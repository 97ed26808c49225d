#pragma once

#include "engine/scene/Component.h"

namespace game {

// The dusty floor of a restaurant.
// FIXME: only the game-wide first-cleaning flag that the clean bot's upgrade stand reads exists so far; the dust, the
// floor washer and the clean bot's runs come with the cleaning work.
class DustyFloorManager final : public engine::Component {
public:
    // True until the player has finished a hand cleaning of a dusty floor anywhere in the game (saved
    // "FirstDustyFloor", 1 while absent).
    static bool FirstDustyFloor();
    static void SetFirstDustyFloor(bool value);
};

} // namespace game
