#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/RestaurantWorld.h"

namespace promo_test {

inline std::string Show(engine::Vec3 v)
{
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

// A shipped promotional scene opened by name, as `tidytables --scene NAME` does, on a fresh in-memory save, with a
// scripted person at the controls.
class PromoSceneTest : public testing_support::RestaurantTest {
protected:
    // Loads the scene and runs its first frame (every Start has run). False when it does not load.
    bool OpenPromo(const std::string& name)
    {
        engine::Status loaded = W().LoadScene(name);
        if (!loaded) {
            ADD_FAILURE() << loaded.ErrorText();
            return false;
        }
        W().Step();
        openedAt = Now();
        return W().ActiveScene().name == name;
    }
    double Now() { return static_cast<double>(W().GameMicros()) / 1e6; }
    // Runs until `seconds` after the scene's first frame.
    void RunUntilSceneTime(double seconds)
    {
        while (Now() - openedAt < seconds - 1e-9)
            W().Step();
    }
    engine::Object& Find(const char* path)
    {
        engine::Object* o = W().FindByName(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    float Coins() const { return game::GameManager::Instance ? game::GameManager::Instance->CoinAmount() : -1.0f; }

    double openedAt = 0.0;
};

} // namespace promo_test
