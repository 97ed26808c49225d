// Each shipped restaurant, played twice in one process from a fresh save with the same seed and the same scripted
// input, ends in the same saved values and draws the same last frame. A difference means something reads state the
// run does not own: a leftover static, a pointer's order, an unseeded draw, the system clock.
#include <cstdint>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/OffscreenTarget.h"
#include "engine/view/Screen.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Clock.h"
#include "tests/support/RestaurantWorld.h"

namespace {

struct DeterminismCase {
    const char* scene;
    int levelIndex;     // The save's current restaurant (0 for restaurant 1).
    bool secondTutorial; // Opens restaurant 1 through the second tutorial.
};

// Saved wall-clock moments: the same in both runs here (the clock is simulated), but no part of what the play did.
bool IsWallClockStamp(std::string_view key)
{
    for (std::string_view stamp : { "GPT", "LDRCT", "LDRCD", "D0Date", "PETSTMP", "QSTTS" }) {
        if (key == stamp)
            return true;
    }
    return key.ends_with("_OELastTimestamp") || key.ends_with("_AITime");
}

struct Outcome {
    std::string saved; // Every saved value, one "key=value" line each, in key order.
    uint64_t frame = 0; // FNV-1a of the last frame's pixels; 0 without a renderer.
    std::string scene;
};

class RestaurantDeterminism : public testing_support::RestaurantTest,
                              public testing::WithParamInterface<DeterminismCase> {
protected:
    // The test world's own start again: seed, clock, an empty store, fresh remote values and SDK, a new world.
    void FreshStart()
    {
        person.reset();
        world.reset();
        engine::Services::Reset();
        engine::Screen::Reset();
        engine::Random::Seed(12345);
        engine::Clock::Set(kStartMoment);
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
        W().SetSceneSource(content.get());
        person = std::make_unique<testing_support::ScriptedPlayer>(W());
    }

    Outcome PlayOnce(const DeterminismCase& c)
    {
        FreshStart();
        if (c.levelIndex > 0) {
            prefs->SetInt("Loader_ISRMPD", 1);
            prefs->SetInt("CurrentLevelIndex", c.levelIndex);
            prefs->SetInt(std::string(c.scene) + "_ULCK", 1);
        }
        EXPECT_TRUE(OpenRestaurant(c.scene, c.secondTutorial));
        // Twenty seconds of a person walking about and waiting.
        Person().DragJoystick({ 250, 0 }, 2.0);
        Person().DragJoystick({ 0, 250 }, 2.0);
        Person().StandStill(5.0);
        Person().DragJoystick({ -180, -180 }, 3.0);
        Person().StandStill(8.0);

        Outcome out;
        out.scene = W().ActiveScene().name;
        std::ostringstream saved;
        saved << std::setprecision(9);
        for (const auto& [key, value] : prefs->Snapshot()) {
            if (IsWallClockStamp(key))
                continue;
            saved << key << '=';
            std::visit([&saved](const auto& v) { saved << v; }, value);
            saved << '\n';
        }
        out.saved = saved.str();
        engine::OffscreenTarget screen;
        if (screen.IsReady()) {
            screen.Draw(W());
            uint64_t hash = 1469598103934665603ull;
            for (int y = 0; y < screen.Height(); ++y) {
                for (int x = 0; x < screen.Width(); ++x) {
                    const engine::OffscreenTarget::Pixel p = screen.PixelAt(x, y);
                    for (uint8_t byte : { p.r, p.g, p.b, p.a })
                        hash = (hash ^ byte) * 1099511628211ull;
                }
            }
            out.frame = hash;
        }
        return out;
    }
};

TEST_P(RestaurantDeterminism, TheSameInputGivesTheSameSaveAndTheSameLastFrame)
{
    const DeterminismCase& c = GetParam();
    const Outcome first = PlayOnce(c);
    const Outcome second = PlayOnce(c);
    EXPECT_EQ(first.scene, c.scene);
    EXPECT_EQ(second.scene, c.scene);
    EXPECT_NE(first.saved, "") << "the play saved something to compare";
    EXPECT_EQ(first.saved, second.saved);
    EXPECT_EQ(first.frame, second.frame) << "the last frames differ";
}

INSTANTIATE_TEST_SUITE_P(Restaurants, RestaurantDeterminism,
    testing::Values(DeterminismCase { "Restaurant1", 0, false }, DeterminismCase { "Restaurant1Tutorial", 0, true },
        DeterminismCase { "Restaurant2", 1, false }, DeterminismCase { "Restaurant3", 2, false },
        DeterminismCase { "Restaurant4", 3, false }, DeterminismCase { "Restaurant5", 4, false }),
    [](const testing::TestParamInfo<DeterminismCase>& param) { return std::string(param.param.scene); });

} // namespace
