/*
 * Checks which background, icon, label and clickable state an ad button ends up with, depending on
 * the tickets held, the rewarded-video limit and two replacement switches. Each FaceCase row
 * drives one run: the game is launched, tickets are set, the button is built, the limit or later
 * tickets arrive while it is shown, and then the button is clicked and its face compared with the
 * row.
 */
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "core/AdButton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/AdsTestWorld.h"

namespace {

using game::AdButton;

// When the player holds tickets (before the button shows, or only once it is shown), whether the rewarded-video
// limit is reached while it is shown, the two switches, and the face the button then shows.
struct FaceCase {
    // Also becomes the suffix of the test's name, where GoogleTest accepts no spaces or
    // punctuation, and each name has to be unique.
    const char* name;
    int ticketsAtEnable;
    // Zero means the amount is left alone after the button is built, not that the tickets are
    // taken away.
    int ticketsLater;
    bool isLimitReached;
    bool replaceName;
    bool replaceBg;
    const char* background;
    const char* icon;
    const char* title;
    bool isClickable;
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in failures
    // instead of the raw bytes of the struct.
    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }
};

class AdButtonFaces : public ads_test::AdsWorldTest, public ::testing::WithParamInterface<FaceCase> {
protected:
    // A button as the scene makes it: background image and button on one object, icon and label below it.
    AdButton& MakeButton(const FaceCase& c)
    {
        W().BeginBuild();
        engine::Object& o = W().CreateObject("UpgradeAdButton");
        o.AddComponent<engine::Image>().sprite = "adBg";
        engine::Button& button = o.AddComponent<engine::Button>();
        // Counts the clicks that get through, which shows whether a greyed button really blocks
        // its listeners.
        button.AddListener([this] { ++clicks; });
        engine::Image& icon = W().CreateObject("Icon", &o).AddComponent<engine::Image>();
        icon.sprite = "adIcon";
        engine::Text& title = W().CreateObject("Title", &o).AddComponent<engine::Text>();
        title.text = "Claim";
        // The references, sprites and switches are filled in before EndBuild closes the build, so
        // the button has them when the world first steps.
        AdButton& ad = o.AddComponent<AdButton>();
        ad.title = title;
        ad.icon = icon;
        ad.disableSprite = "greyBg";
        ad.skipitIconSprite = "ticketIcon";
        ad.skipitButtonSprite = "ticketBg";
        ad.replaceName = c.replaceName;
        ad.replaceBg = c.replaceBg;
        W().EndBuild();
        return ad;
    }
    void StepFrames(int frames)
    {
        for (int i = 0; i < frames; ++i)
            W().Step();
    }

    int clicks = 0;
};

TEST_P(AdButtonFaces, ShowsTheOfferOfTheMoment)
{
    const FaceCase& c = GetParam();
    SetRemote("B_LIMIT_RV", true);
    // With a run of one allowed, the single video watched below is enough to reach the limit.
    SetRemote("I_MAX_RV_IN_A_ROW", 1);
    Launch();
    game::GameManager& hub = *game::GameManager::Instance.Get();
    // Has to come before MakeButton: the label depends on whether tickets were already there when
    // the button first showed.
    hub.SetSkipItAmount(c.ticketsAtEnable);
    AdButton& ad = MakeButton(c);
    StepFrames(20);
    if (c.isLimitReached)
        WatchRewardedVideo();
    if (c.ticketsLater > 0)
        hub.SetSkipItAmount(c.ticketsLater);
    StepFrames(10);

    engine::Button& button = *ad.GetObject().GetComponent<engine::Button>();
    button.Click();
    EXPECT_EQ(ad.GetObject().GetComponent<engine::Image>()->Sprite(), c.background);
    EXPECT_EQ(ad.icon->Sprite(), c.icon);
    EXPECT_EQ(ad.title->GetText(), c.title);
    EXPECT_EQ(button.IsInteractable(), c.isClickable);
    EXPECT_EQ(clicks, c.isClickable ? 1 : 0);
}

// The rows show that tickets outrank the limit: with 2 tickets and the limit reached the button
// stays clickable as "Use". The label is settled at first showing, so a ticket arriving later
// changes background and icon but leaves "Free". Without replaceName the scene's "Claim" stays,
// and without replaceBg tickets leave "adBg" in place.
INSTANTIATE_TEST_SUITE_P(AdButton, AdButtonFaces,
    ::testing::Values(FaceCase { "AdOffer", 0, 0, false, true, true, "adBg", "adIcon", "Free", true },
        FaceCase { "LimitReachedGreysOut", 0, 0, true, true, true, "greyBg", "adIcon", "Free", false },
        FaceCase { "TicketsBeforeShowing", 2, 0, true, true, true, "ticketBg", "ticketIcon", "Use", true },
        FaceCase { "TicketsKeepTheBackgroundWhenNotReplaced", 2, 0, false, true, false, "adBg", "ticketIcon", "Use",
            true },
        FaceCase { "TicketsWhileShownKeepTheLabel", 0, 1, true, true, true, "ticketBg", "ticketIcon", "Free", true },
        FaceCase { "SceneLabelKept", 0, 0, true, false, true, "greyBg", "adIcon", "Claim", false },
        FaceCase { "SceneLabelKeptWithTickets", 3, 0, false, false, true, "ticketBg", "ticketIcon", "Claim", true }),
    [](const ::testing::TestParamInfo<FaceCase>& p) { return p.param.name; });

} // namespace
