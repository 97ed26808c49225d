/*
 * Registers the names by which the animation records' fields and the parameter types are known,
 * pairing each string with a member pointer or an enum value. The strings are independent of the
 * C++ identifiers, so renaming a member does not change its registered name.
 */
#include "engine/anim/AnimTypes.h"

#include "engine/scene/EnumTable.h"
#include "engine/scene/RecordType.h"

namespace engine {

// A new parameter type needs its own entry here, or it has no registered name.
ENGINE_REGISTER_ENUM(AnimatorParameterType, { "Bool", AnimatorParameterType::Bool },
    { "Float", AnimatorParameterType::Float }, { "Int", AnimatorParameterType::Int },
    { "Trigger", AnimatorParameterType::Trigger });

// timesTriggered is not registered: it counts calls since the animator woke, so it belongs to the
// running animator and not to the described record.
void AnimatorParameter::Describe(RecordType<AnimatorParameter>& type)
{
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("isSet", &AnimatorParameter::isSet)
        .Field("floatValue", &AnimatorParameter::floatValue)
        .Field("intValue", &AnimatorParameter::intValue);
}

void AnimationEvent::Describe(RecordType<AnimationEvent>& type)
{
    type.Field("time", &AnimationEvent::time)
        .Field("function", &AnimationEvent::function)
        .Field("intParameter", &AnimationEvent::intParameter)
        .Field("floatParameter", &AnimationEvent::floatParameter)
        .Field("stringParameter", &AnimationEvent::stringParameter);
}

void AnimationClip::Describe(RecordType<AnimationClip>& type)
{
    type.Field("name", &AnimationClip::name)
        .Field("length", &AnimationClip::length)
        .Field("loop", &AnimationClip::loop)
        .Field("events", &AnimationClip::events);
}

void AnimatorState::Describe(RecordType<AnimatorState>& type)
{
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("parameter", &AnimatorState::parameter);
}

void Material::Describe(RecordType<Material>& type)
{
    type.Field("name", &Material::name).Field("color", &Material::color);
}

} // namespace engine
