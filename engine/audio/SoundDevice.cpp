/*
 * Connects the audio system to an SDL output device for as long as this object lives. The
 * constructor starts SDL audio, renders the catalogue's clips, opens the device and attaches the
 * voices; a failure on the way leaves the system silent with the reason in `error`. From then on
 * SDL calls Fill on its own thread to pull mixed samples.
 */
#include "engine/audio/SoundDevice.h"

#include <cstdio>

#include <SDL.h>

#include "engine/audio/AudioCatalogue.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"

namespace engine {

SoundDevice::SoundDevice(AudioSystem& service)
    : audio(service)
{
    if (!library.IsReady()) {
        error = "SDL did not start";
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("no audio: ") + SDL_GetError();
        std::fprintf(stderr, "sound: %s; playing silently\n", error.c_str());
        return;
    }
    isAudioStarted = true;
    // Clips are rendered before the device is opened, so Fill cannot run while they are made.
    // Clips added to the catalogue later are not picked up here.
    MakeClips(audio.Catalogue(), voices);
    SDL_AudioSpec wanted {};
    wanted.freq = ClipSynth::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512; // About 23 ms: a coin sounds with the frame that paid it.
    wanted.callback = &SoundDevice::Fill;
    wanted.userdata = this;
    SDL_AudioSpec got {};
    // No changes allowed: SDL converts to whatever the device takes.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        error = std::string("no audio device: ") + SDL_GetError();
        std::fprintf(stderr, "sound: %s; playing silently\n", error.c_str());
        return;
    }
    audio.AttachVoices(&voices);
    // SDL opens a device paused, so no callback comes until the voices are attached.
    SDL_PauseAudioDevice(device, 0);
}

SoundDevice::~SoundDevice()
{
    if (device != 0) {
        // The device thread stops calling Fill before the voices and the attachment go.
        SDL_CloseAudioDevice(device);
        audio.AttachVoices(nullptr);
    }
    // Tracked apart from the device, because the subsystem may have started although no device
    // opened.
    if (isAudioStarted)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundDevice::MakeClips(const AudioCatalogue& catalogue, VoiceMixer& voices)
{
    catalogue.ForEach([&](const AudioClip& clip) {
        voices.SetClip(clip.name, ClipSynth::Render(clip.name, clip.durationSeconds));
    });
}

void SoundDevice::Fill(void* self, uint8_t* stream, int bytes)
{
    auto* sound = static_cast<SoundDevice*>(self);
    // SDL counts bytes: 512 mono float samples arrive as 2048. The cast relies on the format
    // requested at opening.
    sound->voices.Mix(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
}

} // namespace engine
