#pragma once

#include "engine/scene/Component.h"

namespace game {

// With a chance of childActivePercent in 100, shows one of its children chosen at random. No shipped scene has
// props drawn by chance, so none carries it.
class RandomChildActive final : public engine::Component {
public:
    static void Describe(engine::ComponentType<RandomChildActive>& type);
    void Start() override;

    int childActivePercent = 0;
};

} // namespace game
