#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
} // namespace engine

namespace game {

class Block;

// The cashier position: a component on the cash desk's block, which reads whether its building is bought.
class Cashier final : public engine::Component {
public:
    static void Describe(engine::ComponentType<Cashier>& type);

    void Awake() override;
    bool IsCashierActive() const;

private:
    engine::Ref<Block> block;
};

// A volume at the cashier where a VIP customer at the head of its line places its big order: the camera visits
// it, it turns to face the counter, the first time ever the stack-based producer shows its hint, and the HUD's
// delivery timer shows while it stands there. Plain customers are ignored.
class VipCustomerCashierCollider final : public engine::Component {
public:
    static void Describe(engine::ComponentType<VipCustomerCashierCollider>& type);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};

// A tutorial volume: the player's front pile touching it completes the current tutorial step (unless told not
// to), and the volume hides.
class VIPCustomerTutCollider final : public engine::Component {
public:
    static void Describe(engine::ComponentType<VIPCustomerTutCollider>& type);

    void OnTriggerEnter(engine::Collider& other) override;

    bool completeEventStep = true;
};

} // namespace game
