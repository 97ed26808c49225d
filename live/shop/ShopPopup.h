#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "live/shop/ShopTypes.h"

namespace engine {
class Button;
class Image;
class Object;
class Text;
template <typename T>
class ComponentType;
} // namespace engine

namespace game {

class IShopItem;

// The shop window: the skins (and pets) as a grid of cells, the chosen item turning in a 3D preview with its bonuses
// and its price, and the buttons that wear an owned item, buy an offered one with coins or earn it with rewarded ads, a
// skip-it ticket counting as one ad. The cells are made at the first showing in the scene. Closing the window rebuilds
// the player's skin and swaps the pet (ShopManager::OnShopClosed).
//
// Every showing reports the menu "Skin" opened (and closed when hidden); the very first showing of an installation also
// sends the design event "skins"/"opened", once ("ISSKOLG").
class ShopPopup final : public engine::Component {
public:
    static void Describe(engine::ComponentType<ShopPopup>& type);

    // Shown: sound, menu report, the first-opening report, the cells follow the selection again and the chosen pet is
    // taken as the one to compare with at closing.
    void OnEnable() override;
    // The first showing: the cells and the skin tab.
    void Start() override;
    // Every 5th frame: the ticket and coin counters.
    void Update() override;
    // Hidden: menu report; the popup stops following the selection.
    void OnDisable() override;

    // Buttons.
    void OnSkinTabButtonClicked();
    void OnPetTabButtonClicked();
    // Wears the shown skin or chooses the shown pet (it must be owned).
    void OnBtnSelectClicked();
    // Buys the shown item with coins when the wallet covers its price; otherwise nothing.
    void OnBtnBuyWithCoin();
    // Spends a skip-it ticket, or shows a rewarded ad ("Skin"), toward the shown item's required ads.
    void OnBtnAd();
    // The close button.
    void DestroyPopup();

    // One ad (or ticket) counted for that item: owned and worn once the required ads are reached.
    void OnAdReward(const ShopItem& item);
    // The preview and the details of the shown item (only with Item3DParent set).
    void OnSelectionChanged();

    // Set on the object in the scene. Every reference may be null; what it would show is then skipped.
    engine::Ref<engine::Object> skinTab;
    engine::Ref<engine::Object> petTab;
    engine::Ref<engine::Object> skinTabContent;
    engine::Ref<engine::Object> petTabContent;
    engine::TemplateRef skinCellTemplate; // Cells carrying a ShopItemPrefab.
    engine::TemplateRef petCellTemplate;
    engine::Ref<engine::Object> Item3DParent; // The preview's holder; without it no preview and no details show.
    engine::Ref<engine::Button> btnSkinTab;
    engine::Ref<engine::Button> btnPetTab;
    engine::Ref<engine::Text> btnSkinTabText;
    engine::Ref<engine::Text> btnPetTabText;
    engine::Color activeBtnTabColor { 1, 0.75f, 0.2f, 1 };
    engine::Color deactiveBtnTabColor { 0.6f, 0.6f, 0.6f, 1 };
    engine::Ref<engine::Text> txtSkipitAmount; // Tickets as a plain integer.
    engine::Ref<engine::Text> txtMoneyAmount;  // Coins in the number display.
    engine::Ref<engine::Object> descriptionBox;
    engine::Ref<engine::Object> speedBox;
    engine::Ref<engine::Object> incomBox;
    engine::Ref<engine::Object> stackBox;
    engine::Ref<engine::Object> selectedStatus; // The "worn" mark.
    engine::Ref<engine::Object> btnSelect;
    engine::Ref<engine::Object> btnBuyWithCoin;
    engine::Ref<engine::Object> btnBuyWithGem; // Only shows the gem price: nothing in the game spends gems.
    engine::Ref<engine::Object> btnGetWithAd;
    engine::Ref<engine::Object> btnDisabledSelect;
    engine::Ref<engine::Object> btnDisabledBuy;
    engine::Ref<engine::Object> btnDisableAd;
    engine::Ref<engine::Text> txtDescription;
    engine::Ref<engine::Text> txtSpeed;
    engine::Ref<engine::Text> txtIncome;
    engine::Ref<engine::Text> txtStack;
    engine::Ref<engine::Text> txtCoinPrice;
    engine::Ref<engine::Text> txtCoinPriceDisabled;
    engine::Ref<engine::Text> txtGemPrice;
    engine::Ref<engine::Text> txtAdCount; // Ads counted, "/" and the ads required.

    // The bonus texts of an item: "+%20 Speed", "+%25 Income", "+2 Capacity" (the localized word after a blank).
    static std::string SpeedText(const ShopItem& item);
    static std::string IncomeText(const ShopItem& item);
    static std::string StackText(const ShopItem& item);

    // Pet the player had chosen when the popup opened.
    VersionName CurrentPet() const { return currentPet; }

private:
    void OpenTab(bool skins);
    void ShowPreview(const ShopItem& item);
    void ShowDetails(const ShopItem& item);
    void Select(const ShopItem& item);
    void MakeCells(const std::vector<ShopItem>& items, const engine::TemplateRef& cell, engine::Object* content);
    void FollowSelection(bool follow);

    std::vector<ShopItem> skinItems;
    std::vector<ShopItem> petItems;
    std::vector<engine::Ref<engine::Component>> itemPrefabs; // The cells, as IShopItem.
    VersionName currentPet = VersionName::None;
    engine::SubscriptionId following;
    bool isBuilt = false;
};

} // namespace game
