#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The first beat of the staged carpet story, driven by the person recording. The player starts with the vacuum on
// and the soap and dry machines' buy points hidden (scale 0); they appear, growing to 0.7 in 0.4 s, in the frame in
// which 9 or fewer of the scene's trash pieces are left, and only that once even if trash comes back. Each press of
// the space bar plays the clean-up effect.
class CarpetVideo1 final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CarpetVideo1>& type);

    void Start() override;
    void Update() override;

    bool BuilderDone() const { return builderDone; }

    engine::Ref<engine::Object> allTrash;        // Parent of the trash pieces; null counts as no trash left.
    engine::Ref<engine::Object> soapBuilder;     // The soap machine's buy point; may be null.
    engine::Ref<engine::Object> dryBuilder;      // The dry machine's buy point; may be null.
    engine::Ref<engine::ParticleSystem> cleanVFX; // Played at each space press; may be null.

private:
    bool builderDone = false;
};

} // namespace game
