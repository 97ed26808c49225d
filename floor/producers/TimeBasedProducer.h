#pragma once

#include <string>
#include <vector>

#include "core/RemoteConfigManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "floor/producers/ProducerInterfaces.h"

namespace engine {
class Image;
class Object;
} // namespace engine

namespace game {

class TakerGiver;

// A timed producer that speeds up with its upgrade level: one item every baseGeneratorInterval - levelFactor x
// level seconds (2.9 s at level 1 with the defaults, 0.5 s at level 5). The level is saved under the object's name
// + "_TBProducer_Level" and read whenever needed, held within 1 .. maxUpgradeLevel. At a level where the time per
// item reaches 0 or below it makes one item per frame while its rack has room.
class TimeBasedProducer final : public engine::Component, public IProducer, public IResturantItemType {
public:
    static void Describe(engine::ComponentType<TimeBasedProducer>& type);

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

private:
    std::string LevelKey() const;

    engine::TemplateRef prefab;
    float counter = 0.0f;
    float timePerItem = 0.0f;
};

} // namespace game
