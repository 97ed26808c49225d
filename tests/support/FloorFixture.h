#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "cleaning/TrashBinManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "floor/stacks/FrontStackManager.h"
#include "floor/stacks/Item.h"
#include "floor/stacks/StackManager.h"
#include "floor/stacks/TakerGiver.h"
#include "floor/stacks/Trash.h"
#include "live/missions/QuestManager.h"
#include "live/shop/ShopManager.h"
#include "tests/support/HubFixture.h"
#include "upgrades/UpgradeManager.h"

namespace floor_tests {

// A restaurant made in code for the carriers: the hub (first clean-up done), the run-long meta and shop services, a
// mission manager, and helpers for a player with its two stacks, bins and racks. Everything sits on the ground far
// apart; Place moves the player into a volume (the contact fires at the next step). Every volume is a sphere of
// radius 0.5, so two of them touch while their centres are less than 1 apart.
class FloorTest : public core_tests::HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        engine::Object& run = W().CreateObject("RunServices");
        run.AddComponent<game::MetaManager>();
        run.AddComponent<game::ShopManager>();
        W().CreateObject("Quests").AddComponent<game::QuestManager>();
        W().CreateObject("Events").AddComponent<game::EventManager>();
        game::GameManager& hub = StartedHub();
        hub.CurrentAreaDirtyIsDone = true;
    }

    game::GameManager& Hub() { return *game::GameManager::Instance.Get(); }
    game::MetaManager& Meta() { return *game::MetaManager::Instance.Get(); }
    game::ShopManager& Shop() { return *game::ShopManager::instance.Get(); }
    game::QuestManager& Quests() { return *game::QuestManager::Instance.Get(); }

    // The shop's only skin, worn (version None is the saved default).
    void WearSkin(int stackBonus, float profitFactor)
    {
        game::ShopItem skin;
        skin.stackCount = stackBonus;
        skin.profitMultiplier = profitFactor;
        Shop().shopItems = { skin };
    }

    // The player: a root with its upgrade levels, the back column and the front pile, each with its own trigger.
    engine::Object& MakePlayer()
    {
        engine::Object& player = W().CreateObject("Player");
        player.SetTag("Player");
        player.SetPosition({ 0, 0, -20 });
        upgrades = &player.AddComponent<game::UpgradeManager>();
        engine::Object& back = W().CreateObject("BackStack", &player);
        back.AddComponent<engine::SphereCollider>().SetTrigger(true);
        game::StackManager& column = back.AddComponent<game::StackManager>();
        column.upgradeManager = engine::Ref<game::UpgradeManager>(*upgrades);
        column.stackParent = engine::Ref<engine::Object>(back);
        engine::Object& front = W().CreateObject("FrontStack", &player);
        front.SetTag("StackFront");
        front.AddComponent<engine::SphereCollider>().SetTrigger(true);
        front.AddComponent<game::FrontStackManager>();
        playerObject = &player;
        return player;
    }

    game::StackManager& Back() { return *playerObject->Find("BackStack")->GetComponent<game::StackManager>(); }
    game::FrontStackManager& Front()
    {
        return *playerObject->Find("FrontStack")->GetComponent<game::FrontStackManager>();
    }
    void Place(engine::Vec3 position) { playerObject->SetPosition(position); }
    void Away() { Place({ 0, 0, -20 }); }

    game::TrashBinManager& MakeBin(const char* name, engine::Vec3 position)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetTag("TrashBin");
        o.SetPosition(position);
        o.AddComponent<engine::SphereCollider>().SetTrigger(true);
        return o.AddComponent<game::TrashBinManager>();
    }

    game::Trash& MakePiece(bool isVIP = false)
    {
        engine::Object& o = W().CreateObject("Piece" + std::to_string(++pieces));
        game::Trash& piece = o.AddComponent<game::Trash>();
        piece.isVIP = isVIP;
        return piece;
    }

    void GiveTrash(int count, bool isVIP = false)
    {
        for (int i = 0; i < count; ++i)
            Back().TakeTrash(MakePiece(isVIP), game::GiverType::Other);
    }

    game::Item& MakeItem(game::ServiceType kind)
    {
        engine::Object& o = W().CreateObject("Item" + std::to_string(++pieces));
        game::Item& made = o.AddComponent<game::Item>();
        made.serviceType = kind;
        return made;
    }

    // A rack with its slot objects and a trigger tagged by its kind ("Taker" or "Giver").
    game::TakerGiver& MakeRack(const char* name, engine::Vec3 position, game::TakerGiverType kind,
        game::ServiceType serves, int slots, int capacity)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetTag(kind == game::TakerGiverType::Giver ? "Giver" : "Taker");
        o.SetPosition(position);
        o.AddComponent<engine::SphereCollider>().SetTrigger(true);
        engine::Object& holder = W().CreateObject("Items", &o);
        for (int i = 0; i < slots; ++i)
            W().CreateObject("Slot" + std::to_string(i), &holder).SetLocalPosition({ 0, 0.3f * i, 0 });
        game::TakerGiver& rack = o.AddComponent<game::TakerGiver>();
        rack.type = kind;
        rack.serviceType = serves;
        rack.itemsParent = engine::Ref<engine::Object>(holder);
        rack.capacity = capacity;
        return rack;
    }

    // The kinds carried in front, bottom first.
    std::vector<game::ServiceType> FrontKinds()
    {
        std::vector<game::ServiceType> kinds;
        for (const engine::Ref<game::Item>& ref : Front().Items()) {
            if (const game::Item* carried = ref.Get())
                kinds.push_back(carried->serviceType);
        }
        return kinds;
    }

    // Puts items straight on the front pile, as if taken from a giver.
    void CarryInFront(std::initializer_list<game::ServiceType> kinds)
    {
        game::TakerGiver& source = MakeRack("Source", { -30, 0, 0 }, game::TakerGiverType::Giver,
            game::ServiceType::Hamber, static_cast<int>(kinds.size()), static_cast<int>(kinds.size()));
        // Filled top first, so the pile takes them back bottom first.
        std::vector<game::ServiceType> order(kinds);
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            source.Take(MakeItem(*it));
        RunFor(0.3);
        Place({ -30, 0, 0 });
        RunFor(0.1 * static_cast<double>(kinds.size()) + 0.05);
        Away();
        RunFor(0.3);
        W().Destroy(source.GetObject());
    }

    engine::Object* playerObject = nullptr;
    game::UpgradeManager* upgrades = nullptr;
    int pieces = 0;
};

} // namespace floor_tests
