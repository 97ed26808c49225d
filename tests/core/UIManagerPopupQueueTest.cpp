/*
 * Drives the HUD's popup queue through simulated time and checks what a pass makes of the record
 * at its head. A test starts the HUD, which sets the passes going from 0 s, offers panels through
 * Queue, then closes or destroys those panels directly. RunTo takes times counted from the start,
 * so the checks sit just before a pass and exactly at it. Nothing here tells the queue that a
 * panel has closed: it finds out at a pass, so such a change shows up to half a second later.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Popup.h"
#include "core/UIManager.h"
#include "floor/player/ZoomManager.h"
#include "tests/core/HudTestSupport.h"

namespace {

using game::Popup;

class PopupQueue : public hud_tests::HudTest {
protected:
    // isShown says whether the caller has already opened the panel: a record queued with false
    // waits to be opened, one queued with true is dropped once its panel is found closed. stops
    // decides whether the record holds the player while it heads the queue.
    void Queue(engine::Object& panel, bool isShown, bool stops)
    {
        Hud().AddToPopupQ(Popup(engine::Ref<engine::Object>(panel), isShown, stops));
    }
};

// The whole life of one record, pass by pass: the queue looks at its head every 0.5 s from the HUD's start.
TEST_F(PopupQueue, OpensAQueuedPanelAtThePassAndDropsItAtThePassAfterItCloses)
{
    StartedHud();
    engine::Object& panel = MakePanel("DayFinishPanel");
    RunTo(0.2);
    Queue(panel, false, true);
    EXPECT_FALSE(Hud().HasPopup()) << "only a pass of the queue writes HasPopup";

    RunTo(0.49);
    EXPECT_FALSE(panel.ActiveSelf()) << "nothing opens between passes";
    RunTo(0.5);
    EXPECT_TRUE(panel.ActiveSelf()) << "the pass at 0.5 s opens the head";
    EXPECT_TRUE(Hud().HasPopup());
    EXPECT_TRUE(Hud().popupQ.front().isShown);

    // Closing at 2.2 s falls between the passes at 2.0 and 2.5 s, which lets the two delays be
    // told apart. The pass at 2.5 s still finds a record before it removes it, so HasPopup stays
    // true; the pass at 3.0 s finds none.
    RunTo(2.2);
    panel.SetActive(false); // The player closes it.
    RunTo(2.49);
    EXPECT_EQ(Hud().popupQ.size(), 1u) << "the record stays until the next pass";
    RunTo(2.5);
    EXPECT_TRUE(Hud().popupQ.empty()) << "the pass at 2.5 s removes the closed panel's record";
    EXPECT_TRUE(Hud().HasPopup()) << "HasPopup lags the queue by one pass";
    RunTo(2.99);
    EXPECT_TRUE(Hud().HasPopup());
    RunTo(3.0);
    EXPECT_FALSE(Hud().HasPopup());
    EXPECT_FALSE(panel.ActiveSelf()) << "a closed panel is not opened again";
}

TEST_F(PopupQueue, OpensPanelsQueuedUnshownOneAtATimeInOrder)
{
    StartedHud();
    engine::Object& first = MakePanel("First");
    engine::Object& second = MakePanel("Second");
    Queue(first, false, true);
    Queue(second, false, true);
    RunTo(0.5);
    EXPECT_TRUE(first.ActiveSelf());
    EXPECT_FALSE(second.ActiveSelf());
    RunTo(1.2);
    // Closed at 1.2 s, the first panel loses its record at 1.5 s. Removing a record uses up that
    // pass, so the second panel has to wait for the one at 2.0 s.
    first.SetActive(false);
    RunTo(1.5);
    EXPECT_FALSE(second.ActiveSelf()) << "the pass that removes the first record opens nothing";
    RunTo(1.99);
    EXPECT_FALSE(second.ActiveSelf());
    RunTo(2.0);
    EXPECT_TRUE(second.ActiveSelf()) << "the next record is looked at 0.5 s after the removal";
}

TEST_F(PopupQueue, PassesOnceASecondAndOpensNothingWhileACameraTourIsQueued)
{
    engine::Object& sight = W().CreateObject("TourStop");
    // The stop goes in before the HUD starts, so the pass at 0 s already finds a tour and waits a
    // full second. Added later, it would be missed by that pass and the next would come at 0.5 s,
    // shifting the times below.
    game::ZoomManager::Instance()->zoomArray.emplace_back(sight);
    StartedHud();
    // The camera stays at the stop (its flight takes 0.5 s) until the test clears the queue.
    game::ZoomManager::Instance()->PauseTime = 60.0f;
    engine::Object& panel = MakePanel("CleanBotPanel");
    RunTo(0.2);
    Queue(panel, false, true);
    RunTo(2.3);
    EXPECT_FALSE(panel.ActiveSelf()) << "nothing opens under a tour";
    EXPECT_FALSE(Hud().HasPopup()) << "HasPopup keeps its last value under a tour";
    // Ending the tour does not bring the next pass forward: the one at 2 s has already set a wait
    // of one second, so the queue looks again at 3 s.
    game::ZoomManager::Instance()->zoomArray.clear();
    RunTo(2.99);
    EXPECT_FALSE(panel.ActiveSelf()) << "the passes under the tour came at 0, 1 and 2 s";
    RunTo(3.0);
    EXPECT_TRUE(panel.ActiveSelf()) << "the first pass that finds the tour over opens the panel";
    EXPECT_TRUE(Hud().HasPopup());
}

TEST_F(PopupQueue, AShownPanelClosedBeforeItsTurnIsDroppedWithoutOpening)
{
    StartedHud();
    engine::Object& blocker = MakePanel("Blocker");
    engine::Object& settings = MakePanel("Settings");
    Queue(blocker, false, true);
    RunTo(0.5);
    settings.SetActive(true);
    // The caller opened this panel itself, hence true. Were it queued with false, the queue would
    // take the closed panel for one still waiting and open it at its turn.
    Queue(settings, true, true);
    RunTo(0.7);
    settings.SetActive(false); // Closed while the blocker still heads the queue.
    RunTo(0.9);
    blocker.SetActive(false);
    RunTo(1.0);
    EXPECT_EQ(Hud().popupQ.size(), 1u);
    RunTo(1.5);
    EXPECT_TRUE(Hud().popupQ.empty()) << "the closed panel's record goes when it reaches the head";
    EXPECT_FALSE(settings.ActiveSelf()) << "and its panel is not opened";
}

TEST_F(PopupQueue, DropsDestroyedPanelsEmptyRecordsAndPanelsHeldHiddenByTheirParent)
{
    StartedHud();
    engine::Object& ticket = MakePanel("TicketPanel");
    engine::Object& hidden = W().CreateObject("ClosedGroup");
    hidden.SetActive(false);
    engine::Object& inside = W().CreateObject("InsidePanel", &hidden);
    // The panel's own flag starts off, so when ActiveSelf turns true at 2.0 s it is the queue that
    // set it.
    inside.SetActive(false);
    Queue(ticket, false, true);
    Hud().AddToPopupQ(Popup(engine::Ref<engine::Object>(), false, true));
    // The three records take the passes in turn: the ticket opens at 0.5 s and goes at 1.0 s, the
    // empty record goes at 1.5 s, and this one opens at 2.0 s and goes at 2.5 s.
    Queue(inside, false, true);
    RunTo(0.5);
    ASSERT_TRUE(ticket.ActiveSelf());
    W().Destroy(ticket); // Some panels destroy themselves when closed.
    RunTo(1.0);
    EXPECT_EQ(Hud().popupQ.size(), 2u) << "the destroyed panel counts as closed";
    RunTo(1.5);
    EXPECT_EQ(Hud().popupQ.size(), 1u) << "an empty record is dropped";
    RunTo(2.0);
    EXPECT_TRUE(inside.ActiveSelf()) << "the queue activates the panel";
    EXPECT_FALSE(inside.ActiveInHierarchy());
    RunTo(2.5);
    EXPECT_TRUE(Hud().popupQ.empty()) << "a panel its parent keeps hidden counts as closed";
}

// Only the record at the head decides; the records behind it do not hold the player.
TEST_F(PopupQueue, StopPlayerMovementFollowsTheHeadRecordOnly)
{
    StartedHud();
    engine::Object& delivery = MakePanel("DeliveryCustomerPanel");
    engine::Object& upgrade = MakePanel("UpgradePanel");
    delivery.SetActive(true);
    Queue(delivery, true, false);
    upgrade.SetActive(true);
    Queue(upgrade, true, true);
    EXPECT_FALSE(Hud().StopPlayerMovement()) << "no pass has seen the queue yet";
    RunTo(0.5);
    EXPECT_TRUE(Hud().HasPopup());
    EXPECT_FALSE(Hud().StopPlayerMovement()) << "the head does not stop the player, whatever waits behind it";
    // The pass at 1.0 s removes this record, and StopPlayerMovement answers from the new head at
    // once, without waiting for another pass. At 1.5 s it likewise turns false with the emptied
    // queue while HasPopup is still true.
    delivery.SetActive(false);
    RunTo(1.0);
    EXPECT_TRUE(Hud().StopPlayerMovement()) << "the stopping record now heads the queue";
    upgrade.SetActive(false);
    RunTo(1.5);
    EXPECT_FALSE(Hud().StopPlayerMovement()) << "the queue is empty, though HasPopup still lags";
    EXPECT_TRUE(Hud().HasPopup());
}

TEST_F(PopupQueue, AReQueuedOpenPanelOpensAgainOnlyAfterItCloses)
{
    StartedHud();
    engine::Object& panel = MakePanel("Offer");
    panel.SetActive(true);
    Queue(panel, false, true);
    // Two passes, at 0.5 and 1.0 s, meet the open panel and neither marks the record as shown.
    // That is why closing the panel leads to an opening at 1.5 s and not to the record being
    // dropped.
    RunTo(1.0);
    EXPECT_FALSE(Hud().popupQ.front().isShown) << "an open panel at the head is left alone";
    panel.SetActive(false);
    RunTo(1.5);
    EXPECT_TRUE(panel.ActiveSelf()) << "once closed, the queue opens it once more";
    EXPECT_EQ(Hud().popupQ.size(), 1u);
}

// A panel waiting to open, or open, is not queued again; once closed it may be queued anew at once.
TEST_F(PopupQueue, APanelWaitingOrOpenIsQueuedOnceAndAgainOnlyAfterItCloses)
{
    StartedHud();
    engine::Object& panel = MakePanel("NightInstantCleanPanel");
    engine::Object& other = MakePanel("DayStartPanel");
    Queue(panel, false, true);
    Queue(other, false, true);
    Queue(panel, false, true);
    EXPECT_EQ(Hud().popupQ.size(), 2u) << "the second offer of a waiting panel is refused";
    RunTo(0.5);
    ASSERT_TRUE(panel.ActiveSelf());
    Queue(panel, false, true);
    EXPECT_EQ(Hud().popupQ.size(), 2u) << "nor is an open one queued again";
    panel.SetActive(false); // The player closes it; its record waits for the next pass.
    // The old record is marked shown and its panel is inactive, so it no longer blocks a new
    // offer. The queue now holds the finished record, the other panel and the new record, in that
    // order.
    Queue(panel, false, true);
    EXPECT_EQ(Hud().popupQ.size(), 3u) << "a closed panel may be offered again";
    RunTo(1.5); // 1.0 drops the closed record, 1.5 opens the next head.
    EXPECT_TRUE(other.ActiveSelf()) << "the other panel's turn comes first";
    EXPECT_FALSE(panel.ActiveSelf());
}

} // namespace
