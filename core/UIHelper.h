#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Object;
}

namespace game {

class PopupText;

// The small shared operations of the HUD: the cost-label number display, durations, the current Unix time and the
// floating notices (short texts that rise and fade, such as "+$2.5K" or "no ad available"). Everything is static;
// the notices need Init to have run in the current scene (the HUD's start does it), else they are not shown.
class UIHelper final {
public:
    // How a notice moves before it goes.
    enum class PopupMode { Normal = 0, WithSlideUp, ZoomOutIn, MoveUp };
    // The layout of a duration.
    enum class TimeFormat { HourMinSec = 0, HourMin, MinSec, DayHour };

    // The notice template ("NotifyText", a text carrying a PopupText) for both kinds of notices, and the HUD's
    // notify canvas as their parent.
    static void Init();
    // The same with another template and parent.
    static void Init(engine::Object* parent, std::string_view prefabName);

    // A notice of the text in that mode, lasting 0.8 s before its fade, under the notify canvas where the template
    // places it. Returns it, or null when it is not shown.
    static game::PopupText* Notify(std::string_view text, PopupMode mode);
    static game::PopupText* Notify(std::string_view text, float delay, float scale, PopupMode mode);
    // A green rising notice of a grant, 1.5 s before its fade, at scale 0.8: "+$" and the coins in the HUD's number
    // display, or "+" and the skip-it tickets.
    static game::PopupText* NotifyMoney(int value);
    static game::PopupText* NotifySkipit(int value);
    // A text from the popup template in that mode, moved to a world position. The colour is not applied.
    static game::PopupText* PopupText(
        std::string_view text, engine::Vec3 worldPosition, std::optional<engine::Color> color, PopupMode mode);

    // Splits at the delimiter (empty pieces kept) and keeps, in order, the pieces that read as 32-bit integers.
    static std::vector<int> ConvertStrToIntArray(std::string_view text, char delimiter);
    // Whole seconds from 1970-01-01 00:00:00 UTC to now, the fraction cut off.
    static int64_t GetCurrentTimestamp();
    // A duration for display, each number with at least two digits: HourMinSec "01:01:01", HourMin "01h 01m",
    // MinSec "02:05", DayHour "01d 01h". Hours are those within the day and minutes those within the hour; whole
    // days show only in DayHour. The remainders keep the sign of a negative duration (-1 s in MinSec is "-01:-01").
    static std::string GetTimeString(float seconds, TimeFormat format);
    // The cost labels' number display: a whole number below 1,000, then at most two decimals with "K", "M", "B",
    // "T" or "Qd", and from 1e18 the whole number with "Zil" (999.6 shows 1000, 1250 shows 1.25K).
    static std::string NumberToDisplayText(double num);

    static inline engine::TemplateRef notifyTextPrefab;        // Template of the Notify notices.
    static inline engine::TemplateRef popupTextPrefab;         // Template of the PopupText texts.
    static inline engine::Ref<engine::Object> parentTransform; // Parent of every notice; null before Init.

private:
    static game::PopupText* MakeNotice(const engine::TemplateRef& prefab);
};

} // namespace game
