#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The run-long sound service and the named clips every other part plays.
// FIXME: only what the HUD calls exists so far; sources, settings and the mixer come with the audio work.
class AudioManager final : public engine::Component {
public:
    static inline engine::StaticInstance<AudioManager> Instance;

    void Awake() override;
    void OnDestroy() override;

    // Plays a clip once on the effects source. Silent for now.
    void PlaySFX(std::string_view clip);

    // The named clips, by catalogue name.
    std::string click = "click";
    std::string newItem2 = "newItem2";
};

} // namespace game
