#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The area-complete reward popup: a coin gift collected once, after which the camera shows the block that opens
// next. It goes a second after the collect, so a scene uses it once.
class FreeRewardPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<FreeRewardPanel>& type);

    // The first showing plays the new-item sound.
    void OnEnable() override;

    // Stores the coins and shows them as plain digits.
    void InitRewardAmount(int amount);
    // Grants the coins once with flying icons; the popup goes 1 s later.
    void OnCollectButtonClicked();
    // Lets the camera show the next block, then removes the popup.
    void Destroy();

    engine::Ref<engine::Text> txtRewardAmount; // May be null.
    engine::Ref<engine::Button> buttonCollect; // May be null.
    int RewardAmount = 0;                      // Coins.

private:
    bool isShownBefore = false;
    bool isCollected = false;
};

} // namespace game
