#pragma once

#include "engine/core/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A tree of named groups, each with a volume in decibels; a source sent to a group is heard through every group up
// to the root "Master". Content exposes group volumes under parameter names ("MusicVolume") that code sets and reads,
// so code never names the groups themselves.
class AudioMixer final {
public:
    static constexpr std::string_view kMasterGroup = "Master";
    // At or below this a group is silent, as a fader all the way down would be.
    static constexpr float kSilentDecibels = -80.0f;

    AudioMixer();

    // Adds a group under an existing parent. Fails on an empty or taken name or an unknown parent.
    Status AddGroup(std::string name, std::string_view parent = kMasterGroup);
    bool HasGroup(std::string_view name) const { return FindGroup(name) >= 0; }

    // Makes a group's volume reachable under a parameter name. Fails on a taken name or an unknown group.
    Status ExposeVolume(std::string parameter, std::string_view group);

    // Sets an exposed volume in decibels. False, changing nothing, for an unknown parameter or a non-finite value.
    bool SetFloat(std::string_view parameter, float decibels);
    // The exposed volume in decibels, or nothing for an unknown parameter. Volumes start at 0 dB.
    std::optional<float> GetFloat(std::string_view parameter) const;

    // Linear gain of a group: the product of its own and its ancestors' volumes. An unknown group (or an empty
    // name) is heard through the root.
    float GroupGain(std::string_view group) const;

    static float DecibelsToGain(float decibels);

private:
    struct Group {
        std::string name;
        int parent = -1;
        float decibels = 0.0f;
    };
    struct Parameter {
        std::string name;
        int group = 0;
    };

    int FindGroup(std::string_view name) const;
    const Parameter* FindParameter(std::string_view name) const;

    std::vector<Group> groups;
    std::vector<Parameter> parameters;
};

} // namespace engine
