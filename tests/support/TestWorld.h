#pragma once

#include <memory>

#include <gtest/gtest.h>
// Tests hand remote values to the scripted store as JSON (remote->SetValue(key, true)).
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace testing_support {

// A fresh world per test: seeded random, a frozen wall clock at a known moment (2026-01-01 00:00 UTC), an empty
// in-memory store, and remote values and an SDK that are ready at once (tests that need otherwise replace them).
class WorldTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartMoment = 1767225600;

    void SetUp() override
    {
        engine::Random::Seed(12345);
        engine::Clock::Set(kStartMoment);
        engine::Services::Reset();
        prefs = engine::Prefs::OpenInMemory();
        remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Immediately);
        engine::SdkOptions sdkOptions;
        sdkOptions.readiness = engine::Readiness::Immediately;
        sdk = std::make_unique<engine::Sdk>(sdkOptions);
        engine::Services::Install(prefs.get());
        engine::Services::Install(remote.get());
        engine::Services::Install(sdk.get());
        world = std::make_unique<engine::World>();
        world->advanceWallClock = true;
    }
    void TearDown() override
    {
        world.reset();
        engine::Services::Reset();
        engine::Clock::UseSystemClock();
    }

    engine::World& W() { return *world; }
    void RunFor(double seconds) { world->RunFor(seconds); }
    bool RunUntil(double seconds, const std::function<bool()>& predicate) { return world->RunUntil(seconds, predicate); }

    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::RemoteVariables> remote;
    std::unique_ptr<engine::Sdk> sdk;
    std::unique_ptr<engine::World> world;
};

} // namespace testing_support
