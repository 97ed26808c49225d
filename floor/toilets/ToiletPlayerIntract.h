#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace game {

class PlayerActionIntract;

// The player's hold ring at a toilet. Its own washed flag is read by nothing; the toilet's state is its trash
// generator's.
class ToiletPlayerIntract final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ToiletPlayerIntract>& type);

    void Awake() override;
    void OnDestroy() override;
    void CallService();

    bool ToiletIsWashed = false;
    engine::Ref<PlayerActionIntract> actionIntract;

private:
    engine::SubscriptionId completed {};
};

} // namespace game
