/*
 * Piles trash on the player's back and turns it into coins at a bin. TakeTrash appends to
 * trashStack and sends the piece to its slot; entering a bin's volume starts GiveTrash, which
 * sells from the top while there are pieces and the bin has room, and leaving stops it. Capacity,
 * washing time and profit start from Upgrades(), with remote configuration as the fallback. The
 * class also flies money to the player and attaches or detaches the vacuum, whose parts may each
 * be null.
 */
#include "floor/stacks/StackManager.h"

#include <cmath>

#include "cleaning/TrashBinManager.h"
#include "core/AudioManager.h"
#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "floor/stacks/Trash.h"
#include "live/missions/QuestManager.h"
#include "live/shop/ShopManager.h"
#include "upgrades/UpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StackManager);

namespace {

constexpr float kGiveTrashInterval = 0.04f;
constexpr float kVipProfitFactor = 1.5f;

// Null when there is no shop, and possibly with one; callers then use a bonus of 0 or a factor of
// 1.
const ShopItem* WornSkin()
{
    const ShopManager* shop = ShopManager::instance.Get();
    return shop != nullptr ? shop->SelectedSkinItem() : nullptr;
}

void PlayPickUp()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlayPickUpTrash();
    if (GameManager* hub = GameManager::Instance.Get())
        hub->PlayHapticLight();
}

} // namespace

void StackManager::Describe(engine::ComponentType<StackManager>& type)
{
    type.Field("stackParent", &StackManager::stackParent)
        .Field("stackCellSize", &StackManager::stackCellSize)
        .Field("maxBox", &StackManager::maxBox)
        .Field("upgradeManager", &StackManager::upgradeManager)
        .Field("magnet", &StackManager::magnet)
        .Field("vacuumParent", &StackManager::vacuumParent)
        .Field("vacuumObi", &StackManager::vacuumObi)
        .Field("vacuumObject", &StackManager::vacuumObject)
        .Field("washingMachineParent", &StackManager::washingMachineParent)
        .Field("vacuumObiOriginalParent", &StackManager::vacuumObiOriginalParent);
    type.Method("EnableVaccumCleaner", &StackManager::EnableVaccumCleaner)
        .Method("TakeVacuum", &StackManager::TakeVacuum)
        .Method("ClearStack", &StackManager::ClearStack)
        .Method("ActiveCollider", &StackManager::ActiveCollider);
}

void StackManager::Awake()
{
    trashStack.clear();
    stackCollider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
}

void StackManager::Update()
{
    if (engine::Time::frameCount() % 10 != 0)
        return;
    if (engine::Object* sign = maxBox.Get()) {
        const bool isFull = GetCurrentStackCount() == GetCapacity();
        if (sign->ActiveSelf() != isFull)
            sign->SetActive(isFull);
    }
}

void StackManager::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("TrashBin"))
        return;
    // Stops an earlier bin's loop first, so that only one loop sells from the stack.
    StopAllRoutines();
    trashBin = engine::Ref<TrashBinManager>(other.GetObject().GetComponent<TrashBinManager>());
    StartRoutine(GiveTrash());
}

void StackManager::OnTriggerExit(engine::Collider& other)
{
    if (other.CompareTag("TrashBin"))
        StopAllRoutines();
}

// The meta multiplier scales the upgrade count but not the skin bonus, which is added afterwards:
// a count of 20, a multiplier of 1.5 and a skin worth 5 give 1.5 x 20 + 5 = 35.
int StackManager::GetCapacity() const
{
    const UpgradeManager* upgrades = Upgrades();
    const int stackCount = upgrades != nullptr
        ? upgrades->StackCount()
        : RemoteConfigManager::PlayerBaseStack() + RemoteConfigManager::PlayerUpgradeStackFactor();
    const MetaManager* meta = MetaManager::Instance.Get();
    const float multiplier = meta != nullptr ? meta->StackMultiplier : 1.0f;
    const ShopItem* skin = WornSkin();
    const int skinBonus = skin != nullptr ? skin->stackCount : 0;
    return ClampedAdd(skinBonus, SaturatingInt(static_cast<double>(multiplier) * static_cast<double>(stackCount)));
}

int StackManager::GetCurrentStackCount() const
{
    return static_cast<int>(trashStack.size());
}

void StackManager::TakeTrash(Trash& piece, GiverType giver)
{
    (void)giver;
    const GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr || !hub->CurrentAreaDirtyIsDone) {
        // A piece that arrives while the hub is missing or the area flag is unset is destroyed and
        // never enters the stack.
        GetWorld().Destroy(piece.GetObject());
        return;
    }
    engine::Object& parent = ColumnParent();
    const int before = GetCurrentStackCount();
    trashStack.push_back(engine::Ref<Trash>(piece));
    engine::Object& o = piece.GetObject();
    o.SetParent(&parent, engine::Object::Keep::World);
    const int after = before + 1;
    // Integer division makes the flight time rise in steps: 0.2 s up to 19 pieces, 0.4 s from 20
    // to 39, 0.6 s from 40.
    const float duration = 0.2f * static_cast<float>(after / 20) + 0.2f;
    // Uses the count before this piece, so the first one lies at the parent's own local height.
    // With that height at 1 and cells of 0.1, the third goes to 1 + 0.1 x 2 = 1.2.
    const engine::Vec3 slot { 0.0f, parent.LocalPosition().y + stackCellSize * static_cast<float>(before), 0.0f };
    engine::Tween::LocalJump(o, slot, GameManager::JumpPower, GameManager::NumJump, duration);
    o.SetLocalRotation(engine::Quat::Identity());
    PlayPickUp();
}

float StackManager::GetWashingTime() const
{
    const UpgradeManager* upgrades = Upgrades();
    return upgrades != nullptr
        ? upgrades->WashingTime()
        : RemoteConfigManager::PlayerBaseWashTime() - RemoteConfigManager::PlayerUpgradeWashTimeFactor();
}

// Sells at most one piece per tick until a trigger callback or ClearStack stops it. With nothing
// to sell or a full bin it stays alive and polls, so sales resume by themselves once there is room
// or a new piece.
engine::Routine StackManager::GiveTrash()
{
    while (true) {
        // The bin may have gone since the last tick; a stale bin takes nothing, like a full one.
        TrashBinManager* bin = trashBin.Get();
        // Leaves a live piece on top, which the unchecked use of the piece below depends on. Dead
        // entries deeper down stay, and still count towards the load, until they surface.
        while (!trashStack.empty() && trashStack.back().Get() == nullptr)
            trashStack.pop_back();
        if (trashStack.empty() || bin == nullptr || bin->IsFull()) {
            // Quest progress is reported in one batch when selling pauses, then reset so idle
            // ticks do not report it twice. If the player leaves before that, the count is kept
            // for the next visit.
            if (trashCountForQuest > 0) {
                if (QuestManager* quests = QuestManager::Instance.Get())
                    quests->CompleteQuest(Quest::QuestType::PickupTrash, trashCountForQuest);
                trashCountForQuest = 0;
            }
        } else {
            trash = trashStack.back();
            trashStack.pop_back();
            Trash* piece = trash.Get();
            const float profit = CarriedProfit();
            const ShopItem* skin = WornSkin();
            const float skinFactor = skin != nullptr ? skin->profitMultiplier : 1.0f;
            // The factors multiply: a profit of 2 with a skin factor of 2 and a VIP piece gives 2
            // x 2 x 1.5 = 6. isVIP is read here, before the piece passes to the bin.
            const float value = profit * skinFactor * (piece->isVIP ? kVipProfitFactor : 1.0f);
            GameManager* hub = GameManager::Instance.Get();
            if (hub != nullptr)
                hub->SetCoinAmount(hub->CoinAmount() + IncomeCoins(value));
            bin->TakeTrash(*piece, GiverType::Player);
            if (UIManager* hud = UIManager::Instance.Get())
                hud->MoneyIncomeEffect2(GetObject().Position(), value);
            if (AudioManager* audio = AudioManager::Instance.Get())
                audio->PlayDropTrash();
            if (hub != nullptr)
                hub->PlayHapticLight();
            ++trashCount;
            ++trashCountForQuest;
            // One analytics event covers a batch of pieces. Its amount is the latest plain profit
            // times the count, without skin or VIP factors.
            if (trashCount >= MaxTrashForResourceEvent) {
                const double coins = hub != nullptr ? hub->CoinAmount() : 0.0;
                engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Source, "Money",
                    static_cast<double>(profit) * trashCount, coins, "PlayerTrashIncome", "",
                    engine::FlowReason::Progression);
                trashCount = 0;
            }
        }
        co_await engine::WaitSeconds(kGiveTrashInterval);
    }
}

void StackManager::TakeMoney(engine::Object& obj, int moneyValue, CurrencyType currencyType)
{
    const engine::Vec3 start = obj.Position();
    const engine::Vec3 top { start.x + engine::Random::Range(-1.0f, 1.0f), start.y + 4.0f,
        start.z + engine::Random::Range(-1.0f, 1.0f) };
    const engine::Vec3 turn { engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f),
        engine::Random::Range(0.0f, 360.0f) };
    engine::Tween::Rotate(obj, turn, 0.5f);
    // The callback runs after this call has returned, so it holds Refs rather than pointers; if
    // the money or the player is gone after the first 0.5 s, nothing is paid.
    engine::Ref<engine::Object> piece(obj);
    engine::Ref<StackManager> self(this);
    engine::Tween::Move(obj, top, 0.5f).OnComplete([piece, self, moneyValue, currencyType] {
        engine::Object* o = piece.Get();
        StackManager* stack = self.Get();
        if (o == nullptr || stack == nullptr)
            return;
        // From here the money is a child of the player, so the move to local zero ends on the
        // player even while it walks. Payment waits for that landing, about 0.8 s after the start.
        o->SetParent(&stack->GetObject(), engine::Object::Keep::World);
        engine::Tween::Scale(*o, 0.0f, 0.3f);
        engine::Tween::LocalMove(*o, engine::Vec3 {}, 0.3f).OnComplete([moneyValue, currencyType] {
            GameManager* hub = GameManager::Instance.Get();
            if (hub == nullptr)
                return;
            if (currencyType == CurrencyType::Money)
                hub->AddToCoin(moneyValue, true, 0.0f);
            else
                hub->AddGem(moneyValue, false);
        });
    });
}

void StackManager::TakeCollectableMoney(engine::Object& obj, int value)
{
    (void)obj;
    GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr)
        return;
    hub->SetCoinAmount(hub->CoinAmount() + IncomeCoins(value));
    if (UIManager* hud = UIManager::Instance.Get())
        hud->UIMoneyEffect(1);
    hub->SaveCoinAmount();
}

void StackManager::EnableVaccumCleaner(bool active)
{
    engine::Object* hose = vacuumObi.Get();
    engine::Object* nozzle = vacuumObject.Get();
    if (active) {
        if (hose != nullptr) {
            // The parent comes first because the zero position and rotation are relative to it.
            hose->SetParent(vacuumParent.Get(), engine::Object::Keep::World);
            hose->SetLocalPosition({});
            hose->SetLocalRotation(engine::Quat::Identity());
        }
        // Detached, the nozzle hangs on the rope between the player and itself.
        if (nozzle != nullptr)
            nozzle->SetParent(nullptr, engine::Object::Keep::World);
    } else {
        // The nozzle goes back under the hose before the hose is moved and hidden, so that it goes
        // along.
        if (nozzle != nullptr && hose != nullptr)
            nozzle->SetParent(hose, engine::Object::Keep::World);
        if (hose != nullptr) {
            hose->SetParent(vacuumObiOriginalParent.Get(), engine::Object::Keep::World);
            hose->SetActive(false);
        }
    }
    collectingLevel = TrashLevel::Level1;
    if (engine::Collider* volume = magnet.Get())
        volume->SetEnabled(active);
    IsVacuumEnabled = active;
}

// Unlike EnableVaccumCleaner(false), this leaves the hose's active state and collectingLevel as
// they are.
void StackManager::TakeVacuum()
{
    if (engine::Collider* volume = magnet.Get())
        volume->SetEnabled(false);
    IsVacuumEnabled = false;
    engine::Object* hose = vacuumObi.Get();
    if (engine::Object* nozzle = vacuumObject.Get(); nozzle != nullptr && hose != nullptr)
        nozzle->SetParent(hose, engine::Object::Keep::World);
    if (hose != nullptr)
        hose->SetParent(vacuumObiOriginalParent.Get(), engine::Object::Keep::World);
}

// Because the routine is stopped, selling starts again only when a bin's volume is next entered.
// Every direct child of this object is destroyed, whether it is trash or not.
void StackManager::ClearStack()
{
    StopAllRoutines();
    trashStack.clear();
    const std::vector<engine::Object*> children = GetObject().Children();
    for (engine::Object* child : children)
        GetWorld().Destroy(*child);
}

void StackManager::ActiveCollider(bool active)
{
    if (engine::Collider* volume = stackCollider.Get())
        volume->SetEnabled(active);
}

engine::Object& StackManager::ColumnParent() const
{
    engine::Object* parent = stackParent.Get();
    return parent != nullptr ? *parent : GetObject();
}

float StackManager::CarriedProfit() const
{
    const UpgradeManager* upgrades = Upgrades();
    if (upgrades != nullptr)
        return upgrades->Profit();
    const MetaManager* meta = MetaManager::Instance.Get();
    // Money2x is applied only in this fallback; the upgrade component's Profit() is returned as it
    // stands.
    const int money2x = meta != nullptr ? meta->Money2x : 1;
    return static_cast<float>(
        (RemoteConfigManager::GetPlayerBaseProfit() + RemoteConfigManager::GetPlayerUpgradeProfitFactor()) * money2x);
}

const UpgradeManager* StackManager::Upgrades() const
{
    // Without one set in the scene, the player's own (on this object or above it), else none: level-1 stats.
    if (const UpgradeManager* set = upgradeManager.Get())
        return set;
    return GetObject().GetComponentInParent<UpgradeManager>();
}

} // namespace game
