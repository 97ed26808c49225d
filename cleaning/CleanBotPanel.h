#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class Text;
struct AdInfo;
struct AdReward;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The popup the clean bot's station queues on a dusty floor: a bot run for a skip-it ticket or a rewarded ad
// ("CleanBot"), and, when the dust is nearly full, the hand cleaning instead. Each button also asks for the
// clean-bot upgrade hint (CheckForTut).
class CleanBotPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanBotPanel>& type);

    void OnEnable() override;
    void OnDisable() override;

    void OnAutomatic();
    void OnManual();
    void OnNoThanks();
    void OnRewardAd(const engine::AdReward& reward, const engine::AdInfo& ad);
    // Bound to the panel's buttons: a player who has met the clean bot is pointed at its upgrades, until that hint
    // has been done once.
    void CheckForTut();

    engine::Ref<engine::Object> btnManual;   // The hand-cleaning button; may be null.
    engine::Ref<engine::Object> btnNoThanks; // The close button; may be null.
    engine::Ref<engine::Text> activeTimeText; // The run length in minutes; may be null.

private:
    void Hide();
};

} // namespace game
