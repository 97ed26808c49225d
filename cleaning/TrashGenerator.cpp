#include "cleaning/TrashGenerator.h"

#include "core/PlayerPrefsManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "floor/Block.h"
#include "floor/Trash.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashGenerator);

void TrashGenerator::Describe(engine::ComponentType<TrashGenerator>& type)
{
    type.Field("baseInterval", &TrashGenerator::baseInterval);
}

void TrashGenerator::Awake()
{
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
    CalculateIntervalValue();
}

void TrashGenerator::Active(bool active, bool isVip)
{
    (void)isVip;
    isActive = active;
}

void TrashGenerator::CalculateIntervalValue()
{
    float factor = 0.0f;
    const Block* holder = block.Get();
    if (const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get(); saves != nullptr && holder != nullptr)
        factor = saves->GetTrashGeneratorFactor(holder->groupName);
    interval = baseInterval * (1.0f - factor);
}

} // namespace game
