/*
 * Runs a one-time coin gift popup. InitRewardAmount must come before the press, because the
 * collect handler pays whatever RewardAmount holds at that moment. Collecting locks the button,
 * grants the coins and schedules Destroy, which hands over to the next area and removes the
 * object.
 */
#include "upgrades/FreeRewardPanel.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FreeRewardPanel);

namespace {

constexpr int kFlyingCoins = 10;
constexpr float kDestroyDelay = 1.0f;

} // namespace

void FreeRewardPanel::Describe(engine::ComponentType<FreeRewardPanel>& type)
{
    type.Field("txtRewardAmount", &FreeRewardPanel::txtRewardAmount)
        .Field("buttonCollect", &FreeRewardPanel::buttonCollect)
        .Field("RewardAmount", &FreeRewardPanel::RewardAmount);
    type.Method("OnCollectButtonClicked", &FreeRewardPanel::OnCollectButtonClicked)
        .Method("InitRewardAmount", &FreeRewardPanel::InitRewardAmount);
}

void FreeRewardPanel::OnEnable()
{
    // The flag is never reset, so hiding and showing the same popup again stays silent.
    if (isShownBefore)
        return;
    isShownBefore = true;
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->newItem2);
}

void FreeRewardPanel::InitRewardAmount(int amount)
{
    RewardAmount = amount;
    if (engine::Text* label = txtRewardAmount.Get())
        label->SetText(std::to_string(amount));
}

void FreeRewardPanel::OnCollectButtonClicked()
{
    // The button goes off at the first press; the flag also covers a press that reaches us some other way.
    if (isCollected)
        return;
    // Set before anything is granted, so a second call during the grant or the one-second wait
    // pays nothing.
    isCollected = true;
    if (engine::Button* collect = buttonCollect.Get())
        collect->SetInteractable(false);
    if (GameManager* game = GameManager::Instance.Get())
        game->AddToCoinWithUIEffect(RewardAmount, kFlyingCoins);
    // The popup object has to live through the delay, since the callback uses this.
    Invoke("Destroy", kDestroyDelay, [this] { Destroy(); });
}

void FreeRewardPanel::Destroy()
{
    if (GameManager* game = GameManager::Instance.Get())
        game->ShowUnlockedArea();
    // Comes last because this component belongs to the object being removed.
    GetWorld().Destroy(GetObject());
}

} // namespace game
