/*
 * Checks calls made by method name, either through a BindingList, which stores calls and runs them
 * in order on Invoke, or through CallMethod, which makes one call at once. Both find the method on
 * a component, or on an object and its components, and check the argument's type before anything
 * runs. A refused call gives an error whose exact text is compared, while CallRecorder logs the
 * calls that arrive.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/ComponentRegistry.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

    // Adds a binding to its own list while that list is being invoked.
    class Grower final : public engine::Component {
    public:
        // Add looks Grow up by the name given here, so without it Grower could not be added to its
        // own list.
        static void Describe(engine::ComponentType<Grower>& type)
        {
            type.Field("onPress", &Grower::onPress);
            type.Method("Grow", &Grower::Grow);
        }
        // Each run appends one more entry, so an Invoke that also ran entries added during its own
        // pass would never end.
        void Grow()
        {
            ++grown;
            (void)onPress.Add(*this, "Grow");
        }
        engine::BindingList onPress;
        int grown = 0;
    };
    ENGINE_REGISTER_COMPONENT(Grower);

    // Left without ENGINE_REGISTER_COMPONENT, to give CallMethod a class it cannot look up.
    class Unregistered final : public engine::Component { };

    class BindingListTest : public SceneTest {
    protected:
        void SetUp() override
        {
            SceneTest::SetUp();
            ASSERT_TRUE(W().LoadSceneNow("Bindings"));
        }
        engine::BindingList& Buttons() { return Get("Button").GetComponent<AllKinds>()->onPress; }
        // Call this only while the recorder exists, since the pointer is dereferenced; the test
        // that destroys it uses Get("Panel") afterwards.
        CallRecorder& Panel() { return *Get("Panel").GetComponent<CallRecorder>(); }
    };

    TEST_F(BindingListTest, CallsEachMethodWithItsArgumentInOrder)
    {
        engine::Object& panel = Get("Panel");
        Buttons().Invoke();
        std::vector<std::string> expected { "Ping", "Count 3", "Toggle true", "Scale 2.5", "Scale 2", "Say hi",
            "Whisper psst" };
        EXPECT_EQ(panel.GetComponent<CallRecorder>()->calls, expected);
        EXPECT_TRUE(Get("TestDoor").GetComponent<TestDoor>()->isOpen);
        EXPECT_FALSE(panel.ActiveSelf()) << "\"@Panel\" with SetActive calls the object's own method";
    }

    TEST_F(BindingListTest, SkipsDestroyedTargets)
    {
        W().Destroy(Get("TestDoor"));
        CallRecorder& recorder = Panel();
        // The door went with its whole object, but here only the component goes and Panel lives
        // on, so the list has to notice both kinds of loss.
        W().Destroy(recorder);
        Buttons().Invoke(); // Must not touch either.
        EXPECT_FALSE(Get("Panel").ActiveSelf()) << "the live target after them still runs";
    }

    TEST_F(BindingListTest, AddChecksMethodAndArgumentLikeSceneData)
    {
        engine::BindingList list;
        CallRecorder& recorder = Panel();
        EXPECT_TRUE(list.Add(recorder, "Count", 7));
        EXPECT_TRUE(list.Add(recorder, "Scale", 4)) << "an int is accepted for a float";
        // Given an object, Add searches its components too, so this call lands in the same
        // recorder.
        EXPECT_TRUE(list.Add(Get("Panel"), "Say", std::string("found by name")));
        EXPECT_EQ(list.Add(recorder, "Count", std::string("x")).ErrorText(),
            "the method Count takes an int, but the binding gives a text");
        // The text lists the methods of CallRecorder, so registering another one changes this
        // string and the UnknownMethod one in kCalls.
        EXPECT_EQ(list.Add(recorder, "Shout").ErrorText(),
            R"(CallRecorder has no method "Shout" (methods: Ping, Count, Toggle, Scale, Say, Whisper))");
        EXPECT_EQ(list.Add(Get("TestDoor"), "Ping").ErrorText(),
            R"(neither "TestDoor" nor any of its components has a method "Ping")");
        EXPECT_EQ(list.Size(), 3u) << "a refused call is not added";
        list.Invoke();
        std::vector<std::string> expected { "Count 7", "Scale 4", "Say found by name" };
        EXPECT_EQ(recorder.calls, expected);
    }

    TEST_F(BindingListTest, EntriesAddedDuringAnInvokeRunFromTheNext)
    {
        Grower& grower = W().CreateObject("G").AddComponent<Grower>();
        ASSERT_TRUE(grower.onPress.Add(grower, "Grow"));
        grower.onPress.Invoke();
        EXPECT_EQ(grower.grown, 1);
        grower.onPress.Invoke();
        // The first Invoke runs one entry and leaves two; the second runs those two, so grown is 1
        // + 2 = 3.
        EXPECT_EQ(grower.grown, 3);
    }

    // Game code calls registered methods by name the way bindings do.
    struct CallCase {
        const char* name;
        const char* method;
        engine::MethodArg arg;
        const char* call;  // What the recorder logs, or nullptr.
        const char* error; // The error, or nullptr.
    };

    class CallMethodByName : public SceneTest, public testing::WithParamInterface<CallCase> { };

    TEST_P(CallMethodByName, CallsOrExplains)
    {
        const CallCase& c = GetParam();
        CallRecorder& recorder = W().CreateObject("R").AddComponent<CallRecorder>();
        engine::Status status = engine::CallMethod(recorder, c.method, c.arg);
        if (c.error != nullptr) {
            EXPECT_EQ(status.ErrorText(), c.error);
            // A refused call must leave no trace, so the argument has to be checked before the
            // method runs.
            EXPECT_TRUE(recorder.calls.empty());
        } else {
            ASSERT_TRUE(status) << status.ErrorText();
            ASSERT_EQ(recorder.calls.size(), 1u);
            EXPECT_EQ(recorder.calls[0], c.call);
        }
    }

    // Types must match, with one widening: an int passes for a float, as in "Scale 3". The float
    // 1.5 is refused for an int, and the text "4" is not parsed into one. Missing and surplus
    // arguments are both errors.
    const CallCase kCalls[] = {
        { "Nothing", "Ping", {}, "Ping", nullptr },
        { "Int", "Count", 4, "Count 4", nullptr },
        { "Bool", "Toggle", false, "Toggle false", nullptr },
        { "Float", "Scale", 1.25f, "Scale 1.25", nullptr },
        { "IntForFloat", "Scale", 3, "Scale 3", nullptr },
        { "Text", "Say", std::string("yo"), "Say yo", nullptr },
        { "TextAsView", "Whisper", std::string("sh"), "Whisper sh", nullptr },
        { "TextForInt", "Count", std::string("4"), nullptr, "method Count takes an int, not a text" },
        { "ArgumentForNothing", "Ping", 1, nullptr, "method Ping takes nothing, not an int" },
        { "FloatForInt", "Count", 1.5f, nullptr, "method Count takes an int, not a float" },
        { "MissingArgument", "Toggle", {}, nullptr, "method Toggle takes a bool, not nothing" },
        { "UnknownMethod", "Pong", {}, nullptr,
            R"(CallRecorder has no method "Pong" (methods: Ping, Count, Toggle, Scale, Say, Whisper))" },
    };

    INSTANTIATE_TEST_SUITE_P(Kinds, CallMethodByName, testing::ValuesIn(kCalls),
        [](const testing::TestParamInfo<CallCase>& param) { return std::string(param.param.name); });

    TEST_F(BindingListTest, CallMethodOnObjectsAndUnregisteredClasses)
    {
        engine::Object& panel = Get("Panel");
        // On an object the name may belong to a component, as Count does, or to the object itself,
        // as SetActive does.
        EXPECT_TRUE(engine::CallMethod(panel, "Count", 9));
        EXPECT_EQ(Panel().calls, std::vector<std::string> { "Count 9" });
        EXPECT_TRUE(engine::CallMethod(panel, "SetActive", false));
        EXPECT_FALSE(panel.ActiveSelf());
        Unregistered& loose = W().CreateObject("L").AddComponent<Unregistered>();
        EXPECT_EQ(engine::CallMethod(loose, "Ping").ErrorText(), "the component's class is not registered");
    }

} // namespace
} // namespace scene_test
