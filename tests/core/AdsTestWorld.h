#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/LocalizationManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/PopupText.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/localization/LocalizationService.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/TestWorld.h"

namespace ads_test {

// A launch of the game as the ads and analytics see it: the run-long services of the first scene (save data,
// tuning, loader, texts, sound, ads) and a restaurant scene's hub, HUD (with the interstitial notice) and analytics.
// Restart() ends the run and launches again on the same saved store and remote values, with a fresh SDK.
class AdsWorldTest : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        LoadTexts();
    }

    void Launch(game::RestaurantName restaurant = game::RestaurantName::Restaurant1)
    {
        // The hub reports a restaurant's first visit; these tests look at what comes after it.
        prefs->SetInt(std::string(game::MemberName(restaurant)) + "_Started_AN", 1);
        engine::Object& services = W().CreateObject("Services");
        services.AddComponent<game::PlayerPrefsManager>();
        services.AddComponent<game::RemoteConfigManager>();
        services.AddComponent<game::Loader>();
        services.AddComponent<game::LocalizationManager>();
        services.AddComponent<game::AudioManager>();
        services.AddComponent<game::AdManager>();

        engine::Object& hud = W().CreateObject("HUD");
        game::UIManager& ui = hud.AddComponent<game::UIManager>();
        ui.ISAdNotifyText = W().CreateObject("ISAdNotifyText", &hud).AddComponent<engine::Text>();
        ui.ISAdNotifyFillImage = W().CreateObject("ISAdNotifyFill", &hud).AddComponent<engine::Image>();
        engine::Object& notices = W().CreateObject("NotifyCanvas", &hud);
        notices.AddComponent<engine::Canvas>();
        ui.notifyCanvas = notices;
        // Notices go after a second or two; keep every one seen at the end of a frame.
        W().AddHook(engine::FramePhase::End, [this] { RecordNotices(); });

        engine::Object& hub = W().CreateObject("GameManager");
        hub.AddComponent<game::GameManager>().CurrentArea = restaurant;
        hub.AddComponent<game::EventManager>();
        W().Step();
    }

    void Restart(game::RestaurantName restaurant = game::RestaurantName::Restaurant1)
    {
        world.reset();
        engine::SdkOptions options;
        options.readiness = engine::Readiness::Immediately;
        sdk = std::make_unique<engine::Sdk>(options);
        engine::Services::Install(sdk.get());
        world = std::make_unique<engine::World>();
        world->advanceWallClock = true;
        Launch(restaurant);
    }

    void SetRemote(std::string_view key, const nlohmann::json& value) { remote->SetValue(key, value); }

    game::AdManager& Ads() { return *game::AdManager::Instance.Get(); }
    game::UIManager& Hud() { return *game::UIManager::Instance.Get(); }
    game::PlayerPrefsManager& Saves() { return *game::PlayerPrefsManager::Instance.Get(); }
    engine::Ads& SdkAds() { return sdk->GetAds(); }

    // Game time since the world began, in seconds.
    static double Now() { return engine::Time::timeAsDouble(); }
    void RunUntilTime(double seconds) { RunFor(seconds - Now()); }

    // Watches one rewarded video to its reward (the stand-in shows it for 2 s).
    void WatchRewardedVideo(game::AdManager::RewardCallback onReward = {}, std::string_view placement = "Skin")
    {
        const int before = SdkAds().ShowCount(engine::AdKind::Rewarded);
        Ads().ShowRewardedAd(std::move(onReward), placement, false);
        ASSERT_EQ(SdkAds().ShowCount(engine::AdKind::Rewarded), before + 1) << "the video was not shown";
        RunFor(engine::Ads::kDefaultShowSeconds + 0.05);
    }

    // The floating notices shown so far, oldest first, also those already gone.
    std::vector<std::string> Notices()
    {
        RecordNotices();
        std::vector<std::string> texts;
        for (const SeenNotice& n : seenNotices)
            texts.push_back(n.text);
        return texts;
    }
    void RecordNotices()
    {
        for (game::PopupText* notice : world->FindAll<game::PopupText>(true)) {
            const engine::Ref<game::PopupText> ref(notice);
            bool known = false;
            for (const SeenNotice& n : seenNotices)
                known = known || n.notice == ref;
            if (!known && notice->m_text.Get() != nullptr)
                seenNotices.push_back({ ref, notice->m_text.Get()->GetText() });
        }
    }

    // Every analytics event sent so far, one line each: kind, name and the parameter values in order
    // ("design Decorations Rest_3 OptionShown_1"). The gameplay reports of the loader's and the hub's start are left
    // out.
    std::vector<std::string> Events() const
    {
        std::vector<std::string> lines;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind == engine::AnalyticsKind::GameplayStarted)
                continue;
            std::string line(engine::AnalyticsKindName(r.kind));
            if (!r.name.empty())
                line.append(" ").append(r.name);
            for (const engine::AnalyticsParameter& p : r.parameters)
                line.append(" ").append(p.value);
            lines.push_back(line);
        }
        return lines;
    }
    std::vector<std::string> EventsOfKind(engine::AnalyticsKind kind) const
    {
        std::vector<std::string> names;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.kind == kind)
                names.emplace_back(r.name);
        }
        return names;
    }
    void ClearEvents() { sdk->GetAnalytics().ClearRecords(); }

private:
    static void LoadTexts()
    {
        engine::LocalizationService& texts = engine::Services::Localization();
        texts.LoadDirectory(std::string(TIDYTABLES_CONTENT_DIR) + "/locales");
        texts.CompleteInitialization();
        (void)texts.SelectLocale("en");
    }

    struct SeenNotice {
        engine::Ref<game::PopupText> notice;
        std::string text;
    };
    std::vector<SeenNotice> seenNotices;
};

} // namespace ads_test
