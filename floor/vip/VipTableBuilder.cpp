/*
 * Switches the VIP badge on at each enabling when the table found through the cached block reports
 * VIP as enabled; Awake must have stored that block first.
 */
#include "floor/vip/VipTableBuilder.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/vip/UpgradableTable.h"

namespace game {

ENGINE_REGISTER_COMPONENT(VipTableBuilder);

void VipTableBuilder::Describe(engine::ComponentType<VipTableBuilder>& type)
{
    type.Field("builderBorder", &VipTableBuilder::builderBorder)
        .Field("builderText", &VipTableBuilder::builderText)
        .Field("vipImage", &VipTableBuilder::vipImage);
}

void VipTableBuilder::Awake()
{
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
}

UpgradableTable* VipTableBuilder::Table() const
{
    Block* table = block.Get();
    // The table is looked up anew on every call; without a block, or without a table below it, the
    // caller gets null and must test for it.
    return table != nullptr ? table->GetObject().GetComponentInChildren<UpgradableTable>(true) : nullptr;
}

void VipTableBuilder::OnEnable()
{
    const UpgradableTable* table = Table();
    engine::Object* badge = vipImage.Get();
    if (table != nullptr && badge != nullptr && table->IsVipEnabled())
        badge->SetActive(true);
}

} // namespace game
