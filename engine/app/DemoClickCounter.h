#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

template <typename T>
class ComponentType;
class Button;
class Image;
class Text;

// The engine demo's button panel: each click of the button counts in the text and moves the bar on by a step,
// starting again from empty once it is full.
class DemoClickCounter final : public Component {
public:
    static void Describe(ComponentType<DemoClickCounter>& type);
    void OnEnable() override;
    void OnDisable() override;

    void AddClick();
    int Clicks() const { return clicks; }

    Ref<Button> button; // May be null (the counter then only counts AddClick calls).
    Ref<Text> label;    // Shows "Clicks: N"; may be null.
    Ref<Image> bar;     // Fill moves on by `step`; may be null.
    float step = 0.1f;  // Fill per click.

private:
    void Show();

    int clicks = 0;
    SubscriptionId listening;
};

} // namespace engine
