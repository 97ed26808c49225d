// The UI keeps the list it lays out between frames and makes it again when the scene's structure or the canvases
// change. Each case changes something after a first layout; after the next frame every rect must stand where a
// layout from scratch (UIRect::Sync, which asks each parent for its size) puts it.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Object;
using engine::UIRect;
using engine::Vec2;

class LayoutCacheTest : public ui_test::UiTest {
protected:
    // A rect in the top-right corner of its parent, 10 units in.
    Object& MakeCornerBadge(const std::string& name, Object& parent)
    {
        Object& o = W().CreateObject(name, &parent);
        UIRect& rect = UIRect::Of(o);
        rect.anchorMin = rect.anchorMax = rect.pivot = { 1, 1 };
        rect.sizeDelta = { 50, 50 };
        rect.SetAnchoredPosition({ -10, -10 });
        return o;
    }
    Object& MakePanel(const std::string& name, Object& parent, Vec2 size)
    {
        Object& o = W().CreateObject(name, &parent);
        UIRect::Of(o).sizeDelta = size;
        return o;
    }
};

void ExpectLaidOut(const std::vector<Object*>& objects, const std::string& when)
{
    for (Object* o : objects) {
        if (!o->ActiveInHierarchy())
            continue;
        const engine::Vec3 laidOut = o->LocalPosition();
        o->GetComponent<UIRect>()->Sync();
        EXPECT_NEAR(o->LocalPosition().x, laidOut.x, 1e-3f) << when << ": " << o->Name();
        EXPECT_NEAR(o->LocalPosition().y, laidOut.y, 1e-3f) << when << ": " << o->Name();
    }
}

TEST_F(LayoutCacheTest, ChangesAfterALayoutShowInTheNextOne)
{
    struct Case {
        const char* name;
        std::function<void(Object& canvas, Object& panel, Object& other, Object& badge)> change;
    };
    const Case cases[] = {
        { "panel resized", [](Object&, Object& p, Object&, Object&) { UIRect::Of(p).sizeDelta = { 600, 300 }; } },
        { "badge moved to the other panel", [](Object&, Object&, Object& o, Object& b) { b.SetParent(&o, Object::Keep::Local); } },
        { "panel resized while inactive, then shown again",
            [](Object&, Object& p, Object&, Object&) {
                p.SetActive(false);
                UIRect::Of(p).sizeDelta = { 100, 80 };
                p.SetActive(true);
            } },
        { "panel moved under the other panel", [](Object&, Object& p, Object& o, Object&) { p.SetParent(&o, Object::Keep::Local); } },
        { "badge re-anchored to the bottom-left corner",
            [](Object&, Object&, Object&, Object& b) {
                UIRect* rect = b.GetComponent<UIRect>();
                rect->anchorMin = rect->anchorMax = { 0, 0 };
            } },
        { "panel's anchors stretched", [](Object&, Object& p, Object&, Object&) { UIRect::Of(p).SetAnchors({ 0, 0 }, { 1, 1 }); } },
    };
    for (const Case& c : cases) {
        Object& canvas = MakeCanvas(std::string("HUD ") + c.name);
        Object& panel = MakePanel("panel", canvas, { 400, 200 });
        Object& other = MakePanel("other", canvas, { 300, 500 });
        Object& badge = MakeCornerBadge("badge", panel);
        Step();
        const std::vector<Object*> all { &panel, &other, &badge };
        ExpectLaidOut(all, std::string(c.name) + ", before");
        c.change(canvas, panel, other, badge);
        Step();
        ExpectLaidOut(all, c.name);
        W().Destroy(canvas);
        Step();
    }
}

// A rect added under a laid-out panel is laid out in the next frame; the corner badge follows its panel's size in
// the frame the size changes.
TEST_F(LayoutCacheTest, NewRectsAreLaidOutAndSizesReachChildrenAtOnce)
{
    Object& canvas = MakeCanvas();
    Object& panel = MakePanel("panel", canvas, { 400, 200 });
    Step();
    Object& badge = MakeCornerBadge("badge", panel);
    UIRect::Of(badge).anchoredPosition = { -20, -20 }; // Written as scene data does, without moving the object.
    Step();
    EXPECT_NEAR(badge.LocalPosition().x, 180.0f, 1e-3f);
    EXPECT_NEAR(badge.LocalPosition().y, 80.0f, 1e-3f);
    UIRect::Of(panel).sizeDelta = { 800, 400 };
    Step();
    EXPECT_NEAR(badge.LocalPosition().x, 380.0f, 1e-3f);
    EXPECT_NEAR(badge.LocalPosition().y, 180.0f, 1e-3f);
}

// A layout that finds a rect as it left it leaves it alone, so each kind of change must still reach the rect it
// changes and those under it, and no other. The tree: a 400 x 200 panel at the canvas centre; inside it a stretched
// rect 40 units in from each side (360 x 160); in that a 50 x 50 badge in the top-right corner, 10 units in; and,
// apart, a 100 x 100 box hanging 100 units below the canvas's top edge.
TEST_F(LayoutCacheTest, EachKindOfChangeMovesWhatItMustAndNothingElse)
{
    struct Places {
        Vec2 panel, inner, badge, box;
    };
    struct Case {
        const char* name;
        std::function<void(Object& panel, Object& inner, Object& badge, Object& box)> change;
        Places expected;
    };
    const Case cases[] = {
        { "nothing", [](Object&, Object&, Object&, Object&) {}, { { 0, 0 }, { 0, 0 }, { 170, 70 }, { 0, 860 } } },
        { "panel resized: the badge follows through the unchanged inner rect",
            [](Object& p, Object&, Object&, Object&) { UIRect::Of(p).sizeDelta = { 600, 300 }; },
            { { 0, 0 }, { 0, 0 }, { 270, 120 }, { 0, 860 } } },
        { "panel's pivot to its bottom-left: the inner rect moves, the badge keeps its place in it",
            [](Object& p, Object&, Object&, Object&) { UIRect::Of(p).pivot = { 0, 0 }; },
            { { 0, 0 }, { 200, 100 }, { 170, 70 }, { 0, 860 } } },
        { "inner margins widened",
            [](Object&, Object& i, Object&, Object&) { UIRect::Of(i).sizeDelta = { -100, -100 }; },
            { { 0, 0 }, { 0, 0 }, { 140, 40 }, { 0, 860 } } },
        { "badge's anchored position written as a field",
            [](Object&, Object&, Object& b, Object&) { UIRect::Of(b).anchoredPosition = { -20, -20 }; },
            { { 0, 0 }, { 0, 0 }, { 160, 60 }, { 0, 860 } } },
        { "badge moved as an object",
            [](Object&, Object&, Object& b, Object&) { b.SetLocalPosition({ 100, 50, 0 }); },
            { { 0, 0 }, { 0, 0 }, { 100, 50 }, { 0, 860 } } },
        // The place the object was moved to becomes the anchored position, so a later change of the parent carries
        // it from there.
        { "badge moved as an object, then its parent narrowed",
            [this](Object&, Object& i, Object& b, Object&) {
                b.SetLocalPosition({ 100, 50, 0 });
                Step();
                UIRect::Of(i).sizeDelta = { -100, -100 };
            },
            { { 0, 0 }, { 0, 0 }, { 70, 20 }, { 0, 860 } } },
        { "badge anchored to the bottom-left corner",
            [](Object&, Object&, Object& b, Object&) { UIRect::Of(b).anchorMin = UIRect::Of(b).anchorMax = { 0, 0 }; },
            { { 0, 0 }, { 0, 0 }, { -190, -90 }, { 0, 860 } } },
        { "inner rect moved under the box (local place kept)",
            [](Object&, Object& i, Object&, Object& x) { i.SetParent(&x, Object::Keep::Local); },
            { { 0, 0 }, { 0, -50 }, { 20, 20 }, { 0, 860 } } },
        // 1080 x 1080 scales the canvas by 0.75 (the blend of 1 and 0.5625), making it 1440 units high.
        { "screen made square", [](Object&, Object&, Object&, Object&) { engine::Screen::SetSize(1080, 1080); },
            { { 0, 0 }, { 0, 0 }, { 170, 70 }, { 0, 620 } } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::Reset();
        Object& canvas = MakeCanvas("HUD");
        Object& panel = MakePanel("panel", canvas, { 400, 200 });
        Object& inner = W().CreateObject("inner", &panel);
        UIRect::Of(inner).SetAnchors({ 0, 0 }, { 1, 1 });
        UIRect::Of(inner).sizeDelta = { -40, -40 };
        Object& badge = MakeCornerBadge("badge", inner);
        Object& box = MakePanel("box", canvas, { 100, 100 });
        UIRect& boxRect = UIRect::Of(box);
        boxRect.anchorMin = boxRect.anchorMax = boxRect.pivot = { 0.5f, 1 };
        boxRect.SetAnchoredPosition({ 0, -100 });
        Step(2);
        c.change(panel, inner, badge, box);
        Step();
        const std::pair<Object*, Vec2> places[] = { { &panel, c.expected.panel }, { &inner, c.expected.inner },
            { &badge, c.expected.badge }, { &box, c.expected.box } };
        for (const auto& [o, want] : places) {
            EXPECT_NEAR(o->LocalPosition().x, want.x, 1e-3f) << o->Name();
            EXPECT_NEAR(o->LocalPosition().y, want.y, 1e-3f) << o->Name();
        }
        W().Destroy(canvas);
        Step();
    }
}

// Canvases switched off or re-sorted after a layout come in the right order in the next one.
TEST_F(LayoutCacheTest, CanvasOrderFollowsSortingAndEnabling)
{
    Object& a = MakeCanvas("A", 0);
    Object& b = MakeCanvas("B", 1);
    Step();
    ASSERT_EQ(Ui().Canvases().size(), 2u);
    EXPECT_EQ(&Ui().Canvases()[0]->GetObject(), &a);
    a.GetComponent<engine::Canvas>()->sortingOrder = 5;
    Step();
    EXPECT_EQ(&Ui().Canvases()[0]->GetObject(), &b);
    b.GetComponent<engine::Canvas>()->SetEnabled(false);
    Step();
    ASSERT_EQ(Ui().Canvases().size(), 1u);
    EXPECT_EQ(&Ui().Canvases()[0]->GetObject(), &a);
    b.GetComponent<engine::Canvas>()->SetEnabled(true);
    Step();
    EXPECT_EQ(Ui().Canvases().size(), 2u);
}

// Destroys its target in its Update: inside a frame, after the frame's layout, so the target is freed at the end of
// that same frame.
class DestroysInUpdate final : public engine::Component {
public:
    void Update() override
    {
        if (engine::Object* o = target.Get()) {
            if (destroyWholeObject)
                GetWorld().Destroy(*o);
            else
                GetWorld().Destroy(*o->GetComponent<engine::Canvas>());
            target = {};
        }
    }
    engine::Ref<Object> target;
    bool destroyWholeObject = true;
};

// Queries between frames (a tool, a test, a headless script) come after the end-of-frame free: none of them may
// reach a canvas that went inside the last frame.
TEST_F(LayoutCacheTest, QueriesBetweenFramesNeverSeeACanvasDestroyedInTheLastOne)
{
    for (bool wholeObject : { true, false }) {
        SCOPED_TRACE(wholeObject ? "canvas object destroyed" : "canvas component destroyed");
        Object& popup = MakeCanvas("Popup", 5);
        MakeImage("Cover", popup, { 0, 0 }, { 400, 400 });
        Object& hud = MakeCanvas("HUD", 0);
        Object& under = MakeImage("Under", hud, { 0, 0 }, { 400, 400 });
        Step();
        ASSERT_EQ(Ui().Canvases().size(), 2u);
        DestroysInUpdate& killer = W().CreateObject("Killer").AddComponent<DestroysInUpdate>();
        killer.target = engine::Ref<Object>(&popup);
        killer.destroyWholeObject = wholeObject;
        Step();
        ASSERT_EQ(Ui().Canvases().size(), 1u);
        EXPECT_EQ(&Ui().Canvases()[0]->GetObject(), &hud);
        EXPECT_EQ(Ui().Raycast(OnScreen({ 0, 0 })), &under) << "the popup's cover went with it";
        EXPECT_EQ(Ui().RaycastAll(OnScreen({ 0, 0 })).size(), 1u);
        W().Destroy(killer.GetObject());
        W().Destroy(hud);
        if (!wholeObject)
            W().Destroy(popup);
        Step();
        EXPECT_TRUE(Ui().Canvases().empty());
    }
}

// The UI keeps its lists until a structure change touches the UI. Each case changes the structure at or around the
// UI in a way only the lists see (a rect the layout must start or stop laying out, canvases to draw in another
// order) and checks what a layout from scratch gives. The tree: a 400 x 200 panel at the canvas centre, a badge in
// its top-right corner 10 units in (at 190, 90); each case writes the badge's anchored position as a field (as scene
// data does, which moves nothing until the layout) where the layout must see it.
TEST_F(LayoutCacheTest, StructureChangesAroundTheUiShowInTheNextLayout)
{
    struct Case {
        const char* name;
        std::function<void(Object& canvas, Object& panel, Object& badge)> change;
        Vec2 badgeAt; // Where the badge stands after the change, written (-20, -20).
    };
    const Case cases[] = {
        { "the plain holder of a hidden panel shown: the badge is laid out",
            [this](Object& canvas, Object& panel, Object& badge) {
                Object& holder = W().CreateObject("holder", &canvas);
                holder.SetActive(false);
                panel.SetParent(&holder, Object::Keep::Local);
                Step();
                UIRect::Of(badge).anchoredPosition = { -20, -20 };
                Step();
                holder.SetActive(true);
            },
            { 180, 80 } },
        { "a panel made outside the canvas, moved in with its plain holder: the badge is laid out",
            [this](Object& canvas, Object& panel, Object& badge) {
                Object& holder = W().CreateObject("holder");
                panel.SetParent(&holder, Object::Keep::Local);
                Step();
                UIRect::Of(badge).anchoredPosition = { -20, -20 };
                Step();
                holder.SetParent(&canvas, Object::Keep::Local);
            },
            { 180, 80 } },
        { "a badge moved in from a rect outside every canvas: it is laid out",
            [this](Object&, Object& panel, Object& badge) {
                Object& loose = W().CreateObject("loose");
                UIRect::Of(loose).sizeDelta = { 400, 200 };
                badge.SetParent(&loose, Object::Keep::Local);
                Step();
                UIRect::Of(badge).anchoredPosition = { -20, -20 };
                Step();
                badge.SetParent(&panel, Object::Keep::Local);
            },
            { 180, 80 } },
        { "a badge moved out to a rect outside every canvas: it is left alone",
            [this](Object&, Object&, Object& badge) {
                Object& loose = W().CreateObject("loose");
                UIRect::Of(loose).sizeDelta = { 400, 200 };
                badge.SetParent(&loose, Object::Keep::Local);
                UIRect::Of(badge).anchoredPosition = { -20, -20 };
            },
            { 190, 90 } },
        { "a plain group under the panel destroyed: the layout goes on without its rects",
            [this](Object&, Object& panel, Object& badge) {
                Object& group = W().CreateObject("group", &panel);
                MakeCornerBadge("doomed", group);
                Step();
                W().Destroy(group);
                Step();
                UIRect::Of(badge).anchoredPosition = { -20, -20 };
            },
            { 180, 80 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object& canvas = MakeCanvas("HUD");
        Object& panel = MakePanel("panel", canvas, { 400, 200 });
        Object& badge = MakeCornerBadge("badge", panel);
        Step();
        ASSERT_NEAR(badge.LocalPosition().x, 190.0f, 1e-3f);
        c.change(canvas, panel, badge);
        Step();
        EXPECT_NEAR(badge.LocalPosition().x, c.badgeAt.x, 1e-3f);
        EXPECT_NEAR(badge.LocalPosition().y, c.badgeAt.y, 1e-3f);
        for (Object* root : W().Roots()) {
            if (!root->hidden)
                W().Destroy(*root);
        }
        Step();
    }
}

// Canvases of one sorting order draw in hierarchy order, also when it is their plain holders that move.
TEST_F(LayoutCacheTest, CanvasOrderFollowsTheirHoldersReordered)
{
    Object& holderA = W().CreateObject("holder A");
    Object& holderB = W().CreateObject("holder B");
    Object& a = MakeCanvas("A");
    Object& b = MakeCanvas("B");
    a.SetParent(&holderA);
    b.SetParent(&holderB);
    Step();
    ASSERT_EQ(Ui().Canvases().size(), 2u);
    EXPECT_EQ(&Ui().Canvases()[0]->GetObject(), &a);
    holderB.SetAsFirstSibling();
    Step();
    ASSERT_EQ(Ui().Canvases().size(), 2u);
    EXPECT_EQ(&Ui().Canvases()[0]->GetObject(), &b) << "B's holder now comes first";
    W().Destroy(holderB);
    Step();
    ASSERT_EQ(Ui().Canvases().size(), 1u);
    EXPECT_EQ(&Ui().Canvases()[0]->GetObject(), &a);
}

// A screen-space canvas is fitted again when the screen changes, and also when something moved or resized it by
// hand, though the screen stayed.
TEST_F(LayoutCacheTest, ScreenCanvasIsFittedAgainAfterAnyChange)
{
    struct Case {
        const char* name;
        std::function<void(Object& canvas)> change;
        Vec2 screen;
    };
    const Case cases[] = {
        { "screen halved", [](Object&) { engine::Screen::SetSize(540, 960); }, { 540, 960 } },
        { "canvas moved", [](Object& c) { c.SetPosition({ 10, 20, 0 }); }, { 1080, 1920 } },
        { "canvas scaled", [](Object& c) { c.SetLocalScale({ 2, 2, 1 }); }, { 1080, 1920 } },
        { "canvas rect resized", [](Object& c) { UIRect::Of(c).sizeDelta = { 10, 10 }; }, { 1080, 1920 } },
        { "canvas rect re-anchored", [](Object& c) { UIRect::Of(c).pivot = { 0, 0 }; }, { 1080, 1920 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::Reset();
        Object& canvas = MakeCanvas("HUD");
        Object& panel = W().CreateObject("panel", &canvas);
        UIRect::Of(panel).Stretch();
        Object& badge = MakeCornerBadge("badge", panel);
        Step(2);
        c.change(canvas);
        Step();
        const float scale = c.screen.x / 1080.0f;
        EXPECT_NEAR(canvas.Position().x, c.screen.x * 0.5f, 1e-3f);
        EXPECT_NEAR(canvas.Position().y, c.screen.y * 0.5f, 1e-3f);
        EXPECT_NEAR(canvas.LossyScale().x, scale, 1e-5f);
        EXPECT_NEAR(UIRect::Of(canvas).Size().x, 1080.0f, 1e-3f);
        EXPECT_NEAR(UIRect::Of(canvas).Size().y, 1920.0f, 1e-3f);
        // The badge sits in the stretched panel's top-right corner, 10 canvas units in, 50 wide.
        EXPECT_NEAR(badge.Position().x, (1080.0f - 10.0f) * scale, 1e-2f);
        EXPECT_NEAR(badge.Position().y, (1920.0f - 10.0f) * scale, 1e-2f);
        ExpectLaidOut({ &panel, &badge }, c.name);
        W().Destroy(canvas);
        Step();
    }
    engine::Screen::Reset();
}

} // namespace
