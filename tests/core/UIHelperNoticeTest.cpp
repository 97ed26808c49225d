/*
 * Checks the popup notices of game::UIHelper: their text and look, how long they live and when
 * none is made. A life is counted in world steps through a reference that reads null once the
 * notice is destroyed; one step is 0.01 s, so 100 frames are 1 s. A started HUD has to come first,
 * since without one the Notify calls return null. The list parser at the end needs no world and
 * runs without the fixture.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/PopupText.h"
#include "core/UIHelper.h"
#include "core/UIManager.h"
#include "engine/ui/Text.h"
#include "tests/core/HudTestSupport.h"

namespace {

using Mode = game::UIHelper::PopupMode;

class Notices : public hud_tests::HudTest {
protected:
    // Frames a notice lives after the frame its start runs in, within 3 s.
    int LifeInFrames(game::PopupText* notice)
    {
        // ASSERT_NE cannot be used in a function that returns a value, so a failed check is
        // followed by a plain return.
        EXPECT_NE(notice, nullptr);
        if (notice == nullptr)
            return -1;
        engine::Ref<engine::Object> ref(notice->GetObject());
        W().Step(); // Its start.
        for (int frame = 0; frame < 300; ++frame) {
            if (ref.Get() == nullptr)
                return frame;
            W().Step();
        }
        // Still alive after 300 steps. A measured life is 0 or more, so -1 matches no expected
        // count.
        return -1;
    }
    static std::string TextOf(game::PopupText* notice)
    {
        return notice != nullptr && notice->m_text.Get() != nullptr ? notice->m_text.Get()->GetText() : "";
    }
};

TEST_F(Notices, LastAsLongAsTheirModeAndDelaySay)
{
    StartedHud();
    struct Case {
        const char* name;
        game::PopupText* (*make)();
        int frames;
    };
    // Apart from ZoomOutIn, a life is the delay plus the 0.2 s fade: 1.5 + 0.2 = 1.7 s is 170
    // frames, 0.3 + 0.2 = 0.5 s is 50.
    const Case cases[] = {
        { "Notify: 0.8 s before a 0.2 s fade", [] { return game::UIHelper::Notify("AdNotAvailable", Mode::MoveUp); },
            100 },
        { "NotifyMoney: 1.5 s before the fade", [] { return game::UIHelper::NotifyMoney(2500); }, 170 },
        { "NotifySkipit: as NotifyMoney", [] { return game::UIHelper::NotifySkipit(3); }, 170 },
        { "Normal", [] { return game::UIHelper::Notify("x", 0.3f, 1.0f, Mode::Normal); }, 50 },
        { "ZoomOutIn: out and back in", [] { return game::UIHelper::Notify("x", Mode::ZoomOutIn); }, 30 },
        { "WithSlideUp: the rise, then the fade",
            [] { return game::UIHelper::Notify("x", 0.4f, 1.0f, Mode::WithSlideUp); }, 60 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The call returns once the notice is gone, so a row's notice does not overlap the next
        // one's.
        EXPECT_EQ(LifeInFrames(c.make()), c.frames);
    }
}

TEST_F(Notices, GrantNoticesAreGreenAndUseTheirNumberDisplay)
{
    StartedHud();
    game::PopupText* money = game::UIHelper::NotifyMoney(2500);
    ASSERT_NE(money, nullptr);
    EXPECT_EQ(TextOf(money), "+$2.5K");
    const engine::Color green = money->m_text.Get()->GetColor();
    EXPECT_FLOAT_EQ(green.r, 0.16f);
    EXPECT_FLOAT_EQ(green.g, 0.8f);
    EXPECT_FLOAT_EQ(green.b, 0.0f);
    EXPECT_FLOAT_EQ(money->GetObject().LocalScale().x, 0.8f);
    EXPECT_EQ(money->GetObject().Parent(), Hud().notifyCanvas.Get());
    EXPECT_EQ(TextOf(game::UIHelper::NotifySkipit(12)), "+12");
}

TEST_F(Notices, MoveUpRisesWhileItFadesAndGoesBeforeTheRiseEnds)
{
    StartedHud();
    game::PopupText* notice = game::UIHelper::Notify("FailedToShowAd", Mode::MoveUp);
    ASSERT_NE(notice, nullptr);
    engine::Ref<game::PopupText> ref(notice);
    W().Step();
    const float start = notice->GetObject().Position().y;
    RunFor(0.8);
    EXPECT_FLOAT_EQ(ref.Get()->m_text.Get()->Alpha(), 1.0f) << "the fade starts after the delay";
    EXPECT_GT(ref.Get()->GetObject().Position().y, start + 100.0f);
    EXPECT_LT(ref.Get()->GetObject().Position().y, start + 200.0f);
    RunFor(0.1);
    // 0.1 s of a 0.2 s fade is t = 0.5; out-quad makes that 1 - 0.5 * 0.5 = 0.75 done, which
    // leaves alpha 0.25.
    EXPECT_NEAR(ref.Get()->m_text.Get()->Alpha(), 0.25f, 0.01f) << "halfway through the fade, eased out-quad";
}

TEST_F(Notices, ANoticeWhoseTextIsDestroyedStillGoesOnTime)
{
    StartedHud();
    game::PopupText* notice = game::UIHelper::Notify("AdNotAvailable", Mode::MoveUp);
    ASSERT_NE(notice, nullptr);
    // Only the text goes, not the notice. The life must stay 100 frames, so its timing may not
    // hang on the text.
    W().Destroy(*notice->m_text.Get());
    EXPECT_EQ(LifeInFrames(notice), 100);
}

TEST_F(Notices, AreNotShownBeforeTheHudOfTheSceneHasStarted)
{
    EXPECT_EQ(game::UIHelper::Notify("AdNotAvailable", Mode::MoveUp), nullptr) << "no HUD has run Init";
    StartedHud();
    ASSERT_NE(game::UIHelper::Notify("AdNotAvailable", Mode::MoveUp), nullptr);
    W().Destroy(Hud().GetObject()); // The scene ends; the next one's HUD has not started yet.
    EXPECT_EQ(game::UIHelper::NotifyMoney(10), nullptr);
}

TEST(UIHelperLists, SplitIntegersAndSkipThePiecesThatAreNot)
{
    EXPECT_EQ(game::UIHelper::ConvertStrToIntArray("1200;400", ';'), (std::vector<int> { 1200, 400 }));
    // The piece "a" and the empty piece are dropped, not read as 0.
    EXPECT_EQ(game::UIHelper::ConvertStrToIntArray("a;;7", ';'), (std::vector<int> { 7 }));
}

} // namespace
