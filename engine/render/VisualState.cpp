#include "engine/render/VisualState.h"

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {

VisualState VisualStateOf(const Object& object)
{
    VisualState state;
    for (const std::unique_ptr<Component>& c : object.Components()) {
        if (!c->IsActiveAndEnabled())
            continue;
        if (const VisualStateSource* source = dynamic_cast<const VisualStateSource*>(c.get()))
            source->AddVisualState(state);
    }
    return state;
}

} // namespace engine
