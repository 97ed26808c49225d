/*
 * Counts clicks into a label and a bar that wraps round; enabling hooks the button to AddClick,
 * and disabling unhooks it again.
 */
#include "engine/app/DemoClickCounter.h"

#include <cmath>
#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(DemoClickCounter);

void DemoClickCounter::Describe(ComponentType<DemoClickCounter>& type)
{
    type.Field("button", &DemoClickCounter::button).Field("label", &DemoClickCounter::label);
    type.Field("bar", &DemoClickCounter::bar).Field("step", &DemoClickCounter::step);
    type.Method("AddClick", &DemoClickCounter::AddClick);
}

void DemoClickCounter::OnEnable()
{
    if (Button* b = button.Get())
        listening = b->AddListener([this] { AddClick(); }, Liveness());
    // Shown here too, so the label reads the current count before the first click.
    Show();
}

void DemoClickCounter::OnDisable()
{
    if (Button* b = button.Get())
        b->RemoveListener(listening);
    listening = {};
}

void DemoClickCounter::AddClick()
{
    ++clicks;
    if (Image* image = bar.Get()) {
        // With a step of 0.4 the bar goes 0.4, 0.8, and then 1.2 wraps to 0.4, not to 0.
        float next = image->FillAmount() + step;
        // A full bar starts again; the small slack absorbs float steps that land a hair under 1.
        image->SetFillAmount(next > 1.0f + 1e-4f ? step : next);
    }
    Show();
}

void DemoClickCounter::Show()
{
    if (Text* text = label.Get())
        text->SetText("Clicks: " + std::to_string(clicks));
}

} // namespace engine
