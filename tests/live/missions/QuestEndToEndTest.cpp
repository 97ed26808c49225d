#include <string>

#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "engine/localization/LocalizationService.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "tests/support/RestaurantWorld.h"

// The shipped restaurant 1 with chain missions switched on, as a player meets them: the missions button on the left
// shows the current mission, opens the missions panel, and a complete mission is claimed there.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kBox = "HUD/LeftButtons/QuestButton";
constexpr const char* kPanel = "HUD/Panels/QuestPanel";

class Restaurant1Missions : public RestaurantTest {
protected:
    // The game's texts in English, as the app loads them at start.
    void SetUp() override
    {
        RestaurantTest::SetUp();
        LoadEnglishTexts();
    }
    std::string Shown(const std::string& path) { return Person().TextOf(path); }
    int ShownCoins()
    {
        const std::string label = Person().TextOf("HUD/MoneyBox/CoinText");
        return label.empty() || label.find_first_not_of("0123456789") != std::string::npos ? -1 : std::stoi(label);
    }
    // The missions run since an hour, at that index and progress.
    void MissionsRunning(int step, int progress)
    {
        remote->SetValue("B_CHAIN_MISSIONS_ENABLE", true);
        prefs->SetInt("ISQSTUNLK", 1);
        prefs->SetInt("ISQSTACT", 1);
        prefs->SetString("QSTTS", std::to_string(engine::Clock::Now() - 3600));
        prefs->SetInt("QSTSTP", step);
        prefs->SetInt("CQSTPROG", progress);
        prefs->SetInt("QSTRO", 1);
    }
    void Picture(const std::string& name)
    {
        engine::OffscreenTarget screen;
        if (!screen.IsReady())
            return;
        screen.Draw(W());
        (void)screen.SavePng(std::string(TIDYTABLES_BINARY_DIR) + "/" + name + ".png");
    }
};

TEST_F(Restaurant1Missions, APlayerOpensTheMissionsClaimsTheWashingRewardAndSeesTheNextMission)
{
    remote->SetValue("B_CHAIN_MISSIONS_ENABLE", true);
    // A save in which the missions run since an hour and the five tables of the first mission are washed.
    prefs->SetInt("ISQSTUNLK", 1);
    prefs->SetInt("ISQSTACT", 1);
    prefs->SetString("QSTTS", std::to_string(engine::Clock::Now() - 3600));
    prefs->SetInt("CQSTPROG", 5);
    prefs->SetInt("QSTRO", 1);
    prefs->SetInt("CoinAmount", 20);
    ASSERT_TRUE(OpenRestaurant());

    ASSERT_TRUE(Person().IsShown(kBox)) << "the missions button shows while missions run";
    EXPECT_EQ(Shown(std::string(kBox) + "/ProgressText"), "5/5");
    EXPECT_TRUE(Person().IsShown(std::string(kBox) + "/Hint")) << "a reward waits";
    EXPECT_FALSE(Person().IsShown(kPanel));

    ASSERT_TRUE(Person().Tap(kBox));
    RunFor(0.5);
    ASSERT_TRUE(Person().IsShown(kPanel));
    const std::string current = std::string(kPanel) + "/Current/";
    EXPECT_EQ(Shown(current + "Title"), "Clean tables");
    EXPECT_EQ(Shown(current + "Progress/Text"), "5/5");
    EXPECT_EQ(Shown(current + "Completed/Amount"), "50");
    EXPECT_EQ(Shown(std::string(kPanel) + "/Timer"), "01d 22h");
    Picture("chain_missions_panel");

    ASSERT_TRUE(Person().Tap(current + "Completed/ClaimButton"));
    RunFor(2.0);
    EXPECT_EQ(ShownCoins(), 70);
    EXPECT_EQ(prefs->GetInt("CoinAmount", -1), 70);
    EXPECT_TRUE(Person().IsShown(current + "Incomplete")) << "the next mission waits for its deeds";
    EXPECT_EQ(Shown(current + "Progress/Text"), "0/30");
    EXPECT_FALSE(Person().Tap(current + "Completed/ClaimButton")) << "nothing more to claim";
    EXPECT_EQ(ShownCoins(), 70);

    ASSERT_TRUE(Person().Tap(std::string(kPanel) + "/Window/CloseButton"));
    RunFor(1.0);
    EXPECT_FALSE(Person().IsShown(kPanel));
    EXPECT_EQ(Shown(std::string(kBox) + "/ProgressText"), "0/30");
    EXPECT_FALSE(Person().IsShown(std::string(kBox) + "/Hint"));
}

TEST_F(Restaurant1Missions, StayHiddenWhileTheSwitchIsOffOnAFreshInstall)
{
    ASSERT_TRUE(OpenRestaurant());
    RunFor(2.0);
    EXPECT_FALSE(Person().IsShown(kBox));
    EXPECT_EQ(prefs->GetInt("ISQSTUNLK", 0), 0);
}

} // namespace
