#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "upgrades/IMap.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class CameraUIMove;

// The three-dimensional restaurant map: the same entries and popups as the flat map, with a building per
// restaurant (locked ones greyed), a truck at each restaurant entered before, and a drag camera. A tap that ends
// a drag of the camera opens nothing. Arrays are indexed by restaurant number.
class SagaMap final : public engine::Component, public IMap {
public:
    static void Describe(engine::ComponentType<SagaMap>& type);

    void OnEnable() override;

    void CheckForIdle() override;
    engine::Object& MapObject() override { return GetObject(); }

    // Bound to each restaurant's button: opens its details popup, unless the finger dragged the camera or the
    // restaurant is locked.
    void OnAreaClicked(int index);
    // Bound to the map's close button.
    void OnClose();

    engine::Ref<CameraUIMove> cameraUIMove;                   // The drag camera; may be null (taps always count).
    std::vector<engine::Ref<engine::Object>> areasLockHome;   // Locked restaurant's building; may be null.
    std::vector<engine::Ref<engine::Image>> areasLockImage;   // Lock picture; may be null.
    std::vector<engine::Ref<engine::Object>> trucks;          // Truck of a restaurant entered before; may be null.
    std::vector<engine::Ref<engine::Object>> areaCanvasBody;  // Label body of an unlocked restaurant; may be null.
    std::vector<engine::Ref<engine::Object>> areasTitle;      // May be null.
    std::vector<engine::Ref<engine::Object>> areasYAH;        // May be null.
    std::vector<engine::Ref<engine::Object>> areasPopup;      // Details popup (an AreaReportPanel).
    std::vector<engine::Ref<engine::Text>> areasIncomeText;   // May be null.
    std::vector<engine::Ref<engine::Image>> areasTitleBox;    // May be null.
};

} // namespace game
