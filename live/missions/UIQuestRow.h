#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// One upcoming mission in the missions panel's list: the icon of what it pays and how much.
class UIQuestRow final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UIQuestRow>& type);

    engine::Ref<engine::Image> icon;        // Reward-type icon. May be null.
    engine::Ref<engine::Text> rewardAmount; // The reward in the HUD's number display. May be null.
};

} // namespace game
