#include "tests/engine/scene/SceneTestSupport.h"

#include <gtest/gtest.h>

#include "engine/scene/FieldCodec.h"
#include "engine/scene/SceneFile.h"

namespace scene_test {

ENGINE_REGISTER_ENUM(Flavour, { "Plain", Flavour::Plain }, { "Salty", Flavour::Salty }, { "Sweet", Flavour::Sweet });
ENGINE_REGISTER_COMPONENT(Door);
ENGINE_REGISTER_COMPONENT(AllKinds);
ENGINE_REGISTER_COMPONENT(Recorder);
ENGINE_REGISTER_COMPONENT(scene_test::Probe);

void PriceLevel::Describe(engine::RecordType<PriceLevel>& type)
{
    type.Field("price", &PriceLevel::price).Field("level", &PriceLevel::level);
}

void Door::Describe(engine::ComponentType<Door>& type)
{
    type.Field("isOpen", &Door::isOpen).Field("label", &Door::label);
    type.Method("Open", &Door::Open).Method("SetOpen", &Door::SetOpen);
}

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

void Recorder::Describe(engine::ComponentType<Recorder>& type)
{
    type.Method("Ping", &Recorder::Ping)
        .Method("Count", &Recorder::Count)
        .Method("Toggle", &Recorder::Toggle)
        .Method("Scale", &Recorder::Scale)
        .Method("Say", &Recorder::Say)
        .Method("Whisper", &Recorder::Whisper);
}

void Recorder::Scale(float f)
{
    calls.push_back("Scale " + engine::fields::WriteFloat(f).dump());
}

void Probe::Describe(engine::ComponentType<Probe>& type)
{
    type.Field("other", &Probe::other);
}

void Probe::Awake()
{
    engine::Object* o = other.Get();
    Log(o != nullptr ? "Awake(other=" + o->Name() + ")" : "Awake");
}

void Probe::Log(const std::string& what)
{
    Trace().push_back(GetObject().Name() + "." + what);
}

std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

void SceneTest::SetUp()
{
    WorldTest::SetUp();
    Trace().clear();
    W().SetSceneSource(&fixtures);
}

engine::Status SceneTest::Build(std::string_view json)
{
    engine::Result<nlohmann::json> doc = engine::ParseContentJson(json, "test.json");
    if (!doc)
        return engine::Status::Error(doc.ErrorText());
    return engine::BuildScene(W(), doc.Value(), "test.json", &fixtures.Templates());
}

engine::Object& SceneTest::Get(std::string_view path)
{
    engine::Object* o = nullptr;
    size_t slash = path.find('/');
    for (engine::Object* root : W().Roots()) {
        if (root->Name() == path.substr(0, slash)) {
            o = slash == std::string_view::npos ? root : root->Find(path.substr(slash + 1));
            if (o != nullptr)
                break;
        }
    }
    if (o != nullptr)
        return *o;
    ADD_FAILURE() << "no object " << path;
    // A stand-in, so the test goes on to fail on what it checks instead of crashing.
    return W().CreateObject("(missing " + std::string(path) + ")");
}

} // namespace scene_test
