/*
 * Runs a cleaner that walks to dirty tables, carries their trash to a bin and earns coins for each
 * piece. Its state is the pair targetStationType and targetBlock: TrashBin with a table means
 * carrying a load away, TrashBin without one means resting, Entrance means leaving for the night,
 * and other types mean working at the table. Decide reads that pair every tenth frame and changes
 * it through SetBlockTarget and GoToTrashBin, which also send the agent off. Trash comes in
 * through TakeTrash and goes out through the GiveTrash routine while the cleaner touches a bin.
 * GoRest, GoOut and ComeIn override this cycle.
 */
#include "cleaning/Assistant.h"

#include <algorithm>
#include <string>

#include "cleaning/TrashBinManager.h"
#include "cleaning/TrashGenerator.h"
#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/BlockManager.h"
#include "floor/customers/CustomerManager.h"
#include "floor/stacks/StackManager.h"
#include "floor/customers/Station.h"
#include "floor/stacks/Trash.h"
#include "upgrades/CleanersUpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Assistant);

namespace {

// Frames between two decisions. Decide also multiplies by it to measure standing time, so both
// follow when it changes.
constexpr int kDecisionFrames = 10;
constexpr float kStuckSeconds = 10.0f;
constexpr float kVipTrashFactor = 1.5f;
constexpr float kUpgradePauseSeconds = 2.0f;

// TrashBin stands for two states, told apart by whether a table is still held. The results are
// string literals, so the caller may keep the pointer without copying the text.
const char* TaskName(StationType type, bool hasTable)
{
    switch (type) {
    case StationType::Entrance:
        return "going home";
    case StationType::TrashBin:
        return hasTable ? "to the bin" : "resting";
    default:
        return "cleaning a table";
    }
}

} // namespace

void Assistant::Describe(engine::ComponentType<Assistant>& type)
{
    type.Field("stackParent", &Assistant::stackParent)
        .Field("anim", &Assistant::anim)
        .Field("workingZone", &Assistant::workingZone)
        .Field("upgradeVFX", &Assistant::upgradeVFX)
        .Field("cleaningBlockList", &Assistant::cleaningBlockList)
        .Field("exclusiveTrashBin", &Assistant::exclusiveTrashBin)
        .Field("goHomeOnNight", &Assistant::goHomeOnNight)
        .Field("isResting", &Assistant::isResting)
        .Field("restPosition", &Assistant::restPosition)
        .Field("model", &Assistant::model);
    type.Method("GoRest", &Assistant::GoRest);
    type.Method("GoToRestPosition", &Assistant::GoToRestPosition);
    type.Method("ComeIn", &Assistant::ComeIn);
    type.Method("GoOut", &Assistant::GoOut);
}

// Without the cleaners' track in the scene its first levels hold.
int Assistant::StackCount()
{
    if (const CleanersUpgradeManager* track = CleanersUpgradeManager::Instance.Get())
        return track->StackCount();
    return RemoteConfigManager::CleanerBaseStack() + RemoteConfigManager::CleanerUpgradeStackFactor();
}

float Assistant::Speed()
{
    if (const CleanersUpgradeManager* track = CleanersUpgradeManager::Instance.Get())
        return track->Speed();
    return static_cast<float>(RemoteConfigManager::CleanerBaseSpeed())
        + static_cast<float>(RemoteConfigManager::CleanerUpgradeSpeedFactor());
}

float Assistant::Profit()
{
    if (const CleanersUpgradeManager* track = CleanersUpgradeManager::Instance.Get())
        return track->Profit();
    return RemoteConfigManager::GetCleanerBaseProfit() + RemoteConfigManager::GetCleanerUpgradeProfitFactor();
}

// The upgrade factor is subtracted here, while load, speed and profit add theirs: a better cleaner
// needs less time.
float Assistant::WashingTime()
{
    if (const CleanersUpgradeManager* track = CleanersUpgradeManager::Instance.Get())
        return track->WashingTime();
    return static_cast<float>(RemoteConfigManager::CleanerBaseWashTime())
        - static_cast<float>(RemoteConfigManager::CleanerUpgradeWashTimeFactor());
}

void Assistant::Awake()
{
    agent = engine::Ref<engine::NavAgent>(GetObject().GetComponentInParent<engine::NavAgent>());
    selfCollider = engine::Ref<engine::Collider>(GetObject().GetComponent<engine::Collider>());
    // Decide compares this collider with the one washing a table to tell itself from others, so
    // the stack parent's collider stands in when the cleaner's own object has none.
    if (selfCollider.Get() == nullptr) {
        if (engine::Object* parent = stackParent.Get())
            selfCollider = engine::Ref<engine::Collider>(parent->GetComponent<engine::Collider>());
    }
    if (engine::NavAgent* a = agent.Get())
        a->speed = Speed();
    // Kept as the place to rest when no restPosition is set.
    startPosition = GetObject().Position();
}

void Assistant::OnEnable()
{
    // The track must exist at this moment for the cleaner to hear of upgrades. Both subscriptions
    // are kept so that OnDisable can end them; otherwise switching the cleaner off and on would
    // leave it subscribed twice.
    if (CleanersUpgradeManager* track = CleanersUpgradeManager::Instance.Get()) {
        speedSubscription = Subscribe(track->UpgradeSpeedEvent, [this] { OnUpgradeSpeed(); });
        upgradeSubscription = Subscribe(track->CheckUpgradeStatusEvent, [this] { OnCheckUpgradeStatus(); });
    }
}

void Assistant::Start()
{
    targetStationType = StationType::TrashBin;
    // Reads the speed again after Awake: if the track was not there yet at that time, the agent
    // got the first-level fallback.
    OnUpgradeSpeed();
    ShowLoad();
}

void Assistant::OnDisable()
{
    if (CleanersUpgradeManager* track = CleanersUpgradeManager::Instance.Get()) {
        track->UpgradeSpeedEvent.Unsubscribe(speedSubscription);
        track->CheckUpgradeStatusEvent.Unsubscribe(upgradeSubscription);
    }
}

void Assistant::Update()
{
    Animate();
    // A resting cleaner takes no decisions, so it stays put until GoRest(false). ShowLoad comes
    // after Decide so that the label tells the task just chosen.
    if (engine::Time::frameCount() % kDecisionFrames == 0 && !isResting) {
        Decide();
        ShowLoad();
    }
}

void Assistant::Decide()
{
    Block* table = targetBlock.Get();
    const int carried = GetCurrentStackCount();
    if (table == nullptr) {
        // With no table held, look for one at every decision. Returning here keeps the standing
        // time below from growing while there is simply nothing to clean.
        if (targetStationType != StationType::Entrance) {
            SetBlockTarget(nullptr);
            return;
        }
    } else if (targetStationType == StationType::TrashBin) {
        const TrashBinManager* bin = targetedTrashBin.Get();
        // The trip ends when the whole load is handed over, or when the bin fills up; in that case
        // the rest of the load goes along to the next table.
        if (carried == 0 || (bin != nullptr && bin->IsFull()))
            SetBlockTarget(nullptr);
    } else if (targetStationType != StationType::Entrance) {
        const TrashGenerator* generator = table->GetTrashGenerator();
        const bool hasTrash = !table->HasNoTrash();
        // With room left and trash still on the table, the cleaner stays. With a capacity of 3:
        // carrying 3 while trash remains, it leaves for the bin at once; carrying 2 with the trash
        // gone but the table not clean, it stays to wash unless someone else is washing, and
        // leaves once the table is clean. Carrying nothing, it skips the bin and looks for another
        // table.
        if (carried == GetCapacity() || !hasTrash) {
            const engine::Collider* washer = generator != nullptr ? generator->CollidedCharacter() : nullptr;
            const bool otherWashing = washer != nullptr && washer != SelfCollider();
            if (carried == 0) {
                if (table->IsClean() || otherWashing) {
                    // The claim is given up before the search, because SetBlockTarget overwrites
                    // targetBlock without clearing the old table's flag.
                    table->isAssistantTargeted = false;
                    SetBlockTarget(table);
                }
            } else if (hasTrash || table->IsClean() || otherWashing) {
                GoToTrashBin();
            }
        }
    }

    // Standing at the entrance for the night is where it should be: only the morning brings it back.
    if (targetStationType == StationType::Entrance)
        return;
    const engine::NavAgent* a = agent.Get();
    // A cleaner without an agent counts as standing. Standing includes working at a table or
    // unloading at a bin, so a long stay there also runs up the time.
    const bool standing = a == nullptr || a->Velocity().SqrLength() == 0.0f;
    if (!standing) {
        waitTime = 0.0f;
        return;
    }
    // Decide runs once in ten frames, so this frame's delta stands for all ten: at 0.02 s a frame
    // each decision adds 0.2 s, and the limit of 10 s is passed after about 50 decisions without
    // movement.
    waitTime += static_cast<float>(kDecisionFrames) * engine::Time::deltaTime();
    if (waitTime > kStuckSeconds) {
        waitTime = 0.0f;
        Block* current = targetBlock.Get();
        if (current != nullptr)
            current->isAssistantTargeted = false;
        SetBlockTarget(current);
    }
}

// Picks a dirty table and walks there, or goes to the rest point when there is none. The exception
// matters only to the BlockManager search, not to a cleaner with its own list.
void Assistant::SetBlockTarget(Block* exception)
{
    // GoRest must therefore clear isResting before it calls this, or the cleaner would never get
    // back to work.
    if (isResting)
        return;
    StopAgent(false);
    // Set before the search, so that finding no table leaves the pair that means resting. It also
    // ends the Entrance state, which is how ComeIn brings the cleaner back to work.
    targetStationType = StationType::TrashBin;
    Block* chosen = nullptr;
    if (!cleaningBlockList.empty()) {
        dirtyBlocks.clear();
        for (const engine::Ref<Block>& ref : cleaningBlockList) {
            Block* b = ref.Get();
            if (b != nullptr && b->IsBuildingUnlocked() && !b->IsBusy && !b->IsClean())
                dirtyBlocks.push_back(b);
        }
        // Relies on Range leaving out its upper bound: three dirty tables must give index 0, 1 or
        // 2.
        if (!dirtyBlocks.empty())
            chosen = dirtyBlocks[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(dirtyBlocks.size())))];
        // The raw pointers are good only for this pick, so none are left behind between decisions.
        dirtyBlocks.clear();
    } else {
        BlockManager* blocks = BlockManager::Instance.Get();
        chosen = blocks != nullptr ? blocks->GetDirtyBlockForAssistant(GetObject().Position(), workingZone, exception)
                                   : nullptr;
    }
    if (chosen == nullptr) {
        targetBlock.Reset();
        WalkTo(RestPosition());
        return;
    }
    targetBlock = engine::Ref<Block>(chosen);
    chosen->isAssistantTargeted = true;
    const Station* station = chosen->GetStation();
    // Decide treats any type but TrashBin and Entrance as work at a table, so a block without a
    // station gets Table.
    targetStationType = station != nullptr ? station->stationType : StationType::Table;
    const engine::Object* spot = station != nullptr ? station->assistantDestination.Get() : nullptr;
    WalkTo(spot != nullptr ? spot->Position() : chosen->GetObject().Position());
}

void Assistant::GoToTrashBin()
{
    StopAgent(false);
    const GameManager* game = GameManager::Instance.Get();
    TrashBinManager* bin = game != nullptr ? game->GetNearestTrashBin(GetObject()) : nullptr;
    targetedTrashBin = engine::Ref<TrashBinManager>(bin);
    // targetBlock stays set although the table is given up: without it, the next decision would
    // take the cleaner for idle and send it to a new table instead of the bin.
    targetStationType = StationType::TrashBin;
    if (Block* table = targetBlock.Get())
        table->isAssistantTargeted = false;
    // The place to walk to comes from the exclusive station if one is set, else from a station on
    // the nearest bin or on one of its parents. Without a destination spot there, the bin's own
    // position serves.
    const Station* station = exclusiveTrashBin.Get();
    if (station == nullptr && bin != nullptr) {
        station = bin->GetObject().GetComponent<Station>();
        if (station == nullptr)
            station = bin->GetObject().GetComponentInParent<Station>();
    }
    const engine::Object* spot = station != nullptr ? station->assistantDestination.Get() : nullptr;
    if (spot != nullptr) {
        WalkTo(spot->Position());
    } else if (bin != nullptr) {
        WalkTo(bin->GetObject().Position());
    } else {
        // No bin anywhere: the load stays on the cleaner, which waits at its rest point.
        targetBlock.Reset();
        WalkTo(RestPosition());
    }
}

// Does not set isResting. Called on its own, it only sends the cleaner off, and later decisions
// may give it a new table; GoRest(true) sets the flag first, so that it stays.
void Assistant::GoToRestPosition()
{
    StopAgent(false);
    WalkTo(RestPosition());
    targetStationType = StationType::TrashBin;
    if (Block* table = targetBlock.Get())
        table->isAssistantTargeted = false;
}

void Assistant::GoOut()
{
    StopAgent(false);
    // Decide leaves this state alone, so the cleaner takes no table until another order changes
    // the type. Touching the entrance in this state hides the model.
    targetStationType = StationType::Entrance;
    const CustomerManager* customers = CustomerManager::Instance.Get();
    const Station* entrance = customers != nullptr && !customers->managerData.empty()
        ? customers->managerData.front().entrance.Get()
        : nullptr;
    if (entrance != nullptr)
        WalkTo(entrance->GetObject().Position());
}

void Assistant::ComeIn()
{
    ShowModel(true);
    SetBlockTarget(nullptr);
}

void Assistant::ShowModel(bool shown)
{
    engine::Object* body = model.Get();
    // Without a model set, the object that carries the animator is hidden or shown instead.
    if (body == nullptr && anim.Get() != nullptr)
        body = &anim.Get()->GetObject();
    if (body != nullptr)
        body->SetActive(shown);
}

engine::Vec3 Assistant::RestPosition() const
{
    const engine::Object* rest = restPosition.Get();
    return rest != nullptr ? rest->Position() : startPosition;
}

void Assistant::GoRest(bool rest)
{
    isResting = rest;
    if (rest)
        GoToRestPosition();
    else
        SetBlockTarget(nullptr);
}

void Assistant::StopAgent(bool stop)
{
    if (engine::NavAgent* a = agent.Get())
        a->SetStopped(stop);
}

void Assistant::ResumeAgent()
{
    engine::NavAgent* a = agent.Get();
    // Two seconds have passed since the pause began, and the agent may have been disabled or its
    // object switched off meanwhile, so this is checked anew.
    if (a != nullptr && a->IsEnabled() && a->GetObject().ActiveInHierarchy())
        a->SetStopped(false);
}

void Assistant::OnUpgradeSpeed()
{
    // The agent holds a copy of the speed, so an upgrade has to be pushed to it. Capacity, profit
    // and washing time are read from the track at each use and need no event.
    if (engine::NavAgent* a = agent.Get())
        a->speed = Speed();
}

void Assistant::OnCheckUpgradeStatus()
{
    const CleanersUpgradeManager* track = CleanersUpgradeManager::Instance.Get();
    // The event alone does not mean an upgrade; without IsUpgraded the cleaner keeps walking.
    if (track == nullptr || !track->IsUpgraded)
        return;
    engine::NavAgent* a = agent.Get();
    if (a != nullptr && a->IsEnabled() && a->GetObject().ActiveInHierarchy())
        a->SetStopped(true);
    if (engine::Animator* animator = anim.Get())
        animator->SetTrigger("Upgrade");
    if (engine::ParticleSystem* fx = upgradeVFX.Get())
        fx->Play();
    Invoke("ResumeAgent", kUpgradePauseSeconds, [this] { ResumeAgent(); });
}

void Assistant::WalkTo(engine::Vec3 point)
{
    // A refused destination is not retried here. On the way to a table or bin, the standing time
    // in Decide runs out and a new target is chosen.
    if (engine::NavAgent* a = agent.Get())
        (void)a->SetDestination(point);
}

engine::Collider* Assistant::SelfCollider() const
{
    return selfCollider.Get();
}

TrashBinManager* Assistant::TargetedTrashBin() const
{
    return targetedTrashBin.Get();
}

void Assistant::OnTriggerEnter(engine::Collider& other)
{
    if (other.CompareTag("TrashBin")) {
        TrashBinManager* bin = other.GetObject().GetComponent<TrashBinManager>();
        if (bin == nullptr)
            return;
        // Stopping the old routine first keeps a single GiveTrash running; two would empty the
        // stack at double pace. trashTaker is set before the start because the routine reads it.
        StopAllRoutines();
        trashTaker = engine::Ref<TrashBinManager>(bin);
        StartRoutine(GiveTrash());
        return;
    }
    if (other.CompareTag("Entrance") && targetStationType == StationType::Entrance)
        ShowModel(false);
}

void Assistant::OnTriggerExit(engine::Collider& other)
{
    if (!other.CompareTag("TrashBin"))
        return;
    StopAllRoutines();
    trashTaker.Reset();
}

// Hands over one piece per interval, last taken first. The loop has no end of its own: it idles
// while the stack is empty or the bin is full, goes on when that changes, and stops when the
// cleaner leaves the bin.
engine::Routine Assistant::GiveTrash()
{
    while (true) {
        // Drops pieces destroyed while carried. The code below uses the last entry without a null
        // check, so this has to come first in every pass.
        std::erase_if(trashStack, [](const engine::Ref<Trash>& ref) { return ref.Get() == nullptr; });
        TrashBinManager* bin = trashTaker.Get();
        if (!trashStack.empty() && bin != nullptr && !bin->IsFull()) {
            Trash* piece = trashStack.back().Get();
            trashStack.pop_back();
            const float profit = Profit();
            // With a profit of 4, a VIP piece brings 6 and any other piece 4, before IncomeCoins
            // turns it into coins.
            const float value = piece->isVIP ? profit * kVipTrashFactor : profit;
            GameManager* game = GameManager::Instance.Get();
            if (game != nullptr)
                game->SetCoinAmount(game->CoinAmount() + IncomeCoins(value));
            bin->TakeTrash(*piece, GiverType::Cleaner);
            if (UIManager* hud = UIManager::Instance.Get())
                hud->MoneyIncomeEffect2(GetObject().Position(), value);
            // Income is reported in batches to keep the events few. The count carries over from
            // one bin visit to the next, and the amount is the current profit times the batch
            // size, without the VIP extra.
            if (++trashCount >= MaxTrashForResourceEvent) {
                const double coins = game != nullptr ? game->CoinAmount() : 0.0;
                engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Source, "Money",
                    static_cast<double>(profit) * MaxTrashForResourceEvent, coins, "", "CleanersTrashIncome",
                    engine::FlowReason::Progression);
                trashCount = 0;
            }
            ShowLoad();
        }
        co_await engine::WaitSeconds(GameManager::MoveObjectsInterval);
    }
}

int Assistant::GetCapacity() const
{
    return StackCount();
}

// Counts a piece destroyed while carried until GiveTrash next drops it.
int Assistant::GetCurrentStackCount() const
{
    return static_cast<int>(trashStack.size());
}

// Puts the piece on top of the stack. Capacity is not checked here, so the caller has to compare
// GetCurrentStackCount with GetCapacity first.
void Assistant::TakeTrash(Trash& trash, GiverType giver)
{
    (void)giver;
    // Read before the push, so it is the new piece's slot number. With a cell of 0.2 and the
    // parent at local height 1, the third piece (carried = 2) lands at 1.4.
    const int carried = GetCurrentStackCount();
    // Cleaners stack by the player's cell height.
    const float cell = StackManager::Instance()->stackCellSize;
    engine::Object* parent = stackParent.Get();
    if (parent == nullptr)
        parent = &GetObject();
    trashStack.push_back(engine::Ref<Trash>(trash));
    engine::Object& piece = trash.GetObject();
    // Keeping the world place lets the jump start where the piece lies. The parent has to be set
    // before the jump, whose target is local to it.
    piece.SetParent(parent, engine::Object::Keep::World);
    piece.SetLocalRotation(engine::Quat::Identity());
    const engine::Vec3 slot { 0.0f, parent->LocalPosition().y + cell * static_cast<float>(carried), 0.0f };
    engine::Tween::LocalJump(piece, slot, GameManager::JumpPower, GameManager::NumJump, GameManager::MoveObjectsDuration);
    ShowLoad();
}

float Assistant::GetWashingTime() const
{
    return WashingTime();
}

void Assistant::Animate()
{
    engine::Animator* animator = anim.Get();
    const engine::NavAgent* a = agent.Get();
    if (animator == nullptr || a == nullptr)
        return;
    // Every frame: the names are looked up once per animator.
    AnimatorIds& ids = animatorIds;
    // The ids belong to the animator they were looked up on, so a different one in anim makes them
    // be fetched again.
    if (!(ids.of == anim)) {
        ids = { anim, animator->ParameterId("Walk"), animator->ParameterId("Idle"), animator->ParameterId("Swim"),
            animator->ParameterId("IdleSwim") };
    }
    if (a->Velocity().SqrLength() > 0.0f) {
        animator->SetBool(inWater ? ids.swim : ids.walk, true);
        animator->SetBool(inWater ? ids.idleSwim : ids.idle, false);
    } else if (inWater) {
        animator->SetBool(ids.idleSwim, true);
    } else {
        animator->SetBool(ids.walk, false);
        animator->SetBool(ids.idle, true);
    }
}

void Assistant::ShowLoad()
{
    const bool hasTable = targetBlock.Get() != nullptr;
    // The resting flag wins over the station type.
    const char* task = isResting ? "resting" : TaskName(targetStationType, hasTable);
    const int carried = GetCurrentStackCount();
    const int capacity = GetCapacity();
    // The label is made again only when it changes, so a working cleaner allocates nothing per decision.
    if (task == shownTask && carried == shownCarried && capacity == shownCapacity)
        return;
    shownTask = task;
    shownCarried = carried;
    shownCapacity = capacity;
    // Written into the label in place, so its buffer is reused once it has grown.
    std::string& label = GetObject().visual.label;
    // Gives, for example, "cleaner 2/4 to the bin".
    label.assign("cleaner ");
    label.append(std::to_string(carried)).append("/").append(std::to_string(capacity)).append(" ").append(task);
}

} // namespace game
