#pragma once

#include "engine/audio/AudioTypes.h"
#include "engine/core/Result.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// The clips that content makes available, by name. Playing a name the catalogue does not know plays nothing; the
// trace records it as unknown, so a misspelt clip shows up in tests instead of going silent unnoticed.
class AudioCatalogue final {
public:
    // Adds or replaces a clip. Fails on an empty name or a negative or non-finite duration.
    Status Add(std::string name, double durationSeconds);
    const AudioClip* Find(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    size_t Count() const { return clips.size(); }
    // Every clip, in no particular order.
    template <typename Visit>
    void ForEach(Visit visit) const
    {
        for (const auto& [name, clip] : clips)
            visit(clip);
    }

private:
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
    };
    std::unordered_map<std::string, AudioClip, NameHash, std::equal_to<>> clips;
};

} // namespace engine
