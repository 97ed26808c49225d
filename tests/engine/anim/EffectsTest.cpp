/*
 * Covers the visual components as plain state that can be read back: particle effects, renderer
 * materials, model variants and a light. Nothing is drawn. Play state and the light's colour
 * depend on simulated time, so those tests run the world forward, while the others check the
 * result of a call at once.
 */
#include <gtest/gtest.h>

#include "engine/anim/Light.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/ModelVariant.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::Color;
using engine::ParticleSystem;
using engine::Quat;
using engine::Vec3;

class EffectsTest : public testing_support::WorldTest { };

TEST_F(EffectsTest, OneShotEffectStopsByItselfAndLoopingOneWhenTold)
{
    ParticleSystem& burst = W().CreateObject("Burst").AddComponent<ParticleSystem>();
    burst.loop = false;
    burst.duration = 0.5f;
    // Its loop and duration are left as they are, which shows that an effect loops unless told
    // otherwise.
    ParticleSystem& smoke = W().CreateObject("Smoke").AddComponent<ParticleSystem>();
    EXPECT_FALSE(burst.IsPlaying()) << "effects play when asked";
    burst.Play();
    smoke.Play();
    RunFor(0.49);
    EXPECT_TRUE(burst.IsPlaying());
    RunFor(0.01);
    EXPECT_FALSE(burst.IsPlaying());
    RunFor(10.0);
    EXPECT_TRUE(smoke.IsPlaying());
    smoke.Stop();
    EXPECT_FALSE(smoke.IsPlaying());
    burst.Play();
    EXPECT_TRUE(burst.IsPlaying()) << "played again from the start";
    // The count covers both calls of Play, the one that ran out and the one still going.
    EXPECT_EQ(burst.PlayCount(), 2);
}

TEST_F(EffectsTest, PlayOnAwakeStartsOnEachActivation)
{
    engine::Object& o = W().CreateObject("Sparkle");
    // The object is inactive while the component is set up, so playOnAwake is already true when
    // the first activation comes.
    o.SetActive(false);
    ParticleSystem& p = o.AddComponent<ParticleSystem>();
    p.playOnAwake = true;
    o.SetActive(true);
    EXPECT_TRUE(p.IsPlaying());
    p.Stop();
    o.SetActive(false);
    o.SetActive(true);
    EXPECT_EQ(p.PlayCount(), 2);
}

TEST_F(EffectsTest, EmissionsAreRecordedWherePlacedAndTheNewestKept)
{
    engine::Object& o = W().CreateObject("Clean");
    o.SetPosition({ 1, 2, 3 });
    ParticleSystem& p = o.AddComponent<ParticleSystem>();
    p.Emit(5);
    // This form takes a place and rotation of its own and emits one particle: 5 + 1 = 6 in the
    // count, but two records, one for each call.
    p.Emit({ 7, 0, 7 }, Quat::Euler(0, 90, 0));
    EXPECT_EQ(p.EmittedCount(), 6);
    ASSERT_EQ(p.RecentEmissions().size(), 2u);
    EXPECT_EQ(p.RecentEmissions()[0].position, (Vec3 { 1, 2, 3 }));
    EXPECT_EQ(p.RecentEmissions()[0].count, 5);
    EXPECT_EQ(p.RecentEmissions()[1].position, (Vec3 { 7, 0, 7 }));
    // Forty more calls make 46 particles in 42 records. The list is cut to kRecentEmissions by
    // dropping the oldest, so the last call, at x = 39, is at the back.
    for (int i = 0; i < 40; ++i)
        p.Emit(Vec3 { static_cast<float>(i), 0, 0 }, Quat::Identity());
    EXPECT_EQ(p.RecentEmissions().size(), ParticleSystem::kRecentEmissions);
    EXPECT_EQ(p.RecentEmissions().back().position.x, 39.0f);
    // Emitting none leaves the total at 46.
    p.Emit(0);
    EXPECT_EQ(p.EmittedCount(), 46);
    p.Clear();
    EXPECT_EQ(p.EmittedCount(), 0);
    EXPECT_TRUE(p.RecentEmissions().empty());
}

TEST_F(EffectsTest, RendererMaterialsColourAlphaAndSwap)
{
    engine::MeshRenderer& r = W().CreateObject("Body").AddComponent<engine::MeshRenderer>();
    EXPECT_EQ(r.MainColor(), Color::White()) << "no material reads white";
    // With no material yet, setting the alpha creates one in slot 0, and it starts from the white
    // that MainColor reported.
    r.SetAlpha(0.25f);
    EXPECT_EQ(r.MainColor(), (Color { 1, 1, 1, 0.25f }));
    r.SetMaterial(1, engine::Material { "LED", Color { 0, 0, 0, 1 } });
    ASSERT_NE(r.MaterialAt(1), nullptr);
    EXPECT_EQ(r.MaterialAt(1)->color, Color::Black());
    // The swap changes the name in slot 0 and leaves the alpha of 0.25 set above.
    r.SwapMaterial(0, "Zombie");
    EXPECT_EQ(r.MaterialAt(0)->name, "Zombie");
    EXPECT_EQ(r.MainColor().a, 0.25f) << "swapping keeps the colour";
    EXPECT_EQ(r.MaterialAt(2), nullptr);
}

TEST_F(EffectsTest, ModelVariantIndexStaysInRange)
{
    engine::ModelVariant& v = W().CreateObject("Table").AddComponent<engine::ModelVariant>();
    v.variants = { "Table1", "Table2", "Table3" };
    v.SetIndex(2);
    EXPECT_EQ(v.Current(), "Table3");
    // An index outside the list is brought to the nearest end: 7 becomes 2, the last of three, and
    // -1 becomes 0.
    v.SetIndex(7);
    EXPECT_EQ(v.Index(), 2);
    v.SetIndex(-1);
    EXPECT_EQ(v.Current(), "Table1");
}

TEST_F(EffectsTest, LightColourTweens)
{
    engine::Light& light = W().CreateObject("Sun").AddComponent<engine::Light>();
    engine::Tween::ColorTo(light, Color { 0.2f, 0.2f, 0.6f, 1 }, 1.0f);
    // The run lasts as long as the tween, so the light must have reached the target colour.
    RunFor(1.0);
    EXPECT_EQ(light.color, (Color { 0.2f, 0.2f, 0.6f, 1 }));
}

} // namespace
