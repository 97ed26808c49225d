#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A VIP table that grows through level variants.
// FIXME: only the level, its highest value and the redraw hook that the table's upgrade menu calls exist so far; the
// saved level, the variants, the prices and the table's own widgets come with the VIP tables.
class UpgradableTable final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UpgradableTable>& type);

    int Level() const { return level; }
    int MaxUpgradeLevel() const { return maxUpgradeLevel; }
    // Redraws the table's own upgrade widgets; there are none yet.
    void UpdateUI() { ++redraws; }
    int Redraws() const { return redraws; }

    int level = 1;           // From 1.
    int maxUpgradeLevel = 1; // The number of level variants.

private:
    int redraws = 0;
};

} // namespace game
