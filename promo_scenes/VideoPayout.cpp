/*
 * Pays the fixed reward in two beats: the particle effect at once, then the money rain and the
 * coins in one delayed call.
 */
#include "promo_scenes/VideoPayout.h"

#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace game {

namespace {
constexpr float kRainDelay = 0.5f;
constexpr float kCoinCountDelay = 0.3f;
} // namespace

void PayVideoReward(engine::Component& owner, engine::Ref<engine::ParticleSystem> moneyVFX)
{
    if (engine::ParticleSystem* money = moneyVFX.Get())
        money->Play();
    owner.Invoke("PayVideoReward", kRainDelay, [] {
        if (UIManager* hud = UIManager::Instance.Get())
            hud->UIVideoMoneyEffect();
        // Looked up apart from the HUD, so a scene without one still pays.
        if (GameManager* game = GameManager::Instance.Get())
            game->AddToCoin(kVideoPayout, true, kCoinCountDelay);
    });
}

} // namespace game
