#pragma once

#include <cstdint>

namespace game {

// Small helpers of the HUD and of saved moments.
class UIHelper final {
public:
    // Whole seconds from 1970-01-01 00:00:00 UTC to now, the fraction cut off.
    static int64_t GetCurrentTimestamp();
    // Floating notices of a grant: "+$" and the coins in the number display, or "+" and the tickets. They change no
    // state, and none is drawn yet.
    static void NotifyMoney(int value);
    static void NotifySkipit(int value);
};

} // namespace game
