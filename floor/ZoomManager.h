#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace game {

// The main camera's tour: any part of the game appends a scene object to zoomArray and the camera visits it.
// The camera does not fly yet; the queue and its event are what callers use.
class ZoomManager final : public engine::Singleton<ZoomManager> {
public:
    // Zooms the camera out, or back in. Nothing zooms yet.
    void ToggleZoom();
    // Zooms the camera out for a full view (the decoration choice), and back in. Nothing zooms yet.
    void ZoomOut();
    void ZoomIn();

    // The tour queue; the head is the object being shown.
    std::vector<engine::Ref<engine::Object>> zoomArray;
    // Raised when the camera arrives at a tour object, then cleared: subscribe before appending.
    engine::OneShotEvent<> ZoomEndEvent;
};

} // namespace game
