/*
 * Plays the opened restaurant with a scripted player and checks what the scene, the HUD and stderr
 * show afterwards. Saved unlocks and remote values are written first, then the restaurant is
 * opened, and only then does time run. Conditions that may hold for just a few frames are gathered
 * by a hook at the end of every frame into locals of the test, and the expectations read those
 * locals once the run is over.
 */
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/customers/Customer.h"
#include "floor/customers/NPCAnimation.h"
#include "floor/money/CashDeskManager.h"
#include "floor/money/CashDeskPlayerIntract.h"
#include "tests/support/CustomerPayments.h"
#include "tests/support/RestaurantWorld.h"

// What the shipped restaurant 1 places around its cash desk and its visitors: the desk's customer volume at the head
// of the burger line with its checkout clock, the delivery counter's hint, and the footstep receivers on the
// visitors' models.
namespace {

using testing_support::RestaurantTest;

class Restaurant1DeskAndVisitors : public RestaurantTest {
protected:
    // The assert leaves only this helper: if the opening fails, the test is marked failed but its
    // body carries on.
    void OpenWithBought(std::initializer_list<const char*> blocks)
    {
        for (const char* block : blocks)
            prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
        ASSERT_TRUE(OpenRestaurant());
    }
    // std::stoi stops at the first character that is no digit, so a shortened label such as "1.1K"
    // would read as 1. The total has to stay low enough for the HUD to write it in full.
    int Coins() { return std::stoi(Person().TextOf("HUD/MoneyBox/CoinText")); }
};

TEST_F(Restaurant1DeskAndVisitors, CustomersAtTheHeadOfTheBurgerLineJoinTheDeskQueueOnceEachAndNoOneIsCheckedOut)
{
    prefs->SetInt("CoinAmount", 500);
    OpenWithBought({ "R1_CashDesk", "R1_Z1_Table1" });
    engine::Object* deskObject = world->FindByName("Zones/Zone1/R1_CashDesk");
    ASSERT_NE(deskObject, nullptr);
    game::CashDeskManager* desk = deskObject->GetComponent<game::CashDeskManager>();
    game::CashDeskPlayerIntract* checkout = deskObject->GetComponentInChildren<game::CashDeskPlayerIntract>(true);
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(checkout, nullptr) << "the desk carries its checkout clock";
    // No frame runs between this line and the coin reading, so both start from the same moment and
    // the sum at the end can match exactly.
    testing_support::CustomerPayments paid(W());
    const int coinsBefore = Coins();
    size_t longestQueue = 0;
    bool everServing = false;
    // The queue may shrink again before the run ends, so its peak is kept. The hook refers to
    // locals of this test, so frames may run only while they are in scope.
    W().AddHook(engine::FramePhase::End, [&] {
        longestQueue = std::max(longestQueue, desk->customerQ.size());
        everServing = everServing || checkout->IsProcessingCustomer();
    });

    Person().StandStill(40.0);
    EXPECT_GT(longestQueue, 0u) << "customers waiting at the head of the line touch the desk's volume";
    std::set<const game::Customer*> queued;
    for (const engine::Ref<game::Customer>& ref : desk->customerQ)
        EXPECT_TRUE(queued.insert(ref.Get()).second) << "a customer touching the volume again keeps its one place";
    EXPECT_FALSE(everServing) << "no customer is ever marked as at the desk, so the checkout serves no one";
    EXPECT_GE(paid.Count(), 2) << "the table's pair is still seated";
    // Starting from 500 with payments totalling 30, for example, the HUD has to read 530; coins
    // from any other source would break the equality.
    EXPECT_EQ(Coins(), coinsBefore + paid.Total()) << "customers pay as they leave the line, and only then";
}

TEST_F(Restaurant1DeskAndVisitors, TheFirstDeliveryShowsTheCountersHintWhichMovesOnToTheVisitorsArrowOnceFoodIsCarried)
{
    remote->SetValue("I_DELIVERY_CUSTOMER_COOLDOWN", 2);
    OpenWithBought({ "R1_Z1_BigTable1", "R1_Z1_Delivery" });
    const char* kHint = "Zones/Zone1/R1_Z1_Delivery/Building/TutBox";
    const char* kArrow = "R1_DeliveryCustomer/Arrow";
    EXPECT_FALSE(Person().IsShown(kHint));
    ASSERT_TRUE(RunUntil(30.0, [&] { return Person().IsShown(kHint); }))
        << "the delivery visitor's first arrival shows the counter's hint";
    EXPECT_FALSE(Person().IsShown(kArrow));
    // Three idle seconds show that the hint does not simply time out, so its leaving further down
    // can be put down to the food.
    Person().StandStill(3.0);
    EXPECT_TRUE(Person().IsShown(kHint)) << "it waits while the player carries nothing in front";

    // The counter's rack is in front of it; the front pile takes what lies there.
    ASSERT_TRUE(Person().WalkTo({ -2.0f, 0, 3.4f }, 15.0)) << "at " << Person().PlayerPosition().x;
    Person().StandStill(1.5);
    EXPECT_TRUE(Person().IsShown("Player/FrontStack/BurgerItem(Clone)"));
    EXPECT_FALSE(Person().IsShown(kHint)) << "the hint leaves once food is carried";
    EXPECT_TRUE(Person().IsShown(kArrow)) << "and the visitor's arrow takes over";
}

TEST_F(Restaurant1DeskAndVisitors, TheFootstepsOfWalkingVisitorsReachTheirModels)
{
    remote->SetValue("I_DELIVERY_CUSTOMER_COOLDOWN", 2);
    for (const char* block : { "R1_CashDesk", "R1_Z1_Table1", "R1_Z1_BigTable1", "R1_Z1_Delivery" })
        prefs->SetInt(std::string("Building_") + block + "_Unlocked", 1);
    // The capture starts before the opening, so complaints made while the scene loads are caught
    // as well.
    testing::internal::CaptureStderr();
    const bool opened = OpenRestaurant();
    int walkingModels = 0;
    W().AddHook(engine::FramePhase::End, [&] {
        for (game::NPCAnimation* receiver : W().FindAll<game::NPCAnimation>()) {
            const engine::Animator* anim = receiver->GetObject().GetComponent<engine::Animator>();
            // Counts models per frame, not visitors: two walkers over ten frames add 20. Only zero
            // matters, since without a walker the stderr check would prove nothing.
            if (anim != nullptr && anim->CurrentState() == "Walk" && anim->StateTime() > 0.3f)
                ++walkingModels;
        }
    });
    RunFor(15.0);
    // Releasing stderr comes before the assert on the opening; an early return would otherwise
    // leave it captured.
    const std::string complaints = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(opened);
    EXPECT_GT(walkingModels, 0) << "visitors walked far enough for a footstep";
    // Only output naming 'FootSteps' fails the test; other messages pass.
    EXPECT_EQ(complaints.find("'FootSteps'"), std::string::npos) << complaints;
}

} // namespace
