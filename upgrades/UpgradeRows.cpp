/*
 * Draws one stat of an upgrade row at a time and supplies what callers need around that. A caller
 * builds a look, which carries the wallet, the localized top-level text and two sprite names, then
 * passes it to the drawing function with the stat's widgets and numbers. Nothing here keeps state:
 * the wallet is copied into the look, so one built before a purchase still draws the old balance.
 * The Describe functions register the rows' widget fields by name.
 */
#include "upgrades/UpgradeRows.h"

#include <string>

#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/UIManager.h"
#include "engine/scene/Object.h"
#include "engine/scene/RecordType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

namespace {

constexpr std::string_view kMaxKey = "Max";

// Switches the whole object that carries the widget, not just the component; an empty reference is
// skipped.
template <typename T>
void Show(const engine::Ref<T>& widget, bool shown)
{
    if (T* live = widget.Get())
        live->GetObject().SetActive(shown);
}

} // namespace

// Registers the six widget fields of one stat under their scene names.
#define TT_DESCRIBE_UPGRADE_STAT(Row, Stat)                                                                            \
    type.Field("txt" #Stat "Level", &Row::txt##Stat##Level)                                                            \
        .Field("txt" #Stat "Cost", &Row::txt##Stat##Cost)                                                              \
        .Field("btnUpgrade" #Stat, &Row::btnUpgrade##Stat)                                                             \
        .Field("btnUpgrade" #Stat "Ad", &Row::btnUpgrade##Stat##Ad)                                                    \
        .Field("image" #Stat "Fill", &Row::image##Stat##Fill)                                                          \
        .Field("imageCheck" #Stat, &Row::imageCheck##Stat)

void UIPlayerUpgradeRow::Describe(engine::RecordType<UIPlayerUpgradeRow>& type)
{
    // For Stack the names include "txtStackLevel" and "btnUpgradeStackAd". One token forms both
    // the name and the field, so renaming a stat also changes the name the scene must use.
    TT_DESCRIBE_UPGRADE_STAT(UIPlayerUpgradeRow, Stack);
    TT_DESCRIBE_UPGRADE_STAT(UIPlayerUpgradeRow, Speed);
    TT_DESCRIBE_UPGRADE_STAT(UIPlayerUpgradeRow, Profit);
    TT_DESCRIBE_UPGRADE_STAT(UIPlayerUpgradeRow, Wash);
    type.Field("upgradeManager", &UIPlayerUpgradeRow::upgradeManager);
}

void UICleanersUpgradeRow::Describe(engine::RecordType<UICleanersUpgradeRow>& type)
{
    TT_DESCRIBE_UPGRADE_STAT(UICleanersUpgradeRow, Stack);
    TT_DESCRIBE_UPGRADE_STAT(UICleanersUpgradeRow, Speed);
    TT_DESCRIBE_UPGRADE_STAT(UICleanersUpgradeRow, Profit);
    TT_DESCRIBE_UPGRADE_STAT(UICleanersUpgradeRow, Wash);
}

void UICustomersUpgradeRow::Describe(engine::RecordType<UICustomersUpgradeRow>& type)
{
    TT_DESCRIBE_UPGRADE_STAT(UICustomersUpgradeRow, Speed);
    TT_DESCRIBE_UPGRADE_STAT(UICustomersUpgradeRow, Profit);
}

void UITrashBinsUpgradeRow::Describe(engine::RecordType<UITrashBinsUpgradeRow>& type)
{
    TT_DESCRIBE_UPGRADE_STAT(UITrashBinsUpgradeRow, Capacity);
    TT_DESCRIBE_UPGRADE_STAT(UITrashBinsUpgradeRow, DisposeTime);
}

void UICleanBotUpgradeRow::Describe(engine::RecordType<UICleanBotUpgradeRow>& type)
{
    TT_DESCRIBE_UPGRADE_STAT(UICleanBotUpgradeRow, Range);
    TT_DESCRIBE_UPGRADE_STAT(UICleanBotUpgradeRow, Speed);
    TT_DESCRIBE_UPGRADE_STAT(UICleanBotUpgradeRow, ActiveTime);
}

#undef TT_DESCRIBE_UPGRADE_STAT

void DrawUpgradeStat(
    const UpgradeStatWidgets& widgets, UpgradeStatState state, const UpgradeRowLook& look, CoinButtonShown shown)
{
    // The level decides which widgets show, while the price decides the cost text and whether the
    // coin button can be pressed, so a caller must pass a level and price that belong together.
    const bool isMaxed = state.level >= state.maxLevel;
    if (engine::Text* cost = widgets.txtCost.Get()) {
        cost->SetText(state.price == upgrade_track::kMaxedPrice ? look.maxText
                                                                 : UIManager::NumberToDisplayText(state.price));
    }
    if (engine::Text* level = widgets.txtLevel.Get())
        level->SetText(std::to_string(state.level) + "/" + std::to_string(state.maxLevel));
    if (engine::Image* fill = widgets.imageFill.Get()) {
        // A track without a price list has no levels to fill; it reads as full, like any maxed track.
        fill->SetFillAmount(state.maxLevel > 0
                ? static_cast<float>(state.level) / static_cast<float>(state.maxLevel)
                : 1.0f);
    }
    // With AsInScene neither the coin button's visibility nor the check mark is touched, but the
    // button's pressable state and sprite are still set below.
    if (shown == CoinButtonShown::ByLevel) {
        Show(widgets.btnUpgrade, !isMaxed);
        Show(widgets.imageCheck, isMaxed);
    }
    Show(widgets.btnUpgradeAd, !isMaxed);
    if (engine::Button* coinButton = widgets.btnUpgrade.Get()) {
        // The mark is tested first because -10 would pass the wallet test with any balance from 0
        // up. With 49.5 coins a price of 50 fails, while 50 coins are enough.
        const bool canPay
            = state.price != upgrade_track::kMaxedPrice && look.coins >= static_cast<float>(state.price);
        coinButton->SetInteractable(canPay);
        if (engine::Image* face = coinButton->GetObject().GetComponent<engine::Image>())
            face->SetSprite(canPay ? look.btnEnable : look.btnDisable);
    }
}

void BindUpgradeButton(const engine::Ref<engine::Button>& button, std::function<void()> onClick)
{
    // The button is also passed as the listener's owner, which ties the two lifetimes together.
    // Each call adds another listener, so bind a button once.
    if (engine::Button* live = button.Get())
        live->AddListener(std::move(onClick), *live);
}

UpgradeRowLook MakeUpgradeRowLook(std::string btnEnable, std::string btnDisable)
{
    UpgradeRowLook look;
    // Without a localization manager the top-level text stays empty; without a hub the wallet
    // stays 0, so no price above 0 can be paid.
    if (const LocalizationManager* texts = LocalizationManager::Instance.Get())
        look.maxText = texts->GetValue(kMaxKey);
    look.btnEnable = std::move(btnEnable);
    look.btnDisable = std::move(btnDisable);
    if (const GameManager* hub = GameManager::Instance.Get())
        look.coins = hub->CoinAmount();
    return look;
}

bool IsAffordable(int price, float coins)
{
    // The -10 mark and a price of 0 both fail the first test, so neither a track at its top nor
    // one that sells nothing raises a badge.
    return price > 0 && static_cast<float>(price) <= coins;
}

} // namespace game
