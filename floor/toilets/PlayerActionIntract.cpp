/*
 * Fills a ring from trigger events and frame time. Entering sets isPlayerInRange if the ring is
 * active, Update turns that flag into fill, and leaving clears both. The images are optional
 * throughout, so the fill and the event work with neither image set.
 */
#include "floor/toilets/PlayerActionIntract.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER_COMPONENT(PlayerActionIntract);

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr float kFadeSeconds = 0.2f;

} // namespace

void PlayerActionIntract::Describe(engine::ComponentType<PlayerActionIntract>& type)
{
    type.Field("fillImage", &PlayerActionIntract::fillImage)
        .Field("containerImage", &PlayerActionIntract::containerImage)
        .Field("disappearImageOnExit", &PlayerActionIntract::disappearImageOnExit);
    type.Method("Activate", &PlayerActionIntract::Activate);
}

void PlayerActionIntract::Awake()
{
    SetAlpha(0.0f);
    SetFill(0.0f);
}

void PlayerActionIntract::SetAlpha(float alpha)
{
    for (engine::Image* image : { fillImage.Get(), containerImage.Get() }) {
        if (image != nullptr) {
            // A fade still running would go on changing the alpha after the value set here.
            engine::Tween::Kill(*image);
            image->SetAlpha(alpha);
        }
    }
}

void PlayerActionIntract::FadeImages(float alpha)
{
    for (engine::Image* image : { fillImage.Get(), containerImage.Get() }) {
        if (image != nullptr)
            engine::Tween::Fade(*image, alpha, kFadeSeconds);
    }
}

void PlayerActionIntract::SetFill(float value)
{
    fill = value;
    if (engine::Image* image = fillImage.Get())
        image->SetFillAmount(value);
}

void PlayerActionIntract::Activate()
{
    isIntractActive = true;
    FadeImages(1.0f);
}

void PlayerActionIntract::OnTriggerEnter(engine::Collider& other)
{
    // The active flag is tested only on entry, so clearing it does not stop a fill already under
    // way.
    if (!other.CompareTag(kPlayerTag) || !isIntractActive)
        return;
    isPlayerInRange = true;
    FadeImages(1.0f);
}

void PlayerActionIntract::Update()
{
    if (!isPlayerInRange)
        return;
    SetFill(fill + fillSpeed * engine::Time::deltaTime());
    if (fill < 1.0f)
        return;
    // Raised before the reset, so subscribers run while the player still counts as in range and
    // the object is on.
    ActionCompleted.Raise();
    isPlayerInRange = false;
    SetFill(0.0f);
    // SetAlpha, not a fade, since the object goes off on the next line.
    SetAlpha(0.0f);
    GetObject().SetActive(false);
}

void PlayerActionIntract::OnTriggerExit(engine::Collider& other)
{
    if (!other.CompareTag(kPlayerTag))
        return;
    isPlayerInRange = false;
    SetFill(0.0f);
    if (disappearImageOnExit)
        FadeImages(0.0f);
}

} // namespace game
