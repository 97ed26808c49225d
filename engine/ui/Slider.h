#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UITypes.h"

namespace engine {

template <typename T>
class ComponentType;
class UIRect;

// A value between a minimum and a maximum that the player sets by pressing or dragging along the slider. The fill
// rectangle stretches from the start to the value and the handle stands at the value (both anchored in their
// parent, so they follow the slider's size).
class Slider final : public Selectable, public DragHandler {
public:
    static void Describe(ComponentType<Slider>& type);
    void Start() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    bool UsesDragThreshold() const override { return false; }

    float Value() const { return value; }
    // Clamped to the range (and rounded with wholeNumbers); raises onValueChanged when it changes.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    float value = 0.0f;
    SliderDirection direction = SliderDirection::LeftToRight;
    Ref<UIRect> fillRect;   // May be null.
    Ref<UIRect> handleRect; // May be null.
    Event<float> onValueChanged;

private:
    float Clamp(float v) const;
    void SetFromPointer(const PointerEventData& event);
    void UpdateVisuals();
};

} // namespace engine
