#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The map hint, shown a little after the scene asks for it (ShowTutorial): the hint panel after 5 s, the hand on
// the map's close button after 6 s.
class MapTutorialWithDelay final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MapTutorialWithDelay>& type);
    static constexpr float kMapTutDelaySeconds = 5.0f;
    static constexpr float kCloseTutDelaySeconds = 6.0f;

    void ShowTutorial();

    engine::Ref<engine::Object> mapTutPanel;  // May be null.
    engine::Ref<engine::Object> closeHandTut; // May be null.

private:
    void ActiveMapTut();
    void ActiveCloseTut();
};

} // namespace game
