#pragma once

#include "engine/scene/Component.h"

namespace game {

// A number set in the scene; nothing reads it.
class LocalizationStaticValues final : public engine::Component {
public:
    int number = 0;
};

} // namespace game
