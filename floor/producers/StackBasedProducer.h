#pragma once

#include <string>
#include <vector>

#include "core/RemoteConfigManager.h"
#include "engine/core/Event.h"
#include "engine/core/KeptKey.h"
#include "engine/routine/Routine.h"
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

class TakerGiver;

// A producer that refills its whole rack in one batch, one per scene (a second removes itself). Its rack has one
// slot per upgrade level (saved under the object's name + "_Producer_Level", held within 1 .. maxUpgradeLevel and
// within the rack's slots). A tick every second counts the consecutive ticks that found room; the tick that starts
// with the count at generatorInterval refills the rack, one item every 0.1 s, and the rack gives nothing until the
// routine finds it full. So at level 3 an emptied rack comes back 20 s later with items at the tick, 0.1 s and
// 0.2 s after it, and gives again 0.3 s after the tick. Buying a level refills at the next tick.
class StackBasedProducer final : public engine::Component, public IProducer, public IResturantItemType {
public:
    static void Describe(engine::ComponentType<StackBasedProducer>& type);
    static inline engine::StaticInstance<StackBasedProducer> Instance;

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
    // The rack's slots in use: the level.
    int Capacity() const { return Level(); }
    // Raised after each upgrade.
    engine::Event<> OnUpgradeProducerEvent;

    engine::Ref<TakerGiver> takerGiver;      // The producer's giver rack.
    engine::Ref<engine::Image> timeProgress; // Eases toward count / generatorInterval. May be null.
    int maxUpgradeLevel = 5;                 // Highest level.
    engine::Ref<engine::Object> tutBox;      // Hint shown by ActiveTutorial. May be null.
    RemoteConfigManager::ProducerName producerName = RemoteConfigManager::ProducerName::BarCleaner; // Price list.
    int generatorInterval = 20;              // One-second ticks with room before a refill.
    std::vector<engine::Ref<engine::Object>> bases; // One base plate per level; plate i shows while i < level.

private:
    engine::Routine Refill();
    void RefreshBases();
    const std::string& LevelKey() const;

    engine::TemplateRef prefab;
    int counter = 0;
    mutable engine::KeptKey levelKey; // Read with every order of the bar cleaner.
};

} // namespace game
