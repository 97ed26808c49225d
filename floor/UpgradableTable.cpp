#include "floor/UpgradableTable.h"

#include <string>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/core/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "upgrades/CustomersUpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradableTable);

namespace {

constexpr float kCleanerShare = 0.2f;

std::string LevelKey(const engine::Object& table)
{
    const engine::Object* parent = table.Parent();
    return (parent != nullptr ? parent->Name() : table.Name()) + "_VipTLvl";
}

} // namespace

void UpgradableTable::Describe(engine::ComponentType<UpgradableTable>& type)
{
    type.Method("GenerateMoney", &UpgradableTable::GenerateMoney);
}

int UpgradableTable::Level() const
{
    return engine::Services::GetPrefs().GetInt(LevelKey(GetObject()), 1);
}

void UpgradableTable::SetLevel(int value)
{
    engine::Services::GetPrefs().SetInt(LevelKey(GetObject()), value);
}

void UpgradableTable::GenerateMoney(bool isMainPlayer)
{
    const CustomersUpgradeManager* customers = CustomersUpgradeManager::Instance.Get();
    const float profit = customers != nullptr ? customers->Profit() : CustomersUpgradeManager::DefaultProfit();
    float amount = profit * static_cast<float>(Level());
    if (!isMainPlayer)
        amount *= kCleanerShare;
    else if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->coin);
    GameManager* game = GameManager::Instance.Get();
    if (game == nullptr)
        return;
    game->SetCoinAmount(game->CoinAmount() + amount);
    if (UIManager* hud = UIManager::Instance.Get())
        hud->MoneyIncomeEffect2(GetObject().Position(), amount);
    engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Source, "Money", amount,
        game->CoinAmount(), "PlayerCleanVIPTable", "", engine::FlowReason::Progression);
    game->SaveCoinAmount();
}

} // namespace game
