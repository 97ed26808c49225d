#pragma once

#include "engine/core/Event.h"
#include "engine/core/Result.h"
#include "engine/platform/DelayedReplies.h"
#include "engine/platform/PlatformTypes.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct NotificationChannel final {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct LocalNotification final {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    int64_t fireTime = 0;       // Unix seconds of the first firing.
    int64_t repeatInterval = 0; // Seconds between firings; 0 fires once.
    bool autoCancel = true;     // Leaves the tray when tapped.
};

// Stand-in of the platform's local notifications: channels, the permission prompt, a schedule by identifier and
// the tray of shown notifications. Nothing is ever shown; everything is recorded and written to
// "notifications.json" in the data directory whenever it changes, and read back at start, because the platform
// keeps a schedule across runs of the game. With a wall clock, a scheduled notification whose time has come moves
// to the tray at the next Update (a repeating one is also scheduled again one interval later).
class Notifications final {
public:
    static constexpr std::string_view kFileName = "notifications.json";

    // An empty dataDirectory keeps everything in memory; an empty clock reads engine::Clock.
    explicit Notifications(std::filesystem::path dataDirectory = {}, UnixSecondsSource clock = {});

    // Delivers permission answers and moves due notifications to the tray.
    void Update(double unscaledDeltaSeconds);

    // Registering a channel again with the same id replaces its settings.
    void RegisterChannel(NotificationChannel channel);
    const std::vector<NotificationChannel>& Channels() const { return channels; }

    // The answer arrives at the next Update through onPermissionResult; a player who has answered is not asked
    // again, the same answer comes back.
    void RequestPermission();
    NotificationPermission Permission() const { return permission; }
    bool IsPermissionRequestPending() const { return permissionPending; }
    int PermissionRequestCount() const { return permissionRequests; }
    Event<NotificationPermission> onPermissionResult;

    // Scheduling an id that is already scheduled replaces it (the platform's update). A notification on a channel
    // that was never registered is refused, as the platform drops it.
    Status Schedule(LocalNotification notification);
    NotificationStatus StatusOf(int id) const;
    // Cancels the scheduled and the shown notification of the id.
    void Cancel(int id);
    // Cancels every scheduled and shown notification of the game.
    void CancelAll();
    const std::vector<LocalNotification>& Scheduled() const { return scheduled; }
    const std::vector<LocalNotification>& Delivered() const { return delivered; }

    // Scripting for tests.
    void SetPermissionAnswer(NotificationPermission answer) { permissionAnswer = answer; } // default Granted
    void SetStatusQueriesUnavailable(bool unavailable) { statusUnavailable = unavailable; }

private:
    void Load();
    void Save();
    void FireDue();

    std::filesystem::path dataDirectory;
    UnixSecondsSource clock;
    std::vector<NotificationChannel> channels;
    std::vector<LocalNotification> scheduled;
    std::vector<LocalNotification> delivered;
    NotificationPermission permission = NotificationPermission::NotDetermined;
    NotificationPermission permissionAnswer = NotificationPermission::Granted;
    bool permissionPending = false;
    int permissionRequests = 0;
    bool statusUnavailable = false;
    bool saveFailureReported = false;
    DelayedReplies replies;
};

} // namespace engine
