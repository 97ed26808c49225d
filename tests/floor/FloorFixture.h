#pragma once

#include <string>

#include "cleaning/TrashBinManager.h"
#include "core/EventManager.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "floor/FrontStackManager.h"
#include "floor/Item.h"
#include "floor/StackManager.h"
#include "floor/Trash.h"
#include "live/QuestManager.h"
#include "live/ShopManager.h"
#include "tests/core/HubFixture.h"
#include "upgrades/UpgradeManager.h"

namespace floor_tests {

// A restaurant made in code for the carriers: the hub (first clean-up done), the run-long meta and shop services, a
// mission manager, and helpers for a player with its two stacks, bins and racks. Everything sits on the ground far
// apart; Place moves the player into a volume (the contact fires at the next step).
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

    // The player: a root with its upgrade levels, the back column and the front pile, each with its own trigger.
    engine::Object& MakePlayer()
    {
        engine::Object& player = W().CreateObject("Player");
        player.SetTag("Player");
        player.SetPosition({ 0, 0, -20 });
        upgrades = &player.AddComponent<game::UpgradeManager>();
        engine::Object& back = W().CreateObject("BackStack", &player);
        back.AddComponent<engine::SphereCollider>().isTrigger = true;
        game::StackManager& column = back.AddComponent<game::StackManager>();
        column.upgradeManager = engine::Ref<game::UpgradeManager>(*upgrades);
        column.stackParent = engine::Ref<engine::Object>(back);
        engine::Object& front = W().CreateObject("FrontStack", &player);
        front.SetTag("StackFront");
        front.SetLocalPosition({ 0, 0, 0.5f });
        front.AddComponent<engine::SphereCollider>().isTrigger = true;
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
        o.AddComponent<engine::SphereCollider>().isTrigger = true;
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

    engine::Object* playerObject = nullptr;
    game::UpgradeManager* upgrades = nullptr;
    int pieces = 0;
};

} // namespace floor_tests
