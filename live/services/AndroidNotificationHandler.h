#pragma once

#include <cstdint>
#include <string_view>

#include "engine/scene/Component.h"

namespace game {

// The phone side of the reminder service: asks for the permission to post notifications and puts the reminder on
// the game's channel. It sits on the reminder service's object, which calls it.
class AndroidNotificationHandler final : public engine::Component {
public:
    static constexpr std::string_view kChannelId = "channel_id";
    static constexpr std::string_view kChannelName = "Default Channel";
    static constexpr std::string_view kChannelDescription = "Generic Notifications";
    static constexpr int kNotificationId = 1500;
    static constexpr int64_t kFirstFiringSeconds = 6 * 3600;
    static constexpr int64_t kRepeatSeconds = 12 * 3600;

    // Asks the player for the permission to post notifications, unless it has been answered already.
    void RequestAuthorization();
    // Registers the channel (again, at every call) and schedules the reminder: first 6 h from now, then every 12 h,
    // leaving the tray when tapped. It replaces a reminder already scheduled under the same identifier.
    void CreateNotification(std::string_view title, std::string_view text);
};

} // namespace game
