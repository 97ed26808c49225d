#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Collider;
class Object;
class ParticleSystem;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class RotatorX;

// A reward box of the staged scenes. The first volume to touch it, whatever it is, takes it; later touches do
// nothing. With rotateFX the box spins up to 1000 degrees per second, grows to scale 2 and rises to height 5 in
// 0.5 s; on arrival the effect plays, the box goes and 0.4 s later the reward's panel opens (0.9 s after the touch).
// Without rotateFX the effect plays, the box goes and the panel opens at once.
class RewardBox final : public engine::Component {
public:
    enum class RewardType { Skin = 0, Pet = 1, Car = 2 };

    static void Describe(engine::ComponentType<RewardBox>& type);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    bool IsTaken() const { return isTaken; }

    RewardType rewardType = RewardType::Skin;
    engine::Ref<engine::Object> skinPanel;    // Opened for a skin; may be null.
    engine::Ref<engine::Object> petPanel;     // Opened for a pet; may be null.
    engine::Ref<engine::Object> carPanel;     // Opened for a car; may be null.
    engine::Ref<engine::ParticleSystem> vfx;  // Played when the box goes; may be null.
    engine::Ref<engine::Object> box;          // The box model, destroyed when taken; may be null.
    bool rotateFX = true;                     // Spin, grow and rise before the reward shows.

private:
    void Open();
    void ShowPanel();

    engine::Ref<RotatorX> spinner; // Found among the children at creation; may be null.
    bool isTaken = false;
};

} // namespace game
