/*
 * Keeps a VIP table's saved level and turns it into the shown variant, the upgrade price, the
 * panel and the washing income. Awake picks the VIP or normal table and the variant for the level;
 * after that, money or an ad leads to Upgrade, which saves the new level and swaps variants
 * through chained tweens. The upgrading flag spans that animation and blocks another purchase.
 * Level() reads the store each time, so price and income follow a new level at once, before its
 * variant is visible.
 */
#include "floor/vip/UpgradableTable.h"

#include <algorithm>

#include "cleaning/TrashGenerator.h"
#include "core/AdManager.h"
#include "core/AudioManager.h"
#include "core/ClampedMath.h"
#include "core/GameManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/BlockManager.h"
#include "floor/customers/CustomerManager.h"
#include "floor/customers/Station.h"
#include "upgrades/CustomersUpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(UpgradableTable);

void UpgradableTable::Describe(engine::ComponentType<UpgradableTable>& type)
{
    type.Field("vipParent", &UpgradableTable::vipParent)
        .Field("normalParent", &UpgradableTable::normalParent)
        .Field("mainStation", &UpgradableTable::mainStation)
        .Field("mainBlock", &UpgradableTable::mainBlock)
        .Field("buildings", &UpgradableTable::buildings)
        .Field("trashGenerators", &UpgradableTable::trashGenerators)
        .Field("upgradePos", &UpgradableTable::upgradePos)
        .Field("upgradeCosts", &UpgradableTable::upgradeCosts)
        .Field("txtCost", &UpgradableTable::txtCost)
        .Field("txtLevel", &UpgradableTable::txtLevel)
        .Field("upgradeButton", &UpgradableTable::upgradeButton)
        .Field("adButton", &UpgradableTable::adButton)
        .Field("imgFill", &UpgradableTable::imgFill)
        .Field("btnEnabled", &UpgradableTable::btnEnabled)
        .Field("btnDisabled", &UpgradableTable::btnDisabled)
        .Field("moneyVFX", &UpgradableTable::moneyVFX)
        .Field("ui", &UpgradableTable::ui);
    type.Method("UpgradeWithMoney", &UpgradableTable::UpgradeWithMoney)
        .Method("UpgradeWithAd", &UpgradableTable::UpgradeWithAd)
        .Method("UpdateUI", &UpgradableTable::UpdateUI)
        .Method("GenerateMoney", &UpgradableTable::GenerateMoney);
}

namespace {

void Show(engine::Object* o, bool shown)
{
    if (o != nullptr)
        o->SetActive(shown);
}

// Takes a pointer to the clip member, so the name is read only once an AudioManager is known to
// exist.
void PlayClip(std::string AudioManager::*clip)
{
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlaySFX(audio->*clip);
}

} // namespace

// The level is tied to the parent's name: a parent called Table3 gives Table3_VipTLvl. Renaming it
// loses the saved level, and two tables whose parents share a name share a level.
const std::string& UpgradableTable::LevelKey() const
{
    const engine::Object* parent = GetObject().Parent();
    return levelKey.Of({}, parent != nullptr ? parent->Name() : GetObject().Name(), "_VipTLvl");
}

int UpgradableTable::Level() const
{
    // A damaged save below the first level reads as the first: level 0 would price its upgrade at the "Max" marker
    // (-10), and paying that would hand the player coins.
    return std::max(1, engine::Services::GetPrefs().GetInt(LevelKey(), 1));
}

void UpgradableTable::SetLevel(int level)
{
    engine::Services::GetPrefs().SetInt(LevelKey(), level);
}

// Price of the step from the current level to the next: with four variants, level 2 reads
// upgradeCosts[1] and level 4 returns the kMaxText marker. Each step needs its entry, so four
// variants take three costs.
int UpgradableTable::CurrentUpgradeCost() const
{
    const int level = Level();
    if (level < MaxUpgradeLevel() && level >= 1 && static_cast<size_t>(level - 1) < upgradeCosts.size())
        return upgradeCosts[static_cast<size_t>(level - 1)];
    return kMaxText;
}

// A missing GameManager or block counts as no, which leaves the general VIP switch alone to decide
// in IsVipEnabled.
bool UpgradableTable::IsRestaurant1Zone1() const
{
    const GameManager* hub = GameManager::Instance.Get();
    const Block* block = mainBlock.Get();
    return hub != nullptr && hub->CurrentArea == RestaurantName::Restaurant1 && block != nullptr
        && block->zoneName == ZoneName::Zone1;
}

bool UpgradableTable::IsVipEnabled() const
{
    if (!RemoteConfigManager::ActiveVIPTables())
        return false;
    return !(IsRestaurant1Zone1() && !RemoteConfigManager::ActiveVipTableArea1());
}

// Points the main station's seats and the block's trash generator at a variant, by zero-based
// index. It shows and hides nothing; callers do that. An index outside buildings changes nothing,
// while a shorter trashGenerators list only leaves the old trash generator in place.
void UpgradableTable::UseVariant(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= buildings.size())
        return;
    if (Station* station = mainStation.Get(); station != nullptr && buildings[index].Get() != nullptr)
        station->customerDestinations = buildings[index]->customerDestinations;
    if (Block* block = mainBlock.Get(); block != nullptr && static_cast<size_t>(index) < trashGenerators.size())
        block->trashGenerator = trashGenerators[index];
}

void UpgradableTable::Awake()
{
    Show(ui.Get(), false);
    // Covers this table with either switch off, as IsVipEnabled tests both, so its block moves to
    // Group2 in both cases. The next check handles the other tables.
    if (IsRestaurant1Zone1() && !IsVipEnabled()) {
        if (Block* block = mainBlock.Get())
            block->groupName = BlockGroupName::Group2;
        Show(vipParent.Get(), false);
        Show(normalParent.Get(), true);
        return;
    }
    if (!RemoteConfigManager::ActiveVIPTables()) {
        Show(vipParent.Get(), false);
        Show(normalParent.Get(), true);
        return;
    }
    Show(normalParent.Get(), false);
    Show(vipParent.Get(), true);
    // A saved level beyond the variants (content changed) uses the highest one.
    const int level = std::clamp(Level(), 1, std::max(1, MaxUpgradeLevel()));
    ActiveUpgradePos();
    // All variants go off first, so that only the one for the level is left showing.
    for (const engine::Ref<Station>& variant : buildings) {
        if (Station* s = variant.Get())
            s->GetObject().SetActive(false);
    }
    if (Block* block = mainBlock.Get())
        block->isVIPTable = true;
    // With four variants a saved level of 7 is clamped to 4 and uses index 3. With none, the level
    // is 1 and the range checks skip the variant.
    UseVariant(level - 1);
    if (static_cast<size_t>(level - 1) < buildings.size() && buildings[level - 1].Get() != nullptr)
        buildings[level - 1]->GetObject().SetActive(true);
}

void UpgradableTable::Start()
{
    UpdateUI();
}

void UpgradableTable::ActiveUpgradePos()
{
    Show(upgradePos.Get(), Level() < MaxUpgradeLevel());
}

void UpgradableTable::UpdateUI()
{
    const GameManager* hub = GameManager::Instance.Get();
    if (UIManager::Instance.Get() == nullptr || hub == nullptr)
        return;
    const int level = Level();
    const int maxLevel = MaxUpgradeLevel();
    const bool canGrow = level < maxLevel;
    const int price = CurrentUpgradeCost();
    if (engine::Text* cost = txtCost.Get())
        cost->SetText(canGrow ? UIManager::NumberToDisplayText(static_cast<double>(price)) : std::string("Max"));
    if (engine::Button* ad = adButton.Get())
        ad->GetObject().SetActive(canGrow);
    if (engine::Text* levelText = txtLevel.Get())
        levelText->SetText(std::to_string(level) + "/" + std::to_string(maxLevel));
    // Level 2 of 4 gives 0.5; a table with no variants shows full instead of dividing by zero.
    if (engine::Image* fill = imgFill.Get())
        fill->SetFillAmount(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 1.0f);
    if (engine::Button* buy = upgradeButton.Get()) {
        const bool affordable = canGrow && hub->CoinAmount() >= static_cast<double>(price);
        buy->SetInteractable(affordable);
        if (engine::Image* face = buy->GetObject().GetComponent<engine::Image>())
            face->SetSprite(affordable ? btnEnabled : btnDisabled);
    }
}

void UpgradableTable::UpgradeWithMoney()
{
    PlayClip(&AudioManager::click);
    // Without the flag, a second tap during the animation could buy another level.
    if (Level() >= MaxUpgradeLevel() || upgrading)
        return;
    GameManager* hub = GameManager::Instance.Get();
    const int price = CurrentUpgradeCost();
    if (hub == nullptr || hub->CoinAmount() < static_cast<double>(price))
        return;
    hub->DecreaseCoinAmount(price);
    engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Sink, "Money", price,
        hub->CoinAmount(), "VIPTableUpgrade", "", engine::FlowReason::Progression);
    Upgrade();
}

void UpgradableTable::UpgradeWithAd()
{
    PlayClip(&AudioManager::click);
    if (Level() >= MaxUpgradeLevel() || upgrading)
        return;
    GameManager* hub = GameManager::Instance.Get();
    if (hub != nullptr && hub->SkipItAmount() > 0) {
        hub->SetSkipItAmount(hub->SkipItAmount() - 1);
        Upgrade();
        return;
    }
    AdManager* ads = AdManager::Instance.Get();
    if (ads == nullptr)
        return;
    // The table may be gone when the ad ends, so the callback holds a Ref it can test instead of
    // this.
    engine::Ref<UpgradableTable> self(this);
    ads->ShowRewardedAd(
        [self](const engine::AdReward&, const engine::AdInfo&) {
            // The reward may come late, after the table reached its top level another way.
            UpgradableTable* table = self.Get();
            if (table != nullptr && !table->upgrading && table->Level() < table->MaxUpgradeLevel())
                table->Upgrade();
        },
        "UpgradeVIPTable", false);
}

void UpgradableTable::SetButtonsInteractable(bool value)
{
    if (engine::Button* buy = upgradeButton.Get())
        buy->SetInteractable(value);
    if (engine::Button* ad = adButton.Get())
        ad->SetInteractable(value);
}

// Saves the level first, then shrinks the old variant and grows the new one. It checks the top
// level but not the upgrading flag, which the money and ad paths test before calling.
void UpgradableTable::Upgrade()
{
    if (Level() >= MaxUpgradeLevel())
        return;
    upgrading = true;
    SetButtonsInteractable(false);
    const int level = Level() + 1;
    SetLevel(level);
    Block* block = mainBlock.Get();
    if (block != nullptr) {
        CustomerManager* customers = CustomerManager::Instance.Get();
        // Customers leave before the swap, while the station still has the old variant's seats.
        if (Station* station = mainStation.Get(); customers != nullptr && station != nullptr)
            customers->CheckOutTableCustomers(*station);
        block->IsBusy = false;
        block->IsTargeted = false;
    }
    engine::Ref<UpgradableTable> self(this);
    // Runs after the old variant has shrunk, or at once if there is none. Going to level 3, index
    // is 2 and previous is 1. As Level() is at least 1, the new level is at least 2 and index - 1
    // cannot wrap.
    auto grow = [self, level] {
        UpgradableTable* table = self.Get();
        if (table == nullptr)
            return;
        const size_t index = static_cast<size_t>(level - 1);
        if (const size_t previous = index - 1; previous < table->buildings.size()) {
            if (Station* old = table->buildings[previous].Get())
                old->GetObject().SetActive(false);
        }
        table->UseVariant(level - 1);
        Station* next = index < table->buildings.size() ? table->buildings[index].Get() : nullptr;
        if (next != nullptr) {
            engine::Object& shown = next->GetObject();
            // Zeroed before it is switched on, so it does not flash at full size.
            shown.SetLocalScale({ 0, 0, 0 });
            shown.SetActive(true);
            engine::Tween::Scale(shown, 1.0f, 0.2f)
                .SetDelay(0.2f)
                .SetEase(engine::Ease::OutBack)
                .OnComplete([self] {
                    UpgradableTable* t = self.Get();
                    if (t == nullptr)
                        return;
                    if (BlockManager* blocks = BlockManager::Instance.Get())
                        blocks->CalculateUnlockedBlocks(false);
                    // Shrink, delay and growth take 0.2 s each, so the lock lasts about 0.6 s.
                    t->upgrading = false;
                    // This enables the buy button whatever the coins, so UpdateUI has to follow
                    // and set it by price.
                    t->SetButtonsInteractable(true);
                    t->UpdateUI();
                });
        } else {
            // No tween will finish here, so the lock must be released directly or the table could
            // not be upgraded again.
            table->upgrading = false;
            table->SetButtonsInteractable(true);
            table->UpdateUI();
        }
        if (AudioManager* audio = AudioManager::Instance.Get())
            audio->PlaySFX(audio->upgrade);
        const GameManager* hub = GameManager::Instance.Get();
        if (hub != nullptr && hub->createBlockVFX.IsSet() && table->moneyVFX.Get() != nullptr) {
            const engine::Vec3 at = table->moneyVFX->GetObject().Position() + engine::Vec3 { 0, 2, 0 };
            (void)engine::Instantiate(table->GetWorld(), hub->createBlockVFX, nullptr, at, engine::Quat::Identity());
        }
    };
    const size_t previous = static_cast<size_t>(level - 2);
    Station* old = previous < buildings.size() ? buildings[previous].Get() : nullptr;
    if (old != nullptr)
        engine::Tween::Scale(old->GetObject(), 0.0f, 0.2f).SetEase(engine::Ease::InBack).OnComplete(grow);
    else
        grow();
    // Uses the new level without waiting for the tweens, so the spot goes at once when the top is
    // reached.
    Show(upgradePos.Get(), level < MaxUpgradeLevel());
}

// With a profit of 5 at level 3, the amount is 15 for the player and a fifth of that, 3, for a
// cleaner.
void UpgradableTable::GenerateMoney(bool isMainPlayer)
{
    const CustomersUpgradeManager* customers = CustomersUpgradeManager::Instance.Get();
    const float profit = customers != nullptr ? customers->Profit() : CustomersUpgradeManager::DefaultProfit();
    float amount = profit * static_cast<float>(Level());
    if (isMainPlayer)
        PlayClip(&AudioManager::coin);
    else
        amount *= 0.2f;
    GameManager* hub = GameManager::Instance.Get();
    if (hub == nullptr)
        return;
    // The balance grows by what IncomeCoins makes of the amount, while the HUD and analytics get
    // the amount itself.
    hub->SetCoinAmount(hub->CoinAmount() + IncomeCoins(amount));
    const engine::Vec3 at = moneyVFX.Get() != nullptr ? moneyVFX->GetObject().Position() : GetObject().Position();
    if (UIManager* hud = UIManager::Instance.Get())
        hud->MoneyIncomeEffect(at, amount);
    engine::Services::GetSdk().GetAnalytics().ResourceFlow(engine::ResourceFlowType::Source, "Money", amount,
        hub->CoinAmount(), "PlayerCleanVIPTable", "", engine::FlowReason::Progression);
    hub->SaveCoinAmount();
    if (engine::ParticleSystem* vfx = moneyVFX.Get())
        vfx->Play();
}

} // namespace game
