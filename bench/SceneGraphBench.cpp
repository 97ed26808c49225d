// The scene graph's per-frame reads: world positions and rotations of objects deep in moving hierarchies (as
// colliders, labels and agents read them), a tween driving the world position of a child of a moving parent, and
// animators whose parameters are set every frame.
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/anim/Animator.h"
#include "engine/math/Quat.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"

namespace {

// Turns its object a little every frame.
class Turner final : public engine::Component {
public:
    void Update() override { GetObject().Rotate({ 0, 0.5f, 0 }); }
};

// Reads the world place of its object every frame, as a collider or a label does.
class Reader final : public engine::Component {
public:
    void Update() override
    {
        const engine::Vec3 p = GetObject().Position();
        const engine::Quat q = GetObject().Rotation();
        sum += p.x + p.z + q.y;
    }
    float sum = 0.0f;
};

// 100 moving roots, each with 4 levels below it and 3 readers on every level (1,300 reads a frame of objects 1 to 4
// levels deep).
void BM_WorldReadsInMovingHierarchies(benchmark::State& state)
{
    engine::World world;
    for (int r = 0; r < 100; ++r) {
        engine::Object& root = world.CreateObject("Root");
        root.SetPosition({ static_cast<float>(r), 0, 0 });
        root.AddComponent<Turner>();
        engine::Object* parent = &root;
        for (int level = 0; level < 4; ++level) {
            engine::Object& next = world.CreateObject("Level", parent);
            next.SetLocalPosition({ 0, 1, 0.5f });
            next.SetLocalScale({ 0.9f, 0.9f, 0.9f });
            for (int i = 0; i < 3; ++i) {
                engine::Object& reader = world.CreateObject("Reader", parent);
                reader.SetLocalPosition({ static_cast<float>(i), 0, 0 });
                reader.AddComponent<Reader>();
            }
            parent = &next;
        }
    }
    world.RunFor(0.5);
    for (auto _ : state)
        world.Step();
    state.SetItemsProcessed(state.iterations() * 1200);
}
BENCHMARK(BM_WorldReadsInMovingHierarchies)->Unit(benchmark::kMicrosecond);

// 500 tweens of the world position of a child, each under a parent that turns every frame.
void BM_WorldMoveTweensUnderMovingParents(benchmark::State& state)
{
    engine::World world;
    for (int i = 0; i < 500; ++i) {
        engine::Object& carrier = world.CreateObject("Carrier");
        carrier.SetPosition({ static_cast<float>(i % 25), 0, static_cast<float>(i / 25) });
        carrier.AddComponent<Turner>();
        engine::Object& mid = world.CreateObject("Mid", &carrier);
        mid.SetLocalPosition({ 0, 0.5f, 0 });
        engine::Object& box = world.CreateObject("Box", &mid);
        engine::Tween::Move(box, { 0, 2, static_cast<float>(i % 7) }, 1.0f).SetLoops(-1, engine::LoopType::Yoyo);
    }
    world.RunFor(0.5);
    for (auto _ : state)
        world.Step();
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_WorldMoveTweensUnderMovingParents)->Unit(benchmark::kMicrosecond);

// Sets a walk bool and a speed float of its animator every frame, as a character's movement does.
class Walker final : public engine::Component {
public:
    void Update() override
    {
        engine::Animator* animator = GetComponent<engine::Animator>();
        ++frame;
        animator->SetBool("Walk", frame % 200 < 100);
        animator->SetFloat("Speed", static_cast<float>(frame % 10));
        animator->SetBool("Idle", frame % 200 >= 100);
    }
    int frame = 0;
};

// 300 animators with eight parameters and six states each, their parameters set by name every frame.
void BM_FrameOf300Animators(benchmark::State& state)
{
    engine::World world;
    const char* names[] = { "Idle", "Walk", "Walk_Carry", "FrontCarryRun", "FrontCarryIdle", "SkateRun", "SkateIdle",
        "Speed" };
    for (int i = 0; i < 300; ++i) {
        engine::Object& o = world.CreateObject("Character");
        engine::Animator& animator = o.AddComponent<engine::Animator>();
        for (const char* name : names) {
            engine::AnimatorParameter p;
            p.name = name;
            p.type = std::string(name) == "Speed" ? engine::AnimatorParameterType::Float : engine::AnimatorParameterType::Bool;
            animator.defaults.push_back(p);
        }
        for (int c = 0; c < 6; ++c) {
            engine::AnimationClip clip;
            clip.name = std::string("Clip") + names[c];
            clip.length = 0.8f + 0.1f * static_cast<float>(c);
            animator.clips.push_back(clip);
            engine::AnimatorState s;
            s.name = names[c];
            s.clip = clip.name;
            s.parameter = c == 0 ? std::string() : std::string(names[c]);
            animator.states.push_back(s);
        }
        o.AddComponent<Walker>().frame = i;
    }
    world.RunFor(0.5);
    for (auto _ : state)
        world.Step();
    state.SetItemsProcessed(state.iterations() * 300);
}
BENCHMARK(BM_FrameOf300Animators)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
