#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace testing_support {

// A fresh world per test: seeded random, a frozen wall clock at a known moment (2026-01-01 00:00 UTC).
class WorldTest : public ::testing::Test {
protected:
    static constexpr int64_t kStartMoment = 1767225600;

    void SetUp() override
    {
        engine::Random::Seed(12345);
        engine::Clock::Set(kStartMoment);
        world = std::make_unique<engine::World>();
        world->advanceWallClock = true;
    }
    void TearDown() override
    {
        world.reset();
        engine::Clock::UseSystemClock();
    }

    engine::World& W() { return *world; }
    void RunFor(double seconds) { world->RunFor(seconds); }
    bool RunUntil(double seconds, const std::function<bool()>& predicate) { return world->RunUntil(seconds, predicate); }

    std::unique_ptr<engine::World> world;
};

} // namespace testing_support
