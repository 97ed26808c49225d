#include "cleaning/CleanBot.h"

#include "cleaning/DustyFloorManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "upgrades/CleanBotUpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanBot);

void CleanBot::Describe(engine::ComponentType<CleanBot>& type)
{
    type.Field("defaultRange", &CleanBot::defaultRange);
}

void CleanBot::ActiveRotators(bool isActive)
{
    cleanCollider.ClearTargets();
    if (isActive) {
        if (const DustyFloorManager* dust = DustyFloorManager::Instance.Get()) {
            for (size_t i = 0; i < dust->dustyFloors.size(); ++i) {
                if (engine::PaintLayer* layer = dust->PaintableTexture(i))
                    cleanCollider.AddTarget(*layer);
            }
        }
    }
    cleanCollider.brush.op = engine::PaintOp::Clear;
    cleanCollider.brush.channel = "alpha";
    cleanCollider.SetActive(isActive);
}

void CleanBot::FixedUpdate()
{
    if (!cleanCollider.IsActive())
        return;
    const CleanBotUpgradeManager* track = CleanBotUpgradeManager::Instance.Get();
    cleanCollider.brush.radius = track != nullptr ? track->Range() : defaultRange;
    cleanCollider.MoveTo(GetObject().Position());
    cleanCollider.Step();
}

} // namespace game
