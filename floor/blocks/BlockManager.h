#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/GameTypes.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Object;
template <typename R>
class RecordType;
} // namespace engine

namespace game {

class Block;
class SystemBlock;

// The decoration choice icons of one block group, one sprite per choice.
struct BlockGroupIcons final {
    static void Describe(engine::RecordType<BlockGroupIcons>& type);

    BlockGroupName tableGroupName = BlockGroupName::None;
    std::vector<std::string> icons;
};

// The block registry of a restaurant scene: every buyable position by zone and by group, the bought seating blocks
// (relax positions) in total, per zone and per food type, and their seat counts, from which the customer pools are
// sized. Once the remote store is ready it shows the buy points that follow blocks bought earlier and shuffles the
// per-food-type table lists every 30 s, so customer lines do not always take the same free table.
//
// After each purchase it decides which buy points appear next. With limited builders on (remote
// "B_LIMITED_UNLOCKS_ENABLED") the zone shows at most "I_UNLOCKS_RV_AVAILABLE" rewarded-ad, "I_UNLOCKS_AVAILABLE"
// money and "I_UNLOCKS_LOCKED" locked buy points, counting the ones already shown; otherwise every child of the
// bought block goes on sale. The registry belongs to one scene and ends with it.
class BlockManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<BlockManager>& type);
    // The first copy; a later copy stays alive without it.
    static inline engine::StaticInstance<BlockManager> Instance;
    // Seconds between two shuffles of the per-food-type lists.
    static constexpr float randomizeBlocksInterval = 30.0f;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Rebuilds the bought-seat lists and counts, then sizes the customer pools.
    void CalculateUnlockedBlocks(bool isFirstCall);
    // Once the remote store is ready: customer loops, the buy points that follow bought blocks, the shuffle.
    void OnRemoteConfigInitialized();
    // Start-up pass: with limited builders off, every block whose parent is bought goes on sale.
    void UnlockChildStationsBuilder();
    // After currentBlock's purchase: shows the buy points that follow it (see the class comment).
    void UnlockChildStationsBuilder(Block& currentBlock, bool autoUnlockBuilders);
    // Every seating block of the group is bought or offered for a rewarded ad. False for None.
    bool IsAllBlocksOpenedInGroup(BlockGroupName group) const;
    // The first bought table of the food type that is neither busy nor targeted and is clean; null when none.
    Block* GetFreeAndCleanBlock(FoodType foodType);
    // The nearest dirty bought table of the worker's zone other than currentBlock, else of any zone; null when none.
    Block* GetDirtyBlockForAssistant(engine::Vec3 assistantPosition, ZoneName workingZone, const Block* currentBlock);
    // 2 s later, switches off every bought table's trash and clears the busy and targeted marks.
    void DeactiveAllTrashGenerators();
#ifdef TIDYTABLES_DEVELOPER
    // Developer build only: buys every table, cleaner and zone block at once (stars again for bought ones).
    void UnlockAllBlocks();
#endif

    // Decoration.
    // The icons of the group's choices; empty when the group has no entry.
    std::vector<std::string> GetBlockDecorationIcons(BlockGroupName group) const;
    bool HasBlockDecorationIcons(BlockGroupName group) const;
    // Shows variant `index` on every block of the group; with setSkin also saves it per block.
    void PreviewGroup(BlockGroupName group, int index, bool setSkin);
    // Saves the group's trash factor and has its bought tables shorten their trash interval by it.
    void SetTrashGenaratorInterval(BlockGroupName group, float interval);
    // Builds every system block of the group.
    void UnlockSystemBlocks(BlockGroupName group);

    // Read-only views; callers never change them.
    int AllCustomerCapacity() const { return allCustomerCapacity; }
    const std::map<FoodType, int>& CustomerCapacityByFoodType() const { return customerCapacityByFoodType; }
    int UnlockedBlocksCount() const { return static_cast<int>(unlockedBlocks.size()); }
    const std::vector<engine::Ref<Block>>& AllBlocks() const { return allBlockes; }
    const std::vector<engine::Ref<Block>>& UnlockedBlocks() const { return unlockedBlocks; }
    const std::vector<std::vector<engine::Ref<Block>>>& UnlockedBlocksByZone() const { return unlockedBlocksByZone; }
    const std::map<FoodType, std::vector<engine::Ref<Block>>>& UnlockedBlocksByFoodType() const
    {
        return unlockedBlockesByFoodType;
    }
    const std::vector<engine::Ref<Block>>& BlocksOfGroup(BlockGroupName group) const;
    // The food types whose lines the restaurant serves.
    std::vector<FoodType> FoodTypes() const;

    // Raised at the end of every count, with isFirstCall: the customer manager sizes its pools here.
    engine::Event<bool> OnBlocksCounted;
    // Raised once the remote store is ready, before the start-up buy point pass: the customer loops start here.
    engine::Event<> OnCustomersReady;

    // Scene fields.
    std::vector<engine::Ref<engine::Object>> zones; // One parent per zone, in ZoneName order (Zone1 first).
    std::vector<BlockGroupIcons> blockGroupIcons;  // Decoration icons per group.

private:
    engine::Routine _randomizeBlocksList();
    void FoodTypesInto(std::vector<FoodType>& out) const;
    // Makes a buy point available as the allotment does: UnlockBuilder with newBlock.
    static void MakeAvailable(Block& block);

    std::vector<engine::Ref<Block>> allBlockes;
    std::vector<engine::Ref<SystemBlock>> sysBlocks;
    std::vector<std::vector<engine::Ref<Block>>> allBlockesByZone;
    std::map<BlockGroupName, std::vector<engine::Ref<Block>>> allBlockesByGroup;
    std::vector<engine::Ref<Block>> unlockedBlocks;
    std::vector<std::vector<engine::Ref<Block>>> unlockedBlocksByZone;
    std::map<FoodType, std::vector<engine::Ref<Block>>> unlockedBlockesByFoodType;
    // What the periodic reshuffle of the lines works in.
    struct ShuffleBuffers {
        std::vector<FoodType> foodTypes;
        std::vector<std::pair<int32_t, size_t>> keys;
        std::vector<engine::Ref<Block>> blocks;
    };
    ShuffleBuffers shuffle;
    int allCustomerCapacity = 0;
    std::map<FoodType, int> customerCapacityByFoodType;
    int availableBuilders = 0;
    int rvAvailableBuilders = 0;
    int lockedBuilders = 0;
    engine::SubscriptionId remoteReady;
    bool remoteHandled = false;
};

} // namespace game
