/*
 * Drives the HUD from two endless routines that Start launches. One ticks at a fixed delay to
 * refresh the hint marks, count towards the rating prompts and update the daily reward timer; the
 * other works through a queue of panels, looking only at its head, so that waiting panels open one
 * after another. Awake has to claim the shared Instance before Start, because UIHelper::Init finds
 * the notice canvas through it. Managers and scene references are checked for null at each use, so
 * a scene may lack some of them.
 */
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
#include "live/rewards/BattlePassPanel.h"
#include "live/rewards/DailyRewardManager.h"
#include "live/rewards/LevelUpPanel.h"
#include "live/services/RateUsManager.h"
#ifdef TIDYTABLES_DEVELOPER
#include "live/services/DeveloperPanels.h"
#endif
#include "live/shop/ShopManager.h"
#include "live/shop/ShopPopup.h"
#include "live/shop/SkinOfferPanel.h"
#include "upgrades/BoosterPanel.h"
#include "upgrades/CleanersUpgradeManager.h"
#include "upgrades/FreeRewardPanel.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradePanel.h"
#include "core/UIManagerParts.h"

namespace game {

using namespace hud_parts;

ENGINE_REGISTER_COMPONENT(UIManager);

// Ties each member to a text name. The compiler does not check these strings against the scene
// data that uses them, so renaming a member is harmless while changing its string cuts off data
// stored under the old one. Odd spellings such as "denugPanel" and "gemUIPreafab" are part of
// those names.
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
        .Field("btnYellow", &UIManager::btnYellow)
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
    // A handler missing from this list cannot be found by name, even if it is a public method of
    // the class.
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
    // The first HUD to wake keeps the slot; a second one leaves it alone. OnDestroy is the
    // counterpart.
    engine::ClaimIfEmpty(Instance, this);
    popupQ.clear();
    currentArea = Loader::CurrentArea();
}

void UIManager::Start()
{
    // Comes first so that notices requested by the rest of the start already have a parent and a
    // template.
    UIHelper::Init();
    // One answer drives both lines below, so the level text and the next-restaurant image are
    // never both switched on.
    const bool levelSystemV2 = LevelSystemV2Applies();
    SetShown(ObjectOfRef(PlayerLevelText), levelSystemV2);
    SetShown(ObjectOfRef(nextRestaurantImage), !levelSystemV2);
    if (engine::Object* panel = upgradePanel.Get()) {
        // Looked up once and kept, because UpdateHints reads the player's upgrade prices through
        // this handle on each tick. If it stays null, the player's tracks do not count towards the
        // upgrade hint.
        upgradePanelManager = engine::Ref<UpgradePanel>(panel->GetComponent<UpgradePanel>());
        if (UpgradePanel* rows = upgradePanelManager.Get())
            rows->InstantiateRows();
    }
    moneyBoxAnim = AnimatorOf(moneyBox);
    gemBoxAnim = AnimatorOf(gemBox);
    skipitBoxAnim = AnimatorOf(ticketBox);
    starBoxAnim = AnimatorOf(starIconBox);
    // The routine begins with a wait, so the setup below is finished before the first tick.
    StartRoutine(_UpdateUI());
    if (PlayerPrefsManager* saves = Saves()) {
        // The flag is read before it is cleared below; in the other order the character selection
        // would never open. It is cleared even when no selection panel is set, so the first
        // opening counts as used either way.
        if (saves->IsFirstGameOpen() && characterSelectionPanel.IsSet())
            engine::Instantiate(GetWorld(), characterSelectionPanel, panels.Get());
        saves->SetIsFirstGameOpen(false);
    }
    StartRoutine(_ProcessPopupQ());
    CheckBattlePassHint();
#ifdef TIDYTABLES_DEVELOPER
    InstallDeveloperPanels(*this);
#endif
}

void UIManager::OnDestroy()
{
    // Empties the slot only if this object holds it, so destroying a second HUD does not take the
    // Instance away from the first.
    Instance.ClearIf(this);
}

// Popup queue.

void UIManager::AddToPopupQ(Popup popup)
{
    // A panel waits to open once: queued again while it waits or is open, it would open again right after the
    // player closed it. A record whose panel was shown and closed already is done, whether or not the next pass has
    // dropped it yet. Panels opened at once by their caller (queued as shown) keep a place each.
    const engine::Object* panel = popup.gameObject.Get();
    // An entry already marked as shown skips the search, so the same panel can hold several places
    // when its callers open it themselves.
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
    // Only the head decides; an open panel further back does not stop the player until it reaches
    // the front. The emptiness test is needed besides hasPopup, which is refreshed once per pass
    // and can still be true after the last entry was removed.
    return hasPopup && !popupQ.empty() && popupQ.front().stopPlayerMovement;
}

// Each pass runs first and returns the seconds to wait before the next one, so a camera tour can
// set a different pace from normal processing.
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
    // Taken before the entry may be removed below, so the pass that drops the last panel still
    // leaves it true and the following pass turns it false.
    hasPopup = !popupQ.empty();
    if (popupQ.empty())
        return kPopupProcessDelay;
    // An entry's life takes several passes: one opens it, the next ones leave it alone while it is
    // active, the first after its closing removes it, and the one after that opens its successor.
    // Two waiting panels are therefore never opened in the same pass.
    Popup& head = popupQ.front();
    engine::Object* panel = head.gameObject.Get();
    if (panel != nullptr && !panel->ActiveInHierarchy() && !head.isShown) {
        // Marked before the activation, so code that runs while the panel opens already finds the
        // entry shown. The mark is also what tells a closed panel from one that has not been
        // opened yet: both are inactive.
        head.isShown = true;
        panel->SetActive(true);
    } else if (panel == nullptr || (!panel->ActiveInHierarchy() && head.isShown)) {
        // Closed by the player, destroyed by itself, or held hidden by an inactive parent.
        popupQ.pop_front();
    }
    return kPopupProcessDelay;
}

// Queues a panel either to be opened in its turn or, with shown set, as one that is open from this
// moment. The second kind still takes a place, so panels waiting behind it stay closed until it
// has been closed and removed.
void UIManager::Queue(engine::Object* panel, bool shown, bool stopsPlayer)
{
    // A panel the scene does not have has nothing to open and no place to hold.
    if (panel == nullptr)
        return;
    // Activated before it is queued: an entry marked as shown whose panel is inactive counts as
    // closed and would be dropped when it reaches the head.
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
    // Passes 1 and 1 where UIHelper::NumberToDisplayText passes 0 and 2, so the two displays can
    // write the same amount differently. NotifyMoney uses this one.
    return NumberFormat::Abbreviated(num, 1, 1);
}

// A label the scene lacks is skipped, so callers need no check of their own.
void UIManager::SetLabel(const engine::Ref<engine::Text>& label, std::string text)
{
    if (engine::Text* t = label.Get())
        t->SetText(std::move(text));
}

std::string UIManager::GetLabel(const engine::Ref<engine::Text>& label)
{
    // A missing label and a blank one both give an empty string, so the result cannot tell them
    // apart.
    const engine::Text* t = label.Get();
    return t != nullptr ? t->GetText() : std::string {};
}

// The HUD tick.

engine::Routine UIManager::_UpdateUI()
{
    while (true) {
        // Waiting first means nothing is refreshed at the start itself; the hints keep their scene
        // state until the first delay has passed.
        co_await engine::WaitSeconds(kOneSecDelay);
        UpdateHints();
        CountRateUs();
        UpdateDailyRewardTimer();
    }
}

// Recomputes the hint marks from the current saves, coins and prices on each tick instead of
// following events, so a purchase or a new unlock shows at the next tick.
void UIManager::UpdateHints()
{
    UpdateShopHint();

    bool newRestaurant = false;
    if (const PlayerPrefsManager* saves = Saves()) {
        // The loop condition ends the search at the first restaurant that is unlocked but not yet
        // started; one is enough for the mark. Without saves the flag stays false and the mark is
        // hidden.
        for (int i = 0; i < kRestaurantNameCount && !newRestaurant; ++i) {
            const auto restaurant = static_cast<RestaurantName>(i);
            newRestaurant = saves->GetRestaurantUnlocked(restaurant) && !saves->GetRestaurantStarted(restaurant);
        }
    }
    SetShown(ObjectOfRef(mapHint), newRestaurant);

    // Switches off the upgrade mark alone. It then keeps its last state, while the shop and map
    // marks above go on being refreshed.
    if (!updateHint)
        return;
    const GameManager* hub = GameManager::Instance.Get();
    // Without a GameManager the balance is 0, and since a price has to be above 0 to count,
    // nothing is affordable.
    const double coins = hub != nullptr ? hub->CoinAmount() : 0.0;
    // A track at its highest level costs -10 and never counts.
    auto affordable = [coins](int price) { return price > 0 && static_cast<float>(price) <= coins; };
    // With 500 coins a price of 500 counts, while 501 and -10 do not. One affordable track among
    // the player's and the cleaners' is enough to show the mark.
    bool canUpgrade = false;
    const UpgradePanel* rows = upgradePanelManager.Get();
    if (const UpgradeManager* player = rows != nullptr ? rows->playerUpgradeManager.Get() : nullptr) {
        canUpgrade
            = affordable(player->StackCost()) || affordable(player->SpeedCost()) || affordable(player->ProfitCost());
    }
    // The cleaners are found through their own Instance, not through the upgrade panel, so they
    // count even where that panel is missing.
    if (const CleanersUpgradeManager* cleaners = CleanersUpgradeManager::Instance.Get(); cleaners != nullptr) {
        canUpgrade = canUpgrade || affordable(cleaners->StackCost()) || affordable(cleaners->SpeedCost())
            || affordable(cleaners->WashCost());
    }
    SetShown(upgradeHintImage.Get(), canUpgrade);
}

// Counts ticks, not seconds, and only while a RateUsManager exists and no rating is recorded as
// submitted. Each of the two prompts has its own flag in that manager, which keeps it from opening
// again on later ticks.
void UIManager::CountRateUs()
{
    RateUsManager* rateUs = RateUsManager::Instance.Get();
    if (rateUs == nullptr || rateUs->RateSubmited())
        return;
    ++rateUsPanelCounter;
    // The comparison is strict: with a trigger of 300 the prompt opens when the counter reaches
    // 301.
    if (rateUsPanelCounter > RemoteConfigManager::RateUsFirstTrigger() && !rateUs->FirstRateUsShowDone) {
        rateUs->FirstRateUsShowDone = true;
        ShowRateUsPopup();
    }
    // Recording the rating as submitted makes the early return above end the counting for good,
    // whether or not the player rated. The second trigger must therefore not be below the first:
    // with 300 and 100 the second prompt would open at 101 and the first never.
    if (rateUsPanelCounter > RemoteConfigManager::RateUsSecondTrigger() && !rateUs->SecondRateUsShowDone) {
        rateUs->SecondRateUsShowDone = true;
        ShowRateUsPopup();
        rateUs->SetRateSubmited(true);
    }
}

BattlePassPanel* UIManager::CurrentBattlePassPanel() const
{
    // Null when no panel has been set, so callers have to check the result.
    return currentBattlePassPanel.Get();
}

void UIManager::SetCurrentBattlePassPanel(BattlePassPanel* panel)
{
    // Keeps a handle to the panel rather than a raw pointer; passing null clears the current one.
    currentBattlePassPanel = engine::Ref<BattlePassPanel>(panel);
}

} // namespace game
