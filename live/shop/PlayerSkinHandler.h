#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class FieldOfView;

// On each skin model of the player: while the Halloween event's switch is on, the model holds its swatter exactly while
// a cockroach is in the player's view.
class PlayerSkinHandler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<PlayerSkinHandler>& type);

    // Finds the field of view among the model's parents.
    void Start() override;
    void Update() override;

    engine::Ref<engine::Object> flyKiller; // The swatter the model holds; may be null.

private:
    engine::Ref<FieldOfView> fieldOfView;
};

} // namespace game
