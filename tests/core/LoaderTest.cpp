/*
 * Drives a Loader through simulated frames and checks which scene it opens, what it writes to the
 * preferences and how its panel, text and bar look on the way. The fixture installs a scene source
 * that counts builds, and MakeLoader wires up a loader by hand; a test then steps the world and
 * reads the results. Saved and remote values that steer the start must be set before the loader is
 * made, because the save is read during the build and loading can begin on the first frame.
 */
#include "core/Loader.h"

#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/PlayerPrefsManager.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "tests/core/CodeScenes.h"
#include "tests/support/TestWorld.h"

namespace {

using game::Loader;
using game::RestaurantName;

class LoaderTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since the world reached through W() comes from it.
        WorldTest::SetUp();
        W().SetSceneSource(&scenes);
        engine::Object& facade = W().CreateObject("PlayerPrefsManager");
        facade.AddComponent<game::PlayerPrefsManager>();
    }

    // The loader as the loader scene sets it up: the fade panel covers the screen, the loading text and its bar
    // show over it.
    Loader& MakeLoader(bool autoLoadScene)
    {
        // The loader gets its fields between BeginBuild and EndBuild, so they are in place when
        // its wake-up code runs. That code has finished when this method returns: tests read the
        // remapped level index straight away, without stepping a frame.
        W().BeginBuild();
        engine::Object& root = W().CreateObject("Loader");
        engine::Image& panel = W().CreateObject("FadePanel", &root).AddComponent<engine::Image>();
        panel.color = { 0, 0, 0, 1 };
        engine::Object& text = W().CreateObject("LoadingText", &root);
        engine::Image& bar = W().CreateObject("Bar", &text).AddComponent<engine::Image>();
        bar.fillAmount = 0.0f;
        Loader& loader = root.AddComponent<Loader>();
        // A restaurant's build index is its level index plus this value: level 0 is scene 2 and
        // level 4 is scene 6. With five restaurants the valid levels are 0 to 4, and scene 7, the
        // second tutorial, lies just past them.
        loader.firstAreaIndex = 2;
        loader.availableRestaurantCount = 5;
        loader.autoLoadScene = autoLoadScene;
        loader.fadePanel = engine::Ref<engine::Image>(panel);
        loader.loadingTextParent = engine::Ref<engine::Object>(text);
        loader.loadingBarFill = engine::Ref<engine::Image>(bar);
        W().EndBuild();
        return loader;
    }

    // A loader that has opened its first restaurant and faded it in.
    Loader& IdleLoaderInRestaurant1()
    {
        // With the flag off, level 0 opens scene 2. Left on, it would open scene 7 and the wait
        // below would time out.
        remote->SetValue("B_SHOW_TUTORIAL_VERSION2", false);
        Loader& loader = MakeLoader(true);
        // Both conditions are needed, because the scene becomes active while the loader is still
        // fading in, and travel is ignored until that ends. A fatal ASSERT can't be used here, as
        // GoogleTest allows it only in functions that return void.
        EXPECT_TRUE(RunUntil(3.0, [&] { return W().ActiveScene().buildIndex == 2 && !loader.IsBusy(); }));
        return loader;
    }

    // These helpers follow the loader's references without a null check, so they need a loader
    // made by MakeLoader whose child objects still exist.
    engine::Object& Panel(const Loader& loader) { return loader.fadePanel.Get()->GetObject(); }
    float PanelAlpha(const Loader& loader) { return loader.fadePanel.Get()->Alpha(); }
    float BarFill(const Loader& loader) { return loader.loadingBarFill.Get()->FillAmount(); }
    engine::Object& LoadingText(const Loader& loader) { return *loader.loadingTextParent.Get(); }

    // The world is given a pointer to this source. Its per-scene build counts let a test notice a
    // scene that was opened and replaced again between two checks.
    core_tests::CodeScenes scenes;
};

// The name becomes part of the generated test's name, so it must be unique and made of letters and
// digits.
struct FreshInstallCase {
    const char* name;
    bool isSecondTutorialOn;
    int buildIndex;
};

class LoaderFreshInstall : public LoaderTest, public testing::WithParamInterface<FreshInstallCase> { };

TEST_P(LoaderFreshInstall, OpensRestaurant1OrItsSecondTutorial)
{
    const FreshInstallCase& c = GetParam();
    // Set before the loader exists, because the choice between scene 2 and scene 7 falls as soon
    // as loading starts.
    remote->SetValue("B_SHOW_TUTORIAL_VERSION2", c.isSecondTutorialOn);
    MakeLoader(true);

    // The fallback of -1 differs from the expected 0, so a key that was never written fails the
    // check instead of passing as level 0.
    EXPECT_EQ(prefs->GetInt("CurrentLevelIndex", -1), 0);
    EXPECT_EQ(prefs->GetInt("Loader_ISRMPD", 0), 1);
    EXPECT_EQ(Loader::CurrentArea(), RestaurantName::Restaurant1);
    ASSERT_TRUE(RunUntil(1.0, [&] { return W().ActiveScene().buildIndex == c.buildIndex; }))
        << "active scene " << W().ActiveScene().buildIndex;
    // Checking every scene's count, not just the active one, catches a start that opens restaurant
    // 1 first and then moves on to the tutorial, or builds the same scene twice.
    for (int i = 0; i < scenes.BuildCount(); ++i)
        EXPECT_EQ(scenes.BuildsOf(i), i == c.buildIndex ? 1 : 0) << "build index " << i;
}

// The lambda turns each case's name into the suffix, which gives test names ending in
// /SecondTutorialOn and /SecondTutorialOff instead of /0 and /1.
INSTANTIATE_TEST_SUITE_P(Loader, LoaderFreshInstall,
    testing::Values(
        FreshInstallCase { "SecondTutorialOn", true, 7 }, FreshInstallCase { "SecondTutorialOff", false, 2 }),
    [](const testing::TestParamInfo<FreshInstallCase>& p) { return std::string(p.param.name); });

TEST_F(LoaderTest, OldSaveKeepsItsRestaurantAndIsRemappedOnlyOnce)
{
    // Old saves hold a build index. Index 4 minus the first restaurant's 2 gives level 2, which is
    // Restaurant3, and that level maps back to scene 4.
    prefs->SetInt("CurrentSceneIndex", 4);
    Loader& first = MakeLoader(true);
    EXPECT_EQ(prefs->GetInt("CurrentLevelIndex", -1), 2);
    EXPECT_EQ(Loader::CurrentArea(), RestaurantName::Restaurant3);
    ASSERT_TRUE(RunUntil(1.0, [&] { return W().ActiveScene().buildIndex == 4; }));

    // A later start with another old index in the save does not look at it again.
    prefs->SetInt("CurrentSceneIndex", 6);
    // The first loader has to go, or the next one would remove itself as a second copy and the
    // check below would prove nothing.
    W().Destroy(first.GetObject());
    MakeLoader(false);
    // A second remap would have turned the old index 6 into level 4, so the 2 shows that the saved
    // flag held it back.
    EXPECT_EQ(prefs->GetInt("CurrentLevelIndex", -1), 2);
}

TEST_F(LoaderTest, OldSceneIndexWithoutARestaurantRemapsToTheFirst)
{
    // Old indices 2 to 6 belong to restaurants; anything else falls back to level 0. Index 7 would
    // give level 5, one past the last, and index 1 would give -1. INT_MIN checks that subtracting
    // 2 doesn't wrap around to a large positive level.
    struct Case {
        const char* name;
        int sceneIndex;
        int levelIndex;
    };
    const Case cases[] = {
        { "the second-tutorial scene", 7, 0 },
        { "past every scene", 50, 0 },
        { "the empty scene before the restaurants", 1, 0 },
        { "the loader scene", 0, 0 },
        { "far below", INT_MIN, 0 },
        { "restaurant 5", 6, 4 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each loader sets this flag when it remaps, so without the delete every row after the
        // first would be skipped. The last row expects 4 after a run of zeros, which proves the
        // remap still happens by then.
        prefs->DeleteKey("Loader_ISRMPD");
        prefs->SetInt("CurrentSceneIndex", c.sceneIndex);
        Loader& loader = MakeLoader(false);
        EXPECT_EQ(prefs->GetInt("CurrentLevelIndex", -1), c.levelIndex);
        W().Destroy(loader.GetObject());
    }
}

TEST_F(LoaderTest, SavedLevelIndexWithoutAnEntryOpensRestaurant1)
{
    struct Case {
        const char* name;
        int levelIndex;
        bool isSecondTutorialOn;
        int buildIndex;
        RestaurantName area;
    };
    // A level outside 0 to 4 counts as level 0, including its tutorial rule: level 9 with the
    // tutorial on gives scene 7. The flag affects level 0 alone, so level 4 still gives 4 + 2 = 6
    // with it on.
    const Case cases[] = {
        { "past the order", 5, false, 2, RestaurantName::Restaurant1 },
        { "negative", -1, false, 2, RestaurantName::Restaurant1 },
        { "past the order, second tutorial on", 9, true, 7, RestaurantName::Restaurant1 },
        { "the last restaurant", 4, true, 6, RestaurantName::Restaurant5 },
        { "restaurant 2", 1, true, 3, RestaurantName::Restaurant2 },
    };
    // Marks the save as already remapped, so the level index is left to the cases below.
    prefs->SetInt("Loader_ISRMPD", 1);
    Loader& loader = MakeLoader(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        remote->SetValue("B_SHOW_TUTORIAL_VERSION2", c.isSecondTutorialOn);
        prefs->SetInt("CurrentLevelIndex", c.levelIndex);
        EXPECT_EQ(Loader::CurrentArea(), c.area);
        EXPECT_EQ(loader.BuildIndexForLevel(c.levelIndex), c.buildIndex);
    }
}

TEST_F(LoaderTest, StartsLoadingInTheFrameTheRemoteStoreBecomesReady)
{
    // Assigning the new store destroys the old one, so the new pointer has to be installed before
    // anything asks the services for remote values again.
    remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::AfterDelay, 0.2);
    engine::Services::Install(remote.get());
    Loader& loader = MakeLoader(true);
    int64_t readyFrame = -1;
    int64_t busyFrame = -1;
    // This hook notes the first frame in which the store is ready and the End hook the first in
    // which the loader is busy. A loader that noticed one frame late would give busyFrame =
    // readyFrame + 1.
    W().AddHook(engine::FramePhase::Begin, [&] {
        if (readyFrame < 0 && remote->IsInitialized())
            readyFrame = engine::Time::frameCount();
    });
    W().AddHook(engine::FramePhase::End, [&] {
        if (busyFrame < 0 && loader.IsBusy())
            busyFrame = engine::Time::frameCount();
    });

    RunFor(0.15);
    EXPECT_FALSE(loader.IsBusy()) << "loading began before the store was ready";
    ASSERT_TRUE(RunUntil(1.0, [&] { return busyFrame >= 0; }));
    EXPECT_EQ(busyFrame, readyFrame);
    // Proves that there was a wait; with a store ready on frame 1 the equality above would say
    // little.
    EXPECT_GT(readyFrame, 1);
}

TEST_F(LoaderTest, StartsLoadingAtStartWhenTheStoreIsAlreadyReady)
{
    Loader& loader = MakeLoader(true);
    EXPECT_FALSE(loader.IsBusy());
    W().Step(); // Start runs in this frame.
    EXPECT_TRUE(loader.IsBusy());
}

TEST_F(LoaderTest, NeverOpensAGameSceneWhileTheStoreIsNotReady)
{
    remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Never);
    engine::Services::Install(remote.get());
    Loader& loader = MakeLoader(true);
    RunFor(5.0);
    EXPECT_FALSE(loader.IsBusy());
    // Counts can't be negative, so a sum of 0 means that neither possible first scene was built.
    EXPECT_EQ(scenes.BuildsOf(2) + scenes.BuildsOf(7), 0);
    remote->Initialize();
    // No value was set for the tutorial flag in this test, and the loader then goes to scene 7, as
    // it does with the flag on.
    EXPECT_TRUE(RunUntil(1.0, [&] { return W().ActiveScene().buildIndex == 7; }));
}

TEST_F(LoaderTest, PlayClockCountsFromTheSaveAndIsWrittenAsItCounts)
{
    prefs->SetInt("GPLYCNT", 100);
    Loader& loader = MakeLoader(false);
    // The first step already adds a second, 100 to 101. The next one is due a full second later,
    // so 0.99 s changes nothing and the last 0.01 s brings 102.
    W().Step();
    EXPECT_EQ(loader.GamePlayCounter(), 101) << "the first second counts as the clock starts";
    RunFor(0.99);
    EXPECT_EQ(loader.GamePlayCounter(), 101);
    RunFor(0.01);
    EXPECT_EQ(loader.GamePlayCounter(), 102);
    EXPECT_EQ(prefs->GetInt("GPLYCNT", 0), 102) << "the count reaches the store as it counts, not only at pause";

    engine::Clock::Set(1767300000);
    W().SetPaused(true);
    EXPECT_EQ(prefs->GetInt("GPLYCNT", 0), 102);
    EXPECT_EQ(prefs->GetString("GPT", ""), "1767300000");
    // The clock moves on 60 s before the resume so that a write at that point would show up as a
    // different text.
    engine::Clock::Set(1767300060);
    W().SetPaused(false);
    EXPECT_EQ(prefs->GetString("GPT", ""), "1767300000") << "resuming writes nothing";

    // Three more seconds take the count from 102 to 105, so neither the pause nor the resume added
    // or lost a second.
    RunFor(3.0);
    W().Quit();
    EXPECT_EQ(prefs->GetInt("GPLYCNT", 0), 105);
}

TEST_F(LoaderTest, StartReportsGameplayStartedOnce)
{
    // Drops what was recorded during set-up, so the empty check below concerns the loader alone:
    // making it reports nothing, its first frames do.
    sdk->GetAnalytics().ClearRecords();
    MakeLoader(false);
    EXPECT_TRUE(sdk->GetAnalytics().Records().empty());
    RunFor(2.0);
    int started = 0;
    for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
        started += r.kind == engine::AnalyticsKind::GameplayStarted ? 1 : 0;
    EXPECT_EQ(started, 1);
}

TEST_F(LoaderTest, PlayClockSaturates)
{
    // The very first counted second would overflow a plain int increment, so the counter has to
    // stop at the top.
    prefs->SetInt("GPLYCNT", INT_MAX);
    Loader& loader = MakeLoader(false);
    RunFor(2.0);
    EXPECT_EQ(loader.GamePlayCounter(), INT_MAX);
}

TEST_F(LoaderTest, LoadingBarShowsProgressOverNineTenths)
{
    struct Case {
        float progress;
        float fill;
    };
    // The fill is progress / 0.9, held within 0 to 1: 0.45 / 0.9 = 0.5, while 1.0 / 0.9 = 1.11
    // becomes 1 and -0.2 becomes 0.
    const Case cases[] = { { 0.0f, 0.0f }, { 0.45f, 0.5f }, { 0.3f, 1.0f / 3.0f }, { 0.9f, 1.0f }, { 1.0f, 1.0f },
        { -0.2f, 0.0f } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.progress);
        EXPECT_NEAR(Loader::LoadingBarFillFor(c.progress), c.fill, 1e-6);
    }
}

TEST_F(LoaderTest, LoadingBarFillsFrameByFrameUntilTheSceneIsIn)
{
    remote->SetValue("B_SHOW_TUTORIAL_VERSION2", false);
    Loader& loader = MakeLoader(true);
    std::vector<float> fills;
    // Stores a fill only when it differs from the last one, so frames that repeat a value don't
    // lengthen the list. The empty test must come first, because back() on an empty vector is
    // undefined.
    W().AddHook(engine::FramePhase::End, [&] {
        if (loader.IsBusy() && (fills.empty() || std::abs(fills.back() - BarFill(loader)) > 1e-5f))
            fills.push_back(BarFill(loader));
    });
    ASSERT_TRUE(RunUntil(1.0, [&] { return W().ActiveScene().buildIndex == 2; }));
    // Runs on into the fade-in, where the loader is still busy, so a bar that jumped back after
    // the switch would add a fifth entry.
    RunFor(0.05);
    // The engine reports 0.3, 0.6 and 0.9 on the frames before the switch.
    ASSERT_EQ(fills.size(), 4u) << testing::PrintToString(fills);
    EXPECT_FLOAT_EQ(fills[0], 0.0f);
    EXPECT_NEAR(fills[1], 1.0f / 3.0f, 1e-5);
    EXPECT_NEAR(fills[2], 2.0f / 3.0f, 1e-5);
    EXPECT_NEAR(fills[3], 1.0f, 1e-5);
    EXPECT_FLOAT_EQ(BarFill(loader), 1.0f);
}

TEST_F(LoaderTest, NewSceneFadesInAndHidesTheLoadingText)
{
    remote->SetValue("B_SHOW_TUTORIAL_VERSION2", false);
    Loader& loader = MakeLoader(true);
    ASSERT_TRUE(RunUntil(1.0, [&] { return W().ActiveScene().buildIndex == 2; }));
    EXPECT_FALSE(LoadingText(loader).ActiveSelf());
    EXPECT_TRUE(Panel(loader).ActiveSelf());
    // The fade lasts half a second: at 0.25 s the panel is partly transparent, and 0.25 + 0.26 =
    // 0.51 s is just past the end.
    RunFor(0.25);
    EXPECT_GT(PanelAlpha(loader), 0.0f);
    EXPECT_LT(PanelAlpha(loader), 1.0f);
    EXPECT_TRUE(loader.IsBusy());
    RunFor(0.26);
    EXPECT_FLOAT_EQ(PanelAlpha(loader), 0.0f);
    EXPECT_FALSE(Panel(loader).ActiveSelf()) << "hidden once the fade ends";
    EXPECT_FALSE(loader.IsBusy());
}

TEST_F(LoaderTest, SceneWithBuildIndex1IsNotFadedIn)
{
    Loader& loader = MakeLoader(false);
    W().Step();
    loader.LoadScene(1);
    ASSERT_TRUE(RunUntil(1.0, [&] { return W().ActiveScene().buildIndex == 1; }));
    // Twice the length of a fade, so a fade-in that did start would have hidden the panel by now.
    // The loader is free again although the panel still covers the screen.
    RunFor(1.0);
    EXPECT_TRUE(LoadingText(loader).ActiveSelf());
    EXPECT_TRUE(Panel(loader).ActiveSelf());
    EXPECT_FLOAT_EQ(PanelAlpha(loader), 1.0f);
    EXPECT_FALSE(loader.IsBusy());
}

TEST_F(LoaderTest, TravelWritesTheLevelIndexBeforeFadingOutThenLoads)
{
    Loader& loader = IdleLoaderInRestaurant1();
    loader.LoadArea(RestaurantName::Restaurant2);
    EXPECT_EQ(prefs->GetInt("CurrentLevelIndex", -1), 1) << "a restart during the fade opens restaurant 2";
    EXPECT_TRUE(Panel(loader).ActiveSelf());

    // One hundredth short of the half-second fade-out. The next 0.01 s completes it, and only then
    // may the loading text appear.
    RunFor(0.49);
    EXPECT_LT(PanelAlpha(loader), 1.0f);
    EXPECT_FALSE(LoadingText(loader).ActiveSelf());
    RunFor(0.01);
    EXPECT_FLOAT_EQ(PanelAlpha(loader), 1.0f);
    EXPECT_TRUE(LoadingText(loader).ActiveSelf()) << "the loading text shows once the screen is covered";

    ASSERT_TRUE(RunUntil(1.0, [&] { return W().ActiveScene().buildIndex == 3; }));
    EXPECT_FALSE(LoadingText(loader).ActiveSelf());
    ASSERT_TRUE(RunUntil(1.0, [&] { return !loader.IsBusy(); }));
    EXPECT_FALSE(Panel(loader).ActiveSelf());
    EXPECT_EQ(Loader::CurrentArea(), RestaurantName::Restaurant2);
}

TEST_F(LoaderTest, TravelToARestaurantOutsideTheOrderDoesNothing)
{
    Loader& loader = IdleLoaderInRestaurant1();
    // The order has five entries, so Restaurant6 has no level. The request must be dropped before
    // it touches the save, the panel or the busy state.
    loader.LoadArea(RestaurantName::Restaurant6);
    EXPECT_EQ(prefs->GetInt("CurrentLevelIndex", -1), 0);
    EXPECT_FALSE(Panel(loader).ActiveSelf());
    EXPECT_FALSE(loader.IsBusy());
    RunFor(2.0);
    EXPECT_FLOAT_EQ(PanelAlpha(loader), 0.0f);
    EXPECT_EQ(W().ActiveScene().buildIndex, 2);
    // Still one build, so scene 2 wasn't quietly reloaded as a fallback.
    EXPECT_EQ(scenes.BuildsOf(2), 1);
}

TEST_F(LoaderTest, SecondTravelWhileFadingOrLoadingIsIgnored)
{
    Loader& loader = IdleLoaderInRestaurant1();
    loader.LoadArea(RestaurantName::Restaurant2);
    RunFor(0.2);
    loader.LoadArea(RestaurantName::Restaurant3); // While fading out.
    EXPECT_EQ(prefs->GetInt("CurrentLevelIndex", -1), 1);
    // The loading text appears when the fade-out ends, which marks the moment when the loader
    // passes from fading to loading.
    ASSERT_TRUE(RunUntil(1.0, [&] { return LoadingText(loader).ActiveSelf(); }));
    loader.LoadArea(RestaurantName::Restaurant4); // While loading.
    ASSERT_TRUE(RunUntil(1.0, [&] { return W().ActiveScene().buildIndex == 3; }));
    RunFor(0.2);
    loader.LoadArea(RestaurantName::Restaurant5); // While fading in.
    ASSERT_TRUE(RunUntil(1.0, [&] { return !loader.IsBusy(); }));
    RunFor(2.0);

    EXPECT_EQ(prefs->GetInt("CurrentLevelIndex", -1), 1);
    EXPECT_EQ(W().ActiveScene().buildIndex, 3);
    EXPECT_EQ(scenes.BuildsOf(4) + scenes.BuildsOf(5) + scenes.BuildsOf(6), 0);

    // Once the new scene has faded in, travel works again.
    loader.LoadArea(RestaurantName::Restaurant1);
    EXPECT_TRUE(RunUntil(2.0, [&] { return W().ActiveScene().buildIndex == 2 && !loader.IsBusy(); }));
}

TEST_F(LoaderTest, FailedLoadDoesNotBlockLaterTravel)
{
    Loader& loader = IdleLoaderInRestaurant1();
    // No scene has this index. The loader must give up its busy state when the load fails, or the
    // travel below would be ignored like the ones made during a fade.
    loader.LoadScene(42);
    RunFor(0.5);
    EXPECT_FALSE(loader.IsBusy());
    loader.LoadArea(RestaurantName::Restaurant2);
    EXPECT_TRUE(RunUntil(2.0, [&] { return W().ActiveScene().buildIndex == 3; }));
}

TEST_F(LoaderTest, DirtyDoneFlagIsZone1OfTheCurrentRestaurant)
{
    prefs->SetInt("CurrentLevelIndex", 1);
    EXPECT_FALSE(Loader::CurrentAreaDirtyIsDone());
    Loader::SetCurrentAreaDirtyIsDone(false); // Any write marks it done.
    EXPECT_TRUE(Loader::CurrentAreaDirtyIsDone());
    EXPECT_EQ(prefs->GetInt("Restaurant2_Z1_Done", 0), 1);
    // The key is built from the current restaurant, so switching to level 0 looks at restaurant
    // 1's own flag, which nobody has written.
    prefs->SetInt("CurrentLevelIndex", 0);
    EXPECT_FALSE(Loader::CurrentAreaDirtyIsDone());
}

TEST_F(LoaderTest, SecondLoaderRemovesItselfAndTheFirstSurvivesSceneLoads)
{
    Loader& first = MakeLoader(false);
    engine::Ref<Loader> firstRef(first);
    Loader& second = MakeLoader(false);
    // The second loader is removed during its own build, so a reference taken from it already
    // reads null without a frame being stepped.
    engine::Ref<Loader> secondRef(second);
    EXPECT_TRUE(Loader::Instance.Is(&first));
    EXPECT_TRUE(secondRef.IsNull());
    W().Step();
    first.LoadScene(3);
    ASSERT_TRUE(RunUntil(1.0, [&] { return W().ActiveScene().buildIndex == 3; }));
    EXPECT_FALSE(firstRef.IsNull());
}

} // namespace
