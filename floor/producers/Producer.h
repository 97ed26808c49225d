#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "floor/producers/ProducerInterfaces.h"

namespace engine {
class Image;
} // namespace engine

namespace game {

class TakerGiver;

// A plain producer: one item into its giver rack every GeneratorInterval seconds while the rack has room. The
// counter does not run while the rack is full, so after the player takes an item the next one comes one full
// interval later. The shipped restaurants make every item with an upgradable producer, so none carries this plain
// one; a scene with a counter that never levels up uses it.
class Producer final : public engine::Component, public IResturantItemType {
public:
    static void Describe(engine::ComponentType<Producer>& type);

    void Start() override;
    void Update() override;

    ServiceType ResturantItem() const override;

    engine::Ref<TakerGiver> takerGiver;     // The producer's giver rack.
    engine::Ref<engine::Image> timeProgress; // Fill shows the progress toward the next item. May be null.
    int capacity = 0;                       // Slots of the rack in use (held within the rack's slots).
    float GeneratorInterval = 2.0f;         // Seconds per item.
    bool hasItemAtFirst = false;            // The first item comes on the first frame.
    bool isFullAtFirst = false;             // The rack is filled completely at start.

private:
    engine::TemplateRef prefab;
    float counter = 0.0f;
};

} // namespace game
