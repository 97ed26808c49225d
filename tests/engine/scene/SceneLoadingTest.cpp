/*
 * Loads fixture scenes into a world and compares one shared trace, line by line and in order, with
 * what the lifecycle probes and a scene-loaded listener should have written. SetUp adds that
 * listener, so the notice and the callbacks land in the same list. Scene numbers are positions in
 * the fixture list of SceneTestSupport.h: 1 is Second and 3 is Broken. The last test needs no
 * world and queries a content source directly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

    class SceneLoadingTest : public SceneTest {
    protected:
        void SetUp() override
        {
            SceneTest::SetUp();
            // The lambda captures nothing, because Trace() is a free function; loading Second adds
            // "loaded Second #1".
            W().sceneLoaded.SubscribeForever([](const engine::SceneInfo& scene) {
                Trace().push_back("loaded " + scene.name + " #" + std::to_string(scene.buildIndex));
            });
        }
    };

    TEST_F(SceneLoadingTest, SceneLoadedFiresAfterEveryAwakeAndBeforeAnyStart)
    {
        ASSERT_TRUE(W().LoadSceneNow("Lifecycle"));
        W().Step();
        // References are resolved before the first Awake; D is authored inactive and does not wake.
        std::vector<std::string> expected { "A.Awake(other=B)", "A.OnEnable", "B.Awake(other=C)", "B.OnEnable",
            "C.Awake(other=A)", "C.OnEnable", "loaded Lifecycle #0", "A.Start", "B.Start", "C.Start" };
        EXPECT_EQ(Trace(), expected);
        EXPECT_EQ(W().ActiveScene().name, "Lifecycle");
        EXPECT_EQ(W().ActiveScene().buildIndex, 0);
    }

    TEST_F(SceneLoadingTest, KeptObjectsSurviveALoadWhileTheRestAreDestroyed)
    {
        ASSERT_TRUE(W().LoadSceneNow("Lifecycle"));
        W().Step();
        // Held as Refs because b must read null once its object is destroyed, which a raw pointer
        // could not show.
        engine::Ref<engine::Object> a(Get("A"));
        engine::Ref<engine::Object> b(Get("B"));
        W().KeepAcrossScenes(Get("A"));
        // Drops the lines of the first load, so the expected list starts with the switch.
        Trace().clear();
        ASSERT_TRUE(W().LoadSceneNow(1));
        W().Step();
        // Teardown goes in two passes: both objects are disabled before either is destroyed.
        std::vector<std::string> expected { "B.OnDisable", "C.OnDisable", "B.OnDestroy", "C.OnDestroy",
            "E.Awake(other=E)", "E.OnEnable", "loaded Second #1", "E.Start" };
        EXPECT_EQ(Trace(), expected) << "A neither goes nor starts again; D never woke, so it gets no OnDestroy";
        EXPECT_NE(a.Get(), nullptr);
        EXPECT_EQ(b.Get(), nullptr);
        // Fatal on a wrong count, since the next lines index both roots. The kept object comes
        // before those of the new scene.
        ASSERT_EQ(W().Roots().size(), 2u);
        EXPECT_EQ(W().Roots()[0]->Name(), "A");
        EXPECT_EQ(W().Roots()[1]->Name(), "E");
    }

    TEST_F(SceneLoadingTest, AsyncLoadRisesToNinetyPercentThenFinishes)
    {
        ASSERT_TRUE(W().LoadSceneNow("Lifecycle"));
        W().Step();
        Trace().clear();
        const engine::SceneLoad load = W().LoadSceneAsync(1);
        EXPECT_FALSE(load.IsDone());
        EXPECT_FLOAT_EQ(load->progress, 0.0f);
        // Progress goes 0, 0.3, 0.6, 0.9 over three steps, and the fourth step sets 1 together
        // with isDone.
        const float expected[] = { 0.3f, 0.6f, 0.9f };
        for (float progress : expected) {
            W().Step();
            EXPECT_FLOAT_EQ(load->progress, progress);
            EXPECT_FALSE(load->isDone);
            EXPECT_EQ(W().ActiveScene().name, "Lifecycle") << "the old scene runs while the new one loads";
        }
        // During those three steps no old object was disabled and no new one woke.
        EXPECT_TRUE(Trace().empty());
        W().Step();
        EXPECT_TRUE(load->isDone);
        EXPECT_FLOAT_EQ(load->progress, 1.0f);
        EXPECT_EQ(load->error, "");
        EXPECT_EQ(W().ActiveScene().name, "Second");
        EXPECT_EQ(W().ActiveScene().buildIndex, 1);
        // Teardown of the old scene, waking of the new one, the notice and E.Start all fall within
        // the fourth step.
        std::vector<std::string> trace { "A.OnDisable", "B.OnDisable", "C.OnDisable", "A.OnDestroy", "B.OnDestroy",
            "C.OnDestroy", "E.Awake(other=E)", "E.OnEnable", "loaded Second #1", "E.Start" };
        EXPECT_EQ(Trace(), trace);
    }

    TEST_F(SceneLoadingTest, BrokenSceneFailsTheLoadAndSaysWhy)
    {
        const engine::SceneLoad load = W().LoadSceneAsync(3);
        // A failed load also becomes done, so the wait ends and the error text tells the outcome.
        ASSERT_TRUE(W().RunUntil(1.0, [&] { return load->isDone; }));
        // The text gives the file, the path to the bad value, what was expected and the object.
        // Path indexes count from 0, so /objects/1 is the second object.
        const std::string why
            = R"(fixtures/scenes/Broken.json: /objects/1/components/0/isOpen: expected true or false (object "B"))";
        EXPECT_EQ(load->error, why) << "a failed load is not reported as a success";
        EXPECT_EQ(W().LastSceneError(), why);
        EXPECT_TRUE(Trace().empty()) << "no part of the broken scene wakes, and no scene-loaded notice";
        EXPECT_TRUE(W().Roots().empty());

        engine::Status missing = W().LoadSceneNow("Nowhere");
        EXPECT_EQ(missing.ErrorText(), "no scene is named Nowhere");
    }

    TEST(ContentSceneSource, ReadsTheBuildList)
    {
        engine::Result<std::unique_ptr<engine::ContentSceneSource>> source = engine::ContentSceneSource::Open();
        ASSERT_TRUE(source) << source.ErrorText();
        EXPECT_GE(source.Value()->BuildCount(), 1);
        // Both ends are probed: -1 and the count itself lie just outside the list and give an
        // empty name, while an unknown name gives index -1.
        EXPECT_EQ(source.Value()->SceneName(-1), "");
        EXPECT_EQ(source.Value()->SceneName(source.Value()->BuildCount()), "");
        EXPECT_EQ(source.Value()->BuildIndexOf(source.Value()->SceneName(0)), 0);
        EXPECT_EQ(source.Value()->BuildIndexOf("NoSuchScene"), -1);

        engine::Result<std::unique_ptr<engine::ContentSceneSource>> none
            = engine::ContentSceneSource::Open(std::string(TIDYTABLES_FIXTURE_DIR) + "/no-such-dir");
        ASSERT_FALSE(none);
        // The message names the file from the last directory on, so this prefix holds wherever the
        // fixture directory lies.
        EXPECT_TRUE(none.ErrorText().starts_with("no-such-dir/build.json: cannot read the file")) << none.ErrorText();
    }

} // namespace
} // namespace scene_test
