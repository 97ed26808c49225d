/*
 * Passes a left click to the owning dropdown, while it exists, as an index.
 */
#include "engine/ui/DropdownItem.h"

#include "engine/ui/Dropdown.h"

namespace engine {

void DropdownItem::OnPointerClick(const PointerEventData& event)
{
    if (event.button != 0)
        return;
    if (Dropdown* d = owner.Get())
        d->Choose(index);
}

} // namespace engine
