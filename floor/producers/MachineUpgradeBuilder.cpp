#include "floor/producers/MachineUpgradeBuilder.h"

#include <string>
#include <vector>

#include "core/LocalizationManager.h"
#include "engine/services/Services.h"
#include "engine/localization/LocalizationService.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/sdk/Sdk.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/Builder.h"
#include "floor/producers/ProducerInterfaces.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MachineUpgradeBuilder);

void MachineUpgradeBuilder::Describe(engine::ComponentType<MachineUpgradeBuilder>& type)
{
    type.Field("levelText", &MachineUpgradeBuilder::levelText);
}

void MachineUpgradeBuilder::Awake()
{
    block = engine::Ref<Block>(GetComponent<Block>());
}

void MachineUpgradeBuilder::OnEnable()
{
    localeChanged = Subscribe(engine::Services::Localization().LocaleChanged(),
        [this](const engine::Locale&) { Init(); });
}

void MachineUpgradeBuilder::OnDisable()
{
    engine::Services::Localization().LocaleChanged().Unsubscribe(localeChanged);
}

IProducer* MachineUpgradeBuilder::Producer() const
{
    const engine::Object* parent = GetObject().Parent();
    return parent != nullptr ? parent->GetComponentInParent<IProducer>() : nullptr;
}

Block* MachineUpgradeBuilder::OwnBlock() const
{
    return block.Get();
}

Builder* MachineUpgradeBuilder::BuyPoint() const
{
    const Block* own = block.Get();
    return own != nullptr ? own->BuilderObject() : nullptr;
}

int MachineUpgradeBuilder::NextPrice() const
{
    const IProducer* producer = Producer();
    if (producer == nullptr)
        return -10;
    const int level = producer->Level();
    const std::vector<int> costs = producer->LevelCosts();
    // A list shorter than the level reads as the highest level, not as a price past its end.
    if (level >= producer->MaxUpgradeLevel() || level < 1 || level > static_cast<int>(costs.size()))
        return -10;
    return costs[static_cast<size_t>(level - 1)];
}

void MachineUpgradeBuilder::Init()
{
    const IProducer* producer = Producer();
    if (producer == nullptr)
        return;
    if (engine::Text* label = levelText.Get()) {
        const LocalizationManager* texts = LocalizationManager::Instance.Get();
        const std::string word = texts != nullptr ? texts->GetValue("Level") : std::string("Level");
        label->SetText(word + " " + std::to_string(producer->Level() + 1));
    }
    const int price = NextPrice();
    Builder* buyPoint = BuyPoint();
    if (buyPoint == nullptr || price < 0)
        return;
    // The list's price as it is: the buy point's own multiplier would scale it again when it starts after this.
    buyPoint->useGeneralCostMultiplier = false;
    buyPoint->cost = price;
    buyPoint->SetFinalCost(price);
    // Keep what the player paid in before a restart: the saved remainder wins while it is a part of the price.
    const engine::Object* holder = buyPoint->GetObject().Parent();
    const std::string costKey = (holder != nullptr ? holder->Name() : buyPoint->GetObject().Name()) + "_Builder_Cost";
    const int saved = engine::Services::GetPrefs().GetInt(costKey, 0);
    buyPoint->SetCurrentCost(saved > 0 && saved <= price ? saved : price);
}

void MachineUpgradeBuilder::OnModuleBought()
{
    // Nothing is paid toward the next level yet, however the purchase came (the buy point, or a direct unlock).
    if (Builder* buyPoint = BuyPoint())
        buyPoint->SetCurrentCost(0);
    if (Block* own = block.Get()) {
        own->SetIsBuildingUnlocked(false);
        own->InitBlock(false);
    }
    IProducer* producer = Producer();
    if (producer != nullptr) {
        producer->UpgradeLevel();
        engine::Services::GetSdk().GetAnalytics().ItemUpgraded(
            engine::ItemUpgradeType::Upgrade, "Machine", producer->Level(), engine::FlowReason::Other);
    }
    GetObject().SetActive(false);
}

} // namespace game
