#pragma once

#include <string>

namespace engine {

// A sound that content names: sources play clips by name, and the catalogue knows how long each one lasts.
struct AudioClip final {
    std::string name;
    double durationSeconds = 0.0; // Length of one pass; 0 ends at the next update.
};

enum class AudioPlayKind {
    Play,    // The source's own clip started (from the beginning).
    OneShot, // A clip laid over whatever the source plays.
    Stop,    // The source fell silent on request.
};

// One line of the audio trace: what was asked of which source, and how loud it would have been.
struct AudioPlayRecord final {
    double time = 0.0; // Seconds of audio time (the sum of updates) when it was asked.
    std::string source;
    std::string clip;               // Empty for a stop, or when a source played without a clip.
    AudioPlayKind kind = AudioPlayKind::Play;
    bool isKnownClip = false;       // False: the catalogue does not know the clip, so nothing sounded.
    bool isLooping = false;
    float volume = 1.0f;            // Source volume times the one-shot's volume scale, 0..1.
    float gain = 1.0f;              // Linear gain heard: volume, mute and the mixer groups above the source.
    std::string group;              // The source's output group at that moment.
};

} // namespace engine
