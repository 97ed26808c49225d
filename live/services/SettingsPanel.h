#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
class UIRect;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The settings screen: switches for sound effects, music and vibration, and, only for players in a region under
// the GDPR, a button to the publisher's privacy settings. A switch shows its setting in its icon, its background
// and its knob (at +50 when on, -50 when off); a press slides the knob over 0.2 s and flips the setting in the
// audio service, which saves it and sets the mixer. The screen keeps no state of its own.
class SettingsPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<SettingsPanel>& type);

    // Every showing: the privacy button shown or hidden, the switches drawn at once, the open sound and analytics.
    void OnEnable() override;

    void OnSFXButtonClicked();
    void OnMusicButtonClicked();
    void OnVibtarionButtonClicked();
    void OnPrivacySettingsButtonClicked();
    // The close sound, analytics of the closed menu and of gameplay starting again, and the screen hidden.
    void OnCloseSettingsButtonClicked();

    // Set on the screen. Any reference may be null; what it would show is then skipped.
    engine::Ref<engine::Image> sfxImage; // The icon of each switch.
    engine::Ref<engine::Image> musicImage;
    engine::Ref<engine::Image> vibrationImage;
    engine::Ref<engine::Image> sfxToggleImage; // The background of each switch.
    engine::Ref<engine::Image> musicToggleImage;
    engine::Ref<engine::Image> vibrationToggleImage;
    std::string soundOnSprite; // Icons, on and off.
    std::string soundOffSprite;
    std::string musicOnSrite;
    std::string musicOffSprite;
    std::string vibrationOnSprite;
    std::string vibrationOffSprite;
    std::string toggleOnImage; // Switch backgrounds, on and off, shared by the three switches.
    std::string toggleOffImage;
    engine::Ref<engine::UIRect> handleSfx; // The knob of each switch.
    engine::Ref<engine::UIRect> handleMusic;
    engine::Ref<engine::UIRect> handleVibration;
    engine::Ref<engine::Button> privacySettingsButton;

    static constexpr float kKnobOn = 50.0f;     // Anchored x of a knob whose setting is on.
    static constexpr float kKnobOff = -50.0f;   // And off.
    static constexpr float kKnobSeconds = 0.2f; // How long a press slides the knob.

private:
    struct Switch {
        engine::Ref<engine::Image>* icon = nullptr;
        engine::Ref<engine::Image>* background = nullptr;
        engine::Ref<engine::UIRect>* knob = nullptr;
        std::string* onSprite = nullptr;
        std::string* offSprite = nullptr;
    };
    // Draws a switch in a state; the knob jumps there, or slides over kKnobSeconds.
    enum class Knob { Jump, Slide };
    void Draw(const Switch& which, bool on, Knob knob);
    Switch Sfx() { return { &sfxImage, &sfxToggleImage, &handleSfx, &soundOnSprite, &soundOffSprite }; }
    Switch MusicSwitch() { return { &musicImage, &musicToggleImage, &handleMusic, &musicOnSrite, &musicOffSprite }; }
    Switch VibrationSwitch()
    {
        return { &vibrationImage, &vibrationToggleImage, &handleVibration, &vibrationOnSprite, &vibrationOffSprite };
    }
};

} // namespace game
