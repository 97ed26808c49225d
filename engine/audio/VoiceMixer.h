#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/ClipSynth.h"

namespace engine {

// What an audio device plays: the clips' samples by name, and the voices sounding now, each a clip started on a
// source. The game side starts and stops voices and keeps each source's gain and looping as the simulation has them;
// the device side asks for the next block of samples, summed and clamped to -1..1. The two sides may be different
// threads: every call takes the mixer's lock for a short, allocation-free moment (Start may allocate while the
// voice list grows to its limit).
class VoiceMixer final {
public:
    using SourceKey = uintptr_t;
    // At most this many voices at once; the oldest gives way, as on a real device.
    static constexpr size_t kMaxVoices = 48;

    VoiceMixer() { voices.reserve(kMaxVoices); }

    // Adds or replaces the samples of a clip.
    void SetClip(std::string name, SynthesizedClip clip);
    bool HasClip(std::string_view name) const;
    size_t ClipCount() const;

    // A clip starts on a source: its own clip (replacing the source's previous own voice; an unknown clip leaves it
    // silent) or a one-shot laid over it. `scale` multiplies the source's gain for this voice.
    void Start(SourceKey source, std::string_view clip, float scale, bool isOwnClip);
    // Every voice of the source ends.
    void StopSource(SourceKey source);
    // The source's state as of the last simulation step: the gain it is heard with, whether its own clip loops and
    // whether it still plays (when not, its own voice ends, so a repeating clip cannot outlast its source).
    void SetSource(SourceKey source, float gain, bool isLooping, bool isClipPlaying);

    // Writes the next `frames` samples into `out`, advancing every voice; voices at their end leave.
    void Mix(float* out, size_t frames);
    size_t VoiceCount() const;

private:
    struct Voice {
        SourceKey source = 0;
        const SynthesizedClip* clip = nullptr;
        size_t position = 0;
        float scale = 1.0f;
        bool isOwnClip = false;
        uint64_t started = 0;
    };
    struct SourceState {
        float gain = 1.0f;
        bool isLooping = false;
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view text) const { return std::hash<std::string_view> {}(text); }
    };

    const SourceState* FindSource(SourceKey key) const;

    mutable std::mutex lock;
    std::unordered_map<std::string, std::unique_ptr<SynthesizedClip>, NameHash, std::equal_to<>> clips;
    std::vector<Voice> voices;
    std::vector<std::pair<SourceKey, SourceState>> sources;
    uint64_t startCount = 0;
};

} // namespace engine
