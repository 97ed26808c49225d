#include <gtest/gtest.h>

#include "live/TutorialManager.h"
#include "tests/support/TestWorld.h"

namespace {

class TutorialStep : public testing_support::WorldTest { };

// The step lives in the save for the whole game: a new tutorial object reads it back, and every change is saved.
TEST_F(TutorialStep, IsReadBackFromTheSaveAndSavedAtEveryChange)
{
    game::TutorialManager& fresh = W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    EXPECT_EQ(fresh.Step(), 0) << "a new installation starts at step 0";
    EXPECT_EQ(prefs->GetInt("TutStep", -1), 0);
    fresh.StepUp();
    fresh.SetStep(fresh.Step() + 1);
    EXPECT_EQ(prefs->GetInt("TutStep", -1), 2);

    W().Destroy(fresh.GetObject());
    W().Step();
    EXPECT_EQ(game::TutorialManager::Instance.Get(), nullptr);
    game::TutorialManager& later = W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    EXPECT_EQ(later.Step(), 2);
    EXPECT_EQ(game::TutorialManager::Instance.Get(), &later);
}

TEST_F(TutorialStep, TheTrashBinHintIsDoneOnceHiddenAndStaysDone)
{
    game::TutorialManager& tutorial = W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
    EXPECT_FALSE(tutorial.TrashBinUpgradeTutDone());
    tutorial.ShowTrashBinUpgradeTut(); // No hand set in this scene: only the flag.
    EXPECT_TRUE(tutorial.TrashBinUpgradeTutIsActive());
    EXPECT_FALSE(tutorial.TrashBinUpgradeTutDone());
    tutorial.HideTrashBinUpgradeTut();
    EXPECT_FALSE(tutorial.TrashBinUpgradeTutIsActive());
    EXPECT_TRUE(tutorial.TrashBinUpgradeTutDone());
    EXPECT_EQ(prefs->GetInt("TUT_TBUP", 0), 1);
}

} // namespace
