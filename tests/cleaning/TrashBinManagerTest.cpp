/*
 * Takes one trash bin through filling, turning full, its timed disposal and reopening, and checks
 * capacity, dispose time, bar, lid, pipes and upgrade hint against numbers worked out by hand.
 * Build puts the scene together and has to run before a case touches the bin or its parts; saved
 * levels and the remote switch are written ahead of the objects that depend on them. Pieces then
 * go in through Bin, and RunFor moves the game's time to just before or just after the moment a
 * case is about.
 */
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "cleaning/TrashBinManager.h"
#include "core/EventManager.h"
#include "engine/ui/Image.h"
#include "live/tutorial/TutorialManager.h"
#include "tests/cleaning/CleaningFixture.h"
#include "upgrades/TrashBinsUpgradeManager.h"

namespace {

using cleaning_tests::CleaningTest;

// A bin with a lid and a capacity bar, limited bins switched on remotely, capacity 50 (no zone extra).
class TrashBinCycle : public CleaningTest {
protected:
    // The zone belongs to the build because a bin in Zone1 or Zone2 gets extra capacity on top of
    // the track's level. The references to lid, display and bar are filled in before EndBuild, and
    // the short run at the end gives the bin its first frames before a case looks at it.
    void Build(bool limited, game::ZoneName zone = game::ZoneName::General)
    {
        remote->SetValue("B_ACTIVE_LIMITED_TRASHBIN", limited);
        MakePlayer();
        W().BeginBuild();
        track = &W().CreateObject("TrashBinsUpgrade").AddComponent<game::TrashBinsUpgradeManager>();
        bin = &MakeBin("Bin", { 10, 0, 0 });
        bin->zoneName = zone;
        lid = &W().CreateObject("Lid", &bin->GetObject());
        bin->trashBinLid = engine::Ref<engine::Object>(*lid);
        engine::Object& display = W().CreateObject("Capacity", &bin->GetObject());
        bin->limitedTrash = engine::Ref<engine::Object>(display);
        bar = &W().CreateObject("Bar", &display).AddComponent<engine::Image>();
        bin->capacityBarImage = engine::Ref<engine::Image>(*bar);
        W().EndBuild();
        RunFor(0.1);
    }

    // Hands the pieces over as the player's, so they also count in PlayerTrashCount. The loop runs
    // no game time, so a case can stop exactly at the capacity and then add the one piece that
    // matters.
    void Bin(int count)
    {
        for (int i = 0; i < count; ++i)
            bin->TakeTrash(MakePiece(), game::GiverType::Player);
    }

    // Null until Build has run. The world's objects own what these point to, so nothing here is
    // deleted by the fixture.
    game::TrashBinsUpgradeManager* track = nullptr;
    game::TrashBinManager* bin = nullptr;
    engine::Object* lid = nullptr;
    engine::Image* bar = nullptr;
};

TEST_F(TrashBinCycle, ALimitedBinTurnsFullWithThePieceAfterItsCapacityAndEmptiesAfterTheDisposeTime)
{
    Build(true);
    ASSERT_EQ(bin->Capacity(), 50);
    EXPECT_TRUE(bin->limitedTrash.Get()->ActiveSelf());
    // Exactly at capacity the bar is full but the bin is not: it takes one more piece than its
    // capacity before it turns full.
    Bin(50);
    EXPECT_FALSE(bin->IsFull());
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.0f) << "the bar shows full from the 50th piece";
    Bin(1);
    EXPECT_TRUE(bin->IsFull()) << "the 51st piece is taken and turns the bin full";
    EXPECT_EQ(bin->CurrentTrashCount(), 51);
    EXPECT_EQ(game::EventManager::Instance->PlayerTrashCount, 51);
    RunFor(18.0);
    // Half of the 36 s has gone, so the bar has sunk from 1 to about 18 / 36 = 0.5.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f) << "the bar counts the 36 s down";
    // 18 + 18.1 = 36.1 s since the bin turned full, just past the end of the disposal.
    RunFor(18.1);
    EXPECT_FALSE(bin->IsFull());
    EXPECT_EQ(bin->CurrentTrashCount(), 0);
}

TEST_F(TrashBinCycle, WithoutLimitedBinsNoBinTurnsFullAndTheDisplayIsHidden)
{
    Build(false);
    EXPECT_FALSE(bin->limitedTrash.Get()->ActiveSelf());
    // Far beyond the capacity of 50, so a limit still in force would show.
    Bin(120);
    EXPECT_FALSE(bin->IsFull());
    EXPECT_EQ(bin->CurrentTrashCount(), 120);
}

// An angle of -85 is the open lid and 0 the shut one. The half seconds give the lid time to finish
// its swing before it is read.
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
    // The visitor leaves before the bin empties, so that coming back afterwards is a new visit.
    // With the 0.5 s already run, 37.5 s pass, more than the 36 s the disposal takes.
    Away();
    RunFor(37.0);
    ASSERT_FALSE(bin->IsFull());
    Place({ 10, 0, 0 });
    RunFor(0.5);
    EXPECT_FLOAT_EQ(bin->LidAngle(), -85.0f) << "the next visit after emptying opens it";

    // The count is 0 since the disposal, so a food item wrongly taken for trash would make it 1.
    bin->TakeAndDestroy(MakeItem(game::ServiceType::Hamber).GetObject());
    EXPECT_EQ(bin->CurrentTrashCount(), 0);
}

// One pair of saved levels and a zone, with the capacity and time they must lead to. The levels
// start at 1, and name becomes the ending of the test's name.
struct TrackCase {
    const char* name;
    int capacityLevel, disposeTimeLevel;
    game::ZoneName zone;
    int capacity;       // Pieces, by hand from the built-in tuning.
    float disposeTime;  // Seconds.
};

class TrashBinTrack : public TrashBinCycle, public testing::WithParamInterface<TrackCase> {};

TEST_P(TrashBinTrack, CapacityAndDisposeTimeAreThoseOfTheTrashBinsTrackPlusTheZonesExtra)
{
    const TrackCase& c = GetParam();
    // Saved before Build, so that the track finds these levels when it is created.
    prefs->SetInt("Restaurant1_AllTrBin-Cap", c.capacityLevel);
    prefs->SetInt("Restaurant1_AllTrBin-DPT", c.disposeTimeLevel);
    Build(true, c.zone);
    EXPECT_EQ(bin->Capacity(), c.capacity);
    EXPECT_FLOAT_EQ(game::TrashBinManager::DisposeTime(), c.disposeTime);
    Bin(c.capacity);
    EXPECT_FALSE(bin->IsFull());
    Bin(1);
    ASSERT_TRUE(bin->IsFull()) << "the piece after the capacity turns it full";
    // The two runs end 0.1 s before and 0.1 s after the dispose time, which pins the moment of
    // emptying from both sides.
    RunFor(c.disposeTime - 0.1);
    EXPECT_TRUE(bin->IsFull());
    RunFor(0.2);
    EXPECT_FALSE(bin->IsFull()) << "emptied after the dispose time";
}

// Each level above the first adds 25 pieces and takes 2 s off: level 10 gives 50 + 9 * 25 = 275
// pieces and 36 - 9 * 2 = 18 s. Zone1 adds 300 pieces (75 + 300 = 375 at level 2) and Zone2 adds
// 100 (50 + 100 = 150 at level 1); the dispose time has no zone extra.
INSTANTIATE_TEST_SUITE_P(Levels, TrashBinTrack,
    testing::Values(TrackCase { "FirstLevels", 1, 1, game::ZoneName::General, 50, 36.0f },
        TrackCase { "SecondLevels", 2, 2, game::ZoneName::General, 75, 34.0f },
        TrackCase { "HighestLevels", 10, 10, game::ZoneName::General, 275, 18.0f },
        TrackCase { "ZoneOneExtra", 2, 1, game::ZoneName::Zone1, 375, 36.0f },
        TrackCase { "ZoneTwoExtra", 1, 3, game::ZoneName::Zone2, 150, 32.0f }),
    [](const testing::TestParamInfo<TrackCase>& param) { return std::string(param.param.name); });

TEST_F(TrashBinCycle, ALevelBoughtWhileABinFillsOrEmptiesCountsAtOnce)
{
    Build(true);
    // Enough coins for both upgrades bought below.
    Hub().SetCoinAmount(1000.0f);
    Bin(50);
    ASSERT_FLOAT_EQ(bar->fillAmount, 1.0f);
    track->UpgradeCapacityWithMoney();
    ASSERT_EQ(track->CapacityLevel(), 2);
    EXPECT_NEAR(bar->fillAmount, 50.0f / 75.0f, 0.001f) << "the bar shows the new capacity at once";
    // 50 + 25 = 75 pieces, exactly the new capacity, so the next one turns the bin full.
    Bin(25);
    EXPECT_FALSE(bin->IsFull()) << "room for 75 now";
    Bin(1);
    ASSERT_TRUE(bin->IsFull());

    // Bought 10 s into the 36-s disposal: it ends at 34 s.
    RunFor(10.0);
    track->UpgradeDisposeTimeWithMoney();
    ASSERT_EQ(track->DisposeTimeLevel(), 2);
    // 10 + 23.9 = 33.9 s into the disposal, and 34.1 s after the next run: the shorter time
    // applies to a disposal already under way, counted from its start and not from the purchase.
    RunFor(23.9);
    EXPECT_TRUE(bin->IsFull());
    RunFor(0.2);
    EXPECT_FALSE(bin->IsFull());
    EXPECT_EQ(prefs->GetInt("Restaurant1_AllTrBin-Cap", 0), 2);
    EXPECT_EQ(prefs->GetInt("Restaurant1_AllTrBin-DPT", 0), 2);
}

TEST_F(TrashBinCycle, TheDisposalPipesRunWhileTheBinIsFullAndRestOtherwise)
{
    Build(true);
    EXPECT_FLOAT_EQ(bin->PipePosition(0), 1.5f);
    EXPECT_FLOAT_EQ(bin->PipePosition(1), 1.5f);
    Bin(51);
    ASSERT_TRUE(bin->IsFull());
    float lowest = 1.5f;
    // Stays at -1 until a pipe has been seen below -0.4, so the check for its return cannot be met
    // by the starting position of 1.5.
    float highestAfterLow = -1.0f;
    // 50 steps of 0.1 s cover 5 s, two whole runs of 2 s and part of a third. The position is only
    // sampled, which is why the limits below are looser than the true ends of -0.5 and 1.5.
    for (int step = 0; step < 50; ++step) {
        RunFor(0.1);
        const float p = bin->PipePosition(0);
        EXPECT_FLOAT_EQ(bin->PipePosition(1), p) << "both pipes run together";
        lowest = std::min(lowest, p);
        if (lowest < -0.4f)
            highestAfterLow = std::max(highestAfterLow, p);
    }
    EXPECT_LT(lowest, -0.4f) << "down to -0.5 in each 2-s run";
    EXPECT_GT(highestAfterLow, 1.0f) << "and from 1.5 again";
    // 41 s in all since the bin turned full, so the disposal is over and the pipes must be back at
    // rest.
    RunFor(36.0);
    ASSERT_FALSE(bin->IsFull());
    EXPECT_FLOAT_EQ(bin->PipePosition(0), 1.5f);
    RunFor(3.0);
    EXPECT_FLOAT_EQ(bin->PipePosition(0), 1.5f) << "still once emptied";
    EXPECT_FLOAT_EQ(bin->PipePosition(1), 1.5f);
}

// The hint is asked for only when a tutorial exists and its saved mark is still 0; either one
// missing keeps it away.
struct HintCase {
    const char* name;
    bool withTutorial;
    int hintDone; // Saved "TUT_TBUP".
    bool asks;
};

class TrashBinUpgradeHint : public TrashBinCycle, public testing::WithParamInterface<HintCase> {};

TEST_P(TrashBinUpgradeHint, ComesFourSecondsAfterTheBinTurnsFullUntilTheTutorialHasDoneIt)
{
    const HintCase& c = GetParam();
    prefs->SetInt("TUT_TBUP", c.hintDone);
    if (c.withTutorial)
        W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    Build(true);
    Bin(50);
    // 50 pieces only fill the bar. The wait for the hint starts with the piece that turns the bin
    // full.
    EXPECT_FALSE(bin->IsInvoking("ShowUpgradeTut"));
    Bin(1);
    ASSERT_TRUE(bin->IsFull());
    RunFor(3.9);
    EXPECT_EQ(bin->IsInvoking("ShowUpgradeTut"), c.asks) << "asked for 4 s after turning full";
    RunFor(0.2);
    // 4.1 s after turning full the pending call has run, so it is no longer waiting. In the cases
    // without a hint nothing was ever pending.
    EXPECT_FALSE(bin->IsInvoking("ShowUpgradeTut")) << "asked by now";
}

INSTANTIATE_TEST_SUITE_P(Cases, TrashBinUpgradeHint,
    testing::Values(HintCase { "HintToDo", true, 0, true }, HintCase { "HintDone", true, 1, false },
        HintCase { "NoTutorial", false, 0, false }),
    [](const testing::TestParamInfo<HintCase>& param) { return std::string(param.param.name); });

} // namespace
