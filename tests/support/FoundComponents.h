#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/World.h"

namespace testing_support {

// Every component of one type in a world, as World::FindAll<T>() gives them (inactive objects included), found again
// only when the scene's shape changed since the last look. A test that watches the scene at every frame asks for
// them many times a frame; walking the whole hierarchy for each would cost more than the frame itself.
//
// Exact: anything that could change the answer (an object or component made or destroyed, moved in the hierarchy)
// raises the world's structure revision first, and a destroyed component is marked before it is freed.
template <typename T>
class FoundComponents final {
public:
    explicit FoundComponents(const engine::World& watched)
        : world(watched)
    {
    }

    const std::vector<T*>& Get()
    {
        if (!isFound || revision != world.StructureRevision()) {
            found = world.FindAll<T>();
            revision = world.StructureRevision();
            isFound = true;
        }
        return found;
    }

private:
    const engine::World& world;
    std::vector<T*> found;
    uint64_t revision = 0;
    bool isFound = false;
};

} // namespace testing_support
