#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/localization/LocalizationService.h"
#include "engine/services/Services.h"
#include "engine/view/Screen.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "tests/support/LoadAndBuild.h"
#include "tests/support/ScriptedPlayer.h"
#include "tests/support/TestWorld.h"

namespace testing_support {

// A world that starts the shipped game as a player would: the loader scene with its run-long services, which opens
// the restaurant the save points at (restaurant 1 on a fresh install, without the second tutorial unless asked), on
// a 1080 x 1920 screen, with a scripted person at the controls.
class RestaurantTest : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        engine::Screen::Reset();
        engine::Result<std::unique_ptr<engine::ContentSceneSource>> opened = engine::ContentSceneSource::Open();
        ASSERT_TRUE(opened) << opened.ErrorText();
        content = std::move(opened.Value());
        W().SetSceneSource(content.get());
        person = std::make_unique<ScriptedPlayer>(W());
    }
    // The game's texts in English, as the app loads them at start.
    static void LoadEnglishTexts()
    {
        engine::LocalizationService& texts = engine::Services::Localization();
        (void)texts.LoadDirectory(std::string(TIDYTABLES_CONTENT_DIR) + "/locales");
        texts.CompleteInitialization();
        (void)texts.SelectLocale("en");
    }
    void TearDown() override
    {
        person.reset();
        WorldTest::TearDown();
        content.reset();
        engine::Screen::Reset();
    }

    // Starts at the loader and runs until the restaurant scene has started (its objects have had their first
    // frame). False when it never opens within a few seconds.
    bool OpenRestaurant(const std::string& sceneName = "Restaurant1", bool secondTutorial = false)
    {
        remote->SetValue("B_SHOW_TUTORIAL_VERSION2", secondTutorial);
        if (dailyRewardTakenToday) {
            // Today's daily reward counts as taken, so its calendar does not stop the player 15 s in.
            const int64_t now = engine::Clock::Now();
            const int64_t day = now / 86400 - (now % 86400 < 0 ? 1 : 0);
            prefs->SetString("LDRCT", std::to_string(day * 86400 + 86399));
        }
        // A player of long sessions who has rated the game already, so no rate-us prompt holds the player 300 s in.
        if (rateUsPromptsOver)
            prefs->SetInt("RateSM", 1);
        if (!LoadAndBuild(W(), "Loader"))
            return false;
        const bool opened = RunUntil(5.0, [&] { return W().ActiveScene().name == sceneName; });
        EXPECT_EQ(W().LastSceneError(), "") << sceneName << " did not build";
        // The loader fades the restaurant in; a person waits for it to show.
        RunFor(1.0);
        return opened;
    }

    // The game is closed and started again on the same save: the world paused (as quitting does) and replaced by a
    // new one on the same content, with a new person at the controls. Open a restaurant again after it.
    void StartAgainOnTheSameSave()
    {
        W().SetPaused(true);
        person.reset();
        world = std::make_unique<engine::World>();
        world->advanceWallClock = true;
        W().SetSceneSource(content.get());
        person = std::make_unique<ScriptedPlayer>(W());
    }

    ScriptedPlayer& Person() { return *person; }

    // Tests of other things start each restaurant with today's daily reward taken; the daily reward's own tests
    // turn this off.
    bool dailyRewardTakenToday = true;
    // Likewise the rate-us prompts are over for tests of other things; the prompt's own tests turn this off.
    bool rateUsPromptsOver = true;

    std::unique_ptr<engine::ContentSceneSource> content;
    std::unique_ptr<ScriptedPlayer> person;
};

} // namespace testing_support
