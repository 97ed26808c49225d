#pragma once

#ifdef TIDYTABLES_DEVELOPER

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
class Text;
class UIRect;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The testers' panel, in developer builds only: the device identifier, a switch that lets rewarded ads grant at
// once without showing, coins added and restaurants unlocked at a press. No scene carries it: in a developer build
// the HUD adds it, with its controls, to its empty developer panel when it starts; a player's build leaves that
// panel empty.
class DebugPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DebugPanel>& type);

    // Every showing: the ad switch drawn from the bypass, the identifier written into its field.
    void OnEnable() override;

    // Flips the rewarded-ad bypass (not saved); the knob slides over 0.2 s.
    void OnRVButtonClicked();
    // Adds coins to the wallet, saved at once.
    void AddMoney(int value);
    // Saves the identifier field's text under "DeviceID"; every later showing writes it back.
    void OnReadConfig();
    // Marks the restaurant with this RestaurantName value unlocked (0 is restaurant 1); other values do nothing.
    void UnlockRest(int restIndex);
    void OnCloseSettingsButtonClicked();

    // The saved "DeviceID" text, or else the device's own identifier as the MD5 digest of the platform's id:
    // 32 lower-case hexadecimal digits.
    static std::string DeviceID();

    // Set on the panel; any may be null.
    engine::Ref<engine::Image> rvToggleImage; // The ad switch's background.
    std::string toggleOnImage;
    std::string toggleOffImage;
    engine::Ref<engine::UIRect> handleRv; // Its knob, at +50 when the bypass is on, -50 when off.
    engine::Ref<engine::Text> deviceIDField;
};

} // namespace game

#endif
