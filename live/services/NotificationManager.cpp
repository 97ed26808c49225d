/*
 * Cancels and reschedules the reminder whenever the game is paused, and asks for the permission in
 * Start. Awake must claim the instance first, since Start and the pause handler act only for the
 * claimed copy. Handler finds or adds the platform component the calls go to.
 */
#include "live/services/NotificationManager.h"

#include "engine/core/Random.h"
#include "engine/services/Services.h"
#include "engine/platform/Notifications.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "live/services/AndroidNotificationHandler.h"
#include "live/services/NotificationTexts.h"

namespace game {

ENGINE_REGISTER_COMPONENT(NotificationManager);

void NotificationManager::Awake()
{
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::Yes))
        return;
    (void)Handler();
}

void NotificationManager::Start()
{
    if (!Instance.Is(this))
        return;
    if (AndroidNotificationHandler* handler = Handler())
        handler->RequestAuthorization();
}

void NotificationManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void NotificationManager::OnApplicationPause(bool paused)
{
    if (paused && Instance.Is(this))
        CreateNotification();
}

void NotificationManager::CreateNotification()
{
    // With three pairs, Range(0, 3) has to leave out its upper end, as index 3 would lie past the
    // last pair.
    const NotificationText& pair
        = kNotificationTexts[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kNotificationTexts.size())))];
    // Cancelling has to come first; afterwards it would remove the new reminder too.
    engine::Services::GetNotifications().CancelAll();
    if (AndroidNotificationHandler* handler = Handler())
        handler->CreateNotification(pair.title, pair.text);
}

void NotificationManager::RequestAuthorizationForIOS()
{
    if (AndroidNotificationHandler* handler = Handler())
        handler->RequestAuthorization();
}

AndroidNotificationHandler* NotificationManager::Handler()
{
    AndroidNotificationHandler* handler = GetComponent<AndroidNotificationHandler>();
    if (handler == nullptr)
        handler = &GetObject().AddComponent<AndroidNotificationHandler>();
    return handler;
}

} // namespace game
