#include "cleaning/TrashBinManager.h"

#include "engine/scene/World.h"

#include "engine/scene/ComponentRegistry.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TrashBinManager);

namespace {

struct BinList {
    std::vector<engine::Ref<TrashBinManager>> bins;
    const engine::World* world = nullptr;
    int sceneId = 0;
};

BinList& List()
{
    static BinList list;
    return list;
}

} // namespace

std::vector<engine::Ref<TrashBinManager>>& TrashBinManager::AllTrashBins()
{
    // The list belongs to one scene of one world: any other scene starts a new one.
    BinList& list = List();
    const engine::World* world = engine::World::Current();
    const int sceneId = world != nullptr ? world->ActiveScene().id : 0;
    if (list.world != world || list.sceneId != sceneId) {
        list.bins.clear();
        list.world = world;
        list.sceneId = sceneId;
    }
    return list.bins;
}

void TrashBinManager::Start()
{
    if (isListed)
        return;
    isListed = true;
    AllTrashBins().push_back(engine::Ref<TrashBinManager>(this));
}

} // namespace game
