#pragma once

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "tests/support/TestWorld.h"

namespace tuning_test {

// A world with the save-data facade, optionally the tuning facade and a restaurant hub, as the first scene has them.
class TuningTest : public testing_support::WorldTest {
protected:
    game::PlayerPrefsManager& Facade()
    {
        if (game::PlayerPrefsManager* live = game::PlayerPrefsManager::Instance.Get())
            return *live;
        return W().CreateObject("PlayerPrefsManager").AddComponent<game::PlayerPrefsManager>();
    }
    // Creates the tuning facade after the save-data facade and lets both start (Init runs once the store is ready).
    game::RemoteConfigManager& Tuning()
    {
        Facade();
        game::RemoteConfigManager& tuning
            = W().CreateObject("RemoteConfigManager").AddComponent<game::RemoteConfigManager>();
        W().Step();
        return tuning;
    }
    void EnterRestaurant(game::RestaurantName r)
    {
        game::GameManager* hub = game::GameManager::Instance.Get();
        if (hub == nullptr)
            hub = &W().CreateObject("GameManager").AddComponent<game::GameManager>();
        hub->CurrentArea = r;
    }
    void SetRemote(std::string_view key, const nlohmann::json& value) { remote->SetValue(key, value); }
};

} // namespace tuning_test
