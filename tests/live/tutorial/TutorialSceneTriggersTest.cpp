#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Popup.h"
#include "core/RemoteConfigManager.h"
#include "core/UIManager.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/customers/CustomerManager.h"
#include "live/tutorial/CharacterSelection.h"
#include "live/tutorial/MapTutorialWithDelay.h"
#include "live/tutorial/ServiceCustomerManually.h"
#include "live/tutorial/TutPanel.h"
#include "live/tutorial/TutorialCollider.h"
#include "live/tutorial/TutorialManager.h"
#include "live/tutorial/TutorialManager_back.h"
#include "live/tutorial/TutorialVersion2Handler.h"
#include "tests/floor/CustomerTestWorld.h"
#include "tests/support/TestWorld.h"

namespace {

// The flags of a volume, as a scene sets them.
struct VolumeSetup {
    bool destroyOnPlayerEnter = false;
    bool destroyOnPlayerExit = false;
    bool destroyOnCustomerEnter = false;
    bool destroyOnCustomerExit = false;
    bool StepPlusCustomerEnter = false;
    bool StepPlusCustomerExit = false;
    int minTutorialStep = 0;
};

class TutorialVolume : public testing_support::WorldTest {
protected:
    // A scene with a tutorial at that step (none with -1) and one volume at the origin.
    game::TutorialCollider& Build(int step, VolumeSetup setup = {})
    {
        if (step >= 0) {
            prefs->SetInt("TutStep", step);
            tutorial = &W().CreateObject("Tutorial").AddComponent<game::TutorialManager>();
        }
        W().BeginBuild();
        engine::Object& o = W().CreateObject("Volume");
        o.SetPosition({ 0, 0, 0 });
        o.AddComponent<engine::SphereCollider>().SetTrigger(true);
        game::TutorialCollider& volume = o.AddComponent<game::TutorialCollider>();
        volume.destroyOnPlayerEnter = setup.destroyOnPlayerEnter;
        volume.destroyOnPlayerExit = setup.destroyOnPlayerExit;
        volume.destroyOnCustomerEnter = setup.destroyOnCustomerEnter;
        volume.destroyOnCustomerExit = setup.destroyOnCustomerExit;
        volume.StepPlusCustomerEnter = setup.StepPlusCustomerEnter;
        volume.StepPlusCustomerExit = setup.StepPlusCustomerExit;
        volume.minTutorialStep = setup.minTutorialStep;
        W().EndBuild();
        W().Step();
        return volume;
    }
    // A body with that tag, far away; Walk moves it into the volume or out again (the contact follows at the next
    // physics step).
    engine::Object& Body(const char* tag)
    {
        engine::Object& body = W().CreateObject(std::string(tag) + "Body");
        body.SetTag(tag);
        body.SetPosition(kAway);
        body.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        return body;
    }
    void In(engine::Object& body)
    {
        body.SetPosition({ 0, 0, 0 });
        RunFor(0.05);
    }
    void Out(engine::Object& body)
    {
        body.SetPosition(kAway);
        RunFor(0.05);
    }
    bool VolumeAlive() { return W().FindByName("Volume") != nullptr; }
    int SavedStep() { return prefs->GetInt("TutStep", -1); }

    static constexpr engine::Vec3 kAway { 0, 0, -40 };
    game::TutorialManager* tutorial = nullptr;
};

// A volume for a step already passed hides itself when it first becomes active; one for the current step stays.
TEST_F(TutorialVolume, AVolumeOfAPassedStepHidesItselfWhenCreated)
{
    struct Case {
        int step;
        bool shown;
    };
    for (const Case c : { Case { 4, false }, Case { 3, true }, Case { 2, true } }) {
        SCOPED_TRACE("created at step " + std::to_string(c.step));
        TearDown();
        SetUp();
        VolumeSetup setup;
        setup.minTutorialStep = 3;
        game::TutorialCollider& volume = Build(c.step, setup);
        EXPECT_EQ(volume.GetObject().ActiveSelf(), c.shown);
    }
}

// The player's contact always raises the step; the flags choose only what customers do and whether the volume goes.
TEST_F(TutorialVolume, ContactsRaiseTheStepAsTheVolumeIsSet)
{
    {
        SCOPED_TRACE("a player walking through a volume that stays raises the step every time");
        Build(0);
        engine::Object& player = Body("Player");
        for (int i = 0; i < 3; ++i) {
            In(player);
            Out(player);
        }
        EXPECT_EQ(SavedStep(), 3);
        EXPECT_TRUE(VolumeAlive());
    }
    {
        SCOPED_TRACE("a customer destroying a volume that does not count customers");
        TearDown();
        SetUp();
        VolumeSetup setup;
        setup.destroyOnCustomerEnter = true;
        setup.minTutorialStep = 3;
        game::TutorialCollider& volume = Build(3, setup);
        // The loop points at it as the step's volume: after it has gone the loop passes over it.
        tutorial->firstBlockTutCollider = engine::Ref<game::TutorialCollider>(volume);
        engine::Object& customer = Body("Customer");
        In(customer);
        EXPECT_FALSE(VolumeAlive());
        EXPECT_EQ(SavedStep(), 3) << "no step for this customer";
        RunFor(2.0);
        EXPECT_EQ(tutorial->firstBlockTutCollider.Get(), nullptr);
        EXPECT_EQ(tutorial->Step(), 3);
    }
    {
        SCOPED_TRACE("customers counted on the way in and out; the player leaving changes nothing");
        TearDown();
        SetUp();
        VolumeSetup setup;
        setup.StepPlusCustomerEnter = true;
        setup.StepPlusCustomerExit = true;
        setup.destroyOnPlayerExit = true;
        setup.minTutorialStep = 2;
        Build(2, setup);
        engine::Object& customer = Body("Customer");
        In(customer);
        Out(customer);
        EXPECT_EQ(SavedStep(), 4);
        engine::Object& other = Body("Untagged");
        In(other);
        EXPECT_EQ(SavedStep(), 4) << "other tags are ignored";
        engine::Object& player = Body("Player");
        In(player);
        EXPECT_EQ(SavedStep(), 5);
        Out(player);
        EXPECT_EQ(SavedStep(), 5);
        EXPECT_FALSE(VolumeAlive()) << "destroyed as the player left";
    }
    {
        SCOPED_TRACE("without a tutorial nothing happens");
        TearDown();
        SetUp();
        VolumeSetup setup;
        setup.destroyOnPlayerEnter = true;
        Build(-1, setup);
        engine::Object& player = Body("Player");
        In(player);
        EXPECT_TRUE(VolumeAlive());
        EXPECT_EQ(SavedStep(), -1);
    }
}

// The two versions of the guide: the switch keeps one of them, all of its objects shown, and the other is gone.
TEST_F(TutorialVolume, TheVersionSwitchKeepsOneVersionOfTheGuide)
{
    for (const bool secondVersion : { false, true }) {
        SCOPED_TRACE(secondVersion ? "second version" : "original version");
        TearDown();
        SetUp();
        remote->SetValue("B_SHOW_TUTORIAL_VERSION2", secondVersion);
        W().BeginBuild();
        engine::Object& root = W().CreateObject("Guide");
        game::TutorialVersion2Handler& handler = root.AddComponent<game::TutorialVersion2Handler>();
        for (const char* name : { "Original1", "Original2", "New1", "New2" }) {
            engine::Object& o = W().CreateObject(name, &root);
            o.SetActive(false);
            (name[0] == 'O' ? handler.originalTutObjects : handler.newTutObjects).emplace_back(o);
        }
        W().EndBuild();
        W().Step();
        std::vector<std::string> left;
        for (engine::Object* child : root.Children())
            left.push_back(child->Name() + (child->ActiveSelf() ? " shown" : " hidden"));
        const std::vector<std::string> expected = secondVersion
            ? std::vector<std::string> { "New1 shown", "New2 shown" }
            : std::vector<std::string> { "Original1 shown", "Original2 shown" };
        EXPECT_EQ(left, expected);
    }
}

// Seating by hand at the cash desk: only the player standing in the volume seats customers, one at a time as
// tables free up; a customer waiting inside it seats nobody.
class ServingByHand : public floor_tests::CustomerFloorTest {
protected:
    engine::Object& Volume()
    {
        engine::Object& o = W().CreateObject("ServeCustomers");
        o.SetPosition({ 20, 0, 20 });
        o.AddComponent<engine::SphereCollider>().SetTrigger(true);
        o.GetComponent<engine::SphereCollider>()->SetRadius(1.0f);
        o.AddComponent<game::ServiceCustomerManually>();
        return o;
    }
    engine::Object& Body(const char* tag)
    {
        engine::Object& body = W().CreateObject(std::string(tag) + "Body");
        body.SetTag(tag);
        body.SetPosition({ 20, 0, -40 });
        body.AddComponent<engine::SphereCollider>().SetRadius(0.3f);
        return body;
    }
    int Waiting() { return static_cast<int>(Manager().Line(game::FoodType::Burger).size()); }
};

TEST_F(ServingByHand, OnlyThePlayerInTheVolumeSeatsTheHeadOfTheLine)
{
    Build({ "FixtureTable2" });
    // The cashier is a post not bought yet, so the line waits for the player.
    Manager().cashier = engine::Ref<game::Block>(Table("FixtureTable4"));
    Volume();
    W().Step();
    ASSERT_TRUE(RunUntil(30.0, [&] { return CountStatus(game::Customer::Status::InQ) == 2; }));
    RunFor(3.0);
    EXPECT_EQ(Waiting(), 2) << "nobody seats the line without a cashier";

    engine::Object& customer = Body("Customer");
    customer.SetPosition({ 20, 0, 20 });
    RunFor(1.0);
    EXPECT_EQ(Waiting(), 2) << "a customer staying in the volume seats nobody";

    engine::Object& player = Body("Player");
    player.SetPosition({ 20, 0, 20 });
    RunFor(0.05);
    EXPECT_EQ(Waiting(), 1) << "the head of the line goes to the free table";
    EXPECT_EQ(CountStatus(game::Customer::Status::IsGoingToTable), 1);
    RunFor(2.0);
    EXPECT_EQ(Waiting(), 1) << "the table is taken; the next waits until one is free";
}

class TutorialPanels : public testing_support::WorldTest { };

// A tutorial panel takes its turn on the popup queue each time it is enabled; the map hint and its close hand
// come 5 s and 6 s after the scene asks; the character choice saves the skin (the girl) or keeps the default (the
// boy) and closes.
TEST_F(TutorialPanels, PanelsQueueShowLateAndCloseAsTheirButtonsSay)
{
    W().BeginBuild();
    game::UIManager& hud = W().CreateObject("HUD").AddComponent<game::UIManager>();
    engine::Object& panel = W().CreateObject("HintPanel");
    panel.SetActive(false);
    engine::Object& opener = W().CreateObject("Opener");
    opener.SetActive(false);
    opener.AddComponent<game::TutPanel>().panel = engine::Ref<engine::Object>(panel);
    engine::Object& mapPanel = W().CreateObject("MapTut");
    mapPanel.SetActive(false);
    engine::Object& closeHand = W().CreateObject("CloseHand");
    closeHand.SetActive(false);
    game::MapTutorialWithDelay& map = W().CreateObject("MapHint").AddComponent<game::MapTutorialWithDelay>();
    map.mapTutPanel = engine::Ref<engine::Object>(mapPanel);
    map.closeHandTut = engine::Ref<engine::Object>(closeHand);
    W().EndBuild();
    W().Step();

    opener.SetActive(true);
    ASSERT_EQ(hud.popupQ.size(), 1u);
    EXPECT_FALSE(hud.popupQ.front().isShown);
    EXPECT_TRUE(hud.popupQ.front().stopPlayerMovement);
    RunFor(1.0);
    EXPECT_TRUE(panel.ActiveSelf()) << "the queue opens it";
    panel.SetActive(false); // The player closes it.
    RunFor(1.0);
    EXPECT_TRUE(hud.popupQ.empty());
    opener.SetActive(false);
    opener.SetActive(true);
    EXPECT_EQ(hud.popupQ.size(), 1u) << "queued again at the next enabling";

    map.ShowTutorial();
    RunFor(4.95);
    EXPECT_FALSE(mapPanel.ActiveSelf());
    RunFor(0.1);
    EXPECT_TRUE(mapPanel.ActiveSelf());
    EXPECT_FALSE(closeHand.ActiveSelf());
    RunFor(1.0);
    EXPECT_TRUE(closeHand.ActiveSelf());

    for (const bool girl : { false, true }) {
        SCOPED_TRACE(girl ? "girl" : "boy");
        engine::Object& choice = W().CreateObject("CharacterSelectionPanel");
        game::CharacterSelection& selection = choice.AddComponent<game::CharacterSelection>();
        if (girl)
            selection.OnGirlClicked();
        else
            selection.OnBoyClicked();
        EXPECT_EQ(W().FindByName("CharacterSelectionPanel"), nullptr) << "the panel closes";
        EXPECT_EQ(prefs->GetInt("SelectedSkin", 0), girl ? 1 : 0);
        W().Step();
    }
}

// The earlier six-step guide shares the saved step but reads a missing one as 1; its last step opens the third
// table's buy point and moves on.
TEST_F(TutorialPanels, TheEarlierGuideStartsAtStepOneAndOpensTheThirdTableAtStepSix)
{
    game::TutorialManager_back& fresh = W().CreateObject("OldGuide").AddComponent<game::TutorialManager_back>();
    EXPECT_EQ(fresh.Step(), 1);
    EXPECT_EQ(prefs->GetInt("TutStep", -1), 1) << "written back at once";
    fresh.OnPlayerEnter();
    EXPECT_EQ(prefs->GetInt("TutStep", -1), 2);
    W().Destroy(fresh.GetObject());
    W().Step();

    prefs->SetInt("TutStep", 6);
    W().BeginBuild();
    engine::Object& table = W().CreateObject("T_Third");
    game::Block& third = table.AddComponent<game::Block>();
    game::TutorialManager_back& guide = W().CreateObject("OldGuide").AddComponent<game::TutorialManager_back>();
    guide.thirdBlock = engine::Ref<game::Block>(third);
    W().EndBuild();
    RunFor(0.1);
    EXPECT_TRUE(third.IsBuilderUnlocked());
    EXPECT_EQ(guide.Step(), 7);
    RunFor(1.0);
    EXPECT_EQ(guide.Step(), 7) << "step 7 does nothing";
}

} // namespace
