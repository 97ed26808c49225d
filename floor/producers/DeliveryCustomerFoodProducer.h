#pragma once

#include <string>
#include <vector>

#include "core/RemoteConfigManager.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Singleton.h"
#include "engine/scene/TemplateRef.h"
#include "floor/producers/ProducerInterfaces.h"

namespace engine {
class Image;
class Object;
} // namespace engine

namespace game {

class Block;
class TakerGiver;

// The producer of the delivery visitor's food, one per scene: a timed producer like TimeBasedProducer (one item
// every baseGeneratorInterval - levelFactor x level seconds), its level saved under the object's name +
// "_DelProducer_Level". A second one in a scene removes itself. The delivery visitor waits for its block to be
// bought; the HUD's tour button flies the camera to it.
class DeliveryCustomerFoodProducer final : public engine::Component, public IProducer, public IResturantItemType {
public:
    static void Describe(engine::ComponentType<DeliveryCustomerFoodProducer>& type);
    static inline engine::StaticInstance<DeliveryCustomerFoodProducer> Instance;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    int Level() const override;
    void SetLevel(int level) override;
    void UpgradeLevel() override;
    std::vector<int> LevelCosts() const override;
    int MaxUpgradeLevel() const override { return maxUpgradeLevel; }
    ServiceType ResturantItem() const override;
    void ActiveTutorial(bool active);
    float TimePerItem() const { return timePerItem; }

    engine::Ref<TakerGiver> takerGiver;      // The producer's giver rack.
    engine::Ref<engine::Image> timeProgress; // Progress toward the next item. May be null.
    int maxUpgradeLevel = 5;                 // Highest level.
    engine::Ref<engine::Object> tutBox;      // Hint shown by ActiveTutorial. May be null.
    RemoteConfigManager::ProducerName producerName = RemoteConfigManager::ProducerName::SpecialFood; // Price list.
    int capacity = 5;                        // Slots of the rack in use.
    float baseGeneratorInterval = 3.5f;      // Seconds per item at level 0.
    float levelFactor = 0.6f;                // Seconds fewer per level.
    // The block on the producer's own object, found on creation; null when it has none.
    engine::Ref<Block> block;

private:
    std::string LevelKey() const;

    engine::TemplateRef prefab;
    float counter = 0.0f;
    float timePerItem = 0.0f;
};

} // namespace game
