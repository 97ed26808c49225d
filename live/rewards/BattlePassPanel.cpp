/*
 * Builds and runs the reward-track window. OnEnable creates the rows through BuildRows if there
 * are none yet, refreshes them from the saves, registers the panel with the HUD and fills the
 * wallet texts by calling Update. OnDisable undoes the registration and reports the menu closed.
 * The row list is kept between showings, so a later OnEnable reuses the same rows and only calls
 * UpdateUI on them.
 */
#include "live/rewards/BattlePassPanel.h"

#include <string>
#include <string_view>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "live/rewards/BattlePassRow.h"

namespace game {

ENGINE_REGISTER_COMPONENT(BattlePassPanel);

namespace {

constexpr std::string_view kMenuName = "BattlePass";

// The number of rows follows the XP table, not the reward lists. Without a config or a level
// system it is 0, so no rows are built and the next showing tries again.
int LevelCount()
{
    const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
    const LevelSystem* system = tuning != nullptr ? tuning->CurrentAreaLevelSystem() : nullptr;
    return system != nullptr ? static_cast<int>(system->requiredXP.size()) : 0;
}

} // namespace

void BattlePassPanel::Describe(engine::ComponentType<BattlePassPanel>& type)
{
    type.Field("battlePassRowPrefab", &BattlePassPanel::battlePassRowPrefab)
        .Field("rowsParent", &BattlePassPanel::rowsParent)
        .Field("rowSpacing", &BattlePassPanel::rowSpacing)
        .Field("txtMoneyAmount", &BattlePassPanel::txtMoneyAmount)
        .Field("txtSkipitAmount", &BattlePassPanel::txtSkipitAmount)
        .Field("imgMoneyIcon", &BattlePassPanel::imgMoneyIcon)
        .Field("imgSkipitIcon", &BattlePassPanel::imgSkipitIcon)
        .Field("tutPanel", &BattlePassPanel::tutPanel);
    type.Method("OnClose", &BattlePassPanel::OnClose);
}

void BattlePassPanel::OnEnable()
{
    if (battlePassRows.empty())
        BuildRows();
    for (const engine::Ref<BattlePassRow>& row : battlePassRows) {
        if (BattlePassRow* r = row.Get())
            r->UpdateUI();
    }
    const PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
    if (engine::Object* hint = tutPanel.Get(); hint != nullptr && !battlePassRows.empty() && saves != nullptr
        && !saves->GetBattlePassFreeRewardGot(1))
        hint->SetActive(true);
    if (UIManager* hud = UIManager::Instance.Get())
        hud->SetCurrentBattlePassPanel(this);
    engine::Services::GetSdk().GetAnalytics().MenuOpened(kMenuName);
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    // Fills the wallet texts at once instead of leaving the template's texts until the next
    // update.
    Update();
}

void BattlePassPanel::Update()
{
    const GameManager* game = GameManager::Instance.Get();
    if (game == nullptr)
        return;
    UIManager::SetLabel(txtMoneyAmount, UIManager::NumberToDisplayText(game->CoinAmount()));
    UIManager::SetLabel(txtSkipitAmount, UIManager::NumberToDisplayText(game->SkipItAmount()));
}

void BattlePassPanel::OnDisable()
{
    // Clears the HUD's reference only while it still points here, so a panel that registered
    // itself in the meantime is not dropped.
    if (UIManager* hud = UIManager::Instance.Get(); hud != nullptr && hud->CurrentBattlePassPanel() == this)
        hud->SetCurrentBattlePassPanel(nullptr);
    engine::Services::GetSdk().GetAnalytics().MenuClosed(kMenuName);
}

void BattlePassPanel::OnClose()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->closeMenu);
    if (UIManager* hud = UIManager::Instance.Get())
        hud->CheckBattlePassHint();
    GetObject().SetActive(false);
}

void BattlePassPanel::BuildRows()
{
    if (!battlePassRowPrefab.IsSet())
        return;
    engine::Object* parent = rowsParent.Get() != nullptr ? rowsParent.Get() : &GetObject();
    const int levels = LevelCount();
    for (int level = 1; level <= levels; ++level) {
        engine::Object* made = engine::Instantiate(GetWorld(), battlePassRowPrefab, parent);
        if (made == nullptr)
            return;
        made->SetName("Level" + std::to_string(level));
        if (engine::UIRect* rect = made->GetComponent<engine::UIRect>()) {
            // Each row is moved down from the template's own position. With a spacing of 84, level
            // 1 stays at first.y and level 3 lands at first.y - 168.
            const engine::Vec2 first = rect->anchoredPosition;
            rect->SetAnchoredPosition({ first.x, first.y - rowSpacing * static_cast<float>(level - 1) });
        }
        BattlePassRow* row = made->GetComponent<BattlePassRow>();
        if (row == nullptr)
            continue;
        // Init has to come before the row is used, as it gives the row its level, its reward types
        // and the panel whose icons the payouts fly to.
        row->Init(level, this);
        battlePassRows.emplace_back(row);
    }
}

} // namespace game
