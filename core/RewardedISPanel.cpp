/*
 * Offers a coin gift whose collect button appears late, and pays it out on the click. Init stores
 * the amount that OnGetButtonClicked later hands to the GameManager, so it has to run before the
 * click; enabling the panel touches the sound and the button, not the amount.
 */
#include "core/RewardedISPanel.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(RewardedISPanel);

namespace {

// Seconds after opening before the gift can be collected: 0.4 s after the interstitial is asked for.
constexpr float kGetButtonDelay = 1.3f;
constexpr int kFlyingCoins = 10;

} // namespace

void RewardedISPanel::Describe(engine::ComponentType<RewardedISPanel>& type)
{
    type.Field("txtRewardAmount", &RewardedISPanel::txtRewardAmount)
        .Field("getButton", &RewardedISPanel::getButton)
        .Field("rewardAmount", &RewardedISPanel::rewardAmount);
    type.Method("OnGetButtonClicked", &RewardedISPanel::OnGetButtonClicked);
}

void RewardedISPanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    if (engine::Button* button = getButton.Get())
        button->GetObject().SetActive(false);
    // Brings the button back: it has just been hidden above, and nothing else here shows it again.
    Invoke("ActiveGetButton", kGetButtonDelay, [this] { ActiveGetButton(); });
}

void RewardedISPanel::Init(int amount)
{
    rewardAmount = amount;
    if (engine::Text* label = txtRewardAmount.Get())
        label->SetText(std::to_string(amount));
}

void RewardedISPanel::OnGetButtonClicked()
{
    // Without a GameManager no coins are granted, yet the panel still closes.
    if (GameManager* game = GameManager::Instance.Get())
        game->AddToCoinWithUIEffect(rewardAmount, kFlyingCoins);
    GetObject().SetActive(false);
}

void RewardedISPanel::ActiveGetButton()
{
    if (engine::Button* button = getButton.Get())
        button->GetObject().SetActive(true);
}

} // namespace game
