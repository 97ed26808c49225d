/*
 * Presses the buttons of an instantiated rate-us prompt and counts what reaches the simulated app
 * store: review requests, launches, reviews shown and pages opened. StartScene comes first,
 * because the service asks for a review flow at its start and a five-star rating later uses that
 * flow, or asks again if it is not there. Failures and reply delays are queued in the store before
 * the scene starts. The saved flag RateSM tells whether the prompts are over, and the prompt's
 * weak reference tells whether it has removed itself.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/services/Services.h"
#include "engine/platform/AppStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIRect.h"
#include "live/services/RateUsManager.h"
#include "live/services/RateUsPanel.h"
#include "tests/support/TestWorld.h"

// The rate-us prompt as shipped (its template) over the app store: what each rating does, and where the store's
// review falls back to the store page.
namespace {

using game::RateUsManager;
using game::RateUsPanel;

constexpr const char* kStorePage = "https://play.google.com/store/apps/details?id=com.tidytables.game";

class RateUs : public testing_support::WorldTest {
protected:
    engine::AppStore& Store() { return engine::Services::GetAppStore(); }

    // The scene's rate-us service starts (and asks the store for a review flow) while the prompt is not yet shown.
    void StartScene()
    {
        W().CreateObject("RateUsManager").AddComponent<RateUsManager>();
        RunFor(0.1);
    }
    // A copy of the prompt, shown as the popup queue shows it.
    RateUsPanel& ShowPrompt()
    {
        engine::Object* copy = engine::Instantiate(W(), "RateUsPanel");
        EXPECT_NE(copy, nullptr);
        // Activation is what shows the prompt; from here its slide-in runs as frames pass.
        copy->SetActive(true);
        // Kept as a Ref because the prompt destroys itself: Get() then returns null, which the
        // tests use as the sign that it is gone.
        prompt = engine::Ref<engine::Object>(copy);
        return *copy->GetComponent<RateUsPanel>();
    }
    // Finds the button below the prompt's root and clicks it directly, without a screen position.
    // A failed assertion in this helper leaves the helper alone, and the calling test carries on.
    void Press(const std::string& path)
    {
        engine::Object* root = prompt.Get();
        ASSERT_NE(root, nullptr) << "the prompt is gone";
        engine::Object* o = root->Find(path);
        ASSERT_NE(o, nullptr) << path;
        o->GetComponent<engine::Button>()->Click();
    }
    void Rate(int stars)
    {
        // Zero stars means pressing Send with no star chosen; Rate(4) presses Star4 and then Send.
        if (stars > 0)
            Press("Window/Star" + std::to_string(stars));
        Press("Window/SendButton");
    }
    // Reads the star's own active flag. The prompt must still exist, as its reference is used
    // unchecked.
    bool StarShown(int n) { return prompt.Get()->Find("Window/Star" + std::to_string(n) + "/Fill")->ActiveSelf(); }

    engine::Ref<engine::Object> prompt;
};

TEST_F(RateUs, FiveStarsLaunchTheReviewAskedForAtStartAndEndThePrompts)
{
    StartScene();
    EXPECT_EQ(Store().ReviewRequestCount(), 1) << "the scene asks for a review flow when it starts";
    ShowPrompt();
    RunFor(0.6);
    EXPECT_NEAR(prompt.Get()->Find("Window")->GetComponent<engine::UIRect>()->AnchoredPosition().y, 0.0f, 0.01f)
        << "the prompt has slid in";
    Rate(5);
    // Read before any frame has run, so the flag is saved by the press on Send itself and does not
    // wait for the store. The default of -1 tells a missing entry from a stored 0.
    EXPECT_EQ(prefs->GetInt("RateSM", -1), 1);
    Press("Window/SendButton"); // a second tap while it slides away
    // Long enough for the store to act on the launch but shorter than the slide, so the store's
    // counts can be checked while the prompt is still there.
    RunFor(0.1);
    EXPECT_EQ(Store().ReviewRequestCount(), 1) << "the start-up handle serves the launch";
    EXPECT_EQ(Store().ReviewLaunchCount(), 1);
    EXPECT_EQ(Store().ReviewsShownCount(), 1);
    EXPECT_TRUE(Store().OpenedStorePages().empty());
    EXPECT_NE(prompt.Get(), nullptr) << "still sliding away";
    RunFor(0.5);
    EXPECT_EQ(prompt.Get(), nullptr) << "the prompt removes itself once it has slid out";
}

// One way for the store to fail, with the counts it must lead to. When both requests fail, the
// start-up one and the forced one make 2 requests, nothing is left to launch, and 1 store page
// opens.
struct StoreCase {
    const char* name;
    bool startFails;
    bool forcedFails;
    bool launchFails;
    int requests, launches, pages;
};

TEST_F(RateUs, AFailedReviewFallsBackToTheStorePageOnce)
{
    const StoreCase cases[] = {
        { "start-up request failed, forced one granted", true, false, false, 2, 1, 0 },
        { "start-up and forced requests failed", true, true, false, 2, 0, 1 },
        { "granted, but the launch failed", false, false, true, 1, 1, 1 },
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Failures are used up in the order of the requests: the first queued one hits the
        // start-up request and the second the forced one. They have to be queued before
        // StartScene, which already sends the first request.
        if (c.startFails)
            Store().FailNextReviewRequest("no review now");
        if (c.forcedFails)
            Store().FailNextReviewRequest("still no review");
        if (c.launchFails)
            Store().FailNextReviewLaunch("the review did not show");
        StartScene();
        ShowPrompt();
        Rate(5);
        RunFor(1.0);
        EXPECT_EQ(Store().ReviewRequestCount(), c.requests);
        EXPECT_EQ(Store().ReviewLaunchCount(), c.launches);
        // A launch that fails is counted as a launch but shows no review: 1 - 1 = 0 in the last
        // case, 1 - 0 = 1 in the first.
        EXPECT_EQ(Store().ReviewsShownCount(), c.launches - (c.launchFails ? 1 : 0));
        // Fatal on a mismatch, because front() below must not be called on an empty list.
        ASSERT_EQ(Store().OpenedStorePages().size(), static_cast<size_t>(c.pages));
        if (c.pages > 0) {
            EXPECT_EQ(Store().OpenedStorePages().front(), kStorePage);
        }
        EXPECT_EQ(prefs->GetInt("RateSM", -1), 1);
    }
}

TEST_F(RateUs, FiveStarsWhileTheStartUpRequestWaitsAskAgainForced)
{
    // Set before the scene starts, so the start-up request is still unanswered when the five stars
    // are sent and a second request has to be made.
    Store().SetReplyDelaySeconds(5.0);
    StartScene();
    ShowPrompt();
    Rate(5);
    RunFor(6.0);
    // The start-up request was given up on; its late answer does not count twice.
    EXPECT_EQ(Store().ReviewRequestCount(), 2);
    // Gives a late answer time to cause a second launch, which the count of 1 then rules out.
    RunFor(5.0);
    EXPECT_EQ(Store().ReviewLaunchCount(), 1);
    EXPECT_EQ(Store().ReviewsShownCount(), 1);
    EXPECT_TRUE(Store().OpenedStorePages().empty());
}

TEST_F(RateUs, LowerRatingsAndNoStarAreOnlyRecordedAsSent)
{
    for (int stars : { 0, 1, 4 }) {
        SCOPED_TRACE(stars);
        TearDown();
        SetUp();
        StartScene();
        RateUsPanel& panel = ShowPrompt();
        Rate(stars);
        // The panel reference is used before the next run, during which the prompt slides out and
        // destroys itself.
        EXPECT_EQ(panel.CurrentStar(), stars);
        RunFor(1.0);
        // Sending ends the prompts whatever the rating, even with no star chosen.
        EXPECT_EQ(prefs->GetInt("RateSM", -1), 1);
        EXPECT_EQ(Store().ReviewRequestCount(), 1) << "only the start-up request";
        EXPECT_EQ(Store().ReviewLaunchCount(), 0);
        EXPECT_TRUE(Store().OpenedStorePages().empty());
    }
}

TEST_F(RateUs, StarsShowUpToTheLastOnePressedAndClosingRatesNothing)
{
    StartScene();
    RateUsPanel& panel = ShowPrompt();
    for (int n = 1; n <= 5; ++n)
        EXPECT_FALSE(StarShown(n)) << "every star starts hidden";
    Press("Window/Star5");
    // Going from five stars down to three must also hide stars 4 and 5, not just leave 1 to 3
    // filled.
    Press("Window/Star3");
    EXPECT_EQ(panel.CurrentStar(), 3);
    EXPECT_TRUE(StarShown(1) && StarShown(2) && StarShown(3));
    EXPECT_FALSE(StarShown(4) || StarShown(5));
    Press("Window/CloseButton");
    RunFor(1.0);
    EXPECT_EQ(prompt.Get(), nullptr);
    EXPECT_EQ(prefs->GetInt("RateSM", 0), 0) << "closing is no rating";
    EXPECT_EQ(Store().ReviewLaunchCount(), 0);
}

} // namespace
