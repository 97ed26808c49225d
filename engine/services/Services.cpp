#include "engine/services/Services.h"

#include <chrono>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/haptics/Haptics.h"
#include "engine/localization/LocalizationService.h"
#include "engine/platform/AppStore.h"
#include "engine/platform/Device.h"
#include "engine/platform/Notifications.h"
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

template <>
std::unique_ptr<Prefs> MakeStandIn<Prefs>()
{
    return Prefs::OpenInMemory();
}

// The installed service, or else an in-memory stand-in made on first use.
template <typename T>
struct Slot {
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
Slot<Notifications> notificationsSlot;
Slot<AppStore> appStoreSlot;
Slot<Device> deviceSlot;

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

Notifications& Services::GetNotifications()
{
    return notificationsSlot.Get();
}

AppStore& Services::GetAppStore()
{
    return appStoreSlot.Get();
}

Device& Services::GetDevice()
{
    return deviceSlot.Get();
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

void Services::Install(Notifications* notifications)
{
    notificationsSlot.installed = notifications;
}

void Services::Install(AppStore* appStore)
{
    appStoreSlot.installed = appStore;
}

void Services::Install(Device* device)
{
    deviceSlot.installed = device;
}

void Services::FrameBegin(double unscaledDeltaSeconds)
{
    Remote().Update(unscaledDeltaSeconds);
    GetSdk().Update(unscaledDeltaSeconds);
    Audio().Update(unscaledDeltaSeconds);
    GetHaptics().Update(unscaledDeltaSeconds);
    Localization().Update(unscaledDeltaSeconds);
    GetNotifications().Update(unscaledDeltaSeconds);
    GetAppStore().Update(unscaledDeltaSeconds);
    GetPrefs().CountPlayTime(unscaledDeltaSeconds);
}

void Services::FrameEnd()
{
    GetPrefs().CommitIfDue(std::chrono::steady_clock::now());
    GetPrefs().BackupIfDue();
}

void Services::CommitNow()
{
    (void)GetPrefs().Commit();
    GetSdk().Flush();
}

void Services::BackupNow()
{
    GetPrefs().BackupAtSceneChange();
}

void Services::Reset()
{
    prefsSlot.Reset();
    remoteSlot.Reset();
    sdkSlot.Reset();
    audioSlot.Reset();
    hapticsSlot.Reset();
    localizationSlot.Reset();
    notificationsSlot.Reset();
    appStoreSlot.Reset();
    deviceSlot.Reset();
}

} // namespace engine
