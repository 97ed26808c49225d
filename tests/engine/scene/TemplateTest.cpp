/*
 * Creates instances of fixture templates, from a scene file and by run-time calls, and checks the
 * values, references, names, positions and lifecycle calls they end up with. The first three tests
 * load the Templates scene and look objects up by path; the others start from an empty world. At
 * run time Instantiate answers a failure with null, while TryInstantiate returns a result that
 * carries the error text.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Instantiate.h"
#include "engine/scene/TemplateLibrary.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

    class TemplateTest : public SceneTest {
    protected:
        // The object at the path must have an AllKinds component.
        AllKinds& KindsOf(std::string_view path) { return *Get(path).GetComponent<AllKinds>(); }
    };

    // Allows 0.0001 on each axis, because rotations and parent transforms leave rounding that an
    // exact comparison would report.
    void ExpectNear(engine::Vec3 actual, engine::Vec3 expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }

    TEST_F(TemplateTest, SceneInstanceTakesItsOverrides)
    {
        ASSERT_TRUE(W().LoadSceneNow("Templates"));
        engine::Object& crate = Get("Crate1");
        EXPECT_EQ(crate.LocalPosition(), (engine::Vec3 { 1, 0, 0 }));
        EXPECT_EQ(crate.Tag(), "Crate") << "what the instance does not set comes from the template";
        EXPECT_EQ(crate.visual.color, (engine::Color { 1, 0, 0, 1 }));
        EXPECT_EQ(crate.visual.shape, "box") << "a visual is overridden key by key";
        EXPECT_EQ(crate.visual.label, "crate");
        std::vector<TestDoor*> doors = crate.GetComponents<TestDoor>();
        // Fatal on a wrong count, since both elements are indexed next.
        ASSERT_EQ(doors.size(), 2u) << "components of the instance come after the template's";
        EXPECT_EQ(doors[0]->label, "first");
        EXPECT_EQ(doors[1]->label, "extra");
        EXPECT_FALSE(Get("Crate1/Lid").ActiveSelf());
        EXPECT_EQ(Get("Crate1/Lid").Tag(), "Lid");
        // Compares addresses, so the added child must hang under this very instance and not under
        // another object of the same name.
        EXPECT_EQ(Get("Crate1/Extra").Parent(), &crate);
    }

    TEST_F(TemplateTest, RelativeReferencesStayInsideTheirOwnInstance)
    {
        ASSERT_TRUE(W().LoadSceneNow("Templates"));
        // Both crates have a Lid and a TestDoor, so a reference bound to the wrong instance shows
        // up as a different address.
        AllKinds& first = KindsOf("Crate1");
        AllKinds& second = KindsOf("Crate2");
        // Crate1 overrides the reference fields; Crate2 keeps the template's "@./Lid" and "@.".
        EXPECT_EQ(first.target.Get(), &Get("Crate1/Handle"));
        ASSERT_EQ(first.targets.size(), 2u);
        EXPECT_EQ(first.targets[0].Get(), &Get("Crate1/Handle"));
        EXPECT_EQ(first.targets[1].Get(), &Get("Crate1"));
        // Crate1 carries two TestDoors; the reference must hold the one that GetComponent picks.
        EXPECT_EQ(first.door.Get(), Get("Crate1").GetComponent<TestDoor>());
        EXPECT_EQ(second.target.Get(), &Get("Crate2/Lid"));
        ASSERT_EQ(second.targets.size(), 1u);
        EXPECT_EQ(second.targets[0].Get(), &Get("Crate2/Lid"));
        EXPECT_EQ(second.door.Get(), Get("Crate2").GetComponent<TestDoor>());

        // Runs the bindings that came with the instance. Checking both crates shows that the call
        // opened the door of Crate2 and left that of Crate1 alone.
        second.onPress.Invoke();
        EXPECT_TRUE(Get("Crate2").GetComponent<TestDoor>()->isOpen) << "\"@.:TestDoor\" binds the instance's own door";
        EXPECT_FALSE(Get("Crate1").GetComponent<TestDoor>()->isOpen);

        AllKinds& extra = KindsOf("Crate1/Extra");
        EXPECT_EQ(extra.target.Get(), &Get("Crate1")) << "an added child's \"@.\" is the instance root";
        // While Crate1 is being built there is no Crate2 to find, so references can be resolved
        // only after the objects of the scene exist.
        EXPECT_EQ(extra.door.Get(), Get("Crate2").GetComponent<TestDoor>()) << "absolute paths reach later objects";
        EXPECT_EQ(KindsOf("Pointer").target.Get(), &Get("Anchor")) << "a template's absolute path starts at the scene";
    }

    TEST_F(TemplateTest, NestedAndVariantTemplates)
    {
        ASSERT_TRUE(W().LoadSceneNow("Templates"));
        engine::Object& stack = Get("Stack");
        ASSERT_EQ(stack.ChildCount(), 2u);
        // The two nested crates have different labels, so a value set on one must not reach the
        // other.
        EXPECT_EQ(Get("Stack/Bottom").GetComponent<TestDoor>()->label, "crate");
        EXPECT_EQ(Get("Stack/Top").GetComponent<TestDoor>()->label, "top");
        // Position is in world space: (3, 2, 0) combines the placement of Stack, Top and Lid, and
        // losing a level of nesting would change it.
        ExpectNear(Get("Stack/Top/Lid").Position(), { 3, 2, 0 });
        // For a nested instance "@." means that instance and not the outer Stack, so Top and
        // Bottom each find their own Lid.
        EXPECT_EQ(KindsOf("Stack/Top").target.Get(), &Get("Stack/Top/Lid"));
        EXPECT_EQ(KindsOf("Stack/Bottom").target.Get(), &Get("Stack/Bottom/Lid"));

        engine::Object& big = Get("BigCrate");
        EXPECT_EQ(big.LocalScale(), (engine::Vec3 { 2, 2, 2 }));
        EXPECT_EQ(big.GetComponent<TestDoor>()->label, "big");
        // The variant changes scale and label, yet its reference still ends at the Lid of its own
        // instance.
        EXPECT_EQ(KindsOf("BigCrate").target.Get(), &Get("BigCrate/Lid"));
    }

    TEST_F(TemplateTest, InstantiateWakesTheWholeInstanceBeforeReturning)
    {
        engine::Object* watcher
            = engine::Instantiate(W(), "Watcher", nullptr, { 5, 0, 0 }, engine::Quat::Euler(0, 90, 0));
        ASSERT_NE(watcher, nullptr);
        // No step has run yet, so these four lines come from the Instantiate call itself. The root
        // gets both Awake and OnEnable before its child gets either.
        std::vector<std::string> woken { "Watcher(Clone).Awake(other=Eye)", "Watcher(Clone).OnEnable", "Eye.Awake",
            "Eye.OnEnable" };
        EXPECT_EQ(Trace(), woken) << "the root's Awake already sees its child, and its clone name";
        W().Step();
        // The trace is not cleared in between, so the second list is the first one plus the two
        // Start lines that the step adds.
        std::vector<std::string> started = woken;
        started.push_back("Watcher(Clone).Start");
        started.push_back("Eye.Start");
        EXPECT_EQ(Trace(), started);
        ExpectNear(watcher->Position(), { 5, 0, 0 });
        // A turn of 90 degrees about y takes forward from +z to +x.
        ExpectNear(watcher->Forward(), { 1, 0, 0 });
    }

    TEST_F(TemplateTest, InstantiateUnderAParentKeepsTheTemplatesLocalTransform)
    {
        engine::Object& shelf = W().CreateObject("Shelf");
        shelf.SetPosition({ 10, 0, 0 });
        // No position is passed, so the crate keeps its template's offset from the shelf. With the
        // shelf at x = 10, the Lid ends at (10, 1, 0).
        engine::Object* crate = engine::Instantiate(W(), engine::TemplateRef("Crate"), &shelf);
        ASSERT_NE(crate, nullptr);
        EXPECT_EQ(crate->Name(), "Crate(Clone)");
        EXPECT_EQ(crate->Parent(), &shelf);
        ExpectNear(crate->Find("Lid")->Position(), { 10, 1, 0 });

        engine::InstanceOptions named;
        named.parent = &shelf;
        // With the shelf at (10, 0, 0), reading this as a local position would put the crate at
        // (10, 0, 4).
        named.position = engine::Vec3 { 0, 0, 4 };
        engine::Result<engine::Object*> mine = engine::TryInstantiate(W(), "Crate", named);
        ASSERT_TRUE(mine) << mine.ErrorText();
        EXPECT_EQ(mine.Value()->Name(), "Crate(Clone)");
        // A given position is a world position, whatever the parent.
        ExpectNear(mine.Value()->Position(), { 0, 0, 4 });
        // Parent and position stay set from before. A given name is used as it is, without the
        // "(Clone)" that the default name gets.
        named.name = "Mine";
        EXPECT_EQ(engine::TryInstantiate(W(), "Crate", named).Value()->Name(), "Mine");
    }

    TEST_F(TemplateTest, RuntimeAbsoluteReferencesStartAtTheWorldsRoots)
    {
        // The world has no objects yet, so the template's "@Anchor" finds nothing and the whole
        // instance fails, not just the one field.
        engine::Result<engine::Object*> lost = engine::TryInstantiate(W(), "Pointer");
        ASSERT_FALSE(lost);
        EXPECT_EQ(lost.ErrorText(),
            R"(fixtures/templates/Pointer.json: /components/0/target: no object at "@Anchor" (object "Pointer"))");
        EXPECT_TRUE(W().Roots().empty()) << "a failed instance leaves nothing behind";

        engine::Object& anchor = W().CreateObject("Anchor");
        // The same call succeeds once a root named Anchor exists: the path is looked up again for
        // this instance, and the earlier failure is not remembered.
        engine::Result<engine::Object*> found = engine::TryInstantiate(W(), "Pointer");
        ASSERT_TRUE(found) << found.ErrorText();
        EXPECT_EQ(found.Value()->GetComponent<AllKinds>()->target.Get(), &anchor);
    }

    TEST_F(TemplateTest, UnknownTemplateGivesNoInstance)
    {
        EXPECT_EQ(engine::Instantiate(W(), "Missing"), nullptr);
        // An unknown name and an unset reference give different errors; the first also names the
        // file that was looked for.
        EXPECT_EQ(engine::TryInstantiate(W(), "Missing").ErrorText(),
            R"(unknown template "Missing" (no file fixtures/templates/Missing.json))");
        EXPECT_EQ(engine::TryInstantiate(W(), engine::TemplateRef()).ErrorText(), "no template is set");
        EXPECT_TRUE(W().Roots().empty());
    }

    TEST_F(TemplateTest, TemplateFilesAreParsedOnce)
    {
        engine::TemplateLibrary& library = engine::TemplatesFor(W());
        // Compares addresses: the world uses the library of its scene source itself, so templates
        // parsed through either are shared.
        EXPECT_EQ(&library, &fixtures.Templates());
        engine::Result<const engine::SceneTemplate*> first = library.Find("Crate");
        engine::Result<const engine::SceneTemplate*> again = library.Find("Crate");
        ASSERT_TRUE(first);
        // Equal pointers, not just equal contents, show that the second Find returned the template
        // already stored.
        EXPECT_EQ(first.Value(), again.Value());
        EXPECT_EQ(first.Value()->fileName, "fixtures/templates/Crate.json");
    }

} // namespace
} // namespace scene_test
