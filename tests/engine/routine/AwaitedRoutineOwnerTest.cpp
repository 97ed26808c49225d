#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Misuse.h"
#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

std::vector<std::string> trace;
int liveFrames = 0;
struct FrameGuard {
    FrameGuard() { ++liveFrames; }
    ~FrameGuard() { --liveFrames; }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;
};

// Walks in steps of 0.05 s, reading its own label at every step: resumed after its object is freed, it would read
// freed memory (the sanitizer build reports it).
class Walker final : public engine::Component {
public:
    engine::Routine Walk(int steps)
    {
        FrameGuard guard;
        for (int i = 0; i < steps; ++i) {
            trace.push_back(label + " step " + std::to_string(i));
            if (i == leaveAtStep)
                GetWorld().Destroy(GetObject());
            co_await engine::WaitSeconds(0.05);
        }
        trace.push_back(label + " arrives");
    }
    // Sends another walker and waits for it: a second level of awaiting.
    engine::Routine Lead(engine::Ref<Walker> other, int steps)
    {
        FrameGuard guard;
        trace.push_back(label + " leads");
        if (Walker* w = other.Get())
            co_await w->Walk(steps);
        trace.push_back(label + " led");
    }

    std::string label;
    int leaveAtStep = -1; // The step at which Walk destroys its own object; -1 never.
};

class Boss final : public engine::Component {
public:
    engine::Routine Send(engine::Ref<Walker> walker)
    {
        FrameGuard guard;
        trace.push_back("boss sends");
        if (Walker* w = walker.Get())
            co_await w->Walk(10);
        trace.push_back("boss goes on");
        co_await engine::NextFrame();
        trace.push_back("boss ends");
    }
    engine::Routine SendThrough(engine::Ref<Walker> lead, engine::Ref<Walker> walker)
    {
        FrameGuard guard;
        trace.push_back("boss sends");
        if (Walker* l = lead.Get())
            co_await l->Lead(walker, 10);
        trace.push_back("boss goes on");
        co_await engine::NextFrame();
        trace.push_back("boss ends");
    }
};

enum class Layout {
    OtherObject, // Boss and walker on two objects.
    SameObject,  // Both on one object.
    TwoDeep,     // Boss awaits the lead's routine, which awaits the walker's.
    StartedHere, // The boss starts the walker's routine as its own (StartRoutine(walker->Walk())).
};
enum class Who { Walker, Lead };
enum class How { Destroy, Deactivate, DestroyComponent, StopAll, FromInside };

struct AwaitCase {
    const char* name;
    Layout layout;
    Who leaves;
    How how;
    std::vector<std::string> expected;
};

class AwaitedRoutineOwner : public testing_support::WorldTest, public testing::WithParamInterface<AwaitCase> { };

TEST_P(AwaitedRoutineOwner, StopsWithItsOwnComponentAndNeverResumesIntoIt)
{
    const AwaitCase& c = GetParam();
    trace.clear();
    liveFrames = 0;
    engine::Object& bossObject = W().CreateObject("Boss");
    Boss& boss = bossObject.AddComponent<Boss>();
    engine::Object& walkerObject = c.layout == Layout::SameObject ? bossObject : W().CreateObject("Walker");
    Walker& walker = walkerObject.AddComponent<Walker>();
    walker.label = "walker";
    engine::Object& leadObject = W().CreateObject("Lead");
    Walker& lead = leadObject.AddComponent<Walker>();
    lead.label = "lead";
    if (c.how == How::FromInside)
        (c.leaves == Who::Walker ? walker : lead).leaveAtStep = 2;

    if (c.layout == Layout::TwoDeep)
        (void)boss.StartRoutine(boss.SendThrough(lead, walker));
    else if (c.layout == Layout::StartedHere)
        (void)boss.StartRoutine(walker.Walk(10));
    else
        (void)boss.StartRoutine(boss.Send(walker));
    // Handles, not references: a walker that leaves from inside is freed during the run below.
    const engine::Ref<Walker> leaving(c.leaves == Who::Walker ? walker : lead);
    const engine::Ref<engine::Object> leavingObject(leaving->GetObject());
    RunFor(0.12); // Steps 1 and 2 at 0.05 s and 0.10 s.

    if (c.how != How::FromInside) {
        ASSERT_NE(leaving.Get(), nullptr);
        switch (c.how) {
        case How::Destroy:
            W().Destroy(*leavingObject.Get());
            break;
        case How::Deactivate:
            leavingObject->SetActive(false);
            break;
        case How::DestroyComponent:
            W().Destroy(*leaving.Get());
            break;
        case How::StopAll:
            leaving->StopAllRoutines();
            break;
        case How::FromInside:
            break;
        }
    }
    RunFor(1.0);
    if (c.how == How::Deactivate) {
        leavingObject->SetActive(true); // Stopped routines do not come back.
        RunFor(1.0);
    }
    EXPECT_EQ(trace, c.expected);
    EXPECT_EQ(liveFrames, 0) << "every routine frame is freed";
    EXPECT_EQ(W().Routines().LiveCount(), 0u);
}

const std::vector<std::string> kWalked { "boss sends", "walker step 0", "walker step 1", "walker step 2" };
std::vector<std::string> Then(std::vector<std::string> head, const std::vector<std::string>& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

INSTANTIATE_TEST_SUITE_P(Cases, AwaitedRoutineOwner,
    testing::Values(
        AwaitCase { "OtherObjectDestroyed", Layout::OtherObject, Who::Walker, How::Destroy,
            Then(kWalked, { "boss goes on", "boss ends" }) },
        AwaitCase { "OtherObjectDeactivated", Layout::OtherObject, Who::Walker, How::Deactivate,
            Then(kWalked, { "boss goes on", "boss ends" }) },
        AwaitCase { "OtherComponentDestroyed", Layout::OtherObject, Who::Walker, How::DestroyComponent,
            Then(kWalked, { "boss goes on", "boss ends" }) },
        AwaitCase { "OtherStopsAllItsRoutines", Layout::OtherObject, Who::Walker, How::StopAll,
            Then(kWalked, { "boss goes on", "boss ends" }) },
        AwaitCase { "OtherDestroysItselfWhileWalking", Layout::OtherObject, Who::Walker, How::FromInside,
            Then(kWalked, { "boss goes on", "boss ends" }) },
        AwaitCase { "SameObjectDestroyed", Layout::SameObject, Who::Walker, How::Destroy, kWalked },
        AwaitCase { "SameObjectDeactivated", Layout::SameObject, Who::Walker, How::Deactivate, kWalked },
        AwaitCase { "SameObjectOtherComponentDestroyed", Layout::SameObject, Who::Walker, How::DestroyComponent,
            Then(kWalked, { "boss goes on", "boss ends" }) },
        AwaitCase { "TwoDeepInnermostDestroyed", Layout::TwoDeep, Who::Walker, How::Destroy,
            { "boss sends", "lead leads", "walker step 0", "walker step 1", "walker step 2", "lead led",
                "boss goes on", "boss ends" } },
        AwaitCase { "TwoDeepInnermostDeactivated", Layout::TwoDeep, Who::Walker, How::Deactivate,
            { "boss sends", "lead leads", "walker step 0", "walker step 1", "walker step 2", "lead led",
                "boss goes on", "boss ends" } },
        AwaitCase { "TwoDeepMiddleDestroyed", Layout::TwoDeep, Who::Lead, How::Destroy,
            { "boss sends", "lead leads", "walker step 0", "walker step 1", "walker step 2", "boss goes on",
                "boss ends" } },
        AwaitCase { "TwoDeepMiddleDeactivated", Layout::TwoDeep, Who::Lead, How::Deactivate,
            { "boss sends", "lead leads", "walker step 0", "walker step 1", "walker step 2", "boss goes on",
                "boss ends" } },
        AwaitCase { "StartedHereOwnerOfTheCodeDestroyed", Layout::StartedHere, Who::Walker, How::Destroy,
            { "walker step 0", "walker step 1", "walker step 2" } },
        AwaitCase { "StartedHereOwnerOfTheCodeDeactivated", Layout::StartedHere, Who::Walker, How::Deactivate,
            { "walker step 0", "walker step 1", "walker step 2" } }),
    [](const testing::TestParamInfo<AwaitCase>& param) { return std::string(param.param.name); });

class AwaitedRoutineStart : public testing_support::WorldTest { };

TEST_F(AwaitedRoutineStart, RoutineOfAnInactiveObjectIsSkipped)
{
    trace.clear();
    liveFrames = 0;
    Boss& boss = W().CreateObject("Boss").AddComponent<Boss>();
    engine::Object& walkerObject = W().CreateObject("Walker");
    Walker& walker = walkerObject.AddComponent<Walker>();
    walker.label = "walker";
    walkerObject.SetActive(false);

    (void)boss.StartRoutine(boss.Send(walker));
    engine::RoutineHandle started = boss.StartRoutine(walker.Walk(3));
    RunFor(0.5);
    std::vector<std::string> expected { "boss sends", "boss goes on", "boss ends" };
    EXPECT_EQ(trace, expected) << "an inactive object's routine does not run, awaited or started elsewhere";
    EXPECT_FALSE(started);
    EXPECT_EQ(liveFrames, 0);
}

// Two worlds alive at once (a test's world and one made for a tool, or an old world in teardown): each routine
// waits in its own world's scheduler, whichever world was made or stepped last.
class TwoWorlds : public testing_support::WorldTest { };

TEST_F(TwoWorlds, EachRoutineWaitsInItsOwnWorld)
{
    trace.clear();
    liveFrames = 0;
    Walker& first = W().CreateObject("First").AddComponent<Walker>();
    first.label = "first";
    auto other = std::make_unique<engine::World>();
    Walker& second = other->CreateObject("Second").AddComponent<Walker>();
    second.label = "second";

    (void)first.StartRoutine(first.Walk(2));
    other->Step(); // The other world stepped last: its scheduler is the "current" one.
    (void)second.StartRoutine(second.Walk(2));
    W().RunFor(0.2);
    std::vector<std::string> expected { "first step 0", "second step 0", "first step 1", "first arrives" };
    EXPECT_EQ(trace, expected) << "the first world's routine ran in its world and only there";
    EXPECT_EQ(W().Routines().LiveCount(), 0u);
    EXPECT_EQ(other->Routines().LiveCount(), 1u);
    other->RunFor(0.2);
    EXPECT_EQ(trace.back(), "second arrives");
    other.reset();
    EXPECT_EQ(liveFrames, 0);
}

// A routine of one world awaiting a member routine of a component of another world: the other world's scheduler
// never hears of the awaiting routine, so it could not release it when that component goes. The await is refused and
// returns at once, as for a component that cannot run.
TEST_F(TwoWorlds, AnAwaitAcrossWorldsIsRefused)
{
    trace.clear();
    liveFrames = 0;
    engine::Misuse::Reset();
    auto other = std::make_unique<engine::World>();
    Walker& far = other->CreateObject("Remote").AddComponent<Walker>();
    far.label = "remote";
    const engine::Ref<Walker> remoteRef(far);
    Walker& lead = W().CreateObject("Lead").AddComponent<Walker>();
    lead.label = "lead";
    (void)lead.StartRoutine(lead.Lead(remoteRef, 10));
    std::vector<std::string> expected { "lead leads", "lead led" };
    EXPECT_EQ(trace, expected) << "the remote walk never ran as part of the lead";
    EXPECT_EQ(engine::Misuse::Count("co_await: a member routine of a component of another world; it returns at once"),
        1u);
    other->Destroy(far.GetObject());
    other->Step();
    W().RunFor(0.6);
    EXPECT_EQ(trace, expected);
    other.reset();
    EXPECT_EQ(liveFrames, 0);
}

} // namespace
