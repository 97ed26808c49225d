/*
 * Stores which named variant is selected and looks up its name, tolerating an index outside the
 * list.
 */
#include "engine/anim/ModelVariant.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(ModelVariant);

void ModelVariant::Describe(ComponentType<ModelVariant>& type)
{
    type.Field("variants", &ModelVariant::variants).Field("index", &ModelVariant::index);
    type.Method("SetIndex", &ModelVariant::SetIndex);
}

void ModelVariant::SetIndex(int value)
{
    // An empty list gives 0, not -1, because clamp needs its bounds in order. With three variants,
    // 7 becomes 2.
    const int last = variants.empty() ? 0 : static_cast<int>(variants.size()) - 1;
    index = std::clamp(value, 0, last);
}

const std::string& ModelVariant::Current() const
{
    // Static, so the returned reference outlives the call.
    static const std::string kNone;
    if (index < 0 || index >= static_cast<int>(variants.size()))
        return kNone;
    return variants[static_cast<size_t>(index)];
}

} // namespace engine
