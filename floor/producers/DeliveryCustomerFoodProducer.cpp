/*
 * Produces food on a timer into a giver rack, at a pace set by a saved level. Awake claims the
 * scene's single instance, Start derives the interval and prepares the rack, and Update hands the
 * timer's state to StepTimer. The level lives in the preferences and is read back through Level,
 * while timePerItem is a cached result that has to be recomputed when the level changes.
 */
#include "floor/producers/DeliveryCustomerFoodProducer.h"

#include <algorithm>

#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "floor/blocks/Block.h"
#include "floor/producers/ProducerTimer.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(DeliveryCustomerFoodProducer);

void DeliveryCustomerFoodProducer::Describe(engine::ComponentType<DeliveryCustomerFoodProducer>& type)
{
    type.Field("takerGiver", &DeliveryCustomerFoodProducer::takerGiver)
        .Field("timeProgress", &DeliveryCustomerFoodProducer::timeProgress)
        .Field("maxUpgradeLevel", &DeliveryCustomerFoodProducer::maxUpgradeLevel)
        .Field("tutBox", &DeliveryCustomerFoodProducer::tutBox)
        .Field("producerName", &DeliveryCustomerFoodProducer::producerName)
        .Field("capacity", &DeliveryCustomerFoodProducer::capacity)
        .Field("baseGeneratorInterval", &DeliveryCustomerFoodProducer::baseGeneratorInterval)
        .Field("levelFactor", &DeliveryCustomerFoodProducer::levelFactor);
    type.Method("UpgradeLevel", &DeliveryCustomerFoodProducer::UpgradeLevel)
        .Method("ActiveTutorial", &DeliveryCustomerFoodProducer::ActiveTutorial);
}

void DeliveryCustomerFoodProducer::Awake()
{
    if (!engine::ClaimOrDestroy(Instance, this, engine::Persist::No))
        return;
    block = engine::Ref<Block>(GetObject().GetComponentInParent<Block>());
}

void DeliveryCustomerFoodProducer::OnDestroy()
{
    // Clears the instance just when it is this object, so a duplicate being destroyed does not
    // unregister the first producer.
    Instance.ClearIf(this);
}

void DeliveryCustomerFoodProducer::Start()
{
    // With the default fields, level 1 gives 2.9 s and level 5 gives 0.5 s. Keep levelFactor times
    // maxUpgradeLevel below baseGeneratorInterval: a level of 6 would give -0.1.
    timePerItem = baseGeneratorInterval - levelFactor * static_cast<float>(Level());
    TakerGiver* rack = takerGiver.Get();
    if (rack == nullptr)
        return;
    rack->SetCapacity(capacity);
    prefab = producer_parts::ItemTemplate(*rack);
}

void DeliveryCustomerFoodProducer::Update()
{
    if (TakerGiver* rack = takerGiver.Get())
        producer_parts::StepTimer(counter, timePerItem, GetObject(), *rack, prefab, timeProgress);
}

int DeliveryCustomerFoodProducer::Level() const
{
    const int saved = engine::Services::GetPrefs().GetInt(LevelKey(), 1);
    // With a maximum of 5, a saved 9 reads as 5 and a saved 0 as 1. The inner max keeps the upper
    // bound from falling below the lower one, which std::clamp does not allow.
    return std::clamp(saved, 1, std::max(1, maxUpgradeLevel));
}

void DeliveryCustomerFoodProducer::SetLevel(int level)
{
    // Stores the level as given, since Level clamps on reading. The interval is not touched here;
    // UpgradeLevel recomputes it.
    engine::Services::GetPrefs().SetInt(LevelKey(), level);
}

void DeliveryCustomerFoodProducer::UpgradeLevel()
{
    // At the top level this saves one above the maximum, which reads back as the maximum, so the
    // interval stays the same.
    SetLevel(Level() + 1);
    timePerItem = baseGeneratorInterval - levelFactor * static_cast<float>(Level());
}

std::vector<int> DeliveryCustomerFoodProducer::LevelCosts() const
{
    // Without a configured price list the result is empty, so check the size before indexing by
    // level.
    return RemoteConfigManager::GetProducerUpgradeCost(producerName, RemoteConfigManager::UpgradeTypeEnum::Speed)
        .value_or(std::vector<int> {});
}

ServiceType DeliveryCustomerFoodProducer::ResturantItem() const
{
    const TakerGiver* rack = takerGiver.Get();
    return rack != nullptr ? rack->serviceType : ServiceType::Hamber;
}

void DeliveryCustomerFoodProducer::ActiveTutorial(bool active)
{
    if (engine::Object* box = tutBox.Get())
        box->SetActive(active);
}

std::string DeliveryCustomerFoodProducer::LevelKey() const
{
    // The object's name is part of the key: renaming the object makes its level start from 1
    // again.
    return GetObject().Name() + "_DelProducer_Level";
}

} // namespace game
