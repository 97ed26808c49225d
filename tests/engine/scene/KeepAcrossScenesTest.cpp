/*
 * Checks what a World keeps and what it destroys when one scene replaces another, and when a
 * requested load takes place. Scenes come from CodeScenes, a list of named functions that the
 * fixture fills and hands to the world as its scene source. Tests load directly with LoadSceneNow,
 * or ask with LoadScene from an Update, an Awake or a pause callback, and then the old scene lives
 * on until the next frame. Probes log to the shared Trace(), so whole callback sequences are
 * compared. Two singleton classes show how an instance is claimed, given up and claimed again over
 * a reload.
 */
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneSource.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/TraceProbe.h"
#include "tests/support/TestWorld.h"

namespace trace_test {
namespace {

    using engine::Object;

    // Scenes built by code: each a function that makes objects inside the world's build batch.
    class CodeScenes final : public engine::SceneSource {
    public:
        struct Scene {
            std::string name;
            std::function<void(engine::World&)> build;
        };
        std::vector<Scene> scenes;

        int BuildCount() const override { return static_cast<int>(scenes.size()); }
        std::string SceneName(int i) const override
        {
            // An index outside the list gives an empty name; the signed check comes first, so a
            // negative i is never cast to size_t.
            return i >= 0 && i < BuildCount() ? scenes[static_cast<size_t>(i)].name : std::string {};
        }
        int BuildIndexOf(std::string_view name) const override
        {
            // With two scenes of the same name the earlier one wins, and an unknown name gives -1.
            for (size_t i = 0; i < scenes.size(); ++i) {
                if (scenes[i].name == name)
                    return static_cast<int>(i);
            }
            return -1;
        }
        engine::Status Build(engine::World& world, int i) override
        {
            // Expects i in 0 to BuildCount() - 1, such as an index from BuildIndexOf that is not
            // -1.
            scenes[static_cast<size_t>(i)].build(world);
            return engine::Status::Ok();
        }
    };

    engine::Event<> ping; // An event outside any scene, as a service would raise it.

    // Keeps its object across scenes and has a bit of everything that must survive: a subscription, a routine,
    // a repeating delayed call and a scene-loaded handler.
    class Keeper final : public TraceProbe {
    public:
        void Awake() override
        {
            TraceProbe::Awake();
            GetWorld().KeepAcrossScenes(GetObject());
            // The lambda captures this, and ping outlives the component; passing Liveness() ties
            // the subscription to the component, so it ends with it. The last lines of the first
            // test check that.
            ping.Subscribe([this] { ++pings; }, Liveness());
            GetWorld().sceneLoaded.Subscribe(
                [this](const engine::SceneInfo& scene) { Log("saw " + scene.name); }, Liveness());
        }
        void Start() override
        {
            TraceProbe::Start();
            StartRoutine(Tick());
            InvokeRepeating("Beat", 0.01f, 0.01f, [this] { ++beats; });
        }
        engine::Routine Tick()
        {
            for (;;) {
                co_await engine::NextFrame();
                ++ticks;
            }
        }
        int pings = 0;
        int ticks = 0;
        int beats = 0;
    };

    // Asks for a scene load from its Update, inside a frame.
    class LoadsFromUpdate final : public engine::Component {
    public:
        void Update() override
        {
            // Resets target before the load is asked for, so a request is made once and later
            // frames do nothing.
            if (target >= 0)
                (void)GetWorld().LoadScene(std::exchange(target, -1));
        }
        int target = -1;
    };

    // Asks for another scene while its own scene is being woken.
    class LoadsFromAwake final : public TraceProbe {
    public:
        void Awake() override
        {
            TraceProbe::Awake();
            Log(GetWorld().LoadScene("Second") ? "asked for Second" : "refused");
        }
    };

    // Asks for another scene when the application pauses, then goes on using itself.
    class LoadsOnPause final : public TraceProbe {
    public:
        void OnApplicationPause(bool paused) override
        {
            if (paused && GetWorld().LoadScene("Second"))
                Log("asked for Second");
        }
    };

    class Claimer final : public TraceProbe {
    public:
        static inline engine::StaticInstance<Claimer> Instance;
        void Awake() override
        {
            TraceProbe::Awake();
            // Takes the empty instance and keeps the object across scenes, or, when another copy
            // holds it, destroys this one.
            engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
        }
        void OnDestroy() override
        {
            TraceProbe::OnDestroy();
            // Clears the instance if it still points here. The rejected copy also ends up in
            // OnDestroy, and must not wipe out the survivor's claim.
            Instance.ClearIf(this);
        }
    };

    class Sharer final : public TraceProbe {
    public:
        static inline engine::StaticInstance<Sharer> Instance;
        void Awake() override
        {
            TraceProbe::Awake();
            // A copy that finds the instance taken stays alive and just records false. No
            // persistence is asked for, so a Sharer goes with its scene.
            holdsInstance = engine::ClaimIfEmpty(Instance, this);
        }
        void OnDestroy() override
        {
            TraceProbe::OnDestroy();
            // Emptying the instance while the old scene goes is what lets the next scene's first
            // Sharer claim it.
            Instance.ClearIf(this);
        }
        bool holdsInstance = false;
    };

    class KeepAcrossScenesTest : public testing_support::WorldTest {
    protected:
        void SetUp() override
        {
            WorldTest::SetUp();
            Trace().clear();
            // The position in this list is the build index: First is 0, Second 1, Managers 2,
            // Redirect 3. Inserting a scene shifts those after it, and the first test asks for
            // Second by the number 1.
            scenes.scenes = {
                { "First",
                    [](engine::World& w) {
                        Object& keeper = w.CreateObject("Keeper");
                        keeper.AddComponent<Keeper>();
                        w.CreateObject("KeeperChild", &keeper).AddComponent<TraceProbe>();
                        w.CreateObject("Local").AddComponent<TraceProbe>();
                        w.CreateObject("Loader").AddComponent<LoadsFromUpdate>();
                    } },
                { "Second", [](engine::World& w) { w.CreateObject("Fresh").AddComponent<TraceProbe>(); } },
                { "Managers",
                    [](engine::World& w) {
                        w.CreateObject("Claimer").AddComponent<Claimer>();
                        w.CreateObject("Sharer").AddComponent<Sharer>();
                        w.CreateObject("Sharer2").AddComponent<Sharer>();
                    } },
                { "Redirect",
                    [](engine::World& w) {
                        w.CreateObject("Redirector").AddComponent<LoadsFromAwake>();
                        w.CreateObject("After").AddComponent<TraceProbe>();
                    } },
            };
            W().SetSceneSource(&scenes);
            // Subscribed before a scene is built, so the "loaded" line comes ahead of what Keeper
            // logs on the same event.
            W().sceneLoaded.SubscribeForever([](const engine::SceneInfo& scene) { Trace().push_back("loaded " + scene.name); });
        }
        std::vector<std::string> RootNames()
        {
            std::vector<std::string> names;
            for (Object* r : W().Roots())
                names.push_back(r->Name());
            return names;
        }
        CodeScenes scenes;
    };

    TEST_F(KeepAcrossScenesTest, KeptObjectKeepsComponentsSubscriptionsRoutinesAndDelayedCalls)
    {
        struct Case {
            const char* name;
            bool fromInsideAFrame;
        };
        const Case cases[] = { { "loaded between frames", false }, { "loaded from an Update", true } };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            ASSERT_TRUE(W().LoadSceneNow("First"));
            W().RunFor(0.05);
            Keeper* keeper = W().FindFirst<Keeper>();
            ASSERT_NE(keeper, nullptr);
            // References rather than plain pointers, since a reference can tell that its object is
            // gone.
            engine::Ref<Keeper> keeperRef(keeper);
            engine::Ref<Object> child(W().FindByName("Keeper/KeeperChild"));
            Trace().clear();
            int ticks = keeper->ticks;
            int beats = keeper->beats;

            if (c.fromInsideAFrame) {
                W().FindFirst<LoadsFromUpdate>()->target = 1;
                W().Step(); // The load is asked for here and happens at the start of the next frame.
            } else {
                ASSERT_TRUE(W().LoadSceneNow("Second"));
            }
            W().RunFor(0.05);
            ping.Raise();

            std::vector<std::string> expected { "Local.OnDisable", "Local.OnDestroy", "Fresh.Awake", "Fresh.OnEnable",
                "loaded Second", "Keeper.saw Second", "Fresh.Start" };
            EXPECT_EQ(Trace(), expected) << "only the scene's own objects go; the kept ones start nothing again";
            ASSERT_EQ(keeperRef.Get(), keeper);
            EXPECT_NE(child.Get(), nullptr) << "the kept object's children stay with it";
            EXPECT_EQ(RootNames(), (std::vector<std::string> { "Keeper", "Fresh" }));
            EXPECT_GE(keeper->ticks, ticks + 5) << "its routine goes on";
            // 0.05 seconds at one beat per 0.01 gives 5. The in-frame case runs one Step more,
            // hence at least 5 and not exactly 5.
            EXPECT_GE(keeper->beats, beats + 5) << "its delayed calls go on";
            EXPECT_TRUE(keeper->IsInvoking("Beat"));
            EXPECT_EQ(keeper->pings, 1) << "its subscriptions stay";
            EXPECT_EQ(W().ActiveScene().name, "Second");

            // Ends the kept object so that the next case does not start with two Keepers. The Step
            // lets the destruction happen, and the raise after it must not reach the dead
            // component.
            W().Destroy(keeper->GetObject());
            W().Step();
            ping.Raise();
            EXPECT_EQ(ping.Count(), 0u);
        }
    }

    TEST_F(KeepAcrossScenesTest, LoadAskedForWhileASceneWakesWaitsForTheNextFrame)
    {
        ASSERT_TRUE(W().LoadSceneNow("Redirect"));
        EXPECT_EQ(W().ActiveScene().name, "Redirect") << "the scene being loaded finishes first";
        W().Step();
        W().Step();
        // Neither Redirector.Start nor After.Start appears: the load happens at the start of the
        // frame, before the pending Starts. The list ends with Fresh.Start even after two Steps,
        // so the request was served once.
        std::vector<std::string> expected { "Redirector.Awake", "Redirector.asked for Second", "Redirector.OnEnable",
            "After.Awake", "After.OnEnable", "loaded Redirect", "Redirector.OnDisable", "After.OnDisable",
            "Redirector.OnDestroy", "After.OnDestroy", "Fresh.Awake", "Fresh.OnEnable", "loaded Second",
            "Fresh.Start" };
        EXPECT_EQ(Trace(), expected) << "each scene is announced once, the second after the first is whole";
        EXPECT_EQ(W().ActiveScene().name, "Second");
    }

    TEST_F(KeepAcrossScenesTest, LoadAskedForFromAPauseCallbackWaitsForTheNextFrame)
    {
        ASSERT_TRUE(W().LoadSceneNow("Second"));
        W().CreateObject("Pauser").AddComponent<LoadsOnPause>();
        W().Step();
        Trace().clear();
        W().SetPaused(true);
        EXPECT_EQ(Trace(), std::vector<std::string> { "Pauser.asked for Second" });
        EXPECT_NE(W().FindByName("Pauser"), nullptr) << "nothing is destroyed under the running callback";
        W().Step();
        EXPECT_EQ(W().FindByName("Pauser"), nullptr);
        // Both loads are of Second, so the name could not tell them apart; the id can.
        EXPECT_EQ(W().ActiveScene().id, 2);
    }

    TEST_F(KeepAcrossScenesTest, KeepingAChildKeepsItsRoot)
    {
        ASSERT_TRUE(W().LoadSceneNow("Second"));
        Object& root = W().CreateObject("Root");
        Object& leaf = W().CreateObject("Leaf", &root);
        W().KeepAcrossScenes(leaf);
        ASSERT_TRUE(W().LoadSceneNow("Second"));
        EXPECT_EQ(RootNames(), (std::vector<std::string> { "Root", "Fresh" }));
        EXPECT_EQ(W().FindByName("Root/Leaf"), &leaf);
    }

    TEST_F(KeepAcrossScenesTest, ClaimingRulesAcrossAReload)
    {
        ASSERT_TRUE(W().LoadSceneNow("Managers"));
        Claimer* claimer = Claimer::Instance.Get();
        // The Claimer is expected to survive, so a plain pointer is enough for it; this Sharer is
        // expected to die, and a reference turns null when it does.
        engine::Ref<Sharer> sharer(Sharer::Instance.Get());
        ASSERT_NE(claimer, nullptr);
        ASSERT_NE(sharer.Get(), nullptr);
        EXPECT_EQ(sharer->GetObject().Name(), "Sharer");
        EXPECT_FALSE(W().FindByName("Sharer2")->GetComponent<Sharer>()->holdsInstance)
            << "a later copy stays alive without the instance";
        // Lets the first scene's pending Starts run now, so that they do not mix with the trace of
        // the reload.
        W().Step();
        Trace().clear();

        ASSERT_TRUE(W().LoadSceneNow("Managers"));
        W().Step();
        EXPECT_EQ(Claimer::Instance.Get(), claimer) << "the first copy survives the load and keeps the instance";
        std::vector<Claimer*> claimers = W().FindAll<Claimer>();
        ASSERT_EQ(claimers.size(), 1u) << "the reloaded scene's copy destroyed itself";
        EXPECT_EQ(sharer.Get(), nullptr) << "the claim-if-empty copy goes with its scene";
        ASSERT_NE(Sharer::Instance.Get(), nullptr) << "the new scene's first copy claims the emptied instance";
        EXPECT_EQ(Sharer::Instance->GetObject().Name(), "Sharer");
        // The surviving Claimer logs nothing. Its new copy logs Awake but neither OnEnable nor
        // Start, as it gave itself up in Awake, and its OnDestroy comes last, during the Step. The
        // old Sharers are gone before the new ones wake, so the instance is empty by then.
        std::vector<std::string> expected { "Sharer.OnDisable", "Sharer2.OnDisable", "Sharer.OnDestroy",
            "Sharer2.OnDestroy", "Claimer.Awake", "Sharer.Awake", "Sharer.OnEnable", "Sharer2.Awake",
            "Sharer2.OnEnable", "loaded Managers", "Sharer.Start", "Sharer2.Start", "Claimer.OnDestroy" };
        EXPECT_EQ(Trace(), expected);
    }

} // namespace
} // namespace trace_test
