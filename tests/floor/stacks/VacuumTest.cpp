/*
 * Checks the vacuum's parts: the pile that swells as it fills and empties into a receiver, the
 * change between vacuum models, the intake that destroys loose dirt, a chain of hinged bodies and
 * a station that lends its nozzle. Each test wires its objects by hand and brings volumes together
 * by moving one of them. Contacts take effect only as frames run, so a short RunFor follows each
 * move. Calls on the pile and the curved stack, by contrast, are checked for their direct results
 * too.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "floor/player/CharacterMovement.h"
#include "floor/stacks/CurvedStack.h"
#include "floor/stacks/PileManager.h"
#include "floor/stacks/Test101.h"
#include "floor/stacks/VaccumInput.h"
#include "tests/support/FloorFixture.h"

namespace {

using floor_tests::FloorTest;

class VacuumTest : public FloorTest {
protected:
    // Builds a pile with a trigger ball and a separate centre object under which the pieces
    // gather. It is parked at z -40, away from the other objects, until a test moves it.
    game::PileManager& MakePile()
    {
        engine::Object& o = W().CreateObject("Pile");
        o.SetPosition({ 0, 0, -40 });
        engine::SphereCollider& ball = o.AddComponent<engine::SphereCollider>();
        ball.SetTrigger(true);
        game::PileManager& pile = o.AddComponent<game::PileManager>();
        engine::Object& centre = W().CreateObject("Centre", &o);
        pile.stackParent = engine::Ref<engine::Object>(centre);
        return pile;
    }

    // Adds fresh pieces without waiting for their flight, so the count is complete on return while
    // the pieces may still be moving.
    void Feed(game::PileManager& pile, int count)
    {
        for (int i = 0; i < count; ++i)
            pile.TakeTrash(MakePiece(), game::GiverType::Player);
    }
};

TEST_F(VacuumTest, PiecesSpreadWithTheSquareRootAndTheBallGrows)
{
    game::PileManager& pile = MakePile();
    std::vector<game::Trash*> made;
    for (int i = 0; i < 5; ++i) {
        made.push_back(&MakePiece());
        pile.TakeTrash(*made.back(), game::GiverType::Other);
    }
    // Runs past the flight so the local positions are final. The piece with index n rests at 0.05
    // x sqrt(n) from the centre.
    RunFor(0.25);
    EXPECT_NEAR(made[0]->GetObject().LocalPosition().Length(), 0.0f, 1e-5) << "sqrt 0 = 0";
    EXPECT_NEAR(made[4]->GetObject().LocalPosition().Length(), 0.1f, 1e-4) << "0.05 x sqrt 4";

    Feed(pile, 95);
    // Growth after piece n is 0.00005 x sqrt(n); sum of sqrt(1..100) = 671.4629...
    const double grown = 0.00005 * 671.46294710 / 5.0;
    EXPECT_NEAR(pile.GetObject().GetComponent<engine::SphereCollider>()->Radius(), 0.5 + grown, 1e-5);
    EXPECT_NEAR(pile.stackParent->LocalPosition().z, -5.0 * grown, 1e-5);
}

TEST_F(VacuumTest, EmptiesTenPiecesEveryTickIntoTheReceiver)
{
    game::PileManager& pile = MakePile();
    Feed(pile, 25);
    game::TrashBinManager& sink = MakeBin("Sink", { 10, 0, 0 });
    // The tag marks the bin as a receiver for the pile.
    sink.GetObject().SetTag("TakeObject");
    // (frame, pieces left) at each change; the first ten go in the frame of the contact.
    std::vector<std::pair<int64_t, int>> changes;
    int last = pile.GetCurrentStackCount();
    W().AddHook(engine::FramePhase::End, [&] {
        if (pile.GetCurrentStackCount() != last) {
            last = pile.GetCurrentStackCount();
            changes.emplace_back(W().FrameCount(), last);
        }
    });
    // Moving the pile onto the bin starts the contact. The 25 pieces then go 10, 10 and 5, as the
    // last tick takes just what is left.
    pile.GetObject().SetPosition({ 10, 0, 0 });
    RunFor(0.2);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0].second, 15);
    // Ticks lie two frames apart. Frames are compared with the first change, so the test does not
    // depend on when the contact is noticed.
    EXPECT_EQ(changes[1], std::make_pair(changes[0].first + 2, 5));
    EXPECT_EQ(changes[2], std::make_pair(changes[0].first + 4, 0));
    EXPECT_EQ(sink.CurrentTrashCount(), 25);
}

TEST_F(VacuumTest, TheThirdVacuumHidesTheFirstTwoAndKeepsTheSecondIntake)
{
    game::PileManager& pile = MakePile();
    engine::Object* models[3];
    engine::SphereCollider* intakes[3];
    for (int i = 0; i < 3; ++i) {
        models[i] = &W().CreateObject("Model" + std::to_string(i + 1), &pile.GetObject());
        // Only the first model and intake start active, as before any upgrade.
        models[i]->SetActive(i == 0);
        engine::Object& intake = W().CreateObject("Intake" + std::to_string(i + 1), &pile.GetObject());
        intake.SetActive(i == 0);
        intakes[i] = &intake.AddComponent<engine::SphereCollider>();
    }
    pile.vacuumeModel1 = engine::Ref<engine::Object>(*models[0]);
    pile.vacuumeModel2 = engine::Ref<engine::Object>(*models[1]);
    pile.vacuumeModel3 = engine::Ref<engine::Object>(*models[2]);
    pile.vac1Collider = engine::Ref<engine::Collider>(*intakes[0]);
    pile.vac2Collider = engine::Ref<engine::Collider>(*intakes[1]);
    pile.vac3Collider = engine::Ref<engine::Collider>(*intakes[2]);
    // The second intake starts switched off. Finding it active at the end shows that the upgrades
    // turned it on and that the third one left it running, though the second model is hidden.
    pile.EnableVac2();
    pile.EnableVac3();
    EXPECT_FALSE(models[0]->ActiveSelf());
    EXPECT_FALSE(models[1]->ActiveSelf());
    EXPECT_TRUE(models[2]->ActiveSelf());
    EXPECT_FALSE(intakes[0]->GetObject().ActiveSelf());
    EXPECT_TRUE(intakes[1]->GetObject().ActiveSelf());
    EXPECT_TRUE(intakes[2]->GetObject().ActiveSelf());
    EXPECT_EQ(pile.collectingLevel, game::TrashLevel::Level3);
}

TEST_F(VacuumTest, TheIntakeSwallowsWhatItIsMeantForAndNeverThePlayer)
{
    engine::Object& player = MakePlayer();
    player.AddComponent<game::CharacterMovement>();
    engine::Object& intake = W().CreateObject("Intake");
    intake.SetPosition({ 5, 0, 0 });
    intake.AddComponent<engine::SphereCollider>().SetTrigger(true);
    intake.AddComponent<game::VaccumInput>();

    struct Case {
        const char* name;
        const char* tag;
        bool swallowed;
    };
    for (const Case c : { Case { "dirt", "Vacuumable", true }, Case { "untagged prop", "Untagged", false },
             Case { "a bin", "TrashBin", false } }) {
        SCOPED_TRACE(c.name);
        engine::Object& thing = W().CreateObject(c.name);
        thing.SetTag(c.tag);
        thing.SetPosition({ 5, 0, 0 });
        thing.AddComponent<engine::SphereCollider>();
        engine::Ref<engine::Object> ref(thing);
        RunFor(0.05);
        EXPECT_EQ(ref.Get() == nullptr, c.swallowed);
        // Survivors are removed so the next case has the intake to itself.
        if (ref.Get() != nullptr)
            W().Destroy(thing);
    }

    // The player walks through it with its stacks and a carried piece tagged as if vacuumable.
    Back().TakeTrash(MakePiece(), game::GiverType::Other);
    // Child 0 is the piece just taken. With the tag and a collider it has what made the loose dirt
    // above vanish, so hanging under the player is what must save it.
    engine::Object& carried = *Back().GetObject().Child(0);
    carried.SetTag("Vacuumable");
    carried.AddComponent<engine::SphereCollider>();
    Place({ 5, 0, 0 });
    RunFor(0.1);
    EXPECT_FALSE(player.IsDestroyed());
    EXPECT_FALSE(Back().GetObject().IsDestroyed());
    EXPECT_FALSE(Front().GetObject().IsDestroyed());
    EXPECT_FALSE(carried.IsDestroyed()) << "what the player carries is the player's";
}

// No shipped scene carries these two (see their headers); a scene that uses them wires them up so.
TEST_F(VacuumTest, ACurvedStackHingesEachBodyToTheLastOneAndTwistsIt)
{
    engine::Object& base = W().CreateObject("Column");
    engine::Rigidbody& baseBody = base.AddComponent<engine::Rigidbody>();
    game::CurvedStack& stack = base.AddComponent<game::CurvedStack>();
    stack.curveForce = 4.0f;
    // Lets the stack start before the first body is added, so the chain begins at the column's own
    // body.
    RunFor(0.02);
    // The return type is spelled out because a lambda returning o would otherwise return a copy
    // instead of a reference. The hinge must be on the object before AddToStack, which connects it
    // during the call.
    auto link = [&](const char* name, bool hinged) -> engine::Object& {
        engine::Object& o = W().CreateObject(name);
        o.AddComponent<engine::Rigidbody>();
        if (hinged)
            o.AddComponent<engine::HingeJoint>();
        stack.AddToStack(o);
        return o;
    };
    engine::Object& first = link("First", true);
    engine::Object& loose = link("Loose", false);
    engine::Object& third = link("Third", true);

    EXPECT_EQ(first.GetComponent<engine::HingeJoint>()->connectedBody.Get(), &baseBody) << "hangs from the column";
    EXPECT_EQ(first.GetComponent<engine::Rigidbody>()->AppliedTorque(), (engine::Vec3 { 0, 4, 0 }));
    EXPECT_EQ(loose.GetComponent<engine::Rigidbody>()->AppliedTorque(), (engine::Vec3 {})) << "no hinge, no twist";
    // The chain runs column, First, Loose, Third. The unhinged body is attached to nothing itself,
    // yet the next hinge hangs from it.
    EXPECT_EQ(third.GetComponent<engine::HingeJoint>()->connectedBody.Get(), loose.GetComponent<engine::Rigidbody>())
        << "a body without a hinge still becomes the chain's end";
    // The stack remembers the last body added, and the next hinge will be connected to that one.
    EXPECT_EQ(stack.connectedRigidbody.Get(), third.GetComponent<engine::Rigidbody>());
}

TEST_F(VacuumTest, AVacuumStationLendsItsNozzleWhileThePlayerStandsInIt)
{
    engine::Object& station = W().CreateObject("Station");
    station.SetPosition({ 10, 0, 0 });
    station.AddComponent<engine::SphereCollider>().SetTrigger(true);
    game::Test101& lend = station.AddComponent<game::Test101>();
    engine::Object& nozzle = W().CreateObject("Nozzle", &station);
    engine::Object& player = MakePlayer();
    // The nozzle is hung on this tagged object when the player leaves.
    player.SetTag("PlayerRoot");
    player.AddComponent<engine::SphereCollider>().SetTrigger(true);
    engine::Object& carried = W().CreateObject("PlayerVacuum", &player);
    carried.SetActive(false);
    lend.vacObject = engine::Ref<engine::Object>(nozzle);
    lend.playerVac = engine::Ref<engine::Object>(carried);
    RunFor(0.05);

    Place({ 10, 0, 0 });
    RunFor(0.05);
    EXPECT_TRUE(carried.ActiveSelf()) << "entering shows the player's vacuum";
    EXPECT_EQ(nozzle.Parent(), nullptr) << "and frees the station's nozzle";
    // Leaving does not undo entering: the nozzle does not return to the station but ends hidden
    // under the player, next to the hidden carried vacuum.
    Away();
    RunFor(0.05);
    EXPECT_EQ(nozzle.Parent(), &player) << "leaving hangs the nozzle on the player's root";
    EXPECT_FALSE(nozzle.ActiveSelf());
    EXPECT_FALSE(carried.ActiveSelf());
}

} // namespace
