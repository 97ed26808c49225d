#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// One trash bag of the vacuum snake. After each frame's movement it closes in on a point `space` units beyond the
// node it follows, in the direction from the player to the vacuum head, at the height of that node: each frame by
// clamp(frame time x k, 0, 1) of the remaining way, k = speed - 2 x index up to index 5 and speed - 10 from index 6.
// With the default speed 10 the first bag covers a tenth of the way per 0.01 s frame and bags from index 5 on stay
// where they were put. A bag without a node to follow (handed over) stays put.
class SnakeNode final : public engine::Component {
public:
    static void Describe(engine::ComponentType<SnakeNode>& type);

    void LateUpdate() override;

    // The catch-up rate per second of a bag at that place in the snake.
    float FollowRate() const;

    engine::Ref<engine::Object> previousBag; // The bag or vacuum head it follows; null: it stays put.
    int index = 0;                           // Its place in the snake, 0 for the first bag.
    float speed = 10.0f;                     // Catch-up rate per second of the first bag.
    float space = 2.0f;                      // Units kept from the node it follows.
};

} // namespace game
