#include "engine/ui/WorldLabel.h"

#include "engine/render/TopDownView.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

Vec3 WorldLabel::Anchor() const
{
    const Object* followed = target.Get();
    if (followed == nullptr)
        followed = &GetObject();
    return followed->Position() + offset;
}

Vec2 WorldLabel::ScreenPosition(const TopDownView& view) const
{
    return view.WorldToScreen(Anchor());
}

Vec2 WorldLabel::ScreenPosition() const
{
    return ScreenPosition(TopDownView::Main(GetWorld()));
}

} // namespace engine
