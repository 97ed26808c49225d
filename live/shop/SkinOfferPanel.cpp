/*
 * Presents one skin with its picture and bonuses, in a normal or a tutorial form. Init fills the
 * panel and decides how it can be left: a normal offer gets its close button after a delay, a
 * tutorial offer only its own button, which moves the tutorial on. The bonus texts come from
 * ShopPopup, so both windows word them alike.
 */
#include "live/shop/SkinOfferPanel.h"

#include "core/AudioManager.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "live/shop/ShopPopup.h"
#include "live/ShownObjects.h"
#include "live/tutorial/TutorialManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(SkinOfferPanel);

namespace {

constexpr float kCloseDelay = 2.0f;

void Play(std::string AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->*clip);
}

} // namespace

void SkinOfferPanel::Describe(engine::ComponentType<SkinOfferPanel>& type)
{
    type.Field("skinIcon", &SkinOfferPanel::skinIcon)
        .Field("speedBox", &SkinOfferPanel::speedBox)
        .Field("incomeBox", &SkinOfferPanel::incomeBox)
        .Field("stackBox", &SkinOfferPanel::stackBox)
        .Field("txtSpeed", &SkinOfferPanel::txtSpeed)
        .Field("txtIncome", &SkinOfferPanel::txtIncome)
        .Field("txtStack", &SkinOfferPanel::txtStack)
        .Field("btnFree", &SkinOfferPanel::btnFree)
        .Field("btnFreeTutorial", &SkinOfferPanel::btnFreeTutorial)
        .Field("closePanel", &SkinOfferPanel::closePanel);
    type.Method("OnBtnFreeClicked", &SkinOfferPanel::OnBtnFreeClicked)
        .Method("OnBtnFreeTutorialClicked", &SkinOfferPanel::OnBtnFreeTutorialClicked)
        .Method("OnClose", &SkinOfferPanel::OnClose);
}

void SkinOfferPanel::OnEnable() { Play(&AudioManager::openMenu); }

// With a null item the picture, boxes and texts keep their earlier content, but the way out of the
// panel is still set up.
void SkinOfferPanel::Init(const ShopItem* item, bool isTutorial)
{
    offeredItem = item != nullptr ? std::optional<ShopItem>(*item) : std::nullopt;
    isTutorialOffer = isTutorial;
    ShowObject(closePanel.Get(), false);
    // Drops a timer left by an earlier offer. If that was started 1.5 before this call, it would
    // otherwise show the close button after 0.5 instead of 2, or during a tutorial offer.
    CancelInvoke("ShowClose");
    if (item != nullptr) {
        // An event item becomes owned as soon as it is presented, whichever button is pressed
        // afterwards.
        if (item->activeMethod == ActiveMethod::Event)
            item->SetIsActive(true);
        if (engine::Image* icon = skinIcon.Get())
            icon->SetSprite(item->image);
        ShowObject(speedBox.Get(), item->speedMultiplier > 1.0f);
        ShowObject(incomeBox.Get(), item->profitMultiplier > 1.0f);
        ShowObject(stackBox.Get(), item->stackCount > 0);
        UIManager::SetLabel(txtSpeed, ShopPopup::SpeedText(*item));
        UIManager::SetLabel(txtIncome, ShopPopup::IncomeText(*item));
        UIManager::SetLabel(txtStack, ShopPopup::StackText(*item));
    }
    if (isTutorial) {
        ShowObject(btnFree.Get(), false);
        ShowObject(btnFreeTutorial.Get(), true);
    } else {
        // The name must match the one given to CancelInvoke above, or the timer can't be
        // cancelled.
        Invoke("ShowClose", kCloseDelay, [this] { ShowClose(); });
    }
}

void SkinOfferPanel::ShowClose() { ShowObject(closePanel.Get(), true); }

// Grants nothing itself; it hides the panel and opens the shop.
void SkinOfferPanel::OnBtnFreeClicked()
{
    GetObject().SetActive(false);
    if (UIManager* hud = UIManager::Instance.Get())
        hud->ShowShop();
}

void SkinOfferPanel::OnBtnFreeTutorialClicked()
{
    // The panel is hidden before the step changes, so whatever the next step shows doesn't meet it
    // still open.
    GetObject().SetActive(false);
    if (TutorialManager* tutorial = TutorialManager::Instance.Get())
        tutorial->SetStep(tutorial->Step() + 1);
}

void SkinOfferPanel::OnClose()
{
    Play(&AudioManager::closeMenu);
    GetObject().SetActive(false);
}

} // namespace game
