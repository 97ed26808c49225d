/*
 * Checks when component callbacks run, and in what order, along with object lookups, re-parenting
 * and the two single-instance helpers. Probe components append to one shared trace, and the
 * lifecycle tests compare it with a full expected list, so an extra, missing or misplaced callback
 * fails the test. Objects made between BeginBuild and EndBuild wake at EndBuild, while a component
 * added outside a batch to an active object wakes inside AddComponent. Start, Update and the
 * callbacks of a destroy wait for the world to advance through Step or RunFor.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Singleton.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

// One list for all probes, so that the order between different objects can be checked and not just
// the order within one.
std::vector<std::string> trace;

// Records every callback as "<object>.<callback>".
class Probe : public engine::Component {
public:
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void Update() override
    {
        // Switching the log off keeps long runs out of the expected lists; the counter below moves
        // either way, so tests can still check the number of updates.
        if (logUpdates)
            Log("Update");
        ++updates;
    }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

    bool logUpdates = true;
    int updates = 0;

private:
    // The name is read at the moment of the callback, so logging OnDestroy relies on the object
    // still being readable then.
    void Log(const char* what) { trace.push_back(GetObject().Name() + "." + what); }
};

// Asks for its own object's destruction from inside the first callback, before OnEnable has had
// its turn.
class SelfDestroyInAwake final : public Probe {
public:
    void Awake() override
    {
        // The override replaces the logging version, so without this call "A.Awake" would be
        // missing from the trace.
        Probe::Awake();
        GetWorld().Destroy(GetObject());
    }
};

class NoUpdate final : public engine::Component { };

// Builds a scene of objects in one batch, like the scene loader does.
class LifecycleTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // The trace has static lifetime and would otherwise carry entries from one test into the
        // next when they share a process.
        trace.clear();
    }
};

TEST_F(LifecycleTest, WholeBatchWakesBeforeAnyStart)
{
    W().BeginBuild();
    engine::Object& a = W().CreateObject("A");
    a.AddComponent<Probe>();
    // B is a child of A and is made before C, so creation order and hierarchy order agree here: A,
    // B, C.
    engine::Object& b = W().CreateObject("B", &a);
    b.AddComponent<Probe>();
    engine::Object& c = W().CreateObject("C");
    c.AddComponent<Probe>();
    EXPECT_TRUE(trace.empty()) << "nothing wakes inside the batch";
    W().EndBuild();
    // This marker separates what EndBuild ran from what the steps ran: six wake entries must stand
    // before it.
    trace.push_back("--loaded--");
    // The first step runs three Starts and then three Updates; the second adds only three Updates,
    // since Start comes once.
    W().Step();
    W().Step();
    std::vector<std::string> expected { "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake", "C.OnEnable",
        "--loaded--", "A.Start", "B.Start", "C.Start", "A.Update", "B.Update", "C.Update", "A.Update", "B.Update",
        "C.Update" };
    EXPECT_EQ(trace, expected);
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivation)
{
    W().BeginBuild();
    engine::Object& a = W().CreateObject("A");
    a.SetActive(false);
    a.AddComponent<Probe>().logUpdates = false;
    W().EndBuild();
    W().Step();
    EXPECT_TRUE(trace.empty());
    a.SetActive(true);
    W().Step();
    // No step follows this pair, so OnDisable and OnEnable must come from SetActive itself. Awake
    // and Start do not repeat.
    a.SetActive(false);
    a.SetActive(true);
    std::vector<std::string> expected { "A.Awake", "A.OnEnable", "A.Start", "A.OnDisable", "A.OnEnable" };
    EXPECT_EQ(trace, expected);
}

TEST_F(LifecycleTest, SelfDestroyInAwakeStopsAllFurtherCallbacks)
{
    W().BeginBuild();
    engine::Object& a = W().CreateObject("A");
    a.AddComponent<SelfDestroyInAwake>();
    W().EndBuild();
    EXPECT_EQ(W().FindByName("A"), nullptr);
    W().Step();
    W().Step();
    // Neither OnEnable nor OnDisable appears: the component was destroyed before it was ever
    // enabled, so only OnDestroy answers its Awake.
    std::vector<std::string> expected { "A.Awake", "A.OnDestroy" };
    EXPECT_EQ(trace, expected);
}

TEST_F(LifecycleTest, DestroyTakesEffectAtOnceAndCallbacksComeAtFrameEnd)
{
    engine::Object& parent = W().CreateObject("Parent");
    engine::Object& child = W().CreateObject("Child", &parent);
    Probe& probe = child.AddComponent<Probe>();
    probe.logUpdates = false;
    engine::Ref<engine::Object> childRef(child);
    engine::Ref<Probe> probeRef(probe);
    // Gets Awake, OnEnable and Start out of the way, so that after the clear the trace can hold
    // only what the destroy causes.
    W().Step();
    trace.clear();

    W().Destroy(child);
    EXPECT_EQ(parent.ChildCount(), 0u);
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_EQ(probeRef.Get(), nullptr);
    EXPECT_EQ(W().FindByName("Child"), nullptr);
    EXPECT_EQ(W().FindFirst<Probe>(), nullptr);
    EXPECT_TRUE(trace.empty()) << "OnDisable and OnDestroy wait for the end of the frame";
    // This read has to come before the next Step; afterwards the reference would point to a freed
    // object.
    EXPECT_EQ(child.Name(), "Child") << "memory stays valid until the frame ends";
    W().Step();
    std::vector<std::string> expected { "Child.OnDisable", "Child.OnDestroy" };
    EXPECT_EQ(trace, expected);
}

TEST_F(LifecycleTest, OnlyOverriddenFrameCallbacksAreCalled)
{
    engine::Object& a = W().CreateObject("A");
    a.AddComponent<NoUpdate>();
    Probe& p = a.AddComponent<Probe>();
    p.logUpdates = false;
    // The world advances in steps of 0.01 s, so 0.05 s gives the five updates expected below.
    W().RunFor(0.05);
    EXPECT_EQ(p.updates, 5);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdateAndStartWaitsForEnable)
{
    engine::Object& a = W().CreateObject("A");
    Probe& p = a.AddComponent<Probe>();
    p.logUpdates = false;
    // AddComponent has already run Awake and OnEnable, so this logs OnDisable at once, while Start
    // is still pending and stays so through the next three steps.
    p.SetEnabled(false);
    W().RunFor(0.03);
    EXPECT_EQ(p.updates, 0);
    p.SetEnabled(true);
    W().RunFor(0.03);
    EXPECT_EQ(p.updates, 3);
    std::vector<std::string> expected { "A.Awake", "A.OnEnable", "A.OnDisable", "A.OnEnable", "A.Start" };
    EXPECT_EQ(trace, expected);
}

TEST_F(LifecycleTest, FindsFollowHierarchyOrder)
{
    engine::Object& a = W().CreateObject("A");
    engine::Object& b = W().CreateObject("B");
    // A1 is made after B but comes before it in the hierarchy (A, A1, B), so a search in creation
    // order would wrongly give B.
    engine::Object& a1 = W().CreateObject("A1", &a);
    a1.SetTag("Player");
    b.SetTag("Player");
    Probe& pb = b.AddComponent<Probe>();
    Probe& pa1 = a1.AddComponent<Probe>();
    EXPECT_EQ(W().FindFirst<Probe>(), &pa1);
    EXPECT_EQ(W().FindWithTag("Player"), &a1);
    EXPECT_EQ(W().FindByName("A/A1"), &a1);
    // Only the parent is switched off, yet A1 counts as inactive too, which leaves B as the first
    // active match.
    a.SetActive(false);
    EXPECT_EQ(W().FindFirst<Probe>(), &pb) << "first active only";
    std::vector<Probe*> all = W().FindAll<Probe>(true);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], &pa1) << "all, inactive included, in hierarchy order";
    EXPECT_EQ(W().FindAll<Probe>(false).size(), 1u);
}

TEST_F(LifecycleTest, ReparentingKeepsWorldOrLocalValues)
{
    engine::Object& parent = W().CreateObject("P");
    parent.SetPosition({ 10, 0, 0 });
    parent.SetEulerAngles({ 0, 90, 0 });
    engine::Object& o = W().CreateObject("O");
    // The offset from the parent is (0, 0, 5) in world axes; seen from a parent turned by 90
    // degrees it becomes (-5, 0, 0).
    o.SetPosition({ 10, 0, 5 });

    o.SetParent(&parent, engine::Object::Keep::World);
    engine::Vec3 p = o.Position();
    EXPECT_NEAR(p.x, 10, 1e-4);
    EXPECT_NEAR(p.z, 5, 1e-4);
    engine::Vec3 local = o.LocalPosition();
    EXPECT_NEAR(local.x, -5, 1e-4) << "a yaw of 90 turns +z to +x, so world +z is local -x";

    // The local x of -5 is kept and, with no parent left, is now the world x, so the object jumps
    // from 10 to -5.
    o.SetParent(nullptr, engine::Object::Keep::Local);
    EXPECT_NEAR(o.Position().x, -5, 1e-4);
}

class Service final : public engine::Singleton<Service> { };

TEST_F(LifecycleTest, SingletonFindsFirstOrMakesHiddenAndLooksAgainAfterDestroy)
{
    engine::Object& a = W().CreateObject("A");
    Service& first = a.AddComponent<Service>();
    engine::Object& b = W().CreateObject("B");
    b.AddComponent<Service>();
    EXPECT_EQ(Service::Instance(), &first);
    W().Destroy(a);
    // No step has run since the destroy, so the lookup must already pass over the destroyed first
    // service and settle on B's.
    Service* next = Service::Instance();
    EXPECT_EQ(next, b.GetComponent<Service>());
    W().Destroy(b);
    Service* made = Service::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetObject().hidden);
}

class Manager final : public engine::Component {
public:
    static inline engine::StaticInstance<Manager> Instance;
    void Awake() override { engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes); }
    // Passing itself lets the slot be cleared only for its holder, so a rejected copy does not
    // drop the claim of the first manager.
    void OnDestroy() override { Instance.ClearIf(this); }
};

TEST_F(LifecycleTest, LaterCopyOfClaimingManagerDestroysItself)
{
    engine::Object& a = W().CreateObject("A");
    Manager& first = a.AddComponent<Manager>();
    engine::Object& b = W().CreateObject("B");
    // Awake runs inside this call and finds the slot taken, so B is already marked as destroyed
    // when the checks below read it.
    b.AddComponent<Manager>();
    EXPECT_EQ(Manager::Instance.Get(), &first);
    EXPECT_TRUE(b.IsDestroyed());
}

} // namespace
