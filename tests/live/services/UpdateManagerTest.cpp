/*
 * Lets the update service run against a simulated store and compares how far the process got:
 * information requested, download started, installation completed. The platform name, the store's
 * offer and any queued failure are set before Start, because the service makes its one check as
 * soon as frames run. The hub fixture supplies the wallet whose unsaved coins must reach the
 * preferences before the installation.
 */
#include "live/services/UpdateManager.h"

#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "engine/services/Services.h"
#include "engine/platform/AppStore.h"
#include "engine/platform/Device.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/HubFixture.h"

// The once-per-run update check: only on Android, only when the store offers an update, and the new version is
// installed only after it has downloaded, with the save on disk first.
namespace {

using game::UpdateManager;

class UpdateCheck : public core_tests::HubTest {
protected:
    engine::AppStore& Store() { return engine::Services::GetAppStore(); }
    void OnAndroid() { engine::Services::GetDevice().SetPlatformName(engine::Device::kAndroid); }
    // Adds the service without running a frame, so its start-up happens in the caller's next
    // RunFor.
    UpdateManager& Start()
    {
        UpdateManager& manager = W().CreateObject("UpdateManager").AddComponent<UpdateManager>();
        return manager;
    }
};

TEST_F(UpdateCheck, OnTheDesktopNoClientIsMadeAndNothingIsAsked)
{
    // An update is on offer, so the platform is the one reason left for the store not being asked.
    Store().SetAvailability(engine::UpdateAvailability::Available);
    UpdateManager& manager = Start();
    RunFor(10.0);
    EXPECT_FALSE(manager.HasUpdateClient());
    EXPECT_EQ(Store().UpdateInfoRequestCount(), 0);
    EXPECT_EQ(Store().UpdateStartCount(), 0);
}

// What the store answers, followed by the counts that must result. With a failed download, for
// instance, the update is started once, completed zero times and not installed.
struct CheckCase {
    const char* name;
    engine::UpdateAvailability availability;
    bool infoFails;
    bool downloadFails;
    int starts, completions;
    bool installed;
};

TEST_F(UpdateCheck, OnAndroidOneCheckPerRunAndAnInstallOnlyAfterADownload)
{
    const CheckCase cases[] = {
        { "nothing new", engine::UpdateAvailability::NotAvailable, false, false, 0, 0, false },
        { "unknown", engine::UpdateAvailability::Unknown, false, false, 0, 0, false },
        { "already downloading", engine::UpdateAvailability::InProgress, false, false, 0, 0, false },
        { "the check failed", engine::UpdateAvailability::Available, true, false, 0, 0, false },
        { "the download failed", engine::UpdateAvailability::Available, false, true, 1, 0, false },
        { "an update", engine::UpdateAvailability::Available, false, false, 1, 1, true },
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case, since the store's counts are compared as totals.
        TearDown();
        SetUp();
        OnAndroid();
        Store().SetAvailability(c.availability);
        if (c.infoFails)
            Store().FailNextUpdateInfo("no connection");
        if (c.downloadFails)
            Store().FailNextUpdateDownload("disk full");
        UpdateManager& manager = Start();
        RunFor(10.0);
        EXPECT_TRUE(manager.HasUpdateClient());
        EXPECT_EQ(Store().UpdateInfoRequestCount(), 1);
        EXPECT_EQ(Store().UpdateStartCount(), c.starts);
        EXPECT_EQ(Store().UpdateCompleteCount(), c.completions);
        EXPECT_EQ(Store().IsUpdateInstalled(), c.installed);
        // Another minute in the same run gives a retry time to show itself; the request count has
        // to stay at 1.
        RunFor(60.0);
        EXPECT_EQ(Store().UpdateInfoRequestCount(), 1) << "nothing is retried in the run";
    }
}

TEST_F(UpdateCheck, CoinsNotYetSavedAreSavedBeforeTheStoreInstalls)
{
    OnAndroid();
    Store().SetAvailability(engine::UpdateAvailability::Available);
    // With a download of 2 s, the coins added after 1 s arrive while it is still under way, before
    // the installation.
    Store().SetDownloadSeconds(2.0);
    game::GameManager& hub = StartedHub();
    Start();
    RunFor(1.0);
    // Trash income lands in the wallet and waits for the wallet's next save.
    hub.AddToCoin(777, false, 0.0f);
    // Checks the starting point: had the coins been saved already, the test would prove nothing
    // about a save before the installation.
    ASSERT_NE(prefs->GetInt("CoinAmount", -1), 777);
    int savedAtInstall = -1;
    // Looks at the start of every frame and records the saved amount the first time the
    // installation is seen as complete. The negative start value makes it record once, so a save
    // in a later frame cannot hide a missing one.
    engine::HookId watch = W().AddHook(engine::FramePhase::Begin, [&] {
        if (Store().UpdateCompleteCount() == 1 && savedAtInstall < 0)
            savedAtInstall = prefs->GetInt("CoinAmount", -1);
    });
    RunFor(5.0);
    // The hook refers to local variables of this test, so it is removed before they go out of
    // scope.
    W().RemoveHook(watch);
    EXPECT_EQ(Store().UpdateCompleteCount(), 1);
    EXPECT_EQ(savedAtInstall, 777);
    EXPECT_FALSE(prefs->HasUnsavedChanges());
}

TEST_F(UpdateCheck, ASecondServiceDestroysItselfAndAsksNothing)
{
    OnAndroid();
    Start();
    RunFor(1.0);
    // The first service has already made its check by now. The second must remove itself before
    // asking, or the request count would reach 2.
    Start();
    RunFor(1.0);
    EXPECT_EQ(W().FindAll<UpdateManager>().size(), 1u);
    EXPECT_EQ(Store().UpdateInfoRequestCount(), 1);
}

} // namespace
