/*
 * Registers the item record's fields by name, so that catalogue data can fill them in.
 */
#include "floor/producers/ProducerItem.h"

#include "engine/scene/RecordType.h"

namespace game {

void ProducerItem::Describe(engine::RecordType<ProducerItem>& type)
{
    type.Field("serviceType", &ProducerItem::serviceType)
        .Field("prefab", &ProducerItem::prefab)
        .Field("icon", &ProducerItem::icon);
}

} // namespace game
