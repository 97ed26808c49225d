/*
 * Tests the animator on a small controller with three states: a default, one held by a bool and
 * one started by a trigger. Tests set parameters by name or id, and the animator acts on them when
 * the world steps, choosing a state, advancing its clip and firing the events it passes. An event
 * goes to a handler set on the animator or to a registered method of a component on the same
 * object. Times are simulated and start at zero in each test, so event times can be compared
 * exactly.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::AnimationClip;
using engine::AnimationEvent;
using engine::Animator;
using engine::AnimatorParameter;
using engine::AnimatorParameterType;
using engine::AnimatorState;

// A game-side receiver of animation events, registered the way scene components are.
class Paymaster final : public engine::Component {
public:
    // Registers the method under the name that the clip event carries; the event finds Shout by
    // this text.
    static void Describe(engine::ComponentType<Paymaster>& type) { type.Method("Shout", &Paymaster::Shout); }
    // Adds the event's int argument instead of counting calls, so the total shows both that the
    // argument arrived and that the event fired once: 3 for one call, 6 for two.
    void Shout(int times) { shouted += times; }
    int shouted = 0;
};
ENGINE_REGISTER_COMPONENT_AS(Paymaster, "AnimatorTestPaymaster");

class AnimatorTest : public testing_support::WorldTest {
protected:
    // A customer-like controller: idle by default, walking while "Walk" holds, a short angry clip on its trigger.
    Animator& MakeAnimator()
    {
        engine::Object& o = W().CreateObject("Model");
        // The object stays inactive while the controller is filled in, so the animator first
        // becomes active with its parameters, clips and states complete.
        o.SetActive(false);
        Animator& a = o.AddComponent<Animator>();
        a.controller = "Customer";
        a.defaults = { AnimatorParameter { .name = "Walk", .type = AnimatorParameterType::Bool },
            AnimatorParameter { .name = "Angry", .type = AnimatorParameterType::Trigger },
            AnimatorParameter { .name = "Speed", .type = AnimatorParameterType::Float, .floatValue = 1.0f } };
        a.clips = { AnimationClip { .name = "idle", .length = 2.0f },
            AnimationClip { .name = "walk", .length = 1.0f, .events = { { .time = 0.5f, .function = "Step" } } },
            AnimationClip { .name = "angry",
                .length = 0.5f,
                .loop = false,
                .events = { { .time = 0.2f, .function = "Shout", .intParameter = 3 } } } };
        // Each state gives its name, its clip and the parameter that leads to it. Idle has no
        // parameter and is the state to fall back on. Angry comes last but wins over Walk when
        // both are asked for.
        a.states = { AnimatorState { "Idle", "idle", "" }, AnimatorState { "Walk", "walk", "Walk" },
            AnimatorState { "Angry", "angry", "Angry" } };
        o.SetActive(true);
        return a;
    }
};

TEST_F(AnimatorTest, ParametersOfEveryTypeReadBack)
{
    Animator& a = MakeAnimator();
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.0f) << "declared default";
    a.SetBool("Walk", true);
    a.SetFloat("Speed", 2.5f);
    // Dance was not declared, so setting it adds it. Added parameters follow the declared ones in
    // the order they were first set, as the list at the end shows.
    a.SetInteger("Dance", 3);
    a.SetBool("Idle", true);
    EXPECT_TRUE(a.GetBool("Walk"));
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(a.GetInteger("Dance"), 3);
    EXPECT_TRUE(a.GetBool("Idle"));
    EXPECT_FALSE(a.GetBool("Missing"));
    EXPECT_EQ(a.GetInteger("Missing"), 0);
    EXPECT_FALSE(a.HasParameter("Missing")) << "reading does not add";
    a.SetBool("Walk", false);
    EXPECT_FALSE(a.GetBool("Walk"));
    std::vector<std::string> names;
    for (const AnimatorParameter& p : a.Parameters())
        names.push_back(p.name);
    const std::vector<std::string> expected { "Walk", "Angry", "Speed", "Dance", "Idle" };
    EXPECT_EQ(names, expected);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilAStateConsumesIt)
{
    Animator& a = MakeAnimator();
    a.SetTrigger("Angry");
    EXPECT_TRUE(a.IsTriggerSet("Angry"));
    // One step is enough for the Angry state to use up the trigger. Its clip runs 0.5 s without
    // looping, after which the animator goes back to Idle because no bool is held.
    W().Step();
    EXPECT_FALSE(a.IsTriggerSet("Angry")) << "the Angry state read it";
    EXPECT_EQ(a.CurrentState(), "Angry");
    EXPECT_EQ(a.TimesTriggered("Angry"), 1);
    RunFor(0.5);
    EXPECT_EQ(a.CurrentState(), "Idle") << "a clip started by a trigger returns to the default when it ends";

    a.SetTrigger("Surprise");
    RunFor(0.5);
    EXPECT_TRUE(a.IsTriggerSet("Surprise")) << "no state reads it";
    // Resetting clears the pending trigger but not the record of it: TimesTriggered still says 1.
    a.ResetTrigger("Surprise");
    EXPECT_FALSE(a.IsTriggerSet("Surprise"));
    EXPECT_EQ(a.TimesTriggered("Surprise"), 1);
}

TEST_F(AnimatorTest, BoolStatesHoldWhileTheirBoolHolds)
{
    Animator& a = MakeAnimator();
    EXPECT_EQ(a.CurrentState(), "Idle");
    a.SetBool("Walk", true);
    W().Step();
    EXPECT_EQ(a.CurrentState(), "Walk");
    // A full second is one whole loop of the walk clip. Reaching its end does not leave the state,
    // unlike the angry clip.
    RunFor(1.0);
    EXPECT_EQ(a.CurrentState(), "Walk");
    a.SetBool("Walk", false);
    W().Step();
    EXPECT_EQ(a.CurrentState(), "Idle");
}

TEST_F(AnimatorTest, ClipEventsCallTheirNamedMethodAtTheirTime)
{
    Animator& a = MakeAnimator();
    std::vector<std::string> calls;
    a.SetEventHandler("Step", [&](const AnimationEvent&) {
        // Dividing microseconds by 10000 gives hundredths of a second, so an event at 0.5 s is
        // written as Step@50.
        calls.push_back("Step@" + std::to_string(engine::Time::timeMicros() / 10000));
    });
    a.SetEventHandler("Shout", [&](const AnimationEvent& e) { calls.push_back("Shout " + std::to_string(e.intParameter)); });
    a.SetBool("Walk", true);
    RunFor(2.0);
    const std::vector<std::string> walking { "Step@50", "Step@150" };
    EXPECT_EQ(calls, walking) << "a looping clip fires its event once a loop";
    calls.clear();
    a.SetTrigger("Angry");
    // Starting at 2.0 s, the angry clip shouts at 2.2 s and ends at 2.5 s. Walking then begins its
    // clip anew, so its event at 0.5 s into the clip falls at 3.0 s, the very end of this run.
    RunFor(1.0);
    const std::vector<std::string> angry { "Shout 3", "Step@300" };
    EXPECT_EQ(calls, angry) << "after the angry clip the held bool walks again";
}

TEST_F(AnimatorTest, SwappingTheControllerStartsItAfresh)
{
    Animator& a = MakeAnimator();
    a.SetBool("Walk", true);
    a.SetTrigger("Angry");
    a.SetFloat("Speed", 3.0f);
    a.SetController("CustomerSkin2");
    EXPECT_EQ(a.Controller(), "CustomerSkin2");
    EXPECT_FALSE(a.GetBool("Walk"));
    EXPECT_FALSE(a.IsTriggerSet("Angry"));
    // Speed returns to its declared default of 1, not to 0: the defaults outlive the swap and fill
    // the parameters again. The state is back at Idle without a step in between.
    EXPECT_FLOAT_EQ(a.GetFloat("Speed"), 1.0f);
    EXPECT_EQ(a.CurrentState(), "Idle");
}

// Ids resolved once reach the same parameters as names, through a controller swap and for a parameter that only
// appears after the id was taken; a state entered through an id walks as one entered by name.
TEST_F(AnimatorTest, ParameterIdsActLikeTheirNames)
{
    Animator& a = MakeAnimator();
    const int walk = a.ParameterId("Walk");
    const int speed = a.ParameterId("Speed");
    // Nothing named Dance exists yet, but the id is already bound to that name and serves once the
    // parameter appears.
    const int later = a.ParameterId("Dance");
    EXPECT_EQ(a.ParameterId("Walk"), walk) << "asked again, the same id";
    EXPECT_FLOAT_EQ(a.GetFloat(speed), 1.0f);
    a.SetBool(walk, true);
    EXPECT_TRUE(a.GetBool("Walk"));
    W().Step();
    EXPECT_EQ(a.CurrentState(), "Walk");
    a.SetFloat(later, 4.0f);
    EXPECT_FLOAT_EQ(a.GetFloat("Dance"), 4.0f) << "setting through an id adds the parameter, as a name does";
    a.SetController("CustomerSkin2");
    EXPECT_FALSE(a.GetBool(walk));
    // Dance had been added by a set and has no declared default, so after the swap it reads 0,
    // while its id stays usable.
    EXPECT_FLOAT_EQ(a.GetFloat(later), 0.0f) << "gone with the old controller";
    a.SetBool(walk, true);
    W().Step();
    EXPECT_EQ(a.CurrentState(), "Walk");
    a.SetBool("Walk", false);
    EXPECT_FALSE(a.GetBool(walk));
    W().Step();
    EXPECT_EQ(a.CurrentState(), "Idle");
    // Setting through an id that stands for no parameter does nothing, and reading through one
    // gives false or 0, as a missing name does.
    a.SetBool(Animator::kNoParameter, true);
    a.SetFloat(1000, 1.0f);
    EXPECT_FALSE(a.GetBool(Animator::kNoParameter));
    EXPECT_FLOAT_EQ(a.GetFloat(1000), 0.0f) << "an id never handed out names nothing";
}

TEST_F(AnimatorTest, DisabledAnimatorKeepsParametersButDoesNotAdvance)
{
    Animator& a = MakeAnimator();
    a.SetEnabled(false);
    a.SetTrigger("Angry");
    a.SetBool("Walk", true);
    // The run is twice as long as the angry clip, so an animator that still advanced would have
    // used the trigger up by now.
    RunFor(1.0);
    EXPECT_TRUE(a.IsTriggerSet("Angry"));
    EXPECT_EQ(a.CurrentState(), "Idle");
    a.SetEnabled(true);
    W().Step();
    EXPECT_EQ(a.CurrentState(), "Angry");
}

TEST_F(AnimatorTest, EventsReachRegisteredMethodsOfTheObjectsComponents)
{
    Animator& a = MakeAnimator();
    // No handler is set for Shout here, so the event goes to the component. It is found even
    // though it joined the object after the animator was active.
    Paymaster& pay = a.GetObject().AddComponent<Paymaster>();
    a.SetTrigger("Angry");
    RunFor(0.5);
    EXPECT_EQ(pay.shouted, 3) << "the event's int argument";
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsSkipped)
{
    Animator& a = MakeAnimator();
    a.SetBool("Walk", true);
    testing::internal::CaptureStderr();
    // Two seconds of walking pass the Step event twice, at 0.5 and 1.5 s, yet a single line is
    // expected.
    RunFor(2.0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "animation event 'Step' on 'Model' has no receiver\n") << "reported once";
}

} // namespace
