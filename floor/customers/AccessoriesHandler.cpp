/*
 * Creates one randomly picked template as a child of its object when the component starts, and
 * places it at the parent's origin.
 */
#include "floor/customers/AccessoriesHandler.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AccessoriesHandler);

void AccessoriesHandler::Describe(engine::ComponentType<AccessoriesHandler>& type)
{
    type.Field("objects", &AccessoriesHandler::objects);
}

void AccessoriesHandler::Start()
{
    if (objects.empty())
        return;
    // The upper bound is excluded, so three templates give an index of 0, 1 or 2.
    const auto pick = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(objects.size())));
    if (engine::Object* made = engine::Instantiate(GetWorld(), objects[pick], &GetObject()))
        made->SetLocalPosition({ 0, 0, 0 });
}

} // namespace game
