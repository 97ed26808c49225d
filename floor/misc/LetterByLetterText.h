#pragma once

#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace game {

// Types out the text of the text component on its object: the first letter at once, then one every letterDelay seconds.
class LetterByLetterText final : public engine::Component {
public:
    static void Describe(engine::ComponentType<LetterByLetterText>& type);
    void Start() override;

    float letterDelay = 0.1f;

private:
    engine::Routine Type(std::string full);
};

} // namespace game
