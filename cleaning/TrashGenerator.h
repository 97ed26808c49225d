#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Block;
class Trash;

// The trash source and washing state of one table (or sunbed, or toilet) block.
// FIXME: only what the block registry and the decoration read exists so far: the trash lying at the block, the
// washed flag, the on/off switch and the interval that a group's trash factor shortens. Trash making and washing
// come with the cleaning work.
class TrashGenerator final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TrashGenerator>& type);

    void Awake() override;

    // Switches trash making on or off.
    void Active(bool active, bool isVip);
    bool IsActive() const { return isActive; }
    // The interval shortened by the saved trash factor of the block's group: baseInterval × (1 − factor).
    void CalculateIntervalValue();
    float Interval() const { return interval; }

    std::vector<engine::Ref<Trash>> trashStack; // Pieces lying at the block; empty means no trash.
    bool IsWashed = true;                      // False once customers sit down, true again after washing.
    float baseInterval = 1.0f;                 // Seconds between two pieces before the group's trash factor.

private:
    engine::Ref<Block> block;
    float interval = 1.0f;
    bool isActive = false;
};

} // namespace game
