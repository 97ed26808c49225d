#include "floor/toilets/ToiletManager.h"

#include "core/RemoteConfigManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/BlockManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ToiletManager);

void ToiletManager::Describe(engine::ComponentType<ToiletManager>& type)
{
    type.Field("toilets", &ToiletManager::toilets).Field("noToilets", &ToiletManager::noToilets);
}

void ToiletManager::Awake()
{
    if (Instance.Get() == nullptr)
        Instance.Set(this);
    const bool on = RemoteConfigManager::BathroomRest1Enable();
    for (size_t i = 0; i < toilets.size(); ++i) {
        if (engine::Object* toilet = toilets[i].Get())
            toilet->SetActive(on);
        // The lists pair up by index, and noToilets may be the shorter one.
        if (i < noToilets.size()) {
            if (engine::Object* standIn = noToilets[i].Get())
                standIn->SetActive(!on);
        }
    }
}

void ToiletManager::Start()
{
    allToilets.clear();
    if (const BlockManager* blocks = BlockManager::Instance.Get()) {
        for (const engine::Ref<Block>& block : blocks->AllBlocks()) {
            if (block.Get() != nullptr && block->isToilet)
                allToilets.push_back(block);
        }
    }
}

void ToiletManager::OnDestroy()
{
    Instance.ClearIf(this);
}

// Returns the first clean match in list order, else the first dirty one: dirty A, busy B, clean C
// gives C, and without C gives A. It reserves nothing, so two calls in a row can return the same
// toilet.
Block* ToiletManager::GetFreeToilet(ZoneName zone) const
{
    Block* dirty = nullptr;
    for (const engine::Ref<Block>& ref : allToilets) {
        Block* toilet = ref.Get();
        if (toilet == nullptr || !toilet->IsBuildingUnlocked() || toilet->zoneName != zone || toilet->IsBusy
            || toilet->IsTargeted)
            continue;
        if (toilet->IsClean())
            return toilet;
        if (dirty == nullptr)
            dirty = toilet;
    }
    return dirty;
}

void ToiletManager::UnlockToilet(Block& toilet)
{
    if (RemoteConfigManager::BathroomRest1Enable())
        toilet.UnlockBuilding();
}

} // namespace game
