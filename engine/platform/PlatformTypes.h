#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The wall clock a platform stand-in reads, as whole seconds since 1970-01-01 UTC. Left empty, the stand-ins read
// engine::Clock, so tests that set or advance it move notifications and the online time with it.
using UnixSecondsSource = std::function<int64_t()>;

// Importance of a notification channel, on the platform's scale.
enum class NotificationImportance : int {
    None = 0,
    Low = 2,
    Default = 3,
    High = 4,
};

// The notification permission as the player answered it.
enum class NotificationPermission {
    NotDetermined, // never asked, or a request still waits for the answer
    Granted,
    Denied,
};

// What the platform reports for one notification identifier.
enum class NotificationStatus : int {
    Unavailable = -1, // the platform cannot tell
    Unknown = 0,      // nothing with this identifier is scheduled or shown
    Scheduled = 1,
    Delivered = 2, // shown in the tray (a repeating one may also be scheduled again)
};

// Availability of a newer version in the app store. The first four values are the store's own numbering.
enum class UpdateAvailability : int {
    Unknown = 0,
    NotAvailable = 1,
    Available = 2,
    InProgress = 3, // an update is downloading
    Downloaded = 4, // downloaded, waiting for CompleteUpdate to install it
};

enum class UpdateType {
    Flexible,  // downloads while the player keeps playing
    Immediate, // the store blocks the game until installed
};

} // namespace engine
