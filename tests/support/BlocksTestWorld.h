#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/blocks/Block.h"
#include "floor/customers/GeneralCustomerIntract.h"
#include "floor/blocks/BlockManager.h"
#include "floor/blocks/Builder.h"
#include "floor/player/CharacterMovement.h"
#include "floor/customers/Station.h"
#include "tests/support/HubFixture.h"

namespace floor_tests {

using game::BlockGroupName;
using game::BlockType;
using game::FoodType;
using game::ZoneName;

// A restaurant floor made in code: the hub's restaurant (the run-long save and tuning services, a HUD with the
// wallet labels, the hub), a block registry over zone parents, blocks with a buy point (a trigger volume with a cost
// label and a ring), a building and a cover, and a player standing far away. Build between Begin() and End(); the
// scene starts at the next step.
class BlocksTest : public core_tests::HubTest {
protected:
    struct BlockPlan {
        std::string name;
        engine::Vec3 position { 0, 0, 0 };
        int cost = 100;
        int zone = 0;
        BlockType type = BlockType::NormalTable;
        bool relax = true;
        int seats = 2;
        FoodType food = FoodType::Burger;
        BlockGroupName group = BlockGroupName::None;
        game::Block* parent = nullptr;
        bool visibleFromScratch = false;
        bool openByParent = false;
        int sortID2 = 1000;
        bool withBuyPoint = true;
    };

    enum class Store { Kept, Fresh };
    // A new run on the same store (or a fresh install): the old world goes without a pause or a quit, as when the
    // game is killed.
    void Restart(Store store = Store::Kept)
    {
        world.reset();
        if (store == Store::Fresh) {
            prefs = engine::Prefs::OpenInMemory();
            engine::Services::Install(prefs.get());
        }
        world = std::make_unique<engine::World>();
        world->advanceWallClock = true;
        zoneParents.clear();
        registry = nullptr;
        playerObject = nullptr;
        MakeServices();
    }

    void Begin(int zoneCount = 2)
    {
        W().BeginBuild();
        AddHubObjects();

        engine::Object& registryObject = W().CreateObject("BlockManager");
        registry = &registryObject.AddComponent<game::BlockManager>();
        for (int i = 0; i < zoneCount; ++i) {
            engine::Object& zone = W().CreateObject("Zone" + std::to_string(i + 1));
            zoneParents.push_back(&zone);
            registry->zones.emplace_back(zone);
        }
        engine::Object& player = W().CreateObject("Player");
        player.SetTag("Player");
        player.SetPosition(kAway);
        player.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        player.AddComponent<game::CharacterMovement>();
        playerObject = &player;
    }

    game::Block& AddBlock(const BlockPlan& plan)
    {
        engine::Object& o = W().CreateObject(plan.name, zoneParents.at(static_cast<size_t>(plan.zone)));
        o.SetPosition(plan.position);
        engine::Object& building = W().CreateObject("Building", &o);
        engine::Object& cover = W().CreateObject("Cover", &o);
        game::Station& station = o.AddComponent<game::Station>();
        for (int i = 0; i < plan.seats; ++i)
            station.customerDestinations.emplace_back(
                &W().CreateObject("Seat" + std::to_string(i), &building).AddComponent<game::GeneralCustomerIntract>());
        game::Block& block = o.AddComponent<game::Block>();
        block.blockName = plan.name;
        block.zoneName = static_cast<ZoneName>(plan.zone);
        block.blockType = plan.type;
        block.isRelaxPosition = plan.relax;
        block.foodType = plan.food;
        block.groupName = plan.group;
        block.visibleFromScrach = plan.visibleFromScratch;
        block.openByParent = plan.openByParent;
        block.sortID2 = plan.sortID2;
        block.building = engine::Ref<engine::Object>(building);
        block.preBuilder = engine::Ref<engine::Object>(cover);
        if (plan.parent != nullptr)
            block.parent = engine::Ref<engine::Object>(plan.parent->GetObject());
        if (plan.withBuyPoint) {
            engine::Object& point = W().CreateObject("BuyPoint", &o);
            point.SetLocalPosition({ 0, 0, -1.5f });
            engine::BoxCollider& volume = point.AddComponent<engine::BoxCollider>();
            volume.SetTrigger(true);
            volume.SetSize({ 1.5f, 1, 1.5f });
            game::Builder& builder = point.AddComponent<game::Builder>();
            builder.cost = plan.cost;
            builder.costText = engine::Ref<engine::Text>(W().CreateObject("Cost", &point).AddComponent<engine::Text>());
            engine::Image& ring = W().CreateObject("Ring", &point).AddComponent<engine::Image>();
            ring.imageType = engine::ImageType::Filled;
            builder.borderFill = engine::Ref<engine::Image>(ring);
            builder.costBox = engine::Ref<engine::Image>(W().CreateObject("CostBox", &point).AddComponent<engine::Image>());
            builder.adBox = engine::Ref<engine::Image>(W().CreateObject("AdBox", &point).AddComponent<engine::Image>());
            builder.lockBox = engine::Ref<engine::Image>(W().CreateObject("LockBox", &point).AddComponent<engine::Image>());
            block.builder = engine::Ref<engine::Object>(point);
        }
        return block;
    }

    void End()
    {
        W().EndBuild();
        W().Step();
    }

    game::GameManager& Hub() { return *game::GameManager::Instance.Get(); }
    game::BlockManager& Registry() { return *registry; }
    engine::Object& Player() { return *playerObject; }
    static game::Builder& PointOf(game::Block& block) { return *block.BuilderObject(); }

    // Puts the player on the block's buy point (the contact starts at the next physics step), or far away.
    void StepOn(game::Block& block) { Player().SetPosition(block.builder.Get()->Position()); }
    void StepOff() { Player().SetPosition(kAway); }
    void GiveCoins(int coins) { Hub().SetCoinAmount(static_cast<float>(coins)); }

    // The state a player sees: the cover, the buy point or the building.
    static std::string Shown(const game::Block& block)
    {
        std::string shown;
        if (block.preBuilder.Get() != nullptr && block.preBuilder.Get()->ActiveSelf())
            shown += "cover";
        if (block.builder.Get() != nullptr && block.builder.Get()->ActiveSelf())
            shown += shown.empty() ? "buy point" : "+buy point";
        if (block.building.Get() != nullptr && block.building.Get()->ActiveSelf())
            shown += shown.empty() ? "building" : "+building";
        return shown.empty() ? "nothing" : shown;
    }

    static constexpr engine::Vec3 kAway { 0, 0, -50 };
    game::BlockManager* registry = nullptr;
    std::vector<engine::Object*> zoneParents;
    engine::Object* playerObject = nullptr;
};

} // namespace floor_tests
