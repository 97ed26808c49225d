#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/BindingList.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ContentSceneSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/TemplateRef.h"
#include "engine/scene/World.h"
#include "tests/support/TestWorld.h"

// Components, a record and an enumeration registered for the scene-data tests, and a world with the fixture
// content directory (tests/fixtures: scenes/ and templates/) as its scene source.
namespace scene_test {

enum class Flavour { Plain = 0, Salty = 1, Sweet = 5 };

struct PriceLevel {
    static void Describe(engine::RecordType<PriceLevel>& type);
    int price = 0;
    int level = 0;
};

class IInteractable {
public:
    virtual ~IInteractable() = default;
    virtual std::string Interact() = 0;
};

// A component implementing an interface, with two callable methods.
class TestDoor final : public engine::Component, public IInteractable {
public:
    static void Describe(engine::ComponentType<TestDoor>& type);
    std::string Interact() override { return "door " + label; }
    void Open() { isOpen = true; }
    void SetOpen(bool value) { isOpen = value; }

    bool isOpen = false;
    std::string label;
};

// One field of every kind scene data can set.
class AllKinds final : public engine::Component {
public:
    static void Describe(engine::ComponentType<AllKinds>& type);

    bool flag = false;
    int count = 0;
    int64_t big = 0;
    float ratio = 0.0f;
    double precise = 0.0;
    std::string label;
    engine::Vec2 v2;
    engine::Vec3 v3;
    engine::Quat rot;
    engine::Color tint;
    Flavour flavour = Flavour::Plain;
    engine::Ref<engine::Object> target;
    engine::Ref<TestDoor> door;
    engine::Ref<IInteractable> usable;
    engine::TemplateRef spawn;
    std::vector<int> counts;
    std::vector<bool> flags;
    std::vector<std::string> names;
    std::vector<engine::Vec3> points;
    std::vector<engine::Ref<engine::Object>> targets;
    std::vector<Flavour> flavours;
    std::vector<PriceLevel> prices;
    PriceLevel single;
    engine::BindingList onPress;
};

// Records the calls scene data makes, one text per call.
class CallRecorder final : public engine::Component {
public:
    static void Describe(engine::ComponentType<CallRecorder>& type);
    void Ping() { calls.push_back("Ping"); }
    void Count(int n) { calls.push_back("Count " + std::to_string(n)); }
    void Toggle(bool b) { calls.push_back(b ? "Toggle true" : "Toggle false"); }
    void Scale(float f);
    void Say(const std::string& text) { calls.push_back("Say " + text); }
    void Whisper(std::string_view text) { calls.push_back("Whisper " + std::string(text)); }
    std::vector<std::string> calls;
};

// Writes its lifecycle into Trace() as "<object>.<callback>"; Awake also names what `other` points at.
class LifecycleProbe final : public engine::Component {
public:
    static void Describe(engine::ComponentType<LifecycleProbe>& type);
    void Awake() override;
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }

    engine::Ref<engine::Object> other; // Logged in Awake, to show references resolve before anything wakes.

private:
    void Log(const std::string& what);
};

std::vector<std::string>& Trace();

// A test world whose scene source is the fixture content directory.
class SceneTest : public testing_support::WorldTest {
protected:
    void SetUp() override;

    // Builds a scene from JSON text as if it were the file "test.json" (templates from the fixtures).
    engine::Status Build(std::string_view json);
    engine::Object& Get(std::string_view path);

    engine::ContentSceneSource fixtures { TIDYTABLES_FIXTURE_DIR,
        { "Lifecycle", "Second", "Templates", "Broken", "Bindings" } };
};

} // namespace scene_test
