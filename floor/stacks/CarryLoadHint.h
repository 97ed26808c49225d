#pragma once

#include "engine/scene/Component.h"

namespace game {

// The small tag under the player that says what it carries: hidden while its hands are empty, "3 items" with the
// front pile holding three. Drawn from its own object's visual, so a person sees the load at a glance.
class CarryLoadHint final : public engine::Component {
public:
    void Awake() override;
    void Update() override;

private:
    void Show(int itemCount);

    int shownItems = -1;
};

} // namespace game
