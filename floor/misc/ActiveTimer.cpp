/*
 * Counts up from zero each time the object is enabled and draws the remaining share on the bar,
 * until the object switches itself off.
 */
#include "floor/misc/ActiveTimer.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ActiveTimer);

void ActiveTimer::Describe(engine::ComponentType<ActiveTimer>& type)
{
    type.Field("activeTime", &ActiveTimer::activeTime).Field("progress", &ActiveTimer::progress);
}

void ActiveTimer::OnEnable()
{
    timer = 0.0f;
    if (engine::Image* bar = progress.Get())
        bar->SetFillAmount(1.0f);
}

void ActiveTimer::Update()
{
    timer += engine::Time::deltaTime();
    // Keeps the division valid when activeTime is zero or negative. With 20 s set, 5 s elapsed
    // leaves the bar at 0.75.
    const float total = activeTime > 0 ? static_cast<float>(activeTime) : 1.0f;
    if (engine::Image* bar = progress.Get())
        bar->SetFillAmount(1.0f - timer / total);
    if (timer > static_cast<float>(activeTime))
        GetObject().SetActive(false);
}

void ActiveTimer::OnDisable()
{
    if (engine::Image* bar = progress.Get())
        bar->SetFillAmount(1.0f);
}

} // namespace game
