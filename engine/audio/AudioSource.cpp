#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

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
    clipDuration = found != nullptr ? found->durationSeconds : 0.0;
    clipElapsed = 0.0;
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale)
{
    const AudioClip* found = system.Catalogue().Find(clipName);
    system.Record(*this, AudioPlayKind::OneShot, clipName, found != nullptr, volumeScale);
    if (found == nullptr)
        return;
    if (oneShots.size() == kMaxOneShots) {
        auto oldest = std::max_element(oneShots.begin(), oneShots.end(),
            [](const Voice& a, const Voice& b) { return a.elapsed < b.elapsed; });
        oneShots.erase(oldest);
    }
    oneShots.push_back(Voice { found->durationSeconds, 0.0 });
}

void AudioSource::Stop()
{
    system.Record(*this, AudioPlayKind::Stop, {}, false, 1.0f);
    isClipPlaying = false;
    clipElapsed = 0.0;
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
    if (!(deltaSeconds >= 0.0))
        return;
    const double advance = deltaSeconds * std::fabs(static_cast<double>(pitch));
    if (isClipPlaying) {
        clipElapsed += advance;
        if (clipElapsed >= clipDuration) {
            if (isLooping && clipDuration > 0.0)
                clipElapsed = std::fmod(clipElapsed, clipDuration);
            else if (isLooping)
                clipElapsed = 0.0;
            else
                isClipPlaying = false;
        }
    }
    for (Voice& v : oneShots)
        v.elapsed += advance;
    std::erase_if(oneShots, [](const Voice& v) { return v.elapsed >= v.duration; });
}

} // namespace engine
