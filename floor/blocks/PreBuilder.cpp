/*
 * Puts the parent block's buy point on sale once the pile has no children left, or earlier when
 * something leaves its trigger and builderShouldUnlock is set. A routine begun in Start watches
 * the child count, and GenerateTrash adds pieces as children, so they count too.
 */
#include "floor/blocks/PreBuilder.h"

#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PreBuilder);

void PreBuilder::Describe(engine::ComponentType<PreBuilder>& type)
{
    type.Field("trashPrefabs", &PreBuilder::trashPrefabs)
        .Field("range", &PreBuilder::range)
        .Field("parentBlock", &PreBuilder::parentBlock)
        .Field("builderShouldUnlock", &PreBuilder::builderShouldUnlock);
    type.Method("GenerateTrash", &PreBuilder::GenerateTrash);
}

void PreBuilder::Start()
{
    StartRoutine(WaitUntilCleared());
}

engine::Routine PreBuilder::WaitUntilCleared()
{
    // Checked every 0.2 s. A pile that starts empty skips the wait and unlocks straight away.
    while (GetObject().ChildCount() > 0)
        co_await engine::WaitSeconds(0.2);
    if (Block* block = parentBlock.Get())
        block->UnlockBuilder(true);
}

void PreBuilder::OnTriggerExit(engine::Collider& other)
{
    (void)other;
    if (!builderShouldUnlock)
        return;
    if (Block* block = parentBlock.Get())
        block->UnlockBuilder(true);
}

void PreBuilder::GenerateTrash()
{
    if (trashPrefabs.empty())
        return;
    const engine::TemplateRef& pick
        = trashPrefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(trashPrefabs.size())))];
    engine::Object* piece = engine::Instantiate(GetWorld(), pick, &GetObject());
    if (piece == nullptr)
        return;
    const engine::Vec2 point = engine::Random::InsideUnitCircle();
    // The circle's y becomes the local z: the point (0.5, -0.2) with a range of 2 lands at (1, 0,
    // -0.4).
    piece->SetLocalPosition({ point.x * range, 0.0f, point.y * range });
}

} // namespace game
