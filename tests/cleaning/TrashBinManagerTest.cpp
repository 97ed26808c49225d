#include <gtest/gtest.h>

#include "cleaning/TrashBinManager.h"
#include "core/EventManager.h"
#include "engine/ui/Image.h"
#include "tests/cleaning/CleaningFixture.h"

namespace {

using cleaning_tests::CleaningTest;

// A bin with a lid and a capacity bar, limited bins switched on remotely, capacity 50 (no zone extra).
class TrashBinCycle : public CleaningTest {
protected:
    void Build(bool limited)
    {
        remote->SetValue("B_ACTIVE_LIMITED_TRASHBIN", limited);
        MakePlayer();
        W().BeginBuild();
        bin = &MakeBin("Bin", { 10, 0, 0 });
        lid = &W().CreateObject("Lid", &bin->GetObject());
        bin->trashBinLid = engine::Ref<engine::Object>(*lid);
        engine::Object& display = W().CreateObject("Capacity", &bin->GetObject());
        bin->limitedTrash = engine::Ref<engine::Object>(display);
        bar = &W().CreateObject("Bar", &display).AddComponent<engine::Image>();
        bin->capacityBarImage = engine::Ref<engine::Image>(*bar);
        W().EndBuild();
        RunFor(0.1);
    }

    void Bin(int count)
    {
        for (int i = 0; i < count; ++i)
            bin->TakeTrash(MakePiece(), game::GiverType::Player);
    }

    game::TrashBinManager* bin = nullptr;
    engine::Object* lid = nullptr;
    engine::Image* bar = nullptr;
};

TEST_F(TrashBinCycle, ALimitedBinTurnsFullWithThePieceAfterItsCapacityAndEmptiesAfterTheDisposeTime)
{
    Build(true);
    ASSERT_EQ(bin->Capacity(), 50);
    EXPECT_TRUE(bin->limitedTrash.Get()->ActiveSelf());
    Bin(50);
    EXPECT_FALSE(bin->IsFull());
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f) << "the bar shows full from the 50th piece";
    Bin(1);
    EXPECT_TRUE(bin->IsFull()) << "the 51st piece is taken and turns the bin full";
    EXPECT_EQ(bin->CurrentTrashCount(), 51);
    EXPECT_EQ(game::EventManager::Instance->PlayerTrashCount, 51);
    RunFor(18.0);
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f) << "the bar counts the 36 s down";
    RunFor(18.1);
    EXPECT_FALSE(bin->IsFull());
    EXPECT_EQ(bin->CurrentTrashCount(), 0);
}

TEST_F(TrashBinCycle, WithoutLimitedBinsNoBinTurnsFullAndTheDisplayIsHidden)
{
    Build(false);
    EXPECT_FALSE(bin->limitedTrash.Get()->ActiveSelf());
    Bin(120);
    EXPECT_FALSE(bin->IsFull());
    EXPECT_EQ(bin->CurrentTrashCount(), 120);
}

TEST_F(TrashBinCycle, TheLidOpensForAVisitorButNotWhileFullAndFoodCountsForNothing)
{
    Build(true);
    Place({ 10, 0, 0 });
    RunFor(0.5);
    EXPECT_FLOAT_EQ(bin->LidAngle(), -85.0f);
    Away();
    RunFor(0.5);
    EXPECT_FLOAT_EQ(bin->LidAngle(), 0.0f);
    Bin(51);
    ASSERT_TRUE(bin->IsFull());
    Place({ 10, 0, 0 });
    RunFor(0.5);
    EXPECT_FLOAT_EQ(bin->LidAngle(), 0.0f) << "a full bin stays shut";
    Away();
    RunFor(37.0);
    ASSERT_FALSE(bin->IsFull());
    Place({ 10, 0, 0 });
    RunFor(0.5);
    EXPECT_FLOAT_EQ(bin->LidAngle(), -85.0f) << "the next visit after emptying opens it";

    bin->TakeAndDestroy(MakeItem(game::ServiceType::Hamber).GetObject());
    EXPECT_EQ(bin->CurrentTrashCount(), 0);
}

} // namespace
