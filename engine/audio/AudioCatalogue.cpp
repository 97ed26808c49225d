/*
 * Keeps clips in a map by name and refuses bad ones on entry; replacing a clip changes what an
 * earlier Find result points to.
 */
#include "engine/audio/AudioCatalogue.h"

#include <cmath>

namespace engine {

Status AudioCatalogue::Add(std::string name, double durationSeconds)
{
    if (name.empty())
        return Status::Error("audio clip without a name");
    if (!std::isfinite(durationSeconds) || durationSeconds < 0.0)
        return Status::Error("audio clip '" + name + "' has a negative or non-finite duration");
    // Copies the name, which is still needed as the key below.
    AudioClip clip { name, durationSeconds };
    clips.insert_or_assign(std::move(name), std::move(clip));
    return Status::Ok();
}

const AudioClip* AudioCatalogue::Find(std::string_view name) const
{
    auto it = clips.find(name);
    return it == clips.end() ? nullptr : &it->second;
}

} // namespace engine
