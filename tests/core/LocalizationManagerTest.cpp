/*
 * Checks how LocalizationManager answers text lookups against a localization service that becomes
 * ready late, changes language or lacks a key. The first fixture uses small test locales and
 * installs its own service before any manager is made; a test then waits for the service or
 * completes it at once, and reads texts through the manager. The second fixture loads the game's
 * own locale files and checks that the keys listed there have text in every language. In both, the
 * world has to be destroyed before the service that its components use.
 */
#include "core/LocalizationManager.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "engine/localization/LocalizationService.h"
#include "engine/scene/SceneFile.h"
#include "tests/support/TestWorld.h"

namespace {

using game::LocalizationManager;

// The macro must expand to a string literal, because the path is joined by the compiler.
const std::string kFixtureLocales = TIDYTABLES_FIXTURE_DIR "/localization/locales";

// The fixture locales are English (Free, Use; and a key in another table), German (Free only) and a pseudo-locale
// without a culture. The service comes up 0.05 s after the first frame, like a package that loads in the background.
class LocalizationManagerTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        service = std::make_unique<engine::LocalizationService>(engine::LocalizationSettings { 0.05, "en", "", {} });
        // A fatal failure here makes GoogleTest skip the test body, so no test runs against a
        // half-loaded set of languages.
        ASSERT_EQ(service->LoadDirectory(kFixtureLocales).loadedCount, 3);
        engine::Services::Install(service.get());
    }
    void TearDown() override
    {
        // The manager lives in the world, so the world goes first, while the service is still
        // alive and installed.
        world.reset();
        WorldTest::TearDown();
    }

    LocalizationManager& MakeManager()
    {
        // The returned reference may belong to a manager that has just removed itself as a later
        // copy; the caller then may only ask whether its object is destroyed.
        W().BeginBuild();
        LocalizationManager& made = W().CreateObject("Localization").AddComponent<LocalizationManager>();
        W().EndBuild();
        return made;
    }

    std::unique_ptr<engine::LocalizationService> service;
};

TEST_F(LocalizationManagerTest, ReadsEmptyUntilTheServiceIsReadyThenTheStartupLanguage)
{
    LocalizationManager& manager = MakeManager();
    // One frame is shorter than the service's 0.05 s delay, so this lookup falls in the gap before
    // any table is loaded and must give empty text.
    W().Step();
    EXPECT_FALSE(service->IsReady());
    EXPECT_EQ(manager.GetValue("Free"), "") << "no table before the first load";
    ASSERT_TRUE(RunUntil(1.0, [&] { return service->IsReady(); }));
    EXPECT_EQ(manager.GetValue("Free"), "Free");
}

TEST_F(LocalizationManagerTest, MissingKeyGivesTheEmptyTextNotTheKey)
{
    LocalizationManager& manager = MakeManager();
    // Finishes the service's start at once, so the test needs no frames before the first lookup.
    service->CompleteInitialization();
    struct Case {
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        { "Use", "Use" },
        { "Max", "" },  // In no table at all.
        { "Only", "" }, // In another table of the same language.
        { "", "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(manager.GetValue(c.key), c.expected);
    }
}

TEST_F(LocalizationManagerTest, LocaleSwitchLoadsTheNewLanguagesTable)
{
    LocalizationManager& manager = MakeManager();
    service->CompleteInitialization();
    ASSERT_EQ(manager.GetValue("Free"), "Free");
    ASSERT_TRUE(service->SelectLocale("de").IsOk());
    // The new table is in use as soon as the locale is selected, with no frame in between. German
    // has no "Use", and the English text read a moment ago must not shine through.
    EXPECT_EQ(manager.GetValue("Free"), "Gratis");
    EXPECT_EQ(manager.GetValue("Use"), "") << "no fallback to another language";
    ASSERT_TRUE(service->SelectLocale("en").IsOk());
    EXPECT_EQ(manager.GetValue("Use"), "Use");
}

TEST_F(LocalizationManagerTest, LaterCopyRemovesItsObject)
{
    LocalizationManager& first = MakeManager();
    LocalizationManager& copy = MakeManager();
    EXPECT_TRUE(copy.GetObject().IsDestroyed());
    EXPECT_TRUE(LocalizationManager::Instance.Is(&first));
    // The first manager must still follow the service after the copy has gone, so the copy's
    // removal may not cut the shared connection.
    service->CompleteInitialization();
    EXPECT_EQ(first.GetValue("Free"), "Free");
}

TEST_F(LocalizationManagerTest, SceneDataNamesTheTable)
{
    const auto scene = engine::ParseContentJson(R"({ "objects": [ { "name": "Localization", "components": [
        { "type": "LocalizationManager", "_localizedStringTable": "Other" } ] } ] })",
        "localization scene");
    ASSERT_TRUE(scene) << scene.ErrorText();
    // The parse is asserted first because Value() is needed here; the builder then fills the
    // manager's field from the scene data.
    ASSERT_TRUE(engine::BuildScene(W(), scene.Value(), "localization scene", nullptr).IsOk());
    service->CompleteInitialization();
    ASSERT_NE(LocalizationManager::Instance.Get(), nullptr);
    // "Only" is found and "Free" is not, so the name from the scene replaces the default table and
    // isn't searched in addition to it.
    EXPECT_EQ(LocalizationManager::Instance->GetValue("Only"), "in another table");
    EXPECT_EQ(LocalizationManager::Instance->GetValue("Free"), "");
}

TEST_F(LocalizationManagerTest, LocaleIndexIsASavedValueDefaultingToMinusOne)
{
    LocalizationManager& manager = MakeManager();
    EXPECT_EQ(manager.LocaleIndex(), -1);
    // The setter writes straight to the preferences, with no frame or save call needed before the
    // value can be read back.
    manager.SetLocaleIndex(2);
    EXPECT_EQ(prefs->GetInt("LocaleIndex", -1), 2);
}

// The game's own locale files, as the shipped game reads them.
class GameLocalesTest : public testing_support::WorldTest { };

TEST_F(GameLocalesTest, GameStartsInEnglishAndSwitchesLanguage)
{
    // This service is local to the test and ends with its body, before TearDown runs. That is why
    // the body destroys the world itself on its last line.
    engine::LocalizationService service;
    ASSERT_TRUE(service.LoadDirectory(TIDYTABLES_CONTENT_DIR "/locales").errors.empty());
    engine::Services::Install(&service);
    // No build bracket is needed, as the manager keeps its default table and has no field to set.
    LocalizationManager& manager = W().CreateObject("Localization").AddComponent<LocalizationManager>();
    ASSERT_TRUE(RunUntil(1.0, [&] { return service.IsReady(); }));
    EXPECT_EQ(manager.GetValue("AdNotAvailable"), "No ad available right now");
    ASSERT_TRUE(service.SelectLocale("fr").IsOk());
    EXPECT_EQ(manager.GetValue("Free"), "Gratuit");
    world.reset();
}

TEST_F(GameLocalesTest, EveryLocaleCarriesEveryKeyTheGameLooksUp)
{
    engine::LocalizationService service;
    const engine::LocalizationService::LoadReport report = service.LoadDirectory(TIDYTABLES_CONTENT_DIR "/locales");
    ASSERT_TRUE(report.errors.empty()) << report.errors.front();
    // Without at least one locale the loop below would run zero times and the test would pass
    // without checking anything.
    ASSERT_GE(report.loadedCount, 1);
    ASSERT_GE(service.FindLocale("en"), 0) << "English is the default language";
    // The list is kept by hand: a key that the game starts to look up is covered only once it's
    // added here.
    const char* const keys[] = { "AdNotAvailable", "FailedToShowAd", "Free", "Use", "Max", "Level", "Mins", "Speed",
        "Income", "Capacity", "Skin", "Burger", "Seafood", "Pizzeria", "Cafe", "Chicken", "Sushi", "FastFood",
        "CleanTables", "TakeDeliveryCustomerOrder", "UseCleanBot", "HandleDisruptiveCustomerInLine",
        "WakeUpSleepingCustomer", "PickUpTrashes", "SpeedBoosterTitle", "SpeedBoosterDescription",
        "CapacityBoosterTitle", "CapacityBoosterDescription", "FreeMoneyTitle", "FreeMoneyDescription",
        "ReactionWaiting1", "ReactionWaiting2", "ReactionWaiting3", "ReactionDirty1", "ReactionDirty2",
        "ReactionDirty3" };
    for (int locale = 0; locale < static_cast<int>(service.Locales().size()); ++locale) {
        const std::string& code = service.Locales()[static_cast<size_t>(locale)].code;
        // The table is fetched by locale index, so every language can be checked without selecting
        // it.
        const engine::StringTable* table = service.GetTable(locale, "TextTable");
        ASSERT_NE(table, nullptr) << code;
        // Blank text counts as a failure as well, because a player would see the same empty label
        // as for a missing key.
        for (const char* key : keys)
            EXPECT_FALSE(table->Text(key).empty()) << code << ": " << key;
    }
}

} // namespace
