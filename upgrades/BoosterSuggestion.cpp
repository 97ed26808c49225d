#include "upgrades/BoosterSuggestion.h"

#include "core/MetaManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

namespace game {

void BoosterSuggestion::Describe(engine::ComponentType<BoosterSuggestion>& type)
{
    // Scene data keeps "type" for the component's own class, so the booster type goes by another name there.
    type.Field("boosterType", &BoosterSuggestion::type)
        .Field("freeMoneyValue", &BoosterSuggestion::freeMoneyValue)
        .Field("activeSeconds", &BoosterSuggestion::activeSeconds);
}
ENGINE_REGISTER_COMPONENT(BoosterSuggestion);

void BoosterSuggestion::Update()
{
    timer += engine::Time::deltaTime();
    if (timer <= static_cast<float>(activeSeconds))
        return;
    GetWorld().Destroy(GetObject());
    if (type == BoosterType::FreeMoney) {
        if (MetaManager* meta = MetaManager::Instance.Get()) {
            meta->freeMoneyIntervalTimer = 0;
            meta->FreeMoneyIsSuggesting = false;
        }
    }
}

void BoosterSuggestion::Init(int suggestionTime)
{
    activeSeconds = suggestionTime;
}

} // namespace game
