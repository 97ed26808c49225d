/*
 * Passes this piece to the vacuum head, but only for the volume the head currently collects with.
 * Touches by another object fail the address comparison and change nothing.
 */
#include "promo_scenes/SnakeCollectable.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "promo_scenes/SnakeStackManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnakeCollectable);

void SnakeCollectable::Describe(engine::ComponentType<SnakeCollectable>&) { }

void SnakeCollectable::OnTriggerEnter(engine::Collider& other)
{
    SnakeStackManager* head = SnakeStackManager::Instance();
    if (head == nullptr || head->CurrentCollectingVolume() != &other.GetObject())
        return;
    head->Take(GetObject(), GiverType::Player);
}

} // namespace game
