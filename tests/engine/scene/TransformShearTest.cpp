// Under an unevenly scaled parent with a turned child the map to the world has shear: it is no longer a rotation
// after a scale. Every world read and write must still agree with the chain of local values, worked out here level
// by level from scratch.
#include <string>

#include <gtest/gtest.h>

#include "engine/math/Quat.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Object;
using engine::Quat;
using engine::Vec3;

// A point of o's own space carried up through every level's scale, rotation and position.
Vec3 ChainPoint(const Object& o, Vec3 p)
{
    for (const Object* up = &o; up != nullptr; up = up->Parent())
        p = up->LocalRotation() * Vec3::Scale(up->LocalScale(), p) + up->LocalPosition();
    return p;
}

void ExpectNear(Vec3 actual, Vec3 expected, const std::string& what)
{
    const float kTolerance = 1e-4f;
    EXPECT_NEAR(actual.x, expected.x, kTolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, kTolerance) << what;
    EXPECT_NEAR(actual.z, expected.z, kTolerance) << what;
}

class TransformShear : public testing_support::WorldTest {
protected:
    // Stretched, then turned, then turned and stretched again, then a leaf: everything from the second level down
    // has shear.
    void SetUp() override
    {
        WorldTest::SetUp();
        stretched = &W().CreateObject("Stretched");
        stretched->SetLocalScale({ 3.0f, 1.0f, 0.5f });
        stretched->SetLocalPosition({ 1.0f, 0.0f, -2.0f });
        turned = &W().CreateObject("Turned", stretched);
        turned->SetLocalEulerAngles({ 20.0f, 45.0f, 10.0f });
        turned->SetLocalPosition({ 2.0f, 1.0f, 3.0f });
        again = &W().CreateObject("Again", turned);
        again->SetLocalEulerAngles({ 0.0f, -30.0f, 0.0f });
        again->SetLocalScale({ 1.0f, 2.0f, 1.5f });
        again->SetLocalPosition({ -1.0f, 0.5f, 2.0f });
        leaf = &W().CreateObject("Leaf", again);
        leaf->SetLocalPosition({ 0.5f, -1.0f, 1.0f });
    }
    Object* stretched = nullptr;
    Object* turned = nullptr;
    Object* again = nullptr;
    Object* leaf = nullptr;
};

TEST_F(TransformShear, ReadsAndPointMapsAgreeWithTheChain)
{
    for (Object* o : { turned, again, leaf }) {
        ExpectNear(o->Position(), ChainPoint(*o, {}), o->Name() + " position");
        ExpectNear(o->Parent()->TransformPoint(o->LocalPosition()), o->Position(), o->Name() + " from its parent");
        const Vec3 local { 1.5f, -2.0f, 0.75f };
        ExpectNear(o->TransformPoint(local), ChainPoint(*o, local), o->Name() + " TransformPoint");
        ExpectNear(o->InverseTransformPoint(ChainPoint(*o, local)), local, o->Name() + " InverseTransformPoint");
    }
}

TEST_F(TransformShear, SetPositionLandsOnThePoint)
{
    const Vec3 target { 4.0f, -1.0f, 6.0f };
    for (Object* o : { turned, again, leaf }) {
        o->SetPosition(target);
        ExpectNear(o->Position(), target, o->Name());
        ExpectNear(ChainPoint(*o, {}), target, o->Name() + " by the chain");
    }
}

TEST_F(TransformShear, ReparentingKeepsTheWorldPosition)
{
    struct Case {
        const char* name;
        Object* moved;
        Object* to;
    };
    Object& loose = W().CreateObject("Loose");
    loose.SetLocalPosition({ 7.0f, 0.0f, -3.0f });
    const Case cases[] = {
        { "leaf out to the root", leaf, nullptr },
        { "loose object under the sheared level", &loose, again },
        { "loose object from one sheared level to another", &loose, turned },
        { "leaf back under the sheared level", leaf, again },
    };
    for (const Case& c : cases) {
        const Vec3 before = c.moved->Position();
        c.moved->SetParent(c.to, Object::Keep::World);
        ExpectNear(c.moved->Position(), before, c.name);
        ExpectNear(ChainPoint(*c.moved, {}), before, std::string(c.name) + " by the chain");
    }
}

} // namespace
