#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <typename T>
class ComponentType;
class Object;
class Text;

// A choice among text options: the caption shows the chosen one; a click opens the list of options below the
// dropdown (over everything else on its canvas), a click on an option chooses it and closes the list, and a click
// anywhere else closes it without a change.
class Dropdown final : public Selectable, public PointerClickHandler {
public:
    static void Describe(ComponentType<Dropdown>& type);
    void Start() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEventData& event) override;

    int Value() const { return value; }
    // Clamped to the options; raises onValueChanged when it changes.
    void SetValue(int newValue);
    void SetValueWithoutNotify(int newValue);
    const std::vector<std::string>& Options() const { return options; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    // Writes the chosen option's text into the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list.Get() != nullptr; }
    // The option objects of the open list, in order (empty while closed).
    std::vector<Object*> ItemObjects() const;
    // Called by the list's items: an index chooses that option, -1 (the area around the list) only closes it.
    void Choose(int index);

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> captionText;        // May be null.
    float itemHeight = 0.0f;      // Canvas units per option; 0 uses the dropdown's own height.
    Color listColor { 1, 1, 1, 1 };
    float listBorder = 0.0f;      // Canvas units of frame drawn around the open list; 0 draws none.
    Color listBorderColor { 0.6f, 0.6f, 0.6f, 1 };
    Color itemTextColor { 0.1f, 0.1f, 0.1f, 1 };
    Color chosenItemColor { 0.85f, 0.9f, 1.0f, 1 };
    Event<int> onValueChanged;

private:
    int Clamp(int v) const;

    Ref<Object> list;
    Ref<Object> blocker;
};

} // namespace engine
