/*
 * Grants a fixed amount of coins or gems and can remember in the prefs that it was taken. Start
 * builds the saved key and shows or hides the buy point by it; RewardAction later pays out, writes
 * the same key and raises the event.
 */
#include "upgrades/FreeMoney.h"

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"

namespace game {

ENGINE_REGISTER_COMPONENT(FreeMoney);

namespace {

constexpr int kFlyingIcons = 10;

} // namespace

void FreeMoney::Describe(engine::ComponentType<FreeMoney>& type)
{
    type.Field("amount", &FreeMoney::amount)
        .Field("builder", &FreeMoney::builder)
        .Field("title", &FreeMoney::title)
        .Field("saveData", &FreeMoney::saveData)
        .Field("rewardType", &FreeMoney::rewardType);
    type.Method("RewardAction", &FreeMoney::RewardAction);
}

void FreeMoney::Start()
{
    if (saveData) {
        // A bag named Bag in a scene named Restaurant1 gets "Restaurant1_FreeMoney_Got_Bag".
        // Saving bags in one scene therefore need different object names, and renaming one makes
        // it forget that it was taken.
        endName = GetWorld().ActiveScene().name + "_FreeMoney_Got_" + GetObject().Name();
        if (engine::Object* point = builder.Get())
            point->SetActive(engine::Services::GetPrefs().GetInt(endName, 0) == 0);
    }
    if (engine::Text* label = title.Get())
        label->SetText("+" + std::to_string(amount));
}

void FreeMoney::RewardAction()
{
    GameManager* game = GameManager::Instance.Get();
    if (rewardType == CurrencyType::Gem) {
        // Gems need the icons, the balance and the sound as separate calls, whereas the coin
        // branch makes a single call for its grant and icons.
        if (UIManager* hud = UIManager::Instance.Get())
            hud->UIGemEffect(kFlyingIcons);
        if (game != nullptr)
            game->AddGem(amount, false);
        if (AudioManager* audio = AudioManager::Instance.Get())
            audio->PlaySFX(audio->coin);
    } else if (game != nullptr) {
        game->AddToCoinWithUIEffect(amount, kFlyingIcons);
    }
    if (saveData && !endName.empty())
        engine::Services::GetPrefs().SetInt(endName, 1);
    // Raised last, so listeners run after the grant and the saved mark.
    FreeMoneyRewardEvent.Raise();
}

} // namespace game
