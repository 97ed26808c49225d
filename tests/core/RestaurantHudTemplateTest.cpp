/*
 * Builds the restaurant HUD from its template in a test world and checks it as a player would meet
 * it: references set, boxes on screen, panels opening and closing, coins flying, boxes shaking,
 * notices and drawn pixels. The fixture keeps the HUD's root object, and the tests reach elements
 * by their path below it, so renaming an element in the template breaks them. Time moves only when
 * a test runs the world, which is why checks on animated effects follow a RunFor.
 */
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DestroyOnTrigger.h"
#include "core/PlayerPrefsManager.h"
#include "core/RewardedISPanel.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/view/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UISystem.h"
#include "floor/misc/UIShake.h"
#include "live/rewards/LevelUpPanel.h"
#include "live/shop/ShopPopup.h"
#include "tests/support/TestWorld.h"
#include "upgrades/UpgradePanel.h"

namespace {

// The HUD that the restaurant scenes include, as its template builds it.
class RestaurantHud : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The screen state is reset before and after a test because it is not part of the world
        // and would carry over to the next one.
        engine::Screen::Reset();
        // The prefs manager is put in the world before the HUD is instantiated.
        W().CreateObject("PlayerPrefsManager").AddComponent<game::PlayerPrefsManager>();
        engine::Result<engine::Object*> made = engine::TryInstantiate(W(), "RestaurantHUD");
        // If the template can't be built, this leaves SetUp with root still null; googletest then
        // skips the test body, so Hud() never dereferences it.
        ASSERT_TRUE(made) << made.ErrorText();
        root = made.Value();
        W().Step();
    }
    void TearDown() override
    {
        WorldTest::TearDown();
        engine::Screen::Reset();
    }
    // Requires root and a UIManager on it; neither is checked here.
    game::UIManager& Hud() { return *root->GetComponent<game::UIManager>(); }
    // Presses the button at a path below the root by calling it directly, with no pointer position
    // involved. A failed ASSERT leaves just this helper, and the calling test runs on with its
    // failure recorded.
    void Click(const char* path)
    {
        engine::Object* o = root->Find(path);
        ASSERT_NE(o, nullptr) << path;
        engine::Button* button = o->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }
    // Whether the element lies wholly on a 1080 x 1920 screen.
    static bool OnScreen(engine::Object& element)
    {
        // Positions are brought up to date first, since the corners read next depend on the
        // layout.
        engine::UISystem::Of(element.GetWorld()).Layout();
        const engine::Rect2 area = engine::UIRect::Of(element).ScreenCorners({}).Bounds();
        // The limits are inclusive, so an element that touches the edge still counts as on screen.
        return area.min.x >= 0 && area.min.y >= 0 && area.Max().x <= 1080 && area.Max().y <= 1920;
    }

    engine::Object* root = nullptr;
};

TEST_F(RestaurantHud, SetsEveryReferenceTheHudUses)
{
    game::UIManager& hud = Hud();
    EXPECT_EQ(game::UIManager::Instance.Get(), &hud);
    // Pairs of name and result, so a failure names the reference that is unset, and one run
    // reports them all.
    const std::vector<std::pair<const char*, bool>> refs = {
        { "coinAmountText", hud.coinAmountText.Get() != nullptr },
        { "gemAmountText", hud.gemAmountText.Get() != nullptr },
        { "skipItAmountText", hud.skipItAmountText.Get() != nullptr },
        { "gameCanvas", hud.gameCanvas.Get() != nullptr },
        { "notifyCanvas", hud.notifyCanvas.Get() != nullptr },
        { "moneyIcon", hud.moneyIcon.Get() != nullptr },
        { "gemIcon", hud.gemIcon.Get() != nullptr },
        { "ticketIcon", hud.ticketIcon.Get() != nullptr },
        { "progressLevelBox", hud.progressLevelBox.Get() != nullptr },
        { "levelProgressImage", hud.levelProgressImage.Get() != nullptr },
        { "shopPopup", hud.shopPopup.Get() != nullptr },
        { "upgradePanel", hud.upgradePanel.Get() != nullptr },
        { "settingsPanel", hud.settingsPanel.Get() != nullptr },
        { "map3DPanel", hud.map3DPanel.Get() != nullptr },
        { "levelUpPanel", hud.levelUpPanel.Get() != nullptr },
        { "rewardedISPanel", hud.rewardedISPanel.Get() != nullptr },
        { "speedBoosterTimerText", hud.speedBoosterTimerText.Get() != nullptr },
        { "ISAdNotifyText", hud.ISAdNotifyText.Get() != nullptr },
        { "upgradeHintImage", hud.upgradeHintImage.Get() != nullptr },
    };
    for (const auto& [name, set] : refs)
        EXPECT_TRUE(set) << name;
    EXPECT_NE(hud.MoneyBoxAnim(), nullptr);
    EXPECT_FALSE(hud.shopPopup.Get()->GetObject().ActiveSelf());
    // The upgrade panel has already made its single row by the time SetUp's one step is over.
    EXPECT_EQ(hud.upgradePanel.Get()->GetComponent<game::UpgradePanel>()->rowsMade, 1);
}

TEST_F(RestaurantHud, KeepsItsBoxesAndButtonsOnAPortraitScreen)
{
    for (const char* path : { "MoneyBox", "GemBox", "TicketBox", "LevelBox",
             "LeftButtons/SettingsButton", "LeftButtons/QuestButton",
             "RightButtons/SkinButton", "RightButtons/BattlePassButton",
             "UpgradeButton", "ZoomButton" }) {
        engine::Object* element = root->Find(path);
        ASSERT_NE(element, nullptr) << path;
        EXPECT_TRUE(OnScreen(*element)) << path;
    }
}

TEST_F(RestaurantHud, AButtonOpensItsPanelThroughTheQueueAndItsCloseButtonClosesIt)
{
    engine::Object& settings = *Hud().settingsPanel.Get();
    Click("LeftButtons/SettingsButton");
    // The panel is active straight after the click, with no step in between, and its popup is in
    // the queue.
    EXPECT_TRUE(settings.ActiveInHierarchy());
    ASSERT_EQ(Hud().popupQ.size(), 1u);
    RunFor(0.5);
    EXPECT_TRUE(Hud().StopPlayerMovement()) << "the open panel holds the player";
    Click("Panels/SettingsPanel/Window/CloseButton");
    // The panel hides at once, but the queue is checked only after a further second, so code must
    // not expect it to be empty right after the close click.
    EXPECT_FALSE(settings.ActiveSelf());
    RunFor(1.0);
    EXPECT_TRUE(Hud().popupQ.empty());
    EXPECT_FALSE(Hud().HasPopup());
}

TEST_F(RestaurantHud, GrantedCoinsFlyIntoItsCoinBox)
{
    Hud().UIMoneyEffect(4);
    // One flying object per coin asked for, present at once without a step.
    EXPECT_EQ(W().FindAll<game::DestroyOnTrigger>(true).size(), 4u);
    RunFor(3.0);
    EXPECT_TRUE(W().FindAll<game::DestroyOnTrigger>(true).empty());
    // The coin box gets one "Scale" trigger per coin, four in all, not one for the whole group.
    EXPECT_EQ(Hud().MoneyBoxAnim()->TimesTriggered("Scale"), 4);
}

// Each wallet box can shake to draw the eye; it rests where the HUD laid it out until asked, and goes back there.
TEST_F(RestaurantHud, ItsWalletBoxesRestUntilAskedToShakeAndComeBackWhenStopped)
{
    for (const char* path : { "MoneyBox", "GemBox", "TicketBox" }) {
        SCOPED_TRACE(path);
        engine::Object* box = root->Find(path);
        ASSERT_NE(box, nullptr);
        game::UIShake* shake = box->GetComponent<game::UIShake>();
        ASSERT_NE(shake, nullptr) << "every wallet box carries a shake";
        // Read per box before anything moves; the later positions are compared with it exactly, so
        // the shake must restore the position itself, not something close to it.
        const engine::Vec2 laidOut = engine::UIRect::Of(*box).AnchoredPosition();
        RunFor(2.0);
        EXPECT_EQ(engine::UIRect::Of(*box).AnchoredPosition(), laidOut) << "it rests until asked";

        shake->StartShake();
        // 0.2 s lies inside the 0.5 s burst, so the box is caught away from its place.
        RunFor(0.2);
        const engine::Vec2 midBurst = engine::UIRect::Of(*box).AnchoredPosition();
        EXPECT_NE(midBurst, laidOut) << "it moves during a burst";
        // The bound is checked on x alone; the inequality above accepts a move on either axis.
        EXPECT_LE(std::abs(midBurst.x - laidOut.x), 20.0f) << "no further than its strength";
        shake->StopShake();
        RunFor(1.0); // The burst runs to its end (0.5 s) and the shaking stops there.
        EXPECT_EQ(engine::UIRect::Of(*box).AnchoredPosition(), laidOut) << "back where the HUD laid it out";
        // A second wait, because a repeating shake could be at rest between two bursts at the
        // first check.
        RunFor(2.0);
        EXPECT_EQ(engine::UIRect::Of(*box).AnchoredPosition(), laidOut) << "and no later burst starts";
    }
}

TEST_F(RestaurantHud, ShowsNoticesOnItsNotifyCanvas)
{
    ASSERT_NE(game::UIHelper::NotifyMoney(1500), nullptr);
    engine::Object& canvas = *Hud().notifyCanvas.Get();
    ASSERT_EQ(canvas.ChildCount(), 1u);
    // 1500 is shortened to 1.5K, with the sign and currency put in front.
    EXPECT_EQ(canvas.Child(0)->GetComponent<engine::Text>()->GetText(), "+$1.5K");
}

// The frame a player sees on a portrait phone, as a PNG in the build directory for a reviewer, and checked at a few
// points (origin bottom-left): the HUD itself draws no background, so where nothing stands the ground shows.
TEST_F(RestaurantHud, DrawsAUsableHudOnAPortraitFrame)
{
    struct Rgb {
        int r, g, b;
    };
    engine::OffscreenTarget frame;
    ASSERT_TRUE(frame.IsReady());
    // Compares a pixel of the last drawn frame, so Draw must come before it. Each channel may be
    // off by 3 (242 accepts 239 to 245), which allows for small rounding differences in rendering.
    auto colourAt = [&frame](int x, int y, Rgb expected) {
        const engine::OffscreenTarget::Pixel p = frame.PixelAt(x, y);
        const bool close = std::abs(p.r - expected.r) <= 3 && std::abs(p.g - expected.g) <= 3
            && std::abs(p.b - expected.b) <= 3;
        return close ? testing::AssertionSuccess()
                     : testing::AssertionFailure() << "(" << x << ", " << y << ") is " << int(p.r) << "," << int(p.g)
                                                   << "," << int(p.b);
    };
    frame.Draw(W());
    EXPECT_TRUE(colourAt(90, 1834, { 242, 194, 48 })) << "the coin in the top-left wallet box";
    EXPECT_TRUE(colourAt(962, 560, { 67, 160, 71 })) << "the upgrade button, bottom right";
    // The middle of a 1080 x 1920 frame, where the ground colour shows as long as no panel is
    // open.
    EXPECT_TRUE(colourAt(540, 960, { 41, 46, 56 })) << "no panel over the floor";

    const std::string directory = std::string(TIDYTABLES_BINARY_DIR) + "/screenshots";
    // Does nothing if the directory is already there, so repeated runs work and overwrite the
    // pictures.
    std::filesystem::create_directories(directory);
    Hud().UIMoneyEffect(5);
    // Long enough for the coins to be under way and short of the time they need to arrive, so the
    // picture shows them in flight.
    RunFor(0.7); // The coins on their way to the wallet box.
    frame.Draw(W());
    engine::Status written = frame.SavePng(directory + "/restaurant_hud.png");
    EXPECT_TRUE(written.IsOk()) << written.ErrorText();

    Click("LeftButtons/SettingsButton");
    RunFor(0.6);
    frame.Draw(W());
    written = frame.SavePng(directory + "/restaurant_hud_settings.png");
    EXPECT_TRUE(written.IsOk()) << written.ErrorText();
    // Reads the frame drawn after the click; a failed save above does not stop this check, as it
    // is only an EXPECT.
    EXPECT_TRUE(colourAt(300, 1210, { 244, 239, 230 })) << "the settings window over the middle";
}

} // namespace
