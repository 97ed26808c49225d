/*
 * Formats the gem value from GameManager's static VIPCustomerGemValue, asking again on every
 * RefreshText instead of keeping a copy; with no label set, nothing is written.
 */
#include "core/GemIncomeEffect.h"

#include <string>

#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/WorldLabel.h"

namespace game {

ENGINE_REGISTER_COMPONENT(GemIncomeEffect);

void GemIncomeEffect::Describe(engine::ComponentType<GemIncomeEffect>& type)
{
    type.Field("incomeText", &GemIncomeEffect::incomeText);
}

void GemIncomeEffect::Start()
{
    RefreshText();
}

void GemIncomeEffect::RefreshText()
{
    if (engine::WorldLabel* label = incomeText.Get())
        label->SetText("+" + std::to_string(GameManager::VIPCustomerGemValue()));
}

} // namespace game
