/*
 * Looks up the model of the tray's food type in the food catalogue and hangs a copy of it on the
 * tray; Init reads Type when it runs, so the type has to be set first.
 */
#include "floor/customers/FoodHandler.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/producers/FoodManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FoodHandler);

void FoodHandler::Describe(engine::ComponentType<FoodHandler>& type)
{
    type.Field("Type", &FoodHandler::Type);
}

void FoodHandler::Init()
{
    const FoodManager* foods = FoodManager::Instance.Get();
    if (foods == nullptr)
        return;
    const engine::TemplateRef model = foods->GetFoodPrefab(Type);
    // A food without a model in the catalogue leaves the tray empty.
    if (!model.IsSet())
        return;
    // Made as a child of the tray, so a local position of zero puts it at the tray's origin.
    if (engine::Object* made = engine::Instantiate(GetWorld(), model, &GetObject()))
        made->SetLocalPosition({ 0.0f, 0.0f, 0.0f });
}

} // namespace game
