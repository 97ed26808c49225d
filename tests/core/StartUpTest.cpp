/*
 * Starts the game from its real content: the loader scene reads the save, opens the matching
 * restaurant and fades it in. A test writes prefs or remote values first, calls Boot, and then
 * inspects the active scene, the singletons and the save. The values must be in place before Boot,
 * because they decide which scene opens and what the wallets hold.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/input/DynamicJoystick.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

// The game's own content from the first scene on: the loader scene opens the restaurant the save points at.
namespace {

using game::RestaurantName;

class StartUp : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::Result<std::unique_ptr<engine::ContentSceneSource>> opened = engine::ContentSceneSource::Open();
        // Stops SetUp if the content can't be opened, as the next line moves the value out of the
        // result.
        ASSERT_TRUE(opened) << opened.ErrorText();
        content = std::move(opened.Value());
        // The world gets a raw pointer, so the fixture keeps ownership and must hold the source
        // for as long as the world may use it.
        W().SetSceneSource(content.get());
    }
    void TearDown() override
    {
        // The world goes down first and the source after it; the other way round the world would
        // be left with a dangling pointer.
        WorldTest::TearDown();
        content.reset();
    }

    // Boots the loader scene and runs until a restaurant has faded in.
    bool Boot()
    {
        engine::Status loaded = W().LoadSceneNow("Loader");
        // EXPECT rather than ASSERT, since ASSERT returns without a value and would not compile in
        // a function that returns bool.
        EXPECT_TRUE(loaded) << loaded.ErrorText();
        // Waits up to 5 s of world time. Both conditions count: the restaurant's hub must exist
        // and the loader must have finished, otherwise the fade would still be running when the
        // tests look.
        return RunUntil(5.0, [] {
            const game::Loader* loader = game::Loader::Instance.Get();
            return game::GameManager::Instance && loader != nullptr && !loader->IsBusy();
        });
    }

    std::unique_ptr<engine::ContentSceneSource> content;
};

TEST_F(StartUp, FreshInstallEndsInRestaurant1WithTheWalletsLoaded)
{
    prefs->SetInt("CoinAmount", 1234);
    prefs->SetInt("GemAmount", 5);
    prefs->SetInt("SkipItAM", 2);
    ASSERT_TRUE(Boot()) << "active scene " << W().ActiveScene().name;

    EXPECT_EQ(W().ActiveScene().name, "Restaurant1Tutorial") << "the second tutorial is on by default";
    game::GameManager& hub = *game::GameManager::Instance.Get();
    EXPECT_EQ(hub.CurrentArea, RestaurantName::Restaurant1);
    EXPECT_FLOAT_EQ(hub.CoinAmount(), 1234.0f);
    EXPECT_EQ(hub.GemAmount(), 5);
    EXPECT_EQ(hub.SkipItAmount(), 2);
    game::UIManager& hud = *game::UIManager::Instance.Get();
    // The label shortens the amount to one decimal, 1234 to 1.2K, while the hub keeps the exact
    // number.
    EXPECT_EQ(game::UIManager::GetLabel(hud.coinAmountText), "1.2K");
    EXPECT_EQ(game::UIManager::GetLabel(hud.gemAmountText), "5");
    EXPECT_EQ(game::UIManager::GetLabel(hud.skipItAmountText), "2");
    ASSERT_NE(hub.Joystick.Get(), nullptr);
    // The cast brings both pointers to the base type, so the comparison asks whether they are the
    // same object.
    EXPECT_EQ(hub.Joystick.Get(), static_cast<engine::Joystick*>(hub.dynamicJoystick.Get()));
    EXPECT_TRUE(hub.Joystick->GetObject().ActiveInHierarchy());

    // The loading screen has faded away and its bar was full.
    const game::Loader& loader = *game::Loader::Instance.Get();
    ASSERT_NE(loader.fadePanel.Get(), nullptr);
    EXPECT_FALSE(loader.fadePanel->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(loader.fadePanel->Alpha(), 0.0f);
    EXPECT_FALSE(loader.loadingTextParent->ActiveSelf());
    EXPECT_FLOAT_EQ(loader.loadingBarFill->FillAmount(), 1.0f);

    // The run-long services came along; the save shows the start.
    ASSERT_NE(game::RemoteConfigManager::Instance.Get(), nullptr);
    EXPECT_TRUE(game::RemoteConfigManager::Instance->Initialized());
    ASSERT_NE(game::PlayerPrefsManager::Instance.Get(), nullptr);
    // The default of -1 tells a missing key from a stored 0, which is restaurant 1's index.
    EXPECT_EQ(prefs->GetInt("CurrentLevelIndex", -1), 0);
    EXPECT_EQ(prefs->GetInt("Loader_ISRMPD", 0), 1);
    EXPECT_EQ(prefs->GetInt("SessionNO", 0), 1);
    EXPECT_EQ(prefs->GetInt("Restaurant1_Started", 0), 1);
    EXPECT_EQ(prefs->GetInt("Restaurant1_ULCK", 0), 1);
    EXPECT_EQ(prefs->GetInt("LevelID", 0), 1) << "the first visit was reported";
}

TEST_F(StartUp, WithoutTheSecondTutorialOpensRestaurant1Itself)
{
    // Must come before Boot, which is when the loader picks between the tutorial scene and the
    // plain one.
    remote->SetValue("B_SHOW_TUTORIAL_VERSION2", false);
    ASSERT_TRUE(Boot());
    EXPECT_EQ(W().ActiveScene().name, "Restaurant1");
}

TEST_F(StartUp, ContinuesInTheRestaurantOfTheSaveAndTravelsOn)
{
    prefs->SetInt("Loader_ISRMPD", 1);
    // The index counts from 0, so 2 opens restaurant 3.
    prefs->SetInt("CurrentLevelIndex", 2);
    prefs->SetInt("CoinAmount", 300);
    ASSERT_TRUE(Boot());
    EXPECT_EQ(W().ActiveScene().name, "Restaurant3");
    EXPECT_EQ(game::GameManager::Instance->CurrentArea, RestaurantName::Restaurant3);

    game::GameManager::Instance->AddToCoin(50, true, 0.0f);
    game::Loader::Instance->LoadArea(RestaurantName::Restaurant2);
    ASSERT_TRUE(RunUntil(5.0, [this] {
        // The scene name alone is not enough, as the loader may still be busy when the new scene
        // is already active.
        return W().ActiveScene().name == "Restaurant2" && !game::Loader::Instance->IsBusy();
    }));
    EXPECT_EQ(game::GameManager::Instance->CurrentArea, RestaurantName::Restaurant2);
    // 300 from the save plus the 50 added before the trip; the new scene's hub must show both.
    EXPECT_FLOAT_EQ(game::GameManager::Instance->CoinAmount(), 350.0f) << "wallets travel through the store";
}

TEST_F(StartUp, PauseSavesThePlayClock)
{
    ASSERT_TRUE(Boot());
    RunFor(10.0);
    // Nothing runs between the pause and the check, so the clock must be stored during the pause
    // call itself.
    W().SetPaused(true);
    // At least 10 rather than exactly 10, which leaves room for play time counted during Boot.
    EXPECT_GE(prefs->GetInt("GPLYCNT", 0), 10);
}

} // namespace
