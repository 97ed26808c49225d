#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class UpgradeManager;

// The upgrade panel with its rows of tracks.
// FIXME: only the player's upgrade state, which the HUD's badge reads, exists so far; the panel builds no rows.
class UpgradePanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UpgradePanel>& type);

    // Gives the player row the player's upgrade state and binds the rows' buttons. There are no rows yet.
    void InstantiateRows();

    engine::Ref<UpgradeManager> playerUpgradeManager; // The player's upgrade state; may be null.
    int rowsMade = 0;                                 // How often the rows were made (once per HUD start).
};

} // namespace game
