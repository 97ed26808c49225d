/*
 * Makes items on a timer whose period shrinks with the saved level. Start and UpgradeLevel work
 * out timePerItem from the level, and Update passes it with the counter to the shared StepTimer
 * each frame. The level itself is not cached: Level reads it from the prefs and clamps it on each
 * call.
 */
#include "floor/producers/TimeBasedProducer.h"

#include <algorithm>

#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "floor/producers/ProducerTimer.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(TimeBasedProducer);

void TimeBasedProducer::Describe(engine::ComponentType<TimeBasedProducer>& type)
{
    type.Field("takerGiver", &TimeBasedProducer::takerGiver)
        .Field("timeProgress", &TimeBasedProducer::timeProgress)
        .Field("maxUpgradeLevel", &TimeBasedProducer::maxUpgradeLevel)
        .Field("tutBox", &TimeBasedProducer::tutBox)
        .Field("producerName", &TimeBasedProducer::producerName)
        .Field("capacity", &TimeBasedProducer::capacity)
        .Field("baseGeneratorInterval", &TimeBasedProducer::baseGeneratorInterval)
        .Field("levelFactor", &TimeBasedProducer::levelFactor);
    type.Method("UpgradeLevel", &TimeBasedProducer::UpgradeLevel)
        .Method("ActiveTutorial", &TimeBasedProducer::ActiveTutorial);
}

void TimeBasedProducer::Start()
{
    // Level 3 with the default fields gives 3.5 - 0.6 x 3 = 1.7 s. Set before the rack check, so
    // TimePerItem is valid even without a rack.
    timePerItem = baseGeneratorInterval - levelFactor * static_cast<float>(Level());
    TakerGiver* rack = takerGiver.Get();
    if (rack == nullptr)
        return;
    rack->SetCapacity(capacity);
    prefab = producer_parts::ItemTemplate(*rack);
}

void TimeBasedProducer::Update()
{
    if (TakerGiver* rack = takerGiver.Get())
        producer_parts::StepTimer(counter, timePerItem, GetObject(), *rack, prefab, timeProgress);
}

int TimeBasedProducer::Level() const
{
    const int saved = engine::Services::GetPrefs().GetInt(LevelKey(), 1);
    // The clamp acts on reading only: SetLevel stores its number as given, and a saved 0 reads as
    // 1.
    return std::clamp(saved, 1, std::max(1, maxUpgradeLevel));
}

void TimeBasedProducer::SetLevel(int level)
{
    engine::Services::GetPrefs().SetInt(LevelKey(), level);
}

void TimeBasedProducer::UpgradeLevel()
{
    SetLevel(Level() + 1);
    // SetLevel does not touch the pace, so it is worked out again here. The counter keeps running:
    // 1.5 s already counted is about 52% of 2.9 s at level 1 and 65% of 2.3 s at level 2.
    timePerItem = baseGeneratorInterval - levelFactor * static_cast<float>(Level());
}

std::vector<int> TimeBasedProducer::LevelCosts() const
{
    return RemoteConfigManager::GetProducerUpgradeCost(producerName, RemoteConfigManager::UpgradeTypeEnum::Speed)
        .value_or(std::vector<int> {});
}

ServiceType TimeBasedProducer::ResturantItem() const
{
    const TakerGiver* rack = takerGiver.Get();
    return rack != nullptr ? rack->serviceType : ServiceType::Hamber;
}

void TimeBasedProducer::ActiveTutorial(bool active)
{
    if (engine::Object* box = tutBox.Get())
        box->SetActive(active);
}

std::string TimeBasedProducer::LevelKey() const
{
    // The object's name is part of the key, so renaming the object starts it again at level 1, and
    // two objects with the same name share one level.
    return GetObject().Name() + "_TBProducer_Level";
}

} // namespace game
