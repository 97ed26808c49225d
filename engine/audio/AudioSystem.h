#pragma once

#include "engine/audio/AudioCatalogue.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/core/Result.h"
#include "engine/core/Ring.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class VoiceMixer;

// The sound service: the clip catalogue, the mixer, the sources, and a trace of every play and stop. It keeps its
// own time, advanced by Update with the frame's (unscaled) step, so clips end after their length of play.
//
// Content describes clips and mixer groups in one JSON document:
//   {
//     "clips":  { "click": 0.15, "bell": 1.2 },                       // name -> duration in seconds
//     "groups": [ { "name": "Music", "parent": "Master",             // parent optional, default "Master"
//                   "volumeParameter": "MusicVolume" } ]             // optional exposed volume in dB
//   }
class AudioSystem final {
public:
    AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;
    ~AudioSystem();

    AudioCatalogue& Catalogue() { return catalogue; }
    const AudioCatalogue& Catalogue() const { return catalogue; }
    AudioMixer& Mixer() { return mixer; }
    const AudioMixer& Mixer() const { return mixer; }

    // Reads clips and groups from the JSON document above. Broken content is refused as a whole, with a one-line
    // error that names `sourceName` and the member at fault; nothing of it is applied.
    Status LoadJsonText(std::string_view text, std::string_view sourceName);
    Status LoadFile(const std::string& path);

    // A new source; the reference stays valid until RemoveSource or the system's end. Names need not be unique.
    AudioSource& AddSource(std::string name);
    void RemoveSource(const AudioSource& source);
    // The first source of that name, or null.
    AudioSource* FindSource(std::string_view name);
    size_t SourceCount() const { return sources.size(); }

    // Advances every source. Negative or non-finite steps are ignored.
    void Update(double deltaSeconds);
    double Time() const { return static_cast<double>(timeMicros) / 1e6; }

    // The most recent requests, oldest first; at most TraceLimit() are kept.
    const Ring<AudioPlayRecord>& Trace() const { return trace; }
    void ClearTrace() { trace.clear(); }
    // Headless runs that never read the trace can switch it off to save the copies.
    void SetTraceEnabled(bool enabled) { isTraceEnabled = enabled; }
    static constexpr size_t TraceLimit() { return kTraceLimit; }

    // Where what plays is heard: the window attaches its device's voices and detaches them before they go; null (a
    // headless run, a test) keeps the service silent. Attaching starts the own clips that already play.
    void AttachVoices(VoiceMixer* voices);

    // Called by sources.
    void Record(const AudioSource& source, AudioPlayKind kind, std::string_view clip, bool isKnownClip, float volumeScale);

private:
    static constexpr size_t kTraceLimit = 4096;

    AudioCatalogue catalogue;
    AudioMixer mixer;
    std::vector<std::unique_ptr<AudioSource>> sources;
    Ring<AudioPlayRecord> trace { kTraceLimit };
    bool isTraceEnabled = true;
    VoiceMixer* voices = nullptr;
    int64_t timeMicros = 0;
};

} // namespace engine
