#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// Turns game moments into the analytics events of the publisher's SDK.
// FIXME: only the first sightings of HUD features exist so far.
class EventManager final : public engine::Component {
public:
    static inline engine::StaticInstance<EventManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // First sightings of HUD features: the design events "upgrades", "map" and "skins" with "available".
    static void LogUpgradesAvailable();
    static void LogMapAvailable();
    static void LogSkinsAvailable();
};

} // namespace game
