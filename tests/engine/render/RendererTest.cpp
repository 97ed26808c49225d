#include <string>

#include <gtest/gtest.h>

#include "engine/render/OffscreenTarget.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::OffscreenTarget;

class RendererTest : public ui_test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        engine::Screen::SetSize(540, 960);
        PlaceCamera({ 0, 0, 0 }, 20); // 48 pixels a unit.
    }
    static std::string Hex(OffscreenTarget::Pixel p)
    {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%02x%02x%02x%02x", p.r, p.g, p.b, p.a);
        return buf;
    }
};

TEST_F(RendererTest, Smoke)
{
    engine::Object& box = W().CreateObject("Box");
    box.visual.shape = "box";
    box.visual.size = { 2, 1, 2 };
    box.visual.color = { 1, 0, 0, 1 };
    box.visual.label = "Box";
    engine::Object& canvas = MakeCanvas();
    engine::Object& bar = MakeImage("Bar", canvas, { 0, -600 }, { 600, 60 });
    if (getenv("NOBAR")) bar.SetActive(false);
    if (getenv("NOBOX")) box.SetActive(false);
    engine::Image& image = *bar.GetComponent<engine::Image>();
    image.type = engine::ImageType::Filled;
    image.fillAmount = 0.5f;
    image.color = { 0, 1, 0, 1 };
    engine::Object& text = W().CreateObject("Title", &canvas);
    engine::UIRect::Of(text).sizeDelta = { 800, 100 };
    engine::UIRect::Of(text).SetAnchoredPosition({ 0, 700 });
    text.AddComponent<engine::Text>().text = "Hello, Tidy Tables";
    W().Step();
    OffscreenTarget target;
    ASSERT_TRUE(target.IsReady());
    target.Draw(W());
    ASSERT_TRUE(target.SavePng("/tmp/render-smoke.png").IsOk());
    EXPECT_EQ(Hex(target.PixelAt(270, 480)), "ff0000ff");
}

} // namespace
