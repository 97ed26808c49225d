// The reply body of the stand-alone remote-configuration fetch: a body of any size and shape is either refused or
// walked over the fetcher's table of settings, and whatever was stored reads back through the settings' getters.
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "fuzz/FuzzSupport.h"
#include "remote_fetch/RemoteConfigManagerManual.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Services services;
    engine::World world;
    world.advanceWallClock = true;
    // Never stepped: the fetcher's start would send a request, and only the reply handling is under test here.
    game::RemoteConfigManagerManual& fetcher =
        world.CreateObject("RemoteConfigManagerManual").AddComponent<game::RemoteConfigManagerManual>();
    (void)fetcher.OnValueFetched(fuzz::AsText(data, size));
    using M = game::RemoteConfigManagerManual;
    (void)M::NightDuration();
    (void)M::GetPlayerBaseProfit();
    (void)M::GetCustomerUpgradeProfitFactor();
    (void)M::GetCleanerBaseProfit();
    for (int kind = 0; kind <= static_cast<int>(M::UpgradeTypeEnum::ActiveTime); ++kind) {
        (void)M::GetPlayerMaxUpgradeLevel(static_cast<M::UpgradeTypeEnum>(kind));
        (void)M::GetCleanBotUpgradeCost(static_cast<M::UpgradeTypeEnum>(kind));
    }
    return 0;
}
