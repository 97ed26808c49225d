#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "floor/blocks/IBlock.h"

namespace game {

// An older kind of position that is always open: on creation it saves itself open ("Zone_<name>_Unlocked"), shows
// its zone and removes its buy point. The shipped zones open as blocks with a zone station, so no shipped scene
// carries it.
class Zone final : public engine::Component, public IBlock {
public:
    static void Describe(engine::ComponentType<Zone>& type);

    void Awake() override;

    bool IsUnlocked() const;
    void UnlockBuilding() override;

    engine::Ref<engine::Object> builder; // May be null.
    engine::Ref<engine::Object> zone;    // May be null.

private:
    void Open();
};

} // namespace game
