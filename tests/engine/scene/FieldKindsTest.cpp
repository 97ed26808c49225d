/*
 * Checks how component fields and object keys travel between scene JSON and C++ values. A
 * parameterised test builds a small scene per case, reads one field into AllKinds, writes the
 * component out through its registry entry and compares JSON with JSON. The FieldValues tests then
 * look at the C++ side: values held after a build, inherited fields and methods, bindings and
 * per-frame updates. The button classes are described and registered at namespace scope, so the
 * scenes can name them as strings. The last test queries the registry itself and needs no world.
 */
#include <array>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/ComponentRegistry.h"
#include "tests/engine/scene/SceneTestSupport.h"

namespace scene_test {
namespace {

    enum class Size { Small, Medium, Large };
    // Names stand in enumerator order: Large has the value 2 and its name is at index 2. A new
    // enumerator needs its name at the matching place, and the array length of 3 has to grow with
    // it.
    constexpr std::array<std::string_view, 3> kSizeNames { "Small", "Medium", "Large" };
    ENGINE_REGISTER_ENUM_NAMES(Size, kSizeNames);

    // A registered class and a registered class derived from it, which takes over its fields and methods.
    class BaseButton : public engine::Component {
    public:
        static void Describe(engine::ComponentType<BaseButton>& type)
        {
            type.Field("clicks", &BaseButton::clicks).Method("Click", &BaseButton::Click);
        }
        void Click() { ++clicks; }
        int clicks = 0;
    };

    class FancyButton final : public BaseButton {
    public:
        static void Describe(engine::ComponentType<FancyButton>& type)
        {
            // Inherit brings in "clicks" and "Click" from the base description, so a scene can set
            // clicks on a FancyButton and a binding can call Click on it. Without it the derived
            // type would lose both names.
            type.Inherit<BaseButton>().Field("size", &FancyButton::size);
        }
        void Update() override { ++updates; }
        Size size = Size::Small;
        // Not described as a field, so it counts calls of Update from 0 and no scene sets it.
        int updates = 0;
    };

    class ButtonUser final : public engine::Component {
    public:
        static void Describe(engine::ComponentType<ButtonUser>& type)
        {
            type.Field("button", &ButtonUser::button).Field("onPress", &ButtonUser::onPress);
        }
        // Typed as the base class, while the test scene points it at an object whose component is
        // a FancyButton.
        engine::Ref<BaseButton> button;
        engine::BindingList onPress;
    };

    ENGINE_REGISTER_COMPONENT(BaseButton);
    ENGINE_REGISTER_COMPONENT(FancyButton);
    ENGINE_REGISTER_COMPONENT(ButtonUser);

    // A field set from JSON and written back: the written form is the canonical one (enumerations by name,
    // rotations as Euler degrees in 0..360, colours with alpha, references with the component type).
    struct RoundTripCase {
        const char* name;
        const char* field;
        const char* input;
        const char* written;
    };

    class FieldRoundTrip : public SceneTest, public testing::WithParamInterface<RoundTripCase> { };

    TEST_P(FieldRoundTrip, ReadsAndWritesBack)
    {
        const RoundTripCase& c = GetParam();
        // The first piece stops just after an opening quote, so the field name completes the key:
        // field "count" with input -42 gives {"type": "AllKinds", "count": -42}. Target carries a
        // TestDoor and a child so that the reference cases have something to resolve to.
        std::string scene = std::string(R"({"objects": [
            {"name": "Holder", "components": [{"type": "AllKinds", ")")
            + c.field + "\": " + c.input + R"(}]},
            {"name": "Target", "components": [{"type": "TestDoor"}], "children": [{"name": "Child"}]}]})";
        engine::Status built = Build(scene);
        ASSERT_TRUE(built) << built.ErrorText();
        AllKinds* component = Get("Holder").GetComponent<AllKinds>();
        ASSERT_NE(component, nullptr);
        nlohmann::json written = engine::ComponentRegistry::Instance().Find("AllKinds")->Write(*component);
        // Both sides are parsed JSON, so spacing and key order do not matter and 2 equals 2.0.
        // Decimals are compared as doubles, so a float must be written in its short form: 0.1f
        // widened to a double is about 0.1000000015 and would not equal 0.1.
        EXPECT_EQ(written[c.field], nlohmann::json::parse(c.written)) << "written: " << written[c.field].dump();
    }

    // Some rows rest on exact numbers: 9007199254740993 is 2^53 + 1, which a double would round to
    // 9007199254740992; a yaw of -90 comes back as -90 + 360 = 270; hex 80 is 128, and 128 / 255
    // is 0.5019608 as a float. Enumerator 5 is written as "Sweet". Record members left out of the
    // input are written as 0. In Bindings the SetActive target stays a bare "@Target", with no
    // component type added.
    const RoundTripCase kRoundTrips[] = {
        { "Bool", "flag", "true", "true" },
        { "Int", "count", "-42", "-42" },
        { "Int64BeyondDoublePrecision", "big", "9007199254740993", "9007199254740993" },
        { "Float", "ratio", "0.1", "0.1" },
        { "FloatFromInteger", "ratio", "2", "2" },
        { "Double", "precise", "0.123456789012", "0.123456789012" },
        { "Text", "label", R"("hello")", R"("hello")" },
        { "Vec2", "v2", "[1.5, -2]", "[1.5, -2]" },
        { "Vec3", "v3", "[1, 2, 3]", "[1, 2, 3]" },
        { "QuatFromEuler", "rot", "[0, 90, 0]", "[0, 90, 0]" },
        { "QuatNegativeAngle", "rot", "[0, -90, 0]", "[0, 270, 0]" },
        { "QuatPitchAndYaw", "rot", "[30, 45, 0]", "[30, 45, 0]" },
        { "ColorOpaque", "tint", "[1, 0.5, 0]", "[1, 0.5, 0, 1]" },
        { "ColorWithAlpha", "tint", "[0, 0, 1, 0.25]", "[0, 0, 1, 0.25]" },
        { "ColorHex", "tint", R"("#ff0000")", "[1, 0, 0, 1]" },
        { "ColorHexAlpha", "tint", R"("#00FF0080")", "[0, 1, 0, 0.5019608]" },
        { "EnumByName", "flavour", R"("Salty")", R"("Salty")" },
        { "EnumByInteger", "flavour", "5", R"("Sweet")" },
        { "ObjectReference", "target", R"("@Target/Child")", R"("@Target/Child")" },
        { "NullReference", "target", "null", "null" },
        { "ComponentReferenceByFieldType", "door", R"("@Target")", R"("@Target:TestDoor")" },
        { "ComponentReferenceByName", "door", R"("@Target:TestDoor")", R"("@Target:TestDoor")" },
        { "InterfaceReference", "usable", R"("@Target")", R"("@Target:TestDoor")" },
        { "TemplateReference", "spawn", R"("Crate")", R"("Crate")" },
        { "IntList", "counts", "[1, 2, 3]", "[1, 2, 3]" },
        { "EmptyList", "counts", "[]", "[]" },
        { "BoolList", "flags", "[true, false, true]", "[true, false, true]" },
        { "TextList", "names", R"(["a", "b"])", R"(["a", "b"])" },
        { "Vec3List", "points", "[[0, 0, 1], [1, 0, 0]]", "[[0, 0, 1], [1, 0, 0]]" },
        { "ReferenceList", "targets", R"(["@Target", "@Holder"])", R"(["@Target", "@Holder"])" },
        { "EnumList", "flavours", R"(["Plain", 5])", R"(["Plain", "Sweet"])" },
        { "RecordList", "prices", R"([{"price": 10, "level": 1}, {"price": 25}])",
            R"([{"price": 10, "level": 1}, {"price": 25, "level": 0}])" },
        { "Record", "single", R"({"level": 3})", R"({"price": 0, "level": 3})" },
        { "Bindings", "onPress",
            R"([{"target": "@Target:TestDoor", "method": "Open"}, {"target": "@Target", "method": "SetActive", "arg":)"
            R"( false}])",
            R"([{"target": "@Target:TestDoor", "method": "Open"}, {"target": "@Target", "method": "SetActive", "arg":)"
            R"( false}])" },
    };

    // The case name becomes the last part of the test name, so it must be unique in the table and
    // made of letters, digits or underscores.
    INSTANTIATE_TEST_SUITE_P(Kinds, FieldRoundTrip, testing::ValuesIn(kRoundTrips),
        [](const testing::TestParamInfo<RoundTripCase>& param) { return std::string(param.param.name); });

    class FieldValues : public SceneTest { };

    // The values behind the written forms, where a matching pair of faults in reading and writing could hide.
    TEST_F(FieldValues, HoldWhatTheJsonMeans)
    {
        engine::Status built = Build(R"({"objects": [
            {"name": "Holder", "components": [{"type": "AllKinds", "rot": [0, 90, 0], "tint": "#ff8000",
                "flavour": "Sweet", "door": "@Target", "usable": "@Target", "prices": [{"price": 7, "level": 2}]}]},
            {"name": "Target", "components": [{"type": "TestDoor", "label": "front"}]}]})");
        ASSERT_TRUE(built) << built.ErrorText();
        AllKinds& k = *Get("Holder").GetComponent<AllKinds>();
        engine::Vec3 forward = k.rot * engine::Vec3::Forward();
        EXPECT_NEAR(forward.x, 1.0f, 1e-5f) << "a yaw of 90 turns +z to +x";
        EXPECT_NEAR(forward.z, 0.0f, 1e-5f);
        EXPECT_FLOAT_EQ(k.tint.r, 1.0f);
        EXPECT_FLOAT_EQ(k.tint.g, 128.0f / 255.0f);
        EXPECT_FLOAT_EQ(k.tint.b, 0.0f);
        EXPECT_FLOAT_EQ(k.tint.a, 1.0f);
        EXPECT_EQ(k.flavour, Flavour::Sweet);
        EXPECT_EQ(k.door.Get(), Get("Target").GetComponent<TestDoor>());
        ASSERT_NE(k.usable.Get(), nullptr);
        // The label from the JSON shows up in the answer, so the interface reference reached this
        // door and its field was set.
        EXPECT_EQ(k.usable->Interact(), "door front");
        ASSERT_EQ(k.prices.size(), 1u);
        EXPECT_EQ(k.prices[0].price, 7);
        EXPECT_EQ(k.prices[0].level, 2);
    }

    TEST_F(FieldValues, ObjectKeysSetNameTagLayerTransformAndVisual)
    {
        engine::Status built = Build(R"({"objects": [{"name": "Table", "tag": "Table", "layer": 3, "active": false,
            "position": [1, 2, 3], "rotation": [0, 180, 0], "scale": 2,
            "visual": {"shape": "circle", "size": [0.5, 1, 0.5], "color": "#0000ff", "label": "T1", "order": 4}}]})");
        ASSERT_TRUE(built) << built.ErrorText();
        engine::Object& t = Get("Table");
        EXPECT_EQ(t.Tag(), "Table");
        EXPECT_EQ(t.Layer(), 3);
        EXPECT_FALSE(t.ActiveSelf());
        EXPECT_EQ(t.LocalPosition(), (engine::Vec3 { 1, 2, 3 }));
        EXPECT_NEAR(t.LocalEulerAngles().y, 180.0f, 1e-3f);
        // A single number for scale fills all three axes.
        EXPECT_EQ(t.LocalScale(), (engine::Vec3 { 2, 2, 2 }));
        EXPECT_EQ(t.visual.shape, "circle");
        EXPECT_EQ(t.visual.size, (engine::Vec3 { 0.5f, 1, 0.5f }));
        EXPECT_EQ(t.visual.color, (engine::Color { 0, 0, 1, 1 }));
        EXPECT_EQ(t.visual.label, "T1");
        EXPECT_EQ(t.visual.order, 4);
    }

    TEST_F(FieldValues, ComponentsAreMadeThroughAddComponentAndKnowTheirTypeName)
    {
        ASSERT_TRUE(Build(R"({"objects": [{"name": "A", "components": [{"type": "TestDoor", "enabled": false}]}]})"));
        TestDoor* door = Get("A").GetComponent<TestDoor>();
        ASSERT_NE(door, nullptr);
        EXPECT_STREQ(door->TypeName(), "TestDoor");
        EXPECT_FALSE(door->IsEnabled());
    }

    TEST_F(FieldValues, DerivedClassesTakeOverFieldsMethodsAndPerFrameCallbacks)
    {
        engine::Status built = Build(R"({"objects": [
            {"name": "Fancy", "components": [{"type": "FancyButton", "clicks": 2, "size": "Large"}]},
            {"name": "User", "components": [{"type": "ButtonUser", "button": "@Fancy:BaseButton", "onPress": [
                {"target": "@Fancy:BaseButton", "method": "Click"},
                {"target": "@Fancy:FancyButton", "method": "Click"}]}]}]})");
        ASSERT_TRUE(built) << built.ErrorText();
        FancyButton& fancy = *Get("Fancy").GetComponent<FancyButton>();
        EXPECT_EQ(fancy.clicks, 2);
        EXPECT_EQ(fancy.size, Size::Large) << "names registered from a table of names";
        ButtonUser& user = *Get("User").GetComponent<ButtonUser>();
        EXPECT_EQ(user.button.Get(), &fancy) << "a base type name finds a derived component";
        // Runs both bindings, which reach the same object through different type names: 2 from the
        // JSON plus 1 plus 1 is 4.
        user.onPress.Invoke();
        EXPECT_EQ(fancy.clicks, 4);
        W().Step();
        W().Step();
        EXPECT_EQ(fancy.updates, 2) << "a component made by name gets the Update its class overrides";
    }

    // Uses no fixture, because the registry is reached through Instance() and holds the types
    // registered at namespace scope without a world being built.
    TEST(ComponentRegistry, FindsTypesByNameAndByClass)
    {
        engine::ComponentRegistry& registry = engine::ComponentRegistry::Instance();
        const engine::ComponentTypeInfo* door = registry.Find("TestDoor");
        ASSERT_NE(door, nullptr);
        // Comparing addresses shows that both lookups lead to one shared description.
        EXPECT_EQ(registry.Of<TestDoor>(), door);
        EXPECT_EQ(registry.Find("LifecycleProbe"), registry.Of<LifecycleProbe>())
            << "a qualified name registers unqualified";
        EXPECT_EQ(registry.Find("NoSuchType"), nullptr);
        ASSERT_NE(door->Fields().Find("label"), nullptr);
        // Compared as whole strings, so describing another field or method of TestDoor means
        // changing these lines too.
        EXPECT_EQ(door->Fields().NameList(), "isOpen, label");
        EXPECT_EQ(door->MethodList(), "Open, SetOpen");
    }

} // namespace
} // namespace scene_test
