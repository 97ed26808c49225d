#pragma once

#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace game {

class Block;

// A trash pile covering a block before its buy point is available. The pieces are plain children; once none is
// left (the player vacuumed them) the block's buy point goes on sale.
class PreBuilder final : public engine::Component {
public:
    static void Describe(engine::ComponentType<PreBuilder>& type);

    void Start() override;
    void OnTriggerExit(engine::Collider& other) override;

    // Adds a random piece of trashPrefabs at a random point within range of the pile (an authoring aid).
    void GenerateTrash();

    std::vector<engine::TemplateRef> trashPrefabs; // Pile pieces.
    float range = 1.0f;                            // World units around the pile's centre.
    engine::Ref<Block> parentBlock;                // The block the pile covers; may be null.
    bool builderShouldUnlock = false;              // Anything leaving the pile's volume puts the block on sale.

private:
    engine::Routine WaitUntilCleared();
};

} // namespace game
