/*
 * Looks up the particle system and the main camera once, in Awake, and joins them; a later change
 * of main camera is not followed here.
 */
#include "floor/misc/SetLocalSimulationSpace.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SetLocalSimulationSpace);

void SetLocalSimulationSpace::Describe(engine::ComponentType<SetLocalSimulationSpace>& type)
{
    (void)type;
}

void SetLocalSimulationSpace::Awake()
{
    engine::ParticleSystem* particles = GetObject().GetComponent<engine::ParticleSystem>();
    engine::Camera* main = engine::Camera::Main();
    // If either is absent, the particle system's simulation space is left as it was.
    if (particles != nullptr && main != nullptr)
        particles->SetCustomSimulationSpace(&main->GetObject());
}

} // namespace game
