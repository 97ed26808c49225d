#pragma once

#include "cleaning/DirtyZone.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// The offer to clean a dirty zone at once.
// FIXME: only the zone the HUD hands over exists so far.
class CleanZoneInstantlyPanel final : public engine::Component {
public:
    engine::Ref<DirtyZone> dirtyZone; // The zone offered; written by the HUD just before it queues the panel.
};

} // namespace game
