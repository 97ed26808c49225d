/*
 * Builds worlds from JSON scene text and checks what the physics components and the camera hold
 * afterwards. The first test reads each loaded value back through the component's fields or
 * getters, so a key the loader ignores shows up as a default value. The second lets a loaded scene
 * take one step and listens for the trigger event of an object that was already inside a volume.
 * Both go through BuildScene on the fixture's world and look objects up by name, so the names in
 * the JSON and in the lookups must agree.
 */
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;

// Logs who entered, in order, with a space after each name. A repeated event would repeat the
// name, so comparing the whole string also checks how often the event came.
class Entered final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override { names += other.GetObject().Name() + " "; }
    std::string names;
};

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class PhysicsSceneDataTest : public testing_support::WorldTest { };

TEST_F(PhysicsSceneDataTest, SceneDataSetsEveryPhysicsField)
{
    // The values are meant to be told apart from defaults and from each other: a new field needs a
    // value here that its component would not have by itself, or the check below proves nothing.
    nlohmann::json scene = nlohmann::json::parse(R"({ "objects": [
        { "name": "Main Camera", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
          "components": [ { "type": "Camera", "fieldOfView": 50, "orthographic": true, "orthographicSize": 8,
                            "nearClipPlane": 0.5, "farClipPlane": 200, "aspect": 0.5 } ] },
        { "name": "Player", "tag": "PlayerRoot",
          "components": [ { "type": "CharacterController", "center": [0, 1, 0], "height": 1.8, "radius": 0.4,
                            "skinWidth": 0.05, "stepOffset": 0.2, "slopeLimit": 50 } ] },
        { "name": "Bin", "position": [0, 0, 0.5],
          "components": [ { "type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [2, 2, 2] } ] },
        { "name": "Ball", "position": [5, 0, 0],
          "components": [ { "type": "SphereCollider", "radius": 0.75, "enabled": false } ] },
        { "name": "Post", "position": [-5, 0, 0],
          "components": [ { "type": "CapsuleCollider", "radius": 0.3, "height": 3, "direction": 2 } ] },
        { "name": "Body",
          "components": [ { "type": "Rigidbody", "mass": 3, "drag": 0.5, "angularDrag": 0.1, "useGravity": false,
                            "isKinematic": true } ] },
        { "name": "Link",
          "components": [ { "type": "HingeJoint", "connectedBody": "@Body:Rigidbody", "anchor": [0, 1, 0],
                            "axis": [0, 1, 0], "connectedAnchor": [0, -1, 0], "useSpring": true,
                            "useLimits": true } ] }
    ] })");
    // An assertion rather than an expectation, because the lookups below dereference objects that
    // exist only if the build succeeded.
    ASSERT_TRUE(engine::BuildScene(W(), scene, "physics.json", nullptr));

    engine::Camera* camera = engine::Camera::Main();
    ASSERT_NE(camera, nullptr);
    // Exact comparison is fine for the floats in this test: nothing is calculated with them, so a
    // loaded number must be the very float that the literal gives.
    EXPECT_EQ(camera->fieldOfView, 50.0f);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_EQ(camera->orthographicSize, 8.0f);
    EXPECT_EQ(camera->nearClipPlane, 0.5f);
    EXPECT_EQ(camera->farClipPlane, 200.0f);
    EXPECT_EQ(camera->aspect, 0.5f);

    engine::CharacterController* player = W().FindByName("Player")->GetComponent<engine::CharacterController>();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Center(), (Vec3 { 0, 1, 0 }));
    EXPECT_EQ(player->Height(), 1.8f);
    EXPECT_EQ(player->Radius(), 0.4f);
    EXPECT_EQ(player->skinWidth, 0.05f);
    EXPECT_EQ(player->stepOffset, 0.2f);
    EXPECT_EQ(player->slopeLimit, 50.0f);

    engine::BoxCollider* bin = W().FindByName("Bin")->GetComponent<engine::BoxCollider>();
    EXPECT_TRUE(bin->IsTrigger());
    EXPECT_EQ(bin->Center(), (Vec3 { 0, 1, 0 }));
    EXPECT_EQ(bin->Size(), (Vec3 { 2, 2, 2 }));
    engine::SphereCollider* ball = W().FindByName("Ball")->GetComponent<engine::SphereCollider>();
    EXPECT_EQ(ball->Radius(), 0.75f);
    // Only the component is switched off in the data, not its object, so the lookup by name still
    // finds Ball and its collider can be read.
    EXPECT_FALSE(ball->IsEnabled());
    engine::CapsuleCollider* post = W().FindByName("Post")->GetComponent<engine::CapsuleCollider>();
    EXPECT_EQ(post->Radius(), 0.3f);
    EXPECT_EQ(post->Height(), 3.0f);
    EXPECT_EQ(post->Direction(), 2);

    engine::Rigidbody* body = W().FindByName("Body")->GetComponent<engine::Rigidbody>();
    EXPECT_EQ(body->mass, 3.0f);
    EXPECT_EQ(body->drag, 0.5f);
    EXPECT_EQ(body->angularDrag, 0.1f);
    EXPECT_FALSE(body->useGravity);
    EXPECT_TRUE(body->isKinematic);
    engine::HingeJoint* hinge = W().FindByName("Link")->GetComponent<engine::HingeJoint>();
    // The text "@Body:Rigidbody" names an object and a component type. It must resolve to the very
    // Rigidbody found on Body above, hence the comparison of pointers. Body stands before Link in
    // the data, so this covers a reference to an earlier object.
    EXPECT_EQ(hinge->connectedBody.Get(), body);
    EXPECT_EQ(hinge->anchor, (Vec3 { 0, 1, 0 }));
    EXPECT_EQ(hinge->axis, (Vec3 { 0, 1, 0 }));
    EXPECT_EQ(hinge->connectedAnchor, (Vec3 { 0, -1, 0 }));
    EXPECT_TRUE(hinge->useSpring);
    EXPECT_TRUE(hinge->useLimits);
}

TEST_F(PhysicsSceneDataTest, ObjectsOfALoadedSceneThatStartInsideAVolumeEnterAtTheFirstStep)
{
    // The box is 2 wide around the origin and so spans -1 to 1 along x; the player at x = 0.5
    // starts inside it and never crosses its surface.
    nlohmann::json scene = nlohmann::json::parse(R"({ "objects": [
        { "name": "Bin", "components": [ { "type": "BoxCollider", "isTrigger": true, "size": [2, 2, 2] } ] },
        { "name": "Player", "position": [0.5, 0, 0], "components": [ { "type": "CharacterController" } ] }
    ] })");
    ASSERT_TRUE(engine::BuildScene(W(), scene, "start.json", nullptr));
    // Added after the build and before the step. An enter event raised while the scene was loading
    // would be missed here, so the name can only come from the step.
    Entered& entered = W().FindByName("Bin")->AddComponent<Entered>();
    W().Step();
    EXPECT_EQ(entered.names, "Player ");
}

} // namespace
