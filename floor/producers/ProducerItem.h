#pragma once

#include <string>

#include "core/GameTypes.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
template <typename R>
class RecordType;
} // namespace engine

namespace game {

// The catalogue record of one item kind: its kind, the model made for a carried item and its icon.
struct ProducerItem final {
    static void Describe(engine::RecordType<ProducerItem>& type);

    ServiceType serviceType = ServiceType::Hamber;
    engine::TemplateRef prefab; // Model of a carried item of this kind.
    std::string icon;           // Sprite name of its icon.
};

} // namespace game
