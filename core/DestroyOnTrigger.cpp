/*
 * Reacts to an icon's contact with a tagged box: filters by tag, starts the matching box effect if
 * its manager exists, then destroys the icon's own object, at once or after a delay.
 */
#include "core/DestroyOnTrigger.h"

#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "live/halloween/HalloweenManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DestroyOnTrigger);

void DestroyOnTrigger::Describe(engine::ComponentType<DestroyOnTrigger>& type)
{
    type.Field("destroyTime", &DestroyOnTrigger::destroyTime)
        .Field("destinationTag", &DestroyOnTrigger::destinationTag);
}

void DestroyOnTrigger::OnRectTriggerEnter(engine::RectTrigger& other)
{
    // An empty tag lets every contact through but matches no branch below, so the icon goes
    // without an effect.
    if (!destinationTag.empty() && !other.GetObject().CompareTag(destinationTag))
        return;
    UIManager* hud = UIManager::Instance.Get();
    if (destinationTag == "Money") {
        if (hud != nullptr)
            hud->AddMoneyMoneyBoxEffect();
    } else if (destinationTag == "Skipit") {
        if (hud != nullptr)
            hud->AddSkipitBoxEffect();
    } else if (destinationTag == "Star") {
        if (hud != nullptr)
            hud->AddStarBoxEffect();
    } else if (destinationTag == "Halloween") {
        if (HalloweenManager* halloween = HalloweenManager::Instance.Get())
            halloween->AddHalloweenEffect();
    }
    if (destroyTime <= 0.0f) {
        GetWorld().Destroy(GetObject());
        return;
    }
    // A second contact during the delay repeats the effect but must not schedule a second
    // destruction.
    if (!IsInvoking("Destroy"))
        Invoke("Destroy", destroyTime, [this] { GetWorld().Destroy(GetObject()); });
}

} // namespace game
