#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Object;
}

namespace game {

// The scene's camera and its tours: callers append a scene object to zoomArray and the camera flies to each in turn.
// FIXME: only the tour queue exists so far; nothing flies yet.
class ZoomManager final : public engine::Singleton<ZoomManager> {
public:
    // The tour queue; the head is the object being shown. Entries read null once their object is gone.
    std::vector<engine::Ref<engine::Object>> zoomArray;
    // Raised when the camera arrives at a tour object, then cleared: subscribe before appending.
    engine::OneShotEvent<> ZoomEndEvent;
};

} // namespace game
