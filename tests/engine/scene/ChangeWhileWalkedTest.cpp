/*
 * Changes the world from inside the engine's own walks, then checks that walk and world still
 * agree. The parameterized tests share a pattern: a case carries the awkward change, one body
 * builds a few objects, applies it and compares the outcome with the case. Destroyed objects leave
 * child counts at once but are freed at the end of the frame, so checks come before the next step
 * and, where it matters, again after it. Ref handles read null once their object is destroyed,
 * which lets a test count survivors without touching freed memory.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Misuse.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneSource.h"
#include "engine/scene/World.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "tests/support/TestWorld.h"

// Game code changing what the engine is walking: the children of an object, a tree being activated or deactivated,
// the scene itself.
namespace {

using engine::Object;

// ---- Loops over Children() that destroy or move children.

struct ChildLoopCase {
    const char* name;
    // Runs the loop over the parent's children, recording each child visited.
    std::function<void(engine::World&, Object& parent, Object& elsewhere, std::vector<std::string>& visited)> loop;
    // Names in the order the loop must reach them; a child destroyed before its turn is left out.
    std::vector<std::string> visited;
    size_t leftUnderParent;
    size_t movedElsewhere;
    size_t added = 0; // Children the loop made.
};

class ChildLoop : public testing_support::WorldTest, public testing::WithParamInterface<ChildLoopCase> { };

TEST_P(ChildLoop, VisitsEachChildOnceAndLeavesTheListAsTheLoopMadeIt)
{
    const ChildLoopCase& c = GetParam();
    Object& parent = W().CreateObject("Parent");
    Object& elsewhere = W().CreateObject("Elsewhere");
    // Refs rather than raw pointers: Get() gives null for a destroyed child, so survivors can be
    // counted after the loop.
    std::vector<engine::Ref<Object>> kids;
    for (const char* name : { "A", "B", "C", "D" })
        kids.emplace_back(W().CreateObject(name, &parent));

    std::vector<std::string> visited;
    c.loop(W(), parent, elsewhere, visited);
    EXPECT_EQ(visited, c.visited);
    EXPECT_EQ(parent.ChildCount(), c.leftUnderParent) << "read right after the loop";
    EXPECT_EQ(parent.Children().size(), c.leftUnderParent);
    EXPECT_EQ(elsewhere.ChildCount(), c.movedElsewhere);
    size_t alive = 0;
    for (const engine::Ref<Object>& k : kids)
        alive += k.Get() != nullptr ? 1 : 0;
    // Only the four original children are in kids, so children the loop made are subtracted. For
    // AddWhileLooping that is 4 + 0 - 4 = 0 survivors, for MoveEachElsewhere 0 + 4 - 0 = 4.
    EXPECT_EQ(alive, c.leftUnderParent + c.movedElsewhere - c.added) << "every child the loop destroyed is gone";
    RunFor(0.05); // The frees at the end of the frame find nothing out of place.
    EXPECT_EQ(parent.ChildCount(), c.leftUnderParent);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildLoop,
    testing::Values(
        ChildLoopCase { "DestroyEach",
            [](engine::World& w, Object& p, Object&, std::vector<std::string>& v) {
                // The range is taken once, before the first destroy, and has to stay valid while
                // each pass shrinks the parent's list. Walking the live list by index would skip B
                // after A is removed.
                for (Object* child : p.Children()) {
                    v.push_back(child->Name());
                    w.Destroy(*child);
                }
            },
            { "A", "B", "C", "D" }, 0, 0 },
        ChildLoopCase { "DestroyChildren",
            [](engine::World&, Object& p, Object&, std::vector<std::string>& v) {
                p.DestroyChildren();
                v.push_back(std::to_string(p.ChildCount()));
            },
            { "0" }, 0, 0 },
        ChildLoopCase { "DestroyEachAndTheNext",
            [](engine::World& w, Object& p, Object&, std::vector<std::string>& v) {
                for (Object* child : p.Children()) {
                    v.push_back(child->Name());
                    // The index is read while the child is still in the list. On A it is 0, so
                    // Child(1) is B and both go; the loop then passes over B and reaches C, now at
                    // index 0, whose neighbour is D. Hence only A and C are visited.
                    const int at = child->SiblingIndex();
                    if (Object* next = p.Child(static_cast<size_t>(at) + 1))
                        w.Destroy(*next);
                    w.Destroy(*child);
                }
            },
            { "A", "C" }, 0, 0 },
        ChildLoopCase { "DestroyTheFirstFromEach",
            [](engine::World& w, Object& p, Object&, std::vector<std::string>& v) {
                for (Object* child : p.Children()) {
                    v.push_back(child->Name());
                    // A destroys nothing, B destroys A, C destroys B and D destroys C: each victim
                    // has already been visited, so all four names appear and D alone is left.
                    if (child->Name() != "A")
                        w.Destroy(*p.Child(0));
                }
            },
            { "A", "B", "C", "D" }, 1, 0 },
        ChildLoopCase { "MoveEachElsewhere",
            [](engine::World&, Object& p, Object& e, std::vector<std::string>& v) {
                for (Object* child : p.Children()) {
                    v.push_back(child->Name());
                    child->SetParent(&e);
                }
            },
            { "A", "B", "C", "D" }, 0, 4 },
        ChildLoopCase { "AddWhileLooping",
            [](engine::World& w, Object& p, Object&, std::vector<std::string>& v) {
                for (Object* child : p.Children()) {
                    v.push_back(child->Name());
                    w.CreateObject(child->Name() + "2", &p); // Not visited by this loop.
                    w.Destroy(*child);
                }
            },
            { "A", "B", "C", "D" }, 4, 0, 4 },
        ChildLoopCase { "ReverseLoopDestroysEach",
            [](engine::World& w, Object& p, Object&, std::vector<std::string>& v) {
                // A reverse loop needs rbegin() and rend() of one and the same list; the local
                // keeps that list for the whole loop.
                const engine::ChildList children = p.Children();
                for (auto it = children.rbegin(); it != children.rend(); ++it) {
                    v.push_back((*it)->Name());
                    w.Destroy(**it);
                }
            },
            { "D", "C", "B", "A" }, 0, 0 }),
    [](const testing::TestParamInfo<ChildLoopCase>& param) { return std::string(param.param.name); });

// ---- Activation changed from inside OnEnable and OnDisable.

// Counts its callbacks and updates; an optional action runs inside OnEnable or OnDisable (once).
class Counted final : public engine::Component {
public:
    void OnEnable() override
    {
        ++enables;
        RunOnce(onEnable);
    }
    void Update() override { ++updates; }
    void OnDisable() override
    {
        ++disables;
        RunOnce(onDisable);
    }
    std::function<void()> onEnable;
    std::function<void()> onDisable;
    int enables = 0;
    int disables = 0;
    int updates = 0;

private:
    static void RunOnce(std::function<void()>& action)
    {
        if (action) {
            // The action is moved to a local and the member cleared before the call. The action
            // may toggle the same object and so enter this callback again; with the member still
            // set it could repeat without end. The explicit null is needed because a moved-from
            // std::function has an unspecified value.
            std::function<void()> run = std::move(action);
            action = nullptr;
            run();
        }
    }
};

enum class Hook { FirstOnEnable, FirstOnDisable, SecondOnEnable, SecondOnDisable };
struct ActivationCase {
    const char* name;
    bool startActive;     // The object "Box" (child of "Holder") before the change.
    Hook hook;            // Which callback changes the tree again.
    int action;           // 0: Box.SetActive(true), 1: Box.SetActive(false), 2: Box under "Open", 3: Box under "Shut".
    bool endsActive;      // Box active in the hierarchy afterwards.
    bool viaHolder;       // The change that calls the hook is made on Box's parent, not on Box.
};

class ActivationInsideCallbacks : public testing_support::WorldTest,
                                  public testing::WithParamInterface<ActivationCase> { };

// The toggle on Box or Holder calls the hook, and the hook changes the tree again while the toggle
// is still being carried out. In OnDisableActivatesAgain, Box is active, SetActive(false) reaches
// the first component's OnDisable, and that calls Box.SetActive(true), so Box must end active with
// all three components enabled.
TEST_P(ActivationInsideCallbacks, FlagsCallbacksAndUpdatesAgree)
{
    const ActivationCase& c = GetParam();
    Object& holder = W().CreateObject("Holder");
    Object& open = W().CreateObject("Open");
    Object& shut = W().CreateObject("Shut");
    shut.SetActive(false);
    Object& box = W().CreateObject("Box", &holder);
    Object& inner = W().CreateObject("Inner", &box);
    Counted& first = box.AddComponent<Counted>();
    Counted& second = box.AddComponent<Counted>();
    Counted& below = inner.AddComponent<Counted>();
    // With viaHolder, Box keeps its own flag set and is switched off only through its parent. Its
    // state then follows from where it is moved: active under Open, inactive under Shut.
    Object& toggled = c.viaHolder ? holder : box;
    if (!c.startActive)
        toggled.SetActive(false);
    RunFor(0.01);

    std::function<void()> action = [&, which = c.action] {
        if (which == 0)
            box.SetActive(true);
        else if (which == 1)
            box.SetActive(false);
        else
            box.SetParent(which == 2 ? &open : &shut);
    };
    // Hooked only after the setup has run: the action runs once, and a callback during setup would
    // use it up early.
    Counted& hooked = (c.hook == Hook::FirstOnEnable || c.hook == Hook::FirstOnDisable) ? first : second;
    if (c.hook == Hook::FirstOnEnable || c.hook == Hook::SecondOnEnable)
        hooked.onEnable = action;
    else
        hooked.onDisable = action;
    // Each case pairs its hook with the direction of this toggle: an active start is deactivated
    // and needs an OnDisable hook, an inactive start is activated and needs an OnEnable hook. A
    // new row that mixes them would not run its action here.
    toggled.SetActive(!c.startActive);

    ASSERT_EQ(box.ActiveInHierarchy(), c.endsActive);
    for (Counted* k : { &first, &second, &below }) {
        SCOPED_TRACE(k == &below ? "Inner's component" : (k == &first ? "first component" : "second component"));
        // The difference is compared, not the two counts, so a component may have seen both an off
        // and an on, or neither. What matters is that its callbacks balance out to the state the
        // flags show.
        const int net = k->enables - k->disables;
        EXPECT_EQ(net, c.endsActive ? 1 : 0) << k->enables << " OnEnable, " << k->disables << " OnDisable";
        EXPECT_EQ(k->IsActiveAndEnabled(), c.endsActive);
        // Taken afresh for each component, because every pass runs the world a further 0.05 s,
        // expected to be five updates.
        const int before = k->updates;
        RunFor(0.05);
        EXPECT_EQ(k->updates - before, c.endsActive ? 5 : 0) << "updates follow the flags";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivationInsideCallbacks,
    testing::Values(ActivationCase { "OnDisableActivatesAgain", true, Hook::FirstOnDisable, 0, true, false },
        ActivationCase { "SecondOnDisableActivatesAgain", true, Hook::SecondOnDisable, 0, true, false },
        ActivationCase { "OnDisableMovesUnderAnActiveParent", true, Hook::FirstOnDisable, 2, true, true },
        ActivationCase { "SecondOnDisableMovesUnderAnActiveParent", true, Hook::SecondOnDisable, 2, true, true },
        ActivationCase { "OnEnableDeactivatesAgain", false, Hook::FirstOnEnable, 1, false, false },
        ActivationCase { "SecondOnEnableDeactivatesAgain", false, Hook::SecondOnEnable, 1, false, false },
        ActivationCase { "OnEnableMovesUnderAnInactiveParent", false, Hook::FirstOnEnable, 3, false, true },
        ActivationCase { "OnEnableMovesUnderAnActiveParent", false, Hook::FirstOnEnable, 2, true, true }),
    [](const testing::TestParamInfo<ActivationCase>& param) { return std::string(param.param.name); });

// ---- Scene switches asked for by game code.

// Two scenes, each one object "Room<index>" with a Caller on it.
class Caller;
class TwoRooms final : public engine::SceneSource {
public:
    int BuildCount() const override { return 2; }
    std::string SceneName(int buildIndex) const override
    {
        return buildIndex == 0 ? "First" : (buildIndex == 1 ? "Second" : "");
    }
    int BuildIndexOf(std::string_view name) const override
    {
        return name == "First" ? 0 : (name == "Second" ? 1 : -1);
    }
    // Defined after Caller, because AddComponent<Caller>() needs the complete type.
    engine::Status Build(engine::World& world, int buildIndex) override;
};

// Asks for the second scene, then goes on using its own object: freed under it, the sanitizer build reports it.
class Caller final : public engine::Component {
public:
    void Travel()
    {
        (void)GetWorld().LoadScene("Second");
        // This read comes after the request, when a switch made on the spot would already have
        // freed the object.
        seenAfter = GetObject().Name();
    }
    engine::Routine TravelAtOnce()
    {
        // Sits before the first co_await, so it runs inside StartRoutine() itself, without a step.
        Travel();
        co_await engine::NextFrame();
    }
    std::string seenAfter;
};

engine::Status TwoRooms::Build(engine::World& world, int buildIndex)
{
    world.CreateObject("Room" + std::to_string(buildIndex)).AddComponent<Caller>();
    return engine::Status::Ok();
}

enum class Asker { MethodFromTestCode, ButtonClickedFromCode, RoutineFirstStretch, RoutineLater };
struct SwitchCase {
    const char* name;
    Asker asker;
};

class SceneSwitchRequest : public testing_support::WorldTest, public testing::WithParamInterface<SwitchCase> {
protected:
    // A member, not a local of the test, so the address given to SetSceneSource() stays valid
    // through TearDown.
    TwoRooms rooms;
};

TEST_P(SceneSwitchRequest, HappensAtTheStartOfTheNextStep)
{
    const SwitchCase& c = GetParam();
    W().SetSceneSource(&rooms);
    ASSERT_TRUE(W().LoadSceneNow("First"));
    Caller* caller = W().FindFirst<Caller>();
    ASSERT_NE(caller, nullptr);
    switch (c.asker) {
    case Asker::MethodFromTestCode:
        caller->Travel();
        break;
    case Asker::ButtonClickedFromCode: {
        // The button sits on the caller's own object, so a switch during Click() would free both
        // the button and the listener's target in the middle of the call.
        engine::Button& button = caller->GetObject().AddComponent<engine::Button>();
        (void)button.AddListener([caller] { caller->Travel(); });
        button.Click();
        break;
    }
    case Asker::RoutineFirstStretch:
        (void)caller->StartRoutine(caller->TravelAtOnce());
        break;
    case Asker::RoutineLater:
        (void)caller->StartRoutine(caller->TravelAtOnce());
        break;
    }
    EXPECT_EQ(caller->seenAfter, "Room0") << "the caller's object lives on after asking";
    EXPECT_EQ(W().ActiveScene().name, "First") << "nothing switches under the caller";
    // Room0 goes in this step and caller with it, so caller must not be used past this point.
    W().Step();
    EXPECT_EQ(W().ActiveScene().name, "Second");
    ASSERT_NE(W().FindByName("Room1"), nullptr);
    EXPECT_EQ(W().FindByName("Room0"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, SceneSwitchRequest,
    testing::Values(SwitchCase { "MethodFromTestCode", Asker::MethodFromTestCode },
        SwitchCase { "ButtonClickedFromCode", Asker::ButtonClickedFromCode },
        SwitchCase { "RoutineFirstStretch", Asker::RoutineFirstStretch }),
    [](const testing::TestParamInfo<SwitchCase>& param) { return std::string(param.param.name); });

class RunnerSceneSwitch : public testing_support::WorldTest {
protected:
    TwoRooms rooms;
};

// A component reaching for the runner's switch from inside the engine's work is refused, not obeyed.
class Impatient final : public engine::Component {
public:
    void Update() override { refusal = GetWorld().LoadSceneNow("Second").ErrorText(); }
    engine::Routine Now()
    {
        // Reached from StartRoutine() in the test body, with no step running, so the refusal has
        // to cover a routine's first stretch as well as Update().
        refusal = GetWorld().LoadSceneNow("Second").ErrorText();
        co_await engine::NextFrame();
    }
    std::string refusal;
};

TEST_F(RunnerSceneSwitch, IsRefusedInsideAStepOrARoutine)
{
    W().SetSceneSource(&rooms);
    ASSERT_TRUE(W().LoadSceneNow("First"));
    engine::Object& keeper = W().CreateObject("Keeper");
    // Kept across scenes, so that the component and its refusal text would still be there to read
    // if a switch did go through.
    W().KeepAcrossScenes(keeper);
    Impatient& impatient = keeper.AddComponent<Impatient>();
    (void)impatient.StartRoutine(impatient.Now());
    EXPECT_EQ(impatient.refusal, "LoadSceneNow inside a step or a callback; use LoadScene");
    // Cleared so that the next check can pass only on what Update() wrote during the step.
    impatient.refusal.clear();
    W().Step();
    EXPECT_EQ(impatient.refusal, "LoadSceneNow inside a step or a callback; use LoadScene");
    EXPECT_EQ(W().ActiveScene().name, "First");
    EXPECT_FALSE(W().LoadSceneNow("Nowhere"));
}

// ---- Asynchronous loads.

class AsyncSceneLoad : public testing_support::WorldTest {
protected:
    TwoRooms rooms;
};

// One step separates the two requests, too few for the first load to finish, so the second takes
// its place. The first handle must then read done but not loaded; code that checks only IsDone()
// would take it for a success.
TEST_F(AsyncSceneLoad, SupersededLoadReadsNotLoadedAndHandlesOutliveManyLoads)
{
    W().SetSceneSource(&rooms);
    ASSERT_TRUE(W().LoadSceneNow("First"));
    const engine::SceneLoad first = W().LoadSceneAsync(1);
    W().Step();
    const engine::SceneLoad second = W().LoadSceneAsync(0);
    W().Step();
    EXPECT_TRUE(first.IsDone());
    EXPECT_FALSE(first.IsLoaded()) << "a superseded load did not load anything";
    EXPECT_EQ(first.Error(), "superseded by a later scene load");
    ASSERT_TRUE(RunUntil(1.0, [&] { return second.IsDone(); }));
    EXPECT_TRUE(second.IsLoaded());
    EXPECT_EQ(second.Error(), "");

    // Many more loads later, the first handles still read their own outcome (once they pointed at freed records).
    for (int i = 0; i < 12; ++i) {
        // Each load is waited out before the next is asked for, or the next request could
        // supersede it.
        const engine::SceneLoad more = W().LoadSceneAsync(i % 2);
        ASSERT_TRUE(RunUntil(1.0, [&] { return more.IsDone(); }));
    }
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_EQ(first.Error(), "superseded by a later scene load");
    EXPECT_TRUE(second.IsLoaded());
    // An empty handle counts as done, so a loop waiting on it ends, but it reports nothing loaded.
    const engine::SceneLoad none;
    EXPECT_TRUE(none.IsDone());
    EXPECT_FALSE(none.IsLoaded());
}

// ---- Guards that hold in every build.

class Probe final : public engine::Component {
public:
    void Update() override { ++updates; }
    void OnDisable() override
    {
        // The Probe added here has both flags false, so even if the add went through it would not
        // add another in turn.
        if (addOnDisable)
            added = &GetObject().AddComponent<Probe>();
    }
    void OnDestroy() override
    {
        if (addOnDestroy)
            added = &GetObject().AddComponent<Probe>();
    }
    bool addOnDisable = false;
    bool addOnDestroy = false;
    Probe* added = nullptr;
    int updates = 0;
};

struct GuardCase {
    const char* name;
    std::function<void(engine::World&, Object& a, Object& b)> misuse;
    const char* reported;
    size_t times; // Refusals reported.
};

class ReleaseGuards : public testing_support::WorldTest, public testing::WithParamInterface<GuardCase> { };

// Applies one misuse to A and its child B, then checks the number of reports and that the world
// goes on updating. When A survives, the tree must be as built: a SetParent() that was obeyed
// would have closed a loop in the parent chain, and a walk up to the root could not leave it.
TEST_P(ReleaseGuards, RefuseAndReportWithoutDanglingOrLooping)
{
    const GuardCase& c = GetParam();
    // Counts carry over between cases run in one process. Three rows share the AddComponent
    // message, so without the reset the second of them would read 1 + 6 = 7 in place of 6.
    engine::Misuse::Reset();
    Object& a = W().CreateObject("A");
    Object& b = W().CreateObject("B", &a);
    const engine::Ref<Object> aRef(a);
    const engine::Ref<Object> bRef(b);
    // No case touches this object. Its ten updates in 0.1 s show that the update pass still
    // reaches it once per step.
    Probe& alive = W().CreateObject("Alive").AddComponent<Probe>();
    c.misuse(W(), a, b);
    RunFor(0.1); // A dangling update entry would be called here on freed memory.
    EXPECT_EQ(engine::Misuse::Count(c.reported), c.times) << c.reported;
    EXPECT_EQ(alive.updates, 10);
    // Null when the case destroyed A. B went with it, so bRef may be dereferenced only inside this
    // branch.
    if (aRef.Get() != nullptr) {
        EXPECT_EQ(&bRef->Root(), aRef.Get()) << "the hierarchy is unchanged";
        EXPECT_EQ(aRef->Parent(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ReleaseGuards,
    testing::Values(
        GuardCase { "AddComponentToADestroyedObject",
            [](engine::World& w, Object& a, Object&) {
                w.Destroy(a);
                // Even a refused AddComponent() returns a reference; the component behind it reads
                // as not alive, and a Ref made from it is null.
                Probe& late = a.AddComponent<Probe>();
                EXPECT_FALSE(late.IsAlive());
                EXPECT_EQ(engine::Ref<Probe>(late).Get(), nullptr);
            },
            "AddComponent on a destroyed object", 1 },
        GuardCase { "AddComponentDuringOnDisableOfADestroyedObject",
            [](engine::World& w, Object& a, Object& b) {
                for (int i = 0; i < 6; ++i) // Enough to move the component list if it grew.
                    b.AddComponent<Probe>().addOnDisable = true;
                w.Destroy(a);
            },
            "AddComponent on a destroyed object", 6 },
        GuardCase { "AddComponentDuringOnDestroy",
            [](engine::World& w, Object& a, Object&) {
                for (int i = 0; i < 6; ++i)
                    a.AddComponent<Probe>().addOnDestroy = true;
                // OnDestroy runs at the end of a frame, so the six reports arrive during the
                // RunFor() in the test body, not in this call.
                w.Destroy(a);
            },
            "AddComponent on a destroyed object", 6 },
        GuardCase { "ParentUnderOwnChild",
            [](engine::World&, Object& a, Object& b) { a.SetParent(&b); },
            "SetParent: an object cannot become its own descendant", 1 },
        GuardCase { "ParentUnderItself",
            [](engine::World&, Object& a, Object&) { a.SetParent(&a); },
            "SetParent: an object cannot become its own descendant", 1 },
        // A sequence that contained itself would update itself without end on the next tween pass.
        GuardCase { "SequenceNestedInItself",
            [](engine::World&, Object& a, Object&) {
                const engine::Sequence s = engine::Sequence::Create().Append(engine::Tween::MoveX(a, 1.0f, 0.5f));
                // Three attempts, one per way of nesting, give three reports, and the length stays
                // that of the single 0.5 s move.
                s.Append(s.AsTween()).Join(s.AsTween()).Insert(0.2f, s.AsTween());
                EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
            },
            "Sequence: a sequence cannot contain itself", 3 },
        GuardCase { "SequenceNestedInItsOwnChild",
            [](engine::World&, Object& a, Object&) {
                const engine::Sequence inner = engine::Sequence::Create().Append(engine::Tween::MoveX(a, 1.0f, 0.5f));
                const engine::Sequence outer = engine::Sequence::Create().Append(inner.AsTween());
                // outer already holds inner, so this would close a circle through another
                // sequence. Both keep 0.5 s.
                inner.Append(outer.AsTween());
                EXPECT_FLOAT_EQ(inner.Duration(), 0.5f);
                EXPECT_FLOAT_EQ(outer.Duration(), 0.5f);
            },
            "Sequence: a sequence cannot contain itself", 1 },
        GuardCase { "SequenceNestedTwoLevelsBelowItself",
            [](engine::World&, Object& a, Object&) {
                const engine::Sequence low = engine::Sequence::Create().Append(engine::Tween::MoveY(a, 1.0f, 0.5f));
                // mid lasts 0.25 + 0.5 = 0.75 s and top takes that length. low lies two levels
                // under top and mid one level; neither may take top in, which makes two reports.
                const engine::Sequence mid = engine::Sequence::Create().AppendInterval(0.25f).Append(low.AsTween());
                const engine::Sequence top = engine::Sequence::Create().Append(mid.AsTween());
                low.Join(top.AsTween());
                mid.Append(top.AsTween());
                EXPECT_FLOAT_EQ(top.Duration(), 0.75f);
            },
            "Sequence: a sequence cannot contain itself", 2 },
        GuardCase { "TweenNestedInTwoSequences",
            [](engine::World&, Object& a, Object&) {
                const engine::Tween move = engine::Tween::MoveX(a, 1.0f, 0.5f);
                // The returned sequence is dropped at once, yet move still counts as nested in it.
                // The second sequence refuses it and stays empty, with length 0.
                engine::Sequence::Create().Append(move);
                const engine::Sequence second = engine::Sequence::Create().Append(move);
                EXPECT_FLOAT_EQ(second.Duration(), 0.0f);
            },
            "Sequence: only a tween that has not started and is in no other sequence can be nested", 1 }),
    [](const testing::TestParamInfo<GuardCase>& param) { return std::string(param.param.name); });

} // namespace
