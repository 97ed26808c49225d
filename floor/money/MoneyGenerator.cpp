/*
 * Builds a pile of money objects and hands it to the player on contact. GenerateMoney is the one
 * place that adds objects: Start, the timer in Update and the delayed calls of GenerateMonies all
 * go through it, so the capacity limit holds for each of them. moneyQ records the pile in order of
 * arrival and its length decides the next object's layer, while isPillar1 decides the side.
 * GiveMoney and ClearPillars empty the queue, one by paying the player, the other by destroying
 * the objects.
 */
#include "floor/money/MoneyGenerator.h"

#include "core/AudioManager.h"
#include "core/MetaManager.h"
#include "engine/services/Services.h"
#include "engine/physics/Collider.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "floor/misc/RotatorX.h"
#include "floor/stacks/StackManager.h"
#include "upgrades/CustomersUpgradeManager.h"

namespace game {

ENGINE_REGISTER_COMPONENT(MoneyGenerator);

void MoneyGenerator::Describe(engine::ComponentType<MoneyGenerator>& type)
{
    type.Field("currencyType", &MoneyGenerator::currencyType)
        .Field("moneyPrefab", &MoneyGenerator::moneyPrefab)
        .Field("target", &MoneyGenerator::target)
        .Field("autoGenerate", &MoneyGenerator::autoGenerate)
        .Field("stopAutoGenerateAfterCapacityIsFull", &MoneyGenerator::stopAutoGenerateAfterCapacityIsFull)
        .Field("usePillarRotation", &MoneyGenerator::usePillarRotation)
        .Field("initialSpeed", &MoneyGenerator::initialSpeed)
        .Field("initialMoneyCount", &MoneyGenerator::initialMoneyCount)
        .Field("pillarRotateActive", &MoneyGenerator::pillarRotateActive)
        .Field("pillar1Rotator", &MoneyGenerator::pillar1Rotator)
        .Field("pillar2Rotator", &MoneyGenerator::pillar2Rotator)
        .Field("cellYSize", &MoneyGenerator::cellYSize)
        .Field("moneyCapacity", &MoneyGenerator::moneyCapacity)
        .Field("colsSpace", &MoneyGenerator::colsSpace);
}

// Null when target is unset; otherwise the children are picked by position, so their order under
// target matters.
engine::Object* MoneyGenerator::Pillar(bool first) const
{
    const engine::Object* holder = target.Get();
    return holder != nullptr ? holder->Child(first ? 0 : 1) : nullptr;
}

void MoneyGenerator::Awake()
{
    PlacePillars();
}

void MoneyGenerator::PlacePillars()
{
    if (engine::Object* p1 = Pillar(true))
        p1->SetLocalPosition({ colsSpace, 0, 0 });
    if (engine::Object* p2 = Pillar(false))
        p2->SetLocalPosition({ -colsSpace, 0, 0 });
    if (pillarRotateActive) {
        if (RotatorX* r = pillar1Rotator.Get())
            r->SetEnabled(true);
        if (RotatorX* r = pillar2Rotator.Get())
            r->SetEnabled(true);
    }
}

void MoneyGenerator::Start()
{
    PlacePillars();
    // A speed kept in the preferences wins over initialSpeed. It is the number of seconds between
    // pairs, so a larger value fills the pile more slowly.
    speed = engine::Services::GetPrefs().GetFloat("MGSpeed", initialSpeed);
    generatorTimer = 0.0f;
    // A pile the scene starts with some money shows it at once.
    for (int i = 0; i < initialMoneyCount; ++i)
        GenerateMoney(0.0f);
}

void MoneyGenerator::Update()
{
    if (!autoGenerate)
        return;
    generatorTimer += engine::Time::deltaTime();
    if (generatorTimer > speed) {
        generatorTimer = 0.0f;
        // Two calls, because the side flips after each: one object lands on each pillar and the
        // layer stays level.
        GenerateMoney(0.2f);
        GenerateMoney(0.2f);
    }
}

void MoneyGenerator::GenerateMoney(float delay)
{
    const int n = Count();
    if (n >= moneyCapacity) {
        // With a capacity of 20 the 21st attempt switches the timer off, not the 20th object.
        if (stopAutoGenerateAfterCapacityIsFull)
            autoGenerate = false;
        return;
    }
    engine::Object* pillar = Pillar(isPillar1);
    if (pillar == nullptr)
        return;
    engine::Object* money = engine::Instantiate(GetWorld(), moneyPrefab, pillar);
    if (money == nullptr)
        return;
    money->SetPosition(GetObject().Position());
    if (usePillarRotation)
        money->SetRotation(pillar->Rotation());
    // Whole layers from an integer division: objects 4 and 5, counted from 0, both get layer 2,
    // which is 0.4 high at a cellYSize of 0.2.
    const engine::Vec3 place { 0, static_cast<float>(n / 2) * cellYSize, 0 };
    if (delay > 0.0f)
        engine::Tween::LocalMove(*money, place, delay);
    else
        money->SetLocalPosition(place);
    moneyQ.emplace_back(*money);
    isPillar1 = !isPillar1;
}

void MoneyGenerator::GenerateMonies(int count)
{
    const MetaManager* meta = MetaManager::Instance.Get();
    const int reward = meta != nullptr ? meta->CalculateFreeMoneyReward() : 0;
    moneyValue = count > 0 ? reward / count : 0;
    for (int i = 0; i < count; ++i) {
        const std::string name = "GenerateMonies" + std::to_string(i);
        // Thirty objects are spread over 0.58 s. The capacity is checked when each call fires, not
        // here.
        Invoke(name, generateMoneyInterval * static_cast<float>(i), [this] { GenerateMoney(0.2f); });
    }
}

void MoneyGenerator::OnTriggerEnter(engine::Collider& other)
{
    // Only the player's own volumes collect: its front pile and any other passer-by leave the pile alone.
    if (!other.CompareTag("Player") && !other.CompareTag("PlayerRoot"))
        return;
    if (Count() == 0)
        return;
    StackManager* stack = other.GetObject().Root().GetComponentInChildren<StackManager>();
    if (stack == nullptr)
        return;
    // Starting below zero adds a second to the wait: at a speed of 2 the next pair comes after
    // about 3 s.
    generatorTimer = -1.0f;
    if (AudioManager* audio = AudioManager::Instance.Get())
        audio->PlayOneTime(audio->coin);
    GiveMoney(*stack);
}

void MoneyGenerator::GiveMoney(StackManager& stack)
{
    const CustomersUpgradeManager* customers = CustomersUpgradeManager::Instance.Get();
    const float profit = customers != nullptr ? customers->Profit() : CustomersUpgradeManager::DefaultProfit();
    // The fraction is dropped: a profit of 3.7 pays 3 per object.
    moneyValue = static_cast<int>(profit);
    while (!moneyQ.empty()) {
        engine::Ref<engine::Object> top = moneyQ.back();
        moneyQ.pop_back();
        if (engine::Object* money = top.Get())
            stack.TakeMoney(*money, moneyValue, currencyType);
    }
}

void MoneyGenerator::ClearPillars()
{
    for (const bool first : { true, false }) {
        if (engine::Object* pillar = Pillar(first)) {
            // The loop counts on Destroy taking the child off the pillar at once; a delayed
            // removal would keep it from ending.
            while (pillar->ChildCount() > 0)
                GetWorld().Destroy(*pillar->Child(pillar->ChildCount() - 1));
        }
    }
    moneyQ.clear();
}

} // namespace game
