/*
 * Draws the clean bot's three tracks into one row of widgets and passes clicks on that row's
 * buttons to the CleanBotUpgradeManager instance. Buttons are bound once, as soon as the manager
 * exists, while drawing is repeated at each UpdateUI; both do nothing without a manager. The
 * static functions touch no panel state, so another view can use them with a row of its own.
 */
#include "upgrades/CleanBotUpgradePanel.h"

#include "core/EventManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "upgrades/CleanBotUpgradeManager.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(CleanBotUpgradePanel);

namespace {

using Bot = CleanBotUpgradeManager;

} // namespace

void CleanBotUpgradePanel::BindCleanBotRow(const UICleanBotUpgradeRow& row)
{
    Bot* bot = Bot::Instance.Get();
    if (bot == nullptr)
        return;
    // Each click looks the manager up again through this Ref, so a button pressed when no live
    // manager is left does nothing.
    const engine::Ref<Bot> track(*bot);
    auto call = [track](void (Bot::*operation)()) {
        return [track, operation] {
            if (Bot* live = track.Get())
                (live->*operation)();
        };
    };
    BindUpgradeButton(row.Range().btnUpgrade, call(&Bot::UpgradeRangeWithMoney));
    BindUpgradeButton(row.Range().btnUpgradeAd, call(&Bot::UpgradeRangeAd));
    BindUpgradeButton(row.Speed().btnUpgrade, call(&Bot::UpgradeSpeedWithMoney));
    BindUpgradeButton(row.Speed().btnUpgradeAd, call(&Bot::UpgradeSpeedAd));
    BindUpgradeButton(row.ActiveTime().btnUpgrade, call(&Bot::UpgradeActiveTimeWithMoney));
    BindUpgradeButton(row.ActiveTime().btnUpgradeAd, call(&Bot::UpgradeActiveTimeAd));
}

bool CleanBotUpgradePanel::DrawCleanBotRow(const UICleanBotUpgradeRow& row, const UpgradeRowLook& look, CoinButtonShown shown)
{
    const Bot* bot = Bot::Instance.Get();
    if (bot == nullptr)
        return false;
    // The braces hold the level, the highest level and the price of the next level, in that order.
    DrawUpgradeStat(row.Range(), { bot->RangeLevel(), bot->maxRangeLevel(), bot->RangeCost() }, look, shown);
    DrawUpgradeStat(row.Speed(), { bot->SpeedLevel(), bot->maxSpeedLevel(), bot->SpeedCost() }, look, shown);
    DrawUpgradeStat(row.ActiveTime(), { bot->ActiveTimeLevel(), bot->maxActiveTimeLevel(), bot->ActiveTimeCost() },
        look, shown);
    return true;
}

void CleanBotUpgradePanel::SuggestCleanBotAds()
{
    const Bot* bot = Bot::Instance.Get();
    if (bot == nullptr)
        return;
    // At its highest level a track answers kMaxedPrice instead of a price, which leaves nothing to
    // suggest a video for.
    if (bot->RangeCost() != upgrade_track::kMaxedPrice)
        EventManager::RewardedAdSuggested("CleanBotUpgradeRange");
    if (bot->SpeedCost() != upgrade_track::kMaxedPrice)
        EventManager::RewardedAdSuggested("CleanBotUpgradeSpeed");
    if (bot->ActiveTimeCost() != upgrade_track::kMaxedPrice)
        EventManager::RewardedAdSuggested("CleanBotUpgradeActiveTime");
}

void CleanBotUpgradePanel::Describe(engine::ComponentType<CleanBotUpgradePanel>& type)
{
    type.Field("btnEnable", &CleanBotUpgradePanel::btnEnable)
        .Field("btnDisable", &CleanBotUpgradePanel::btnDisable)
        .Field("cleanBotUpgradeRow", &CleanBotUpgradePanel::cleanBotUpgradeRow);
}

void CleanBotUpgradePanel::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    InitButtons();
}

void CleanBotUpgradePanel::OnEnable()
{
    UpdateUI();
    SuggestCleanBotAds();
}

void CleanBotUpgradePanel::OnDestroy()
{
    Instance.ClearIf(this);
}

void CleanBotUpgradePanel::InitButtons()
{
    // Bound once: a second listener on each button would buy two levels per click.
    if (buttonsBound || Bot::Instance.Get() == nullptr)
        return;
    // Set only after the manager was found, so a call that came too early can be made good later
    // through InstantiateRows.
    buttonsBound = true;
    BindCleanBotRow(cleanBotUpgradeRow);
}

void CleanBotUpgradePanel::InstantiateRows()
{
    InitButtons();
}

void CleanBotUpgradePanel::UpdateUI()
{
    const UpgradeRowLook look = MakeUpgradeRowLook(btnEnable, btnDisable);
    maxLocalizedStr = look.maxText;
    // A drawn row proves that the manager exists, so Get() needs no second check. Buying the last
    // open level hides the stand through this call.
    if (DrawCleanBotRow(cleanBotUpgradeRow, look, CoinButtonShown::ByLevel))
        Bot::Instance.Get()->UpdateUIForUpgradePos();
}

} // namespace game
