/*
 * Checks how activation, parenting and sibling order decide which callbacks run, in what order and
 * frame, and which objects the finds return. Components write lines to the shared Trace() list
 * while the world steps, and a test compares the whole list, so an extra callback fails just as a
 * missing one does. A Spawner or a frame hook makes a Newcomer at a chosen point of a frame to
 * show when its Start comes. Setup steps can log too, so the trace is cleared before the part
 * under test.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/engine/scene/TraceProbe.h"
#include "tests/support/TestWorld.h"

namespace trace_test {
namespace {

    using engine::Object;

    class ActivationTest : public testing_support::WorldTest {
    protected:
        void SetUp() override
        {
            WorldTest::SetUp();
            Trace().clear();
        }
        // The probe is added once the object has its parent, so under an inactive parent it logs
        // nothing until the first activation.
        Object& Make(const char* name, Object* parent = nullptr)
        {
            Object& o = W().CreateObject(name, parent);
            o.AddComponent<TraceProbe>();
            return o;
        }
    };

    // An object O with a child C moves from one parent to another (or to the root); the callbacks of the move and
    // of the next frame are traced.
    TEST_F(ActivationTest, ReparentingFollowsActiveInHierarchy)
    {
        enum class To { ActiveParent, InactiveParent, Root };
        struct Case {
            const char* name;
            bool fromActive;
            bool wasActiveBefore; // O had been active (awake and started) before it came under `from`.
            bool selfActive;
            To to;
            std::vector<std::string> trace;
        };
        // Awake and OnEnable come object by object, parent before child, and the Starts follow
        // once both are enabled. Objects that were active before get OnEnable alone, as Awake and
        // Start run once in a life. An empty trace means the state in the hierarchy did not
        // change, though the parent did.
        const Case cases[] = {
            { "from an active parent to an inactive one", true, true, true, To::InactiveParent,
                { "O.OnDisable", "C.OnDisable" } },
            { "from an inactive parent to an active one, first activation", false, false, true, To::ActiveParent,
                { "O.Awake", "O.OnEnable", "C.Awake", "C.OnEnable", "O.Start", "C.Start" } },
            { "from an inactive parent to an active one, active before", false, true, true, To::ActiveParent,
                { "O.OnEnable", "C.OnEnable" } },
            { "from an inactive parent to the root", false, false, true, To::Root,
                { "O.Awake", "O.OnEnable", "C.Awake", "C.OnEnable", "O.Start", "C.Start" } },
            { "between two inactive parents", false, true, true, To::InactiveParent, {} },
            { "inactive itself, into an active parent", false, false, false, To::ActiveParent, {} },
            { "between two active parents", true, true, true, To::ActiveParent, {} },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Object& from = W().CreateObject("From");
            Object& active = W().CreateObject("Active");
            Object& inactive = W().CreateObject("Inactive");
            inactive.SetActive(false);
            // Never active before: made straight under `from`, already in its final state.
            if (!c.wasActiveBefore)
                from.SetActive(c.fromActive);
            // Under an already inactive `from`, O and C have never been awake when the move comes.
            // Otherwise O is made at the root, so that the next Step wakes and starts it.
            Object& o = Make("O", c.wasActiveBefore ? nullptr : &from);
            Make("C", &o);
            o.SetActive(c.selfActive);
            W().Step();
            if (c.wasActiveBefore) {
                // O joins while `from` is still active, and only then may `from` go inactive. Any
                // OnDisable this causes belongs to the setup and is cleared below.
                o.SetParent(&from);
                from.SetActive(c.fromActive);
            }
            W().Step();
            Trace().clear();

            o.SetParent(c.to == To::Root ? nullptr : c.to == To::ActiveParent ? &active : &inactive);
            W().Step();
            EXPECT_EQ(Trace(), c.trace);
            bool expectActive = c.selfActive && c.to != To::InactiveParent;
            EXPECT_EQ(o.ActiveInHierarchy(), expectActive);
            EXPECT_EQ(o.Child(0)->ActiveInHierarchy(), expectActive);
            // Walks a copy, as Destroy may change the world's own list of roots during the loop.
            for (Object* r : std::vector<Object*>(W().Roots()))
                W().Destroy(*r);
            W().Step();
        }
    }

    TEST_F(ActivationTest, RoutinesStopWhenReparentedUnderAnInactiveParent)
    {
        class Pulse final : public engine::Component {
        public:
            engine::Routine Beat()
            {
                for (;;) {
                    ++beats;
                    co_await engine::NextFrame();
                }
            }
            int beats = 0;
        };
        Object& inactive = W().CreateObject("Inactive");
        inactive.SetActive(false);
        Pulse& p = W().CreateObject("P").AddComponent<Pulse>();
        p.StartRoutine(p.Beat());
        W().RunFor(0.03);
        // One beat comes inside StartRoutine and one in each of the three frames.
        EXPECT_EQ(p.beats, 4);
        p.GetObject().SetParent(&inactive);
        // No frame passes between the two moves, so the stop has to happen inside the first
        // SetParent; a check made once a frame would see P active and miss it.
        p.GetObject().SetParent(nullptr);
        W().RunFor(0.03);
        EXPECT_EQ(p.beats, 4) << "a move through an inactive parent stops routines for good";
        EXPECT_EQ(W().Routines().LiveCount(), 0u);
    }

    TEST_F(ActivationTest, BatchObjectsAuthoredInactiveWakeOnFirstActivation)
    {
        // Between BeginBuild and EndBuild an object can be made, parented and switched off before
        // it wakes. Root is still active when its probe is added, yet the trace has no Root.Awake,
        // because Root is off by EndBuild.
        W().BeginBuild();
        Object& root = Make("Root");
        root.SetActive(false);
        Object& child = Make("Child", &root);
        Make("Grandchild", &child);
        Object& hidden = Make("Hidden", &child);
        // Hidden is off by its own flag as well, so activating Root does not wake it; it needs its
        // own SetActive later.
        hidden.SetActive(false);
        Make("Sibling");
        W().EndBuild();
        W().Step();
        EXPECT_EQ(Trace(), (std::vector<std::string> { "Sibling.Awake", "Sibling.OnEnable", "Sibling.Start" }));
        Trace().clear();

        root.SetActive(true);
        // This step brings the three Starts. The off and on after it fall within one frame and
        // still log OnDisable and OnEnable for all three objects, but no second Awake or Start.
        // Hidden was never enabled, so it logs no OnDisable.
        W().Step();
        root.SetActive(false);
        root.SetActive(true);
        hidden.SetActive(true);
        W().Step();
        std::vector<std::string> expected { "Root.Awake", "Root.OnEnable", "Child.Awake", "Child.OnEnable",
            "Grandchild.Awake", "Grandchild.OnEnable", "Root.Start", "Child.Start", "Grandchild.Start",
            "Root.OnDisable", "Child.OnDisable", "Grandchild.OnDisable", "Root.OnEnable", "Child.OnEnable",
            "Grandchild.OnEnable", "Hidden.Awake", "Hidden.OnEnable", "Hidden.Start" };
        EXPECT_EQ(Trace(), expected);
    }

    // Where in a frame an object is made decides when its Start comes; Start always comes once and before the
    // object's first Update (and before any other per-frame callback of it).
    enum class SpawnPoint { FixedUpdate, Update, Routine, DelayedCall, LateUpdate, Start, BeginHook };

    // Logs callbacks with the frame counted from base, so "N.Update@1" is the first frame stepped.
    // base is set after AddComponent returns; a line logged inside that call would count from 0.
    class Newcomer final : public engine::Component {
    public:
        void Start() override { Log("Start"); }
        void FixedUpdate() override { Log("Fixed"); }
        void Update() override { Log("Update"); }
        void LateUpdate() override { Log("Late"); }
        int64_t base = 0;

    private:
        void Log(const char* what)
        {
            Trace().push_back(std::string("N.") + what + "@" + std::to_string(engine::Time::frameCount() - base));
        }
    };

    // Spawns one Newcomer from the point that `when` picks. Awake arms the routine or the delayed
    // call, and the other callbacks go through SpawnAt, which ignores those that do not match.
    // BeginHook has no branch here, as the test makes that spawn itself.
    class Spawner final : public engine::Component {
    public:
        void Awake() override
        {
            if (when == SpawnPoint::Routine)
                StartRoutine(SpawnNextFrame());
            if (when == SpawnPoint::DelayedCall)
                Invoke("Spawn", 0.0f, [this] { Spawn(); });
        }
        void Start() override { SpawnAt(SpawnPoint::Start); }
        void FixedUpdate() override { SpawnAt(SpawnPoint::FixedUpdate); }
        void Update() override { SpawnAt(SpawnPoint::Update); }
        void LateUpdate() override { SpawnAt(SpawnPoint::LateUpdate); }
        engine::Routine SpawnNextFrame()
        {
            // A routine runs up to its first wait inside StartRoutine, so without this wait the
            // spawn would happen during Awake and not in frame 1.
            co_await engine::NextFrame();
            Spawn();
        }
        void SpawnAt(SpawnPoint point)
        {
            if (point == when)
                Spawn();
        }
        void Spawn()
        {
            // The per-frame callbacks come again in the second frame; without the flag they would
            // make a second N and mix its lines into the trace.
            if (spawned)
                return;
            spawned = true;
            Trace().push_back("spawn@" + std::to_string(engine::Time::frameCount() - base));
            GetWorld().CreateObject("N").AddComponent<Newcomer>().base = base;
        }
        SpawnPoint when = SpawnPoint::Update;
        int64_t base = 0;
        bool spawned = false;
    };

    // The name becomes part of the test's name, so it must be unique and hold only letters, digits
    // or underscores.
    struct SpawnCase {
        const char* name;
        SpawnPoint when;
        std::vector<std::string> trace;
    };

    class StartOrder : public testing_support::WorldTest, public testing::WithParamInterface<SpawnCase> { };

    TEST_P(StartOrder, StartRunsOnceBeforeTheFirstUpdate)
    {
        const SpawnCase& c = GetParam();
        Trace().clear();
        int64_t base = W().FrameCount();
        bool spawned = false;
        if (c.when == SpawnPoint::BeginHook) {
            // The hook can be called in both frames; exchange returns the old value, so only the
            // first call spawns. The lambda refers to locals of this test and must not be called
            // after the body ends.
            W().AddHook(engine::FramePhase::Begin, [&] {
                if (!std::exchange(spawned, true)) {
                    Trace().push_back("spawn@" + std::to_string(engine::Time::frameCount() - base));
                    W().CreateObject("N").AddComponent<Newcomer>().base = base;
                }
            });
        } else {
            Object& o = W().CreateObject("Spawner");
            // Keeps the object off until `when` and base are set, because Awake reads `when` just
            // once. With the default value it would arm neither the routine nor the delayed call.
            o.SetActive(false);
            Spawner& s = o.AddComponent<Spawner>();
            s.when = c.when;
            s.base = base;
            o.SetActive(true);
        }
        W().Step();
        W().Step();
        EXPECT_EQ(Trace(), c.trace);
    }

    // The later in frame 1 the spawn falls, the fewer callbacks are left for N there. From the
    // hook or a Start it gets Fixed, Update and Late; from FixedUpdate it misses Fixed@1; from
    // Update, a routine or a delayed call it gets only Start and Late@1. From LateUpdate even
    // Start waits for frame 2, still ahead of Fixed@2.
    INSTANTIATE_TEST_SUITE_P(Cases, StartOrder,
        testing::Values(
            SpawnCase { "FixedUpdate", SpawnPoint::FixedUpdate,
                { "spawn@1", "N.Start@1", "N.Update@1", "N.Late@1", "N.Fixed@2", "N.Update@2", "N.Late@2" } },
            SpawnCase { "Update", SpawnPoint::Update,
                { "spawn@1", "N.Start@1", "N.Late@1", "N.Fixed@2", "N.Update@2", "N.Late@2" } },
            SpawnCase { "Routine", SpawnPoint::Routine,
                { "spawn@1", "N.Start@1", "N.Late@1", "N.Fixed@2", "N.Update@2", "N.Late@2" } },
            SpawnCase { "DelayedCall", SpawnPoint::DelayedCall,
                { "spawn@1", "N.Start@1", "N.Late@1", "N.Fixed@2", "N.Update@2", "N.Late@2" } },
            SpawnCase { "LateUpdate", SpawnPoint::LateUpdate,
                { "spawn@1", "N.Start@2", "N.Fixed@2", "N.Update@2", "N.Late@2" } },
            SpawnCase { "Start", SpawnPoint::Start,
                { "spawn@1", "N.Start@1", "N.Fixed@1", "N.Update@1", "N.Late@1", "N.Fixed@2", "N.Update@2",
                    "N.Late@2" } },
            SpawnCase { "BeginHook", SpawnPoint::BeginHook,
                { "spawn@1", "N.Start@1", "N.Fixed@1", "N.Update@1", "N.Late@1", "N.Fixed@2", "N.Update@2",
                    "N.Late@2" } }),
        [](const testing::TestParamInfo<SpawnCase>& param) { return std::string(param.param.name); });

    TEST_F(ActivationTest, SiblingIndexOrdersChildrenAndFinds)
    {
        struct Case {
            const char* name;
            int moved; // Index of the child moved, in the order A, B, C, D.
            int to;    // -1 for SetAsFirstSibling, 99 for SetAsLastSibling, else SetSiblingIndex(to).
            const char* order;
        };
        // The index is the child's place after the move: B moved from 1 to 2 in ABCD gives ACBD.
        // Values out of range clamp, so 42 acts as 3 and -7 as 0. Since -1 and 99 serve as
        // markers, a clamp case must use other numbers.
        const Case cases[] = {
            { "to the front", 2, 0, "CABD" },
            { "to the back", 0, 3, "BCDA" },
            { "past the end clamps to last", 1, 42, "ACDB" },
            { "negative clamps to first", 3, -7, "DABC" },
            { "one step back", 1, 2, "ACBD" },
            { "to its own place", 2, 2, "ABCD" },
            { "SetAsFirstSibling", 3, -1, "DABC" },
            { "SetAsLastSibling", 0, 99, "BCDA" },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Object& parent = W().CreateObject("Parent");
            std::vector<Object*> kids;
            for (const char* n : { "A", "B", "C", "D" })
                kids.push_back(&Make(n, &parent));
            Object& moved = *kids[static_cast<size_t>(c.moved)];
            if (c.to == -1)
                moved.SetAsFirstSibling();
            else if (c.to == 99)
                moved.SetAsLastSibling();
            else
                moved.SetSiblingIndex(c.to);
            std::string order;
            for (size_t i = 0; i < parent.ChildCount(); ++i) {
                order += parent.Child(i)->Name();
                EXPECT_EQ(parent.Child(i)->SiblingIndex(), static_cast<int>(i));
            }
            EXPECT_EQ(order, c.order);
            std::string found;
            // Parent has no probe, so only the four children are found. Destroying Parent after
            // each round keeps old children out of the next round's finds.
            for (TraceProbe* p : W().FindAll<TraceProbe>())
                found += p->GetObject().Name();
            EXPECT_EQ(found, c.order) << "finds walk children in their order";
            EXPECT_EQ(W().FindFirst<TraceProbe>()->GetObject().Name(), std::string(1, c.order[0]));
            W().Destroy(parent);
        }
    }

    TEST_F(ActivationTest, SiblingIndexOfRoots)
    {
        Object& a = W().CreateObject("A");
        W().CreateObject("B");
        Object& c = W().CreateObject("C");
        c.SetAsFirstSibling();
        // The order is already C, A, B, with A at index 1, so this call must change nothing.
        a.SetSiblingIndex(1);
        std::string order;
        for (Object* r : W().Roots())
            order += r->Name();
        EXPECT_EQ(order, "CAB");
        EXPECT_EQ(c.SiblingIndex(), 0);
    }

    class IUsable {
    public:
        virtual ~IUsable() = default;
        virtual std::string Use() const = 0;
    };

    class Lamp final : public engine::Component, public IUsable {
    public:
        std::string Use() const override { return "lamp on " + GetObject().Name(); }
    };

    class Plain final : public engine::Component { };

    TEST_F(ActivationTest, FindsByInterfaceType)
    {
        // Root(Plain) -> Off(Lamp, inactive) -> Deep(Lamp); Root -> On(Lamp, Lamp); Other(Lamp), tagged.
        Object& root = W().CreateObject("Root");
        Plain& plain = root.AddComponent<Plain>();
        Object& off = W().CreateObject("Off", &root);
        off.AddComponent<Lamp>();
        Object& deep = W().CreateObject("Deep", &off);
        deep.AddComponent<Lamp>();
        Object& on = W().CreateObject("On", &root);
        Lamp& onFirst = on.AddComponent<Lamp>();
        Lamp& onSecond = on.AddComponent<Lamp>();
        Object& other = W().CreateObject("Other");
        other.AddComponent<Lamp>();
        off.SetTag("Light");
        other.SetTag("Light");
        // Deep keeps its own active flag but is inactive through Off, so both drop out of finds
        // that skip inactive objects.
        off.SetActive(false);

        IUsable* first = W().FindFirst<IUsable>();
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->Use(), "lamp on On") << "first active in hierarchy order";

        auto names = [](const std::vector<IUsable*>& found) {
            std::vector<std::string> out;
            for (IUsable* u : found)
                out.push_back(u->Use());
            return out;
        };
        // The walk is depth first, parent before child, and On appears twice because it holds two
        // Lamps.
        EXPECT_EQ(names(W().FindAll<IUsable>(true)),
            (std::vector<std::string> { "lamp on Off", "lamp on Deep", "lamp on On", "lamp on On", "lamp on Other" }));
        EXPECT_EQ(names(W().FindAll<IUsable>(false)),
            (std::vector<std::string> { "lamp on On", "lamp on On", "lamp on Other" }));
        EXPECT_EQ(names(on.GetComponents<IUsable>()), (std::vector<std::string> { "lamp on On", "lamp on On" }));
        EXPECT_EQ(on.GetComponent<IUsable>(), static_cast<IUsable*>(&onFirst));
        EXPECT_EQ(root.GetComponentInChildren<IUsable>(), static_cast<IUsable*>(&onFirst)) << "inactive Off skipped";
        EXPECT_EQ(root.GetComponentInChildren<IUsable>(true)->Use(), "lamp on Off");
        EXPECT_EQ(names(root.GetComponentsInChildren<IUsable>()),
            (std::vector<std::string> { "lamp on On", "lamp on On" }));
        EXPECT_EQ(deep.GetComponentInParent<Plain>(), &plain);
        EXPECT_EQ(root.GetComponent<IUsable>(), nullptr);

        // Off carries the same tag and comes earlier in the hierarchy, so only its inactive state
        // keeps it from being the result.
        EXPECT_EQ(W().FindWithTag("Light"), &other) << "finds by tag skip inactive objects";
        EXPECT_EQ(W().FindAllWithTag("Light").size(), 1u);
        EXPECT_EQ(W().FindByName("Root/Off"), nullptr);
        EXPECT_EQ(root.Find("Off/Deep"), &deep) << "a path below an object reaches inactive children";

        engine::Ref<IUsable> usable(&onSecond);
        ASSERT_NE(usable.Get(), nullptr);
        EXPECT_EQ(usable.Get(), static_cast<IUsable*>(&onSecond));
        // On keeps its other Lamp, so the handle must follow the component and not the object.
        // onSecond must not be used after this.
        W().Destroy(onSecond);
        EXPECT_EQ(usable.Get(), nullptr) << "an interface handle reads null once its component is destroyed";
        EXPECT_EQ(names(on.GetComponents<IUsable>()), (std::vector<std::string> { "lamp on On" }));
    }

} // namespace
} // namespace trace_test
