/*
 * Registers the row's component type and lists its two references by name; the row runs no logic
 * itself.
 */
#include "live/missions/UIQuestRow.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UIQuestRow);

void UIQuestRow::Describe(engine::ComponentType<UIQuestRow>& type)
{
    type.Field("icon", &UIQuestRow::icon).Field("rewardAmount", &UIQuestRow::rewardAmount);
}

} // namespace game
