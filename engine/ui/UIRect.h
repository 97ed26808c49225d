#pragma once

#include <bit>
#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/math/TweenTargets.h"
#include "engine/ui/UITypes.h"

namespace engine {

template <typename T>
class ComponentType;
class Canvas;
class Object;
struct TopDownView;

// The rectangle of a UI element, laid out in its parent's rectangle: anchors (fractions of the parent, a point when
// both are equal, a stretch when they differ), a pivot (the fraction of its own rectangle that sits on the anchored
// position and that it scales and turns about), the anchored position and the size delta (the size itself for
// point anchors, the amount added to the stretched size otherwise). Units are canvas units.
//
// The object's local position and the anchored position describe the same place. Moving the object (a tween, a
// re-parent that keeps the world place) moves the anchored position with it; setting the anchored position moves the
// object at once; a parent that changes size (the window resized) carries its anchored children along.
class UIRect final : public Component, public AnchoredPositionTweenTarget {
public:
    static void Describe(ComponentType<UIRect>& type);
    // The rect of an object, added when missing.
    static UIRect& Of(Object& object);

    UIRect() { WatchStructure(); }
    void Awake() override;

    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 value);
    Vec2 TweenAnchoredPosition() const override { return AnchoredPosition(); }
    void SetTweenAnchoredPosition(Vec2 value) override { SetAnchoredPosition(value); }
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 value) { sizeDelta = value; }
    // The laid-out size in canvas units.
    Vec2 Size() const;
    // Sets the size delta so that the laid-out size becomes `size`.
    void SetSize(Vec2 size);
    void SetAnchors(Vec2 min, Vec2 max);
    // Fills the parent: anchors 0..1, no size delta, centred.
    void Stretch();

    // The rectangle in the object's own plane, the pivot at the origin.
    Rect2 LocalRect() const;
    // Where the rectangle lies on the screen. Screen-space canvases place it directly; a world-space canvas is seen
    // through the view, facing the screen.
    ScreenQuad ScreenCorners(const TopDownView& view) const;
    // The same, given the laid-out size and the canvas that draws the element (the UI's layout pass knows both).
    ScreenQuad ScreenCornersIn(const TopDownView& view, Vec2 size, const Canvas* canvas) const;
    // A screen point in the rectangle's own plane (pivot at the origin).
    Vec2 ScreenToLocal(Vec2 screen, const TopDownView& view) const;
    // The canvas that draws this element (the outermost one above it), or null outside any canvas.
    Canvas* RootCanvas() const;

    // Brings the object's local position and the anchored position together (done by the UI every frame).
    void Sync();
    // The same, given the parent rectangle's laid-out size and pivot (the UI's layout pass knows them); without a
    // parent rectangle the object's own place is the rect's.
    void SyncIn(bool hasParentRect, Vec2 parentSize, Vec2 parentPivot);
    // Whether SyncIn with these would find everything as its last run left it, the object at `place` (its local x
    // and y), and so change nothing. Bit for bit, so that a change between 0 and -0 counts and a NaN left in place
    // does not.
    bool IsSyncedFor(bool hasParentRect, Vec2 parentSize, Vec2 parentPivot, Vec2 place) const
    {
        return synced.isValid && synced.hasParentRect == hasParentRect && SameBits(synced.place, place)
            && SameBits(lastWritten, place) && SameBits(synced.anchoredPosition, anchoredPosition)
            && SameBits(synced.parentSize, parentSize) && SameBits(synced.parentPivot, parentPivot)
            && SameBits(synced.anchorMin, anchorMin) && SameBits(synced.anchorMax, anchorMax)
            && SameBits(synced.pivot, pivot);
    }
    // The laid-out size for a parent of that size.
    Vec2 SizeIn(Vec2 parentSize) const
    {
        return { sizeDelta.x + parentSize.x * (anchorMax.x - anchorMin.x),
            sizeDelta.y + parentSize.y * (anchorMax.y - anchorMin.y) };
    }

    Vec2 anchorMin { 0.5f, 0.5f };
    Vec2 anchorMax { 0.5f, 0.5f };
    Vec2 pivot { 0.5f, 0.5f };
    Vec2 anchoredPosition;          // Canvas units from the anchor reference point to the pivot.
    Vec2 sizeDelta { 100.0f, 100.0f }; // Canvas units; see above.

private:
    Vec2 ParentSize() const;
    Vec2 ParentPivot() const;
    Vec2 AnchorReference() const;
    Vec2 AnchorReferenceIn(Vec2 parentSize, Vec2 parentPivot) const;

    Vec2 lastWritten;
    bool hasWritten = false;
    // What the last SyncIn read and left behind. A sync that finds all of it as it was (bit for bit) would write
    // nothing and compute what it computed before, so it returns at once: a layout pass over a UI where nothing
    // changed costs a comparison per rect. Direct writes to the public fields show here as well as setter calls.
    struct SyncedState {
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
        Vec2 anchoredPosition;
        Vec2 place; // The object's local x and y, which lastWritten equals.
        Vec2 parentSize;
        Vec2 parentPivot;
        bool hasParentRect = false;
        bool isValid = false;
    };
    static bool SameBits(Vec2 a, Vec2 b) { return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b); }
    SyncedState synced;
};

} // namespace engine
