#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
} // namespace engine

namespace game {

class Block;
class UpgradableTable;

// The VIP badge of a VIP table's buy point: each time the buy point shows, the badge is shown when its table is a
// VIP table (VIP tables on, and not restaurant 1's zone-1 table without its own switch). It never hides the badge.
class VipTableBuilder final : public engine::Component {
public:
    static void Describe(engine::ComponentType<VipTableBuilder>& type);

    void Awake() override;
    void OnEnable() override;

    // The VIP table of the block, found below the block's object; null when the block has none.
    UpgradableTable* Table() const;

    engine::Ref<engine::Image> builderBorder; // The buy point's ring; not changed. May be null.
    engine::Ref<engine::Text> builderText;    // The buy point's cost text; not changed. May be null.
    engine::Ref<engine::Object> vipImage;     // The badge; may be null.

private:
    engine::Ref<Block> block;
};

} // namespace game
