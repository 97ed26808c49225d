#include "cleaning/TrashBinManager.h"

#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PoolManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "floor/Trash.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashBinManager);

namespace {

struct BinList {
    std::vector<engine::Ref<TrashBinManager>> bins;
    const engine::World* world = nullptr;
    int sceneId = 0;
};

BinList& List()
{
    static BinList list;
    return list;
}

// Pieces of the restaurant's first food line go back to the first pools, all others to the second ones.
// FIXME: the first entry of the customer manager's food types, once that manager lists them.
FoodType FirstCustomerFood()
{
    return FoodType::Burger;
}

} // namespace

void TrashBinManager::Describe(engine::ComponentType<TrashBinManager>& type)
{
    type.Field("zoneName", &TrashBinManager::zoneName)
        .Field("trashDestination", &TrashBinManager::trashDestination)
        .Field("hasUnlimitedCapacity", &TrashBinManager::hasUnlimitedCapacity)
        .Field("extraCapacity", &TrashBinManager::extraCapacity);
}

std::vector<engine::Ref<TrashBinManager>>& TrashBinManager::AllTrashBins()
{
    // The list belongs to one scene of one world: any other scene starts a new one.
    BinList& list = List();
    const engine::World* world = engine::World::Current();
    const int sceneId = world != nullptr ? world->ActiveScene().id : 0;
    if (list.world != world || list.sceneId != sceneId) {
        list.bins.clear();
        list.world = world;
        list.sceneId = sceneId;
    }
    return list.bins;
}

void TrashBinManager::Start()
{
    if (isListed)
        return;
    isListed = true;
    AllTrashBins().push_back(engine::Ref<TrashBinManager>(this));
    switch (zoneName) {
    case ZoneName::Zone1:
        extraCapacity = RemoteConfigManager::TrashBinExtraCapacityForRest1Zone1();
        break;
    case ZoneName::Zone2:
        extraCapacity = RemoteConfigManager::TrashBinExtraCapacityForRest1Zone2();
        break;
    case ZoneName::Zone3:
        extraCapacity = RemoteConfigManager::TrashBinExtraCapacityForRest1Zone3();
        break;
    case ZoneName::Zone4:
        extraCapacity = RemoteConfigManager::TrashBinExtraCapacityForRest1Zone4();
        break;
    case ZoneName::Zone5:
        extraCapacity = RemoteConfigManager::TrashBinExtraCapacityForRest1Zone5();
        break;
    default:
        break;
    }
}

void TrashBinManager::Update()
{
    if (!isFull)
        return;
    disposeTimeCounter += engine::Time::deltaTime();
    if (disposeTimeCounter >= RemoteConfigManager::TrashBinInitialDisposeTime())
        Empty();
}

bool TrashBinManager::IsLimited() const
{
    return RemoteConfigManager::IsLimitedTrashBinActive() && !hasUnlimitedCapacity;
}

int TrashBinManager::Capacity() const
{
    return extraCapacity + RemoteConfigManager::TrashBinInitialCapacity();
}

void TrashBinManager::TakeTrash(Trash& trash, GiverType giver)
{
    if (IsLimited() && !isFull && currentTrashCount >= Capacity()) {
        isFull = true;
        disposeTimeCounter = 0.0f;
    }

    engine::Object& piece = trash.GetObject();
    piece.SetParent(&GetObject(), engine::Object::Keep::World);
    engine::Ref<Trash> ref(trash);
    const FoodType firstFood = FirstCustomerFood();
    engine::Tween::Jump(piece, DropPoint(), GameManager::JumpPower, GameManager::NumJump,
        GameManager::MoveObjectsDuration)
        .OnComplete([ref, firstFood] {
            Trash* landed = ref.Get();
            if (landed == nullptr)
                return;
            PoolManager* pools = PoolManager::Instance.Get();
            if (pools == nullptr) {
                landed->GetWorld().Destroy(landed->GetObject());
                return;
            }
            const bool isFirst = landed->foodtype == firstFood;
            auto& pool = landed->isVIP ? (isFirst ? pools->TrashPoolVIPFood1 : pools->TrashPoolVIPFood2)
                                       : (isFirst ? pools->TrashPoolFood1 : pools->TrashPoolFood2);
            if (pool)
                PoolManager::Return(*pool, landed);
            else
                landed->GetWorld().Destroy(landed->GetObject());
        });

    if (EventManager* events = EventManager::Instance.Get()) {
        if (giver == GiverType::Player)
            ++events->PlayerTrashCount;
        else if (giver == GiverType::Cleaner)
            ++events->CleanerTrashCount;
    }
    ++currentTrashCount;
}

void TrashBinManager::TakeAndDestroy(engine::Object& obj)
{
    obj.SetParent(&GetObject(), engine::Object::Keep::World);
    engine::Ref<engine::Object> ref(obj);
    engine::Tween::Jump(obj, DropPoint(), GameManager::JumpPower, GameManager::NumJump,
        GameManager::MoveObjectsDuration)
        .OnComplete([ref] {
            if (engine::Object* landed = ref.Get())
                landed->GetWorld().Destroy(*landed);
        });
}

engine::Vec3 TrashBinManager::DropPoint() const
{
    const engine::Object* destination = trashDestination.Get();
    return destination != nullptr ? destination->Position() : GetObject().Position();
}

void TrashBinManager::Empty()
{
    currentTrashCount = 0;
    isFull = false;
    disposeTimeCounter = 0.0f;
}

} // namespace game
