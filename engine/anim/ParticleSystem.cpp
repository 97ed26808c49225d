/*
 * Tracks whether an effect is playing and records particles emitted by hand. Play stores a start
 * time, and IsPlaying works out the end of a run from it on request, so no update is needed.
 */
#include "engine/anim/ParticleSystem.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ParticleSystem);

void ParticleSystem::Describe(ComponentType<ParticleSystem>& type)
{
    type.Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("startColor", &ParticleSystem::startColor);
    type.Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop)
        .Method("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::OnEnable()
{
    if (playOnAwake)
        Play();
}

void ParticleSystem::Play()
{
    isPlaying = true;
    playStartMicros = GetWorld().GameMicros();
    ++playCount;
}

void ParticleSystem::Stop()
{
    isPlaying = false;
}

void ParticleSystem::Clear()
{
    emittedCount = 0;
    recent.clear();
}

// The flag stays true after a run has ended by itself, so callers need this method, not the flag.
bool ParticleSystem::IsPlaying() const
{
    if (!isPlaying)
        return false;
    if (loop)
        return true;
    // A duration of 1.5 seconds gives 1500000; exactly that long after Play the effect no longer
    // counts as playing.
    const int64_t runMicros = static_cast<int64_t>(std::llround(static_cast<double>(duration) * 1e6));
    return GetWorld().GameMicros() - playStartMicros < runMicros;
}

void ParticleSystem::Emit(int count)
{
    Emit(GetObject().Position(), GetObject().Rotation(), count);
}

void ParticleSystem::Emit(Vec3 position, Quat rotation, int count)
{
    if (count <= 0)
        return;
    // Counts particles, while the list below holds one entry per call and drops its oldest at 32.
    emittedCount += count;
    if (recent.size() >= kRecentEmissions)
        recent.erase(recent.begin());
    recent.push_back(ParticleEmission { position, rotation, count });
}

void ParticleSystem::SetCustomSimulationSpace(Object* space)
{
    simulationSpace = Ref<Object>(space);
}

Object* ParticleSystem::CustomSimulationSpace() const
{
    return simulationSpace.Get();
}

} // namespace engine
