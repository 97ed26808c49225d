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

// The flat restaurant map: one entry per restaurant with its lock, title or you-are-here marker, a label with the
// waiting offline earnings (or the name of a restaurant not entered yet), and a details popup opened by a tap.
// Every array is indexed by restaurant number (restaurant 1 first); everything is redrawn each time the map opens.
class Map final : public engine::Component, public IMap {
public:
    static void Describe(engine::ComponentType<Map>& type);

    void OnEnable() override;

    void CheckForIdle() override;
    engine::Object& MapObject() override { return GetObject(); }

    // Bound to each restaurant's button: opens its details popup. A locked restaurant's tap does nothing.
    void OnAreaClicked(int index);
    // Bound to the map's close button.
    void OnClose();

    std::vector<engine::Ref<engine::Object>> areasLock;       // Lock over a locked restaurant; may be null.
    std::vector<engine::Ref<engine::Object>> areasTitle;      // Title of an unlocked restaurant; may be null.
    std::vector<engine::Ref<engine::Object>> areasYAH;        // You-are-here marker; may be null.
    std::vector<engine::Ref<engine::Object>> areasPopup;      // Details popup (an AreaReportPanel).
    std::vector<engine::Ref<engine::Text>> areasIncomeText;   // Label: earnings or name; may be null.
    std::vector<engine::Ref<engine::Image>> areasTitleBox;    // The label's box; may be null.
};

} // namespace game
