#pragma once

#include <cstdint>

namespace game {

// Small helpers of the HUD and of saved moments.
class UIHelper final {
public:
    // Whole seconds from 1970-01-01 00:00:00 UTC to now, the fraction cut off.
    static int64_t GetCurrentTimestamp();
};

} // namespace game
