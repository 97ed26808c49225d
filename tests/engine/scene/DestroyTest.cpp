/*
 * Destroys objects and components from inside callbacks, event handlers and a physics hook, and
 * checks what stays usable until the frame ends. Components append lines to the shared Trace(),
 * and the tests compare it with the callbacks they expect, in order. Behind the expected lists
 * lies one sequence: a destroyed thing reads as gone at once, hears OnDisable and OnDestroy at the
 * end of the frame if it had woken, and is freed after that. Targets are held as Ref and have to
 * be set before the step or event that reads them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"
#include "engine/scene/World.h"
#include "tests/engine/scene/TraceProbe.h"
#include "tests/support/TestWorld.h"

namespace trace_test {
namespace {

    using engine::Object;
    using engine::Ref;

    // Destroys its target object during Awake.
    class DestroysInAwake final : public TraceProbe {
    public:
        void Awake() override
        {
            TraceProbe::Awake();
            if (Object* t = target.Get())
                GetWorld().Destroy(*t);
        }
        Ref<Object> target;
    };

    // Stands for a contact partner: the loop that calls Touch holds raw pointers for the length of its pass, like
    // the physics step does.
    class Toucher final : public TraceProbe {
    public:
        void Touch(Toucher& other)
        {
            GetWorld().Destroy(other.GetObject());
            // The partner is gone for the game but its memory must stay until the frame ends.
            Log("touched " + other.GetObject().Name() + (other.IsAlive() ? "" : " (gone)"));
        }
    };

    // Subscribes to an event; its handler may destroy other objects and its own.
    class Handler final : public TraceProbe {
    public:
        void Listen(engine::Event<int>& e)
        {
            // Liveness() ties the subscription to this component: once its owner is destroyed,
            // Raise() passes the handler over and the entry drops out of the event's count.
            // Without it, the captured this could be called after the free.
            e.Subscribe(
                [this](int value) {
                    Log("heard " + std::to_string(value));
                    if (Object* v = victim.Get())
                        GetWorld().Destroy(*v);
                    if (destroySelf) {
                        GetWorld().Destroy(GetObject());
                        Log("still here after destroying itself, alive=" + std::to_string(IsAlive()));
                    }
                },
                Liveness());
        }
        Ref<Object> victim;
        bool destroySelf = false;
    };

    // Destroys its object in Update and then goes on using itself and the object.
    struct AfterDestroy {
        // Each default differs from what the test expects, so a field that was not written fails
        // its check. The record lives in the test, because the component that fills it is gone by
        // the time it is read.
        bool ran = false;
        std::string name;
        bool componentFound = true;
        bool alive = true;
        bool routineStarted = true;
        bool invoking = true;
        size_t parentChildren = 99;
        float x = 0;
    };
    class DestroysItself final : public TraceProbe {
    public:
        void Update() override
        {
            // Without a seen record the component acts as a plain probe, which a later test relies
            // on. The ran flag limits the rest to one pass.
            if (seen == nullptr || seen->ran)
                return;
            GetWorld().Destroy(GetObject());
            seen->ran = true;
            seen->name = GetObject().Name();
            seen->componentFound = GetObject().GetComponent<DestroysItself>() != nullptr;
            seen->alive = IsAlive();
            // Wait() would log only after a NextFrame and the delayed call only once it ran, so a
            // refusal shows twice: in the flags read here and in a trace without their lines.
            seen->routineStarted = static_cast<bool>(StartRoutine(Wait()));
            Invoke("Later", 0.0f, [] { Trace().push_back("delayed call ran"); });
            seen->invoking = IsInvoking("Later");
            // The parent can still be reached from the destroyed child, while the parent's own
            // count has already dropped to 0.
            seen->parentChildren = GetObject().Parent()->ChildCount();
            seen->x = GetObject().Position().x;
            GetObject().SetActive(false); // No callbacks now: the object is already gone.
            GetWorld().Destroy(GetObject());
            GetWorld().Destroy(*this);
        }
        engine::Routine Wait()
        {
            co_await engine::NextFrame();
            Trace().push_back("routine ran");
        }
        AfterDestroy* seen = nullptr;
    };

    // Destroys another object from its OnDestroy.
    class CascadeOnDestroy final : public TraceProbe {
    public:
        void OnDestroy() override
        {
            TraceProbe::OnDestroy();
            // The next object is destroyed while the frame's destroyed objects are being worked
            // through, so the engine has to take in further work until none is left.
            if (Object* n = next.Get())
                GetWorld().Destroy(*n);
        }
        Ref<Object> next;
    };

    class DestroyTest : public testing_support::WorldTest {
    protected:
        void SetUp() override
        {
            WorldTest::SetUp();
            // The trace is shared between tests, so lines left by an earlier one must go before
            // this one is read.
            Trace().clear();
        }
        template <typename T = TraceProbe>
        T& Make(const char* name, Object* parent = nullptr)
        {
            return W().CreateObject(name, parent).AddComponent<T>();
        }
    };

    TEST_F(DestroyTest, AwakeDestroyingAnotherObjectOfTheBatch)
    {
        struct Case {
            const char* name;
            bool targetFirst;
            std::vector<std::string> trace;
        };
        // Awake runs in creation order. With B first, B has woken and must be told of its end;
        // with A first, B is destroyed before its turn, so not even OnDisable reaches it.
        const Case cases[] = {
            { "target made before: it woke, so it goes with OnDisable and OnDestroy", true,
                { "B.Awake", "B.OnEnable", "A.Awake", "A.OnEnable", "A.Start", "B.OnDisable", "B.OnDestroy" } },
            { "target made after: it never wakes and hears nothing", false, { "A.Awake", "A.OnEnable", "A.Start" } },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Trace().clear();
            // BeginBuild() holds back Awake until EndBuild(). That is what lets a.target be set
            // after the component is made; otherwise A would wake inside Make() with a null
            // target.
            W().BeginBuild();
            Object* b = c.targetFirst ? &W().CreateObject("B") : nullptr;
            if (b != nullptr)
                b->AddComponent<TraceProbe>();
            DestroysInAwake& a = Make<DestroysInAwake>("A");
            if (b == nullptr) {
                b = &W().CreateObject("B");
                b->AddComponent<TraceProbe>();
            }
            a.target = Ref<Object>(b);
            W().EndBuild();
            EXPECT_EQ(W().FindByName("B"), nullptr);
            W().Step();
            EXPECT_EQ(Trace(), c.trace);
            W().Destroy(a.GetObject());
            W().Step();
        }
    }

    TEST_F(DestroyTest, DestroyInsideAContactLoopFreesOnlyAtFrameEnd)
    {
        Toucher& a = Make<Toucher>("A");
        Toucher& b = Make<Toucher>("B");
        Toucher& c = Make<Toucher>("C");
        W().Step();
        Trace().clear();
        // Pairs as a contact pass would list them, with raw pointers held for the whole pass.
        std::vector<std::pair<Toucher*, Toucher*>> pairs { { &a, &b }, { &b, &c }, { &c, &a }, { &a, &c } };
        bool done = false;
        W().AddHook(engine::FramePhase::Physics, [&] {
            if (done)
                return;
            done = true;
            // Worked through: A destroys B; B is gone, so its pair is skipped; C destroys A; A is
            // gone, so the last pair is skipped and C survives as the one root. IsAlive() is asked
            // of destroyed components here, which works only because their memory stays for the
            // frame.
            for (auto [self, other] : pairs) {
                if (self->IsAlive())
                    self->Touch(*other);
            }
            Trace().push_back("contact pass over");
        });
        W().Step();
        // Both OnDisable calls come before both OnDestroy calls, each group in the order of the
        // Destroy() calls.
        std::vector<std::string> expected { "A.touched B (gone)", "C.touched A (gone)", "contact pass over",
            "B.OnDisable", "A.OnDisable", "B.OnDestroy", "A.OnDestroy" };
        EXPECT_EQ(Trace(), expected);
        EXPECT_EQ(W().Roots().size(), 1u);
    }

    TEST_F(DestroyTest, DestroyInsideEventHandlers)
    {
        engine::Event<int> hit;
        Handler& a = Make<Handler>("A");
        Handler& b = Make<Handler>("B");
        Handler& c = Make<Handler>("C");
        a.victim = Ref<Object>(b.GetObject());
        a.destroySelf = true;
        for (Handler* h : { &a, &b, &c })
            h->Listen(hit);
        W().Step();
        Trace().clear();

        hit.Raise(1);
        std::vector<std::string> raised { "A.heard 1", "A.still here after destroying itself, alive=0", "C.heard 1" };
        EXPECT_EQ(Trace(), raised) << "B's handler is skipped: its owner went during the raise";
        W().Step();
        hit.Raise(2);
        std::vector<std::string> expected = raised;
        for (const char* s : { "B.OnDisable", "A.OnDisable", "B.OnDestroy", "A.OnDestroy", "C.heard 2" })
            expected.push_back(s);
        EXPECT_EQ(Trace(), expected);
        EXPECT_EQ(hit.Count(), 1u);
    }

    TEST_F(DestroyTest, CodeAfterDestroyInTheSameFunctionRunsSafely)
    {
        Object& parent = W().CreateObject("Parent");
        parent.SetPosition({ 3, 0, 0 });
        AfterDestroy seen;
        DestroysItself& d = Make<DestroysItself>("Self", &parent);
        d.seen = &seen;
        W().Step();
        // The component is freed by now, so only seen is read. The extra time gives a wrongly
        // accepted routine or delayed call the chance to log.
        W().RunFor(0.05);
        EXPECT_TRUE(seen.ran);
        EXPECT_EQ(seen.name, "Self");
        EXPECT_FALSE(seen.componentFound);
        EXPECT_FALSE(seen.alive);
        EXPECT_FALSE(seen.routineStarted) << "a destroyed component starts no routine";
        EXPECT_FALSE(seen.invoking) << "nor delayed calls";
        EXPECT_EQ(seen.parentChildren, 0u);
        EXPECT_FLOAT_EQ(seen.x, 3.0f) << "the transform still reads its last place";
        std::vector<std::string> expected { "Self.Awake", "Self.OnEnable", "Self.Start", "Self.OnDisable",
            "Self.OnDestroy" };
        EXPECT_EQ(Trace(), expected) << "one OnDisable and one OnDestroy, however often it was destroyed";
        EXPECT_EQ(W().ObjectCount(), 1u);
    }

    TEST_F(DestroyTest, OnDestroyMayDestroyMoreInTheSameFrame)
    {
        CascadeOnDestroy& a = Make<CascadeOnDestroy>("A");
        CascadeOnDestroy& b = Make<CascadeOnDestroy>("B");
        Make("C");
        a.next = Ref<Object>(b.GetObject());
        b.next = Ref<Object>(W().FindByName("C"));
        W().Step();
        Trace().clear();
        W().Destroy(a.GetObject());
        W().Step();
        // Each object's pair is complete before the next begins, unlike objects destroyed
        // together, because B is destroyed only when A's OnDestroy runs, and C when B's does.
        std::vector<std::string> expected { "A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy", "C.OnDisable",
            "C.OnDestroy" };
        EXPECT_EQ(Trace(), expected);
        EXPECT_EQ(W().ObjectCount(), 0u) << "everything destroyed in the frame is freed by its end";
    }

    TEST_F(DestroyTest, ParentAndChildDestroyedSeparatelyInOneFrame)
    {
        struct Case {
            const char* name;
            bool childFirst;
            std::vector<std::string> trace;
        };
        // Callbacks follow the order of the Destroy() calls, and destroying the parent takes the
        // child with it. The separate call for the child, before or after, must not bring its
        // callbacks twice.
        const Case cases[] = {
            { "child first", true, { "Child.OnDisable", "Parent.OnDisable", "Child.OnDestroy", "Parent.OnDestroy" } },
            { "parent first", false, { "Parent.OnDisable", "Child.OnDisable", "Parent.OnDestroy", "Child.OnDestroy" } },
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            Object& parent = Make("Parent").GetObject();
            Object& child = Make("Child", &parent).GetObject();
            W().Step();
            Trace().clear();
            if (c.childFirst) {
                W().Destroy(child);
                W().Destroy(parent);
            } else {
                W().Destroy(parent);
                W().Destroy(child);
            }
            W().Step();
            EXPECT_EQ(Trace(), c.trace);
            EXPECT_EQ(W().ObjectCount(), 0u);
        }
    }

    TEST_F(DestroyTest, DestroyingOneComponentLeavesTheObjectAndItsOtherComponents)
    {
        Object& o = W().CreateObject("O");
        TraceProbe& kept = o.AddComponent<TraceProbe>();
        DestroysItself& gone = o.AddComponent<DestroysItself>();
        int calls = 0;
        // Due after 0.02 s, well inside the time run below, so calls staying 0 means that
        // destroying the component cancelled it.
        gone.Invoke("Tick", 0.02f, [&] { ++calls; });
        W().Step();
        Trace().clear();
        W().Destroy(gone);
        EXPECT_EQ(o.GetComponent<DestroysItself>(), nullptr);
        EXPECT_EQ(o.GetComponent<TraceProbe>(), &kept) << "a destroyed component is no longer found";
        EXPECT_FALSE(gone.IsInvoking("Tick"));
        W().RunFor(0.05);
        EXPECT_EQ(calls, 0);
        // Both components would log under the name O, so a single pair also shows that the kept
        // one heard nothing.
        std::vector<std::string> expected { "O.OnDisable", "O.OnDestroy" };
        EXPECT_EQ(Trace(), expected);
        EXPECT_EQ(o.Components().size(), 1u);
        EXPECT_TRUE(kept.IsActiveAndEnabled());
    }

    // A pooled object put away gets new handles: the handles its last users kept read null, as after a destroy, its
    // delayed calls are cancelled, while the object stays whole and wakes again with its next user's handles.
    TEST_F(DestroyTest, RenewedHandlesReadAsGoneButTheObjectStaysForItsNextUse)
    {
        Object& o = W().CreateObject("Pooled");
        Object& child = W().CreateObject("Part", &o);
        TraceProbe& probe = o.AddComponent<TraceProbe>();
        const Ref<Object> oldObject(o);
        const Ref<TraceProbe> oldProbe(probe);
        const Ref<Object> partHandle(child);
        int calls = 0;
        probe.Invoke("Later", 0.05f, [&] { ++calls; });
        W().Step();
        // Put away before the renewal; its OnDisable is then cleared from the trace, so that the
        // first line seen later is the wake-up.
        o.SetActive(false);
        Trace().clear();

        W().RenewHandles(o);
        EXPECT_EQ(oldObject.Get(), nullptr);
        EXPECT_EQ(oldProbe.Get(), nullptr);
        EXPECT_EQ(partHandle.Get(), &child) << "the children keep theirs";
        EXPECT_FALSE(probe.IsInvoking("Later"));
        EXPECT_FALSE(o.IsDestroyed());

        o.SetActive(true);
        // Taken after the renewal, so it belongs to the new use and resolves to the object, while
        // the old handle to that same object stays null.
        const Ref<Object> newObject(o);
        EXPECT_EQ(newObject.Get(), &o);
        EXPECT_EQ(Ref<TraceProbe>(probe).Get(), &probe);
        EXPECT_EQ(oldObject.Get(), nullptr) << "handed out again, it is still not the last user's";
        W().RunFor(0.1);
        EXPECT_EQ(calls, 0) << "the last use's delayed call never runs";
        ASSERT_GE(Trace().size(), 1u);
        EXPECT_EQ(Trace()[0], "Pooled.OnEnable") << "it wakes as an object coming back, not as a new one";
        EXPECT_TRUE(probe.IsActiveAndEnabled());
    }

} // namespace
} // namespace trace_test
