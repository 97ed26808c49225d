#include "floor/customers/TableFoodHandler.h"

#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/blocks/Block.h"
#include "floor/customers/CustomerManager.h"
#include "floor/producers/GeneralProducerMachine.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TableFoodHandler);

namespace {

void DestroyChildren(engine::Object* parent)
{
    if (parent == nullptr)
        return;
    const std::vector<engine::Object*> children = parent->Children();
    for (engine::Object* child : children)
        parent->GetWorld().Destroy(*child);
}

void Stack(engine::World& world, const engine::TemplateRef& prefab, engine::Object* parent, int count)
{
    if (!prefab.IsSet() || parent == nullptr)
        return;
    const FoodManager* foods = FoodManager::Instance.Get();
    const float space = foods != nullptr ? foods->extraFoodYSpace : 0.5f;
    for (int i = 0; i < count; ++i) {
        if (engine::Object* made = engine::Instantiate(world, prefab, parent))
            made->SetLocalPosition({ 0.0f, space * static_cast<float>(i), 0.0f });
    }
}

// The kind of extra food the restaurant serves: what the customer manager's extra-food machine makes.
ServiceType ExtraFoodKind(bool& found)
{
    const CustomerManager* customers = CustomerManager::Instance.Get();
    const GeneralProducerMachine* machine = customers != nullptr ? customers->extraFoodProducer.Get() : nullptr;
    const TakerGiver* rack = machine != nullptr ? machine->takerGiver.Get() : nullptr;
    found = rack != nullptr;
    return rack != nullptr ? rack->serviceType : ServiceType::ExtraFoodSoda;
}

} // namespace

void TableFoodHandler::Describe(engine::ComponentType<TableFoodHandler>& type)
{
    type.Field("normalFoodParent", &TableFoodHandler::normalFoodParent)
        .Field("vipFoodParent", &TableFoodHandler::vipFoodParent)
        .Field("extraFoodParent", &TableFoodHandler::extraFoodParent);
}

void TableFoodHandler::Awake()
{
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
}

void TableFoodHandler::Start()
{
    const FoodManager* foods = FoodManager::Instance.Get();
    const Block* table = block.Get();
    if (foods != nullptr && table != nullptr)
        Stack(GetWorld(), foods->GetFoodPrefab(table->foodType), normalFoodParent.Get(), 1);
    DeactiveFood();
}

void TableFoodHandler::ActiveFood(GeneralFoodType type, int foodCount, int extraFoodCount)
{
    if (type == GeneralFoodType::VIP) {
        const FoodManager* foods = FoodManager::Instance.Get();
        const Block* table = block.Get();
        if (foods != nullptr && table != nullptr)
            Stack(GetWorld(), foods->GetVIPFoodPrefab(table->foodType), vipFoodParent.Get(), foodCount);
        return;
    }
    if (extraFoodCount > 0) {
        bool found = false;
        const ServiceType kind = ExtraFoodKind(found);
        const GameManager* hub = GameManager::Instance.Get();
        if (found && hub != nullptr)
            Stack(GetWorld(), hub->GetItemPrefab(kind), extraFoodParent.Get(), extraFoodCount);
    }
    if (engine::Object* dish = normalFoodParent.Get())
        dish->SetActive(true);
}

void TableFoodHandler::DeactiveFood()
{
    if (engine::Object* dish = normalFoodParent.Get())
        dish->SetActive(false);
    DestroyChildren(vipFoodParent.Get());
    DestroyChildren(extraFoodParent.Get());
}

} // namespace game
