#pragma once

#include <map>
#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace game {

class Block;

// The block registry of a restaurant scene.
// FIXME: only the bought tables per food type, their seat counts and the free-table search exist so far.
class BlockManager final : public engine::Component {
public:
    static inline engine::StaticInstance<BlockManager> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Rebuilds the bought tables per food type and their seat counts, then has the customer manager fill its pools.
    void CalculateUnlockedBlocks(bool isFirstCall);
    // The first bought table of the food type that is neither busy nor targeted and is clean; null if none.
    Block* GetFreeAndCleanBlock(FoodType foodType);
    int CustomerCapacityByFoodType(FoodType foodType) const;
    const std::vector<engine::Ref<Block>>& UnlockedBlocksByFoodType(FoodType foodType) const;

    // Opens every block of the scene at once (a developer button).
    void UnlockAllBlocks();

private:
    void OnRemoteConfigInitialized();

    std::map<FoodType, std::vector<engine::Ref<Block>>> unlockedBlockesByFoodType;
    std::map<FoodType, int> customerCapacityByFoodType;
};

} // namespace game
