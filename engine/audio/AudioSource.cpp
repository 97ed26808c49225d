/*
 * Turns play requests into timed state: a clip is looked up in the system's catalogue, the request
 * is reported through Record, and the clip's length and elapsed time are kept in microseconds.
 * Update moves the own clip and the one-shots forward and drops what has run out. Gain joins
 * volume and mute with the mixer's group gain, and the system reads it back when it reports or
 * refreshes a source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
    constexpr double kMaxPitch = 3.0;
    int64_t ToMicros(double seconds) { return Mathf::RoundHalfAway(seconds * 1e6); }
}

AudioSource::AudioSource(AudioSystem& owner, std::string sourceName)
    : system(owner)
    , name(std::move(sourceName))
{
    oneShots.reserve(kMaxOneShots);
}

void AudioSource::Play()
{
    const AudioClip* found = system.Catalogue().Find(clip);
    system.Record(*this, AudioPlayKind::Play, clip, found != nullptr, 1.0f);
    isClipPlaying = found != nullptr;
    clipDurationMicros = found != nullptr ? ToMicros(found->durationSeconds) : 0;
    clipElapsedMicros = 0;
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale)
{
    const AudioClip* found = system.Catalogue().Find(clipName);
    system.Record(*this, AudioPlayKind::OneShot, clipName, found != nullptr, volumeScale);
    if (found == nullptr)
        return;
    // At the limit one voice goes before one comes, so the list stays within the room reserved at
    // construction. Among equally old voices the earliest started goes.
    if (oneShots.size() == kMaxOneShots) {
        auto oldest = std::max_element(oneShots.begin(), oneShots.end(),
            [](const Voice& a, const Voice& b) { return a.elapsedMicros < b.elapsedMicros; });
        oneShots.erase(oldest);
    }
    oneShots.push_back(Voice { ToMicros(found->durationSeconds), 0 });
}

void AudioSource::Stop()
{
    system.Record(*this, AudioPlayKind::Stop, {}, false, 1.0f);
    isClipPlaying = false;
    clipElapsedMicros = 0;
    oneShots.clear();
}

float AudioSource::Gain(float volumeScale) const
{
    if (isMuted)
        return 0.0f;
    const float heard = std::clamp(volume * volumeScale, 0.0f, 1.0f);
    return heard * system.Mixer().GroupGain(outputGroup);
}

void AudioSource::Update(double deltaSeconds)
{
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0)
        return;
    // A negative pitch plays forward at its size and a non-finite one counts as 1: at pitch -2 a
    // 0.01 s step advances 20000 microseconds.
    const double speed = std::isfinite(pitch) ? std::min(std::fabs(static_cast<double>(pitch)), kMaxPitch) : 1.0;
    const int64_t advance = ToMicros(deltaSeconds * speed);
    if (isClipPlaying) {
        clipElapsedMicros += advance;
        if (clipElapsedMicros >= clipDurationMicros) {
            // The overshoot carries into the next pass: 310000 of 300000 microseconds goes on at
            // 10000. The length test keeps a zero-length loop away from the modulo.
            if (isLooping && clipDurationMicros > 0)
                clipElapsedMicros %= clipDurationMicros;
            else if (isLooping)
                clipElapsedMicros = 0;
            else
                isClipPlaying = false;
        }
    }
    for (Voice& v : oneShots)
        v.elapsedMicros += advance;
    std::erase_if(oneShots, [](const Voice& v) { return v.elapsedMicros >= v.durationMicros; });
}

} // namespace engine
