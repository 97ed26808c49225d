/*
 * Feeds one rack at a fixed pace. Start sets the rack's capacity and looks up the item template,
 * in that order before the optional first fill, which needs both; Update then hands the counter to
 * the shared StepTimer.
 */
#include "floor/producers/Producer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "floor/producers/ProducerTimer.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Producer);

void Producer::Describe(engine::ComponentType<Producer>& type)
{
    type.Field("takerGiver", &Producer::takerGiver)
        .Field("timeProgress", &Producer::timeProgress)
        .Field("capacity", &Producer::capacity)
        .Field("GeneratorInterval", &Producer::GeneratorInterval)
        .Field("hasItemAtFirst", &Producer::hasItemAtFirst)
        .Field("isFullAtFirst", &Producer::isFullAtFirst);
}

void Producer::Start()
{
    TakerGiver* rack = takerGiver.Get();
    if (rack == nullptr)
        return;
    rack->SetCapacity(capacity);
    prefab = producer_parts::ItemTemplate(*rack);
    // StepTimer makes an item only when the counter is strictly above the interval, so starting at
    // the interval lets the first frame's time tip it over.
    if (hasItemAtFirst)
        counter = GeneratorInterval;
    if (isFullAtFirst) {
        while (rack->HasCapacity()) {
            // A refused item leaves the room unchanged, so without this exit the loop would never
            // end.
            if (producer_parts::MakeItem(GetObject(), *rack, prefab) == nullptr)
                break;
        }
    }
}

void Producer::Update()
{
    if (TakerGiver* rack = takerGiver.Get())
        producer_parts::StepTimer(counter, GeneratorInterval, GetObject(), *rack, prefab, timeProgress);
}

ServiceType Producer::ResturantItem() const
{
    const TakerGiver* rack = takerGiver.Get();
    return rack != nullptr ? rack->serviceType : ServiceType::Hamber;
}

} // namespace game
