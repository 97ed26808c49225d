#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// First day system: the popup at the day's end. It offers a night of cleaning (customers sent home, a timed night
// booster) for a skip-it ticket, or a rewarded ad when the player holds none; the skip button, shown 2 s after the
// popup, starts the next day at once. Opening it counts the day, whichever the player then picks.
class DayFinishPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DayFinishPanel>& type);

    static constexpr float kSkipButtonDelay = 2.0f;

    void OnEnable() override;

    void OnCleanButtonClicked();
    void OnRewardVideoAd();
    void OnNoThanksButtonClicked();
    void ZoomOut();

    engine::Ref<engine::Object> skipButton; // Skips the night; may be null.

private:
    void EnableSkipButton();
};

} // namespace game
