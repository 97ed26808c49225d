#include "core/UIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cleaning/CleanZoneInstantlyPanel.h"
#include "cleaning/NightManager.h"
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
#include "floor/blocks/BlockManager.h"
#include "floor/visitors/DeliveryCustomer.h"
#include "floor/producers/DeliveryCustomerFoodProducer.h"
#include "floor/player/ZoomManager.h"
#include "live/BattlePassPanel.h"
#include "live/DailyRewardManager.h"
#include "live/LevelUpPanel.h"
#include "live/RateUsManager.h"
#include "live/ShopManager.h"
#include "live/ShopPopup.h"
#include "live/SkinOfferPanel.h"
#include "upgrades/BoosterPanel.h"
#include "upgrades/CleanersUpgradeManager.h"
#include "upgrades/FreeRewardPanel.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradePanel.h"

namespace game {

namespace {

// The popup routine's cadence, and its slower one while the camera tours.
constexpr double kPopupProcessDelay = 0.5;
constexpr double kOneSecDelay = 1.0;
constexpr const char* kPulseTrigger = "Scale";
constexpr float kBurstRadius = 200.0f;

void SetShown(engine::Object* object, bool shown)
{
    if (object != nullptr)
        object->SetActive(shown);
}

template <typename T>
engine::Object* ObjectOfRef(const engine::Ref<T>& ref)
{
    T* target = ref.Get();
    return target != nullptr ? &target->GetObject() : nullptr;
}

void Pulse(const engine::Ref<engine::Animator>& animator)
{
    if (engine::Animator* a = animator.Get())
        a->SetTrigger(kPulseTrigger);
}

// The box's animator; a box authored without one gets one, so its pulse is never lost.
engine::Ref<engine::Animator> AnimatorOf(const engine::Ref<engine::Object>& box)
{
    engine::Object* o = box.Get();
    if (o == nullptr)
        return {};
    engine::Animator* a = o->GetComponent<engine::Animator>();
    return engine::Ref<engine::Animator>(a != nullptr ? a : &o->AddComponent<engine::Animator>());
}

bool LevelSystemV2Applies()
{
    const RemoteConfigManager* tuning = RemoteConfigManager::Instance.Get();
    return tuning != nullptr && tuning->LevelSystemV2IsActiveInCurrentArea();
}

PlayerPrefsManager* Saves()
{
    return PlayerPrefsManager::Instance.Get();
}

int PlayerLevel()
{
    const PlayerPrefsManager* saves = Saves();
    return saves != nullptr ? saves->PlayerLevel() : 1;
}

// Re-parents a flying icon to its destination, keeping its place on the screen. Without a destination it has
// nowhere to land, so it goes at once instead of lingering.
bool LandOn(const engine::Ref<engine::Object>& iconRef, const engine::Ref<engine::Object>& destinationRef)
{
    engine::Object* icon = iconRef.Get();
    if (icon == nullptr)
        return false;
    engine::Object* destination = destinationRef.Get();
    if (destination == nullptr) {
        icon->GetWorld().Destroy(*icon);
        return false;
    }
    icon->SetParent(destination, engine::Object::Keep::World);
    return true;
}

engine::Vec3 InCircle(float radius)
{
    const engine::Vec2 p = engine::Random::InsideUnitCircle() * radius;
    return { p.x, p.y, 0.0f };
}

// A text's alpha as a tween owned by the text.
engine::Tween FadeText(engine::Text& text, float alpha, float seconds)
{
    engine::Text* t = &text;
    return engine::Tween::To(
        text, [t] { return t->Alpha(); }, [t](float a) { t->SetAlpha(a); }, alpha, seconds);
}

} // namespace

ENGINE_REGISTER_COMPONENT(UIManager);

void UIManager::Describe(engine::ComponentType<UIManager>& type)
{
    type.Field("coinAmountText", &UIManager::coinAmountText)
        .Field("gemAmountText", &UIManager::gemAmountText)
        .Field("skipItAmountText", &UIManager::skipItAmountText)
        .Field("ticketAmountText", &UIManager::ticketAmountText)
        .Field("moneyBox", &UIManager::moneyBox)
        .Field("gemBox", &UIManager::gemBox)
        .Field("ticketBox", &UIManager::ticketBox)
        .Field("starIconBox", &UIManager::starIconBox)
        .Field("gameCanvas", &UIManager::gameCanvas)
        .Field("notifyCanvas", &UIManager::notifyCanvas)
        .Field("panels", &UIManager::panels)
        .Field("characterSelectionPanel", &UIManager::characterSelectionPanel)
        .Field("ticketPanel", &UIManager::ticketPanel)
        .Field("rateUsPanel", &UIManager::rateUsPanel)
        .Field("upgradePanel", &UIManager::upgradePanel)
        .Field("map2DPanel", &UIManager::map2DPanel)
        .Field("map3DPanel", &UIManager::map3DPanel)
        .Field("settingsPanel", &UIManager::settingsPanel)
        .Field("nightClubPanel", &UIManager::nightClubPanel)
        .Field("dayFinishPanel", &UIManager::dayFinishPanel)
        .Field("nightInstantCleanPanel", &UIManager::nightInstantCleanPanel)
        .Field("dayStartPanel", &UIManager::dayStartPanel)
        .Field("offlineEarningPanel", &UIManager::offlineEarningPanel)
        .Field("cleanBotPanel", &UIManager::cleanBotPanel)
        .Field("deliveryCustomerPanel", &UIManager::deliveryCustomerPanel)
        .Field("denugPanel", &UIManager::denugPanel)
        .Field("skipDeliveryTimePanel", &UIManager::skipDeliveryTimePanel)
        .Field("endlessRewardPanel", &UIManager::endlessRewardPanel)
        .Field("questPanel", &UIManager::questPanel)
        .Field("halloweenIntroPanel", &UIManager::halloweenIntroPanel)
        .Field("halloweenScorePanel", &UIManager::halloweenScorePanel)
        .Field("allScenesPanel", &UIManager::allScenesPanel)
        .Field("rewardedISPanel", &UIManager::rewardedISPanel)
        .Field("levelUpPanel", &UIManager::levelUpPanel)
        .Field("dirtyZoneInstantCleanPanel", &UIManager::dirtyZoneInstantCleanPanel)
        .Field("freeRewardPanel", &UIManager::freeRewardPanel)
        .Field("skinOfferPanel", &UIManager::skinOfferPanel)
        .Field("battlePassPopup", &UIManager::battlePassPopup)
        .Field("shopPopup", &UIManager::shopPopup)
        .Field("boosterPanel", &UIManager::boosterPanel)
        .Field("leftButtons", &UIManager::leftButtons)
        .Field("rightButtons", &UIManager::rightButtons)
        .Field("mapButton", &UIManager::mapButton)
        .Field("skinButton", &UIManager::skinButton)
        .Field("upgradeButton", &UIManager::upgradeButton)
        .Field("shopHint", &UIManager::shopHint)
        .Field("mapHint", &UIManager::mapHint)
        .Field("battlePassHint", &UIManager::battlePassHint)
        .Field("upgradeHintImage", &UIManager::upgradeHintImage)
        .Field("updateHint", &UIManager::updateHint)
        .Field("levelProgressImage", &UIManager::levelProgressImage)
        .Field("levelProgressText", &UIManager::levelProgressText)
        .Field("PlayerLevelText", &UIManager::PlayerLevelText)
        .Field("nextRestaurantImage", &UIManager::nextRestaurantImage)
        .Field("progressLevelBox", &UIManager::progressLevelBox)
        .Field("speedBoosterTimerBox", &UIManager::speedBoosterTimerBox)
        .Field("capacityBoosterTimerBox", &UIManager::capacityBoosterTimerBox)
        .Field("speedBoosterTimerText", &UIManager::speedBoosterTimerText)
        .Field("capacityBoosterTimerText", &UIManager::capacityBoosterTimerText)
        .Field("deliveryTimerBox", &UIManager::deliveryTimerBox)
        .Field("deliveryTimerText", &UIManager::deliveryTimerText)
        .Field("deliveryEnabledButton", &UIManager::deliveryEnabledButton)
        .Field("deliveryDisabledButton", &UIManager::deliveryDisabledButton)
        .Field("deliveryTutBox", &UIManager::deliveryTutBox)
        .Field("ISAdNotifyFillImage", &UIManager::ISAdNotifyFillImage)
        .Field("ISAdNotifyText", &UIManager::ISAdNotifyText)
        .Field("ISNotifyBox", &UIManager::ISNotifyBox)
        .Field("cleanBotTimerBox", &UIManager::cleanBotTimerBox)
        .Field("cleanBotTimerText", &UIManager::cleanBotTimerText)
        .Field("dustyFloorProgress", &UIManager::dustyFloorProgress)
        .Field("dirtyFloorIconDisabled", &UIManager::dirtyFloorIconDisabled)
        .Field("dustyFloorAlert", &UIManager::dustyFloorAlert)
        .Field("money2xParticle", &UIManager::money2xParticle)
        .Field("mapTutBox", &UIManager::mapTutBox)
        .Field("skipItSprite", &UIManager::skipItSprite)
        .Field("btnGray", &UIManager::btnGray)
        .Field("btnGreen", &UIManager::btnGreen)
        .Field("dailyRewardTimer", &UIManager::dailyRewardTimer)
        .Field("underWaterProgress", &UIManager::underWaterProgress)
        .Field("underWaterProgressBar", &UIManager::underWaterProgressBar)
        .Field("progressColor", &UIManager::progressColor)
        .Field("lostObjectText", &UIManager::lostObjectText)
        .Field("lostObjectText2", &UIManager::lostObjectText2)
        .Field("zoomImage", &UIManager::zoomImage)
        .Field("zoomIn", &UIManager::zoomIn)
        .Field("zoomOut", &UIManager::zoomOut)
        .Field("moneyPrefab", &UIManager::moneyPrefab)
        .Field("moneyPrefabs", &UIManager::moneyPrefabs)
        .Field("starUIPrefab", &UIManager::starUIPrefab)
        .Field("gemUIPreafab", &UIManager::gemUIPreafab)
        .Field("ticketUIPrefab", &UIManager::ticketUIPrefab)
        .Field("moneyIcon", &UIManager::moneyIcon)
        .Field("gemIcon", &UIManager::gemIcon)
        .Field("ticketIcon", &UIManager::ticketIcon);
    // What the HUD's buttons and other scene data may call.
#ifdef TIDYTABLES_DEVELOPER
    type.Method("OpenAllRelaxPos", &UIManager::OpenAllRelaxPos);
#endif
    type.Method("ShowShop", &UIManager::ShowShop)
        .Method("ShowUpgradePopup", &UIManager::ShowUpgradePopup)
        .Method("HideUpgradePopup", &UIManager::HideUpgradePopup)
        .Method("ShowQuestPanel", &UIManager::ShowQuestPanel)
        .Method("OpenMap", &UIManager::OpenMap)
        .Method("OnSettingsButtonClicked", &UIManager::OnSettingsButtonClicked)
        .Method("OpenDailyRewardPanel", &UIManager::OpenDailyRewardPanel)
        .Method("ShowNightClubPanel", &UIManager::ShowNightClubPanel)
        .Method("OnAllSceneButtonClicked", &UIManager::OnAllSceneButtonClicked)
        .Method("ShowDebugPanel", &UIManager::ShowDebugPanel)
        .Method("ShowDeliveryTimeSkipPanel", &UIManager::ShowDeliveryTimeSkipPanel)
        .Method("ShowEndlessPanel", &UIManager::ShowEndlessPanel)
        .Method("ShowBattlePassPanel", &UIManager::ShowBattlePassPanel)
        .Method("ShowHalloweenScorePanel", &UIManager::ShowHalloweenScorePanel)
        .Method("OnZoomBtnClicked", &UIManager::OnZoomBtnClicked)
        .Method("OnVipCustomerButtonClicked", &UIManager::OnVipCustomerButtonClicked)
        .Method("ShowFirstUIButtons", &UIManager::ShowFirstUIButtons)
        .Method("ShowSecondUIButtons", &UIManager::ShowSecondUIButtons)
        .Method("ShowUIButtons", &UIManager::ShowUIButtons)
        .Method("ShowDeliveryCustomerPanel", &UIManager::ShowDeliveryCustomerPanel)
        .Method("UIMoneyEffect", &UIManager::UIMoneyEffect)
        .Method("UIGemEffect", &UIManager::UIGemEffect)
        .Method("UISkipitEffect", &UIManager::UISkipitEffect)
        .Method("UITicketEffect", &UIManager::UITicketEffect)
        .Method("UIGetStarEffect", &UIManager::UIGetStarEffect)
        .Method("UIVideoMoneyEffect", &UIManager::UIVideoMoneyEffect);
}

void UIManager::Awake()
{
    engine::ClaimIfEmpty(Instance, this);
    popupQ.clear();
    currentArea = Loader::CurrentArea();
}

void UIManager::Start()
{
    if (engine::Object* shop = ObjectOfRef(shopPopup)) {
        shop->SetActive(true);
        shop->SetActive(false);
    }
    UIHelper::Init();
    const bool levelSystemV2 = LevelSystemV2Applies();
    SetShown(ObjectOfRef(PlayerLevelText), levelSystemV2);
    SetShown(ObjectOfRef(nextRestaurantImage), !levelSystemV2);
    if (engine::Object* panel = upgradePanel.Get()) {
        upgradePanelManager = engine::Ref<UpgradePanel>(panel->GetComponent<UpgradePanel>());
        if (UpgradePanel* rows = upgradePanelManager.Get())
            rows->InstantiateRows();
    }
    moneyBoxAnim = AnimatorOf(moneyBox);
    gemBoxAnim = AnimatorOf(gemBox);
    skipitBoxAnim = AnimatorOf(ticketBox);
    starBoxAnim = AnimatorOf(starIconBox);
    StartRoutine(_UpdateUI());
    if (PlayerPrefsManager* saves = Saves()) {
        if (saves->IsFirstGameOpen() && characterSelectionPanel.IsSet())
            engine::Instantiate(GetWorld(), characterSelectionPanel, panels.Get());
        saves->SetIsFirstGameOpen(false);
    }
    StartRoutine(_ProcessPopupQ());
    CheckBattlePassHint();
}

void UIManager::OnDestroy()
{
    Instance.ClearIf(this);
}

// Popup queue.

void UIManager::AddToPopupQ(Popup popup)
{
    // A panel waits to open once: queued again while it waits or is open, it would open again right after the
    // player closed it. A record whose panel was shown and closed already is done, whether or not the next pass has
    // dropped it yet. Panels opened at once by their caller (queued as shown) keep a place each.
    const engine::Object* panel = popup.gameObject.Get();
    if (panel != nullptr && !popup.isShown) {
        for (const Popup& waiting : popupQ) {
            const bool isDone = waiting.isShown && !panel->ActiveInHierarchy();
            if (waiting.gameObject.Get() == panel && !isDone)
                return;
        }
    }
    popupQ.push_back(popup);
}

bool UIManager::StopPlayerMovement() const
{
    return hasPopup && !popupQ.empty() && popupQ.front().stopPlayerMovement;
}

engine::Routine UIManager::_ProcessPopupQ()
{
    while (true)
        co_await engine::WaitSeconds(ProcessPopupQOnce());
}

double UIManager::ProcessPopupQOnce()
{
    // Nothing opens or closes under a camera tour; HasPopup keeps its last value meanwhile.
    if (const ZoomManager* zoom = ZoomManager::Instance(); zoom != nullptr && !zoom->zoomArray.empty())
        return kOneSecDelay;
    hasPopup = !popupQ.empty();
    if (popupQ.empty())
        return kPopupProcessDelay;
    Popup& head = popupQ.front();
    engine::Object* panel = head.gameObject.Get();
    if (panel != nullptr && !panel->ActiveInHierarchy() && !head.isShown) {
        head.isShown = true;
        panel->SetActive(true);
    } else if (panel == nullptr || (!panel->ActiveInHierarchy() && head.isShown)) {
        // Closed by the player, destroyed by itself, or held hidden by an inactive parent.
        popupQ.pop_front();
    }
    return kPopupProcessDelay;
}

void UIManager::Queue(engine::Object* panel, bool shown, bool stopsPlayer)
{
    // A panel the scene does not have has nothing to open and no place to hold.
    if (panel == nullptr)
        return;
    if (shown)
        panel->SetActive(true);
    AddToPopupQ(Popup(engine::Ref<engine::Object>(panel), shown, stopsPlayer));
}

void UIManager::PlayClick()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->click);
}

// Number display and texts.

std::string UIManager::NumberToDisplayText(double num)
{
    return NumberFormat::Abbreviated(num, 1, 1);
}

void UIManager::SetLabel(const engine::Ref<engine::Text>& label, std::string text)
{
    if (engine::Text* t = label.Get())
        t->SetText(std::move(text));
}

std::string UIManager::GetLabel(const engine::Ref<engine::Text>& label)
{
    const engine::Text* t = label.Get();
    return t != nullptr ? t->GetText() : std::string {};
}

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
    panel->InitRewardAmount(value);
    Queue(&panel->GetObject(), false, true);
}

void UIManager::ShowTicketPanel()
{
    if (engine::Object* canvas = GameCanvasObject(); canvas != nullptr && ticketPanel.IsSet())
        Queue(engine::Instantiate(GetWorld(), ticketPanel, canvas), false, true);
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->newItem2);
}

void UIManager::ShowNightClubPanel()
{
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
    Invoke("ShowSkinOffer", 1.0f, [this] { ShowSkinOffer(); });
}

void UIManager::ShowSkinOffer()
{
    Queue(ObjectOfRef(skinOfferPanel), false, true);
}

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
    Invoke("ShowLevelUpPanelWithDelay", 2.0f, [this] { ShowLevelUpPanelWithDelay(); });
}

void UIManager::ShowLevelUpPanelWithDelay()
{
    Queue(ObjectOfRef(levelUpPanel), false, true);
    SetShown(ObjectOfRef(battlePassHint), true);
}

void UIManager::ShowBattlePassPanel()
{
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

// Button groups, badges, bars and boxes.

void UIManager::ShowFirstUIButtons(bool show)
{
    SetShown(leftButtons.Get(), show);
    SetShown(upgradeButton.Get(), show);
    SetShown(rightButtons.Get(), show);
    if (PlayerPrefsManager* saves = Saves(); saves != nullptr && !saves->IsUpgradesAvailableLogged()) {
        EventManager::LogUpgradesAvailable();
        saves->SetIsUpgradesAvailableLogged(true);
    }
}

void UIManager::ShowSecondUIButtons(bool show)
{
    SetShown(mapButton.Get(), show);
    SetShown(skinButton.Get(), show);
    PlayerPrefsManager* saves = Saves();
    if (saves == nullptr)
        return;
    if (!saves->IsMapAvailableLogged()) {
        EventManager::LogMapAvailable();
        saves->SetIsMapAvailableLogged(true);
    }
    if (!saves->IsSkinsAvailableLogged()) {
        EventManager::LogSkinsAvailable();
        saves->SetIsSkinsAvailableLogged(true);
    }
}

void UIManager::ShowUIButtons(bool show)
{
    SetShown(leftButtons.Get(), show);
    SetShown(rightButtons.Get(), show);
}

void UIManager::UpdateShopHint()
{
    const ShopManager* shop = ShopManager::instance.Get();
    SetShown(ObjectOfRef(shopHint), shop != nullptr && shop->ShopHasBuyableItems());
}

void UIManager::CheckBattlePassHint()
{
    const PlayerPrefsManager* saves = Saves();
    if (!LevelSystemV2Applies() || saves == nullptr || saves->PlayerLevel() <= 1)
        return;
    const int reached = saves->PlayerLevel();
    for (int level = 1; level <= reached; ++level) {
        if (!saves->GetBattlePassFreeRewardGot(level) || !saves->GetBattlePassManagerRewardGot(level)
            || !saves->GetBattlePassCeoRewardGot(level)) {
            SetShown(ObjectOfRef(battlePassHint), true);
            return;
        }
    }
    SetShown(ObjectOfRef(battlePassHint), false);
}

void UIManager::ResetDailyRewardTimer()
{
    const PlayerPrefsManager* saves = Saves();
    const int64_t due = saves != nullptr ? saves->LastDailyRewardClaimedTimestamp() : 0;
    remainingDailyRewardTime = std::max<int64_t>(0, due - UIHelper::GetCurrentTimestamp());
    SetShown(ObjectOfRef(dailyRewardTimer), true);
    UpdateDailyRewardTimer();
}

void UIManager::UpdateDailyRewardTimer()
{
    engine::Object* timer = ObjectOfRef(dailyRewardTimer);
    if (timer == nullptr || !timer->ActiveSelf())
        return;
    // Read from the clock each time, so a paused or slow tick never lets the timer fall behind.
    const PlayerPrefsManager* saves = Saves();
    const int64_t due = saves != nullptr ? saves->LastDailyRewardClaimedTimestamp() : 0;
    remainingDailyRewardTime = std::max<int64_t>(0, due - UIHelper::GetCurrentTimestamp());
    if (remainingDailyRewardTime <= 0) {
        // The next reward is due: the button no longer counts.
        timer->SetActive(false);
        return;
    }
    dailyRewardTimer.Get()->SetText(
        UIHelper::GetTimeString(static_cast<float>(remainingDailyRewardTime), UIHelper::TimeFormat::HourMinSec));
}

void UIManager::UpdateLevelProgress()
{
    const PlayerPrefsManager* saves = Saves();
    if (saves == nullptr)
        return;
    const int stars = saves->GetRestaurantCurrentProgress(currentArea);
    float target = 0.0f;
    std::string progressText;
    if (LevelSystemV2Applies()) {
        const GameManager* hub = GameManager::Instance.Get();
        const RestaurantName area = hub != nullptr ? hub->CurrentArea : currentArea;
        const int required = hub != nullptr ? hub->nextRequiredStars : 0;
        // A level that needs no stars is reached already: the bar reads full rather than dividing by zero.
        target = required > 0
            ? std::clamp(static_cast<float>(saves->GetRestaurantCurrentProgress(area)) / static_cast<float>(required),
                0.0f, 1.0f)
            : 1.0f;
        progressText = std::to_string(stars) + "/" + std::to_string(required);
        SetLabel(PlayerLevelText, std::to_string(saves->PlayerLevel()));
    } else {
        target = saves->GetAreaProgressAmount01(currentArea);
        const auto i = static_cast<size_t>(currentArea);
        const int maximum = i < saves->areasMaxProgress.size() ? saves->areasMaxProgress[i] : 0;
        progressText = std::to_string(stars) + "/" + std::to_string(maximum);
    }
    SetLabel(levelProgressText, progressText);
    // No kill of the bar's running tweens: the star pulse tweens its colour meanwhile, and of two fills the one made
    // last wins anyway.
    if (engine::Image* bar = levelProgressImage.Get()) {
        engine::Image* fill = bar;
        engine::Tween::To(
            *bar, [fill] { return fill->FillAmount(); }, [fill](float v) { fill->SetFillAmount(v); }, target, 0.5f)
            .SetDelay(1.0f);
    }
}

void UIManager::ShowBoosterTimer(BoosterType type, bool active)
{
    switch (type) {
    case BoosterType::Skateboard:
        SetShown(speedBoosterTimerBox.Get(), active);
        break;
    case BoosterType::Stack2X:
        SetShown(capacityBoosterTimerBox.Get(), active);
        break;
    case BoosterType::NightBooster:
        if (const NightManager* night = NightManager::Instance.Get())
            SetShown(ObjectOfRef(night->daylightTimerText), active);
        break;
    default:
        break;
    }
}

void UIManager::UpdateUnderWaterProgress(float value)
{
    engine::Image* bar = underWaterProgressBar.Get();
    if (bar == nullptr)
        return;
    bar->SetFillAmount(value);
    if (progressColor.empty())
        return;
    const float t = std::clamp(std::isfinite(value) ? value : 0.0f, 0.0f, 1.0f);
    const float at = t * static_cast<float>(progressColor.size() - 1);
    const auto low = static_cast<size_t>(std::floor(at));
    const size_t high = std::min(low + 1, progressColor.size() - 1);
    bar->SetColor(engine::Color::Lerp(progressColor[low], progressColor[high], at - static_cast<float>(low)));
}

void UIManager::ShowUnderWaterProgress(bool show)
{
    SetShown(underWaterProgress.Get(), show);
}

void UIManager::UpdateOpponentCount(std::string_view text)
{
    SetLabel(lostObjectText, std::string(text));
    engine::Text* pulse = lostObjectText2.Get();
    if (pulse == nullptr)
        return;
    pulse->SetText(std::string(text));
    engine::Object& o = pulse->GetObject();
    engine::Tween::Scale(o, 3.0f, 0.5f);
    engine::Ref<engine::Text> ref(pulse);
    FadeText(*pulse, 0.0f, 0.5f).OnComplete([ref] {
        if (engine::Text* t = ref.Get()) {
            t->GetObject().SetLocalScale({ 1, 1, 1 });
            FadeText(*t, 1.0f, 0.1f);
        }
    });
}

void UIManager::ShowISAdNotifyBox(bool show)
{
    engine::Object* box = ObjectOfRef(ISNotifyBox);
    if (box == nullptr)
        return;
    engine::UIRect& rect = engine::UIRect::Of(*box);
    engine::UIRect* r = &rect;
    const engine::Vec2 to { show ? 0.0f : -200.0f, rect.AnchoredPosition().y };
    engine::Tween::To(
        rect, [r] { return r->AnchoredPosition(); }, [r](engine::Vec2 p) { r->SetAnchoredPosition(p); }, to, 0.5f)
        .SetEase(engine::Ease::Linear);
}

void UIManager::OnZoomBtnClicked()
{
    if (ZoomManager* zoom = ZoomManager::Instance())
        zoom->ToggleZoom();
}

void UIManager::ChangeZoomIcon(bool isZoomedOut)
{
    if (engine::Image* icon = zoomImage.Get())
        icon->SetSprite(isZoomedOut ? zoomIn : zoomOut);
}

void UIManager::OnVipCustomerButtonClicked()
{
    ZoomManager* zoom = ZoomManager::Instance();
    if (zoom == nullptr)
        return;
    if (DeliveryCustomer* customer = DeliveryCustomer::Instance.Get())
        zoom->zoomArray.emplace_back(customer->GetObject());
    if (DeliveryCustomerFoodProducer* producer = DeliveryCustomerFoodProducer::Instance.Get())
        zoom->zoomArray.emplace_back(producer->GetObject());
}

#ifdef TIDYTABLES_DEVELOPER
void UIManager::OpenAllRelaxPos()
{
    if (BlockManager* blocks = BlockManager::Instance.Get())
        blocks->UnlockAllBlocks();
}
#endif

void UIManager::StartShakeMoneyBox(CurrencyType currencyType)
{
    (void)currencyType;
}

void UIManager::StopShakeMoneyBox(CurrencyType currencyType)
{
    (void)currencyType;
}

// The HUD tick.

engine::Routine UIManager::_UpdateUI()
{
    while (true) {
        co_await engine::WaitSeconds(kOneSecDelay);
        UpdateHints();
        CountRateUs();
        UpdateDailyRewardTimer();
    }
}

void UIManager::UpdateHints()
{
    UpdateShopHint();

    bool newRestaurant = false;
    if (const PlayerPrefsManager* saves = Saves()) {
        for (int i = 0; i < kRestaurantNameCount && !newRestaurant; ++i) {
            const auto restaurant = static_cast<RestaurantName>(i);
            newRestaurant = saves->GetRestaurantUnlocked(restaurant) && !saves->GetRestaurantStarted(restaurant);
        }
    }
    SetShown(ObjectOfRef(mapHint), newRestaurant);

    if (!updateHint)
        return;
    const GameManager* hub = GameManager::Instance.Get();
    const float coins = hub != nullptr ? hub->CoinAmount() : 0.0f;
    // A track at its highest level costs -10 and never counts.
    auto affordable = [coins](int price) { return price > 0 && static_cast<float>(price) <= coins; };
    bool canUpgrade = false;
    const UpgradePanel* rows = upgradePanelManager.Get();
    if (const UpgradeManager* player = rows != nullptr ? rows->playerUpgradeManager.Get() : nullptr) {
        canUpgrade
            = affordable(player->StackCost()) || affordable(player->SpeedCost()) || affordable(player->ProfitCost());
    }
    if (const CleanersUpgradeManager* cleaners = CleanersUpgradeManager::Instance.Get(); cleaners != nullptr) {
        canUpgrade = canUpgrade || affordable(cleaners->StackCost()) || affordable(cleaners->SpeedCost())
            || affordable(cleaners->WashCost());
    }
    SetShown(upgradeHintImage.Get(), canUpgrade);
}

void UIManager::CountRateUs()
{
    RateUsManager* rateUs = RateUsManager::Instance.Get();
    if (rateUs == nullptr || rateUs->RateSubmited())
        return;
    ++rateUsPanelCounter;
    if (rateUsPanelCounter > RemoteConfigManager::RateUsFirstTrigger() && !rateUs->FirstRateUsShowDone) {
        rateUs->FirstRateUsShowDone = true;
        ShowRateUsPopup();
    }
    if (rateUsPanelCounter > RemoteConfigManager::RateUsSecondTrigger() && !rateUs->SecondRateUsShowDone) {
        rateUs->SecondRateUsShowDone = true;
        ShowRateUsPopup();
        rateUs->SetRateSubmited(true);
    }
}

BattlePassPanel* UIManager::CurrentBattlePassPanel() const
{
    return currentBattlePassPanel.Get();
}

void UIManager::SetCurrentBattlePassPanel(BattlePassPanel* panel)
{
    currentBattlePassPanel = engine::Ref<BattlePassPanel>(panel);
}

// Reward effects.

engine::Animator* UIManager::MoneyBoxAnim() const
{
    return moneyBoxAnim.Get();
}

engine::Animator* UIManager::GemBoxAnim() const
{
    return gemBoxAnim.Get();
}

engine::Animator* UIManager::SkipitBoxAnim() const
{
    return skipitBoxAnim.Get();
}

engine::Animator* UIManager::StarBoxAnim() const
{
    return starBoxAnim.Get();
}

void UIManager::AddMoneyMoneyBoxEffect()
{
    Pulse(moneyBoxAnim);
}

void UIManager::AddGemGemBoxEffect()
{
    Pulse(gemBoxAnim);
}

void UIManager::AddSkipitBoxEffect()
{
    Pulse(skipitBoxAnim);
}

void UIManager::AddStarBoxEffect()
{
    Pulse(starBoxAnim);
}

engine::Object* UIManager::GameCanvasObject() const
{
    return gameCanvas.Get();
}

engine::Object* UIManager::ObjectOf(engine::Component* component)
{
    return component != nullptr ? &component->GetObject() : nullptr;
}

engine::Object* UIManager::MakeIcon(const engine::TemplateRef& prefab, engine::Object* parent)
{
    if (parent == nullptr || !prefab.IsSet())
        return nullptr;
    engine::Object* icon = engine::Instantiate(GetWorld(), prefab, parent);
    if (icon != nullptr)
        icon->SetLocalPosition({ 0, 0, 0 });
    return icon;
}

void UIManager::UIMoneyEffect(int count)
{
    UICollectEffect(gameCanvas, moneyPrefab, moneyIcon, count, false);
}

void UIManager::UISkipitEffect(int count)
{
    UICollectEffect(gameCanvas, ticketUIPrefab, ticketIcon, count, false);
}

void UIManager::UICollectEffect(engine::Ref<engine::Object> canvasTransform, const engine::TemplateRef& iconTemplate,
    engine::Ref<engine::Image> icon, int count, bool moveUp)
{
    const engine::Ref<engine::Object> destination(ObjectOfRef(icon));
    for (int i = 0; i < count; ++i) {
        engine::Object* coin = MakeIcon(iconTemplate, canvasTransform.Get());
        if (coin == nullptr)
            return;
        const engine::Ref<engine::Object> ref(coin);
        engine::Tween burst = moveUp ? engine::Tween::LocalMoveY(*coin, kBurstRadius, 0.5f)
                                     : engine::Tween::LocalMove(*coin, InCircle(kBurstRadius), 0.5f);
        burst.SetEase(engine::Ease::OutExpo).OnComplete([ref, destination] {
            if (LandOn(ref, destination))
                engine::Tween::LocalMove(ref, { 0, 0, 0 }, 1.5f).SetEase(engine::Ease::OutExpo);
        });
    }
}

void UIManager::UIGemEffect(int count)
{
    const engine::Ref<engine::Object> destination(ObjectOfRef(gemIcon));
    int angle = 0;
    float time = 0.1f;
    for (int i = 0; i < count; ++i) {
        engine::Object* gem = MakeIcon(gemUIPreafab, GameCanvasObject());
        if (gem == nullptr)
            return;
        const float radians = static_cast<float>(angle) * 3.14159265f / 180.0f;
        const engine::Ref<engine::Object> ref(gem);
        engine::Tween::LocalMove(*gem, { 100.0f * std::cos(radians), 100.0f * std::sin(radians), 0.0f }, time + 0.2f)
            .OnComplete([ref, destination] {
                if (LandOn(ref, destination))
                    engine::Tween::LocalMove(ref, { 0, 0, 0 }, 0.4f).SetDelay(0.5f);
            });
        // Whole degrees, so seven gems sit 51 degrees apart and the circle stays open.
        angle += 360 / count;
        time += 0.05f;
    }
}

void UIManager::UITicketEffect(int count)
{
    (void)count;
    engine::Object* ticket = MakeIcon(ticketUIPrefab, GameCanvasObject());
    if (ticket == nullptr)
        return;
    const engine::Ref<engine::Object> ref(ticket);
    const engine::Ref<engine::Object> destination(ObjectOfRef(ticketIcon));
    engine::Tween::Scale(*ticket, 3.0f, 0.5f).SetDelay(0.1f).OnComplete([ref, destination] {
        if (!LandOn(ref, destination))
            return;
        engine::Tween::LocalMove(ref, { 0, 0, 0 }, 0.4f).SetDelay(0.6f);
        engine::Tween::Scale(ref, 1.0f, 0.4f).SetDelay(0.6f);
    });
}

void UIManager::UIGetStarEffect(int count)
{
    const GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr || !hub->CurrentAreaDirtyIsDone)
        return;
    UIStarEffect(starUIPrefab, progressLevelBox.Get(), count, 1.0f, 1.5f, 0.0f);
}

void UIManager::UIStarEffect(
    const engine::TemplateRef& prefab, engine::Object* destination, int count, float scale, float duration, float delay)
{
    // The stars always end in the level bar's box, whatever destination and scale say.
    (void)destination;
    (void)scale;
    const engine::Ref<engine::Object> box = progressLevelBox;
    for (int i = 0; i < count; ++i) {
        engine::Object* star = MakeIcon(prefab, GameCanvasObject());
        if (star == nullptr)
            return;
        const engine::Ref<engine::Object> ref(star);
        engine::Tween::LocalMove(*star, InCircle(kBurstRadius), duration * 0.5f)
            .SetEase(engine::Ease::OutExpo)
            .OnComplete([ref, box, duration, delay] {
                if (LandOn(ref, box)) {
                    engine::Tween::LocalMove(ref, { 0, 0, 0 }, duration)
                        .SetDelay(delay * 2.0f)
                        .SetEase(engine::Ease::OutExpo);
                }
            });
    }
}

void UIManager::IncomeEffect(engine::Vec3 worldPosition, int count)
{
    const engine::Camera* camera = engine::Camera::Main();
    engine::Object* canvas = GameCanvasObject();
    engine::Object* box = ObjectOfRef(moneyIcon);
    if (camera == nullptr || canvas == nullptr || box == nullptr)
        return;
    engine::Vec3 p = camera->WorldToScreenPoint(worldPosition);
    const engine::Vec3 target = box->Position();
    float delay = IncomeEffectMinDelay;
    for (int i = 0; i < count; ++i) {
        // Each coin starts near the one before, so they scatter as a random walk from the place of the income.
        p = p + InCircle(70.0f);
        engine::Object* coin = MakeIcon(moneyPrefab, canvas);
        if (coin == nullptr)
            return;
        coin->SetPosition({ p.x, p.y, 0.0f });
        coin->SetLocalScale(coin->LocalScale() * 1.25f);
        engine::Tween::Scale(*coin, 1.0f, 0.5f).SetDelay(delay);
        engine::Tween::Move(*coin, target, 0.5f).SetEase(engine::Ease::InSine).SetDelay(delay);
        delay += 0.05f;
    }
}

void UIManager::UIVideoMoneyEffect()
{
    StartRoutine(_MoveMoneyToUI());
}

engine::Routine UIManager::_MoveMoneyToUI()
{
    for (int i = 0; i < 15; ++i) {
        engine::Object* box = ObjectOfRef(moneyIcon);
        if (!moneyPrefabs.empty() && box != nullptr) {
            const engine::TemplateRef& prefab
                = moneyPrefabs[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(moneyPrefabs.size())))];
            if (engine::Object* coin = MakeIcon(prefab, GameCanvasObject())) {
                coin->SetLocalPosition({ 0, 200, 0 });
                coin->SetParent(box, engine::Object::Keep::World);
                engine::Tween::LocalMove(*coin, { 0, 0, 0 }, 0.5f);
            }
        }
        co_await engine::WaitSeconds(0.04);
    }
}

engine::RoutineHandle UIManager::IncrementalTextAdd(float firstAmount, float lastAmount,
    engine::Ref<engine::Text> textComponent, std::string extraSign, float delay, bool numberToDisplay)
{
    return StartRoutine(
        _IncrementalTextAdd(firstAmount, lastAmount, textComponent, std::move(extraSign), delay, numberToDisplay));
}

engine::Routine UIManager::_IncrementalTextAdd(float firstAmount, float lastAmount,
    engine::Ref<engine::Text> textComponent, std::string extraSign, float delay, bool numberToDisplay)
{
    auto show = [&extraSign, numberToDisplay, &textComponent](float value) {
        engine::Text* text = textComponent.Get();
        if (text == nullptr)
            return false;
        text->SetText(extraSign + (numberToDisplay ? NumberToDisplayText(value) : NumberFormat::General(value)));
        return true;
    };
    co_await engine::WaitSeconds(delay);
    const float step = (lastAmount - firstAmount) / 10.0f;
    float value = firstAmount;
    for (int i = 0; i < 10; ++i) {
        value += step;
        // A text destroyed meanwhile (its panel closed with the scene) ends the count quietly.
        if (!show(value))
            co_return;
        co_await engine::WaitSeconds(0.05);
    }
    show(lastAmount);
}

void UIManager::MoneyIncomeEffect(engine::Vec3 position, float value)
{
    ShowIncomeLabel(position, "+" + NumberFormat::General(value), IncomeLabelMotion { 3.0f, 1.0f, 0.3f, 0.2f });
}

void UIManager::MoneyIncomeEffect2(engine::Vec3 position, float value)
{
    ShowIncomeLabel(position, "+" + NumberToDisplayText(value), IncomeLabelMotion { 1.0f, 3.0f, 0.1f, 0.1f });
}

void UIManager::ShowIncomeLabel(engine::Vec3 position, const std::string& text, IncomeLabelMotion motion)
{
    PoolManager* pools = PoolManager::Instance.Get();
    game::MoneyIncomeEffect* label
        = pools != nullptr && pools->AddMoneyEffectPool ? PoolManager::Take(*pools->AddMoneyEffectPool) : nullptr;
    if (label == nullptr)
        return;
    if (engine::WorldLabel* income = label->incomeText.Get())
        income->SetText(text);
    engine::Object& o = label->GetObject();
    o.SetPosition(position + engine::Vec3 { 0, motion.startHeight, 0 });
    const engine::Ref<game::MoneyIncomeEffect> ref(label);
    const engine::Ref<PoolManager> pool(pools);
    engine::Sequence::Create(GetWorld())
        .Append(engine::Tween::MoveY(o, o.Position().y + motion.rise, 0.5f))
        .AppendInterval(motion.pause)
        .Append(engine::Tween::Scale(o, 0.0f, motion.shrink))
        .OnComplete([ref, pool] {
            if (PoolManager* p = pool.Get(); p != nullptr && p->AddMoneyEffectPool)
                PoolManager::Return(*p->AddMoneyEffectPool, ref.Get());
        });
}

void UIManager::UIIncomeEffect(engine::Vec3 startPosition, const engine::TemplateRef& prefab,
    engine::Object* destination, int count, float scale, float duration, float delay)
{
    // The icons always end in the gem box, whatever destination and scale say.
    (void)destination;
    (void)scale;
    const engine::Ref<engine::Object> box(ObjectOfRef(gemIcon));
    for (int i = 0; i < count; ++i) {
        engine::Object* icon = MakeIcon(prefab, GameCanvasObject());
        if (icon == nullptr)
            return;
        icon->SetLocalPosition(startPosition);
        const engine::Vec2 direction = engine::Random::InsideUnitCircle().Normalized();
        const engine::Vec3 spread
            = startPosition + engine::Vec3 { direction.x, direction.y, 0.0f } * (static_cast<float>(count) * 10.0f);
        const engine::Ref<engine::Object> ref(icon);
        const float wait = delay + 0.05f * static_cast<float>(count) + 0.5f;
        engine::Tween::LocalMove(*icon, spread, 0.2f).OnComplete([ref, box, duration, wait] {
            if (LandOn(ref, box))
                engine::Tween::LocalMove(ref, { 0, 0, 0 }, duration).SetDelay(wait);
        });
    }
}

void UIManager::CollectEffect(
    engine::Vec3 startPosition, const engine::TemplateRef& uiTemplate, engine::Object* destination)
{
    // The icon always starts at the screen's centre.
    (void)startPosition;
    engine::Object* icon = MakeIcon(uiTemplate, GameCanvasObject());
    if (icon == nullptr)
        return;
    icon->SetPosition(
        { static_cast<float>(engine::Screen::Width() / 2), static_cast<float>(engine::Screen::Height() / 2), 0.0f });
    icon->SetLocalScale(icon->LocalScale() * 2.0f);
    engine::Tween::Scale(*icon, 1.0f, 0.5f).SetDelay(1.0f);
    if (destination != nullptr)
        engine::Tween::Move(*icon, destination->Position(), 0.5f).SetDelay(1.0f);
}

} // namespace game
