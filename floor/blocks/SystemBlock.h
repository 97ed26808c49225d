#pragma once

#include "core/GameTypes.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

// An extra object of a block group (a plant, a fountain) that only the third decoration choice builds. Saved as
// "SysBuild_<name>_Unlocked"; hidden until then, and it grows into place when built.
class SystemBlock final : public engine::Component {
public:
    static void Describe(engine::ComponentType<SystemBlock>& type);

    void Start() override;

    bool IsBuildingUnlocked() const;
    // Saves the flag and shows the building.
    void UnlockBuilding();

    BlockGroupName groupName = BlockGroupName::None;
    engine::Ref<engine::Object> building; // The extra object; may be null.

private:
    void Redraw();

    engine::Vec3 buildingOriginalScale { 1, 1, 1 };
};

} // namespace game
