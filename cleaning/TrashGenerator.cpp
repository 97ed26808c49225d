#include "cleaning/TrashGenerator.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/PoolManager.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "floor/Block.h"
#include "floor/Station.h"
#include "floor/Trash.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashGenerator);

void TrashGenerator::Describe(engine::ComponentType<TrashGenerator>& type)
{
    type.Field("baseInterval", &TrashGenerator::baseInterval)
        .Field("range", &TrashGenerator::range)
        .Field("minRange", &TrashGenerator::minRange)
        .Field("trashParent", &TrashGenerator::trashParent);
}

void TrashGenerator::Awake()
{
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
    CalculateIntervalValue();
}

void TrashGenerator::Start()
{
    StartRoutine(HandOver());
}

void TrashGenerator::Update()
{
    generatorTimer += engine::Time::deltaTime();
    if (!isActive || generatorTimer <= interval)
        return;
    generatorTimer = 0.0f;
    Throw();
    if (static_cast<int>(trashStack.size()) >= TrashCapacity)
        isActive = false;
}

void TrashGenerator::ClearTrash()
{
    PoolManager* pools = PoolManager::Instance.Get();
    std::vector<engine::Ref<Trash>> pieces;
    pieces.swap(trashStack);
    for (const engine::Ref<Trash>& ref : pieces) {
        Trash* piece = ref.Get();
        if (piece == nullptr)
            continue;
        const bool isFirst = piece->foodtype == FoodType::Burger;
        auto* pool = pools == nullptr ? nullptr
            : piece->isVIP ? (isFirst ? &pools->TrashPoolVIPFood1 : &pools->TrashPoolVIPFood2)
                           : (isFirst ? &pools->TrashPoolFood1 : &pools->TrashPoolFood2);
        if (pool != nullptr && *pool)
            PoolManager::Return(**pool, piece);
        else
            GetWorld().Destroy(piece->GetObject());
    }
}

void TrashGenerator::MakeClean(bool isMainPlayer)
{
    (void)isMainPlayer;
    IsWashed = true;
}

void TrashGenerator::Throw()
{
    engine::Vec2 d = engine::Random::InsideUnitCircle();
    d = d.Length() > 0.00001f ? d.Normalized() : engine::Vec2 {};
    if (static_cast<int>(trashStack.size()) >= TrashCapacity)
        return;
    PoolManager* pools = PoolManager::Instance.Get();
    const Block* holder = block.Get();
    if (pools == nullptr)
        return;
    // FIXME: the first food line of the customer manager picks the first pools; Burger until it lists them.
    const bool isFirst = holder == nullptr || holder->foodType == FoodType::Burger;
    const bool isVip = holder != nullptr && holder->isVIPTable;
    auto& pool = isVip ? (isFirst ? pools->TrashPoolVIPFood1 : pools->TrashPoolVIPFood2)
                       : (isFirst ? pools->TrashPoolFood1 : pools->TrashPoolFood2);
    if (!pool)
        return;
    Trash* piece = PoolManager::Take(*pool);
    if (piece == nullptr)
        return;
    piece->foodtype = holder != nullptr ? holder->foodType : FoodType::Burger;
    piece->isVIP = isVip;
    engine::Object* parent = trashParent.Get();
    if (parent == nullptr)
        parent = &GetObject();
    engine::Object& o = piece->GetObject();
    o.SetParent(parent, engine::Object::Keep::Local);
    o.SetLocalPosition({});
    o.SetLocalEulerAngles({ 0.0f, engine::Random::Range(0.0f, 360.0f), 0.0f });
    const engine::Vec3 landing { d.x * engine::Random::Range(minRange, range), 0.0f,
        d.y * engine::Random::Range(minRange, range) };
    engine::Ref<Trash> ref(*piece);
    engine::Ref<TrashGenerator> self(this);
    engine::Tween::LocalJump(o, landing, GameManager::JumpPower, GameManager::NumJump, GameManager::MoveObjectsDuration)
        .OnComplete([ref, self] {
            TrashGenerator* table = self.Get();
            if (table != nullptr && ref.Get() != nullptr)
                table->trashStack.push_back(ref);
        });
}

engine::Routine TrashGenerator::HandOver()
{
    while (true) {
        // Pieces taken away by other means no longer count.
        const engine::Object* throwPoint = trashParent.Get();
        const engine::Object& home = throwPoint != nullptr ? *throwPoint : GetObject();
        std::erase_if(trashStack, [&home](const engine::Ref<Trash>& ref) {
            const Trash* piece = ref.Get();
            return piece == nullptr || !piece->GetObject().IsChildOf(home);
        });
        std::erase_if(objectTakers, [](const engine::Ref<ITrashTaker>& ref) { return ref.Get() == nullptr; });
        if (trashStack.empty() || objectTakers.empty()) {
            co_await engine::WaitSeconds(0.2);
            co_await engine::WaitSeconds(GameManager::MoveObjectsInterval);
            continue;
        }
        for (const engine::Ref<ITrashTaker>& ref : objectTakers) {
            ITrashTaker* taker = ref.Get();
            if (taker->GetCurrentStackCount() < taker->GetCapacity()) {
                Trash* top = trashStack.back().Get();
                trashStack.pop_back();
                taker->TakeTrash(*top, GiverType::Other);
                break;
            }
        }
        co_await engine::WaitSeconds(GameManager::MoveObjectsInterval);
    }
}

void TrashGenerator::OnTriggerEnter(engine::Collider& other)
{
    if (other.CompareTag("StackFront"))
        return;
    ITrashTaker* taker = other.GetObject().GetComponent<ITrashTaker>();
    if (taker == nullptr)
        return;
    engine::Ref<ITrashTaker> ref(taker);
    if (std::find(objectTakers.begin(), objectTakers.end(), ref) == objectTakers.end())
        objectTakers.push_back(ref);
}

void TrashGenerator::OnTriggerExit(engine::Collider& other)
{
    ITrashTaker* taker = other.GetObject().GetComponent<ITrashTaker>();
    if (taker != nullptr)
        std::erase(objectTakers, engine::Ref<ITrashTaker>(taker));
}

void TrashGenerator::Active(bool active, bool isVip)
{
    (void)isVip;
    isActive = active;
    // Whether customers eat here is kept across a restart, so they can be seated again.
    if (const Block* holder = block.Get()) {
        if (Station* station = holder->GetStation())
            station->SetHasCustomer(active);
    }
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
