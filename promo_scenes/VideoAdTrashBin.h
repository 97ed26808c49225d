#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "floor/stacks/CarrierInterfaces.h"

namespace engine {
class Collider;
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The bin the vacuum snake empties into (its volume is tagged "TakeObject"). Its lid opens (local x to -80 degrees
// in 0.2 s) while any volume is inside its own and shuts (back to 0) when the last one has left; a volume destroyed
// or switched off with its object inside counts as leaving. It takes every object handed to it: the object becomes
// its child, jumps onto trashDestination (height 6, one jump, 0.6 s) and is destroyed when it lands. It never fills.
class VideoAdTrashBin final : public engine::Component, public ITaker {
public:
    static void Describe(engine::ComponentType<VideoAdTrashBin>& type);

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int GetCapacity() const override { return 1; }
    int GetCurrentStackCount() const override { return 0; }
    void Take(engine::Object& obj, GiverType giver) override;

    size_t InsideCount() const { return inside.size(); }

    engine::Ref<engine::Object> trashDestination; // Where received objects land; null: the bin's own position.
    engine::Ref<engine::Object> trashBinLid;      // Turned about its local x; may be null.

private:
    void TurnLid(float x);

    std::vector<engine::Ref<engine::Collider>> inside; // The volumes inside the bin's volume, each once.
    engine::Vec3 lidStartAngles;
};

} // namespace game
