#include "upgrades/Roof.h"

#include "core/GameManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "upgrades/LostObject.h"

namespace game {

ENGINE_REGISTER_COMPONENT(Roof);

void Roof::OnTriggerEnter(engine::Collider& other)
{
    if (!other.GetObject().CompareTag("LostObject"))
        return;
    // Only a found object counts: one still lying where it was hidden stays to be found.
    if (const LostObject* lost = other.GetObject().GetComponent<LostObject>(); lost != nullptr && !lost->IsFlying())
        return;
    if (GameManager* game = GameManager::Instance.Get())
        game->SetLostObjectCount(game->LostObjectCount() + 1);
    GetWorld().Destroy(other.GetObject());
}

} // namespace game
