/*
 * Moves service items between racks, the player's front pile and bins. The trigger callbacks move
 * nothing: they pick one mode flag and remember the rack or bin. Three endless routines started
 * together poll those flags and share objectStack, each shifting at most one item per tick. Every
 * tick begins by dropping entries whose item was destroyed, and the rest of the tick relies on
 * that. Sound and haptics go through one helper, which copes with either manager being absent.
 */
#include "floor/stacks/FrontStackManager.h"

#include <algorithm>

#include "core/PoolManager.h"
#include "cleaning/TrashBinManager.h"
#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "floor/stacks/Item.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FrontStackManager);

namespace {
constexpr float kHandOverInterval = 0.1f;
// Longer than the hand-over interval, so the tweens of successive items overlap.
constexpr float kMoveSeconds = 0.2f;
} // namespace

void FrontStackManager::Describe(engine::ComponentType<FrontStackManager>& type)
{
    type.Field("stackCellSize", &FrontStackManager::stackCellSize);
    type.Method("ClearStack", &FrontStackManager::ClearStack).Method("ActiveCollider", &FrontStackManager::ActiveCollider);
}

void FrontStackManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    objectStack.clear();
    takerGiverList.clear();
    stackCollider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
}

void FrontStackManager::Start()
{
    StartRoutine(GivingLoop());
    StartRoutine(TakingLoop());
    StartRoutine(TrashingLoop());
}

void FrontStackManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void FrontStackManager::OnTriggerEnter(engine::Collider& other)
{
    const bool isTaker = other.CompareTag("Taker");
    const bool isGiver = other.CompareTag("Giver");
    const bool isBin = other.CompareTag("TrashBin");
    if (!isTaker && !isGiver && !isBin)
        return;
    // Clearing all three flags first keeps the modes exclusive: walking from a giver into an
    // overlapping bin ends the taking.
    StopModes();
    takerGiverList.clear();
    if (isBin) {
        trashBinManager = engine::Ref<TrashBinManager>(other.GetObject().GetComponent<TrashBinManager>());
        startTrashing = true;
        return;
    }
    currentTakerGiver = engine::Ref<TakerGiver>(other.GetObject().GetComponent<TakerGiver>());
    takerGiverList.push_back(currentTakerGiver);
    if (isTaker)
        startGiving = true;
    else
        startTaking = true;
}

void FrontStackManager::OnTriggerExit(engine::Collider& other)
{
    if (other.CompareTag("TrashBin")) {
        startTrashing = false;
        return;
    }
    const bool isTaker = other.CompareTag("Taker");
    const bool isGiver = other.CompareTag("Giver");
    if (!isTaker && !isGiver)
        return;
    if (isTaker)
        startGiving = false;
    else
        startTaking = false;
    currentTakerGiver = engine::Ref<TakerGiver>(other.GetObject().GetComponent<TakerGiver>());
    std::erase(takerGiverList, currentTakerGiver);
}

void FrontStackManager::ClearStack()
{
    takerGiverList.clear();
    objectStack.clear();
    // The list is copied, so releasing a child cannot disturb the loop that walks it.
    const std::vector<engine::Object*> children = GetObject().Children();
    for (engine::Object* child : children)
        PoolManager::Release(*child);
}

void FrontStackManager::ActiveCollider(bool active)
{
    if (engine::Collider* volume = stackCollider.Get())
        volume->SetEnabled(active);
}

void FrontStackManager::ReArrangeStack()
{
    for (size_t i = 0; i < objectStack.size(); ++i) {
        // A dead entry is skipped but keeps its index, which would leave a gap; GivingLoop drops
        // dead entries before it calls this.
        if (Item* carried = objectStack[i].Get())
            engine::Tween::LocalMove(carried->GetObject(), { 0.0f, stackCellSize * static_cast<float>(i), 0.0f },
                kMoveSeconds);
    }
}

void FrontStackManager::TakeMoney(engine::Object& moneyObject)
{
    if (GameManager* hub = GameManager::Instance.Get()) {
        hub->SetCoinAmount(hub->CoinAmount() + static_cast<double>(GameManager::MoneyValue));
        if (UIManager* hud = UIManager::Instance.Get())
            hud->IncomeEffect(moneyObject.Position(), 1);
    }
    GetWorld().Destroy(moneyObject);
}

void FrontStackManager::StackMoney(engine::Object& moneyObject)
{
    (void)moneyObject;
}

engine::Routine FrontStackManager::GivingLoop()
{
    while (true) {
        DropDeadItems();
        if (startGiving && !objectStack.empty()) {
            bool handed = false;
            // Searches from the top down and ends after one transfer. With kinds A, B, A from the
            // bottom and a rack for B, index 2 is passed over, index 1 is handed in, and the upper
            // A slides from height 0.4 to 0.2 at the default cell size.
            for (size_t i = objectStack.size(); i-- > 0 && !handed;) {
                Item* carried = objectStack[i].Get();
                for (const engine::Ref<TakerGiver>& ref : takerGiverList) {
                    TakerGiver* rack = ref.Get();
                    // An order cleared while the player stands in it is inactive: it must not swallow the item.
                    if (rack == nullptr || !rack->GetObject().ActiveInHierarchy())
                        continue;
                    if (carried->serviceType != rack->serviceType || rack->type != TakerGiverType::Taker)
                        continue;
                    // A refusal from the rack keeps the item in the pile and lets the search go on
                    // with the next rack or a lower item.
                    if (!rack->Take(*carried))
                        continue;
                    objectStack.erase(objectStack.begin() + static_cast<std::ptrdiff_t>(i));
                    // Clearing the list invalidates the range-for's iterators, so the break below
                    // must come before the loop advances.
                    if (objectStack.empty())
                        takerGiverList.clear();
                    PlayHandOver(false);
                    ReArrangeStack();
                    handed = true;
                    break;
                }
            }
        }
        // Waits on idle ticks too; a pass without a suspension would keep the while loop from ever
        // giving control back.
        co_await engine::WaitSeconds(kHandOverInterval);
    }
}

engine::Routine FrontStackManager::TakingLoop()
{
    while (true) {
        DropDeadItems();
        if (startTaking && GetCurrentStackCount() <= kCapacity - 1) {
            for (const engine::Ref<TakerGiver>& ref : takerGiverList) {
                TakerGiver* rack = ref.Get();
                if (rack == nullptr || rack->type != TakerGiverType::Giver)
                    continue;
                Item* given = rack->Give();
                if (given == nullptr)
                    continue;
                item = engine::Ref<Item>(given);
                engine::Object& o = given->GetObject();
                // Measured before the push_back, so the first item lands at 0 and the third at 2 x
                // 0.2 = 0.4.
                const float height = stackCellSize * static_cast<float>(objectStack.size());
                o.SetParent(&GetObject(), engine::Object::Keep::Local);
                engine::Tween::LocalJump(o, { 0.0f, height, 0.0f }, GameManager::JumpPower, GameManager::NumJump,
                    kMoveSeconds);
                o.SetLocalRotation(engine::Quat::Identity());
                objectStack.push_back(item);
                PlayHandOver(true);
                break;
            }
        }
        co_await engine::WaitSeconds(kHandOverInterval);
    }
}

engine::Routine FrontStackManager::TrashingLoop()
{
    while (true) {
        DropDeadItems();
        TrashBinManager* bin = trashBinManager.Get();
        if (startTrashing && !objectStack.empty() && bin != nullptr) {
            // The entry can be used unchecked because DropDeadItems ran in this same tick with no
            // wait in between. It leaves the pile before the bin gets the object.
            Item* top = objectStack.back().Get();
            objectStack.pop_back();
            bin->TakeAndDestroy(top->GetObject());
            PlayHandOver(false);
        }
        co_await engine::WaitSeconds(kHandOverInterval);
    }
}

void FrontStackManager::StopModes()
{
    startGiving = false;
    startTaking = false;
    startTrashing = false;
}

// Removes null entries and keeps the order of the others. Nothing is moved here, so a gap stays
// visible until ReArrangeStack next runs.
void FrontStackManager::DropDeadItems()
{
    std::erase_if(objectStack, [](const engine::Ref<Item>& ref) { return ref.Get() == nullptr; });
}

void FrontStackManager::PlayHandOver(bool pickUp)
{
    if (AudioManager* audio = AudioManager::Instance.Get()) {
        if (pickUp)
            audio->PlayPickUpTrash();
        else
            audio->PlayDropTrash();
    }
    if (GameManager* hub = GameManager::Instance.Get())
        hub->PlayHapticLight();
}

} // namespace game
