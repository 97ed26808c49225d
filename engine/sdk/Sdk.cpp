/*
 * Initialises once, by the delay counted in Update or by a direct call, and starts the ads loading
 * before listeners hear of it.
 */
#include "engine/sdk/Sdk.h"

#include <utility>

namespace engine {

Sdk::Sdk(SdkOptions options)
    : analytics(options.dataDirectory, std::move(options.runId))
{
    if (options.readiness == Readiness::Immediately)
        Initialize();
    else if (options.readiness == Readiness::AfterDelay)
        readyTimer.Start(options.readyDelaySeconds);
}

void Sdk::Update(double unscaledDeltaSeconds)
{
    if (!initialized && readyTimer.Advance(unscaledDeltaSeconds))
        Initialize();
    // Runs after a possible Initialize, so the ads get the full delta of the very update in which
    // they begin loading.
    ads.Update(unscaledDeltaSeconds);
}

void Sdk::Initialize()
{
    if (initialized)
        return;
    readyTimer.Stop();
    initialized = true;
    ads.BeginLoading();
    onInitialized.Raise();
}

} // namespace engine
