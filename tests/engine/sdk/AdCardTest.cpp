// The card a windowed run shows over the game while a stand-in ad plays, driven by taps as a player makes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/sdk/AdCard.h"
#include "engine/sdk/Ads.h"
#include "engine/ui/Button.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace {

using engine::Vec2;

class AdCardTest : public ui_test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        card = std::make_unique<engine::AdCard>(Ads());
        // As the window run does.
        Input().SetCapture(card.get());
        engine::Object& canvas = MakeCanvas();
        engine::Object& watch = MakeImage("Watch", canvas, { 0, -600 }, { 400, 160 });
        watch.AddComponent<engine::Button>().AddListener([this] {
            ++watchTaps;
            Ads().ShowRewarded("test");
        });
        Ads().onRewarded.SubscribeForever(
            [this](const engine::AdReward&, const engine::AdInfo&) { trace.push_back("rewarded"); });
        Ads().onAdClosed.SubscribeForever([this](const engine::AdInfo&) { trace.push_back("closed"); });
        Step();
    }
    void TearDown() override
    {
        Input().SetCapture(nullptr);
        UiTest::TearDown();
    }

    engine::Ads& Ads() { return sdk->GetAds(); }
    void Tap(Vec2 at)
    {
        Script().Tap(at);
        RunScript();
    }
    Vec2 Close() const { return engine::AdCard::LayoutFor({ 1080, 1920 }).closeButton.Center(); }

    std::unique_ptr<engine::AdCard> card;
    const Vec2 watchButton = OnScreen({ 0, -600 });
    int watchTaps = 0;
    std::vector<std::string> trace;
};

TEST_F(AdCardTest, TapsUnderTheCardDoNothingAndTheCloseButtonSkipsTheAd)
{
    Tap(watchButton);
    ASSERT_TRUE(Ads().IsShowingAd());
    EXPECT_EQ(card->Title(), "Rewarded ad");
    EXPECT_EQ(card->Countdown(), "2 s left");

    // The button under the card, the card itself and a key: none reaches the game, none starts a second ad.
    Tap(watchButton);
    Tap(OnScreen({ 0, 0 }));
    Script().HoldKey(engine::Key::Space, 3);
    Step(1);
    EXPECT_FALSE(Input().GetKey(engine::Key::Space));
    RunScript();
    EXPECT_EQ(watchTaps, 1);
    EXPECT_EQ(Ads().ShowCount(engine::AdKind::Rewarded), 1);
    EXPECT_TRUE(Ads().IsShowingAd());
    RunFor(1.0);
    EXPECT_EQ(card->Countdown(), "1 s left");

    // A press that leaves the close button before lifting is no close.
    Script().Drag(0, Close(), OnScreen({ 0, 0 }), 3);
    RunScript();
    EXPECT_TRUE(Ads().IsShowingAd());

    Tap(Close());
    Step(2);
    EXPECT_FALSE(Ads().IsShowingAd());
    EXPECT_EQ(trace, std::vector<std::string> { "closed" }) << "a skipped ad paid its reward";

    // The next ad plays to its end on its own and pays once.
    Tap(watchButton);
    ASSERT_TRUE(Ads().IsShowingAd());
    RunFor(2.5);
    EXPECT_FALSE(Ads().IsShowingAd());
    EXPECT_EQ(trace, (std::vector<std::string> { "closed", "rewarded", "closed" }));
    EXPECT_EQ(watchTaps, 2);
}

TEST_F(AdCardTest, APressHeldAcrossTheCardNeverLandsOnTheGame)
{
    // A finger held on the screen when the ad comes up is let go.
    Script().Press(1, OnScreen({ 300, 300 }));
    Step(2);
    ASSERT_NE(Input().FindPointer(1), nullptr);
    Ads().ShowRewarded("test");
    Step(1);
    EXPECT_EQ(Input().FindPointer(1) == nullptr ? engine::TouchPhase::Canceled : Input().FindPointer(1)->phase,
        engine::TouchPhase::Canceled);
    Script().Release(1);

    // A press on the card over the button, lifted after the ad has ended, does not press the button.
    Script().Press(0, watchButton);
    Step(2);
    RunFor(2.5);
    ASSERT_FALSE(Ads().IsShowingAd());
    Script().Release(0);
    RunScript();
    EXPECT_EQ(watchTaps, 0);
    EXPECT_EQ(Input().FindPointer(0), nullptr);

    // Without an ad the card takes nothing.
    Tap(watchButton);
    EXPECT_EQ(watchTaps, 1);
}

TEST(AdCardLayout, CloseButtonSitsInTheTopCornerAndClearOfTheCardAtEverySize)
{
    for (Vec2 screen : { Vec2 { 540, 960 }, Vec2 { 1080, 1920 }, Vec2 { 800, 600 }, Vec2 { 1920, 1080 } }) {
        SCOPED_TRACE(std::to_string(screen.x) + "x" + std::to_string(screen.y));
        const engine::AdCard::Layout layout = engine::AdCard::LayoutFor(screen);
        const engine::Rect2 whole { { 0, 0 }, screen };
        EXPECT_TRUE(whole.Contains(layout.closeButton.min) && whole.Contains(layout.closeButton.Max()));
        EXPECT_FALSE(layout.closeButton.Overlaps(layout.panel));
        EXPECT_GT(layout.closeButton.Center().x, screen.x * 0.8f);
        EXPECT_GT(layout.closeButton.Center().y, screen.y * 0.8f);
        EXPECT_GE(layout.closeButton.size.x, 48.0f) << "smaller than a finger";
    }
}

} // namespace
