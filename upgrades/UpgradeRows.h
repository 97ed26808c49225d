#pragma once

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
template <typename R>
class RecordType;
} // namespace engine

namespace game {

class UpgradeManager;

// The six widgets that show one stat of an upgrade track: level text ("3/10"), price text (or "Max"), the coin
// button, the ticket-or-video button, the level bar and the check mark at the top level. Any of them may be absent
// in the scene and is then skipped.
struct UpgradeStatWidgets final {
    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Text> txtCost;
    engine::Ref<engine::Button> btnUpgrade;
    engine::Ref<engine::Button> btnUpgradeAd;
    engine::Ref<engine::Image> imageFill;
    engine::Ref<engine::Image> imageCheck;
};

// What a stat shows: its level, its highest level and the price of the next one (-10 at the top).
struct UpgradeStatState final {
    int level = 1;
    int maxLevel = 1;
    int price = -10;
};

// How the rows of one panel are drawn.
struct UpgradeRowLook final {
    std::string maxText;    // Shown instead of the price at the top level.
    std::string btnEnable;  // Sprite of a coin button that can be pressed.
    std::string btnDisable; // Sprite of one that cannot.
    float coins = 0.0f;     // The wallet the prices are compared with.
};

// Which widgets a panel leaves as the scene set them.
enum class CoinButtonShown { ByLevel, AsInScene };

// Draws one stat. The coin and video buttons show while the level is below the top (the coin button only with
// CoinButtonShown::ByLevel; the check mark likewise); the coin button is switched off, wearing btnDisable, at the top
// or when the wallet is below the price; the video button can always be pressed while it shows.
void DrawUpgradeStat(
    const UpgradeStatWidgets& widgets, UpgradeStatState state, const UpgradeRowLook& look, CoinButtonShown shown);
// Adds a click listener that lives as long as the button; nothing when the button is absent.
void BindUpgradeButton(const engine::Ref<engine::Button>& button, std::function<void()> onClick);
// The localized "Max", the wallet and the panel's sprites.
UpgradeRowLook MakeUpgradeRowLook(std::string btnEnable, std::string btnDisable);
// True when the price is above 0 and the wallet holds it: a stat that a badge announces.
bool IsAffordable(int price, float coins);

// The per-stat widget fields of a row bundle: for Stack, txtStackLevel, txtStackCost, btnUpgradeStack,
// btnUpgradeStackAd, imageStackFill and imageCheckStack.
#define TT_UPGRADE_STAT_FIELDS(Stat)                                                                                   \
    engine::Ref<engine::Text> txt##Stat##Level;                                                                        \
    engine::Ref<engine::Text> txt##Stat##Cost;                                                                         \
    engine::Ref<engine::Button> btnUpgrade##Stat;                                                                      \
    engine::Ref<engine::Button> btnUpgrade##Stat##Ad;                                                                  \
    engine::Ref<engine::Image> image##Stat##Fill;                                                                      \
    engine::Ref<engine::Image> imageCheck##Stat;                                                                       \
    UpgradeStatWidgets Stat() const                                                                                    \
    {                                                                                                                  \
        return { txt##Stat##Level, txt##Stat##Cost, btnUpgrade##Stat, btnUpgrade##Stat##Ad, image##Stat##Fill,        \
            imageCheck##Stat };                                                                                        \
    }

// The widgets of the player's tab; upgradeManager is given by the panel's InstantiateRows.
struct UIPlayerUpgradeRow final {
    static void Describe(engine::RecordType<UIPlayerUpgradeRow>& type);
    TT_UPGRADE_STAT_FIELDS(Stack)
    TT_UPGRADE_STAT_FIELDS(Speed)
    TT_UPGRADE_STAT_FIELDS(Profit)
    TT_UPGRADE_STAT_FIELDS(Wash)
    engine::Ref<UpgradeManager> upgradeManager;
};

struct UICleanersUpgradeRow final {
    static void Describe(engine::RecordType<UICleanersUpgradeRow>& type);
    TT_UPGRADE_STAT_FIELDS(Stack)
    TT_UPGRADE_STAT_FIELDS(Speed)
    TT_UPGRADE_STAT_FIELDS(Profit)
    TT_UPGRADE_STAT_FIELDS(Wash)
};

struct UICustomersUpgradeRow final {
    static void Describe(engine::RecordType<UICustomersUpgradeRow>& type);
    TT_UPGRADE_STAT_FIELDS(Speed)
    TT_UPGRADE_STAT_FIELDS(Profit)
};

struct UITrashBinsUpgradeRow final {
    static void Describe(engine::RecordType<UITrashBinsUpgradeRow>& type);
    TT_UPGRADE_STAT_FIELDS(Capacity)
    TT_UPGRADE_STAT_FIELDS(DisposeTime)
};

struct UICleanBotUpgradeRow final {
    static void Describe(engine::RecordType<UICleanBotUpgradeRow>& type);
    TT_UPGRADE_STAT_FIELDS(Range)
    TT_UPGRADE_STAT_FIELDS(Speed)
    TT_UPGRADE_STAT_FIELDS(ActiveTime)
};

} // namespace game
