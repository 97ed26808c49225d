/*
 * Replaces the fixture's world in several ways and checks that nothing held in statics carries
 * over to the next one. Small components claim static instances in Awake and clear them in
 * OnDestroy, or ask for a singleton while they are being destroyed. The tests then read those
 * statics and check which world a newly requested service belongs to.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/Singleton.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {

class Service final : public engine::Singleton<Service> { };

class Keeper final : public engine::Component {
public:
    static inline engine::StaticInstance<Keeper> Instance;
    void Awake() override { engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes); }
    void OnDestroy() override { Instance.ClearIf(this); }
};

class Sharer final : public engine::Component {
public:
    static inline engine::StaticInstance<Sharer> Instance;
    void Awake() override { engine::ClaimIfEmpty(Instance, this); }
    void OnDestroy() override { Instance.ClearIf(this); }
};

// Looks its service up once more when it goes, as a component unregistering itself would.
engine::Ref<Service> seenInOnDestroy;
class ServiceUser final : public engine::Component {
public:
    void OnDestroy() override { seenInOnDestroy = engine::Ref<Service>(Service::Instance()); }
};

class WorldLifetimeTest : public testing_support::WorldTest { };

TEST_F(WorldLifetimeTest, NewWorldStartsWithEveryStaticInstanceNull)
{
    W().CreateObject("K").AddComponent<Keeper>();
    W().CreateObject("S").AddComponent<Sharer>();
    // No test adds a Service component: asking for the instance is what makes one in the current
    // world.
    ASSERT_NE(Service::Instance(), nullptr);
    ASSERT_NE(Keeper::Instance.Get(), nullptr);
    ASSERT_NE(Sharer::Instance.Get(), nullptr);

    // Ending the old world before building the next leaves a gap with no world, so the statics are
    // checked in the gap and again afterwards.
    world.reset();
    EXPECT_EQ(Keeper::Instance.Get(), nullptr);
    EXPECT_EQ(Sharer::Instance.Get(), nullptr);
    world = std::make_unique<engine::World>();
    EXPECT_EQ(Keeper::Instance.Get(), nullptr);
    EXPECT_EQ(Sharer::Instance.Get(), nullptr);
    Service* fresh = Service::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->GetWorld(), world.get()) << "a singleton of the old world is not handed out";
}

TEST_F(WorldLifetimeTest, ObjectsMadeWhileTheWorldEndsDoNotOutliveIt)
{
    W().CreateObject("User").AddComponent<ServiceUser>();
    // The handle is global and another test's ServiceUser writes it too, so it is emptied before
    // the teardown under test.
    seenInOnDestroy.Reset();
    world.reset();
    EXPECT_EQ(seenInOnDestroy.Get(), nullptr) << "a handle to an object made during the teardown reads null";
    world = std::make_unique<engine::World>();
    Service* fresh = Service::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->GetWorld(), world.get());
    // The one object is the fresh service's own; anything left from the teardown would raise the
    // count.
    EXPECT_EQ(world->ObjectCount(), 1u);
}

TEST_F(WorldLifetimeTest, ReplacingTheWorldLeavesTheNewOneCurrent)
{
    W().CreateObject("User").AddComponent<ServiceUser>();
    // Moves the old world's time on, so that a frame count of 0 below can only come from the new
    // world.
    RunFor(0.05);
    // The new world is made before the old one goes.
    world = std::make_unique<engine::World>();
    // The assignment destroys the old world last, when the new one is already current, so that
    // teardown must not clear or replace the current world.
    EXPECT_EQ(engine::World::Current(), world.get());
    EXPECT_EQ(engine::Time::frameCount(), 0) << "time reads the new world";
    Service* fresh = Service::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(&fresh->GetWorld(), world.get());
}

} // namespace
