#pragma once

namespace engine {

class Prefs;
class RemoteVariables;
class Sdk;
class AudioSystem;
class Haptics;
class LocalizationService;
class Notifications;
class AppStore;
class Device;

// Where game code finds the platform services of the run. The app and the test support install them; a service
// that nobody installed is an in-memory stand-in made on first use, so a bare test world still works.
class Services final {
public:
    static Prefs& GetPrefs();
    static RemoteVariables& Remote();
    static Sdk& GetSdk();
    static AudioSystem& Audio();
    static Haptics& GetHaptics();
    static LocalizationService& Localization();
    // The platform's local notifications, app store (review, update, store page) and device (platform name, id).
    static Notifications& GetNotifications();
    static AppStore& GetAppStore();
    static Device& GetDevice();

    // Installs (or, with nullptr, removes) the service the game should use. The caller keeps ownership.
    static void Install(Prefs* prefs);
    static void Install(RemoteVariables* remote);
    static void Install(Sdk* sdk);
    static void Install(AudioSystem* audio);
    static void Install(Haptics* haptics);
    static void Install(LocalizationService* localization);
    static void Install(Notifications* notifications);
    static void Install(AppStore* appStore);
    static void Install(Device* device);

    // Called by the world: platform services count their timers at the start of each frame, the store commits on
    // its cadence at the end of it, and everything is put on disk at pause, quit and scene change.
    static void FrameBegin(double unscaledDeltaSeconds);
    static void FrameEnd();
    static void CommitNow();
    // At a scene change: snapshots the store into its backups when it changed since the last snapshot and a minute
    // of play has passed since.
    static void BackupNow();
    // Drops every installed service and the in-memory stand-ins (between tests).
    static void Reset();
};

} // namespace engine
