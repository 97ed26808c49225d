#pragma once

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A restaurant's details popup on the map: its waiting offline earnings, collected for a skip-it ticket or a
// rewarded ad, and a go button that travels there (or, for the restaurant the player is in, closes the map).
class AreaReportPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<AreaReportPanel>& type);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Shows the earnings; the collect button only when there is something to collect and an ad could pay it.
    void UIUpdate();
    // Spends a skip-it ticket, or asks for a rewarded ad, to collect the earnings.
    void OnCollectClicked();
    // Grants the earnings once and redraws the map.
    void OnRewardAd();
    // Travels to the restaurant, or closes the map when it is the current one. A locked restaurant goes nowhere.
    void OnGoButtonClicked();
    void OnClose();

    RestaurantName areaName = RestaurantName::Restaurant1; // The restaurant the popup is for.
    engine::Ref<engine::Button> collectButton;              // May be null.
    engine::Ref<engine::Text> incomeText;                   // May be null.
    engine::Ref<engine::Text> gemAmount;                    // May be null.

private:
    class IMap* Map() const;

    engine::Ref<engine::Component> map; // The map among the popup's parents, as a component.
};

} // namespace game
