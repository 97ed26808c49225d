#pragma once

#include <deque>

#include "core/GameTypes.h"
#include "core/Popup.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Object;
class Text;
} // namespace engine

namespace game {

// The HUD of a restaurant scene and its popup queue.
// FIXME: only the booster timers and the day-start panel that the booster service uses exist so far; nothing
// opens the queued panels yet.
class UIManager final : public engine::Component {
public:
    static inline engine::StaticInstance<UIManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Appends a panel at the tail of the popup queue.
    void AddToPopupQ(Popup popup);
    // Shows or hides the timer of a booster: the speed and capacity boxes, and the night's daylight timer text;
    // other boosters have none.
    void ShowBoosterTimer(BoosterType type, bool active);
    // Queues the new-day panel, not yet shown, stopping the player.
    void ShowDayStartPanel();

    std::deque<Popup> popupQ;

    engine::Ref<engine::Object> speedBoosterTimerBox;
    engine::Ref<engine::Object> capacityBoosterTimerBox;
    engine::Ref<engine::Text> speedBoosterTimerText; // Written by the booster service once a second.
    engine::Ref<engine::Text> capacityBoosterTimerText;
    engine::Ref<engine::Object> dayStartPanel;
};

} // namespace game
