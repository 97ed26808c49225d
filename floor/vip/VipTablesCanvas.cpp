#include "floor/vip/VipTablesCanvas.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VipTablesCanvas);

void VipTablesCanvas::Describe(engine::ComponentType<VipTablesCanvas>& type)
{
    type.Field("canvas", &VipTablesCanvas::canvas);
}

void VipTablesCanvas::Awake()
{
    if (canvas.Get() == nullptr)
        canvas = engine::Ref<engine::Canvas>(GetObject().GetComponent<engine::Canvas>());
    // Nothing more to set: a world-space canvas is always seen through the main camera, and a top-down view has no
    // panel distance.
}

} // namespace game
