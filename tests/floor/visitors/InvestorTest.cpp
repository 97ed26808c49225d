/*
 * Plays an investor's visit from its start by day, through two dialog steps, to the reward and the
 * end of the visit. Build() creates the visitor, its hidden dialog parts and the zone block, and
 * the tests then move it to the goal and call the button handlers in order. The visit is shared
 * with the rest of the game through MetaManager's IsInvestorActive, which has to be cleared
 * however the visit ends. A save flag that carries the parent's name limits each visit to one
 * load.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/MetaManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/visitors/Investor.h"
#include "tests/support/BlocksTestWorld.h"

namespace {

using floor_tests::BlocksTest;

// An investor under a named parent, its dialog objects, its goal volume and the zone block whose buy point it
// opens. Nothing walks: a test moves it into the goal volume as its walk would.
class InvestorTest : public BlocksTest {
protected:
    // The parent's name becomes part of the save key, so two names stand for two separate visits.
    game::Investor& Build(const std::string& parentName = "InvestorVisit")
    {
        Begin(2);
        engine::Object& run = W().CreateObject("Run");
        meta = &run.AddComponent<game::MetaManager>();
        zone = &AddBlock({ .name = "INV_Zone2", .position = { 30, 0, 0 }, .zone = 1,
            .type = game::BlockType::Zone, .relax = false, .seats = 0 });
        engine::Object& parent = W().CreateObject(parentName);
        engine::Object& body = W().CreateObject("Investor", &parent);
        body.SetPosition({ -30, 0, 0 });
        body.AddComponent<engine::SphereCollider>().SetTrigger(true);
        engine::Object& goal = W().CreateObject("Goal", &parent);
        goal.SetTag("InvestorDest");
        goal.SetPosition({ -30, 0, 20 });
        goal.AddComponent<engine::SphereCollider>().SetTrigger(true);
        // Each dialog part starts inactive, so a later ActiveSelf() check shows that the visit
        // itself switched it on.
        auto hidden = [&](const char* name) -> engine::Object& {
            engine::Object& o = W().CreateObject(name, &parent);
            o.SetActive(false);
            return o;
        };
        game::Investor& investor = body.AddComponent<game::Investor>();
        investor.panel = engine::Ref<engine::Image>(hidden("Panel").AddComponent<engine::Image>());
        investor.frame = engine::Ref<engine::Image>(hidden("Frame").AddComponent<engine::Image>());
        investor.firstTxt = engine::Ref<engine::Text>(hidden("First").AddComponent<engine::Text>());
        investor.secondTxt = engine::Ref<engine::Text>(hidden("Second").AddComponent<engine::Text>());
        investor.okButton = engine::Ref<engine::Button>(hidden("Ok").AddComponent<engine::Button>());
        investor.getButton = engine::Ref<engine::Button>(hidden("Get").AddComponent<engine::Button>());
        investor.destination = engine::Ref<engine::Object>(goal);
        investor.zoneBlock = engine::Ref<game::Block>(*zone);
        investor.rewardAmount = 700;
        End();
        goalObject = &goal;
        return investor;
    }

    // Null until Build() has run, and valid only for the world that call created.
    game::MetaManager* meta = nullptr;
    game::Block* zone = nullptr;
    engine::Object* goalObject = nullptr;
};

TEST_F(InvestorTest, AVisitWaitsForDayThenPaysOnlyThroughTheSecondButton)
{
    game::Investor& investor = Build();
    meta->NightMode = true;
    // The flag is saved before the visit is over, so leaving early does not bring the investor
    // back on the next load.
    EXPECT_EQ(prefs->GetInt("INV_Tut_Done_InvestorVisit", 0), 1) << "flagged as soon as it appears";
    EXPECT_TRUE(zone->IsBuilderUnlocked());
    // By day about 3 s are enough to start, so 10 s without a visit show that night holds it back.
    RunFor(10.0);
    EXPECT_FALSE(investor.Visiting()) << "it waits for the morning";
    meta->NightMode = false;
    RunFor(3.1);
    ASSERT_TRUE(investor.Visiting());
    EXPECT_TRUE(meta->IsInvestorActive);
    EXPECT_TRUE(investor.panel->GetObject().ActiveSelf());

    const float before = Hub().CoinAmount();
    // Placed straight into the goal's trigger volume; the dialog opens on that overlap.
    investor.GetObject().SetPosition(goalObject->Position());
    RunFor(0.1);
    EXPECT_TRUE(investor.frame->GetObject().ActiveSelf());
    EXPECT_TRUE(investor.firstTxt->GetObject().ActiveSelf());
    // The button appears some time after its text, so the test waits before it looks for it and
    // calls the handler.
    RunFor(2.0);
    EXPECT_TRUE(investor.okButton->GetObject().ActiveSelf());
    investor.OnOkButton();
    EXPECT_TRUE(investor.secondTxt->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), before) << "the first button pays nothing";
    RunFor(2.0);
    EXPECT_TRUE(investor.getButton->GetObject().ActiveSelf());
    investor.OnGetButton();
    // A second press before the payment has run must not pay another 700.
    investor.OnGetButton();
    RunFor(1.0);
    EXPECT_FLOAT_EQ(Hub().CoinAmount(), before + 700.0f) << "paid once";
    // The visit outlasts the payment: flag and panel are cleared only after this further wait.
    RunFor(2.5);
    EXPECT_FALSE(meta->IsInvestorActive);
    EXPECT_FALSE(investor.panel->GetObject().ActiveSelf());
}

TEST_F(InvestorTest, ASecondLoadHidesItAndAVisitCutShortFreesTheNextScene)
{
    game::Investor& investor = Build();
    RunFor(3.1);
    ASSERT_TRUE(meta->IsInvestorActive);
    // Removes the investor in the middle of its visit, as a scene change would.
    W().Destroy(investor.GetObject());
    RunFor(0.02);
    EXPECT_FALSE(meta->IsInvestorActive) << "a scene change mid-visit must not stall the day and dust logic";

    // Whatever ended the last scene, the next restaurant's hub clears a visit flag left set.
    meta->IsInvestorActive = true;
    // No time runs after this, so the flag must be cleared while the component is being added.
    W().CreateObject("NextRestaurantHub").AddComponent<game::GameManager>();
    EXPECT_FALSE(meta->IsInvestorActive) << "every restaurant scene starts without an investor visit";

    // The world is replaced but the save is kept, which makes the next Build() a later load of the
    // same visit.
    Restart();
    // The old pointer belongs to the world just dropped; Build() sets it again.
    meta = nullptr;
    game::Investor& again = Build();
    EXPECT_FALSE(again.GetObject().Parent()->ActiveSelf()) << "its parent is hidden on every later load";
    Restart();
    game::Investor& other = Build("OtherVisit");
    EXPECT_TRUE(other.GetObject().Parent()->ActiveSelf()) << "another parent name keeps its own flag";
}

} // namespace
