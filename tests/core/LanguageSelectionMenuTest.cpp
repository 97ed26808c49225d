/*
 * Runs a language dropdown against a localization service loaded from fixture files and checks its
 * options, its value and the game's texts together. Make builds the text service and the menu and
 * runs one step, which leaves the service still initializing; a test then lets time pass or calls
 * CompleteInitialization before it goes on. A listener records what the dropdown raises, which
 * tells a silent update from a choice.
 */
#include "core/LanguageSelectionMenu.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/LocalizationManager.h"
#include "engine/services/Services.h"
#include "engine/localization/LocalizationService.h"
#include "engine/scene/Object.h"
#include "engine/ui/Dropdown.h"
#include "tests/support/TestWorld.h"

namespace {

using game::LanguageSelectionMenu;

const std::string kFixtureLocales = TIDYTABLES_FIXTURE_DIR "/localization/locales";

// A language dropdown over the fixture locales (English, German, a pseudo-locale without a culture), with the text
// service next to it. The localization service comes up 0.05 s after the first frame.
class LanguageSelectionMenuTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        service = std::make_unique<engine::LocalizationService>(engine::LocalizationSettings { 0.05, "en", "", {} });
        engine::Services::Install(service.get());
    }
    void TearDown() override
    {
        // Destroys the world while service is still alive, because the components in it use that
        // service.
        world.reset();
        WorldTest::TearDown();
    }

    void Make(bool withLocales = true)
    {
        if (withLocales) {
            ASSERT_EQ(service->LoadDirectory(kFixtureLocales).loadedCount, 3);
        }
        texts = &W().CreateObject("Localization").AddComponent<game::LocalizationManager>();
        engine::Object& menu = W().CreateObject("LanguageMenu");
        dropdown = &menu.AddComponent<engine::Dropdown>();
        // Subscribed before the menu component is added, so a change raised while the menu fills
        // the dropdown would be recorded too.
        dropdown->onValueChanged.SubscribeForever([this](int v) { changes.push_back(v); });
        menu.AddComponent<LanguageSelectionMenu>();
        W().Step();
    }

    std::unique_ptr<engine::LocalizationService> service;
    // Owned by the world, as is dropdown: both pointers are dead once TearDown resets it.
    game::LocalizationManager* texts = nullptr;
    engine::Dropdown* dropdown = nullptr;
    std::vector<int> changes;
};

TEST_F(LanguageSelectionMenuTest, ShowsLoadingUntilTheServiceIsReadyThenEveryLocale)
{
    Make();
    ASSERT_FALSE(service->IsReady());
    EXPECT_EQ(dropdown->Options(), std::vector<std::string> { "Loading..." });
    EXPECT_FALSE(dropdown->IsInteractable());
    ASSERT_TRUE(RunUntil(1.0, [&] { return service->IsReady(); }));
    EXPECT_EQ(dropdown->Options(), (std::vector<std::string> { "English", "Deutsch", "Pseudo" }))
        << "native names, and the display text of a locale without a culture";
    EXPECT_EQ(dropdown->Value(), 0);
    EXPECT_TRUE(dropdown->IsInteractable());
    EXPECT_TRUE(changes.empty()) << "filling the dropdown raises no change";
}

TEST_F(LanguageSelectionMenuTest, ChoosingALanguageReloadsTheTexts)
{
    Make();
    service->CompleteInitialization();
    ASSERT_EQ(texts->GetValue("Free"), "Free");
    // Choose takes an index into the options, here English 0, Deutsch 1 and Pseudo 2.
    dropdown->Choose(1);
    EXPECT_EQ(service->SelectedLocale()->code, "de");
    EXPECT_EQ(texts->GetValue("Free"), "Gratis");
    EXPECT_EQ(dropdown->Value(), 1);
    dropdown->Choose(2);
    EXPECT_EQ(texts->GetValue("Free"), "[Fréé]");
}

TEST_F(LanguageSelectionMenuTest, FollowsALanguageChangedElsewhereSilently)
{
    Make();
    service->CompleteInitialization();
    // Goes straight to the service, so a dropdown value of 1 afterwards can only come from the
    // menu following it.
    ASSERT_TRUE(service->SelectLocale("de").IsOk());
    EXPECT_EQ(dropdown->Value(), 1);
    EXPECT_TRUE(changes.empty()) << "the dropdown's own event is not raised";
    EXPECT_EQ(texts->GetValue("Free"), "Gratis");
}

TEST_F(LanguageSelectionMenuTest, WithoutLocalesTheDropdownSaysSoAndStaysOff)
{
    Make(false);
    // The service finishes with nothing loaded: being ready is not enough to enable the dropdown,
    // it also needs a locale to offer.
    service->CompleteInitialization();
    EXPECT_EQ(dropdown->Options(), std::vector<std::string> { "No Locales Available" });
    EXPECT_FALSE(dropdown->IsInteractable());
}

} // namespace
