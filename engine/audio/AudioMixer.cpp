/*
 * Holds a tree of volume groups in a flat list, each naming its parent by index, with parameters
 * as outside handles to a group's level. Levels are stored in decibels and become a linear gain
 * only when GroupGain walks from a group up to the root.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

namespace engine {

AudioMixer::AudioMixer()
{
    // The master sits at index 0, and its parent of -1 ends the walk in GroupGain.
    groups.push_back(Group { std::string(kMasterGroup), -1, 0.0f });
}

Status AudioMixer::AddGroup(std::string name, std::string_view parent)
{
    if (name.empty())
        return Status::Error("mixer group without a name");
    if (FindGroup(name) >= 0)
        return Status::Error("mixer group '" + name + "' already exists");
    // A parent has to exist first, so its index is lower than the child's and the tree cannot hold
    // a cycle.
    const int parentIndex = FindGroup(parent);
    if (parentIndex < 0)
        return Status::Error("mixer group '" + name + "' has an unknown parent '" + std::string(parent) + "'");
    groups.push_back(Group { std::move(name), parentIndex, 0.0f });
    return Status::Ok();
}

Status AudioMixer::ExposeVolume(std::string parameter, std::string_view group)
{
    if (parameter.empty())
        return Status::Error("mixer parameter without a name");
    if (FindParameter(parameter) != nullptr)
        return Status::Error("mixer parameter '" + parameter + "' already exists");
    const int groupIndex = FindGroup(group);
    if (groupIndex < 0)
        return Status::Error("mixer parameter '" + parameter + "' names an unknown group '" + std::string(group) + "'");
    // The stored index stays valid because groups are only ever appended.
    parameters.push_back(Parameter { std::move(parameter), groupIndex });
    return Status::Ok();
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels)
{
    const Parameter* p = FindParameter(parameter);
    if (p == nullptr || !std::isfinite(decibels))
        return false;
    groups[static_cast<size_t>(p->group)].decibels = decibels;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const
{
    const Parameter* p = FindParameter(parameter);
    if (p == nullptr)
        return std::nullopt;
    return groups[static_cast<size_t>(p->group)].decibels;
}

float AudioMixer::GroupGain(std::string_view group) const
{
    // An unknown group plays at the master's gain.
    int index = FindGroup(group);
    if (index < 0)
        index = 0;
    // Gains multiply along the way up: -20 dB under a master at -6 dB gives 0.1 x 0.501, about
    // 0.05.
    float gain = 1.0f;
    for (; index >= 0; index = groups[static_cast<size_t>(index)].parent)
        gain *= DecibelsToGain(groups[static_cast<size_t>(index)].decibels);
    return gain;
}

float AudioMixer::DecibelsToGain(float decibels)
{
    // A floor with an exact zero, which also silences all groups below this one.
    if (decibels <= kSilentDecibels)
        return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

int AudioMixer::FindGroup(std::string_view name) const
{
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

const AudioMixer::Parameter* AudioMixer::FindParameter(std::string_view name) const
{
    for (const Parameter& p : parameters) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

} // namespace engine
