#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

class AndroidNotificationHandler;

// Brings the player back with one local reminder. Each time the game goes to the background every notification
// of the game, scheduled or shown, is cancelled and one reminder is scheduled 6 h ahead, repeating every 12 h, with
// one of three title and text pairs picked at random; coming back schedules and cancels nothing. It asks for the
// notification permission when it starts, and schedules whatever the answer (the phone decides what is shown).
// Run-long: the first copy keeps itself across scenes, a later copy destroys its object. The schedule itself is
// the platform's; nothing is saved here.
class NotificationManager final : public engine::Component {
public:
    static inline engine::StaticInstance<NotificationManager> Instance;

    // Claims the service and makes sure its platform handler sits on the same object.
    void Awake() override;
    // Asks for the permission.
    void Start() override;
    void OnDestroy() override;
    // Going to the background schedules the reminder anew.
    void OnApplicationPause(bool paused) override;

    // Cancels every notification of the game and schedules the reminder with a pair picked at random.
    void CreateNotification();
    // Asks for the notification permission where it has not been answered yet (the tutorial asks again once the
    // player has met the game); an answered permission is left as it is.
    void RequestAuthorizationForIOS();

private:
    AndroidNotificationHandler* Handler();
};

} // namespace game
