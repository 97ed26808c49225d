// World transforms are cached on each object and marked stale on change. Every case here reads the world values
// (so the caches fill), changes something above or at an object, and compares the reads with a walk of the local
// values up the parent chain, done here from scratch.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Object;
using engine::Quat;
using engine::Vec3;

Vec3 ChainPosition(const Object& o)
{
    Vec3 p = o.LocalPosition();
    for (const Object* up = o.Parent(); up != nullptr; up = up->Parent())
        p = up->LocalRotation() * Vec3::Scale(up->LocalScale(), p) + up->LocalPosition();
    return p;
}

Quat ChainRotation(const Object& o)
{
    Quat q = o.LocalRotation();
    for (const Object* up = o.Parent(); up != nullptr; up = up->Parent())
        q = up->LocalRotation() * q;
    return q;
}

Vec3 ChainScale(const Object& o)
{
    Vec3 s = o.LocalScale();
    for (const Object* up = o.Parent(); up != nullptr; up = up->Parent())
        s = Vec3::Scale(up->LocalScale(), s);
    return s;
}

void ExpectNear(Vec3 a, Vec3 b, const std::string& what)
{
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

// The cached reads of every object agree with the chain.
void ExpectMatchesChain(const std::vector<Object*>& objects, const std::string& when)
{
    for (const Object* o : objects) {
        const std::string what = when + ": " + o->Name();
        ExpectNear(o->Position(), ChainPosition(*o), what + " position");
        EXPECT_GT(std::abs(Quat::Dot(o->Rotation(), ChainRotation(*o))), 1.0f - 1e-4f) << what << " rotation";
        ExpectNear(o->LossyScale(), ChainScale(*o), what + " scale");
        const Object::WorldPose pose = o->Pose();
        ExpectNear(pose.position, o->Position(), what + " pose");
        // Under an unevenly scaled root a turned object's map has shear: only the chain gives the exact point.
        Vec3 point { 1, 2, 3 };
        for (const Object* up = o; up != nullptr; up = up->Parent())
            point = up->LocalRotation() * Vec3::Scale(up->LocalScale(), point) + up->LocalPosition();
        ExpectNear(o->TransformPoint({ 1, 2, 3 }), point, what + " point");
    }
}

class TransformCacheTest : public testing_support::WorldTest { };

// A chain root > middle > leaf, plus a second root; each case reads everything, makes one change and reads again.
TEST_F(TransformCacheTest, ChangesAboveAnObjectReachItsCachedValues)
{
    struct Case {
        const char* name;
        std::function<void(Object& root, Object& middle, Object& leaf, Object& other)> change;
    };
    const Case cases[] = {
        { "root moved", [](Object& r, Object&, Object&, Object&) { r.SetPosition({ 5, -1, 2 }); } },
        { "root turned", [](Object& r, Object&, Object&, Object&) { r.SetRotation(Quat::Euler(0, 90, 0)); } },
        { "root scaled unevenly", [](Object& r, Object&, Object&, Object&) { r.SetLocalScale({ 2, 1, 0.5f }); } },
        { "middle moved locally", [](Object&, Object& m, Object&, Object&) { m.SetLocalPosition({ 0, 3, 0 }); } },
        { "middle rotated by", [](Object&, Object& m, Object&, Object&) { m.Rotate({ 0, 0, 30 }); } },
        { "middle euler angles", [](Object&, Object& m, Object&, Object&) { m.SetLocalEulerAngles({ 10, 20, 30 }); } },
        { "leaf moved in world", [](Object&, Object&, Object& l, Object&) { l.SetPosition({ -4, 0, 1 }); } },
        { "leaf moved to the other root, keeping the world place",
            [](Object&, Object&, Object& l, Object& o) { l.SetParent(&o); } },
        { "leaf moved to the other root, keeping the local place",
            [](Object&, Object&, Object& l, Object& o) { l.SetParent(&o, Object::Keep::Local); } },
        { "middle made a root", [](Object&, Object& m, Object&, Object&) { m.SetParent(nullptr); } },
        { "other root takes the chain", [](Object& r, Object&, Object&, Object& o) { r.SetParent(&o); } },
        { "other root moved after taking the chain",
            [](Object& r, Object&, Object&, Object& o) {
                r.SetParent(&o, Object::Keep::Local);
                (void)r.Position();
                o.SetPosition({ 0, 0, 9 });
                o.SetLocalScale({ 3, 3, 3 });
            } },
        { "root moved, leaf moved, root moved",
            [](Object& r, Object&, Object& l, Object&) {
                r.SetPosition({ 1, 0, 0 });
                l.SetPosition({ 0, 1, 0 });
                r.SetPosition({ 0, 0, 1 });
            } },
    };
    for (const Case& c : cases) {
        Object& root = W().CreateObject("root");
        root.SetPosition({ 1, 2, 3 });
        root.SetRotation(Quat::Euler(0, 45, 0));
        root.SetLocalScale({ 1.5f, 1.5f, 1.5f });
        Object& middle = W().CreateObject("middle", &root);
        middle.SetLocalPosition({ 0, 1, 2 });
        middle.SetLocalRotation(Quat::Euler(20, 0, 0));
        middle.SetLocalScale({ 1, 2, 1 });
        Object& leaf = W().CreateObject("leaf", &middle);
        leaf.SetLocalPosition({ 1, 0, 0 });
        Object& other = W().CreateObject("other");
        other.SetPosition({ -2, 0, 0 });
        other.SetRotation(Quat::Euler(0, 0, 90));
        const std::vector<Object*> all { &root, &middle, &leaf, &other };
        ExpectMatchesChain(all, std::string(c.name) + ", before");
        const Vec3 leafBefore = leaf.Position();
        c.change(root, middle, leaf, other);
        ExpectMatchesChain(all, c.name);
        if (std::string(c.name).find("keeping the world place") != std::string::npos)
            ExpectNear(leaf.Position(), leafBefore, "a move that keeps the world place");
        for (Object* o : all)
            W().Destroy(*o);
        W().Step();
    }
}

// A destroyed parent leaves its parent's list at once but is read until the end of the frame: its subtree still
// follows what happens above it.
TEST_F(TransformCacheTest, DestroyedSubtreeStillFollowsItsParentUntilFreed)
{
    Object& root = W().CreateObject("root");
    Object& parent = W().CreateObject("parent", &root);
    parent.SetLocalPosition({ 0, 0, 1 });
    Object& child = W().CreateObject("child", &parent);
    child.SetLocalPosition({ 1, 0, 0 });
    ExpectMatchesChain({ &child }, "before");
    W().Destroy(parent);
    root.SetPosition({ 10, 0, 0 });
    ExpectNear(child.Position(), { 11, 0, 1 }, "a destroyed parent's child after its root moved");
    ExpectNear(parent.Position(), { 10, 0, 1 }, "the destroyed parent itself");
    root.SetRotation(Quat::Euler(0, 180, 0));
    ExpectNear(child.Position(), ChainPosition(child), "after the root turned");
    W().Step();
    ExpectMatchesChain({ &root }, "after the frame");
}

// A tween of a child's world position, under a parent that moves every frame: each frame the child is where the
// tween puts it, and at the end it stands on the target though its parent went on moving.
TEST_F(TransformCacheTest, TweenOfAChildUnderAMovingParentLandsOnTarget)
{
    class Drift final : public engine::Component {
    public:
        void Update() override
        {
            GetObject().Translate({ 0.05f, 0, 0 });
            GetObject().Rotate({ 0, 1, 0 });
        }
    };
    Object& carrier = W().CreateObject("carrier");
    carrier.SetLocalScale({ 2, 2, 2 });
    carrier.AddComponent<Drift>();
    Object& box = W().CreateObject("box", &carrier);
    box.SetLocalPosition({ 0, 1, 0 });
    const Vec3 target { 3, 4, 5 };
    bool done = false;
    Vec3 atEnd;
    engine::Tween::Move(box, target, 0.5f).OnComplete([&] {
        done = true;
        atEnd = box.Position();
    });
    for (int frame = 0; frame < 60; ++frame) {
        W().Step();
        ExpectMatchesChain({ &carrier, &box }, "frame " + std::to_string(frame));
    }
    ASSERT_TRUE(done);
    ExpectNear(atEnd, target, "where the tween ended");
    EXPECT_GT((box.Position() - target).Length(), 0.1f) << "the box rides on with its carrier after the tween";
}

// Writing the value an object already holds changes nothing; a different value always shows.
TEST_F(TransformCacheTest, SettingTheSameValueKeepsTheCacheAndANewOneShows)
{
    Object& root = W().CreateObject("root");
    Object& child = W().CreateObject("child", &root);
    child.SetLocalPosition({ 1, 0, 0 });
    for (int i = 0; i < 3; ++i) {
        root.SetLocalPosition({ 2, 0, 0 });
        root.SetLocalScale({ 1, 1, 1 });
        root.SetLocalRotation(Quat::Identity());
        ExpectNear(child.Position(), { 3, 0, 0 }, "same values written again");
    }
    root.SetLocalPosition({ 2, 0, 0.5f });
    ExpectNear(child.Position(), { 3, 0, 0.5f }, "a new value");
}

} // namespace
