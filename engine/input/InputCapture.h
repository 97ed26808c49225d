#pragma once

#include "engine/input/InputTypes.h"

namespace engine {

// Something shown over the whole game that takes the player's input while it is up (the stand-in ad's card). The
// input system offers it every new event before the world sees it; when it comes up, whatever was held is cancelled,
// so a finger on the joystick does not keep walking the player under it.
class InputCapture {
public:
    virtual ~InputCapture() = default;
    // Whether it covers the game now.
    virtual bool IsCapturing() const = 0;
    // True when the event is its own: the world never sees it.
    virtual bool Takes(const InputEvent& event) = 0;
};

} // namespace engine
