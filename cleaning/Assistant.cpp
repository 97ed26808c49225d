#include "cleaning/Assistant.h"

#include "engine/nav/NavAgent.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "floor/Block.h"
#include "floor/CustomerManager.h"
#include "floor/Station.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Assistant);

void Assistant::Describe(engine::ComponentType<Assistant>& type)
{
    type.Field("workingZone", &Assistant::workingZone)
        .Field("goHomeOnNight", &Assistant::goHomeOnNight)
        .Field("isResting", &Assistant::isResting)
        .Field("restPosition", &Assistant::restPosition)
        .Field("model", &Assistant::model);
}

void Assistant::Awake()
{
    agent = engine::Ref<engine::NavAgent>(GetComponent<engine::NavAgent>());
    startPosition = GetObject().Position();
}

void Assistant::SetBlockTarget(Block* exception)
{
    (void)exception;
    if (isResting)
        return;
    // FIXME: the next dirty block of the zone is chosen here with the washing work.
    GoToRestPosition();
}

void Assistant::GoToRestPosition()
{
    targetBlock = {};
    const engine::Object* rest = restPosition.Get();
    WalkTo(rest != nullptr ? rest->Position() : startPosition);
}

void Assistant::GoOut()
{
    const CustomerManager* manager = CustomerManager::Instance.Get();
    if (manager == nullptr || manager->foodTypes.empty())
        return;
    const CustomerManagerData* data = manager->GetManagerData(manager->foodTypes.front());
    const Station* entrance = data != nullptr ? data->entrance.Get() : nullptr;
    if (entrance != nullptr)
        WalkTo(entrance->GetObject().Position());
}

void Assistant::ComeIn()
{
    if (engine::Object* shown = model.Get())
        shown->SetActive(true);
    SetBlockTarget(nullptr);
}

void Assistant::WalkTo(engine::Vec3 point)
{
    engine::NavAgent* walker = agent.Get();
    if (walker == nullptr)
        return;
    walker->SetEnabled(true);
    walker->SetStopped(false);
    walker->SetDestination(point);
}

} // namespace game
