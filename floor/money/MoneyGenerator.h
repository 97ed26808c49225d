#pragma once

#include <vector>

#include "core/GameTypes.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"

namespace engine {
class Collider;
class Object;
} // namespace engine

namespace game {

class RotatorX;

// A pile of money objects on two pillars beside a service point (a toilet, a table), filled by that point or by
// its own timer. The player touching it takes the whole pile: each object flies to the player and pays the
// customers' profit. The pillars rise together, one layer per two objects, up to moneyCapacity objects.
class MoneyGenerator final : public engine::Component {
public:
    static void Describe(engine::ComponentType<MoneyGenerator>& type);
    static constexpr float generateMoneyInterval = 0.02f;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // Adds one object, sliding into place in `delay` seconds (at once for 0 or less). A full pile adds nothing.
    void GenerateMoney(float delay);
    // Adds `count` objects, generateMoneyInterval apart, worth the free-money reward shared between them.
    void GenerateMonies(int count);
    // Hands every object on the pile to the player's stack `stack`, newest first.
    void GiveMoney(class StackManager& stack);
    void ClearPillars();

    int Count() const { return static_cast<int>(moneyQ.size()); }

    CurrencyType currencyType = CurrencyType::Gem;
    engine::TemplateRef moneyPrefab;
    engine::Ref<engine::Object> target; // Its first child is pillar 1, its second pillar 2.
    bool autoGenerate = false;
    bool stopAutoGenerateAfterCapacityIsFull = false;
    bool usePillarRotation = false;
    float initialSpeed = 2.0f;
    int initialMoneyCount = 0;
    bool pillarRotateActive = false;
    engine::Ref<RotatorX> pillar1Rotator;
    engine::Ref<RotatorX> pillar2Rotator;
    float cellYSize = 0.2f;
    int moneyCapacity = 20;
    float colsSpace = 0.5f;

    int moneyValue = 1;
    float speed = 2.0f;
    float generatorTimer = 0.0f;
    bool isPillar1 = true;

private:
    engine::Object* Pillar(bool first) const;
    void PlacePillars();

    std::vector<engine::Ref<engine::Object>> moneyQ; // Newest last.
};

} // namespace game
