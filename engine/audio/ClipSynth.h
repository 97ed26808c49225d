#pragma once

#include <string_view>
#include <vector>

namespace engine {

// Samples a clip is heard as: mono, at the synthesiser's sample rate, -1..1.
struct SynthesizedClip final {
    std::vector<float> samples;
    // The samples are one bar of a longer clip (the music): they repeat for as long as the clip plays.
    bool repeats = false;
};

// Makes the game's sounds from their catalogue names, so the window has something to play without any recorded
// file: a coin is two bright pips, a click a short tick, footsteps soft thumps, washing and vacuuming filtered
// noise, the music a quiet four-bar tune that repeats. Names the synthesiser has no recipe for get a soft blip
// whose pitch follows the name, so every clip sounds and no two unknown clips sound alike. The result is the same
// on every run: noise comes from a generator seeded by the name, never from the game's own random numbers.
class ClipSynth final {
public:
    static constexpr int kSampleRate = 22050;

    // The clip's samples for `seconds` of play (a repeating clip holds one bar, at most that long). Never louder
    // than 0.5, so that a few clips at once stay clear of clipping.
    static SynthesizedClip Render(std::string_view clipName, double seconds);
};

} // namespace engine
