/*
 * Registers a component whose label reference is exposed under a field name, and formats the
 * shared money value into that label on request.
 */
#include "core/MoneyIncomeEffect.h"

#include <string>

#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/WorldLabel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MoneyIncomeEffect);

void MoneyIncomeEffect::Describe(engine::ComponentType<MoneyIncomeEffect>& type)
{
    type.Field("incomeText", &MoneyIncomeEffect::incomeText);
}

void MoneyIncomeEffect::UpdateUI()
{
    // A null label skips the write; the text is a snapshot, so a later MoneyValue change needs
    // another call.
    if (engine::WorldLabel* label = incomeText.Get())
        label->SetText("+" + std::to_string(GameManager::MoneyValue));
}

} // namespace game
