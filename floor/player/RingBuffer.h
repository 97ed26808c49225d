#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// Footprints: every `delta` units walked, one print of `footStepParticle`, `gap` to the right of the centre line, then
// to the left, and so on, turned to the walker's heading. A player walking 3.5 units straight leaves three prints.
// RingBuffer leaves none while the player is in water; RingBufferHome has no water test. The restaurants' player,
// which can wade into the pond, carries RingBuffer, so no shipped scene carries RingBufferHome.
class RingBuffer : public engine::Component {
public:
    static void Describe(engine::ComponentType<RingBuffer>& type);
    void Start() override;
    void Update() override;

    engine::Ref<engine::ParticleSystem> footStepParticle; // May be null: nothing is printed.
    float delta = 1.0f;  // Units walked between two prints.
    float gap = 0.5f;    // Units of a print from the centre line.
    engine::Vec3 lastEmit; // Where the last print was made.
    int dir = 1;         // Side of the next print: 1 right, -1 left.

protected:
    virtual bool SkipsWater() const { return true; }
};

class RingBufferHome final : public RingBuffer {
public:
    static void Describe(engine::ComponentType<RingBufferHome>& type);

protected:
    bool SkipsWater() const override { return false; }
};

} // namespace game
