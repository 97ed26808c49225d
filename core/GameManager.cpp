#include "core/GameManager.h"

#include <cmath>

#include "core/UIManager.h"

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

} // namespace game
