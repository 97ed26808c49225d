#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The run-long skin and pet shop. A later copy removes itself.
class ShopManager final : public engine::Component {
public:
    static inline engine::StaticInstance<ShopManager> instance;

    void Awake() override;
    void OnDestroy() override;

    // Marks every shop item tied to the current restaurant as unlocked. Called by the hub at every scene start; it
    // never fails. The shop lists no items yet, so nothing is marked.
    void UnlockCurrentAreaSkins();
};

} // namespace game
