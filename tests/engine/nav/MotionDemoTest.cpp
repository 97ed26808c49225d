/*
 * Builds the motion demo scene from its content file and runs it in a test world. One test steps
 * the world for 30 seconds, watching the walkers at every step, and then checks their patrols and
 * the finished stack of boxes. The other runs it for a moment and reads components back, to see
 * that the values in the scene data reached them. Both depend on object names, positions and
 * settings in the scene file, so an edit there may need one here.
 */
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/Light.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ModelVariant.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavPatrol.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenAnimation.h"
#include "tests/support/TestWorld.h"

// The motion demo scene of content/: walkers patrol round the obstacles while boxes jump one by one onto a stack.
namespace {

using engine::Vec3;

class MotionDemo : public testing_support::WorldTest {
protected:
    // The base class goes first, as the scene is built into its world. A failed assertion in SetUp
    // keeps the test body from running, so the tests can count on a built scene.
    void SetUp() override
    {
        WorldTest::SetUp();
        const std::filesystem::path file = engine::ContentSceneSource::DefaultDirectory() / "scenes/MotionDemo.json";
        engine::Result<nlohmann::json> doc = engine::ReadContentJson(file, "content/scenes/MotionDemo.json");
        ASSERT_TRUE(doc) << doc.ErrorText();
        engine::Status built = engine::BuildScene(W(), doc.Value(), "content/scenes/MotionDemo.json", nullptr);
        ASSERT_TRUE(built) << built.ErrorText();
    }

    // Takes the names from parent to child joined by slashes, as in "Walkers/WalkerRed".
    engine::Object& Find(const char* path)
    {
        engine::Object* o = W().FindByName(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }

    // Inside the footprint of any obstacle (without the walkers' margin).
    bool InsideAnObstacle(Vec3 p)
    {
        // A rectangle on the floor; height plays no part in the check.
        struct Box {
            float x0, x1, z0, z1;
        };
        // The counter and the west table; the east table is turned 30 degrees and checked by its circle inside.
        const Box boxes[] = { { -0.5f, 0.5f, -3, 3 }, { -6, -4, -3, -1 } };
        for (const Box& b : boxes) {
            // The comparisons are strict, so a point exactly on an edge counts as outside.
            if (p.x > b.x0 && p.x < b.x1 && p.z > b.z0 && p.z < b.z1)
                return true;
        }
        // The height is set to 0 to measure along the floor. A circle of radius 1 is the same
        // however the table is turned.
        return Vec3::Distance({ p.x, 0, p.z }, { 5, 0, 2 }) < 1.0f;
    }
};

TEST_F(MotionDemo, WalkersGoRoundTheObstaclesAndTheBoxesLandOnTheStack)
{
    const char* walkers[] = { "Walkers/WalkerRed", "Walkers/WalkerBlue", "Walkers/WalkerGreen" };
    // Noted here and checked after the loop, so a walker crossing a table gives one failure and
    // not one for every frame.
    bool touched = false;
    std::string who;
    for (int frame = 0; frame < 3000; ++frame) {
        W().Step();
        for (const char* w : walkers) {
            if (InsideAnObstacle(Find(w).Position())) {
                touched = true;
                // Ends up holding the last walker seen inside an obstacle.
                who = w;
            }
        }
    }
    EXPECT_FALSE(touched) << who << " walked through an obstacle";
    for (const char* w : walkers) {
        SCOPED_TRACE(w);
        engine::Object& o = Find(w);
        ASSERT_NE(o.GetComponent<engine::NavAgent>(), nullptr);
        EXPECT_TRUE(o.GetComponent<engine::NavAgent>()->IsOnNavMesh());
        EXPECT_GE(o.GetComponent<engine::NavPatrol>()->Arrivals(), 3) << "30 s is time for three legs at least";
    }
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const std::string name = "Pieces/Box" + std::to_string(i + 1);
        // Box1 comes to rest at a height of 0.1 and each further one 0.2 higher, so Box3 is at 0.5
        // and Box6 at 1.1.
        const Vec3 expected { -3, 0.1f + 0.2f * static_cast<float>(i), 3.5f };
        const Vec3 at = Find(name.c_str()).Position();
        EXPECT_NEAR(at.x, expected.x, 1e-5f);
        EXPECT_NEAR(at.y, expected.y, 1e-5f);
        EXPECT_NEAR(at.z, expected.z, 1e-5f);
    }
    // Still running after the full 30 seconds.
    EXPECT_TRUE(Find("Fan").GetComponent<engine::TweenAnimation>()->IsPlaying());
}

TEST_F(MotionDemo, SceneDataSetsTheEffectComponents)
{
    // Gives the components a few steps to start; the fade checked below needs some time to bring
    // the alpha under 1.
    RunFor(0.1);
    EXPECT_FLOAT_EQ(Find("Lamp").GetComponent<engine::Light>()->intensity, 1.2f);
    EXPECT_TRUE(Find("Sparkle").GetComponent<engine::ParticleSystem>()->IsPlaying());
    engine::Object& sign = Find("Sign");
    EXPECT_EQ(sign.GetComponent<engine::ModelVariant>()->Current(), "Neon");
    EXPECT_EQ(sign.GetComponent<engine::MeshRenderer>()->MaterialAt(0)->name, "SignPaint");
    EXPECT_LT(sign.GetComponent<engine::MeshRenderer>()->MainColor().a, 1.0f) << "fading";
    engine::Animator* animator = Find("Walkers/WalkerRed").GetComponent<engine::Animator>();
    EXPECT_EQ(animator->Controller(), "Walker");
    EXPECT_TRUE(animator->HasParameter("Wave"));
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

} // namespace
