#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Object;
}

namespace game {

// One panel waiting in the HUD's popup queue.
struct Popup final {
    Popup(engine::Ref<engine::Object> gameObject_, bool isShown_, bool stopPlayerMovement_)
        : gameObject(gameObject_)
        , isShown(isShown_)
        , stopPlayerMovement(stopPlayerMovement_)
    {
    }

    engine::Ref<engine::Object> gameObject; // The panel; null once it is gone.
    bool isShown = false;                   // The panel has been activated.
    bool stopPlayerMovement = false;        // Joystick drags are ignored while it heads the queue.
};

} // namespace game
