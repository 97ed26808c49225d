/*
 * Polls the front pile's count every frame and rewrites the tag only when that number changes.
 */
#include "floor/stacks/CarryLoadHint.h"

#include <string>

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "floor/stacks/FrontStackManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CarryLoadHint);

void CarryLoadHint::Awake()
{
    // Replaces the -1 start value, so the first Update redraws the tag only if something is
    // already carried.
    Show(0);
}

void CarryLoadHint::Update()
{
    const FrontStackManager* front = FrontStackManager::Instance.Get();
    const int items = front != nullptr ? front->GetCurrentStackCount() : 0;
    if (items != shownItems)
        Show(items);
}

void CarryLoadHint::Show(int itemCount)
{
    shownItems = itemCount;
    engine::Object::Visual& visual = GetObject().visual;
    visual.shape = itemCount > 0 ? "rounded" : "";
    visual.label = itemCount == 1 ? "1 item" : std::to_string(itemCount) + " items";
}

} // namespace game
