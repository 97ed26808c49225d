#pragma once

#ifdef TIDYTABLES_DEVELOPER

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}

namespace game {

// A developer panel that plays haptic patterns from the numbers typed into its fields. Only in developer builds,
// and there only in a tester's own scene with its five fields: the developer panels the HUD fills in code leave it
// out, so no shipped scene carries it.
class HapticTest final : public engine::Component {
public:
    static void Describe(engine::ComponentType<HapticTest>& type);

    // Plays an emphasis tap with em1 (amplitude) and em2 (frequency); nothing when a field holds no number.
    void PlayEmphasis();
    // Plays a constant pattern with const1 (amplitude), const2 (frequency) and const3 (seconds).
    void PlayConstant();

    // A decimal number filling the whole text, or nothing.
    static std::optional<float> ParseNumber(std::string_view text);

    engine::Ref<engine::Text> em1, em2, const1, const2, const3;
};

} // namespace game

#endif
