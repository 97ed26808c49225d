#include "core/EventManager.h"

#include "engine/core/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"

namespace game {

namespace {

engine::Analytics& Analytics()
{
    return engine::Services::GetSdk().GetAnalytics();
}

} // namespace

ENGINE_REGISTER_COMPONENT(EventManager);

void EventManager::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
}

void EventManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void EventManager::LogUpgradesAvailable()
{
    Analytics().Design("upgrades", { "available" });
}

void EventManager::LogMapAvailable()
{
    Analytics().Design("map", { "available" });
}

void EventManager::LogSkinsAvailable()
{
    Analytics().Design("skins", { "available" });
}

} // namespace game
