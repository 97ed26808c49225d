#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Object;
}

namespace game {

// The small pile of service items the player carries in front.
// FIXME: only the carried list that the player's carry animations read exists so far.
class FrontStackManager final : public engine::Component {
public:
    // The first copy; a later copy stays alive without the instance.
    static inline engine::StaticInstance<FrontStackManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    static constexpr int kCapacity = 5;
    int GetCapacity() const { return kCapacity; }
    int GetCurrentStackCount() const { return static_cast<int>(objectStack.size()); }

    std::vector<engine::Ref<engine::Object>> objectStack; // The carried items, index 0 at the bottom.
};

} // namespace game
