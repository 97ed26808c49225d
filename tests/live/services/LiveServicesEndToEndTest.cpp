/*
 * Drives a whole restaurant scene through a simulated person who taps objects by path, then reads
 * the outcome from the mixer, the saved preferences, the app store and the phone's notifications.
 * The fixture loads the audio system and hands it to the service registry before a test opens the
 * scene. Anything the scene should find at its start, such as a remote value, the platform name or
 * an update on offer, is set before OpenRestaurant. StartAgainOnTheSameSave then separates what
 * was saved from what merely lived in memory.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/services/Services.h"
#include "engine/platform/AppStore.h"
#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "tests/support/RestaurantWorld.h"

// Restaurant 1 as shipped, played by a person: the settings screen, the rate-us prompt, the reminder left behind
// when the game goes to the background, and the update check on a phone.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kSettingsButton = "HUD/LeftButtons/SettingsButton";
constexpr const char* kSettings = "HUD/Panels/SettingsPanel";
constexpr const char* kMusicToggle = "HUD/Panels/SettingsPanel/Window/MusicRow/Toggle";
constexpr const char* kMusicIcon = "HUD/Panels/SettingsPanel/Window/MusicRow/Icon";
// The suffix belongs to the name of an instantiated copy, so this path finds nothing until the
// prompt has been created, and nothing again once it has removed itself.
constexpr const char* kPrompt = "HUD/RateUsPanel(Clone)";

class Restaurant1LiveServices : public RestaurantTest {
protected:
    void SetUp() override
    {
        RestaurantTest::SetUp();
        // Cleared before a test opens the restaurant, since two of the tests wait for the prompt
        // to show.
        rateUsPromptsOver = false;
        audio = std::make_unique<engine::AudioSystem>();
        ASSERT_TRUE(audio->LoadFile(TIDYTABLES_CONTENT_DIR "/audio.json").IsOk());
        engine::Services::Install(audio.get());
    }
    void TearDown() override
    {
        // The registry was given a bare pointer to the audio system, so the base class takes its
        // world down first and the audio system is freed after it.
        RestaurantTest::TearDown();
        audio.reset();
    }

    // What the switch shows: its background and where its knob stands.
    std::string Drawn(const char* path)
    {
        const engine::Object* o = W().FindByName(path);
        // A missing object gives an empty string, which equals none of the sprite names expected
        // below, so the comparison fails instead of dereferencing null.
        return o != nullptr ? o->GetComponent<engine::Image>()->Sprite() : std::string {};
    }
    float KnobX(const char* toggle)
    {
        const engine::Object* o = W().FindByName(std::string(toggle) + "/Handle");
        // 999 lies far from the resting place of -50 that the test expects, so a missing knob
        // cannot pass for one that is switched off.
        return o != nullptr ? o->GetComponent<engine::UIRect>()->AnchoredPosition().x : 999.0f;
    }
    engine::AppStore& Store() { return engine::Services::GetAppStore(); }
    engine::Notifications& Phone() { return engine::Services::GetNotifications(); }
    // The fallback of 99 marks a parameter the mixer does not know; a muted channel reads -80.
    float MusicVolume() const { return audio->Mixer().GetFloat("MusicVolume").value_or(99.0f); }

    std::unique_ptr<engine::AudioSystem> audio;
};

TEST_F(Restaurant1LiveServices, MusicSwitchedOffStaysOffAfterARestart)
{
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(Person().Tap(kSettingsButton));
    ASSERT_TRUE(Person().IsShown(kSettings));
    EXPECT_EQ(Drawn(kMusicToggle), "capsule") << "music starts on";
    ASSERT_TRUE(Person().Tap(kMusicToggle));
    // The knob slides to its new place over several frames, so its position is read only after
    // half a second.
    Person().StandStill(0.5);
    EXPECT_EQ(Drawn(kMusicToggle), "rounded");
    EXPECT_FLOAT_EQ(KnobX(kMusicToggle), -50.0f);
    ASSERT_TRUE(Person().Tap(std::string(kSettings) + "/Window/CloseButton"));
    EXPECT_FALSE(Person().IsShown(kSettings));

    StartAgainOnTheSameSave();
    ASSERT_TRUE(OpenRestaurant());
    // Checked before the settings screen is opened in this run: the saved switch must silence the
    // music by itself, without the screen's help.
    EXPECT_FLOAT_EQ(MusicVolume(), -80.0f);
    ASSERT_TRUE(Person().Tap(kSettingsButton));
    EXPECT_EQ(Drawn(kMusicToggle), "rounded");
    EXPECT_EQ(Drawn(kMusicIcon), "ring");
    EXPECT_FLOAT_EQ(KnobX(kMusicToggle), -50.0f);
}

// The second threshold is tuned down from its 1200 s so that the run stays short; the HUD's tick test counts the
// default thresholds.
TEST_F(Restaurant1LiveServices, ThePromptComesAtTheFirstThresholdAndTheSecondShowingEndsThePrompts)
{
    // Has to be in place before the restaurant opens, so that the scene runs with the lower value
    // from its start.
    remote->SetValue("I_RATE_US_SECOND_TRIGGER", 420);
    ASSERT_TRUE(OpenRestaurant());
    // The wait ends as soon as the prompt shows. The first threshold is 300 s of game time, so 320
    // s leaves 20 s of slack, and the next check rules out an early prompt.
    ASSERT_TRUE(RunUntil(320.0, [&] { return Person().IsShown(kPrompt); })) << "the first prompt";
    EXPECT_GE(W().GameMicros(), 300'000'000);
    Person().StandStill(0.6); // it slides in
    ASSERT_TRUE(Person().Tap(std::string(kPrompt) + "/Window/CloseButton"));
    Person().StandStill(1.0);
    EXPECT_EQ(W().FindByName(kPrompt), nullptr);
    // Closing without sending leaves the saved flag at 0, which is why a second prompt can still
    // come.
    EXPECT_EQ(prefs->GetInt("RateSM", 0), 0);

    // At least 300 s have passed by now, so at most 120 s remain until 420 s; the limit of 140 s
    // again leaves 20 s.
    ASSERT_TRUE(RunUntil(140.0, [&] { return Person().IsShown(kPrompt); })) << "the second prompt";
    EXPECT_GE(W().GameMicros(), 420'000'000);
    EXPECT_EQ(prefs->GetInt("RateSM", 0), 1) << "the second showing ends the prompts";
    Person().StandStill(0.6);
    ASSERT_TRUE(Person().Tap(std::string(kPrompt) + "/Window/Star5"));
    ASSERT_TRUE(Person().Tap(std::string(kPrompt) + "/Window/SendButton"));
    Person().StandStill(1.0);
    EXPECT_EQ(Store().ReviewLaunchCount(), 1);
    EXPECT_EQ(Store().ReviewsShownCount(), 1);
    // The review did show, so the fallback to the store page must stay unused.
    EXPECT_TRUE(Store().OpenedStorePages().empty());
}

TEST_F(Restaurant1LiveServices, ClosingTheFirstPromptBringsItBackInTheNextScene)
{
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(RunUntil(320.0, [&] { return Person().IsShown(kPrompt); }));
    Person().StandStill(0.6);
    ASSERT_TRUE(Person().Tap(std::string(kPrompt) + "/Window/CloseButton"));

    StartAgainOnTheSameSave();
    ASSERT_TRUE(OpenRestaurant());
    // The game clock need not read zero once the scene is open, so the wait is measured from this
    // reading.
    const int64_t opened = W().GameMicros();
    ASSERT_TRUE(RunUntil(320.0, [&] { return Person().IsShown(kPrompt); }));
    // The bound is one second under the 300 s threshold because the reading was taken after
    // OpenRestaurant had returned, when the scene's own count may already have begun.
    EXPECT_GE(W().GameMicros() - opened, 299'000'000) << "the count starts again with the scene";
    Person().StandStill(0.6);
    // A failing store review leaves the player on the store page instead.
    Store().FailNextReviewLaunch("the review did not show");
    ASSERT_TRUE(Person().Tap(std::string(kPrompt) + "/Window/Star5"));
    ASSERT_TRUE(Person().Tap(std::string(kPrompt) + "/Window/SendButton"));
    Person().StandStill(1.0);
    // The rating counts as given even though the review failed, so the prompts end here too.
    EXPECT_EQ(prefs->GetInt("RateSM", 0), 1);
    EXPECT_EQ(Store().OpenedStorePages().size(), 1u);
    EXPECT_EQ(Store().ReviewsShownCount(), 0);
}

TEST_F(Restaurant1LiveServices, GoingToTheBackgroundLeavesOneReminder)
{
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_TRUE(Phone().Scheduled().empty());
    // Zero seconds away means leaving and returning with no time spent in the background.
    Person().LeaveTheGameFor(0.0);
    ASSERT_EQ(Phone().Scheduled().size(), 1u);
    Person().StandStill(10.0);
    // Read just before leaving. With no time passing, the reminder must be due exactly 6 * 3600 =
    // 21600 s after this reading; one left over from the first trip would be due about 10 s
    // earlier.
    const int64_t secondLoss = engine::Clock::Now();
    Person().LeaveTheGameFor(0.0);
    ASSERT_EQ(Phone().Scheduled().size(), 1u);
    EXPECT_EQ(Phone().Scheduled().front().id, 1500);
    EXPECT_EQ(Phone().Scheduled().front().fireTime, secondLoss + 6 * 3600);
}

TEST_F(Restaurant1LiveServices, OnAPhoneWithAnUpdateTheStoreDownloadsAndInstallsIt)
{
    // The update check depends on the platform name it finds when the scene starts, so the name
    // and the offer both come before OpenRestaurant.
    engine::Services::GetDevice().SetPlatformName(engine::Device::kAndroid);
    Store().SetAvailability(engine::UpdateAvailability::Available);
    ASSERT_TRUE(OpenRestaurant());
    // Five seconds cover the whole chain: the request for update information, the download and the
    // installation.
    Person().StandStill(5.0);
    EXPECT_EQ(Store().UpdateInfoRequestCount(), 1);
    EXPECT_EQ(Store().UpdateStartCount(), 1);
    EXPECT_EQ(Store().UpdateCompleteCount(), 1);
    EXPECT_TRUE(Store().IsUpdateInstalled());
}

} // namespace
