#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The cross-platform form of the reminder service, for a scene that carries it instead of NotificationManager: it
// waits for the player's answer to the permission request, stops when it is refused, registers its own channel and
// then schedules the same reminder as NotificationManager (identifier 1500, 6 h ahead, then every 12 h, one of the
// same three pairs). Run-long, one copy; its start runs once per run.
// The shipped loader carries NotificationManager, so no scene carries this one.
class UnifiedNotificationManager final : public engine::Component {
public:
    static inline engine::StaticInstance<UnifiedNotificationManager> Instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Cancels the scheduled and the shown reminder and schedules it anew.
    void CreateNotification();

private:
    engine::Routine StartService();
};

} // namespace game
