#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace game {

// Second day system: the popup at closing that cleans every marked table and carpet at once, for a skip-it ticket
// or, when the player holds none, a rewarded ad; or lets the player clean by hand.
class NightInstantCleanPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<NightInstantCleanPanel>& type);

    void OnEnable() override;

    void CleanInstantly();
    void OnAdReward();
    void OnCleanManually();
};

} // namespace game
