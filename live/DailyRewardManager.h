#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace game {

// The 7-day daily reward.
// FIXME: only the opening of its popup exists so far; the days and claims come with the live features.
class DailyRewardManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DailyRewardManager>& type);
    static inline engine::StaticInstance<DailyRewardManager> instance;

    void Awake() override;
    void OnDestroy() override;

    // Queues the daily-reward popup on the HUD, not yet shown, stopping the player.
    void OpenRewardPopup();

    engine::Ref<engine::Object> rewardPopup; // The popup; may be null.
};

} // namespace game
