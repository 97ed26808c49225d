#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The run-long service that pays the player for the time the game was closed. A later copy removes itself.
class OfflineEarningManager final : public engine::Component {
public:
    static inline engine::StaticInstance<OfflineEarningManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The offline-earning check the hub starts on this service at every scene start. It returns nothing and never
    // fails; as yet it offers nothing.
    engine::Routine _ShowOfflineEarningPanel();
};

} // namespace game
