/*
 * Registers the test components and the enumeration with the engine, describes which fields and
 * methods scene data can use, and implements the fixture that builds and searches test scenes.
 * Probes placed in a scene append their callbacks to one static trace, which SetUp empties before
 * each test. Build turns JSON text into objects in the test world, and Get then finds them by
 * path.
 */
#include "tests/engine/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneFile.h"

namespace scene_test {

// Names are paired with values, not positions: Sweet is third in the list but has the value 5.
ENGINE_REGISTER_ENUM(Flavour, { "Plain", Flavour::Plain }, { "Salty", Flavour::Salty }, { "Sweet", Flavour::Sweet });
ENGINE_REGISTER_COMPONENT(TestDoor);
ENGINE_REGISTER_COMPONENT(AllKinds);
ENGINE_REGISTER_COMPONENT(CallRecorder);
ENGINE_REGISTER_COMPONENT(scene_test::LifecycleProbe);

// Describes a plain record, so that it can be the value of a field: alone in AllKinds::single, in
// a list in AllKinds::prices.
void PriceLevel::Describe(engine::RecordType<PriceLevel>& type)
{
    type.Field("price", &PriceLevel::price).Field("level", &PriceLevel::level);
}

void TestDoor::Describe(engine::ComponentType<TestDoor>& type)
{
    // These strings are the names used in scene files and in error paths such as
    // /components/0/isOpen, so changing one means changing the fixtures too.
    type.Field("isOpen", &TestDoor::isOpen).Field("label", &TestDoor::label);
    type.Method("Open", &TestDoor::Open).Method("SetOpen", &TestDoor::SetOpen);
}

// Each field of the class has its entry here; a field added to the class needs one as well before
// scene data can set it.
void AllKinds::Describe(engine::ComponentType<AllKinds>& type)
{
    type.Field("flag", &AllKinds::flag)
        .Field("count", &AllKinds::count)
        .Field("big", &AllKinds::big)
        .Field("ratio", &AllKinds::ratio)
        .Field("precise", &AllKinds::precise)
        .Field("label", &AllKinds::label)
        .Field("v2", &AllKinds::v2)
        .Field("v3", &AllKinds::v3)
        .Field("rot", &AllKinds::rot)
        .Field("tint", &AllKinds::tint)
        .Field("flavour", &AllKinds::flavour)
        .Field("target", &AllKinds::target)
        .Field("door", &AllKinds::door)
        .Field("usable", &AllKinds::usable)
        .Field("spawn", &AllKinds::spawn)
        .Field("counts", &AllKinds::counts)
        .Field("flags", &AllKinds::flags)
        .Field("names", &AllKinds::names)
        .Field("points", &AllKinds::points)
        .Field("targets", &AllKinds::targets)
        .Field("flavours", &AllKinds::flavours)
        .Field("prices", &AllKinds::prices)
        .Field("single", &AllKinds::single)
        .Field("onPress", &AllKinds::onPress);
}

void CallRecorder::Describe(engine::ComponentType<CallRecorder>& type)
{
    type.Method("Ping", &CallRecorder::Ping)
        .Method("Count", &CallRecorder::Count)
        .Method("Toggle", &CallRecorder::Toggle)
        .Method("Scale", &CallRecorder::Scale)
        .Method("Say", &CallRecorder::Say)
        .Method("Whisper", &CallRecorder::Whisper);
}

void CallRecorder::Scale(float f)
{
    // Uses the codec's number text, because std::to_string would pad 0.5 to 0.500000.
    calls.push_back("Scale " + engine::fields::WriteFloat(f).dump());
}

void LifecycleProbe::Describe(engine::ComponentType<LifecycleProbe>& type)
{
    type.Field("other", &LifecycleProbe::other);
}

// With a target B, object A logs "A.Awake(other=B)"; with none, just "A.Awake".
void LifecycleProbe::Awake()
{
    engine::Object* o = other.Get();
    Log(o != nullptr ? "Awake(other=" + o->Name() + ")" : "Awake");
}

void LifecycleProbe::Log(const std::string& what)
{
    // The name is read at the time of the call, so a clone logs the name it has by then.
    Trace().push_back(GetObject().Name() + "." + what);
}

std::vector<std::string>& Trace()
{
    // Built on first use, so the order of static initialization across files does not matter.
    static std::vector<std::string> trace;
    return trace;
}

void SceneTest::SetUp()
{
    WorldTest::SetUp();
    Trace().clear();
    W().SetSceneSource(&fixtures);
}

// Parse errors and build errors both come back as a status, and both steps get the name
// "test.json" to report.
engine::Status SceneTest::Build(std::string_view json)
{
    engine::Result<nlohmann::json> doc = engine::ParseContentJson(json, "test.json");
    if (!doc)
        return engine::Status::Error(doc.ErrorText());
    return engine::BuildScene(W(), doc.Value(), "test.json", &fixtures.Templates());
}

// Splits at the first slash: "Stack/Top/Lid" looks for a root Stack and passes "Top/Lid" to its
// Find. If several roots share the name, they are tried in turn until one has the rest of the
// path.
engine::Object& SceneTest::Get(std::string_view path)
{
    engine::Object* o = nullptr;
    size_t slash = path.find('/');
    for (engine::Object* root : W().Roots()) {
        // Without a slash, the position is npos and substr gives the whole path.
        if (root->Name() == path.substr(0, slash)) {
            o = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
            if (o != nullptr)
                break;
        }
    }
    if (o != nullptr)
        return *o;
    // ADD_FAILURE records the failure and goes on; a fatal ASSERT would not compile in a function
    // that returns a value.
    ADD_FAILURE() << "no object " << path;
    // A stand-in, so the test goes on to fail on what it checks instead of crashing.
    return W().CreateObject("(missing " + std::string(path) + ")");
}

} // namespace scene_test
