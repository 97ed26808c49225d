/*
 * Turns the first touch into a single opening: OnTriggerEnter claims the box, Open removes the
 * model and ShowPanel reveals the panel for rewardType. With rotateFX those two steps wait for the
 * rise, chained through the tween's completion and a delayed call; without it they run inside the
 * trigger itself.
 */
#include "promo_scenes/RewardBox.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/EnumTable.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "floor/misc/RotatorX.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RewardBox);
ENGINE_REGISTER_ENUM(RewardBox::RewardType, { "Skin", RewardBox::RewardType::Skin },
    { "Pet", RewardBox::RewardType::Pet }, { "Car", RewardBox::RewardType::Car });

namespace {
constexpr float kSpinSpeed = 1000.0f; // Degrees per second once taken.
constexpr float kTakenScale = 2.0f;
constexpr float kRiseTo = 5.0f;       // World height.
constexpr float kRiseSeconds = 0.5f;
constexpr float kPanelDelay = 0.4f;
} // namespace

void RewardBox::Describe(engine::ComponentType<RewardBox>& type)
{
    type.Field("rewardType", &RewardBox::rewardType)
        .Field("skinPanel", &RewardBox::skinPanel)
        .Field("petPanel", &RewardBox::petPanel)
        .Field("carPanel", &RewardBox::carPanel)
        .Field("vfx", &RewardBox::vfx)
        .Field("box", &RewardBox::box)
        .Field("rotateFX", &RewardBox::rotateFX);
}

void RewardBox::Awake()
{
    if (RotatorX* found = GetObject().GetComponentInChildren<RotatorX>(true))
        spinner = engine::Ref<RotatorX>(found);
}

void RewardBox::OnTriggerEnter(engine::Collider& other)
{
    (void)other;
    if (isTaken)
        return;
    // Set before any effect starts, so a second volume touching during the 0.5 s rise cannot begin
    // another opening.
    isTaken = true;
    if (!rotateFX) {
        Open();
        ShowPanel();
        return;
    }
    if (RotatorX* spin = spinner.Get())
        spin->SetSpeed(kSpinSpeed);
    // Growing and rising share kRiseSeconds, so the completion of the move alone can stand for the
    // end of both.
    engine::Tween::Scale(box, kTakenScale, kRiseSeconds);
    engine::Tween::MoveY(box, kRiseTo, kRiseSeconds).SetEase(engine::Ease::Linear).OnComplete(*this, [this] {
        Open();
        // The delay runs on this component and not on the model, which Open has just destroyed.
        Invoke("ShowPanel", kPanelDelay, [this] { ShowPanel(); });
    });
}

void RewardBox::Open()
{
    if (engine::ParticleSystem* effect = vfx.Get())
        effect->Play();
    if (engine::Object* model = box.Get())
        GetWorld().Destroy(*model);
}

void RewardBox::ShowPanel()
{
    engine::Ref<engine::Object> panel;
    switch (rewardType) {
    case RewardType::Skin:
        panel = skinPanel;
        break;
    case RewardType::Pet:
        panel = petPanel;
        break;
    case RewardType::Car:
        panel = carPanel;
        break;
    }
    // A reward without a panel opens nothing, yet the box stays taken.
    if (engine::Object* shown = panel.Get())
        shown->SetActive(true);
}

} // namespace game
