/*
 * Turns a press on a buy button into one more producer level. upgrade_track handles the payment
 * from the level, maximum and price passed to it; a true result leads straight to Upgrade, while a
 * watched video gets there later through UpgradeAdReward. These numbers are asked of the producer
 * on each call, so the label, the payment and the stand work from the same source. Awake has to
 * find the producer first: without one the level reads 1 and the maximum 0, which counts as being
 * at the top.
 */
#include "upgrades/ProducerUpgradeManager.h"

#include <algorithm>
#include <cstdint>

#include "core/AudioManager.h"
#include "core/GameManager.h"
#include "core/UIManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/producers/ProducerInterfaces.h"
#include "upgrades/UpgradeTrack.h"

namespace game {

ENGINE_REGISTER_COMPONENT(ProducerUpgradeManager);

namespace {

constexpr std::string_view kMaxText = "Max";

} // namespace

void ProducerUpgradeManager::Describe(engine::ComponentType<ProducerUpgradeManager>& type)
{
    type.Field("upgradePos", &ProducerUpgradeManager::upgradePos)
        .Field("txtLevel", &ProducerUpgradeManager::txtLevel)
        .Field("txtCost", &ProducerUpgradeManager::txtCost)
        .Field("btnUpgrade", &ProducerUpgradeManager::btnUpgrade)
        .Field("btnUpgradeAd", &ProducerUpgradeManager::btnUpgradeAd)
        .Field("imgFill", &ProducerUpgradeManager::imgFill)
        .Field("eventName", &ProducerUpgradeManager::eventName);
    type.Method("UpgradeWithMoney", &ProducerUpgradeManager::UpgradeWithMoney)
        .Method("UpgradeWithAd", &ProducerUpgradeManager::UpgradeWithAd)
        .Method("UpdateUI", &ProducerUpgradeManager::UpdateUI)
        .Method("ActiveUpgradePos", &ProducerUpgradeManager::ActiveUpgradePos);
}

void ProducerUpgradeManager::Awake()
{
    producer = engine::Ref<IProducer>(GetObject().GetComponentInParent<IProducer>());
}

void ProducerUpgradeManager::OnEnable()
{
    UpdateUI();
}

void ProducerUpgradeManager::Start()
{
    UpdateUI();
}

IProducer* ProducerUpgradeManager::Producer() const
{
    return producer.Get();
}

std::vector<int> ProducerUpgradeManager::Costs() const
{
    const IProducer* made = Producer();
    return made != nullptr ? made->LevelCosts() : std::vector<int> {};
}

int ProducerUpgradeManager::Level() const
{
    const IProducer* made = Producer();
    return made != nullptr ? made->Level() : 1;
}

int ProducerUpgradeManager::MaxUpgradeLevel() const
{
    const IProducer* made = Producer();
    if (made == nullptr)
        return 0;
    // A scene maximum above what the prices cover would read a price past the end of the list.
    const int64_t byPrices = static_cast<int64_t>(made->LevelCosts().size()) + 1;
    // Four prices cover the steps from levels 1 to 4, so the top is 5: a producer asking for 8 is
    // cut to 5, and one asking for 3 keeps 3. An empty list gives 1, so a level 1 producer is
    // already at its top.
    return static_cast<int>(std::min<int64_t>(made->MaxUpgradeLevel(), byPrices));
}

int ProducerUpgradeManager::CurrentUpgradeCost() const
{
    const int level = Level();
    // This check keeps the index below within the list: level 3 reads entry 2, while a level under
    // 1 would turn into a huge index once cast to size_t.
    if (level >= MaxUpgradeLevel() || level < 1)
        return upgrade_track::kMaxedPrice;
    return Costs()[static_cast<size_t>(level - 1)];
}

void ProducerUpgradeManager::UpgradeWithMoney()
{
    if (upgrade_track::PayWithCoins(Level(), MaxUpgradeLevel(), CurrentUpgradeCost(), eventName))
        Upgrade();
}

void ProducerUpgradeManager::UpgradeWithAd()
{
    // True means the level is due now. When a video is shown instead, the level comes through
    // UpgradeAdReward.
    if (upgrade_track::SpendTicketOrShowAd(Level(), MaxUpgradeLevel(), eventName,
            upgrade_track::RewardOf(*this, &ProducerUpgradeManager::UpgradeAdReward)))
        Upgrade();
}

void ProducerUpgradeManager::UpgradeAdReward(const engine::AdReward&, const engine::AdInfo&)
{
    // The level may have risen by another purchase while the video ran, so the maximum is checked
    // again before the reward is applied.
    if (Level() < MaxUpgradeLevel())
        Upgrade();
}

void ProducerUpgradeManager::Upgrade()
{
    IProducer* made = Producer();
    if (made == nullptr)
        return;
    // The level must rise before the two redraws below, since both read it back from the producer.
    // After the last level, ActiveUpgradePos hides the stand.
    made->UpgradeLevel();
    upgrade_track::PlayUpgradeSound();
    UpdateUI();
    ActiveUpgradePos();
}

void ProducerUpgradeManager::UpdateUI()
{
    const UIManager* hud = UIManager::Instance.Get();
    const GameManager* hub = GameManager::Instance.Get();
    // The wallet and the button sprites come from these two; if either is absent the label keeps
    // what it showed until the next redraw.
    if (hud == nullptr || hub == nullptr)
        return;
    const int level = Level();
    const int maxLevel = MaxUpgradeLevel();
    const bool canRise = level < maxLevel;
    const int price = CurrentUpgradeCost();
    if (engine::Text* cost = txtCost.Get())
        cost->SetText(canRise ? UIManager::NumberToDisplayText(price) : std::string(kMaxText));
    if (engine::Button* ad = btnUpgradeAd.Get())
        ad->GetObject().SetActive(canRise);
    if (engine::Text* levels = txtLevel.Get())
        levels->SetText(std::to_string(level) + "/" + std::to_string(maxLevel));
    // The casts keep the fraction, so level 3 of 4 fills 0.75 instead of 0. A maximum of 0, as
    // without a producer, shows a full bar and avoids dividing by zero.
    if (engine::Image* fill = imgFill.Get())
        fill->SetFillAmount(maxLevel > 0 ? static_cast<float>(level) / static_cast<float>(maxLevel) : 1.0f);
    if (engine::Button* coins = btnUpgrade.Get()) {
        // canRise is needed besides the wallet check: at the top the price is the negative maxed
        // marker, which any wallet would cover.
        const bool canPay = canRise && hub->CoinAmount() >= static_cast<float>(price);
        coins->SetInteractable(canPay);
        if (engine::Image* face = coins->GetObject().GetComponent<engine::Image>())
            face->SetSprite(canPay ? hud->btnGreen : hud->btnGray);
    }
}

void ProducerUpgradeManager::ActiveUpgradePos()
{
    if (engine::Object* stand = upgradePos.Get())
        stand->SetActive(Level() < MaxUpgradeLevel());
}

} // namespace game
