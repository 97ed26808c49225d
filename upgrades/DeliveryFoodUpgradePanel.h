#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "upgrades/UpgradeRows.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A second view of the clean bot's track that draws less: it leaves the coin buttons' visibility and the check marks
// as the scene set them and only shows or hides the video buttons. It redraws only when shown. The delivery counter's
// level is bought at its own upgrade position, and this view would sell clean-bot levels under the counter's name,
// so no shipped scene carries it.
class DeliveryFoodUpgradePanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DeliveryFoodUpgradePanel>& type);
    static inline engine::StaticInstance<DeliveryFoodUpgradePanel> Instance;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    void InitButtons();
    void InstantiateRows();
    void UpdateUI();

    std::string btnEnable;  // Sprite of a coin button that can be pressed.
    std::string btnDisable; // Sprite of one that cannot.
    UICleanBotUpgradeRow cleanBotUpgradeRow;

private:
    std::string maxLocalizedStr;
    bool buttonsBound = false;
};

} // namespace game
