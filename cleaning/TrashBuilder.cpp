/*
 * Scatters random trash pieces as children of its own object and counts them by those children.
 * Start strews once through SpawnTrashOnPlane, which measures the area at that moment, while
 * GenerateTrash works from the footprint that Awake stored in x and z. Both check their input and
 * then hand each position to Spawn, which picks template and rotation.
 */
#include "cleaning/TrashBuilder.h"

#include "engine/anim/MeshRenderer.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashBuilder);

namespace {

constexpr float kAboveArea = 0.1f;

engine::Quat RandomRotation()
{
    return engine::Quat::Euler(engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
        engine::Random::Range(0.0f, 360.0f));
}

} // namespace

void TrashBuilder::Describe(engine::ComponentType<TrashBuilder>& type)
{
    type.Field("trashes", &TrashBuilder::trashes)
        .Field("trashesBig", &TrashBuilder::trashesBig)
        .Field("spawnArea", &TrashBuilder::spawnArea)
        .Field("marginFactor", &TrashBuilder::marginFactor)
        .Field("trashScale", &TrashBuilder::trashScale)
        .Field("trashCount", &TrashBuilder::trashCount);
    type.Method("SpawnTrashOnPlane", &TrashBuilder::SpawnTrashOnPlane)
        .Method("GenerateTrash", &TrashBuilder::GenerateTrash);
}

void TrashBuilder::Awake()
{
    const engine::Vec3 size = AreaSize();
    x = size.x;
    z = size.z;
}

void TrashBuilder::Start()
{
    SpawnTrashOnPlane();
}

engine::Vec3 TrashBuilder::AreaSize() const
{
    const engine::MeshRenderer* area = spawnArea.Get();
    if (area == nullptr)
        return {};
    const engine::Object& surface = area->GetObject();
    // Absolute scales keep the extents positive on a mirrored object: a size of 10 at scale -2
    // gives 20, not -20.
    const engine::Vec3 scale = surface.LossyScale();
    return engine::Vec3::Scale(surface.visual.size, { engine::Mathf::Abs(scale.x), engine::Mathf::Abs(scale.y),
                                                        engine::Mathf::Abs(scale.z) });
}

void TrashBuilder::SpawnTrashOnPlane()
{
    const engine::MeshRenderer* area = spawnArea.Get();
    if (area == nullptr || trashes.empty() || trashCount <= 0)
        return;
    const engine::Vec3 size = AreaSize();
    const engine::Vec3 centre = area->GetObject().Position();
    // Half the width left after the margin on both sides: width 20 with marginFactor 0.1 gives (20
    // - 4) / 2 = 8, so pieces land between centre.x - 8 and centre.x + 8.
    const float hx = (size.x - size.x * marginFactor * 2.0f) * 0.5f;
    const float hz = (size.z - size.z * marginFactor * 2.0f) * 0.5f;
    for (int i = 0; i < trashCount; ++i) {
        Spawn({ engine::Random::Range(centre.x - hx, centre.x + hx), centre.y + kAboveArea,
                  engine::Random::Range(centre.z - hz, centre.z + hz) },
            true);
    }
}

void TrashBuilder::GenerateTrash()
{
    if (trashes.empty() || trashCount <= 0)
        return;
    const engine::Vec3 origin = GetObject().Position();
    for (int i = 0; i < trashCount; ++i)
        Spawn({ origin.x + engine::Random::Range(-x, x), kAboveArea, origin.z + engine::Random::Range(-z, z) }, false);
}

void TrashBuilder::Spawn(engine::Vec3 position, bool rescale)
{
    // Both callers return early on an empty template list, and the indexing here relies on it.
    const engine::TemplateRef& chosen = trashes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(trashes.size())))];
    engine::Object* piece = engine::Instantiate(GetWorld(), chosen, &GetObject(), position, RandomRotation());
    // A null result costs only this one piece; the callers' loops go on.
    if (piece != nullptr && rescale)
        piece->SetLocalScale({ trashScale, trashScale, trashScale });
}

int TrashBuilder::TrashLeft() const
{
    // Any other child put under this object would count as trash too.
    return static_cast<int>(GetObject().ChildCount());
}

} // namespace game
