#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Dropdown;

// One option of an open dropdown list (or, with index -1, the area around it that closes the list).
class DropdownItem final : public Component, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEventData& event) override;

    Ref<Dropdown> owner;
    int index = -1;
};

} // namespace engine
