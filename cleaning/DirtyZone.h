#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// A dirty zone of the restaurant that must be vacuumed; a dust layer under it joins the floor once it is done.
// FIXME: only the done flag exists so far; the trash, the vacuum and the saved flag come with the zones.
class DirtyZone final : public engine::Component {
public:
    static void Describe(engine::ComponentType<DirtyZone>& type);

    bool IsDone() const { return isDone; }

    bool isDone = false; // The zone is done.
};

} // namespace game
