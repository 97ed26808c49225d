#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

class Owner final : public engine::Component { };

class EventRaiseTest : public testing_support::WorldTest { };

// Handlers run where they are stored, so what a handler does to the list (add, remove, clear) must never move or
// free the handler that runs. Captures that own memory show it in the sanitizer build.
TEST_F(EventRaiseTest, HandlerRemovingItselfKeepsItsCapturesUntilItReturns)
{
    engine::Event<int> e;
    std::vector<std::string> log;
    const std::string word = "a word long enough that the string keeps it on the heap";
    engine::SubscriptionId self;
    self = e.SubscribeForever([&, word](int v) {
        e.Unsubscribe(self);
        for (int i = 0; i < 64; ++i)
            e.SubscribeForever([](int) { }); // Enough to move a list that grew in place.
        log.push_back(word.substr(0, 6) + " " + std::to_string(v));
    });
    e.SubscribeForever([&, word](int v) {
        e.Clear();
        log.push_back(word.substr(7, 4) + " " + std::to_string(v));
    });
    e.Raise(1);
    e.Raise(2);
    std::vector<std::string> expected { "a word 1", "long 1" };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(e.Count(), 0u) << "handlers added during the raise are cleared with the rest";
}

TEST_F(EventRaiseTest, HandlersAddedDuringARaiseWaitForTheNextOne)
{
    struct Case {
        const char* name;
        bool nested; // The first handler raises the event again, once.
        std::vector<std::string> log;
    };
    const Case cases[] = {
        { "plain raise", false, { "first 1", "second 1", "first 2", "added 2", "second 2" } },
        // The inner raise runs the handlers already there (the first again, without raising further); the one
        // added during it runs from the next outermost raise.
        { "raise inside a raise", true,
            { "first 1", "first 10", "second 10", "second 1", "first 2", "added 2", "second 2" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Event<int> e;
        std::vector<std::string> log;
        bool added = false;
        bool raisedInside = false;
        e.SubscribeForever([&](int v) {
            log.push_back("first " + std::to_string(v));
            if (!added) {
                added = true;
                e.SubscribeForever([&](int w) { log.push_back("added " + std::to_string(w)); });
            }
            if (c.nested && !raisedInside) {
                raisedInside = true;
                e.Raise(10);
            }
        });
        engine::SubscriptionId second = e.SubscribeForever([&](int v) { log.push_back("second " + std::to_string(v)); });
        e.Raise(1);
        // The handler added during the first raise now sits after the second: the order of subscription is kept
        // for those that were there, the late one joins at the end.
        e.Unsubscribe(second);
        e.SubscribeForever([&](int v) { log.push_back("second " + std::to_string(v)); });
        e.Raise(2);
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(e.Count(), 3u);
    }
}

TEST_F(EventRaiseTest, UnsubscribingAHandlerAddedDuringTheRaise)
{
    engine::Event<> e;
    int late = 0;
    e.SubscribeForever([&] {
        engine::SubscriptionId id = e.SubscribeForever([&] { ++late; });
        e.Unsubscribe(id);
    });
    e.Raise();
    e.Raise();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(e.Count(), 1u);
}

TEST_F(EventRaiseTest, HandlerOfAnOwnerDestroyedDuringTheRaiseIsSkipped)
{
    engine::Event<> e;
    std::vector<std::string> log;
    Owner& a = W().CreateObject("A").AddComponent<Owner>();
    Owner& b = W().CreateObject("B").AddComponent<Owner>();
    engine::Ref<Owner> bRef(b);
    e.Subscribe([&] {
        log.push_back("a");
        if (Owner* alive = bRef.Get())
            W().Destroy(alive->GetObject());
    }, a.Liveness());
    e.Subscribe([&] { log.push_back("b"); }, b.Liveness());
    e.Raise();
    W().Step();
    e.Raise();
    EXPECT_EQ(log, (std::vector<std::string> { "a", "a" }));
    EXPECT_EQ(e.Count(), 1u);
}

TEST_F(EventRaiseTest, OneShotSkipsDeadOwnersAndForgetsThem)
{
    engine::OneShotEvent<int> done;
    std::vector<std::string> log;
    Owner& a = W().CreateObject("A").AddComponent<Owner>();
    done.Subscribe([&](int v) { log.push_back("a " + std::to_string(v)); }, a.Liveness());
    done.SubscribeForever([&](int v) { log.push_back("free " + std::to_string(v)); });
    W().Destroy(a.GetObject());
    done.Raise(1);
    done.Raise(2);
    EXPECT_EQ(log, (std::vector<std::string> { "free 1" }));
    EXPECT_TRUE(done.Empty());
}

// Each raise runs what was subscribed before it, once: handlers subscribed by a handler wait for the next raise,
// a raise from inside a handler runs those at once, and handlers cleared by a handler still run in this raise.
TEST_F(EventRaiseTest, OneShotRunsEachHandlerOnceAcrossRaisesFromInsideAndSubscriptionsMeanwhile)
{
    engine::OneShotEvent<int> done;
    std::vector<std::string> log;
    done.SubscribeForever([&](int v) {
        log.push_back("first " + std::to_string(v));
        done.SubscribeForever([&](int w) { log.push_back("added " + std::to_string(w)); });
    });
    done.SubscribeForever([&](int v) { log.push_back("second " + std::to_string(v)); });
    done.Raise(1);
    EXPECT_EQ(log, (std::vector<std::string> { "first 1", "second 1" }));
    done.Raise(2);
    done.Raise(3);
    EXPECT_EQ(log, (std::vector<std::string> { "first 1", "second 1", "added 2" }));

    log.clear();
    done.SubscribeForever([&](int v) {
        log.push_back("outer " + std::to_string(v));
        done.SubscribeForever([&](int w) { log.push_back("inner " + std::to_string(w)); });
        done.Raise(v + 10);
        done.Clear();
    });
    done.SubscribeForever([&](int v) { log.push_back("after " + std::to_string(v)); });
    done.Raise(4);
    done.Raise(5);
    EXPECT_EQ(log, (std::vector<std::string> { "outer 4", "inner 14", "after 4" }));
    EXPECT_TRUE(done.Empty());

    for (int day = 0; day < 3; ++day) {
        log.clear();
        done.SubscribeForever([&](int v) { log.push_back("day " + std::to_string(v)); });
        done.Raise(day);
        EXPECT_EQ(log, (std::vector<std::string> { "day " + std::to_string(day) }));
    }
}

} // namespace
