/*
 * Runs a dirty zone through its life in a simulated world: pieces are strewn, the player gets a
 * vacuum on entry, and the zone completes once few pieces are left or an instant clean is granted.
 * Build assembles the scene; the tests then move the player, destroy pieces or set flags, and let
 * simulated time pass before they look at the result. What a zone finds saved at load has to be in
 * the preferences before Build. The zone, the player's stack manager, the game manager and the
 * preferences share the outcome, so one completion is checked in several places.
 */
#include "cleaning/DirtyZone.h"

#include <gtest/gtest.h>

#include <cmath>

#include "cleaning/CleanZoneInstantlyPanel.h"
#include "cleaning/TrashBuilder.h"
#include "cleaning/VacuumMagnet.h"
#include "core/GameManager.h"
#include "core/PlayerPrefsManager.h"
#include "core/RemoteConfigManager.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "floor/blocks/Block.h"
#include "floor/stacks/StackManager.h"
#include "floor/stacks/VaccumObi.h"
#include "tests/support/TestWorld.h"

namespace {

using game::DirtyZone;

// A zone of 20 x 20 units around the origin whose spawner strews its pieces over a 10 x 10 dirt plane, a block
// whose buy point it offers when done, and a player standing outside it (at x = 30) with a back stack and a hold
// point for the hose. The vacuum's stand is at the zone's edge.
class DirtyZoneTest : public testing_support::WorldTest {
protected:
    // Makes the whole scene between BeginBuild and EndBuild, so that the references set on the
    // zone, spawner and stack are in place when the scene starts. A second call needs a fresh
    // world, which the table-driven test gets with TearDown and SetUp.
    void Build(int trashCount = 100, int zoneNumber = 2, bool spawnerActive = true)
    {
        W().BeginBuild();
        engine::Object& services = W().CreateObject("Services");
        services.AddComponent<game::PlayerPrefsManager>();
        services.AddComponent<game::RemoteConfigManager>();
        W().CreateObject("GameManager").AddComponent<game::GameManager>();

        player = &W().CreateObject("Player");
        player->SetPosition({ 30.0f, 0.0f, 0.0f });
        // The tagged trigger volume is a child of the player, so moving the player carries it into
        // and out of the zone.
        engine::Object& root = W().CreateObject("Root", player);
        root.SetTag("PlayerRoot");
        root.AddComponent<engine::SphereCollider>().SetTrigger(true);
        hold = &W().CreateObject("Hold", player);
        hold->SetLocalPosition({ 0.0f, 1.0f, 0.0f });
        game::StackManager& stack = W().CreateObject("BackStack", player).AddComponent<game::StackManager>();
        stack.vacuumParent = engine::Ref<engine::Object>(*hold);

        engine::Object& tableObject = W().CreateObject("R1_TestZoneTable");
        next = &tableObject.AddComponent<game::Block>();

        engine::Object& zoneObject = W().CreateObject("Zone");
        engine::BoxCollider& volume = zoneObject.AddComponent<engine::BoxCollider>();
        volume.SetTrigger(true);
        // Centred on the origin, this reaches 10 units each way on x and z: Enter's (8, 8) lies
        // inside, the starting x = 30 outside.
        volume.SetSize({ 20.0f, 2.0f, 20.0f });
        clutter = &W().CreateObject("Clutter", &zoneObject);
        engine::Object& plane = W().CreateObject("DirtPlane", clutter);
        plane.visual.size = { 10.0f, 0.02f, 10.0f };
        engine::MeshRenderer& surface = plane.AddComponent<engine::MeshRenderer>();
        engine::Object& trashObject = W().CreateObject("Trash", clutter);
        // Switched off before the spawner component is added, so an inactive spawner is inactive
        // from its first moment.
        trashObject.SetActive(spawnerActive);
        spawner = &trashObject.AddComponent<game::TrashBuilder>();
        spawner->trashes = { engine::TemplateRef("LooseTrash") };
        spawner->spawnArea = engine::Ref<engine::MeshRenderer>(surface);
        spawner->trashCount = trashCount;
        engine::Object& stars = W().CreateObject("Stars", &zoneObject);
        stars.AddComponent<engine::ParticleSystem>();
        stand = &W().CreateObject("VacuumStand", &zoneObject);
        stand->SetLocalPosition({ -9.0f, 0.0f, -9.0f });
        hose = &W().CreateObject("Hose", stand);
        head = &W().CreateObject("Head", hose);
        engine::SphereCollider& magnet = head->AddComponent<engine::SphereCollider>();
        magnet.SetTrigger(true);
        // The magnet starts off; the hand-over test relies on this to see that taking the vacuum
        // switches it on.
        magnet.SetEnabled(false);
        head->AddComponent<game::VacuumMagnet>();
        game::VaccumObi& obi = hose->AddComponent<game::VaccumObi>();
        obi.vacuumObject = engine::Ref<engine::Object>(*head);

        zone = &zoneObject.AddComponent<DirtyZone>();
        zone->restaurantName = game::RestaurantName::Restaurant1;
        zone->zoneNumber = zoneNumber;
        zone->content = engine::Ref<engine::Object>(*clutter);
        zone->nextBlock = engine::Ref<game::Block>(*next);
        zone->starFX = engine::Ref<engine::ParticleSystem>(*stars.GetComponent<engine::ParticleSystem>());
        zone->vaccumObi = engine::Ref<game::VaccumObi>(obi);
        zone->vacuumObject = engine::Ref<engine::Object>(*head);
        zone->vacuumParent = engine::Ref<engine::Object>(*stand);
        zone->trashParent = engine::Ref<game::TrashBuilder>(*spawner);
        W().EndBuild();
        // Tests count pieces and query the zone straight after Build, so the started scene gets a
        // moment to run first.
        RunFor(0.05);
    }

    game::StackManager& Stack() { return *game::StackManager::Instance(); }
    // Moving the player changes nothing by itself: the short run lets the world notice the new
    // overlap before a test asserts.
    void Enter() { player->SetPosition({ 8.0f, 0.0f, 8.0f }); RunFor(0.05); }
    void Leave() { player->SetPosition({ 30.0f, 0.0f, 0.0f }); RunFor(0.05); }
    // The pieces the vacuum would have taken, from the first on, until `left` lie there.
    void VacuumDownTo(int left)
    {
        // With 100 pieces and left = 10 the first 90 are destroyed. If no more than `left` lie
        // there, none is.
        int count = static_cast<int>(spawner->GetObject().ChildCount());
        for (engine::Object* piece : spawner->GetObject().Children()) {
            if (count <= left)
                break;
            W().Destroy(*piece);
            --count;
        }
    }
    // Gives "Restaurant1_Z2_Done" for zone 2. The restaurant part is fixed because Build puts the
    // zone in Restaurant1.
    std::string DoneKey() const { return "Restaurant1_Z" + std::to_string(zone->zoneNumber) + "_Done"; }

    // The world owns these objects; Build fills the pointers anew. When a zone completes, its
    // clutter is destroyed together with the spawner below it, so `clutter` and `spawner` must not
    // be used after that. Tests ask zone->content instead, which then reads null.
    engine::Object* player = nullptr;
    engine::Object* hold = nullptr;
    engine::Object* clutter = nullptr;
    engine::Object* stand = nullptr;
    engine::Object* hose = nullptr;
    engine::Object* head = nullptr;
    game::Block* next = nullptr;
    game::TrashBuilder* spawner = nullptr;
    DirtyZone* zone = nullptr;
};

// The 10 x 10 plane reaches 5 units from the origin, and a margin of 0.1 leaves 4.9. The extra
// 1e-4 absorbs float rounding.
TEST_F(DirtyZoneTest, StrewsItsPiecesWithinTheMarginOfTheArea)
{
    Build();
    ASSERT_EQ(spawner->TrashLeft(), 100);
    for (const engine::Object* piece : spawner->GetObject().Children()) {
        const engine::Vec3 at = piece->Position();
        EXPECT_LE(std::abs(at.x), 4.9f + 1e-4f);
        EXPECT_LE(std::abs(at.z), 4.9f + 1e-4f);
        EXPECT_NEAR(at.y, 0.1f, 1e-4f);
    }
}

TEST_F(DirtyZoneTest, ReadyWithNineOfAHundredLeftThenDoneThreeSecondsLater)
{
    Build();
    Enter();
    ASSERT_TRUE(Stack().IsVacuumEnabled);
    VacuumDownTo(10);
    // Longer than the 3 s wait, so a zone that wrongly took 10 pieces as ready would be done by
    // now.
    RunFor(5.0);
    EXPECT_FALSE(zone->IsDone()) << "10 of 100 is not below a tenth";
    VacuumDownTo(9);
    RunFor(2.9);
    EXPECT_FALSE(zone->IsDone()) << "the zone waits 3 s once ready";
    // Now 4.1 s since the ninth-piece mark: the 3 s wait plus room for a readiness check that
    // comes up to a second late.
    RunFor(1.2);
    ASSERT_TRUE(zone->IsDone());
    EXPECT_EQ(prefs->GetInt(DoneKey()), 2) << "the zone number itself is stored";
    EXPECT_FALSE(game::GameManager::Instance.Get()->CurrentAreaDirtyIsDone) << "only zone 1 opens the restaurant";
    EXPECT_FALSE(zone->GetObject().GetComponent<engine::BoxCollider>()->IsEnabled());

    RunFor(1.0);
    EXPECT_EQ(zone->content.Get(), nullptr) << "the clutter goes 1 s after completion";
    EXPECT_TRUE(next->IsBuilderUnlocked());
    EXPECT_FALSE(Stack().IsVacuumEnabled);
    EXPECT_FALSE(hose->ActiveSelf()) << "the hose is put away";
    EXPECT_TRUE(Stack().InCleaningMode) << "still finishing";
    // The cleaning mode outlasts the vacuum by about 10 s, so it has to be checked separately from
    // IsVacuumEnabled.
    RunFor(10.2);
    EXPECT_FALSE(Stack().InCleaningMode);
}

TEST_F(DirtyZoneTest, ReadinessByTheTrashLeft)
{
    struct Case {
        const char* name;
        int strewn;
        int left;
        bool spawnerActive;
        bool ready;
    };
    // With 0 or -5 strewn there is no share to compute, yet the zone must count as ready. The
    // inactive spawner also has 0 pieces but must not, so an empty floor alone does not decide it.
    const Case cases[] = {
        { "all there", 100, 100, true, false },
        { "a tenth left", 100, 10, true, false },
        { "below a tenth", 100, 9, true, true },
        { "nothing to strew", 0, 0, true, true },
        { "a negative count", -5, 0, true, true },
        { "an inactive spawner", 100, 0, false, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own world and preferences. The pair also keeps the framework's
        // closing TearDown matched with a SetUp.
        TearDown();
        SetUp();
        Build(c.strewn, 2, c.spawnerActive);
        VacuumDownTo(c.left);
        EXPECT_EQ(zone->IsReadyByTrash(), c.ready);
    }
}

TEST_F(DirtyZoneTest, InstantCleanCompletesAtTheNextCheckAndZoneOneOpensTheRestaurant)
{
    Build(100, 1);
    Enter();
    engine::Object& panelObject = W().CreateObject("Panel");
    game::CleanZoneInstantlyPanel& panel = panelObject.AddComponent<game::CleanZoneInstantlyPanel>();
    panel.dirtyZone = engine::Ref<DirtyZone>(*zone);

    // No ticket and no ad to show: nothing is granted and the popup stays.
    sdk->GetAds().SetAvailability(engine::AdKind::Rewarded, engine::AdAvailability::Never());
    panel.CleanInstantly();
    // Two seconds cover at least one check of the zone, so a clean granted by mistake would show.
    RunFor(2.0);
    EXPECT_FALSE(zone->InstantClean());
    EXPECT_TRUE(panelObject.ActiveSelf());

    // One ticket is now there to spend: the panel takes it (1 to 0), hides itself and only flags
    // the zone. Completion is left to the zone's own next check.
    game::GameManager::Instance.Get()->SetSkipItAmount(1);
    panel.CleanInstantly();
    EXPECT_EQ(game::GameManager::Instance.Get()->SkipItAmount(), 0);
    EXPECT_FALSE(panelObject.ActiveSelf());
    ASSERT_TRUE(zone->InstantClean());
    // Enough for one check but well short of 3 s, which tells an instant clean from an ordinary
    // one.
    RunFor(1.05);
    EXPECT_TRUE(zone->IsDone()) << "no 3-s wait after an instant clean";
    EXPECT_EQ(spawner->TrashLeft(), 100) << "the pieces still lie there";
    EXPECT_TRUE(game::GameManager::Instance.Get()->CurrentAreaDirtyIsDone);
    EXPECT_EQ(prefs->GetInt("Restaurant1_Z1_Done"), 1);
    RunFor(1.0);
    EXPECT_EQ(zone->content.Get(), nullptr) << "the pieces went with the clutter";
}

TEST_F(DirtyZoneTest, AZoneDoneAtLoadDropsItsClutterAndOffersTheNextBlockAgain)
{
    // Written before Build because the zone reads it as the scene starts. The value is the zone
    // number, as a completion stores it.
    prefs->SetInt("Restaurant1_Z2_Done", 2);
    Build();
    EXPECT_TRUE(zone->IsDone());
    EXPECT_EQ(zone->content.Get(), nullptr);
    EXPECT_TRUE(next->IsBuilderUnlocked());
    Enter();
    EXPECT_FALSE(Stack().IsVacuumEnabled) << "a done zone hands out nothing";
}

TEST_F(DirtyZoneTest, VacuumIsHandedOverOnEntryAndBackOnExitButNeverOverAnotherTool)
{
    Build();
    Enter();
    EXPECT_TRUE(Stack().IsVacuumEnabled);
    EXPECT_TRUE(Stack().InCleaningMode);
    EXPECT_EQ(hose->Parent(), hold);
    // While carried, the head is detached from the hose; on return it must be its child again, or
    // moving the hose would leave it behind.
    EXPECT_NE(head->Parent(), hose) << "the head hangs free on the hose";
    EXPECT_TRUE(head->GetComponent<engine::SphereCollider>()->IsEnabled()) << "the magnet is on";
    Leave();
    EXPECT_FALSE(Stack().IsVacuumEnabled);
    EXPECT_FALSE(Stack().InCleaningMode);
    EXPECT_EQ(hose->Parent(), stand);
    EXPECT_EQ(head->Parent(), hose);
    EXPECT_TRUE(hose->ActiveSelf()) << "walking out leaves the hose at its stand";
    Enter();
    EXPECT_TRUE(Stack().IsVacuumEnabled) << "walking in again gives it again";
    Leave();

    // The player holds the floor washer: the zone gives nothing and, walking out, takes nothing.
    Stack().InCleaningMode = true;
    // Both flags are set by hand to stand for a washer in use. The zone may clear the cleaning
    // mode only if it gave the vacuum itself, hence the HoldsVacuum check.
    Stack().IsWashingEnabled = true;
    Enter();
    EXPECT_FALSE(Stack().IsVacuumEnabled);
    EXPECT_FALSE(zone->HoldsVacuum());
    Leave();
    EXPECT_TRUE(Stack().InCleaningMode);
    EXPECT_TRUE(Stack().IsWashingEnabled);
}

// A zone finishing while the player is elsewhere with another tool leaves that tool alone.
TEST_F(DirtyZoneTest, CompletionLeavesAnotherToolAlone)
{
    Build();
    Stack().InCleaningMode = true;
    zone->SetInstantClean(true);
    // Covers the full ending: about 1 s to the next check, 1 s until the clutter goes and some 10
    // s of finishing, after which the cleaning mode would be cleared.
    RunFor(12.5);
    ASSERT_TRUE(zone->IsDone());
    EXPECT_TRUE(Stack().InCleaningMode);
}

} // namespace
