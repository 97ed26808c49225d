#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Singleton.h"
#include "upgrades/UpgradeRows.h"

namespace engine {
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

// The clean bot's upgrade view: range, speed and working time with the same widgets and rules as a tab of the
// upgrade panel. The scene shows and hides it; it redraws when shown and after every clean-bot level, and keeps the
// bot's upgrade stand up to date. Its buy buttons are bound here, once, when it is created (the clean bot's track
// must exist by then); the scene binds none of them.
class CleanBotUpgradePanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CleanBotUpgradePanel>& type);
    static inline engine::StaticInstance<CleanBotUpgradePanel> Instance;

    void Awake() override;
    // Redraws and suggests the video of every track that can still rise.
    void OnEnable() override;
    void OnDestroy() override;

    void InitButtons();
    // Binds the buttons when that has not happened yet; a second call changes nothing.
    void InstantiateRows();
    void UpdateUI();

    // Shared with the delivery-food view, which drives the same track.
    static void BindCleanBotRow(const UICleanBotUpgradeRow& row);
    // Draws the row from the clean bot's track; false (nothing drawn) without one.
    static bool DrawCleanBotRow(const UICleanBotUpgradeRow& row, const UpgradeRowLook& look, CoinButtonShown shown);
    // The rewarded-video suggestion of every clean-bot track below its highest level.
    static void SuggestCleanBotAds();

    std::string btnEnable;  // Sprite of a coin button that can be pressed.
    std::string btnDisable; // Sprite of one that cannot.
    UICleanBotUpgradeRow cleanBotUpgradeRow;

private:
    std::string maxLocalizedStr;
    bool buttonsBound = false;
};

} // namespace game
