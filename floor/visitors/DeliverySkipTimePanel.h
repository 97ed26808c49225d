#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
class Text;
} // namespace engine

namespace game {

// The popup that calls the next delivery at once, for a skip-it ticket or a rewarded video.
class DeliverySkipTimePanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DeliverySkipTimePanel>& type);
    void OnEnable() override;
    void Update() override;

    void OnSkipTime();
    void OnNoThanks();

    engine::Ref<engine::Object> btnNoThanks;
    engine::Ref<engine::Text> timerText;

private:
    void Skip();
};

} // namespace game
