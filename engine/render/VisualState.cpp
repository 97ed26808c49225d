/*
 * Walks an object's components in their order and folds what each one shows into a single state.
 * Where two components set the same value the later one wins, but nothing here clears a flag once
 * it is set.
 */
#include "engine/render/VisualState.h"

#include <memory>

#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ModelVariant.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

VisualState VisualStateOf(const Object& object)
{
    VisualState state;
    for (const std::unique_ptr<Component>& c : object.Components()) {
        // Dead components can still be in the list and must not show.
        if (!c->IsAlive())
            continue;
        // A switched-off model renderer hides the model; an enabled one tints it with its main material.
        if (const MeshRenderer* mesh = dynamic_cast<const MeshRenderer*>(c.get())) {
            // Tested before the check for active components below, which would skip a switched-off
            // renderer and leave the model visible. One switched-off renderer hides the object
            // even if another is enabled.
            if (!mesh->IsEnabled())
                state.isHidden = true;
            else
                state.tint = mesh->MainColor();
            continue;
        }
        if (!c->IsActiveAndEnabled())
            continue;
        if (const ParticleSystem* effect = dynamic_cast<const ParticleSystem*>(c.get())) {
            if (effect->IsPlaying()) {
                state.isEmitting = true;
                state.particleColor = effect->startColor;
            }
        } else if (const ModelVariant* variant = dynamic_cast<const ModelVariant*>(c.get())) {
            state.variant = variant->Current();
        } else if (const VisualStateSource* source = dynamic_cast<const VisualStateSource*>(c.get())) {
            // A source sees what earlier components have set and may change it; components after
            // it can still overwrite its values.
            source->AddVisualState(state);
        }
    }
    return state;
}

// Stops at the first playing effect, without building a whole state.
bool HasPlayingEffect(const Object& object)
{
    for (const std::unique_ptr<Component>& c : object.Components()) {
        const ParticleSystem* effect = dynamic_cast<const ParticleSystem*>(c.get());
        if (effect != nullptr && effect->IsActiveAndEnabled() && effect->IsPlaying())
            return true;
    }
    return false;
}

} // namespace engine
