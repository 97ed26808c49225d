#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class UpgradableTable;

// The upgrade menu of one VIP table. The scene shows and hides it; when shown it redraws the table's own upgrade
// widgets and, while the table can still rise, suggests the rewarded video "UpgradeVIPTable".
class VIPTableUpgradeMenu final : public engine::Component {
public:
    static void Describe(engine::ComponentType<VIPTableUpgradeMenu>& type);

    void OnEnable() override;

    engine::Ref<UpgradableTable> upgradableTable; // The table this menu belongs to; may be null (nothing happens).
};

} // namespace game
