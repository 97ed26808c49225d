#pragma once

#include <string>

#include "engine/math/Vector.h"

namespace engine {

class Object;

// What the renderer shows of an object's effects, materials and variants, on top of its visual: a colour the shape
// is multiplied by (a material's colour and alpha), sparks while an effect plays, and the name of the variant shown.
struct VisualState final {
    Color tint { 1, 1, 1, 1 };
    bool isEmitting = false;
    Color particleColor { 1, 0.9f, 0.4f, 1 };
    std::string variant;
    bool isHidden = false; // A renderer component switched off.
};

// Implemented by components whose state shows on their object.
class VisualStateSource {
public:
    virtual ~VisualStateSource() = default;
    virtual void AddVisualState(VisualState& state) const = 0;
};

// The state of the object's components: its model renderer (MeshRenderer: switched off hides the shape, else the
// main material's colour and alpha tint it), a playing ParticleSystem (sparks in its start colour), the shown
// ModelVariant (its name by the label) and any VisualStateSource.
VisualState VisualStateOf(const Object& object);
// Whether a particle effect plays on the object (shown even where the object has no shape of its own).
bool HasPlayingEffect(const Object& object);

} // namespace engine
