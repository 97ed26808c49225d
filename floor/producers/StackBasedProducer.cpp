/*
 * Refills a rack in batches from a coroutine that ticks once a second. The counter links the
 * parts: Refill counts it up, Update eases the progress image toward it, and UpgradeLevel sets it
 * to the limit to bring the next batch forward. The level lives in the prefs and is read back
 * through Level, which drives both the rack's capacity and the visible base plates.
 */
#include "floor/producers/StackBasedProducer.h"

#include <algorithm>

#include "engine/services/Services.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "floor/producers/ProducerTimer.h"
#include "floor/stacks/TakerGiver.h"

namespace game {

ENGINE_REGISTER_COMPONENT(StackBasedProducer);

namespace {
constexpr double kTickSeconds = 1.0;
constexpr double kItemSeconds = 0.1;
} // namespace

void StackBasedProducer::Describe(engine::ComponentType<StackBasedProducer>& type)
{
    type.Field("takerGiver", &StackBasedProducer::takerGiver)
        .Field("timeProgress", &StackBasedProducer::timeProgress)
        .Field("maxUpgradeLevel", &StackBasedProducer::maxUpgradeLevel)
        .Field("tutBox", &StackBasedProducer::tutBox)
        .Field("producerName", &StackBasedProducer::producerName)
        .Field("generatorInterval", &StackBasedProducer::generatorInterval)
        .Field("bases", &StackBasedProducer::bases);
    type.Method("UpgradeLevel", &StackBasedProducer::UpgradeLevel)
        .Method("ActiveTutorial", &StackBasedProducer::ActiveTutorial);
}

void StackBasedProducer::Awake()
{
    engine::ClaimOrDestroy(Instance, this, engine::Persist::No);
}

void StackBasedProducer::OnDestroy()
{
    // ClearIf compares with this object, so a removed duplicate leaves the first one's claim in
    // place.
    Instance.ClearIf(this);
}

void StackBasedProducer::Start()
{
    TakerGiver* rack = takerGiver.Get();
    if (rack == nullptr)
        return;
    rack->SetCapacity(Level());
    prefab = producer_parts::ItemTemplate(*rack);
    RefreshBases();
    // Started last, because a routine may use the capacity and template at once.
    StartRoutine(Refill());
}

void StackBasedProducer::Update()
{
    engine::Image* fill = timeProgress.Get();
    if (fill == nullptr || generatorInterval <= 0)
        return;
    const float target = std::clamp(static_cast<float>(counter) / static_cast<float>(generatorInterval), 0.0f, 1.0f);
    const float step = std::clamp(5.0f * engine::Time::deltaTime(), 0.0f, 1.0f);
    // Moves part of the remaining way each frame: at 0.02 s the step is 0.1, so a fill of 0.5
    // heading for 1 becomes 0.55. Holding the step at 1 stops frames longer than 0.2 s from
    // overshooting.
    fill->SetFillAmount(fill->FillAmount() + (target - fill->FillAmount()) * step);
}

engine::Routine StackBasedProducer::Refill()
{
    while (true) {
        TakerGiver* rack = takerGiver.Get();
        if (rack == nullptr)
            co_return;
        // Tested before the full-rack reset below, so a count set by UpgradeLevel between ticks
        // survives until it is used here.
        if (counter >= generatorInterval) {
            rack->IsGivingBusy = true;
            // Room is asked for again before each item, so a slot added by an upgrade during the
            // batch is filled in the same batch.
            while (rack->HasCapacity()) {
                if (producer_parts::MakeItem(GetObject(), *rack, prefab) == nullptr)
                    break;
                co_await engine::WaitSeconds(kItemSeconds);
                // The rack may have gone with its object while the batch was filling.
                rack = takerGiver.Get();
                if (rack == nullptr)
                    co_return;
            }
            // Also reached when the rack refuses an item, so a batch cut short does not leave the
            // rack locked.
            rack->IsGivingBusy = false;
            counter = 0;
        }
        ++counter;
        // A full rack wipes the count, so the wait starts over once an item has been taken.
        if (!rack->HasCapacity())
            counter = 0;
        co_await engine::WaitSeconds(kTickSeconds);
    }
}

int StackBasedProducer::Level() const
{
    const int saved = engine::Services::GetPrefs().GetInt(LevelKey(), 1);
    // The inner max keeps the upper bound from falling below 1, since std::clamp is undefined with
    // crossed bounds. A saved 9 with a maximum of 5 reads as 5.
    return std::clamp(saved, 1, std::max(1, maxUpgradeLevel));
}

void StackBasedProducer::SetLevel(int level)
{
    engine::Services::GetPrefs().SetInt(LevelKey(), level);
}

void StackBasedProducer::UpgradeLevel()
{
    SetLevel(Level() + 1);
    // Capacity is taken from Level, not from the number just written, so it stays within the
    // maximum.
    if (TakerGiver* rack = takerGiver.Get())
        rack->SetCapacity(Level());
    counter = generatorInterval;
    RefreshBases();
    // Raised last, so listeners find the new level, capacity and plates already in place.
    OnUpgradeProducerEvent.Raise();
}

std::vector<int> StackBasedProducer::LevelCosts() const
{
    // Without a configured list this is empty, which leaves no next price to offer.
    return RemoteConfigManager::GetProducerUpgradeCost(producerName, RemoteConfigManager::UpgradeTypeEnum::Capacity)
        .value_or(std::vector<int> {});
}

ServiceType StackBasedProducer::ResturantItem() const
{
    const TakerGiver* rack = takerGiver.Get();
    return rack != nullptr ? rack->serviceType : ServiceType::Hamber;
}

void StackBasedProducer::ActiveTutorial(bool active)
{
    if (engine::Object* box = tutBox.Get())
        box->SetActive(active);
}

void StackBasedProducer::RefreshBases()
{
    const int level = Level();
    for (size_t i = 0; i < bases.size(); ++i) {
        if (engine::Object* plate = bases[i].Get())
            plate->SetActive(static_cast<int>(i) < level);
    }
}

const std::string& StackBasedProducer::LevelKey() const
{
    return levelKey.Of({}, GetObject().Name(), "_Producer_Level");
}

} // namespace game
