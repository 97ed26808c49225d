#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <typename T>
class ComponentType;
class Graphic;

// An on/off switch: a click flips it and tells the listeners the new state; its check graphic is shown while on.
class Toggle final : public Selectable, public PointerClickHandler {
public:
    static void Describe(ComponentType<Toggle>& type);
    void Start() override;
    void OnPointerClick(const PointerEventData& event) override;

    bool IsOn() const { return isOn; }
    // Raises onValueChanged when the state changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    bool isOn = false;
    Ref<Graphic> graphic; // Shown while on; may be null.
    Event<bool> onValueChanged;

private:
    void ShowGraphic();
};

} // namespace engine
