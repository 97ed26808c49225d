#include "core/GameManager.h"

#include <cmath>

#include "core/UIManager.h"
#include "engine/scene/Object.h"
#include "floor/CharacterMovement.h"

namespace game {

int GameManager::VIPCustomerGemValue()
{
    return 2;
}

void GameManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void GameManager::OnDestroy()
{
    Instance.ClearIf(this);
}

void GameManager::SetCoinAmount(float value)
{
    coinAmount = value;
    if (UIManager* hud = UIManager::Instance.Get())
        UIManager::SetLabel(hud->coinAmountText, UIManager::NumberToDisplayText(std::trunc(coinAmount)));
}

void GameManager::AddToCoinWithUIEffect(int value, int moneyEffectNum)
{
    (void)moneyEffectNum;
    coinAmount += static_cast<float>(value);
}

void GameManager::SetSkipItAmount(int value)
{
    skipItAmount = value;
}

engine::Object* GameManager::GetNearestRewardPosition() const
{
    const CharacterMovement* player = CharacterMovement::Instance.Get();
    const engine::Vec3 from = player != nullptr ? player->Transform().Position() : engine::Vec3 {};
    engine::Object* first = nullptr;
    engine::Object* best = nullptr;
    // 2^31, as far as any spot can sensibly be.
    float bestDistance = 2147483648.0f;
    for (const engine::Ref<engine::Object>& location : rewardLocations) {
        engine::Object* spot = location.Get();
        if (spot == nullptr)
            continue;
        if (first == nullptr)
            first = spot;
        const float distance = engine::Vec3::Distance(spot->Position(), from);
        if (distance < bestDistance && spot->ChildCount() == 0) {
            best = spot;
            bestDistance = distance;
        }
    }
    return best != nullptr ? best : first;
}

} // namespace game
