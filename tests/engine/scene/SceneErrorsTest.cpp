/*
 * Feeds faulty scene texts to the scene loader, one per test, and checks that each is refused with
 * an exact message and leaves no trace in the world. A table pairs each scene with its expected
 * text, and a single parameterised test runs the same steps for each entry: build, compare the
 * message, advance one step, then look for leftover objects and callbacks. A new kind of fault
 * therefore needs only a new table entry, unless it also needs a template file among the fixtures.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

    // Broken content stops the load with a message naming the file, the JSON pointer of the fault and the object.
    struct ErrorCase {
        // Used as the test's name in the output, so it must be unique in the table and hold no
        // spaces or punctuation that GoogleTest rejects. It names the kind of fault, which makes a
        // single case easy to select with a filter.
        const char* name;
        // The JSON text handed to the loader. The pointers in the table refer to string literals,
        // which live as long as the program, so copying a case is cheap and leaves nothing to
        // free.
        const char* scene;
        // The full text, not a fragment of it. Where a message lists the accepted fields, members
        // or keys, adding one to the type changes the expected text here too: a new field on
        // TestDoor alters each case that prints "(fields: isOpen, label)".
        const char* message;
    };

    // GoogleTest creates a new fixture object for each table entry, so a case does not depend on
    // the ones that ran before it or on their order.
    class SceneErrors : public SceneTest, public testing::WithParamInterface<ErrorCase> { };

    // The checks go from the cause to the effects. First the load must fail, then for the right
    // reason, and last the world must look as if it had never been tried.
    TEST_P(SceneErrors, NameFileAndPath)
    {
        const ErrorCase& c = GetParam();
        // The scene comes from memory and not from disk; the loader's messages call it
        // "test.json", which is why most expected texts begin with that name. Templates do come
        // from the fixtures directory and are named by their path there.
        engine::Status built = Build(c.scene);
        // Stops the test here, because a scene that loaded has no error text to compare, and the
        // checks below would only add misleading failures.
        ASSERT_FALSE(built) << "the scene loaded";
        // Comparing the whole text also fixes the place of the fault, so a loader that found the
        // right fault but blamed the wrong element would fail.
        EXPECT_EQ(built.ErrorText(), c.message);
        // The world has to advance before the last two checks. Objects made before the fault was
        // found may be freed only at the end of a frame, and a callback still waiting for the next
        // frame would show up in this step.
        W().Step();
        // Faults often sit deep in the scene, after some objects could already have been made, so
        // an empty root list means that those were removed as well.
        EXPECT_TRUE(W().Roots().empty()) << "a failed load leaves nothing behind";
        // A probe that had been woken and then destroyed would leave no object behind but would
        // still have logged, so the empty root list alone is not enough.
        EXPECT_TRUE(Trace().empty()) << "nothing of a failed load wakes";
    }

    // Most scenes hold an object "A" (with a LifecycleProbe, so a wake would show) and an object "B" with a TestDoor.
#define WITH_A(components)                                                                                             \
    R"({"objects": [{"name": "A", "components": [{"type": "LifecycleProbe"}, )" components                             \
    R"(]}, {"name": "B", "components": [{"type": "TestDoor"}]}]})"

    const ErrorCase kErrors[] = {
        { "UnknownComponentType", WITH_A(R"({"type": "Nope"})"),
            R"(test.json: /objects/0/components/1/type: unknown component type "Nope" (object "A"))" },
        { "ComponentWithoutType", WITH_A(R"({"label": "x"})"),
            R"(test.json: /objects/0/components/1: a component needs a "type" (object "A"))" },
        { "UnknownField", WITH_A(R"({"type": "TestDoor", "lable": "x"})"),
            R"(test.json: /objects/0/components/1/lable: unknown field of TestDoor (fields: isOpen, label))"
            R"( (object "A"))" },
        { "WrongValueType", WITH_A(R"({"type": "AllKinds", "count": "3"})"),
            R"(test.json: /objects/0/components/1/count: expected an integer (object "A"))" },
        { "FractionForInteger", WITH_A(R"({"type": "AllKinds", "count": 1.5})"),
            R"(test.json: /objects/0/components/1/count: expected an integer (object "A"))" },
        { "IntegerOutOfRange", WITH_A(R"({"type": "AllKinds", "count": 3000000000})"),
            R"(test.json: /objects/0/components/1/count: expected an integer from -2147483648 to 2147483647 (object)"
            R"( "A"))" },
        { "NumberForBool", WITH_A(R"({"type": "TestDoor", "isOpen": 1})"),
            R"(test.json: /objects/0/components/1/isOpen: expected true or false (object "A"))" },
        { "ShortVector", WITH_A(R"({"type": "AllKinds", "v3": [1, 2]})"),
            R"(test.json: /objects/0/components/1/v3: expected [x, y, z] (object "A"))" },
        { "TextInVector", WITH_A(R"({"type": "AllKinds", "v3": [1, "2", 3]})"),
            R"(test.json: /objects/0/components/1/v3/1: expected a number (object "A"))" },
        { "BadHexColour", WITH_A(R"({"type": "AllKinds", "tint": "#ff00zz"})"),
            R"(test.json: /objects/0/components/1/tint: expected a colour [r, g, b], [r, g, b, a] or "#rrggbb[aa]")"
            R"( (object "A"))" },
        { "WrongElementInList", WITH_A(R"({"type": "AllKinds", "counts": [1, 2, "x"]})"),
            R"(test.json: /objects/0/components/1/counts/2: expected an integer (object "A"))" },
        { "UnknownEnumMember", WITH_A(R"({"type": "AllKinds", "flavour": "Bitter"})"),
            R"(test.json: /objects/0/components/1/flavour: unknown member "Bitter" of Flavour (members: Plain,)"
            R"( Salty, Sweet) (object "A"))" },
        { "EnumIntegerNotAMember", WITH_A(R"({"type": "AllKinds", "flavours": ["Plain", 3]})"),
            R"(test.json: /objects/0/components/1/flavours/1: no member of Flavour has the value 3 (object "A"))" },
        { "UnknownRecordField", WITH_A(R"({"type": "AllKinds", "prices": [{"price": 1}, {"prize": 2}]})"),
            R"(test.json: /objects/0/components/1/prices/1/prize: unknown field of PriceLevel (fields: price,)"
            R"( level) (object "A"))" },
        { "UnresolvedObjectReference", WITH_A(R"({"type": "AllKinds", "target": "@B/Nowhere"})"),
            R"(test.json: /objects/0/components/1/target: no object at "@B/Nowhere" (object "A"))" },
        { "ReferenceMissingComponent", WITH_A(R"({"type": "AllKinds", "door": "@A"})"),
            R"(test.json: /objects/0/components/1/door: "A" has no component that is a TestDoor (object "A"))" },
        { "ReferenceMissingNamedComponent", WITH_A(R"({"type": "AllKinds", "usable": "@A:TestDoor"})"),
            R"(test.json: /objects/0/components/1/usable: "A" has no TestDoor component (object "A"))" },
        { "ReferenceToComponentOfOtherInterface", WITH_A(R"({"type": "AllKinds", "usable": "@A:LifecycleProbe"})"),
            R"(test.json: /objects/0/components/1/usable: LifecycleProbe on "A" is not a IInteractable (object "A"))" },
        { "ReferenceUnknownType", WITH_A(R"({"type": "AllKinds", "door": "@B:Dor"})"),
            R"(test.json: /objects/0/components/1/door: unknown component type "Dor" (object "A"))" },
        { "ObjectFieldGivenAType", WITH_A(R"({"type": "AllKinds", "target": "@B:TestDoor"})"),
            R"(test.json: /objects/0/components/1/target: this field holds an object, not a component: drop)"
            R"( ":TestDoor")"
            R"( (object "A"))" },
        { "NotAReference", WITH_A(R"({"type": "AllKinds", "target": "B"})"),
            R"(test.json: /objects/0/components/1/target: expected a reference "@Path", "@Path:Type", "@." or)"
            R"( "@./Path", not "B" (object "A"))" },
        { "RelativeReferenceOutsideTemplate", WITH_A(R"({"type": "AllKinds", "target": "@./B"})"),
            R"(test.json: /objects/0/components/1/target: "@./B" is relative, but only a template has a root to)"
            R"( start from (object "A"))" },
        { "UnknownTemplateField", WITH_A(R"({"type": "AllKinds", "spawn": "Missing"})"),
            R"(test.json: /objects/0/components/1/spawn: unknown template "Missing" (no file)"
            R"( fixtures/templates/Missing.json) (object "A"))" },
        { "TemplatePathOutsideDirectory", WITH_A(R"({"type": "AllKinds", "spawn": "../scenes/Second"})"),
            R"(test.json: /objects/0/components/1/spawn: unknown template "../scenes/Second" (not a template file)"
            R"( name) (object "A"))" },
        { "BindingUnknownMethod",
            WITH_A(R"({"type": "AllKinds", "onPress": [{"target": "@B:TestDoor", "method": "Shut"}]})"),
            R"(test.json: /objects/0/components/1/onPress/0: TestDoor has no method "Shut" (methods: Open, SetOpen))"
            R"( (object "A"))" },
        { "BindingWrongArgument",
            WITH_A(
                R"({"type": "AllKinds", "onPress": [{"target": "@B:TestDoor", "method": "SetOpen", "arg": "yes"}]})"),
            R"(test.json: /objects/0/components/1/onPress/0: the method SetOpen takes a bool, but the binding gives)"
            R"( a text (object "A"))" },
        { "BindingMissingArgument",
            WITH_A(R"({"type": "AllKinds", "onPress": [{"target": "@B", "method": "SetActive"}]})"),
            R"(test.json: /objects/0/components/1/onPress/0: the method SetActive takes a bool, but the binding)"
            R"( gives no "arg" (object "A"))" },
        { "BindingUnresolvedTarget", WITH_A(R"({"type": "AllKinds", "onPress": [{"target": "@C", "method": "Open"}]})"),
            R"(test.json: /objects/0/components/1/onPress/0: no object at "@C" (object "A"))" },
        { "UnknownObjectKey", R"({"objects": [{"name": "A"}, {"name": "B", "postion": [0, 0, 0]}]})",
            R"(test.json: /objects/1/postion: unknown key of an object (keys: name, tag, layer, active, position,)"
            R"( rotation, scale, visual, components, children) (object "B"))" },
        { "UnknownVisualKey", R"({"objects": [{"name": "A", "visual": {"colour": "#ffffff"}}]})",
            R"(test.json: /objects/0/visual/colour: unknown key of a visual (keys: shape, size, color, label,)"
            R"( order, picture) (object "A"))" },
        { "BadChild", R"({"objects": [{"name": "A", "children": [{"name": "C", "layer": "top"}]}]})",
            R"(test.json: /objects/0/children/0/layer: expected an integer (object "A/C"))" },
        { "UnknownSceneKey", R"({"objects": [], "lights": []})",
            R"(test.json: /lights: unknown key of a scene (keys: objects))" },
        { "UnknownTemplate", R"({"objects": [{"template": "Missing"}]})",
            R"(test.json: /objects/0/template: unknown template "Missing" (no file fixtures/templates/Missing.json))" },
        { "FaultInsideTemplate", R"({"objects": [{"name": "A"}, {"template": "BrokenCrate"}]})",
            R"(fixtures/templates/BrokenCrate.json: /components/0/count: expected an integer (object "BrokenCrate"))"
            R"( (instantiated at test.json: /objects/1))" },
        { "TemplateContainingItself", R"({"objects": [{"template": "Loop"}]})",
            R"(fixtures/templates/Loop.json: /children/0/template: the template "Loop" contains an instance of)"
            R"( itself (object "Loop") (instantiated at test.json: /objects/0))" },
        { "OverrideOfMissingComponent", R"({"objects": [{"template": "Crate", "fields": {"CallRecorder": {}}}]})",
            R"(test.json: /objects/0/fields/CallRecorder: the object has no CallRecorder component to override (object)"
            R"( "Crate"))" },
        { "OverrideUnknownField", R"({"objects": [{"template": "Crate", "fields": {"TestDoor": {"colour": 1}}}]})",
            R"(test.json: /objects/0/fields/TestDoor/colour: unknown field of TestDoor (fields: isOpen, label) (object)"
            R"( "Crate"))" },
        { "ChildOverrideOfMissingChild",
            R"({"objects": [{"template": "Crate", "childOverrides": {"Lid/Knob": {"active": false}}}]})",
            R"(test.json: /objects/0/childOverrides/Lid~1Knob: the instance has no object "Lid/Knob" (object)"
            R"( "Crate"))" },
        { "InstanceKeyOnPlainObject", R"({"objects": [{"name": "A", "fields": {}}]})",
            R"(test.json: /objects/0/fields: unknown key of an object (keys: name, tag, layer, active, position,)"
            R"( rotation, scale, visual, components, children) (object "A"))" },
        { "SyntaxError", "{\"objects\": [\n  {\"name\": \"A\",}\n]}",
            "test.json: line 2, column 16: syntax error while parsing object key - unexpected '}'; expected string "
            "literal" },
    };
#undef WITH_A

    // Makes one test for each entry of the table and takes the last part of its name from the
    // entry, so a failure shows the kind of fault and not a bare index. Two entries with the same
    // name would clash here.
    INSTANTIATE_TEST_SUITE_P(Kinds, SceneErrors, testing::ValuesIn(kErrors),
        [](const testing::TestParamInfo<ErrorCase>& param) { return std::string(param.param.name); });

} // namespace
} // namespace scene_test
