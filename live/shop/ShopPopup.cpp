/*
 * Shows the catalogue as cells on two pages and lets the player wear, buy or earn the item held in
 * ShopManager's selectedItem. That shared value and its ShopItemSelectionChanged event drive the
 * display: a tab change sets the value and raises the event, and OnSelectionChanged then redraws
 * preview and details. A purchase or a completed ad count first marks the item owned, then goes
 * through Select, which wears it, redraws and raises the event again. OnEnable and OnDisable pair
 * the subscription with the menu reports, and DestroyPopup hands over the pet remembered at
 * opening before it deactivates the object.
 */
#include "live/shop/ShopPopup.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/LocalizationManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/UIManager.h"
#include "engine/anim/Animator.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "floor/player/PetFollow.h"
#include "live/shop/ShopItemPrefab.h"
#include "live/shop/ShopManager.h"
#include "live/ShownObjects.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ShopPopup);

namespace {

constexpr std::string_view kMenuName = "Skin";
constexpr std::string_view kAdPlacement = "Skin";
constexpr float kTabFade = 0.2f;
constexpr engine::Vec3 kPreviewPosition { 0.0f, 0.4f, 0.0f };
constexpr int kCellsPerRow = 6;
// Step from one cell to the next. The y step is subtracted for each row, so rows run downward from
// kFirstRowY: 70, -70, -210.
constexpr engine::Vec2 kCellSpacing { 135.0f, 140.0f };
constexpr float kFirstRowY = 70.0f;

// Takes a pointer to member rather than a string, so the clip name is read from the live
// AudioManager at the moment of the call; without a manager the call is silent.
void Play(std::string AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->*clip);
}

// Gives an empty string without a LocalizationManager, so a bonus text then keeps its number and
// loses only the word.
std::string Localized(std::string_view key)
{
    const LocalizationManager* texts = LocalizationManager::Instance.Get();
    return texts != nullptr ? texts->GetValue(key) : std::string {};
}

// A bonus share as the shop prints it: the single-precision product, as a general number of at most 7 significant
// digits, so a factor of 1.2 prints 20 although the product lies a little above it.
std::string Percent(float factor)
{
    const float share = (factor - 1.0f) * 100.0f;
    return fmt::format("{:.7g}", share);
}

// Without a GameManager the wallet counts as 0, so an item with a price above 0 shows as not
// affordable.
float Coins()
{
    const GameManager* hub = GameManager::Instance.Get();
    return hub != nullptr ? hub->CoinAmount() : 0.0f;
}

void Fade(const engine::Ref<engine::Text>& text, float alpha)
{
    engine::Tween::Fade(text, alpha, kTabFade);
}

// Colours the Image on the button's own object; a null button or one without an Image is skipped.
void Tint(const engine::Ref<engine::Button>& button, engine::Color color)
{
    engine::Button* b = button.Get();
    engine::Image* image = b != nullptr ? b->GetObject().GetComponent<engine::Image>() : nullptr;
    if (image != nullptr)
        image->SetColor(color);
}

} // namespace

// Publishes fields and click handlers by name. The strings are separate from the C++ identifiers,
// so renaming a member here must leave its string alone, including spellings such as "incomBox",
// or data that uses the name no longer matches.
void ShopPopup::Describe(engine::ComponentType<ShopPopup>& type)
{
    type.Field("skinTab", &ShopPopup::skinTab)
        .Field("petTab", &ShopPopup::petTab)
        .Field("skinTabContent", &ShopPopup::skinTabContent)
        .Field("petTabContent", &ShopPopup::petTabContent)
        .Field("skinCellTemplate", &ShopPopup::skinCellTemplate)
        .Field("petCellTemplate", &ShopPopup::petCellTemplate)
        .Field("Item3DParent", &ShopPopup::Item3DParent)
        .Field("btnSkinTab", &ShopPopup::btnSkinTab)
        .Field("btnPetTab", &ShopPopup::btnPetTab)
        .Field("btnSkinTabText", &ShopPopup::btnSkinTabText)
        .Field("btnPetTabText", &ShopPopup::btnPetTabText)
        .Field("activeBtnTabColor", &ShopPopup::activeBtnTabColor)
        .Field("deactiveBtnTabColor", &ShopPopup::deactiveBtnTabColor)
        .Field("txtSkipitAmount", &ShopPopup::txtSkipitAmount)
        .Field("txtMoneyAmount", &ShopPopup::txtMoneyAmount)
        .Field("descriptionBox", &ShopPopup::descriptionBox)
        .Field("speedBox", &ShopPopup::speedBox)
        .Field("incomBox", &ShopPopup::incomBox)
        .Field("stackBox", &ShopPopup::stackBox)
        .Field("selectedStatus", &ShopPopup::selectedStatus)
        .Field("btnSelect", &ShopPopup::btnSelect)
        .Field("btnBuyWithCoin", &ShopPopup::btnBuyWithCoin)
        .Field("btnBuyWithGem", &ShopPopup::btnBuyWithGem)
        .Field("btnGetWithAd", &ShopPopup::btnGetWithAd)
        .Field("btnDisabledSelect", &ShopPopup::btnDisabledSelect)
        .Field("btnDisabledBuy", &ShopPopup::btnDisabledBuy)
        .Field("btnDisableAd", &ShopPopup::btnDisableAd)
        .Field("txtDescription", &ShopPopup::txtDescription)
        .Field("txtSpeed", &ShopPopup::txtSpeed)
        .Field("txtIncome", &ShopPopup::txtIncome)
        .Field("txtStack", &ShopPopup::txtStack)
        .Field("txtCoinPrice", &ShopPopup::txtCoinPrice)
        .Field("txtCoinPriceDisabled", &ShopPopup::txtCoinPriceDisabled)
        .Field("txtGemPrice", &ShopPopup::txtGemPrice)
        .Field("txtAdCount", &ShopPopup::txtAdCount);
    type.Method("OnSkinTabButtonClicked", &ShopPopup::OnSkinTabButtonClicked)
        .Method("OnPetTabButtonClicked", &ShopPopup::OnPetTabButtonClicked)
        .Method("OnBtnSelectClicked", &ShopPopup::OnBtnSelectClicked)
        .Method("OnBtnBuyWithCoin", &ShopPopup::OnBtnBuyWithCoin)
        .Method("OnBtnAd", &ShopPopup::OnBtnAd)
        .Method("DestroyPopup", &ShopPopup::DestroyPopup);
}

void ShopPopup::OnEnable()
{
    Play(&AudioManager::openMenu);
    engine::Services::GetSdk().GetAnalytics().MenuOpened(kMenuName);
    FollowSelection(true);
    // The flag is set together with the report, so later openings skip it. Without a
    // PlayerPrefsManager nothing is sent, as there is nowhere to record that it was.
    if (PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get();
        saves != nullptr && !saves->IsSkinsOpenedLogged()) {
        saves->SetIsSkinsOpenedLogged(true);
        EventManager::LogSkinsOpened();
    }
    // Taken anew at every opening: the pet to compare with at closing is the one chosen when this opening began.
    currentPet = ShopManager::SelectedPetVersion();
    // The cells of an earlier opening stopped following the selection when it closed.
    for (const engine::Ref<engine::Component>& ref : itemPrefabs) {
        if (auto* cell = dynamic_cast<ShopItemPrefab*>(ref.Get()))
            cell->AsignShopItemSelectionChangedEvent();
    }
}

// Splits the catalogue by type, keeping its order, and makes the cells of both pages. Until this
// has run itemPrefabs is empty, so the loop in OnEnable has nothing to do.
void ShopPopup::Start()
{
    isBuilt = true;
    skinItems.clear();
    petItems.clear();
    if (const ShopManager* shop = ShopManager::instance.Get()) {
        for (const ShopItem& item : shop->shopItems)
            (item.type == ShopItemType::Skin ? skinItems : petItems).push_back(item);
    }
    MakeCells(skinItems, skinCellTemplate, skinTabContent.Get());
    // The pet page gets its cells too, so that a pet can be chosen at all.
    MakeCells(petItems, petCellTemplate.IsSet() ? petCellTemplate : skinCellTemplate, petTabContent.Get());
    // Comes last so that the cells of both pages exist when OpenTab raises the selection event.
    OpenTab(true);
}

void ShopPopup::MakeCells(const std::vector<ShopItem>& items, const engine::TemplateRef& cell, engine::Object* content)
{
    if (content == nullptr || !cell.IsSet())
        return;
    // Counts placed cells, not catalogue entries: an item whose cell can't be made, or has no
    // ShopItemPrefab, is passed over before the increment and takes no place in the grid.
    int index = 0;
    for (const ShopItem& item : items) {
        engine::Object* made = engine::Instantiate(GetWorld(), cell, content);
        ShopItemPrefab* view = made != nullptr ? made->GetComponent<ShopItemPrefab>() : nullptr;
        if (view == nullptr)
            continue;
        made->SetName(item.Name());
        // Rows of kCellsPerRow from the top left of the page.
        if (engine::UIRect* rect = made->GetComponent<engine::UIRect>()) {
            // Index 7 gives column 1 and row 1, so x = 135 * (1 - 2.5) = -202.5 and y = 70 - 140 =
            // -70. Dividing by 2.0f keeps the half: columns 0 and 5 land at -337.5 and 337.5,
            // which centres the row on 0.
            const float column = static_cast<float>(index % kCellsPerRow);
            const float row = static_cast<float>(index / kCellsPerRow);
            rect->SetAnchoredPosition(
                { kCellSpacing.x * (column - (kCellsPerRow - 1) / 2.0f), kFirstRowY - kCellSpacing.y * row });
        }
        ++index;
        view->Init(item);
        // Kept so that OnEnable and DestroyPopup can switch each cell's following of the selection
        // on and off.
        itemPrefabs.push_back(engine::Ref<engine::Component>(view));
    }
}

// The counters are polled instead of being told of changes, so a spent coin or ticket may show up
// to four frames late. The check on the frame number saves building the strings every frame.
void ShopPopup::Update()
{
    if (GetWorld().FrameCount() % 5 != 0)
        return;
    const GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr)
        return;
    UIManager::SetLabel(txtSkipitAmount, std::to_string(hub->SkipItAmount()));
    UIManager::SetLabel(txtMoneyAmount, UIManager::NumberToDisplayText(hub->CoinAmount()));
}

void ShopPopup::OnDisable()
{
    engine::Services::GetSdk().GetAnalytics().MenuClosed(kMenuName);
    FollowSelection(false);
}

// Drops the old subscription before making a new one, so repeated calls with true leave one
// handler and one redraw per event. The id is cleared even when the shop is gone, since it is of
// no use without it.
void ShopPopup::FollowSelection(bool follow)
{
    ShopManager* shop = ShopManager::instance.Get();
    if (following && shop != nullptr)
        shop->ShopItemSelectionChanged.Unsubscribe(following);
    following = {};
    if (follow && shop != nullptr)
        following = Subscribe(shop->ShopItemSelectionChanged, [this] { OnSelectionChanged(); });
}

void ShopPopup::OnSkinTabButtonClicked() { OpenTab(true); }

void ShopPopup::OnPetTabButtonClicked() { OpenTab(false); }

// Puts both tabs into the inactive look first and then lifts the chosen one, so the result doesn't
// depend on which tab was open before.
void ShopPopup::OpenTab(bool skins)
{
    ShowObject(skinTab.Get(), false);
    ShowObject(petTab.Get(), false);
    Tint(btnSkinTab, deactiveBtnTabColor);
    Tint(btnPetTab, deactiveBtnTabColor);
    Fade(btnSkinTabText, 0.5f);
    Fade(btnPetTabText, 0.5f);
    ShowObject((skins ? skinTab : petTab).Get(), true);
    Tint(skins ? btnSkinTab : btnPetTab, activeBtnTabColor);
    Fade(skins ? btnSkinTabText : btnPetTabText, 1.0f);
    ShopManager* shop = ShopManager::instance.Get();
    if (shop == nullptr)
        return;
    // Opening a tab selects the item worn or chosen for that type, not the one last looked at
    // there. If there is none, selectedItem is emptied and OnSelectionChanged returns early.
    const ShopItem* shown = skins ? shop->SelectedSkinItem() : shop->SelectedPetItem();
    shop->selectedItem = shown != nullptr ? std::optional<ShopItem>(*shown) : std::nullopt;
    shop->ShopItemSelectionChanged.Raise();
}

void ShopPopup::OnSelectionChanged()
{
    const ShopManager* shop = ShopManager::instance.Get();
    if (Item3DParent.Get() == nullptr || shop == nullptr || !shop->selectedItem)
        return;
    // A copy, so preview and details describe the same item even if selectedItem is replaced
    // meanwhile.
    const ShopItem item = *shop->selectedItem;
    ShowPreview(item);
    ShowDetails(item);
}

void ShopPopup::ShowPreview(const ShopItem& item)
{
    engine::Object* holder = Item3DParent.Get();
    if (holder == nullptr)
        return;
    // Clears the holder before the early returns below: "no pet" or an item without a model must
    // leave it empty, not showing the previous item. Version None is skipped for pets only; the
    // plain skin still shows its model.
    holder->DestroyChildren();
    if (item.type == ShopItemType::Pet && item.version == VersionName::None)
        return;
    if (!item.model.IsSet())
        return;
    engine::Object* model = engine::Instantiate(GetWorld(), item.model, holder);
    if (model == nullptr)
        return;
    model->SetLocalPosition(kPreviewPosition);
    if (item.type == ShopItemType::Skin) {
        if (engine::Animator* anim = model->GetComponentInChildren<engine::Animator>(true))
            anim->SetBool("Happy", true);
    } else {
        // The preview pet has to stay at kPreviewPosition in the holder, so its PetFollow is
        // switched off as soon as the model is made.
        if (PetFollow* follow = model->GetComponent<PetFollow>())
            follow->SetEnabled(false);
        model->SetLocalScale({ 1, 1, 1 });
    }
}

std::string ShopPopup::SpeedText(const ShopItem& item)
{
    return "+%" + Percent(item.speedMultiplier) + " " + Localized("Speed");
}

std::string ShopPopup::IncomeText(const ShopItem& item)
{
    return "+%" + Percent(item.profitMultiplier) + " " + Localized("Income");
}

std::string ShopPopup::StackText(const ShopItem& item)
{
    return "+" + std::to_string(item.stackCount) + " " + Localized("Capacity");
}

// Draws everything from the item and its saved state, so it must be called again after that state
// changes. Ownership is looked at first; only for an item not owned does activeMethod choose the
// buttons.
void ShopPopup::ShowDetails(const ShopItem& item)
{
    // All eight start hidden, so each branch below names only what it shows and nothing remains
    // from the item drawn before.
    for (const engine::Ref<engine::Object>* button : { &selectedStatus, &btnSelect, &btnBuyWithCoin, &btnBuyWithGem,
             &btnGetWithAd, &btnDisabledSelect, &btnDisabledBuy, &btnDisableAd })
        ShowObject(button->Get(), false);
    const bool isUnlocked = item.IsUnlocked();
    // The description is for a locked item only; once the item is offered the box goes away even
    // if there is a text.
    ShowObject(descriptionBox.Get(), !item.description.empty() && !isUnlocked);
    ShowObject(speedBox.Get(), item.speedMultiplier > 1.0f);
    ShowObject(incomBox.Get(), item.profitMultiplier > 1.0f);
    ShowObject(stackBox.Get(), item.stackCount > 0);
    UIManager::SetLabel(txtDescription, item.description.empty() ? std::string {} : Localized(item.description));
    // Labels are written even when their box is hidden: a factor of 1 gives "+%0" and the word for
    // speed, but speedBox needs more than 1 to show.
    UIManager::SetLabel(txtSpeed, SpeedText(item));
    UIManager::SetLabel(txtIncome, IncomeText(item));
    UIManager::SetLabel(txtStack, StackText(item));
    UIManager::SetLabel(txtCoinPrice, UIManager::NumberToDisplayText(item.price));
    UIManager::SetLabel(txtCoinPriceDisabled, UIManager::NumberToDisplayText(item.price));
    UIManager::SetLabel(txtGemPrice, std::to_string(item.price));
    // With one ad counted of three this reads "1/3".
    UIManager::SetLabel(txtAdCount, std::to_string(item.WatchedAd()) + "/" + std::to_string(item.requiredAd));

    // An owned item shows either the worn mark or the select button. Returning here keeps the ways
    // to pay hidden and sends no ad suggestion.
    if (item.IsActive()) {
        const bool isWorn = item.IsSelected();
        ShowObject(selectedStatus.Get(), isWorn);
        ShowObject(btnSelect.Get(), !isWorn);
        return;
    }
    switch (item.activeMethod) {
    case ActiveMethod::Event:
        ShowObject(btnDisabledSelect.Get(), true);
        break;
    case ActiveMethod::Gem:
        ShowObject(btnBuyWithGem.Get(), true);
        break;
    // An offered coin item can be had two ways, so the ad button stands beside one of the two buy
    // buttons. While still locked it shows both in their disabled form.
    case ActiveMethod::Coin:
        if (isUnlocked) {
            ShowObject(btnGetWithAd.Get(), true);
            // Sent at each redraw of such an item, not once per opening, so an extra ShowDetails
            // call also adds a report.
            EventManager::RewardedAdSuggested(kAdPlacement);
            // Having exactly the price is enough: at a price of 500, 500 coins show the buy button
            // and 499 the disabled one.
            const bool affords = Coins() >= static_cast<float>(item.price);
            ShowObject(btnBuyWithCoin.Get(), affords);
            ShowObject(btnDisabledBuy.Get(), !affords);
        } else {
            ShowObject(btnDisableAd.Get(), true);
            ShowObject(btnDisabledBuy.Get(), true);
        }
        break;
    case ActiveMethod::Ad:
        ShowObject(btnGetWithAd.Get(), true);
        EventManager::RewardedAdSuggested(kAdPlacement);
        break;
    // A DefaultActive item that is not marked owned gets no button at all.
    default:
        break;
    }
}

// Wears or chooses the item; callers make sure that it is owned first. The item may differ from
// the one on display when an ad ends late, which is why the details are redrawn from selectedItem
// and not from the argument.
void ShopPopup::Select(const ShopItem& item)
{
    item.SetSelected();
    ShopManager* shop = ShopManager::instance.Get();
    // Called directly as well as through the event below, because OnSelectionChanged does nothing
    // without Item3DParent or while the popup isn't subscribed.
    if (shop != nullptr && shop->selectedItem)
        ShowDetails(*shop->selectedItem);
    if (shop != nullptr)
        shop->ShopItemSelectionChanged.Raise();
    engine::Services::GetSdk().GetAnalytics().ItemObtained(item.model.name, 1, engine::FlowReason::Other);
}

void ShopPopup::OnBtnSelectClicked()
{
    const ShopManager* shop = ShopManager::instance.Get();
    if (shop == nullptr || !shop->selectedItem)
        return;
    // Only an owned item can be worn; a press reaching us for another one changes nothing.
    const ShopItem item = *shop->selectedItem;
    if (!item.IsActive())
        return;
    Select(item);
}

void ShopPopup::OnBtnBuyWithCoin()
{
    const ShopManager* shop = ShopManager::instance.Get();
    GameManager* hub = GameManager::Instance.Get();
    if (shop == nullptr || hub == nullptr || !shop->selectedItem)
        return;
    const ShopItem item = *shop->selectedItem;
    // Checked again at the press, whatever button was visible. The ownership test also stops a
    // second press from charging twice, as the first has already marked the item owned.
    if (item.activeMethod != ActiveMethod::Coin || item.IsActive()
        || hub->CoinAmount() < static_cast<float>(item.price))
        return;
    hub->DecreaseCoinAmount(item.price);
    // Must precede Select, whose redraw reads IsActive to swap the buy buttons for the worn mark.
    item.SetIsActive(true);
    Select(item);
}

void ShopPopup::OnBtnAd()
{
    const ShopManager* shop = ShopManager::instance.Get();
    if (shop == nullptr || !shop->selectedItem)
        return;
    // The reward belongs to the item the player asked for, whatever the popup shows when the ad ends.
    const ShopItem item = *shop->selectedItem;
    GameManager* hub = GameManager::Instance.Get();
    // A ticket is used before any ad is asked for and takes the same path as a watched one: with 1
    // ticket left, the count drops to 0 and one ad is credited at once.
    if (hub != nullptr && hub->SkipItAmount() >= 1) {
        hub->SetSkipItAmount(hub->SkipItAmount() - 1);
        OnAdReward(item);
        return;
    }
    AdManager* ads = AdManager::Instance.Get();
    if (ads == nullptr)
        return;
    // The callback may run after this popup is destroyed, so it holds a Ref to be tested then, not
    // a bare pointer, and its own copy of the item.
    const engine::Ref<ShopPopup> self(this);
    ads->ShowRewardedAd(
        [self, item](const engine::AdReward&, const engine::AdInfo&) {
            if (ShopPopup* popup = self.Get()) {
                popup->OnAdReward(item);
                return;
            }
            // The scene ended under the ad: the item still gets what was watched for it.
            item.AdWatched(1);
            // The same rule as OnAdReward, written straight to the saved state, because there is
            // no popup left to redraw.
            if (item.WatchedAd() >= item.requiredAd) {
                item.SetIsActive(true);
                item.SetSelected();
            }
        },
        kAdPlacement, false);
}

// Counts first, then compares. With requiredAd 3, the first two calls only redraw the counter as
// "1/3" and "2/3"; the third makes the item owned and wears it.
void ShopPopup::OnAdReward(const ShopItem& item)
{
    item.AdWatched(1);
    if (item.WatchedAd() < item.requiredAd) {
        const ShopManager* shop = ShopManager::instance.Get();
        if (shop != nullptr && shop->selectedItem)
            ShowDetails(*shop->selectedItem);
        return;
    }
    item.SetIsActive(true);
    Select(item);
}

void ShopPopup::DestroyPopup()
{
    Play(&AudioManager::closeMenu);
    // currentPet still holds the choice from the opening, which lets the shop compare it with the
    // present one.
    if (ShopManager* shop = ShopManager::instance.Get())
        shop->OnShopClosed(currentPet);
    for (const engine::Ref<engine::Component>& ref : itemPrefabs) {
        if (auto* cell = dynamic_cast<IShopItem*>(ref.Get()))
            cell->UnAsignShopItemSelectionChangedEvent();
    }
    if (UIManager* hud = UIManager::Instance.Get())
        hud->UpdateShopHint();
    // Deactivating comes last, after the cells have let go of the selection; it leads to
    // OnDisable, which reports the closing and ends the popup's own subscription.
    GetObject().SetActive(false);
}

} // namespace game
