/*
 * Makes two random draws in Start: one decides whether to act at all, the other picks the child to
 * activate.
 */
#include "floor/misc/RandomChildActive.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RandomChildActive);

void RandomChildActive::Describe(engine::ComponentType<RandomChildActive>& type)
{
    type.Field("childActivePercent", &RandomChildActive::childActivePercent);
}

void RandomChildActive::Start()
{
    // With 30, the draws 0 to 29 go on; with 0, none does.
    if (engine::Random::Range(0, 100) >= childActivePercent)
        return;
    engine::Object& self = GetObject();
    // Without children there is no valid index to draw.
    if (self.ChildCount() == 0)
        return;
    self.Child(static_cast<size_t>(engine::Random::Range(0, static_cast<int>(self.ChildCount()))))->SetActive(true);
}

} // namespace game
