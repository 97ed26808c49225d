#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/RectTrigger.h"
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

} // namespace
