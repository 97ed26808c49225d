/*
 * Asks for permission to notify and, unless it is denied, replaces the pending reminder with a
 * fresh one. Awake settles which copy holds Instance, and Start launches the routine from that
 * copy alone. The routine suspends until the request is no longer pending, registers the channel
 * and ends in CreateNotification. The channel has to be registered under the same kChannelId that
 * the reminder names, which is why scheduling comes last.
 */
#include "live/services/UnifiedNotificationManager.h"

#include <string>
#include <string_view>

#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/platform/Notifications.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/time/Clock.h"
#include "live/services/AndroidNotificationHandler.h"
#include "live/services/NotificationTexts.h"

namespace game {

namespace {
constexpr std::string_view kChannelId = "default";
constexpr std::string_view kChannelName = "Notifications";
constexpr std::string_view kChannelDescription = "Main notifications";
} // namespace

ENGINE_REGISTER_COMPONENT(UnifiedNotificationManager);

void UnifiedNotificationManager::Awake()
{
    (void)engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes);
}

void UnifiedNotificationManager::Start()
{
    // A copy that did not win the claim in Awake must not ask for permission or reschedule a
    // second time.
    if (Instance.Is(this))
        StartRoutine(StartService());
}

void UnifiedNotificationManager::OnDestroy()
{
    Instance.ClearIf(this);
}

engine::Routine UnifiedNotificationManager::StartService()
{
    engine::Services::GetNotifications().RequestPermission();
    co_await engine::WaitWhile([] { return engine::Services::GetNotifications().IsPermissionRequestPending(); });
    engine::Notifications& platform = engine::Services::GetNotifications();
    // Only Denied stops here; any other state goes on to schedule.
    if (platform.Permission() == engine::NotificationPermission::Denied)
        co_return;
    platform.RegisterChannel({ std::string(kChannelId), std::string(kChannelName), std::string(kChannelDescription),
        engine::NotificationImportance::Default });
    CreateNotification();
}

void UnifiedNotificationManager::CreateNotification()
{
    engine::Notifications& platform = engine::Services::GetNotifications();
    // The identifier is fixed, so the earlier reminder is cancelled before a new one takes its
    // place, and repeated calls do not pile up.
    platform.Cancel(AndroidNotificationHandler::kNotificationId);
    // The pair is drawn once per call, so the repeats of this reminder carry the same text until
    // the next call.
    const NotificationText& pair
        = kNotificationTexts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kNotificationTexts.size())))];
    engine::LocalNotification reminder;
    reminder.id = AndroidNotificationHandler::kNotificationId;
    reminder.channelId = kChannelId;
    reminder.title = pair.title;
    reminder.text = pair.text;
    // The same reminder as the main service; a schedule of a minute or two would only ever suit a test.
    reminder.fireTime = engine::Clock::Now() + AndroidNotificationHandler::kFirstFiringSeconds;
    reminder.repeatInterval = AndroidNotificationHandler::kRepeatSeconds;
    (void)platform.Schedule(std::move(reminder));
}

} // namespace game
