#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A prop of the staged scenes that swaps the player's car for a faster one: the old car's objects hide, the new
// car's show, the driving animation starts and the player runs 1.5 times as fast; the prop itself then hides.
class CarChange final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CarChange>& type);

    // Bound to a scene button or event.
    void ChangeCar();

    std::vector<engine::Ref<engine::Object>> oldCar; // Hidden.
    std::vector<engine::Ref<engine::Object>> newCar; // Shown.
    engine::Ref<engine::Animator> anim;              // Gets bool "Driving" = true; may be null.
};

} // namespace game
