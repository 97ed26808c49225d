#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The block registry of a restaurant scene.
// FIXME: only the developer button's unlock-all exists so far, and it has no blocks to open.
class BlockManager final : public engine::Component {
public:
    static inline engine::StaticInstance<BlockManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Opens every block of the scene at once (a developer button).
    void UnlockAllBlocks();
};

} // namespace game
