#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class Block;
class TrashGenerator;

// A simple seat that only drives its block's trash generator: a customer sent to this block's station starts its
// stay here and, 1 s later, the generator; when that customer leaves, the generator stops and the block is free.
// Contacts by anything that is not a customer are ignored. The shipped tables seat their customers on
// GeneralCustomerIntract seats; a block with this simple seat would be one more seating block, changing every
// restaurant's stars and seat counts, so no shipped scene carries it.
class TrashGeneratorCustomerIntract final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TrashGeneratorCustomerIntract>& type);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // Switches the trash generator on (not VIP).
    void Active();

private:
    engine::Ref<TrashGenerator> trashGen;
    engine::Ref<Block> block;
    engine::Ref<engine::Collider> targetedCustomer;
};

// A swinging door: anything but the player that walks in turns it open (-45 degrees about z in 0.2 s); it swings
// shut when the last of them has left.
class Door final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Door>& type);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    bool IsOpen() const { return !workers.empty(); }

    engine::Ref<engine::Object> movingDoor; // The leaf that turns; the door's own object when null.

private:
    engine::Object& Leaf();

    std::vector<engine::Ref<engine::Collider>> workers;
    engine::Vec3 currentAngle; // The closed rotation, in degrees.
};

// A swing: angle = angleOffset + maxAngleDeflection x sin((time since start + timeOffset - time) x speed), applied
// to each axis whose component of `axis` is not zero. While paused it only remembers the moment, so it swings on
// from its start phase when it resumes.
class Pendulum final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Pendulum>& type);

    void Update() override;

    float angleOffset = 0.0f;
    float timeOffset = 0.0f;
    float maxAngleDeflection = 20.0f;
    float speedOfPendulum = 1.0f;
    bool pause = false;
    engine::Vec3 axis { 0, 0, 1 };
    float time = 0.0f;
};

// A hammock swings only while someone lies in it: every 10th frame its pendulum is paused exactly while the block
// is not busy.
class HammockAnimation final : public engine::Component {
public:
    static void Describe(engine::ComponentType<HammockAnimation>& type);

    void Update() override;

    engine::Ref<Pendulum> pend;
    engine::Ref<Block> block;
};

} // namespace game
