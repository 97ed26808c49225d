#include "engine/core/Services.h"

#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/localization/LocalizationService.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"

namespace engine {

namespace {
Prefs* installedPrefs = nullptr;
RemoteVariables* installedRemote = nullptr;
Sdk* installedSdk = nullptr;
std::unique_ptr<Prefs> fallbackPrefs;
std::unique_ptr<RemoteVariables> fallbackRemote;
std::unique_ptr<Sdk> fallbackSdk;

// The installed service, or else a stand-in made on first use.
template <typename T>
struct Slot {
    T* installed = nullptr;
    std::unique_ptr<T> fallback;
    T& Get()
    {
        if (installed != nullptr)
            return *installed;
        if (!fallback)
            fallback = std::make_unique<T>();
        return *fallback;
    }
    void Reset()
    {
        installed = nullptr;
        fallback.reset();
    }
};
Slot<AudioSystem> audioSlot;
Slot<Haptics> hapticsSlot;
Slot<LocalizationService> localizationSlot;
} // namespace

Prefs& Services::GetPrefs()
{
    if (installedPrefs != nullptr)
        return *installedPrefs;
    if (!fallbackPrefs)
        fallbackPrefs = Prefs::OpenInMemory();
    return *fallbackPrefs;
}

RemoteVariables& Services::Remote()
{
    if (installedRemote != nullptr)
        return *installedRemote;
    if (!fallbackRemote)
        fallbackRemote = std::make_unique<RemoteVariables>();
    return *fallbackRemote;
}

Sdk& Services::GetSdk()
{
    if (installedSdk != nullptr)
        return *installedSdk;
    if (!fallbackSdk)
        fallbackSdk = std::make_unique<Sdk>();
    return *fallbackSdk;
}

void Services::Install(Sdk* sdk)
{
    installedSdk = sdk;
}

AudioSystem& Services::Audio()
{
    return audioSlot.Get();
}

Haptics& Services::GetHaptics()
{
    return hapticsSlot.Get();
}

LocalizationService& Services::Localization()
{
    return localizationSlot.Get();
}

void Services::Install(AudioSystem* audio)
{
    audioSlot.installed = audio;
}

void Services::Install(Haptics* haptics)
{
    hapticsSlot.installed = haptics;
}

void Services::Install(LocalizationService* localization)
{
    localizationSlot.installed = localization;
}

void Services::FrameBegin(double unscaledDeltaSeconds)
{
    Remote().Update(unscaledDeltaSeconds);
    GetSdk().Update(unscaledDeltaSeconds);
    Audio().Update(unscaledDeltaSeconds);
    GetHaptics().Update(unscaledDeltaSeconds);
    Localization().Update(unscaledDeltaSeconds);
}

void Services::FrameEnd()
{
    GetPrefs().CommitIfDue(std::chrono::steady_clock::now());
}

void Services::CommitNow()
{
    (void)GetPrefs().Commit();
    GetSdk().Flush();
}

void Services::Install(Prefs* prefs)
{
    installedPrefs = prefs;
}

void Services::Install(RemoteVariables* remote)
{
    installedRemote = remote;
}

void Services::Reset()
{
    installedPrefs = nullptr;
    installedRemote = nullptr;
    installedSdk = nullptr;
    fallbackPrefs.reset();
    fallbackRemote.reset();
    fallbackSdk.reset();
    audioSlot.Reset();
    hapticsSlot.Reset();
    localizationSlot.Reset();
}

} // namespace engine
