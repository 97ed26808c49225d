#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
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

// One parameter of an analytics event: views of texts that live in the sender's call, or in the record that keeps
// them.
struct AnalyticsParameter final {
    std::string_view key;
    std::string_view value;
    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// The parameters of a kept record, in the order sent.
class AnalyticsParameterList final {
public:
    AnalyticsParameterList() = default;
    AnalyticsParameterList(const AnalyticsParameter* firstIn, size_t countIn)
        : first(firstIn)
        , count(countIn)
    {
    }

    const AnalyticsParameter* begin() const { return first; }
    const AnalyticsParameter* end() const { return first + count; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    const AnalyticsParameter& operator[](size_t i) const { return first[i]; }
    // An index past the end is a mistake of the caller (asserted); it reads as an empty parameter otherwise.
    const AnalyticsParameter& at(size_t i) const;
    const AnalyticsParameter& front() const { return at(0); }

    friend bool operator==(const AnalyticsParameterList& a, const std::vector<AnalyticsParameter>& b)
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    const AnalyticsParameter* first = nullptr;
    size_t count = 0;
};

// One sent analytics event as recorded. `name` is the event's own name where its kind has one (design, checkpoint,
// menu, custom, attribution) and empty otherwise; everything else is in `parameters`, in the order sent.
//
// A record keeps its texts in its own few hundred bytes, so that keeping an event allocates nothing; only an event
// with unusually long texts or many parameters spills to the heap. `name` and `parameters` view that storage: they
// are valid as long as the record is, and a copy views its own.
class AnalyticsRecord final {
public:
    static constexpr size_t kInlineTextBytes = 256;
    static constexpr size_t kInlineParameters = 8;

    AnalyticsRecord() = default;
    AnalyticsRecord(const AnalyticsRecord& other);
    AnalyticsRecord& operator=(const AnalyticsRecord& other);
    ~AnalyticsRecord() = default;

    // Replaces what the record holds. The texts are copied, so the views passed in may die after the call.
    void Assign(uint64_t sequenceIn, AnalyticsKind kindIn, std::string_view nameIn,
        std::span<const AnalyticsParameter> parametersIn);

    // The value of the first parameter with this key, or an empty text.
    std::string_view Parameter(std::string_view key) const
    {
        for (const AnalyticsParameter& p : parameters) {
            if (p.key == key)
                return p.value;
        }
        return {};
    }

    uint64_t sequence = 0; // 1 for the first event of the run
    AnalyticsKind kind = AnalyticsKind::Design;
    std::string_view name {};
    AnalyticsParameterList parameters {};

private:
    bool Holds(std::string_view text) const;

    // Written before it is read: the record keeps the size of what it holds in `name` and `parameters`.
    char inlineText[kInlineTextBytes];
    AnalyticsParameter inlineParameters[kInlineParameters] {};
    // Used only by an event too big for the inline storage; empty (and holding no memory) otherwise.
    std::string spilledText {};
    std::vector<AnalyticsParameter> spilledParameters {};
};

enum class ConsentPurpose { Analytics, PersonalisedAds };
enum class ConsentStatus { Unknown, Granted, Denied };

} // namespace engine
