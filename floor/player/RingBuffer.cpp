/*
 * Leaves alternating left and right prints behind a walker. Update measures the straight distance
 * from lastEmit and, once it exceeds delta, emits one print, flips the side and restarts the
 * measurement from the walker's position. The derived class changes just the water test, through
 * SkipsWater.
 */
#include "floor/player/RingBuffer.h"

#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/player/CharacterMovement.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RingBuffer);
ENGINE_REGISTER_COMPONENT(RingBufferHome);

void RingBuffer::Describe(engine::ComponentType<RingBuffer>& type)
{
    type.Field("footStepParticle", &RingBuffer::footStepParticle)
        .Field("delta", &RingBuffer::delta)
        .Field("gap", &RingBuffer::gap)
        .Field("dir", &RingBuffer::dir);
}

void RingBufferHome::Describe(engine::ComponentType<RingBufferHome>& type)
{
    type.Inherit<RingBuffer>();
}

void RingBuffer::Start()
{
    lastEmit = Transform().Position();
}

void RingBuffer::Update()
{
    const engine::Vec3 position = Transform().Position();
    if (engine::Vec3::Distance(lastEmit, position) <= delta)
        return;
    if (SkipsWater()) {
        // Returning here keeps lastEmit at its old place, so a walker who leaves the water more
        // than delta away from it prints at once.
        const CharacterMovement* player = CharacterMovement::Instance.Get();
        if (player != nullptr && player->InWater())
            return;
    }
    if (engine::ParticleSystem* prints = footStepParticle.Get()) {
        float yaw = std::fmod(Transform().EulerAngles().y, 360.0f);
        // fmod keeps the sign of its input: a yaw of -90 stays -90 and becomes 270 here.
        if (yaw < 0.0f)
            yaw += 360.0f;
        prints->Emit(position + Transform().Right() * (gap * static_cast<float>(dir)),
            engine::Quat::Euler(0.0f, yaw, 0.0f));
    }
    dir = -dir;
    lastEmit = position;
}

} // namespace game
