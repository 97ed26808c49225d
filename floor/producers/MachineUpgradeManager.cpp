/*
 * Decides when a producer's upgrade module is visible. Start subscribes to the unlock events of
 * two blocks, the machine's own and the module's. Both can lead back to ActiveUpgradeModule, which
 * works out visibility afresh from the current block, level and price instead of remembering it.
 */
#include "floor/producers/MachineUpgradeManager.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"
#include "floor/producers/MachineUpgradeBuilder.h"
#include "floor/producers/ProducerInterfaces.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MachineUpgradeManager);

namespace {
constexpr float kReshowSeconds = 10.0f;
}

void MachineUpgradeManager::Describe(engine::ComponentType<MachineUpgradeManager>& type)
{
    type.Field("machineUpgradeBuilder", &MachineUpgradeManager::machineUpgradeBuilder)
        .Field("activeManuallyAtFirst", &MachineUpgradeManager::activeManuallyAtFirst);
    type.Method("ActiveUpgradeModule", &MachineUpgradeManager::ActiveUpgradeModule);
}

void MachineUpgradeManager::Start()
{
    block = engine::Ref<Block>(GetComponent<Block>());
    if (Block* own = block.Get())
        machineBought = Subscribe(own->UnlockBuildingEvent, [this] { OnMachineBought(); });
    if (MachineUpgradeBuilder* module = machineUpgradeBuilder.Get()) {
        // The module's block wakes with the module, which may start hidden.
        Block* moduleBlock = module->GetObject().GetComponent<Block>();
        if (moduleBlock != nullptr)
            moduleBought = Subscribe(moduleBlock->UnlockBuildingEvent, [this] { OnModuleBought(); });
    }
    const IProducer* producer = GetObject().GetComponent<IProducer>();
    // With activeManuallyAtFirst set, a level 1 producer skips this check and a level 2 one runs
    // it, as the first showing is then long past.
    if (!activeManuallyAtFirst || (producer != nullptr && producer->Level() != 1))
        ActiveUpgradeModule();
}

void MachineUpgradeManager::OnDestroy()
{
    if (Block* own = block.Get())
        own->UnlockBuildingEvent.Unsubscribe(machineBought);
}

void MachineUpgradeManager::ActiveUpgradeModule()
{
    MachineUpgradeBuilder* module = machineUpgradeBuilder.Get();
    if (module == nullptr)
        return;
    const Block* own = block.Get();
    const IProducer* producer = GetObject().GetComponent<IProducer>();
    const bool isMachineBought = own != nullptr && own->IsBuildingUnlocked();
    // At level 4 of 5 the module shows, at level 5 it hides. NextPrice gives -10 for a level
    // without a list entry, so that case hides too, while a price of 0 still shows.
    const bool shown = isMachineBought && producer != nullptr && producer->Level() < producer->MaxUpgradeLevel()
        && module->NextPrice() >= 0;
    module->GetObject().SetActive(shown);
    // Only a shown module is refreshed, so Init runs with a price of 0 or more.
    if (shown)
        module->Init();
}

void MachineUpgradeManager::OnMachineBought()
{
    if (!activeManuallyAtFirst) {
        Invoke("ActiveUpgradeModule", kReshowSeconds, [this] { ActiveUpgradeModule(); });
        return;
    }
    // The first purchase refreshes the module without showing it. Clearing the flag sends a later
    // unlock through the timed branch above.
    activeManuallyAtFirst = false;
    if (MachineUpgradeBuilder* module = machineUpgradeBuilder.Get())
        module->Init();
}

void MachineUpgradeManager::OnModuleBought()
{
    if (MachineUpgradeBuilder* module = machineUpgradeBuilder.Get())
        module->OnModuleBought();
    // The module has just hidden itself, so this delayed check is what brings it back, or leaves
    // it hidden at the highest level.
    Invoke("ActiveUpgradeModule", kReshowSeconds, [this] { ActiveUpgradeModule(); });
}

} // namespace game
