#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Clock.h"

// What every fuzz target shares: the input as text, and the platform services a game component expects, installed
// once per process with nothing saved and everything ready at once.
namespace fuzz {

inline std::string_view AsText(const uint8_t* data, size_t size)
{
    return std::string_view(reinterpret_cast<const char*>(data), size);
}

class Services final {
public:
    Services()
    {
        engine::Random::Seed(1);
        engine::Clock::Set(1767225600);
        prefs = engine::Prefs::OpenInMemory();
        remote = std::make_unique<engine::RemoteVariables>(engine::Readiness::Immediately);
        engine::SdkOptions options;
        options.readiness = engine::Readiness::Immediately;
        sdk = std::make_unique<engine::Sdk>(options);
        engine::Services::Install(prefs.get());
        engine::Services::Install(remote.get());
        engine::Services::Install(sdk.get());
    }

    std::unique_ptr<engine::Prefs> prefs;
    std::unique_ptr<engine::RemoteVariables> remote;
    std::unique_ptr<engine::Sdk> sdk;
};

} // namespace fuzz
