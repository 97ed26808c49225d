#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// First day system: the popup that ends a night of cleaning. Its frame drops in; the go button starts the next day
// and calls the customers back at once, while the frame flies out and the bell rings.
class NewDayPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<NewDayPanel>& type);

    void OnEnable() override;

    void OnGoButtonClicked();
    void ZoomIn();

    engine::Ref<engine::Object> popup; // The moving frame; may be null.
};

} // namespace game
