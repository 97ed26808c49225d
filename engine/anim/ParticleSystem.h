#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Object;
template <typename T>
class ComponentType;

// A particle effect as state the renderer may show: whether it plays, and the particles emitted by hand. A looping
// effect plays until stopped; one that does not loop stops by itself `duration` seconds after Play.
class ParticleSystem final : public Component {
public:
    static void Describe(ComponentType<ParticleSystem>& type);
    void OnEnable() override;

    void Play();
    // Stops emitting. Recorded emissions stay until Clear.
    void Stop();
    void Clear();
    bool IsPlaying() const;
    // Emits particles at the effect's own position, or at a given world position and rotation.
    void Emit(int count);
    void Emit(Vec3 position, Quat rotation, int count = 1);
    // Particles emitted by hand since the start (or the last Clear), and the most recent emissions (at most
    // kRecentEmissions, oldest first).
    int EmittedCount() const { return emittedCount; }
    const std::vector<ParticleEmission>& RecentEmissions() const { return recent; }
    // How many times Play was called.
    int PlayCount() const { return playCount; }

    // The object whose space the particles move in (null: the world).
    void SetCustomSimulationSpace(Object* space);
    Object* CustomSimulationSpace() const;

    static constexpr size_t kRecentEmissions = 32;

    bool playOnAwake = false; // Start playing each time the object becomes active.
    bool loop = true;
    float duration = 1.0f; // Seconds one run of a non-looping effect lasts.
    Color startColor { 1, 1, 1, 1 };

private:
    bool isPlaying = false;
    int64_t playStartMicros = 0;
    int emittedCount = 0;
    int playCount = 0;
    std::vector<ParticleEmission> recent;
    Ref<Object> simulationSpace;
};

} // namespace engine
