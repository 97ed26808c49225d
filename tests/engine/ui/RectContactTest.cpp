#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RectTrigger.h"
#include "engine/ui/UIRect.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vec2;

std::vector<std::string> trace;

// Records contacts as "<self> <kind> <other's tag>".
class ContactProbe final : public engine::Component, public engine::RectContactHandler {
public:
    void OnRectTriggerEnter(engine::RectTrigger& other) override { Log("enter", other); }
    void OnRectTriggerStay(engine::RectTrigger& other) override
    {
        if (logStay)
            Log("stay", other);
    }
    void OnRectTriggerExit(engine::RectTrigger& other) override { Log("exit", other); }
    bool logStay = false;

private:
    void Log(const char* kind, engine::RectTrigger& other)
    {
        trace.push_back(GetObject().Name() + " " + kind + " " + other.GetObject().Tag());
    }
};

class RectContactTest : public ui_test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        trace.clear();
        canvas = &MakeCanvas();
        box = &MakeTrigger("MoneyBox", "Money", { 300, 800 }, { 120, 120 });
        coin = &MakeTrigger("Coin", "Untagged", { 0, 0 }, { 40, 40 });
        Step();
    }

    engine::Object& MakeTrigger(const std::string& name, const std::string& tag, Vec2 at, Vec2 size)
    {
        engine::Object& o = MakeImage(name, *canvas, at, size);
        o.SetTag(tag);
        o.AddComponent<engine::RectTrigger>();
        o.AddComponent<ContactProbe>();
        return o;
    }
    void MoveCoin(Vec2 at) { engine::UIRect::Of(*coin).SetAnchoredPosition(at); }

    engine::Object* canvas = nullptr;
    engine::Object* box = nullptr;
    engine::Object* coin = nullptr;
};

TEST_F(RectContactTest, EnterStayAndExitLikeTriggerVolumes)
{
    coin->GetComponent<ContactProbe>()->logStay = true;
    MoveCoin({ 250, 750 }); // Corners overlap.
    Step();
    Step();
    MoveCoin({ 0, 0 });
    Step();
    Step();
    std::vector<std::string> expected { "MoneyBox enter Untagged", "Coin enter Money", "Coin stay Money",
        "MoneyBox exit Untagged", "Coin exit Money" };
    EXPECT_EQ(trace, expected);
}

TEST_F(RectContactTest, TouchingEdgesAreNotAContact)
{
    MoveCoin({ 220, 800 }); // The coin's right edge (240) meets the box's left edge (240).
    Step();
    EXPECT_TRUE(trace.empty());
}

TEST_F(RectContactTest, ObjectMadeOnTopOfAnotherEntersAtTheNextCheck)
{
    MakeTrigger("Star", "Star", { 300, 800 }, { 10, 10 });
    EXPECT_TRUE(trace.empty());
    Step();
    std::vector<std::string> expected { "MoneyBox enter Star", "Star enter Money" };
    EXPECT_EQ(trace, expected);
}

TEST_F(RectContactTest, DestroyingOrDisablingASideEndsTheContactWithoutExit)
{
    MoveCoin({ 300, 800 });
    Step();
    trace.clear();
    coin->GetComponent<engine::RectTrigger>()->SetEnabled(false);
    Step();
    coin->GetComponent<engine::RectTrigger>()->SetEnabled(true);
    Step();
    EXPECT_EQ(trace, (std::vector<std::string> { "MoneyBox enter Untagged", "Coin enter Money" }))
        << "enabled again inside: a new enter, and no exit before it";
    trace.clear();
    W().Destroy(*coin);
    Step();
    Step();
    EXPECT_TRUE(trace.empty());
}

TEST_F(RectContactTest, MovingTheObjectByItsTransformCounts)
{
    // Tweens move elements by their position; the contact sees the new place at the next check.
    coin->SetPosition({ 540 + 300, 960 + 800, 0 });
    Step();
    EXPECT_EQ(trace.size(), 2u);
}

TEST_F(RectContactTest, OwnSizeAndOffsetReplaceTheElementsRectangle)
{
    engine::RectTrigger& trigger = *coin->GetComponent<engine::RectTrigger>();
    trigger.size = { 10, 10 };
    trigger.offset = { 200, 0 };
    MoveCoin({ 100, 800 }); // The element is far from the box, its trigger (centred 200 to the right) inside it.
    Step();
    EXPECT_EQ(trace.size(), 2u);
    engine::Rect2 area = trigger.ScreenArea();
    EXPECT_FLOAT_EQ(area.min.x, 540 + 300 - 5);
    EXPECT_FLOAT_EQ(area.size.x, 10);
}

// Contacts are told in hierarchy order (the earlier side's pairs first), and a new order shows at the next check.
TEST_F(RectContactTest, ContactsFollowTheHierarchyOrderAsItChanges)
{
    engine::Object& gem = MakeTrigger("Gem", "Gem", { -300, -800 }, { 40, 40 });
    Step(2);
    ASSERT_TRUE(trace.empty());
    gem.SetSiblingIndex(0);
    engine::UIRect::Of(*coin).sizeDelta = { 1000, 1900 }; // Over the box and the gem.
    Step();
    std::vector<std::string> expected { "Gem enter Untagged", "Coin enter Gem", "MoneyBox enter Untagged",
        "Coin enter Money" };
    EXPECT_EQ(trace, expected);
}

// The same when what moves is a plain holder above a trigger.
TEST_F(RectContactTest, ContactsFollowTheHierarchyOrderWhenAHolderMoves)
{
    engine::Object& holder = W().CreateObject("Holder", canvas);
    engine::Object& gem = MakeTrigger("Gem", "Gem", { -300, -800 }, { 40, 40 });
    gem.SetParent(&holder);
    Step(2);
    ASSERT_TRUE(trace.empty());
    holder.SetSiblingIndex(0);
    engine::UIRect::Of(*coin).sizeDelta = { 1000, 1900 }; // Over the box and the gem.
    Step();
    std::vector<std::string> expected { "Gem enter Untagged", "Coin enter Gem", "MoneyBox enter Untagged",
        "Coin enter Money" };
    EXPECT_EQ(trace, expected);
}

// Runs one change in the next fixed step: after the frame's layout, before its contact check.
class FixedStepChange final : public engine::Component {
public:
    void FixedUpdate() override
    {
        if (change != nullptr)
            change(*world, *coin, *panel);
        change = nullptr;
    }
    void (*change)(engine::World& w, engine::Object& coin, engine::Object& panel) = nullptr;
    engine::World* world = nullptr;
    engine::Object* coin = nullptr;
    engine::Object* panel = nullptr;
};

struct FixedStepCase {
    const char* name;
    void (*change)(engine::World& w, engine::Object& coin, engine::Object& panel);
};

class RectContactAfterFixedStep : public RectContactTest, public ::testing::WithParamInterface<FixedStepCase> { };

// The box spans 240..360 by 740..860 from the canvas centre. Each change puts the coin (or a new one) on it in the
// fixed step; the contact check of that same frame sees it.
TEST_P(RectContactAfterFixedStep, SeesWhatTheFixedStepChanged)
{
    engine::Object& panel = MakeImage("Panel", *canvas, { 0, 0 }, { 100, 100 });
    Step();
    trace.clear();
    FixedStepChange& changer = W().CreateObject("Changer").AddComponent<FixedStepChange>();
    changer.change = GetParam().change;
    changer.world = &W();
    changer.coin = coin;
    changer.panel = &panel;
    Step();
    std::vector<std::string> expected { "MoneyBox enter Untagged", "Coin enter Money" };
    EXPECT_EQ(trace, expected);
}

INSTANTIATE_TEST_SUITE_P(Changes, RectContactAfterFixedStep,
    ::testing::Values(
        FixedStepCase { "AnchoredPosition",
            [](engine::World&, engine::Object& coin, engine::Object&) {
                engine::UIRect::Of(coin).SetAnchoredPosition({ 300, 800 });
            } },
        FixedStepCase { "Anchors",
            [](engine::World&, engine::Object& coin, engine::Object&) {
                // Anchored at 840 / 1080 and 1760 / 1920 of the canvas: 300 and 800 from its centre.
                engine::UIRect& rect = engine::UIRect::Of(coin);
                rect.anchorMin = rect.anchorMax = { 840.0f / 1080.0f, 1760.0f / 1920.0f };
            } },
        FixedStepCase { "Pivot",
            [](engine::World&, engine::Object& coin, engine::Object&) {
                engine::UIRect& rect = engine::UIRect::Of(coin);
                rect.SetAnchoredPosition({ 210, 800 }); // 190..230: short of the box.
                rect.pivot = { 0.0f, 0.5f };            // 210..250: over its edge.
            } },
        FixedStepCase { "Size",
            [](engine::World&, engine::Object& coin, engine::Object&) {
                engine::UIRect& rect = engine::UIRect::Of(coin);
                rect.SetAnchoredPosition({ 190, 800 }); // 170..210.
                rect.sizeDelta = { 140, 40 };           // 120..260.
            } },
        FixedStepCase { "ParentSize",
            [](engine::World&, engine::Object& coin, engine::Object& panel) {
                // The coin sits on the panel's top-right corner; the panel grows until that corner is on the box.
                coin.SetParent(&panel, engine::Object::Keep::Local);
                engine::UIRect& rect = engine::UIRect::Of(coin);
                rect.anchorMin = rect.anchorMax = { 1, 1 };
                rect.SetAnchoredPosition({ 0, 0 });
                engine::UIRect::Of(panel).sizeDelta = { 600, 1600 };
            } },
        FixedStepCase { "Parent",
            [](engine::World&, engine::Object& coin, engine::Object& panel) {
                engine::UIRect::Of(panel).SetAnchoredPosition({ 300, 800 });
                coin.SetParent(&panel, engine::Object::Keep::Local);
                engine::UIRect::Of(coin).SetAnchoredPosition({ 0, 0 });
            } },
        FixedStepCase { "Activation",
            [](engine::World&, engine::Object& coin, engine::Object&) {
                coin.SetActive(false);
                engine::UIRect::Of(coin).SetAnchoredPosition({ 300, 800 });
                coin.SetActive(true);
            } }),
    [](const ::testing::TestParamInfo<FixedStepCase>& param) { return std::string(param.param.name); });

} // namespace
