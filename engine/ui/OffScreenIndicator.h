#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

template <typename T>
class ComponentType;
class IndicatorTarget;
class Object;
struct TopDownView;

// The layer that shows the off-screen markers: for every active IndicatorTarget whose object lies off screen, a
// box with the distance and an arrow, pinned to the screen's edge where the line from the screen's centre to the
// object leaves it. It holds no objects of its own; the renderer draws what Marks() gives.
class OffScreenIndicator final : public Component {
public:
    static void Describe(ComponentType<OffScreenIndicator>& type);

    struct Mark {
        Ref<IndicatorTarget> target;
        bool isOnScreen = false;
        Vec2 targetScreen;     // The object's point on the (unclamped) screen.
        Vec2 position;         // Where the box stands: at the edge off screen, on the object on screen.
        float arrowDegrees = 0; // From the screen's centre to the object, counter-clockwise from screen-right.
        Vec2 arrowPosition;     // The arrow's centre, between the box and the edge.
        float distance = 0;     // World units from distanceFrom (or the view's centre) to the object.
        std::string distanceText;
        bool showBox = false;
        bool showArrow = false;
        bool showDistance = false;
        Color color;
    };

    // The marks for this frame's view, in hierarchy order of the targets.
    std::vector<Mark> Marks(const TopDownView& view) const;
    std::vector<Mark> Marks() const;
    // "12 m": whole units, rounded.
    static std::string DistanceText(float distance);

    float edgeMargin = 90.0f;     // Pixels at the 1080 x 1920 reference between the screen's edge and the box's centre.
    Vec2 boxSize { 110.0f, 70.0f }; // Pixels at the reference.
    float arrowSize = 44.0f;       // Pixels at the reference.
    int fontSize = 28;             // Pixels at the reference.
    Ref<Object> distanceFrom;      // Distances are measured from this object (the player); null: the view's centre.
};

} // namespace engine
