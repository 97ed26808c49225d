/*
 * Checks the trash vacuum inside a small simulated world: the rule for what counts as loose trash,
 * the magnet that pulls trash in, the destroyer that removes it on contact, and a hint that
 * appears after a delay. The fixture builds trigger spheres, either tagged bodies that can be
 * caught or plain volumes that do the catching. The physics tests place both within reach of each
 * other, let game time run with RunFor, and look on either side of a time limit. Objects that may
 * be destroyed on the way are watched through engine::Ref, which reads as null once they are gone.
 */
#include "cleaning/VacuumMagnet.h"

#include <gtest/gtest.h>

#include "cleaning/TrashDestroyer.h"
#include "cleaning/VacuumTutForRest1.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

class VacuumPieces : public testing_support::WorldTest {
protected:
    // A body of radius 0.2 at the point, with the tag and layer given.
    engine::Object& Body(const char* name, engine::Vec3 at, const char* tag, int layer = 0, engine::Object* parent = nullptr)
    {
        engine::Object& o = W().CreateObject(name, parent);
        o.SetPosition(at);
        o.SetTag(tag);
        o.SetLayer(layer);
        // A trigger reports overlaps without pushing, and with gravity off as well the body stays
        // where it was put unless the code under test moves it.
        o.AddComponent<engine::SphereCollider>().SetTrigger(true);
        o.AddComponent<engine::Rigidbody>().useGravity = false;
        return o;
    }
    // Has no rigidbody of its own; the bodies bring one. It stays at the default position, so the
    // distance of a body is simply the length of its position vector.
    engine::Object& Volume(const char* name, float radius)
    {
        engine::Object& o = W().CreateObject(name);
        engine::SphereCollider& sphere = o.AddComponent<engine::SphereCollider>();
        sphere.SetTrigger(true);
        sphere.SetRadius(radius);
        return o;
    }
};

TEST_F(VacuumPieces, OnlyLooseTrashCountsAndNothingOfThePlayers)
{
    struct Case {
        const char* name;
        const char* tag;
        int layer;
        const char* trashTag;
        int trashLayer;
        bool accepted;
    };
    // A matching tag or a matching layer is enough, as rows one and three show. The last three
    // rows match by layer or by tag and are still refused, so the exclusion of the player's own
    // objects has to win over both matches.
    const Case cases[] = {
        { "tagged trash", "Vacuumable", 0, "Vacuumable", -1, true },
        { "untagged", "Untagged", 0, "Vacuumable", -1, false },
        { "on the trash layer", "Untagged", 9, "", 9, true },
        { "the player on the trash layer", "Player", 9, "Vacuumable", 9, false },
        { "the player's root, even if named as trash", "PlayerRoot", 0, "PlayerRoot", -1, false },
        { "the front stack", "StackFront", 9, "", 9, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Object& o = W().CreateObject(c.name);
        o.SetTag(c.tag);
        o.SetLayer(c.layer);
        EXPECT_EQ(game::IsLooseTrash(o, c.trashTag, c.trashLayer), c.accepted);
    }
}

TEST_F(VacuumPieces, MagnetPullsAndShrinksAPieceAndRemovesIt02SecondsAfterItCameInRange)
{
    W().BeginBuild();
    engine::Object& head = Volume("Head", 1.0f);
    game::VacuumMagnet& magnet = head.AddComponent<game::VacuumMagnet>();
    // All three bodies sit 0.8 from the centre of a sphere of radius 1, so each is in range and
    // only the tag can explain why one is pulled and the others are not.
    engine::Object& piece = Body("Piece", { 0.8f, 0.0f, 0.0f }, "Vacuumable");
    engine::Object& player = Body("Player", { -0.8f, 0.0f, 0.0f }, "Player");
    engine::Object& stray = Body("Stray", { 0.0f, 0.0f, 0.8f }, "Untagged");
    W().EndBuild();
    // The plain reference to the piece dangles once the magnet destroys it, so later checks for
    // its existence go through this Ref.
    engine::Ref<engine::Object> pieceRef(piece);

    RunFor(0.1);
    ASSERT_EQ(magnet.AffectedCount(), 1u) << "only the trash piece is pulled";
    ASSERT_NE(pieceRef.Get(), nullptr);
    EXPECT_LT(piece.Position().x, 0.8f) << "pulled toward the nozzle";
    EXPECT_LT(piece.LocalScale().x, 0.7f) << "shrinks by 1.05 a step";
    // Brings the total to 0.25 s, just past the 0.2 s limit, while the checks above ran at 0.1 s.
    RunFor(0.15);
    EXPECT_EQ(pieceRef.Get(), nullptr) << "gone 0.2 s after it came into range";
    EXPECT_FLOAT_EQ(player.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(player.Position().x, -0.8f);
    EXPECT_FLOAT_EQ(stray.LocalScale().x, 1.0f);
    // The destroyed piece stays listed and is skipped.
    RunFor(0.5);
    EXPECT_EQ(magnet.AffectedCount(), 1u);
}

TEST_F(VacuumPieces, DestroyerRemovesOnlyTrashAndGoesItself2SecondsAfterItsFirstCatch)
{
    W().BeginBuild();
    engine::Object& catcher = Volume("Catcher", 1.0f);
    catcher.AddComponent<game::TrashDestroyer>();
    engine::Ref<engine::Object> player(Body("Player", { 0.5f, 0.0f, 0.0f }, "Player"));
    W().EndBuild();
    engine::Ref<engine::Object> self(catcher);
    RunFor(0.05);
    EXPECT_NE(player.Get(), nullptr) << "the player walks through";
    // Longer than the 2 s lifetime, which proves that neither the start of the scene nor the
    // player's passage starts the countdown.
    RunFor(3.0);
    EXPECT_NE(self.Get(), nullptr) << "nothing caught yet";
    engine::Ref<engine::Object> piece(Body("Piece", { -0.5f, 0.0f, 0.0f }, "Vacuumable"));
    RunFor(0.05);
    EXPECT_EQ(piece.Get(), nullptr);
    // With the 0.05 s above this makes 1.95 s since the piece appeared, still short of 2 s; the
    // next 0.2 s crosses the limit.
    RunFor(1.9);
    EXPECT_NE(self.Get(), nullptr);
    RunFor(0.2);
    EXPECT_EQ(self.Get(), nullptr);
}

TEST_F(VacuumPieces, TheVacuumHintShowsUnderItsNewParentTwoSecondsIn)
{
    W().BeginBuild();
    engine::Object& hintObject = W().CreateObject("Hint");
    engine::Object& canvas = W().CreateObject("HintCanvas");
    // Starts hidden, so that finding it active later can only be the hint's doing.
    canvas.SetActive(false);
    engine::Object& parent = W().CreateObject("Nozzle");
    game::VacuumTutForRest1& hint = hintObject.AddComponent<game::VacuumTutForRest1>();
    hint.tutCanvas = engine::Ref<engine::Object>(canvas);
    hint.newParent = engine::Ref<engine::Object>(parent);
    W().EndBuild();
    // The checks bracket the two seconds: nothing shows at 1.9 s, everything does at 2.1 s.
    RunFor(1.9);
    EXPECT_FALSE(canvas.ActiveSelf());
    EXPECT_FALSE(hint.heatNearby.IsActive());
    RunFor(0.2);
    EXPECT_TRUE(canvas.ActiveSelf());
    EXPECT_TRUE(hint.heatNearby.IsActive());
    EXPECT_EQ(hintObject.Parent(), &parent);
}

} // namespace
