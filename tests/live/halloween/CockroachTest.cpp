/*
 * Builds a small world with a player, its view and a Halloween manager, then places cockroaches at
 * chosen angles and distances and checks what the view does to them. SetUp() makes the shared
 * parts and Roach() adds one cockroach under the manager's enemy parent. After that mostly time
 * drives the tests: the view looks for targets by layer, a cockroach fills while it is seen, and a
 * full fill kills it and adds a point to the saved preferences. The waits are worked out from the
 * fill rate, so a change to that rate means working them out again.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/PlayerPrefsManager.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "live/halloween/Cockroach.h"
#include "live/halloween/FieldOfView.h"
#include "live/halloween/HalloweenManager.h"
#include "tests/support/TestWorld.h"

// Cockroaches and the player's view of them, on an empty floor: the player at the origin facing +z with a view of
// radius 4 and 90 degrees, cockroaches on layer 12, walls on layer 0. The kill fill runs at 0.7 per second.
namespace {

constexpr int kEnemyLayer = 12;

class Cockroaches : public testing_support::WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        remote->SetValue("B_HALLOWEEN_EVENT_ENABLE", true);
        W().CreateObject("Saves").AddComponent<game::PlayerPrefsManager>();
        engine::Object& manager = W().CreateObject("Halloween");
        halloween = &manager.AddComponent<game::HalloweenManager>();
        halloween->enemyParent = engine::Ref<engine::Object>(W().CreateObject("Enemies", &manager));
        // Built as a scene is, so the view takes the marker's colour when it wakes.
        W().BeginBuild();
        engine::Object& player = W().CreateObject("Player");
        engine::Object& marker = W().CreateObject("KillRange", &player);
        engine::MeshRenderer& ring = marker.AddComponent<engine::MeshRenderer>();
        // The wall test expects an alpha of 0.6, so this lower start shows that the view changed
        // it. Full red and green let that test tell the marker's own colour from the enemy colour.
        ring.SetMainColor({ 1, 1, 1, 0.3f });
        // Starts hidden, so a test that finds it active knows that the view switched it on.
        marker.SetActive(false);
        view = &player.AddComponent<game::FieldOfView>();
        view->viewRadius = 4.0f;
        view->viewAngle = 90.0f;
        view->targetMask = engine::LayerBit(kEnemyLayer);
        view->obstacleMask = engine::LayerBit(0);
        view->killRange = engine::Ref<engine::MeshRenderer>(ring);
        W().EndBuild();
        W().Step();
    }
    // A cockroach `distance` ahead of the player, `degrees` to its right.
    game::Cockroach& Roach(float degrees, float distance = 3.0f, bool isTutorial = false)
    {
        // Degrees become radians, then sine gives x and cosine gives z: 44 degrees at distance 3
        // lands at about x 2.08, z 2.16, and a negative angle gives a negative x.
        const float r = degrees * 3.14159265f / 180.0f;
        engine::Object& o = W().CreateObject("Roach", halloween->enemyParent.Get());
        // Must be the layer in the view's targetMask, or the view would not pick the cockroach out
        // at any angle.
        o.SetLayer(kEnemyLayer);
        o.SetPosition({ distance * std::sin(r), 0, distance * std::cos(r) });
        o.AddComponent<engine::SphereCollider>().SetTrigger(true);
        engine::Object& fill = W().CreateObject("Fill", &o);
        game::Cockroach& roach = o.AddComponent<game::Cockroach>();
        roach.fillImage = engine::Ref<engine::Image>(fill.AddComponent<engine::Image>());
        roach.isTutorial = isTutorial;
        return roach;
    }
    int Points() { return prefs->GetInt("HLWNPNT", 0); }

    game::HalloweenManager* halloween = nullptr;
    game::FieldOfView* view = nullptr;
};

TEST_F(Cockroaches, OnlyOneWithinHalfTheViewAngleIsSeen)
{
    struct Case {
        const char* name;
        float degrees;
        float distance;
        bool seen;
    };
    // The limit is 45 degrees, half of the 90-degree view, so 44 and 46 sit just on either side of
    // it. The one behind is well within the radius, which leaves the angle as the only reason not
    // to see it.
    const Case cases[] = {
        { "44 degrees off", 44.0f, 3.0f, true },
        { "46 degrees off", 46.0f, 3.0f, false },
        { "44 degrees to the left", -44.0f, 3.0f, true },
        { "straight ahead beyond the radius", 0.0f, 4.6f, false },
        { "behind", 180.0f, 2.0f, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Cockroach& roach = Roach(c.degrees, c.distance);
        W().Step();
        W().Step();
        EXPECT_EQ(roach.IsKilling(), c.seen);
        EXPECT_EQ(view->IsEnemyInView(), c.seen);
        // IsEnemyInView() answers for the view as a whole, so a cockroach left over from the
        // 44-degree case would spoil the 46-degree one.
        W().Destroy(roach.GetObject());
        W().Step();
    }
}

TEST_F(Cockroaches, LeavingTheViewEmptiesTheFillSoTheKillStartsOverOnReturn)
{
    game::Cockroach& roach = Roach(0.0f);
    // Fills to about 0.7, seen but not yet killed.
    RunFor(1.0);
    ASSERT_TRUE(roach.IsKilling());
    roach.GetObject().SetPosition({ 0, 0, -3 }); // Behind the player.
    RunFor(0.2);
    EXPECT_FALSE(roach.IsKilling());
    EXPECT_EQ(roach.fillImage->FillAmount(), 0.0f);
    roach.GetObject().SetPosition({ 0, 0, 3 });
    // From an empty fill 1.3 s gives 0.91, just short of a kill; with the earlier 0.7 kept it
    // would be 1.61. The next 0.3 s brings it to about 1.12.
    RunFor(1.3);
    EXPECT_FALSE(roach.IsKilled()) << "1 s before and 1.3 s after would be enough without the reset";
    RunFor(0.3);
    EXPECT_TRUE(roach.IsKilled());
}

TEST_F(Cockroaches, AWallOnTheObstacleLayersHidesOneInRangeAndTheMarkerSaysSo)
{
    engine::Object& wall = W().CreateObject("Wall");
    // Halfway between the player and the cockroach at z 3, so the line of sight is cut while the
    // distance stays in range.
    wall.SetPosition({ 0, 0, 1.5f });
    wall.AddComponent<engine::BoxCollider>().SetSize({ 4, 2, 0.2f });
    game::Cockroach& roach = Roach(0.0f);
    RunFor(0.5);
    EXPECT_FALSE(roach.IsKilling());
    EXPECT_TRUE(view->IsEnemyInRange());
    EXPECT_FALSE(view->IsEnemyInView());
    engine::MeshRenderer& marker = *view->killRange.Get();
    EXPECT_TRUE(marker.GetObject().ActiveSelf()) << "shown while a cockroach lives";
    EXPECT_NEAR(marker.MainColor().a, 0.6f, 1e-6f);
    EXPECT_NEAR(marker.MainColor().r, 1.0f, 1e-6f);
    EXPECT_NEAR(marker.MainColor().g, 1.0f, 1e-6f) << "not the enemy colour";

    W().Destroy(wall);
    RunFor(0.2);
    EXPECT_TRUE(view->IsEnemyInView());
    EXPECT_NEAR(marker.MainColor().g, view->killRangeEnemyColor.g, 1e-6f);
}

TEST_F(Cockroaches, AKillGivesOnePointAndOnlyTheTutorialCockroachStartsTheSpawning)
{
    struct Case {
        const char* name;
        bool isTutorial;
        bool spawning;
    };
    const Case cases[] = { { "normal", false, false }, { "tutorial", true, true } };
    int points = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Cockroach& roach = Roach(0.0f, 3.0f, c.isTutorial);
        // The cockroach's object is destroyed during this pass, after which the plain reference
        // must not be used. The Ref can still be asked and then gives null.
        const engine::Ref<engine::Object> body(roach.GetObject());
        RunFor(1.4);
        EXPECT_FALSE(roach.IsKilled()) << "about 1.43 s in view";
        RunFor(0.05);
        EXPECT_TRUE(roach.IsKilled());
        // The strike falls at about 1.43 s and the object goes at about 1.73 s. This wait ends at
        // 1.70 s, the next one at 1.80 s.
        RunFor(0.25);
        EXPECT_NE(body.Get(), nullptr) << "gone 0.3 s after the strike";
        RunFor(0.1);
        EXPECT_EQ(body.Get(), nullptr);
        // Both cases share one save, so the total runs on: 1 after the first kill, 2 after the
        // second.
        EXPECT_EQ(Points(), ++points);
        EXPECT_EQ(halloween->IsSpawning(), c.spawning);
        RunFor(1.0);
        EXPECT_EQ(Points(), points) << "paid once";
    }
}

TEST_F(Cockroaches, WithTheSwitchOffTheViewDoesNothing)
{
    remote->SetValue("B_HALLOWEEN_EVENT_ENABLE", false);
    game::Cockroach& roach = Roach(0.0f);
    // Longer than the 1.43 s a kill takes, so a view that still worked would have shown itself by
    // now.
    RunFor(2.0);
    EXPECT_FALSE(roach.IsKilling());
    EXPECT_FALSE(view->IsEnemyInRange());
    EXPECT_FALSE(view->killRange->GetObject().ActiveSelf()) << "the marker is not updated";
}

} // namespace
