#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Collider;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A tutorial marker that goes away once the player has walked into it.
class DestoryOnPlayerEnter final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DestoryOnPlayerEnter>& type);

    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace game
