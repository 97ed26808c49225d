#pragma once

#include <memory>
#include <vector>

#include "engine/input/InputTypes.h"
#include "engine/input/WorldService.h"
#include "engine/view/TopDownView.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/World.h"
#include "engine/ui/RectContacts.h"

namespace engine {

class Canvas;
class Object;
class PointerDispatcher;
class RectTrigger;
class UIRect;

// The UI of one world. At the start of each frame (after input is sampled) it lays the canvases out on the screen
// and hands the pointers to the elements under them; after FixedUpdate it checks the HUD's trigger rectangles.
// It also answers which element is under a screen point, for the renderer, the joystick and game code.
class UISystem final : public Component, public WorldService<UISystem> {
public:
    static constexpr const char* kHolderName = "(ui)";

    UISystem();
    ~UISystem() override;
    void Awake() override;
    void OnDestroy() override;

    // Fits the screen-space canvases to the screen and brings every rect's place up to date. Runs every frame and
    // before drawing; call it after moving elements when their screen place is needed at once.
    void Layout();
    // The main camera's view as of the last layout.
    const TopDownView& View() const { return view; }
    // The root canvases in drawing order: world-space ones first, then screen-space by sorting order (ties in
    // hierarchy order). Like the raycasts, it never lists a canvas destroyed since the last layout.
    const std::vector<Canvas*>& Canvases();
    // The active elements of a canvas in drawing order (depth first, children after their parent).
    static void CollectElements(Canvas& canvas, std::vector<Object*>& out);

    // The elements whose raycast-target graphic lies under the point, topmost first.
    std::vector<Object*> RaycastAll(Vec2 screen);
    Object* Raycast(Vec2 screen);
    // The element that takes a press at the point, in this order: the topmost HUD (screen-space) element under it,
    // so an open popup's backdrop blocks everything below it; else the topmost element of a world-space canvas that
    // handles pointers (a world panel's buttons; its frame and labels let the press through); else an area that
    // takes only unclaimed presses (the joystick's). Null when none of these lies under the point.
    Object* PressTarget(Vec2 screen);
    // Whether a UI element is under that pointer's position (for fingers, while down or in the frame they lift;
    // for the mouse, its position).
    bool IsPointerOverUI(PointerId pointer);
    // The object that took the press of a pointer that is down, or null.
    Object* PressedBy(PointerId pointer) const;

    float dragThreshold = 10.0f; // Screen pixels a press must move before a drag begins.

    // Registration by the components themselves.
    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(RectTrigger& trigger);
    void Unregister(RectTrigger& trigger);
    // Whether a comes before b in hierarchy order (roots in creation order, each depth first).
    static bool ComesBefore(const Object& a, const Object& b);

private:
    // Whether the object is a raycast target whose rect covers the screen point.
    bool IsHitAt(const Object& object, Vec2 screen) const;
    static bool TakesOnlyUnclaimedPresses(const Object& object);
    void BeginFrame();
    void CheckContacts();

    // What the layout pass walks, kept while the UI's structure and the canvases stay as they are: each rect of
    // every drawn canvas in drawing order, parents before children, with where its parent's size is found.
    struct LaidOutRect {
        UIRect* rect = nullptr;
        const UIRect* parentRect = nullptr; // Null outside a parent rectangle.
        int parentIndex = -1;               // The parent's place in this list, or -1 (the canvas's own rect).
        size_t canvasIndex = 0;             // The canvas's place in `ordered`.
    };
    struct CanvasKey {
        Canvas* canvas = nullptr;
        int mode = 0;
        int sortingOrder = 0;
        bool operator==(const CanvasKey&) const = default;
    };
    void TakeListRoom();
    void RebuildLayoutList();
    bool LayoutListStale();
    // Queries may come between frames (tools, tests, scripts), after a canvas went and was freed: the lists they
    // walk are made again first whenever a canvas left them since the last layout.
    void RefreshLists();
    // Lays out one entry of the list from its parent's size.
    void LayOut(size_t entry);
    // Works out the size of a canvas's own rect for this pass (every element at the top of the canvas asks).
    void ReadCanvasSize(size_t canvasIndex, const UIRect& rect);
    // The contact check's layout: the frame's own, with only the rect triggers and the rects above them laid out
    // again for what the fixed step changed; a whole layout when the list, the screen or the frame moved on.
    void LayoutForContacts();
    void RebuildTriggerChain();

    std::vector<Ref<Canvas>> canvases;
    std::vector<Canvas*> ordered;
    std::vector<Canvas*> rootCanvases; // Registered canvases with no canvas above them, as of the last rebuild.
    std::vector<CanvasKey> orderedKeys;
    // A canvas with where its hierarchy path lies in pathScratch, for the sort.
    struct CanvasPlace {
        Canvas* canvas = nullptr;
        size_t pathStart = 0;
        size_t pathLength = 0;
    };
    std::vector<CanvasPlace> sortScratch;
    std::vector<int> pathScratch;
    std::vector<LaidOutRect> layoutRects;
    std::vector<Vec2> layoutSizes;
    std::vector<Vec2> canvasSizes;             // Per canvas of `ordered`, as of the pass in canvasSizePasses.
    std::vector<uint64_t> canvasSizePasses;
    std::vector<const UIRect*> canvasParentRects; // Per canvas of `ordered`: its parent object's rect, or null.
    uint64_t layoutPass = 0;
    struct PendingElement {
        Object* object = nullptr;
        const UIRect* parentRect = nullptr;
        int parentIndex = -1;
    };
    std::vector<PendingElement> layoutStack;
    uint64_t layoutRevision = 0;
    bool layoutListValid = false;
    int64_t laidOutFrame = -1; // The frame of the last whole layout.
    Vec2 laidOutScreen;
    // Entries of the list that hold a rect trigger or stand above one, in list order, and the canvases they are in;
    // made again with the list and when triggers come or go. triggerEntries: per trigger of `triggers`, its own
    // entry, or -1 outside every drawn canvas.
    std::vector<size_t> triggerChain;
    std::vector<Canvas*> triggerCanvases;
    std::vector<int> triggerEntries;
    std::vector<uint8_t> chainMarks;
    bool triggerChainValid = false;
    std::vector<Ref<RectTrigger>> triggers;
    std::vector<RectContacts::Placed> triggerScratch;
    std::vector<Object*> elementScratch;
    std::unique_ptr<PointerDispatcher> pointers;
    std::unique_ptr<RectContacts> contacts;
    TopDownView view;
    HookId beginHook;
    HookId physicsHook;
};

} // namespace engine
