#include "floor/customers/TableFoodHandler.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PoolManager.h"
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

void TableFoodHandler::Stack(Shelf& shelf, const engine::TemplateRef& prefab, engine::Object* parent, int count)
{
    if (!prefab.IsSet() || parent == nullptr)
        return;
    if (shelf.prefab != prefab) {
        // Another model is asked for: what was put away is of no further use, and what is on the table now goes
        // when the customer leaves instead of being put away as the new model.
        for (engine::Ref<engine::Object>& old : shelf.idle) {
            if (engine::Object* o = old.Get())
                PoolManager::Release(*o);
        }
        shelf.idle.clear();
        shelf.shown.clear();
        shelf.prefab = prefab;
    }
    const FoodManager* foods = FoodManager::Instance.Get();
    const float space = foods != nullptr ? foods->extraFoodYSpace : 0.5f;
    engine::World& world = GetWorld();
    for (int i = 0; i < count; ++i) {
        engine::Object* made = nullptr;
        while (made == nullptr && !shelf.idle.empty()) {
            made = shelf.idle.back().Get(); // Null when destroyed while put away.
            shelf.idle.pop_back();
        }
        if (made != nullptr) {
            made->SetParent(parent, engine::Object::Keep::Local);
            made->SetActive(true);
        } else if (PoolManager* pools = PoolManager::Instance.Get()) {
            // The scene's pools hold the catalogue's copies that other tables and the racks have let go.
            made = pools->TakeCopy(prefab, parent);
        } else {
            made = engine::Instantiate(world, prefab, parent);
        }
        if (made == nullptr)
            continue;
        made->SetLocalPosition({ 0.0f, space * static_cast<float>(i), 0.0f });
        shelf.shown.emplace_back(*made);
    }
}

void TableFoodHandler::PutAway(Shelf& shelf, engine::Object* parent)
{
    if (parent != nullptr) {
        for (engine::Object* child : parent->Children()) {
            const auto lent = std::find(shelf.shown.begin(), shelf.shown.end(), engine::Ref<engine::Object>(*child));
            if (lent == shelf.shown.end()) {
                // Not one of ours (placed by the scene or by other code): it goes, as any model on the table.
                PoolManager::Release(*child);
                continue;
            }
            // A copy of the scene's pools goes back to them, where every table and rack can take it; a table
            // keeping its own would make each table hold its largest order for the rest of the day.
            if (PoolManager::Instance.Get() != nullptr && child->GetComponent<PooledCopy>() != nullptr) {
                PoolManager::Release(*child);
                continue;
            }
            child->SetActive(false);
            child->SetParent(nullptr, engine::Object::Keep::Local);
            shelf.idle.push_back(*lent);
        }
    }
    // Models moved elsewhere while shown are no longer the table's.
    shelf.shown.clear();
}

void TableFoodHandler::Describe(engine::ComponentType<TableFoodHandler>& type)
{
    type.Field("normalFoodParent", &TableFoodHandler::normalFoodParent)
        .Field("vipFoodParent", &TableFoodHandler::vipFoodParent)
        .Field("extraFoodParent", &TableFoodHandler::extraFoodParent);
}

void TableFoodHandler::Awake()
{
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
    for (Shelf* shelf : { &vipShelf, &extraShelf }) {
        shelf->shown.reserve(8);
        shelf->idle.reserve(8);
    }
}

void TableFoodHandler::Start()
{
    const FoodManager* foods = FoodManager::Instance.Get();
    const Block* table = block.Get();
    if (foods != nullptr && table != nullptr)
        if (engine::Object* dish = normalFoodParent.Get(); dish != nullptr) {
            const engine::TemplateRef prefab = foods->GetFoodPrefab(table->foodType);
            if (prefab.IsSet()) {
                if (engine::Object* made = engine::Instantiate(GetWorld(), prefab, dish))
                    made->SetLocalPosition({});
            }
        }
    DeactiveFood();
}

void TableFoodHandler::ActiveFood(GeneralFoodType type, int foodCount, int extraFoodCount)
{
    if (type == GeneralFoodType::VIP) {
        const FoodManager* foods = FoodManager::Instance.Get();
        const Block* table = block.Get();
        if (foods != nullptr && table != nullptr)
            Stack(vipShelf, foods->GetVIPFoodPrefab(table->foodType), vipFoodParent.Get(), foodCount);
        return;
    }
    if (extraFoodCount > 0) {
        bool found = false;
        const ServiceType kind = ExtraFoodKind(found);
        const GameManager* hub = GameManager::Instance.Get();
        if (found && hub != nullptr)
            Stack(extraShelf, hub->GetItemPrefab(kind), extraFoodParent.Get(), extraFoodCount);
    }
    if (engine::Object* dish = normalFoodParent.Get())
        dish->SetActive(true);
}

void TableFoodHandler::ReserveFood(size_t extraFoodRoom, size_t vipFoodRoom)
{
    // Models of the last customer are put away before the next one's are shown, so the room is the order's alone
    // beside what the scene placed there.
    if (engine::Object* extras = extraFoodParent.Get())
        extras->ReserveChildren(extras->ChildCount() + extraFoodRoom);
    if (engine::Object* dishes = vipFoodParent.Get())
        dishes->ReserveChildren(dishes->ChildCount() + vipFoodRoom);
    for (Shelf* shelf : { &vipShelf, &extraShelf }) {
        const size_t room = shelf == &vipShelf ? vipFoodRoom : extraFoodRoom;
        shelf->shown.reserve(room);
        shelf->idle.reserve(room);
    }
}

void TableFoodHandler::DeactiveFood()
{
    if (engine::Object* dish = normalFoodParent.Get())
        dish->SetActive(false);
    PutAway(vipShelf, vipFoodParent.Get());
    PutAway(extraShelf, extraFoodParent.Get());
}

} // namespace game
