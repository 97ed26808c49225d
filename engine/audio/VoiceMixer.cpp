/*
 * Mixes the sounding clips into blocks of one float per frame. Start turns a named clip into a
 * voice, SetSource keeps the gain and looping of its source, and Mix reads both for each block,
 * moves the voices on and drops those that have ended. Voices point straight at samples owned by
 * the clip map, so a clip may change only after its voices are gone. The public methods take the
 * same non-recursive lock, so FindSource takes none and expects its caller to hold it.
 */
#include "engine/audio/VoiceMixer.h"

#include <algorithm>

namespace engine {

void VoiceMixer::SetClip(std::string name, SynthesizedClip clip)
{
    std::lock_guard guard(lock);
    auto it = clips.find(name);
    if (it != clips.end()) {
        // Voices hold the old samples: they end with them.
        std::erase_if(voices, [&](const Voice& v) { return v.clip == it->second.get(); });
        *it->second = std::move(clip);
        return;
    }
    clips.emplace(std::move(name), std::make_unique<SynthesizedClip>(std::move(clip)));
}

bool VoiceMixer::HasClip(std::string_view name) const
{
    std::lock_guard guard(lock);
    return clips.find(name) != clips.end();
}

size_t VoiceMixer::ClipCount() const
{
    std::lock_guard guard(lock);
    return clips.size();
}

void VoiceMixer::Start(SourceKey source, std::string_view clipName, float scale, bool isOwnClip)
{
    std::lock_guard guard(lock);
    if (isOwnClip)
        std::erase_if(voices, [&](const Voice& v) { return v.source == source && v.isOwnClip; });
    auto it = clips.find(clipName);
    // An empty clip never becomes a voice: Mix sends a looping voice back to position 0 and reads
    // there at once, so it needs at least one sample.
    if (it == clips.end() || it->second->samples.empty())
        return;
    // The lowest start number marks the oldest voice. Making room before the push keeps the list
    // within the 48 entries reserved by the constructor.
    if (voices.size() >= kMaxVoices) {
        auto oldest = std::min_element(
            voices.begin(), voices.end(), [](const Voice& a, const Voice& b) { return a.started < b.started; });
        voices.erase(oldest);
    }
    voices.push_back(Voice { source, it->second.get(), 0, std::clamp(scale, 0.0f, 1.0f), isOwnClip, ++startCount });
}

void VoiceMixer::StopSource(SourceKey source)
{
    std::lock_guard guard(lock);
    std::erase_if(voices, [&](const Voice& v) { return v.source == source; });
}

void VoiceMixer::SetSource(SourceKey source, float gain, bool isLooping, bool isClipPlaying)
{
    std::lock_guard guard(lock);
    if (!isClipPlaying)
        std::erase_if(voices, [&](const Voice& v) { return v.source == source && v.isOwnClip; });
    for (auto& [key, state] : sources) {
        if (key == source) {
            state = SourceState { gain, isLooping };
            return;
        }
    }
    sources.emplace_back(source, SourceState { gain, isLooping });
}

const VoiceMixer::SourceState* VoiceMixer::FindSource(SourceKey key) const
{
    for (const auto& [k, state] : sources) {
        if (k == key)
            return &state;
    }
    return nullptr;
}

void VoiceMixer::Mix(float* out, size_t frames)
{
    // Voices add to the block, so it has to start at zero; with no voices it stays silent.
    std::fill(out, out + frames, 0.0f);
    std::lock_guard guard(lock);
    for (Voice& v : voices) {
        const SourceState* state = FindSource(v.source);
        // A source that was never set plays at gain 1. With a source gain of 0.5 and a scale of
        // 0.5 the voice is heard at 0.25.
        const float gain = (state != nullptr ? state->gain : 1.0f) * v.scale;
        const bool wraps = v.clip->repeats || (v.isOwnClip && state != nullptr && state->isLooping);
        const std::vector<float>& samples = v.clip->samples;
        for (size_t i = 0; i < frames; ++i) {
            // Tested before each read, so a loop can wrap inside a block: with 100 samples and
            // blocks of 64, the second block plays the last 36 and then the first 28.
            if (v.position >= samples.size()) {
                if (!wraps)
                    break;
                v.position = 0;
            }
            out[i] += samples[v.position++] * gain;
        }
    }
    // A voice at its end leaves unless it repeats or is the own clip of a source that loops.
    std::erase_if(voices, [&](const Voice& v) {
        if (v.position < v.clip->samples.size() || v.clip->repeats)
            return false;
        const SourceState* state = v.isOwnClip ? FindSource(v.source) : nullptr;
        return state == nullptr || !state->isLooping;
    });
    // Clamped only after all voices are summed, so that opposite samples can cancel first; two
    // voices at 0.8 give 1.6, written as 1.
    for (size_t i = 0; i < frames; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

size_t VoiceMixer::VoiceCount() const
{
    std::lock_guard guard(lock);
    return voices.size();
}

} // namespace engine
