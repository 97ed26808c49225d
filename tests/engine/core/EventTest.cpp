/*
 * Checks that an event skips handlers whose owner is destroyed, that handlers may change the list
 * while it is raised, and that a one-shot event forgets its handlers before it runs them. The
 * handlers write to a log or a counter, and each test compares the result after several raises,
 * since a wrong entry may show only on the next one.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

class Listener final : public engine::Component { };

class EventTest : public testing_support::WorldTest { };

TEST_F(EventTest, HandlerOfDestroyedOwnerIsSkipped)
{
    engine::Event<int> changed;
    std::vector<std::string> log;
    Listener& a = W().CreateObject("A").AddComponent<Listener>();
    Listener& b = W().CreateObject("B").AddComponent<Listener>();
    changed.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); }, a.Liveness());
    changed.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); }, b.Liveness());
    changed.Raise(1);
    W().Destroy(a.GetObject());
    changed.Raise(2);
    W().Step(); // The memory of A is freed now; its check must not read it.
    changed.Raise(3);
    std::vector<std::string> expected { "a1", "b1", "b2", "b3" };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(changed.Count(), 1u);
}

TEST_F(EventTest, SubscribeAndUnsubscribeDuringRaise)
{
    engine::Event<> e;
    std::vector<std::string> log;
    // Declared ahead of the first handler, which captures it by reference; the id is filled in
    // before the first raise.
    engine::SubscriptionId second;
    e.SubscribeForever([&] {
        log.push_back("first");
        e.Unsubscribe(second);
        e.SubscribeForever([&] { log.push_back("late"); });
    });
    second = e.SubscribeForever([&] { log.push_back("second"); });
    e.Raise();
    e.Raise();
    // The first raise logs "first" alone: "second" is removed before its turn and "late" has to
    // wait. The second raise runs that one "late" and adds another, which never gets a raise.
    std::vector<std::string> expected { "first", "first", "late" };
    EXPECT_EQ(log, expected);
}

TEST_F(EventTest, OneShotClearsBeforeHandlersRun)
{
    engine::OneShotEvent<> done;
    int runs = 0;
    done.SubscribeForever([&] {
        ++runs;
        done.SubscribeForever([&] { runs += 10; }); // Waits for the next raise.
    });
    done.Raise();
    EXPECT_EQ(runs, 1);
    done.Raise();
    EXPECT_EQ(runs, 11);
    done.Raise();
    EXPECT_EQ(runs, 11);
}

} // namespace
