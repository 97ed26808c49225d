#include "upgrades/CollectableMoney.h"

#include "core/AudioManager.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "floor/player/CharacterMovement.h"
#include "floor/stacks/PileManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CollectableMoney);

namespace {

constexpr float kColliderDelay = 0.3f;
constexpr float kMagnetSeconds = 0.3f;

} // namespace

void CollectableMoney::Describe(engine::ComponentType<CollectableMoney>& type)
{
    type.Field("PauseSFX", &CollectableMoney::PauseSFX);
}

void CollectableMoney::Awake()
{
    if (engine::Collider* box = GetComponent<engine::Collider>())
        box->SetEnabled(false);
    Invoke("EnableCollider", kColliderDelay, [this] { EnableCollider(); });
}

void CollectableMoney::OnDisable()
{
    GetWorld().Destroy(GetObject());
}

void CollectableMoney::OnTriggerEnter(engine::Collider& other)
{
    if (isTaken)
        return;
    if (other.GetObject().CompareTag("PlayerRoot")) {
        isTaken = true;
        if (PileManager* pile = PileManager::Instance())
            pile->TakeCollectableMoney(GetObject());
        if (AudioManager* audio = AudioManager::Instance.Get(); audio != nullptr && !PauseSFX)
            audio->PlayMoneyCollect();
        // The piece removes itself as it goes off, so it is not handed back to the coin pool: the pool would keep a
        // handle to a removed object and give out nothing for it.
        GetWorld().Destroy(GetObject());
        return;
    }
    if (other.GetObject().CompareTag("Magnet")) {
        if (const CharacterMovement* player = CharacterMovement::Instance.Get())
            engine::Tween::Move(GetObject(), player->Transform().Position(), kMagnetSeconds);
    }
}

void CollectableMoney::EnableCollider()
{
    if (engine::Collider* box = GetComponent<engine::Collider>())
        box->SetEnabled(true);
}

} // namespace game
