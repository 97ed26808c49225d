#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/input/InputSystem.h"
#include "engine/view/Screen.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HandlerSearch.h"
#include "engine/ui/PointerDispatcher.h"
#include "engine/ui/RectContacts.h"
#include "engine/ui/RectTrigger.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {
template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item)
{
    for (const Ref<T>& r : list) {
        if (r.Get() == &item)
            return;
    }
    list.emplace_back(&item);
}

template <typename T>
void RemoveItem(std::vector<Ref<T>>& list, T& item)
{
    std::erase_if(list, [&](const Ref<T>& r) { return r.Get() == &item || r.Get() == nullptr; });
}

// The path of sibling indices from the root (the root's own index among the world's roots first).
void HierarchyPath(const Object& object, std::vector<int>& out)
{
    out.clear();
    const Object* o = &object;
    while (o->Parent() != nullptr) {
        out.push_back(o->SiblingIndex());
        o = o->Parent();
    }
    out.push_back(o->SiblingIndex());
    std::reverse(out.begin(), out.end());
}
} // namespace

UISystem::UISystem()
    : pointers(std::make_unique<PointerDispatcher>())
    , contacts(std::make_unique<RectContacts>())
{
}

UISystem::~UISystem() = default;

void UISystem::Awake()
{
    // Input first: the pointer pass below reads what it sampled this frame.
    InputSystem::Of(GetWorld());
    beginHook = GetWorld().AddHook(FramePhase::Begin, [this] { BeginFrame(); });
    physicsHook = GetWorld().AddHook(FramePhase::Physics, [this] { CheckContacts(); });
}

void UISystem::OnDestroy()
{
    GetWorld().RemoveHook(beginHook);
    GetWorld().RemoveHook(physicsHook);
}

void UISystem::Register(Canvas& canvas)
{
    AddOnce(canvases, canvas);
    layoutListValid = false;
}

void UISystem::Unregister(Canvas& canvas)
{
    RemoveItem(canvases, canvas);
    layoutListValid = false;
}

void UISystem::Register(RectTrigger& trigger)
{
    AddOnce(triggers, trigger);
    triggerChainValid = false;
}

void UISystem::Unregister(RectTrigger& trigger)
{
    RemoveItem(triggers, trigger);
    triggerChainValid = false;
}

bool UISystem::ComesBefore(const Object& a, const Object& b)
{
    static thread_local std::vector<int> pathA;
    static thread_local std::vector<int> pathB;
    HierarchyPath(a, pathA);
    HierarchyPath(b, pathB);
    return std::lexicographical_compare(pathA.begin(), pathA.end(), pathB.begin(), pathB.end());
}

void UISystem::CollectElements(Canvas& canvas, std::vector<Object*>& out)
{
    // Kept between calls: this runs for every canvas every frame.
    static thread_local std::vector<Object*> stack;
    stack.clear();
    stack.push_back(&canvas.GetObject());
    while (!stack.empty()) {
        Object* o = stack.back();
        stack.pop_back();
        if (!o->ActiveInHierarchy() || o->IsDestroyed())
            continue;
        out.push_back(o);
        const ChildList children = o->Children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back(*it);
    }
}

bool UISystem::LayoutListStale()
{
    if (!layoutListValid || layoutRevision != GetWorld().WatchedStructureRevision())
        return true;
    // A canvas switched on or off since the list was made has registered or left (which voids the list), one
    // destroyed has moved the watched revision: what is left to see is a canvas re-sorted.
    for (const CanvasKey& key : orderedKeys) {
        const Canvas* c = key.canvas;
        if (static_cast<int>(c->renderMode) != key.mode || c->sortingOrder != key.sortingOrder)
            return true;
    }
    return false;
}

// The lists keep room ahead of what the screen shows: once fewer than 128 places are left, twice the rects laid out
// and 256 more, so that a popup shown for the first time in a busy step (the day's end with its rows) fits in the
// room taken near the scene's start; the rect triggers' lists likewise. Canvases are few; each of their lists keeps
// room for all of them and 16 more.
void UISystem::TakeListRoom()
{
    const size_t rects = layoutRects.size();
    if (layoutRects.capacity() < rects + 128) {
        layoutRects.reserve(2 * rects + 256);
        layoutSizes.reserve(2 * rects + 256);
        layoutStack.reserve(2 * rects + 256);
        chainMarks.reserve(2 * rects + 256);
        triggerChain.reserve(2 * rects + 256);
    }
    if (triggerEntries.capacity() < triggers.size() + 4) {
        triggerEntries.reserve(triggers.size() + 16);
        triggerCanvases.reserve(triggers.size() + 16);
    }
    const size_t canvasCount = canvases.size();
    if (ordered.capacity() < canvasCount + 4) {
        rootCanvases.reserve(canvasCount + 16);
        ordered.reserve(canvasCount + 16);
        orderedKeys.reserve(canvasCount + 16);
        sortScratch.reserve(canvasCount + 16);
        pathScratch.reserve((canvasCount + 16) * 16);
        canvasSizes.reserve(canvasCount + 16);
        canvasSizePasses.reserve(canvasCount + 16);
        canvasParentRects.reserve(canvasCount + 16);
    }
}

void UISystem::RebuildLayoutList()
{
    layoutListValid = true;
    triggerChainValid = false;
    layoutRevision = GetWorld().WatchedStructureRevision();
    std::erase_if(canvases, [](const Ref<Canvas>& r) { return r.Get() == nullptr; });
    rootCanvases.clear();
    ordered.clear();
    for (const Ref<Canvas>& r : canvases) {
        Canvas* c = r.Get();
        if (c == nullptr || !c->IsRoot())
            continue;
        rootCanvases.push_back(c);
        if (c->IsActiveAndEnabled())
            ordered.push_back(c);
    }
    // Hierarchy order makes the order total, so a plain sort (which needs no buffer) is stable enough. Each
    // canvas's path is found once, not at every comparison: finding a sibling index walks the siblings.
    sortScratch.clear();
    pathScratch.clear();
    for (Canvas* c : ordered) {
        const size_t start = pathScratch.size();
        for (const Object* o = &c->GetObject(); o != nullptr; o = o->Parent())
            pathScratch.push_back(o->SiblingIndex());
        std::reverse(pathScratch.begin() + static_cast<std::ptrdiff_t>(start), pathScratch.end());
        sortScratch.push_back({ c, start, pathScratch.size() - start });
    }
    std::sort(sortScratch.begin(), sortScratch.end(), [this](const CanvasPlace& a, const CanvasPlace& b) {
        bool aWorld = a.canvas->renderMode == CanvasMode::WorldSpace;
        bool bWorld = b.canvas->renderMode == CanvasMode::WorldSpace;
        if (aWorld != bWorld)
            return aWorld;
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        const auto aPath = pathScratch.begin() + static_cast<std::ptrdiff_t>(a.pathStart);
        const auto bPath = pathScratch.begin() + static_cast<std::ptrdiff_t>(b.pathStart);
        return std::lexicographical_compare(aPath, aPath + static_cast<std::ptrdiff_t>(a.pathLength), bPath,
            bPath + static_cast<std::ptrdiff_t>(b.pathLength));
    });
    for (size_t i = 0; i < sortScratch.size(); ++i)
        ordered[i] = sortScratch[i].canvas;
    // What the sort read, for LayoutListStale to compare.
    orderedKeys.clear();
    for (Canvas* c : ordered)
        orderedKeys.push_back({ c, static_cast<int>(c->renderMode), c->sortingOrder });

    // Depth first, children after their parent, as CollectElements walks.
    layoutRects.clear();
    for (size_t canvasIndex = 0; canvasIndex < ordered.size(); ++canvasIndex) {
        Object& root = ordered[canvasIndex]->GetObject();
        layoutStack.clear();
        layoutStack.push_back({ &root, nullptr, -1 });
        while (!layoutStack.empty()) {
            const PendingElement at = layoutStack.back();
            layoutStack.pop_back();
            Object* o = at.object;
            if (!o->ActiveInHierarchy() || o->IsDestroyed())
                continue;
            UIRect* rect = o->GetComponent<UIRect>();
            PendingElement forChildren { nullptr, rect, -1 };
            if (o != &root && rect != nullptr) {
                layoutRects.push_back({ rect, at.parentRect, at.parentIndex, canvasIndex });
                forChildren.parentIndex = static_cast<int>(layoutRects.size() - 1);
            }
            const ChildList children = o->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                forChildren.object = *it;
                layoutStack.push_back(forChildren);
            }
        }
    }
    layoutSizes.resize(layoutRects.size());
    canvasSizes.assign(ordered.size(), Vec2 {});
    canvasSizePasses.assign(ordered.size(), 0);
    canvasParentRects.clear();
    for (Canvas* c : ordered) {
        const Object* parent = c->GetObject().Parent();
        canvasParentRects.push_back(parent != nullptr ? parent->GetComponent<UIRect>() : nullptr);
    }
    TakeListRoom();
}

void UISystem::Layout()
{
    Vec2 screen { static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()) };
    view = TopDownView::Main(GetWorld(), screen);

    if (LayoutListStale())
        RebuildLayoutList();
    for (Canvas* c : ordered) {
        if (c->renderMode == CanvasMode::ScreenSpace)
            c->FitToScreen(screen);
    }
    // Fitting gives a canvas its rect the first time.
    if (layoutRevision != GetWorld().WatchedStructureRevision())
        RebuildLayoutList();
    // Sizes depend only on the sizes above, never on places, so one pass in list order lays everything out.
    ++layoutPass;
    for (size_t i = 0; i < layoutRects.size(); ++i)
        LayOut(i);
    laidOutFrame = GetWorld().FrameCount();
    laidOutScreen = screen;
}

[[gnu::always_inline]] inline void UISystem::LayOut(size_t entry)
{
    const LaidOutRect& e = layoutRects[entry];
    Vec2 parentSize {};
    Vec2 parentPivot {};
    if (e.parentRect != nullptr) {
        if (e.parentIndex >= 0) {
            parentSize = layoutSizes[static_cast<size_t>(e.parentIndex)];
        } else {
            // A pass writes places only, never what a size is made of, so one reading serves the whole pass.
            if (canvasSizePasses[e.canvasIndex] != layoutPass)
                ReadCanvasSize(e.canvasIndex, *e.parentRect);
            parentSize = canvasSizes[e.canvasIndex];
        }
        parentPivot = e.parentRect->pivot;
    }
    layoutSizes[entry] = e.rect->SizeIn(parentSize);
    // Most rects stand as the last pass left them: the check is made here, without a call.
    const Vec3 local = e.rect->GetObject().LocalPosition();
    if (!e.rect->IsSyncedFor(e.parentRect != nullptr, parentSize, parentPivot, { local.x, local.y }))
        e.rect->SyncIn(e.parentRect != nullptr, parentSize, parentPivot);
}

void UISystem::ReadCanvasSize(size_t canvasIndex, const UIRect& rect)
{
    const UIRect* parentRect = canvasParentRects[canvasIndex];
    canvasSizes[canvasIndex] = rect.SizeIn(parentRect != nullptr ? parentRect->Size() : Vec2 {});
    canvasSizePasses[canvasIndex] = layoutPass;
}

void UISystem::RebuildTriggerChain()
{
    triggerChainValid = true;
    triggerChain.clear();
    triggerCanvases.clear();
    triggerEntries.assign(triggers.size(), -1);
    chainMarks.assign(layoutRects.size(), 0);
    for (size_t k = 0; k < triggers.size(); ++k) {
        const RectTrigger* t = triggers[k].Get();
        const UIRect* rect = t != nullptr ? t->GetObject().GetComponent<UIRect>() : nullptr;
        if (rect == nullptr)
            continue;
        // A trigger outside every drawn canvas is not in the list, and the whole layout leaves it alone too.
        auto at = std::find_if(
            layoutRects.begin(), layoutRects.end(), [&](const LaidOutRect& e) { return e.rect == rect; });
        if (at == layoutRects.end())
            continue;
        triggerEntries[k] = static_cast<int>(at - layoutRects.begin());
        for (int i = triggerEntries[k]; i >= 0; i = layoutRects[static_cast<size_t>(i)].parentIndex)
            chainMarks[static_cast<size_t>(i)] = 1;
        Canvas* c = ordered[at->canvasIndex];
        if (std::find(triggerCanvases.begin(), triggerCanvases.end(), c) == triggerCanvases.end())
            triggerCanvases.push_back(c);
    }
    for (size_t i = 0; i < chainMarks.size(); ++i) {
        if (chainMarks[i] != 0)
            triggerChain.push_back(i);
    }
}

void UISystem::LayoutForContacts()
{
    const Vec2 screen { static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()) };
    if (laidOutFrame != GetWorld().FrameCount() || !(screen == laidOutScreen) || LayoutListStale()) {
        Layout();
        return;
    }
    // The camera may have moved in the fixed step.
    view = TopDownView::Main(GetWorld(), screen);
    if (!triggerChainValid)
        RebuildTriggerChain();
    for (Canvas* c : triggerCanvases) {
        if (c->renderMode == CanvasMode::ScreenSpace)
            c->FitToScreen(screen);
    }
    if (layoutRevision != GetWorld().WatchedStructureRevision()) {
        Layout();
        return;
    }
    ++layoutPass;
    for (size_t i : triggerChain)
        LayOut(i);
}

bool UISystem::IsHitAt(const Object& object, Vec2 screen) const
{
    bool isTarget = false;
    for (const std::unique_ptr<Component>& comp : object.Components()) {
        const Graphic* g = dynamic_cast<const Graphic*>(comp.get());
        if (g != nullptr && g->raycastTarget && g->IsActiveAndEnabled()) {
            isTarget = true;
            break;
        }
    }
    if (!isTarget)
        return false;
    const UIRect* rect = object.GetComponent<UIRect>();
    return rect != nullptr && rect->ScreenCorners(view).Contains(screen);
}

void UISystem::RefreshLists()
{
    // A canvas leaves the lists (and the lists turn invalid) in its OnDisable, before it is freed; one destroyed in
    // this frame is still in memory and reads as inactive. Any other change waits for the next layout, so queries
    // made many times a frame cost nothing more.
    if (!layoutListValid)
        RebuildLayoutList();
}

const std::vector<Canvas*>& UISystem::Canvases()
{
    RefreshLists();
    return ordered;
}

std::vector<Object*> UISystem::RaycastAll(Vec2 screen)
{
    RefreshLists();
    std::vector<Object*> hits;
    for (auto ci = ordered.rbegin(); ci != ordered.rend(); ++ci) {
        Canvas* canvas = *ci;
        if (!canvas->IsActiveAndEnabled())
            continue;
        elementScratch.clear();
        CollectElements(*canvas, elementScratch);
        for (auto it = elementScratch.rbegin(); it != elementScratch.rend(); ++it) {
            if (IsHitAt(**it, screen))
                hits.push_back(*it);
        }
    }
    return hits;
}

Object* UISystem::PressTarget(Vec2 screen)
{
    using ui_detail::FindHandlerUp;
    RefreshLists();
    Object* unclaimedArea = nullptr;
    // Screen-space canvases come first in this walk (topmost first), world-space ones after them.
    for (auto ci = ordered.rbegin(); ci != ordered.rend(); ++ci) {
        Canvas* canvas = *ci;
        if (!canvas->IsActiveAndEnabled())
            continue;
        const bool isWorld = canvas->renderMode == CanvasMode::WorldSpace;
        elementScratch.clear();
        CollectElements(*canvas, elementScratch);
        for (auto it = elementScratch.rbegin(); it != elementScratch.rend(); ++it) {
            Object* o = *it;
            if (!IsHitAt(*o, screen))
                continue;
            Object* down = FindHandlerUp<PointerDownHandler>(o);
            if (down != nullptr && TakesOnlyUnclaimedPresses(*down)) {
                if (unclaimedArea == nullptr)
                    unclaimedArea = o;
                continue;
            }
            if (!isWorld)
                return o;
            if (down != nullptr || FindHandlerUp<PointerClickHandler>(o) != nullptr
                || FindHandlerUp<DragHandler>(o) != nullptr)
                return o;
        }
    }
    return unclaimedArea;
}

bool UISystem::TakesOnlyUnclaimedPresses(const Object& object)
{
    for (const std::unique_ptr<Component>& c : object.Components()) {
        const PointerDownHandler* h = dynamic_cast<const PointerDownHandler*>(c.get());
        if (h != nullptr && c->IsActiveAndEnabled() && h->TakesOnlyUnclaimedPresses())
            return true;
    }
    return false;
}

Object* UISystem::Raycast(Vec2 screen)
{
    std::vector<Object*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool UISystem::IsPointerOverUI(PointerId pointer)
{
    InputSystem* input = InputSystem::Find(GetWorld());
    if (input == nullptr)
        return false;
    if (!IsMousePointer(pointer) && input->FindPointer(pointer) == nullptr)
        return false;
    return Raycast(input->LastPosition(pointer)) != nullptr;
}

Object* UISystem::PressedBy(PointerId pointer) const
{
    return pointers->PressedBy(pointer);
}

void UISystem::BeginFrame()
{
    InputSystem& input = InputSystem::Of(GetWorld());
    input.Sample();
    Layout();
    pointers->Dispatch(*this, input);
}

void UISystem::CheckContacts()
{
    if (triggers.empty())
        return;
    LayoutForContacts();
    if (!triggerChainValid)
        RebuildTriggerChain();
    // The pass just laid out every trigger of a drawn canvas: its size and canvas are known, not asked again.
    triggerScratch.clear();
    for (size_t k = 0; k < triggers.size(); ++k) {
        RectTrigger* t = triggers[k].Get();
        if (t == nullptr || !t->IsActiveAndEnabled())
            continue;
        const int entry = triggerEntries[k];
        if (entry < 0) {
            triggerScratch.push_back({ t, t->ScreenArea() });
            continue;
        }
        const LaidOutRect& e = layoutRects[static_cast<size_t>(entry)];
        triggerScratch.push_back(
            { t, t->ScreenAreaIn(view, *e.rect, layoutSizes[static_cast<size_t>(entry)], ordered[e.canvasIndex]) });
    }
    contacts->Step(triggerScratch, GetWorld().WatchedStructureRevision());
}

} // namespace engine
