#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class Block;
class IProducer;
class MachineUpgradeBuilder;

// Shows a producer's upgrade module while the producer's own block is bought and its level is below the highest:
// at start, 10 s after the machine is bought, and 10 s after each upgrade. With activeManuallyAtFirst a level-1
// producer's module is left to whatever first shows it (the tutorial); from then on the rules above apply.
class MachineUpgradeManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MachineUpgradeManager>& type);

    void Start() override;
    void OnDestroy() override;

    void ActiveUpgradeModule();

    engine::Ref<MachineUpgradeBuilder> machineUpgradeBuilder; // The upgrade module.
    bool activeManuallyAtFirst = false;                        // Level 1 waits for another part to show the module.

private:
    void OnMachineBought();
    void OnModuleBought();

    engine::Ref<Block> block;
    engine::SubscriptionId machineBought;
    engine::SubscriptionId moduleBought;
};

} // namespace game
