#pragma once

#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Image;
class Light;
class MeshRenderer;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class Block;
class CarpetCleaningHandler;
class OpenClosedPanel;

// Runs the day of a restaurant scene. A daylight bar fills by one day-length share a second; when it is full the
// day ends. With the first day system a popup offers a night of cleaning (a timed night booster) for a ticket or an
// ad; with the second one the restaurant closes by itself: customers go home, up to a tuned number of dirty zone-1
// tables and every carpet must be cleaned, and the restaurant reopens once they are.
//
// Saved: "{0}_DaylightProg" (float, {0} the restaurant's name, default 0) on every tick and every reset. A restart
// during a night starts a day at the saved progress, capped at 0.8, so a restart never ends a day at once.
//
// A day of n seconds ends on its n-th tick exactly: float sums of 1/n drift by a hair either side of 1, so a
// progress within half a share of 1 counts as full (and is written as 1).
//
// A night that finds nothing to clean (no table chosen, no carpet) does not close at all: the next day starts at
// once and the customers stay.
class NightManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<NightManager>& type);
    static inline engine::StaticInstance<NightManager> Instance;

    static constexpr std::string_view kDaylightProgKey = "{0}_DaylightProg";
    // Progress to which a restart and the dusty floor hold the day back.
    static constexpr float kDelayedProgress = 0.8f;

    void Awake() override;
    // Ends a first-system night booster left running from the last scene, then starts the day at the saved progress
    // (capped at 0.8) and the one-second tick.
    void Start() override;
    void OnDestroy() override;

    float DaylightProgress() const { return currentDaylightProgress; }
    void SetDaylightProgress(float value);
    // Share of the day per second: 1 / the day length of the current day count.
    float NightFraction() const;
    // Seconds of the current day: entry CurrentDayCount of "S_DAY_COOLDOWN", the last one repeating; an entry that
    // is not a positive number reads as 900.
    int DayLength() const;
    bool NightPanelInProgress = false; // A day end is being handled; cleared by the day-finish popup and closing.

    // The tick: advances the daylight unless it is night, then checks the day's end.
    void IncreaseDaylight();
    void CheckNight();
    // Starts a day at `progress` (the bar, the light and the water follow over 1 s); night mode off.
    void ResetProgress(float progress);
    // The dusty floor holds the day back: above 0.8 the progress becomes 0.8.
    void DelayProgress();
    // Fills the daylight; the next tick ends the day (a developer button).
    void MakeNight();

    // Second day system.
    void TryCloseTheRestaurant();
    void ChooseTablesToBeCleaned();
    // Hides the indicator of every chosen table that is clean; true when every chosen table and every carpet is.
    bool CheckSelectedBlocksAreCleaned();
    // Every chosen table emptied and washed, every carpet cleaned; the night check reopens within a second.
    void CleanInstantly();
    // 2 s later queues the instant-clean popup, unless the night is over by then.
    void ShowNightInstantCleanPanel();
    // 1 s later asks for the forced interstitial, placement "Default".
    void ShowInterstitial();

    // First day system.
    void ShowDayFinishPanel();
    // Ends the night booster early once every table that cleaners may serve has no trash.
    void CheckAllBlockesHasNoTrash();

    void DayUI();
    void NightUI();

    bool IsClosed() const { return isClosed; }
    const std::vector<engine::Ref<Block>>& SelectedBlocks() const { return selectedBlocksToBeCleanedAtNight; }

    engine::Ref<engine::Light> outdoorLight;         // The scene's outdoor light; may be null.
    engine::Ref<engine::MeshRenderer> upWaterMat;    // Water whose alpha follows the daylight; may be null.
    std::vector<engine::Ref<CarpetCleaningHandler>> carpetCleaningHandlers; // The night carpets; may be empty.
    engine::Ref<OpenClosedPanel> restaurantOpenClosedPanel; // The open/closed sign; may be null.
    engine::Ref<engine::Object> nightInstantCleanPanel;     // The instant-clean popup; may be null.
    engine::Ref<engine::Image> daylightProgress;            // The daylight bar; may be null.
    engine::Ref<engine::Object> sunIcon;                    // May be null.
    engine::Ref<engine::Object> moonIcon;                   // May be null.
    engine::Ref<engine::Image> boxBg;                       // The bar's background; may be null.
    // The first system's night booster writes its time left here, minutes and seconds; may be null.
    engine::Ref<engine::Text> daylightTimerText;
    engine::Ref<engine::Object> progressBox;                // The bar's frame; may be null.
    engine::Color dayBgColor { 1.0f, 0.85f, 0.3f, 1.0f };
    engine::Color nightBgColor { 0.15f, 0.2f, 0.45f, 1.0f };
    // A dark screen-wide veil over the floor whose alpha follows the outdoor light, so the evening and the night
    // read darker; may be null. Alpha 0 at full light, kNightShadeAlpha at the night's dimmest light.
    engine::Ref<engine::Image> nightShade;
    static constexpr float kNightShadeAlpha = 0.55f;

private:
    engine::Routine DaylightTick();
    engine::Routine _ShowDayFinishPanel();
    engine::Routine CloseTheRestaurant();
    engine::Routine NightCheck();
    engine::Routine EarlyNightEnd();
    bool BoostersHoldTheDay() const;
    void CapTheDust() const;
    void ShowSign();
    void ApplyDaylight(float progress, float seconds);
    void Reopen();
    bool HasNightWork() const;
    const std::string& SaveKey() const;

    float currentDaylightProgress = 0.0f;
    float originalOutdoorLightIntensity = 1.0f;
    // Where the lights, the water and the night shade go from and to in the daylight blend under way.
    struct DaylightBlend {
        float lightFrom = 0.0f, lightTo = 0.0f;
        float waterFrom = 0.0f, waterTo = 0.0f;
        float shadeFrom = 0.0f, shadeTo = 0.0f;
    } blend;
    std::vector<engine::Ref<Block>> selectedBlocksToBeCleanedAtNight;
    engine::RoutineHandle nightCheck;
    engine::RoutineHandle earlyEnd;
    bool isClosed = false;
};

} // namespace game
