#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Text;
}

namespace game {

// Runs the day of a restaurant scene: the daylight clock, the closing and the night.
// FIXME: only the daylight timer text that the night booster writes exists so far.
class NightManager final : public engine::Component {
public:
    static inline engine::StaticInstance<NightManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // The daylight clock's text on the HUD; the night booster writes its time left there, minutes and seconds.
    engine::Ref<engine::Text> daylightTimerText;
};

} // namespace game
