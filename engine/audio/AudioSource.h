#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioSystem;

// A player of clips at one place in the game: its own clip (played from the beginning, once or looping) and any
// number of one-shots laid over it. Nothing is heard; the source keeps time through its system's updates and writes
// every request to the system's trace, so tests can tell what played, when, and how loud.
class AudioSource final {
public:
    // Sources are made by AudioSystem::AddSource, which owns them.
    AudioSource(AudioSystem& system, std::string name);
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    const std::string& Name() const { return name; }

    // Starts `clip` from the beginning, replacing what the source's own clip was doing; one-shots go on. An empty
    // or unknown clip plays nothing (the trace says so) and leaves the source's own clip stopped.
    void Play();
    // Plays a clip once over whatever the source plays. `volumeScale` multiplies the source volume (0..1).
    void PlayOneShot(std::string_view clipName, float volumeScale = 1.0f);
    // Silences the source: its own clip and every one-shot.
    void Stop();

    // True while its own clip or any one-shot is still sounding. A clip stops after its duration (divided by the
    // pitch) of update time unless the source loops.
    bool IsPlaying() const { return isClipPlaying || !oneShots.empty(); }
    // True while the source's own clip (not a one-shot) plays.
    bool IsClipPlaying() const { return isClipPlaying; }
    // Seconds into the source's own clip, 0 when it is not playing.
    double PlaybackSeconds() const { return isClipPlaying ? static_cast<double>(clipElapsedMicros) / 1e6 : 0.0; }
    // The linear gain the source would be heard with now (volume, mute, mixer groups).
    float Gain(float volumeScale = 1.0f) const;

    // Called by the system with update time.
    void Update(double deltaSeconds);

    std::string clip;        // The source's own clip, by catalogue name; empty: none.
    bool isLooping = false;  // The own clip starts over at its end; read live, so switching it off ends at the next end.
    float volume = 1.0f;     // 0..1; values outside are clamped when heard.
    float pitch = 1.0f;      // Playback speed: a clip lasts its duration divided by |pitch| (at most 3); 0 holds it.
    bool isMuted = false;    // Plays and keeps time, silently.
    std::string outputGroup; // Mixer group the source is heard through; empty or unknown: the root group.

private:
    // Play time is counted in whole microseconds, like engine time, so a 0.3 s clip played in 0.01 s steps ends
    // on exactly the 30th step instead of wherever rounding drift puts it.
    struct Voice {
        int64_t durationMicros = 0;
        int64_t elapsedMicros = 0;
    };
    // Oldest one-shots give way beyond this, as a real voice limit would.
    static constexpr size_t kMaxOneShots = 16;

    AudioSystem& system;
    std::string name;
    bool isClipPlaying = false;
    int64_t clipDurationMicros = 0;
    int64_t clipElapsedMicros = 0;
    std::vector<Voice> oneShots;
};

} // namespace engine
