/*
 * Runs the opening clean-up from strewn trash to the offered cash desk and checks its timing,
 * coins, saved flag and analytics. Build sets up the scene, and VacuumDownTo stands in for the
 * player by destroying pieces. Once the bar passes its limit, the end sequence removes the trash,
 * tops up the coins and opens the restaurant. With a red carpet, soaping and drying come between
 * the trash phase and the end. Saved coins must be set before Build.
 */
#include "cleaning/CleanProgress.h"

#include <gtest/gtest.h>

#include "cleaning/DustyFloorManager.h"
#include "cleaning/TrashBuilder.h"
#include "core/GameManager.h"
#include "core/Loader.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/paint/PaintLayer.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/sdk/Sdk.h"
#include "floor/blocks/Block.h"
#include "tests/support/TestWorld.h"

namespace {

using game::CleanProgress;

// The opening clean-up of restaurant 1 without a camera or a player: a spawner strewing over a 10 x 10 plane, a
// cash desk block to offer at the end and, when asked, a red carpet of 4 x 3 to wash.
class CleanProgressTest : public testing_support::WorldTest {
protected:
    // saves is passed on as makeCurrentAreaDirtyDone and isCleand marks the scene as clean from
    // the start. The short run at the end lets the components start and the spawner strew its
    // pieces before a test looks at them.
    void Build(int trashCount = 100, bool redCarpet = false, bool isCleand = false, bool saves = true)
    {
        W().BeginBuild();
        engine::Object& services = W().CreateObject("Services");
        services.AddComponent<game::PlayerPrefsManager>();
        services.AddComponent<game::RemoteConfigManager>();
        W().CreateObject("GameManager").AddComponent<game::GameManager>();
        engine::Object& desk = W().CreateObject("R1_TestCashDesk");
        first = &desk.AddComponent<game::Block>();

        mess = &W().CreateObject("Mess");
        // A child to watch for: it must show during the clean-up and be gone after the opening,
        // while the mess object itself is still there to be searched.
        W().CreateObject("Board", mess);
        engine::Object& floor = W().CreateObject("Floor");
        engine::Object& plane = W().CreateObject("DirtPlane", &floor);
        plane.visual.size = { 10.0f, 0.02f, 10.0f };
        engine::MeshRenderer& surface = plane.AddComponent<engine::MeshRenderer>();
        spawner = &W().CreateObject("Trash", &floor).AddComponent<game::TrashBuilder>();
        spawner->trashes = { engine::TemplateRef("LooseTrash") };
        spawner->spawnArea = engine::Ref<engine::MeshRenderer>(surface);
        spawner->trashCount = trashCount;
        engine::Object& carpet = W().CreateObject("Carpet");
        carpet.SetPosition({ 20.0f, 0.0f, 0.0f });

        engine::Object& cleanUp = W().CreateObject("CleanUp");
        progress = &cleanUp.AddComponent<CleanProgress>();
        progress->dirtyStuff = engine::Ref<engine::Object>(*mess);
        // Floor holds both the dirt plane and the spawner, so removing this one object clears the
        // whole trash scene.
        progress->allTrashParent = engine::Ref<engine::Object>(floor);
        progress->firstBlock = engine::Ref<game::Block>(*first);
        progress->cashDesk = engine::Ref<engine::Object>(desk);
        progress->trashParent = engine::Ref<game::TrashBuilder>(*spawner);
        progress->isCleand = isCleand;
        progress->makeCurrentAreaDirtyDone = saves;
        if (redCarpet) {
            progress->redCarpetWashing = true;
            progress->carpetDirtyPlane = engine::Ref<engine::Object>(carpet);
        }
        W().EndBuild();
        RunFor(0.05);
    }

    game::GameManager& Hub() { return *game::GameManager::Instance.Get(); }
    // Destroys children of the spawner until the given number is left. From 100 pieces, a left of
    // 10 destroys 90; if no more than that remain, nothing happens. The running count is kept
    // here, so the loop does not ask the spawner again while pieces are going.
    void VacuumDownTo(int left)
    {
        int count = spawner->TrashLeft();
        for (engine::Object* piece : spawner->GetObject().Children()) {
            if (count <= left)
                break;
            W().Destroy(*piece);
            --count;
        }
    }
    // Picks the coin reward out of all the records by its item type, so other events do not
    // disturb the count.
    int RewardEvents() const
    {
        int events = 0;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
            events += r.Parameter("item_type") == "FirstCleaningRestaurantReward" ? 1 : 0;
        return events;
    }
    int Count(engine::AnalyticsKind kind) const
    {
        int n = 0;
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records())
            n += r.kind == kind ? 1 : 0;
        return n;
    }
    bool HasRecord(std::string_view name) const
    {
        for (const engine::AnalyticsRecord& r : sdk->GetAnalytics().Records()) {
            if (r.name == name)
                return true;
        }
        return false;
    }

    engine::Object* mess = nullptr;
    game::Block* first = nullptr;
    game::TrashBuilder* spawner = nullptr;
    CleanProgress* progress = nullptr;
};

TEST_F(CleanProgressTest, BarEndsTheTrashPhasePastNinetyPercentAndTheRestaurantOpens)
{
    prefs->SetInt("CoinAmount", 150);
    Build();
    ASSERT_FALSE(Hub().CurrentAreaDirtyIsDone);
    EXPECT_TRUE(mess->Children().begin() != mess->Children().end());
    EXPECT_TRUE(mess->Find("Board")->ActiveSelf()) << "the mess shows during the clean-up";
    EXPECT_FALSE(first->GetObject().ActiveSelf()) << "the cash desk waits";
    EXPECT_FLOAT_EQ(progress->BarFill(), 0.0f);

    // 90 of 100 pieces gone fill the bar to exactly 0.9, and the phase must not end there. One
    // piece more gives 0.91 and ends it.
    VacuumDownTo(10);
    EXPECT_FLOAT_EQ(progress->BarFill(), 0.9f);
    RunFor(3.0);
    EXPECT_FALSE(progress->IsDone()) << "0.9 is not past 0.9";
    VacuumDownTo(9);
    EXPECT_FLOAT_EQ(progress->BarFill(), 0.91f);
    // The end is not noticed in the same instant; the test allows it about a second.
    RunFor(1.05);
    ASSERT_TRUE(progress->IsDone());
    EXPECT_TRUE(Hub().CurrentAreaDirtyIsDone);
    EXPECT_EQ(prefs->GetInt("Restaurant1_Z1_Done"), 1);

    // 1 s: the trash goes; 2 s: the coins come; 1 s: the reward, saved.
    RunFor(1.0);
    // The reference reads as null once the Floor object has been removed.
    EXPECT_EQ(progress->allTrashParent.Get(), nullptr);
    // This covers the 2 s until the coins come and the 1 s until the reward is saved, with a
    // little to spare.
    RunFor(3.05);
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), 200.0f) << "150 coins are topped up to 200";
    EXPECT_EQ(prefs->GetInt("CoinAmount"), 200);
    EXPECT_EQ(RewardEvents(), 1);

    // No camera here: the boards go at once, the cash desk shows 4 s later and is offered 1 s after that.
    RunFor(5.1);
    EXPECT_TRUE(progress->IsOpened());
    EXPECT_TRUE(first->GetObject().ActiveSelf());
    EXPECT_TRUE(first->IsBuilderUnlocked());
    EXPECT_EQ(mess->Find("Board"), nullptr);
    EXPECT_TRUE(HasRecord("Restaurant1 - CleaningStep"));
    EXPECT_EQ(Count(engine::AnalyticsKind::LevelCompleted), 0) << "only the red-carpet ending completes the level";
}

TEST_F(CleanProgressTest, AFullWalletKeepsItsCoinsAndSendsNoRewardEvent)
{
    prefs->SetInt("CoinAmount", 500);
    Build();
    VacuumDownTo(0);
    // Ten seconds reach well past the moment when the reward would have come, so its absence is
    // not just a matter of timing.
    RunFor(10.0);
    ASSERT_TRUE(progress->IsDone());
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), 500.0f);
    EXPECT_EQ(RewardEvents(), 0);
}

TEST_F(CleanProgressTest, WhatACleanUpSaves)
{
    struct Case {
        const char* name;
        int trashCount;
        bool isCleand;
        bool saves;
        // Tells whether the game manager counts the area as done during this run.
        bool openInMemory;
        // Tells whether the same is written to the saved values. The two differ for a scene marked
        // clean, which opens without leaving a saved flag.
        bool flagSaved;
    };
    const Case cases[] = {
        { "an ordinary clean-up", 100, false, true, true, true },
        { "nothing strewn counts as clean", 0, false, true, true, true },
        { "a scene marked clean opens in memory only", 100, true, true, true, false },
        { "a clean-up that saves nothing", 100, false, false, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for every row. GoogleTest has already called SetUp before the body and
        // calls TearDown after it, so tearing down first keeps the calls paired. Pointers from the
        // previous row are invalid until Build sets them again.
        TearDown();
        SetUp();
        Build(c.trashCount, false, c.isCleand, c.saves);
        // With nothing strewn there is nothing to destroy, and a scene marked clean has to open
        // without any vacuuming.
        if (c.trashCount > 0 && !c.isCleand)
            VacuumDownTo(0);
        // The trash phase, the reward and the opening take a little over ten seconds together, so
        // twelve let the whole sequence finish.
        RunFor(12.0);
        EXPECT_EQ(Hub().CurrentAreaDirtyIsDone, c.openInMemory);
        EXPECT_EQ(prefs->GetInt("Restaurant1_Z1_Done"), c.flagSaved ? 1 : 0);
        EXPECT_TRUE(first->GetObject().ActiveSelf()) << "the cash desk is out either way";
    }
}

TEST_F(CleanProgressTest, RedCarpetPathSavesTheTopUpBeforeTheWashAndOpensOnceDry)
{
    prefs->SetInt("CoinAmount", 150);
    Build(100, true);
    VacuumDownTo(0);
    ASSERT_TRUE(RunUntil(12.0, [&] { return progress->IsTrashCollected(); }));
    EXPECT_FALSE(progress->IsDone()) << "the carpet is still to wash";
    EXPECT_FALSE(Hub().CurrentAreaDirtyIsDone);
    // The coins are already saved while the area is not yet done, so the top-up does not depend on
    // the wash being finished.
    EXPECT_EQ(prefs->GetInt("CoinAmount"), 200) << "the top-up is saved at once";

    engine::PaintLayer* carpet = progress->RedCarpetTexture();
    ASSERT_NE(carpet, nullptr);
    // Filling the blue channel stands for soaping the whole carpet, and clearing alpha below
    // stands for drying it. Soap alone must not end the clean-up, even after 3 s.
    carpet->Fill("blue", 1.0f);
    ASSERT_TRUE(RunUntil(3.0, [&] { return progress->IsSoapingDone(); }));
    RunFor(3.0);
    EXPECT_FALSE(progress->IsDone()) << "soaped, not dried";
    carpet->Clear("alpha");
    ASSERT_TRUE(RunUntil(3.0, [&] { return progress->IsDone(); }));
    EXPECT_TRUE(progress->IsRedCarpetWashingDone());
    EXPECT_EQ(prefs->GetInt("Restaurant1_Z1_Done"), 1);
    // Long enough for the opening to follow the wash, since the cash desk is shown and offered
    // some seconds after the end.
    RunFor(8.0);
    EXPECT_TRUE(progress->IsOpened());
    EXPECT_EQ(Count(engine::AnalyticsKind::LevelCompleted), 1) << "restaurant 1's level ends with its carpet";
}

} // namespace
