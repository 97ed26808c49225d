/*
 * Makes the game's audio sources, plays clips on them, and keeps three saved switches for effects,
 * music and vibration. Awake claims the service first, then makes the sources, then applies the
 * saved switches through the same setters the settings screen uses. Muting works on the mixer
 * parameters and not on the sources, so a muted loop keeps running in silence. Until the sources
 * exist, and again once OnDestroy has cleared them, the play and stop calls do nothing, because
 * each tests its source pointer. OnDestroy gives the sources back to the service that made them.
 */
#include "core/AudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"

namespace game {

namespace {

constexpr std::string_view kSfxKey = "SET_SFX";
constexpr std::string_view kMusicKey = "SET_MUS";
constexpr std::string_view kVibrationKey = "SET_VIB";

constexpr std::string_view kMusicVolume = "MusicVolume";
constexpr std::string_view kSfxVolume = "SFXVolume";

// Mixer levels in decibels: 0 leaves the signal unchanged, and -80 is a ten-thousandth of the
// amplitude, which is silence in practice.
constexpr float kSfxOnDecibels = 0.0f;
constexpr float kMusicOnDecibels = -3.0f;
// The mute switch lets the music come back quieter than the setting does.
constexpr float kMusicToggleOnDecibels = -10.47f;
constexpr float kOffDecibels = -80.0f;

// One fade step and the wait between steps. A source at volume 1 goes to 0.8 at once, then 0.6,
// 0.4 and so on, so the fade takes about half a second.
constexpr float kFadeStep = 0.2f;
constexpr double kFadeStepSeconds = 0.1;

// A key that was never written reads as on, so a new player starts with everything enabled. A
// stored value other than 1 reads as off.
bool ReadSetting(std::string_view key)
{
    return engine::Services::GetPrefs().GetInt(key, 1) == 1;
}

void WriteSetting(std::string_view key, bool on)
{
    engine::Services::GetPrefs().SetInt(key, on ? 1 : 0);
}

void SetVolume(std::string_view parameter, float decibels)
{
    // Without audio content the mixer has no such parameter; the setting is still kept and saved.
    (void)engine::Services::Audio().Mixer().SetFloat(parameter, decibels);
}

} // namespace

// The quoted names are separate from the C++ identifiers, so renaming a member here does not
// rename what scenes and content refer to.
void AudioManager::Describe(engine::ComponentType<AudioManager>& type)
{
    type.Field("masterMixer", &AudioManager::masterMixer)
        .Field("musicMixer", &AudioManager::musicMixer)
        .Field("sfxMixer", &AudioManager::sfxMixer)
        .Field("musicClip", &AudioManager::musicClip)
        .Field("buyLoopClip", &AudioManager::buyLoopClip)
        .Field("footstepClip", &AudioManager::footstepClip)
        .Field("washClip", &AudioManager::washClip)
        .Field("click", &AudioManager::click)
        .Field("openMenu", &AudioManager::openMenu)
        .Field("closeMenu", &AudioManager::closeMenu)
        .Field("upgrade", &AudioManager::upgrade)
        .Field("upgradeVac", &AudioManager::upgradeVac)
        .Field("coin", &AudioManager::coin)
        .Field("openPosition", &AudioManager::openPosition)
        .Field("newItem2", &AudioManager::newItem2)
        .Field("countDown", &AudioManager::countDown)
        .Field("clean", &AudioManager::clean)
        .Field("cleanBot", &AudioManager::cleanBot)
        .Field("vacuumOn", &AudioManager::vacuumOn)
        .Field("vacuumEnd", &AudioManager::vacuumEnd)
        .Field("collectAllMoney", &AudioManager::collectAllMoney)
        .Field("breakWood", &AudioManager::breakWood)
        .Field("poof", &AudioManager::poof)
        .Field("washTableSuccess", &AudioManager::washTableSuccess)
        .Field("soaping", &AudioManager::soaping)
        .Field("drying", &AudioManager::drying)
        .Field("breathe", &AudioManager::breathe)
        .Field("objectVaccum", &AudioManager::objectVaccum)
        .Field("lostObject", &AudioManager::lostObject)
        .Field("feverMode", &AudioManager::feverMode)
        .Field("bell", &AudioManager::bell)
        .Field("levelUp", &AudioManager::levelUp)
        .Field("cockroachKill", &AudioManager::cockroachKill)
        .Field("halloweenCoin", &AudioManager::halloweenCoin)
        .Field("moneyCollect", &AudioManager::moneyCollect)
        .Field("pickUpTrash", &AudioManager::pickUpTrash)
        .Field("dropTrash", &AudioManager::dropTrash);
    // The settings screen and buttons bound in scenes.
    type.Method("SetSFX", &AudioManager::SetSFX)
        .Method("SetMusic", &AudioManager::SetMusic)
        .Method("SetVibration", &AudioManager::SetVibration)
        .Method("PlaySFX", &AudioManager::PlaySFX)
        .Method("PlayMoneyCollect", &AudioManager::PlayMoneyCollect)
        .Method("VolumeDownMusic", &AudioManager::VolumeDownMusic)
        .Method("MusicToggle", &AudioManager::MusicToggle)
        .Method("SFXToggle", &AudioManager::SFXToggle);
}
ENGINE_REGISTER_COMPONENT(AudioManager);

void AudioManager::Awake()
{
    // A later copy must leave before the lines below, or it would make a second set of sources and
    // start the music twice.
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes))
        return;
    MakeSources(engine::Services::Audio());
    // Each setter writes its key, so all three exist after the first start.
    SetSFX(ReadSetting(kSfxKey));
    SetVibration(ReadSetting(kVibrationKey));
    SetMusic(ReadSetting(kMusicKey));
}

void AudioManager::OnDestroy()
{
    // Conditional, so that a later copy being removed does not clear the instance the first copy
    // holds.
    Instance.ClearIf(this);
    // A later copy made no sources; the first removes its own from the service that made them.
    if (sourceOwner != nullptr && sourceOwner == &engine::Services::Audio()) {
        // The list holds the addresses of the members, not their values, so the loop can both
        // remove each source and null the member. A source added in MakeSources needs an entry
        // here too.
        for (engine::AudioSource** source : { &musicAudioSource, &lowAudioSource, &oneTimeAudioSource,
                 &midAudioSource, &highAudioSource, &buyAudioSource, &vacuumSource, &footstepSource, &washSource }) {
            if (*source != nullptr)
                sourceOwner->RemoveSource(**source);
            *source = nullptr;
        }
    }
    sourceOwner = nullptr;
}

// Acts on the mixer parameter shared by the effects, so loops already playing go quiet or come
// back without being restarted. SFXToggle moves the same parameter, and whichever call came last
// decides the level.
void AudioManager::SetSFX(bool on)
{
    SetVolume(kSfxVolume, on ? kSfxOnDecibels : kOffDecibels);
    sfx = on;
    WriteSetting(kSfxKey, on);
}

void AudioManager::SetMusic(bool on)
{
    SetVolume(kMusicVolume, on ? kMusicOnDecibels : kOffDecibels);
    music = on;
    WriteSetting(kMusicKey, on);
}

// There is no mixer parameter for vibration. The flag is all there is, and callers read it through
// Vibration().
void AudioManager::SetVibration(bool on)
{
    vibration = on;
    WriteSetting(kVibrationKey, on);
}

void AudioManager::PlaySFX(std::string_view clip)
{
    if (lowAudioSource != nullptr)
        lowAudioSource->PlayOneShot(clip);
}

void AudioManager::PlayMoneyCollect()
{
    PlayRandom(moneyCollect);
}

void AudioManager::PlayPickUpTrash()
{
    PlayRandom(pickUpTrash);
}

void AudioManager::PlayDropTrash()
{
    PlayRandom(dropTrash);
}

// The test is on the source, not on the clip: while one clip plays, a request for a different one
// is dropped too, not queued.
void AudioManager::PlayOneTime(std::string_view clip)
{
    if (oneTimeAudioSource != nullptr && !oneTimeAudioSource->IsPlaying())
        oneTimeAudioSource->PlayOneShot(clip);
}

// Unlike the footstep and washing loops there is no test for a running source, so each call sets
// the clip and plays again. Call it when the vacuum starts or changes, not every frame.
void AudioManager::PlayVacuum(std::string_view vacuum)
{
    if (vacuumSource == nullptr)
        return;
    vacuumSource->clip = std::string(vacuum);
    vacuumSource->Play();
}

void AudioManager::StopVacuum()
{
    // Stopping a silent source would only add to the trace, every frame the player stands.
    if (vacuumSource != nullptr && vacuumSource->IsPlaying())
        vacuumSource->Stop();
}

void AudioManager::PlayFootstep()
{
    if (footstepSource != nullptr && !footstepSource->IsPlaying())
        footstepSource->Play();
}

void AudioManager::StopFootStep()
{
    // Stopping a silent source would only add to the trace, every frame the player stands.
    if (footstepSource != nullptr && footstepSource->IsPlaying())
        footstepSource->Stop();
}

void AudioManager::PlayWashing()
{
    if (washSource != nullptr && !washSource->IsPlaying())
        washSource->Play();
}

void AudioManager::StopWashing()
{
    // Stopping a silent source would only add to the trace, every frame the player stands.
    if (washSource != nullptr && washSource->IsPlaying())
        washSource->Stop();
}

void AudioManager::VolumeDownMusic()
{
    // Ends a fade still under way before a new one starts. Two running together would each take
    // 0.2 per step and halve the fade time.
    StopRoutine(fading);
    fading = StartRoutine(FadeMusicOut());
}

// Writes straight to the mixer: Music() keeps reporting the saved choice, and the next SetMusic
// call replaces this level.
void AudioManager::MusicToggle(bool on)
{
    SetVolume(kMusicVolume, on ? kMusicToggleOnDecibels : kOffDecibels);
}

void AudioManager::SFXToggle(bool on)
{
    SetVolume(kSfxVolume, on ? kSfxOnDecibels : kOffDecibels);
}

// Lowers the source's own volume, not the mixer parameter, so the music setting is unaffected.
// Nothing here raises the volume again, so code that restarts the music has to set it.
engine::Routine AudioManager::FadeMusicOut()
{
    // Tested again after each wait, because OnDestroy nulls the pointer.
    while (musicAudioSource != nullptr) {
        musicAudioSource->volume -= kFadeStep;
        if (musicAudioSource->volume <= 0.0f) {
            musicAudioSource->Stop();
            co_return;
        }
        co_await engine::WaitSeconds(kFadeStepSeconds);
    }
}

void AudioManager::MakeSources(engine::AudioSystem& audio)
{
    // Recorded before any source is added, since OnDestroy compares it with the current service to
    // decide whether the sources may be removed.
    sourceOwner = &audio;
    // The service owns each source. The members filled below only point to them and must never be
    // deleted here.
    auto make = [&](const char* name, const std::string& group) {
        engine::AudioSource& source = audio.AddSource(name);
        source.outputGroup = group;
        return &source;
    };
    musicAudioSource = make("musicAudioSource", musicMixer);
    lowAudioSource = make("lowAudioSource", sfxMixer);
    oneTimeAudioSource = make("oneTimeAudioSource", sfxMixer);
    midAudioSource = make("midAudioSource", sfxMixer);
    highAudioSource = make("highAudioSource", sfxMixer);
    buyAudioSource = make("buyAudioSource", sfxMixer);
    vacuumSource = make("vacuumSource", sfxMixer);
    footstepSource = make("footstepSource", sfxMixer);
    washSource = make("washSource", sfxMixer);
    // The four one-shot sources are left out: looping is for sources that play a clip of their own
    // until stopped. The vacuum gets its clip later, in PlayVacuum.
    for (engine::AudioSource* loop : { musicAudioSource, buyAudioSource, vacuumSource, footstepSource, washSource })
        loop->isLooping = true;
    buyAudioSource->clip = buyLoopClip;
    footstepSource->clip = footstepClip;
    washSource->clip = washClip;
    musicAudioSource->clip = musicClip;
    if (!musicClip.empty())
        musicAudioSource->Play();
}

void AudioManager::PlayRandom(const std::vector<std::string>& clips)
{
    // An empty list has no valid index, so it must be caught before the draw.
    if (clips.empty())
        return;
    // The upper bound is exclusive: a list of three clips draws 0, 1 or 2.
    PlaySFX(clips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}

} // namespace game
