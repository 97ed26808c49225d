/*
 * Piles up pieces on a table that is kept switched on by force, then sets the player beside it and
 * checks the pace and the end of the hand-over: the back stack gets a piece at each step until it
 * is full, and the rest stays on the table.
 */
#include <gtest/gtest.h>

#include "cleaning/TrashGenerator.h"
#include "core/PoolManager.h"
#include "floor/blocks/Block.h"
#include "floor/customers/GeneralCustomerIntract.h"
#include "floor/customers/Station.h"
#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;

// A switched-on table beside which the player stands; pieces come from the scene's pools.
class TableHandOverTest : public FloorTest {
protected:
    void SetUp() override
    {
        FloorTest::SetUp();
        W().CreateObject("Pools").AddComponent<game::PoolManager>();
        MakePlayer();
        W().BeginBuild();
        engine::Object& table = W().CreateObject("Table");
        table.SetPosition({ 10, 0, 0 });
        // One seat: one piece a second.
        game::Station& station = table.AddComponent<game::Station>();
        station.customerDestinations.push_back(engine::Ref<game::GeneralCustomerIntract>(
            W().CreateObject("Seat", &table).AddComponent<game::GeneralCustomerIntract>()));
        table.AddComponent<game::Block>();
        table.AddComponent<engine::SphereCollider>().SetTrigger(true);
        generator = &table.AddComponent<game::TrashGenerator>();
        W().EndBuild();
    }

    game::TrashGenerator* generator = nullptr;
};

TEST_F(TableHandOverTest, TheBackStackTakesOnePieceEveryStepWhileItHasRoomAndTheFrontPileNone)
{
    // Nobody really sits, so the table's housekeeping switches it off; switch it on again each frame for 12 s.
    bool eating = true;
    // The hook stays in the world after the 12 s, so clearing the flag is what stops it; otherwise
    // it would switch the generator on again and the pile would go on growing during the
    // hand-over.
    W().AddHook(engine::FramePhase::End, [&] {
        if (eating && !generator->IsActive())
            generator->Active(true, false);
    });
    RunFor(12.0);
    eating = false;
    generator->Active(false, false);
    RunFor(0.3);
    ASSERT_EQ(generator->trashStack.size(), 11u) << "one piece a second, the first on the first frame past 1 s";

    Place({ 10, 0, 0 });
    ASSERT_TRUE(RunUntil(1.0, [&] { return Back().GetCurrentStackCount() > 0; }));
    // Counting starts at the first piece and not at the player's arrival, so the time needed to
    // notice the player does not enter the measure.
    const int64_t first = W().FrameCount();
    ASSERT_TRUE(RunUntil(1.0, [&] { return Back().GetCurrentStackCount() == 5; }));
    // Four gaps of four frames each lie between the first piece and the fifth.
    EXPECT_EQ(W().FrameCount() - first, 16) << "four more pieces, 0.04 s apart";
    RunFor(1.0);
    EXPECT_EQ(Back().GetCurrentStackCount(), 5) << "full at capacity 5";
    // 11 pieces less the 5 carried away: none is lost or doubled on the way.
    EXPECT_EQ(generator->trashStack.size(), 6u);
    EXPECT_EQ(Front().GetCurrentStackCount(), 0);
}

} // namespace
