#pragma once

#include <initializer_list>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"

namespace engine {
class Animator;
class Camera;
class CharacterController;
class Joystick;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A reduced player mover: its own joystick, a fixed run speed of 7 by default, no keyboard, water or end-area rules.
// No part of the game uses it: the restaurants' player moves by CharacterMovement, so no shipped scene carries it.
class CharacterSimpleMove final : public engine::Component {
public:
    // The first copy; a later copy stays alive without the instance.
    static inline engine::StaticInstance<CharacterSimpleMove> Instance;

    static void Describe(engine::ComponentType<CharacterSimpleMove>& type);
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool IsPointerUp() const;
    bool Stop() const { return stop; }
    void StopMovement(bool isStopped);
    // Makes the chosen pet at the scene root, 2 units ahead on z.
    void InitPet();
    void InitSkin() { }

    float RunSpeed = 7.0f;       // Units per second at full tilt.
    float rotationSpeed = 10.0f; // Turn-rate factor of the heading interpolation (per second).
    engine::Ref<engine::Joystick> joystick; // May be null: no input.
    engine::Ref<engine::Animator> anim;     // May be null.
    float speed = 0.0f;
    engine::Vec3 moveDirection;
    float InputX = 0.0f;
    float InputZ = 0.0f;

private:
    void SetBools(std::initializer_list<const char*> on, std::initializer_list<const char*> off);

    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::Camera> mainCamera;
    bool stop = false;
};

} // namespace game
