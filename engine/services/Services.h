#pragma once

namespace engine {

class Prefs;
class RemoteVariables;
class Sdk;
class AudioSystem;
class Haptics;
class LocalizationService;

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

    // Installs (or, with nullptr, removes) the service the game should use. The caller keeps ownership.
    static void Install(Prefs* prefs);
    static void Install(RemoteVariables* remote);
    static void Install(Sdk* sdk);
    static void Install(AudioSystem* audio);
    static void Install(Haptics* haptics);
    static void Install(LocalizationService* localization);

    // Called by the world: platform services count their timers at the start of each frame, the store commits on
    // its cadence at the end of it, and everything is put on disk at pause, quit and scene change.
    static void FrameBegin(double unscaledDeltaSeconds);
    static void FrameEnd();
    static void CommitNow();
    // Drops every installed service and the in-memory stand-ins (between tests).
    static void Reset();
};

} // namespace engine
