#pragma once

#include "engine/scene/Component.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class Block;
class Customer;

// A toilet's door: it swings open for its user and shuts the doorway to the player while the toilet is occupied.
class ToiletDoor final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ToiletDoor>& type);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Ref<engine::Object> movingDoor;
    engine::Ref<Block> block;
    engine::Ref<engine::Collider> doorCollider;

private:
    void Turn(float zDegrees);

    engine::Vec3 currentAngle {};
    engine::Ref<engine::Collider> customerCollider;
};

} // namespace game
