#include "core/GameManager.h"

namespace game {

void GameManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
}

void GameManager::OnDestroy()
{
    Instance.ClearIf(this);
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

} // namespace game
