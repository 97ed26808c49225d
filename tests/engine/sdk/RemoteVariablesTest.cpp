/*
 * These tests cover a store of remotely supplied values that are read by key, with a default given
 * at each read. Values may be set at any time, but reads give the defaults until the store is
 * initialised, by its readiness mode or by calling Initialize. From then on a read gives the
 * remote value if the key exists and its JSON kind fits the requested type. Setting a new object
 * replaces the whole earlier set, and a refused or unreadable one leaves just the defaults.
 */
#include "engine/sdk/RemoteVariables.h"

#include "tests/engine/platform/TestDataDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

    using nlohmann::json;
    using test::TestDataDir;

    // The values are handed over before the store is ready. They must be accepted, yet remain
    // invisible until the delay has passed.
    TEST(RemoteVariables, ReadsGiveDefaultsUntilTheDelayHasPassedThenRemoteValues)
    {
        RemoteVariables store(Readiness::AfterDelay, 0.3);
        ASSERT_TRUE(store.SetValues(json { { "I_RV_TIMER", 90 }, { "B_SHOW_BANNER", false } }));

        // Runs 29 steps, 0.29 s in all, which is just short of the delay. ASSERT ends the test at
        // the first early step, so the message names that one.
        for (int step = 1; step < 30; ++step) {
            store.Update(0.01);
            ASSERT_FALSE(store.IsInitialized()) << "initialised early, at step " << step;
            EXPECT_EQ(store.GetInt("I_RV_TIMER", 200), 200);
            EXPECT_TRUE(store.GetBool("B_SHOW_BANNER", true));
        }
        store.Update(0.01); // 30 steps of 0.01 s are exactly 0.3 s.
        ASSERT_TRUE(store.IsInitialized());
        EXPECT_EQ(store.GetInt("I_RV_TIMER", 200), 90);
        EXPECT_FALSE(store.GetBool("B_SHOW_BANNER", true));
        EXPECT_EQ(store.GetInt("I_MISSING", 17), 17) << "a key the remote values lack keeps its default";
    }

    // Handlers of the event may read values straight away, so the flag has to be set before the
    // event is raised.
    TEST(RemoteVariables, RaisesTheInitialisedEventOnceWithTheFlagAlreadySet)
    {
        RemoteVariables store(Readiness::AfterDelay, 0.05);
        ASSERT_TRUE(store.SetValues(json { { "S_SPEED_BOOSTER_CONFIGURATION", "1;2;3" } }));
        std::vector<std::string> trace;
        // The handler records what it sees at the moment of the call. Both late updates and a
        // second raise would show up as extra entries in the trace.
        store.onInitialized.SubscribeForever([&] {
            trace.push_back(std::string("initialised flag=") + (store.IsInitialized() ? "set" : "unset") + " value="
                + store.GetString("S_SPEED_BOOSTER_CONFIGURATION", "240;0;80;30;3;180"));
        });

        // One second of updates against a delay of 0.05 s, so the store goes on being updated long
        // after it became ready.
        for (int step = 0; step < 100; ++step)
            store.Update(0.01);
        store.Initialize(); // Already initialised: nothing more.

        EXPECT_EQ(trace, std::vector<std::string> { "initialised flag=set value=1;2;3" });
    }

    // Immediately is ready on construction without an Update. Never ignores the passing of time,
    // here 10 s, but can still be initialised by hand.
    TEST(RemoteVariables, ReadinessImmediatelyAndNever)
    {
        RemoteVariables immediate(Readiness::Immediately);
        EXPECT_TRUE(immediate.IsInitialized());

        RemoteVariables never(Readiness::Never);
        ASSERT_TRUE(never.SetValues(json { { "F_CAMERA_ZOOM", 1.5 } }));
        int raised = 0;
        never.onInitialized.SubscribeForever([&] { ++raised; });
        for (int step = 0; step < 1000; ++step)
            never.Update(0.01);
        EXPECT_FALSE(never.IsInitialized());
        // This read happens before initialisation and gives the default. The same read after
        // Initialize gives 1.5, so an early read does not fix a variable at its default.
        EXPECT_EQ(never.GetDouble("F_CAMERA_ZOOM", 1.0), 1.0);

        never.Initialize();
        EXPECT_TRUE(never.IsInitialized());
        EXPECT_EQ(raised, 1);
        EXPECT_EQ(never.GetDouble("F_CAMERA_ZOOM", 1.0), 1.5);
    }

    // One remote value with the results expected from the four typed reads.
    struct ConversionCase {
        const char* name;
        json remote;
        // Expected reads with the defaults true, -1, -1.5 and "default".
        bool asBool;
        // -1 shows that the default came back.
        int asInt;
        double asDouble;
        const char* asText;
    };

    // A value is converted only where nothing is lost or guessed; otherwise the caller's default
    // is returned.
    TEST(RemoteVariables, ConvertsOnlyFittingKindsAndGivesTheDefaultOtherwise)
    {
        // The boolean default is true, so only the JSON false can show a difference in that
        // column. 7.0 reads as the integer 7, but 2.5 does not become 2. 2147483648 is one more
        // than the largest 32-bit int, so the integer read falls back while the double holds it
        // exactly. Text is not parsed: "5" is no number and "true" is no boolean.
        const ConversionCase cases[] = {
            { "false", json(false), false, -1, -1.5, "default" },
            { "integer", json(7), true, 7, 7.0, "7" },
            { "negative integer", json(-3), true, -3, -3.0, "-3" },
            { "integral float", json(7.0), true, 7, 7.0, "7.0" },
            { "fraction", json(2.5), true, -1, 2.5, "2.5" },
            { "beyond 32 bits", json(2147483648LL), true, -1, 2147483648.0, "2147483648" },
            { "large float", json(1e10), true, -1, 1e10, "10000000000.0" },
            { "number as text", json("5"), true, -1, -1.5, "5" },
            { "word", json("abc"), true, -1, -1.5, "abc" },
            { "list text", json("1200;900;720"), true, -1, -1.5, "1200;900;720" },
            { "text true", json("true"), true, -1, -1.5, "true" },
            { "null", json(nullptr), true, -1, -1.5, "default" },
            { "array", json::array({ 1, 2 }), true, -1, -1.5, "default" },
            { "object", json::object({ { "a", 1 } }), true, -1, -1.5, "default" },
        };
        for (const ConversionCase& c : cases) {
            SCOPED_TRACE(c.name);
            RemoteVariables store(Readiness::Immediately);
            // All four reads use the same key on one store, which works because a variable is kept
            // per type as well as per key.
            store.SetValue("KEY", c.remote);
            EXPECT_EQ(store.GetBool("KEY", true), c.asBool);
            EXPECT_EQ(store.GetInt("KEY", -1), c.asInt);
            EXPECT_EQ(store.GetDouble("KEY", -1.5), c.asDouble);
            EXPECT_EQ(store.GetString("KEY", "default"), c.asText);
        }
    }

    // The first request for a key creates its variable along with the default, so callers that
    // disagree about the default all get the one asked for first.
    TEST(RemoteVariables, KeepsTheFirstDefaultOfAVariable)
    {
        RemoteVariables store(Readiness::Immediately);
        EXPECT_EQ(store.GetInt("I_ISCOOLDOWN", 180), 180);
        EXPECT_EQ(store.GetInt("I_ISCOOLDOWN", 60), 180) << "a later request returns the variable created first";
        EXPECT_EQ(store.GetString("I_ISCOOLDOWN", "text"), "text") << "each type has its own variable";
    }

    // The revision lets a holder of earlier reads notice that values have changed. The test asks
    // only that it differs, not by how much it moves.
    TEST(RemoteVariables, NewValuesReplaceTheOldOnesAndMoveTheRevision)
    {
        RemoteVariables store(Readiness::Immediately);
        ASSERT_TRUE(store.SetValues(json { { "I_A", 1 }, { "I_B", 2 } }));
        const uint64_t before = store.Revision();
        ASSERT_TRUE(store.SetValues(json { { "I_A", 10 } }));
        EXPECT_NE(store.Revision(), before);
        EXPECT_EQ(store.GetInt("I_A", 0), 10);
        EXPECT_EQ(store.GetInt("I_B", 0), 0) << "a key the new values lack is back at its default";

        // Only a JSON object is accepted. The refusal is not without effect: the earlier I_A of 10
        // is gone as well, and the read is back at its default of 0.
        EXPECT_FALSE(store.SetValues(json::array({ 1 })));
        EXPECT_EQ(store.GetInt("I_A", 0), 0);
    }

    // Numbers and text from a file go through the same reads as values set in code; the defaults
    // differ from the file's values, so a failed load would be noticed.
    TEST(RemoteVariables, LoadsValuesFromAFile)
    {
        TestDataDir dir;
        const auto path = dir.Path() / "remote.json";
        TestDataDir::Write(path, R"({"I_RV_TIMER": 45, "S_CHAIN_REWARD_START_FROM_RESTAURANT_X_AREA_Y": "2;1"})");
        RemoteVariables store(Readiness::Immediately);
        ASSERT_TRUE(store.LoadFromFile(path));
        EXPECT_EQ(store.GetInt("I_RV_TIMER", 200), 45);
        EXPECT_EQ(store.GetString("S_CHAIN_REWARD_START_FROM_RESTAURANT_X_AREA_Y", "1;1"), "2;1");
    }

    // Every way of failing must look the same to the caller: a false status, one line on stderr
    // that names the file, and no values.
    TEST(RemoteVariables, ABrokenFileGivesOneLineOfErrorAndTheDefaults)
    {
        struct BrokenCase {
            const char* name;
            const char* content; // nullptr: no file at all
        };
        // Valid JSON, but nested past what the store accepts from outside.
        const std::string deep = "{\"A\": " + std::string(70, '[') + std::string(70, ']') + "}";
        // The deep case holds 70 arrays inside one another within the object. The string it points
        // to is declared outside the table and so outlives it.
        const BrokenCase cases[] = {
            { "malformed", R"({"I_RV_TIMER": 45,)" },
            { "not an object", "[1, 2, 3]" },
            { "empty", "" },
            { "nested too deep", deep.c_str() },
            { "missing", nullptr },
        };
        for (const BrokenCase& c : cases) {
            SCOPED_TRACE(c.name);
            TestDataDir dir;
            const auto path = dir.Path() / "remote.json";
            if (c.content != nullptr)
                TestDataDir::Write(path, c.content);
            RemoteVariables store(Readiness::Immediately);
            store.SetValue("I_RV_TIMER", 99); // Values from before the load do not survive a broken one.

            // Only the load itself is captured, so output from the set-up cannot add to the line
            // count.
            testing::internal::CaptureStderr();
            const Status loaded = store.LoadFromFile(path);
            const std::string printed = testing::internal::GetCapturedStderr();

            EXPECT_FALSE(loaded);
            EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
            EXPECT_NE(printed.find(path.string()), std::string::npos) << printed;
            // 200 and not 99: the value set before the load has been dropped too.
            EXPECT_EQ(store.GetInt("I_RV_TIMER", 200), 200);
        }
    }

} // namespace
} // namespace engine
