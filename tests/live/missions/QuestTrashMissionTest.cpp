#include <string>

#include <gtest/gtest.h>

#include "cleaning/TrashGenerator.h"
#include "engine/localization/LocalizationService.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/services/Services.h"
#include "engine/time/Clock.h"
#include "floor/blocks/Block.h"
#include "tests/support/RestaurantWorld.h"

// The trash mission in the shipped restaurant 1, with the table made to throw trash from the test, frame by frame,
// instead of by seated customers (who would take a minute to come). It writes game state while the scene runs, so it
// is not one of the end-to-end tests: the scripted player only carries the trash and reads the missions.
namespace {

using testing_support::RestaurantTest;

constexpr const char* kBox = "HUD/LeftButtons/QuestButton";
constexpr const char* kPanel = "HUD/Panels/QuestPanel";

class Restaurant1TrashMission : public RestaurantTest {
protected:
    // The game's texts in English, as the app loads them at start.
    void SetUp() override
    {
        RestaurantTest::SetUp();
        LoadEnglishTexts();
    }
    std::string Shown(const std::string& path) { return Person().TextOf(path); }
    // The missions run since an hour, at that index and progress.
    void MissionsRunning(int step, int progress)
    {
        remote->SetValue("B_CHAIN_MISSIONS_ENABLE", true);
        prefs->SetInt("ISQSTUNLK", 1);
        prefs->SetInt("ISQSTACT", 1);
        prefs->SetString("QSTTS", std::to_string(engine::Clock::Now() - 3600));
        prefs->SetInt("QSTSTP", step);
        prefs->SetInt("CQSTPROG", progress);
        prefs->SetInt("QSTRO", 1);
    }
    // The table makes trash as if customers ate there: its housekeeping switches it off without anyone seated, so
    // it is switched on again each frame.
    void CustomersEatAt(const char* table, double seconds)
    {
        engine::Object* o = W().FindByName(std::string("Zones/Zone1/") + table);
        ASSERT_NE(o, nullptr);
        game::TrashGenerator* generator = o->GetComponent<game::Block>()->GetTrashGenerator();
        ASSERT_NE(generator, nullptr);
        bool eating = true;
        engine::HookId keepOn = W().AddHook(engine::FramePhase::End, [&eating, generator] {
            if (eating && !generator->IsActive())
                generator->Active(true, false);
        });
        RunFor(seconds);
        eating = false;
        W().RemoveHook(keepOn);
        generator->Active(false, false);
    }
};

TEST_F(Restaurant1TrashMission, TrashCarriedIntoTheBinAdvancesTheTrashMission)
{
    for (const char* block : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_Bin1" })
        prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
    prefs->SetInt("Restaurant1_Z1_Done", 1);
    MissionsRunning(1, 0); // The second mission: carry 30 pieces of trash.
    ASSERT_TRUE(OpenRestaurant());
    EXPECT_EQ(Shown(std::string(kBox) + "/ProgressText"), "0/30");

    CustomersEatAt("R1_Z1_Table1", 4.0);
    ASSERT_TRUE(Person().WalkTo({ -2, 0, -4.3f }, 10.0));
    Person().StandStill(1.0);
    ASSERT_TRUE(Person().WalkTo({ -6, 0, 4.5f }, 15.0));
    Person().StandStill(1.0);
    EXPECT_EQ(Shown(std::string(kBox) + "/ProgressText"), "5/30") << "the five pieces of a full back stack";

    ASSERT_TRUE(Person().Tap(kBox));
    RunFor(0.5);
    ASSERT_TRUE(Person().IsShown(kPanel));
    EXPECT_EQ(Shown(std::string(kPanel) + "/Current/Title"), "Pick up trash");
    EXPECT_EQ(Shown(std::string(kPanel) + "/Current/Progress/Text"), "5/30");
    EXPECT_TRUE(Person().IsShown(std::string(kPanel) + "/Current/Incomplete"));
    EXPECT_FALSE(Person().IsShown(std::string(kPanel) + "/Current/Completed")) << "nothing to claim yet";
}

} // namespace
