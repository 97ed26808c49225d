#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace core_tests {

// A restaurant scene made in code: the run-long save-data and tuning services (their start comes first), a HUD with
// its three wallet labels and the map hint, and the hub. The restaurant is the one the saved level index points at.
class HubTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        MakeServices();
    }

    // The run-long save-data and tuning services, on an object of their own.
    void MakeServices()
    {
        engine::Object& services = W().CreateObject("Services");
        services.AddComponent<game::PlayerPrefsManager>();
        services.AddComponent<game::RemoteConfigManager>();
    }

    // Builds the scene; its Start runs at the next step.
    game::GameManager& MakeHub()
    {
        W().BeginBuild();
        game::GameManager& hub = AddHubObjects();
        W().EndBuild();
        return hub;
    }

    // The HUD with its wallet labels and the map hint, and the hub, inside a build the caller has begun.
    game::GameManager& AddHubObjects()
    {
        engine::Object& hud = W().CreateObject("HUD");
        game::UIManager& ui = hud.AddComponent<game::UIManager>();
        ui.coinAmountText = engine::Ref<engine::Text>(W().CreateObject("CoinText", &hud).AddComponent<engine::Text>());
        ui.gemAmountText = engine::Ref<engine::Text>(W().CreateObject("GemText", &hud).AddComponent<engine::Text>());
        ui.skipItAmountText
            = engine::Ref<engine::Text>(W().CreateObject("SkipItText", &hud).AddComponent<engine::Text>());
        engine::Object& mapHint = W().CreateObject("MapTutBox", &hud);
        mapHint.SetActive(false);
        ui.mapTutBox = engine::Ref<engine::Object>(mapHint);
        return W().CreateObject("GameManager").AddComponent<game::GameManager>();
    }

    // The hub after its start.
    game::GameManager& StartedHub()
    {
        game::GameManager& hub = MakeHub();
        W().Step();
        return hub;
    }

    game::PlayerPrefsManager& Saves() { return *game::PlayerPrefsManager::Instance.Get(); }
    game::UIManager& Hud() { return *game::UIManager::Instance.Get(); }
    std::string CoinLabel() { return game::UIManager::GetLabel(Hud().coinAmountText); }
    std::string GemLabel() { return game::UIManager::GetLabel(Hud().gemAmountText); }
    std::string SkipItLabel() { return game::UIManager::GetLabel(Hud().skipItAmountText); }

    // Every change of a label from now on, with the game time in hundredths of a second since the call.
    std::vector<std::pair<int64_t, std::string>>& RecordLabel(std::function<std::string()> label)
    {
        const int64_t start = W().FrameCount();
        recorded.clear();
        recorded.emplace_back(0, label());
        W().AddHook(engine::FramePhase::End, [this, label, start] {
            std::string now = label();
            if (recorded.back().second != now)
                recorded.emplace_back(W().FrameCount() - start, now);
        });
        return recorded;
    }

    std::vector<std::pair<int64_t, std::string>> recorded;
};

} // namespace core_tests
