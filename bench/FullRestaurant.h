#pragma once
// Restaurant 1 opened for a benchmark: every block bought through the save before the scene loads, optionally every
// worker track at its top level too, then two minutes played so that the seats are full.
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/RemoteConfigManager.h"
#include "engine/core/Random.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/World.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "engine/view/Screen.h"
#include "tests/support/SceneBlocks.h"

namespace bench_support {

// What OpenFullRestaurant1 plays of the restaurant before handing it over: customers come one every 0.6 s per line
// until every seat is taken.
inline constexpr int64_t kOpeningSeconds = 120;

using testing_support::CollectBlocks;

struct Restaurant {
    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::RemoteVariables> remote;
    std::unique_ptr<engine::Sdk> sdk;
    std::unique_ptr<engine::ContentSceneSource> content;
    std::unique_ptr<engine::World> world;

    ~Restaurant()
    {
        world.reset();
        engine::Services::Reset();
    }
};

// What the save holds beyond every block bought.
enum class Save {
    Blocks,      // Every block bought, nothing else: the workers at level 1.
    BusyAndKept, // And every worker track at its top level, tickets for the clean bot's runs and the nights.
};

// Every worker track at its top level, as a player who bought them all would have saved it.
inline void SaveTopLevels(engine::Prefs& prefs)
{
    using Kind = game::RemoteConfigManager::UpgradeTypeEnum;
    using game::RemoteConfigManager;
    const std::string area = "Restaurant1";
    for (const char* worker : { "Player", "R1_Z1_Cleaner1Worker", "R1_Z2_Cleaner1Worker", "R1_Z3_Cleaner1Worker",
             "BarCleanerWorker" }) {
        const std::string prefix = area + worker;
        prefs.SetInt(prefix + "-STK", RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Capacity));
        prefs.SetInt(prefix + "-SPD", RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Speed));
        prefs.SetInt(prefix + "-PRF", RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Profit));
        prefs.SetInt(prefix + "-Wash", RemoteConfigManager::GetPlayerMaxUpgradeLevel(Kind::Wash));
    }
    prefs.SetInt(area + "_AllCln-STK", RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Capacity));
    prefs.SetInt(area + "_AllCln-SPD", RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Speed));
    prefs.SetInt(area + "_AllCln-PRF", RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Profit));
    prefs.SetInt(area + "_AllCln-Wash", RemoteConfigManager::GetCleanerMaxUpgradeLevel(Kind::Wash));
    prefs.SetInt(area + "_AllCust-SPD", RemoteConfigManager::GetCustomerMaxUpgradeLevel(Kind::Speed));
    prefs.SetInt(area + "_AllCust-PRF", RemoteConfigManager::GetCustomerMaxUpgradeLevel(Kind::Profit));
    prefs.SetInt(area + "_AllTrBin-Cap", RemoteConfigManager::GetTrashBinMaxUpgradeLevel(Kind::Capacity));
    prefs.SetInt(area + "_AllTrBin-DPT", RemoteConfigManager::GetTrashBinMaxUpgradeLevel(Kind::Speed));
    prefs.SetInt(area + "_CleanBot-Range", RemoteConfigManager::GetCleanBotMaxUpgradeLevel(Kind::Range));
    prefs.SetInt(area + "_CleanBot-SPD", RemoteConfigManager::GetCleanBotMaxUpgradeLevel(Kind::Speed));
    prefs.SetInt(area + "_CleanBot-ACTIM", RemoteConfigManager::GetCleanBotMaxUpgradeLevel(Kind::ActiveTime));
    // Skip-it tickets pay for the nights of cleaning; a clean bot run was bought just before the scene loads, and the
    // floor's first clean-up by hand is long done.
    prefs.SetInt("SkipItAM", 100000);
    prefs.SetString(area + "_AITime", std::to_string(engine::Clock::Now()));
    prefs.SetInt("FirstDustyFloor", 0);
}

// Every block bought, or only the first blockCount of the scene file (the order a player buys them in).
inline std::unique_ptr<Restaurant> OpenFullRestaurant1(Save save = Save::Blocks, size_t blockCount = SIZE_MAX)
{
    auto r = std::make_unique<Restaurant>();
    engine::Random::Seed(12345);
    engine::Clock::Set(1767225600);
    engine::Services::Reset();
    engine::Screen::Reset();
    r->prefs = engine::Prefs::OpenInMemory();
    r->remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Immediately);
    engine::SdkOptions options;
    options.readiness = engine::Readiness::Immediately;
    r->sdk = std::make_unique<engine::Sdk>(options);
    engine::Services::Install(r->prefs.get());
    engine::Services::Install(r->remote.get());
    engine::Services::Install(r->sdk.get());

    // Every block bought, the first clean-up and the tutorial done, as a long-time player's save.
    std::ifstream file(engine::ContentSceneSource::DefaultDirectory() / "scenes" / "Restaurant1.json");
    const nlohmann::json scene = nlohmann::json::parse(file, nullptr, false);
    std::vector<std::string> blocks;
    if (scene.is_object() && scene.contains("objects")) {
        for (const nlohmann::json& o : scene["objects"])
            CollectBlocks(o, blocks);
    }
    if (blocks.size() > blockCount)
        blocks.resize(blockCount);
    for (const std::string& name : blocks)
        r->prefs->SetInt("Building_" + name + "_Unlocked", 1);
    // Zones 2 and 3 were vacuumed clean before their first positions could be bought.
    for (int zone = 1; zone <= 3; ++zone)
        r->prefs->SetInt("Restaurant1_Z" + std::to_string(zone) + "_Done", zone);
    r->remote->SetValue("B_SHOW_TUTORIAL_VERSION2", false);
    // The character was chosen on the first start, and the game was rated long ago: neither popup waits for a tap.
    r->prefs->SetInt("IFGO", 0);
    r->prefs->SetInt("RateSM", 1);
    if (save == Save::BusyAndKept) {
        SaveTopLevels(*r->prefs);
        r->remote->SetValue("S_DAY_COOLDOWN", "300");
    }

    auto opened = engine::ContentSceneSource::Open();
    if (!opened)
        return nullptr;
    r->content = std::move(opened.Value());
    r->world = std::make_unique<engine::World>();
    r->world->advanceWallClock = true;
    r->world->SetSceneSource(r->content.get());
    if (!r->world->LoadScene("Loader"))
        return nullptr;
    if (!r->world->RunUntil(5.0, [&] { return r->world->ActiveScene().name == "Restaurant1"; }))
        return nullptr;
    r->world->RunFor(static_cast<double>(kOpeningSeconds));
    return r;
}

} // namespace bench_support
