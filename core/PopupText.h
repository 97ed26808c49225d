#pragma once

#include <string>

#include "core/UIHelper.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
class Tween;
} // namespace engine

namespace game {

// One floating notice: a text that, once it starts, animates by its mode and then removes its own object.
//   Normal      waits m_delay, fades out over m_fadeDuration, goes.
//   WithSlideUp rises to world height 1 over m_delay, then fades out while rising to height 2, and goes.
//   ZoomOutIn   grows to scale 1.5 and back over 0.3 s, and goes.
//   MoveUp      rises 200 over 2 x m_delay; fades out after m_delay and goes when the fade ends (before the rise
//               is complete).
// With the defaults a Notify notice (MoveUp, 0.8 s) lasts 1.0 s. A notice whose text was destroyed still goes at its
// time; the fade just has nothing to fade.
class PopupText final : public engine::Component {
public:
    static void Describe(engine::ComponentType<PopupText>& type);

    // Takes the text on its own object.
    void Awake() override;
    // Starts the animation of its mode.
    void Start() override;

    void SetColor(engine::Color color);
    void SetDelay(float delay) { m_delay = delay; }
    void SetText(std::string text);
    void SetMode(UIHelper::PopupMode mode) { m_mode = mode; }
    // A uniform local scale of the notice's object.
    void SetScale(float scale);

    engine::Ref<engine::Text> m_text; // The notice's text; taken on creation, may read null.
    float m_fadeDuration = 0.2f;      // Seconds of the fade-out.
    float m_delay = 0.3f;             // Seconds before the fade (MoveUp, Normal) or of the first rise.
    UIHelper::PopupMode m_mode = UIHelper::PopupMode::Normal; // The animation played on start.

private:
    // Fades the text's alpha to 0; the tween belongs to this notice, not to its text, so it ends on time.
    engine::Tween FadeOut(float duration);
    void DestroySelf();
};

} // namespace game
