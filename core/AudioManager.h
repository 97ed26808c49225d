#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace engine {
class AudioSource;
class AudioSystem;
} // namespace engine

namespace game {

// The run-long sound service: the game's audio sources (music, one-shot effects, the looping vacuum, footstep and
// washing sounds), the named clips every other part plays, and the player's effects, music and vibration settings,
// which it applies to the mixer and saves. The first copy keeps itself across scene loads; a later copy removes its
// object before it touches any setting.
class AudioManager final : public engine::Component {
public:
    static void Describe(engine::ComponentType<AudioManager>& type);
    static inline engine::StaticInstance<AudioManager> Instance;

    // Claims the service, makes the sources in the sound service (whose content names the clips and mixer groups)
    // and applies the saved settings (effects, vibration, music).
    void Awake() override;
    void OnDestroy() override;

    // The settings. Setting one applies its mixer volume (none for vibration) and saves it at once.
    bool SFX() const { return sfx; }
    void SetSFX(bool on);
    bool Music() const { return music; }
    void SetMusic(bool on);
    // Read by the haptic calls: patterns play only while it is on.
    bool Vibration() const { return vibration; }
    void SetVibration(bool on);

    // Plays a clip once on the effects source, mixing with whatever plays there.
    void PlaySFX(std::string_view clip);
    // One clip of the list, chosen uniformly at random, once on the effects source; nothing for an empty list.
    void PlayMoneyCollect();
    void PlayPickUpTrash();
    void PlayDropTrash();
    // Plays the clip once on its own source, but only while that source is silent, so it never overlaps itself.
    void PlayOneTime(std::string_view clip);
    // Makes the clip the vacuum loop and starts it from the beginning.
    void PlayVacuum(std::string_view vacuum);
    void StopVacuum();
    // Starts the footstep loop unless it already plays, so calling it every frame keeps one loop going.
    void PlayFootstep();
    void StopFootStep();
    void PlayWashing();
    void StopWashing();
    // Fades the music out: 0.2 of volume every 0.1 s, then stops it.
    void VolumeDownMusic();
    // Mute switches that neither change nor save the settings.
    void MusicToggle(bool on);
    void SFXToggle(bool on);

    // Mixer groups, by the names the audio content gives them. The music source plays through musicMixer, every
    // other source through sfxMixer; the two volumes are the exposed parameters "MusicVolume" and "SFXVolume".
    std::string masterMixer = "Master";
    std::string musicMixer = "Music";
    std::string sfxMixer = "SFX";

    // The sources, made when this copy claims the service and removed with it; null on a later copy. Other parts
    // play on the effects, mid and buy sources directly, and restart and fade the music.
    engine::AudioSource* musicAudioSource = nullptr;   // Background music, looping.
    engine::AudioSource* lowAudioSource = nullptr;     // Every one-shot effect.
    engine::AudioSource* oneTimeAudioSource = nullptr; // Effects that must not overlap themselves.
    engine::AudioSource* midAudioSource = nullptr;     // The daily-reward claim.
    engine::AudioSource* highAudioSource = nullptr;
    engine::AudioSource* buyAudioSource = nullptr;     // Loops while coins flow into a buy point.
    engine::AudioSource* vacuumSource = nullptr;
    engine::AudioSource* footstepSource = nullptr;
    engine::AudioSource* washSource = nullptr;

    // Clips of the sources' own loops; empty: none.
    std::string musicClip = "music";       // Starts with the service and loops.
    std::string buyLoopClip = "buyLoop";
    std::string footstepClip = "footstep";
    std::string washClip = "washing";

    // The named clips, by catalogue name.
    std::string click = "click";
    std::string openMenu = "openMenu";
    std::string closeMenu = "closeMenu";
    std::string upgrade = "upgrade";
    std::string upgradeVac = "upgradeVac";
    std::string coin = "coin";
    std::string openPosition = "openPosition";
    std::string newItem2 = "newItem2";
    std::string countDown = "countDown";
    std::string clean = "clean";
    std::string cleanBot = "cleanBot";
    std::string vacuumOn = "vacuumOn";
    std::string vacuumEnd = "vacuumEnd";
    std::string collectAllMoney = "collectAllMoney";
    std::string breakWood = "breakWood";
    std::string poof = "poof";
    std::string washTableSuccess = "washTableSuccess";
    std::string soaping = "soaping";
    std::string drying = "drying";
    std::string breathe = "breathe";
    std::string objectVaccum = "objectVaccum";
    std::string lostObject = "lostObject";
    std::string feverMode = "feverMode";
    std::string bell = "bell";
    std::string levelUp = "levelUp";
    std::string cockroachKill = "cockroachKill";
    std::string halloweenCoin = "halloweenCoin";
    // Lists a random clip is picked from.
    std::vector<std::string> moneyCollect { "moneyCollect1", "moneyCollect2", "moneyCollect3" };
    std::vector<std::string> pickUpTrash { "pickUpTrash1", "pickUpTrash2", "pickUpTrash3" };
    std::vector<std::string> dropTrash { "dropTrash1", "dropTrash2", "dropTrash3" };

private:
    engine::Routine FadeMusicOut();
    void MakeSources(engine::AudioSystem& audio);
    void PlayRandom(const std::vector<std::string>& clips);

    // The service the sources were made in, so that only that one is asked to remove them.
    engine::AudioSystem* sourceOwner = nullptr;
    engine::RoutineHandle fading;
    bool sfx = true;
    bool music = true;
    bool vibration = true;
};

} // namespace game
