#pragma once

#include <string>

#include "cleaning/Assistant.h"
#include "cleaning/TrashGenerator.h"
#include "core/PoolManager.h"
#include "engine/nav/NavArea.h"
#include "engine/nav/NavAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/SphereCollider.h"
#include "floor/blocks/Block.h"
#include "floor/blocks/BlockManager.h"
#include "floor/customers/GeneralCustomerIntract.h"
#include "floor/customers/Station.h"
#include "tests/support/FloorFixture.h"

namespace cleaning_tests {

// The carriers' restaurant of the floor tests, with pools, a walkable floor and helpers for tables and cleaners.
// A table's volume has radius 1.5 around its centre; its wash spot stands 1 in front (-z).
class CleaningTest : public floor_tests::FloorTest {
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        W().CreateObject("Pools").AddComponent<game::PoolManager>();
        engine::Object& area = W().CreateObject("Walkway");
        area.SetPosition({ -40, 0, -40 });
        engine::NavArea& nav = area.AddComponent<engine::NavArea>();
        nav.width = 160; // Cells of 0.5 m: 80 m each way.
        nav.depth = 160;
        nav.cellSize = 0.5f;
    }

    // The block registry; made last inside a build, so that it finds the tables made before it.
    void MakeRegistry() { W().CreateObject("Blocks").AddComponent<game::BlockManager>(); }

    // A bought table with that many seats; built between BeginBuild and EndBuild so it starts with the scene.
    game::Block& MakeTable(const std::string& name, engine::Vec3 position, int seats, bool isVip = false)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(position);
        game::Station& station = o.AddComponent<game::Station>();
        for (int i = 0; i < seats; ++i) {
            engine::Object& seat = W().CreateObject("Seat" + std::to_string(i), &o);
            seat.SetLocalPosition({ 0.8f * static_cast<float>(i), 0, 3 });
            station.customerDestinations.push_back(
                engine::Ref<game::GeneralCustomerIntract>(seat.AddComponent<game::GeneralCustomerIntract>()));
        }
        engine::Object& spot = W().CreateObject("WashSpot", &o);
        spot.SetLocalPosition({ 0, 0, -1 });
        station.assistantDestination = engine::Ref<engine::Object>(spot);
        game::Block& block = o.AddComponent<game::Block>();
        block.unlockedFromScrach = true;
        block.isVIPTable = isVip;
        block.isRelaxPosition = true;
        block.zoneName = game::ZoneName::Zone1;
        o.AddComponent<engine::SphereCollider>().SetTrigger(true);
        o.GetComponent<engine::SphereCollider>()->SetRadius(1.5f);
        block.trashGenerator = engine::Ref<game::TrashGenerator>(o.AddComponent<game::TrashGenerator>());
        return block;
    }

    // A cleaner standing at its rest point, working in zone 1.
    game::Assistant& MakeCleaner(const std::string& name, engine::Vec3 position)
    {
        engine::Object& o = W().CreateObject(name);
        o.SetPosition(position);
        engine::NavAgent& agent = o.AddComponent<engine::NavAgent>();
        agent.speed = 4.0f;
        o.AddComponent<engine::CapsuleCollider>();
        engine::Object& model = W().CreateObject("Model", &o);
        game::Assistant& cleaner = o.AddComponent<game::Assistant>();
        cleaner.workingZone = game::ZoneName::Zone1;
        (void)model;
        return cleaner;
    }

    static game::TrashGenerator& Table(game::Block& block) { return *block.GetTrashGenerator(); }

    // Lays that many pieces at a table that customers have left unwashed.
    void Litter(game::Block& block, int count, bool isVip = false)
    {
        game::TrashGenerator& table = Table(block);
        table.IsWashed = false;
        for (int i = 0; i < count; ++i) {
            game::Trash& piece = MakePiece(isVip);
            piece.GetObject().SetParent(&table.GetObject(), engine::Object::Keep::Local);
            table.trashStack.push_back(engine::Ref<game::Trash>(piece));
        }
    }

    // Keeps the table generating as if customers kept eating (nobody really sits, so each frame switches it on
    // again after the housekeeping has switched it off).
    void KeepEating(game::Block& block)
    {
        engine::Ref<game::TrashGenerator> ref(Table(block));
        eating = true;
        W().AddHook(engine::FramePhase::End, [this, ref] {
            if (game::TrashGenerator* t = ref.Get(); t != nullptr && eating && !t->IsActive()
                && static_cast<int>(t->trashStack.size()) < game::TrashGenerator::TrashCapacity)
                t->Active(true, false);
        });
    }

    bool eating = false;
};

} // namespace cleaning_tests
