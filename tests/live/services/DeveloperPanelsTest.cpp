/*
 * Covers both kinds of build from one source, with the developer macro choosing which tests are
 * compiled. In a developer build the tests tap through the debug and scene panels and check what
 * each control saves or switches. In a player's build the single test checks that no control leads
 * to those panels, that their components are not registered and that the panel objects hold only
 * an empty window.
 */
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "core/AdManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/platform/Device.h"
#include "engine/platform/Md5.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "tests/support/RestaurantWorld.h"
#ifdef TIDYTABLES_DEVELOPER
#include "live/services/DebugPanel.h"
#endif

// The testers' panels: reached from the HUD in a developer build, absent from a player's build.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kDebugPanel = "HUD/Panels/DebugPanel";
constexpr const char* kScenesPanel = "HUD/Panels/AllScenesPanel";

// Fixture shared by both builds, so each of them uses only some of its helpers.
class DeveloperPanels : public RestaurantTest {
protected:
    // Every HUD control whose press would open a developer panel.
    int ControlsOpeningDeveloperPanels()
    {
        int count = 0;
        for (const engine::Button* button : W().FindAll<engine::Button>(true)) {
            // Looks at the calls bound to each button rather than at button names, so a renamed or
            // moved control is still found. A binding without a method is skipped, and each match
            // adds 1.
            for (const engine::BindingList::Entry& call : button->onClickCalls.Entries())
                count += call.method != nullptr
                    && (call.method->name == "ShowDebugPanel" || call.method->name == "OnAllSceneButtonClicked");
        }
        // The group of developer buttons counts as one more, even if none of its buttons is bound
        // to anything.
        return count + (W().FindByName("HUD/DeveloperButtons") != nullptr ? 1 : 0);
    }
    static bool IsLowerHex32(const std::string& id)
    {
        if (id.size() != 32)
            return false;
        for (char c : id) {
            // The cast matters because isdigit is undefined for negative values, which a plain
            // char can hold. Upper-case letters are refused, so only a lower-case digest passes.
            if (!std::isdigit(static_cast<unsigned char>(c)) && !(c >= 'a' && c <= 'f'))
                return false;
        }
        return true;
    }
};

#ifdef TIDYTABLES_DEVELOPER

// One walk through the controls: coins, ad bypass, restaurant unlock and scene change. Each step
// is checked where it takes effect, in the saved keys, the ad manager or the active scene.
TEST_F(DeveloperPanels, ATesterOpensTheDeveloperPanelAndAddsCoins)
{
    ASSERT_TRUE(OpenRestaurant());
    const int coins = prefs->GetInt("CoinAmount", 0);
    ASSERT_TRUE(Person().Tap("HUD/DeveloperButtons/DebugButton"));
    ASSERT_TRUE(Person().IsShown(kDebugPanel));
    const std::string id = Person().TextOf(std::string(kDebugPanel) + "/Window/DeviceIDField");
    EXPECT_TRUE(IsLowerHex32(id)) << id;
    // The field shows the MD5 digest of the device id, not the id itself.
    EXPECT_EQ(id, engine::Md5Hex(engine::Services::GetDevice().DeviceId()));
    ASSERT_TRUE(Person().Tap(std::string(kDebugPanel) + "/Window/AddMoneyButton"));
    EXPECT_EQ(prefs->GetInt("CoinAmount", 0), coins + 10000) << "saved at once";

    ASSERT_TRUE(Person().Tap(std::string(kDebugPanel) + "/Window/RvToggle"));
    EXPECT_TRUE(game::AdManager::Instance->ByPass());
    ASSERT_TRUE(Person().Tap(std::string(kDebugPanel) + "/Window/UnlockRest3"));
    EXPECT_EQ(prefs->GetInt("Restaurant3_ULCK", 0), 1);
    ASSERT_TRUE(Person().Tap(std::string(kDebugPanel) + "/Window/CloseButton"));
    EXPECT_FALSE(Person().IsShown(kDebugPanel));

    ASSERT_TRUE(Person().Tap("HUD/DeveloperButtons/AllScenesButton"));
    ASSERT_TRUE(Person().IsShown(kScenesPanel));
    ASSERT_TRUE(Person().Tap(std::string(kScenesPanel) + "/Window/Area2Button"));
    // Changing the scene takes some frames, so the test waits for the new name instead of reading
    // it right after the tap.
    ASSERT_TRUE(RunUntil(5.0, [&] { return W().ActiveScene().name == "Restaurant2"; }));
}

// The digest is only the default: a typed id replaces it and survives closing and reopening the
// panel. The ad switch is checked in both directions, by its image and by the bypass flag.
TEST_F(DeveloperPanels, TheDeviceIdIsADigestUntilOneIsKeptAndTheAdSwitchFollowsTheBypass)
{
    ASSERT_TRUE(OpenRestaurant());
    game::DebugPanel* panel = game::UIManager::Instance->denugPanel.Get()->GetComponent<game::DebugPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(IsLowerHex32(game::DebugPanel::DeviceID()));
    ASSERT_TRUE(Person().Tap("HUD/DeveloperButtons/DebugButton"));
    // A tester types another id into the field and keeps it.
    panel->deviceIDField.Get()->SetText("tester-7");
    ASSERT_TRUE(Person().Tap(std::string(kDebugPanel) + "/Window/ReadConfigButton"));
    ASSERT_TRUE(Person().Tap(std::string(kDebugPanel) + "/Window/CloseButton"));
    ASSERT_TRUE(Person().Tap("HUD/DeveloperButtons/DebugButton"));
    EXPECT_EQ(Person().TextOf(std::string(kDebugPanel) + "/Window/DeviceIDField"), "tester-7");

    EXPECT_EQ(panel->rvToggleImage.Get()->Sprite(), panel->toggleOffImage);
    ASSERT_TRUE(Person().Tap(std::string(kDebugPanel) + "/Window/RvToggle"));
    // Gives the handle time to slide; its position is checked only at the end of the movement.
    Person().StandStill(0.3);
    EXPECT_EQ(panel->rvToggleImage.Get()->Sprite(), panel->toggleOnImage);
    EXPECT_FLOAT_EQ(panel->handleRv.Get()->AnchoredPosition().x, 50.0f);
    ASSERT_TRUE(Person().Tap(std::string(kDebugPanel) + "/Window/RvToggle"));
    EXPECT_FALSE(game::AdManager::Instance->ByPass());
    for (int bad : { -1, 6, 1000 })
        panel->UnlockRest(bad); // nothing to unlock, nothing breaks
    // Reading a text entry as a number yields the default of 0, which shows that the id was not
    // stored as an int.
    EXPECT_EQ(prefs->GetInt("DeviceID", 0), 0) << "the id is kept as text";
    EXPECT_EQ(prefs->GetString("DeviceID"), "tester-7");
}

#else

// Compiled only without the developer macro. The panel objects still exist in the HUD here, so the
// test checks that nothing opens them and nothing fills them.
TEST_F(DeveloperPanels, APlayersBuildHasNoControlThatOpensThemAndNoPanelsToOpen)
{
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_EQ(ControlsOpeningDeveloperPanels(), 0);
    // A component missing from the registry is found as null, so this checks that neither panel's
    // code is registered in this build.
    EXPECT_EQ(engine::ComponentRegistry::Instance().Find("DebugPanel"), nullptr);
    EXPECT_EQ(engine::ComponentRegistry::Instance().Find("AllScenesPanel"), nullptr);
    // The shipped panels stay empty: a window with its title, body and close button only.
    for (const engine::Ref<engine::Object>* panel : { &game::UIManager::Instance->denugPanel,
             &game::UIManager::Instance->allScenesPanel }) {
        ASSERT_NE(panel->Get(), nullptr);
        EXPECT_EQ(panel->Get()->ChildCount(), 1u);
        EXPECT_EQ(panel->Get()->Find("Window")->ChildCount(), 3u);
    }
}

#endif

} // namespace
