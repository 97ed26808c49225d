#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
} // namespace engine

namespace game {

class Block;
class Builder;
class IProducer;

// The upgrade module of a producer: a small block whose buy point sells the producer's next level. Init writes the
// level the purchase reaches ("Level 3") and the price from the producer's list into the buy point. A buy point
// already partly paid keeps its saved remainder when that lies in (0, price]: the module is refreshed at every
// scene start, and must not reset what the player has already paid in. Init also fixes the buy point's price to
// the list's own value, whether it runs before or after the buy point's start. The purchase re-opens the module's
// block (its buy point shows again for the next level), raises the producer's level and hides the module; its
// manager shows it again 10 s later unless the producer is at its highest level.
class MachineUpgradeBuilder final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MachineUpgradeBuilder>& type);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Refreshes the level text and the buy point's price.
    void Init();
    // The next level's price; -10 when the producer is at its highest level or its list has no entry for it.
    int NextPrice() const;

    engine::Ref<engine::Text> levelText; // "Level" + the level the purchase reaches. May be null.

    IProducer* Producer() const;
    Block* OwnBlock() const;
    Builder* BuyPoint() const;
    // The module's block was bought: re-open it for the next level, raise the producer's level, hide the module.
    void OnModuleBought();

private:
    engine::Ref<Block> block;
    engine::SubscriptionId localeChanged;
};

} // namespace game
