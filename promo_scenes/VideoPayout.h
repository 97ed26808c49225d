#pragma once

#include "engine/scene/Ref.h"

namespace engine {
class Component;
class ParticleSystem;
} // namespace engine

namespace game {

// The fixed reward of the staged promotional scenes.
inline constexpr int kVideoPayout = 4680;

// Plays the money effect now, and 0.5 s later shows the money rain and adds 4680 coins to the wallet (saved, the
// counter counting up after 0.3 s). A delayed call of owner, so it survives owner's routines being stopped and is
// cancelled only with owner itself. moneyVFX may be null.
void PayVideoReward(engine::Component& owner, engine::Ref<engine::ParticleSystem> moneyVFX);

} // namespace game
