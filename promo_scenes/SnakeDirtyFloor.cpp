/*
 * Keeps a paint grid in which painted cells mean dirt, and erases it under the cleaners. Awake
 * builds the grid and points the counter at it; each Update clears the discs first and reads the
 * share left afterwards. Without a grid Update does nothing.
 */
#include "promo_scenes/SnakeDirtyFloor.h"

#include <cmath>
#include <utility>

#include "engine/anim/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnakeDirtyFloor);

void SnakeDirtyFloor::Describe(engine::ComponentType<SnakeDirtyFloor>& type)
{
    type.Field("sizeX", &SnakeDirtyFloor::sizeX)
        .Field("sizeZ", &SnakeDirtyFloor::sizeZ)
        .Field("cellsPerUnit", &SnakeDirtyFloor::cellsPerUnit)
        .Field("cleanRadius", &SnakeDirtyFloor::cleanRadius)
        .Field("cleaners", &SnakeDirtyFloor::cleaners)
        .Field("dirtTint", &SnakeDirtyFloor::dirtTint);
}

void SnakeDirtyFloor::Awake()
{
    const engine::Vec3 centre = Transform().Position();
    engine::PaintLayerSettings settings;
    // The object stands at the centre while the grid starts at a corner: centre x 0 and sizeX 20
    // give originX -10.
    settings.originX = centre.x - sizeX * 0.5f;
    settings.originZ = centre.z - sizeZ * 0.5f;
    settings.sizeX = sizeX;
    settings.sizeZ = sizeZ;
    settings.cellsPerUnit = cellsPerUnit;
    settings.height = centre.y;
    engine::Result<std::unique_ptr<engine::PaintLayer>> created = engine::PaintLayer::Create(std::move(settings));
    // A grid the settings cannot make leaves a floor without dirt: the counter then reads 0 and no bag is made.
    if (created)
        layer = std::move(created.Value());
    // The counter gets a plain pointer while layer keeps ownership; layer is declared first in the
    // class, so it is destroyed after the counter.
    channelCounter.Watch(layer.get());
}

void SnakeDirtyFloor::Update()
{
    if (layer == nullptr)
        return;
    engine::PaintBrush brush;
    brush.radius = cleanRadius;
    brush.channel = "alpha";
    brush.op = engine::PaintOp::Clear;
    for (const engine::Ref<engine::Object>& cleaner : cleaners) {
        const engine::Object* o = cleaner.Get();
        if (o == nullptr || !o->ActiveInHierarchy())
            continue;
        const engine::Vec3 at = o->Position();
        brush.center = { at.x, layer->Height(), at.z };
        layer->ApplyBrush(brush);
    }
    const float ratio = DirtRatio();
    // shownRatio starts at -1, outside 0..1, so the first Update writes the alpha and later ones
    // do so only on a change.
    if (ratio != shownRatio) {
        shownRatio = ratio;
        if (engine::MeshRenderer* tint = dirtTint.Get())
            tint->SetAlpha(ratio);
    }
}

} // namespace game
