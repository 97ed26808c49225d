#pragma once

#include <array>
#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "upgrades/UpgradeRows.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class UpgradeManager;

// The popup in which the player buys levels of the restaurant's four tracks, one tab each: the player, the cleaners,
// the customers and the trash bins (the last only where bins have a limited capacity). Every stat shows its price,
// its level out of the highest, a bar and a check mark at the top, with a coin button and a ticket-or-video button.
// The panel owns no state: its buttons call the tracks, which redraw it after each level.
//
// The buy buttons are bound here, once, by InstantiateRows; the scene binds none of them, so one click buys one
// level. In restaurant 1, at capacity level 1, the first opening offers the tutorial's free capacity level and holds
// the close button until it is taken; every other opening leaves the close button usable. Taking it moves the
// scene's tutorial (if any) one step on. While the tutorial's trash-bin upgrade hint shows, the trash-bin tab wears a
// marker; opening that tab ends the hint for good.
class UpgradePanel final : public engine::Component {
public:
    static void Describe(engine::ComponentType<UpgradePanel>& type);
    static inline engine::StaticInstance<UpgradePanel> Instance;

    void Awake() override;
    // The opening: sound, analytics, redraw, free-upgrade tutorial, the player's tab.
    void OnEnable() override;
    // Tab badges, every 10th frame.
    void Update() override;
    void OnDestroy() override;

    // Run once by the HUD at its start: gives the player's row its track and binds every buy button.
    void InstantiateRows();
    void InitButtons();
    // Redraws every row.
    void UpdateUI();

    void OnTabOneClicked();   // Player.
    void OnTabTwoClicked();   // Cleaners.
    void OnTabThreeClicked(); // Customers.
    void OnTabFourClicked();  // Trash bins.
    void OnCloseButtonClicked();
    void OnFreeButtonClicked();

    engine::Ref<engine::Button> closeButton; // Switched off while the free-upgrade tutorial shows; may be null.
    std::string btnEnable;                  // Sprite of a coin button that can be pressed.
    std::string btnDisable;                 // Sprite of one that cannot.
    engine::Ref<engine::Object> freeBox;           // The tutorial's free capacity button; may be null.
    engine::Ref<engine::Object> closeButtonTutBox; // Tutorial marker on the close button; may be null.
    engine::Ref<engine::Object> tabPlayer;         // Contents of the four tabs; each may be null.
    engine::Ref<engine::Object> tabCleaner;
    engine::Ref<engine::Object> tabCustomer;
    engine::Ref<engine::Object> tabTrashBin;
    engine::Color tabEnabledPlayer { 0.26f, 0.63f, 0.28f, 1 }; // A selected tab's button and frame, per tab.
    engine::Color tabEnabledCleaner { 0.12f, 0.53f, 0.9f, 1 };
    engine::Color tabEnabledCustomer { 0.98f, 0.55f, 0.0f, 1 };
    engine::Color tabEnabledTrashBin { 0.56f, 0.27f, 0.68f, 1 };
    engine::Color tabDisabled { 0.62f, 0.62f, 0.62f, 1 }; // An unselected tab's button and frame.
    engine::Color txtEnable { 1, 1, 1, 1 };               // A selected tab's title.
    engine::Color txtDisable { 0.85f, 0.85f, 0.85f, 1 };  // An unselected tab's title.
    engine::Ref<engine::Text> txtPlayerTitle; // Tab titles, frames, button images and icons; each may be null.
    engine::Ref<engine::Text> txtCleanerTitle;
    engine::Ref<engine::Text> txtCustomerTitle;
    engine::Ref<engine::Text> txtTrashBinTitle;
    engine::Ref<engine::Image> imgPlayerFrame;
    engine::Ref<engine::Image> imgCleanerFrame;
    engine::Ref<engine::Image> imgCustomerFrame;
    engine::Ref<engine::Image> imgTrashBinFrame;
    engine::Ref<engine::Image> btnTabPlayer;
    engine::Ref<engine::Image> btnTabCleaner;
    engine::Ref<engine::Image> btnTabCustomer;
    engine::Ref<engine::Image> btnTabTrashBin; // Hidden, with its object, where bins have no limit.
    engine::Ref<engine::Image> iconPlayer;
    engine::Ref<engine::Image> iconCleaner;
    engine::Ref<engine::Image> iconCustomer;
    engine::Ref<engine::Image> iconTrashBin;
    engine::Ref<engine::Object> cleanerUpgradeHint; // Badges of an affordable level on three tabs; each may be null.
    engine::Ref<engine::Object> customerUpgradeHint;
    engine::Ref<engine::Object> TrashBinUpgradeHint;
    engine::Ref<engine::Object> TrashBinTabTutBox; // Tutorial marker on the trash-bin tab; may be null.
    engine::Ref<UpgradeManager> playerUpgradeManager; // The player's track (the HUD's badge reads it too); may be null.
    UIPlayerUpgradeRow playerUpgradeRow;
    UICleanersUpgradeRow cleanersUpgradeRow;
    UICustomersUpgradeRow customersUpgradeRow;
    UITrashBinsUpgradeRow TrashBinUpgradeRow;
    int rowsMade = 0; // How often the rows were made (once per HUD start).

private:
    enum class Tab { Player = 0, Cleaner, Customer, TrashBin };
    void SelectTab(Tab tab);
    void SuggestAds(Tab tab) const;
    void UpdateBadges() const;

    std::array<bool, 4> tabClicked {};
    std::string maxLocalizedStr;
    bool buttonsBound = false;
};

} // namespace game
