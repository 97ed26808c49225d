/*
 * Checks the HUD effects that accompany a reward: counting texts, icons that fly into a box, and
 * income labels taken from a pool. The tests start a HUD, trigger one effect, run the world for a
 * set time and then look at what is left: texts, live icons, box pulses or active pool entries.
 * Times are chosen just before and just after an expected change, so a shifted delay or step
 * length fails a test. Effects must also end properly when their target is destroyed or an icon
 * has no destination.
 */
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/DestroyOnTrigger.h"
#include "core/MoneyIncomeEffect.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "engine/scene/Instantiate.h"
#include "engine/ui/WorldLabel.h"
#include "tests/core/HudTestSupport.h"

namespace {

class RewardEffects : public hud_tests::HudTest {
protected:
    // The text after each write of a count: its delay is 0.1 s, then one write every 0.05 s.
    std::vector<std::string> CountWrites(float first, float last, bool numberToDisplay)
    {
        engine::Object& o = W().CreateObject("Label");
        engine::Ref<engine::Text> label(o.AddComponent<engine::Text>());
        Hud().IncrementalTextAdd(first, last, label, "+", 0.1f, numberToDisplay);
        RunFor(0.09);
        std::vector<std::string> writes;
        EXPECT_EQ(label.Get()->GetText(), "") << "nothing is written during the delay";
        // Ends the 0.1 s delay, so the first write is already there when the loop starts. The loop
        // then reads 11 texts, 0.05 s apart: ten steps and the final amount.
        RunFor(0.01);
        for (int i = 0; i < 11; ++i) {
            writes.push_back(label.Get()->GetText());
            RunFor(0.05);
        }
        W().Destroy(o);
        return writes;
    }
    size_t Icons() { return CountOf<game::DestroyOnTrigger>(); }
};

TEST_F(RewardEffects, CountingTextWritesTenStepsThenTheLastAmount)
{
    StartedHud();
    // A step is (1500 - 900) / 10 = 60, so the amounts are 960, 1020, 1080, 1140 and so on.
    // Rounded to one decimal of a thousand, neighbours such as 1080 and 1140 read the same. The
    // tenth step already reaches 1500, hence the repeated last text.
    const std::vector<std::string> display
        = { "+960", "+1K", "+1.1K", "+1.1K", "+1.2K", "+1.3K", "+1.3K", "+1.4K", "+1.4K", "+1.5K", "+1.5K" };
    EXPECT_EQ(CountWrites(900, 1500, true), display);
    // The steps add 0.1 in single precision, as the count does; from the sixth the sum drifts below the tenth
    // (3.5999994...), which seven significant digits still show. The last write is the exact amount.
    const std::vector<std::string> general = { "+3.1", "+3.2", "+3.3", "+3.4", "+3.5", "+3.599999", "+3.699999",
        "+3.799999", "+3.899999", "+3.999999", "+4" };
    EXPECT_EQ(CountWrites(3, 4, false), general);
}

TEST_F(RewardEffects, ACountWhoseTextIsDestroyedEndsQuietly)
{
    StartedHud();
    engine::Object& o = W().CreateObject("GemText");
    engine::Ref<engine::Text> label(o.AddComponent<engine::Text>());
    const engine::RoutineHandle count = Hud().IncrementalTextAdd(0, 100, label, "", 0.0f, false);
    RunFor(0.12);
    ASSERT_FALSE(label.Get()->GetText().empty());
    W().Destroy(o);
    // Longer than one 0.05 s step, so the count has met the destroyed label at least once by now.
    RunFor(0.1);
    EXPECT_FALSE(Hud().IsRoutineRunning(count)) << "the count stops at its next step";
    RunFor(1.0);
    EXPECT_TRUE(Hud().IsAlive());
}

// Every icon of a grant is made at once, flies into its own box, pulses that box once and is gone.
struct GrantCase {
    const char* name;
    // A lambda without captures, so it fits a plain function pointer; the HUD it acts on is passed
    // in by the test.
    void (*grant)(game::UIManager& hud);
    size_t icons;
    int moneyPulses, skipitPulses, starPulses;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const GrantCase& c, std::ostream* os)
{
    *os << c.name;
}

class GrantIcons : public RewardEffects, public ::testing::WithParamInterface<GrantCase> { };

TEST_P(GrantIcons, FlyIntoTheirBoxAndPulseOnlyThatBox)
{
    const GrantCase& c = GetParam();
    StartedHud();
    // Stars need this flag: without it UIGetStarEffect makes no icons and the Stars case would
    // count 0 instead of 3.
    Hub().CurrentAreaDirtyIsDone = true;
    c.grant(Hud());
    EXPECT_EQ(Icons(), c.icons) << "made at once";
    RunFor(0.3);
    EXPECT_EQ(Icons(), c.icons) << "none arrives during the burst";
    // 3 s after the grant, enough for the largest case of ten icons to have landed.
    RunFor(2.7);
    EXPECT_EQ(Icons(), 0u) << "each icon goes when it reaches its box";
    EXPECT_EQ(Pulses(Hud().MoneyBoxAnim()), c.moneyPulses);
    EXPECT_EQ(Pulses(Hud().SkipitBoxAnim()), c.skipitPulses);
    EXPECT_EQ(Pulses(Hud().StarBoxAnim()), c.starPulses);
    EXPECT_EQ(Pulses(Hud().GemBoxAnim()), 0);
}

// The ticket row asks for 5 but expects one icon and one pulse, on the skip-it box. The gem row
// expects ten icons and no pulse at all. The names become part of the test names, so they hold
// only letters.
INSTANTIATE_TEST_SUITE_P(Grants, GrantIcons,
    ::testing::Values(GrantCase { "Coins", [](game::UIManager& h) { h.UIMoneyEffect(5); }, 5, 5, 0, 0 },
        GrantCase { "SkipItTickets", [](game::UIManager& h) { h.UISkipitEffect(3); }, 3, 0, 3, 0 },
        GrantCase { "GemsPulseNoBox", [](game::UIManager& h) { h.UIGemEffect(10); }, 10, 0, 0, 0 },
        GrantCase { "OneTicketWhateverTheCount", [](game::UIManager& h) { h.UITicketEffect(5); }, 1, 0, 1, 0 },
        GrantCase { "Stars", [](game::UIManager& h) { h.UIGetStarEffect(3); }, 3, 0, 0, 3 }),
    [](const ::testing::TestParamInfo<GrantCase>& param) { return std::string(param.param.name); });

TEST_F(RewardEffects, StarsWaitForTheOpeningCleanUp)
{
    StartedHud();
    // The same call as in the Stars case above, but with the clean-up flag left unset.
    Hud().UIGetStarEffect(3);
    EXPECT_EQ(Icons(), 0u);
}

TEST_F(RewardEffects, GemsSpreadOnACircleInWholeDegrees)
{
    StartedHud();
    Hud().UIGemEffect(7);
    std::vector<engine::Object*> gems;
    // The checks below take gems[0] and gems[1] as the first and second gem made, so they depend
    // on the order of this list.
    for (game::DestroyOnTrigger* icon : W().FindAll<game::DestroyOnTrigger>(true))
        gems.push_back(&icon->GetObject());
    ASSERT_EQ(gems.size(), 7u);
    RunFor(0.35); // The second gem's spread ends at 0.35 s; both now wait in their box for the flight.
    const engine::Object& canvas = *Hud().gameCanvas.Get();
    const engine::Vec3 second = canvas.InverseTransformPoint(gems[1]->Position());
    // 360 / 7 in whole numbers is 51, which puts x at about 62.93. The exact 51.43 degrees would
    // give about 62.35, far outside the tolerance of 0.01.
    EXPECT_NEAR(second.x, 100.0f * std::cos(51.0f * 3.14159265f / 180.0f), 0.01f) << "51 degrees, not 360 / 7";
    EXPECT_NEAR(second.y, 100.0f * std::sin(51.0f * 3.14159265f / 180.0f), 0.01f);
    const engine::Vec3 first = canvas.InverseTransformPoint(gems[0]->Position());
    EXPECT_NEAR(first.x, 100.0f, 0.01f);
    EXPECT_NEAR(first.y, 0.0f, 0.01f);
}

TEST_F(RewardEffects, AnIconWithoutDestinationTagGoesAtItsFirstContactWithoutPulse)
{
    StartedHud();
    engine::Object* coin = engine::Instantiate(W(), "MoneyIcon", Hud().gameCanvas.Get());
    ASSERT_NE(coin, nullptr);
    // Cleared before the first step, so the icon never touches a box while it still has a tag.
    coin->GetComponent<game::DestroyOnTrigger>()->destinationTag.clear();
    engine::Ref<engine::Object> ref(coin);
    engine::UIRect::Of(*coin).SetAnchoredPosition({ 340, 860 }); // Onto the skip-it box.
    W().Step();
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(Pulses(Hud().SkipitBoxAnim()), 0);
}

TEST_F(RewardEffects, IncomeLabelsRiseFromThePoolAndGoBack)
{
    StartedHud();
    engine::Instantiate(W(), "ScenePools");
    game::PoolManager& pools = *game::PoolManager::Instance.Get();
    struct Case {
        const char* name;
        void (*show)(game::UIManager& hud);
        const char* text;
        float height;
        double life;
    };
    const Case cases[] = {
        { "a payment",
            [](game::UIManager& h) {
                h.MoneyIncomeEffect({ 2, 0, 5 }, 1.5f);
            },
            "+1.5", 3.0f, 1.0 },
        { "binned trash",
            [](game::UIManager& h) {
                h.MoneyIncomeEffect2({ 2, 0, 5 }, 2500.0f);
            },
            "+2.5K", 1.0f, 0.7 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.show(Hud());
        ASSERT_EQ(pools.AddMoneyEffectPool->CountActive(), 1u);
        std::vector<game::MoneyIncomeEffect*> labels = W().FindAll<game::MoneyIncomeEffect>(false);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->incomeText.Get()->GetText(), c.text);
        EXPECT_FLOAT_EQ(labels[0]->GetObject().Position().y, c.height);
        // The two checks lie 0.05 s before and 0.05 s after the expected end of the label's life.
        RunFor(c.life - 0.05);
        EXPECT_EQ(pools.AddMoneyEffectPool->CountActive(), 1u) << "still rising or shrinking";
        RunFor(0.1);
        EXPECT_EQ(pools.AddMoneyEffectPool->CountActive(), 0u) << "back in the pool";
        // The pointer is still valid here because the pool deactivates the label and keeps it for
        // the next effect.
        EXPECT_FALSE(labels[0]->GetObject().ActiveSelf());
    }
    EXPECT_EQ(pools.AddMoneyEffectPool->CountAll(), 1u) << "the second label reused the first";
}

} // namespace
