/*
 * Opens the game's panels, either through the popup queue or by activating them directly. A panel
 * that needs data is given it before it is queued, since it may be shown later than the call.
 * Level-ups take a longer path: a delayed call stores the level in pendingLevelUps and puts the
 * panel in popupQ, and TakePendingLevelUp hands the levels out in the order they were stored.
 */
#include "core/UIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cleaning/CleanZoneInstantlyPanel.h"
#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/MoneyIncomeEffect.h"
#include "core/NumberFormat.h"
#include "core/PlayerPrefsManager.h"
#include "core/PoolManager.h"
#include "core/RemoteConfigManager.h"
#include "core/RewardedISPanel.h"
#include "core/UIHelper.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/core/Random.h"
#include "engine/view/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/WorldLabel.h"
#include "live/rewards/BattlePassPanel.h"
#include "live/rewards/DailyRewardManager.h"
#include "live/rewards/LevelUpPanel.h"
#include "live/shop/ShopManager.h"
#include "live/shop/ShopPopup.h"
#include "live/shop/SkinOfferPanel.h"
#include "upgrades/FreeRewardPanel.h"
#include "upgrades/UpgradePanel.h"
#include "core/UIManagerParts.h"

namespace game {

using namespace hud_parts;

// Panel openers.

void UIManager::ShowShop()
{
    Queue(ObjectOfRef(shopPopup), true, true);
}

void UIManager::ShowUpgradePopup()
{
    PlayClick();
    Queue(upgradePanel.Get(), true, true);
}

void UIManager::HideUpgradePopup()
{
    SetShown(upgradePanel.Get(), false);
}

void UIManager::ShowQuestPanel()
{
    Queue(questPanel.Get(), true, true);
}

void UIManager::OpenMap(bool show)
{
    PlayClick();
    // The remote config decides between the 3D and the 2D map, so one call touches just one of
    // them.
    engine::Object* map = RemoteConfigManager::SagaMapV2Enable() ? map3DPanel.Get() : map2DPanel.Get();
    if (map != nullptr) {
        map->SetActive(show);
        AddToPopupQ(Popup(engine::Ref<engine::Object>(map), true, true));
    }
    if (engine::Object* hint = mapTutBox.Get(); hint != nullptr && hint->ActiveSelf())
        hint->SetActive(false);
}

void UIManager::OnSettingsButtonClicked()
{
    PlayClick();
    Queue(settingsPanel.Get(), true, true);
}

void UIManager::OpenDailyRewardPanel()
{
    if (DailyRewardManager* daily = DailyRewardManager::instance.Get())
        daily->OpenRewardPopup();
}

void UIManager::OpenAreaCompleteRewardPanel(int value)
{
    FreeRewardPanel* panel = freeRewardPanel.Get();
    if (panel == nullptr)
        return;
    // The amount goes in first, because the panel may come up any time after it is queued.
    panel->InitRewardAmount(value);
    Queue(&panel->GetObject(), false, true);
}

void UIManager::ShowTicketPanel()
{
    // ticketPanel serves as a template: each call makes a new copy under the game canvas, and
    // without a canvas or a template no copy is made.
    if (engine::Object* canvas = GameCanvasObject(); canvas != nullptr && ticketPanel.IsSet())
        Queue(engine::Instantiate(GetWorld(), ticketPanel, canvas), false, true);
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->newItem2);
}

void UIManager::ShowNightClubPanel()
{
    // Switched on directly, without taking a place in the popup queue.
    SetShown(nightClubPanel.Get(), true);
}

void UIManager::OnAllSceneButtonClicked()
{
    SetShown(allScenesPanel.Get(), true);
}

void UIManager::ShowDebugPanel()
{
    SetShown(denugPanel.Get(), true);
}

void UIManager::ShowSkinOfferPanel(VersionName skinVersion, bool isTutorial)
{
    if (SkinOfferPanel* panel = skinOfferPanel.Get()) {
        const ShopManager* shop = ShopManager::instance.Get();
        panel->Init(shop != nullptr ? shop->GetItem(skinVersion) : nullptr, isTutorial);
    }
    // The panel is filled now but queued 1 s later. The delayed call carries no arguments, so the
    // item and the tutorial flag must have reached the panel before it runs.
    Invoke("ShowSkinOffer", 1.0f, [this] { ShowSkinOffer(); });
}

void UIManager::ShowSkinOffer()
{
    Queue(ObjectOfRef(skinOfferPanel), false, true);
}

// The offered version rises by two per restaurant: Version4, Version6, Version8 and Version10 for
// restaurants 2 to 5.
void UIManager::ShowRestaurant2SkinOffer()
{
    ShowSkinOfferPanel(VersionName::Version4, false);
}

void UIManager::ShowRestaurant3SkinOffer()
{
    ShowSkinOfferPanel(VersionName::Version6, false);
}

void UIManager::ShowRestaurant4SkinOffer()
{
    ShowSkinOfferPanel(VersionName::Version8, false);
}

void UIManager::ShowRestaurant5SkinOffer()
{
    ShowSkinOfferPanel(VersionName::Version10, false);
}

void UIManager::ShowDayFinishPanel()
{
    Queue(dayFinishPanel.Get(), false, true);
}

void UIManager::ShowNightInstantCleanPanel()
{
    Queue(nightInstantCleanPanel.Get(), false, true);
}

void UIManager::ShowDayStartPanel()
{
    Queue(dayStartPanel.Get(), false, true);
}

void UIManager::ShowOfflineEarningPanel()
{
    Queue(offlineEarningPanel.Get(), false, true);
}

void UIManager::ShowCleanBotPanel()
{
    Queue(cleanBotPanel.Get(), false, true);
}

void UIManager::ShowDeliveryCustomerPanel(bool show)
{
    // Opening goes through the queue, while closing switches the panel off directly.
    if (show)
        Queue(deliveryCustomerPanel.Get(), true, false);
    else
        SetShown(deliveryCustomerPanel.Get(), false);
}

void UIManager::ShowDirtyZoneInstantCleanPanel(DirtyZone* dirtyZone)
{
    CleanZoneInstantlyPanel* panel = dirtyZoneInstantCleanPanel.Get();
    if (panel == nullptr)
        return;
    // The zone is set before queueing, so that the panel does not come up still pointing at the
    // zone of an earlier call.
    panel->dirtyZone = engine::Ref<DirtyZone>(dirtyZone);
    Queue(&panel->GetObject(), false, true);
}

void UIManager::ShowDeliveryTimeSkipPanel()
{
    Queue(skipDeliveryTimePanel.Get(), true, true);
}

void UIManager::ShowRateUsPopup()
{
    if (engine::Object* canvas = GameCanvasObject(); canvas != nullptr && rateUsPanel.IsSet())
        Queue(engine::Instantiate(GetWorld(), rateUsPanel, canvas), false, true);
}

void UIManager::ShowEndlessPanel()
{
    Queue(endlessRewardPanel.Get(), true, true);
}

void UIManager::ShowRewardedIsPanel()
{
    RewardedISPanel* panel = rewardedISPanel.Get();
    if (panel == nullptr)
        return;
    panel->Init(RemoteConfigManager::RewardedIS());
    Queue(&panel->GetObject(), true, true);
}

void UIManager::ShowLevelUpPanel()
{
    // The level reached now: another level-up before the panel shows must not take this one's place.
    const int level = PlayerLevel();
    // The level is stored only when the 2 s are over, immediately before the panel is queued, so
    // that levels and showings stay in the same order.
    Invoke("ShowLevelUpPanelWithDelay", 2.0f, [this, level] {
        pendingLevelUps.push_back(level);
        ShowLevelUpPanelWithDelay();
    });
}

void UIManager::ShowLevelUpPanelWithDelay()
{
    // One showing per level: while the panel waits or is open for the level before, this level gets its own place
    // in line instead of being folded into that showing.
    if (engine::Object* panel = ObjectOfRef(levelUpPanel))
        popupQ.push_back(Popup(engine::Ref<engine::Object>(panel), false, true));
    // Switched on without the reward scan that CheckBattlePassHint makes.
    SetShown(ObjectOfRef(battlePassHint), true);
}

// Takes the oldest waiting level. With 4 and 5 pending, two calls return 4 and then 5, and a third
// returns fallback. Since a call removes what it returns, call it once per showing; a second call
// would use up the level meant for the next one.
int UIManager::TakePendingLevelUp(int fallback)
{
    if (pendingLevelUps.empty())
        return fallback;
    const int level = pendingLevelUps.front();
    pendingLevelUps.pop_front();
    return level;
}

void UIManager::ShowBattlePassPanel()
{
    // The pass opens from level 2 on. PlayerLevel() answers 1 when there are no saves, which keeps
    // the panel closed in that case too.
    if (LevelSystemV2Applies() && PlayerLevel() > 1)
        Queue(ObjectOfRef(battlePassPopup), true, true);
}

void UIManager::ShowHalloweenIntroPanel()
{
    Queue(halloweenIntroPanel.Get(), false, true);
}

void UIManager::ShowHalloweenScorePanel()
{
    Queue(halloweenScorePanel.Get(), true, true);
}

} // namespace game
