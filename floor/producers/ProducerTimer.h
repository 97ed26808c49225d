#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Image;
class Object;
} // namespace engine

namespace game {

class Item;
class TakerGiver;

// The parts the producers share: making an item of the rack's kind, and the per-frame timer that makes one item
// each time a full time per item has run while the rack has room.
namespace producer_parts {

// The catalogue template of the rack's kind (GameManager.GetItemPrefab); unset when there is no hub or entry.
engine::TemplateRef ItemTemplate(const TakerGiver& rack);
// A new item at the producer's local origin, handed to the rack. An unset template makes a plain item of the kind,
// so a missing catalogue entry still gives the player something to carry. Null when the rack refused it.
Item* MakeItem(engine::Object& producer, TakerGiver& rack, const engine::TemplateRef& prefab);

// One frame of a timed producer: with room in the rack the counter grows by the frame time and an item is made
// once it is strictly above the time per item (then the counter restarts at 0); without room the counter stays
// at 0. A time per item of 0 or below (high levels) makes one item per frame while there is room, never more.
// Returns whether an item was made. The fill shows counter / time per item, held within [0, 1].
bool StepTimer(float& counter, float timePerItem, engine::Object& producer, TakerGiver& rack,
    const engine::TemplateRef& prefab, const engine::Ref<engine::Image>& timeProgress);

float Fill(float counter, float timePerItem);

} // namespace producer_parts
} // namespace game
