#pragma once

#include <vector>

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
};

} // namespace game
