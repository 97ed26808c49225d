#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/AdManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "core/UIManager.h"
#include "engine/view/Screen.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/AdsTestWorld.h"
#include "upgrades/CleanBotUpgradeManager.h"
#include "upgrades/CleanersUpgradeManager.h"
#include "upgrades/CustomersUpgradeManager.h"
#include "upgrades/TrashBinsUpgradeManager.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradePanel.h"

namespace upgrade_test {

// A restaurant scene as the upgrades see it: the run-long services, the hub with its analytics, the four shared
// tracks on one object, the player (tagged "Player") with its own track, and the shipped HUD, whose upgrade panel is
// given the player's track before the HUD starts. Reopen() ends the scene and opens it again on the same store.
class UpgradeWorldTest : public ads_test::AdsWorldTest {
protected:
    void SetUp() override
    {
        AdsWorldTest::SetUp();
        engine::Screen::Reset();
    }
    void TearDown() override
    {
        AdsWorldTest::TearDown();
        engine::Screen::Reset();
    }

    void Open(game::RestaurantName restaurant = game::RestaurantName::Restaurant1)
    {
        const std::string name(game::MemberName(restaurant));
        // The restaurant's place in the play order, which is 1 to 5 by default; the hub's first-visit report is
        // left out of these tests.
        prefs->SetInt("CurrentLevelIndex", static_cast<int>(restaurant));
        prefs->SetInt(name + "_Started_AN", 1);
        engine::Object& services = W().CreateObject("Services");
        services.AddComponent<game::PlayerPrefsManager>();
        services.AddComponent<game::RemoteConfigManager>();
        services.AddComponent<game::Loader>();
        services.AddComponent<game::LocalizationManager>();
        services.AddComponent<game::AudioManager>();
        services.AddComponent<game::AdManager>();
        engine::Object& hub = W().CreateObject("GameManager");
        hub.AddComponent<game::GameManager>().CurrentArea = restaurant;
        hub.AddComponent<game::EventManager>();
        engine::Object& tracks = W().CreateObject("UpgradeManagers");
        tracksObject = engine::Ref<engine::Object>(tracks);
        tracks.AddComponent<game::CleanersUpgradeManager>();
        tracks.AddComponent<game::CustomersUpgradeManager>();
        tracks.AddComponent<game::TrashBinsUpgradeManager>();
        tracks.AddComponent<game::CleanBotUpgradeManager>();
        engine::Object& player = W().CreateObject("Player");
        player.SetTag("Player");
        game::UpgradeManager& playerTrack = player.AddComponent<game::UpgradeManager>();
        playerTrack.isMainCharacter = true;
        playerRef = engine::Ref<game::UpgradeManager>(playerTrack);
        engine::Result<engine::Object*> hud = engine::TryInstantiate(W(), "RestaurantHUD");
        ASSERT_TRUE(hud) << hud.ErrorText();
        hudRoot = hud.Value();
        Panel().playerUpgradeManager = engine::Ref<game::UpgradeManager>(playerTrack);
        // Notices go after a second or two; keep every one seen at the end of a frame.
        W().AddHook(engine::FramePhase::End, [this] { RecordNotices(); });
        W().Step();
    }
    void Reopen(game::RestaurantName restaurant = game::RestaurantName::Restaurant1)
    {
        world.reset();
        world = std::make_unique<engine::World>();
        world->advanceWallClock = true;
        Open(restaurant);
    }

public:
    game::GameManager& Hub() { return *game::GameManager::Instance.Get(); }
    game::UpgradeManager& Player() { return *playerRef.Get(); }
    game::CleanersUpgradeManager& Cleaners() { return *game::CleanersUpgradeManager::Instance.Get(); }
    game::CustomersUpgradeManager& Customers() { return *game::CustomersUpgradeManager::Instance.Get(); }
    game::TrashBinsUpgradeManager& Bins() { return *game::TrashBinsUpgradeManager::Instance.Get(); }
    game::CleanBotUpgradeManager& Bot() { return *game::CleanBotUpgradeManager::Instance.Get(); }
    game::UpgradePanel& Panel() { return *hudRoot->Find("Panels/UpgradePanel")->GetComponent<game::UpgradePanel>(); }
    engine::Object& PanelObject() { return Panel().GetObject(); }
    engine::Object& HudObject(std::string_view path)
    {
        engine::Object* found = hudRoot->Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? *found : *hudRoot;
    }
    engine::Object& PanelPart(std::string_view path)
    {
        return HudObject("Panels/UpgradePanel/Window/" + std::string(path));
    }
    void Click(std::string_view path)
    {
        engine::Button* button = PanelPart(path).GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << path;
        button->Click();
    }
    std::string TextOf(std::string_view path)
    {
        const engine::Text* text = PanelPart(path).GetComponent<engine::Text>();
        return text != nullptr ? text->GetText() : "(no text)";
    }
    int SavedInt(std::string_view key, int absent = -1) const { return prefs->GetInt(key, absent); }

    void SetCoins(float coins) { Hub().SetCoinAmount(coins); }
    void SetTickets(int tickets) { Hub().SetSkipItAmount(tickets); }
    int RewardedShows() { return SdkAds().ShowCount(engine::AdKind::Rewarded); }
    // Lets the stand-in video play to its reward.
    void FinishVideo() { RunFor(engine::Ads::kDefaultShowSeconds + 0.05); }

    // The events of one kind, each as the values of its parameters joined by spaces.
    std::vector<std::string> Params(engine::AnalyticsKind kind) const
    {
        std::vector<std::string> lines;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind != kind)
                continue;
            std::string line(r.name);
            for (const engine::AnalyticsParameter& p : r.parameters)
                line.append(line.empty() ? "" : " ").append(p.value);
            lines.push_back(line);
        }
        return lines;
    }

protected:
    engine::Object* hudRoot = nullptr;
    engine::Ref<game::UpgradeManager> playerRef;
    engine::Ref<engine::Object> tracksObject;
};

} // namespace upgrade_test
