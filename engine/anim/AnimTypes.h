#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vector.h"

namespace engine {

template <typename R>
class RecordType;

enum class AnimatorParameterType : uint8_t { Bool, Float, Int, Trigger };

// One named value of an animator. Bools and triggers use isSet; a trigger stays set until a state consumes it or it
// is reset.
struct AnimatorParameter final {
    static void Describe(RecordType<AnimatorParameter>& type);

    std::string name {};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    bool isSet = false;
    float floatValue = 0.0f;
    int intValue = 0;
    int timesTriggered = 0; // Triggers: how often SetTrigger was called since the animator woke.
};

// A moment of a clip at which the animator calls a named method of its object, with an optional argument.
struct AnimationEvent final {
    static void Describe(RecordType<AnimationEvent>& type);

    float time = 0.0f; // Seconds from the clip's start.
    std::string function {};
    int intParameter = 0;
    float floatParameter = 0.0f;
    std::string stringParameter {};
};

struct AnimationClip final {
    static void Describe(RecordType<AnimationClip>& type);

    std::string name {};
    float length = 1.0f; // Seconds.
    bool loop = true;    // A clip that does not loop holds its last frame.
    std::vector<AnimationEvent> events {};
};

// A state of the animator's small state machine: it plays a clip and is entered from any other state when its
// parameter asks for it. A trigger (which the state consumes) interrupts anything, and its state plays its clip once
// and returns to the default state. A bool that is true enters its state unless a trigger's state is playing; when
// the bool turns false the animator returns to the default state. A state without a parameter is entered only by
// Play or as the default (the first state).
struct AnimatorState final {
    static void Describe(RecordType<AnimatorState>& type);

    std::string name {};
    std::string clip {};      // Name of one of the animator's clips; empty plays nothing.
    std::string parameter {}; // Trigger or bool that enters the state; empty for none.
};

// A material slot of a renderer: a name the renderer may show (or swap to) and a colour with alpha.
struct Material final {
    static void Describe(RecordType<Material>& type);

    std::string name {};
    Color color { 1, 1, 1, 1 };
};

// One emission of a particle system, as the renderer may show it.
struct ParticleEmission final {
    Vec3 position {};
    Quat rotation {};
    int count = 1;
};

} // namespace engine
