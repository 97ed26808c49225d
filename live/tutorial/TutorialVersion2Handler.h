#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Object;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// Picks one of the tutorial scene's two versions of its guide objects once, when the scene starts: with the remote
// switch "B_SHOW_TUTORIAL_VERSION2" on (the default) the new version's objects are shown and the original's
// destroyed, otherwise the reverse. The objects of the version left out are gone for the rest of the scene.
class TutorialVersion2Handler final : public engine::Component {
public:
    static void Describe(engine::ComponentType<TutorialVersion2Handler>& type);

    void Start() override;

    std::vector<engine::Ref<engine::Object>> originalTutObjects;
    std::vector<engine::Ref<engine::Object>> newTutObjects;
};

} // namespace game
