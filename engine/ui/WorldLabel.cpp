/*
 * Finds where a label stands: Anchor picks the world point, and the ScreenPosition overloads carry
 * it through a view to pixels.
 */
#include "engine/ui/WorldLabel.h"

#include "engine/view/TopDownView.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(WorldLabel);

void WorldLabel::Describe(ComponentType<WorldLabel>& type)
{
    type.Field("text", &WorldLabel::text).Field("offset", &WorldLabel::offset).Field("fontSize", &WorldLabel::fontSize);
    type.Field("color", &WorldLabel::color).Field("background", &WorldLabel::background);
    type.Field("target", &WorldLabel::target);
    type.Method("SetText", &WorldLabel::SetText);
}

Vec3 WorldLabel::Anchor() const
{
    const Object* followed = target.Get();
    if (followed == nullptr)
        followed = &GetObject();
    // The offset is added along the world's axes, so turning the followed object does not swing
    // the label around it.
    return followed->Position() + offset;
}

Vec2 WorldLabel::ScreenPosition(const TopDownView& view) const
{
    return view.WorldToScreen(Anchor());
}

Vec2 WorldLabel::ScreenPosition() const
{
    // Works the view out anew on each call; to place many labels, build it once and pass it to the
    // other overload.
    return ScreenPosition(TopDownView::Main(GetWorld()));
}

} // namespace engine
