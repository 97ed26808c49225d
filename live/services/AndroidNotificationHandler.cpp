#include "live/services/AndroidNotificationHandler.h"

#include <string>

#include "engine/services/Services.h"
#include "engine/platform/Notifications.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"

namespace game {

ENGINE_REGISTER_COMPONENT(AndroidNotificationHandler);

void AndroidNotificationHandler::RequestAuthorization()
{
    engine::Notifications& platform = engine::Services::GetNotifications();
    if (platform.Permission() == engine::NotificationPermission::NotDetermined && !platform.IsPermissionRequestPending())
        platform.RequestPermission();
}

void AndroidNotificationHandler::CreateNotification(std::string_view title, std::string_view text)
{
    engine::Notifications& platform = engine::Services::GetNotifications();
    platform.RegisterChannel({ std::string(kChannelId), std::string(kChannelName), std::string(kChannelDescription),
        engine::NotificationImportance::Default });
    engine::LocalNotification reminder;
    reminder.id = kNotificationId;
    reminder.channelId = kChannelId;
    reminder.title = title;
    reminder.text = text;
    reminder.fireTime = engine::Clock::Now() + kFirstFiringSeconds;
    reminder.repeatInterval = kRepeatSeconds;
    reminder.autoCancel = true;
    // Whatever the platform reported for the identifier before (nothing, scheduled, already shown, or it could not
    // tell), the player is owed exactly one reminder from now on: scheduling replaces any under the same id.
    (void)platform.Schedule(std::move(reminder));
}

} // namespace game
