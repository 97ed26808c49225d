/*
 * Gathers the scene's blocks once, at Awake, into lists by zone and by group, and derives from
 * them the lists of bought seats. CalculateUnlockedBlocks rebuilds the derived lists from the
 * saved flags, so it must run after a purchase before the seat searches can find the new table.
 * The searches for customers and cleaners read the derived lists, while group operations walk all
 * blocks of the group. After a purchase UnlockChildStationsBuilder chooses which buy points come
 * next. Customers start once the remote configuration is ready.
 */
#include "floor/blocks/BlockManager.h"

#include <algorithm>
#include <limits>
#include <set>

#include "cleaning/TrashGenerator.h"
#include "core/MyExtensions.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/scene/RecordType.h"
#include "engine/scene/World.h"
#include "engine/sdk/RemoteVariables.h"
#include "floor/blocks/Block.h"
#include "floor/customers/CustomerManager.h"
#include "floor/blocks/Builder.h"
#include "floor/blocks/DecorationHandler.h"
#include "floor/blocks/SystemBlock.h"

namespace game {

namespace {

// Lets BlocksOfGroup return a reference even for a group that has no blocks.
const std::vector<engine::Ref<Block>> kNoBlocks;

// A bought block that is not a relax position is no seat, so it stays out of the unlocked lists
// and the capacity totals.
bool IsSeatBought(const Block& block)
{
    return block.isRelaxPosition && block.IsBuildingUnlocked();
}

} // namespace

void BlockGroupIcons::Describe(engine::RecordType<BlockGroupIcons>& type)
{
    type.Field("tableGroupName", &BlockGroupIcons::tableGroupName).Field("icons", &BlockGroupIcons::icons);
}

ENGINE_REGISTER_COMPONENT(BlockManager);

void BlockManager::Describe(engine::ComponentType<BlockManager>& type)
{
    type.Field("zones", &BlockManager::zones).Field("blockGroupIcons", &BlockManager::blockGroupIcons);
#ifdef TIDYTABLES_DEVELOPER
    // Registered under the same condition as the method's definition further down; the two must be
    // kept together.
    type.Method("UnlockAllBlocks", &BlockManager::UnlockAllBlocks);
#endif
    type.Method("DeactiveAllTrashGenerators", &BlockManager::DeactiveAllTrashGenerators);
}

// Collection.

void BlockManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);

    // Both lists get one entry per scene zone, so an index taken from one is valid in the other.
    allBlockesByZone.assign(zones.size(), {});
    unlockedBlocksByZone.assign(zones.size(), {});
    allBlockesByGroup.clear();
    unlockedBlockesByFoodType.clear();
    customerCapacityByFoodType.clear();

    std::vector<Block*> found = GetWorld().FindAll<Block>(true);
    // Orders by zone, then by sortID2; blocks with equal numbers keep the order in which they were
    // found. The allotment after a purchase walks this list, so the order decides which buy point
    // goes on sale first: 1, then 2, then the default 1000.
    std::stable_sort(found.begin(), found.end(), [](const Block* a, const Block* b) {
        if (a->zoneName != b->zoneName)
            return a->zoneName < b->zoneName;
        return a->sortID2 < b->sortID2;
    });
    allBlockes.clear();
    for (Block* block : found)
        allBlockes.emplace_back(block);

    for (size_t i = 0; i < zones.size(); ++i) {
        // A null zone leaves an empty list at its index, so the zones after it do not shift.
        // Membership here follows the scene hierarchy, whereas the sort above and the allotment go
        // by each block's zoneName.
        if (const engine::Object* zone = zones[i].Get()) {
            for (Block* block : zone->GetComponentsInChildren<Block>(true))
                allBlockesByZone[i].emplace_back(block);
        }
    }
    sysBlocks.clear();
    for (SystemBlock* system : GetWorld().FindAll<SystemBlock>(true))
        sysBlocks.emplace_back(system);
    // Runs after the sort, so each group's list has the same order as allBlockes.
    for (const engine::Ref<Block>& ref : allBlockes)
        allBlockesByGroup[ref.Get()->groupName].push_back(ref);
}

void BlockManager::Start()
{
    // Counts before the remote handshake, so the seat lists are filled by the time customers are
    // started.
    CalculateUnlockedBlocks(true);
    engine::RemoteVariables& remote = engine::Services::Remote();
    // When the configuration is ready before this scene starts, its event may already have passed,
    // so the handler is called directly instead of waiting for it.
    if (remote.IsInitialized())
        OnRemoteConfigInitialized();
    else
        remoteReady = Subscribe(remote.onInitialized, [this] { OnRemoteConfigInitialized(); });
}

void BlockManager::OnDisable()
{
    // The callback holds a plain pointer to this manager and must not stay subscribed after it is
    // gone.
    engine::Services::Remote().onInitialized.Unsubscribe(remoteReady);
    remoteReady = {};
}

void BlockManager::OnDestroy()
{
    Instance.ClearIf(this);
}

std::vector<FoodType> BlockManager::FoodTypes() const
{
    std::vector<FoodType> types;
    FoodTypesInto(types);
    return types;
}

void BlockManager::FoodTypesInto(std::vector<FoodType>& out) const
{
    if (const CustomerManager* customers = CustomerManager::Instance.Get()) {
        out.assign(customers->foodTypes.begin(), customers->foodTypes.end());
        return;
    }
    // A scene without customers: the food types of its seating blocks, in FoodType order.
    std::set<FoodType> types;
    // The set drops duplicates: two tables for Burger give a single entry.
    for (const engine::Ref<Block>& ref : allBlockes) {
        if (const Block* block = ref.Get(); block != nullptr && block->isRelaxPosition)
            types.insert(block->foodType);
    }
    out.assign(types.begin(), types.end());
}

const std::vector<engine::Ref<Block>>& BlockManager::BlocksOfGroup(BlockGroupName group) const
{
    auto it = allBlockesByGroup.find(group);
    return it != allBlockesByGroup.end() ? it->second : kNoBlocks;
}

// Counting.

void BlockManager::CalculateUnlockedBlocks(bool isFirstCall)
{
    // Everything is rebuilt from empty instead of added to, so calling this repeatedly never
    // counts a seat twice.
    for (size_t i = 0; i < allBlockesByZone.size(); ++i) {
        unlockedBlocksByZone[i].clear();
        for (const engine::Ref<Block>& ref : allBlockesByZone[i]) {
            if (const Block* block = ref.Get(); block != nullptr && IsSeatBought(*block))
                unlockedBlocksByZone[i].push_back(ref);
        }
    }
    unlockedBlocks.clear();
    allCustomerCapacity = 0;
    for (const engine::Ref<Block>& ref : allBlockes) {
        if (const Block* block = ref.Get(); block != nullptr && IsSeatBought(*block)) {
            unlockedBlocks.push_back(ref);
            allCustomerCapacity += block->CustomerCapacity();
        }
    }
    // Each food type gets an entry even without a bought table: an empty list and capacity 0. Two
    // bought tables with 4 and 2 seats give 6. A seat whose type is not among these still counts
    // in allCustomerCapacity, but in no per-type total.
    for (FoodType type : FoodTypes()) {
        std::vector<engine::Ref<Block>>& list = unlockedBlockesByFoodType[type];
        list.clear();
        int seats = 0;
        for (const engine::Ref<Block>& ref : unlockedBlocks) {
            const Block* block = ref.Get();
            if (block != nullptr && block->foodType == type) {
                list.push_back(ref);
                seats += block->CustomerCapacity();
            }
        }
        customerCapacityByFoodType[type] = seats;
    }
    // Customers are set up before the event is raised, so its listeners come after both the new
    // counts and the customer setup.
    if (CustomerManager* customers = CustomerManager::Instance.Get())
        customers->InitCustomers(isFirstCall);
    OnBlocksCounted.Raise(isFirstCall);
}

// The remote handshake.

void BlockManager::OnRemoteConfigInitialized()
{
    // The handshake takes effect once. A second pass would start another shuffle routine beside
    // the first, as that one never ends.
    if (remoteHandled)
        return;
    remoteHandled = true;
    if (CustomerManager* customers = CustomerManager::Instance.Get())
        customers->StartCustomerProcess(true);
    OnCustomersReady.Raise();
    UnlockChildStationsBuilder();
    StartRoutine(_randomizeBlocksList());
}

// Puts children of already bought parents on sale at the start of a session. It saves the flag
// directly and redraws with false, so there is no delay, no camera visit and no onBuilderUnlocked.
// With limited builders it does nothing, since the allotment at each purchase decides instead.
void BlockManager::UnlockChildStationsBuilder()
{
    if (RemoteConfigManager::ActiveLimitedBuilders())
        return;
    for (const engine::Ref<Block>& ref : allBlockes) {
        Block* block = ref.Get();
        if (block == nullptr)
            continue;
        const engine::Object* parentObject = block->parent.Get();
        const Block* parentBlock = parentObject != nullptr ? parentObject->GetComponent<Block>() : nullptr;
        if (parentBlock != nullptr && parentBlock->IsBuildingUnlocked()) {
            block->SetIsBuilderUnlocked(true);
            block->InitBlock(false);
        }
    }
}

engine::Routine BlockManager::_randomizeBlocksList()
{
    // Seat searches take the first match in a list, so the shuffle is what spreads customers over
    // the tables. A recount puts the lists back into sorted order until the next round.
    while (true) {
        co_await engine::WaitSeconds(randomizeBlocksInterval);
        // The buffers are the manager's: a steady restaurant reshuffles its lines without allocating.
        FoodTypesInto(shuffle.foodTypes);
        for (FoodType type : shuffle.foodTypes) {
            // Looks up with find because the index operator would add an empty entry for an
            // unknown type.
            auto it = unlockedBlockesByFoodType.find(type);
            if (it != unlockedBlockesByFoodType.end())
                MyExtensions::RandomizeInPlace(it->second, shuffle.keys, shuffle.blocks);
        }
    }
}

// Buy points after a purchase.

void BlockManager::MakeAvailable(Block& block)
{
    // Passing true marks the buy point as new, so its delay, its scene calls and its camera visit
    // apply.
    block.UnlockBuilder(true);
}

// Works in up to two passes. The first puts the openByParent children on sale and counts the
// zone's open buy points by kind. After it, either all remaining children go on sale, or, with
// limited builders, the zone's blocks are walked in order until the three quotas are filled.
void BlockManager::UnlockChildStationsBuilder(Block& currentBlock, bool autoUnlockBuilders)
{
    availableBuilders = 0;
    rvAvailableBuilders = 0;
    lockedBuilders = 0;
    const engine::Object& currentObject = currentBlock.GetObject();
    auto isChild = [&currentObject](const Block& block) { return block.parent.Get() == &currentObject; };

    // Snapshots: making a buy point available runs scene calls that could, in principle, change what we walk.
    const std::vector<engine::Ref<Block>> blocks = allBlockes;
    for (const engine::Ref<Block>& ref : blocks) {
        Block* block = ref.Get();
        if (block == nullptr)
            continue;
        // Done before the count below, so a child that goes on sale without delay is already
        // included in it.
        if (isChild(*block) && block->openByParent)
            MakeAvailable(*block);
        const Builder* point = block->BuilderObject();
        // Counts what is on sale and not yet bought in the same zone. Toilets, upgrades and buy
        // points visible from the start take up no quota.
        if (block->zoneName == currentBlock.zoneName && point != nullptr && !block->isToilet
            && block->IsBuilderUnlocked() && !block->IsBuildingUnlocked() && !point->isUpgrade
            && !block->visibleFromScrach) {
            // The ad test comes first, so a point that opens with an ad is never counted as
            // locked.
            if (point->openWithAd)
                ++rvAvailableBuilders;
            else if (point->IsLocked())
                ++lockedBuilders;
            else
                ++availableBuilders;
        }
    }

    if (!RemoteConfigManager::ActiveLimitedBuilders()) {
        // Children opened by their parent went on sale above; each child raises its unlock once.
        for (const engine::Ref<Block>& ref : blocks) {
            Block* block = ref.Get();
            if (block != nullptr && isChild(*block) && !block->openByParent)
                MakeAvailable(*block);
        }
        return;
    }
    // By now only the openByParent children have gone on sale; a block that opts out of the
    // allotment stops here.
    if (!autoUnlockBuilders)
        return;

    // With quotas of 1 ad, 2 money and 1 locked, and 1, 1 and 0 counted, the first eligible block
    // becomes money based, the next one locked, and the loop ends.
    const int rvQuota = RemoteConfigManager::RVBuilders();
    const int moneyQuota = RemoteConfigManager::AvailableBuilders();
    const int lockedQuota = RemoteConfigManager::LockedBuilders();
    for (const engine::Ref<Block>& ref : blocks) {
        Block* block = ref.Get();
        if (block == nullptr || block->zoneName != currentBlock.zoneName || block->BuilderObject() == nullptr
            || block->sortID2 == -1 || block->isToilet)
            continue;
        Builder& point = *block->BuilderObject();
        // Bought blocks, upgrades and unlocked points already on sale keep their state. A locked
        // point on sale remains eligible, which is how it gets promoted to a real offer.
        const bool unchanged = block->IsBuildingUnlocked() || point.isUpgrade
            || (block->IsBuilderUnlocked() && !point.IsLocked());
        if (!unchanged) {
            // Ad places are filled first, but only by normal tables; other types go on to the
            // money quota even while an ad place is open.
            if (rvAvailableBuilders < rvQuota && block->blockType == BlockType::NormalTable) {
                // Promoting a locked point gives its place back: a count of 1 drops to 0, and a
                // later block can take it. This is tested before SetBuilderType changes the kind.
                if (point.IsLocked())
                    --lockedBuilders;
                MakeAvailable(*block);
                point.SetBuilderType(BuilderType::AdBased);
                ++rvAvailableBuilders;
            } else if (availableBuilders < moneyQuota) {
                if (point.IsLocked())
                    --lockedBuilders;
                MakeAvailable(*block);
                point.SetBuilderType(BuilderType::MoneyBased);
                ++availableBuilders;
            } else if (lockedBuilders < lockedQuota && !point.IsLocked()) {
                // Points that are already locked do not reach this branch, as counting one again
                // would use up a second place.
                MakeAvailable(*block);
                point.SetBuilderType(BuilderType::Locked);
                ++lockedBuilders;
            }
        }
        // All three quotas must be met to stop early. If no normal table is left for an ad place,
        // the walk goes on to the end of the list.
        if (rvAvailableBuilders >= rvQuota && availableBuilders >= moneyQuota && lockedBuilders >= lockedQuota)
            break;
    }
}

// Groups.

bool BlockManager::IsAllBlocksOpenedInGroup(BlockGroupName group) const
{
    // None means that the block belongs to no group, so it can never complete one.
    if (group == BlockGroupName::None)
        return false;
    for (const engine::Ref<Block>& ref : BlocksOfGroup(group)) {
        const Block* block = ref.Get();
        if (block == nullptr || !block->isRelaxPosition)
            continue;
        const Builder* point = block->BuilderObject();
        // A seat without a buy point keeps the group incomplete, even when the seat is bought.
        if (point == nullptr)
            return false;
        // An unbought ad seat does not hold the group back: three bought seats and one open ad
        // seat count as complete.
        if (!block->IsBuildingUnlocked() && !point->openWithAd)
            return false;
    }
    // A group without any seats also ends up here and counts as complete.
    return true;
}

// Searches.

Block* BlockManager::GetFreeAndCleanBlock(FoodType foodType)
{
    auto it = unlockedBlockesByFoodType.find(foodType);
    if (it == unlockedBlockesByFoodType.end())
        return nullptr;
    // Without a customer manager the line is null, and so is the sign. Testing the sign further
    // down therefore covers the manager as well.
    const CustomerManager* customers = CustomerManager::Instance.Get();
    const CustomerManagerData* line = customers != nullptr ? customers->GetManagerData(foodType) : nullptr;
    engine::Object* sign = line != nullptr ? line->noSeatImage.Get() : nullptr;
    for (const engine::Ref<Block>& ref : it->second) {
        Block* block = ref.Get();
        // The block is not reserved here. Two calls in a row return the same one until a caller
        // sets IsBusy or IsTargeted.
        if (block != nullptr && !block->IsBusy && !block->IsTargeted && block->IsClean()) {
            if (sign != nullptr)
                sign->SetActive(false);
            return block;
        }
    }
    // Only a line with someone in it waits for a seat; with no table of the kind at all the sign keeps its state.
    if (sign != nullptr && !it->second.empty() && !customers->Line(foodType).empty())
        sign->SetActive(true);
    return nullptr;
}

Block* BlockManager::GetDirtyBlockForAssistant(
    engine::Vec3 assistantPosition, ZoneName workingZone, const Block* currentBlock)
{
    auto isCandidate = [](const Block* block) {
        return block != nullptr && !block->IsBusy && !block->IsClean() && !block->isAssistantTargeted
            && block->assistantSelectable;
    };
    // Asked every time an assistant looks for work: the list is kept between calls.
    thread_local std::vector<Block*> candidates;
    // The list still holds the pointers of the previous call, so it has to be emptied before use.
    candidates.clear();
    const size_t zone = static_cast<size_t>(workingZone);
    // A zone value beyond the scene's zones finds nothing here and falls through to the search of
    // the whole restaurant.
    if (zone < unlockedBlocksByZone.size()) {
        for (const engine::Ref<Block>& ref : unlockedBlocksByZone[zone]) {
            Block* block = ref.Get();
            if (block != currentBlock && isCandidate(block))
                candidates.push_back(block);
        }
    }
    // The second search covers all zones and does not exclude currentBlock, so an assistant can
    // get the same block again when its zone has nothing else to clean.
    if (candidates.empty()) {
        for (const engine::Ref<Block>& ref : unlockedBlocks) {
            if (Block* block = ref.Get(); isCandidate(block))
                candidates.push_back(block);
        }
    }
    Block* nearest = nullptr;
    // Starting from the largest float lets the first candidate win; at equal distance the earlier
    // one stays. With no candidates the result is null.
    float best = std::numeric_limits<float>::max();
    for (Block* block : candidates) {
        const float distance = (block->GetObject().Position() - assistantPosition).Length();
        if (distance < best) {
            best = distance;
            nearest = block;
        }
    }
    return nearest;
}

void BlockManager::DeactiveAllTrashGenerators()
{
    // The list is read when the call runs, two seconds later, so a table bought in between is
    // included.
    Invoke("_DeactiveAllTrashGenerators", 2.0f, [this] {
        for (const engine::Ref<Block>& ref : unlockedBlocks) {
            if (const Block* block = ref.Get()) {
                if (TrashGenerator* generator = block->GetTrashGenerator())
                    generator->Active(false, false);
            }
        }
        // The marks are cleared in a pass of their own, after all generators have been switched.
        for (const engine::Ref<Block>& ref : unlockedBlocks) {
            if (Block* block = ref.Get()) {
                block->IsBusy = false;
                block->isAssistantTargeted = false;
            }
        }
    });
}

#ifdef TIDYTABLES_DEVELOPER
void BlockManager::UnlockAllBlocks()
{
    // Each purchase runs events and scene calls, so the loop walks a copy of the list.
    const std::vector<engine::Ref<Block>> blocks = allBlockes;
    for (const engine::Ref<Block>& ref : blocks) {
        Block* block = ref.Get();
        if (block == nullptr)
            continue;
        // The listed types go through the whole purchase, effects and stars included; the others
        // are left as they are.
        switch (block->blockType) {
        case BlockType::NormalTable:
        case BlockType::BigTable:
        case BlockType::RVTable:
        case BlockType::VIPTable:
        case BlockType::Cleaner:
        case BlockType::Zone:
            block->UnlockBuilding();
            break;
        default:
            break;
        }
    }
}
#endif

// Decoration.

std::vector<std::string> BlockManager::GetBlockDecorationIcons(BlockGroupName group) const
{
    // If a group is listed twice, the first entry wins. A group without an entry gives an empty
    // list.
    for (const BlockGroupIcons& entry : blockGroupIcons) {
        if (entry.tableGroupName == group)
            return entry.icons;
    }
    return {};
}

// Tells a missing entry from one whose icon list is empty: the latter answers true here, though
// GetBlockDecorationIcons returns nothing for either.
bool BlockManager::HasBlockDecorationIcons(BlockGroupName group) const
{
    return std::any_of(blockGroupIcons.begin(), blockGroupIcons.end(),
        [group](const BlockGroupIcons& entry) { return entry.tableGroupName == group; });
}

// Applies one look to all blocks of the group that have a decoration handler. With setSkin false
// the handlers only preview the index and SetSkinIndex is not called.
void BlockManager::PreviewGroup(BlockGroupName group, int index, bool setSkin)
{
    for (const engine::Ref<Block>& ref : BlocksOfGroup(group)) {
        const Block* block = ref.Get();
        DecorationHandler* handler = block != nullptr ? block->GetDecorationHandler() : nullptr;
        if (handler == nullptr)
            continue;
        handler->Preview(index);
        if (setSkin)
            handler->SetSkinIndex(index);
    }
}

void BlockManager::SetTrashGenaratorInterval(BlockGroupName group, float interval)
{
    // The factor is stored before any generator is asked to recalculate, since that call is given
    // no value of its own.
    if (PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get())
        saves->SetTrashGeneratorFactor(group, interval);
    for (const engine::Ref<Block>& ref : BlocksOfGroup(group)) {
        const Block* block = ref.Get();
        // Unbought blocks are passed over here; the saved factor is kept for the group as a whole.
        if (block == nullptr || !block->IsBuildingUnlocked())
            continue;
        if (TrashGenerator* generator = block->GetTrashGenerator())
            generator->CalculateIntervalValue();
    }
}

// System blocks are held apart from ordinary blocks and matched by group name. All matches unlock
// together, and a group without any is ignored.
void BlockManager::UnlockSystemBlocks(BlockGroupName group)
{
    for (const engine::Ref<SystemBlock>& ref : sysBlocks) {
        if (SystemBlock* system = ref.Get(); system != nullptr && system->groupName == group)
            system->UnlockBuilding();
    }
}

} // namespace game
