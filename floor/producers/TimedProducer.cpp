/*
 * Gives the timed producers their common behaviour: a saved level sets the time per item, and
 * StepTimer uses it each frame to feed the rack. Derived classes differ here by the key suffix
 * they pass to the constructor.
 */
#include "floor/producers/TimedProducer.h"

#include <algorithm>

#include "engine/prefs/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/services/Services.h"
#include "engine/ui/Image.h"
#include "floor/producers/ProducerTimer.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

void TimedProducer::Start()
{
    timePerItem = baseGeneratorInterval - levelFactor * static_cast<float>(Level());
    TakerGiver* rack = takerGiver.Get();
    if (rack == nullptr)
        return;
    rack->SetCapacity(capacity);
    prefab = producer_parts::ItemTemplate(*rack);
}

void TimedProducer::Update()
{
    // The rack is looked up each frame, so production simply stops if it is gone.
    if (TakerGiver* rack = takerGiver.Get())
        producer_parts::StepTimer(counter, timePerItem, GetObject(), *rack, prefab, timeProgress);
}

int TimedProducer::Level() const
{
    const int saved = engine::Services::GetPrefs().GetInt(LevelKey(), 1);
    return std::clamp(saved, 1, std::max(1, maxUpgradeLevel));
}

void TimedProducer::SetLevel(int level)
{
    engine::Services::GetPrefs().SetInt(LevelKey(), level);
}

void TimedProducer::UpgradeLevel()
{
    // The new level must be stored first, because the next line reads it back through Level to get
    // the shorter time.
    SetLevel(Level() + 1);
    timePerItem = baseGeneratorInterval - levelFactor * static_cast<float>(Level());
}

std::vector<int> TimedProducer::LevelCosts() const
{
    return RemoteConfigManager::GetProducerUpgradeCost(producerName, RemoteConfigManager::UpgradeTypeEnum::Speed)
        .value_or(std::vector<int> {});
}

ServiceType TimedProducer::ResturantItem() const
{
    const TakerGiver* rack = takerGiver.Get();
    return rack != nullptr ? rack->serviceType : ServiceType::Hamber;
}

void TimedProducer::ActiveTutorial(bool active)
{
    if (engine::Object* box = tutBox.Get())
        box->SetActive(active);
}

std::string TimedProducer::LevelKey() const
{
    // The suffix is a view that owns no characters, so the text given to the constructor must
    // outlive the component, as a string literal does.
    return GetObject().Name() + std::string(levelKeySuffix);
}

} // namespace game
