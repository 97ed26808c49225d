#include "engine/services/Services.h"

#include <chrono>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/localization/LocalizationService.h"
#include "engine/prefs/Prefs.h"
#include "engine/sdk/RemoteVariables.h"
#include "engine/sdk/Sdk.h"

namespace engine {

namespace {

template <typename T>
std::unique_ptr<T> MakeStandIn()
{
    return std::make_unique<T>();
}

// Prefs comes from a factory function instead of a default constructor, so this specialisation has
// to be declared before Slot<Prefs>::Get is instantiated.
template <>
std::unique_ptr<Prefs> MakeStandIn<Prefs>()
{
    return Prefs::OpenInMemory();
}

// The installed service, or else an in-memory stand-in made on first use.
template <typename T>
struct Slot {
    // Not owned: Reset merely clears the pointer, so the installer must keep the service alive
    // while it is installed.
    T* installed = nullptr;
    std::unique_ptr<T> standIn;

    T& Get()
    {
        if (installed != nullptr)
            return *installed;
        if (!standIn)
            standIn = MakeStandIn<T>();
        return *standIn;
    }
    void Reset()
    {
        installed = nullptr;
        standIn.reset();
    }
};

Slot<Prefs> prefsSlot;
Slot<RemoteVariables> remoteSlot;
Slot<Sdk> sdkSlot;
Slot<AudioSystem> audioSlot;
Slot<Haptics> hapticsSlot;
Slot<LocalizationService> localizationSlot;

} // namespace

Prefs& Services::GetPrefs()
{
    return prefsSlot.Get();
}

RemoteVariables& Services::Remote()
{
    return remoteSlot.Get();
}

Sdk& Services::GetSdk()
{
    return sdkSlot.Get();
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

void Services::Install(Prefs* prefs)
{
    prefsSlot.installed = prefs;
}

void Services::Install(RemoteVariables* remote)
{
    remoteSlot.installed = remote;
}

void Services::Install(Sdk* sdk)
{
    sdkSlot.installed = sdk;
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
    // The cadence runs on the steady clock, so neither simulated time from Clock nor a system
    // clock change shifts it.
    GetPrefs().CommitIfDue(std::chrono::steady_clock::now());
}

void Services::CommitNow()
{
    (void)GetPrefs().Commit();
    GetSdk().Flush();
}

void Services::Reset()
{
    prefsSlot.Reset();
    remoteSlot.Reset();
    sdkSlot.Reset();
    audioSlot.Reset();
    hapticsSlot.Reset();
    localizationSlot.Reset();
}

} // namespace engine
