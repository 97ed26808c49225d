#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"

namespace game {

// The keyboard as a move vector: x from the "Horizontal" axis (left/right arrows, A/D) and z from "Vertical"
// (down/up arrows, S/W), each easing to -1..1; y keeps the object's local height. The player reads it.
class KeyboardMove final : public engine::Component {
public:
    // The first copy to start; a later copy stays alive without the instance.
    static inline engine::StaticInstance<KeyboardMove> Instance;

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Vec3 Vec;
};

} // namespace game
