#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/RemoteConfigManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "floor/producers/ProducerInterfaces.h"

namespace engine {
class Image;
class Object;
} // namespace engine

namespace game {

class TakerGiver;

// What the timed producers share: one item into the giver rack every baseGeneratorInterval - levelFactor x level
// seconds while the rack has room (2.9 s at level 1 with the defaults, 0.5 s at level 5), the level saved under the
// object's name + the producer's own key suffix and read whenever needed, held within 1 .. maxUpgradeLevel, and the
// speed price list of the tuning. At a level where the time per item reaches 0 or below it makes one item per frame
// while its rack has room.
class TimedProducer : public engine::Component, public IProducer, public IResturantItemType {
public:
    // The fields and methods scene data sets and calls, the same for every timed producer. The describing source
    // includes the headers of the referenced classes (TakerGiver, Image, Object).
    template <typename T>
    static void DescribeTimed(engine::ComponentType<T>& type);

    void Start() override;
    void Update() override;

    int Level() const override;
    void SetLevel(int level) override;
    void UpgradeLevel() override;
    std::vector<int> LevelCosts() const override;
    int MaxUpgradeLevel() const override { return maxUpgradeLevel; }
    ServiceType ResturantItem() const override;
    void ActiveTutorial(bool active);
    // Seconds per item at the current level.
    float TimePerItem() const { return timePerItem; }

    engine::Ref<TakerGiver> takerGiver;      // The producer's giver rack.
    engine::Ref<engine::Image> timeProgress; // Progress toward the next item. May be null.
    int maxUpgradeLevel = 5;                 // Highest level.
    engine::Ref<engine::Object> tutBox;      // Hint shown by ActiveTutorial. May be null.
    RemoteConfigManager::ProducerName producerName = RemoteConfigManager::ProducerName::SpecialFood; // Price list.
    int capacity = 5;                        // Slots of the rack in use.
    float baseGeneratorInterval = 3.5f;      // Seconds per item at level 0.
    float levelFactor = 0.6f;                // Seconds fewer per level.

protected:
    // levelKeySuffix follows the object's name in the saved level's key ("_TBProducer_Level").
    explicit TimedProducer(std::string_view keySuffix)
        : levelKeySuffix(keySuffix)
    {
    }

private:
    std::string LevelKey() const;

    std::string_view levelKeySuffix;
    engine::TemplateRef prefab;
    float counter = 0.0f;
    float timePerItem = 0.0f;
};

template <typename T>
void TimedProducer::DescribeTimed(engine::ComponentType<T>& type)
{
    type.Field("takerGiver", &TimedProducer::takerGiver)
        .Field("timeProgress", &TimedProducer::timeProgress)
        .Field("maxUpgradeLevel", &TimedProducer::maxUpgradeLevel)
        .Field("tutBox", &TimedProducer::tutBox)
        .Field("producerName", &TimedProducer::producerName)
        .Field("capacity", &TimedProducer::capacity)
        .Field("baseGeneratorInterval", &TimedProducer::baseGeneratorInterval)
        .Field("levelFactor", &TimedProducer::levelFactor);
    type.Method("UpgradeLevel", &TimedProducer::UpgradeLevel).Method("ActiveTutorial", &TimedProducer::ActiveTutorial);
}

} // namespace game
