/*
 * Registers the trigger with the world's UI system while it is enabled and computes its box on the
 * screen. The box starts from the bounds of the element's corners, which a size and offset of its
 * own can replace and shift.
 */
#include "engine/ui/RectTrigger.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectTrigger);

void RectTrigger::Describe(ComponentType<RectTrigger>& type)
{
    type.Field("size", &RectTrigger::size).Field("offset", &RectTrigger::offset);
}

void RectTrigger::Awake()
{
    UIRect::Of(GetObject());
}

void RectTrigger::OnEnable()
{
    UISystem::Of(GetWorld()).Register(*this);
}

void RectTrigger::OnDisable()
{
    // Looks the system up and accepts null, unlike OnEnable, so disabling also works when the
    // world has no UI system to leave.
    if (UISystem* ui = UISystem::Find(GetWorld()))
        ui->Unregister(*this);
}

Rect2 RectTrigger::ScreenArea() const
{
    const UIRect& rect = UIRect::Of(GetObject());
    UISystem* ui = UISystem::Find(GetWorld());
    if (ui == nullptr)
        return {};
    return ScreenAreaIn(ui->View(), rect, rect.Size(), rect.RootCanvas());
}

Rect2 RectTrigger::ScreenAreaIn(const TopDownView& view, const UIRect& rect, Vec2 rectSize, const Canvas* canvas) const
{
    Rect2 bounds = rect.ScreenCornersIn(view, rectSize, canvas).Bounds();
    if (size.x <= 0.0f && size.y <= 0.0f && offset == Vec2 {})
        return bounds;
    // Screen pixels per canvas unit of this element: its scale already holds the canvas scale; a world-space
    // canvas's scale is in world units, seen at the view's zoom.
    Vec3 lossy = GetObject().LossyScale();
    Vec2 pixels { lossy.x, lossy.y };
    if (canvas != nullptr && canvas->renderMode == CanvasMode::WorldSpace)
        pixels = pixels * view.PixelsPerUnit();
    Vec2 centre = bounds.Center() + Vec2 { offset.x * pixels.x, offset.y * pixels.y };
    // With a size of 40 x 20, a scale of 2 and a centre at (300, 200), the area is 80 x 40 and its
    // lower corner lies at (260, 180).
    Vec2 area = size.x > 0.0f || size.y > 0.0f ? Vec2 { size.x * pixels.x, size.y * pixels.y } : bounds.size;
    return { centre - area * 0.5f, area };
}

} // namespace engine
