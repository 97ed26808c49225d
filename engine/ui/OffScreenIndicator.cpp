/*
 * Computes, for each active IndicatorTarget in the world, where its box, arrow and distance text
 * belong on the screen. Marks only reads the scene and returns a fresh list, so it keeps no state
 * between calls. A target on screen yields at most a box at its own position, while one off screen
 * is moved to an inset edge along the line from the screen's centre.
 */
#include "engine/ui/OffScreenIndicator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quat.h"
#include "engine/view/TopDownView.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/IndicatorTarget.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(OffScreenIndicator);

void OffScreenIndicator::Describe(ComponentType<OffScreenIndicator>& type)
{
    type.Field("edgeMargin", &OffScreenIndicator::edgeMargin).Field("boxSize", &OffScreenIndicator::boxSize);
    type.Field("arrowSize", &OffScreenIndicator::arrowSize).Field("fontSize", &OffScreenIndicator::fontSize);
    type.Field("distanceFrom", &OffScreenIndicator::distanceFrom);
}

std::string OffScreenIndicator::DistanceText(float distance)
{
    // Negative distances become 0, and halves round up: 12.4 gives "12 m" and 12.5 gives "13 m".
    long whole = std::lround(std::max(0.0f, distance));
    return std::to_string(whole) + " m";
}

std::vector<OffScreenIndicator::Mark> OffScreenIndicator::Marks() const
{
    return Marks(TopDownView::Main(GetWorld()));
}

std::vector<OffScreenIndicator::Mark> OffScreenIndicator::Marks(const TopDownView& view) const
{
    std::vector<Mark> marks;
    // Margins and sizes are given for a screen 1920 high; at a height of 960 a margin of 80
    // becomes 40 pixels.
    float scale = view.screenSize.y / 1920.0f;
    float margin = edgeMargin * scale;
    Vec2 half = view.screenSize * 0.5f;
    const Object* from = distanceFrom.Get();
    Vec3 origin = from != nullptr ? from->Position() : view.center;

    for (IndicatorTarget* target : GetWorld().FindAll<IndicatorTarget>(false)) {
        if (!target->IsActiveAndEnabled())
            continue;
        Vec3 world = target->GetObject().Position();
        Mark m;
        m.target = Ref<IndicatorTarget>(target);
        m.color = target->color;
        m.targetScreen = view.WorldToScreen(world);
        m.isOnScreen = view.IsOnScreen(m.targetScreen);
        Vec3 flat = world - origin;
        // Height is dropped, so the distance is measured along the ground plane.
        flat.y = 0.0f;
        m.distance = flat.Length();
        m.distanceText = DistanceText(m.distance);
        if (m.isOnScreen) {
            m.position = m.targetScreen;
            m.showBox = target->showBox && target->boxOnScreen;
            // Arrow and distance are for off-screen targets, so without a box there is nothing to
            // show.
            if (!m.showBox)
                continue;
            marks.push_back(m);
            continue;
        }
        // Walk from the centre towards the object until the inset screen rectangle is left.
        Vec2 d = m.targetScreen - half;
        // Kept at 1 or more, so a margin larger than half the screen cannot turn the inset
        // rectangle inside out.
        float limitX = std::max(1.0f, half.x - margin);
        float limitY = std::max(1.0f, half.y - margin);
        // The nearer edge gives the smaller factor. With half (540, 960), limits 450 and 870 and d
        // (900, 300), t is min(0.5, 2.9) = 0.5 and the mark lands at (990, 1110). An axis with
        // almost no offset gets 1e9, so it does not decide and nothing is divided by zero.
        float t = std::min(std::fabs(d.x) > 1e-6f ? limitX / std::fabs(d.x) : 1e9f,
            std::fabs(d.y) > 1e-6f ? limitY / std::fabs(d.y) : 1e9f);
        m.position = half + d * t;
        m.arrowDegrees = std::atan2(d.y, d.x) * math::kRad2Deg;
        Vec2 dir = d.Normalized();
        // The arrow sits just outside the box, towards the edge.
        float hw = boxSize.x * 0.5f * scale;
        float hh = boxSize.y * 0.5f * scale;
        // The same edge test on the box; dir has unit length, so the result is a distance in
        // pixels.
        float toBorder = std::min(std::fabs(dir.x) > 1e-6f ? hw / std::fabs(dir.x) : 1e9f,
            std::fabs(dir.y) > 1e-6f ? hh / std::fabs(dir.y) : 1e9f);
        // Half the arrow is added because its position is its centre: a box 100 wide and an arrow
        // of 40, pointing right at scale 1, give 50 + 20 = 70.
        float reach = toBorder + arrowSize * 0.5f * scale;
        m.arrowPosition = m.position + dir * reach;
        m.showBox = target->showBox;
        m.showArrow = target->showArrow;
        m.showDistance = target->showDistance;
        marks.push_back(m);
    }
    return marks;
}

} // namespace engine
