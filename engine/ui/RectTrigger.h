#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/ui/UITypes.h"

namespace engine {

template <typename T>
class ComponentType;
class Canvas;
class RectTrigger;
class UIRect;
struct TopDownView;

// Implemented by components that react when their element's trigger rectangle touches another one (a flying coin
// reaching the coin box). Matched by the other side's tag and components, like trigger volumes.
class RectContactHandler {
public:
    virtual ~RectContactHandler() = default;
    virtual void OnRectTriggerEnter(RectTrigger& other) = 0;
    virtual void OnRectTriggerStay(RectTrigger& other) { (void)other; }
    virtual void OnRectTriggerExit(RectTrigger& other) { (void)other; }
};

// A 2D trigger on a HUD element: its screen rectangle (the element's, or a size of its own), checked against every
// other active trigger after FixedUpdate each frame. Enter fires at the first check that finds two overlapping (also
// for one made, moved or enabled on top of the other), stay at every later one, exit at the first check that finds
// them apart; disabling, deactivating or destroying either side ends the contact without an exit. Handlers on both
// objects hear it.
class RectTrigger final : public Component {
public:
    static void Describe(ComponentType<RectTrigger>& type);
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // The area on the screen, as an axis-aligned box in pixels.
    Rect2 ScreenArea() const;
    // The same, given its rect's laid-out size and the canvas that draws it (the UI's layout pass knows both).
    Rect2 ScreenAreaIn(const TopDownView& view, const UIRect& rect, Vec2 rectSize, const Canvas* canvas) const;

    Vec2 size;   // Canvas units; zero uses the element's rectangle.
    Vec2 offset; // Canvas units from the element's centre.
};

} // namespace engine
