#pragma once

#include "cleaning/DirtyZone.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The popup a dirty zone queues at the player's first entry of a scene visit: clean the zone at once for a skip-it
// ticket or, without one, a rewarded ad ("CleanZoneInstantly", rate-limited), or go on by hand. With no ad to show
// the popup stays open and nothing is taken.
class CleanZoneInstantlyPanel final : public engine::Component {
public:
    static constexpr const char* kPlacement = "CleanZoneInstantly";

    static void Describe(engine::ComponentType<CleanZoneInstantlyPanel>& type);

    void OnEnable() override;

    void CleanInstantly();
    void OnCleanManually();
    // The grant: the zone completes at its next check.
    void OnAdReward();

    engine::Ref<DirtyZone> dirtyZone; // The zone offered; written by the HUD just before it queues the panel.
};

} // namespace game
