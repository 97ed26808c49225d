/*
 * Holds the item making and timing that the producers share. StepTimer advances a counter owned by
 * the caller and calls MakeItem when it runs out; MakeItem takes a pooled copy, a fresh instance
 * or a plain box, and offers it to the rack.
 */
#include "floor/producers/ProducerTimer.h"

#include <algorithm>
#include <string>

#include "core/PoolManager.h"
#include "core/GameManager.h"
#include "core/GameTypes.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "floor/stacks/Item.h"
#include "floor/stacks/TakerGiver.h"

namespace game::producer_parts {

engine::TemplateRef ItemTemplate(const TakerGiver& rack)
{
    const GameManager* hub = GameManager::Instance.Get();
    return hub != nullptr ? hub->GetItemPrefab(rack.serviceType) : engine::TemplateRef {};
}

Item* MakeItem(engine::Object& producer, TakerGiver& rack, const engine::TemplateRef& prefab)
{
    engine::World& world = producer.GetWorld();
    // The scene's pools keep the copies that have served (eaten, binned, used up) for the next items.
    PoolManager* pools = PoolManager::Instance.Get();
    engine::Object* made = nullptr;
    if (prefab.IsSet())
        made = pools != nullptr ? pools->TakeCopy(prefab, &producer) : engine::Instantiate(world, prefab, &producer);
    // Reached with an unset template and also when the pool or Instantiate returned nothing.
    if (made == nullptr) {
        made = &world.CreateObject(std::string(kServiceTypeNames.Of(rack.serviceType)), &producer);
        made->visual.shape = "box";
        made->visual.size = { 0.3f, 0.2f, 0.3f };
    }
    // A pooled copy may still have the position of its last use.
    made->SetLocalPosition({});
    Item* item = made->GetComponent<Item>();
    if (item == nullptr) {
        item = &made->AddComponent<Item>();
        // Only an Item added here gets the rack's kind; one that came with the template keeps its
        // own.
        item->serviceType = rack.serviceType;
    }
    if (!rack.Take(*item)) {
        // A refused item goes back through the pool manager, so it does not stay behind under the
        // producer.
        PoolManager::Release(*made);
        return nullptr;
    }
    return item;
}

float Fill(float counter, float timePerItem)
{
    // Written as a negated test so that NaN is caught along with 0 and negative times, before the
    // division.
    if (!(timePerItem > 0.0f))
        return 0.0f;
    return std::clamp(counter / timePerItem, 0.0f, 1.0f);
}

bool StepTimer(float& counter, float timePerItem, engine::Object& producer, TakerGiver& rack,
    const engine::TemplateRef& prefab, const engine::Ref<engine::Image>& timeProgress)
{
    bool made = false;
    if (rack.HasCapacity()) {
        counter += engine::Time::deltaTime();
        if (timePerItem < counter) {
            MakeItem(producer, rack, prefab);
            // Time beyond the limit is dropped: at 2 s per item and 0.3 s frames, the seventh
            // frame reaches 2.1 and the count restarts at 0, not 0.1.
            counter = 0.0f;
            made = true;
        }
    } else {
        counter = 0.0f;
    }
    if (engine::Image* fill = timeProgress.Get())
        fill->SetFillAmount(Fill(counter, timePerItem));
    return made;
}

} // namespace game::producer_parts
