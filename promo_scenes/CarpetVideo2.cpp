/*
 * Plays a staged beat on a key press: the buy points shrink, the reward is paid, the machines
 * vanish and the tables' buy points open. The beat itself is a free function that takes its
 * objects as arguments and the component as owner of the tweens and the payout, so it keeps no
 * state of its own.
 */
#include "promo_scenes/CarpetVideo2.h"

#include "core/GameManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "floor/blocks/Block.h"
#include "floor/stacks/StackManager.h"
#include "promo_scenes/VideoPayout.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CarpetVideo2);

namespace {
constexpr float kShrinkSeconds = 0.4f;
} // namespace

namespace carpet_story {

void SwitchVacuumOff()
{
    if (StackManager* stack = StackManager::Instance())
        stack->IsVacuumEnabled = false;
}

void PlayBeat(engine::Component& owner, engine::Ref<engine::Object> soapBuilder, engine::Ref<engine::Object> dryBuilder,
    engine::Ref<engine::ParticleSystem> moneyVFX, const std::vector<engine::Ref<Block>>& tables, bool markBusy,
    const std::vector<engine::Ref<engine::Object>>& machines)
{
    for (const engine::Ref<engine::Object>& builder : { soapBuilder, dryBuilder }) {
        engine::Tween::Scale(builder, 0.0f, kShrinkSeconds)
            .SetEase(engine::Ease::OutBack)
            .OnComplete(owner, [builder] {
                // The callback holds its own copy of the reference, because the loop variable is
                // gone when the tween ends 0.4 s later. The object is looked up only then, as it
                // may have disappeared by that time.
                if (engine::Object* b = builder.Get())
                    b->SetActive(true);
            });
    }
    // Only the work in OnComplete waits for the shrinking; the payout call and everything below it
    // run in the frame of the key press.
    PayVideoReward(owner, moneyVFX);
    for (const engine::Ref<engine::Object>& machine : machines) {
        if (engine::Object* m = machine.Get())
            m->SetActive(false);
    }
    // Switched off here as well as in Start, so the beat does not depend on the vacuum's state
    // when it is played.
    SwitchVacuumOff();
    if (GameManager* game = GameManager::Instance.Get())
        game->CurrentAreaDirtyIsDone = true;
    for (const engine::Ref<Block>& table : tables) {
        if (Block* block = table.Get()) {
            block->UnlockBuilder(true);
            // The busy mark is set after the unlock and only at the caller's wish; CarpetVideo2
            // passes true, so all its tables get it.
            if (markBusy)
                block->IsBusy = true;
        }
    }
}

} // namespace carpet_story

void CarpetVideo2::Describe(engine::ComponentType<CarpetVideo2>& type)
{
    type.Field("soapBuilder", &CarpetVideo2::soapBuilder)
        .Field("dryBuilder", &CarpetVideo2::dryBuilder)
        .Field("moneyVFX", &CarpetVideo2::moneyVFX)
        .Field("tablesBuilder", &CarpetVideo2::tablesBuilder)
        .Field("machines", &CarpetVideo2::machines);
}

void CarpetVideo2::Start()
{
    carpet_story::SwitchVacuumOff();
}

void CarpetVideo2::Update()
{
    // No flag limits this to one run: each new press plays the full beat again, payout included,
    // while holding the key down counts once.
    if (engine::Input::GetKeyDown(engine::Key::Space))
        carpet_story::PlayBeat(*this, soapBuilder, dryBuilder, moneyVFX, tablesBuilder, true, machines);
}

} // namespace game
