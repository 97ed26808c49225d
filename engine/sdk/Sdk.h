#pragma once

#include "engine/core/Event.h"
#include "engine/platform/ServiceTimer.h"
#include "engine/sdk/Ads.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Privacy.h"
#include "engine/sdk/SdkTypes.h"

#include <filesystem>
#include <string>

namespace engine {

struct SdkOptions final {
    std::filesystem::path dataDirectory {}; // where analytics.jsonl goes; empty keeps analytics in memory
    Readiness readiness = Readiness::AfterDelay;
    double readyDelaySeconds = 0.2; // seconds of Update time before the SDK reports itself initialised
    std::string runId {};           // tags analytics lines; empty picks a random one
};

// Stand-in of the publisher's mobile SDK: its initialised flag and event, and the ad, analytics and data-privacy
// services it owns. Ads begin loading when it initialises.
class Sdk final {
public:
    explicit Sdk(SdkOptions options = {});

    // Counts the readiness delay and drives the ads.
    void Update(double unscaledDeltaSeconds);

    // The flag is set before onInitialized is raised, and the event is raised exactly once.
    bool IsInitialized() const { return initialized; }
    // Initialises now, whatever the readiness; does nothing once initialised.
    void Initialize();
    Event<> onInitialized;

    Ads& GetAds() { return ads; }
    const Ads& GetAds() const { return ads; }
    Analytics& GetAnalytics() { return analytics; }
    const Analytics& GetAnalytics() const { return analytics; }
    Privacy& GetPrivacy() { return privacy; }
    const Privacy& GetPrivacy() const { return privacy; }

    // At pause and quit: puts the analytics lines on disk.
    void Flush() { analytics.Flush(); }

private:
    Ads ads;
    Analytics analytics;
    Privacy privacy;
    ServiceTimer readyTimer;
    bool initialized = false;
};

} // namespace engine
