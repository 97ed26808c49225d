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

class BattlePassPanel;

// The first-reward hint over the reward track: it shows level 1's free reward and takes it with one press, after
// which it goes for good.
class GetBattlePassRewardPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<GetBattlePassRewardPanel>& type);

    // The first showing copies level 1's free icon and amount from the track's first row.
    void OnEnable() override;

    // Takes level 1's free reward and removes the hint.
    void OnGetClicked();

    engine::Ref<engine::Image> imgFreeIcon; // May be null.
    engine::Ref<engine::Text> txtFreeAmount;
    engine::Ref<BattlePassPanel> btPanel; // The reward track whose first row this points at.

private:
    bool isFilled = false;
};

} // namespace game
