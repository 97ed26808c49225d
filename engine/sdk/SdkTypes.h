#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// When a stand-in service of the publisher SDK reports itself initialised.
enum class Readiness {
    AfterDelay,  // after its delay in seconds of Update time has passed
    Immediately, // already on construction
    Never,       // only when Initialize() is called (tests choose the moment)
};


enum class AdKind {
    Rewarded,
    HighValueRewarded,
    Interstitial,
    HighValueInterstitial,
    Banner,
};
inline constexpr int kAdKindCount = 5;

constexpr bool IsRewardedKind(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::HighValueRewarded; }
constexpr bool IsInterstitialKind(AdKind kind)
{
    return kind == AdKind::Interstitial || kind == AdKind::HighValueInterstitial;
}
std::string_view AdKindName(AdKind kind);

// Whether an ad of a kind can be had: the script of a test, or the fill of a headless run.
struct AdAvailability final {
    enum class Mode {
        Always,       // an ad is ready as soon as loading begins, and again right after each show
        Never,        // no ad ever loads
        AfterSeconds, // an ad is ready this many seconds of Update time after loading begins or the last show
    };
    Mode mode = Mode::Always;
    double seconds = 0.0;

    static AdAvailability Always() { return { Mode::Always, 0.0 }; }
    static AdAvailability Never() { return { Mode::Never, 0.0 }; }
    static AdAvailability AfterSeconds(double s) { return { Mode::AfterSeconds, s }; }
};

// How the next shown full-screen ad ends.
enum class AdOutcome {
    Complete,           // plays its whole time; a rewarded ad then grants its reward, then closes
    CloseWithoutReward, // plays its whole time and closes without a reward (the viewer dismissed it)
    FailToShow,         // does not display: the failed-to-show event instead
};

// The reward record a rewarded ad grants.
struct AdReward final {
    std::string label = "Reward";
    int amount = 1;
};

// What the SDK tells about one ad alongside its events.
struct AdInfo final {
    AdKind kind = AdKind::Rewarded;
    std::string placement;
    std::string adUnitId;
    std::string networkName;
    double revenue = 0.0; // in US dollars; the stand-in earns nothing
};

struct AdError final {
    int code = 0;
    std::string message;
};


enum class AnalyticsKind {
    Design,
    Checkpoint,
    TutorialStepStarted,
    TutorialStepCompleted,
    LevelStarted,
    LevelCompleted,
    LevelFailed,
    GameplayStarted,
    GameplayEnded,
    MenuOpened,
    MenuClosed,
    RewardedAdSuggested,
    ItemObtained,
    ItemConsumed,
    ItemUpgraded,
    ResourceFlow,
    Custom,
    Attribution,
};
// The snake-case name written to the analytics file ("design", "resource_flow", ...).
std::string_view AnalyticsKindName(AnalyticsKind kind);

enum class AdPlacementType { Default, HighValue };
enum class ResourceFlowType { Source, Sink };
enum class FlowReason { Progression, Other };
enum class ItemUpgradeType { Item, Upgrade };

struct AnalyticsParameter final {
    std::string key;
    std::string value;
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// One sent analytics event as recorded. `name` is the event's own name where its kind has one (design, checkpoint,
// menu, custom, attribution) and empty otherwise; everything else is in `parameters`, in the order sent.
struct AnalyticsRecord final {
    uint64_t sequence = 0; // 1 for the first event of the run
    AnalyticsKind kind = AnalyticsKind::Design;
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    // The value of the first parameter with this key, or an empty text.
    std::string_view Parameter(std::string_view key) const
    {
        for (const AnalyticsParameter& p : parameters) {
            if (p.key == key)
                return p.value;
        }
        return {};
    }
};


enum class ConsentPurpose { Analytics, PersonalisedAds };
enum class ConsentStatus { Unknown, Granted, Denied };

} // namespace engine
