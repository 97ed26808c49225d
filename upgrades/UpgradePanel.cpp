/*
 * Runs the upgrade menu: it draws levels and prices, switches tabs, routes clicks and guides the
 * free first upgrade, while the levels themselves stay in the managers. The player's manager comes
 * from a scene field and the other three from their Instance; where one is missing, its rows are
 * left as they are. InstantiateRows must run once the managers exist, since it binds the buttons a
 * single time. OnEnable then resets the state of one opening and selects the player tab, Update
 * refreshes the badges, and closing hides the panel before the player and the cleaners are told to
 * look for new levels.
 */
#include "upgrades/UpgradePanel.h"

#include <type_traits>

#include "core/AudioManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/services/Services.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Analytics.h"
#include "engine/sdk/Sdk.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/player/CharacterMovement.h"
#include "live/tutorial/TutorialManager.h"
#include "upgrades/CleanersUpgradeManager.h"
#include "upgrades/CustomersUpgradeManager.h"
#include "upgrades/TrashBinsUpgradeManager.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradePanel);

namespace {

// Opening and closing report the same name, which lets the two analytics events be paired.
constexpr std::string_view kMenuName = "Upgrade-Panel";
// These two numbers go only to EventManager's reports. The tutorial's own progress is compared
// with TutorialManager::kFreeUpgradeTutStep, so the two numberings must not be mixed.
constexpr int kFreeUpgradeStep = 11;
constexpr int kCloseUpgradeStep = 12;
// Counted in frames, not seconds: at 60 frames per second the badges refresh six times a second.
constexpr int64_t kBadgeFrameInterval = 10;
constexpr engine::Color kIconSelected { 1, 1, 1, 1 };
constexpr engine::Color kIconUnselected { 1, 1, 1, 0.5f };

// Accepts a reference to an object or to a component, and skips an empty one, so a widget left
// unset in the scene does not stop the rest of the panel.
template <typename T>
void Show(const engine::Ref<T>& target, bool shown)
{
    if (T* live = target.Get()) {
        // The choice has to be made at compile time: the branch not taken is discarded for that T,
        // so it need not compile for a type without the called member.
        if constexpr (std::is_same_v<T, engine::Object>)
            live->SetActive(shown);
        else
            live->GetObject().SetActive(shown);
    }
}

// Changes only the colour; whether the widget is visible is up to Show.
template <typename T>
void Tint(const engine::Ref<T>& graphic, engine::Color color)
{
    if (T* live = graphic.Get())
        live->SetColor(color);
}

// Binds a stat's two buttons to the track that `manager` holds now.
template <typename M>
void BindStat(const UpgradeStatWidgets& widgets, M* manager, void (M::*withMoney)(), void (M::*withAd)())
{
    // InitButtons binds only once, so a manager has to exist by then for its buttons to do
    // anything.
    if (manager == nullptr)
        return;
    // The click handlers capture this reference instead of the raw pointer, so a click after the
    // manager is gone finds null and does nothing.
    engine::Ref<M> track(*manager);
    BindUpgradeButton(widgets.btnUpgrade, [track, withMoney] {
        // The inner parentheses are required, because a call binds tighter than the member-pointer
        // operator.
        if (M* live = track.Get())
            (live->*withMoney)();
    });
    BindUpgradeButton(widgets.btnUpgradeAd, [track, withAd] {
        if (M* live = track.Get())
            (live->*withAd)();
    });
}

// A track at its highest level has no next level to offer, so its placement is not reported. Only
// the marker price is filtered out: a price of 0 still counts as an offer.
void Suggest(std::string_view placement, int price)
{
    if (price != upgrade_track::kMaxedPrice)
        EventManager::RewardedAdSuggested(placement);
}

} // namespace

void UpgradePanel::Describe(engine::ComponentType<UpgradePanel>& type)
{
    // These strings are separate from the member names and keep their exact case, including the
    // capital T of the TrashBin entries. A renamed member needs its string considered as well.
    type.Field("closeButton", &UpgradePanel::closeButton)
        .Field("btnEnable", &UpgradePanel::btnEnable)
        .Field("btnDisable", &UpgradePanel::btnDisable)
        .Field("freeBox", &UpgradePanel::freeBox)
        .Field("closeButtonTutBox", &UpgradePanel::closeButtonTutBox)
        .Field("tabPlayer", &UpgradePanel::tabPlayer)
        .Field("tabCleaner", &UpgradePanel::tabCleaner)
        .Field("tabCustomer", &UpgradePanel::tabCustomer)
        .Field("tabTrashBin", &UpgradePanel::tabTrashBin)
        .Field("tabEnabledPlayer", &UpgradePanel::tabEnabledPlayer)
        .Field("tabEnabledCleaner", &UpgradePanel::tabEnabledCleaner)
        .Field("tabEnabledCustomer", &UpgradePanel::tabEnabledCustomer)
        .Field("tabEnabledTrashBin", &UpgradePanel::tabEnabledTrashBin)
        .Field("tabDisabled", &UpgradePanel::tabDisabled)
        .Field("txtEnable", &UpgradePanel::txtEnable)
        .Field("txtDisable", &UpgradePanel::txtDisable)
        .Field("txtPlayerTitle", &UpgradePanel::txtPlayerTitle)
        .Field("txtCleanerTitle", &UpgradePanel::txtCleanerTitle)
        .Field("txtCustomerTitle", &UpgradePanel::txtCustomerTitle)
        .Field("txtTrashBinTitle", &UpgradePanel::txtTrashBinTitle)
        .Field("imgPlayerFrame", &UpgradePanel::imgPlayerFrame)
        .Field("imgCleanerFrame", &UpgradePanel::imgCleanerFrame)
        .Field("imgCustomerFrame", &UpgradePanel::imgCustomerFrame)
        .Field("imgTrashBinFrame", &UpgradePanel::imgTrashBinFrame)
        .Field("btnTabPlayer", &UpgradePanel::btnTabPlayer)
        .Field("btnTabCleaner", &UpgradePanel::btnTabCleaner)
        .Field("btnTabCustomer", &UpgradePanel::btnTabCustomer)
        .Field("btnTabTrashBin", &UpgradePanel::btnTabTrashBin)
        .Field("iconPlayer", &UpgradePanel::iconPlayer)
        .Field("iconCleaner", &UpgradePanel::iconCleaner)
        .Field("iconCustomer", &UpgradePanel::iconCustomer)
        .Field("iconTrashBin", &UpgradePanel::iconTrashBin)
        .Field("cleanerUpgradeHint", &UpgradePanel::cleanerUpgradeHint)
        .Field("customerUpgradeHint", &UpgradePanel::customerUpgradeHint)
        .Field("TrashBinUpgradeHint", &UpgradePanel::TrashBinUpgradeHint)
        .Field("TrashBinTabTutBox", &UpgradePanel::TrashBinTabTutBox)
        .Field("playerUpgradeManager", &UpgradePanel::playerUpgradeManager)
        .Field("playerUpgradeRow", &UpgradePanel::playerUpgradeRow)
        .Field("cleanersUpgradeRow", &UpgradePanel::cleanersUpgradeRow)
        .Field("customersUpgradeRow", &UpgradePanel::customersUpgradeRow)
        .Field("TrashBinUpgradeRow", &UpgradePanel::TrashBinUpgradeRow);
    // Only the tab, close and free buttons are registered here; the buttons of the stats get their
    // handlers in InitButtons.
    type.Method("OnTabOneClicked", &UpgradePanel::OnTabOneClicked)
        .Method("OnTabTwoClicked", &UpgradePanel::OnTabTwoClicked)
        .Method("OnTabThreeClicked", &UpgradePanel::OnTabThreeClicked)
        .Method("OnTabFourClicked", &UpgradePanel::OnTabFourClicked)
        .Method("OnCloseButtonClicked", &UpgradePanel::OnCloseButtonClicked)
        .Method("OnFreeButtonClicked", &UpgradePanel::OnFreeButtonClicked);
}

void UpgradePanel::Awake()
{
    // The first panel to wake takes the shared instance; a later one leaves it in place.
    engine::ClaimIfEmpty(Instance, this);
}

void UpgradePanel::OnDestroy()
{
    // Clears the shared instance only if this panel holds it, so destroying a second panel does
    // not unregister the first.
    Instance.ClearIf(this);
}

void UpgradePanel::InstantiateRows()
{
    // Counts the calls, not the rows, and goes up even when InitButtons has nothing left to do.
    ++rowsMade;
    // Has to come before InitButtons, which reads the player's manager from the row. With the
    // order reversed the player's buttons could stay unbound, and the flag would keep a later call
    // from binding them.
    playerUpgradeRow.upgradeManager = playerUpgradeManager;
    InitButtons();
}

void UpgradePanel::InitButtons()
{
    // A second call would put a second listener on every button, and one click would then buy two levels.
    if (buttonsBound)
        return;
    buttonsBound = true;
    using P = UpgradeManager;
    // Taken from the row, while the other three managers are found through their shared instance.
    P* player = playerUpgradeRow.upgradeManager.Get();
    BindStat(playerUpgradeRow.Stack(), player, &P::UpgradeStackWithMoney, &P::UpgradeStackAd);
    BindStat(playerUpgradeRow.Speed(), player, &P::UpgradeSpeedWithMoney, &P::UpgradeSpeedAd);
    BindStat(playerUpgradeRow.Profit(), player, &P::UpgradeProfitWithMoney, &P::UpgradeProfitAd);
    BindStat(playerUpgradeRow.Wash(), player, &P::UpgradeWashTimeWithMoney, &P::UpgradeWashAd);
    using C = CleanersUpgradeManager;
    C* cleaners = C::Instance.Get();
    BindStat(cleanersUpgradeRow.Stack(), cleaners, &C::UpgradeStackWithMoney, &C::UpgradeStackAd);
    BindStat(cleanersUpgradeRow.Speed(), cleaners, &C::UpgradeSpeedWithMoney, &C::UpgradeSpeedAd);
    BindStat(cleanersUpgradeRow.Profit(), cleaners, &C::UpgradeProfitWithMoney, &C::UpgradeProfitAd);
    BindStat(cleanersUpgradeRow.Wash(), cleaners, &C::UpgradeWashWithMoney, &C::UpgradeWashAd);
    using U = CustomersUpgradeManager;
    U* customers = U::Instance.Get();
    // Customers have only speed and profit, so two stats are bound here instead of four.
    BindStat(customersUpgradeRow.Speed(), customers, &U::UpgradeSpeedWithMoney, &U::UpgradeSpeedAd);
    BindStat(customersUpgradeRow.Profit(), customers, &U::UpgradeProfitWithMoney, &U::UpgradeProfitAd);
    using B = TrashBinsUpgradeManager;
    B* bins = B::Instance.Get();
    BindStat(TrashBinUpgradeRow.Capacity(), bins, &B::UpgradeCapacityWithMoney, &B::UpgradeCapacityAd);
    BindStat(TrashBinUpgradeRow.DisposeTime(), bins, &B::UpgradeDisposeTimeWithMoney, &B::UpgradeDisposeTimeAd);
}

void UpgradePanel::UpdateUI()
{
    // The look is made once per redraw and shared by all the stats, so they have the same enabled
    // and disabled appearance and the same text for the highest level.
    UpgradeRowLook look = MakeUpgradeRowLook(btnEnable, btnDisable);
    maxLocalizedStr = look.maxText;
    // The lambda holds the look by reference and must not outlive this call. It passes level,
    // highest level and price in that order; the first two are both ints, so swapping them would
    // still compile.
    auto draw = [&look](const UpgradeStatWidgets& widgets, int level, int maxLevel, int price) {
        DrawUpgradeStat(widgets, { level, maxLevel, price }, look, CoinButtonShown::ByLevel);
    };
    // A missing manager skips its rows, which then keep what was last drawn on them.
    if (const UpgradeManager* player = playerUpgradeRow.upgradeManager.Get()) {
        draw(playerUpgradeRow.Stack(), player->StackLevel(), player->maxStackLevel(), player->StackCost());
        draw(playerUpgradeRow.Speed(), player->SpeedLevel(), player->maxSpeedLevel(), player->SpeedCost());
        draw(playerUpgradeRow.Profit(), player->ProfitLevel(), player->maxProfitLevel(), player->ProfitCost());
        draw(playerUpgradeRow.Wash(), player->WashLevel(), player->maxWashLevel(), player->WashCost());
    }
    if (const CleanersUpgradeManager* cleaners = CleanersUpgradeManager::Instance.Get()) {
        draw(cleanersUpgradeRow.Stack(), cleaners->StackLevel(), cleaners->maxStackLevel(), cleaners->StackCost());
        draw(cleanersUpgradeRow.Speed(), cleaners->SpeedLevel(), cleaners->maxSpeedLevel(), cleaners->SpeedCost());
        draw(cleanersUpgradeRow.Profit(), cleaners->ProfitLevel(), cleaners->maxProfitLevel(),
            cleaners->ProfitCost());
        draw(cleanersUpgradeRow.Wash(), cleaners->WashLevel(), cleaners->maxWashLevel(), cleaners->WashCost());
    }
    if (const CustomersUpgradeManager* customers = CustomersUpgradeManager::Instance.Get()) {
        draw(customersUpgradeRow.Speed(), customers->SpeedLevel(), customers->maxSpeedLevel(),
            customers->SpeedCost());
        draw(customersUpgradeRow.Profit(), customers->ProfitLevel(), customers->maxProfitLevel(),
            customers->ProfitCost());
    }
    // The trash-bin rows are drawn even while their tab is hidden, so they are current when the
    // switch makes the tab appear.
    if (const TrashBinsUpgradeManager* bins = TrashBinsUpgradeManager::Instance.Get()) {
        draw(TrashBinUpgradeRow.Capacity(), bins->CapacityLevel(), bins->maxCapacityLevel(), bins->CapacityCost());
        draw(TrashBinUpgradeRow.DisposeTime(), bins->DisposeTimeLevel(), bins->maxDisposeTimeLevel(),
            bins->DisposeTimeCost());
    }
}

void UpgradePanel::OnEnable()
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->openMenu);
    // Must come before OnTabOneClicked below. Cleared later, it would forget that the player tab
    // was already counted, and a second click on that tab would suggest its ads again in the same
    // opening.
    tabClicked = {};
    engine::Services::GetSdk().GetAnalytics().MenuOpened(kMenuName);
    UpdateUI();
    // OnFreeButtonClicked shows this box and closes the panel with the box still on, so the next
    // opening has to hide it.
    Show(closeButtonTutBox, false);

    // Level 1 is the starting level, so the tutorial applies only while no capacity level has been
    // gained. The free one raises it to 2, and from then on this condition stays false for that
    // save.
    const UpgradeManager* player = playerUpgradeRow.upgradeManager.Get();
    const bool freeUpgradeTutorial = upgrade_track::CurrentRestaurant() == RestaurantName::Restaurant1
        && player != nullptr && player->StackLevel() == 1 && RemoteConfigManager::UpgradesTutorialEnabled();
    // The previous step ends and the free-upgrade step begins with the opening itself;
    // OnFreeButtonClicked reports its end.
    if (freeUpgradeTutorial) {
        EventManager::TutorialStepCompleted();
        EventManager::TutorialStepStarted(kFreeUpgradeStep);
    }
    // A free box left showing by an opening that the HUD ended from outside would hand out a second free level.
    Show(freeBox, freeUpgradeTutorial);
    // An opening without the tutorial always gets a usable close button, also after a tutorial opening that the HUD
    // ended from outside (the player stepped off the station) before the free level was taken.
    if (engine::Button* close = closeButton.Get())
        close->SetInteractable(!freeUpgradeTutorial);

    // Cleared at opening, so that at closing the flag stands for cleaner levels gained during this
    // visit. The player's flag is not touched here.
    if (CleanersUpgradeManager* cleaners = CleanersUpgradeManager::Instance.Get())
        cleaners->IsUpgraded = false;
    // Each opening starts on the player tab, whichever tab was open last. This call also counts as
    // that tab's first visit and suggests its ads.
    OnTabOneClicked();
    // While the tutorial points at the trash bins' upgrades, the trash-bin tab wears its marker until it is opened.
    const TutorialManager* tutorial = TutorialManager::Instance.Get();
    Show(TrashBinTabTutBox, tutorial != nullptr && tutorial->TrashBinUpgradeTutIsActive());
    // The trash-bin tab exists only where bins have a limited capacity; it follows the switch at every opening.
    const bool limitedBins = RemoteConfigManager::IsLimitedTrashBinActive();
    // The reference is to the button's image, so Show switches off the object it sits on and the
    // tab can no longer be clicked.
    Show(btnTabTrashBin, limitedBins);
    if (!limitedBins)
        Show(tabTrashBin, false);
}

void UpgradePanel::Update()
{
    // The frame counter is global and does not start with the panel, so up to nine frames can pass
    // after an opening before the first refresh.
    if (engine::Time::frameCount() % kBadgeFrameInterval == 0)
        UpdateBadges();
}

void UpgradePanel::UpdateBadges() const
{
    const GameManager* hub = GameManager::Instance.Get();
    // Without a GameManager the balance counts as 0, so no price above 0 can light a badge.
    const double coins = hub != nullptr ? hub->CoinAmount() : 0.0;
    // One affordable price is enough: with 300 coins and prices of 500 and 200, the first fails
    // and the second returns true. The balance is read once, so all badges of a refresh are judged
    // by the same amount.
    auto any = [coins](std::initializer_list<int> prices) {
        for (int price : prices) {
            if (IsAffordable(price, coins))
                return true;
        }
        return false;
    };
    // A missing manager leaves its badge as it was instead of hiding it. The player tab has no
    // badge.
    if (const CleanersUpgradeManager* c = CleanersUpgradeManager::Instance.Get())
        Show(cleanerUpgradeHint, any({ c->StackCost(), c->SpeedCost(), c->ProfitCost(), c->WashCost() }));
    if (const CustomersUpgradeManager* u = CustomersUpgradeManager::Instance.Get())
        Show(customerUpgradeHint, any({ u->SpeedCost(), u->ProfitCost() }));
    if (const TrashBinsUpgradeManager* b = TrashBinsUpgradeManager::Instance.Get())
        Show(TrashBinUpgradeHint, any({ b->CapacityCost(), b->DisposeTimeCost() }));
}

// The numbers in the handler names follow the order player, cleaner, customer, trash bin.
void UpgradePanel::OnTabOneClicked() { SelectTab(Tab::Player); }
void UpgradePanel::OnTabTwoClicked() { SelectTab(Tab::Cleaner); }
void UpgradePanel::OnTabThreeClicked() { SelectTab(Tab::Customer); }
void UpgradePanel::OnTabFourClicked() { SelectTab(Tab::TrashBin); }

// Redraws all four tabs from a table on every call, so no record of the previously open tab is
// needed and choosing the open tab again does no harm. It then handles the first visit and the
// tutorial's marker.
void UpgradePanel::SelectTab(Tab chosen)
{
    // Apart from the tab and the colour, the parts are references to the panel's own members, so
    // the table must stay local to this call.
    struct TabParts {
        Tab tab;
        const engine::Ref<engine::Object>& content;
        engine::Color enabled;
        const engine::Ref<engine::Text>& title;
        const engine::Ref<engine::Image>& frame;
        const engine::Ref<engine::Image>& button;
        const engine::Ref<engine::Image>& icon;
    };
    const TabParts tabs[] = {
        { Tab::Player, tabPlayer, tabEnabledPlayer, txtPlayerTitle, imgPlayerFrame, btnTabPlayer, iconPlayer },
        { Tab::Cleaner, tabCleaner, tabEnabledCleaner, txtCleanerTitle, imgCleanerFrame, btnTabCleaner,
            iconCleaner },
        { Tab::Customer, tabCustomer, tabEnabledCustomer, txtCustomerTitle, imgCustomerFrame, btnTabCustomer,
            iconCustomer },
        { Tab::TrashBin, tabTrashBin, tabEnabledTrashBin, txtTrashBinTitle, imgTrashBinFrame, btnTabTrashBin,
            iconTrashBin },
    };
    // A new tab needs a row in this table; without one its content would neither open nor close
    // here.
    for (const TabParts& t : tabs) {
        const bool isChosen = t.tab == chosen;
        Show(t.content, isChosen);
        // Each tab has its own colour when chosen, while all the others share the one disabled
        // colour. The frame below follows the same rule.
        Tint(t.button, isChosen ? t.enabled : tabDisabled);
        Tint(t.frame, isChosen ? t.enabled : tabDisabled);
        Tint(t.title, isChosen ? txtEnable : txtDisable);
        Tint(t.icon, isChosen ? kIconSelected : kIconUnselected);
    }
    // A reference, so that setting it below marks the slot itself. The tab's value is the index,
    // so tabClicked needs a slot for each Tab value.
    bool& wasClicked = tabClicked[static_cast<size_t>(chosen)];
    // Ads are suggested at the first visit to a tab in each opening. Going from player to cleaner
    // and back reports the player's placements once.
    if (!wasClicked) {
        wasClicked = true;
        SuggestAds(chosen);
    }
    // Opening the trash-bin tab is what the tutorial's hint asked for: the hint ends for good.
    if (chosen == Tab::TrashBin) {
        TutorialManager* tutorial = TutorialManager::Instance.Get();
        if (tutorial != nullptr && tutorial->TrashBinUpgradeTutIsActive()) {
            // Hidden right away, because OnEnable would next update the marker only at another
            // opening.
            Show(TrashBinTabTutBox, false);
            tutorial->HideTrashBinUpgradeTut();
        }
    }
}

void UpgradePanel::SuggestAds(Tab tab) const
{
    // There is no default case, which lets a compiler that checks enum switches warn when a new
    // tab is not handled.
    switch (tab) {
    case Tab::Player:
        // If capacity is at its highest level, its price is the marker -10 and only the remaining
        // player stats are suggested.
        if (const UpgradeManager* p = playerUpgradeRow.upgradeManager.Get()) {
            Suggest("PlayerUpgradeStack", p->StackCost());
            Suggest("PlayerUpgradeSpeed", p->SpeedCost());
            Suggest("PlayerUpgradeProfit", p->ProfitCost());
            Suggest("PlayerUpgradeWash", p->WashCost());
        }
        break;
    case Tab::Cleaner:
        if (const CleanersUpgradeManager* c = CleanersUpgradeManager::Instance.Get()) {
            // The placement names are plain strings repeated here, so they have to be kept equal
            // to the names the tracks use for their ads.
            Suggest("CleanerUpgradeStack", c->StackCost());
            Suggest("CleanerUpgradeSpeed", c->SpeedCost());
            Suggest("CleanerUpgradeProfit", c->ProfitCost());
            Suggest("CleanerUpgradeWash", c->WashCost());
        }
        break;
    case Tab::Customer:
        if (const CustomersUpgradeManager* u = CustomersUpgradeManager::Instance.Get()) {
            Suggest("CustomerUpgradeSpeed", u->SpeedCost());
            Suggest("CustomerUpgradeProfit", u->ProfitCost());
        }
        break;
    case Tab::TrashBin:
        // Tickets play no part in this report: it depends on the price alone, even if the player
        // would pay with a ticket.
        if (const TrashBinsUpgradeManager* b = TrashBinsUpgradeManager::Instance.Get()) {
            Suggest("TrashBinUpgradeCapacity", b->CapacityCost());
            Suggest("TrashBinUpgradeDisposeTime", b->DisposeTimeCost());
        }
        break;
    }
}

void UpgradePanel::OnCloseButtonClicked()
{
    AudioManager* audio = AudioManager::Instance.Get();
    if (audio != nullptr)
        audio->PlaySFX(audio->closeMenu);
    engine::Analytics& analytics = engine::Services::GetSdk().GetAnalytics();
    analytics.MenuClosed(kMenuName);
    // The menu is reported closed before gameplay is reported started, so the two do not overlap.
    // The returned id then replaces the saved GameStartEventID; without a PlayerPrefsManager it is
    // dropped.
    const std::string gameplayId = analytics.GameplayStarted();
    if (PlayerPrefsManager* saves = PlayerPrefsManager::Instance.Get())
        saves->GameStartEventID = gameplayId;
    if (audio != nullptr)
        audio->PlaySFX(audio->click);
    // Hidden before the player and the cleaners are told, so their reactions run with the menu
    // already out of the way.
    GetObject().SetActive(false);
    // A player level bought meanwhile: the player stops, celebrates and walks on 2 s later.
    if (CharacterMovement* player = CharacterMovement::Instance.Get())
        player->CheckIfPlayerUpgraded();
    // The event is raised at every close, whether or not a level was bought; IsUpgraded, cleared
    // in OnEnable, tells a listener the difference.
    if (CleanersUpgradeManager* cleaners = CleanersUpgradeManager::Instance.Get())
        upgrade_track::RaiseIfHeard(cleaners->CheckUpgradeStatusEvent);
}

void UpgradePanel::OnFreeButtonClicked()
{
    // The box goes first, so the free button cannot be pressed again for another level.
    Show(freeBox, false);
    // Undoes the lock that OnEnable put on the close button for the tutorial; the lock would
    // otherwise last until another opening.
    if (engine::Button* close = closeButton.Get())
        close->SetInteractable(true);
    Show(closeButtonTutBox, true);
    // Calls the unpaid step directly, so neither coins nor a ticket are spent. It still sets
    // IsUpgraded, which the player's check at closing can pick up.
    if (UpgradeManager* player = playerUpgradeManager.Get())
        player->UpgradeStack();
    // Comes after the level rose, so the row shows level 2 and the price of the next one.
    UpdateUI();
    // Only the step that waits for the free level moves on: taken earlier (the station opens the panel at any
    // step), it would skip a place of the walk and leave that step waiting for a free level that never comes again.
    if (TutorialManager* tutorial = TutorialManager::Instance.Get();
        tutorial != nullptr && tutorial->Step() == TutorialManager::kFreeUpgradeTutStep)
        tutorial->SetStep(tutorial->step + 1);
    // Ends step 11, then starts and ends step 12 at once, because the call below closes the panel
    // without waiting for the player to press the close button.
    EventManager::TutorialStepCompleted();
    EventManager::TutorialStepStarted(kCloseUpgradeStep);
    EventManager::TutorialStepCompleted();
    // The full closing path is used instead of just hiding the panel, so the sounds, the analytics
    // and the checks for new levels happen here too.
    OnCloseButtonClicked();
}

} // namespace game
