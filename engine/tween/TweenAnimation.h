#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
template <typename T>
class ComponentType;

enum class TweenAnimationType : uint8_t {
    Move,        // endValue: world position.
    LocalMove,   // endValue: local position.
    Rotate,      // endValue: world Euler angles (with isRelative: added to the start angles).
    LocalRotate, // endValue: local Euler angles (with isRelative: added to the start angles).
    Scale,       // endValue: local scale.
    Jump,        // endValue: world position; jumpHeight and jumps.
    LocalJump,   // endValue: local position; jumpHeight and jumps.
    Fade,        // endFloat: alpha of the target's colour (a MeshRenderer or any colour target).
    Color,       // endColor: colour of the target's colour.
};

// A tween set up in scene data on an object: made when the component starts, playing at once when autoPlay is set.
// Machines play and pause their animations as they work. With autoKill the tween is gone once it ends (Play then
// does nothing; Restart makes it again); without it the finished tween stays and Play or Restart replays it.
class TweenAnimation final : public Component {
public:
    static void Describe(ComponentType<TweenAnimation>& type);
    void Start() override;
    void OnDestroy() override;

    void Play();
    void Pause();
    void Restart();
    void Kill();
    bool IsPlaying() const { return tween.IsPlaying(); }
    Tween Current() const { return tween; }

    TweenAnimationType animationType = TweenAnimationType::Move;
    Ref<Object> target;                  // The object to animate; null animates this component's own object.
    float duration = 1.0f;               // Seconds (with isSpeedBased: units per second).
    float delay = 0.0f;                  // Seconds before the first loop.
    Ease ease = Ease::OutQuad;
    int loops = 1;                       // Plays; -1 loops forever.
    LoopType loopType = LoopType::Restart;
    Vec3 endValue { 0, 0, 0 };           // Position, Euler angles or scale, by type.
    float endFloat = 0.0f;               // Alpha for Fade.
    engine::Color endColor { 1, 1, 1, 1 }; // Colour for Color.
    float jumpHeight = 1.0f;             // Metres above the straight line, for jumps.
    int jumps = 1;                       // Hops, for jumps.
    bool isRelative = false;             // endValue is an offset from the start value.
    bool isSpeedBased = false;
    bool autoPlay = true;
    bool autoKill = true;
    bool unscaledTime = false;           // Runs on real time (while the game's time scale is 0).

private:
    void Make();

    Tween tween;
    bool isMade = false;
};

} // namespace engine
