#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Geometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Vec3;
using Pair = std::pair<uint32_t, uint32_t>; // Receiver's object serial, other object's serial.

// Keeps the set of contacts as the callbacks describe them.
class ContactLedger final : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override
    {
        bool isNew = open->insert({ GetObject().Handle().serial, other.GetObject().Handle().serial }).second;
        if (!isNew)
            ++*faults;
    }
    void OnTriggerStay(engine::Collider& other) override
    {
        if (open->count({ GetObject().Handle().serial, other.GetObject().Handle().serial }) == 0)
            ++*faults;
    }
    void OnTriggerExit(engine::Collider& other) override
    {
        if (open->erase({ GetObject().Handle().serial, other.GetObject().Handle().serial }) == 0)
            ++*faults;
    }
    std::set<Pair>* open = nullptr;
    int* faults = nullptr;
};

class BroadPhaseTest : public testing_support::WorldTest, public ::testing::WithParamInterface<float> {
protected:
    engine::Collider& AddRandomCollider(engine::Object& o)
    {
        int kind = engine::Random::Range(0, 3);
        engine::Collider* c = nullptr;
        if (kind == 0) {
            c = &o.AddComponent<engine::SphereCollider>();
            static_cast<engine::SphereCollider*>(c)->SetRadius(engine::Random::Range(0.2f, 1.5f));
        } else if (kind == 1) {
            engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
            box.SetSize({ engine::Random::Range(0.2f, 3.0f), engine::Random::Range(0.2f, 2.0f),
                engine::Random::Range(0.2f, 3.0f) });
            c = &box;
        } else {
            engine::CapsuleCollider& capsule = o.AddComponent<engine::CapsuleCollider>();
            capsule.SetRadius(engine::Random::Range(0.2f, 0.8f));
            capsule.SetHeight(engine::Random::Range(0.5f, 3.0f));
            capsule.SetDirection(engine::Random::Range(0, 3));
            c = &capsule;
        }
        c->SetTrigger(engine::Random::Value() < 0.5f);
        return *c;
    }
    // New sizes through the shape's own setters.
    static void Reshape(engine::Collider& c)
    {
        if (auto* sphere = dynamic_cast<engine::SphereCollider*>(&c)) {
            sphere->SetRadius(engine::Random::Range(0.2f, 2.0f));
        } else if (auto* box = dynamic_cast<engine::BoxCollider*>(&c)) {
            box->SetSize({ engine::Random::Range(0.2f, 4.0f), engine::Random::Range(0.2f, 2.0f),
                engine::Random::Range(0.2f, 4.0f) });
        } else if (auto* capsule = dynamic_cast<engine::CapsuleCollider*>(&c)) {
            capsule->SetRadius(engine::Random::Range(0.2f, 0.8f));
            capsule->SetHeight(engine::Random::Range(0.5f, 4.0f));
            capsule->SetDirection(engine::Random::Range(0, 3));
        }
    }
    engine::Collider& AddThing()
    {
        engine::Object& o = W().CreateObject("Thing");
        o.SetPosition(RandomPoint());
        o.SetEulerAngles({ engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f), 0.0f });
        engine::Collider& c = AddRandomCollider(o);
        ContactLedger& ledger = o.AddComponent<ContactLedger>();
        ledger.open = &open;
        ledger.faults = &faults;
        return c;
    }
    // Forgets the pairs an object's own ledger holds (it hears nothing once it has left), and with Side::Both also
    // those its partners hold (a collider switched off ends its pairs without a word).
    enum class Side { Own, Both };
    void Forget(const engine::Object& o, Side side)
    {
        const uint32_t serial = o.Handle().serial;
        std::erase_if(open, [&](const Pair& p) { return p.first == serial || (side == Side::Both && p.second == serial); });
    }
    static Vec3 RandomPoint()
    {
        return { engine::Random::Range(-15.0f, 15.0f), engine::Random::Range(-2.0f, 2.0f),
            engine::Random::Range(-15.0f, 15.0f) };
    }

    // Every pair of enabled colliders on active objects, at least one a trigger, whose shapes overlap, counted
    // without the grid.
    std::set<Pair> BruteForce() const
    {
        struct Placed {
            uint32_t object;
            bool isTrigger;
            engine::WorldShape shape;
            engine::Aabb bounds;
        };
        std::vector<Placed> placed;
        for (const engine::Ref<engine::Collider>& ref : colliders) {
            engine::Collider* c = ref.Get();
            if (c != nullptr && c->IsActiveAndEnabled()) {
                engine::WorldShape shape = c->Shape();
                placed.push_back({ c->GetObject().Handle().serial, c->IsTrigger(), shape,
                    engine::geometry::BoundsOf(shape) });
            }
        }
        std::set<Pair> out;
        for (size_t i = 0; i < placed.size(); ++i) {
            for (size_t j = i + 1; j < placed.size(); ++j) {
                const Placed& a = placed[i];
                const Placed& b = placed[j];
                if ((a.isTrigger || b.isTrigger) && a.bounds.Overlaps(b.bounds)
                    && engine::geometry::Overlap(a.shape, b.shape)) {
                    out.insert({ a.object, b.object });
                    out.insert({ b.object, a.object });
                }
            }
        }
        return out;
    }

    std::vector<engine::Ref<engine::Collider>> colliders;
    std::set<Pair> open;
    int faults = 0;
};

std::string Listed(const std::set<Pair>& pairs)
{
    std::ostringstream out;
    for (const Pair& p : pairs)
        out << p.first << "-" << p.second << " ";
    return out.str();
}

// A crowd of mixed shapes moving, teleporting, reshaped through every setting, switching between trigger and solid,
// changing layer, switched off and on or deactivated and reactivated (and moved meanwhile), destroyed and replaced:
// the contacts the callbacks describe must be exactly the
// overlapping pairs, step after step, and no callback may contradict them. (A collider switched off ends its pairs
// silently and one that leaves with its object tells only the partners, so the ledger forgets what they cannot
// hear; a partner that is not told of a departure keeps a pair that no longer overlaps, and the step fails.)
TEST_P(BroadPhaseTest, ContactsMatchEveryOverlappingPairWhileThingsMove)
{
    engine::PhysicsWorld::Of(W()).SetCellSize(GetParam());
    constexpr size_t kThings = 250;
    for (size_t i = 0; i < kThings; ++i)
        colliders.emplace_back(&AddThing());
    // Long walls and a floor too large for the grid's cells.
    for (Vec3 size : { Vec3 { 60, 4, 60 }, Vec3 { 40, 1, 1 }, Vec3 { 1, 1, 40 } }) {
        engine::Object& o = W().CreateObject("Large");
        o.SetPosition({ 0, -2.5f, 0 });
        engine::BoxCollider& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(true);
        colliders.emplace_back(&box);
        ContactLedger& ledger = o.AddComponent<ContactLedger>();
        ledger.open = &open;
        ledger.faults = &faults;
    }

    // Switched off or deactivated for one step, then back, half of them somewhere else: they enter again where
    // they stand.
    std::vector<engine::Collider*> switchedOff;
    std::vector<engine::Object*> deactivated;
    for (int step = 0; step < 60; ++step) {
        for (engine::Collider* c : switchedOff) {
            if (engine::Random::Value() < 0.5f)
                c->GetObject().SetPosition(RandomPoint());
            c->SetEnabled(true);
        }
        for (engine::Object* o : deactivated) {
            if (engine::Random::Value() < 0.5f)
                o->Translate(engine::Random::InsideUnitSphere() * 2.0f);
            o->SetActive(true);
        }
        switchedOff.clear();
        deactivated.clear();
        for (size_t i = 0; i < colliders.size(); ++i) {
            engine::Collider* c = colliders[i].Get();
            engine::Object& o = c->GetObject();
            float roll = engine::Random::Value();
            if (roll < 0.2f)
                c->GetObject().Translate(engine::Random::InsideUnitSphere() * 0.8f);
            else if (roll < 0.23f)
                c->GetObject().SetPosition(RandomPoint());
            else if (roll < 0.25f)
                c->SetTrigger(!c->IsTrigger());
            else if (roll < 0.27f)
                c->GetObject().Rotate({ 0, 30, 0 });
            else if (roll < 0.28f) {
                if (auto* sphere = dynamic_cast<engine::SphereCollider*>(c))
                    sphere->SetRadius(engine::Random::Range(0.2f, 2.5f));
            } else if (roll < 0.29f && c->IsActiveAndEnabled()) {
                Forget(o, Side::Both);
                c->SetEnabled(false);
                switchedOff.push_back(c);
            } else if (roll < 0.30f && c->IsActiveAndEnabled()) {
                Forget(o, Side::Own);
                o.SetActive(false);
                deactivated.push_back(&o);
            } else if (roll < 0.305f && i < kThings && c->IsActiveAndEnabled()) {
                // Its partners hear it go at the end of this frame, before the next physics step.
                Forget(o, Side::Own);
                W().Destroy(o);
                colliders[i] = engine::Ref<engine::Collider>(&AddThing());
            } else if (roll < 0.315f) {
                Reshape(*c);
            } else if (roll < 0.32f) {
                c->SetCenter(engine::Random::InsideUnitSphere() * 0.8f);
            } else if (roll < 0.325f) {
                o.SetLayer(engine::Random::Range(0, 4));
            }
        }
        // One of the large ones drifts, so that a moving oversized collider is covered too.
        colliders.back()->GetObject().Translate({ 0.3f, 0, 0 });
        W().Step();
        ASSERT_EQ(faults, 0) << "a callback contradicted the contact set at step " << step;
        std::set<Pair> expected = BruteForce();
        ASSERT_EQ(open, expected) << "step " << step << "\n reported: " << Listed(open)
                                  << "\n overlapping: " << Listed(expected);
    }
    EXPECT_GT(open.size(), 50u) << "the scene should be crowded enough to mean something";
}

// Colliders that never move themselves: their parents move, turn and scale, and they change parents. The contacts
// must follow what moved above them.
TEST_P(BroadPhaseTest, ContactsFollowCollidersMovedThroughTheirParents)
{
    engine::PhysicsWorld::Of(W()).SetCellSize(GetParam());
    std::vector<engine::Object*> carriers;
    for (int i = 0; i < 12; ++i) {
        engine::Object& carrier = W().CreateObject("Carrier");
        carrier.SetPosition(RandomPoint());
        carriers.push_back(&carrier);
    }
    // Two levels: half the riders hang on an arm (no collider) that turns on its carrier. (A rider below another
    // rider would be one body with it, and never touch it.)
    std::vector<engine::Object*> arms;
    for (engine::Object* carrier : carriers) {
        engine::Object& arm = W().CreateObject("Arm", carrier);
        arm.SetLocalPosition({ 2, 0, 0 });
        arms.push_back(&arm);
    }
    std::vector<engine::Object*> riders;
    for (int i = 0; i < 120; ++i) {
        engine::Object& o = W().CreateObject("Rider");
        const size_t slot = static_cast<size_t>(i % 12);
        o.SetParent(i % 2 == 0 ? arms[slot] : carriers[slot]);
        o.SetLocalPosition(engine::Random::InsideUnitSphere() * 3.0f);
        colliders.emplace_back(&AddRandomCollider(o));
        ContactLedger& ledger = o.AddComponent<ContactLedger>();
        ledger.open = &open;
        ledger.faults = &faults;
        riders.push_back(&o);
    }
    for (int step = 0; step < 60; ++step) {
        for (engine::Object* carrier : carriers) {
            float roll = engine::Random::Value();
            if (roll < 0.4f)
                carrier->Translate(engine::Random::InsideUnitSphere() * 1.5f);
            else if (roll < 0.5f)
                carrier->Rotate({ 0, 45, 0 });
            else if (roll < 0.55f)
                carrier->SetLocalScale(Vec3 { 1, 1, 1 } * engine::Random::Range(0.5f, 1.5f));
        }
        for (engine::Object* arm : arms) {
            if (engine::Random::Value() < 0.3f)
                arm->Rotate({ 0, 40, 0 });
        }
        // A rider hops to another carrier or arm, keeping its world place or its local one.
        engine::Object& hopper = *riders[static_cast<size_t>(engine::Random::Range(0, 120))];
        const size_t slot = static_cast<size_t>(engine::Random::Range(0, 12));
        engine::Object& to = step % 3 == 0 ? *arms[slot] : *carriers[slot];
        hopper.SetParent(&to, step % 2 == 0 ? engine::Object::Keep::World : engine::Object::Keep::Local);
        W().Step();
        ASSERT_EQ(faults, 0) << "a callback contradicted the contact set at step " << step;
        std::set<Pair> expected = BruteForce();
        ASSERT_EQ(open, expected) << "step " << step << "\n reported: " << Listed(open)
                                  << "\n overlapping: " << Listed(expected);
    }
    EXPECT_GT(open.size(), 20u) << "the scene should be crowded enough to mean something";
}

// Small cells put most colliders in many cells (and the large ones out of the grid); large cells crowd them together.
INSTANTIATE_TEST_SUITE_P(CellSizes, BroadPhaseTest, ::testing::Values(2.0f, 0.5f, 10.0f),
    [](const ::testing::TestParamInfo<float>& param) {
        return "Cell" + std::to_string(static_cast<int>(param.param * 10.0f)) + "Tenths";
    });

} // namespace
