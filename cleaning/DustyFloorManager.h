#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The dusty floor of a restaurant scene. While the floor counts as dusty, customers are not seated.
// FIXME: only the dusty flag and the game-wide first-cleaning flag exist so far; the dust, the floor washer and the
// clean bot's runs come with the cleaning work.
class DustyFloorManager final : public engine::Component {
public:
    static inline engine::StaticInstance<DustyFloorManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // True until the player has finished a hand cleaning of a dusty floor anywhere in the game (saved
    // "FirstDustyFloor", 1 while absent).
    static bool FirstDustyFloor();
    static void SetFirstDustyFloor(bool value);

    bool FloorIsDirty = false; // True while the floor counts as dusty.
};

} // namespace game
