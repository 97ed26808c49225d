/*
 * Runs three one-second linear tweens side by side, on an image's fill, a text's alpha and an
 * element's anchored position, and checks them halfway and after their end.
 */
#include <gtest/gtest.h>

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

class TweenTargetsTest : public ui_test::UiTest { };

TEST_F(TweenTargetsTest, TweensDriveFillColourAndAnchoredPosition)
{
    engine::Object& canvas = MakeCanvas();
    engine::Object& bar = MakeImage("Bar", canvas, { 0, 0 }, { 400, 40 });
    engine::Image& image = *bar.GetComponent<engine::Image>();
    image.imageType = engine::ImageType::Filled;
    image.fillAmount = 0.0f;
    engine::Text& text = W().CreateObject("Notice", &canvas).AddComponent<engine::Text>();

    engine::Tween::Fill(image, 1.0f, 1.0f).SetEase(engine::Ease::Linear);
    engine::Tween::Fade(text, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
    engine::Tween::AnchorPos(engine::UIRect::Of(bar), { 0, 200 }, 1.0f).SetEase(engine::Ease::Linear);
    // Half the duration gives half of each change; the 4-unit tolerance on a 200-unit move is the
    // same 2 % as the other two.
    RunFor(0.5);
    EXPECT_NEAR(image.FillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(text.GetColor().a, 0.5f, 0.02f);
    EXPECT_NEAR(engine::UIRect::Of(bar).AnchoredPosition().y, 100.0f, 4.0f);
    // 1.1 s in total, past the end, so exact end values are expected.
    RunFor(0.6);
    EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(bar.Position().y, 960.0f + 200.0f) << "the element is where its anchored position says";
}

} // namespace
