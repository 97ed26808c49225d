/*
 * Draws a bag towards a point past the node it follows. LateUpdate combines the previousBag and
 * index that SnakeStackManager gives the bag with the line from player to head, and FollowRate
 * slows the bags down towards the tail.
 */
#include "promo_scenes/SnakeNode.h"

#include "engine/math/Mathf.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "floor/player/CharacterMovement.h"
#include "promo_scenes/SnakeStackManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SnakeNode);

namespace {
constexpr float kLeastHeadDistance = 0.00001f; // Closer than this the head gives no direction.
} // namespace

void SnakeNode::Describe(engine::ComponentType<SnakeNode>& type)
{
    type.Field("previousBag", &SnakeNode::previousBag)
        .Field("index", &SnakeNode::index)
        .Field("speed", &SnakeNode::speed)
        .Field("space", &SnakeNode::space);
}

float SnakeNode::FollowRate() const
{
    // At speed 10 the indices 0 to 5 give 10, 8, 6, 4, 2 and 0. Both formulas yield speed - 10 at
    // index 5, so the rate does not jump there.
    return index <= 5 ? speed - 2.0f * static_cast<float>(index) : speed - 10.0f;
}

void SnakeNode::LateUpdate()
{
    const engine::Object* followed = previousBag.Get();
    if (followed == nullptr)
        return;
    engine::Vec3 direction;
    const SnakeStackManager* head = SnakeStackManager::Instance();
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    if (head != nullptr && player != nullptr) {
        const engine::Vec3 way = head->GetObject().Position() - player->GetObject().Position();
        if (way.Length() > kLeastHeadDistance)
            direction = way.Normalized();
    }
    const engine::Vec3 at = followed->Position();
    const engine::Vec3 goal { at.x + direction.x * space, at.y, at.z + direction.z * space };
    const engine::Vec3 from = Transform().Position();
    // The lower bound matters too: with speed 8 the rate from index 5 on is -2, and the clamp
    // makes such a bag stand still instead of drifting away from its goal.
    const float share = engine::Mathf::Clamp01(engine::Time::deltaTime() * FollowRate());
    Transform().SetPosition(from + (goal - from) * share);
}

} // namespace game
