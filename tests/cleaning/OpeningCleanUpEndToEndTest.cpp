#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "cleaning/CleanProgress.h"
#include "cleaning/DirtyZone.h"
#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "upgrades/BoosterSuggestion.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/scene/World.h"
#include "engine/sdk/Sdk.h"
#include "floor/player/CharacterMovement.h"
#include "tests/support/RestaurantWorld.h"

// A person plays the shipped scenes: the first visit of restaurant 2 through its opening clean-up until it opens,
// and restaurant 1, which opens clean and whose zone 2 is littered until vacuumed.
namespace {

class OpeningCleanUp : public testing_support::RestaurantTest {
protected:
    using Steering = testing_support::ScriptedPlayer::Steering;
    bool HasCheckpoint(std::string_view name) const
    {
        const auto& records = sdk->GetAnalytics().Records();
        return std::any_of(records.begin(), records.end(), [&](const engine::AnalyticsRecord& r) {
            return r.kind == engine::AnalyticsKind::Checkpoint && r.name == name;
        });
    }
    // Walks the rows of the littered part of zone 1 from side to side, 2 units apart, as a person vacuums a floor.
    void SweepZone1()
    {
        bool leftToRight = true;
        for (float z = -3.5f; z <= 4.6f; z += 2.0f) {
            const float from = leftToRight ? -9.5f : 5.0f;
            const float to = leftToRight ? 5.0f : -9.5f;
            EXPECT_TRUE(Person().WalkTo({ from, 0.0f, z }, 15.0, Steering::Joystick, 0.6f)) << "row " << z;
            EXPECT_TRUE(Person().WalkTo({ to, 0.0f, z }, 15.0, Steering::Joystick, 0.6f)) << "row " << z;
            leftToRight = !leftToRight;
        }
    }
};

TEST_F(OpeningCleanUp, Restaurant2sFirstVisitIsVacuumedCleanPaysItsRewardAndOpens)
{
    prefs->SetInt("Loader_ISRMPD", 1);
    prefs->SetInt("CurrentLevelIndex", 1);
    prefs->SetInt("Restaurant2_ULCK", 1);
    prefs->SetInt("CoinAmount", 20);
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    const game::CleanProgress* cleanUp = game::CleanProgress::Instance.Get();
    ASSERT_NE(cleanUp, nullptr);
    EXPECT_TRUE(Person().IsShown("R2_ClosedRestaurant/Board1"));
    EXPECT_TRUE(Person().IsShown("R2_ClosedRestaurant/ProgressCanvas/Bar"));
    EXPECT_FALSE(Person().IsShown("Zones/Zone1/R2_CashDesk")) << "the cash desk waits behind the boards";
    EXPECT_FALSE(Person().IsShown("HUD/LevelBox"));
    EXPECT_TRUE(Person().IsShown("Player/Magnet/Hose")) << "the player holds the vacuum";
    EXPECT_FALSE(game::GameManager::Instance.Get()->CurrentAreaDirtyIsDone);

    SweepZone1();
    ASSERT_TRUE(RunUntil(30.0, [&] { return cleanUp->IsDone(); }))
        << cleanUp->BarFill() << " of the floor cleaned after the sweep";
    EXPECT_EQ(prefs->GetInt("Restaurant2_Z1_Done"), 1);
    ASSERT_TRUE(RunUntil(20.0, [&] { return cleanUp->IsOpened(); }));
    EXPECT_FALSE(Person().IsShown("R2_ClosedRestaurant/Board1")) << "the boards are knocked away";
    EXPECT_TRUE(Person().IsShown("Zones/Zone1/R2_CashDesk/BuyPoint")) << "the cash desk is offered";
    EXPECT_TRUE(Person().IsShown("HUD/LevelBox"));
    EXPECT_EQ(W().FindByName("Player/Magnet/Hose"), nullptr) << "the vacuum is put away";
    EXPECT_GE(prefs->GetInt("CoinAmount"), 200) << "the wallet is topped up to the reward, plus the coins picked up";
    EXPECT_TRUE(HasCheckpoint("Restaurant2 - CleaningStep"));

    // The player walks again and buys the free cash desk; a restart finds the restaurant open.
    RunFor(3.0);
    engine::Object* desk = W().FindByName("Zones/Zone1/R2_CashDesk/BuyPoint");
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(Person().WalkTo(desk->Position(), 20.0));
    ASSERT_TRUE(RunUntil(10.0, [&] { return prefs->GetInt("Building_R2_CashDesk_Unlocked") == 1; }));

    StartAgainOnTheSameSave();
    ASSERT_TRUE(OpenRestaurant("Restaurant2"));
    ASSERT_NE(game::GameManager::Instance.Get(), nullptr);
    EXPECT_TRUE(game::GameManager::Instance.Get()->CurrentAreaDirtyIsDone);
    EXPECT_FALSE(Person().IsShown("R2_ClosedRestaurant/Board1"));
    EXPECT_TRUE(Person().IsShown("Zones/Zone1/R2_CashDesk/Building"));
}

TEST_F(OpeningCleanUp, Restaurant1OpensCleanAndItsZone2IsCleanedBeforeItsFirstPositionShows)
{
    for (const char* bought : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Bin1", "R1_Z1_Table2", "R1_Z1_Table3",
             "R1_Z1_Cleaner1", "R1_Z1_Table4", "R1_Z1_BigTable1", "R1_Z1_VIPTable", "R1_Zone2" })
        prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
    prefs->SetInt("SkipItAM", 1);
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_TRUE(game::GameManager::Instance.Get()->CurrentAreaDirtyIsDone) << "restaurant 1 opens clean";
    EXPECT_EQ(prefs->GetInt("Restaurant1_Z1_Done"), 0) << "and writes no opening flag for it";
    EXPECT_FALSE(Person().IsShown("Zones/Zone2/R1_Z2_CoffeeMachine/BuyPoint"));
    EXPECT_TRUE(Person().IsShown("Zones/Zone2/R1_Zone2/Building/R1_DirtyZone2/Clutter"));

    // Into zone 2: the vacuum is handed over and the instant clean is offered; the ticket pays for it.
    ASSERT_TRUE(Person().WalkTo({ 0.0f, 0.0f, 9.0f }, 20.0));
    ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown("HUD/Panels/DirtyZoneInstantCleanPanel"); }));
    EXPECT_TRUE(Person().IsShown("Player/Magnet/Hose")) << "the zone's vacuum is handed over";
    ASSERT_TRUE(Person().Tap("HUD/Panels/DirtyZoneInstantCleanPanel/CleanInstantlyButton"));
    EXPECT_EQ(prefs->GetInt("SkipItAM"), 0);
    const game::DirtyZone* zone = W().FindAll<game::DirtyZone>(true).front();
    ASSERT_TRUE(RunUntil(2.0, [&] { return zone->IsDone(); }));
    EXPECT_EQ(prefs->GetInt("Restaurant1_Z2_Done"), 2);
    ASSERT_TRUE(RunUntil(2.0, [&] { return Person().IsShown("Zones/Zone2/R1_Z2_CoffeeMachine/BuyPoint"); }));
    EXPECT_FALSE(Person().IsShown("Zones/Zone2/R1_Zone2/Building/R1_DirtyZone2/Clutter"));

    // Once the camera has shown the new buy point the player walks on.
    ASSERT_TRUE(RunUntil(10.0, [&] { return !game::CharacterMovement::Instance.Get()->Stop(); }));
    EXPECT_TRUE(Person().WalkTo({ 0.0f, 0.0f, 3.0f }, 20.0));
}

// Vacuumed by hand: the instant clean is offered at the first entry only, walking out hands the vacuum back, and
// the zone is done once fewer than a tenth of its pieces are left.
TEST_F(OpeningCleanUp, Restaurant1sZone2VacuumedByHandOpensItsFirstPosition)
{
    for (const char* bought : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Bin1", "R1_Z1_Table2", "R1_Z1_Table3",
             "R1_Z1_Cleaner1", "R1_Z1_Table4", "R1_Z1_BigTable1", "R1_Z1_VIPTable", "R1_Zone2" })
        prefs->SetInt(std::string("Building_") + bought + "_Unlocked", 1);
    ASSERT_TRUE(OpenRestaurant());
    const std::string panel = "HUD/Panels/DirtyZoneInstantCleanPanel";
    ASSERT_TRUE(Person().WalkTo({ 0.0f, 0.0f, 9.0f }, 20.0));
    ASSERT_TRUE(RunUntil(3.0, [&] { return Person().IsShown(panel); }));
    ASSERT_TRUE(Person().Tap(panel + "/Window/CloseButton"));
    ASSERT_TRUE(RunUntil(1.0, [&] { return !Person().IsShown(panel); }));

    // A person lifts the finger while the popup goes, then walks out of the zone.
    Person().StandStill(1.0);
    ASSERT_TRUE(Person().WalkTo({ 0.0f, 0.0f, 3.0f }, 20.0));
    EXPECT_EQ(W().FindByName("Player/Magnet/Hose"), nullptr) << "walking out hands the vacuum back";
    EXPECT_TRUE(Person().IsShown("Zones/Zone2/R1_Zone2/Building/R1_DirtyZone2/VacuumStand/Hose"));
    ASSERT_TRUE(Person().WalkTo({ -10.0f, 0.0f, 8.5f }, 20.0));
    RunFor(2.0);
    EXPECT_FALSE(Person().IsShown(panel)) << "offered once per visit";
    EXPECT_TRUE(Person().IsShown("Player/Magnet/Hose"));

    const game::DirtyZone* zone = W().FindAll<game::DirtyZone>(true).front();
    bool leftToRight = true;
    for (float z = 8.5f; z <= 18.6f; z += 2.0f) {
        const float from = leftToRight ? -10.0f : 10.0f;
        EXPECT_TRUE(Person().WalkTo({ from, 0.0f, z }, 15.0, Steering::Joystick, 0.6f)) << "row " << z;
        EXPECT_TRUE(Person().WalkTo({ -from, 0.0f, z }, 15.0, Steering::Joystick, 0.6f)) << "row " << z;
        leftToRight = !leftToRight;
    }
    ASSERT_TRUE(RunUntil(6.0, [&] { return zone->IsDone(); }));
    EXPECT_EQ(prefs->GetInt("Restaurant1_Z2_Done"), 2);
    EXPECT_TRUE(RunUntil(2.0, [&] { return Person().IsShown("Zones/Zone2/R1_Z2_CoffeeMachine/BuyPoint"); }));
    EXPECT_TRUE(RunUntil(10.0, [&] { return !game::CharacterMovement::Instance.Get()->Stop(); }));
}

// Restaurant 1 opens clean on a fresh install, so what waits for an opened restaurant runs there: the star effect
// of a purchase, the booster pickups and the free-money offer.
TEST_F(OpeningCleanUp, AFreshRestaurant1RunsItsStarEffectBoostersAndFreeMoney)
{
    remote->SetValue("B_SHOW_TUTORIAL_VERSION2", false);
    prefs->SetInt("B_SBFIT", 239);
    ASSERT_TRUE(OpenRestaurant());
    ASSERT_TRUE(game::GameManager::Instance.Get()->CurrentAreaDirtyIsDone);

    engine::Object* desk = W().FindByName("Zones/Zone1/R1_CashDesk/BuyPoint");
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(Person().WalkTo(desk->Position(), 20.0));
    ASSERT_TRUE(RunUntil(5.0, [&] { return prefs->GetInt("Building_R1_CashDesk_Unlocked") == 1; }));
    bool starsFlew = false;
    RunUntil(1.0, [&] {
        starsFlew = starsFlew || W().FindByName("StarIcon(Clone)") != nullptr;
        return starsFlew;
    });
    EXPECT_TRUE(starsFlew) << "the purchase's stars fly into the level bar";

    game::MetaManager* meta = game::MetaManager::Instance.Get();
    ASSERT_NE(meta, nullptr);
    EXPECT_TRUE(RunUntil(10.0, [&] { return meta->speedBoosterSuggestion.Get() != nullptr; }))
        << "the first speed offer comes";
    EXPECT_TRUE(RunUntil(900.0, [&] { return meta->freeMoneySuggestion.Get() != nullptr; }))
        << "free money is offered";

    // The dust gathers too: the HUD's bar fills, and a full floor raises its alert.
    const engine::Image* dustBar = W().FindByName("HUD/DustBar/Fill")->GetComponent<engine::Image>();
    EXPECT_GT(dustBar->FillAmount(), 0.0f);
    EXPECT_TRUE(RunUntil(700.0, [&] { return Person().IsShown("HUD/DustBar/Alert"); }));
}

} // namespace
