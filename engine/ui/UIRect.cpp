/*
 * Turns anchors, pivot, anchored position and size delta into a size and an object's local
 * position, and takes moves made on the object back into the anchored position. Sizes are computed
 * on demand from the parent's size, while places are written to the object and remembered in
 * lastWritten. A local position that differs from lastWritten means something else moved the
 * object, and that move wins. SetAnchoredPosition moves the object at once; a direct write to a
 * field waits for the next sync.
 */
#include "engine/ui/UIRect.h"

#include "engine/view/TopDownView.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(UIRect);

void UIRect::Describe(ComponentType<UIRect>& type)
{
    type.Field("anchorMin", &UIRect::anchorMin).Field("anchorMax", &UIRect::anchorMax).Field("pivot", &UIRect::pivot);
    type.Field("anchoredPosition", &UIRect::anchoredPosition).Field("sizeDelta", &UIRect::sizeDelta);
}

UIRect& UIRect::Of(Object& object)
{
    if (UIRect* rect = object.GetComponent<UIRect>())
        return *rect;
    return object.AddComponent<UIRect>();
}

void UIRect::Awake()
{
    Sync();
}

Vec2 UIRect::ParentSize() const
{
    const Object* parent = GetObject().Parent();
    if (parent == nullptr)
        return {};
    // Size asks the parent in turn, so this climbs until an object has no parent rect. The layout
    // pass avoids the climb by handing known sizes to SyncIn.
    const UIRect* rect = parent->GetComponent<UIRect>();
    return rect != nullptr ? rect->Size() : Vec2 {};
}

Vec2 UIRect::ParentPivot() const
{
    const Object* parent = GetObject().Parent();
    if (parent == nullptr)
        return {};
    const UIRect* rect = parent->GetComponent<UIRect>();
    return rect != nullptr ? rect->pivot : Vec2 {};
}

Vec2 UIRect::Size() const
{
    Vec2 parent = ParentSize();
    return { sizeDelta.x + parent.x * (anchorMax.x - anchorMin.x),
        sizeDelta.y + parent.y * (anchorMax.y - anchorMin.y) };
}

void UIRect::SetSize(Vec2 size)
{
    Vec2 parent = ParentSize();
    // Solved for the current anchors, so anchors have to be set first: a width of 300 in a 400
    // wide parent gives 300 for point anchors, -100 for anchors 0..1.
    sizeDelta = { size.x - parent.x * (anchorMax.x - anchorMin.x), size.y - parent.y * (anchorMax.y - anchorMin.y) };
}

void UIRect::SetAnchors(Vec2 min, Vec2 max)
{
    // Read before the anchors change, because a moved object's offset is measured from the old
    // reference. The offset is kept, not the place, so the object may jump.
    Vec2 keep = AnchoredPosition();
    anchorMin = min;
    anchorMax = max;
    SetAnchoredPosition(keep);
}

void UIRect::Stretch()
{
    anchorMin = { 0, 0 };
    anchorMax = { 1, 1 };
    pivot = { 0.5f, 0.5f };
    sizeDelta = {};
    // Comes last, since the reference point depends on the anchors and pivot set above.
    SetAnchoredPosition({});
}

Vec2 UIRect::AnchorReference() const
{
    return AnchorReferenceIn(ParentSize(), ParentPivot());
}

Vec2 UIRect::AnchorReferenceIn(Vec2 size, Vec2 parentPivot) const
{
    Vec2 parentMin { -parentPivot.x * size.x, -parentPivot.y * size.y };
    // The pivot picks the point between the two anchors. With a 400 wide parent pivoted at 0.5,
    // anchors 0..1 and pivot 0 give -200 + 400 * 0 = -200; pivot 0.5 gives 0.
    Vec2 anchor { anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
        anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y };
    return { parentMin.x + size.x * anchor.x, parentMin.y + size.y * anchor.y };
}

Vec2 UIRect::AnchoredPosition() const
{
    Vec3 local = GetObject().LocalPosition();
    Vec2 current { local.x, local.y };
    if (hasWritten && !(current == lastWritten))
        return current - AnchorReference();
    return anchoredPosition;
}

void UIRect::SetAnchoredPosition(Vec2 value)
{
    anchoredPosition = value;
    Vec2 target = AnchorReference() + value;
    Object& object = GetObject();
    object.SetLocalPosition({ target.x, target.y, object.LocalPosition().z });
    // Has to be the very value written, or the next read would take this write for a move from
    // outside.
    lastWritten = target;
    hasWritten = true;
}

void UIRect::Sync()
{
    const Object* parent = GetObject().Parent();
    const UIRect* parentRect = parent != nullptr ? parent->GetComponent<UIRect>() : nullptr;
    if (parentRect == nullptr)
        SyncIn(false, {}, {});
    else
        SyncIn(true, parentRect->Size(), parentRect->pivot);
}

void UIRect::SyncIn(bool hasParentRect, Vec2 parentSize, Vec2 parentPivot)
{
    Object& object = GetObject();
    Vec3 local = object.LocalPosition();
    Vec2 current { local.x, local.y };
    if (IsSyncedFor(hasParentRect, parentSize, parentPivot, current))
        return;
    // Outside a parent rectangle (a canvas root, a world-space canvas) there is nothing to anchor to: the object's
    // own place is the rect's.
    if (!hasParentRect) {
        anchoredPosition = current;
        lastWritten = current;
        hasWritten = true;
    } else {
        // When only the parent changes, the object still stands at lastWritten, so the offset is
        // kept and the object carried along. With anchors at 1, offset -10 and parent pivot 0.5, a
        // parent growing from 400 to 600 moves x from 190 to 290.
        Vec2 reference = AnchorReferenceIn(parentSize, parentPivot);
        // Someone moved the object itself since the last sync: that place wins.
        if (hasWritten && !(current == lastWritten))
            anchoredPosition = current - reference;
        Vec2 target = reference + anchoredPosition;
        if (!(target == current))
            object.SetLocalPosition({ target.x, target.y, local.z });
        lastWritten = target;
        hasWritten = true;
    }
    // Read back after the write, because IsSyncedFor compares the place the object really holds,
    // bit for bit.
    const Vec3 after = object.LocalPosition();
    synced = { anchorMin, anchorMax, pivot, anchoredPosition, { after.x, after.y }, parentSize, parentPivot,
        hasParentRect, true };
}

Rect2 UIRect::LocalRect() const
{
    Vec2 size = Size();
    return { { -pivot.x * size.x, -pivot.y * size.y }, size };
}

Canvas* UIRect::RootCanvas() const
{
    Canvas* found = nullptr;
    // Starts at the object itself and goes on past the first canvas, so the outermost one wins.
    for (const Object* o = &GetObject(); o != nullptr; o = o->Parent()) {
        if (Canvas* c = o->GetComponent<Canvas>())
            found = c;
    }
    return found;
}

ScreenQuad UIRect::ScreenCorners(const TopDownView& view) const
{
    return ScreenCornersIn(view, Size(), RootCanvas());
}

ScreenQuad UIRect::ScreenCornersIn(const TopDownView& view, Vec2 size, const Canvas* canvas) const
{
    const Rect2 r { { -pivot.x * size.x, -pivot.y * size.y }, size };
    const Vec2 local[4] = { r.min, { r.min.x, r.min.y + r.size.y }, r.Max(), { r.min.x + r.size.x, r.min.y } };
    ScreenQuad quad;
    const Object& object = GetObject();
    // Here the transformed x and y already are screen coordinates.
    if (canvas == nullptr || canvas->renderMode == CanvasMode::ScreenSpace) {
        for (int i = 0; i < 4; ++i) {
            Vec3 w = object.TransformPoint({ local[i].x, local[i].y, 0.0f });
            quad.corners[static_cast<size_t>(i)] = { w.x, w.y };
        }
        return quad;
    }
    // A world-space canvas faces the screen at the place its object stands.
    const Object& root = canvas->GetObject();
    Vec2 anchor = view.WorldToScreen(root.Position());
    float pixelsPerCanvasUnit = root.LossyScale().x * view.PixelsPerUnit();
    for (int i = 0; i < 4; ++i) {
        Vec3 w = object.TransformPoint({ local[i].x, local[i].y, 0.0f });
        // Going into the root's space takes out its position, rotation and scale; the factor above
        // puts back the x scale alone, so the canvas stays upright. A scale of 0.01 at 100 pixels
        // per unit makes one pixel per canvas unit.
        Vec3 inRoot = root.InverseTransformPoint(w);
        quad.corners[static_cast<size_t>(i)] = anchor + Vec2 { inRoot.x, inRoot.y } * pixelsPerCanvasUnit;
    }
    return quad;
}

Vec2 UIRect::ScreenToLocal(Vec2 screen, const TopDownView& view) const
{
    Rect2 r = LocalRect();
    // Fractions across the quad: 0.75 over a width of 200 with pivot 0.5 becomes -100 + 150 = 50.
    Vec2 n = ScreenCorners(view).Normalized(screen);
    return { r.min.x + n.x * r.size.x, r.min.y + n.y * r.size.y };
}

} // namespace engine
