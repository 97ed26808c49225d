#pragma once

#include "engine/scene/Component.h"

namespace game {

// A number set in the scene; nothing reads it, so no shipped scene carries it.
class LocalizationStaticValues final : public engine::Component {
public:
    static void Describe(engine::ComponentType<LocalizationStaticValues>& type);

    int number = 0;
};

} // namespace game
