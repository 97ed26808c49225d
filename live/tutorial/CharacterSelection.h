#pragma once

#include "engine/scene/Component.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The first choice of character, shown once at the first start of the game: the boy keeps the default character,
// the girl puts on the first skin. Either choice plays the upgrade sound and closes the panel for good.
class CharacterSelection final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CharacterSelection>& type);

    void OnBoyClicked();
    void OnGirlClicked();

private:
    void Close();
};

} // namespace game
