/*
 * Runs a hold-to-confirm ring: the trigger callbacks switch the player-in-range flag, and the
 * per-frame update adds to the fill only while that flag is set. A full ring converts the parent
 * customer and then switches this object off. Leaving early throws the progress away, so the hold
 * must be unbroken.
 */
#include "floor/customers/SpecialBlockingCustomer.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "floor/customers/Customer.h"

namespace game {

namespace {
constexpr float kFadeSeconds = 0.2f;
}

ENGINE_REGISTER_COMPONENT(SpecialBlockingCustomer);

void SpecialBlockingCustomer::Describe(engine::ComponentType<SpecialBlockingCustomer>& type)
{
    type.Field("fillImage", &SpecialBlockingCustomer::fillImage)
        .Field("containerImage", &SpecialBlockingCustomer::containerImage);
}

void SpecialBlockingCustomer::Awake()
{
    customer = engine::Ref<Customer>(GetObject().GetComponentInParent<Customer>());
    FadeTo(0.0f, 0.0f);
    fill = 0.0f;
    if (engine::Image* ring = fillImage.Get())
        ring->SetFillAmount(0.0f);
}

void SpecialBlockingCustomer::FadeTo(float alpha, float seconds)
{
    for (engine::Image* image : { fillImage.Get(), containerImage.Get() }) {
        if (image == nullptr)
            continue;
        // A fade still running would go on writing its own alpha over the one requested here.
        engine::Tween::Kill(*image);
        if (seconds <= 0.0f) {
            engine::Color c = image->GetColor();
            c.a = alpha;
            image->SetColor(c);
        } else {
            engine::Tween::Fade(*image, alpha, seconds);
        }
    }
}

void SpecialBlockingCustomer::OnTriggerEnter(engine::Collider& other)
{
    if (!other.CompareTag("Player"))
        return;
    isPlayerInRange = true;
    FadeTo(1.0f, kFadeSeconds);
}

void SpecialBlockingCustomer::OnTriggerExit(engine::Collider& other)
{
    if (!other.CompareTag("Player"))
        return;
    isPlayerInRange = false;
    fill = 0.0f;
    if (engine::Image* ring = fillImage.Get())
        ring->SetFillAmount(0.0f);
    FadeTo(0.0f, kFadeSeconds);
}

void SpecialBlockingCustomer::Update()
{
    if (!isPlayerInRange)
        return;
    // At 0.5 per second, a 0.1 s frame adds 0.05, so 20 such frames fill the ring. Only the drawn
    // amount is capped at 1.
    fill += fillSpeed * GetWorld().DeltaTime();
    if (engine::Image* ring = fillImage.Get())
        ring->SetFillAmount(std::min(fill, 1.0f));
    if (fill < 1.0f)
        return;
    if (Customer* c = customer.Get())
        c->ConvertToNormalCustomer(true);
    // Everything is reset before the object goes inactive, so that the next showing starts with an
    // empty, transparent ring and waits for the player to enter again.
    isPlayerInRange = false;
    fill = 0.0f;
    if (engine::Image* ring = fillImage.Get())
        ring->SetFillAmount(0.0f);
    FadeTo(0.0f, 0.0f);
    GetObject().SetActive(false);
}

} // namespace game
