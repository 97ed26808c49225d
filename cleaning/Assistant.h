#pragma once

#include "core/GameTypes.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class NavAgent;
class Object;
} // namespace engine

namespace game {

class Block;

// A cleaner worker of one zone, on a navigation agent. At night (with the second day system) the customer manager
// sends it home: a zone-1 cleaner walks out through the entrance, the others rest at their rest position; in the
// morning they come back to work.
// FIXME: only what the night recall and the morning resume use exists so far: the zone, the go-home switch, the
// resting flag and the walks to the rest position and the entrance. Picking dirty tables, washing and carrying
// trash come with the cleaning work; until then looking for work walks the cleaner to its rest position.
class Assistant final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Assistant>& type);

    void Awake() override;

    // Unless resting: stops standing still and looks for work (a dirty block of its zone other than `exception`).
    void SetBlockTarget(Block* exception);
    // Walks to the rest position and lets go of the block it was heading for.
    void GoToRestPosition();
    // Walks to the entrance of the customer manager's first line.
    void GoOut();
    // Shows the model and looks for work.
    void ComeIn();

    ZoneName workingZone = ZoneName::Zone1;
    bool goHomeOnNight = true;
    bool isResting = false;                  // While set the worker takes no decisions.
    engine::Ref<engine::Object> restPosition; // Where it rests; its own start position when null.
    engine::Ref<engine::Object> model;        // The visible model; may be null.

private:
    void WalkTo(engine::Vec3 point);

    engine::Ref<engine::NavAgent> agent;
    engine::Ref<Block> targetBlock;
    engine::Vec3 startPosition;
};

} // namespace game
