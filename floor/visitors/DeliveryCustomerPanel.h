#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Object;
class Text;
} // namespace engine

namespace game {

// The delivery customer's reward popup: the order's progress and, once it is full, the reward buttons (plain, or
// double for a skip-it ticket or a rewarded video). An order pays once; its buttons stay hidden while the customer
// is leaving or after it has been paid.
class DeliveryCustomerPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DeliveryCustomerPanel>& type);

    void OnEnable() override;
    void Update() override;

    // Reward of a free-money reward: x 1.1, cut to an integer, then down to a multiple of 100.
    static int DeliveryReward(int freeMoneyReward);

    void OnGetButton(bool is2x);
    void On2xGetButton();
    void Close();

    engine::Ref<engine::Image> progressFill;
    engine::Ref<engine::Text> orderCount;
    engine::Ref<engine::Text> rewardMoney;
    engine::Ref<engine::Object> buttonsParent;
    int reward = 0;
    bool rvEventSent = false;
};

} // namespace game
