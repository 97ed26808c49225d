#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

std::vector<std::string> trace;

template <typename T>
std::string CaseName(const ::testing::TestParamInfo<T>& param)
{
    return param.param.name;
}

// Records contacts as "<phase> <own object> <other object>", and keeps the last partner as a handle.
class ContactProbe : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override
    {
        Log("Enter", other);
        partner = engine::Ref<engine::Collider>(other);
        ++enters;
    }
    void OnTriggerStay(engine::Collider& other) override
    {
        (void)other;
        ++stays;
    }
    void OnTriggerExit(engine::Collider& other) override
    {
        Log("Exit", other);
        ++exits;
    }

    engine::Ref<engine::Collider> partner;
    int enters = 0;
    int stays = 0;
    int exits = 0;

private:
    void Log(const char* phase, engine::Collider& other)
    {
        trace.push_back(std::string(phase) + " " + GetObject().Name() + " " + other.GetObject().Name());
    }
};

class SecondProbe final : public ContactProbe { };

class ContactTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        trace.clear();
    }

    // A 2 x 2 x 2 trigger box at the origin.
    engine::Object& MakeVolume(const char* name = "Volume", Vec3 at = {})
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(at);
        engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize({ 2, 2, 2 });
        o.AddComponent<ContactProbe>();
        return o;
    }
    // A solid ball of radius 0.5.
    engine::Object& MakeBall(const char* name = "Ball", Vec3 at = { 0, 0, -10 })
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(at);
        o.AddComponent<engine::SphereCollider>();
        o.AddComponent<ContactProbe>();
        return o;
    }
    static ContactProbe& Probe(engine::Object& o) { return *o.GetComponent<ContactProbe>(); }
    std::string Trace() const
    {
        std::string out;
        for (const std::string& line : trace)
            out += line + "; ";
        return out;
    }
};

// Each way of getting a ball into a volume reports the entry at the next physics step, on both sides, and nothing
// before it.
struct EntryCase {
    const char* name;
    void (*prepare)(engine::World& w, engine::Object& ball); // Before the first step; may be nothing.
    void (*enter)(engine::World& w, engine::Object& ball);
};

class ContactEntry : public ContactTest, public ::testing::WithParamInterface<EntryCase> { };

TEST_P(ContactEntry, ReportsEntryAtTheNextStepOnBothSides)
{
    const EntryCase& c = GetParam();
    engine::Object& volume = MakeVolume();
    engine::Object& ball = MakeBall();
    c.prepare(W(), ball);
    RunFor(0.05);
    ASSERT_EQ(Trace(), "") << "nothing touches yet";

    c.enter(W(), ball);
    EXPECT_EQ(Trace(), "") << "no report before the physics step";
    W().Step();
    EXPECT_EQ(Trace(), "Enter Volume Ball; Enter Ball Volume; ");
    EXPECT_EQ(Probe(volume).stays, 0) << "the entry step is not also a stay";
}

INSTANTIATE_TEST_SUITE_P(Ways, ContactEntry,
    ::testing::Values(
        EntryCase { "Teleported",
            [](engine::World&, engine::Object&) {},
            [](engine::World&, engine::Object& ball) { ball.SetPosition({ 0.2f, 0, 0 }); } },
        EntryCase { "WalkedIn",
            [](engine::World&, engine::Object& ball) { ball.SetPosition({ 0, 0, -1.6f }); },
            [](engine::World&, engine::Object& ball) { ball.Translate({ 0, 0, 0.2f }); } },
        EntryCase { "ColliderEnabledInside",
            [](engine::World&, engine::Object& ball) {
                ball.SetPosition({});
                ball.GetComponent<engine::SphereCollider>()->SetEnabled(false);
            },
            [](engine::World&, engine::Object& ball) {
                ball.GetComponent<engine::SphereCollider>()->SetEnabled(true);
            } },
        EntryCase { "ActivatedInside",
            [](engine::World&, engine::Object& ball) {
                ball.SetPosition({});
                ball.SetActive(false);
            },
            [](engine::World&, engine::Object& ball) { ball.SetActive(true); } },
        EntryCase { "GrownAroundIt",
            [](engine::World&, engine::Object& ball) { ball.SetPosition({ 0, 0, -3 }); },
            [](engine::World&, engine::Object& ball) {
                ball.GetComponent<engine::SphereCollider>()->SetRadius(2.5f);
            } },
        EntryCase { "CarriedInByItsParent",
            [](engine::World& w, engine::Object& ball) {
                engine::Object& carrier = w.CreateObject("Carrier");
                carrier.SetPosition({ 0, 0, -10 });
                ball.SetParent(&carrier, engine::Object::Keep::Local);
                ball.SetLocalPosition({ 0, 0, 1 });
            },
            [](engine::World&, engine::Object& ball) { ball.Parent()->SetPosition({ 0, 0, -1 }); } },
        // The carrier moves and is read (the ball alone stays stale) before the carrier's holder moves.
        EntryCase { "CarriedInAfterItsCarrierWasRead",
            [](engine::World& w, engine::Object& ball) {
                engine::Object& holder = w.CreateObject("Holder");
                holder.SetPosition({ 0, 0, -10 });
                engine::Object& carrier = w.CreateObject("Carrier", &holder);
                ball.SetParent(&carrier, engine::Object::Keep::Local);
                ball.SetLocalPosition({});
            },
            [](engine::World&, engine::Object& ball) {
                engine::Object& carrier = *ball.Parent();
                carrier.SetLocalPosition({ 0, 0, 0.5f });
                (void)carrier.Position();
                carrier.Parent()->SetPosition({ 0, 0, -0.5f });
            } },
        EntryCase { "CarriedInWhileSwitchedOff",
            [](engine::World& w, engine::Object& ball) {
                engine::Object& carrier = w.CreateObject("Carrier");
                carrier.SetPosition({ 0, 0, -10 });
                ball.SetParent(&carrier, engine::Object::Keep::Local);
                ball.SetLocalPosition({});
                w.Step();
                ball.GetComponent<engine::SphereCollider>()->SetEnabled(false);
                carrier.SetPosition({});
            },
            [](engine::World&, engine::Object& ball) {
                ball.GetComponent<engine::SphereCollider>()->SetEnabled(true);
            } },
        EntryCase { "MovedInWhileInactive",
            [](engine::World& w, engine::Object& ball) {
                w.Step();
                ball.SetActive(false);
                ball.SetPosition({ 0.2f, 0, 0 });
            },
            [](engine::World&, engine::Object& ball) { ball.SetActive(true); } },
        EntryCase { "ReachedByItsCentre",
            [](engine::World&, engine::Object&) {},
            [](engine::World&, engine::Object& ball) {
                ball.GetComponent<engine::SphereCollider>()->SetCenter({ 0, 0, 10 });
            } },
        EntryCase { "VolumeStretchedOverIt",
            [](engine::World&, engine::Object&) {},
            [](engine::World& w, engine::Object&) {
                w.FindByName("Volume")->GetComponent<engine::BoxCollider>()->SetSize({ 2, 2, 21 });
            } },
        EntryCase { "VolumeSwitchedToATriggerAroundIt",
            [](engine::World& w, engine::Object& ball) {
                w.FindByName("Volume")->GetComponent<engine::BoxCollider>()->SetTrigger(false);
                ball.SetPosition({});
            },
            [](engine::World& w, engine::Object&) {
                w.FindByName("Volume")->GetComponent<engine::BoxCollider>()->SetTrigger(true);
            } }),
    CaseName<EntryCase>);

// An object with several colliders: each one switched off leaves the others heard when the object moves, whichever
// of them registered first or last.
TEST_F(ContactTest, TheCollidersLeftOnAnObjectStillMoveWithIt)
{
    MakeVolume();
    engine::Object& ball = W().CreateObject("Ball");
    ball.SetPosition({ 0, 0, -10 });
    std::vector<engine::SphereCollider*> parts;
    for (float x : { -0.6f, 0.0f, 0.6f }) {
        engine::SphereCollider& part = ball.AddComponent<engine::SphereCollider>();
        part.SetRadius(0.2f);
        part.SetCenter({ x, 0, 0 });
        parts.push_back(&part);
    }
    ball.AddComponent<ContactProbe>();
    for (size_t off = 0; off < parts.size(); ++off) {
        SCOPED_TRACE("switched off: part " + std::to_string(off));
        ball.SetPosition({ 0, 0, -10 });
        W().Step();
        parts[off]->SetEnabled(false);
        trace.clear();
        ball.SetPosition({});
        W().Step();
        EXPECT_EQ(Trace(), "Enter Volume Ball; Enter Ball Volume; Enter Volume Ball; Enter Ball Volume; ");
        ball.SetPosition({ 0, 0, -10 });
        W().Step();
        parts[off]->SetEnabled(true);
    }
}

// A layer change leaves the contacts as they are (they do not depend on layers), and queries see it at once.
TEST_F(ContactTest, ALayerChangeKeepsTheContactAndQueriesSeeItAtOnce)
{
    engine::Object& volume = MakeVolume();
    MakeBall("Ball", {});
    W().Step();
    trace.clear();
    volume.SetLayer(5);
    EXPECT_EQ(engine::PhysicsWorld::Of(W()).OverlapSphere({}, 0.1f, engine::LayerBit(5)).size(), 1u);
    RunFor(0.05);
    EXPECT_EQ(Trace(), "");
    EXPECT_EQ(Probe(volume).stays, 5);
    EXPECT_TRUE(engine::PhysicsWorld::Of(W()).OverlapSphere({}, 0.1f, engine::LayerBit(0)).size() == 1u)
        << "only the ball is left on layer 0";
}

// A physics world made anew in the same world (its holder destroyed) finds the objects marked by the last one:
// colliders that register with the new one are heard when they move, and an object whose collider never joined
// the new one moves without being mistaken for another's (or for a free slot).
TEST_F(ContactTest, CollidersOfANewPhysicsWorldAreHeardWhenTheyMove)
{
    engine::Object& volume = MakeVolume();
    engine::Object& ball = MakeBall();
    engine::SphereCollider& extra = ball.AddComponent<engine::SphereCollider>();
    extra.SetRadius(0.1f);
    engine::Object& stray = MakeBall("Stray", { 10, 0, 10 });
    W().Step();
    W().Destroy(engine::PhysicsWorld::Find(W())->GetObject());
    W().Step();
    ASSERT_EQ(engine::PhysicsWorld::Find(W()), nullptr);
    // Registered anew in the order opposite to the first, so the slots the objects kept point elsewhere now; the
    // last slot is left free, where the stray one was.
    for (engine::Collider* c : std::vector<engine::Collider*> { &extra, ball.GetComponent<engine::SphereCollider>(),
             volume.GetComponent<engine::BoxCollider>() }) {
        c->SetEnabled(false);
        c->SetEnabled(true);
    }
    W().Destroy(MakeBall("Passing", { -10, 0, 10 }));
    W().Step();
    ASSERT_EQ(engine::PhysicsWorld::Of(W()).ColliderCount(), 3u);
    stray.SetPosition({ 10, 0, 11 });
    W().Step();
    trace.clear();
    ball.SetPosition({});
    W().Step();
    // The volume registered last this time, so the ball's side hears first.
    EXPECT_EQ(Trace(), "Enter Ball Volume; Enter Volume Ball; Enter Ball Volume; Enter Volume Ball; ");
    trace.clear();
    volume.SetPosition({ 0, 0, 10 });
    W().Step();
    EXPECT_EQ(Trace(), "Exit Ball Volume; Exit Volume Ball; Exit Ball Volume; Exit Volume Ball; ");
}

TEST_F(ContactTest, ObjectCreatedInsideEntersAtTheNextStep)
{
    MakeVolume();
    RunFor(0.05);
    MakeBall("Ball", { 0.5f, 0, 0 });
    EXPECT_EQ(Trace(), "");
    W().Step();
    EXPECT_EQ(Trace(), "Enter Volume Ball; Enter Ball Volume; ");
}

// An object made during FixedUpdate is seen by the physics step of the same frame: that is its next step.
class Spawner final : public engine::Component {
public:
    void FixedUpdate() override
    {
        if (!hasSpawned) {
            hasSpawned = true;
            engine::Object& o = GetWorld().CreateObject("Spawned");
            o.AddComponent<engine::SphereCollider>();
            o.AddComponent<ContactProbe>();
        }
    }
    bool hasSpawned = false;
};

TEST_F(ContactTest, ObjectCreatedInFixedUpdateEntersInTheSameFrame)
{
    MakeVolume();
    RunFor(0.05);
    W().CreateObject("Spawner").AddComponent<Spawner>();
    W().Step(); // Start runs; the spawner's first FixedUpdate comes in this frame too.
    EXPECT_EQ(Trace(), "Enter Volume Spawned; Enter Spawned Volume; ");
}

TEST_F(ContactTest, StayEveryStepAndExitWhenParted)
{
    engine::Object& volume = MakeVolume();
    engine::Object& ball = MakeBall();
    ball.SetPosition({});
    W().Step();
    RunFor(0.05);
    EXPECT_EQ(Probe(volume).stays, 5);
    EXPECT_EQ(Probe(ball).stays, 5);

    trace.clear();
    ball.SetPosition({ 0, 0, 1.4f }); // Still inside: the box ends at 1, the ball reaches back to 0.9.
    W().Step();
    EXPECT_EQ(Trace(), "");
    ball.SetPosition({ 0, 0, 1.6f });
    W().Step();
    EXPECT_EQ(Trace(), "Exit Volume Ball; Exit Ball Volume; ");
    RunFor(0.05);
    EXPECT_EQ(Probe(volume).stays, 6) << "no stays after parting";
    EXPECT_EQ(Probe(volume).exits, 1);
}

TEST_F(ContactTest, ShrinkingAVolumeAwayFromAnObjectReportsExit)
{
    engine::Object& volume = MakeVolume();
    MakeBall("Ball", { 0, 0, 1.2f });
    W().Step();
    ASSERT_EQ(Trace(), "Enter Volume Ball; Enter Ball Volume; ");
    trace.clear();
    volume.GetComponent<engine::BoxCollider>()->SetSize({ 1, 1, 1 });
    W().Step();
    EXPECT_EQ(Trace(), "Exit Volume Ball; Exit Ball Volume; ");
}

// A side that leaves the world with its object (deactivated or destroyed, or its collider destroyed) ends the pair
// with an exit to the side that stays, at once; a collider only switched off ends it without a word. Either way the
// side that leaves hears nothing and stays stop.
struct RemovalCase {
    const char* name;
    bool isPartnerGone; // The volume's stored partner reads null afterwards.
    const char* heard;  // The whole trace after the removal.
    void (*remove)(engine::World& w, engine::Object& volume, engine::Object& ball);
};

class ContactRemoval : public ContactTest, public ::testing::WithParamInterface<RemovalCase> { };

TEST_P(ContactRemoval, ReportsExitToTheSideThatStaysOnlyWhenTheOtherLeavesWithItsObject)
{
    const RemovalCase& c = GetParam();
    engine::Object& volume = MakeVolume();
    engine::Object& ball = MakeBall("Ball", {});
    engine::Ref<engine::Object> volumeRef(volume);
    engine::Ref<engine::Object> ballRef(ball);
    W().Step();
    ASSERT_EQ(Trace(), "Enter Volume Ball; Enter Ball Volume; ");
    trace.clear();

    c.remove(W(), volume, ball);
    W().Step(); // Destruction ends the pair in the frame's clean-up, before the next step.
    EXPECT_EQ(Trace(), c.heard);
    RunFor(0.1);
    EXPECT_EQ(Trace(), c.heard) << "nothing more afterwards";
    for (engine::Ref<engine::Object> side : { volumeRef, ballRef }) {
        if (engine::Object* o = side.Get()) {
            EXPECT_EQ(Probe(*o).stays, 0) << o->Name() << " kept staying";
        }
    }
    if (engine::Object* v = volumeRef.Get()) {
        if (c.isPartnerGone)
            EXPECT_TRUE(Probe(*v).partner.IsNull()) << "the stored partner of a destroyed ball reads null";
        else
            EXPECT_FALSE(Probe(*v).partner.IsNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ContactRemoval,
    ::testing::Values(
        RemovalCase { "BallColliderDisabled", false, "",
            [](engine::World&, engine::Object&, engine::Object& ball) {
                ball.GetComponent<engine::SphereCollider>()->SetEnabled(false);
            } },
        RemovalCase { "BallDeactivated", false, "Exit Volume Ball; ",
            [](engine::World&, engine::Object&, engine::Object& ball) { ball.SetActive(false); } },
        RemovalCase { "BallParentDeactivated", false, "Exit Volume Ball; ",
            [](engine::World& w, engine::Object&, engine::Object& ball) {
                engine::Object& holder = w.CreateObject("Holder");
                ball.SetParent(&holder);
                holder.SetActive(false);
            } },
        RemovalCase { "BallDestroyed", true, "Exit Volume Ball; ",
            [](engine::World& w, engine::Object&, engine::Object& ball) { w.Destroy(ball); } },
        RemovalCase { "BallColliderDestroyed", true, "Exit Volume Ball; ",
            [](engine::World& w, engine::Object&, engine::Object& ball) {
                w.Destroy(*ball.GetComponent<engine::SphereCollider>());
            } },
        RemovalCase { "VolumeColliderDisabled", false, "",
            [](engine::World&, engine::Object& volume, engine::Object&) {
                volume.GetComponent<engine::BoxCollider>()->SetEnabled(false);
            } },
        RemovalCase { "VolumeDeactivated", false, "Exit Ball Volume; ",
            [](engine::World&, engine::Object& volume, engine::Object&) { volume.SetActive(false); } },
        RemovalCase { "VolumeDestroyed", false, "Exit Ball Volume; ",
            [](engine::World& w, engine::Object& volume, engine::Object&) { w.Destroy(volume); } },
        RemovalCase { "BothDeactivated", false, "",
            [](engine::World& w, engine::Object& volume, engine::Object& ball) {
                engine::Object& holder = w.CreateObject("Holder");
                volume.SetParent(&holder);
                ball.SetParent(&holder);
                holder.SetActive(false);
            } }),
    CaseName<RemovalCase>);

// Destroyed during FixedUpdate: the physics step of the same frame runs before the end-of-frame clean-up and must
// already treat the ball as gone, with its exit heard in that step.
class SelfDestroyer final : public engine::Component {
public:
    void FixedUpdate() override
    {
        if (isArmed)
            GetWorld().Destroy(GetObject());
    }
    bool isArmed = false;
};

TEST_F(ContactTest, DestroyedInFixedUpdateReportsExitInTheSameFrame)
{
    engine::Object& volume = MakeVolume();
    engine::Object& ball = MakeBall("Ball", {});
    SelfDestroyer& destroyer = ball.AddComponent<SelfDestroyer>();
    W().Step();
    trace.clear();
    destroyer.isArmed = true;
    W().Step();
    EXPECT_EQ(Trace(), "Exit Volume Ball; ");
    EXPECT_TRUE(Probe(volume).partner.IsNull());
    EXPECT_EQ(Probe(volume).stays, 0);
    RunFor(0.05);
    EXPECT_EQ(Trace(), "Exit Volume Ball; ") << "heard once";
}

// Notes each of its object's updates in the trace.
class UpdateNoter final : public engine::Component {
public:
    void Update() override { trace.push_back("Update " + GetObject().Name()); }
};

// The exit of a ball destroyed in FixedUpdate is heard in the physics step, before the frame's updates, even when
// the ball had not moved for a while.
TEST_F(ContactTest, DestroyedInFixedUpdateIsHeardGoneBeforeTheUpdates)
{
    engine::Object& volume = MakeVolume();
    engine::Object& ball = MakeBall("Ball", {});
    SelfDestroyer& destroyer = ball.AddComponent<SelfDestroyer>();
    RunFor(0.05);
    volume.AddComponent<UpdateNoter>();
    W().Step();
    trace.clear();
    destroyer.isArmed = true;
    W().Step();
    EXPECT_EQ(Trace(), "Exit Volume Ball; Update Volume; ");
}

// Deactivates whatever enters it, as a bin hides what it swallows.
class Hider final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { other.GetObject().SetActive(false); }
};

// A handler that takes a partner away inside the step: the volume that heard the entry hears the exit once the
// step's reports are out; a second volume whose entry with the same ball was never delivered hears nothing at all.
TEST_F(ContactTest, PartnerDeactivatedByAHandlerEndsOnlyThePairsThatWereHeard)
{
    // Side by side, apart, both reaching the ball at the origin.
    engine::Object& first = MakeVolume("First", { -1.05f, 0, 0 });
    first.AddComponent<Hider>();
    MakeVolume("Second", { 1.05f, 0, 0 });
    engine::Object& ball = MakeBall("Ball", { 0, 0, -10 });
    W().Step();
    ball.SetPosition({});
    W().Step();
    // What the volumes heard; what the hidden ball's own components hear is not the point here.
    std::string volumes;
    for (const std::string& line : trace) {
        if (line.find(" Ball ") == std::string::npos)
            volumes += line + "; ";
    }
    EXPECT_EQ(volumes, "Enter First Ball; Exit First Ball; ");
    EXPECT_FALSE(ball.ActiveSelf());
}

TEST_F(ContactTest, ReEnablingInsideReportsEntryAgain)
{
    MakeVolume();
    engine::Object& ball = MakeBall("Ball", {});
    W().Step();
    trace.clear();
    // Off and on again before the next step, as a volume does to have its occupants announce themselves.
    ball.GetComponent<engine::SphereCollider>()->SetEnabled(false);
    ball.GetComponent<engine::SphereCollider>()->SetEnabled(true);
    W().Step();
    EXPECT_EQ(Trace(), "Enter Volume Ball; Enter Ball Volume; ");
}

// When its washer leaves, a table switches its own volume off and on at once so that someone still inside can take
// over: that someone gets a fresh entry at the next step, and no exit.
class HandOver final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override
    {
        if (washer.IsNull())
            washer = engine::Ref<engine::Collider>(other);
    }
    void OnTriggerExit(engine::Collider& other) override
    {
        if (washer.Get() != &other)
            return;
        washer.Reset();
        engine::BoxCollider* own = GetComponent<engine::BoxCollider>();
        own->SetEnabled(false);
        own->SetEnabled(true);
    }
    engine::Ref<engine::Collider> washer;
};

TEST_F(ContactTest, VolumeSwitchedOnAroundACarrierAlreadyInsideReportsEntry)
{
    engine::Object& table = MakeVolume("Table");
    HandOver& handOver = table.AddComponent<HandOver>();
    engine::Object& first = MakeBall("First", { 0.5f, 0, 0 });
    W().Step();
    MakeBall("Second", { -0.5f, 0, 0 });
    W().Step();
    ASSERT_EQ(handOver.washer.Get(), first.GetComponent<engine::SphereCollider>());
    trace.clear();

    first.SetPosition({ 0, 0, 10 });
    W().Step();
    EXPECT_EQ(Trace(), "Exit Table First; Exit First Table; ") << "the second one hears nothing yet";
    trace.clear();
    W().Step();
    // The table's volume registered again after the second ball, so the ball hears first.
    EXPECT_EQ(Trace(), "Enter Second Table; Enter Table Second; ");
    ASSERT_NE(handOver.washer.Get(), nullptr);
    EXPECT_EQ(handOver.washer->GetObject().Name(), "Second");
}

TEST_F(ContactTest, EveryComponentOfBothObjectsHearsTheContact)
{
    engine::Object& volume = MakeVolume();
    volume.SetTag("Bin");
    SecondProbe& volumeSecond = volume.AddComponent<SecondProbe>();
    engine::Object& ball = MakeBall("Ball", {});
    ball.SetTag("PlayerRoot");
    SecondProbe& ballSecond = ball.AddComponent<SecondProbe>();
    W().Step();
    EXPECT_EQ(Trace(), "Enter Volume Ball; Enter Volume Ball; Enter Ball Volume; Enter Ball Volume; ");
    EXPECT_EQ(volumeSecond.enters, 1);
    EXPECT_EQ(ballSecond.enters, 1);
    // The handler reaches the other side's object, tag and components through the collider it was given.
    engine::Collider* seenByVolume = Probe(volume).partner.Get();
    ASSERT_NE(seenByVolume, nullptr);
    EXPECT_EQ(seenByVolume->Tag(), "PlayerRoot");
    EXPECT_EQ(seenByVolume->GetComponent<SecondProbe>(), &ballSecond);
    EXPECT_TRUE(Probe(ball).partner->CompareTag("Bin"));
}

TEST_F(ContactTest, DisabledComponentsHearContactsToo)
{
    engine::Object& volume = MakeVolume();
    Probe(volume).SetEnabled(false);
    MakeBall("Ball", {});
    W().Step();
    EXPECT_EQ(Probe(volume).enters, 1);
}

// Components that handle only some phases, in one object's list between full probes; one inherits its handler.
class EntryOnly : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override
    {
        trace.push_back("EntryOnly Enter " + other.GetObject().Name());
    }
};
class InheritedEntry final : public EntryOnly { };
class ExitOnly final : public engine::Component {
public:
    void OnTriggerExit(engine::Collider& other) override
    {
        trace.push_back("ExitOnly Exit " + other.GetObject().Name());
    }
};
class Deaf final : public engine::Component {
public:
    void Update() override { }
};
// Adds a listener to its own object on entry: the newcomer hears from the next step on.
class AddsListener final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override
    {
        (void)other;
        GetObject().AddComponent<ExitOnly>();
    }
};

TEST_F(ContactTest, EachPhaseReachesTheComponentsThatHandleItInListOrder)
{
    engine::Object& volume = MakeVolume(); // BoxCollider, ContactProbe
    volume.AddComponent<Deaf>();
    volume.AddComponent<EntryOnly>();
    volume.AddComponent<ExitOnly>();
    volume.AddComponent<InheritedEntry>();
    engine::Object& ball = W().CreateObject("Ball");
    ball.SetPosition({ 0, 0, -10 });
    ball.AddComponent<engine::SphereCollider>();
    ball.AddComponent<Deaf>();
    W().Step();
    ball.SetPosition({});
    W().Step();
    EXPECT_EQ(Trace(), "Enter Volume Ball; EntryOnly Enter Ball; EntryOnly Enter Ball; ");
    trace.clear();
    W().Step();
    EXPECT_EQ(Probe(volume).stays, 1);
    EXPECT_EQ(Trace(), "");
    ball.SetPosition({ 0, 0, -10 });
    W().Step();
    EXPECT_EQ(Trace(), "Exit Volume Ball; ExitOnly Exit Ball; ");

    // A pair where neither side listens reports nothing, and a listener added later hears the next contacts.
    engine::Object& quiet = W().CreateObject("Quiet");
    quiet.AddComponent<engine::BoxCollider>().SetTrigger(true);
    quiet.AddComponent<Deaf>();
    quiet.SetPosition({ 20, 0, 0 });
    ball.SetPosition({ 20, 0, 0 });
    trace.clear();
    W().Step();
    EXPECT_EQ(Trace(), "");
    quiet.AddComponent<ExitOnly>();
    W().Step();
    ball.SetPosition({ 0, 0, -10 });
    W().Step();
    EXPECT_EQ(Trace(), "ExitOnly Exit Ball; ");
}

TEST_F(ContactTest, AListenerAddedByAHandlerHearsFromTheNextStepAndHearsItsObjectsDepartures)
{
    engine::Object& volume = W().CreateObject("Volume");
    engine::BoxCollider& box = volume.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize({ 2, 2, 2 });
    volume.AddComponent<AddsListener>();
    engine::Object& ball = W().CreateObject("Ball");
    ball.AddComponent<engine::SphereCollider>();
    W().Step();
    EXPECT_EQ(Trace(), "") << "added during the entry, it missed that entry";
    ASSERT_NE(volume.GetComponent<ExitOnly>(), nullptr);
    // The ball leaves with its object: the volume's new listener hears the exit.
    W().Destroy(ball);
    W().Step();
    EXPECT_EQ(Trace(), "ExitOnly Exit Ball; ");
}

// Counts stays; given to objects that handled none before.
class StayCounter final : public engine::Component {
public:
    void OnTriggerStay(engine::Collider&) override { ++stays; }
    int stays = 0;
};
// Gives another object a stay counter at its first stay.
class Recruiter final : public engine::Component {
public:
    void OnTriggerStay(engine::Collider&) override
    {
        if (recruit != nullptr && recruit->GetComponent<StayCounter>() == nullptr)
            recruit->AddComponent<StayCounter>();
    }
    engine::Object* recruit = nullptr;
};

// Stays between objects that handle none cost nothing, but a stay handler that joins either object hears them: one
// that joins between steps from the next step, one that joins during the stays of a step from that step's later
// pairs.
TEST_F(ContactTest, AStayHandlerThatJoinsAnObjectHearsItsStays)
{
    engine::Object& first = W().CreateObject("First");
    first.AddComponent<engine::BoxCollider>().SetTrigger(true);
    engine::Object& firstBall = W().CreateObject("FirstBall");
    firstBall.AddComponent<engine::SphereCollider>();
    engine::Object& later = W().CreateObject("Later");
    later.SetPosition({ 10, 0, 0 });
    later.AddComponent<engine::BoxCollider>().SetTrigger(true);
    later.AddComponent<Deaf>();
    engine::Object& laterBall = W().CreateObject("LaterBall");
    laterBall.SetPosition({ 10, 0, 0 });
    laterBall.AddComponent<engine::SphereCollider>();
    RunFor(0.05);

    StayCounter& joined = first.AddComponent<StayCounter>();
    W().Step();
    EXPECT_EQ(joined.stays, 1) << "joined between steps";

    // First's pair was made before Later's, so its stays are reported first.
    first.AddComponent<Recruiter>().recruit = &later;
    W().Step();
    ASSERT_NE(later.GetComponent<StayCounter>(), nullptr);
    EXPECT_EQ(later.GetComponent<StayCounter>()->stays, 1) << "joined during this step's stays, before its pair's turn";
    W().Step();
    EXPECT_EQ(later.GetComponent<StayCounter>()->stays, 2);
    EXPECT_EQ(joined.stays, 3);
}

// Which pairs report contacts at all.
struct PairCase {
    const char* name;
    bool isFirstTrigger;
    bool isSecondTrigger;
    bool isChild; // The second is a child of the first.
    bool hasChildBody;
    int enters;
};

class ContactPairs : public ContactTest, public ::testing::WithParamInterface<PairCase> { };

TEST_P(ContactPairs, ReportOnlyTriggerContactsBetweenSeparateBodies)
{
    const PairCase& c = GetParam();
    engine::Object& first = W().CreateObject("First");
    first.AddComponent<engine::BoxCollider>().SetTrigger(c.isFirstTrigger);
    ContactProbe& probe = first.AddComponent<ContactProbe>();
    engine::Object& second = W().CreateObject("Second", c.isChild ? &first : nullptr);
    second.SetPosition({ 0.3f, 0, 0 });
    second.AddComponent<engine::SphereCollider>().SetTrigger(c.isSecondTrigger);
    if (c.hasChildBody)
        second.AddComponent<engine::Rigidbody>().useGravity = false;
    RunFor(0.03);
    EXPECT_EQ(probe.enters, c.enters) << Trace();
}

INSTANTIATE_TEST_SUITE_P(Kinds, ContactPairs,
    ::testing::Values(PairCase { "TriggerAndSolid", true, false, false, false, 1 },
        PairCase { "TwoTriggers", true, true, false, false, 1 },
        PairCase { "TwoSolids", false, false, false, false, 0 },
        PairCase { "ChildOfTheSameBody", true, false, true, false, 0 },
        PairCase { "ChildWithItsOwnBody", true, false, true, true, 1 }),
    CaseName<PairCase>);

TEST_F(ContactTest, CollidersOfOneObjectNeverTouchEachOther)
{
    engine::Object& o = MakeVolume();
    o.AddComponent<engine::SphereCollider>();
    RunFor(0.03);
    EXPECT_EQ(Trace(), "");
}

TEST_F(ContactTest, SwitchingATriggerSolidEndsItsContactsWithSolids)
{
    engine::Object& volume = MakeVolume();
    MakeBall("Ball", {});
    W().Step();
    trace.clear();
    volume.GetComponent<engine::BoxCollider>()->SetTrigger(false);
    W().Step();
    EXPECT_EQ(Trace(), "Exit Volume Ball; Exit Ball Volume; ");
    trace.clear();
    volume.GetComponent<engine::BoxCollider>()->SetTrigger(true);
    W().Step();
    EXPECT_EQ(Trace(), "Enter Volume Ball; Enter Ball Volume; ");
}

// A handler that destroys what touched it: the other side's components hear nothing, and nothing follows.
class Eater final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { GetWorld().Destroy(other.GetObject()); }
};

TEST_F(ContactTest, PartnerDestroyedByAHandlerHearsNoMore)
{
    engine::Object& bin = W().CreateObject("Bin");
    bin.AddComponent<engine::BoxCollider>().SetTrigger(true);
    bin.AddComponent<Eater>();
    engine::Object& ball = MakeBall("Ball", {});
    engine::Ref<engine::Object> ballRef(ball);
    W().Step(); // The bin registered first, so it hears the entry first and eats the ball.
    EXPECT_EQ(Trace(), "") << "the ball's own probe heard nothing";
    EXPECT_TRUE(ballRef.IsNull());
    RunFor(0.05);
    EXPECT_EQ(Trace(), "");
}

TEST_F(ContactTest, ReportsPairsInTheOrderTheyWereMade)
{
    MakeVolume("A", { -10, 0, 0 });
    MakeVolume("B", { 10, 0, 0 });
    engine::Object& left = MakeBall("Left");
    engine::Object& right = MakeBall("Right");
    W().Step();
    right.SetPosition({ -10, 0, 0 });
    left.SetPosition({ 10, 0, 0 });
    W().Step();
    EXPECT_EQ(Trace(), "Enter A Right; Enter Right A; Enter B Left; Enter Left B; ");
    trace.clear();
    right.SetPosition({ 10, 0, 0 });
    left.SetPosition({ -10, 0, 0 });
    W().Step();
    // Exits come before entries.
    EXPECT_EQ(Trace(),
        "Exit A Right; Exit Right A; Exit B Left; Exit Left B; "
        "Enter A Left; Enter Left A; Enter B Right; Enter Right B; ");
}

// A volume's first component that switches its own object off on entry: the entry was raised while the object was
// active, so its later components still hear it (as disabled components do). The partner heard the entry too, so it
// hears the volume leave at the end of the step's reports; the volume itself hears no exit while it is off.
class Closer final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override
    {
        trace.push_back("Close " + GetObject().Name() + " " + other.GetObject().Name());
        GetObject().SetActive(false);
    }
};

TEST_F(ContactTest, LaterComponentsHearTheEntryThatSwitchedTheirObjectOff)
{
    engine::Object& door = W().CreateObject("Door");
    door.AddComponent<engine::BoxCollider>().SetTrigger(true);
    door.AddComponent<Closer>();
    ContactProbe& probe = door.AddComponent<ContactProbe>();
    MakeBall("Ball", {});
    W().Step();
    EXPECT_EQ(Trace(), "Close Door Ball; Enter Door Ball; Enter Ball Door; Exit Ball Door; ");
    EXPECT_FALSE(door.ActiveSelf());
    RunFor(0.05);
    EXPECT_EQ(probe.enters, 1);
    EXPECT_EQ(probe.exits, 0);
}

} // namespace
