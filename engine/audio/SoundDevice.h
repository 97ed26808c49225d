#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/VoiceMixer.h"
#include "engine/render/SdlLibrary.h"

namespace engine {

class AudioCatalogue;
class AudioSystem;

// The speakers of the window run: makes every clip of the sound service's catalogue with the synthesiser, opens
// the default audio device through SDL and attaches its voices to the service, so what the game plays is heard
// (at the mixer's volumes, so the settings' switches mute it). Without a usable device the game stays silent and
// says so once on stderr. Detaches on destruction, before the voices go.
class SoundDevice final {
public:
    explicit SoundDevice(AudioSystem& audio);
    ~SoundDevice();
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;

    bool IsOpen() const { return device != 0; }
    const std::string& Error() const { return error; }
    VoiceMixer& Voices() { return voices; }

    // Synthesises every clip the catalogue names into the voices' clip bank.
    static void MakeClips(const AudioCatalogue& catalogue, VoiceMixer& voices);

private:
    static void Fill(void* self, uint8_t* stream, int bytes);

    SdlLibrary library;
    AudioSystem& audio;
    VoiceMixer voices;
    uint32_t device = 0;
    bool isAudioStarted = false;
    std::string error;
};

} // namespace engine
