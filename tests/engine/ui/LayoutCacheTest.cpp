// The UI keeps the list it lays out between frames and makes it again when the scene's structure or the canvases
// change. Each case changes something after a first layout; after the next frame every rect must stand where a
// layout from scratch (UIRect::Sync, which asks each parent for its size) puts it.
#include <functional>
#include <string>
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

} // namespace
