/*
 * Puts small components on bare objects in a test world and checks what they do to text, images,
 * transforms, children and particles. Simulated time passes only in RunFor and Step, so a check
 * depends on the total time run since the component began, while a few effects, such as the
 * animator flag, must show as soon as the object is activated. Settings that a component starts
 * from are filled in before the first step, or while its object is still inactive. Many waits end
 * slightly past the moment of change, so that a rounding of the frame time cannot decide the
 * result.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "floor/blocks/BuilderRotationFixer.h"
#include "floor/misc/ActiveTimer.h"
#include "floor/misc/BillBoardOnEnable.h"
#include "floor/misc/BillBoardOnEnable2.h"
#include "floor/misc/BillBoardOnStart.h"
#include "floor/misc/Circulator.h"
#include "floor/misc/ColorQuadRenderer.h"
#include "floor/misc/DestroyOnTime.h"
#include "floor/misc/LetterByLetterText.h"
#include "floor/misc/MemoryFix.h"
#include "floor/producers/OrderChilds.h"
#include "floor/misc/RandomChildActive.h"
#include "floor/misc/Scaler.h"
#include "floor/misc/Scale.h"
#include "floor/misc/SetLocalSimulationSpace.h"
#include "floor/misc/UIEffectAnimation.h"
#include "floor/misc/UIShake.h"
#include "floor/misc/Yoyo.h"
#include "floor/customers/AccessoriesHandler.h"
#include "floor/money/AddMoneyEffect.h"
#include "tests/support/TestWorld.h"

namespace {

class SmallBehaviours : public testing_support::WorldTest { };

TEST_F(SmallBehaviours, LetterByLetterTypesOneLetterPerDelay)
{
    engine::Object& o = W().CreateObject("Typed");
    engine::Text& text = o.AddComponent<engine::Text>();
    text.SetText("Hello");
    o.AddComponent<game::LetterByLetterText>();
    // The first letter shows at once and the others follow 0.1 s apart. The extra 0.005 s keeps
    // later checks off the boundaries: at 0.205 s the letters due at 0, 0.1 and 0.2 s are out, at
    // 0.405 s all five.
    RunFor(0.005);
    EXPECT_EQ(text.GetText(), "H");
    RunFor(0.2);
    EXPECT_EQ(text.GetText(), "Hel");
    RunFor(0.2);
    EXPECT_EQ(text.GetText(), "Hello");
}

TEST_F(SmallBehaviours, ActiveTimerEmptiesThenHidesAndRestartsFull)
{
    engine::Object& o = W().CreateObject("Timer");
    engine::Image& bar = W().CreateObject("Bar").AddComponent<engine::Image>();
    game::ActiveTimer& timer = o.AddComponent<game::ActiveTimer>();
    timer.progress = engine::Ref<engine::Image>(bar);
    // Called by hand so that the countdown begins with the bar already assigned.
    timer.OnEnable();
    RunFor(10.0);
    // Half empty after 10 s means a full run of 20 s; the next wait brings the total to 20.05 s,
    // just past the end.
    EXPECT_NEAR(bar.FillAmount(), 0.5f, 0.01f);
    RunFor(10.05);
    EXPECT_FALSE(o.ActiveSelf());
    // The bar is refilled when the timer hides, so the next showing does not open on an empty bar.
    EXPECT_FLOAT_EQ(bar.FillAmount(), 1.0f);
    o.SetActive(true);
    RunFor(0.02);
    // Only 0.02 s of the 20 s is gone, which leaves about 0.999.
    EXPECT_GT(bar.FillAmount(), 0.99f);
}

TEST_F(SmallBehaviours, RandomChildAndOrderedChildren)
{
    struct Case {
        int percent;
        bool shown;
    };
    // 0 and 100 percent are the two settings whose outcome does not depend on chance; repeating
    // each five times would expose a draw that gets an end of the range wrong.
    for (const Case c : { Case { 0, false }, Case { 100, true } }) {
        for (int run = 0; run < 5; ++run) {
            engine::Object& parent = W().CreateObject("Parent");
            // The children start hidden, so the ones found active later were switched on by the
            // component.
            for (int i = 0; i < 3; ++i)
                W().CreateObject("Child", &parent).SetActive(false);
            parent.AddComponent<game::RandomChildActive>().childActivePercent = c.percent;
            RunFor(0.02);
            int shown = 0;
            for (size_t i = 0; i < parent.ChildCount(); ++i)
                shown += parent.Child(i)->ActiveSelf() ? 1 : 0;
            EXPECT_EQ(shown, c.shown ? 1 : 0) << c.percent;
            W().Destroy(parent);
        }
    }
    engine::Object& row = W().CreateObject("Row");
    for (int i = 0; i < 3; ++i)
        W().CreateObject("Item", &row);
    game::OrderChilds& order = row.AddComponent<game::OrderChilds>();
    // With this flag the spacing is 0.5 along the axis, so child i sits at i x 0.5 and the third
    // child at 1.0.
    order.useExtraFoodYSpace = true;
    order.axis = { 0, 1, 0 };
    RunFor(0.02);
    EXPECT_FLOAT_EQ(row.Child(2)->LocalPosition().y, 1.0f) << "0, 0.5 and 1.0 with the food catalogue's spacing";
}

TEST_F(SmallBehaviours, PulsesResumeFromTheirBaseAndShakesDoNotRestart)
{
    engine::Object& o = W().CreateObject("Pulse");
    game::Scaler& pulse = o.AddComponent<game::Scaler>();
    pulse.speed = 3.0f;
    pulse.scaleAmount = 0.5f;
    RunFor(0.5);
    EXPECT_GT(o.LocalScale().x, 1.0f);
    pulse.pause = true;
    RunFor(2.0);
    pulse.pause = false;
    // Just one hundredth of a second passes after the pause, so the scale has hardly left its
    // base; the tolerance covers that small growth.
    RunFor(0.01);
    EXPECT_NEAR(o.LocalScale().x, 1.0f, 0.05f) << "a resumed pulse starts from sin 0";

    engine::Object& shaken = W().CreateObject("Shaken");
    shaken.SetLocalPosition({ 5, 5, 0 });
    game::UIShake& shake = shaken.AddComponent<game::UIShake>();
    shake.StartShake();
    RunFor(0.1);
    EXPECT_NE(shaken.LocalPosition(), (engine::Vec3 { 5, 5, 0 }));
    // At this point the object is displaced. If a second start took the displaced place as the new
    // rest position, the exact comparison at the end would fail.
    shake.StartShake(); // already shaking: nothing
    shake.StopShake();
    RunFor(2.0);
    EXPECT_EQ(shaken.LocalPosition(), (engine::Vec3 { 5, 5, 0 })) << "back at rest after its burst";
}

TEST_F(SmallBehaviours, RenderingWorkaroundsDrawNothingAndTimedDestroyWorks)
{
    engine::Object& o = W().CreateObject("Workarounds");
    o.AddComponent<game::ColorQuadRenderer>();
    o.AddComponent<game::MemoryFix>();
    // Counted after both components are attached and before any frame runs, so an object that they
    // spawn while running changes the total.
    const size_t objects = W().ObjectCount();
    RunFor(0.5);
    EXPECT_EQ(W().ObjectCount(), objects) << "no quads, materials or command buffers";
    EXPECT_EQ(o.ChildCount(), 0u);

    engine::Object& brief = W().CreateObject("Brief");
    brief.AddComponent<game::DestroyOnTime>().destroyTime = 0.5f;
    // The lifetime is set after the component was added, so OnEnable is called again by hand to
    // have the countdown use 0.5 s.
    brief.GetComponent<game::DestroyOnTime>()->OnEnable();
    // The Ref reads as null once its object is destroyed, whereas the plain reference must not be
    // touched after the wait.
    engine::Ref<engine::Object> ref(brief);
    RunFor(0.6);
    EXPECT_EQ(ref.Get(), nullptr);
}

// No shipped scene carries these (the top-down view shows no facing, and the income labels are moved by the HUD's
// own effect), so they are pinned here. The camera looks down and ahead, pitched 60 degrees and turned 30.
TEST_F(SmallBehaviours, BillboardsFaceTheWayTheMainCameraFacesAndAnIncomeLabelRisesThenShrinks)
{
    engine::Object& camera = W().CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    camera.SetEulerAngles({ 60, 30, 0 });
    const engine::Vec3 ahead = camera.Forward();

    engine::Object& onEnable = W().CreateObject("OnEnable");
    // Added while hidden, so that the later SetActive(true) is what triggers the turn; for the
    // second object fixX is also in place by then.
    onEnable.SetActive(false);
    onEnable.AddComponent<game::BillBoardOnEnable>();
    engine::Object& flat = W().CreateObject("OnEnable2");
    flat.SetActive(false);
    flat.AddComponent<game::BillBoardOnEnable2>().fixX = true;
    engine::Object& onStart = W().CreateObject("OnStart");
    onStart.AddComponent<game::BillBoardOnStart>();
    engine::Object& sign = W().CreateObject("BuyPointSign");
    // The sign starts with a turn about z, so the fixer has to correct an object that is not in a
    // neutral pose.
    sign.SetEulerAngles({ 0, 0, 15 });
    sign.AddComponent<game::BuilderRotationFixer>();
    onEnable.SetActive(true);
    flat.SetActive(true);
    W().Step();

    // The dot product of two unit vectors is 1 only when they point the same way, which avoids
    // comparing Euler angles that can describe one direction in several ways.
    EXPECT_NEAR(engine::Vec3::Dot(onEnable.Forward(), ahead), 1.0f, 1e-4f) << "shown: it faces the camera's way";
    EXPECT_NEAR(engine::Vec3::Dot(onStart.Forward(), ahead), 1.0f, 1e-4f) << "started: it faces the camera's way";
    EXPECT_NEAR(flat.EulerAngles().x, 0.0f, 1e-3f) << "fixX clears the x angle";
    EXPECT_NEAR(flat.EulerAngles().y, 30.0f, 1e-3f);
    EXPECT_NEAR(sign.Forward().y, -1.0f, 1e-4f) << "the sign lies flat, whatever its turn";

    engine::Object& label = W().CreateObject("IncomeLabel");
    // Placed before it is shown, since the rise is measured from y = 3: about halfway at 0.2 s, at
    // 5 by 0.45 s, and shrunk by 0.7 s, 0.1 s after the 0.4 s rise and 0.2 s shrink have ended.
    label.SetPosition({ 1, 3, 2 });
    label.SetActive(false);
    label.AddComponent<game::AddMoneyEffect>();
    label.SetActive(true);
    RunFor(0.2);
    EXPECT_GT(label.Position().y, 3.5f) << "rising";
    EXPECT_LT(label.Position().y, 5.0f);
    EXPECT_FLOAT_EQ(label.LocalScale().x, 1.0f) << "full size while it rises";
    RunFor(0.25);
    EXPECT_NEAR(label.Position().y, 5.0f, 1e-3f) << "risen 2 units in 0.4 s";
    RunFor(0.25);
    EXPECT_NEAR(label.LocalScale().x, 0.0f, 1e-3f) << "then shrunk away in 0.2 s";
}

// No shipped scene carries these four either (see their headers); a scene that wants them sets them up so.
TEST_F(SmallBehaviours, APulseAnUpDownEffectAnAccessoryAndParticlesThatFollowTheCamera)
{
    engine::Object& pulsing = W().CreateObject("Pulsing");
    pulsing.SetLocalScale({ 2, 2, 2 });
    game::Scale& scale = pulsing.AddComponent<game::Scale>();
    // This is the target scale, not a factor or an increment: the object swings between its own 2
    // and 3, taking 0.5 s each way. The checks fall at 0.52, 1.02 and 1.52 s, just past each
    // turning point.
    scale.scaleAxis = { 3, 3, 3 };
    scale.scaleInterval = 0.5f;
    RunFor(0.52);
    EXPECT_NEAR(pulsing.LocalScale().x, 3.0f, 0.05f) << "at its target after one interval";
    RunFor(0.5);
    EXPECT_NEAR(pulsing.LocalScale().x, 2.0f, 0.05f) << "back at its own scale after the next";
    RunFor(0.5);
    EXPECT_NEAR(pulsing.LocalScale().x, 3.0f, 0.05f) << "and on again, endlessly";

    engine::Object& effect = W().CreateObject("Effect");
    // Hidden while it is put together, so the flag can be seen false before the showing and true
    // right after it, with no frame in between.
    effect.SetActive(false);
    engine::Animator& anim = effect.AddComponent<engine::Animator>();
    effect.AddComponent<game::UIEffectAnimation>();
    EXPECT_FALSE(anim.GetBool("UpDown"));
    effect.SetActive(true);
    EXPECT_TRUE(anim.GetBool("UpDown")) << "showing it starts the up-down loop";

    engine::Object& bare = W().CreateObject("Bare");
    bare.AddComponent<game::AccessoriesHandler>();
    engine::Object& dressed = W().CreateObject("Dressed");
    dressed.SetPosition({ 4, 0, 4 });
    dressed.AddComponent<game::AccessoriesHandler>().objects = { engine::TemplateRef("DemoMarker") };
    RunFor(0.02);
    EXPECT_EQ(bare.ChildCount(), 0u) << "no templates, no accessory";
    ASSERT_EQ(dressed.ChildCount(), 1u) << "one accessory from the list";
    // The accessory sits at its wearer's origin; the wearer stands at (4, 0, 4), so an accessory
    // left at the world's origin would fail here.
    EXPECT_EQ(dressed.Child(0)->LocalPosition(), (engine::Vec3 { 0, 0, 0 }));

    // The camera has to exist and carry its tag before the component is added, because the
    // simulation space is checked without running a frame.
    engine::Object& camera = W().CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    engine::Object& sparks = W().CreateObject("Sparks");
    engine::ParticleSystem& particles = sparks.AddComponent<engine::ParticleSystem>();
    sparks.AddComponent<game::SetLocalSimulationSpace>();
    EXPECT_EQ(particles.CustomSimulationSpace(), &camera) << "its particles move with the main camera";
}

} // namespace
