#pragma once

#ifdef TIDYTABLES_DEVELOPER

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
}

namespace game {

// The testers' scene panel, in developer builds only: travel to restaurants 1 to 3, and every table, cleaner and
// zone of the current restaurant bought at once. No scene carries it: in a developer build the HUD adds it, with its
// controls, to its empty scene panel when it starts; a player's build leaves that panel empty.
class AllScenesPanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<AllScenesPanel>& type);

    void Area1();
    void Area2();
    void Area3();
    void OpenAllRelaxPos();
};

} // namespace game

#endif
